// View geometry, scroll bars, layout, and the view settings held by the main window's menus.
#include "tests/editor/fenetre_essai.h"

#include "language/choix_langue.h"
#include "language/lng_module.h"
#include "language/pres.h"
#include "platform/app.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

class Vue : public ::testing::Test, public FenetreEssai {};

// ---- Scroll ranges and the visible window ----

TEST_F(Vue, PlancheQuiTientDansLeCanevas)
{
    Canevas(1000, 700);
    // Both bars stay disabled because the board fits on both axes: 804 < 1000 and 570 < 700.
    EXPECT_FALSE(t->TavrinBarreX->isEnabled());
    EXPECT_FALSE(t->TavrinBarreY->isEnabled());
    EXPECT_EQ(t->TavrinBarreX->value(), 0);
    EXPECT_EQ(t->TavrinBarreX->maximum(), 0);
    EXPECT_EQ(t->TavrinBarreY->maximum(), 0);
    EXPECT_EQ(t->Vue.LargeurImage, 804); // 6700 x 0.12
    EXPECT_EQ(t->Vue.HauteurImage, 570); // 4750 x 0.12
    EXPECT_EQ(t->Vue.OrigineVueX, 0);
    EXPECT_EQ(t->Vue.FenetreXMin, 0);
    // At this zoom the visible window is the whole board, 0 to 6700 by 0 to 4750, although the
    // canvas is larger.
    EXPECT_EQ(t->Vue.FenetreXMax, 6700);
    EXPECT_EQ(t->Vue.FenetreYMax, 4750);
}

TEST_F(Vue, PlancheAgranditDepasseLeCanevas)
{
    Canevas(1000, 700);
    t->Menu_ZoomPas_Click(3); // x 10: 1.2 pixel per mil
    EXPECT_FLOAT_EQ(t->Vue.CoefZoom, 1.2f);
    EXPECT_EQ(t->LabelZoom->text(), QStringLiteral("Zoom X 10"));
    EXPECT_TRUE(t->Menu_ZoomPas[3]->isChecked());
    EXPECT_FALSE(t->Menu_ZoomPas[0]->isChecked());
    EXPECT_TRUE(t->TavrinBarreX->isEnabled());
    EXPECT_EQ(t->TavrinBarreX->maximum(), 5867); // 6700 - 1000 / 1.2
    EXPECT_EQ(t->TavrinBarreX->pageStep(), 417); // half of 833.3 mil
    // Once the board overflows, the drawn image is one pixel larger than the canvas on each axis
    // (1001 for 1000, 701 for 700), and the visible edge comes from that width.
    EXPECT_EQ(t->Vue.LargeurImage, 1001);
    // 700 / 1.2 = 583.3 mil seen, so 4750 - 583.3 = 4166.7 rounds to 4167 and its half 291.7
    // rounds to 292.
    EXPECT_EQ(t->TavrinBarreY->maximum(), 4167); // 4750 - 700 / 1.2
    EXPECT_EQ(t->TavrinBarreY->pageStep(), 292);
    EXPECT_EQ(t->Vue.HauteurImage, 701);
    EXPECT_EQ(t->Vue.FenetreXMax, 834); // 1001 / 1.2
}

// The drawn width is the board's width times the single scale, rounded as a single: at 0.09
// pixel per mil, 50 mil make exactly 4.5, which goes to the even 4 (the widened 0.09 gives 4.5000002).
TEST_F(Vue, LaLargeurDessineeEstLeProduitSimpleArrondi)
{
    t->Doc.TailleX = 50;
    t->Doc.TailleY = 250;
    // The test relies on zoom step 0 taking its scale from CoefZoom1, so the click that follows
    // gives a scale of 0.09.
    t->Vue.CoefZoom1 = 0.09f;
    t->Menu_ZoomPas_Click(0);
    // The canvas is laid out after the board and the zoom change, so the image sizes are computed
    // from 50 x 250 mil.
    Canevas(1000, 700);
    EXPECT_EQ(t->Vue.LargeurImage, 4);
    EXPECT_EQ(t->Vue.HauteurImage, 22); // 22.5 to the even neighbour
}

// At zoom x 2 (0.24 pixel per mil) 807 pixels are 3362.5 mil as a single quotient (3362.50007
// as a double): the bar's maximum 6700 - 3362.5 and the visible window's edge (806 pixels
// drawn 807 wide) are halves, taken to the even neighbour.
struct CasQuotientSimple {
    // Canvas width in pixels, then the expected bar maximum and the expected right edge of the
    // visible window, in mil.
    int largeur;
    int maximum;
    int16_t fenetreXMax;
};

class QuotientSimple : public ::testing::TestWithParam<CasQuotientSimple>, public FenetreEssai {};

