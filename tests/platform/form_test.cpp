/*
 * Tests the platform Form layer: the global list of loaded windows, cancellable unloading, lookup
 * of controls and control arrays by name, twip geometry, placement of windows on first showing and
 * after reloading, text properties by control kind, menu bars and shortcuts, title-bar buttons,
 * and modal showing. Modal shows are driven by ScriptedAnswers: each Show(true) takes the next
 * queued answer and runs it on the window instead of waiting for a user. Problems the platform
 * detects go through a replaceable failure hook. FailureCapture swaps that hook so tests can count
 * the reports rather than fail. Dialogue gives the tests a default and a cancel button whose
 * clicks leave a trace in Tag, plus a switch that refuses unloading.
 */
#include "platform/app.h"
#include "platform/form.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using platform::Form;

namespace {

// Captures test failures reported by the platform instead of failing the test.
class FailureCapture {
public:
    // For as long as this object lives, each platform report is appended to messages instead of
    // failing the test. It must be declared before any ScriptedAnswers whose end-of-scope reports
    // are to be captured.
    FailureCapture()
    {
        platform::setTestFailureHook([this](const QString& w) { messages << w; });
    }
    // Installs a hook that turns every later report into a gtest failure through ADD_FAILURE, so
    // reports made after the capture ends still fail the test.
    ~FailureCapture()
    {
        platform::setTestFailureHook([](const QString& w) { ADD_FAILURE() << w.toStdString(); });
    }
    QStringList messages;
};

// OK is the default button and Annuler the cancel button. Both hide the window, so either one ends
// a modal show. Tag then tells which one did it: "OK" after OK, empty after Annuler.
class Dialogue : public Form {
public:
    Dialogue() : Form(QStringLiteral("Dialogue"))
    {
        ok = platform::AddControl<QPushButton>(this, QStringLiteral("OK"), 100, 100, 1200, 375);
        annuler = platform::AddControl<QPushButton>(this, QStringLiteral("Annuler"), 1500, 100, 1200, 375);
        SetDefaultButton(ok);
        SetCancelButton(annuler);
        connect(ok, &QPushButton::clicked, this, [this] { Tag = QStringLiteral("OK"); Hide(); });
        connect(annuler, &QPushButton::clicked, this, [this] { Tag.clear(); Hide(); });
    }
    // Counts Form_Load calls, so tests can check that a load runs once per Load and not on a
    // repeated or refused call.
    int chargements = 0;
    // Copied into Cancel by Form_Unload; any nonzero value keeps the window loaded.
    int16_t refuserFermeture = 0;
    QPushButton* ok;
    QPushButton* annuler;

protected:
    void Form_Load() override { ++chargements; }
    void Form_Unload(int16_t& Cancel) override { Cancel = refuserFermeture; }
};

} // namespace

// The list follows the order of Load calls, not of construction: b is loaded first, so it is
// element 0. The exact size checks rely on every other test unloading its windows before they
// leave scope.
TEST(Form, LoadedWindowsAreListedInLoadOrderAndLeaveOnUnload)
{
    Form a(QStringLiteral("A")), b(QStringLiteral("B"));
    b.Load();
    a.Load();
    a.Load(); // a second load changes nothing
    ASSERT_EQ(platform::LoadedForms().size(), 2);
    EXPECT_EQ(platform::LoadedForms()[0], &b);
    EXPECT_EQ(platform::LoadedForms()[1], &a);
    EXPECT_TRUE(b.Unload());
    ASSERT_EQ(platform::LoadedForms().size(), 1);
    EXPECT_EQ(platform::FindLoadedForm(QStringLiteral("A")), &a);
    EXPECT_EQ(platform::FindLoadedForm(QStringLiteral("B")), nullptr);
    a.Unload();
}

// Sequence: Load (1), a refused Unload that returns false and keeps the window loaded, an accepted
// Unload, then Load (2). The count of 2 shows the refused attempt caused no extra load.
TEST(Form, UnloadCanBeCancelledAndLoadRunsOncePerLoad)
{
    Dialogue d;
    d.Load();
    d.refuserFermeture = 1;
    EXPECT_FALSE(d.Unload());
    EXPECT_TRUE(d.IsLoaded());
    d.refuserFermeture = 0;
    EXPECT_TRUE(d.Unload());
    d.Load();
    EXPECT_EQ(d.chargements, 2);
    d.Unload();
}

