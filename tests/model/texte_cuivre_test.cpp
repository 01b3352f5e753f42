/*
 * Tests the copper text item: its defaults, its cached cosine and sine, visibility by face, linked
 * project fields, and each drawing call: Dess for the canvas, Dess2 and Dess3 for pictures and
 * printed bands, and Typon and ImprTypon for the copper layer. Each drawing test prepares a 300 by
 * 300 surface, draws one text and then measures the inked bounding box or counts pixels of one
 * colour. The helpers give a text centred at (150, 150) and a view whose preference slots all have
 * distinct colours, so a single colour count shows which slot the canvas used.
 */
#include "dessin_outils.h"
#include "model/etat_vue.h"
#include "model/infos_projet.h"
#include "model/texte_cuivre.h"
#include "model/transfo.h"
#include "platform/surface.h"

#include <gtest/gtest.h>

namespace {

// A text whose cell is about 25 pixels high at one pixel per mil, centred at (150, 150).
TexteCuivre Texte(const QString& v = QStringLiteral("TEXTE"))
{
    TexteCuivre t;
    t.FSize = 3.0f;
    t.X = 150;
    t.Y = 150;
    t.Valeur = v;
    return t;
}

EtatVue Vue()
{
    EtatVue v = VueUnitaire(300, 300);
    // Slot i gets the red shade i + 1, so no two slots share a colour and a count of one colour
    // identifies the slot.
    for (int i = 0; i < NbCouleursPref; ++i)
        v.CouleursPref[size_t(i)] = CouleurRGB(i + 1, 0, 0);
    return v;
}

// An opaque cell on a white picture shows the whole text box.
void PreparerOpaque(platform::Surface& s)
{
    Preparer(s, Blanc);
    // Jaune marks the filled box, so a test can count it or leave it out to find the glyphs alone.
    s.BackColor = Jaune;
}

} // namespace

TEST(TexteCuivre, ANewTextIsEightPointArialOnFaceOneWithItsOwnText)
{
    const TexteCuivre t;
    EXPECT_EQ(t.FName, QStringLiteral("Arial"));
    EXPECT_EQ(t.FSize, 8.0f);
    EXPECT_EQ(t.Face, 1);
    // Lien 8 is the value that keeps the text's own Valeur rather than a project field, as the
    // linked-text test shows.
    EXPECT_EQ(t.Lien, 8);
    EXPECT_EQ(t.TxtCuCos, 1.0f);
    EXPECT_TRUE(t.Valeur.isEmpty());
}

TEST(TexteCuivre, SetAngleWithTheCurrentAngleLeavesCosineAndSine)
{
    TexteCuivre t;
    t.TxtCuCos = 0.3f;
    // The angle is already 0, so SetAngle(0) recomputes nothing and the hand-set cosine 0.3 stays;
    // the change to -90 does recompute, giving a sine of sin(-90°) = -1.
    t.SetAngle(0);
    EXPECT_EQ(t.TxtCuCos, 0.3f);
    t.SetAngle(-90);
    EXPECT_EQ(t.angle, -90);
    EXPECT_FLOAT_EQ(t.TxtCuSin, -1.0f);
    // The copy compares equal to the source under TexteCuivre's operator==.
    TexteCuivre c = t.CreerCopie();
    EXPECT_EQ(c, t);
}

TEST(TexteCuivre, VisibilityFollowsTheCopperLayersOfItsFaces)
{
    EtatVue vue;
    TexteCuivre t;
    for (int16_t face : { 1, 2, 3, 4 })
        for (bool l1 : { false, true })
            for (bool l2 : { false, true }) {
                vue.LayersVisibles = { l1, l2, true, true };
                t.Face = face;
                // Face 1 follows layer 1, face 2 follows layer 2, face 3 shows if either is on,
                // and face 4 never shows; layers 3 and 4 stay on throughout, so they take no part
                // in the result.
                const bool attendu = face == 1 ? l1 : face == 2 ? l2 : face == 3 ? (l1 || l2) : false;
                EXPECT_EQ(t.IsVisible(vue), attendu) << face << l1 << l2;
            }
}