TEST_P(QuotientSimple, BarreEtFenetreVisible)
{
    const CasQuotientSimple& c = GetParam();
    // The expected values are derived from a 6700 mil board, so a different default must stop the
    // test here.
    ASSERT_EQ(t->Doc.TailleX, 6700);
    Canevas(c.largeur, 500);
    t->Menu_ZoomPas_Click(1);
    // An exact comparison: the half cases appear only with the single 0.24.
    ASSERT_EQ(t->Vue.CoefZoom, 0.24f);
    EXPECT_EQ(t->TavrinBarreX->maximum(), c.maximum);
    EXPECT_EQ(t->Vue.FenetreXMax, c.fenetreXMax);
}

// For 807: 6700 - 3362.5 = 3337.5 goes to the even 3338, and the edge 808 / 0.24 = 3366.7 gives
// 3367. For 806: 6700 - 3358.3 = 3341.7 gives 3342, and the edge 807 / 0.24 = 3362.5 goes to the
// even 3362.
INSTANTIATE_TEST_SUITE_P(Vue, QuotientSimple,
                         ::testing::Values(CasQuotientSimple { 807, 3338, 3367 },
                                           CasQuotientSimple { 806, 3342, 3362 }));

TEST_F(Vue, DeplacerLaBarreDeplaceLaFenetreEtRedessine)
{
    Canevas(1000, 700);
    t->Menu_ZoomPas_Click(3);
    // Cleared first, so the check below shows that moving the bar repainted the board.
    t->Vue.FantomeEfface = false;
    t->TavrinBarreX->setValue(1000);
    EXPECT_EQ(t->Vue.OrigineVueX, 1000);
    EXPECT_EQ(t->Vue.FenetreXMin, 1000);
    // 1000 + 834 mil visible at 1.2 pixel per mil.
    EXPECT_EQ(t->Vue.FenetreXMax, 1834);
    EXPECT_TRUE(t->Vue.FantomeEfface); // the board was repainted
    t->TavrinBarreY->setValue(200);
    EXPECT_EQ(t->Vue.OrigineVueY, 200);
    EXPECT_EQ(t->Vue.FenetreYMax, 784); // 701 / 1.2 + 200
}

TEST_F(Vue, DezoomerRameneLaBarreDansSaNouvellePlage)
{
    Canevas(1000, 700);
    t->Menu_ZoomPas_Click(3);
    // At x 10 this is 5867, far beyond the maximum the next zoom allows.
    t->TavrinBarreX->setValue(t->TavrinBarreX->maximum());
    t->Menu_ZoomPas_Click(1); // x 2: 0.24
    EXPECT_EQ(t->TavrinBarreX->maximum(), 2533); // 6700 - 1000 / 0.24
    // The value is brought down to the new maximum, and the origin of the view follows it.
    EXPECT_EQ(t->TavrinBarreX->value(), 2533);
    EXPECT_EQ(t->Vue.OrigineVueX, 2533);
    // The drawn width is one pixel more than the canvas, so the edge can pass the board slightly:
    // 2533 + 1001 / 0.24 = 6703.8.
    EXPECT_LE(t->Vue.FenetreXMax, 6700 + 5);
    // At 0.12 the 804 pixel image fits in 1000, so the bar returns to 0 and is disabled.
    t->Menu_ZoomPas_Click(0); // the whole board fits again
    EXPECT_EQ(t->TavrinBarreX->value(), 0);
    EXPECT_EQ(t->Vue.OrigineVueX, 0);
    EXPECT_FALSE(t->TavrinBarreX->isEnabled());
}

TEST_F(Vue, AgrandirLeCanevasAbaisseLeMaximum)
{
    Canevas(600, 400);
    t->Menu_ZoomPas_Click(3);
    t->TavrinBarreX->setValue(t->TavrinBarreX->maximum());
    const int avant = t->TavrinBarreX->maximum();
    // At x 10 the maximum goes from 6700 - 500 = 6200 to 6700 - 1000 = 5700, so the bar's value,
    // left at 6200, must come down.
    Canevas(1200, 400);
    EXPECT_LT(t->TavrinBarreX->maximum(), avant);
    EXPECT_EQ(t->TavrinBarreX->value(), t->TavrinBarreX->maximum());
    EXPECT_EQ(t->Vue.OrigineVueX, t->TavrinBarreX->maximum());
}

// ---- Layout ----

QRect EnTwips(const QWidget* w)
{
    // Converts each side of the geometry separately, with the X factor for x and width and the Y
    // factor for y and height, so it can be compared with sizes designed in twips.
    const QRect g = w->geometry();
    return QRect(platform::pixelsToTwipsX(g.x()), platform::pixelsToTwipsY(g.y()), platform::pixelsToTwipsX(g.width()),
                 platform::pixelsToTwipsY(g.height()));
}