// A control added with an index joins an array under its name. The array is reached only through
// ControlElement or ControlArray. ControlArray lists the existing elements in index order and
// skips the missing index 1.
TEST(Form, ControlsAndControlArraysAreFoundByName)
{
    Form f(QStringLiteral("F"));
    auto* lbl = platform::AddControl<QLabel>(&f, QStringLiteral("Lbl"), 0, 0, 1500, 300);
    auto* e0 = platform::AddControl<QLabel>(&f, QStringLiteral("Opt"), 0, 0, 1500, 300, 0);
    auto* e2 = platform::AddControl<QLabel>(&f, QStringLiteral("Opt"), 0, 0, 1500, 300, 2);
    EXPECT_EQ(f.Control(QStringLiteral("Lbl")), lbl);
    EXPECT_EQ(f.Control(QStringLiteral("Opt")), nullptr); // an array is reached by index only
    EXPECT_EQ(f.ControlElement(QStringLiteral("Opt"), 2), e2);
    EXPECT_EQ(f.ControlElement(QStringLiteral("Opt"), 1), nullptr);
    EXPECT_EQ(f.ControlArray(QStringLiteral("Opt")), (QList<QObject*>{e0, e2}));
    EXPECT_EQ(f.Control(QStringLiteral("lbl")), nullptr); // names are exact
}

// Move takes twips, and the position reads back rounded down to whole pixels. With 15 twips per
// pixel, 1500 becomes 100 px and reads back as 1500; a control at 150 twips sits at 10 px.
TEST(Form, GeometryIsInTwips)
{
    Form f(QStringLiteral("F"));
    f.Move(1500, 3000, 6000, 4500);
    const int t = platform::twipsPerPixelX();
    EXPECT_EQ(f.Left(), 1500 / t * t);
    EXPECT_EQ(f.Width(), 6000 / t * t);
    auto* l = platform::AddControl<QLabel>(&f, QStringLiteral("L"), 150, 300, 1500, 450);
    EXPECT_EQ(l->geometry(), QRect(150 / t, 300 / t, 1500 / t, 450 / t));
}

// A window that nothing placed opens centred on the main window (the first loaded), never
// at the screen's corner; a window placed by code stays where it was put.
TEST(Form, AWindowNothingPlacedOpensCentredOnTheMainWindow)
{
    Form principale(QStringLiteral("Principale"));
    principale.Load();
    principale.Move(1500, 1500, 9000, 6000);
    principale.Show();
    Dialogue libre;
    // A resize in pixels does not count as placing the window, so libre is still centred when
    // shown.
    libre.resize(100, 60);
    libre.Show();
    EXPECT_EQ(libre.geometry().center(), principale.geometry().center());
    Dialogue place;
    // A Move before the first Show marks the window as placed, so Show leaves its geometry
    // unchanged.
    place.Move(300, 450, 1500, 900);
    const QRect voulu = place.geometry();
    place.Show();
    EXPECT_EQ(place.geometry(), voulu);
    libre.Hide();
    place.Hide();
    principale.Unload();
}

// genre picks one of the five targets built in the test; attendu is whether SetControlText accepts
// the property for that kind of control.
struct CasTexte {
    const char* genre;
    const char* propriete;
    bool attendu;
};

class SetControlTextTest : public ::testing::TestWithParam<CasTexte> {};

TEST_P(SetControlTextTest, ReportsWhetherTheControlHasTheProperty)
{
    Form f(QStringLiteral("F"));
    QMenu* menu = f.AddMenu(nullptr, QStringLiteral("Menu_Fichier"), QStringLiteral("File"));
    // cibles and genres are parallel arrays: the loop runs the check only on the target at the
    // index whose genre matches the case.
    QObject* cibles[] = {
        &f,
        platform::AddControl<QLabel>(&f, QStringLiteral("Lbl"), 0, 0, 10, 10),
        platform::AddControl<QPushButton>(&f, QStringLiteral("Bt"), 0, 0, 10, 10),
        platform::AddControl<QLineEdit>(&f, QStringLiteral("Txt"), 0, 0, 10, 10),
        f.AddMenuItem(menu, QStringLiteral("Menu_Quitter"), QStringLiteral("Quit")),
    };
    const QString genres[] = {"form", "label", "button", "textbox", "menu"};
    const CasTexte c = GetParam();
    for (int i = 0; i < 5; ++i) {
        if (genres[i] != QLatin1String(c.genre))
            continue;
        // SetControlText returns false for a property the control lacks. When it succeeds,
        // ControlText must read the same value back.
        EXPECT_EQ(platform::SetControlText(cibles[i], QString::fromLatin1(c.propriete), QStringLiteral("x")), c.attendu);
        if (c.attendu) {
            EXPECT_EQ(platform::ControlText(cibles[i], QString::fromLatin1(c.propriete)), QStringLiteral("x"));
        }
    }
}

