/*
 * Tests pad drawing and pad geometry. A parameterised suite draws each of the eight pad types
 * through every output and samples pixels against the outline the type should have. Other tests
 * call CalculerGeometriePastille directly through the canvas, picture, printed-band and
 * raw-picture projections and check shapes, half sizes, centres and radii. The helpers
 * DessinerPastille and Canevas fix every input except the one a test varies. The radius tests
 * compare exact floating values, so the order and precision of each multiplication is what they
 * check. Loops count their mismatches, report only the first five and fail at the end if any were
 * found.
 */
#include "dessin_outils.h"
#include "model/etat_vue.h"
#include "model/geometrie_pastille.h"
#include "model/transfo.h"
#include "model/type_compo.h"
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace {

// The eight drawing outputs under test; Nom maps each one to the text used in the generated test
// names, so a new enumerator needs a case there too.
enum class Sortie { Dess, DessRapide, Dess2, Dess3, Typon, ImprTypon, TyponCNC, Dess3F };

const char* Nom(Sortie s)
{
    switch (s) {
    case Sortie::Dess: return "Dess";
    case Sortie::DessRapide: return "DessRapide";
    case Sortie::Dess2: return "Dess2";
    case Sortie::Dess3: return "Dess3";
    case Sortie::Typon: return "Typon";
    case Sortie::ImprTypon: return "ImprTypon";
    case Sortie::TyponCNC: return "TyponCNC";
    case Sortie::Dess3F: return "Dess3F";
    }
    // Only reached for a value outside the enumerators.
    return "";
}

// Draws a pad of type typ (Calibre 80, hole 26) centred at (100, 100) of a 200 x 200 picture
// at one surface unit per mil, red, on output s. Returns the colour its hole must have.
int32_t DessinerPastille(platform::Surface& surf, Sortie s, int16_t typ)
{
    Pastille p;
    p.Typ = typ;
    const EtatVue vue = VueUnitaire(200, 200);
    const EtatTransfo tr;
    Preparer(surf);
    // Each case draws at scale 1, centred on (100, 100), with k = 1000, then returns the colour
    // the hole should read. DessRapide leaves no hole, so its centre stays Rouge. TyponCNC paints
    // the hole in its second colour, Bleu. The other outputs leave the hole white.
    switch (s) {
    case Sortie::Dess: p.Dess(surf, Rouge, 1.0f, 100, 100, 1.0f, 0.0f, false, 1000, vue); return Blanc;
    case Sortie::DessRapide: p.DessRapide(surf, Rouge, 1.0f, 100, 100, 1.0f, 0.0f, false, 1000, vue); return Rouge;
    case Sortie::Dess2: p.Dess2(surf, Rouge, 1.0f, 100, 100, 1.0f, 0.0f, false, 1000, tr); return Blanc;
    case Sortie::Dess3: p.Dess3(0, 0, surf, Rouge, 1.0f, 100, 100, 1.0f, 0.0f, false, 1000, tr); return Blanc;
    case Sortie::Typon: p.Typon(surf, Rouge, false, 1.0, 0, 1.0, -1, 100, 100, 1.0f, 0.0f, false, 1000, tr); return Blanc;
    case Sortie::ImprTypon:
        p.ImprTypon(0, 0, surf, Rouge, false, 1.0, 0, 1.0, -1, 100, 100, 1.0f, 0.0f, false, 1000, tr);
        return Blanc;
    case Sortie::TyponCNC: {
        // TyponCNC returns whether it drilled; this ties that result to EstPercee for every type
        // the suite runs.
        const bool troue = p.TyponCNC(surf, Rouge, Bleu, false, false, 1.0, 0, 1.0, 1.0, -1, 100, 100, 1.0f, 0.0f, false,
                                      1000);
        EXPECT_EQ(troue, p.EstPercee());
        return Bleu;
    }
    case Sortie::Dess3F: p.Dess3F(surf, Rouge, 1.0f, 100, 100); return Blanc;
    }
    return Blanc;
}

} // namespace

