#include "dessin_outils.h"
#include "model/etat_vue.h"
#include "model/solide.h"
#include "model/transfo.h"
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

namespace {

enum class SortieSolide { Dess, Dess2, Dess3 };

struct CasContour {
    int16_t typ, tx, ty, tz;
    std::vector<QPoint> traces;  // pixels on the outline
    std::vector<QPoint> vides;   // pixels the outline leaves alone
};

Solide Fabriquer(int16_t typ, int16_t tx, int16_t ty, int16_t tz)
{
    Solide s;
    s.Typ = typ;
    s.TX = tx;
    s.TY = ty;
    s.TZ = tz;
    return s;
}

void DessinerContour(const Solide& s, platform::Surface& surf, SortieSolide so, bool retourne = false)
{
    const EtatVue vue = VueUnitaire(200, 200);
    const EtatTransfo tr;
    switch (so) {
    case SortieSolide::Dess: s.Dess(surf, Rouge, 1.0f, 100, 100, 1.0f, 0.0f, retourne, vue); break;
    case SortieSolide::Dess2: s.Dess2(surf, Rouge, 1.0f, 100, 100, 1.0f, 0.0f, retourne, tr); break;
    case SortieSolide::Dess3: s.Dess3(0, 0, surf, Rouge, 1.0f, 100, 100, 1.0f, 0.0f, retourne, tr); break;
    }
}

} // namespace

class ContourSolide : public ::testing::TestWithParam<std::tuple<SortieSolide, CasContour>> {};

// Each shape's outline seen from above, for a solid at the centre of a component at
// (100, 100), one unit per mil.
TEST_P(ContourSolide, EachShapeDrawsItsOutlineOnEveryPlacementOutput)
{
    const CasContour& c = std::get<1>(GetParam());
    platform::Surface surf(200, 200);
    Preparer(surf, Bleu);
    surf.FillStyle = platform::FillStyleTransparent;
    DessinerContour(Fabriquer(c.typ, c.tx, c.ty, c.tz), surf, std::get<0>(GetParam()));
    for (const QPoint& p : c.traces)
        EXPECT_EQ(surf.Point(p.x(), p.y()), Rouge) << p.x() << "," << p.y();
    for (const QPoint& p : c.vides)
        EXPECT_EQ(surf.Point(p.x(), p.y()), Blanc) << p.x() << "," << p.y();
}

INSTANTIATE_TEST_SUITE_P(
    Formes, ContourSolide,
    ::testing::Combine(
        ::testing::Values(SortieSolide::Dess, SortieSolide::Dess2, SortieSolide::Dess3),
        ::testing::Values(
            // Box and lying cylinder: the rectangle 60 x 40.
            CasContour { 0, 60, 40, 20, { { 70, 100 }, { 100, 80 }, { 130, 110 }, { 100, 120 } }, { { 100, 100 } } },
            CasContour { 1, 60, 40, 20, { { 70, 100 }, { 100, 80 }, { 130, 110 }, { 100, 120 } }, { { 100, 100 } } },
            // Upright cylinder and disc: a circle of radius TX \ 2.
            CasContour { 2, 60, 0, 20, { { 130, 100 }, { 70, 100 }, { 100, 130 } }, { { 100, 100 }, { 120, 100 } } },
            CasContour { 7, -61, 0, 0, { { 130, 100 }, { 100, 70 } }, { { 100, 100 } } },
            // Upright ring: two sides and two circles at the ends of its length.
            CasContour { 3, 60, 100, 80, { { 70, 100 }, { 130, 100 }, { 100, 50 }, { 100, 150 } }, { { 100, 100 } } },
            // A ring shorter than its tube: the ends swap, the circles stay at the ends.
            CasContour { 3, 60, 20, 80, { { 100, 150 }, { 100, 50 } }, { { 100, 100 } } },
            // Flat ring: radius TX \ 2 and TX \ 2 - TZ.
            CasContour { 4, 60, 0, 20, { { 130, 100 }, { 110, 100 } }, { { 120, 100 }, { 100, 100 } } },
            // Wire: the diagonal from corner to corner.
            CasContour { 5, 60, 40, 0, { { 100, 100 }, { 85, 90 } }, { { 70, 120 }, { 130, 80 } } },
            // Cross.
            CasContour { 6, 60, 40, 0, { { 100, 85 }, { 85, 100 }, { 100, 115 } }, { { 85, 85 }, { 115, 115 } } })));

