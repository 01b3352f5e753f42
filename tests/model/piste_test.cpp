/*
 * Tests Piste tracks: default values, copying, visibility by face layer, last-node access, and
 * whole-track moves and turns within 16-bit bounds. Drawing is checked on the canvas (Dess),
 * pictures (Dess2), printed bands (Dess3) and copper layers (Typon, ImprTypon). Most tests draw
 * the horizontal track built by Horizontale, then sample pixels or read the surface's DrawWidth.
 * The pen widths and pixel columns they expect depend on whether each output's scale is a single
 * or a double.
 */
#include "dessin_outils.h"
#include "model/etat_vue.h"
#include "model/piste.h"
#include "model/transfo.h"
#include "platform/surface.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A 200-mil track along y = 150, from x = 50 to 250, with the given width and face.
Piste Horizontale(int16_t largeur = 50, int16_t face = 1)
{
    Piste p;
    p.Largeur = largeur;
    p.Face = face;
    p.AddNoeud(50, 150);
    p.AddNoeud(250, 150);
    return p;
}

} // namespace

TEST(Piste, ANewTrackIsEmptyFiftyMilWideOnFaceOne)
{
    const Piste p;
    EXPECT_TRUE(p.Liste_Noeud.empty());
    EXPECT_EQ(p.Largeur, 50);
    EXPECT_EQ(p.Face, 1);
    EXPECT_FALSE(p.Selected);
    EXPECT_FALSE(p.EstPlanMasse);
}

TEST(Piste, ACopyHasNewUnselectedNodesAndSharesNothing)
{
    Piste p = Horizontale(70, 2);
    p.Liste_Noeud[1].Selected = true;
    p.Selected = true;
    p.EstPlanMasse = true;
    p.PM_DejaEvalue = true;
    // The copy keeps the node positions, width, face, selection and ground-plane flag. It clears
    // each node's Selected and resets PM_DejaEvalue. Changing a node in the copy must leave the
    // original's node at 50.
    Piste c = p.CreerCopie();
    ASSERT_EQ(c.Liste_Noeud.size(), 2u);
    EXPECT_EQ(c.Liste_Noeud[1].X, 250);
    EXPECT_FALSE(c.Liste_Noeud[1].Selected);
    EXPECT_EQ(c.Largeur, 70);
    EXPECT_EQ(c.Face, 2);
    EXPECT_TRUE(c.Selected);
    EXPECT_TRUE(c.EstPlanMasse);
    EXPECT_FALSE(c.PM_DejaEvalue);
    c.Liste_Noeud[0].X = 9;
    EXPECT_EQ(p.Liste_Noeud[0].X, 50);
}

TEST(Piste, VisibilityFollowsTheLayerOfItsFace)
{
    EtatVue vue;
    Piste p;
    p.Face = 2;
    // The face picks entry Face − 1 of LayersVisibles: face 2 reads entry 1 and face 1 reads entry
    // 0.
    vue.LayersVisibles = { false, true, false, false };
    EXPECT_TRUE(p.IsVisible(vue));
    vue.LayersVisibles = { true, false, true, true };
    EXPECT_FALSE(p.IsVisible(vue));
    p.Face = 1;
    EXPECT_TRUE(p.IsVisible(vue));
}

TEST(Piste, ATrackWithoutNodesHasNoLastNodeAndDrawsNothing)
{
    Piste p;
    EXPECT_EQ(p.GetDernierNoeud(), nullptr);
    // With no nodes there is nothing to change, so both calls return false. Moving or turning an
    // empty track still succeeds.
    EXPECT_FALSE(p.ModDernierNoeud(1, 2));
    EXPECT_FALSE(p.SetDernierNoeud(Noeud()));
    p.Vider();
    EXPECT_TRUE(p.Liste_Noeud.empty());
    EXPECT_TRUE(p.Deplacer(10, 10));
    EXPECT_TRUE(p.TournerAutour(0, 0, 90));

    platform::Surface s(300, 300);
    const EtatTransfo tr;
    // The first pass draws an empty track and the second a one-node track; neither may mark any
    // pixel.
    for (int n = 0; n < 2; ++n) {
        Preparer(s, Blanc);
        p.Dess(s, VueUnitaire(300, 300));
        p.Typon(s, Rouge, 1, 1.0, 1440, 0, 1.0, -1, tr);
        p.ImprTypon(0, 0, s, Rouge, 1, 1.0, 1440, 0, 1.0, -1, tr);
        EXPECT_EQ(CompterCouleur(s, Blanc), 300 * 300);
        p.AddNoeud(100, 100);
    }
}

