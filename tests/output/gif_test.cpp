// The GIF writer: exact bytes of tiny pictures, the codes it emits, and larger pictures read
// back by independent readers.
#include "output/gif.h"
#include "output/lignes_image.h"
#include "tests/support/lecteurs_independants.h"
#include "tests/support/testenv.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

QImage Remplie(int w, int h, QRgb c)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(c);
    return i;
}

// The 9-bit codes of a file written by the encoder, up to and including the end code.
std::vector<int> Codes(const QByteArray& f)
{
    int pos = 13 + 768;
    if (f.startsWith("GIF89a"))
        pos += 8;
    pos += 10 + 1; // image descriptor, minimum code size
    QByteArray d;
    while (pos < f.size() && f[pos] != 0) {
        const int n = uint8_t(f[pos]);
        d += f.mid(pos + 1, n);
        pos += 1 + n;
    }
    std::vector<int> codes;
    uint32_t acc = 0;
    int nb = 0;
    for (char c : d) {
        acc |= uint32_t(uint8_t(c)) << nb;
        nb += 8;
        while (nb >= 9) {
            codes.push_back(int(acc & 511));
            acc >>= 9;
            nb -= 9;
            if (codes.back() == 257)
                return codes;
        }
    }
    return codes;
}

struct CasFixture {
    const char* nom;
    std::function<QImage()> image;
    bool useTrans;
    int32_t transColor;
};

class GifFixture : public ::testing::TestWithParam<CasFixture> {};

TEST_P(GifFixture, BytesMatchTheHandMadeFile)
{
    const CasFixture& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(c.nom));
    GIF g;
    ASSERT_TRUE(g.SaveGIF(c.image(), path, c.useTrans, c.transColor));
    const QByteArray attendu = readBytes(fixturePath(QStringLiteral("gif/") + QString::fromLatin1(c.nom)));
    ASSERT_FALSE(attendu.isEmpty());
    EXPECT_EQ(readBytes(path).toHex(), attendu.toHex());
}

INSTANTIATE_TEST_SUITE_P(
    Tiny, GifFixture,
    ::testing::Values(
        // a run of white grows by one pixel per code; white is entry 124 of the cube
        CasFixture { "blanc_4x1.gif", [] { return Remplie(4, 1, qRgb(255, 255, 255)); }, false, 0 },
        // red is entry 4; with transparency the file is GIF89a with its control block
        CasFixture { "noir_rouge_2x2_transparent.gif",
                     [] {
                         QImage i = Remplie(2, 2, qRgb(255, 0, 0));
                         i.setPixel(0, 0, qRgb(0, 0, 0));
                         return i;
                     },
                     true, 0x0000FF }),
    [](const auto& info) { return QString::fromLatin1(info.param.nom).section('.', 0, 0).toStdString(); });

TEST(GifCodes, OneColourRowCodesRunsOfGrowingLength)
{
    // 1 + 2 + 3 + 4 = 10 pixels: four codes, each string one pixel longer than the last
    const QByteArray f = OctetsGIF(IndexerImage(Remplie(10, 1, qRgb(0, 0, 0))), false, 0);
    EXPECT_EQ(Codes(f), (std::vector<int> { 256, 0, 258, 259, 260, 257 }));
}

TEST(GifCodes, WidthOneCodesEachRowAsClearAndItsPixel)
{
    QImage i = Remplie(1, 3, qRgb(0, 0, 0));
    i.setPixel(0, 1, qRgb(255, 255, 255));
    EXPECT_EQ(Codes(OctetsGIF(IndexerImage(i), false, 0)), (std::vector<int> { 256, 0, 256, 124, 256, 0, 257 }));
}