TEST(TexteCuivre, ALinkedTextShowsTheProjectFieldAsItIsNow)
{
    InfosProjet infos;
    infos.Projet = QStringLiteral("Alpha");
    TexteCuivre t = Texte(QString());
    // With Lien 4 the text shows the project name: every draw rewrites Valeur from infos, so it
    // takes whatever value infos holds at that moment.
    t.Lien = 4;
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    t.Dess(s, -1, 0, Vue(), infos);
    EXPECT_EQ(t.Valeur, QStringLiteral("Alpha"));
    infos.Projet = QStringLiteral("Beta");
    const EtatTransfo tr;
    // Typon refreshes the linked field just as Dess does, and here picks up Beta.
    t.Typon(s, Rouge, 1, 1.0, 0, -1, true, tr, infos);
    EXPECT_EQ(t.Valeur, QStringLiteral("Beta"));
    // The address cannot be linked: Lien 8 keeps the own text.
    t.Lien = 8;
    infos.Projet = QStringLiteral("Gamma");
    t.Dess(s, -1, 0, Vue(), infos);
    EXPECT_EQ(t.Valeur, QStringLiteral("Beta"));
}

TEST(TexteCuivre, AnEmptyTextDrawsNothingAnywhere)
{
    TexteCuivre t = Texte(QString());
    const InfosProjet infos;
    const EtatTransfo tr;
    platform::Surface s(300, 300);
    // The opaque preparation would reveal even an empty filled box, yet none of the four calls,
    // including Typon with a clearance of 10, may change a single pixel.
    PreparerOpaque(s);
    t.Dess(s, -1, 0, Vue(), infos);
    t.Dess2(s, Rouge, Rouge, Rouge, true, true, 1.0f, -1, 0, tr, infos);
    t.Dess3(0, 0, s, Rouge, Rouge, Rouge, true, true, 1.0f, -1, 0, tr, infos);
    t.Typon(s, Rouge, 1, 1.0, 10, -1, true, tr, infos);
    EXPECT_EQ(CompterCouleur(s, Blanc), 300 * 300);
}

// One case gives the face, the coulCU3 argument passed to Dess, the selection, and the
// CouleursPref slot expected to colour the ink.
struct CasCouleurTexte {
    int16_t face, coulCU3;
    bool selected;
    int slot;
};

class CouleurTexte : public ::testing::TestWithParam<CasCouleurTexte> {};

TEST_P(CouleurTexte, TheCanvasColourComesFromTheFaceAndForBothFacesFromCoulCU3)
{
    const CasCouleurTexte k = GetParam();
    TexteCuivre t = Texte();
    t.Face = k.face;
    t.Selected = k.selected;
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    const EtatVue vue = Vue();
    t.Dess(s, -1, k.coulCU3, vue, InfosProjet());
    const int32_t c = vue.CouleursPref[size_t(k.slot)];
    EXPECT_GT(CompterCouleur(s, c), 0);
    // White plus the slot colour must account for every pixel, so the ink uses that one colour and
    // no other slot.
    EXPECT_EQ(CompterCouleur(s, Blanc) + CompterCouleur(s, c), 300 * 300);
}

// Unselected: face 1 gives slot 0, face 2 gives slot 1, and face 3 gives slot 4, or slot 0 or 1
// when coulCU3 is 1 or 2. Selected: faces 1, 2 and 3 give slots 5, 6 and 9, and coulCU3 2 on face
// 2 still gives 6.
INSTANTIATE_TEST_SUITE_P(Faces, CouleurTexte,
                         ::testing::Values(CasCouleurTexte { 1, 0, false, 0 }, CasCouleurTexte { 2, 0, false, 1 },
                                           CasCouleurTexte { 3, 0, false, 4 }, CasCouleurTexte { 3, 1, false, 0 },
                                           CasCouleurTexte { 3, 2, false, 1 }, CasCouleurTexte { 1, 0, true, 5 },
                                           CasCouleurTexte { 2, 2, true, 6 }, CasCouleurTexte { 3, 0, true, 9 }));

TEST(TexteCuivreDessin, TheTextIsCentredOnItsPosition)
{
    TexteCuivre t = Texte();
    platform::Surface s(300, 300);
    PreparerOpaque(s);
    t.Dess(s, -1, 0, Vue(), InfosProjet());
    const QRect b = BoiteEncre(s);
    // Lying flat, a five-letter text is more than twice as wide as it is high.
    EXPECT_GT(b.width(), 2 * b.height());
    EXPECT_NEAR(b.center().x(), 150, 1);
    EXPECT_NEAR(b.center().y(), 150, 1);
    EXPECT_NEAR(b.height(), 25, 1);
}

