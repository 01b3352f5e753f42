// The editor's commands on pads, pins, solids and whole types driven through the window:
// typed fields and their commits, the step and move buttons, new and delete, the two type
// pickers, the solid's colour, and whole-type commands saved and read back.
#include "tests/typeeditor/editeur_essai.h"

#include "language/couleur_choix.h"
#include "model/bibliotheque_tvt.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// Background colours a field takes: white once its text is committed, light red (255, 204, 204)
// while it is typed and not yet committed.
constexpr int32_t Blanc = 0xFFFFFF;
constexpr int32_t RougeClair = CouleurRGB(255, 204, 204);

// The library of tests/fixtures/typeeditor/trois_types.tvt, its last type current: pad 1
// round and drilled at (-50, 100) with a pin, pad 2 square at (100, 0); a box and a segment.
class Commandes : public EditeurEssai {
protected:
    Commandes()
    {
        CopierFixture(QStringLiteral("trois_types.tvt"));
        Ouvrir(QStringLiteral("trois_types.tvt"));
    }
    // Pads and solids are numbered from 1 here, as in the window's lists: P(1) is element 0 of the
    // current type's pad list.
    TypeCompo& T() { return *e->TypeCompoEnCours(); }
    Pastille& P(int n) { return T().Liste_Pastille[size_t(n - 1)]; }
    Solide& S(int n) { return T().Liste_Solide[size_t(n - 1)]; }
    // Types a text into a field as a user would, then presses Enter.
    void Taper(QLineEdit* champ, const QString& texte)
    {
        // Each character goes in as a key press with no key code, only its text, and that must
        // turn the field light red; Enter then commits the value and must turn it white again.
        champ->clear();
        for (QChar c : texte) {
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(champ, &k);
        }
        EXPECT_EQ(TypeCompoEdit::CouleurFond(champ), RougeClair);
        QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(champ, &entree);
        EXPECT_EQ(TypeCompoEdit::CouleurFond(champ), Blanc);
    }
    // Commits a text written into a field, as the buttons do.
    void Valider(QLineEdit* champ, const QString& texte, void (TypeCompoEdit::*h)(int16_t))
    {
        // Calls the key handler with 13, the carriage-return code, so the text is committed
        // without key events and without Taper's colour checks.
        champ->setText(texte);
        (e.get()->*h)(13);
    }
};

} // namespace

TEST_F(Commandes, TypedPadFieldsAreReadLimitedAndShownAgain)
{
    // Values are brought into range when committed and the field is rewritten: 5 becomes 10, the
    // minus of -120 does not survive, -30000 leaves X at 100, and "12abc" is read as 12.
    Taper(e->Choix_PCal, QStringLiteral("5"));
    EXPECT_EQ(P(2).Calibre, 10);
    EXPECT_EQ(e->Choix_PCal->text(), QStringLiteral("10"));
    EXPECT_TRUE(e->Modifie());
    EXPECT_TRUE(e->Choix_Pastille->item(1)->text().endsWith(LNG_GetMsg("TypeCompoEdit", "Calibre") + " 10"));
    Taper(e->Choix_PCal, QStringLiteral("-120"));
    EXPECT_EQ(P(2).Calibre, 120);
    Taper(e->Choix_PX, QStringLiteral("-30000"));
    EXPECT_EQ(P(2).X, 100);
    Taper(e->Choix_PY, QStringLiteral("12abc"));
    EXPECT_EQ(P(2).Y, 12);
    EXPECT_EQ(e->Choix_PY->text(), QStringLiteral("12"));

    // Pad 1: its hole and its pin.
    e->Choix_Pastille->setCurrentRow(0);
    Taper(e->Choix_PCal, QStringLiteral("30"));
    EXPECT_EQ(P(1).CalibreT, 26); // the hole is looked at only when it is committed
    Taper(e->Choix_PCalT, QStringLiteral("60"));
    // 60 is cut to 24, which is 0.8 x 30, the diameter just committed.
    EXPECT_EQ(P(1).CalibreT, 24);
    Taper(e->Choix_PPZ, QStringLiteral("-200"));
    EXPECT_EQ(T().Liste_Patte[0].Z, -200);
    // The pin's Z shows as the third coordinate in the pad's entry.
    EXPECT_TRUE(e->Choix_Pastille->item(0)->text().endsWith(QStringLiteral("(-50; 100; -200)")));
    // Choosing another pad keeps a light red field as it was.
    e->Choix_PX->setText(QStringLiteral("7"));
    e->Choix_PX_KeyPress('7');
    e->Choix_Pastille->setCurrentRow(1);
    EXPECT_EQ(TypeCompoEdit::CouleurFond(e->Choix_PX), RougeClair);
}

