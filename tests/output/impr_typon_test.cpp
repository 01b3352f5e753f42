// The copper-layer print renderer: the page does not depend on the band size, the mirrored
// page is the plain page flipped, and the three engraving styles, the coefficients and the
// ground-plane gap land on the expected pixels.
#include "output/impr_typon.h"

#include "platform/surface.h"
#include "tests/output/plaque_essai.h"
#include "tests/output/sens_texte.h"
#include "tests/support/testenv.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

struct Rendu {
    int16_t Cu = 1;
    bool Inverse = false;
    int16_t Mode = 1;
    int16_t Rotation = 0;
    bool Negatif = false;
    double CoefPast = 1.0;
    double CoefPiste = 1.0;
    int16_t Epaisseur = 40;
};

// Renders at 0.1 pixel per mil onto an image the size of the layer.
QImage Rendre(Document& d, const Rendu& r, TailleBande bande, double echelle = 0.1)
{
    int32_t lx = 0, ly = 0;
    TailleImageTypon(d, echelle, r.Rotation, lx, ly);
    BandesVersImage dest(lx, ly);
    platform::Surface travail;
    ImprimerTypon(0, 0, travail, r.Cu, r.Inverse, false, echelle, r.CoefPast, r.CoefPiste, r.Mode, r.Epaisseur,
                  r.Negatif, r.Rotation, d, dest, bande);
    return dest.Image();
}

bool NoirImpr(const QImage& i, int x, int y) { return qGray(i.pixel(x, y)) < 128; }

class BandesIndifferentes : public ::testing::TestWithParam<Rendu> {};

TEST_P(BandesIndifferentes, LaPageNeDependPasDeLaTailleDesBandes)
{
    Document d = PlaqueEssai();
    const QImage entiere = Rendre(d, GetParam(), {4000, 4000});
    for (TailleBande b : {TailleBande {37, 23}, TailleBande {50, 150}, TailleBande {200, 1}}) {
        const QImage enBandes = Rendre(d, GetParam(), b);
        EXPECT_EQ(enBandes, entiere) << "bands " << b.W << " x " << b.H;
    }
}

INSTANTIATE_TEST_SUITE_P(Rendus, BandesIndifferentes,
                         ::testing::Values(Rendu {1, false, 1, 0}, Rendu {1, true, 2, 90}, Rendu {2, false, 3, 180},
                                           Rendu {2, true, 3, 270, true}, Rendu {1, false, 2, 0, true}));

class MiroirEgalRetourne : public ::testing::TestWithParam<Rendu> {};

TEST_P(MiroirEgalRetourne, LaPageInverseeEstLaPageRetourneeDeHautEnBas)
{
    Document d = PlaqueEssai();
    Rendu plain = GetParam();
    plain.Inverse = false;
    Rendu inv = GetParam();
    inv.Inverse = true;
    const QImage a = Rendre(d, plain, {64, 48});
    const QImage b = Rendre(d, inv, {64, 48});
    // Pens of an even width cannot fall symmetrically on whole pixels: a difference is allowed
    // only where the mirrored page holds the same pixel one row away (one row or column for a
    // text turned a quarter, whose cell and glyphs round apart).
    const QImage m = a.mirrored(false, true);
    const int dxMax = GetParam().Rotation == 90 || GetParam().Rotation == 270 ? 1 : 0;
    auto voisin = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -dxMax; dx <= dxMax; ++dx)
                if (m.rect().contains(x + dx, y + dy) && m.pixel(x + dx, y + dy) == b.pixel(x, y))
                    return true;
        return false;
    };
    int decales = 0;
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            if (m.pixel(x, y) != b.pixel(x, y)) {
                ASSERT_TRUE(voisin(x, y)) << "pixel " << x << ", " << y;
                ++decales;
            }
    EXPECT_LT(decales, m.width() * m.height() / 100);
}

INSTANTIATE_TEST_SUITE_P(Rendus, MiroirEgalRetourne,
                         ::testing::Values(Rendu {1, false, 1, 0}, Rendu {2, false, 1, 0}, Rendu {1, false, 2, 90},
                                           Rendu {1, false, 3, 0, true}, Rendu {2, false, 2, 270}));

