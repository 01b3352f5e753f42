#pragma once
// Pictures read back by readers that share no code with ours.
#include <QImage>
#include <QProcess>
#include <QString>

namespace lecteurs_detail {

// The first python3 that has Pillow; empty when none has.
inline QString PythonAvecPillow()
{
    static const QString trouve = [] {
        for (const QString& p : { QStringLiteral("/usr/bin/python3"), QStringLiteral("python3") }) {
            QProcess pr;
            pr.start(p, { QStringLiteral("-c"), QStringLiteral("import PIL") });
            if (pr.waitForFinished(20000) && pr.exitStatus() == QProcess::NormalExit && pr.exitCode() == 0)
                return p;
        }
        return QString();
    }();
    return trouve;
}

} // namespace lecteurs_detail

// Reads a GIF or BMP file with Pillow (python3) into an RGB32 picture. False, with the
// reason, when no python3 with Pillow is installed or the file cannot be read.
inline bool LirePillow(const QString& path, QImage& image, QString& pourquoi)
{
    const QString py = lecteurs_detail::PythonAvecPillow();
    if (py.isEmpty()) {
        pourquoi = QStringLiteral("no python3 with Pillow installed");
        return false;
    }
    const char* script = "import sys\n"
                         "from PIL import Image\n"
                         "im = Image.open(sys.argv[1]).convert('RGB')\n"
                         "sys.stdout.buffer.write(b'%d %d\\n' % im.size + im.tobytes())\n";
    QProcess pr;
    pr.start(py, { QStringLiteral("-c"), QString::fromLatin1(script), path });
    if (!pr.waitForFinished(60000) || pr.exitCode() != 0) {
        pourquoi = QString::fromLocal8Bit(pr.readAllStandardError());
        return false;
    }
    const QByteArray out = pr.readAllStandardOutput();
    const int nl = out.indexOf('\n');
    const QList<QByteArray> wh = out.left(nl).split(' ');
    const int w = wh.value(0).toInt();
    const int h = wh.value(1).toInt();
    if (nl < 0 || out.size() - nl - 1 != qsizetype(w) * h * 3) {
        pourquoi = QStringLiteral("unexpected output of Pillow");
        return false;
    }
    image = QImage(w, h, QImage::Format_RGB32);
    const auto* p = reinterpret_cast<const uint8_t*>(out.constData() + nl + 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, p += 3)
            image.setPixel(x, y, qRgb(p[0], p[1], p[2]));
    return true;
}
