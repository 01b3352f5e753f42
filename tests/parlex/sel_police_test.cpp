/*
 * Drives the font chooser SelPolice. Each callback pushed on a ScriptedAnswers acts on the open
 * form and closes it by OK, Cancel, Return or the close box; the callbacks are taken in the order
 * pushed, one per Show1 call, and Show1 then returns the font. SetUp loads the English language
 * file, sets the screen's work area and builds a 9-point Courier New font to pass in. TearDown
 * unloads the dialog's single instance, so no control state carries into the next test. The last
 * test opens the chooser from the main window's two font commands.
 */
#include "language/lng_module.h"
#include "language/zone_travail.h"
#include "parlex/sel_police.h"
#include "tests/parlex/createur_essai.h"
#include "tests/support/clavier_essai.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using platform::Form;
using platform::ScriptedAnswers;

namespace {

// Downcasts the form handed to a callback; this holds only because the form shown is SelPolice.
SelPolice& choix(Form& f) { return static_cast<SelPolice&>(f); }

// Sends a single key press, with no release, straight to the widget; texte carries the character a
// key types, so digit keys insert text.
void touche(QWidget* w, int cle, const QString& texte = {})
{
    QKeyEvent e(QEvent::KeyPress, cle, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &e);
}

class SelPoliceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ChargerLangue(shippedPath("Parlex_EN.LNT")));
        EspaceEcran().ZoneTravail = {0, 0, 15000, 12000};
        depart = QFont(QStringLiteral("Courier New"));
        depart.setPointSizeF(9);
    }
    void TearDown() override { SelPolice::Instance().Unload(); }
    QFont depart;
};

} // namespace

TEST_F(SelPoliceTest, ShowsTheGivenFontAndReturnsTheChosenOne)
{
    ScriptedAnswers r;
    r.push([](Form& f) {
        SelPolice& s = choix(f);
        EXPECT_EQ(s.TxtNom->text(), QStringLiteral("Courier New"));
        EXPECT_EQ(s.TxtTaille->text(), QStringLiteral("9"));
        EXPECT_EQ(s.ListeTaille->currentItem()->text(), QStringLiteral("9"));
        EXPECT_EQ(s.ListeTaille->count(), 16);
        s.ChkGras->setChecked(true);
        s.ListeTaille->setCurrentRow(4); // 12
        s.CmdOK_Click();
    });
    // Bold and size change while the family of the given font is kept.
    const QFont f = SelPolice::Instance().Show1(depart);
    EXPECT_TRUE(f.bold());
    EXPECT_EQ(f.pointSizeF(), 12.0);
    EXPECT_EQ(f.family(), QStringLiteral("Courier New"));
}

// A font the screen lacks selects no row; tabbing through the name list is no choice of a
// row, so the name stays, and OK returns it.
TEST_F(SelPoliceTest, TabbingThroughTheListKeepsAFontTheSystemLacks)
{
    QFont absente(QStringLiteral("Police Absente Zq"));
    absente.setPointSizeF(10);
    ScriptedAnswers r;
    r.push([](Form& f) {
        SelPolice& s = choix(f);
        ASSERT_GT(s.ListeNom->count(), 0);
        ASSERT_TRUE(s.ListeNom->findItems(QStringLiteral("Police Absente Zq"), Qt::MatchExactly).isEmpty());
        ActiverFenetre(f);
        s.CmdOK->setFocus(Qt::TabFocusReason);
        // Tabs twelve times from OK and records the names of the controls that take focus;
        // ListeNom must be among them.
        QStringList vus = ParcoursTab(12);
        EXPECT_TRUE(vus.contains(QStringLiteral("ListeNom"))) << vus.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(s.ListeNom->currentRow(), -1);
        EXPECT_TRUE(s.ListeNom->selectedItems().isEmpty());
        EXPECT_EQ(s.TxtNom->text(), QStringLiteral("Police Absente Zq"));
        s.CmdOK_Click();
    });
    EXPECT_EQ(SelPolice::Instance().Show1(absente).family(), QStringLiteral("Police Absente Zq"));
}