// Only a key that changes the text makes a field "typed, not committed".
TEST_F(Commandes, KeysThatLeaveTheTextAsItIsDoNotRedden)
{
    struct Cas {
        const char* nom;
        Qt::Key touche;
        const char* texte;
        bool rouge;
    };
    for (QLineEdit* champ : { e->Choix_PX, e->Choix_SAngle }) {
        for (const Cas& c : { Cas { "Tab", Qt::Key_Tab, "\t", false }, Cas { "Backtab", Qt::Key_Backtab, "", false },
                              Cas { "Left", Qt::Key_Left, "", false }, Cas { "Home", Qt::Key_Home, "", false },
                              Cas { "Shift", Qt::Key_Shift, "", false }, Cas { "Digit", Qt::Key_4, "4", true },
                              Cas { "Backspace", Qt::Key_Backspace, "\b", true } }) {
            // Each case starts from a white field with the cursor at the end, so Backspace removes
            // a character while Left and Home only move the cursor.
            TypeCompoEdit::DefinirCouleurFond(champ, Blanc);
            champ->setCursorPosition(int(champ->text().size()));
            const QString avant = champ->text();
            QKeyEvent k(QEvent::KeyPress, c.touche, Qt::NoModifier, QString::fromLatin1(c.texte));
            QCoreApplication::sendEvent(champ, &k);
            EXPECT_EQ(champ->text() != avant, c.rouge) << champ->objectName().toStdString() << " " << c.nom;
            EXPECT_EQ(TypeCompoEdit::CouleurFond(champ), c.rouge ? RougeClair : Blanc)
                << champ->objectName().toStdString() << " " << c.nom;
        }
    }
}

TEST_F(Commandes, EnterWithoutACurrentPadOnlyWhitensTheField)
{
    // Two deletions leave the current type with no pad. With the save action disabled Modifie
    // reads false, so the Enter that follows must not set it again.
    e->CD_Pastille_Supprimer_Click();
    e->CD_Pastille_Supprimer_Click();
    ASSERT_EQ(e->Choix_Pastille->count(), 0);
    e->M_FichierEnregistrer->setEnabled(false);
    Taper(e->Choix_PCal, QStringLiteral("50"));
    EXPECT_FALSE(e->Modifie());
}

