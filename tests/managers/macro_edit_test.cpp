// The macro-track dialog driven headless, its sketches by pixels, and the Macro menu of the
// main window.
#include "managers/macro_edit.h"

#include "language/lng_module.h"
#include "language/retraduction.h"
#include "managers/macro_calcul.h"
#include "platform/surface.h"
#include "tests/editor/fenetre_essai.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <array>
#include <gtest/gtest.h>

namespace {

// The main window as the dialog sees it: a clipboard, an undo list, a board size, colours.
class FausseFenetre : public FenetreMacro {
public:
    // Each clipboard accessor returns the fake's own list, so a test can seed it through Remplir
    // and then read what the dialog left there.
    ListeComposantsT& PressePapierComposantsMacro() override { return composants; }
    ListePistesT& PressePapierPistesMacro() override { return pistes; }
    ListeTextesCuivreT& PressePapierTextesMacro() override { return textes; }
    // Counting calls and emptying the undo list lets the OK case prove that the dialog resets
    // exactly once and that the single entry found afterwards was pushed after that reset.
    void ResetUndo() override
    {
        ++resets;
        ancien.clear();
    }
    ListePistesT& ListePisteAncienMacro() override { return ancien; }
    // The board is 6700 by 4750 mil, the same as in the direct meander cases, so the dialog's
    // corner meander can be checked against their 41 nodes and width of 11.
    int16_t TailleXMacro() const override { return 6700; }
    int16_t TailleYMacro() const override { return 4750; }
    // Each slot gets its own colour: slot 1 gives 0x000110 and slot 2 gives 0x000210, so no two
    // preferences read alike.
    int32_t CouleurPrefMacro(int Slot) const override { return 0x000100 * Slot + 0x10; }

    ListeComposantsT composants;
    ListePistesT pistes;
    ListeTextesCuivreT textes;
    ListePistesT ancien;
    int resets = 0;
};

class Dialogue : public ::testing::Test {
protected:
    // The French language file is copied and loaded before the form is loaded, and the captions
    // and messages expected below are the French ones.
    Dialogue()
    {
        dossiers.copyShipped(QStringLiteral("TavrinFR.LNG"));
        ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinFR.LNG")));
        f.Load();
    }

    // Something already in the clipboard and the undo list.
    void Remplir()
    {
        fen.composants.push_back(std::make_shared<Composant>());
        fen.textes.push_back(std::make_shared<TexteCuivre>());
        fen.pistes.push_back(std::make_shared<Piste>());
        fen.ancien.push_back(std::make_shared<Piste>());
    }

    // Members are built in declaration order, so fen must stay above f, which takes it by
    // reference when it is constructed.
    TempFolders dossiers;
    FausseFenetre fen;
    MacroEdit f { fen };
    // Each pushed answer runs, in push order, on the next form shown. A dialog that opens a
    // message box during a click hands the second answer to that box.
    platform::ScriptedAnswers reponses;
};

// Reads the body of a message form from its "Message" control.
QString TexteMess(platform::Form& m) { return m.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText(); }

} // namespace

// The capacitor hides both face options, since its plates take faces 1 and 2, as the OK case
// shows. Escape and Cancel both leave Tag empty, while MacroCourante still records the last panel
// opened.
TEST_F(Dialogue, OuvertureChoisitLePanneauEtLesFaces)
{
    bool facesVisibles = true;
    reponses.push([&](platform::Form& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Macro - Piste condensateur"));
        // Either face showing counts as a failure here, while the inductance case below needs
        // both.
        facesVisibles = f.Face[1]->isVisibleTo(&f) || f.Face[2]->isVisibleTo(&f);
        EXPECT_TRUE(f.CadreMacro[3]->isVisibleTo(&f));
        EXPECT_FALSE(f.CadreMacro[1]->isVisibleTo(&f));
        d.PressEscape();
    });
    f.show1(3);
    EXPECT_FALSE(facesVisibles);
    EXPECT_TRUE(f.Tag.isEmpty());

    reponses.push([&](platform::Form& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Macro - Piste inductance"));
        facesVisibles = f.Face[1]->isVisibleTo(&f) && f.Face[2]->isVisibleTo(&f);
        EXPECT_TRUE(f.CadreMacro[1]->isVisibleTo(&f));
        EXPECT_FALSE(f.CadreMacro[3]->isVisibleTo(&f));
        d.Click(QStringLiteral("ButAnnuler"));
    });
    f.show1(1);
    EXPECT_TRUE(facesVisibles);
    EXPECT_TRUE(f.Tag.isEmpty());
    EXPECT_EQ(f.MacroCourante(), 1);
}