TEST_F(Vue, LeCanevasGranditAvecLaFenetre)
{
    t->resize(1200, 900);
    t->Form_Resize();
    // How much the inner area grew in twips: each stretched control must grow by this same amount
    // beyond its designed size.
    const int32_t dW = t->ScaleWidth() + 130 - 9495;
    const int32_t dH = t->ScaleHeight() + 840 - 6885;
    // One pixel in twips is the tolerance, since the converted geometry is rounded to whole
    // pixels.
    const int tx = platform::twipsPerPixelX(), ty = platform::twipsPerPixelY();
    EXPECT_NEAR(EnTwips(t->ImagePCB).width(), 6612 + dW, tx);
    EXPECT_NEAR(EnTwips(t->ImagePCB).height(), 4995 + dH, ty);
    EXPECT_NEAR(EnTwips(t->TavrinBarreY).height(), 4995 + dH, ty);
    EXPECT_NEAR(EnTwips(t->TavrinBarreX).width(), 6612 + dW, tx);
    EXPECT_NEAR(EnTwips(t->OptionsMode[0]).height(), 5352 + dH, ty);
    EXPECT_NEAR(EnTwips(t->OptionsModeTxtCu).height(), 5352 + dH, ty);
    EXPECT_NEAR(EnTwips(t->Params).width(), 6975 + dW, tx);
    // The vertical bar stays at the canvas's right edge, the horizontal one under it.
    EXPECT_NEAR(t->TavrinBarreY->x(), t->ImagePCB->geometry().right() + 1, 1);
    EXPECT_NEAR(t->TavrinBarreX->y(), t->ImagePCB->geometry().bottom() + 1, 1);
    // The scroll ranges follow the new canvas.
    EXPECT_EQ(S().ScaleWidth(), t->ImagePCB->width());
    // The guides span the canvas.
    EXPECT_EQ(t->GuideH->X2(), t->ImagePCB->width());
    EXPECT_EQ(t->GuideV->Y2(), t->ImagePCB->height());
}

TEST_F(Vue, LesApercusOccupentLesQuartsDuCanevas)
{
    t->resize(1201, 901);
    t->Form_Resize();
    const QRect c = t->ImagePCB->geometry();
    // Integer halves: on an odd side the quarters leave the last pixel row or column uncovered
    // rather than overlapping.
    const int w2 = c.width() / 2, h2 = c.height() / 2;
    // Top-left is PrevCache, bottom-left PrevGauche, top-right PrevDessus and bottom-right
    // PrevFace.
    EXPECT_EQ(t->PrevCache->geometry(), QRect(c.left(), c.top(), w2, h2));
    EXPECT_EQ(t->PrevGauche->geometry(), QRect(c.left(), c.top() + h2, w2, h2));
    EXPECT_EQ(t->PrevDessus->geometry(), QRect(c.left() + w2, c.top(), w2, h2));
    EXPECT_EQ(t->PrevFace->geometry(), QRect(c.left() + w2, c.top() + h2, w2, h2));
}

// Smaller than designed in either dimension, or in both (about 624 x 403 pixels inside).
TEST_F(Vue, UneFenetrePlusPetiteQuePrevueGardeSaDerniereMiseEnPage)
{
    for (const QSize petite : {QSize(300, 200), QSize(1000, 200), QSize(300, 800)}) {
        SCOPED_TRACE(::testing::Message() << petite.width() << " x " << petite.height());
        // Each round starts from a known layout at 1000 x 800, so the shrink has a previous layout
        // to keep.
        t->resize(1000, 800);
        t->Form_Resize();
        const QRect avant = t->ImagePCB->geometry();
        t->resize(petite);
        t->Form_Resize();
        // Below the designed size, Form_Resize leaves the canvas and both bars exactly where they
        // were instead of shrinking them.
        EXPECT_EQ(t->ImagePCB->geometry(), avant);
        EXPECT_EQ(t->TavrinBarreX->geometry().width(), avant.width());
        EXPECT_EQ(t->TavrinBarreY->geometry().height(), avant.height());
    }
}

TEST_F(Vue, LaFenetreEstMontreeSansLEcranDeDemarrage)
{
    // The fixture's window starts visible, with the start-up window closed and the previews
    // hidden.
    EXPECT_TRUE(t->isVisible());
    EXPECT_FALSE(Pres::Instance().isVisible());
    EXPECT_FALSE(t->PrevFace->isVisible());
    EXPECT_FALSE(t->PrevAffiches);
}

// ---- Zoom, guides, previews ----

TEST_F(Vue, PasDeZoom)
{
    // Steps 0 to 3 are the base 0.12 times 1, 2, 5 and 10.
    const float attendus[4] = { 0.12f, 0.24f, 0.6f, 1.2f };
    const char* legendes[4] = { "Zoom X 1", "Zoom X 2", "Zoom X 5", "Zoom X 10" };
    for (int16_t i = 0; i < 4; ++i) {
        // Clicking by name and index drives the menu item the way a user would.
        t->Click(QStringLiteral("Menu_ZoomPas"), i);
        EXPECT_FLOAT_EQ(t->Vue.CoefZoom, attendus[i]);
        EXPECT_EQ(t->LabelZoom->text(), QString::fromLatin1(legendes[i]));
        // Exactly one step is checked after each click.
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(t->Menu_ZoomPas[size_t(j)]->isChecked(), i == j);
    }
}