TEST_F(Commandes, PadStepButtonsGoThroughTheFields)
{
    Valider(e->Choix_PCal, QStringLiteral("60"), &TypeCompoEdit::Choix_PCal_KeyPress);
    // From 60 the diameter steps go 70, 80, then 100.
    for (int16_t attendu : { 70, 80, 100 }) {
        e->CD_Pastille_Bouger_ZPlus_Click();
        EXPECT_EQ(P(2).Calibre, attendu);
    }
    Valider(e->Choix_PCal, QStringLiteral("30"), &TypeCompoEdit::Choix_PCal_KeyPress);
    e->M_FichierEnregistrer->setEnabled(false);
    // Already at 30, the step down leaves 30, yet the library is still marked changed.
    e->CD_Pastille_Bouger_ZMoins_Click();
    EXPECT_EQ(P(2).Calibre, 30);
    EXPECT_TRUE(e->Modifie());

    // A typed, uncommitted value counts.
    e->Choix_PX->setText(QStringLiteral("29990"));
    // The step leaves X at 100 and puts 100 back in the field in place of 29990; Y then steps from
    // 0 to -50.
    e->CD_Pastille_Bouger_XPlus_Click();
    EXPECT_EQ(P(2).X, 100);
    EXPECT_EQ(e->Choix_PX->text(), QStringLiteral("100"));
    e->CD_Pastille_Bouger_YMoins_Click();
    EXPECT_EQ(P(2).Y, -50);

    // The hole of pad 1: one step up to 32 is more than 0.8 x 30 once the diameter is 30.
    e->Choix_Pastille->setCurrentRow(0);
    // The first step, 26 to 32, is allowed against the fixture's diameter. Once 30 is committed
    // the limit is 24, so a step up changes nothing and does not mark the library, and a step down
    // gives 26, which is cut to 24.
    e->CD_Pastille_Bouger_TPlus_Click();
    EXPECT_EQ(P(1).CalibreT, 32);
    Valider(e->Choix_PCal, QStringLiteral("30"), &TypeCompoEdit::Choix_PCal_KeyPress);
    e->M_FichierEnregistrer->setEnabled(false);
    e->CD_Pastille_Bouger_TPlus_Click();
    EXPECT_EQ(P(1).CalibreT, 32);
    EXPECT_FALSE(e->Modifie());
    e->CD_Pastille_Bouger_TMoins_Click();
    EXPECT_EQ(P(1).CalibreT, 24); // 26, committed against a diameter of 30
    // Moving a pad leaves its pin where it was.
    e->CD_Pastille_Bouger_XPlus_Click();
    // X steps from -50 to 0 by the same 50.
    EXPECT_EQ(P(1).X, 0);
    EXPECT_EQ(T().Liste_Patte[0].X, -50);
}

TEST_F(Commandes, NewAndDeletedPadsKeepEachPinOnItsPad)
{
    // Both new pads are added after the type's two and made current, with the default values
    // listed and no pin; checking the box gives the new pad a pin numbered 4.
    e->Choix_ID->setCurrentIndex(0); // two pads, each with its pin
    e->CD_Pastille_Nouveau_Click();
    e->CD_Pastille_Nouveau_Click();
    ASSERT_EQ(T().Liste_Pastille.size(), 4u);
    EXPECT_EQ(e->Choix_Pastille->currentRow(), 3);
    EXPECT_EQ(P(4), (Pastille { 1, 80, 26, 0, 0 }));
    EXPECT_FALSE(e->Check_Patte->isChecked());
    e->Check_Patte->setChecked(true);
    ASSERT_EQ(T().Liste_Patte.size(), 3u);
    EXPECT_EQ(T().Liste_Patte[2].NumPastille, 4);

    e->Choix_Pastille->setCurrentRow(1);
    // Deleting pad 2 drops its pin and renumbers the pin of the former pad 4 to 3. The current row
    // becomes 2, the last pad, whose pin checks the box.
    e->CD_Pastille_Supprimer_Click();
    ASSERT_EQ(T().Liste_Pastille.size(), 3u);
    ASSERT_EQ(T().Liste_Patte.size(), 2u);
    EXPECT_EQ(T().Liste_Patte[0].NumPastille, 1);
    EXPECT_EQ(T().Liste_Patte[1].NumPastille, 3);
    EXPECT_EQ(e->Choix_Pastille->currentRow(), 2);
    EXPECT_TRUE(e->Check_Patte->isChecked());

    // Clearing the box removes only the pin of the current pad.
    e->Check_Patte->setChecked(false);
    ASSERT_EQ(T().Liste_Patte.size(), 1u);
    EXPECT_EQ(T().Liste_Patte[0].NumPastille, 1);
    EXPECT_TRUE(e->Choix_PPX->isHidden());
    EXPECT_TRUE(e->Label_PPX->isHidden());
}