TEST_F(Dialogue, UnitesConvertiesSurPlaceSansArrondi)
{
    // The default locale is switched by hand and restored at the end. Every check is an EXPECT, so
    // the restore still runs when one of them fails.
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // 10 and 30 mil become exactly 0.254 and 0.762 mm (10 x 0.0254), shown with the French comma,
    // and they become 10 and 30 again on the way back.
    f.M1_Unite[2]->setChecked(true);
    EXPECT_EQ(f.M1_TxtE->text(), QStringLiteral("0,254"));
    EXPECT_EQ(f.M1_TxtD->text(), QStringLiteral("0,762"));
    EXPECT_EQ(f.M1_TxtL->text(), QStringLiteral("4")); // not a length
    f.M1_Unite[1]->setChecked(true);
    EXPECT_EQ(f.M1_TxtE->text(), QStringLiteral("10"));
    EXPECT_EQ(f.M1_TxtD->text(), QStringLiteral("30"));

    // A disabled thickness is converted all the same; the captions take the unit.
    f.M3_Unite[2]->setChecked(true);
    // X shows 25,4 from 1000 mil, and the thickness shows 1,6002 from 63 mil.
    EXPECT_EQ(f.M3_TxtE->text(), QStringLiteral("1,6002"));
    EXPECT_EQ(f.M3_TxtX->text(), QStringLiteral("25,4"));
    EXPECT_EQ(f.M3_GeoLR[1]->text(), QStringLiteral("Largeur X (mm) ="));
    EXPECT_EQ(f.M3_Ep[3]->text(), QStringLiteral("Autre (mm) ="));
    f.M3_Unite[1]->setChecked(true);
    EXPECT_EQ(f.M3_GeoLR[1]->text(), QStringLiteral("Largeur X (mil) ="));

    // Letters only read 0.
    f.M2_TxtTX->setText(QStringLiteral("abc"));
    // Text that holds no number converts as 0, while TY, which is untouched, goes from 500 mil to
    // 12,7 mm.
    f.M2_Unite[2]->setChecked(true);
    EXPECT_EQ(f.M2_TxtTX->text(), QStringLiteral("0"));
    EXPECT_EQ(f.M2_TxtTY->text(), QStringLiteral("12,7"));
    QLocale::setDefault(avant);
}

