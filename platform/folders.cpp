#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {
namespace {
QString& programOverride() { static QString s; return s; }
QString& settingsOverride() { static QString s; return s; }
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
    QString cfg = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (cfg.isEmpty())
        cfg = QDir::homePath() + QStringLiteral("/.config/Tavrin");
    QDir().mkpath(cfg);
    return cfg;
}

void setProgramFolder(const QString& folder) { programOverride() = folder; }
void setSettingsFolder(const QString& folder) { settingsOverride() = folder; }

QString joinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString settingsFileToRead(const QString& name)
{
    const QString own = joinPath(settingsFolder(), name);
    if (QFileInfo::exists(own))
        return own;
    return joinPath(programFolder(), name);
}

QString settingsFileToWrite(const QString& name) { return joinPath(settingsFolder(), name); }

} // namespace platform