TEST(TexteCuivreDessin, ATurnedTextTurnsAboutItsCentre)
{
    TexteCuivre t = Texte();
    t.SetAngle(90);
    platform::Surface s(300, 300);
    PreparerOpaque(s);
    t.Dess(s, -1, 0, Vue(), InfosProjet());
    const QRect b = BoiteEncre(s);
    // After a quarter turn the box's proportions swap, while its centre stays within 2 pixels.
    EXPECT_GT(b.height(), 2 * b.width());
    EXPECT_NEAR(b.center().x(), 150, 2);
    EXPECT_NEAR(b.center().y(), 150, 2);
    // Turned clockwise on the screen: the first letter is at the top.
    const QRect haut = BoiteEncre(s, [](int32_t p) { return p != Blanc && p != Jaune; });
    // Glyph ink must start within 6 pixels of the box's top.
    EXPECT_LT(haut.top(), b.top() + 6);
}

TEST(TexteCuivreDessin, AMirroredTextIsCentredOnTheMirroredPosition)
{
    TexteCuivre t = Texte();
    t.Y = 100;
    platform::Surface s(300, 300);
    PreparerOpaque(s);
    // The mirror argument 299 reflects Y: 299 - 100 = 199, while X stays at 150.
    t.Dess(s, 299, 0, Vue(), InfosProjet());
    const QRect b = BoiteEncre(s);
    EXPECT_GT(b.width(), 2 * b.height());
    EXPECT_NEAR(b.center().x(), 150, 2);
    EXPECT_NEAR(b.center().y(), 199, 2);
}

TEST(TexteCuivreDessin, ATextWhollyOutsideTheVisibleWindowIsNotDrawn)
{
    // The window starts at x = 200; the picture shows from x = 100 so that a text drawn
    // left of the window would still show.
    EtatVue vue = Vue();
    vue.OrigineVueX = 100;
    vue.FenetreXMin = 200;
    vue.FenetreXMax = 500;
    TexteCuivre t = Texte();
    platform::Surface s(300, 300);
    PreparerOpaque(s);
    // Half its width (about 40 mil) reaches into the window.
    t.X = 190;
    t.Dess(s, -1, 0, vue, InfosProjet());
    // At X = 190 the text reaches x = 200, so it is drawn whole, including the part to the left of
    // the window.
    EXPECT_LT(CompterCouleur(s, Blanc), 300 * 300);
    PreparerOpaque(s);
    // At X = 150 the text spans about 110 to 190, which lies wholly left of the window, so nothing
    // is drawn.
    t.X = 150;
    t.Dess(s, -1, 0, vue, InfosProjet());
    EXPECT_EQ(CompterCouleur(s, Blanc), 300 * 300);
}

TEST(TexteCuivreDessin, WhileDraggedTheTextIsAnOutlineThatTheSecondDrawingErases)
{
    TexteCuivre t = Texte();
    t.SetAngle(30);
    platform::Surface s(300, 300);
    Preparer(s, Blanc);
    // The diagonal blue lines give a background that an inverting outline visibly changes.
    for (int i = 0; i < 300; i += 11)
        s.Line(i, 0, 300 - i, 300, Bleu);
    const QImage avant = s.image();
    // NotXorPen sets each pixel to NOT(pen XOR destination); applying it twice gives back the
    // destination, which is why the second Dess restores the picture.
    s.DrawMode = platform::DrawModeNotXorPen;
    t.Dess(s, -1, 0, Vue(), InfosProjet());
    EXPECT_NE(s.image(), avant);
    // Only the outline changed: the centre of the text is untouched.
    EXPECT_EQ(s.Point(150, 150), platform::rgbValueFromQRgb(avant.pixel(150, 150)));
    t.Dess(s, -1, 0, Vue(), InfosProjet());
    EXPECT_EQ(s.image(), avant);
}

TEST(TexteCuivreDessin, TheCopperLayerDrawsTextsOfItsFaceAndOfBothFaces)
{
    const EtatTransfo tr;
    platform::Surface s(300, 300);
    for (int16_t face : { 1, 2, 3 }) {
        TexteCuivre t = Texte();
        t.Face = face;
        Preparer(s, Blanc);
        // With 1 as the third argument, Typon draws faces 1 and 3 but not face 2.
        t.Typon(s, Rouge, 1, 1.0, 0, -1, true, tr, InfosProjet());
        EXPECT_EQ(CompterCouleur(s, Rouge) > 0, face != 2) << face;
    }
}

