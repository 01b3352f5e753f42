// Pictures recorded and drawn in bands of rows: the copper and placement pictures of a
// generated board, drawn band by band, are the pictures drawn whole, and the GIF and BMP
// writers fed band by band write the bytes they write from the whole picture.
#include "output/bmp.h"
#include "output/gif.h"
#include "output/image_implantation.h"
#include "output/image_typon.h"
#include "output/lignes_image.h"
#include "platform/surface.h"
#include "tests/support/planches_generees.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A board of every layer and every group of copper texts the pictures draw.
const Document& Planche()
{
    static const Document d = [] {
        Document doc;
        essai::PlancheSemee(doc, essai::SemisImages(3000, 2000, 60, 80));
        return doc;
    }();
    return d;
}

using RenduLignes = std::function<void(platform::Surface&)>;

struct CasImage {
    const char* nom;
    RenduLignes rendu;
};

ParametresImageTypon Typon(int16_t cu, bool inverse, int16_t mode, int16_t rotation, bool negatif)
{
    ParametresImageTypon p;
    p.Cu = cu;
    p.Inverse = inverse;
    p.Echelle = 0.2;
    p.ModeGravure = mode;
    p.EpaisseurPM = 16;
    p.TexteNegatif = negatif;
    p.Rotation = rotation;
    return p;
}

RenduLignes RenduTypon(const ParametresImageTypon& p)
{
    return [p](platform::Surface& s) { ImageTypon(s, p, Planche()); };
}

RenduLignes RenduImplantation(bool inverse, int16_t rotation)
{
    return [=](platform::Surface& s) {
        ParametresImplantation p;
        p.EchelleImpl = 0.2f;
        p.Inverse = inverse;
        p.Rotation = rotation;
        p.SolFace1 = !inverse;
        p.SolFace2 = inverse;
        EtatVue vue;
        ImageImplantation(nullptr, s, p, Planche(), vue);
    };
}

const CasImage Cas[] = {
    { "face1_normal", RenduTypon(Typon(1, false, GravureNormaleMode, 0, false)) },
    { "face2_mirrored", RenduTypon(Typon(2, true, GravureNormaleMode, 0, false)) },
    { "face1_mirrored_plane_cut_texts", RenduTypon(Typon(1, true, 2, 0, true)) },
    { "face2_plane_turned90", RenduTypon(Typon(2, false, 2, 90, false)) },
    { "face1_channels_turned270", RenduTypon(Typon(1, true, GravureAnglaiseMode, 270, false)) },
    { "placement", RenduImplantation(false, 0) },
    { "placement_mirrored_turned90", RenduImplantation(true, 90) },
};

constexpr int W0 = 600, H0 = 400; // 3000 x 2000 mil at 0.2 pixel a mil

QImage Entiere(const RenduLignes& r)
{
    platform::Surface s(W0, H0);
    s.BackColor = 0xFFFFFF;
    s.Cls();
    r(s);
    return s.image().copy();
}

QByteArray Lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ImageEnBandes : public ::testing::TestWithParam<CasImage> {};

