/*
 * Exercises Mess::Montrer, the modal message box that returns a number for the answer given. Each
 * test queues ScriptedAnswers that act on the shown Form by clicking, pressing keys or using the
 * close box, then checks the number returned and sometimes the texts and places of the box's
 * controls. The fixture loads the English language file and fixes the work area before every test,
 * so captions and places do not depend on the host. Parameterised suites pair a button-set code
 * with a gesture or a focused key. Other tests cover copying to the clipboard, resizing, and an
 * answer function installed with DefinirRepondeur that replaces the window.
 */
#include "language/lng_module.h"
#include "language/mess.h"
#include "language/zone_travail.h"
#include "platform/app.h"
#include "platform/clipboard.h"
#include "tests/support/clavier_essai.h"
#include "tests/support/testenv.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using platform::Form;
using platform::ScriptedAnswers;

namespace {

// Converts a twip rectangle to pixels, each of the four values on its own with the converter of
// its axis. A width of 5472 + 1500 twips is therefore converted as one sum, not as two converted
// parts, so rounding matches a single conversion.
QRect px(int l, int t, int w, int h)
{
    return QRect(platform::twipsToPixelsX(l), platform::twipsToPixelsY(t), platform::twipsToPixelsX(w),
                 platform::twipsToPixelsY(h));
}

class MessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT stops the test if the file does not load; the English captions checked below
        // ("Yes", "No", "Cancel", "Quit") assume it is loaded.
        ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG")));
        // A fixed 15000 by 12000 twip work area at the origin keeps where the box opens
        // independent of the real screen.
        EspaceEcran().ZoneTravail = {0, 0, 15000, 12000};
    }
};

// The four ways a scripted answer can end the box: first button, second button, Escape and the
// close box.
enum class Geste { Premier, Second, Echap, Fermer };

// One row of the answer table: a button-set code, the gesture, and the number Montrer must return.
struct CasReponse {
    int16_t boutons;
    Geste geste;
    int16_t attendu;
};

// "OK" and "Annuler" are control names, not captions. They name the first and second buttons
// whatever text the set gives them, for example "Yes" and "No" for set 4.
void jouer(Form& f, Geste g)
{
    switch (g) {
    case Geste::Premier: f.Click("OK"); break;
    case Geste::Second: f.Click("Annuler"); break;
    case Geste::Echap: f.PressEscape(); break;
    case Geste::Fermer: f.PressClose(); break;
    }
}

class MontrerReponses : public MessTest, public ::testing::WithParamInterface<CasReponse> {};

} // namespace

TEST_P(MontrerReponses, GiveTheAnswerOfTheButtonSet)
{
    // A copy, because the lambda below captures by reference and runs inside Montrer while this
    // local is still alive.
    const CasReponse c = GetParam();
    ScriptedAnswers answers;
    answers.push([&](Form& f) { jouer(f, c.geste); });
    EXPECT_EQ(Mess::Montrer("Question?", c.boutons, "Tavrin"), c.attendu);
    // Exactly one window, the Mess form, must be shown for one call.
    EXPECT_EQ(answers.shown(), QStringList{"Mess"});
}

// Traced from the rows: set 0 answers 1 to every gesture, even Escape and close. Set 1 answers 1
// for the first button and 2 otherwise. Set 4 answers 6 for the first button and 7 for the second,
// Escape or close. Set 3 behaves like set 0.
INSTANTIATE_TEST_SUITE_P(
    Mess, MontrerReponses,
    ::testing::Values(CasReponse{0, Geste::Premier, 1}, CasReponse{0, Geste::Echap, 1}, CasReponse{0, Geste::Fermer, 1},
                      CasReponse{1, Geste::Premier, 1}, CasReponse{1, Geste::Second, 2}, CasReponse{1, Geste::Echap, 2},
                      CasReponse{1, Geste::Fermer, 2}, CasReponse{4, Geste::Premier, 6}, CasReponse{4, Geste::Second, 7},
                      CasReponse{4, Geste::Echap, 7}, CasReponse{4, Geste::Fermer, 7},
                      // Any other set acts as OK alone.
                      CasReponse{3, Geste::Echap, 1}));