// Property names are matched exactly ("caption" fails on a label). A form and a menu entry have no
// ToolTipText, and a text box has no Caption.
INSTANTIATE_TEST_SUITE_P(Genres, SetControlTextTest,
                         ::testing::Values(CasTexte{"form", "Caption", true}, CasTexte{"form", "ToolTipText", false},
                                           CasTexte{"label", "Caption", true}, CasTexte{"label", "ToolTipText", true},
                                           CasTexte{"button", "Caption", true}, CasTexte{"button", "ToolTipText", true},
                                           CasTexte{"textbox", "Caption", false},
                                           CasTexte{"textbox", "ToolTipText", true}, CasTexte{"menu", "Caption", true},
                                           CasTexte{"menu", "ToolTipText", false},
                                           CasTexte{"label", "caption", false}));

// The answers are used first in, first out. PressEnter clicks the default OK, so Tag becomes "OK".
// PressEscape clicks Annuler, which clears Tag. Click reaches a button by its name.
TEST(ScriptedAnswers, ModalShowTakesTheQueuedAnswersInOrder)
{
    Dialogue d;
    platform::ScriptedAnswers answers;
    answers.push([](Form& f) { f.PressEnter(); });
    answers.push([](Form& f) { f.PressEscape(); });
    answers.push([](Form& f) { f.Click(QStringLiteral("OK")); });
    d.Show(true);
    EXPECT_EQ(d.Tag, QStringLiteral("OK"));
    d.Show(true);
    EXPECT_EQ(d.Tag, QString());
    d.Show(true);
    EXPECT_EQ(d.Tag, QStringLiteral("OK"));
    EXPECT_FALSE(d.isVisible());
    // shown() records the name of each window shown modally, and pending() is the number of
    // answers still queued.
    EXPECT_EQ(answers.shown(), QStringList({"Dialogue", "Dialogue", "Dialogue"}));
    EXPECT_EQ(answers.pending(), 0);
    d.Unload();
}

// With an empty queue, or with no ScriptedAnswers in scope at all, Show(true) reports at once and
// returns, and the window is not left visible. Each report names the window.
TEST(ScriptedAnswers, AModalShowWithoutAnswerFailsAtOnceInsteadOfWaiting)
{
    FailureCapture capture;
    Dialogue d;
    {
        platform::ScriptedAnswers none;
        d.Show(true);
    }
    // The inner ScriptedAnswers has ended by now, so this call takes the no-answers-at-all path
    // and makes the second report.
    d.Show(true); // no scripted answers at all
    ASSERT_EQ(capture.messages.size(), 2);
    EXPECT_TRUE(capture.messages[0].contains(QStringLiteral("Dialogue")));
    EXPECT_FALSE(d.isVisible());
    d.Unload();
}

// The first answer does nothing, so the window is still open when it returns; that is reported
// first. The second answer is never taken and is reported as unused when the ScriptedAnswers ends
// at the closing brace.
TEST(ScriptedAnswers, AnAnswerThatLeavesTheWindowOpenAndUnusedAnswersAreReported)
{
    FailureCapture capture;
    Dialogue d;
    {
        platform::ScriptedAnswers answers;
        answers.push([](Form&) {});
        answers.push([](Form&) {});
        d.Show(true);
    }
    ASSERT_EQ(capture.messages.size(), 2);
    EXPECT_TRUE(capture.messages[0].contains(QStringLiteral("open")));
    EXPECT_TRUE(capture.messages[1].contains(QStringLiteral("never used")));
    d.Unload();
}

// PressClose goes through Form_Unload just as Unload does. A refusal keeps the window loaded; an
// accepted close unloads it and hides it.
TEST(Form, ClosingFromTheTitleBarUnloadsUnlessRefused)
{
    Dialogue d;
    d.Show();
    d.refuserFermeture = 1;
    d.PressClose();
    EXPECT_TRUE(d.IsLoaded());
    d.refuserFermeture = 0;
    d.PressClose();
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_FALSE(d.isVisible());
}

