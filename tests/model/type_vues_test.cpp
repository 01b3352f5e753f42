#include "dessin_outils.h"
#include "model/etat_vue.h"
#include "model/type_compo.h"
#include "platform/surface.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t VertAxes = CouleurRGB(0, 255, 0);
constexpr int32_t VertFleches = CouleurRGB(0, 153, 0);

struct TroisVues {
    platform::Surface face { 400, 300 };
    platform::Surface dessous { 400, 300 };
    platform::Surface gauche { 400, 300 };
    EtatVue vue;
    TroisVues()
    {
        vue.PasGrilleAff = 100;
        vue.CouleursPref[0] = Rouge;
        vue.CouleursPref[5] = Bleu;
        vue.CouleursPref[2] = Gris;
        vue.CouleursPref[7] = Jaune;
    }
    void Dessiner(TypeCompo& t, float E = 0.5f, const Pastille* pc = nullptr, const Solide* sc = nullptr,
                  bool vf = true, bool vd = true, bool vg = true)
    {
        t.Dess(face, dessous, gauche, vf, vd, vg, E, pc, sc, vue);
    }
};

} // namespace

TEST(TypeVues, TheFrontViewHasItsOriginAtTheCentreAndAGridOfTheDisplayedPitch)
{
    TypeCompo t;
    TroisVues v;
    v.Dessiner(t);
    // 400 x 300 pixels at 0.5 pixel per mil: origin (400, 300) mil, i.e. pixel (200, 150).
    EXPECT_EQ(v.face.Point(200, 10), VertAxes);
    EXPECT_EQ(v.face.Point(10, 150), VertAxes);
    // Grid points every 100 mil = 50 pixels from the origin.
    for (QPoint p : { QPoint(250, 200), QPoint(0, 0), QPoint(350, 100), QPoint(200, 150), QPoint(50, 50) })
        EXPECT_EQ(v.face.Point(p.x(), p.y()), Noir) << p.x() << "," << p.y();
    EXPECT_EQ(v.face.Point(225, 200), Blanc);
    EXPECT_EQ(v.face.Point(250, 175), Blanc);
    // Arrow heads at the ends of the axes.
    EXPECT_EQ(v.face.Point(200, 299), VertFleches);
    EXPECT_EQ(v.face.Point(399, 150), VertFleches);
}

TEST(TypeVues, ATypeWithNothingStillGetsTheBackgroundOfEachChosenView)
{
    TypeCompo t;
    TroisVues v;
    v.Dessiner(t, 0.5f, nullptr, nullptr, false, true, true);
    EXPECT_EQ(CompterCouleur(v.face, Blanc), 400 * 300);
    // The board band of the bottom view: 50 mil thick, 200 mil from its lower edge.
    EXPECT_EQ(v.dessous.Point(10, 210), VertAxes);
    EXPECT_EQ(v.dessous.Point(10, 240), Blanc);
    // The same band upright in the side view.
    EXPECT_EQ(v.gauche.Point(310, 10), VertAxes);
    EXPECT_GT(CompterCouleur(v.gauche, VertFleches), 0);
}

TEST(TypeVues, PadsAreDrawnInTheFrontViewAndOnlyTheCurrentOneIsSelected)
{
    TypeCompo t;
    t.AddPastille(-100, 0, 2, 40, 0);
    t.AddPastille(100, 0, 3, 40, 16);
    TroisVues v;
    v.Dessiner(t);
    EXPECT_EQ(v.face.Point(160, 140), Rouge);
    EXPECT_EQ(v.face.Point(260, 140), Rouge);
    EXPECT_EQ(v.face.Point(250, 150), Blanc) << "hole";

    TroisVues w;
    w.Dessiner(t, 0.5f, &t.Liste_Pastille[1]);
    EXPECT_EQ(w.face.Point(160, 140), Rouge);
    EXPECT_EQ(w.face.Point(260, 140), Bleu);
}

TEST(TypeVues, SolidsTakeTheBodyColourInEveryViewAndTheCurrentOneTheSelectedColour)
{
    TypeCompo t;
    t.AddSolide(0, 0, 100, 200, 100, 100, 0, 0, 0);
    t.AddSolide(0, 0, 300, 100, 100, 100, 0, 2, 0);
    TroisVues v;
    v.Dessiner(t, 0.5f, nullptr, &t.Liste_Solide[1]);
    for (platform::Surface* s : { &v.face, &v.dessous, &v.gauche }) {
        EXPECT_GT(CompterCouleur(*s, Gris), 0);
        EXPECT_GT(CompterCouleur(*s, Jaune), 0);
    }
    // The box's left edge in the front view: x = -100 mil.
    EXPECT_EQ(v.face.Point(150, 140), Gris);
}