// A number switched to the other unit and back shows as typed: every whole number, in both
// directions, under a locale with a decimal comma.
TEST_F(Dialogue, UnAllerRetourDUniteRendLeNombreTape)
{
    // Swedish uses a decimal comma, so the round trip has to parse what it printed under that
    // locale.
    const LocaleUtilisateur locale("sv_SE.UTF-8");
    const std::array<QLineEdit*, 4> champs { f.M2_TxtE, f.M2_TxtD, f.M2_TxtTX, f.M2_TxtTY };
    // A depart of 1 starts in mil and 2 starts in mm. 3 - depart picks the other radio, so each
    // pass goes there and back once.
    for (const int16_t depart : { 1, 2 }) {
        f.M2_Unite[size_t(depart)]->setChecked(true);
        int ecarts = 0;
        std::string premier;
        // Stepping by four, with one offset per field, gives every whole number from 0 to 30003 to
        // exactly one field.
        for (int v = 0; v <= 30000; v += int(champs.size())) {
            for (size_t k = 0; k < champs.size(); ++k)
                champs[k]->setText(QString::number(v + int(k)));
            f.M2_Unite[size_t(3 - depart)]->setChecked(true);
            f.M2_Unite[size_t(depart)]->setChecked(true);
            for (size_t k = 0; k < champs.size(); ++k) {
                const QString tape = QString::number(v + int(k));
                // All mismatches are counted, but only the first is described, which keeps the
                // failure message short.
                if (champs[k]->text() != tape && ++ecarts == 1)
                    premier = tape.toStdString() + " came back as " + champs[k]->text().toStdString();
            }
        }
        EXPECT_EQ(ecarts, 0) << (depart == 2 ? "typed in mm: " : "typed in mil: ") << premier;
    }
    // 9 mil is 0,2286 mm. It must come back as 9 and not as a rounded neighbour, on the spiral and
    // capacitor panels too.
    f.M1_TxtE->setText(QStringLiteral("9"));
    f.M1_Unite[2]->setChecked(true);
    EXPECT_EQ(f.M1_TxtE->text(), QStringLiteral("0,2286"));
    f.M1_Unite[1]->setChecked(true);
    EXPECT_EQ(f.M1_TxtE->text(), QStringLiteral("9"));
    f.M3_TxtX->setText(QStringLiteral("9"));
    f.M3_Unite[2]->setChecked(true);
    f.M3_Unite[1]->setChecked(true);
    EXPECT_EQ(f.M3_TxtX->text(), QStringLiteral("9"));
}

TEST_F(Dialogue, UnChangementDeLangueGardeLUniteEtLeTitre)
{
    // Showing the capacitor panel once sets the title that the retranslation is expected to
    // rebuild.
    reponses.push([](platform::Form& d) { d.PressEscape(); });
    f.show1(3);
    f.M3_Unite[2]->setChecked(true);
    dossiers.copyShipped(QStringLiteral("TavrinEN.LNG"));
    ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinEN.LNG")));
    TraduireFormes();
    EXPECT_EQ(f.M3_GeoLR[1]->text(), QStringLiteral("Width X (mil) =")); // what the translation alone gives
    // RetraduireFenetres names MacroEdit among the forms it redid. After it, the captions carry
    // the chosen mm unit again, along with the English title.
    EXPECT_TRUE(RetraduireFenetres({}).contains(QStringLiteral("MacroEdit")));
    EXPECT_EQ(f.M3_GeoLR[1]->text(), QStringLiteral("Width X (mm) ="));
    EXPECT_EQ(f.M3_Ep[3]->text(), QStringLiteral("Other (mm) ="));
    EXPECT_EQ(f.Caption(), QStringLiteral("Macro - Capacitor track"));
}

