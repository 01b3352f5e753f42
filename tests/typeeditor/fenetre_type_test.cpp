// The editor window driven headless: its load and close, the three view windows, their
// layout and drawing, the picture picker, the quick selection and the name layout.
#include "tests/typeeditor/editeur_essai.h"

#include "language/retraduction.h"
#include "model/bibliotheque_tvt.h"
#include "platform/surface.h"
#include "tests/support/double_clic.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cmath>

namespace {

class Fenetre : public EditeurEssai {
protected:
    // Writes the types as a library of the program folder and opens it.
    void OuvrirTypes(const ListeTypesT& types)
    {
        QFile f(Chemin(QStringLiteral("essai.tvt")));
        // ASSERT_TRUE returns from this helper only, not from the test, so a failed open skips the
        // write and the open but the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(OctetsFichierTVT(QStringLiteral("essai.tvt"), types));
        // The file is closed before Ouvrir so that every written byte is on disk when the library
        // is read back.
        f.close();
        Ouvrir(QStringLiteral("essai.tvt"));
    }
    // Tests below rely on this fixture's contents: type 0 is in the category Condensateurs with
    // two pads and one solid, type 1 is stretchable, and the quick selection lists two categories.
    void OuvrirTroisTypes()
    {
        CopierFixture(QStringLiteral("trois_types.tvt"));
        Ouvrir(QStringLiteral("trois_types.tvt"));
    }
    // Gives one of the three view windows, picked by its kind.
    TypeCompoEditVue& V(TypeCompoEditVue::Sorte s) { return e->Vue(s); }
};

} // namespace

TEST_F(Fenetre, OpensEmptyWithItsViewsAndReopensEmptyAfterAClose)
{
    // With no library open the caption is the new-library message.
    EXPECT_EQ(e->Caption(), LNG_GetMsg("TypeCompoEdit", "MeCaption2"));
    EXPECT_FALSE(e->Modifie());
    EXPECT_TRUE(e->M_AffichageAuto->isChecked());
    EXPECT_TRUE(e->M_Zoom[0]->isChecked());
    for (auto s : { TypeCompoEditVue::Face, TypeCompoEditVue::Dessus, TypeCompoEditVue::Gauche })
        EXPECT_TRUE(V(s).isVisible());
    // At the work area's top-left corner (the platform may keep a frame's width off it).
    EXPECT_LE(e->Left(), 30);
    EXPECT_LE(e->Top(), 30);

    // State is changed before the close (left view toggled, another zoom) so that the reopen
    // further down shows that it is reset.
    OuvrirTroisTypes();
    e->M_VueGauche_Click();
    e->M_Zoom_Click(5);
    e->M_FichierFermer_Click();
    // Closing unloads the window and hides its views with it.
    EXPECT_FALSE(e->IsLoaded());
    EXPECT_FALSE(V(TypeCompoEditVue::Face).isVisible());

    // Showing it again must bring every list, field, file name, view and zoom entry back to its
    // start state.
    e->Show(false);
    EXPECT_TRUE(e->Liste_TypeCompoEdit.empty());
    EXPECT_EQ(e->Choix_ID->count(), 0);
    EXPECT_EQ(e->Choix_Pastille->count(), 0);
    EXPECT_TRUE(e->Choix_PCal->text().isEmpty());
    EXPECT_TRUE(e->Choix_STX->text().isEmpty());
    EXPECT_TRUE(e->Choix_Categ->text().isEmpty());
    EXPECT_FALSE(e->Check_Patte->isChecked());
    EXPECT_TRUE(e->NomFichierBibliotheque().isEmpty());
    EXPECT_EQ(e->Caption(), LNG_GetMsg("TypeCompoEdit", "MeCaption2"));
    EXPECT_TRUE(e->M_VueGauche->isChecked());
    EXPECT_TRUE(V(TypeCompoEditVue::Gauche).isVisible());
    EXPECT_TRUE(e->M_Zoom[0]->isChecked());
    EXPECT_FALSE(e->M_Zoom[2]->isChecked());
}

// The close question: asked only for a library that holds types and changes.
struct CasFermeture {
    // Opens the three-type library before the close when true.
    bool types;
    // Marks the library changed before the close when true.
    bool modifie;
    const char* reponse; // nullptr: no question
    // The expected result of FermerTypeCompoEdit: true when the close is refused and everything
    // stays.
    bool refuse;
};

class Fermeture : public Fenetre, public ::testing::WithParamInterface<CasFermeture> {};

