/*
 * Tests Composant, a placed instance of a component type: its defaults, angle and centre
 * bookkeeping, copies, visibility rules, moves and turns checked against 16 bits, and every
 * drawing path onto a platform::Surface. Positions are written first, then CalcCentreAngle derives
 * the centre, length and direction that CalcEti, the moves and the drawing read. Drawing tests
 * fill a surface with Preparer, draw, then probe or count pixel colours. One mil maps to one
 * pixel, as the pixel positions show, and the colours come from the CouleursPref slots that
 * VueComposants fills.
 */
#include "dessin_outils.h"
#include "model/composant.h"
#include "model/etat_vue.h"
#include "model/transfo.h"
#include "platform/gdi.h"
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Colours for the three ground-plane slots of VueComposants, different from every colour used in
// the other slots.
constexpr int32_t Orange = CouleurRGB(255, 128, 0);
constexpr int32_t Violet = CouleurRGB(128, 0, 128);
constexpr int32_t Cyan = CouleurRGB(0, 255, 255);

// A stretchable type with nbPastilles identical pads at the origin; CalcEti later moves the first
// two onto the ends.
std::shared_ptr<TypeCompo> TypeEtirable(int nbPastilles)
{
    auto t = std::make_shared<TypeCompo>();
    t->Etirable = true;
    for (int i = 0; i < nbPastilles; ++i)
        t->AddPastille(0, 0, 1, 40, 16);
    return t;
}

} // namespace

// ---- Data and small members ----

TEST(Composant, ANewComponentHasItsDefaultsAndAnEmptyTypeOfItsOwn)
{
    // Each default component owns a fresh empty type, so two defaults do not share one.
    const Composant c;
    ASSERT_TRUE(c.typec);
    EXPECT_TRUE(c.typec->Liste_Pastille.empty());
    EXPECT_EQ(c.Face, 1);
    EXPECT_EQ(c.CoefPast, 1000);
    EXPECT_EQ(c.CompoCos, 1.0f);
    EXPECT_EQ(c.CompoSin, 0.0f);
    EXPECT_FALSE(c.Selected);
    EXPECT_TRUE(c.Ref.isEmpty());
    const Composant d;
    EXPECT_NE(c.typec, d.typec);
}