TEST_F(Dialogue, OptionsQuiChoisissentLesChamps)
{
    // The ratio option swaps the inputs: n becomes editable and its label shows, while TX and TY
    // are disabled and the TX label is hidden. The first check lets n be invisible only because
    // the panel itself is not shown.
    f.M2_Calcul[2]->setChecked(true);
    EXPECT_TRUE(f.M2_Txtn->isVisibleTo(&f) || !f.CadreMacro[2]->isVisibleTo(&f));
    EXPECT_TRUE(f.M2_Txtn->isEnabled());
    EXPECT_FALSE(f.M2_TxtTX->isEnabled());
    EXPECT_FALSE(f.M2_TxtTY->isEnabled());
    EXPECT_TRUE(f.M2_LblTX->isHidden());
    EXPECT_FALSE(f.M2_Lbln->isHidden());
    // Going back to the direct option reverses each of these.
    f.M2_Calcul[1]->setChecked(true);
    EXPECT_FALSE(f.M2_Txtn->isEnabled());
    EXPECT_TRUE(f.M2_Lbln->isHidden());
    EXPECT_TRUE(f.M2_TxtTX->isEnabled());

    // The capacitor starts with the typed width enabled and the ratio field disabled, and the
    // ratio option swaps them.
    EXPECT_TRUE(f.M3_TxtX->isEnabled());
    EXPECT_FALSE(f.M3_TxtXY->isEnabled());
    f.M3_GeoLR[2]->setChecked(true);
    EXPECT_FALSE(f.M3_TxtX->isEnabled());
    EXPECT_TRUE(f.M3_TxtXY->isEnabled());

    // Only the third thickness choice enables its field, and likewise only the third permittivity
    // choice enables its own.
    f.M3_Ep[3]->setChecked(true);
    EXPECT_TRUE(f.M3_TxtE->isEnabled());
    f.M3_Ep[2]->setChecked(true);
    EXPECT_FALSE(f.M3_TxtE->isEnabled());
    f.M3_Per[3]->setChecked(true);
    EXPECT_TRUE(f.M3_TxtP->isEnabled());
}

TEST_F(Dialogue, ChaqueTableauDOptionsEstUnGroupeASoi)
{
    // Checking one button in Face, M2_Connexion or M3_Ep clears only the first button of that same
    // array. Every other array keeps index 1 checked, and M1_TxtE keeps its 10, so no unit
    // conversion was set off.
    f.Face[2]->setChecked(true);
    f.M2_Connexion[3]->setChecked(true);
    f.M3_Ep[2]->setChecked(true);
    EXPECT_FALSE(f.Face[1]->isChecked());
    EXPECT_FALSE(f.M2_Connexion[1]->isChecked());
    EXPECT_FALSE(f.M3_Ep[1]->isChecked());
    // The other arrays keep their design choice.
    for (const auto* a : { &f.M1_Unite, &f.M2_Unite, &f.M2_Calcul, &f.M3_Unite, &f.M3_GeoLR })
        EXPECT_TRUE((*a)[1]->isChecked() && !(*a)[2]->isChecked());
    EXPECT_TRUE(f.M3_Per[1]->isChecked());
    EXPECT_EQ(f.M1_TxtE->text(), QStringLiteral("10"));
}