TEST_F(Vue, ZoomDesApercusSeulementUneCoche)
{
    // Cleared so the last check shows that the preview zoom item only flips its own check mark.
    t->Vue.FantomeEfface = false;
    const bool avant = t->Menu_AffichageZoomPrev->isChecked();
    t->Click(QStringLiteral("Menu_AffichageZoomPrev"));
    EXPECT_NE(t->Menu_AffichageZoomPrev->isChecked(), avant);
    t->Click(QStringLiteral("Menu_AffichageZoomPrev"));
    EXPECT_EQ(t->Menu_AffichageZoomPrev->isChecked(), avant);
    EXPECT_FALSE(t->Vue.FantomeEfface); // no repaint
}

TEST_F(Vue, GuidesDeuxFoisReviennentCommeAvant)
{
    // The guides must be shown at the start for the toggle to be meaningful.
    ASSERT_TRUE(t->GuideV->isVisible());
    t->Click(QStringLiteral("Menu_AffichageGuide"));
    EXPECT_FALSE(t->Menu_AffichageGuide->isChecked());
    EXPECT_FALSE(t->GuideV->isVisible());
    EXPECT_FALSE(t->GuideH->isVisible());
    t->Click(QStringLiteral("Menu_AffichageGuide"));
    EXPECT_TRUE(t->GuideV->isVisible());
    EXPECT_TRUE(t->GuideH->isVisible());
}

// ---- Layers and component texts ----

TEST_F(Vue, CacherUnCalqueParMenuOuParEtiquette)
{
    t->Click(QStringLiteral("Menu_LayersNum"), 0);
    EXPECT_FALSE(t->Menu_LayersNum[0]->isChecked());
    EXPECT_FALSE(t->Vue.LayersVisibles[0]);
    // A hidden layer shows its colour as text on the labels' colour.
    EXPECT_EQ(t->LabelLayer[0]->CouleurTexte(), t->Vue.CouleursPref[0]);
    EXPECT_EQ(t->LabelLayer[0]->CouleurFond(), t->Vue.CouleursPref[24]);
    // Button 1 on the label undoes what the menu did.
    t->LabelLayer_MouseDown(0, 1, 0, 0, 0);
    EXPECT_TRUE(t->Menu_LayersNum[0]->isChecked());
    EXPECT_TRUE(t->Vue.LayersVisibles[0]);
    // Once the layer is shown again, the label's two colours swap back.
    EXPECT_EQ(t->LabelLayer[0]->CouleurTexte(), t->Vue.CouleursPref[24]);
    EXPECT_EQ(t->LabelLayer[0]->CouleurFond(), t->Vue.CouleursPref[0]);
    // The right button on a copper label toggles it too.
    t->LabelLayer_MouseDown(1, 2, 0, 0, 0);
    EXPECT_FALSE(t->Vue.LayersVisibles[1]);
}

struct CasCycle {
    int16_t label;
    int16_t shift;
    std::array<const char*, 3> legendes; // after each of three right clicks
};

// No fixture base here: each case builds its own window in the test body.
class CycleEtiquette : public ::testing::TestWithParam<CasCycle> {};

TEST_P(CycleEtiquette, TroisClicsDroitsReviennentAuDebut)
{
    FenetreEssai f;
    const CasCycle& c = GetParam();
    for (int i = 0; i < 3; ++i) {
        // Each right click moves the label's legend one step, and the shift value given in each
        // case reverses the direction.
        f.t->LabelLayer_MouseDown(c.label, 2, c.shift, 0, 0);
        EXPECT_EQ(f.t->LabelLayer[size_t(c.label)]->text(), QString::fromLatin1(c.legendes[size_t(i)])) << "click " << i;
    }
}

// Label 3 goes TXT, Ref, Val and back to TXT, the other way with shift 1; label 2 goes SOL, S1!,
// S2! and back to SOL, the other way with shift 2.
INSTANTIATE_TEST_SUITE_P(Cycles, CycleEtiquette,
                         ::testing::Values(CasCycle { 3, 0, { "Ref", "Val", "TXT" } },
                                           CasCycle { 3, 1, { "Val", "Ref", "TXT" } },
                                           CasCycle { 2, 0, { "S1!", "S2!", "SOL" } },
                                           CasCycle { 2, 2, { "S2!", "S1!", "SOL" } }));