TEST_P(Fermeture, AsksOnlyWhenChangesWouldBeLost)
{
    const CasFermeture& c = GetParam();
    if (c.types)
        OuvrirTroisTypes();
    if (c.modifie)
        e->MarquerModifie();
    QString texte;
    // An answer is queued only where the question is expected; pending() at zero then shows that
    // the queued answer was used.
    if (c.reponse)
        reponses.push(RepondreMess(c.reponse, &texte));
    // FermerTypeCompoEdit returns true when the close was refused.
    EXPECT_EQ(e->FermerTypeCompoEdit(), c.refuse);
    EXPECT_EQ(reponses.pending(), 0);
    if (c.reponse) {
        EXPECT_EQ(texte, LNG_GetMsg("TypeCompoEdit", "FichierFermerMsg"));
    }
    // Window visibility, load state and the face view all follow the answer: kept on a refusal,
    // gone otherwise.
    EXPECT_EQ(e->isVisible(), c.refuse);
    EXPECT_EQ(e->IsLoaded(), c.refuse);
    EXPECT_EQ(V(TypeCompoEditVue::Face).isVisible(), c.refuse);
    // A refused close keeps the three types and the changed flag.
    if (c.refuse) {
        EXPECT_EQ(e->Liste_TypeCompoEdit.size(), 3u);
        EXPECT_TRUE(e->Modifie());
    } else {
        EXPECT_TRUE(e->Liste_TypeCompoEdit.empty());
    }
}

// In order: a changed but empty library closes without a question, an unchanged one with types
// too, Annuler refuses the close and OK accepts it.
INSTANTIATE_TEST_SUITE_P(Cas, Fermeture,
                         ::testing::Values(CasFermeture { false, true, nullptr, false },
                                           CasFermeture { true, false, nullptr, false },
                                           CasFermeture { true, true, "Annuler", true },
                                           CasFermeture { true, true, "OK", false }));

TEST_F(Fenetre, TheCloseBoxGoesThroughTheCloseQuestion)
{
    OuvrirTroisTypes();
    e->MarquerModifie();
    // The close box runs the same question: Annuler keeps the library loaded and shown, OK unloads
    // it and empties the list.
    reponses.push(RepondreMess("Annuler"));
    e->PressClose();
    EXPECT_TRUE(e->IsLoaded());
    EXPECT_TRUE(e->isVisible());
    reponses.push(RepondreMess("OK"));
    e->PressClose();
    EXPECT_FALSE(e->IsLoaded());
    EXPECT_TRUE(e->Liste_TypeCompoEdit.empty());
}

TEST_F(Fenetre, ViewsFillTheWorkAreaBesideTheEditorWithSquarePictures)
{
    // Closed first so that the next Show lays the views out against the work area set on the
    // following line.
    e->M_FichierFermer_Click();
    EspaceEcran().ZoneTravail = ZoneEcran { 0, 0, 12000, 9000 };
    e->Show(false);
    // The face view fills what the editor leaves right and below it; the top view sits above it
    // over the same width, the left view beside it over the same height. With W 4000 and H 3000
    // the face view is 8000 by 6000 at (4000, 3000).
    const int32_t W = e->Width(), H = e->Height();
    TypeCompoEditVue& f = V(TypeCompoEditVue::Face);
    TypeCompoEditVue& d = V(TypeCompoEditVue::Dessus);
    TypeCompoEditVue& g = V(TypeCompoEditVue::Gauche);
    EXPECT_EQ(f.Left(), W);
    EXPECT_EQ(f.Top(), H);
    EXPECT_EQ(f.Width(), 12000 - W);
    EXPECT_EQ(f.Height(), 9000 - H);
    EXPECT_EQ(d.Left(), W);
    EXPECT_EQ(d.Top() + d.Height(), H);
    EXPECT_EQ(d.Width(), f.Width());
    EXPECT_EQ(g.Left() + g.Width(), W);
    EXPECT_EQ(g.Top(), H);
    EXPECT_EQ(g.Height(), f.Height());
    // The top view's inner height and the left view's inner width are both min(W, H): 3000 for W
    // 4000 and H 3000.
    EXPECT_EQ(d.ScaleHeight(), g.ScaleWidth());
    EXPECT_EQ(d.ScaleHeight(), std::min(W, H));
}

TEST_F(Fenetre, ViewsKeepTheirSharedAxesTheSameLength)
{
    TypeCompoEditVue& f = V(TypeCompoEditVue::Face);
    TypeCompoEditVue& d = V(TypeCompoEditVue::Dessus);
    TypeCompoEditVue& g = V(TypeCompoEditVue::Gauche);
    // Resizing one view carries over to its neighbours on the shared axis: face and top share
    // their width, face and left share their height, and the top view's height equals the left
    // view's width.
    const int gw = g.width();
    f.resize(f.width() + 20, f.height());
    EXPECT_EQ(d.width(), f.width());
    // Twenty more in the top view's height gives twenty more in the left view's width.
    d.resize(d.width(), d.height() + 20);
    EXPECT_EQ(g.width(), gw + 20);
    EXPECT_EQ(g.height(), f.height());
    // Ten less in the left view's height reaches the face view, and the top view's height follows
    // the left view's width.
    g.resize(g.width(), g.height() - 10);
    EXPECT_EQ(f.height(), g.height());
    EXPECT_EQ(d.height(), g.width());
    // The picture box inside the view follows the view's size.
    EXPECT_EQ(f.ImageVue->width(), f.width());
    EXPECT_EQ(f.ImageVue->height(), f.height());
}