TEST_F(Dialogue, OKRemplaceLePressePapierParLesPlaques)
{
    Remplir();
    const auto ancienne = fen.pistes.front();
    reponses.push([](platform::Form& d) { d.Click(QStringLiteral("ButOK")); });
    f.show1(3);
    // Tag takes the panel number "3" and the form hides. Components and copper texts are cleared,
    // and the old track gives way to the two plates on faces 1 and 2.
    EXPECT_EQ(f.Tag, QStringLiteral("3"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(fen.composants.empty());
    EXPECT_TRUE(fen.textes.empty());
    ASSERT_EQ(fen.pistes.size(), 2u);
    EXPECT_NE(fen.pistes[0], ancienne);
    EXPECT_EQ(fen.pistes[0]->Face, 1);
    EXPECT_EQ(fen.pistes[1]->Face, 2);
    EXPECT_EQ(fen.resets, 1);
    // The undo list holds a copy of the first plate only.
    ASSERT_EQ(fen.ancien.size(), 1u);
    // A different pointer with equal contents shows that the undo entry is a copy, not a shared
    // plate.
    EXPECT_NE(fen.ancien[0], fen.pistes[0]);
    EXPECT_EQ(*fen.ancien[0], *fen.pistes[0]);
}

TEST_F(Dialogue, ProblemesListesEnUnMessageEtRienNeChange)
{
    Remplir();
    const ListePistesT avant = fen.pistes;
    QString texte, titre;
    bool resteOuvert = false;
    // The answer edits the fields and then clicks OK. The form stays visible with an empty Tag,
    // and only Escape closes it.
    reponses.push([&](platform::Form& d) {
        f.M1_TxtE->clear();
        f.M1_TxtD->setText(QStringLiteral("lettres"));
        f.M1_TxtL->clear();
        // "35 um" reads as 35, so CU raises no problem. E, D and L each get one err_Negatif line,
        // joined by "\n", in the panel's order.
        f.M1_TxtCU->setText(QStringLiteral("35 um")); // a number then letters reads the number
        d.Click(QStringLiteral("ButOK"));
        resteOuvert = d.isVisible();
        EXPECT_TRUE(f.Tag.isEmpty());
        d.PressEscape();
    });
    reponses.push([&](platform::Form& m) {
        texte = TexteMess(m);
        titre = m.Caption();
        m.Click(QStringLiteral("OK"));
    });
    f.show1(1);
    EXPECT_TRUE(resteOuvert);
    EXPECT_EQ(titre, QStringLiteral("Erreur"));
    const QString n = LNG_GetMsg("MacroEdit", "err_Negatif");
    EXPECT_EQ(texte, QStringLiteral("E%1\nD%1\nL%1\n").arg(n)) << texte.toStdString();
    EXPECT_TRUE(f.Tag.isEmpty());
    // Nothing in the clipboard, the undo list or the reset counter moves when generation is
    // refused.
    EXPECT_EQ(fen.pistes, avant);
    EXPECT_EQ(fen.composants.size(), 1u);
    EXPECT_EQ(fen.ancien.size(), 1u);
    EXPECT_EQ(fen.resets, 0);
    // What was typed stays for the next opening.
    EXPECT_EQ(f.M1_TxtD->text(), QStringLiteral("lettres"));
}

TEST_F(Dialogue, LaSpiraleSAnnonceAvantDEtreConstruite)
{
    QString titre, texte;
    // The information box with L and R comes up after OK and before the track reaches the
    // clipboard. Its title is the program name, not "Erreur".
    reponses.push([](platform::Form& d) { d.Click(QStringLiteral("ButOK")); });
    reponses.push([&](platform::Form& m) {
        titre = m.Caption();
        texte = TexteMess(m);
        m.Click(QStringLiteral("OK"));
    });
    // Checking face 2 first puts the single spiral track on face 2.
    f.Face[2]->setChecked(true);
    EXPECT_FALSE(f.Face[1]->isChecked());
    f.show1(1);
    EXPECT_EQ(titre, QStringLiteral("Tavrin"));
    EXPECT_TRUE(texte.startsWith(QStringLiteral("L = "))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral(" µH\nR = "))) << texte.toStdString();
    EXPECT_EQ(f.Tag, QStringLiteral("1"));
    ASSERT_EQ(fen.pistes.size(), 1u);
    EXPECT_EQ(fen.pistes[0]->Face, 2);
}

TEST_F(Dialogue, LeMeandreLitLaTailleDeLaCarte)
{
    reponses.push([](platform::Form& d) {
        // The answer receives the dialog itself, so it can be cast back to MacroEdit to fill the
        // meander fields before OK.
        auto& m = static_cast<MacroEdit&>(d);
        m.M2_TxtR->setText(QStringLiteral("0.5"));
        m.M2_TxtD->setText(QStringLiteral("10"));
        m.M2_Connexion[4]->setChecked(true);
        d.Click(QStringLiteral("ButOK"));
    });
    f.show1(2);
    EXPECT_EQ(f.Tag, QStringLiteral("2"));
    ASSERT_EQ(fen.pistes.size(), 1u);
    // With R 0.5 and D 10 typed and the corner placement, the track has the 41 nodes and width 11
    // of the direct corner meander.
    EXPECT_EQ(fen.pistes[0]->Liste_Noeud.size(), 41u);
    EXPECT_EQ(fen.pistes[0]->Largeur, 11);
}

// ---- Sketches -------------------------------------------------------------------------

namespace {
// Distinct colours let every pixel check tell which brush painted it. Blanc is the background, and
// Rouge marks the dimension lines.
constexpr int32_t Face1 = 0x112233, Face2 = 0x445566, CU1 = 0x00AA00, CU2 = 0xAA0000, CU12 = 0x0000AA;
constexpr int32_t Blanc = 0xFFFFFF, Rouge = 0x0000FF;
} // namespace

TEST(DessinerExempleMacro, SpiraleALaCouleurDeLaFace)
{
    platform::Surface s(130, 200); // unit 10 pixels
    DessinerExempleMacro(s, 1, 1, Face1, CU1, CU2, CU12);
    EXPECT_EQ(s.Point(65, 115), Face1); // first box of the spiral
    EXPECT_EQ(s.Point(30, 20), Rouge);  // the width's dimension line
    EXPECT_EQ(s.Point(35, 180), Rouge); // the spacing's dimension line
    EXPECT_EQ(s.Point(125, 195), Blanc);
    // Redrawing with the second face colour repaints the same box, so the spiral takes the face
    // colour and not a copper one.
    DessinerExempleMacro(s, 1, 1, Face2, CU1, CU2, CU12);
    EXPECT_EQ(s.Point(65, 115), Face2);
}

TEST(DessinerExempleMacro, MeandreSelonLePlacement)
{
    platform::Surface s(132, 168);
    DessinerExempleMacro(s, 2, 1, Face1, CU1, CU2, CU12); // unit 11: seven strands
    EXPECT_EQ(s.Point(44, 80), Face1);
    EXPECT_EQ(s.Point(108, 22), Rouge); // X arrow up to 10 units
    // On the same 132 by 168 surface, the diagonal and corner placements draw at different units,
    // so the pixel at x = 44 changes from strand to background.
    DessinerExempleMacro(s, 2, 4, Face1, CU1, CU2, CU12); // unit 12: nothing at x = 44 any more
    EXPECT_EQ(s.Point(44, 80), Blanc);
    EXPECT_EQ(s.Point(48, 100), Face1); // the return up the left side
    EXPECT_EQ(s.Point(106, 24), Rouge); // X arrow up to 9 units
    EXPECT_EQ(s.Point(115, 24), Blanc);
}

TEST(DessinerExempleMacro, PlaquesEtRedessinSurUneImageVierge)
{
    platform::Surface s(130, 200);
    DessinerExempleMacro(s, 1, 1, Face1, CU1, CU2, CU12);
    // After the resize, the earlier spiral box reads white, so nothing of the previous sketch
    // survives the redraw. The plates show CU12 at y 60, with CU1 and CU2 below it at y 109 and
    // 121.
    s.resize(110, 140); // unit 10
    DessinerExempleMacro(s, 3, 1, Face2, CU1, CU2, CU12);
    EXPECT_EQ(s.Point(70, 60), CU12);
    EXPECT_EQ(s.Point(70, 109), CU1);
    EXPECT_EQ(s.Point(70, 121), CU2);
    EXPECT_EQ(s.Point(65, 115), Blanc); // no trace of the spiral
    EXPECT_EQ(s.Point(70, 20), Rouge);  // X dimension line
}

// ---- The Macro menu ---------------------------------------------------------------------

namespace {
// FenetreEssai provides the main window t, and the scripted answers drive its dialogs and message
// boxes.
class MenuMacro : public ::testing::Test, public FenetreEssai {
protected:
    platform::ScriptedAnswers reponses;
};
} // namespace

TEST_F(MenuMacro, EntreesOffertes)
{
    // All three macro choices, spiral, meander and capacitor, must be enabled.
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(t->Ctl<QAction>(QStringLiteral("M_MacroChoix"), i)->isEnabled()) << i;
}

TEST_F(MenuMacro, AnnulerNeChangeNiLeModeNiLePressePapier)
{
    // Mode 3 is set first, so the cancel can be shown to leave both the mode and the state
    // untouched.
    t->ImModeSouris_MouseDown(3, 1, 0, 0, 0);
    const int32_t etat = t->EtatSouris;
    auto p = std::make_shared<Piste>();
    t->PressePapierPistes.push_back(p);
    reponses.push([](platform::Form& d) { d.PressEscape(); });
    // Escape on the dialog leaves the existing clipboard track in place, as the same pointer.
    t->M_MacroChoix_Click(3);
    EXPECT_EQ(t->ModeSouris, 3);
    EXPECT_EQ(t->EtatSouris, etat);
    ASSERT_EQ(t->PressePapierPistes.size(), 1u);
    EXPECT_EQ(t->PressePapierPistes[0], p);
}

TEST_F(MenuMacro, ConfirmerFinitEnSelectionMultipleAvecUnCollage)
{
    t->ImModeSouris_MouseDown(3, 1, 0, 0, 0);
    reponses.push([](platform::Form& d) { d.Click(QStringLiteral("ButOK")); });
    t->M_MacroChoix_Click(3);
    // Only the dialog appears, and the capacitor brings no information box. Mode 0 with state 11
    // then leaves the two plates following the pointer as a multiple selection ready to paste.
    EXPECT_EQ(reponses.shown(), QStringList { QStringLiteral("MacroEdit") });
    EXPECT_EQ(t->ModeSouris, 0);
    EXPECT_EQ(t->EtatSouris, 11);
    EXPECT_EQ(t->PressePapierPistes.size(), 2u);
    EXPECT_TRUE(t->PressePapierComposants.empty());
}

TEST_F(MenuMacro, RefuseQuandUnEnsembleSuitLePointeur)
{
    t->ImModeSouris_MouseDown(0, 1, 0, 0, 0);
    t->PressePapierPistes.push_back(std::make_shared<Piste>());
    // Pasting one clipboard track reaches state 11, the same state that a confirmed macro leaves.
    t->MM_Coller_Click();
    ASSERT_EQ(t->EtatSouris, 11);
    const auto p = t->PressePapierPistes[0];
    reponses.push([](platform::Form& m) { m.Click(QStringLiteral("OK")); });
    t->M_MacroChoix_Click(1);
    // In that state the macro choice shows only a message box, never the dialog, and neither the
    // state nor the clipboard changes.
    EXPECT_EQ(reponses.shown(), QStringList { QStringLiteral("Mess") });
    EXPECT_EQ(t->EtatSouris, 11);
    ASSERT_EQ(t->PressePapierPistes.size(), 1u);
    EXPECT_EQ(t->PressePapierPistes[0], p);
}

TEST_F(MenuMacro, FermeParSonCadreLeDialogueRepartDeZero)
{
    reponses.push([](platform::Form& d) {
        static_cast<MacroEdit&>(d).M3_TxtC->setText(QStringLiteral("47"));
        d.PressClose();
    });
    t->M_MacroChoix_Click(3);
    EXPECT_EQ(t->ModeSouris, 0); // the start-up mode, untouched
    EXPECT_NE(t->EtatSouris, 11);
    // Closing by the frame discards the dialog, so FenetreMacroEdit then returns one that shows
    // the default "1". The mode stays at its start-up 0, and state 11 is never entered.
    EXPECT_EQ(t->FenetreMacroEdit().M3_TxtC->text(), QStringLiteral("1"));

    // Hidden by Cancel, it keeps what was typed.
    reponses.push([](platform::Form& d) {
        static_cast<MacroEdit&>(d).M3_TxtC->setText(QStringLiteral("47"));
        d.PressEscape();
    });
    t->M_MacroChoix_Click(3);
    // Escape only hides the dialog, so the next opening finds the same form with 47 still typed.
    EXPECT_EQ(t->FenetreMacroEdit().M3_TxtC->text(), QStringLiteral("47"));
}
