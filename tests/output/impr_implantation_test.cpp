// The placement print renderer: the page does not depend on the band size, the three colour
// sets, the grid, and the copies of a copper text on both faces.
#include "output/impr_implantation.h"

#include "model/etat_vue.h"
#include "platform/surface.h"
#include "tests/output/plaque_essai.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A colour table whose slot i holds the colour i + 1 (red channel), so each pixel tells its slot.
EtatVue VueNumerotee()
{
    EtatVue v;
    for (int i = 0; i < NbCouleursPref; ++i)
        v.CouleursPref[size_t(i)] = i + 1;
    v.OrigineGrilleX = 200;
    v.OrigineGrilleY = 200;
    v.PasGrilleAff = 100;
    return v;
}

QImage Rendre(Document& d, const EtatVue& v, const ParametresImplantation& o, TailleBande bande)
{
    int32_t lx = 0, ly = 0;
    TailleImageImplantation(d, o, lx, ly);
    BandesVersImage dest(lx, ly);
    platform::Surface travail;
    ImprimerImplantation(0, 0, travail, o, d, v, dest, bande);
    return dest.Image();
}

int32_t Pixel(const QImage& i, int x, int y) { return platform::rgbValueFromQRgb(i.pixel(x, y)); }

class BandesImplantation : public ::testing::TestWithParam<ParametresImplantation> {};

TEST_P(BandesImplantation, LaPageNeDependPasDeLaTailleDesBandes)
{
    Document d = PlaqueEssai();
    const EtatVue v = VueNumerotee();
    const QImage entiere = Rendre(d, v, GetParam(), {4000, 4000});
    EXPECT_EQ(Rendre(d, v, GetParam(), {37, 23}), entiere);
    EXPECT_EQ(Rendre(d, v, GetParam(), {64, 1000}), entiere);
}

ParametresImplantation Options(int16_t rotation, bool inverse, int16_t palette, bool grille)
{
    ParametresImplantation o;
    o.EchelleImpl = 0.2f;
    o.Rotation = rotation;
    o.Inverse = inverse;
    o.Palette = palette;
    o.Grille = grille;
    return o;
}

INSTANTIATE_TEST_SUITE_P(Rendus, BandesImplantation,
                         ::testing::Values(Options(0, false, 1, true), Options(90, true, 2, false),
                                           Options(180, true, 0, true), Options(270, false, 1, false)));

struct CasPalette {
    int16_t palette;
    int32_t bord, marges, fond, grille, cu1, pm2;
};
class Palettes : public ::testing::TestWithParam<CasPalette> {};

TEST_P(Palettes, DouzeCouleursParJeu)
{
    const CasPalette& c = GetParam();
    const CouleursImplantation k = ChoisirCouleursImplantation(c.palette, VueNumerotee().CouleursPref);
    EXPECT_EQ(k.Bord, c.bord);
    EXPECT_EQ(k.Marges, c.marges);
    EXPECT_EQ(k.Fond, c.fond);
    EXPECT_EQ(k.Grille, c.grille);
    EXPECT_EQ(k.CU1, c.cu1);
    EXPECT_EQ(k.PM2, c.pm2);
}

// Slot i reads i + 1.
INSTANTIATE_TEST_SUITE_P(Jeux, Palettes,
                         ::testing::Values(CasPalette {0, 22, 23, 21, 26, 1, 35},                   // screen
                                           CasPalette {1, 22, 0xFFFFFF, 0xFFFFFF, 0, 11, 41},       // colour
                                           CasPalette {2, 0, 0xFFFFFF, 0xFFFFFF, 0, 16, 44},        // grey
                                           CasPalette {3, 0, 0, 0, 0, 0, 0}));                      // none

TEST(ImprimerImplantation, FondBordMargesEtGrilleSurLaPage)
{
    Document d = PlaqueEssai();
    const EtatVue v = VueNumerotee();
    ParametresImplantation o = Options(0, false, 0, true);
    o.EchelleImpl = 0.1f; // the 2000 x 1500 mil board on 200 x 150 pixels
    const QImage i = Rendre(d, v, o, {64, 64});
    EXPECT_EQ(Pixel(i, 5, 5), 23);    // margins, slot 22
    EXPECT_EQ(Pixel(i, 20, 75), 22);  // the edge at x = 20, slot 21
    EXPECT_EQ(Pixel(i, 25, 72), 21);  // board background, slot 20
    EXPECT_EQ(Pixel(i, 30, 30), 26);  // a grid point at (300, 300) mil, slot 25
    o.Grille = false;
    EXPECT_EQ(Pixel(Rendre(d, v, o, {64, 64}), 30, 30), 21);
}