TEST_F(Fenetre, AViewClosedByItsBoxIsUncheckedAndComesBackAtItsDesignPlace)
{
    TypeCompoEditVue& d = V(TypeCompoEditVue::Dessus);
    // Closing a view by its own box also unchecks its menu entry.
    d.PressClose();
    EXPECT_FALSE(e->M_VueDessus->isChecked());
    EXPECT_FALSE(d.isVisible());
    e->M_VueDessus_Click();
    EXPECT_TRUE(e->M_VueDessus->isChecked());
    EXPECT_TRUE(d.isVisible());
    // When shown again the view is placed at fixed coordinates, whatever position it had before.
    EXPECT_EQ(d.Left(), 11760);
    EXPECT_EQ(d.Top(), 330);
    e->M_VueDessus_Click();
    EXPECT_FALSE(d.isVisible());
}

TEST_F(Fenetre, MinimisingHidesTheViewsAndRestoringShowsTheCheckedOnes)
{
    // Face is unchecked first, so the restore must bring back only the checked views.
    e->M_VueFace_Click();
    e->SetWindowState(1);
    // Form_Resize is called after each state change; it is where the views are hidden or shown
    // from the window state.
    e->Form_Resize();
    for (auto s : { TypeCompoEditVue::Face, TypeCompoEditVue::Dessus, TypeCompoEditVue::Gauche })
        EXPECT_FALSE(V(s).isVisible());
    e->SetWindowState(0);
    e->Form_Resize();
    EXPECT_FALSE(V(TypeCompoEditVue::Face).isVisible());
    EXPECT_TRUE(V(TypeCompoEditVue::Dessus).isVisible());
    EXPECT_TRUE(V(TypeCompoEditVue::Gauche).isVisible());
}

TEST_F(Fenetre, TheViewsDrawTheCurrentTypeWithItsCurrentPadMarked)
{
    TypeCompoEditVue& f = V(TypeCompoEditVue::Face);
    // Resized before the open so that the drawing done on open lands in a 300 pixel wide picture.
    f.resize(300, 200);
    OuvrirTroisTypes();
    const platform::Surface& s = f.ImageVue->surface();
    ASSERT_EQ(s.ScaleWidth(), 300);
    const auto& c = hote.vue.CouleursPref;
    // E = 0.12 pixel per mil; the centre of the view is (1250, 833) mil. Pad 2, current,
    // at (100, 0); pad 1 at (-50, 100).
    EXPECT_EQ(s.Point(162, 103), c[5]);
    EXPECT_EQ(s.Point(144, 115), c[0]);
    // The view from below and the view from the right were drawn too: their axes.
    const platform::Surface& d = V(TypeCompoEditVue::Dessus).ImageVue->surface();
    // Scans the top view's middle column for the green axis to show that this view was drawn as
    // well.
    bool axe = false;
    for (int y = 0; y < d.ScaleHeight() && !axe; ++y)
        axe = d.Point(d.ScaleWidth() / 2, y) == CouleurRGB(0, 255, 0);
    EXPECT_TRUE(axe);

    // Zoom 2 doubles the scale.
    e->M_Zoom_Click(2);
    // At zoom 2 the scale is 0.24, so pad 2's 100 mil go from 150+12 = 162 to 150+24 = 174, and
    // 162 is left as background.
    EXPECT_EQ(s.Point(174, 103), c[5]);
    EXPECT_EQ(s.Point(162, 103), s.BackColor);

    // Choosing the other pad marks it instead.
    e->Choix_Pastille->setCurrentRow(0);
    EXPECT_EQ(s.Point(174, 103), c[0]);
}

TEST_F(Fenetre, AnUncheckedViewIsNotDrawn)
{
    OuvrirTroisTypes();
    e->M_VueFace_Click();
    platform::Surface& s = V(TypeCompoEditVue::Face).ImageVue->surface();
    // A known colour is painted first; had the face view been drawn, its centre would differ.
    s.BackColor = 0x123456;
    s.Cls();
    e->M_AffichageTracer_Click();
    EXPECT_EQ(s.Point(s.ScaleWidth() / 2, s.ScaleHeight() / 2), 0x123456);
    // With no view checked nothing at all is drawn.
    e->M_VueDessus_Click();
    e->M_VueGauche_Click();
    platform::Surface& d = V(TypeCompoEditVue::Dessus).ImageVue->surface();
    d.BackColor = 0x123456;
    d.Cls();
    e->M_AffichageTracer_Click();
    EXPECT_EQ(d.Point(d.ScaleWidth() / 2, 1), 0x123456);
}