// The parameter is (output, type); the Combine below yields 8 × 8 = 64 cases.
class FormePastille : public ::testing::TestWithParam<std::tuple<Sortie, int>> {};

// Every output draws the eight pad types with the same outline: round (radius 40), square
// (80 x 80), wide (90 x 70) and tall (70 x 90), the odd ones with their 26-mil hole.
TEST_P(FormePastille, EachOutputDrawsTheOutlineOfTheType)
{
    const Sortie s = std::get<0>(GetParam());
    const int16_t typ = int16_t(std::get<1>(GetParam()));
    platform::Surface surf(200, 200);
    const int32_t trou = DessinerPastille(surf, s, typ);

    // Types go in pairs: 0–1 round, 2–3 square, 4–5 wide, 6–7 tall; the odd one of each pair has a
    // hole. At (138, 100), 38 mil out lies within the round radius of 40 and the half widths of 40
    // and 45, but not the tall pad's 35. At (133, 132) the point is about 46 mil from the centre,
    // so outside the circle but inside every box. At (144, 100) only the wide pad's half width of
    // 45 reaches.
    const bool rond = typ <= 1, carre = typ == 2 || typ == 3, large = typ == 4 || typ == 5, haut = typ >= 6;
    auto attendu = [](bool dedans) { return dedans ? Rouge : Blanc; };
    // The 26-mil hole has a radius of 13, so it covers both the centre and the point 10 mil to its
    // right.
    EXPECT_EQ(surf.Point(100, 100), typ % 2 ? trou : Rouge) << "centre";
    EXPECT_EQ(surf.Point(110, 100), typ % 2 ? trou : Rouge) << "inside the hole";
    EXPECT_EQ(surf.Point(138, 100), attendu(rond || carre || large)) << "38 mil to the right";
    EXPECT_EQ(surf.Point(100, 138), attendu(rond || carre || haut)) << "38 mil down";
    EXPECT_EQ(surf.Point(133, 132), attendu(!rond)) << "towards the corner";
    EXPECT_EQ(surf.Point(144, 100), attendu(large)) << "44 mil to the right";
    EXPECT_EQ(surf.Point(150, 150), Blanc);
}

// Range(0, 8) gives types 0 to 7; the name generator builds names such as "Typon_Typ5".
INSTANTIATE_TEST_SUITE_P(SortiesEtTypes, FormePastille,
                         ::testing::Combine(::testing::Values(Sortie::Dess, Sortie::DessRapide, Sortie::Dess2,
                                                              Sortie::Dess3, Sortie::Typon, Sortie::ImprTypon,
                                                              Sortie::TyponCNC, Sortie::Dess3F),
                                            ::testing::Range(0, 8)),
                         [](const auto& info) {
                             return std::string(Nom(std::get<0>(info.param))) + "_Typ"
                                 + std::to_string(std::get<1>(info.param));
                         });

// Type 8 is outside the pairs: Dess, Dess3F and TyponCNC must leave all 40 000 pixels white, and
// TyponCNC must report no drilling.
TEST(Pastille, ATypeOutsideTheEightDrawsNothing)
{
    Pastille p;
    p.Typ = 8;
    platform::Surface surf(200, 200);
    Preparer(surf);
    const EtatVue vue = VueUnitaire(200, 200);
    p.Dess(surf, Rouge, 1.0f, 100, 100, 1.0f, 0.0f, false, 1000, vue);
    p.Dess3F(surf, Rouge, 1.0f, 100, 100);
    EXPECT_FALSE(p.TyponCNC(surf, Rouge, Bleu, false, false, 1.0, 0, 1.0, 1.0, -1, 100, 100, 1.0f, 0.0f, false, 1000));
    EXPECT_EQ(CompterCouleur(surf, Blanc), 200 * 200);
}

// ---- Geometry, case by case ----