TEST_F(Commandes, ThePadTypePickerGivesTheChosenType)
{
    reponses.push([](platform::Form& f) {
        auto& p = static_cast<TypeCompoEditChoixImg&>(f);
        // The picker's buttons carry the ChoixPast texts as tooltips, and clicking 3 picks type 3.
        EXPECT_EQ(p.Choix[3]->toolTip(), LNG_GetMsg("TypeCompoEdit", "ChoixPast3"));
        p.Choix_Click(3);
    });
    e->Choix_PTyp_Click();
    EXPECT_EQ(P(2).Typ, 3);
    EXPECT_EQ(P(2).CalibreT, 40); // the old hole comes back with the drilled type
    EXPECT_FALSE(e->Choix_PCalT->isHidden());
    EXPECT_TRUE(e->Modifie());

    e->M_FichierEnregistrer->setEnabled(false);
    // Closing the picker changes nothing: the type stays 3 and the library is not marked.
    reponses.push([](platform::Form& f) { f.PressClose(); });
    e->Choix_PTyp_Click();
    EXPECT_EQ(P(2).Typ, 3);
    EXPECT_FALSE(e->Modifie());
}

TEST_F(Commandes, SolidFieldsThroughTheWindow)
{
    e->Choix_Solide->setCurrentRow(0); // the box: Z 100, TZ 75; its bottom field shows 63
    // The bottom shown is Z less half of TZ cut to a whole number, 100 - 37 = 63; ZMoins then
    // moves Z by 50.
    EXPECT_EQ(e->Choix_SZ->text(), QStringLiteral("63"));
    e->CD_Solide_Bouger_ZMoins_Click();
    EXPECT_EQ(S(1).Z, 50);
    // After a commit the bottom shows a half, and the next step rounds it.
    Valider(e->Choix_SZ, QStringLiteral("62"), &TypeCompoEdit::Choix_SZ_KeyPress);
    // Committing a bottom of 62 gives Z = 62 + 37.5 = 99.5, kept as 99, and the field shows 99 -
    // 37.5 = 61.5; the next step down gives 49.
    EXPECT_EQ(S(1).Z, 99);
    EXPECT_EQ(e->Choix_SZ->text(), QStringLiteral("61.5"));
    e->CD_Solide_Bouger_ZMoins_Click();
    EXPECT_EQ(S(1).Z, 49);
    // An uncommitted typed half.
    e->Choix_SX->setText(QStringLiteral("12.5"));
    // 12.5 - 50 = -37.5, which becomes -38.
    e->CD_Solide_Bouger_XMoins_Click();
    EXPECT_EQ(S(1).X, -38);

    // Turning: from 90, then through -345 to 0.
    e->CD_Solide_Bouger_AnglePLus_Click();
    // Angle steps are 15: 90 gives 105, shown with a leading space. Then -345 - 15 = -360 comes
    // back to 0, and a typed -15 keeps its sign.
    EXPECT_EQ(S(1).angle, 105);
    EXPECT_EQ(e->Choix_SAngle->text(), QStringLiteral(" 105"));
    e->Choix_SAngle->setText(QStringLiteral("-345"));
    e->CD_Solide_Bouger_AngleMoins_Click();
    EXPECT_EQ(S(1).angle, 0);
    Taper(e->Choix_SAngle, QStringLiteral("-15"));
    EXPECT_EQ(e->Choix_SAngle->text(), QStringLiteral("-15"));

    // An upright torus: its diameter commits the bottom again.
    S(1).Typ = 3;
    S(1).TX = 50;
    S(1).TY = S(1).TZ = 300;
    S(1).Z = 150;
    e->Actu_Solide();
    // With Z 150 and TZ 300, the bottom is 150 - 150 = 0.
    ASSERT_EQ(e->Choix_SZ->text(), QStringLiteral("0"));
    Taper(e->Choix_STY, QStringLiteral("100"));
    EXPECT_EQ(S(1).TY, 100);
    // The tube width of 50 is brought down to 40 for the new diameter of 100.
    EXPECT_EQ(S(1).TX, 40);
    EXPECT_EQ(e->Choix_STX->text(), QStringLiteral("40"));
    EXPECT_EQ(S(1).Z, 50); // the bottom stays on the board
}