TEST_F(Fenetre, ChoosingInTheEnglishListSelectsTheSameFrenchEntry)
{
    OuvrirTroisTypes();
    // Setting the English list's index moves the French list to the same index and fills the
    // fields for that type.
    e->Choix_ID_Alias->setCurrentIndex(0);
    EXPECT_EQ(e->Choix_ID->currentIndex(), 0);
    EXPECT_EQ(e->Choix_Categ->text(), QStringLiteral("Condensateurs"));
    EXPECT_EQ(e->Choix_Pastille->count(), 2);
    EXPECT_EQ(e->Choix_Solide->count(), 1);
    // Type 1 is stretchable: its pad X field is disabled and the new-pad button hidden.
    e->Choix_ID->setCurrentIndex(1);
    EXPECT_EQ(e->Choix_ID_Alias->currentIndex(), 1);
    EXPECT_EQ(e->Label_Etirable->text(), LNG_GetMsg("TypeCompoEdit", "LabelEtirable_Etirable"));
    EXPECT_FALSE(e->Choix_PX->isEnabled());
    EXPECT_TRUE(e->CD_Pastille_Nouveau->isHidden());
}

TEST_F(Fenetre, TheRefreshShowsTheLastPadAndSolidInTheirFields)
{
    // After the open the last type is current, with its last pad and last solid in the fields.
    OuvrirTroisTypes();
    // Pad 2 of the last type: square, not drilled, no pin.
    EXPECT_EQ(e->Choix_PX->text(), QStringLiteral("100"));
    EXPECT_EQ(e->Choix_PCal->text(), QStringLiteral("90"));
    EXPECT_TRUE(e->Choix_PCalT->isHidden());
    EXPECT_TRUE(e->CD_Pastille_Bouger_TPlus->isHidden());
    EXPECT_FALSE(e->Check_Patte->isChecked());
    EXPECT_TRUE(e->Choix_PPX->isHidden());
    // Filling the fields on a refresh does not mark the library changed.
    EXPECT_FALSE(e->Modifie());
    // The segment: its two ends.
    EXPECT_EQ(e->Choix_SX->text(), QStringLiteral("150"));
    EXPECT_EQ(e->Choix_STX->text(), QStringLiteral("50"));
    // For a segment the X field is labelled as its first end.
    EXPECT_EQ(e->Label_SX->text(), QStringLiteral("X1 :"));
    // Pad 1 has a pin and a hole.
    e->Choix_Pastille->setCurrentRow(0);
    EXPECT_EQ(e->Choix_PCalT->text(), QStringLiteral("26"));
    EXPECT_FALSE(e->Choix_PCalT->isHidden());
    EXPECT_TRUE(e->Check_Patte->isChecked());
    EXPECT_FALSE(e->Choix_PPZ->isHidden());
    EXPECT_EQ(e->Choix_PPZ->text(), QStringLiteral("-120"));
    EXPECT_FALSE(e->Modifie());
    // The box: centre, bottom and sizes; its type's captions.
    e->Choix_Solide->setCurrentRow(0);
    EXPECT_EQ(e->Choix_SZ->text(), QStringLiteral("63"));
    EXPECT_EQ(e->Choix_STZ->text(), QStringLiteral("75"));
    EXPECT_EQ(e->Label_STX->text(), LNG_GetMsg("TypeCompoEdit", "Sol0_LabelSTX.Cap"));
    EXPECT_EQ(e->Choix_SCouleur3D->toolTip(),
              LNG_GetMsg("TypeCompoEdit", "Choix_SCouleur3D.TTT") + QStringLiteral(" [") + NomCouleur(255) +
                  QStringLiteral("]"));
    // The same colour value 255 is named in the tool tip and set as the button's background.
    EXPECT_EQ(TypeCompoEdit::CouleurFond(e->Choix_SCouleur3D), 255);
}

TEST_F(Fenetre, AVerticalCylinderHidesItsWidthAndAngle)
{
    OuvrirTroisTypes();
    // Type 0's solid hides its width and angle fields and the turn button while its height field
    // stays.
    e->Choix_ID->setCurrentIndex(0);
    EXPECT_TRUE(e->Choix_STY->isHidden());
    EXPECT_TRUE(e->Label_STY->isHidden());
    EXPECT_TRUE(e->Choix_SAngle->isHidden());
    EXPECT_FALSE(e->Choix_SAngle->isEnabled());
    EXPECT_TRUE(e->CD_Solide_Bouger_AnglePLus->isHidden());
    EXPECT_FALSE(e->Choix_STZ->isHidden());
    // Type 2's first solid shows width and angle and enables the turn.
    e->Choix_ID->setCurrentIndex(2);
    e->Choix_Solide->setCurrentRow(0);
    EXPECT_FALSE(e->Choix_STY->isHidden());
    EXPECT_TRUE(e->Choix_SAngle->isEnabled());
    EXPECT_FALSE(e->CD_Solide_Bouger_AnglePLus->isHidden());
}

// ---- Quick selection ----

