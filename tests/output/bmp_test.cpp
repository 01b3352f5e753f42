// The BMP writer: the file written row by row holds the bytes of the whole-picture form, and
// both equal a plain pixel-by-pixel conversion, for every row padding and picture format.
#include "output/bmp.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {

// The layout written out field by field: 54 header bytes, then the rows from the bottom,
// blue, green, red, each padded with zeros to a multiple of four bytes.
QByteArray BmpDeReference(const QImage& image)
{
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    const int w = src.width(), h = src.height();
    const int ligne = (3 * w + 3) / 4 * 4;
    QByteArray o;
    auto mot = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            o.append(char((v >> (8 * i)) & 0xFF));
    };
    o.append("BM");
    mot(uint32_t(54 + ligne * h), 4);
    mot(0, 4);
    mot(54, 4);
    mot(40, 4);
    mot(uint32_t(w), 4);
    mot(uint32_t(h), 4);
    mot(1, 2);
    mot(24, 2);
    mot(0, 4);
    mot(uint32_t(ligne * h), 4);
    for (int i = 0; i < 4; ++i)
        mot(0, 4);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const QRgb p = src.pixel(x, y);
            o.append(char(qBlue(p)));
            o.append(char(qGreen(p)));
            o.append(char(qRed(p)));
        }
        for (int k = 3 * w; k < ligne; ++k)
            o.append('\0');
    }
    return o;
}

QImage Aleatoire(int w, int h, QImage::Format format, uint32_t graine)
{
    std::mt19937 alea(graine);
    QImage i(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            i.setPixel(x, y, alea());
    if (format == QImage::Format_Indexed8) {
        QImage r(w, h, format);
        r.setColorCount(7);
        for (int k = 0; k < 7; ++k)
            r.setColor(k, qRgb(40 * k, 255 - 30 * k, (90 * k) & 255));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                r.setPixel(x, y, uint(alea() % 7));
        return r;
    }
    return i.convertToFormat(format);
}

TEST(Bmp, FichierOctetsEtReferenceEgauxPourChaqueLargeurEtFormat)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("image.bmp");
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_Indexed8,
                                        QImage::Format_RGB888, QImage::Format_RGB16}) {
        for (int w = 1; w <= 9; ++w)
            for (const int h : {1, 2, 5}) {
                SCOPED_TRACE(testing::Message() << "format " << format << " " << w << " x " << h);
                const QImage image = Aleatoire(w, h, format, uint32_t(w * 31 + h));
                const QByteArray attendu = BmpDeReference(image);
                EXPECT_EQ(OctetsBMP(image), attendu);
                ASSERT_TRUE(EcrireBMP(chemin, image));
                EXPECT_EQ(readBytes(chemin), attendu);
            }
    }
}

// Rows are written a few hundred kilobytes at a time: a picture of several such pieces,
// with a last piece shorter than the others, comes out whole.
TEST(Bmp, UneGrandeImageEcriteParMorceauxEstEntiere)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("grande.bmp");
    const QImage image = Aleatoire(1001, 613, QImage::Format_RGB32, 5);
    ASSERT_TRUE(EcrireBMP(chemin, image));
    const QByteArray lu = readBytes(chemin);
    EXPECT_GT(lu.size(), 3 * (256 << 10));
    EXPECT_TRUE(lu == BmpDeReference(image));
    const QString sortie = QDir(testOutputDir(QStringLiteral("bmp"))).filePath(QStringLiteral("grande.bmp"));
    QFile::remove(sortie);
    QFile::copy(chemin, sortie);
    QImage relue;
    ASSERT_TRUE(relue.load(chemin, "BMP"));
    EXPECT_EQ(relue.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
}

TEST(Bmp, UneImageVideDonneLEnteteSeul)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("vide.bmp");
    ASSERT_TRUE(EcrireBMP(chemin, QImage()));
    EXPECT_EQ(readBytes(chemin), OctetsBMP(QImage()));
    EXPECT_EQ(readBytes(chemin).size(), 54);
}

TEST(Bmp, UnEchecNeLaisseRienEtDitPourquoi)
{
    QTemporaryDir dossier;
    QString erreur;
    const QString chemin = dossier.filePath("pas/de/dossier/x.bmp");
    EXPECT_FALSE(EcrireBMP(chemin, Aleatoire(3, 3, QImage::Format_RGB32, 1), &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_FALSE(QFile::exists(chemin));
    // A folder in the way is refused the same way, and stays a folder.
    EXPECT_FALSE(EcrireBMP(dossier.path(), Aleatoire(3, 3, QImage::Format_RGB32, 1), &erreur));
    EXPECT_TRUE(QFileInfo(dossier.path()).isDir());
}

} // namespace