TEST(Solide, HalfSizesTruncateTowardZero)
{
    platform::Surface surf(200, 200);
    for (int16_t tx : { 101, -101 }) {
        Preparer(surf, Bleu);
        surf.FillStyle = platform::FillStyleTransparent;
        DessinerContour(Fabriquer(2, tx, 0, 0), surf, SortieSolide::Dess);
        EXPECT_EQ(surf.Point(150, 100), Rouge) << tx;
        EXPECT_EQ(surf.Point(151, 100), Blanc) << tx;
    }
}

TEST(Solide, OnTheCanvasATurnedOverComponentIsDottedAndTheStyleStays)
{
    platform::Surface surf(200, 200);
    Preparer(surf, Bleu);
    surf.FillStyle = platform::FillStyleTransparent;
    DessinerContour(Fabriquer(0, 100, 40, 0), surf, SortieSolide::Dess, false);
    const int plein = CompterCouleur(surf, Rouge);
    EXPECT_EQ(surf.DrawStyle, platform::DrawStyleSolid);

    Preparer(surf, Bleu);
    surf.FillStyle = platform::FillStyleTransparent;
    DessinerContour(Fabriquer(0, 100, 40, 0), surf, SortieSolide::Dess, true);
    EXPECT_EQ(surf.DrawStyle, platform::DrawStyleDot);
    EXPECT_GT(CompterCouleur(surf, Rouge), 0);
    EXPECT_LT(CompterCouleur(surf, Rouge), plein);
    // The rectangle is mirrored about the component's centre, so it stays in place.
    EXPECT_EQ(BoiteEncre(surf), QRect(50, 80, 101, 41));
}

TEST(Solide, AQuarterTurnOfTheSolidTurnsItsOutline)
{
    Solide s = Fabriquer(0, 100, 40, 0);
    s.SetAngle(90);
    platform::Surface surf(200, 200);
    Preparer(surf, Bleu);
    surf.FillStyle = platform::FillStyleTransparent;
    DessinerContour(s, surf, SortieSolide::Dess2);
    EXPECT_EQ(BoiteEncre(surf), QRect(80, 50, 41, 101));
}

// A solid away from the component's centre: turning the component over mirrors it across
// the component's axis before the component's turn, on every placement output.
static std::string NomSortieSolide(int n)
{
    static const char* const sorties[] = {"Dess", "Dess2", "Dess3"};
    return sorties[n];
}

struct CasRetourne {
    const char* nom;
    bool retourne;
    int16_t angle;  // the component's turn (0 or 90)
    QRect attendu;  // the outline's box
};

class SolideRetourne : public ::testing::TestWithParam<std::tuple<SortieSolide, CasRetourne>> {};