class SelectionRapide : public Fenetre, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter picks the English side (true) or the French one (false): list, label and
    // handlers, so every test runs on both.
    bool Alias() const { return GetParam(); }
    QListWidget* Liste() const { return Alias() ? e->SelRapide_Liste_Alias : e->SelRapide_Liste; }
    QLabel* Label() const { return Alias() ? e->SelRapide_Label_Alias : e->SelRapide_Label; }
    void Cliquer() { Alias() ? e->Choix_Categ_Alias_Click() : e->Choix_Categ_Click(); }
    // Selects a row then calls the press handler directly, as a mouse press on that row would.
    void Presser(int ligne)
    {
        Liste()->setCurrentRow(ligne);
        Alias() ? e->SelRapide_Liste_Alias_MouseDown() : e->SelRapide_Liste_MouseDown();
    }
};

TEST_P(SelectionRapide, ACategoryThenAnIdMakesTheTypeCurrent)
{
    OuvrirTroisTypes();
    // The first stage lists the categories under the category prompt.
    Cliquer();
    ASSERT_FALSE(Liste()->isHidden());
    EXPECT_EQ(Label()->text(), LNG_GetMsg("TypeCompoEdit", "SelRapideChoixCateg"));
    ASSERT_EQ(Liste()->count(), 2);
    EXPECT_EQ(Liste()->item(0)->text(), Alias() ? QStringLiteral("Capacitors") : QStringLiteral("Condensateurs"));
    // A second click while it is open does nothing.
    Liste()->setCurrentRow(1);
    Cliquer();
    EXPECT_EQ(Liste()->currentRow(), 1);

    // The first press picks a category: the label shows it and the list now holds its IDs.
    Presser(0);
    EXPECT_FALSE(Liste()->isHidden());
    EXPECT_EQ(Label()->text(), Alias() ? QStringLiteral("Capacitors") : QStringLiteral("Condensateurs"));
    ASSERT_EQ(Liste()->count(), 2);
    EXPECT_EQ(Liste()->item(0)->text(), Alias() ? QStringLiteral("Capacitor 5mm") : QStringLiteral("Condensateur 5mm"));

    // The second press picks the ID: list and label hide and both ID lists move to that type.
    Presser(0);
    EXPECT_TRUE(Liste()->isHidden());
    EXPECT_TRUE(Label()->isHidden());
    EXPECT_EQ(e->Choix_ID->currentIndex(), 0);
    EXPECT_EQ(e->Choix_ID_Alias->currentIndex(), 0);
    EXPECT_EQ(e->Choix_Solide->count(), 1);
}

TEST_P(SelectionRapide, TheLaterOfTwoEqualTypesWinsAndAnEditingCommandClosesIt)
{
    // Types 0 and 2 carry the same names; picking "A" must make the later one current.
    OuvrirTypes({ Type("A", "K", "A", "K"), Type("B", "K", "B", "K"), Type("A", "K", "A", "K") });
    // Starting from type 1 keeps the result from being a leftover.
    e->Choix_ID->setCurrentIndex(1);
    Cliquer();
    Presser(0);
    Presser(0); // "A"
    EXPECT_EQ(e->Choix_ID->currentIndex(), 2);

    // A press with nothing selected changes nothing.
    Cliquer();
    // Row -1 is no selection; the press leaves the list at the category stage.
    Liste()->setCurrentRow(-1);
    Alias() ? e->SelRapide_Liste_Alias_MouseDown() : e->SelRapide_Liste_MouseDown();
    EXPECT_EQ(Label()->text(), LNG_GetMsg("TypeCompoEdit", "SelRapideChoixCateg"));
    // Opened on both sides, an editing command closes both.
    e->Choix_Categ_Click();
    e->Choix_Categ_Alias_Click();
    // An editing command, here the solid click, hides both open lists.
    e->Choix_Solide_Click();
    EXPECT_TRUE(e->SelRapide_Liste->isHidden());
    EXPECT_TRUE(e->SelRapide_Liste_Alias->isHidden());
}

// Under real events: the double click that picks a category only lists its IDs (the list
// refilled under the pointer takes no second press); the next click picks the type.
TEST_P(SelectionRapide, UnDoubleClicSurUneCategorieNeChoisitPasDeType)
{
    OuvrirTroisTypes();
    // Starting at type 2 makes the later pick of type 0 visible.
    e->Choix_ID->setCurrentIndex(2);
    Cliquer();
    QWidget* vue = Liste()->viewport();
    const QPoint ligne0 = Liste()->visualItemRect(Liste()->item(0)).center();
    // The double click leaves the type unchanged: its second press is not taken as a pick in the
    // refilled list.
    DoubleClic(vue, ligne0);
    EXPECT_FALSE(Liste()->isHidden());
    EXPECT_EQ(Label()->text(), Alias() ? QStringLiteral("Capacitors") : QStringLiteral("Condensateurs"));
    ASSERT_EQ(Liste()->count(), 2);
    EXPECT_EQ(e->Choix_ID->currentIndex(), 2);

    // A single click on the refilled list picks the type.
    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, Liste()->visualItemRect(Liste()->item(0)).center());
    EXPECT_TRUE(Liste()->isHidden());
    EXPECT_EQ(e->Choix_ID->currentIndex(), 0);
}