TEST(GifCodes, TableIsClearedAfter253StringsAndCodesStayBelow511)
{
    // A row where every pair of neighbours is new: each pixel ends a string.
    const int w = 600;
    QImage i(w, 1, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int k = 0; k < 256; ++k)
        table << qRgb(k, k, k);
    i.setColorTable(table);
    for (int x = 0; x < w; ++x)
        i.scanLine(0)[x] = uint8_t((x * 7) % 256);
    const std::vector<int> c = Codes(OctetsGIF(IndexerImage(i), false, 0));
    ASSERT_EQ(c.front(), 256);
    ASSERT_EQ(c.back(), 257);
    // 253 strings are added with 253 codes; the 254th code is followed by a clear
    EXPECT_NE(c[254], 256);
    EXPECT_EQ(c[255], 256);
    for (int code : c)
        EXPECT_LT(code, 511);
    // every pixel is its own single-pixel code here, clears aside
    std::vector<int> pixels;
    for (size_t k = 1; k + 1 < c.size(); ++k)
        if (c[k] != 256)
            pixels.push_back(c[k]);
    ASSERT_EQ(int(pixels.size()), w);
    for (int x = 0; x < w; ++x)
        EXPECT_EQ(pixels[x], (x * 7) % 256) << x;
}

TEST(GifCodes, EmptyPictureHoldsOnlyTheEndCode)
{
    const QByteArray f = OctetsGIF(ImageIndexee {}, false, 0);
    EXPECT_EQ(Codes(f), (std::vector<int> { 257 }));
    EXPECT_EQ(f.right(5).toHex(), "020101003b");
}

TEST(GifCube, NearestLevelsAndTransparentIndex)
{
    EXPECT_EQ(IndexCubeCouleur(0xFFFFFF), 124);
    EXPECT_EQ(IndexCubeCouleur(0x000000), 0);
    EXPECT_EQ(IndexCubeCouleur(0x0000FF), 4);     // red
    EXPECT_EQ(IndexCubeCouleur(0xFF0000), 100);   // blue
    EXPECT_EQ(IndexCubeCouleur(0x202020), 0);     // 32: as near 0 as 64, the lower level
    EXPECT_EQ(IndexCubeCouleur(0x212121), 31);    // 33: 64 on each channel
    EXPECT_EQ(IndexCubeCouleur(0xE0E0E0), 124);   // 224 is nearer 255 than 192
    EXPECT_EQ(IndexCubeCouleur(0xDFDFDF), 93);    // 223 is nearer 192
    const auto p = PaletteCube();
    EXPECT_EQ(IndexTransparent(p, 0x00FF00), 20); // green
    EXPECT_EQ(IndexTransparent(p, 0x123456), 0);  // in no entry: index 0
    EXPECT_EQ(IndexTransparent(p, 0xFFFFFF), 124);
    EXPECT_EQ(IndexTransparent(p, 0x800040), 51); // red 64, blue 128
}

TEST(GifEvents, ProgressEveryTenthRowThenFinish)
{
    QTemporaryDir dir;
    for (int h : { 9, 25 }) {
        GIF g;
        std::vector<int16_t> pcts;
        int fini = 0;
        g.Progress = [&](int16_t p) { pcts.push_back(p); };
        g.Finish = [&] { ++fini; EXPECT_FALSE(g.Occupe()); };
        ASSERT_TRUE(g.SaveGIF(Remplie(3, h, qRgb(255, 255, 255)), dir.filePath("p.gif"), false, 0));
        EXPECT_EQ(fini, 1);
        if (h == 9)
            EXPECT_TRUE(pcts.empty());
        else
            EXPECT_EQ(pcts, (std::vector<int16_t> { 40, 80 }));
    }
    // 10 × 100 ÷ 80 = 12.5 rounds to 12, 30 × 100 ÷ 80 = 37.5 to 38
    GIF g;
    std::vector<int16_t> pcts;
    g.Progress = [&](int16_t p) { pcts.push_back(p); };
    ASSERT_TRUE(g.SaveGIF(Remplie(2, 80, 0), dir.filePath("q.gif"), false, 0));
    EXPECT_EQ(pcts, (std::vector<int16_t> { 12, 25, 38, 50, 62, 75, 88, 100 }));
}