TEST_P(SolideRetourne, UnSolideHorsDuCentreChangeDeCoteQuandLeComposantEstRetourne)
{
    const SortieSolide so = std::get<0>(GetParam());
    const CasRetourne& c = std::get<1>(GetParam());
    // A 60 x 20 box whose centre lies 40 mil below the component's.
    Solide s = Fabriquer(0, 60, 20, 0);
    s.Y = 40;
    const float cosinus = c.angle == 90 ? 0.0f : 1.0f, sinus = c.angle == 90 ? 1.0f : 0.0f;
    platform::Surface surf(200, 200);
    Preparer(surf, Bleu);
    surf.FillStyle = platform::FillStyleTransparent;
    const EtatVue vue = VueUnitaire(200, 200);
    const EtatTransfo tr;
    switch (so) {
    case SortieSolide::Dess: s.Dess(surf, Rouge, 1.0f, 100, 100, cosinus, sinus, c.retourne, vue); break;
    case SortieSolide::Dess2: s.Dess2(surf, Rouge, 1.0f, 100, 100, cosinus, sinus, c.retourne, tr); break;
    case SortieSolide::Dess3: s.Dess3(0, 0, surf, Rouge, 1.0f, 100, 100, cosinus, sinus, c.retourne, tr); break;
    }
    // The canvas draws a turned-over component dotted: its ends may fall between dots.
    const QRect boite = BoiteEncre(surf);
    EXPECT_TRUE(c.attendu.contains(boite)) << boite.x() << "," << boite.y() << " " << boite.width() << "x" << boite.height();
    EXPECT_TRUE(boite.adjusted(-3, -3, 3, 3).contains(c.attendu)) << boite.x() << "," << boite.y();
}

INSTANTIATE_TEST_SUITE_P(
    Faces, SolideRetourne,
    ::testing::Combine(::testing::Values(SortieSolide::Dess, SortieSolide::Dess2, SortieSolide::Dess3),
                       ::testing::Values(CasRetourne {"Dessus", false, 0, QRect(70, 130, 61, 21)},
                                         CasRetourne {"Retourne", true, 0, QRect(70, 50, 61, 21)},
                                         CasRetourne {"DessusTourne", false, 90, QRect(50, 70, 21, 61)},
                                         // Mirrored, then turned: mirroring after the turn would
                                         // leave it where the face-up component has it.
                                         CasRetourne {"RetourneTourne", true, 90, QRect(130, 70, 21, 61)})),
    [](const auto& i) { return NomSortieSolide(int(std::get<0>(i.param))) + std::get<1>(i.param).nom; });

// ---- The three views of the type editor ----

namespace {

struct Vues {
    platform::Surface face { 200, 200 };
    platform::Surface dessous { 200, 200 };
    platform::Surface gauche { 200, 200 };
    Vues()
    {
        for (platform::Surface* s : { &face, &dessous, &gauche }) {
            Preparer(*s, Vert);
            s->FillStyle = platform::FillStyleTransparent;
        }
    }
    // Solid drawn with the view origin at (100, 100), heights from 0, pictures 200 x 200.
    void Dessiner(const Solide& s)
    {
        s.Dess3F(face, dessous, gauche, true, true, true, 200, 200, Rouge, 1.0f, 100, 100, 0);
    }
};

} // namespace

TEST(SolideVues, ABoxShowsItsRectangleInEachView)
{
    Solide s = Fabriquer(0, 60, 40, 20);
    s.Z = 50;
    Vues v;
    v.Dessiner(s);
    EXPECT_EQ(BoiteEncre(v.face), QRect(70, 80, 61, 41));
    // From below: x 70..130, z 40..60 -> y 200 - z.
    EXPECT_EQ(BoiteEncre(v.dessous), QRect(70, 140, 61, 21));
    // Right side: z 40..60 -> x 200 - z, y 80..120.
    EXPECT_EQ(BoiteEncre(v.gauche), QRect(140, 80, 21, 41));
}

TEST(SolideVues, ALyingCylinderHasStraightEndsAtRightAnglesAndEllipsesWhenTurned)
{
    Solide s = Fabriquer(1, 60, 40, 40);
    s.Z = 50;
    Vues droit;
    droit.Dessiner(s);
    EXPECT_EQ(droit.dessous.Point(70, 150), Vert);
    EXPECT_EQ(droit.dessous.Point(120, 150), Blanc);

    s.SetAngle(90);
    Vues tourne;
    tourne.Dessiner(s);
    // The two ends now stand one above the other, seen from below as ellipses of
    // half-width 20 around x = 100.
    EXPECT_EQ(tourne.dessous.Point(120, 150), Vert);
    EXPECT_EQ(tourne.dessous.Point(80, 150), Vert);
}