// false runs the French side, true the English side.
INSTANTIATE_TEST_SUITE_P(Langues, SelectionRapide, ::testing::Values(false, true));

TEST_F(Fenetre, APressOnTheCategoryOpensTheQuickSelectionAndOneOnTheWindowClosesIt)
{
    OuvrirTroisTypes();
    // Sends a bare left press at (5, 5) through the event system, so the widgets' own event
    // handling is exercised rather than a handler call.
    auto presser = [](QWidget* w) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
    };
    presser(e->Choix_Categ);
    EXPECT_FALSE(e->SelRapide_Liste->isHidden());
    // A press on the window itself closes the open list.
    presser(e.get());
    EXPECT_TRUE(e->SelRapide_Liste->isHidden());
}

TEST_F(Fenetre, AnEmptyLibraryOffersNoQuickSelection)
{
    // With no types neither list opens.
    e->Choix_Categ_Click();
    e->Choix_Categ_Alias_Click();
    EXPECT_TRUE(e->SelRapide_Liste->isHidden());
    EXPECT_TRUE(e->SelRapide_Liste_Alias->isHidden());
}

// ---- French and English names ----

struct CasBilingue {
    // When true the bilingual menu entry is triggered; otherwise only Bi_Adj lays the controls
    // out.
    bool bilingue;
    // The English-language setting applied before the layout.
    bool anglais;
    bool francaisVisible, anglaisVisible;
    // Expected width of the ID and quick-selection lists and left edge of the English category
    // field, in twips.
    int32_t largeur, gaucheAnglais;
};

class Bilingue : public Fenetre, public ::testing::WithParamInterface<CasBilingue> {};

TEST_P(Bilingue, LaysTheNameControlsOutForTheLanguagesShown)
{
    const CasBilingue& c = GetParam();
    hote.vue.LangueAnglaise = c.anglais;
    if (c.bilingue)
        e->M_Bilingue->trigger();
    else
        e->Bi_Adj();
    // Pixel positions and widths are turned into twips before comparing with the case values.
    auto twips = [](int px) { return platform::pixelsToTwipsX(px); };
    EXPECT_EQ(!e->Choix_ID->isHidden(), c.francaisVisible);
    EXPECT_EQ(!e->Choix_Categ->isHidden(), c.francaisVisible);
    EXPECT_EQ(!e->LabelFR->isHidden(), c.francaisVisible);
    EXPECT_EQ(!e->Choix_ID_Alias->isHidden(), c.anglaisVisible);
    EXPECT_EQ(!e->LabelEN->isHidden(), c.anglaisVisible);
    EXPECT_EQ(twips(e->Choix_ID->x()), 960);
    EXPECT_EQ(twips(e->Choix_ID->width()), c.largeur);
    EXPECT_EQ(twips(e->SelRapide_Liste->width()), c.largeur);
    EXPECT_EQ(twips(e->Choix_Categ_Alias->x()), c.gaucheAnglais);
    EXPECT_EQ(twips(e->SelRapide_Liste_Alias->width()), c.largeur);
}

// One language shows a single column 4455 wide; bilingual shows both languages, whatever the
// setting, in two columns of 2175 with the English one from 3300.
INSTANTIATE_TEST_SUITE_P(Cas, Bilingue,
                         ::testing::Values(CasBilingue { false, false, true, false, 4455, 1020 },
                                           CasBilingue { false, true, false, true, 4455, 1020 },
                                           CasBilingue { true, false, true, true, 2175, 3300 },
                                           CasBilingue { true, true, true, true, 2175, 3300 }));

TEST_F(Fenetre, ALanguageChangeRebuildsTheTextsTheWindowMakes)
{
    OuvrirTroisTypes();
    // The French file is loaded and French chosen, so the texts the window composes itself must
    // come out in French.
    dossiers.copyShipped(QStringLiteral("TavrinFR.LNG"));
    ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinFR.LNG")));
    hote.vue.LangueAnglaise = false;
    // TraduireForme applies the form's texts; RetraduireFenetres then rebuilds the texts the
    // window composes, such as the stretch label, pad names and tool tips.
    TraduireForme(e->Name());
    RetraduireFenetres({ QStringLiteral("TypeCompoEdit") });
    EXPECT_EQ(e->Label_Etirable->text(), LNG_GetMsg("TypeCompoEdit", "LabelEtirable_NonEtirable"));
    EXPECT_TRUE(e->Choix_Pastille->item(0)->text().startsWith(LNG_GetMsg("TypeCompoEdit", "ChoixPast1")));
    EXPECT_TRUE(e->Choix_SCouleur3D->toolTip().startsWith(LNG_GetMsg("TypeCompoEdit", "ChoixSCouleur3D.TTT")));
    // French and not bilingual: only the French ID list is shown.
    EXPECT_FALSE(e->Choix_ID->isHidden());
    EXPECT_TRUE(e->Choix_ID_Alias->isHidden());
}