// SetAngle(0) gives the default angle again, so the stored cosine and sine stay as set; a new
// angle recomputes them.
TEST(Composant, SetAngleWithTheCurrentAngleKeepsTheStoredDirection)
{
    Composant c;
    c.CompoCos = 0.6f;
    c.CompoSin = 0.8f;
    c.SetAngle(0);
    EXPECT_EQ(c.CompoCos, 0.6f);
    EXPECT_EQ(c.CompoSin, 0.8f);
    c.SetAngle(90);
    EXPECT_NEAR(c.CompoCos, 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(c.CompoSin, 1.0f);
}

// Two ends, the expected centre, and the length with its cosine and sine.
struct CasCentre {
    int16_t x, y, x2, y2;
    int16_t cx, cy;
    float hyp, cosinus, sinus;
};

class CentreEtirable : public ::testing::TestWithParam<CasCentre> {};

// For a stretchable type, CalcCentreAngle takes the centre as the truncated mean of the two ends
// and the direction as the end-to-end vector divided by its length.
TEST_P(CentreEtirable, CentreLengthAndDirectionComeFromTheTwoEnds)
{
    const CasCentre k = GetParam();
    Composant c;
    c.typec = TypeEtirable(2);
    c.X = k.x;
    c.Y = k.y;
    c.X2 = k.x2;
    c.Y2 = k.y2;
    c.CalcCentreAngle();
    EXPECT_EQ(c.CompCX, k.cx);
    EXPECT_EQ(c.CompCY, k.cy);
    EXPECT_FLOAT_EQ(c.CompHyp, k.hyp);
    EXPECT_FLOAT_EQ(c.CompoCos, k.cosinus);
    EXPECT_FLOAT_EQ(c.CompoSin, k.sinus);
}

// A zero length gives cosine 1 and sine 0. From 10,-7 to 10,2 the centre Y is -5/2, truncated to
// -2, and the length is 9. From -32768 to 32767 the sum -1 halves to 0 and the length is 65535, so
// both are computed in a wider type.
INSTANTIATE_TEST_SUITE_P(Extremites, CentreEtirable,
                         ::testing::Values(CasCentre { 5, 5, 5, 5, 5, 5, 0, 1, 0 },
                                           CasCentre { 0, 0, 3, 0, 1, 0, 3, 1, 0 },
                                           CasCentre { 0, 0, -3, 0, -1, 0, 3, -1, 0 },
                                           CasCentre { 0, 0, 0, 4, 0, 2, 4, 0, 1 },
                                           // Odd sums: the middle truncated toward zero, down as up.
                                           CasCentre { 0, 0, 0, 3, 0, 1, 3, 0, 1 },
                                           CasCentre { 0, 0, 0, -3, 0, -1, 3, 0, -1 },
                                           CasCentre { 10, -7, 10, 2, 10, -2, 9, 0, 1 },
                                           CasCentre { 0, 0, 3, -4, 1, -2, 5, 0.6f, -0.8f },
                                           // Sums that 16 bits could not hold.
                                           CasCentre { 32000, 32000, 32000, 32100, 32000, 32050, 100, 0, 1 },
                                           CasCentre { -32768, 0, 32767, 0, 0, 0, 65535, 1, 0 }));

// An ordinary type ignores X2 and takes its centre from X and Y.
TEST(Composant, AnOrdinaryTypeIsCentredOnItsPositionAndKeepsItsAngle)
{
    Composant c;
    c.X = 10;
    c.Y = 20;
    c.X2 = 500;
    c.SetAngle(90);
    c.CalcCentreAngle();
    EXPECT_EQ(c.CompCX, 10);
    EXPECT_EQ(c.CompCY, 20);
    EXPECT_FLOAT_EQ(c.CompoSin, 1.0f);
}

// Length given to CalcEti, and the expected X of the first two pads.
struct CasEti {
    float hyp;
    int16_t x1, x2;
};

class Etirement : public ::testing::TestWithParam<CasEti> {};

// CalcEti puts the first pad at minus half the length and the second at plus half, leaving Y and
// later pads alone. 501 halves to 250.5 and rounds to 250; 503 halves to 251.5 and rounds to 252,
// the even neighbour each time.
TEST_P(Etirement, TheEndPadsLieHalfTheLengthEachSideHalvesToEven)
{
    Composant c;
    c.typec = TypeEtirable(3);
    c.typec->Liste_Pastille[0].Y = 7;
    c.CompHyp = GetParam().hyp;
    c.CalcEti();
    EXPECT_EQ(c.typec->Liste_Pastille[0].X, GetParam().x1);
    EXPECT_EQ(c.typec->Liste_Pastille[1].X, GetParam().x2);
    EXPECT_EQ(c.typec->Liste_Pastille[0].Y, 7);
    EXPECT_EQ(c.typec->Liste_Pastille[2].X, 0);
}

INSTANTIATE_TEST_SUITE_P(Longueurs, Etirement,
                         ::testing::Values(CasEti { 0, 0, 0 }, CasEti { 501, -250, 250 }, CasEti { 503, -252, 252 },
                                           CasEti { 100, -50, 50 }));

// With one pad only the first end is set: X2 300 from X 0 gives length 300, so X is -150. The
// drawing calls that follow need only run with zero or one pad; their output is not checked.
TEST(Composant, AStretchableTypeWithFewerThanTwoPadsOnlyGetsTheOnesItHas)
{
    for (int n : { 0, 1 }) {
        Composant c;
        c.typec = TypeEtirable(n);
        c.X2 = 300;
        c.CalcCentreAngle();
        c.CalcEti();
        ASSERT_EQ(int(c.typec->Liste_Pastille.size()), n);
        if (n == 1) {
            EXPECT_EQ(c.typec->Liste_Pastille[0].X, -150);
        }
        EtatVue vue = VueUnitaire(300, 300);
        platform::Surface s(300, 300);
        Preparer(s);
        c.Dess(s, vue);
        const EtatTransfo tr;
        c.Dess2(s, 10, true, true, {}, { true, true, true, true }, 1.0f, 0, false, false, tr);
        c.Typon(s, Rouge, false, 1, 1.0, 0, 1.0, -1, false, tr);
        c.TyponCNC(s, Rouge, Bleu, false, false, 1, 1.0, 0, 1.0, 1.0, -1);
    }
}

// Faces 1 and 2 return false and keep both lists. Face 3 empties the first copper face's list and
// face 4 the second's. The result is true when a non-empty list was emptied, so a second call with
// face 3 returns false.
TEST(Composant, SetFaceEmptiesTheOtherCopperFacesGroundPlaneForSurfaceMountedFaces)
{
    Composant c;
    c.ListeNumPastEstPlanMasseCU1 = { 2, 5 };
    c.ListeNumPastEstPlanMasseCU2 = { 1 };
    EXPECT_FALSE(c.SetFace_CoherencePM(1));
    EXPECT_FALSE(c.SetFace_CoherencePM(2));
    EXPECT_EQ(c.ListeNumPastEstPlanMasseCU1.size(), 2u);
    EXPECT_TRUE(c.SetFace_CoherencePM(3));
    EXPECT_EQ(c.Face, 3);
    EXPECT_TRUE(c.ListeNumPastEstPlanMasseCU1.empty());
    EXPECT_FALSE(c.SetFace_CoherencePM(3));
    EXPECT_EQ(c.ListeNumPastEstPlanMasseCU2.size(), 1u);
    EXPECT_TRUE(c.SetFace_CoherencePM(4));
    EXPECT_TRUE(c.ListeNumPastEstPlanMasseCU2.empty());
}

// A pad number stays to evaluate unless ListeNumPastDejaEvalue holds it, in any position.
TEST(Composant, APadIsToEvaluateUntilItsNumberIsListed)
{
    Composant c;
    EXPECT_TRUE(c.NumPastilleAEvalue(1));
    c.ListeNumPastDejaEvalue = { 3, 1 };
    EXPECT_FALSE(c.NumPastilleAEvalue(1));
    EXPECT_TRUE(c.NumPastilleAEvalue(2));
}

// CreerCopie shares the type pointer and copies placement, labels, selection and the derived
// centre. It resets Marked, NumListe, DejaUndo, CompoDejaEvalue and the evaluated-pad list. The
// ground-plane lists are copied, so a push onto the copy leaves the original's at one entry.
TEST(Composant, ACopySharesTheTypeButNotTheListsAndStartsItsBookkeepingAfresh)
{
    Composant c;
    c.typec->ID = QStringLiteral("R");
    c.X = 1;
    c.Y = 2;
    c.X2 = 3;
    c.Y2 = 4;
    c.angle = 30;
    c.CompoCos = 0.5f;
    c.Face = 4;
    c.Ref = QStringLiteral("R1");
    c.Valeur = QStringLiteral("10k");
    c.CoefPast = 1200;
    c.Selected = true;
    c.CompCX = 9;
    c.CompHyp = 7;
    c.ListeNumPastEstPlanMasseCU1 = { 2 };
    c.Marked = true;
    c.NumListe = 5;
    c.DejaUndo = true;
    c.CompoDejaEvalue = true;
    c.ListeNumPastDejaEvalue = { 1 };

    Composant d = c.CreerCopie();
    EXPECT_EQ(d.typec, c.typec);
    EXPECT_EQ(d.X2, 3);
    EXPECT_EQ(d.angle, 30);
    EXPECT_EQ(d.CompoCos, 0.5f);
    EXPECT_EQ(d.Face, 4);
    EXPECT_EQ(d.Ref, c.Ref);
    EXPECT_EQ(d.CoefPast, 1200);
    EXPECT_TRUE(d.Selected);
    EXPECT_EQ(d.CompCX, 9);
    EXPECT_EQ(d.CompHyp, 7.0f);
    EXPECT_FALSE(d.Marked);
    EXPECT_EQ(d.NumListe, 0);
    EXPECT_FALSE(d.DejaUndo);
    EXPECT_FALSE(d.CompoDejaEvalue);
    EXPECT_TRUE(d.ListeNumPastDejaEvalue.empty());
    d.ListeNumPastEstPlanMasseCU1.push_back(3);
    EXPECT_EQ(c.ListeNumPastEstPlanMasseCU1.size(), 1u);
}

// Face, the visibility of the two copper layers, the face filter, and the expected answer.
struct CasVisible {
    int16_t face;
    bool l1, l2;
    int16_t filtre;
    bool visible;
};

class VisibiliteComposant : public ::testing::TestWithParam<CasVisible> {};

// Only the first two layers vary; the other two are always shown.
TEST_P(VisibiliteComposant, FollowsTheCopperLayersAndTheFaceFilter)
{
    const CasVisible k = GetParam();
    EtatVue vue;
    vue.LayersVisibles = { k.l1, k.l2, true, true };
    vue.FaceCompoVisible = k.filtre;
    Composant c;
    c.Face = k.face;
    EXPECT_EQ(c.IsVisible(vue), k.visible);
}

// The table shows faces 1 and 2 needing either copper layer, face 3 the second and face 4 the
// first. Filter 1 hides faces 2 and 4, filter 2 hides faces 1 and 3, and filter 0 hides none;
// faces 0 and 5 are never visible.
INSTANTIATE_TEST_SUITE_P(
    Faces, VisibiliteComposant,
    ::testing::Values(CasVisible { 1, true, false, 0, true }, CasVisible { 1, false, true, 0, true },
                      CasVisible { 1, false, false, 0, false }, CasVisible { 1, true, true, 2, false },
                      CasVisible { 1, true, true, 1, true }, CasVisible { 2, false, true, 0, true },
                      CasVisible { 2, true, true, 1, false }, CasVisible { 3, false, true, 0, true },
                      CasVisible { 3, true, false, 0, false }, CasVisible { 3, true, true, 2, false },
                      CasVisible { 4, true, false, 0, true }, CasVisible { 4, false, true, 0, false },
                      CasVisible { 4, false, true, 2, false }, CasVisible { 4, true, true, 1, false },
                      CasVisible { 0, true, true, 0, false }, CasVisible { 5, true, true, 0, false }));

// ---- Moves and turns ----

TEST(TournerPoint, QuarterTurnsAreExactAndFourOfThemComeBack)
{
    float c, s;
    // CosSinPas(90) gives values with which each quarter turn lands on whole mils, so four turns
    // return to 110,50 with no drift.
    CosSinPas(90, c, s);
    int16_t x = 110, y = 50;
    ASSERT_TRUE(TournerPoint(x, y, 100, 50, c, s));
    // Y grows downwards: a positive step turns clockwise on the screen.
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 60);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(TournerPoint(x, y, 100, 50, c, s));
    EXPECT_EQ(x, 110);
    EXPECT_EQ(y, 50);
}