// One box serves three calls in a row. The queued answers are consumed in call order, so each
// lambda sees the box as that call set it up.
TEST_F(MessTest, ButtonsSpeakTheInterfaceLanguageAndASecondCallResetsThem)
{
    ScriptedAnswers answers;
    answers.push([](Form& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Quit"));
        // The "\r\n" passed at the first call reaches the text control as a single "\n".
        EXPECT_EQ(f.Ctl<QPlainTextEdit>("Message")->toPlainText(), QStringLiteral("Leave?\nReally?"));
        EXPECT_EQ(f.Ctl<QPushButton>("OK")->text(), QStringLiteral("Yes"));
        EXPECT_EQ(f.Ctl<QPushButton>("Annuler")->text(), QStringLiteral("No"));
        EXPECT_TRUE(f.Ctl<QPushButton>("Annuler")->isVisible());
        f.Click("OK");
    });
    // Second call, set 0: the first button is back to "OK", and the second is hidden and also
    // disabled, so no key or click can reach it. Enter then answers 1.
    answers.push([](Form& f) {
        EXPECT_EQ(f.Ctl<QPushButton>("OK")->text(), QStringLiteral("OK"));
        EXPECT_FALSE(f.Ctl<QPushButton>("Annuler")->isVisible());
        EXPECT_FALSE(f.Ctl<QPushButton>("Annuler")->isEnabled());
        f.PressEnter();
    });
    answers.push([](Form& f) {
        // The second button comes back after a call that hid it.
        EXPECT_EQ(f.Ctl<QPushButton>("OK")->text(), QStringLiteral("OK"));
        EXPECT_EQ(f.Ctl<QPushButton>("Annuler")->text(), QStringLiteral("Cancel"));
        EXPECT_TRUE(f.Ctl<QPushButton>("Annuler")->isVisible());
        EXPECT_TRUE(f.Ctl<QPushButton>("Annuler")->isEnabled());
        // Third call, set 1: Escape gives the second answer, 2.
        f.PressEscape();
    });
    EXPECT_EQ(Mess::Montrer("Leave?\r\nReally?", 4, "Quit"), 6);
    EXPECT_EQ(Mess::Montrer("Saved.", 0, "Tavrin"), 1);
    EXPECT_EQ(Mess::Montrer("Go on?", 1, "Tavrin"), 2);
}

// The close box unloads the form. IsLoaded is false after the first call, yet the second call
// loads it again and labels the buttons from set 4 anew.
TEST_F(MessTest, TheBoxStillAnswersAfterItWasClosed)
{
    ScriptedAnswers answers;
    answers.push([](Form& f) { f.PressClose(); });
    answers.push([](Form& f) {
        EXPECT_EQ(f.Ctl<QPushButton>("OK")->text(), QStringLiteral("Yes"));
        f.Click("OK");
    });
    // Close on set 4 gives 7, the same as the second button.
    EXPECT_EQ(Mess::Montrer("a", 4, "t"), 7);
    EXPECT_FALSE(Mess::Instance().IsLoaded());
    EXPECT_EQ(Mess::Montrer("b", 4, "t"), 6);
}

TEST_F(MessTest, CopyPutsTheWholeTextOnTheClipboardAndLeavesTheBoxOpen)
{
    // 200 CRLF lines make a text longer than the box shows, so the copy must take all of it, not
    // just the visible part.
    QString longTexte;
    for (int i = 0; i < 200; ++i)
        longTexte += QStringLiteral("Line %1 of a long report\r\n").arg(i);
    longTexte += QStringLiteral("last\u00A0:"); // a French colon stays behind its no-break space
    platform::clearClipboard();
    ScriptedAnswers answers;
    answers.push([](Form& f) {
        // Copier does not end the call: the box stays visible, and OK must still answer.
        f.Click("Copier");
        EXPECT_TRUE(f.isVisible());
        f.Click("OK");
    });
    EXPECT_EQ(Mess::Montrer(longTexte, 0, "Report"), 1);
    QString attendu = longTexte;
    // The clipboard holds the text with each CRLF turned into LF, and the no-break space before
    // the colon is kept.
    attendu.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(platform::clipboardText(), attendu);
}