// The caption keeps naming the library through a language change, in the new language:
// its path once it has a file, "new library" before.
class CaptionApresLangue : public Fenetre, public ::testing::WithParamInterface<bool> {};

TEST_P(CaptionApresLangue, KeepsTheLibraryInTheNewLanguage)
{
    const bool ouverte = GetParam();
    if (ouverte)
        OuvrirTroisTypes();
    // Read before the change, while the language is English.
    const QString anglais = e->Caption();
    dossiers.copyShipped(QStringLiteral("TavrinFR.LNG"));
    ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinFR.LNG")));
    TraduireForme(e->Name());
    RetraduireFenetres({ QStringLiteral("TypeCompoEdit") });
    if (ouverte) {
        // With a file the caption is the translated prefix followed by the library's path.
        EXPECT_EQ(e->Caption(), QStringLiteral("Editeur de composants - ") + Chemin(QStringLiteral("trois_types.tvt")));
        EXPECT_EQ(anglais, QStringLiteral("Component editor - ") + Chemin(QStringLiteral("trois_types.tvt")));
    } else {
        EXPECT_EQ(e->Caption(), LNG_GetMsg("TypeCompoEdit", "MeCaption2"));
        EXPECT_NE(e->Caption(), anglais);
    }
}

// Names the two instances after the state they test.
INSTANTIATE_TEST_SUITE_P(Cas, CaptionApresLangue, ::testing::Bool(),
                         [](const auto& i) { return i.param ? "LibraryOpened" : "NewLibrary"; });

// ---- Mirror and turn buttons: glyph and tool tip say what the picture shows ----