TEST_F(Commandes, ASegmentMovesByBothEnds)
{
    // Ends (150, 0, 50) and (50, 0, 50).
    e->CD_Solide_Bouger_XMoins_Click();
    // A segment's ends are its centre plus and minus half of TX, TY and TZ, so moving X by -50
    // keeps TX at 100 and shifts both ends: the first end becomes (100; 0; 50), then (100; 0; 100)
    // after ZPlus.
    EXPECT_EQ(S(2).X, 50);
    EXPECT_EQ(S(2).TX, 100);
    e->CD_Solide_Bouger_ZPlus_Click();
    EXPECT_EQ(S(2).Z, 100);
    EXPECT_EQ(S(2).TZ, 0);
    EXPECT_TRUE(e->Choix_Solide->item(1)->text().contains(QStringLiteral("(100; 0; 100)")));
}

TEST_F(Commandes, NewAndDeletedSolids)
{
    e->CD_Solide_Nouveau_Click();
    ASSERT_EQ(T().Liste_Solide.size(), 3u);
    // The new solid is added last and made current, with its bottom at 0 and TX 200. Deleting the
    // segment leaves it second with Z 100, and the current row stays at 1.
    EXPECT_EQ(e->Choix_Solide->currentRow(), 2);
    EXPECT_EQ(e->Choix_SZ->text(), QStringLiteral("0"));
    EXPECT_EQ(S(3).TX, 200);
    e->Choix_Solide->setCurrentRow(1);
    e->CD_Solide_Supprimer_Click();
    ASSERT_EQ(T().Liste_Solide.size(), 2u);
    EXPECT_EQ(S(2).Z, 100);
    EXPECT_EQ(e->Choix_Solide->currentRow(), 1);
    e->CD_Solide_Supprimer_Click();
    e->CD_Solide_Supprimer_Click();
    EXPECT_EQ(e->Choix_Solide->count(), 0);
    // With no solid left, the solid buttons change nothing and the library is not marked.
    e->M_FichierEnregistrer->setEnabled(false);
    e->CD_Solide_Bouger_XPlus_Click();
    e->CD_Solide_Bouger_AnglePLus_Click();
    e->CD_Solide_Supprimer_Click();
    EXPECT_FALSE(e->Modifie());
}

TEST_F(Commandes, TheSolidTypePickerReshapesTheSolid)
{
    e->Choix_Solide->setCurrentRow(0);
    reponses.push([](platform::Form& f) { static_cast<TypeCompoEditChoixImg&>(f).Choix_Click(6); });
    e->Choix_STyp_Click();
    // Type 6 reshapes the box to TY 200 and TZ 0. Its Y size field is hidden, its angle field is
    // shown, and its label and list entry take the type 6 texts.
    EXPECT_EQ(S(1).Typ, 6);
    EXPECT_EQ(S(1).TY, 200);
    EXPECT_EQ(S(1).TZ, 0);
    EXPECT_TRUE(e->Choix_STY->isHidden());
    EXPECT_FALSE(e->Choix_SAngle->isHidden());
    EXPECT_EQ(e->Label_STX->text(), LNG_GetMsg("TypeCompoEdit", "Sol6_LabelSTX.Cap"));
    EXPECT_TRUE(e->Choix_Solide->item(0)->text().startsWith(LNG_GetMsg("TypeCompoEdit", "ChoixSol6")));
}

TEST_F(Commandes, TheColourOfASolidIsChosenOrLeft)
{
    e->Choix_Solide->setCurrentRow(0);
    reponses.push([](platform::Form& f) {
        auto& c = static_cast<ChoixCouleur&>(f);
        // Palette entry 11 with OK gives pure green, shown as the button's background and named at
        // the end of its tooltip; a cancelled choice leaves the colour and the modified mark as
        // they were.
        c.ImageCouleurP_Click(11);
        c.CD_OK_Click();
    });
    e->Choix_SCouleur3D_Click();
    EXPECT_EQ(S(1).Couleur3D, CouleurRGB(0, 255, 0));
    EXPECT_EQ(TypeCompoEdit::CouleurFond(e->Choix_SCouleur3D), CouleurRGB(0, 255, 0));
    EXPECT_TRUE(e->Choix_SCouleur3D->toolTip().endsWith(QStringLiteral(" [") + NomCouleur(CouleurRGB(0, 255, 0)) + "]"));
    EXPECT_TRUE(e->Modifie());

    e->M_FichierEnregistrer->setEnabled(false);
    reponses.push([](platform::Form& f) {
        auto& c = static_cast<ChoixCouleur&>(f);
        c.ImageCouleurP_Click(6);
        c.CD_Annuler_Click();
    });
    e->Choix_SCouleur3D_Click();
    EXPECT_EQ(S(1).Couleur3D, CouleurRGB(0, 255, 0));
    EXPECT_FALSE(e->Modifie());
}

