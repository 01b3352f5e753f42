#include "platform/folders.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <cerrno>
#include <system_error>

#include <sys/stat.h>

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

QString settingsFolder(QString* whyNot)
{
    if (whyNot)
        whyNot->clear();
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
    // Where it cannot be made, a file written there would only be told missing: the reason
    // that stopped the folder is the one to give.
    makeFolder(cfg, whyNot);
    return cfg;
}

QString currentFolder()
{
    if (!currentOverride().isEmpty())
        return currentOverride();
    return QDir::currentPath();
}

namespace {
// The folders a program's cache folder is made of, from the base down: an absolute
// XDG_CACHE_HOME, else "~/.cache", then the organisation's folder if any and the program's
// own. None, with the reason, when there is no base.
QStringList cacheFolderParts(const QString& program, QString* whyNot)
{
    // Never the temporary folder in its place, which a restart may empty, nor "/.cache" for a
    // missing home: what would be kept there is refused with the reason instead.
    const auto none = [&](const QString& why) {
        if (whyNot)
            *whyNot = why;
        return QStringList();
    };
    // A relative XDG_CACHE_HOME is ignored, as the standard asks.
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(base)) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty())
            return none(QStringLiteral("HOME is not set"));
        if (!QDir::isAbsolutePath(home))
            return none(QStringLiteral("HOME is not an absolute path"));
        base = joinPath(home, QStringLiteral(".cache"));
    }
    QStringList parts{QDir::cleanPath(base)};
    for (const QString& name : {QCoreApplication::organizationName(), program})
        if (!name.isEmpty())
            parts << name;
    return parts;
}
} // namespace

QString cacheFolder(QString* whyNot)
{
    if (whyNot)
        whyNot->clear();
    if (!cacheOverride().isEmpty())
        return cacheOverride();
    const QStringList parts = cacheFolderParts(QCoreApplication::applicationName(), whyNot);
    // Each missing folder from the base down, open to this user alone; never the base's parent
    // (a home folder that is not there is not made).
    QString folder;
    int err = 0;
    for (const QString& part : parts) {
        folder = folder.isEmpty() ? part : joinPath(folder, part);
        if (err != 0)
            continue;
        const QByteArray name = QFile::encodeName(folder);
        if (::mkdir(name.constData(), 0700) == 0)
            continue;
        if (errno != EEXIST) {
            err = errno;
            continue;
        }
        struct stat st{};
        if (::stat(name.constData(), &st) != 0)
            err = errno;
        else if (!S_ISDIR(st.st_mode))
            err = ENOTDIR;
    }
    if (err != 0 && whyNot)
        *whyNot = QString::fromLocal8Bit(std::generic_category().message(err));
    return folder;
}

QStringList cacheFoldersOfBothPrograms()
{
    if (!cacheOverride().isEmpty())
        return {cacheOverride()};
    // Parlex writes Tavrin's language files: a save of one that Parlex did not end left its
    // copy in Parlex's folder, where Tavrin must find it too.
    QStringList folders;
    for (const QString& program :
         {QCoreApplication::applicationName(), QStringLiteral("Tavrin"), QStringLiteral("Parlex")}) {
        QString folder;
        for (const QString& part : cacheFolderParts(program, nullptr))
            folder = folder.isEmpty() ? part : joinPath(folder, part);
        if (!folder.isEmpty() && !folders.contains(folder))
            folders << folder;
    }
    return folders;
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

QString settingsFileToWrite(const QString& name, QString* whyNot) { return joinPath(settingsFolder(whyNot), name); }

} // namespace platform