TEST(GifEvents, SecondCallWhileBusyIsRefusedAndLeavesTheRunningFile)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.gif");
    const QString b = dir.filePath("b.gif");
    GIF g;
    int refus = 0;
    g.Progress = [&](int16_t) {
        if (!g.SaveGIF(Remplie(2, 2, 0), a, false, 0))
            ++refus;
        EXPECT_FALSE(QFile::exists(b));
    };
    ASSERT_TRUE(g.SaveGIF(Remplie(4, 20, qRgb(255, 255, 255)), a, false, 0));
    EXPECT_EQ(refus, 2);
    QImage lu;
    ASSERT_TRUE(lu.load(a));
    EXPECT_EQ(lu.size(), QSize(4, 20));
}

TEST(GifFailures, TooLargeAndUnwritableAreReportedWithoutFinish)
{
    QTemporaryDir dir;
    GIF g;
    int fini = 0;
    g.Finish = [&] { ++fini; };
    const QString grand = dir.filePath("grand.gif");
    EXPECT_FALSE(g.SaveGIF(Remplie(GIF::TailleMax + 1, 1, 0), grand, false, 0));
    EXPECT_EQ(g.Echec(), EchecGIF::TropGrande);
    EXPECT_FALSE(QFile::exists(grand));
    EXPECT_FALSE(g.Occupe());

    const QString impossible = dir.filePath("pas/de/dossier/x.gif");
    EXPECT_FALSE(g.SaveGIF(Remplie(2, 2, 0), impossible, false, 0));
    EXPECT_EQ(g.Echec(), EchecGIF::Ecriture);
    EXPECT_EQ(fini, 0);

    // and the object still works afterwards
    EXPECT_TRUE(g.SaveGIF(Remplie(GIF::TailleMax, 1, 0), grand, false, 0));
    EXPECT_EQ(g.Echec(), EchecGIF::Aucun);
    EXPECT_EQ(fini, 1);
}

// Rows of noise (a file of about one byte a pixel), counting those asked for.
class LignesBruit : public LignesImage {
public:
    LignesBruit(int32_t l, int32_t h) : ligne_(size_t(l))
    {
        largeur_ = l;
        hauteur_ = h;
    }
    const QRgb* Ligne(int32_t) override
    {
        ++demandees;
        for (QRgb& p : ligne_) {
            graine_ = graine_ * 1103515245u + 12345u;
            p = QRgb(graine_ >> 8) | 0xFF000000u;
        }
        return ligne_.data();
    }
    int32_t demandees = 0;

private:
    std::vector<QRgb> ligne_;
    uint32_t graine_ = 1;
};

// A write the system refuses (a full disk; here a file-size limit) ends the coding there: the
// rows after it are not drawn nor coded for nothing, and the reason is the system's.
TEST(GifFailures, ARefusedWriteStopsTheCodingAtOnce)
{
    QTemporaryDir dir;
    LignesBruit bruit(1024, 2048);
    GIF g;
    bool ecrit = true;
    {
        const LimiteTailleFichiers limite(4096);
        ecrit = g.SaveGIF(bruit, dir.filePath("bruit.gif"), false, 0);
    }
    EXPECT_FALSE(ecrit);
    EXPECT_EQ(g.Echec(), EchecGIF::Ecriture);
    EXPECT_EQ(g.Erreur(), LimiteTailleFichiers::Raison());
    EXPECT_LT(bruit.demandees, bruit.Hauteur() / 4) << "rows were coded after the write failed";
    EXPECT_FALSE(QFile::exists(dir.filePath("bruit.gif")));
}