TEST(SolideVues, AnUprightRingAtAHalfTurnIsDrawnWithCirclesAndOtherwiseWithPoints)
{
    Solide s = Fabriquer(3, 20, 100, 80);
    s.Z = 60;
    for (int16_t a : { 0, 180 }) {
        s.SetAngle(a);
        Vues v;
        v.Dessiner(s);
        EXPECT_EQ(CompterCouleur(v.gauche, Rouge), 0) << a;
        EXPECT_EQ(CompterCouleur(v.dessous, Rouge), 0) << a;
        EXPECT_GT(CompterCouleur(v.gauche, Vert), 0) << a;
        EXPECT_GT(CompterCouleur(v.dessous, Vert), 0) << a;
    }
    s.SetAngle(45);
    Vues v;
    v.Dessiner(s);
    EXPECT_GT(CompterCouleur(v.gauche, Rouge), 0);
    EXPECT_GT(CompterCouleur(v.dessous, Rouge), 0);
    EXPECT_EQ(CompterCouleur(v.gauche, Vert), 0);
    EXPECT_EQ(CompterCouleur(v.dessous, Vert), 0);
}

TEST(SolideVues, OnlyTheChosenViewsAreDrawn)
{
    Solide s = Fabriquer(0, 60, 40, 20);
    Vues v;
    s.Dess3F(v.face, v.dessous, v.gauche, false, true, false, 200, 200, Rouge, 1.0f, 100, 100, 0);
    EXPECT_EQ(CompterCouleur(v.face, Blanc), 200 * 200);
    EXPECT_EQ(CompterCouleur(v.gauche, Blanc), 200 * 200);
    EXPECT_LT(CompterCouleur(v.dessous, Blanc), 200 * 200);
}

// ---- Circles at the screen scales ----

namespace {

// Whole mil times the single scale, a single; an edge of the view less it is a single too.
float FoisE(int64_t mil, float E)
{
    return float(mil) * E;
}

// A picture of the views' fixture, pen green, transparent fill.
void PreparerVue(platform::Surface& s)
{
    Preparer(s, Vert);
    s.FillStyle = platform::FillStyleTransparent;
}

// One view of a solid drawn by Dess3F, and the figures the same view must hold, drawn with
// the radii and points written in singles (wg = hd = 200).
struct CasVueSolide {
    const char* nom;
    int16_t typ, tx, ty, tz, angle;
    int vue;  // 0 front, 1 from below, 2 right side
    // tx runs over a range of sizes; tz < 0: the tube (TZ) takes that size instead
    std::function<void(platform::Surface&, float E, int64_t xc, int64_t yc, int64_t zc, const Solide&)> attendu;
};

} // namespace