TEST(ImprimerTypon, UneImagePlusPetiteQueLEcranTientEnUneBande)
{
    const GrilleBandes g(201, 150, {1024, 768});
    int n = 0;
    g.Parcourir([&](int32_t c, int32_t r, int32_t bw, int32_t bh) {
        ++n;
        EXPECT_EQ(c, 0);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(bw, 201);
        EXPECT_EQ(bh, 150);
    });
    EXPECT_EQ(n, 1);
    // The board of 6700 x 4750 mil at 0.6 pixel per mil on a 1024 x 768 screen.
    const GrilleBandes grand(4020, 2850, {1024, 768});
    EXPECT_EQ(grand.NC, 3);
    EXPECT_EQ(grand.NR, 3);
    EXPECT_EQ(grand.Largeur(3), 948);
    EXPECT_EQ(grand.Hauteur(3), 546);
}

TEST(ImprimerTypon, UnQuartDeTourEchangeLargeurEtHauteur)
{
    Document d = PlaqueEssai();
    int32_t lx = 0, ly = 0;
    for (int16_t rot : {0, 180}) {
        TailleImageTypon(d, 0.1, rot, lx, ly);
        EXPECT_EQ(lx, 200);
        EXPECT_EQ(ly, 150);
    }
    for (int16_t rot : {90, 270}) {
        TailleImageTypon(d, 0.1, rot, lx, ly);
        EXPECT_EQ(lx, 150);
        EXPECT_EQ(ly, 200);
    }
}

// Pixels at 1 pixel per mil around the face-2 track (1000,400)-(1600,400), 30 mil wide,
// with a 20-mil gap (EpaisseurPM 40): the track covers y 385..415, its clearance y 365..435.
struct CasStyleImprTypon {
    int16_t Mode;
    double CoefPiste;
    int yDedans;       // a row inside the track
    int yEcart;        // a row in the clearance
    int yPlan;         // a row in the ground plane
    bool dedansNoir;
    bool ecartNoir;
    bool planNoir;
};
class Styles : public ::testing::TestWithParam<CasStyleImprTypon> {};

TEST_P(Styles, PisteEcartEtPlanDeMasse)
{
    const CasStyleImprTypon& c = GetParam();
    Document d = PlaqueEssai(false);
    Rendu r;
    r.Cu = 2;
    r.Mode = c.Mode;
    r.CoefPiste = c.CoefPiste;
    const QImage i = Rendre(d, r, {512, 512}, 1.0);
    EXPECT_EQ(NoirImpr(i, 1300, c.yDedans), c.dedansNoir);
    EXPECT_EQ(NoirImpr(i, 1300, c.yEcart), c.ecartNoir);
    EXPECT_EQ(NoirImpr(i, 1300, c.yPlan), c.planNoir);
    // The inner rectangle's outline is black in every style; the margin is white.
    EXPECT_TRUE(NoirImpr(i, 200, 700));
    EXPECT_FALSE(NoirImpr(i, 100, 700));
}

INSTANTIATE_TEST_SUITE_P(
    Gravures, Styles,
    ::testing::Values(CasStyleImprTypon {1, 1.0, 400, 425, 600, true, false, false},  // copper only
                      CasStyleImprTypon {2, 1.0, 400, 425, 600, true, false, true},   // ground plane with a gap
                      CasStyleImprTypon {3, 1.0, 400, 425, 600, false, true, false},  // the same turned over
                      CasStyleImprTypon {1, 2.0, 425, 445, 600, true, false, false},  // track twice as wide: 60 mil
                      CasStyleImprTypon {2, 2.0, 425, 445, 470, true, false, true},   // its clearance reaches 450
                      CasStyleImprTypon {2, 0.5, 395, 410, 440, true, false, true})); // 15 mil, clearance to 427

TEST(ImprimerTypon, LesPistesDuPlanDeMasseNOntPasDEcart)
{
    Document d = PlaqueEssai(false);
    Rendu r;
    r.Mode = 2;
    const QImage i = Rendre(d, r, {512, 512}, 1.0);
    // Ground-plane track (300,1250)-(800,1250), 40 mil: black, and black right beside it.
    EXPECT_TRUE(NoirImpr(i, 500, 1250));
    EXPECT_TRUE(NoirImpr(i, 500, 1275));
    // Ordinary face-1 track (600,1100)-(1500,1100), 50 mil: black, white gap at 1135.
    EXPECT_TRUE(NoirImpr(i, 1000, 1100));
    EXPECT_FALSE(NoirImpr(i, 1000, 1135));
}

TEST(ImprimerTypon, PastillesPerceesEtCoefficient)
{
    Document d = PlaqueEssai(false);
    Rendu r;
    const QImage normal = Rendre(d, r, {512, 512}, 1.0);
    // Pad at (1000, 400) on face 1: 80 mil round pad with a 30 mil hole.
    EXPECT_FALSE(NoirImpr(normal, 1000, 400)); // the hole
    EXPECT_TRUE(NoirImpr(normal, 1030, 400));  // the copper ring
    EXPECT_FALSE(NoirImpr(normal, 1050, 400)); // outside the pad
    r.CoefPast = 1.5;                       // 120 mil pad
    const QImage grand = Rendre(d, r, {512, 512}, 1.0);
    EXPECT_TRUE(NoirImpr(grand, 1050, 400));
}

