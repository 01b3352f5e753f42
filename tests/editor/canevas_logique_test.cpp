// The arithmetic of canvas editing: snapping, the position read-out, automatic numbering,
// turning steps and the coefficient display.
#include "editor/canevas_logique.h"

#include "model/etat_vue.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// ---- Snapping ----

struct CasGrille {
    const char* nom;
    float coefZoom;
    float pas;
    int16_t origineX, origineY;
    int32_t vx, vy;
    float x, y;
    int16_t rx, ry, gx, gy;
    int32_t px, py;
};

class Accrochage : public ::testing::TestWithParam<CasGrille> {};

TEST_P(Accrochage, DonneLeNoeudLePlusProche)
{
    const CasGrille& c = GetParam();
    EtatVue v;
    v.CoefZoom = c.coefZoom;
    v.PasGrille = c.pas;
    v.OrigineGrilleX = c.origineX;
    v.OrigineGrilleY = c.origineY;
    v.LargeurImage = 1000;
    v.HauteurImage = 800;
    PointGrille p;
    ASSERT_TRUE(CalculerPointGrille(c.x, c.y, v, c.vx, c.vy, p));
    EXPECT_EQ(p.RX, c.rx);
    EXPECT_EQ(p.RY, c.ry);
    EXPECT_EQ(p.GX, c.gx);
    EXPECT_EQ(p.GY, c.gy);
    EXPECT_EQ(p.PX, c.px);
    EXPECT_EQ(p.PY, c.py);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Accrochage,
    ::testing::Values(
        // 100 / 0.12 = 833.33 mil; (833.33 - 400) / 50 + 0.5 = 9.17: node 9.
        CasGrille { "ZoomUn", 0.12f, 50, 400, 400, 0, 0, 100, 48, 450, 0, 850, 400, 102, 48 },
        // Board point (1447.2, 412) snaps to (1450, 400).
        CasGrille { "PointDeLaPlanche", 0.5f, 50, 400, 400, 0, 0, 723.6f, 206, 1050, 0, 1450, 400, 725, 200 },
        // Exactly half a step goes to the higher node, also below the origin.
        CasGrille { "MoitieVersLeHaut", 1, 50, 0, 0, 0, 0, 25, -125, 50, -100, 50, -100, 50, -100 },
        // Fractional pitch: node 3 of one millimetre is 118 mil.
        CasGrille { "PasFractionnaire", 1, 39.370079f, 0, 0, 0, 0, 118.11f, 0, 118, 0, 118, 0, 118, 0 },
        // The view origin shifts the board under the pointer; the pixel comes back relative.
        CasGrille { "VueDecalee", 0.5f, 100, 400, 400, 2000, 1000, 110, 60, 1800, 700, 2200, 1100, 100, 50 },
        // Beyond the drawn board the pointer counts as on its edge (1000 x 800 pixels).
        CasGrille { "AuDelaDuBord", 1, 50, 0, 0, 0, 0, 1234, 999, 1000, 800, 1000, 800, 1000, 800 },
        // No lower bound: left of the canvas is left of the board.
        CasGrille { "AGaucheDuCanevas", 1, 10, 0, 0, 0, 0, -33, -5, -30, 0, -30, 0, -30, 0 },
        // The pixel is whole mil times the single scale, rounded as a single: 50 x 0.09f is
        // exactly 4.5, which goes to the even 4 (in double it is 4.5000002, which gives 5).
        CasGrille { "ProduitSimple", 0.09f, 50, 0, 0, 0, 0, 4.5f, 4.5f, 50, 50, 50, 50, 4, 4 },
        // 6.75 / 0.09f is 75 mil as a single, half a step: the higher node (the double
        // quotient 74.999997 would give the lower one).
        CasGrille { "QuotientSimple", 0.09f, 50, 0, 0, 0, 0, 6.75f, 6.75f, 100, 100, 100, 100, 9, 9 }),
    [](const ::testing::TestParamInfo<CasGrille>& i) { return std::string(i.param.nom); });

TEST(AccrochageHorsPlage, UnNoeudHorsDes16BitsEstRefuse)
{
    EtatVue v;
    v.CoefZoom = 1;
    v.PasGrille = 50;
    v.OrigineGrilleX = 32000;
    v.OrigineGrilleY = 0;
    v.LargeurImage = 2000;
    v.HauteurImage = 2000;
    PointGrille p;
    p.GX = 7;
    EXPECT_FALSE(CalculerPointGrille(32000 + 900 - 32000, 0, v, 32000, 0, p)); // 32900 mil
    EXPECT_EQ(p.GX, 7) << "nothing written";
    EXPECT_TRUE(CalculerPointGrille(700, 0, v, 32000, 0, p)); // 32700 mil
    EXPECT_EQ(p.GX, 32700);

    // An index beyond 16 bits, with a tiny pitch.
    v.OrigineGrilleX = 0;
    v.PasGrille = 0.5f;
    EXPECT_FALSE(CalculerPointGrille(1900, 0, v, 30000, 0, p));
    // A point far to the left of the board.
    v.PasGrille = 50;
    EXPECT_FALSE(CalculerPointGrille(-40000, 0, v, 0, 0, p));
}