namespace {

// Puts a pad at offset (x, y) on a component placed at (compoX, compoY), turned by angle degrees
// (converted with π/180), optionally turned over, with pad coefficient k. It computes the geometry
// through a canvas projection at scale 1 with origin (0, 0) and expects success.
GeometriePastille Canevas(int16_t typ, int16_t calibre, int16_t x, int16_t y, int16_t compoX, int16_t compoY,
                          int16_t angle, bool retourne, int16_t k = 1000)
{
    Pastille p;
    p.Typ = typ;
    p.Calibre = calibre;
    p.X = x;
    p.Y = y;
    ParamsPastille pp;
    pp.CompoX = compoX;
    pp.CompoY = compoY;
    pp.CompoCos = float(std::cos(angle * 0.0174532925199433));
    pp.CompoSin = float(std::sin(angle * 0.0174532925199433));
    pp.CompoRetourne = retourne;
    pp.CompoCoefPast = k;
    pp.TrouAuCentre = true;
    GeometriePastille g;
    EXPECT_TRUE(CalculerGeometriePastille(p, Projection::PourCanevas(1.0, 0, 0), pp, g));
    return g;
}

} // namespace

TEST(GeometriePastille, ASquarePadIsABoxAtRightAnglesAndAPolygonAtFortyFive)
{
    // At 0 degrees the square stays an axis-aligned box: half sizes of 40 and corners at 500 ± 40.
    const GeometriePastille droit = Canevas(2, 80, 0, 0, 500, 500, 0, false);
    EXPECT_EQ(droit.forme, GeometriePastille::Boite);
    EXPECT_EQ(droit.hx, 40);
    EXPECT_EQ(droit.hy, 40);
    EXPECT_EQ(droit.coin1, QPointF(460, 460));
    EXPECT_EQ(droit.coin4, QPointF(540, 540));

    const GeometriePastille penche = Canevas(2, 80, 0, 0, 500, 500, 45, false);
    EXPECT_EQ(penche.forme, GeometriePastille::Polygone);
    // Neighbouring vertices differ in both x and y, so the edges are no longer parallel to the
    // axes.
    EXPECT_NE(penche.polygone[0].x(), penche.polygone[1].x());
    EXPECT_NE(penche.polygone[0].y(), penche.polygone[1].y());
    // P1 (-40, -40) turned by 45 degrees lies straight above the centre, 57 mil away.
    EXPECT_EQ(penche.polygone[0], QPoint(500, 443));
}

TEST(GeometriePastille, RectangularPadsAreNinetyBySeventyAndAQuarterTurnSwapsThem)
{
    // Type 4 has half sizes 45 × 35 and type 6 has 35 × 45. Turning type 4 by 90 degrees must give
    // the same box as type 6. normalized() makes the comparison ignore which corner ends up as
    // coin1.
    const GeometriePastille large = Canevas(4, 80, 0, 0, 500, 500, 0, false);
    EXPECT_EQ(large.hx, 45);
    EXPECT_EQ(large.hy, 35);
    const GeometriePastille haut = Canevas(6, 80, 0, 0, 500, 500, 0, false);
    EXPECT_EQ(haut.hx, 35);
    EXPECT_EQ(haut.hy, 45);
    const GeometriePastille tourne = Canevas(4, 80, 0, 0, 500, 500, 90, false);
    ASSERT_EQ(tourne.forme, GeometriePastille::Boite);
    const QRectF a = QRectF(tourne.coin1, tourne.coin4).normalized();
    const QRectF b = QRectF(haut.coin1, haut.coin4).normalized();
    EXPECT_EQ(a, b);
}

TEST(GeometriePastille, ATurnedOverComponentMirrorsThePadBeforeTurning)
{
    // Turned over, the pad's y offset of 100 becomes −100, putting the centre at 900 instead of
    // 1100.
    const GeometriePastille g = Canevas(1, 80, 0, 100, 1000, 1000, 0, true);
    EXPECT_EQ(g.centre, QPointF(1000, 900));
    const GeometriePastille n = Canevas(1, 80, 0, 100, 1000, 1000, 0, false);
    EXPECT_EQ(n.centre, QPointF(1000, 1100));
}