// Each of 360 one-degree steps rounds to whole mils, so the point ends at 98,32 rather than back
// at 100,0.
TEST(TournerPoint, OneDegreeTurnsDriftByTheirRounding)
{
    float c, s;
    CosSinPas(1, c, s);
    int16_t x = 100, y = 0;
    for (int i = 0; i < 360; ++i)
        ASSERT_TRUE(TournerPoint(x, y, 0, 0, c, s));
    EXPECT_EQ(x, 98);
    EXPECT_EQ(y, 32);
}

// With the single cosine and sine of 1 degree, these ends turn onto a half of the float grid
// (c x 555 - s x 253 is 550.5 exactly as singles, 550.50002 as doubles): halves to even.
struct CasTourDemi {
    // Point, centre, step in degrees, and the expected result.
    int16_t x, y, cx, cy, pas;
    int16_t ex, ey;
};

class TournerPointDemi : public ::testing::TestWithParam<CasTourDemi> {};

TEST_P(TournerPointDemi, LesProduitsSimplesArrondisAuPair)
{
    const CasTourDemi& k = GetParam();
    float c, s;
    CosSinPas(k.pas, c, s);
    int16_t x = k.x, y = k.y;
    ASSERT_TRUE(TournerPoint(x, y, k.cx, k.cy, c, s));
    EXPECT_EQ(x, k.ex);
    EXPECT_EQ(y, k.ey);
}

INSTANTIATE_TEST_SUITE_P(TournerPoint, TournerPointDemi,
                         ::testing::Values(CasTourDemi { 445, 747, 1000, 1000, 1, 450, 737 },
                                           CasTourDemi { 1555, 1253, 1000, 1000, 1, 1550, 1263 },
                                           // The same point as the y of a turn the other way.
                                           CasTourDemi { 747, 445, 1000, 1000, -1, 737, 450 }));