TEST(Piste, TheLastNodeIsTheTracksOwn)
{
    Piste p = Horizontale();
    p.Liste_Noeud[1].Selected = true;
    Noeud n;
    n.X = 7;
    n.Y = 8;
    // SetDernierNoeud writes into the last node in place: its position changes, but it stays
    // selected.
    EXPECT_TRUE(p.SetDernierNoeud(n));
    EXPECT_EQ(p.GetDernierNoeud(), &p.Liste_Noeud[1]);
    EXPECT_EQ(p.Liste_Noeud[1].X, 7);
    EXPECT_TRUE(p.Liste_Noeud[1].Selected);
    // ModDernierNoeud sets the coordinates rather than adding to them: Y goes from 8 to −2, not to
    // 6.
    EXPECT_TRUE(p.ModDernierNoeud(-1, -2));
    EXPECT_EQ(p.Liste_Noeud[1].Y, -2);
}

TEST(Piste, MovesAndTurnsAreRefusedAsAWholeBeyondSixteenBits)
{
    Piste p;
    p.AddNoeud(0, 0);
    p.AddNoeud(32000, 0);
    // 32000 + 1000 = 33000 overflows 16 bits, so the whole move is refused, and even node 0 stays
    // at 0.
    EXPECT_FALSE(p.Deplacer(1000, 0));
    EXPECT_EQ(p.Liste_Noeud[0].X, 0);
    // Turning by 180 degrees about (−32000, 0) would send x = 32000 to −96000, so the turn is
    // refused.
    EXPECT_FALSE(p.TournerAutour(-32000, 0, 180));
    EXPECT_EQ(p.Liste_Noeud[1].X, 32000);
    // A 90-degree turn about the origin takes (32000, 0) to (0, 32000). A later move by 767 lands
    // exactly on the 32767 limit and is accepted.
    EXPECT_TRUE(p.TournerAutour(0, 0, 90));
    EXPECT_EQ(p.Liste_Noeud[1].X, 0);
    EXPECT_EQ(p.Liste_Noeud[1].Y, 32000);
    EXPECT_TRUE(p.Deplacer(-5, 767));
    EXPECT_EQ(p.Liste_Noeud[1].Y, 32767);
}

// slot is the index in CouleursPref of the colour expected at the track's middle.
struct CasCouleurPiste {
    int16_t face;
    bool selected, planMasse;
    int slot;
};

class CouleurPiste : public ::testing::TestWithParam<CasCouleurPiste> {};

TEST_P(CouleurPiste, TheCanvasColourComesFromTheFaceSelectionAndGroundPlane)
{
    const CasCouleurPiste k = GetParam();
    EtatVue vue = VueUnitaire(300, 300);
    // Gives each preference slot its own red value, so the colour drawn identifies the slot used.
    for (int i = 0; i < NbCouleursPref; ++i)
        vue.CouleursPref[size_t(i)] = CouleurRGB(i, 0, 0);
    Piste p = Horizontale(10, k.face);
    p.Selected = k.selected;
    p.EstPlanMasse = k.planMasse;
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    p.Dess(s, vue);
    EXPECT_EQ(s.Point(150, 150), CouleurRGB(k.slot, 0, 0));
}

// The base slot is Face − 1. Selection adds 5, the ground plane moves the base to 33, and both
// together give 36 or 37.
INSTANTIATE_TEST_SUITE_P(Cases, CouleurPiste,
                         ::testing::Values(CasCouleurPiste { 1, false, false, 0 }, CasCouleurPiste { 2, false, false, 1 },
                                           CasCouleurPiste { 1, true, false, 5 }, CasCouleurPiste { 2, true, false, 6 },
                                           CasCouleurPiste { 1, false, true, 33 }, CasCouleurPiste { 2, false, true, 34 },
                                           CasCouleurPiste { 1, true, true, 36 }, CasCouleurPiste { 2, true, true, 37 }));