TEST_F(MessTest, ResizingStretchesTheTextAndMovesTheButtonsButNeverShrinksBelowTheDesign)
{
    ScriptedAnswers answers;
    answers.push([](Form& f) {
        // Places are compared in whole pixels, as the window shows them.
        const auto place = [](QWidget* w) { return w->geometry(); };
        // The window is 1500 twips wider and 750 taller than its 5475 by 3930 design. The text
        // grows by the same amounts, OK and Annuler keep their distance from the right and bottom
        // edges, and Copier keeps its left of 120 and only moves down.
        f.Move(0, 0, 5475 + 1500, 3930 + 750);
        EXPECT_EQ(place(f.Ctl<QPlainTextEdit>("Message")), px(0, 0, 5472 + 1500, 3312 + 750));
        EXPECT_EQ(place(f.Ctl<QPushButton>("OK")).topLeft(), px(3840 + 1500, 3420 + 750, 0, 0).topLeft());
        EXPECT_EQ(place(f.Ctl<QPushButton>("Annuler")).topLeft(), px(2100 + 1500, 3420 + 750, 0, 0).topLeft());
        EXPECT_EQ(place(f.Ctl<QPushButton>("Copier")).topLeft(), px(120, 3420 + 750, 0, 0).topLeft());

        // Smaller than the design: the inner scale stays at 5475 by 3930, and the controls stay at
        // their design places instead of shrinking.
        f.Move(0, 0, 3000, 2000);
        EXPECT_EQ(f.ScaleWidth(), 5475);
        EXPECT_EQ(f.ScaleHeight(), 3930);
        EXPECT_EQ(place(f.Ctl<QPlainTextEdit>("Message")), px(0, 0, 5472, 3312));
        EXPECT_EQ(place(f.Ctl<QPushButton>("OK")).topLeft(), px(3840, 3420, 0, 0).topLeft());
        f.Click("OK");
    });
    // The returned answer is not checked; only the layout inside the answer matters here.
    Mess::Montrer("x", 1, "t");
}

// Without the box: the answer function gets the message and its answer maps as the box's
// buttons do; no window is shown.
TEST_F(MessTest, AnAnswerFunctionAnswersWithoutTheBox)
{
    struct Cas {
        int16_t boutons, reponse, attendu;
    };
    // Rows are set, function answer, expected result. A return of 1 maps to the set's first answer
    // (1 or 6), and 0 maps to its second (2 or 7), except for sets 0 and 3, where everything gives
    // 1.
    const Cas cas[] = {{0, 1, 1}, {0, 0, 1}, {1, 1, 1}, {1, 0, 2}, {4, 1, 6}, {4, 0, 7}, {3, 0, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "buttons " << c.boutons << ", answer " << c.reponse);
        QStringList vus;
        // The function records the text, the set code as a number and the title it received, then
        // returns the row's answer.
        Mess::DefinirRepondeur([&](const QString& texte, int16_t boutons, const QString& titre) {
            vus << texte << QString::number(boutons) << titre;
            return c.reponse;
        });
        // Nothing is pushed, so an empty shown() list proves that no window was opened.
        ScriptedAnswers answers;
        EXPECT_EQ(Mess::Montrer("Leave?", c.boutons, "Quit"), c.attendu);
        // An empty function uninstalls the responder before the checks, so the next row and the
        // final part start from a known state.
        Mess::DefinirRepondeur({});
        EXPECT_EQ(vus, (QStringList{"Leave?", QString::number(c.boutons), "Quit"}));
        EXPECT_TRUE(answers.shown().isEmpty());
    }
    // Unset, the box is shown again.
    ScriptedAnswers answers;
    answers.push([](Form& f) { f.Click("OK"); });
    EXPECT_EQ(Mess::Montrer("Leave?", 4, "Quit"), 6);
    EXPECT_EQ(answers.shown(), QStringList{"Mess"});
}