// A quarter turn of 32000,0 about -32000,0 would put Y at 64000, beyond int16_t, so the call
// returns false and both coordinates stay.
TEST(TournerPoint, APointThatWouldLeaveSixteenBitsIsRefusedAndLeftAlone)
{
    float c, s;
    CosSinPas(90, c, s);
    int16_t x = 32000, y = 0;
    EXPECT_FALSE(TournerPoint(x, y, -32000, 0, c, s));
    EXPECT_EQ(x, 32000);
    EXPECT_EQ(y, 0);
}

// Moving by 100 would take X2 to 32800, so the whole move is refused and X stays as well. An
// accepted move shifts both ends and recomputes the centre as their mean.
TEST(Composant, MovingIsRefusedAsAWholeBeyondSixteenBits)
{
    Composant c;
    c.typec = TypeEtirable(2);
    c.X = 100;
    c.X2 = 32700;
    c.CalcCentreAngle();
    EXPECT_FALSE(c.Deplacer(100, 0));
    EXPECT_EQ(c.X, 100);
    EXPECT_EQ(c.X2, 32700);
    EXPECT_TRUE(c.Deplacer(50, -10));
    EXPECT_EQ(c.X, 150);
    EXPECT_EQ(c.X2, 32750);
    EXPECT_EQ(c.Y2, -10);
    EXPECT_EQ(c.CompCX, (150 + 32750) / 2);

    // An ordinary type moves its position only.
    Composant o;
    // An ordinary type moves only X and Y; X2 is left at the 16-bit limit, so the move is accepted
    // although X2 plus 10 would not fit.
    o.X2 = 32767;
    EXPECT_TRUE(o.Deplacer(10, 10));
    EXPECT_EQ(o.X, 10);
    EXPECT_EQ(o.X2, 32767);
    EXPECT_EQ(o.CompCX, 10);
}

// TournerAutour turns the position about the given point and adds the step to angle without
// reducing it, so 350 plus 90 gives 440. It also refreshes the cosine, the sine and the centre.
TEST(Composant, TurningMovesThePositionAndAddsTheStepToTheAngle)
{
    Composant c;
    c.X = 200;
    c.Y = 100;
    c.SetAngle(350);
    ASSERT_TRUE(c.TournerAutour(100, 100, 90));
    EXPECT_EQ(c.X, 100);
    EXPECT_EQ(c.Y, 200);
    EXPECT_EQ(c.angle, 440);
    EXPECT_NEAR(c.CompoCos, std::cos(440 * 0.0174532925199433), 1e-6);
    EXPECT_EQ(c.CompCX, 100);

    // A stretchable type turns both ends: 0,0 and 100,0 about 50,0 go to 50,-50 and 50,50, so the
    // direction becomes straight down the screen, with sine 1.
    Composant e;
    e.typec = TypeEtirable(2);
    e.X = 0;
    e.X2 = 100;
    e.CalcCentreAngle();
    ASSERT_TRUE(e.TournerAutour(50, 0, 90));
    EXPECT_EQ(e.X, 50);
    EXPECT_EQ(e.Y, -50);
    EXPECT_EQ(e.X2, 50);
    EXPECT_EQ(e.Y2, 50);
    EXPECT_NEAR(e.CompoSin, 1.0f, 1e-6);

    // A turn is refused both for a position out of range and for an angle that would pass 32767;
    // in each case nothing changes.
    Composant loin;
    loin.X = 32000;
    EXPECT_FALSE(loin.TournerAutour(-32000, 0, 90));
    EXPECT_EQ(loin.X, 32000);
    loin.angle = 32760;
    EXPECT_FALSE(loin.TournerAutour(32000, 0, 90));
    EXPECT_EQ(loin.angle, 32760);
}

// ---- Drawing ----

namespace {

// A component type with one square pad 60 mil below its origin and a 100 x 40 box body.
std::shared_ptr<TypeCompo> TypeTest()
{
    auto t = std::make_shared<TypeCompo>();
    t->AddPastille(0, 60, 2, 20, 0);
    t->AddSolide(0, 0, 0, 100, 40, 50, 0, 0, 0);
    return t;
}

// Slots as the tests below read them: 4 for the pads of faces 1 and 2, 1 for face 3, 0 for face 4,
// 2 for bodies and pins, 3 for labels, and 33 to 35 for ground-plane pads of the first copper
// face, the second, and both.
EtatVue VueComposants()
{
    EtatVue v = VueUnitaire(300, 300);
    v.CouleursPref[0] = Vert;
    v.CouleursPref[1] = Bleu;
    v.CouleursPref[2] = Gris;
    v.CouleursPref[3] = Noir;
    v.CouleursPref[4] = Rouge;
    v.CouleursPref[33] = Orange;
    v.CouleursPref[34] = Violet;
    v.CouleursPref[35] = Cyan;
    v.TailleTexteCompo = 3;
    return v;
}

} // namespace

// Face, expected pad row, pad colour, and whether the body is dotted.
struct CasFace {
    int16_t face;
    int yPastille;  // where the pad lands
    int32_t couleur;
    bool pointille;  // body drawn dotted
};

class FacesComposant : public ::testing::TestWithParam<CasFace> {};