TEST_F(Vue, TextesDesComposantsSansRedessinQuandTXTEstCache)
{
    // Hides layer 3 first, the TXT label, so the text commands that follow have nothing shown to
    // repaint.
    t->Menu_LayersNum_Click(3);
    t->Vue.FantomeEfface = false;
    t->Menu_TexteValeur_Click();
    EXPECT_FALSE(t->Vue.AfficherRef);
    EXPECT_TRUE(t->Vue.AfficherValeur);
    EXPECT_EQ(t->LabelLayer[3]->text(), QStringLiteral("Val"));
    // The text size is twice the menu index: 12 gives 24 and 4 gives 8.
    t->Menu_TexteT_Click(12);
    EXPECT_EQ(t->Vue.TailleTexteCompo, 24);
    EXPECT_FALSE(t->Vue.FantomeEfface);
    // Shown again, the same commands repaint.
    t->Menu_LayersNum_Click(3);
    t->Vue.FantomeEfface = false;
    t->Menu_TexteT_Click(4);
    EXPECT_EQ(t->Vue.TailleTexteCompo, 8);
    EXPECT_TRUE(t->Vue.FantomeEfface);
    // Items 4 to 12 of the size menu are checked as a group: only the chosen one is checked.
    for (int i = 4; i <= 12; ++i)
        EXPECT_EQ(t->Menu_TexteT[size_t(i)]->isChecked(), i == 4);
}

TEST_F(Vue, FiltreDesFaces)
{
    // Face 1, face 2 and all faces are exclusive choices, stored as 1, 2 and 0.
    t->Click(QStringLiteral("Menu_LayersCompoFace1"));
    EXPECT_EQ(t->Vue.FaceCompoVisible, 1);
    EXPECT_FALSE(t->Menu_LayersCompoTous->isChecked());
    t->Click(QStringLiteral("Menu_LayersCompoFace2"));
    EXPECT_EQ(t->Vue.FaceCompoVisible, 2);
    EXPECT_FALSE(t->Menu_LayersCompoFace1->isChecked());
    t->Click(QStringLiteral("Menu_LayersCompoTous"));
    EXPECT_EQ(t->Vue.FaceCompoVisible, 0);
    EXPECT_EQ(t->LabelLayer[2]->text(), QStringLiteral("SOL"));
}

TEST_F(Vue, TexteSurFondBlanc)
{
    ASSERT_FALSE(t->Menu_LayersTexteF->isChecked());
    // The opaque-text item and S().FontTransparent always hold opposite values.
    t->Click(QStringLiteral("Menu_LayersTexteF"));
    EXPECT_TRUE(t->Menu_LayersTexteF->isChecked());
    EXPECT_FALSE(S().FontTransparent);
    t->Click(QStringLiteral("Menu_LayersTexteF"));
    EXPECT_TRUE(S().FontTransparent);
}

struct CasTolerance {
    int16_t index;
    int16_t tolerance;
};

class Tolerance : public ::testing::TestWithParam<CasTolerance> {};

TEST_P(Tolerance, SeulementLaCocheEtLaDistance)
{
    FenetreEssai f;
    f.t->Vue.FantomeEfface = false;
    // Items 0 to 3 give the selection distances 0, 10, 50 and 100.
    f.t->Click(QStringLiteral("Menu_ToleranceVal"), GetParam().index);
    EXPECT_EQ(f.t->Vue.ToleranceSelection, GetParam().tolerance);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f.t->Menu_ToleranceVal[size_t(i)]->isChecked(), i == GetParam().index);
    EXPECT_FALSE(f.t->Vue.FantomeEfface); // not repainted
}

INSTANTIATE_TEST_SUITE_P(Valeurs, Tolerance,
                         ::testing::Values(CasTolerance { 0, 0 }, CasTolerance { 1, 10 }, CasTolerance { 2, 50 },
                                           CasTolerance { 3, 100 }));

TEST_F(Vue, ToleranceHorsMenuNeChangePasLaDistance)
{
    t->Menu_ToleranceVal_Click(1);
    // Index 7 is outside the four items, so the distance stays at the 10 set by item 1.
    t->Menu_ToleranceVal_Click(7);
    EXPECT_EQ(t->Vue.ToleranceSelection, 10);
}

// ---- Grid ----

struct CasPasVue {
    int16_t index;
    float pas;
    const char* legende; // after the grid word
};

class PasDeGrille : public ::testing::TestWithParam<CasPasVue> {};

TEST_P(PasDeGrille, PasEtLegende)
{
    FenetreEssai f;
    // The custom item, 7, takes its step from PasGrillePerso, so 25 mil is expected for it.
    f.t->Vue.PasGrillePerso = 25.0f;
    f.t->Click(QStringLiteral("Menu_GrillePas"), GetParam().index);
    EXPECT_FLOAT_EQ(f.t->Vue.PasGrille, GetParam().pas);
    EXPECT_EQ(f.t->LabelGrille->text(), QStringLiteral("Grid") + QString::fromUtf8(GetParam().legende));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(f.t->Menu_GrillePas[size_t(i)]->isChecked(), i == GetParam().index);
}