TEST(PisteDessin, AWideTrackIsDrawnWithItsWidthAtTheZoom)
{
    EtatVue vue = VueUnitaire(300, 300);
    vue.CouleursPref[0] = Rouge;
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    Horizontale(50).Dess(s, vue);
    // At zoom 1 a 50-mil track has a 50-pixel pen. Points 23 pixels off the line are inside it and
    // points 27 pixels off are outside.
    EXPECT_EQ(s.DrawWidth, 50);
    EXPECT_EQ(s.Point(150, 150 + 23), Rouge);
    EXPECT_EQ(s.Point(150, 150 - 23), Rouge);
    EXPECT_EQ(s.Point(150, 150 + 27), Blanc);
    // Round ends.
    EXPECT_EQ(s.Point(50 - 23, 150), Rouge);
    // The rounded end reaches 23 pixels past the first node, but the diagonal (30, 130) is about
    // 28 pixels away and stays white.
    EXPECT_EQ(s.Point(50 - 20, 150 - 20), Blanc);

    // Half the zoom, half the width, with the view origin moved.
    vue.CoefZoom = 0.5f;
    vue.OrigineVueX = -100;
    Preparer(s, Blanc);
    Horizontale(50).Dess(s, vue);
    // At zoom 0.5 the pen is 25 pixels and the line sits at y = 75. With the origin at −100, mil x
    // = 100 falls in column 100; 11 pixels off is inside the half width of 12.5 and 14 is outside.
    EXPECT_EQ(s.DrawWidth, 25);
    EXPECT_EQ(s.Point(100, 75 + 11), Rouge);
    EXPECT_EQ(s.Point(100, 75 + 14), Blanc);
}

// The pen is width x scale taken as a single, fraction dropped: 50 x 0.12f is 6, not the 5 that
// the product in double of the widened 0.12f would truncate to. Every drawing with a single
// scale (canvas, picture, printed band) gives the same pen.
struct CasStylo {
    float coef;
    int16_t largeur;
    int16_t stylo;
};
class StyloPiste : public ::testing::TestWithParam<CasStylo> {};

TEST_P(StyloPiste, ThePenIsTheSingleProductOfWidthAndScale)
{
    const CasStylo k = GetParam();
    EtatVue vue = VueUnitaire(300, 300);
    vue.CoefZoom = k.coef;
    const EtatTransfo tr;
    platform::Surface s(300, 300);
    const Piste p = Horizontale(k.largeur);
    p.Dess(s, vue);
    EXPECT_EQ(s.DrawWidth, k.stylo) << "canvas";
    // DrawWidth is reset before each output, so each check sees the pen that output set itself.
    s.DrawWidth = 1;
    p.Dess2(s, Rouge, Bleu, true, true, k.coef, tr);
    EXPECT_EQ(s.DrawWidth, k.stylo) << "picture";
    s.DrawWidth = 1;
    p.Dess3(0, 0, s, Rouge, Bleu, true, true, k.coef, tr);
    EXPECT_EQ(s.DrawWidth, k.stylo) << "printed band";
}

// The last case, 49 × 0.12 ≈ 5.88, drops to 5.
INSTANTIATE_TEST_SUITE_P(Zooms, StyloPiste,
                         ::testing::Values(CasStylo { 0.12f, 25, 3 }, CasStylo { 0.12f, 50, 6 },
                                           CasStylo { 0.12f, 100, 12 }, CasStylo { 0.24f, 25, 6 },
                                           CasStylo { 0.24f, 50, 12 }, CasStylo { 0.24f, 100, 24 },
                                           CasStylo { 0.12f, 49, 5 }));