TEST(AccrochageHorsPlage, SansPasNiZoomRienNEstCalcule)
{
    EtatVue v;
    v.LargeurImage = v.HauteurImage = 100;
    PointGrille p;
    v.PasGrille = 0;
    EXPECT_FALSE(CalculerPointGrille(10, 10, v, 0, 0, p));
    v.PasGrille = 50;
    v.CoefZoom = 0;
    EXPECT_FALSE(CalculerPointGrille(10, 10, v, 0, 0, p));
}

// ---- Position read-out ----

TEST(Position, MilPuisMillimetres)
{
    EXPECT_EQ(TextePosition(1050, 0), QStringLiteral(" 01050 *  00000 ( 026.67 x  000.00 mm)"));
    EXPECT_EQ(TextePosition(1250, -100), QStringLiteral(" 01250 * -00100 ( 031.75 x -002.54 mm)"));
    EXPECT_EQ(TextePosition(-50, -200), QStringLiteral("-00050 * -00200 (-001.27 x -005.08 mm)"));
    // More digits than the pattern shows them all.
    EXPECT_EQ(TextePosition(32767, -32768), QStringLiteral(" 32767 * -32768 ( 832.28 x -832.31 mm)"));
}

TEST(Position, SeparateurDuLocale)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString t = TextePosition(1050, -200);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(t, QStringLiteral(" 01050 * -00200 ( 026,67 x -005,08 mm)"));
}

// ---- Automatic numbering ----

struct CasRef {
    const char* avant;
    const char* apres;
};

class Numerotation : public ::testing::TestWithParam<CasRef> {};

TEST_P(Numerotation, ReferenceSuivante)
{
    EXPECT_EQ(RefSuivanteTexte(QString::fromUtf8(GetParam().avant)), QString::fromUtf8(GetParam().apres));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Numerotation,
    ::testing::Values(CasRef { "R1", "R2" }, CasRef { "R9", "R10" }, CasRef { "C12", "C13" }, CasRef { "R", "R2" },
                      CasRef { "12", "13" }, CasRef { "R007", "R8" }, CasRef { "U1A", "U1A2" },
                      CasRef { "IC2B3", "IC2B4" }, CasRef { "", "" }, CasRef { "R999999999", "R1000000000" },
                      CasRef { "R0", "R1" }, CasRef { "R000", "R1" }, CasRef { "9", "10" },
                      // Runs longer than any machine integer.
                      CasRef { "R2147483647", "R2147483648" }, CasRef { "X99999999999999999999", "X100000000000000000000" },
                      CasRef { "Q0000000000000000000000041", "Q42" },
                      // Only 0 to 9 are digits.
                      CasRef { "R\xc2\xb2", "R\xc2\xb2" "2" }, CasRef { "R-5", "R-6" }));

// ---- Turning ----

TEST(Rotation, PasSelonLesTouches)
{
    EXPECT_EQ(PasRotation(0), 90);
    EXPECT_EQ(PasRotation(1), -90);
    EXPECT_EQ(PasRotation(2), 45);
    EXPECT_EQ(PasRotation(3), -45);
    EXPECT_EQ(PasRotation(4), 1);
    EXPECT_EQ(PasRotation(6), 1);  // Alt wins over Ctrl
    EXPECT_EQ(PasRotation(5), -1); // Alt and Shift
    EXPECT_EQ(PasRotation(7), -1);
}

TEST(Rotation, AngleDuComposantRameneUneFoisDans0A360)
{
    EXPECT_EQ(AngleTourneComposant(0, -90), 270);
    EXPECT_EQ(AngleTourneComposant(270, 90), 360); // 360 stays 360
    EXPECT_EQ(AngleTourneComposant(300, 90), 30);
    EXPECT_EQ(AngleTourneComposant(-90, -90), 180);
    EXPECT_EQ(AngleTourneComposant(359, 1), 360);
    EXPECT_EQ(AngleTourneComposant(0, -1), 359);
}

TEST(Rotation, AngleDuTexteModulo360AvecSonSigne)
{
    EXPECT_EQ(AngleTourneTexte(0, -90), -90);
    EXPECT_EQ(AngleTourneTexte(350, 90), 80);
    EXPECT_EQ(AngleTourneTexte(270, 90), 0);
    EXPECT_EQ(AngleTourneTexte(-300, -90), -30);
    EXPECT_EQ(AngleTourneTexte(359, 1), 0);
}

// ---- Coefficient display ----

TEST(Coefficient, PourcentageAUneDecimale)
{
    EXPECT_EQ(TexteCoefPast(1000), QStringLiteral("100.0%"));
    EXPECT_EQ(TexteCoefPast(125), QStringLiteral("12.5%"));
    EXPECT_EQ(TexteCoefPast(10000), QStringLiteral("1000.0%"));
    EXPECT_EQ(TexteCoefPast(1500), QStringLiteral("150.0%"));
    EXPECT_EQ(TexteCoefPast(5), QStringLiteral(".5%")); // no zero before the separator
    EXPECT_EQ(TexteCoefPast(-25), QStringLiteral("-2.5%"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString t = TexteCoefPast(1500);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(t, QStringLiteral("150,0%"));
}

} // namespace