// Items 5 and 6 are metric: 1 mm is 39.370079 mil and 0.1 mm is 3.9370079 mil. Only the custom
// legend is written with a dot and one decimal.
INSTANTIATE_TEST_SUITE_P(Pas, PasDeGrille,
                         ::testing::Values(CasPasVue { 0, 100.0f, " 100 mil (2,54 mm)" }, CasPasVue { 1, 50.0f, " 50 mil (1,27 mm)" },
                                           CasPasVue { 2, 10.0f, " 10 mil (0,254 mm)" }, CasPasVue { 3, 5.0f, " 5 mil (0,127 mm)" },
                                           CasPasVue { 4, 1.0f, " 1 mil (0,0254 mm)" },
                                           CasPasVue { 5, 39.370079f, " 1 mm (39,37 mil)" },
                                           CasPasVue { 6, 3.9370079f, " 0,1 mm (3,937 mil)" },
                                           CasPasVue { 7, 25.0f, " 25.0 mil (0.635 mm)" }));

TEST_F(Vue, LegendesDuPasPersonnaliseEtDeLaGrilleAffichee)
{
    // 12.5 mil is 12.5 x 0.0254 = 0.3175 mm, shown as 0.318.
    t->Vue.PasGrillePerso = 12.5f;
    t->Vue.PasGrilleAff = 39.3700787f;
    // Rebuilds the custom item's legend and the grid display legend from the two steps set above.
    t->LabelGrilleADJ2();
    EXPECT_EQ(t->Menu_GrillePas[7]->text(), QStringLiteral("Custom 12.5 mil (0.318 mm)"));
    EXPECT_EQ(t->Menu_GrilleVisible->text(), QStringLiteral("Show the grid 39.37 mil (1.0 mm)"));
    // The grid label changes only when the custom item is the checked one.
    EXPECT_EQ(t->LabelGrille->text(), QStringLiteral("Grid 50 mil (1,27 mm)"));
}

TEST_F(Vue, CacherLaGrilleNeChangePasLeSaut)
{
    // Hiding the grid changes only the display: the snap step stays at the default 50 mil.
    t->Click(QStringLiteral("Menu_GrilleVisible"));
    EXPECT_FALSE(t->Menu_GrilleVisible->isChecked());
    EXPECT_FLOAT_EQ(t->Vue.PasGrille, 50.0f);
}

TEST_F(Vue, OrigineDeLaGrilleArmeLeClicSuivant)
{
    platform::ScriptedAnswers reponses;
    // The grid origin command opens Mess, and this queued answer closes it with Enter.
    reponses.push([](platform::Form& f) { f.PressEnter(); });
    const int32_t avant = t->EtatSouris;
    t->Click(QStringLiteral("Menu_GrilleOrigine"));
    EXPECT_EQ(reponses.shown(), QStringList { QStringLiteral("Mess") });
    EXPECT_TRUE(t->ClicSpecial);
    // The next click is armed as a special click in state 1, and the state it replaces is kept in
    // EtatSourisSauve.
    EXPECT_EQ(t->EtatSouris, 1);
    EXPECT_EQ(t->EtatSourisSauve, avant);
}

// ---- Mouse modes ----

TEST_F(Vue, ModesEtPanneaux)
{
    // Mode 3 gives state 3; mode 1 gives 0 and mode 0 gives 8, or 9 with the rectangle selection
    // style.
    t->ImModeSouris_MouseDown(3, 1, 0, 0, 0);
    EXPECT_EQ(t->ModeSouris, 3);
    EXPECT_EQ(t->EtatSouris, 3);
    EXPECT_TRUE(t->OptionsMode[3]->isVisible());
    EXPECT_FALSE(t->OptionsMode[0]->isVisible());
    EXPECT_FALSE(t->M_EditionCouper->isEnabled());
    // The chosen mode's button shows its ImMSS image, and the others show their ImMSU image.
    EXPECT_EQ(t->ImModeSouris[3]->surface().image(), t->ImMSS[3]);
    EXPECT_EQ(t->ImModeSouris[0]->surface().image(), t->ImMSU[0]);
    t->ImModeSouris_MouseDown(1, 1, 0, 0, 0);
    EXPECT_EQ(t->EtatSouris, 0);
    t->ImModeSouris_MouseDown(0, 1, 0, 0, 0);
    EXPECT_EQ(t->EtatSouris, 8);
    // Checking the rectangle style changes the state at once, without a new click on a mode.
    t->MM_SelectStyleRect->setChecked(true);
    EXPECT_EQ(t->EtatSouris, 9);
    t->ImModeSouris_MouseDown(0, 1, 0, 0, 0); // the same mode again: its idle state again
    EXPECT_EQ(t->EtatSouris, 9);
    EXPECT_EQ(t->MM_Explications->text(), LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("ModeSourisAdj1")));
    EXPECT_TRUE(t->M_EditionColler->isEnabled());
}