TEST(TypeVues, APinIsAnLInTheBottomView)
{
    TypeCompo t;
    t.AddPastille(0, 0, 1, 60, 30);
    t.AddPatte(100, 0, 150, 1);
    TroisVues v;
    v.Dessiner(t);
    // Bottom view, hd = 300: the board top at y = 300 - 0.5 x 200 = 200, the pin's top at
    // z = 150, y = 300 - 0.5 x 350 = 125; x = 0 is pixel 200, x = 100 pixel 250.
    EXPECT_EQ(v.dessous.Point(200, 160), VertFleches);
    EXPECT_EQ(v.dessous.Point(200, 126), VertFleches);
    EXPECT_EQ(v.dessous.Point(230, 125), VertFleches);
    EXPECT_EQ(v.dessous.Point(200, 110), VertAxes);
    // Seen from above, the pin runs from the pad's centre to its end, in the last pad's colour.
    EXPECT_EQ(v.face.Point(240, 150), Rouge);
}

TEST(TypeVues, APinNamingNoPadIsNotDrawn)
{
    TypeCompo sans;
    sans.AddPastille(0, 0, 0, 60, 30);
    TypeCompo avec = sans;
    avec.AddPatte(300, 200, 150, 2);
    avec.AddPatte(300, 200, 150, 0);
    avec.AddPatte(300, 200, 150, -7);
    TroisVues a, b;
    a.Dessiner(sans);
    b.Dessiner(avec);
    EXPECT_EQ(a.face.image(), b.face.image());
    EXPECT_EQ(a.dessous.image(), b.dessous.image());
    EXPECT_EQ(a.gauche.image(), b.gauche.image());
}

TEST(TypeVues, AStretchableTypePutsItsTwoEndsOnTheGrid)
{
    TypeCompo t;
    t.Etirable = true;
    t.AddPastille(7, 9, 1, 60, 30);
    t.AddPastille(-3, 4, 1, 60, 30);
    t.AddPastille(0, 100, 1, 60, 30);
    TroisVues v;
    v.vue.PasGrilleAff = 50;
    // n = Fix(0.4 x 400 / (0.5 x 50)) = 6: the ends at -300 and +300, whichever view is drawn.
    v.Dessiner(t, 0.5f, nullptr, nullptr, false, true, false);
    EXPECT_EQ(t.Liste_Pastille[0].X, -300);
    EXPECT_EQ(t.Liste_Pastille[0].Y, 0);
    EXPECT_EQ(t.Liste_Pastille[1].X, 300);
    EXPECT_EQ(t.Liste_Pastille[1].Y, 0);
    EXPECT_EQ(t.Liste_Pastille[2].Y, 100);
}

TEST(TypeVues, AStretchableTypeWithFewerThanTwoPadsIsDrawnWithoutTouchingMissingPads)
{
    TypeCompo un;
    un.Etirable = true;
    un.AddPastille(7, 9, 1, 60, 30);
    TroisVues v;
    v.vue.PasGrilleAff = 50;
    v.Dessiner(un);
    ASSERT_EQ(un.Liste_Pastille.size(), 1u);
    EXPECT_EQ(un.Liste_Pastille[0].X, -300);

    TypeCompo aucun;
    aucun.Etirable = true;
    v.Dessiner(aucun);
    EXPECT_TRUE(aucun.Liste_Pastille.empty());
}

// At 0.09 pixel per mil on 40-pixel views the origin is 222 mil in (40 / 0.18), so a point at
// -172 mil lies at 50 x 0.09f = 4.5 pixels as a single (4.50000018 as a double): the square
// pad's sides and the pin down that line are drawn in columns 4 and 22, halves to even.
TEST(TypeVues, AHalfPixelOfTheFrontViewFollowsTheSingleScale)
{
    TypeCompo t;
    t.AddPastille(-72, -72, 2, 200, 0);   // sides at -172 and 28 mil
    t.AddPastille(-172, 150, 0, 20, 0);
    t.AddPatte(-172, 28, 0, 2);           // from (-172, 150) up to (-172, 28)
    EtatVue vue;
    vue.PasGrilleAff = 100;
    vue.CouleursPref[0] = Rouge;
    platform::Surface face(40, 40), dessous(40, 40), gauche(40, 40);
    t.Dess(face, dessous, gauche, true, false, false, 0.09f, nullptr, nullptr, vue);
    const int32_t fond = face.Point(37, 37);
    for (int y : { 6, 13, 17 }) {
        EXPECT_EQ(face.Point(3, y), fond) << y;
        EXPECT_EQ(face.Point(4, y), Rouge) << y;
        EXPECT_EQ(face.Point(22, y), Rouge) << y;
        EXPECT_EQ(face.Point(23, y), fond) << y;
    }
    EXPECT_NE(face.Point(4, 27), fond);
    EXPECT_EQ(face.Point(5, 27), fond);
}

TEST(TypeVues, AZeroScaleOrPitchOnlyClearsTheViews)
{
    TypeCompo t;
    t.AddPastille(0, 0, 0, 60, 0);
    TroisVues v;
    v.face.BackColor = Blanc;
    v.Dessiner(t, 0.0f);
    EXPECT_EQ(CompterCouleur(v.face, Blanc), 400 * 300);
    v.vue.PasGrilleAff = 0;
    v.Dessiner(t, 0.5f);
    EXPECT_EQ(CompterCouleur(v.face, Blanc), 400 * 300);
    EXPECT_EQ(CompterCouleur(v.gauche, Blanc), 400 * 300);
}