// The menus stand in the window. The program says so before its first menu bar is made,
// which spares the desktop's session bus the question whether it shows menus elsewhere.
TEST(Form, MenusStandInTheWindowWithoutAskingTheDesktop)
{
    Form f(QStringLiteral("Menus"));
    f.AddMenu(nullptr, QStringLiteral("Menu_Fichier"), QStringLiteral("File"));
    // The attribute is set application-wide once the first menu bar has been made through AddMenu.
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
    EXPECT_FALSE(f.MenuBar()->isNativeMenuBar());
    // The bar is a child of the form, so it is drawn inside the window.
    EXPECT_EQ(f.MenuBar()->parentWidget(), &f);
}

// A text box claims keys such as Ctrl+Z for itself; the window's menu shortcuts come
// first, but only for enabled entries, and keys no entry has stay with the text box.
TEST(Form, MenuShortcutsComeBeforeATextBoxsOwnKeys)
{
    Form f(QStringLiteral("Raccourcis"));
    QMenu* menu = f.AddMenu(nullptr, QStringLiteral("Menu_Edition"), QStringLiteral("Edition"));
    QMenu* sous = f.AddMenu(menu, QStringLiteral("Menu_Sous"), QStringLiteral("Plus"));
    QAction* annuler = f.AddMenuItem(menu, QStringLiteral("Annuler"), QStringLiteral("Annuler"));
    annuler->setShortcut(QKeySequence::Undo);
    QAction* tout = f.AddMenuItem(sous, QStringLiteral("Tout"), QStringLiteral("Tout"));
    tout->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    tout->setEnabled(false);
    int annulations = 0, touts = 0;
    QObject::connect(annuler, &QAction::triggered, [&] { ++annulations; });
    QObject::connect(tout, &QAction::triggered, [&] { ++touts; });
    auto* texte = platform::AddControl<QLineEdit>(&f, QStringLiteral("Texte"), 100, 600, 3000, 300);
    f.Move(0, 0, 6000, 3000);
    f.Show();
    f.activateWindow();
    // Qt fires window shortcuts only in the active window, so the test waits for activation before
    // sending keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    texte->setFocus();

    QTest::keyClicks(texte, QStringLiteral("abc"));
    // The key is sent straight to the text box. The text still reads "abc" because the enabled
    // menu entry took Ctrl+Z before the line edit could undo the typing.
    QTest::keyClick(texte, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(annulations, 1) << "the menu entry took Ctrl+Z";
    EXPECT_EQ(texte->text(), QStringLiteral("abc")) << "the text box did not undo its typing";

    // A disabled entry's shortcut does nothing: the text box keeps the key (select all).
    QTest::keyClick(texte, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(touts, 0);
    EXPECT_EQ(texte->selectedText(), QStringLiteral("abc"));
    // The lookup ignores disabled entries, which is why the key stays with the text box.
    EXPECT_EQ(f.MenuEntryForShortcut(QKeySequence(Qt::CTRL | Qt::Key_A)), nullptr);

    // Once the undo entry is disabled, Ctrl+Z is the text box's own undo again.
    annuler->setEnabled(false);
    // End and Backspace turn "abc" into "ab". With the entry disabled, Ctrl+Z is the line edit's
    // own undo, which brings back "abc" while the counter stays at 1.
    QTest::keyClick(texte, Qt::Key_End);
    QTest::keyClick(texte, Qt::Key_Backspace);
    ASSERT_EQ(texte->text(), QStringLiteral("ab"));
    QTest::keyClick(texte, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(annulations, 1);
    EXPECT_EQ(texte->text(), QStringLiteral("abc"));

    // An enabled entry inside a sub-menu counts too.
    tout->setEnabled(true);
    QTest::keyClick(texte, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(touts, 1);
    // Once enabled, an entry inside a sub-menu is found and triggered like a top-level one.
    EXPECT_EQ(f.MenuEntryForShortcut(QKeySequence(Qt::CTRL | Qt::Key_A)), tout);
    f.Hide();
}

// A window unloaded (its close box or by code) opens again as a new one would: normal state
// already when its load runs, its design size, and centred anew, whatever the user made of it.
// A window only hidden keeps all that; a place given by code after the unload is kept.
namespace {

// The three ways a showing ends: the title bar's close box, Unload by code, or a plain Hide.
enum class Fin { CaseDeFermeture, ParLeCode, Cachee };

struct CasRechargement {
    const char* nom;
    Fin fin;
    // 0 is the state a reloaded window is expected to have, both during Form_Load and after Show.
    int16_t etat;       // the state the user left it in
    bool deplacee;      // moved and resized by the user before the end
    bool placeeEnsuite; // Move by code between the end and the new showing
    // Defaulted so that cases can leave it out of their initialisers.
    bool placeeParConstruction = false; // its constructor gives it its place
};

// gtest uses this overload to print a case by its name in failure messages.
void PrintTo(const CasRechargement& c, std::ostream* os) { *os << c.nom; }

class Etats : public Form {
public:
    // When placee is true, a Move in twips places the window from its constructor. Otherwise it
    // only gets a pixel size, which leaves it unplaced and so centred on the main window.
    explicit Etats(bool placee)
        : Form(QStringLiteral("Etats"))
    {
        if (placee)
            Move(1200, 900, 3000, 1800);
        else
            resize(200, 120);
    }
    int16_t etatAuChargement = -1;

protected:
    // Records the state at load time, to show that a reloaded window is already normal before its
    // load code runs.
    void Form_Load() override { etatAuChargement = WindowState(); }
};

class Rechargement : public ::testing::TestWithParam<CasRechargement> {};

} // namespace

TEST_P(Rechargement, UneFenetreDechargeeRevientCommeNeuve)
{
    const CasRechargement& c = GetParam();
    Form principale(QStringLiteral("Principale"));
    principale.Load();
    principale.Move(1500, 1500, 9000, 6000);
    principale.Show();
    Etats f(c.placeeParConstruction);
    f.Show();
    // The geometry of the first, centred showing, which a reload is expected to reproduce.
    const QRect neuve = f.geometry();
    if (c.deplacee)
        f.setGeometry(neuve.translated(37, -23).adjusted(0, 0, 50, 30));
    if (c.etat != 0)
        f.SetWindowState(c.etat);
    ASSERT_EQ(f.WindowState(), c.etat);
    switch (c.fin) {
    case Fin::CaseDeFermeture: f.PressClose(); break;
    case Fin::ParLeCode: ASSERT_TRUE(f.Unload()); break;
    case Fin::Cachee: f.Hide(); break;
    }
    ASSERT_FALSE(f.isVisible());
    if (c.placeeEnsuite)
        f.Move(600, 750, 4500, 3000);
    // Taken after the end and any Move by code. A hidden window, or one placed after its unload,
    // must come back exactly here.
    const QRect voulue = f.geometry();
    f.Show();
    if (c.fin == Fin::Cachee) {
        EXPECT_EQ(f.WindowState(), c.etat);
        // Geometry is compared only for a window left in state 0. A minimised or maximised window
        // is checked on its state alone.
        if (c.etat == 0) {
            EXPECT_EQ(f.geometry(), voulue);
        }
    } else {
        EXPECT_EQ(f.etatAuChargement, 0);
        EXPECT_EQ(f.WindowState(), 0);
        if (c.placeeEnsuite)
            EXPECT_EQ(f.geometry(), voulue);
        else
            EXPECT_EQ(f.geometry(), neuve);
    }
    f.Unload();
    principale.Unload();
}

INSTANTIATE_TEST_SUITE_P(Form, Rechargement,
    ::testing::Values(CasRechargement{ "FermeeNormale", Fin::CaseDeFermeture, 0, false, false },
                      CasRechargement{ "FermeeDeplacee", Fin::CaseDeFermeture, 0, true, false },
                      CasRechargement{ "FermeeReduite", Fin::CaseDeFermeture, 1, false, false },
                      CasRechargement{ "FermeeAgrandie", Fin::CaseDeFermeture, 2, false, false },
                      CasRechargement{ "FermeeDeplaceeAgrandie", Fin::CaseDeFermeture, 2, true, false },
                      CasRechargement{ "DechargeeReduite", Fin::ParLeCode, 1, true, false },
                      CasRechargement{ "DechargeeAgrandie", Fin::ParLeCode, 2, false, false },
                      CasRechargement{ "FermeeReduitePuisPlacee", Fin::CaseDeFermeture, 1, true, true },
                      CasRechargement{ "DechargeeDeplaceePuisPlacee", Fin::ParLeCode, 0, true, true },
                      CasRechargement{ "PlaceeParConstructionFermeeDeplacee", Fin::CaseDeFermeture, 0, true, false, true },
                      CasRechargement{ "PlaceeParConstructionDechargeeAgrandie", Fin::ParLeCode, 2, true, false, true },
                      CasRechargement{ "CacheeReduite", Fin::Cachee, 1, false, false },
                      CasRechargement{ "CacheeAgrandie", Fin::Cachee, 2, false, false },
                      CasRechargement{ "CacheeDeplacee", Fin::Cachee, 0, true, false }),
    [](const auto& i) { return std::string(i.param.nom); });

// The title bar offers what the border gives: a fixed dialog only closes, another fixed window
// can be minimised but not maximised, a sizable window keeps both.
struct CasBarreDeTitre {
    const char* nom;
    Qt::WindowType sorte;
    bool fixe;
    bool reduire;
    bool agrandir;
};

void PrintTo(const CasBarreDeTitre& c, std::ostream* os) { *os << c.nom; }

class BarreDeTitre : public ::testing::TestWithParam<CasBarreDeTitre> {};

TEST_P(BarreDeTitre, OffreCeQueDonneLaBordure)
{
    const CasBarreDeTitre& c = GetParam();
    Form principale(QStringLiteral("Principale"));
    principale.Show();
    Form f(QStringLiteral("Fenetre"), &principale);
    f.setWindowFlag(c.sorte);
    if (c.fixe)
        f.setFixedSize(200, 120);
    f.Show();
    // The flags are read from the native window after Show, that is, what the platform window was
    // actually given. Every kind must keep close and title.
    const Qt::WindowFlags flags = f.windowHandle()->flags();
    EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.reduire);
    EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), c.agrandir);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    f.Unload();
    principale.Unload();
}

// A fixed Tool window, like a fixed dialog, gets neither minimise nor maximise.
INSTANTIATE_TEST_SUITE_P(
    Form, BarreDeTitre,
    ::testing::Values(CasBarreDeTitre{"DialogueFixe", Qt::Dialog, true, false, false},
                      CasBarreDeTitre{"FenetreFixe", Qt::Window, true, true, false},
                      CasBarreDeTitre{"OutilFixe", Qt::Tool, true, false, false},
                      CasBarreDeTitre{"DialogueRedimensionnable", Qt::Dialog, false, true, true},
                      CasBarreDeTitre{"FenetreRedimensionnable", Qt::Window, false, true, true}),
    [](const ::testing::TestParamInfo<CasBarreDeTitre>& i) { return std::string(i.param.nom); });

// A modal window minimised anyway (by a window list) stays so until the user clicks or types
// in the window it blocks; then it comes back, normal and active.
TEST(Form, UneFenetreModaleReduiteRevientQuandLUtilisateurAgitSurLaFenetreBloquee)
{
    Form principale(QStringLiteral("Principale"));
    principale.Show();
    Dialogue d;
    d.setWindowFlag(Qt::Dialog);
    d.setFixedSize(200, 120);
    bool revenue = false;
    // The answer runs inside Show(true) while d is modal, so each action on principale reaches a
    // window that d blocks.
    platform::ScriptedAnswers answers;
    answers.push([&](Form& f) {
        const auto revenu = [&] {
            return !(f.windowState() & Qt::WindowMinimized) && f.isVisible() && QApplication::activeWindow() == &f;
        };
        // A click, then a key, each in the blocked window.
        for (const auto& agir : std::vector<std::function<void()>>{
                 [&] { QTest::mouseClick(&principale, Qt::LeftButton); },
                 [&] { QTest::keyClick(&principale, Qt::Key_A); }}) {
            f.setWindowState(Qt::WindowMinimized);
            principale.activateWindow();
            // Lets the minimising and the activation take effect before the precondition is
            // checked.
            QCoreApplication::processEvents();
            ASSERT_TRUE(f.windowState() & Qt::WindowMinimized);
            agir();
            // The window is restored through the event loop, so the test polls every 5 ms for up
            // to 5 seconds.
            for (QDeadlineTimer limite(5000); !revenu() && !limite.hasExpired();)
                QTest::qWait(5);
            EXPECT_TRUE(revenu());
        }
        // Copied out so the test body can check it after Show(true) returns.
        revenue = revenu();
        // Escape clicks Annuler, which hides d and ends the modal show.
        f.PressEscape();
    });
    d.Show(true);
    EXPECT_TRUE(revenue);
    principale.Unload();
}