TEST(GeometriePastille, TheEditorViewTruncatesSquaresAndRoundsRectangles)
{
    Pastille p;
    p.Typ = 2;
    p.Calibre = 81;
    int64_t hx = 0, hy = 0;
    // Calibre 81 gives a square half size of 40 (81 / 2, fraction dropped). Type 5 at Calibre 80
    // gives 45 × 35. A round type has no half sizes, so the call returns false.
    ASSERT_TRUE(DemiTaillesVue(p, hx, hy));
    EXPECT_EQ(hx, 40);
    EXPECT_EQ(hy, 40);
    p.Typ = 5;
    p.Calibre = 80;
    ASSERT_TRUE(DemiTaillesVue(p, hx, hy));
    EXPECT_EQ(hx, 45);
    EXPECT_EQ(hy, 35);
    p.Typ = 1;
    EXPECT_FALSE(DemiTaillesVue(p, hx, hy));
}

TEST(GeometriePastille, TheMirrorHeightFlipsYAndANegativeOneLeavesIt)
{
    const EtatTransfo tr;
    PointEntier p { 3, 10 };
    // With mirror height 500, y = 10 becomes 500 − 1 − 10 = 489; a height of −1 leaves y as it is.
    // The band result (10, 1489) fits x shifted by 7 and y mirrored in 500, then shifted by 1000.
    EXPECT_EQ(Projection::PourImage(1.0, tr, 500).Pixel(p), QPointF(3, 489));
    EXPECT_EQ(Projection::PourImage(1.0, tr, -1).Pixel(p), QPointF(3, 10));
    EXPECT_EQ(Projection::PourBande(1.0, tr, 7, 1000, 500).Pixel(p), QPointF(10, 1489));
}

// For the copper family at k = 2000, a Calibre 80 pad is 160 mil wide. The round radius of 100 ×
// 0.5 and the square half size of 90 fit a gap of 20 added to the round pad's half size of 80, and
// a gap of 10 added to the square's.
TEST(GeometriePastille, TheGroundPlaneGapIsDoubledForRoundPadsOnly)
{
    Pastille p;
    p.Calibre = 80;
    ParamsPastille pp;
    pp.Famille = FamillePastille::Cuivre;
    pp.CompoCoefPast = 2000;
    pp.EpaisseurPM = 20;
    const EtatTransfo tr;
    GeometriePastille g;
    p.Typ = 0;
    ASSERT_TRUE(CalculerGeometriePastille(p, Projection::PourImage(0.5, tr), pp, g));
    EXPECT_DOUBLE_EQ(g.rayon, 100 * 0.5);
    p.Typ = 2;
    ASSERT_TRUE(CalculerGeometriePastille(p, Projection::PourImage(0.5, tr), pp, g));
    EXPECT_EQ(g.hx, 90);
    EXPECT_EQ(g.hy, 90);
}

TEST(GeometriePastille, APlacedPadBeyondSixteenBitsIsRefusedNotWrapped)
{
    // 30000 + 30000 = 60000 does not fit in 16 bits, so the canvas and picture projections must
    // return false.
    Pastille p;
    p.Typ = 2;
    p.X = 30000;
    ParamsPastille pp;
    pp.CompoX = 30000;
    GeometriePastille g;
    EXPECT_FALSE(CalculerGeometriePastille(p, Projection::PourCanevas(1.0, 0, 0), pp, g));
    const EtatTransfo tr;
    EXPECT_FALSE(CalculerGeometriePastille(p, Projection::PourImage(1.0, tr), pp, g));
    // A printed band holds 32-bit coordinates.
    EXPECT_TRUE(CalculerGeometriePastille(p, Projection::PourBande(1.0, tr, 0, 0), pp, g));
}

// A pad centre in mil and whether anything must appear in the picture.
struct CasVisibilite {
    int16_t centreX;
    bool dessine;
};

class VisibilitePastille : public ::testing::TestWithParam<CasVisibilite> {};