// At 0.09 pixel per mil the 50-mil margins end at 4.5 and 22.5 pixels as singles: the board's
// edge is printed in columns 4 and 22, the column of a track along it (not 5 and 23).
TEST(ImprimerImplantation, LeBordSurUnDemiPixelResteAvecLesPistes)
{
    Document d;
    d.TailleX = d.TailleY = 300;
    d.MargeX1 = d.MargeX2 = d.MargeY1 = d.MargeY2 = 50;
    d.ListePistes.push_back(Piste1({{50, 100}, {50, 200}}, 1, 1));
    const EtatVue v = VueNumerotee();
    ParametresImplantation o = Options(0, false, 0, false);
    o.EchelleImpl = 0.09f;
    const QImage i = Rendre(d, v, o, {64, 64});
    ASSERT_EQ(i.size(), QSize(27, 27));
    EXPECT_EQ(Pixel(i, 4, 13), 1);    // the track, slot 0
    EXPECT_EQ(Pixel(i, 5, 13), 21);
    for (int x : { 4, 22 })
        EXPECT_EQ(Pixel(i, x, 21), 22) << x;  // the edge, slot 21
    EXPECT_EQ(Pixel(i, 3, 21), 23);
    EXPECT_EQ(Pixel(i, 5, 21), 21);
    EXPECT_EQ(Pixel(i, 21, 21), 21);
    EXPECT_EQ(Pixel(i, 23, 21), 23);
}

// Mirrored, the pads come out where the plain print has them turned top to bottom, and
// nowhere else: after the last turn only the labels are drawn again, not whole components.
TEST(ImprimerImplantation, LeMiroirRetourneLesComposantsSansLesRedessiner)
{
    Document d = PlaqueEssai(false);
    d.ListePistes.clear();
    const EtatVue v = VueNumerotee();
    ParametresImplantation o = Options(0, false, 0, false);
    o.EchelleImpl = 0.1f;
    // The bodies' dotted face and the labels are the mirror's own: left out here.
    o.TxtRef = o.TxtValeur = false;
    o.LayerSOL = false;
    const QImage droite = Rendre(d, v, o, {64, 64});
    o.Inverse = true;
    const QImage miroir = Rendre(d, v, o, {64, 64});
    const QImage attendu = droite.mirrored(false, true);
    ASSERT_EQ(miroir.size(), attendu.size());
    int differents = 0;
    for (int y = 0; y < miroir.height(); ++y)
        for (int x = 0; x < miroir.width(); ++x)
            differents += Pixel(miroir, x, y) != Pixel(attendu, x, y);
    EXPECT_EQ(differents, 0);
}

TEST(ImprimerImplantation, ModeDesSolides)
{
    EXPECT_EQ(ModeSolides(true, false), 1);
    EXPECT_EQ(ModeSolides(false, true), 2);
    EXPECT_EQ(ModeSolides(true, true), 0);
    EXPECT_EQ(ModeSolides(false, false), 0);
}

// A copper text on both faces: left out on the face FaceCuivreOmise names.
struct CasTexte {
    int16_t omise;
    bool cu1, cu2;
};
class TexteDeuxFaces : public ::testing::TestWithParam<CasTexte> {};

TEST_P(TexteDeuxFaces, CopieOmise)
{
    Document d = PlaqueEssai(false);
    d.ListeComposants.clear();
    d.ListePistes.clear();
    auto t = std::make_shared<TexteCuivre>();
    // Letters that do not cover themselves turned over, in a transparent cell: both copies show.
    t->Valeur = QStringLiteral("LLLL");
    t->FTransparent = true;
    t->FSize = 12;
    t->X = 1000;
    t->Y = 750;
    t->Face = 3;
    d.ListeTextesCuivre.push_back(t);
    const EtatVue v = VueNumerotee();
    ParametresImplantation o = Options(0, false, 0, false);
    o.EchelleImpl = 0.5f;
    o.FaceCuivreOmise = GetParam().omise;
    const QImage i = Rendre(d, v, o, {300, 300});
    bool cu1 = false, cu2 = false;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x) {
            cu1 |= Pixel(i, x, y) == 1; // slot 0
            cu2 |= Pixel(i, x, y) == 2; // slot 1
        }
    EXPECT_EQ(cu1, GetParam().cu1);
    EXPECT_EQ(cu2, GetParam().cu2);
}

INSTANTIATE_TEST_SUITE_P(Omissions, TexteDeuxFaces,
                         ::testing::Values(CasTexte {0, true, true}, CasTexte {1, false, true},
                                           CasTexte {2, true, false}));

} // namespace
