#include "tests/support/testenv.h"

#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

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

std::string differenceWithFixturePicture(const QImage& picture, const QString& fixture, const QString& kind)
{
    const QImage got = picture.convertToFormat(QImage::Format_RGB32);
    got.save(QDir(testOutputDir(kind)).filePath(QFileInfo(fixture).fileName()));
    QImage expected(fixturePath(fixture));
    if (expected.isNull())
        return "no fixture picture " + fixture.toStdString();
    expected = expected.convertToFormat(QImage::Format_RGB32);
    if (expected.size() != got.size())
        return QStringLiteral("size %1 x %2, expected %3 x %4")
            .arg(got.width()).arg(got.height()).arg(expected.width()).arg(expected.height()).toStdString();
    qint64 different = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < got.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < got.width(); ++x)
            if (a[x] != b[x] && different++ == 0) {
                firstX = x;
                firstY = y;
            }
    }
    if (different == 0)
        return std::string();
    return QStringLiteral("%1 pixels differ, the first at (%2, %3)").arg(different).arg(firstX).arg(firstY).toStdString();
}