TEST(PisteDessin, AFiftyMilTrackIsSixPixelsWideAtZoomOne)
{
    EtatVue vue = VueUnitaire(300, 300);
    vue.CoefZoom = 0.12f;
    vue.CouleursPref[0] = Rouge;
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    // From (6, 18) to (30, 18) in pixels: the column in the middle crosses the stroke alone.
    Horizontale(50).Dess(s, vue);
    // Counts the red pixels in column 18 over the first 40 rows, which measures the stroke's
    // thickness.
    int epaisseur = 0;
    for (int y = 0; y < 40; ++y)
        epaisseur += s.Point(18, y) == Rouge;
    EXPECT_EQ(epaisseur, 6);
}

TEST(PisteDessin, AThinTrackAtASmallZoomStillGetsAOnePixelPen)
{
    EtatVue vue = VueUnitaire(300, 300);
    vue.CoefZoom = 0.03f;
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    // At 0.03 a 1-mil track gives 0.03, which truncates to 0; the pen is raised to 1. The preset 7
    // shows that the draw call overwrites the pen.
    s.DrawWidth = 7;
    Horizontale(1).Dess(s, vue);
    EXPECT_EQ(s.DrawWidth, 1);
}

TEST(PisteDessin, AHiddenLayerDrawsNothing)
{
    EtatVue vue = VueUnitaire(300, 300);
    // Entry 0 is false, so a face-1 track must leave the picture untouched.
    vue.LayersVisibles = { false, true, true, true };
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    Horizontale(20, 1).Dess(s, vue);
    EXPECT_EQ(CompterCouleur(s, Blanc), 300 * 300);
}

TEST(PisteDessin, TheCopperLayerDrawsOnlyItsFaceWithTheClearanceAndTheMirror)
{
    const EtatTransfo tr;
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    Piste p = Horizontale(20, 2);
    // The layer argument 1 does not match face 2, so nothing may be drawn.
    p.Typon(s, Rouge, 1, 1.0, 1440, 10, 1.0, -1, tr);
    EXPECT_EQ(CompterCouleur(s, Rouge), 0);
    p.Typon(s, Rouge, 2, 1.0, 1440, 10, 1.0, -1, tr);
    // (20 x 1 + 10) x 1 x 1440 / 1440 = 30 pixels.
    EXPECT_EQ(s.DrawWidth, 30);
    EXPECT_EQ(s.Point(150, 150 + 14), Rouge);
    EXPECT_EQ(s.Point(150, 150 + 17), Blanc);

    Piste haut;
    haut.Largeur = 2;
    haut.AddNoeud(50, 0);
    haut.AddNoeud(150, 0);
    Preparer(s, Blanc);
    haut.Typon(s, Rouge, 1, 1.0, 1440, 0, 1.0, 100, tr);
    // With mirror height 100, row 0 becomes 100 − 1 − 0 = 99.
    EXPECT_EQ(s.Point(100, 99), Rouge);
    EXPECT_EQ(s.Point(100, 0), Blanc);
    // A zero twips-per-pixel gives the thinnest pen rather than a division by zero.
    haut.Typon(s, Rouge, 1, 1.0, 0, 0, 1.0, 100, tr);
    EXPECT_EQ(s.DrawWidth, 1);
}

TEST(PisteDessin, PicturesAndPrintedBandsGoThroughTheirTransformAndOffset)
{
    EtatTransfo tr;
    // Both transforms turn 90 degrees about (150, 150), which takes the track onto x = 150 from y
    // = 50 to 250.
    tr.InitTransfoPoint(150, 150, 150, 150, 90);
    tr.InitTransfoPointL(150, 150, 150, 150, 90);
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    Piste p = Horizontale(4, 1);
    p.Dess2(s, Rouge, Bleu, true, true, 1.0f, tr);
    // Turned a quarter: the horizontal track now runs down the middle.
    EXPECT_EQ(s.Point(150, 60), Rouge);
    EXPECT_EQ(s.Point(60, 150), Blanc);

    Preparer(s, Blanc);
    p.Dess3(-100, 20, s, Rouge, Bleu, true, true, 1.0f, tr);
    // Dess3 shifts the turned track by (−100, 20): the point (150, 60) lands at (50, 80).
    EXPECT_EQ(s.Point(50, 80), Rouge);

    Preparer(s, Blanc);
    p.Face = 2;
    // With the second flag false, the face-2 track draws nothing.
    p.Dess2(s, Rouge, Bleu, true, false, 1.0f, tr);
    EXPECT_EQ(CompterCouleur(s, Blanc), 300 * 300);
    p.ImprTypon(0, 10, s, Bleu, 2, 1.0, 1440, 0, 1.0, 200, tr);
    // Turned, the track runs down x = 150 from y = 50 to 250; mirrored about 200 below the
    // band's top, y becomes 10 + 200 - 1 - y: from 159 up beyond the picture.
    EXPECT_EQ(s.Point(150, 10 + 199 - 100), Bleu);
    EXPECT_EQ(s.Point(150, 159), Bleu);
    EXPECT_EQ(s.Point(150, 200), Blanc);
}