TEST_F(Vue, ModePlacementChoisitLeType)
{
    // Placement mode needs at least one type in the list.
    ASSERT_GT(t->MC_ListeID->count(), 0);
    t->ImModeSouris_MouseDown(2, 1, 0, 0, 0);
    ASSERT_NE(t->TypeCompoCourant, nullptr);
    EXPECT_EQ(t->TypeCompoCourant->ID_Alias, t->MC_ListeID->item(0)->text());
    // A stretchable type starts in state 5, any other type in state 7, and only a stretchable type
    // shows Label5.
    EXPECT_EQ(t->EtatSouris, t->TypeCompoCourant->Etirable ? 5 : 7);
    EXPECT_EQ(t->Label5->isVisible(), t->TypeCompoCourant->Etirable);
}

class ChangementDeModeRefuse : public ::testing::TestWithParam<std::pair<int16_t, int32_t>> {};

TEST_P(ChangementDeModeRefuse, PendantUneOperation)
{
    FenetreEssai f;
    // The pair is a mode and a state of an operation in progress within it.
    f.t->ModeSouris = GetParam().first;
    f.t->EtatSouris = GetParam().second;
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& m) { m.PressEnter(); });
    // Asking for mode 3 during the operation shows Mess and leaves both the mode and the state as
    // they were.
    f.t->ImModeSouris_MouseDown(3, 1, 0, 0, 0);
    EXPECT_EQ(reponses.shown(), QStringList { QStringLiteral("Mess") });
    EXPECT_EQ(f.t->ModeSouris, GetParam().first);
    EXPECT_EQ(f.t->EtatSouris, GetParam().second);
}

// States 11 and 12 in mode 0, and 13 and 16 in mode 1.
INSTANTIATE_TEST_SUITE_P(Etats, ChangementDeModeRefuse,
                         ::testing::Values(std::make_pair(int16_t(0), 11), std::make_pair(int16_t(0), 12),
                                           std::make_pair(int16_t(1), 13), std::make_pair(int16_t(1), 16)));

TEST_F(Vue, EtatDuPanneauPointeur)
{
    t->ImModeSouris_MouseDown(1, 1, 0, 0, 0);
    // The state is set directly, and AfficherEtat then lays out the pointer panel for it.
    t->EtatSouris = 15;
    t->AfficherEtat();
    EXPECT_FALSE(t->MR_Face->isHidden());
    EXPECT_TRUE(t->MR_Largeur->isHidden());
    EXPECT_FALSE(t->MR_Angle->isHidden());
    EXPECT_TRUE(t->MR_CoefPast->isHidden());
    EXPECT_EQ(t->MR_Explications->text(), LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("EP_DeplacerTexteCuivre")));
    // State 16 leaves the angle and the stretchable marker as they were.
    t->EtatSouris = 16;
    t->AfficherEtat();
    EXPECT_FALSE(t->MR_Angle->isHidden());
    EXPECT_FALSE(t->MR_CoefPast->isHidden());
    EXPECT_FALSE(t->Label3->isHidden());
    t->EtatSouris = 17;
    t->AfficherEtat();
    EXPECT_TRUE(t->MR_Angle->isHidden());
    EXPECT_FALSE(t->MR_LabelEti->isHidden());
    EXPECT_EQ(t->MR_Explications->text(), LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("EP_BougerPastille")));
    // A state without a line changes nothing.
    t->EtatSouris = 11;
    t->AfficherEtat();
    EXPECT_EQ(t->MR_Explications->text(), LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("EP_BougerPastille")));
}

// ---- Language ----

TEST_F(Vue, ComposantsEnFrancaisPuisEnAnglais)
{
    // The last row is chosen so the check below shows the selection kept, or brought within a
    // shorter list.
    t->MC_ListeCateg->setCurrentRow(t->MC_ListeCateg->count() - 1);
    const int position = t->MC_ListeCateg->currentRow();
    t->Click(QStringLiteral("Menu_LangueFrancais"));
    EXPECT_FALSE(t->Vue.LangueAnglaise);
    EXPECT_TRUE(t->Menu_LangueFrancais->isChecked());
    EXPECT_FALSE(t->Menu_LangueAnglais->isChecked());
    QStringList vues;
    for (int i = 0; i < t->MC_ListeCateg->count(); ++i)
        vues << t->MC_ListeCateg->item(i)->text();
    EXPECT_EQ(vues, t->ListeCategories);
    EXPECT_EQ(t->MC_ListeCateg->currentRow(), std::min(position, t->MC_ListeCateg->count() - 1));
    t->Click(QStringLiteral("Menu_LangueAnglais"));
    EXPECT_TRUE(t->Vue.LangueAnglaise);
    // In English the list shows the aliases instead of the names.
    EXPECT_EQ(t->MC_ListeCateg->item(0)->text(), t->ListeCategoriesAlias.first());
}