TEST(GifFiles, ExistingFileIsReplaced)
{
    QTemporaryDir dir;
    const QString p = dir.filePath("x.gif");
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'z'));
    }
    GIF g;
    ASSERT_TRUE(g.SaveGIF(Remplie(4, 1, qRgb(255, 255, 255)), p, false, 0));
    EXPECT_EQ(readBytes(p), readBytes(fixturePath("gif/blanc_4x1.gif")));
}

// A picture with long rows, many colours and flat areas, as a board picture has.
QImage Motif(int w, int h)
{
    QImage i(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int zone = (x / 37 + y / 23) % 5;
            i.setPixel(x, y, zone == 0 ? qRgb((x * 5) & 255, (y * 3) & 255, (x ^ y) & 255)
                                       : qRgb(64 * zone - 1, 255 - 60 * zone, 30 * zone));
        }
    return i;
}

// The cube colour each pixel must come back as.
QImage Attendue(const QImage& src)
{
    const ImageIndexee idx = IndexerImage(src);
    QImage r(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const int i = idx.Pixels[size_t(y) * src.width() + x];
            r.setPixel(x, y, qRgb(idx.Palette[3 * i], idx.Palette[3 * i + 1], idx.Palette[3 * i + 2]));
        }
    return r;
}

TEST(GifReaders, LargerPictureReadsBackToTheSamePixels)
{
    const QImage src = Motif(701, 67);
    const QString path = testOutputDir("gif") + "/motif_701x67.gif";
    GIF g;
    ASSERT_TRUE(g.SaveGIF(src, path, false, 0));
    const QImage attendue = Attendue(src);

    QImageReader reader(path, "gif");
    const QImage lue = reader.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(lue.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(lue, attendue);

    QString pourquoi;
    QImage parPillow;
    if (!LirePillow(path, parPillow, pourquoi))
        GTEST_SKIP() << pourquoi.toStdString();
    EXPECT_EQ(parPillow, attendue);
}

TEST(GifReaders, EightBitPictureKeepsItsOwnColours)
{
    QImage i(40, 12, QImage::Format_Indexed8);
    QList<QRgb> t;
    for (int k = 0; k < 200; ++k)
        t << qRgb(k, 255 - k, (k * 13) & 255);
    i.setColorTable(t);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 40; ++x)
            i.scanLine(y)[x] = uint8_t((x * y + x) % 200);
    const QString path = testOutputDir("gif") + "/huit_bits_40x12.gif";
    GIF g;
    ASSERT_TRUE(g.SaveGIF(i, path, false, 0));
    QImage lue;
    ASSERT_TRUE(lue.load(path));
    EXPECT_EQ(lue.convertToFormat(QImage::Format_RGB32), i.convertToFormat(QImage::Format_RGB32));
}

} // namespace

namespace {

// Pictures of every kind the save meets: the colour cube's formats, an 8-bit picture with a
// short table, other depths, one pixel, no pixel, and rows long enough that the file is
// written in several pieces.
std::vector<std::pair<const char*, QImage>> ImagesVariees()
{
    std::vector<std::pair<const char*, QImage>> v;
    v.push_back({"motif", Motif(300, 130)});
    v.push_back({"argb", Motif(97, 41).convertToFormat(QImage::Format_ARGB32)});
    v.push_back({"rgb888", Motif(53, 29).convertToFormat(QImage::Format_RGB888)});
    v.push_back({"rgb16", Motif(31, 17).convertToFormat(QImage::Format_RGB16)});
    QImage indexee(45, 23, QImage::Format_Indexed8);
    indexee.setColorCount(5);
    for (int k = 0; k < 5; ++k)
        indexee.setColor(k, qRgb(50 * k, 200 - 40 * k, 17 * k));
    for (int y = 0; y < indexee.height(); ++y)
        for (int x = 0; x < indexee.width(); ++x)
            indexee.setPixel(x, y, uint((x * x + y) % 5));
    v.push_back({"indexee", indexee});
    v.push_back({"un", Remplie(1, 1, qRgb(200, 10, 70))});
    v.push_back({"vide", QImage()});
    v.push_back({"grande", Motif(1500, 700)});
    return v;
}

} // namespace