// At 0.09 pixel per mil, 50 and 250 mil are 4.5 and 22.5 as singles (4.50000018 and
// 22.5000009 as doubles). The canvas, a picture and a printed band, whose scale is a single,
// draw them in columns 4 and 22 (halves to even); a copper layer, whose scale is a double,
// in 5 and 23.
struct CasDemiPixel {
    const char* sortie;
    int colonne50;
    int colonne250;
};
class DemiPixelPiste : public ::testing::TestWithParam<CasDemiPixel> {};

TEST_P(DemiPixelPiste, LaColonneSuitLaPrecisionDeLEchelle)
{
    const CasDemiPixel& k = GetParam();
    const std::string sortie = k.sortie;
    EtatVue vue = VueUnitaire(40, 40);
    vue.CoefZoom = 0.09f;
    vue.CouleursPref[0] = Rouge;
    const EtatTransfo tr;
    platform::Surface s(40, 40);
    Preparer(s, Blanc);
    // Draws two vertical 1-mil tracks at x = 50 and 250. Rows 100 to 300 mil become pixels 9 to
    // 27, so row 18 crosses both tracks.
    for (int16_t x : { 50, 250 }) {
        Piste p;
        p.Largeur = 1;
        p.AddNoeud(x, 100);
        p.AddNoeud(x, 300);
        if (sortie == "canvas")
            p.Dess(s, vue);
        else if (sortie == "picture")
            p.Dess2(s, Rouge, Bleu, true, true, 0.09f, tr);
        else if (sortie == "printed band")
            p.Dess3(0, 0, s, Rouge, Bleu, true, true, 0.09f, tr);
        else
            p.Typon(s, Rouge, 1, double(0.09f), 1440, 0, 1.0, -1, tr);
    }
    for (int x = 0; x < 40; ++x) {
        const bool trait = x == k.colonne50 || x == k.colonne250;
        EXPECT_EQ(s.Point(x, 18), trait ? Rouge : Blanc) << k.sortie << ", column " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Sorties, DemiPixelPiste,
                         ::testing::Values(CasDemiPixel { "canvas", 4, 22 }, CasDemiPixel { "picture", 4, 22 },
                                           CasDemiPixel { "printed band", 4, 22 },
                                           CasDemiPixel { "copper layer", 5, 23 }));

TEST(PisteDessin, AGhostTrackDrawnTwiceWithTheInvertingPenLeavesThePicture)
{
    EtatVue vue = VueUnitaire(300, 300);
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    // Blue diagonals give the background pixels of both colours, so the inverting pen is tested on
    // more than plain white.
    for (int i = 0; i < 300; i += 9)
        s.Line(0, i, 300, 300 - i, Bleu);
    const QImage avant = s.image();
    Piste p;
    p.Largeur = 30;
    p.AddNoeud(20, 20);
    p.AddNoeud(200, 60);
    p.AddNoeud(100, 250);
    // Under NotXorPen the first draw must change the picture and the second must restore every
    // pixel.
    s.DrawMode = platform::DrawModeNotXorPen;
    p.Dess(s, vue);
    EXPECT_NE(s.image(), avant);
    p.Dess(s, vue);
    EXPECT_EQ(s.image(), avant);
}