// The window runs from x = 1000 to 1200; a pad of Calibre 80 at k = 1000 has a margin of
// 45 mil. The picture is wider than the window so that a pad drawn outside it still shows.
TEST_P(VisibilitePastille, ACanvasPadIsSkippedOnlyWhenWhollyOutsideTheWindow)
{
    // The view origin of 900 maps x to column x − 900, so the 400-wide picture spans 900 to 1300
    // and can show pads outside the window. With the 45-mil margin, a centre at 955 reaches the
    // window edge at 1000, while one at 954 stops at 999 and is skipped.
    EtatVue vue = VueUnitaire(400, 200);
    vue.OrigineVueX = 900;
    vue.FenetreXMin = 1000;
    vue.FenetreXMax = 1200;
    Pastille p;
    p.Typ = 0;
    platform::Surface surf(400, 200);
    Preparer(surf);
    // Dess and DessRapide are checked against the same culling rule, each on a freshly prepared
    // surface.
    p.Dess(surf, Rouge, 1.0f, GetParam().centreX, 100, 1.0f, 0.0f, false, 1000, vue);
    EXPECT_EQ(CompterCouleur(surf, Rouge) > 0, GetParam().dessine);
    Preparer(surf);
    p.DessRapide(surf, Rouge, 1.0f, GetParam().centreX, 100, 1.0f, 0.0f, false, 1000, vue);
    EXPECT_EQ(CompterCouleur(surf, Rouge) > 0, GetParam().dessine);
}

// On the right side, 1244 − 45 = 1199 is still inside the window, while 1246 − 45 = 1201 is past
// it.
INSTANTIATE_TEST_SUITE_P(Marges, VisibilitePastille,
                         ::testing::Values(CasVisibilite { 970, true }, CasVisibilite { 955, true },
                                           CasVisibilite { 954, false }, CasVisibilite { 900, false },
                                           CasVisibilite { 1244, true }, CasVisibilite { 1246, false }));

TEST(Pastille, TyponCanHideTheHoleAndTheMachiningPictureTellsWhetherItDrilled)
{
    Pastille p;
    p.Typ = 3;
    const EtatTransfo tr;
    platform::Surface surf(200, 200);
    Preparer(surf);
    // Type 3 with the third argument true draws the pad with its hole filled, so the centre reads
    // Rouge.
    p.Typon(surf, Rouge, true, 1.0, 0, 1.0, -1, 100, 100, 1.0f, 0.0f, false, 1000, tr);
    EXPECT_EQ(surf.Point(100, 100), Rouge);

    Preparer(surf);
    // With these flags TyponCNC reports no drilling: the centre stays red and nothing is blue.
    EXPECT_FALSE(p.TyponCNC(surf, Rouge, Bleu, false, true, 1.0, 0, 1.0, 1.0, -1, 100, 100, 1.0f, 0.0f, false, 1000));
    EXPECT_EQ(surf.Point(100, 100), Rouge);
    EXPECT_EQ(CompterCouleur(surf, Bleu), 0);

    Preparer(surf, Blanc);
    // With the flags reversed it drills. Only the hole is painted, in Bleu, and no red is drawn at
    // all.
    EXPECT_TRUE(p.TyponCNC(surf, Rouge, Bleu, true, false, 1.0, 0, 1.0, 1.0, -1, 100, 100, 1.0f, 0.0f, false, 1000));
    EXPECT_EQ(surf.Point(100, 100), Bleu);
    EXPECT_EQ(CompterCouleur(surf, Rouge), 0);
}

TEST(Pastille, AQuarterTurnOfThePictureTurnsTheWidePadUpright)
{
    Pastille p;
    p.Typ = 4;
    EtatTransfo tr;
    // Turns the picture 90 degrees about (100, 100). The 90 × 70 pad then reaches 44 mil downward
    // but only 35 to the right, so 134 is red and 144 is white.
    tr.InitTransfoPoint(100, 100, 100, 100, 90);
    platform::Surface surf(200, 200);
    Preparer(surf);
    p.Dess2(surf, Rouge, 1.0f, 100, 100, 1.0f, 0.0f, false, 1000, tr);
    EXPECT_EQ(surf.Point(100, 144), Rouge);
    EXPECT_EQ(surf.Point(144, 100), Blanc);
    EXPECT_EQ(surf.Point(134, 100), Rouge);
}