// The renderers never need pixels while they draw, so their recording stays whole; its
// bands, of one row, of a height that divides nothing, of the production's height, and of
// the whole picture, are the picture drawn whole, and the writers fed by them write the
// same bytes, with the same progress, as from the whole picture.
TEST_P(ImageEnBandes, WritesTheBytesOfTheWholePicture)
{
    const CasImage& c = GetParam();
    const QImage entiere = Entiere(c.rendu);
    platform::Surface s;
    s.BackColor = 0xFFFFFF;
    s.beginRecording(W0, H0);
    c.rendu(s);
    ASSERT_FALSE(s.recordingSpoiled());
    ASSERT_EQ(QSize(s.ScaleWidth(), s.ScaleHeight()), entiere.size());

    const QString dossier = testOutputDir(QStringLiteral("bandes"));
    const QString nom = QString::fromLatin1(c.nom);
    const QString gifEntier = dossier + "/" + nom + ".gif", bmpEntier = dossier + "/" + nom + ".bmp";
    GIF g;
    std::vector<int16_t> progresEntier;
    g.Progress = [&](int16_t p) { progresEntier.push_back(p); };
    ASSERT_TRUE(g.SaveGIF(entiere, gifEntier, false, 0));
    ASSERT_TRUE(EcrireBMP(bmpEntier, entiere));
    const QByteArray gif = Lire(gifEntier), bmp = Lire(bmpEntier);
    ASSERT_FALSE(gif.isEmpty());

    for (const int32_t bande : { 1, 7, HauteurBandeImage(entiere.width()), entiere.height() }) {
        LignesEnBandes lignes(s, bande);
        ASSERT_TRUE(lignes.Pret());
        for (int y = 0; y < entiere.height(); y += 37)
            ASSERT_EQ(0, std::memcmp(lignes.Ligne(y), entiere.constScanLine(y), size_t(entiere.width()) * 4))
                << c.nom << " band " << bande << " row " << y;
        const QString suffixe = QStringLiteral("_bands%1").arg(bande);
        GIF gb;
        std::vector<int16_t> progres;
        gb.Progress = [&](int16_t p) { progres.push_back(p); };
        ASSERT_TRUE(gb.SaveGIF(lignes, dossier + "/" + nom + suffixe + ".gif", false, 0));
        EXPECT_EQ(Lire(dossier + "/" + nom + suffixe + ".gif"), gif) << c.nom << " band " << bande;
        EXPECT_EQ(progres, progresEntier);
        ASSERT_TRUE(EcrireBMP(dossier + "/" + nom + suffixe + ".bmp", lignes));
        EXPECT_EQ(Lire(dossier + "/" + nom + suffixe + ".bmp"), bmp) << c.nom << " band " << bande;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ImageEnBandes, ::testing::ValuesIn(Cas),
                         [](const auto& i) { return std::string(i.param.nom); });

// A band about 4 MB of pixels, never less than one row.
TEST(HauteurBandeImage, KeepsABandToAFewMegabytes)
{
    EXPECT_EQ(HauteurBandeImage(6720), 156);
    EXPECT_EQ(HauteurBandeImage(1024), 1024);
    EXPECT_EQ(HauteurBandeImage(32767), 32);
    EXPECT_EQ(HauteurBandeImage(0), 32767);
}

// Rows the source cannot give stop the writer: nothing is left at the path.
class LignesEnPanne : public LignesImage {
public:
    LignesEnPanne(int32_t panne) : image_(16, 12, QImage::Format_RGB32), panne_(panne)
    {
        image_.fill(Qt::white);
        largeur_ = 16;
        hauteur_ = 12;
    }
    const QRgb* Ligne(int32_t y) override
    {
        return y == panne_ ? nullptr : reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    }

private:
    QImage image_;
    int32_t panne_;
};

TEST(LignesImage, ARowThatCannotBeHadLeavesNoFile)
{
    QTemporaryDir d;
    for (const int32_t panne : { 0, 5, 11 }) {
        LignesEnPanne lignes(panne);
        GIF g;
        bool fini = false;
        g.Finish = [&] { fini = true; };
        EXPECT_FALSE(g.SaveGIF(lignes, d.filePath("a.gif"), false, 0));
        EXPECT_EQ(g.Echec(), EchecGIF::Ecriture);
        EXPECT_FALSE(g.Occupe());
        EXPECT_FALSE(fini);
        EXPECT_FALSE(QFile::exists(d.filePath("a.gif")));
        EXPECT_FALSE(EcrireBMP(d.filePath("a.bmp"), lignes));
        EXPECT_FALSE(QFile::exists(d.filePath("a.bmp")));
    }
}

// A spoiled recording gives no band, and so no rows.
TEST(LignesEnBandes, NotReadyOnASpoiledRecording)
{
    platform::Surface s;
    s.beginRecording(20, 10);
    s.Line(0, 0, 19, 9, 0);
    (void)s.Point(1, 1);
    LignesEnBandes lignes(s, 4);
    EXPECT_FALSE(lignes.Pret());
    EXPECT_EQ(lignes.Ligne(0), nullptr);
    platform::Surface ordinaire(20, 10);
    EXPECT_FALSE(LignesEnBandes(ordinaire, 4).Pret());
}

} // namespace