// Centred at 150,150, the pad lands on row 210 for faces 1 and 3 and is mirrored to row 90 for
// faces 2 and 4, whose bodies are dotted; the opposite row must stay white. The body's top edge is
// row 130, twenty above the centre, and the line style must be solid again after drawing.
TEST_P(FacesComposant, EachFaceDrawsItsPadsInItsColourAndMirrorsTheTurnedOverOnes)
{
    const CasFace k = GetParam();
    Composant c;
    c.typec = TypeTest();
    c.X = 150;
    c.Y = 150;
    c.Face = k.face;
    c.CalcCentreAngle();
    const EtatVue vue = VueComposants();
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    c.Dess(s, vue);
    EXPECT_EQ(s.Point(150, k.yPastille), k.couleur);
    EXPECT_EQ(s.Point(150, 300 - k.yPastille), Blanc);
    // The body's upper edge, 101 pixels long, gapped when dotted.
    int n = 0;
    for (int x = 100; x <= 200; ++x)
        n += s.Point(x, 130) == Gris;
    if (k.pointille)
        EXPECT_LT(n, 90);
    else
        EXPECT_EQ(n, 101);
    EXPECT_EQ(s.DrawStyle, platform::DrawStyleSolid);
}

INSTANTIATE_TEST_SUITE_P(Faces, FacesComposant,
                         ::testing::Values(CasFace { 1, 210, Rouge, false }, CasFace { 2, 90, Rouge, true },
                                           CasFace { 3, 210, Bleu, false }, CasFace { 4, 90, Vert, true }));

// The pads of face 3 follow the second copper layer: hiding that layer removes the blue pads, but
// the body and the label still draw.
TEST(ComposantDessin, ASurfaceMountedComponentShowsNoPadsWhenItsCopperFaceIsHidden)
{
    Composant c;
    c.typec = TypeTest();
    c.X = 150;
    c.Y = 150;
    c.Face = 3;
    c.Ref = QStringLiteral("U1");
    c.CalcCentreAngle();
    EtatVue vue = VueComposants();
    vue.LayersVisibles = { true, false, true, true };
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    c.Dess(s, vue);
    EXPECT_EQ(CompterCouleur(s, Bleu), 0);
    EXPECT_GT(CompterCouleur(s, Gris), 0);
    EXPECT_GT(CompterCouleur(s, Noir), 0);
}

// With filter 1 a face 2 component loses its body and label, yet its pads are still drawn.
TEST(ComposantDessin, TheFaceFilterLeavesOnlyThePadsOfTheOtherFace)
{
    Composant c;
    c.typec = TypeTest();
    c.X = 150;
    c.Y = 150;
    c.Face = 2;
    c.Ref = QStringLiteral("U1");
    c.CalcCentreAngle();
    EtatVue vue = VueComposants();
    vue.FaceCompoVisible = 1;
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    c.Dess(s, vue);
    EXPECT_GT(CompterCouleur(s, Rouge), 0);
    EXPECT_EQ(CompterCouleur(s, Gris), 0);
    EXPECT_EQ(CompterCouleur(s, Noir), 0);
}

// Face 7 draws its body but no pads, and without a reference it draws no label, so only white and
// grey remain.
TEST(ComposantDessin, AFaceOutsideOneToFourHasNoPads)
{
    Composant c;
    c.typec = TypeTest();
    c.X = 150;
    c.Y = 150;
    c.Face = 7;
    c.CalcCentreAngle();
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    c.Dess(s, VueComposants());
    EXPECT_EQ(CompterCouleur(s, Blanc) + CompterCouleur(s, Gris), 300 * 300);
    EXPECT_GT(CompterCouleur(s, Gris), 0);
}

// A centre at 100 puts the four pads at 40, 100, 160 and 220: listed for the first face only, the
// second only, both, and neither.
TEST(ComposantDessin, GroundPlanePadsTakeTheirOwnColours)
{
    auto t = std::make_shared<TypeCompo>();
    for (int16_t x : { -60, 0, 60, 120 })
        t->AddPastille(x, 0, 2, 20, 0);
    Composant c;
    c.typec = t;
    c.X = 100;
    c.Y = 150;
    c.CalcCentreAngle();
    c.ListeNumPastEstPlanMasseCU1 = { 1, 3 };
    c.ListeNumPastEstPlanMasseCU2 = { 2, 3 };
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    c.Dess(s, VueComposants());
    EXPECT_EQ(s.Point(40, 150), Orange);
    EXPECT_EQ(s.Point(100, 150), Violet);
    EXPECT_EQ(s.Point(160, 150), Cyan);
    EXPECT_EQ(s.Point(220, 150), Rouge);
}

// Face 2 draws its pins dotted, so the grey count along the pin row lies between 30 and 150. The
// second pin names pad 9, which the type lacks, and the two probed points beside its place stay
// white.
TEST(ComposantDessin, ThePinsOfAComponentOnTheFarFaceAreDottedAndAMissingPadDrawsNoPin)
{
    auto t = std::make_shared<TypeCompo>();
    t->AddPastille(-100, 0, 0, 10, 0);
    t->AddPatte(100, 0, 50, 1);
    t->AddPatte(100, 50, 50, 9);
    Composant c;
    c.typec = t;
    c.X = 150;
    c.Y = 150;
    c.Face = 2;
    c.CalcCentreAngle();
    EtatVue vue = VueComposants();
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    c.Dess(s, vue);
    int n = 0;
    for (int x = 60; x <= 249; ++x)
        n += s.Point(x, 150) == Gris;
    EXPECT_GT(n, 30);
    EXPECT_LT(n, 150);
    EXPECT_EQ(s.Point(250, 100), Blanc);
    EXPECT_EQ(s.Point(250, 200), Blanc);
}