TEST(Pastille, ACopperLayerMirrorFlipsThePadTopToBottom)
{
    Pastille p;
    p.Typ = 2;
    p.Calibre = 20;
    const EtatTransfo tr;
    platform::Surface surf(200, 200);
    Preparer(surf);
    p.Typon(surf, Rouge, false, 1.0, 0, 1.0, 200, 100, 20, 1.0f, 0.0f, false, 1000, tr);
    // Centre y = 20 becomes 200 - 1 - 20 = 179.
    EXPECT_EQ(surf.Point(100, 179), Rouge);
    // The unmirrored row stays white, so the pad was moved rather than drawn twice.
    EXPECT_EQ(surf.Point(100, 20), Blanc);
}

// ---- Radii at the screen scales ----

namespace {

// Calibre x E x k x 0.0005 with a single scale: Calibre x E and x k are singles, only the
// double constant makes the radius a double.
double RayonSimple(int16_t calibre, float E, int16_t k)
{
    float a = float(calibre) * E;
    a = a * float(k);
    return double(a) * 0.0005;
}

} // namespace

// The placement outputs (canvas, pictures, printed bands) take a single scale: the radius of a
// round pad and of its hole is a single until the last factor, at every screen scale.
TEST(GeometriePastille, ARoundPadsRadiusIsASingleUntilTheLastFactorAtEveryScreenScale)
{
    const EtatTransfo tr;
    int faux = 0;
    // Covers every screen scale with all three placement projections, Calibre 10 to 250, and nine
    // values of k. The hole is Calibre / 3 by integer division, for example 80 → 26.
    for (float E : EchellesEcran()) {
        const Projection projs[] = { Projection::PourCanevas(E, 0, 0), Projection::PourImage(E, tr),
                                     Projection::PourBande(E, tr, 0, 0) };
        for (const Projection& proj : projs) {
            for (int16_t calibre = 10; calibre <= 250; ++calibre) {
                for (int16_t k : { 500, 750, 990, 1000, 1010, 1250, 1500, 2000, 3000 }) {
                    Pastille p;
                    p.Typ = 1;
                    p.Calibre = calibre;
                    p.CalibreT = int16_t(calibre / 3);
                    ParamsPastille pp;
                    pp.CompoCoefPast = k;
                    GeometriePastille g;
                    ASSERT_TRUE(CalculerGeometriePastille(p, proj, pp, g));
                    const double r = RayonSimple(calibre, E, k), rt = RayonSimple(p.CalibreT, E, k);
                    // The comparison is exact; only the first five mismatches are reported, so the
                    // output stays short.
                    if ((g.rayon != r || g.rayonTrou != rt) && ++faux <= 5)
                        ADD_FAILURE() << "E " << E << " Calibre " << calibre << " k " << k << ": " << g.rayon << ", "
                                      << g.rayonTrou << " instead of " << r << ", " << rt;
                }
            }
        }
    }
    EXPECT_EQ(faux, 0);
}

// The copper outputs take a double scale, so their radii are doubles; the machining hole is
// CalibreT x CoefPastilleTrou x E x k x 0.0005, multiplied in that order.
TEST(GeometriePastille, TheMachiningHoleTakesItsCoefficientRightAfterItsSize)
{
    int faux = 0;
    for (int v = 6; v <= 20; ++v) {
        for (double zoom : { 1.0, 2.0, 5.0, 10.0 }) {
            // E runs from 0.06 to 0.20 and is then multiplied by each zoom. The raw picture
            // projection takes this double directly.
            const double E = v * 0.01 * zoom;
            const Projection proj = Projection::PourImageBrute(E);
            for (int16_t calibreT = 5; calibreT <= 120; ++calibreT) {
                for (double coefTrou : { 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.7 }) {
                    for (int16_t k : { 800, 1000, 1234, 1500 }) {
                        Pastille p;
                        p.Typ = 1;
                        p.Calibre = 200;
                        p.CalibreT = calibreT;
                        ParamsPastille pp;
                        pp.Famille = FamillePastille::Cuivre;
                        pp.CompoCoefPast = k;
                        pp.CoefPastilleTrou = coefTrou;
                        GeometriePastille g;
                        ASSERT_TRUE(CalculerGeometriePastille(p, proj, pp, g));
                        // The reference multiplies in the same order as the code under test. Any
                        // other order can change the last bit and fail the exact comparison.
                        double r = double(calibreT) * coefTrou;
                        r = r * E;
                        r = r * double(k);
                        r = r * 0.0005;
                        if (g.rayonTrou != r && ++faux <= 5)
                            ADD_FAILURE() << "E " << E << " CalibreT " << calibreT << " coefficient " << coefTrou
                                          << " k " << k << ": " << g.rayonTrou << " instead of " << r;
                    }
                }
            }
        }
    }
    EXPECT_EQ(faux, 0);
}