// The save codes rows as it reads them and writes the file in pieces: its file, its progress
// and its colours are those of the whole-picture path (the picture indexed, then coded).
TEST(GifSauvegarde, MemeFichierEtMemeProgressionQueLeCheminEnMemoire)
{
    QTemporaryDir dir;
    for (const auto& [nom, image] : ImagesVariees()) {
        for (const bool trans : {false, true}) {
            SCOPED_TRACE(std::string(nom) + (trans ? " transparent" : ""));
            const int32_t couleurTrans = 0xC08040;
            const ImageIndexee idx = IndexerImage(image);
            std::vector<int16_t> attendus, vus;
            const QByteArray attendu = OctetsGIF(idx, trans, IndexTransparent(idx.Palette, couleurTrans),
                                                 [&](int16_t p) { attendus.push_back(p); });
            GIF g;
            g.Progress = [&](int16_t p) { vus.push_back(p); };
            const QString chemin = dir.filePath(QString::fromLatin1(nom) + ".gif");
            ASSERT_TRUE(g.SaveGIF(image, chemin, trans, couleurTrans));
            const QByteArray lu = readBytes(chemin);
            EXPECT_TRUE(lu == attendu) << lu.size() << " bytes against " << attendu.size();
            EXPECT_EQ(vus, attendus);
            if (std::string(nom) == "grande") {
                EXPECT_GT(lu.size(), 2 * 255 * 256) << "written in more than one piece";
            }
        }
    }
}

// The per-channel look-up gives every pixel the cube colour nearest to it.
TEST(GifCube, ChaquePixelPrendLIndexDuCube)
{
    for (const auto& [nom, image] : ImagesVariees()) {
        if (image.format() == QImage::Format_Indexed8 || image.isNull())
            continue;
        SCOPED_TRACE(nom);
        const ImageIndexee idx = IndexerImage(image);
        EXPECT_EQ(idx.Palette, PaletteCube());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                ASSERT_EQ(idx.Pixels[size_t(y) * size_t(image.width()) + size_t(x)],
                          IndexCubeCouleur(qRed(p) + 256 * qGreen(p) + 65536 * qBlue(p)))
                    << x << ", " << y;
            }
    }
}

// A thread keeps the coder's table of its last picture for the next one: whatever picture
// came before, or is being saved while another is coded from its progress events, each file
// is the one a thread that never coded a picture writes.
TEST(GifCodes, EachPictureGetsTheFileOfAFreshCoderAfterOrDuringAnother)
{
    const auto pictures = ImagesVariees();
    std::vector<QByteArray> fresh;
    for (const auto& [nom, image] : pictures) {
        std::thread([&fresh, image = image] { fresh.push_back(OctetsGIF(IndexerImage(image), true, 7)); }).join();
    }
    for (int pass = 0; pass < 2; ++pass)
        for (size_t k = 0; k < pictures.size(); ++k)
            EXPECT_TRUE(OctetsGIF(IndexerImage(pictures[k].second), true, 7) == fresh[k]) << pictures[k].first;

    QTemporaryDir dir;
    const QImage& saved = pictures.front().second;
    GIF g;
    int nested = 0;
    g.Progress = [&](int16_t) {
        const size_t k = size_t(1 + nested++ % (pictures.size() - 1));
        EXPECT_TRUE(OctetsGIF(IndexerImage(pictures[k].second), true, 7) == fresh[k]) << pictures[k].first;
    };
    const QString chemin = dir.filePath("saved.gif");
    // Red 128 and green 64: entry 7 of the cube.
    ASSERT_TRUE(g.SaveGIF(saved, chemin, true, 0x004080));
    EXPECT_GT(nested, 2);
    EXPECT_TRUE(readBytes(chemin) == fresh.front());
}