TEST(ComposantDessin, TheReferenceSitsAboveTheCentreAndTheValueBelow)
{
    Composant c;
    c.typec = std::make_shared<TypeCompo>();
    c.X = 150;
    c.Y = 150;
    c.Ref = QStringLiteral("WWWW");
    c.Valeur = QStringLiteral("i");
    c.CalcCentreAngle();
    const EtatVue vue = VueComposants();
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    s.FontTransparent = false;
    s.BackColor = Jaune;
    c.Dess(s, vue);
    // Opaque yellow label cells turn each label into a solid block, so the width of a row tells
    // the reference from the value.
    auto largeurLigne = [&](int y) {
        int n = 0;
        for (int x = 0; x < 300; ++x)
            n += s.Point(x, y) != Blanc;
        return n;
    };
    // Two opaque cells: the wide reference ends at the centre's row and the narrow value
    // starts there (give or take the rounding of an odd cell height).
    int finReference = -1;
    // The last row wider than 60 pixels belongs to the wide WWWW reference; the narrow i value
    // follows on the next row.
    for (int y = 0; y < 300; ++y)
        if (largeurLigne(y) > 60)
            finReference = y;
    EXPECT_GE(finReference, 149);
    EXPECT_LE(finReference, 150);
    EXPECT_GT(largeurLigne(finReference + 1), 0);
    EXPECT_LT(largeurLigne(finReference + 1), 20);
    const QRect tout = BoiteEncre(s);
    EXPECT_LT(tout.top(), 140);
    EXPECT_GT(tout.bottom(), 160);
    EXPECT_NEAR(tout.center().x(), 150, 1);

    // A single label is centred on the centre.
    c.Valeur.clear();
    Preparer(s, Blanc);
    s.FontTransparent = false;
    s.BackColor = Jaune;
    c.Dess(s, vue);
    const QRect seul = BoiteEncre(s);
    EXPECT_NEAR(seul.center().y(), 150, 1);
    EXPECT_NEAR(seul.center().x(), 150, 1);
}

// Drawing twice with the not-xor pen gives back each pixel, since not(not(a xor p) xor p) is a.
// The component covers every pad type, two solids, a pin and both labels at 30 degrees, over a
// lined background.
TEST(ComposantDessin, AGhostDrawnTwiceWithTheInvertingPenLeavesThePictureAsItWas)
{
    auto t = std::make_shared<TypeCompo>();
    for (int16_t typ = 0; typ < 8; ++typ)
        t->AddPastille(int16_t(-140 + 40 * typ), 40, typ, 30, 12);
    t->AddSolide(0, 0, 0, 200, 60, 50, 30, 0, 0);
    t->AddSolide(50, 0, 0, 40, 80, 50, 0, 3, 0);
    t->AddPatte(10, -20, 40, 2);
    Composant c;
    c.typec = t;
    c.X = 150;
    c.Y = 150;
    c.Ref = QStringLiteral("R7");
    c.Valeur = QStringLiteral("4k7");
    c.SetAngle(30);
    c.CalcCentreAngle();
    const EtatVue vue = VueComposants();
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    for (int i = 0; i < 300; i += 7)
        s.Line(i, 0, 300 - i, 300, Bleu);
    const QImage avant = s.image();
    s.DrawMode = platform::DrawModeNotXorPen;
    c.Dess(s, vue);
    EXPECT_NE(s.image(), avant);
    c.Dess(s, vue);
    EXPECT_EQ(s.image(), avant);
}

// The transform turns the drawing a quarter turn about the component, so the pad's old place below
// the centre stays white.
TEST(ComposantDessin, PicturesTurnWithTheTransform)
{
    Composant c;
    c.typec = TypeTest();
    c.X = 100;
    c.Y = 100;
    c.CalcCentreAngle();
    EtatTransfo tr;
    tr.InitTransfoPoint(100, 100, 100, 100, 90);
    const Composant::Couleurs8 coul { Vert, Bleu, Gris, Noir, Rouge, Orange, Violet, Cyan };
    platform::Surface s(200, 200);
    Preparer(s, Blanc);
    c.Dess2(s, 10, true, true, coul, { true, true, true, true }, 1.0f, 0, false, false, tr);
    // The pad 60 mil below the centre lands 60 pixels to its left.
    EXPECT_EQ(s.Point(40, 100), Rouge);
    EXPECT_EQ(s.Point(100, 160), Blanc);
}

// The flag before the width selects labels only or no labels on a flipped print. The first call
// draws no pad and no body, only text near the centre.
TEST(ComposantDessin, AFlippedPrintWithTextsDrawsOnlyTheLabelsAndWithoutThemNoLabels)
{
    Composant c;
    c.typec = TypeTest();
    c.X = 150;
    c.Y = 150;
    c.Ref = QStringLiteral("R1");
    c.CalcCentreAngle();
    const EtatTransfo tr;
    const Composant::Couleurs8 coul { Vert, Bleu, Gris, Noir, Rouge, Orange, Violet, Cyan };
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    c.Dess3(0, 0, s, 3, true, true, coul, { true, true, true, true }, 1.0f, 0, true, true, 300, tr);
    EXPECT_EQ(CompterCouleur(s, Rouge), 0);
    EXPECT_EQ(CompterCouleur(s, Gris), 0);
    const QRect txt = BoiteEncre(s);
    ASSERT_FALSE(txt.isNull());
    EXPECT_NEAR(txt.center().y(), 149, 2);

    Preparer(s, Blanc);
    c.Dess3(0, 0, s, 3, true, true, coul, { true, true, true, true }, 1.0f, 0, true, false, 300, tr);
    EXPECT_GT(CompterCouleur(s, Rouge), 0);
    EXPECT_EQ(CompterCouleur(s, Noir), 0);
    // A component that is not turned over is dotted on a flipped print.
    int n = 0;
    for (int x = 100; x <= 200; ++x)
        n += s.Point(x, 130) == Gris;
    EXPECT_GT(n, 0);
    EXPECT_LT(n, 90);
}