// By keyboard: Tab to a control of the box, then a key. Enter on an answer button is that
// answer (Tab to "No" and Enter answers No), Enter in the text the first answer, Escape the
// second wherever the focus is.
struct CasClavier {
    // nom names the generated test, and focus is the control name Tab must reach before the key is
    // sent.
    const char* nom;
    int16_t boutons;
    const char* focus;
    Qt::Key touche;
    int16_t attendu;
};

class MontrerAuClavier : public MessTest, public ::testing::WithParamInterface<CasClavier> {};

TEST_P(MontrerAuClavier, TheKeyAnswersForTheControlWithTheFocus)
{
    const CasClavier c = GetParam();
    ScriptedAnswers answers;
    answers.push([&](Form& f) {
        // ASSERT leaves this answer early if Tab cannot reach the control, so no key is sent then.
        ASSERT_TRUE(TabJusqua(f.Ctl<QWidget>(QLatin1String(c.focus))));
        Touche(&f, c.touche);
    });
    EXPECT_EQ(Mess::Montrer("Replace the modified circuit?", c.boutons, "Tavrin"), c.attendu);
}

// Traced: Enter answers for the focused button, and Enter in the text gives the first answer.
// Escape gives the second answer wherever the focus is, and for set 0 that answer is 1.
INSTANTIATE_TEST_SUITE_P(
    Mess, MontrerAuClavier,
    ::testing::Values(CasClavier{"OuiNon_EntreeSurNon", 4, "Annuler", Qt::Key_Return, 7},
                      CasClavier{"OuiNon_EntreeDuPaveSurNon", 4, "Annuler", Qt::Key_Enter, 7},
                      CasClavier{"OuiNon_EntreeSurOui", 4, "OK", Qt::Key_Return, 6},
                      CasClavier{"OuiNon_EntreeDansLeTexte", 4, "Message", Qt::Key_Return, 6},
                      CasClavier{"OuiNon_EchapSurOui", 4, "OK", Qt::Key_Escape, 7},
                      CasClavier{"OuiNon_EchapSurCopier", 4, "Copier", Qt::Key_Escape, 7},
                      CasClavier{"OKAnnuler_EntreeSurAnnuler", 1, "Annuler", Qt::Key_Return, 2},
                      CasClavier{"OKAnnuler_EntreeSurOK", 1, "OK", Qt::Key_Return, 1},
                      CasClavier{"OKAnnuler_EchapDansLeTexte", 1, "Message", Qt::Key_Escape, 2},
                      CasClavier{"OK_EntreeSurOK", 0, "OK", Qt::Key_Return, 1},
                      CasClavier{"OK_EchapDansLeTexte", 0, "Message", Qt::Key_Escape, 1}),
    [](const auto& info) { return std::string(info.param.nom); });

// Enter on the copy button copies, as a click does, and leaves the question open.
TEST_F(MessTest, EnterOnCopyCopiesAndKeepsTheQuestionOpen)
{
    platform::clearClipboard();
    ScriptedAnswers answers;
    answers.push([](Form& f) {
        // Enter on Copier acts as a click: it copies the text without ending the call.
        ASSERT_TRUE(TabJusqua(f.Ctl<QWidget>("Copier")));
        Touche(&f, Qt::Key_Return);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(platform::clipboardText(), QStringLiteral("Replace?"));
        // Escape then ends the call, and on set 4 it returns 7.
        Touche(&f, Qt::Key_Escape);
    });
    EXPECT_EQ(Mess::Montrer("Replace?", 4, "Tavrin"), 7);
}
