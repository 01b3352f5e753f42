#include "tests/support/testenv.h"

#include "platform/folders.h"

#include <QDir>
#include <QFile>

TempFolders::TempFolders()
{
    platform::setProgramFolder(prog_.path());
    platform::setSettingsFolder(settings_.path());
}

TempFolders::~TempFolders()
{
    platform::setProgramFolder(QString());
    platform::setSettingsFolder(QString());
}

void TempFolders::copyShipped(const QString& name) const
{
    QFile::copy(shippedPath(name), prog_.path() + QLatin1Char('/') + name);
}

QString TempFolders::writeProgramFile(const QString& name, const QByteArray& bytes) const
{
    const QString path = prog_.path() + QLatin1Char('/') + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QString fixturePath(const QString& name) { return QStringLiteral(TAVRIN_FIXTURES_DIR "/") + name; }
QString shippedPath(const QString& name) { return QStringLiteral(TAVRIN_PROGRAM_DIR "/") + name; }

QString testOutputDir(const QString& kind)
{
    const QString dir = QStringLiteral(TAVRIN_TEST_OUTPUT_DIR) + QLatin1Char('/') + kind;
    QDir().mkpath(dir);
    return dir;
}