// Every circle and ellipse of the type editor's views has the radius r x E, a single, at
// every screen scale and for a range of sizes: drawn, the views hold what the singles give.
TEST(SolideVues, CirclesTakeTheirRadiusAsASingleAtEveryScreenScale)
{
    const int16_t wg = 200, hd = 200;
    const CasVueSolide cas[] = {
        { "upright cylinder, front", 2, 0, 40, 30, 0, 0,
          [](platform::Surface& s, float E, int64_t xc, int64_t yc, int64_t, const Solide& so) {
              s.Circle(FoisE(xc, E), FoisE(yc, E), FoisE(so.TX / 2, E));
          } },
        { "disc, front", 7, 0, 40, 30, 0, 0,
          [](platform::Surface& s, float E, int64_t xc, int64_t yc, int64_t, const Solide& so) {
              s.Circle(FoisE(xc, E), FoisE(yc, E), FoisE(so.TX / 2, E));
          } },
        { "flat ring, front", 4, 0, 40, 6, 0, 0,
          [](platform::Surface& s, float E, int64_t xc, int64_t yc, int64_t, const Solide& so) {
              s.Circle(FoisE(xc, E), FoisE(yc, E), FoisE(so.TX / 2, E));
              s.Circle(FoisE(xc, E), FoisE(yc, E), FoisE(so.TX / 2 - so.TZ, E));
          } },
        { "flat ring, from below", 4, 0, 40, -1, 0, 1,
          [hd](platform::Surface& s, float E, int64_t xc, int64_t, int64_t zc, const Solide& so) {
              const int64_t hx = so.TX / 2, hz = so.TZ / 2;
              for (int64_t z : { zc + hz, zc - hz })
                  s.Line(FoisE(xc - hx + hz, E), hd - FoisE(z, E), FoisE(xc + hx - hz, E), hd - FoisE(z, E));
              s.Circle(FoisE(xc - hx + hz, E), hd - FoisE(zc, E), FoisE(hz, E));
              s.Circle(FoisE(xc + hx - hz, E), hd - FoisE(zc, E), FoisE(hz, E));
          } },
        { "flat ring, side", 4, 0, 40, -1, 0, 2,
          [wg](platform::Surface& s, float E, int64_t, int64_t yc, int64_t zc, const Solide& so) {
              const int64_t hx = so.TX / 2, hz = so.TZ / 2;
              for (int64_t z : { zc + hz, zc - hz })
                  s.Line(wg - FoisE(z, E), FoisE(yc - hx + hz, E), wg - FoisE(z, E), FoisE(yc + hx - hz, E));
              s.Circle(wg - FoisE(zc, E), FoisE(yc - hx + hz, E), FoisE(hz, E));
              s.Circle(wg - FoisE(zc, E), FoisE(yc + hx - hz, E), FoisE(hz, E));
          } },
        { "upright ring, from below", 3, 0, 90, 80, 0, 1,
          [hd](platform::Surface& s, float E, int64_t xc, int64_t, int64_t zc, const Solide& so) {
              const int64_t hx = so.TX / 2, rho = (so.TZ - so.TX) / 2;
              s.Line(FoisE(xc - hx, E), hd - FoisE(zc - rho, E), FoisE(xc - hx, E), hd - FoisE(zc + rho, E));
              s.Line(FoisE(xc + hx, E), hd - FoisE(zc - rho, E), FoisE(xc + hx, E), hd - FoisE(zc + rho, E));
              s.Circle(FoisE(xc, E), hd - FoisE(zc - rho, E), FoisE(hx, E));
              s.Circle(FoisE(xc, E), hd - FoisE(zc + rho, E), FoisE(hx, E));
          } },
        { "upright ring, side", 3, 0, 90, 80, 0, 2,
          [wg](platform::Surface& s, float E, int64_t, int64_t yc, int64_t zc, const Solide& so) {
              const int64_t hx = so.TX / 2, rho = (so.TZ - so.TX) / 2;
              const int64_t gx = wg - int64_t(std::nearbyint(FoisE(2 * zc, E))) / 2;
              const int64_t gy = int64_t(std::nearbyint(FoisE(2 * yc, E))) / 2;
              s.Circle(double(gx), double(gy), FoisE(rho - hx, E));
              s.Circle(double(gx), double(gy), FoisE(rho + hx, E));
          } },
        { "lying cylinder, side", 1, 0, 50, 30, 0, 2,
          [wg](platform::Surface& s, float E, int64_t, int64_t yc, int64_t zc, const Solide& so) {
              const int64_t hy = so.TY / 2, hz = so.TZ / 2;
              for (int64_t z : { zc + hz, zc - hz })
                  s.Line(wg - FoisE(z, E), FoisE(yc, E), wg - FoisE(z, E), FoisE(yc, E));
              for (int k = 0; k < 2; ++k)
                  s.Circle(wg - FoisE(zc, E), FoisE(yc, E), FoisE(hz, E), Vert, double(hy) / double(hz));
          } },
        { "lying cylinder turned a quarter, from below", 1, 0, 50, 30, 90, 1,
          [hd](platform::Surface& s, float E, int64_t xc, int64_t, int64_t zc, const Solide& so) {
              const int64_t hy = so.TY / 2, hz = so.TZ / 2;
              for (int64_t z : { zc + hz, zc - hz })
                  s.Line(FoisE(xc, E), hd - FoisE(z, E), FoisE(xc, E), hd - FoisE(z, E));
              for (int k = 0; k < 2; ++k)
                  s.Circle(FoisE(xc, E), hd - FoisE(zc, E), FoisE(hz, E), Vert, double(hz) / double(hy));
          } },
    };
    platform::Surface face(200, 200), dessous(200, 200), gauche(200, 200), attendu(200, 200);
    platform::Surface* vues[] = { &face, &dessous, &gauche };
    for (const CasVueSolide& c : cas) {
        int faux = 0;
        for (float E : EchellesEcran()) {
            // View offsets that put the solid's centre near the middle of each picture.
            const int16_t C = int16_t(100 / E);
            for (int16_t tx = 6; tx <= 160; tx += 2) {
                Solide so = Fabriquer(c.typ, tx, c.ty, c.tz);
                if (c.typ == 3)
                    so.TZ = int16_t(tx + c.tz);
                if (c.tz < 0) {
                    // The tube's size is the one that varies: TZ = tx within a ring twice as wide.
                    so.TZ = tx;
                    so.TX = int16_t(2 * tx + 40);
                }
                so.SetAngle(c.angle);
                if (FoisE(so.TX, E) > 160 || FoisE(so.TZ, E) > 160)
                    break;
                for (platform::Surface* v : vues)
                    PreparerVue(*v);
                so.Dess3F(face, dessous, gauche, true, true, true, wg, hd, Rouge, E, C, C, C);
                PreparerVue(attendu);
                c.attendu(attendu, E, C, C, C, so);
                if (!MemesPixels(*vues[c.vue], attendu) && ++faux <= 2)
                    ADD_FAILURE() << c.nom << ", E " << E << " TX " << tx;
            }
        }
        EXPECT_EQ(faux, 0) << c.nom;
    }
}