// Whole-type commands: each changes the type, and the library saved and read back holds the
// same type.
struct CasTypeEntier {
    // nom names the test case; commande is the editor command applied to the whole current type.
    const char* nom;
    void (TypeCompoEdit::*commande)();
};

class TypeEntierFenetre : public Commandes, public ::testing::WithParamInterface<CasTypeEntier> {};

TEST_P(TypeEntierFenetre, SavedAndReadBackUnchanged)
{
    // The command must change the current type and mark the library while keeping pad row 1
    // current. Saving under a new name and reopening, which makes the last type current again,
    // must then give back the changed type.
    const TypeCompo avant = T();
    e->M_FichierEnregistrer->setEnabled(false);
    (e.get()->*GetParam().commande)();
    EXPECT_TRUE(e->Modifie());
    EXPECT_NE(T(), avant);
    const TypeCompo apres = T();
    EXPECT_EQ(e->Choix_Pastille->currentRow(), 1);
    reponses.push(RepondreFichier(Dossier(), QStringLiteral("apres.tvt")));
    e->M_FichierEnregistrerSous_Click();
    Ouvrir(QStringLiteral("apres.tvt"));
    ASSERT_EQ(e->Liste_TypeCompoEdit.size(), 3u);
    EXPECT_EQ(T(), apres);
}

// Each case's test name is its nom, for example "Retourner".
INSTANTIATE_TEST_SUITE_P(
    Commandes, TypeEntierFenetre,
    ::testing::Values(CasTypeEntier { "XMoins", &TypeCompoEdit::CD_TypeCompo_Bouger_XMoins_Click },
                      CasTypeEntier { "XPlus", &TypeCompoEdit::CD_TypeCompo_Bouger_XPlus_Click },
                      CasTypeEntier { "YMoins", &TypeCompoEdit::CD_TypeCompo_Bouger_YMoins_Click },
                      CasTypeEntier { "YPlus", &TypeCompoEdit::CD_TypeCompo_Bouger_YPlus_Click },
                      CasTypeEntier { "ZMoins", &TypeCompoEdit::CD_TypeCompo_Bouger_ZMoins_Click },
                      CasTypeEntier { "ZPlus", &TypeCompoEdit::CD_TypeCompo_Bouger_ZPlus_Click },
                      CasTypeEntier { "Inverser", &TypeCompoEdit::Inverser_Click },
                      CasTypeEntier { "Inverser2", &TypeCompoEdit::Inverser2_Click },
                      CasTypeEntier { "Retourner", &TypeCompoEdit::Retourner_Click }),
    [](const auto& i) { return std::string(i.param.nom); });

TEST_F(Commandes, ButtonsWithoutACurrentTypeDoNothing)
{
    e->M_FichierNouveau_Click();
    e->M_FichierEnregistrer->setEnabled(false);
    // After File New there is no current type. None of these commands marks the library or opens a
    // dialog, and the only form shown is the file dialog of the fixture's opening.
    for (auto c : { &TypeCompoEdit::CD_TypeCompo_Bouger_XPlus_Click, &TypeCompoEdit::Retourner_Click,
                    &TypeCompoEdit::CD_Pastille_Nouveau_Click, &TypeCompoEdit::CD_Solide_Nouveau_Click,
                    &TypeCompoEdit::CD_Pastille_Bouger_ZPlus_Click, &TypeCompoEdit::Choix_PTyp_Click,
                    &TypeCompoEdit::Choix_STyp_Click, &TypeCompoEdit::Choix_SCouleur3D_Click })
        (e.get()->*c)();
    EXPECT_FALSE(e->Modifie());
    EXPECT_EQ(reponses.shown(), QStringList { "Select_File" });
}
