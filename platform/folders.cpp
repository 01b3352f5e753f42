#include "platform/folders.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {
namespace {
QString& programOverride() { static QString s; return s; }
QString& settingsOverride() { static QString s; return s; }
QString& currentOverride() { static QString s; return s; }
QString& cacheOverride() { static QString s; return s; }
QString& formerOverride() { static QString s; return s; }
bool& formerOverridden() { static bool b = false; return b; }

// The folder this program kept its settings in before the two programs shared one (Parlex's
// own configuration folder), while the shared one is the user's: a setting found only there
// is still read, and written again to the shared folder. Empty when there is none.
QString formerSettingsFolder()
{
    if (formerOverridden())
        return formerOverride();
    if (!settingsOverride().isEmpty())
        return QString();
    const QString settings = settingsFolder();
    if (sameFolder(settings, programFolder()))
        return QString();
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return own.isEmpty() || sameFolder(own, settings) ? QString() : own;
}
} // namespace

QString programFolder()
{
    if (!programOverride().isEmpty())
        return programOverride();
    return QCoreApplication::applicationDirPath();
}

QString settingsFolder()
{
    if (!settingsOverride().isEmpty())
        return settingsOverride();
    const QString prog = programFolder();
    QFileInfo info(prog);
    if (info.isDir() && info.isWritable())
        return prog;
    // One folder for both programs, as their shared program folder is when writable: a
    // language file Parlex saves there is one Tavrin offers.
    QString cfg = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (cfg.isEmpty())
        cfg = QDir::homePath() + QStringLiteral("/.config");
    cfg += QStringLiteral("/Tavrin");
    QDir().mkpath(cfg);
    return cfg;
}

QString currentFolder()
{
    if (!currentOverride().isEmpty())
        return currentOverride();
    return QDir::currentPath();
}

QString cacheFolder()
{
    if (!cacheOverride().isEmpty())
        return cacheOverride();
    // Never the temporary folder in its place, which a restart may empty: where this one
    // cannot be made, what is kept there is refused with the reason.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cache.isEmpty())
        QDir().mkpath(cache);
    return cache;
}

void setProgramFolder(const QString& folder) { programOverride() = folder; }
void setSettingsFolder(const QString& folder) { settingsOverride() = folder; }
void setCurrentFolder(const QString& folder) { currentOverride() = folder; }
void setCacheFolder(const QString& folder) { cacheOverride() = folder; }
void setFormerSettingsFolder(const QString& folder, bool overridden)
{
    formerOverride() = folder;
    formerOverridden() = overridden;
}

QString absolutePath(const QString& path)
{
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : joinPath(currentFolder(), path));
}

QString joinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

bool sameFolder(const QString& a, const QString& b)
{
    const auto key = [](const QString& path) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
    };
    return key(a) == key(b);
}

QString settingsFileToRead(const QString& name)
{
    const QString own = joinPath(settingsFolder(), name);
    if (QFileInfo::exists(own))
        return own;
    const QString former = formerSettingsFolder();
    if (!former.isEmpty() && QFileInfo::exists(joinPath(former, name)))
        return joinPath(former, name);
    return joinPath(programFolder(), name);
}

QString settingsFileToWrite(const QString& name) { return joinPath(settingsFolder(), name); }

} // namespace platform