// What the canvas and the type editor's front view draw: the same circles as radii taken as
// singles, at every screen scale.
TEST(Pastille, RoundPadsAreDrawnWithTheSingleRadiusAtEveryScreenScale)
{
    // The scale bar at 6, zoom x1: a pad of Calibre 50 at 100 % has a radius of 1.5 pixels
    // (2 drawn), 5 pixels wide.
    {
        Pastille p;
        p.Calibre = 50;
        platform::Surface s(40, 40);
        Preparer(s);
        // A scale of 0.06 puts the centre at 300 × 0.06 = 18 pixels, inside the 40 × 40 picture.
        p.Dess(s, Rouge, float(6 * 0.01), 300, 300, 1.0f, 0.0f, false, 1000, VueUnitaire(1000, 1000));
        EXPECT_EQ(BoiteEncre(s).width(), 5);
    }

    int faux = 0;
    platform::Surface s(200, 200), attendu(200, 200);
    for (float E : EchellesEcran()) {
        // Component placed so that the pad's centre falls near the picture's middle.
        const int16_t cx = int16_t(100 / E);
        for (int16_t calibre = 10; calibre <= 160; ++calibre) {
            // Stops once the radius passes 90, because a larger circle would not fit around a
            // centre near 100 in a 200 × 200 picture.
            const double r = RayonSimple(calibre, E, 1000);
            if (r > 90)
                break;
            Pastille p;
            p.Typ = 1;
            p.Calibre = calibre;
            p.CalibreT = int16_t(calibre / 3);
            // The expected centre is the product computed as a single and then widened, matching
            // the single precision of the placement scale.
            const double c = double(float(cx) * E);

            // Canvas, origin (0, 0).
            Preparer(s);
            p.Dess(s, Rouge, E, cx, cx, 1.0f, 0.0f, false, 1000, VueUnitaire(10000, 10000));
            Preparer(attendu);
            // The expected picture is a red disc of the single-product radius. The fill colour is
            // then switched to white for the hole disc.
            attendu.Circle(c, c, r, Rouge);
            attendu.FillColor = Blanc;
            attendu.Circle(c, c, RayonSimple(p.CalibreT, E, 1000), Blanc);
            if (!MemesPixels(s, attendu) && ++faux <= 5)
                ADD_FAILURE() << "canvas, E " << E << " Calibre " << calibre;

            // The type editor's front view: Calibre x E x 0.5, CalibreT x E x 0.5.
            Preparer(s);
            p.Dess3F(s, Rouge, E, cx, cx);
            Preparer(attendu);
            // The front view leaves k out: each radius is Calibre × E computed as a single,
            // widened, then halved.
            attendu.Circle(c, c, double(float(calibre) * E) * 0.5, Rouge);
            attendu.FillColor = Blanc;
            attendu.Circle(c, c, double(float(p.CalibreT) * E) * 0.5, Blanc);
            if (!MemesPixels(s, attendu) && ++faux <= 5)
                ADD_FAILURE() << "front view, E " << E << " Calibre " << calibre;
        }
    }
    EXPECT_EQ(faux, 0);
}