// The outline on the board: a circle's radius is r x Echelle, a single, on the canvas, the
// pictures and the printed bands, at every screen scale.
TEST(Solide, OutlineCirclesTakeTheirRadiusAsASingleAtEveryScreenScale)
{
    const EtatTransfo tr;
    const EtatVue vue = VueUnitaire(10000, 10000);
    int faux = 0;
    platform::Surface s(200, 200), attendu(200, 200);
    for (float E : EchellesEcran()) {
        const int16_t C = int16_t(100 / E);
        for (int16_t typ : { 2, 4 }) {
            for (int16_t tx = 6; tx <= 160; tx += 2) {
                const Solide so = Fabriquer(typ, tx, 0, 4);
                if (FoisE(tx, E) > 160)
                    break;
                for (SortieSolide sortie : { SortieSolide::Dess, SortieSolide::Dess2, SortieSolide::Dess3 }) {
                    PreparerVue(s);
                    double centre = FoisE(C, E);
                    switch (sortie) {
                    case SortieSolide::Dess: so.Dess(s, Rouge, E, C, C, 1.0f, 0.0f, false, vue); break;
                    case SortieSolide::Dess2:
                        so.Dess2(s, Rouge, E, C, C, 1.0f, 0.0f, false, tr);
                        centre = std::nearbyint(centre);
                        break;
                    case SortieSolide::Dess3:
                        // A band's whole mil are 32-bit: the centre times the scale is a double.
                        so.Dess3(0, 0, s, Rouge, E, C, C, 1.0f, 0.0f, false, tr);
                        centre = std::nearbyint(double(C) * double(E));
                        break;
                    }
                    PreparerVue(attendu);
                    attendu.Circle(centre, centre, FoisE(tx / 2, E), Rouge);
                    if (typ == 4)
                        attendu.Circle(centre, centre, FoisE(tx / 2 - so.TZ, E), Rouge);
                    if (!MemesPixels(s, attendu) && ++faux <= 6)
                        ADD_FAILURE() << "type " << typ << " output " << int(sortie) << ", E " << E << " TX " << tx;
                }
            }
        }
    }
    EXPECT_EQ(faux, 0);
}