// The two callbacks serve the two Show1 calls in turn; checking italic before closing must not
// reach the result either way.
TEST_F(SelPoliceTest, CancelOrTheCloseBoxReturnTheGivenFont)
{
    ScriptedAnswers r;
    r.push([](Form& f) {
        choix(f).ChkItalique->setChecked(true);
        choix(f).CmdAnnuler_Click();
    });
    r.push([](Form& f) {
        choix(f).ChkItalique->setChecked(true);
        f.PressClose();
    });
    EXPECT_FALSE(SelPolice::Instance().Show1(depart).italic());
    EXPECT_FALSE(SelPolice::Instance().Show1(depart).italic());
}

// Typing into the size box only marks it with Tag "MOD" and leaves the sample at 9 points. The
// first Return applies 15, clears the mark and keeps the dialog open; only the second Return
// closes it with OK.
TEST_F(SelPoliceTest, ATypedSizeIsCommittedByEnterAndASecondEnterConfirms)
{
    ScriptedAnswers r;
    r.push([](Form& f) {
        SelPolice& s = choix(f);
        touche(s.TxtTaille, Qt::Key_End);
        touche(s.TxtTaille, Qt::Key_Backspace);
        touche(s.TxtTaille, Qt::Key_1, "1");
        touche(s.TxtTaille, Qt::Key_5, "5");
        EXPECT_EQ(s.TxtTaille->property("Tag").toString(), QStringLiteral("MOD"));
        EXPECT_EQ(s.Exemple->font().pointSizeF(), 9.0);
        touche(s.TxtTaille, Qt::Key_Return);
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(s.Exemple->font().pointSizeF(), 15.0);
        EXPECT_TRUE(s.TxtTaille->property("Tag").toString().isEmpty());
        touche(s.TxtTaille, Qt::Key_Return);
    });
    EXPECT_EQ(SelPolice::Instance().Show1(depart).pointSizeF(), 15.0);
}

// Load is called directly here, with no Show1. Button 1 swaps the sample's text between its
// default and the KeyPhrase message, and button 2 swaps its Tag between "BLANC" and empty.
TEST_F(SelPoliceTest, ClicksOnTheSampleAlternateItsSentenceAndBackground)
{
    SelPolice& s = SelPolice::Instance();
    s.Load();
    const QString defaut = s.Exemple->text();
    s.Exemple_MouseDown(1);
    EXPECT_EQ(s.Exemple->text(), LNG_GetMsg("SelPolice", "KeyPhrase"));
    s.Exemple_MouseDown(1);
    EXPECT_EQ(s.Exemple->text(), defaut);
    s.Exemple_MouseDown(2);
    EXPECT_EQ(s.Exemple->property("Tag").toString(), QStringLiteral("BLANC"));
    s.Exemple_MouseDown(2);
    EXPECT_TRUE(s.Exemple->property("Tag").toString().isEmpty());
}

// The main window is disabled while the chooser is open and enabled again after. Row 5 with OK
// sets the list's font to 14 points, while Cancel leaves the text box at 9.
TEST(CreateurPolices, TheListFontCommandRefillsTheListEvenWhenCancelled)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    {
        ScriptedAnswers r;
        r.push([&](Form& f) {
            EXPECT_FALSE(c.isEnabled()); // busy while the chooser is open
            choix(f).ListeTaille->setCurrentRow(5); // 14
            choix(f).CmdOK_Click();
        });
        c.M_AffichagePolice_Click();
    }
    EXPECT_EQ(c.ListeNom->font().pointSizeF(), 14.0);
    EXPECT_TRUE(c.isEnabled());
    {
        ScriptedAnswers r;
        r.push([](Form& f) { choix(f).CmdAnnuler_Click(); });
        c.M_AffichagePolice2_Click();
    }
    EXPECT_EQ(c.Texte->font().pointSizeF(), 9.0);
}