// Answers the language list by choosing the language of that name.
platform::ScriptedAnswers::Answer ChoisirLangue(const char* langue)
{
    // The lambda keeps only the pointer, so it must point to text that outlives the answer, as
    // string literals do.
    return [langue](platform::Form& f) {
        // The answer assumes the window shown is the language list.
        auto& choix = static_cast<LNG_Choix&>(f);
        // value(0) yields null when no item has that exact name, which leaves no item selected.
        choix.Liste_LNG->setCurrentItem(choix.Liste_LNG->findItems(QString::fromUtf8(langue), Qt::MatchExactly).value(0));
        choix.Cmd_OK_Click();
    };
}

TEST_F(Vue, ChangerDeLangueGardeLeNomDuDocumentDansLeTitre)
{
    const QString titre = QStringLiteral("Tavrin - /home/essai/circuit.tvd");
    t->DefinirCaption(titre);
    platform::ScriptedAnswers reponses;
    // Each language queues its answer before the click that opens the list, since the list is
    // answered when it is shown.
    for (const char* langue : { "Français", "English" }) {
        reponses.push(ChoisirLangue(langue));
        t->Click(QStringLiteral("Menu_LangueChanger"));
        EXPECT_EQ(NomLangue(), QString::fromUtf8(langue));
        EXPECT_EQ(t->Caption(), titre) << langue;
    }
}

// The captions of the start-up and of a new document are made of texts of the language:
// a language change makes them again in the new one.
TEST_F(Vue, ChangerDeLangueRefaitLesTitresSansDocument)
{
    const auto changer = [this](const char* langue) {
        // Each change gets its own queue, which goes away with the lambda's scope.
        platform::ScriptedAnswers reponses;
        reponses.push(ChoisirLangue(langue));
        t->Click(QStringLiteral("Menu_LangueChanger"));
    };
    changer("English");
    // The start-up caption is made in English, so the French text below can only come from it
    // being made again.
    t->SetCaption(t->CaptionDemarrage());
    changer("Français");
    EXPECT_EQ(t->Caption(),
              QStringLiteral("Tavrin - V4.29 (29/09/2018) - Dessin de circuits imprimés à la main - Logiciel gratuit"));
    {
        platform::ScriptedAnswers reponses;
        // A new document opens the project information window, which is cancelled here.
        reponses.push([](platform::Form& f) { f.Click(QStringLiteral("CD_Annuler")); }); // project information
        t->Click(QStringLiteral("Menu_FichierNouveau"));
    }
    EXPECT_EQ(t->Caption(), QStringLiteral("Tavrin - Dessin de circuits imprimés à la main - Logiciel gratuit"));
    changer("English");
    // The new document's caption is made again in English too.
    EXPECT_EQ(t->Caption(), QStringLiteral("Tavrin - Printed circuit boards drawn by hand - Freeware"));
}

TEST_F(Vue, ChangerDeLangueRetraduitTout)
{
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) {
        auto& choix = static_cast<LNG_Choix&>(f);
        choix.Liste_LNG->setCurrentItem(choix.Liste_LNG->findItems(QStringLiteral("Français"), Qt::MatchExactly).value(0));
        choix.Cmd_OK_Click();
    });
    t->Click(QStringLiteral("Menu_LangueChanger"));
    // Qualified: a test fixture of the same name may share this file's compile.
    EXPECT_EQ(::NomFichierLangue(), QStringLiteral("TavrinFR.LNG"));
    EXPECT_FALSE(t->Vue.LangueAnglaise);
    EXPECT_TRUE(t->Menu_LangueFrancais->isChecked());
    EXPECT_EQ(t->Ctl<QAction>(QStringLiteral("Menu_Fichier"))->text(), QStringLiteral("&Fichier"));
    EXPECT_EQ(t->LabelGrille->text(), QStringLiteral("Grille 50 mil (1,27 mm)"));
    // The shown grid keeps its default step of 100.0 mil, now with the French words.
    EXPECT_EQ(t->Menu_GrilleVisible->text(), QStringLiteral("Afficher quadrillage 100.0 mil (2.54 mm)"));
    EXPECT_EQ(t->MC_Face->itemText(3), QStringLiteral("Face 2 CMS (CU1)"));
    EXPECT_EQ(t->MR_Explications->text(), LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("EP_Rien")));
    EXPECT_EQ(t->MM_Explications->text(), LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("ModeSourisAdj2")));
    QStringList vues;
    for (int i = 0; i < t->MC_ListeCateg->count(); ++i)
        vues << t->MC_ListeCateg->item(i)->text();
    // The category list is shown again in the names, with no aliases.
    EXPECT_EQ(vues, t->ListeCategories);
}

} // namespace