TEST(ImprimerTypon, TextesNormauxEtNegatifsDansLePlan)
{
    Document d = PlaqueEssai();
    Rendu r;
    r.Mode = 2;
    const QImage normal = Rendre(d, r, {512, 512}, 1.0);
    r.Negatif = true;
    const QImage negatif = Rendre(d, r, {512, 512}, 1.0);
    // Around the text centre (1200, 800): a normal text stands black on a white cell, a
    // negative text is white in the black plane.
    auto compter = [](const QImage& i, bool noir) {
        int n = 0;
        for (int y = 760; y < 840; ++y)
            for (int x = 1120; x < 1280; ++x)
                n += NoirImpr(i, x, y) == noir;
        return n;
    };
    EXPECT_GT(compter(normal, false), compter(normal, true));
    EXPECT_GT(compter(negatif, true), compter(negatif, false));
    EXPECT_GT(compter(negatif, false), 0);
}

TEST(ImprimerTypon, StyleAnglaisSansObjetDonneUnRectangleBlancBordeDeNoir)
{
    Document d;
    d.TailleX = 1000;
    d.TailleY = 800;
    d.MargeX1 = d.MargeY1 = d.MargeX2 = d.MargeY2 = 100;
    Rendu r;
    r.Mode = 3;
    const QImage i = Rendre(d, r, {300, 300}, 0.5);
    EXPECT_FALSE(NoirImpr(i, 250, 200));
    EXPECT_TRUE(NoirImpr(i, 50, 200));  // the outline at x = 50
    EXPECT_FALSE(NoirImpr(i, 20, 200)); // the margin
}

// Which way each copper text comes out on each layer: in the unmirrored layer a text of
// copper face 1 is seen from the other side (mirrored left to right) unless its Split is set,
// a text of face 2 only when it is; a text on both faces follows the layer printed; the
// mirrored layer is the same turned over top to bottom, glyphs included. The same in every
// engraving style.
class SensDesTextes : public ::testing::TestWithParam<CasSens> {};

TEST_P(SensDesTextes, SelonLaFaceLeSplitEtLeMiroir)
{
    const CasSens& c = GetParam();
    Document d = PlaqueUnF(c.Face, c.Split);
    for (int16_t mode : {int16_t(1), int16_t(2), int16_t(3)}) {
        Rendu r;
        r.Cu = c.Cu;
        r.Inverse = c.Inverse;
        r.Mode = mode;
        // Negative texts: white in the black plane of style 2, black in the white one of 3.
        r.Negatif = true;
        QImage page = Rendre(d, r, {300, 200}, 0.5);
        if (mode == 2)
            page.invertPixels();
        EXPECT_EQ(SensDuF(page, QRect(300, 250, 400, 300)), c.attendu) << "style " << mode;
    }
}

constexpr SensTexte Droit = SensTexte::Droit, DemiTour = SensTexte::DemiTour,
                    MiroirGD = SensTexte::MiroirGaucheDroite, MiroirHB = SensTexte::MiroirHautBas;
const CasSens CasSensTable[] = {
    {1, 1, false, false, MiroirGD}, {1, 1, true, false, Droit},    {2, 2, false, false, Droit},
    {2, 2, true, false, MiroirGD},  {1, 3, false, false, MiroirGD}, {2, 3, false, false, Droit},
    {1, 1, false, true, DemiTour},  {1, 1, true, true, MiroirHB},  {2, 2, false, true, MiroirHB},
    {2, 2, true, true, DemiTour},   {1, 3, true, true, MiroirHB},  {2, 3, true, true, DemiTour},
};
INSTANTIATE_TEST_SUITE_P(Table, SensDesTextes, ::testing::ValuesIn(CasSensTable));

// A text of the other face is not on the layer.
TEST(ImprimerTypon, UnTexteDeLAutreFaceNApparaitPas)
{
    for (int16_t cu : {int16_t(1), int16_t(2)}) {
        Document d = PlaqueUnF(int16_t(3 - cu), false);
        Rendu r;
        r.Cu = cu;
        EXPECT_EQ(SensDuF(Rendre(d, r, {300, 200}, 0.5), QRect(300, 250, 400, 300)), SensTexte::Illisible);
    }
}

} // namespace