// Every screen scale with every label size from 1 to tailleMax, the cell height expected for each,
// taken in the order of the heights: the fonts of one height follow each other, so the
// program's table of fonts keeps them while they are looked at.
struct CasEtiquette {
    // Screen scale, label size, and expected cell height.
    float E;
    int16_t taille;
    int32_t hauteur;
};
// Hauteur is any callable that takes a scale and a size and returns the unrounded height.
template <class Hauteur>
std::vector<CasEtiquette> CasEtiquettes(int16_t tailleMax, Hauteur hauteur)
{
    std::vector<CasEtiquette> cas;
    for (const float E : EchellesEcran())
        for (int16_t taille = 1; taille <= tailleMax; ++taille)
            cas.push_back({ E, taille, int32_t(std::nearbyint(hauteur(E, taille))) });
    std::stable_sort(cas.begin(), cas.end(), [](const auto& a, const auto& b) { return a.hauteur < b.hauteur; });
    return cas;
}

// On a picture the label size is 32-bit: the single scale over the single 0.12 times it is a
// double. The font the drawing used is the one that measured the label's text; asked for
// again after the drawing, the kept font is the same.
TEST(ComposantEtiquettes, OnAPictureTheScaleOverTheDivisorIsASingleTimesTheSizeInDouble)
{
    Composant c;
    c.typec = std::make_shared<TypeCompo>();
    c.X = 100;
    c.Y = 100;
    c.CalcCentreAngle();
    // A transform that throws every point beyond 16 bits: the labels are measured, then
    // dropped instead of rasterised.
    EtatTransfo tr;
    // Each expected font is looked up before drawing and its count of measured widths noted. The
    // drawing must reuse that same handle and measure exactly one more text. Each reference is new
    // (R1, R2 and so on), so each drawing measures a text not measured before.
    tr.InitTransfoPoint(0, 0, 32767, 32767, 0);
    const Composant::Couleurs8 coul { Vert, Bleu, Gris, Noir, Rouge, Orange, Violet, Cyan };
    platform::Surface s(60, 60);
    const auto cas
        = CasEtiquettes(60, [](float E, int16_t taille) { return double(E / 0.12f) * double(int32_t(taille)); });
    int n = 0;
    for (const CasEtiquette& k : cas) {
        platform::LogFont attendue;
        attendue.lfHeight = k.hauteur;
        attendue.lfWeight = 700;
        attendue.lfFaceName = QStringLiteral("Arial");
        const platform::FontHandle police = platform::keptFont(attendue);
        const size_t mesures = platform::keptTextWidths(police);
        c.Ref = QStringLiteral("R%1").arg(++n);
        c.Dess2(s, k.taille, true, false, coul, { true, true, true, true }, k.E, 0, false, false, tr);
        ASSERT_EQ(platform::keptFont(attendue), police);
        ASSERT_EQ(platform::keptTextWidths(police), mesures + 1) << "scale " << k.E << " size " << k.taille;
    }
}

// The label's cell height on the canvas: the scale over the single 0.12, times the 16-bit
// text size, all in singles, rounded halves to even. The value's font, made last, is read
// (the reference's has the same height).
TEST(ComposantEtiquettes, OnTheCanvasTheLabelHeightIsASingleAtEveryScaleAndSize)
{
    // Every step here stays in single precision, which can round a product differently from the
    // double form above.
    const auto cas = CasEtiquettes(60, [](float E, int16_t taille) { return E / 0.12f * float(taille); });
    for (const CasEtiquette& k : cas) {
        EtatVue v;
        v.CoefZoom = k.E;
        v.TailleTexteCompo = k.taille;
        // PreparationCanevas::De builds the label fonts from the view; only the value's font
        // record is compared.
        const PreparationCanevas prep = PreparationCanevas::De(v);
        ASSERT_EQ(platform::fontRecord(prep.valeur.numero).lfHeight, k.hauteur) << "scale " << k.E << " size " << k.taille;
    }
}

TEST(ComposantDessin, TheCopperLayerLeavesOutGroundPlanePadsOfThatFaceOnlyWhenAsked)
{
    auto t = std::make_shared<TypeCompo>();
    for (int16_t x : { -60, 0, 60 })
        t->AddPastille(x, 0, 2, 20, 0);
    Composant c;
    c.typec = t;
    c.X = 100;
    c.Y = 100;
    c.CalcCentreAngle();
    c.ListeNumPastEstPlanMasseCU1 = { 1, 2 };
    c.ListeNumPastEstPlanMasseCU2 = { 2, 3 };
    const EtatTransfo tr;
    platform::Surface s(200, 200);
    Preparer(s, Blanc);
    // On copper face 1 with the last flag true, pads 1 and 2, listed as ground plane for that
    // face, are left out, while pad 3, listed only for the second face, stays. With the flag false
    // all three square pads are filled: 3 times 21 by 21 pixels.
    c.Typon(s, Rouge, false, 1, 1.0, 0, 1.0, -1, true, tr);
    EXPECT_EQ(s.Point(40, 100), Blanc);
    EXPECT_EQ(s.Point(100, 100), Blanc);
    EXPECT_EQ(s.Point(160, 100), Rouge);
    Preparer(s, Blanc);
    c.Typon(s, Rouge, false, 1, 1.0, 0, 1.0, -1, false, tr);
    EXPECT_EQ(CompterCouleur(s, Rouge), 3 * 21 * 21);
}

struct CasCuivre {
    int16_t face, cu;
    bool cms;
    bool pastilles;  // the copper is drawn
    bool trou;       // the hole shows
};