namespace {

// Where the drawing moved in the face view: the centre of the pixels that appeared minus
// that of the pixels that went, over the whole view or one side of the changed area.
struct Deplacement {
    // Came centre minus went centre; an item moved ten pixels down gives dy near +10.
    double dx = 0, dy = 0;      // whole view
    // A clockwise turn moves the right side down, since y grows downwards.
    double dyDroite = 0;        // right half only: positive when its pixels went down
};

// A changed pixel counts as come when its new colour is not background and as gone when its old
// colour was not, so a moved item gives one centre for each. The background is the before image's
// top-left pixel.
Deplacement Comparer(const QImage& avant, const QImage& apres)
{
    // Running sum of coordinates; the means are zero when empty, so an unchanged view gives no
    // movement.
    struct Somme {
        double x = 0, y = 0;
        int n = 0;
        void Ajouter(int px, int py) { x += px, y += py, ++n; }
        double X() const { return n ? x / n : 0; }
        double Y() const { return n ? y / n : 0; }
    };
    Somme venus, partis, tous;
    // The first pass finds the mean x of all changed pixels, which the second pass uses to split
    // left from right.
    for (int y = 0; y < avant.height(); ++y)
        for (int x = 0; x < avant.width(); ++x)
            if (avant.pixel(x, y) != apres.pixel(x, y))
                tous.Ajouter(x, y);
    Somme venusD, partisD;
    const QRgb fond = avant.pixel(0, 0);
    for (int y = 0; y < avant.height(); ++y)
        for (int x = 0; x < avant.width(); ++x) {
            const QRgb a = avant.pixel(x, y), b = apres.pixel(x, y);
            if (a == b)
                continue;
            // Right means right of that mean, not of the view's middle.
            const bool droite = x > tous.X();
            if (b != fond) {
                venus.Ajouter(x, y);
                if (droite)
                    venusD.Ajouter(x, y);
            }
            if (a != fond) {
                partis.Ajouter(x, y);
                if (droite)
                    partisD.Ajouter(x, y);
            }
        }
    // The right side's vertical move separates the two turns, where a whole-view dy would show
    // little.
    return { venus.X() - partis.X(), venus.Y() - partis.Y(), venusD.Y() - partisD.Y() };
}

// Expected movement of the drawing for each command.
enum class Sens { VersLeBas, VersLaGauche, Horaire, AntiHoraire };

struct CasGlyphe {
    // Object name of the button, used to find it and to name the case.
    const char* bouton;
    // The click handler run on the editor.
    void (TypeCompoEdit::*commande)();
    QString glyphe;
    Sens sens;
    const char* motsEN; // in the English tool tip
    const char* motsFR; // in the French one
    const char* contraire; // in neither
};

// Failure messages name the case by its button.
void PrintTo(const CasGlyphe& c, std::ostream* os) { *os << c.bouton; }

class Glyphes : public Fenetre, public ::testing::WithParamInterface<CasGlyphe> {};

TEST_P(Glyphes, SayWhatTheCommandDoesToThePicture)
{
    const CasGlyphe& c = GetParam();
    // One pad and a long box, both off-centre, so every mirror or turn changes visible pixels.
    auto t = Type("T", "C", "T", "C");
    // A pad above and right of the origin, a long flat box along X at the origin.
    t->AddPastille(150, -150, 1, 60, 20);
    t->AddSolide(0, 0, 50, 800, 80, 100, 0, 0, 0);
    OuvrirTypes({ t });
    TypeCompoEditVue& f = V(TypeCompoEditVue::Face);
    f.resize(400, 300);
    // Drawn once before the snapshot so that it holds the current picture; copy() keeps it apart
    // from later drawing.
    e->M_AffichageTracer_Click();
    const QImage avant = f.ImageVue->surface().image().copy();
    (e.get()->*c.commande)();
    const QImage apres = f.ImageVue->surface().image().copy();
    const Deplacement d = Comparer(avant, apres);
    switch (c.sens) {
    case Sens::VersLeBas:
        // More than 5 pixels along the expected axis and under 2 along the other.
        EXPECT_GT(d.dy, 5);
        EXPECT_LT(std::abs(d.dx), 2);
        break;
    case Sens::VersLaGauche:
        EXPECT_LT(d.dx, -5);
        EXPECT_LT(std::abs(d.dy), 2);
        break;
    case Sens::Horaire: EXPECT_GT(d.dyDroite, 2); break;
    case Sens::AntiHoraire: EXPECT_LT(d.dyDroite, -2); break;
    }

    // The glyph is checked once; the tool tip after loading each language file.
    auto* b = e->Ctl<QPushButton>(QString::fromLatin1(c.bouton));
    EXPECT_EQ(b->text(), c.glyphe);
    for (const auto& [fichier, mots] : { std::pair { "TavrinEN.LNG", c.motsEN }, std::pair { "TavrinFR.LNG", c.motsFR } }) {
        dossiers.copyShipped(QString::fromLatin1(fichier));
        ASSERT_TRUE(ChargerLangue(Chemin(QString::fromLatin1(fichier))));
        TraduireForme(e->Name());
        EXPECT_TRUE(b->toolTip().contains(QString::fromUtf8(mots))) << fichier << ": " << b->toolTip().toStdString();
        // The opposite word must appear in neither tip: "anti" for the clockwise button, as
        // "anticlockwise" itself contains "clockwise".
        EXPECT_FALSE(b->toolTip().contains(QString::fromUtf8(c.contraire))) << fichier;
    }
}

// Each case: button, command, glyph, expected move, words in the English and French tips, and a
// word that must appear in neither.
INSTANTIATE_TEST_SUITE_P(
    TypeEditor, Glyphes,
    ::testing::Values(
        CasGlyphe { "Inverser", &TypeCompoEdit::Inverser_Click, QStringLiteral("\u21D5"), Sens::VersLeBas,
                    "top to bottom", "de haut en bas", "gauche" },
        CasGlyphe { "Inverser2", &TypeCompoEdit::Inverser2_Click, QStringLiteral("\u21D4"), Sens::VersLaGauche,
                    "left to right", "de gauche à droite", "haut" },
        CasGlyphe { "CD_Solide_Bouger_AnglePLus", &TypeCompoEdit::CD_Solide_Bouger_AnglePLus_Click,
                    QStringLiteral("\u21BB"), Sens::Horaire, "clockwise", "sens horaire", "anti" },
        CasGlyphe { "CD_Solide_Bouger_AngleMoins", &TypeCompoEdit::CD_Solide_Bouger_AngleMoins_Click,
                    QStringLiteral("\u21BA"), Sens::AntiHoraire, "anticlockwise", "sens antihoraire", "direct" }),
    [](const auto& i) { return std::string(i.param.bouton); });

} // namespace

// ---- The picker ----

TEST(ChoixImg, AnswersTheClickedPictureOrMinusOne)
{
    TypeCompoEditChoixImg p;
    // Each pushed answer acts on the form shown by the next Choisir.
    platform::ScriptedAnswers r;
    int prepares = 0;
    // Counts the calls; Choisir calls it for each picture box it shows.
    auto preparer = [&](platform::PictureBox&, int16_t) { ++prepares; };
    r.push([](platform::Form& f) { static_cast<TypeCompoEditChoixImg&>(f).Choix_Click(5); });
    EXPECT_EQ(p.Choisir(0, 0, preparer), 5);
    // Eight boxes prepared, one per choice.
    EXPECT_EQ(prepares, 8);
    // Closing by the box or hiding the form both answer -1.
    r.push([](platform::Form& f) { f.PressClose(); });
    EXPECT_EQ(p.Choisir(0, 0, preparer), -1);
    r.push([](platform::Form& f) { f.Hide(); });
    EXPECT_EQ(p.Choisir(0, 0, preparer), -1);
    // Top row 0 to 3, bottom row 4 to 7.
    EXPECT_EQ(p.Choix[4]->y(), p.Choix[7]->y());
    EXPECT_GT(p.Choix[4]->y(), p.Choix[0]->y());
    EXPECT_EQ(p.Choix[4]->x(), p.Choix[0]->x());
}