TEST(TexteCuivreDessin, TheCopperLayerIsOpaqueOnlyWithAGroundPlaneClearance)
{
    const EtatTransfo tr;
    platform::Surface s(300, 300);
    TexteCuivre t = Texte();
    PreparerOpaque(s);
    // With a clearance of 0 only the red glyphs are drawn, and no box in the back colour.
    t.Typon(s, Rouge, 1, 1.0, 0, -1, true, tr, InfosProjet());
    EXPECT_EQ(CompterCouleur(s, Jaune), 0);
    PreparerOpaque(s);
    // A clearance of 5 fills a box in the back colour around the text.
    t.Typon(s, Rouge, 1, 1.0, 5, -1, true, tr, InfosProjet());
    EXPECT_GT(CompterCouleur(s, Jaune), 0);
}

TEST(TexteCuivreDessin, PicturesTurnTheTextWithTheTransform)
{
    EtatTransfo tr;
    // The transform maps (150, 150) onto itself with a 90-degree turn, so the text turns in place.
    tr.InitTransfoPoint(150, 150, 150, 150, 90);
    TexteCuivre t = Texte();
    t.FTransparent = false;
    platform::Surface s(300, 300);
    PreparerOpaque(s);
    t.Dess2(s, Rouge, Bleu, Vert, true, true, 1.0f, -1, 0, tr, InfosProjet());
    const QRect b = BoiteEncre(s);
    EXPECT_GT(b.height(), 2 * b.width());
    EXPECT_NEAR(b.center().x(), 150, 2);
    EXPECT_NEAR(b.center().y(), 150, 2);
    EXPECT_GT(CompterCouleur(s, Rouge), 0);
}

TEST(TexteCuivreDessin, PrintedBandsAddTheirOffsetAndMirrorBelowIt)
{
    const EtatTransfo tr;
    TexteCuivre t = Texte();
    t.FTransparent = false;
    platform::Surface s(300, 300);
    PreparerOpaque(s);
    // Dess3 shifts the text by (-50, 20): its centre moves from 150 to 100 across and from 150 to
    // 170 down.
    t.Dess3(-50, 20, s, Rouge, Bleu, Vert, true, true, 1.0f, -1, 0, tr, InfosProjet());
    QRect b = BoiteEncre(s);
    EXPECT_NEAR(b.center().x(), 100, 2);
    EXPECT_NEAR(b.center().y(), 170, 2);

    // Copper layer on a band, mirrored about 250 below the band's top at 10.
    t.Y = 60;
    PreparerOpaque(s);
    t.ImprTypon(0, 10, s, Rouge, 1, 1.0, 0, 250, tr, InfosProjet());
    b = BoiteEncre(s);
    // With the text at Y = 60, the expected centre is 10 + 249 - 60 = 199.
    EXPECT_NEAR(b.center().y(), 10 + 249 - 60, 2);
}

TEST(TexteCuivre, MovesAndTurnsAreRefusedBeyondSixteenBits)
{
    TexteCuivre t;
    t.X = 32000;
    // 32000 + 1000 exceeds 32767, so the move is refused and X keeps its value.
    EXPECT_FALSE(t.Deplacer(1000, 0));
    EXPECT_EQ(t.X, 32000);
    // 32000 + 767 = 32767 fits exactly.
    EXPECT_TRUE(t.Deplacer(767, -5));
    EXPECT_EQ(t.X, 32767);
    EXPECT_EQ(t.Y, -5);
    // A half turn about (-32000, 0) would send X = 32767 to 2 x (-32000) - 32767 = -96767, so the
    // turn is refused.
    EXPECT_FALSE(t.TournerAutour(-32000, 0, 180));
    t.X = 100;
    t.Y = 0;
    // -90 about the origin takes (100, 0) to (0, -100) and sets the angle to -90.
    ASSERT_TRUE(t.TournerAutour(0, 0, -90));
    EXPECT_EQ(t.X, 0);
    EXPECT_EQ(t.Y, -100);
    EXPECT_EQ(t.angle, -90);
}