class CuivreComposant : public ::testing::TestWithParam<CasCuivre> {};

// The pad at centre 100 spans 70 to 130, so pixel 125 tests the copper and pixel 100 the hole. The
// table puts face 3 on copper 2 only and face 4 on copper 1 only; in CMS mode those two lose their
// hole, while faces 1 and 2 keep it.
TEST_P(CuivreComposant, SurfaceMountedComponentsHaveCopperOnOneFaceAndNoHoleInCmsMode)
{
    const CasCuivre k = GetParam();
    auto t = std::make_shared<TypeCompo>();
    t->AddPastille(0, 0, 1, 60, 20);
    Composant c;
    c.typec = t;
    c.X = 100;
    c.Y = 100;
    c.Face = k.face;
    c.CalcCentreAngle();
    const EtatTransfo tr;
    platform::Surface s(200, 200);
    Preparer(s, Blanc);
    c.Typon(s, Rouge, k.cms, k.cu, 1.0, 0, 1.0, -1, false, tr);
    EXPECT_EQ(s.Point(125, 100), k.pastilles ? Rouge : Blanc);
    if (k.pastilles) {
        EXPECT_EQ(s.Point(100, 100), k.trou ? Blanc : Rouge);
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, CuivreComposant,
                         ::testing::Values(CasCuivre { 1, 1, true, true, true }, CasCuivre { 2, 2, true, true, true },
                                           CasCuivre { 3, 1, false, false, false }, CasCuivre { 3, 2, false, true, true },
                                           CasCuivre { 3, 2, true, true, false }, CasCuivre { 4, 2, false, false, false },
                                           CasCuivre { 4, 1, true, true, false }));

TEST(ComposantDessin, TheMachiningPictureDrawsHolesOnlyWhereTheFaceNeedsDrilling)
{
    auto t = std::make_shared<TypeCompo>();
    t->AddPastille(0, 0, 1, 60, 20);
    Composant c;
    c.typec = t;
    c.X = 100;
    c.Y = 100;
    c.Face = 4;
    c.CalcCentreAngle();
    platform::Surface s(200, 200);
    Preparer(s, Blanc);
    // Face 4 on copper 2 with the flag true returns false and draws nothing. With the flag false
    // the call returns true and draws only the hole, in the second colour. Face 1 on copper 1 with
    // the flag true draws copper with no hole and returns false.
    EXPECT_FALSE(c.TyponCNC(s, Rouge, Bleu, true, false, 2, 1.0, 0, 1.0, 1.0, -1));
    EXPECT_EQ(CompterCouleur(s, Blanc), 200 * 200);
    EXPECT_TRUE(c.TyponCNC(s, Rouge, Bleu, false, false, 2, 1.0, 0, 1.0, 1.0, -1));
    EXPECT_EQ(CompterCouleur(s, Rouge), 0);
    EXPECT_EQ(s.Point(100, 100), Bleu);

    c.Face = 1;
    Preparer(s, Blanc);
    EXPECT_FALSE(c.TyponCNC(s, Rouge, Bleu, true, false, 1, 1.0, 0, 1.0, 1.0, -1));
    EXPECT_EQ(s.Point(100, 100), Rouge);
}

TEST(ComposantDessin, OnePadIsDrawnWithTheCopyPenAndTheDrawModeIsGivenBack)
{
    Composant c;
    c.typec = TypeTest();
    c.X = 150;
    c.Y = 150;
    c.CalcCentreAngle();
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    s.DrawMode = platform::DrawModeNotXorPen;
    // DessPastG54 draws with the copy pen whatever mode the surface had, then restores that mode,
    // so the pad's pixel shows the plain colour and not a not-xor mix.
    c.DessPastG54(s, Bleu, 1.0f, c.typec->Liste_Pastille[0], VueComposants());
    EXPECT_EQ(s.DrawMode, platform::DrawModeNotXorPen);
    EXPECT_EQ(s.Point(150, 210), Bleu);
}

TEST(ComposantDessin, AStretchableComponentPutsItsEndPadsOnItsTwoEnds)
{
    Composant c;
    c.typec = TypeEtirable(2);
    c.X = 60;
    c.Y = 200;
    c.X2 = 240;
    c.Y2 = 100;
    c.CalcCentreAngle();
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    c.Dess(s, VueComposants());
    // Pads of size 40 sit on the ends 60,200 and 240,100. Points 15 pixels inward along X fall
    // inside them, and each end point itself is the pad's hole.
    EXPECT_EQ(s.Point(60 + 15, 200), Rouge);
    EXPECT_EQ(s.Point(240 - 15, 100), Rouge);
    EXPECT_EQ(s.Point(60, 200), Blanc) << "hole";
}

TEST(ComposantDessin, ThePadSizeCoefficientScalesEveryPad)
{
    Composant c;
    c.typec = TypeTest();
    c.X = 150;
    c.Y = 150;
    c.CalcCentreAngle();
    const EtatVue vue = VueComposants();
    platform::Surface s(300, 300);
    // CoefPast scales pads in thousandths: 500, 1000 and 2000 give squares 11, 21 and 41 pixels
    // wide, so 121, 441 and 1681 red pixels.
    for (int16_t k : { 500, 1000, 2000 }) {
        c.CoefPast = k;
        Preparer(s, Blanc);
        c.Dess(s, vue);
        // A 20-mil square pad: k / 1000 x 20 + 1 pixels a side.
        const int cote = 20 * k / 1000 + 1;
        EXPECT_EQ(CompterCouleur(s, Rouge), cote * cote) << k;
    }
}
