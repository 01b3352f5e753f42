// The two file managers driven headless from the main window's File menu: criteria, the
// search and its list, opening and locating a file, pages and sizes, and retranslation.
#include "managers/gestionnaire.h"
#include "managers/gestionnaire_tvt.h"

#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "model/bibliotheque_tvt.h"
#include "model/document_tvd.h"
#include "platform/app.h"
#include "platform/shell.h"
#include "tests/editor/fenetre_essai.h"
#include "tests/support/clavier_essai.h"
#include "tests/support/double_clic.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using platform::Form;
using platform::ScriptedAnswers;

// The text of every list row in order, the header line included.
QStringList Lignes(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// Builds a component type whose aliases differ from its names by a suffix. For example, Type("Q9",
// "Quartz") gives ID_Alias "Q9en" and Categ_Alias "QuartzEn".
std::shared_ptr<TypeCompo> Type(const char* id, const char* categ)
{
    auto t = std::make_shared<TypeCompo>();
    t->ID = QString::fromLatin1(id);
    t->Categ = QString::fromLatin1(categ);
    t->ID_Alias = t->ID + QStringLiteral("en");
    t->Categ_Alias = t->Categ + QStringLiteral("En");
    for (int i = 0; i < 2; ++i)
        t->AddPastille(int16_t(100 * i), 0, 1, 80, 26);
    return t;
}

class GestionnaireTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears the recorded shell requests, so each test counts only the folders it hands over
        // itself. TearDown clears them again.
        platform::clearShellRequests();
        // Every test starts with the file manager opened from the File menu, on its criteria page.
        t().Menu_FichierGestionnaire_Click();
        ASSERT_TRUE(t().FenGestionnaire);
    }
    void TearDown() override { platform::clearShellRequests(); }

    Tavrin& t() { return *essai.t; }
    Gestionnaire& g() { return *t().FenGestionnaire; }

    // A full document with its project and board, saved in the search tree.
    QString EcrireDoc(const QString& nom, const QString& projet, const QString& carte,
                      const QString& organisation = QString())
    {
        Document d;
        d.InfosProjet.Organisation = organisation;
        d.InfosProjet.Projet = projet;
        d.InfosProjet.Carte = carte;
        d.InfosProjet.Auteur = QStringLiteral("Jean Dupont");
        // Names are relative to the temporary tree, so "x/a.tvd" lands in a sub-folder that the
        // next line creates.
        const QString chemin = arbre.filePath(nom);
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        EXPECT_TRUE(Sauve(d, chemin, 3));
        return chemin;
    }

    void Chercher(const QString& dossier)
    {
        // Sets the search location, then starts the search with the button, which switches to the
        // results page.
        g().RechPath->setText(dossier);
        g().Click(QStringLiteral("CdRech"));
    }

    // Selects the list line whose text holds a path.
    void Choisir(const QString& chemin)
    {
        // Starts at 1 to skip the header line. The first line holding the path is selected. If
        // none holds it, the test is marked failed and goes on.
        for (int i = 1; i < g().ListeNom->count(); ++i)
            if (g().ListeNom->item(i)->text().contains(chemin)) {
                g().ListeNom->setCurrentRow(i);
                return;
            }
        ADD_FAILURE() << "no line for " << chemin.toStdString();
    }

    // Provides the main window and the temporary program and settings folders.
    FenetreEssai essai;
    // The tree that searches run over. It is deleted when the fixture ends.
    QTemporaryDir arbre;
};

TEST_F(GestionnaireTest, LoadsOnTheCriteriaPageWithTheProgramFolderAndToday)
{
    EXPECT_TRUE(g().IsLoaded());
    EXPECT_TRUE(g().isVisible());
    EXPECT_FALSE(g().CadreRech->isHidden());
    EXPECT_TRUE(g().CadreRes->isHidden());
    EXPECT_FALSE(g().CdRechRap->isEnabled());
    // The default location is the program folder, as an absolute path.
    EXPECT_EQ(g().RechPath->text(), QDir(essai.dossiers.program()).absolutePath());
    const QDate d = QDate::currentDate();
    EXPECT_EQ(g().TxtJJ->text(), d.toString(QStringLiteral("dd")));
    EXPECT_EQ(g().TxtMM->text(), d.toString(QStringLiteral("MM")));
    EXPECT_EQ(g().TxtAAAA->text(), d.toString(QStringLiteral("yyyy")));
    EXPECT_EQ(g().ComboDate->count(), 3);
    EXPECT_EQ(g().ComboDate->currentIndex(), 0);
    // The first date choice is the translated "MotApres" message.
    EXPECT_EQ(g().ComboDate->itemText(0), LNG_GetMsg("Gestionnaire", "MotApres"));
    // Translated from the language file.
    EXPECT_EQ(g().Caption(), QStringLiteral("Tavrin file manager"));
    EXPECT_EQ(g().CdRech->text(), QStringLiteral("Search"));
    // 7755 × 6060 twips is the fixed size of the criteria page. The size tests below return to
    // these numbers.
    EXPECT_EQ(g().ScaleWidth(), 7755);
    EXPECT_EQ(g().ScaleHeight(), 6060);
}

TEST_F(GestionnaireTest, CriterionBoxesEnableTheirFields)
{
    EXPECT_FALSE(g().TxtAuteur->isEnabled());
    EXPECT_FALSE(g().ChkA_ME->isEnabled());
    // Ticking the author box enables its text field and ChkA_ME together.
    g().ChkAuteur->setChecked(true);
    EXPECT_TRUE(g().TxtAuteur->isEnabled());
    EXPECT_TRUE(g().ChkA_ME->isEnabled());
    EXPECT_FALSE(g().TxtCarte->isEnabled());
    g().ChkDate->setChecked(true);
    EXPECT_TRUE(g().TxtJJ->isEnabled() && g().ComboDate->isEnabled());
    g().ChkDate->setChecked(false);
    EXPECT_FALSE(g().TxtAAAA->isEnabled() || g().ComboDate->isEnabled());
    // RechHDD disables the location field and its browse button, and RechEMP enables them again.
    g().RechHDD->setChecked(true);
    EXPECT_FALSE(g().RechPath->isEnabled() || g().RechParcourir->isEnabled());
    g().RechEMP->setChecked(true);
    EXPECT_TRUE(g().RechPath->isEnabled() && g().RechParcourir->isEnabled());
}

TEST_F(GestionnaireTest, BrowsingForAFolderThatIsCancelledKeepsTheLocation)
{
    const QString avant = g().RechPath->text();
    ScriptedAnswers r;
    // The browse button opens a modal window named "Select_File". Escape cancels it.
    r.push([](Form& f) {
        EXPECT_EQ(f.Name(), QStringLiteral("Select_File"));
        f.PressEscape();
    });
    g().Click(QStringLiteral("RechParcourir"));
    EXPECT_EQ(r.pending(), 0);
    EXPECT_EQ(g().RechPath->text(), avant);
}

TEST_F(GestionnaireTest, ASearchListsTheDocumentsSortedUnderAHeaderLine)
{
    const QString a = EcrireDoc(QStringLiteral("x/a.tvd"), QStringLiteral("alpha"), QStringLiteral("A"));
    const QString b = EcrireDoc(QStringLiteral("b.tvd"), QStringLiteral("Alpha"), QStringLiteral("B"));
    Chercher(arbre.path());
    // The search writes the location back with a trailing slash.
    EXPECT_EQ(g().RechPath->text(), arbre.path() + QLatin1Char('/'));
    EXPECT_TRUE(g().CadreRech->isHidden());
    EXPECT_FALSE(g().CadreRes->isHidden());
    EXPECT_TRUE(g().CdRechRap->isEnabledTo(g().CadreRech)); // its page is disabled meanwhile
    const QStringList l = Lignes(g().ListeNom);
    ASSERT_EQ(l.size(), 3);
    // The header's column titles come from the loaded English language file.
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("Organisation  Author       Project  Board")));
    // Found b first (the folder's own files come before its sub-folders), sorted Alpha first.
    EXPECT_EQ(g().Resultats()[0].Fichier, b);
    EXPECT_TRUE(l[1].contains(b));
    EXPECT_TRUE(l[2].contains(a));
    // Every column starts at the same place on every line.
    const qsizetype colonneFichier = l[0].indexOf(LNG_GetMsg("Gestionnaire", "MotN"));
    EXPECT_EQ(l[1].indexOf(b), colonneFichier);
    EXPECT_EQ(l[2].indexOf(a), colonneFichier);
}

TEST_F(GestionnaireTest, ASearchThatFindsNothingShowsTheHeaderAlone)
{
    // An empty tree still switches to the results page, with only the header line.
    Chercher(arbre.path());
    EXPECT_EQ(g().ListeNom->count(), 1);
    EXPECT_FALSE(g().CadreRes->isHidden());
}

TEST_F(GestionnaireTest, OpeningALineReadsTheDocumentIntoTheMainWindow)
{
    const QString a = EcrireDoc(QStringLiteral("a.tvd"), QStringLiteral("P"), QStringLiteral("C"));
    Chercher(arbre.path());
    // The header line opens nothing.
    g().ListeNom->setCurrentRow(0);
    g().ListeNom_KeyUp(13, 0);
    EXPECT_NE(t().Doc.NomFichierTVD, a);
    Choisir(a);
    // Key 79, the O key, opens the selected document.
    g().ListeNom_KeyUp(79, 0);
    EXPECT_EQ(t().Doc.NomFichierTVD, a);
    EXPECT_EQ(t().Doc.InfosProjet.Projet, QStringLiteral("P"));
    // A document just opened counts as unchanged, and its path appears in the main window's
    // caption.
    EXPECT_FALSE(t().Modifie());
    EXPECT_TRUE(t().Caption().contains(a));
    // The manager stays as it was.
    EXPECT_TRUE(g().isVisible());
    EXPECT_FALSE(g().CadreRes->isHidden());
}

TEST_F(GestionnaireTest, WorkThatWouldBeLostIsAskedForFirst)
{
    const QString a = EcrireDoc(QStringLiteral("a.tvd"), QStringLiteral("P"), QStringLiteral("C"));
    Chercher(arbre.path());
    Choisir(a);

    // Modified but empty: no question (none is scripted).
    t().DefinirModifie(true);
    {
        ScriptedAnswers r;
        g().M_FichierOuvrir_Click();
        EXPECT_EQ(t().Doc.NomFichierTVD, a);
    }

    // A board of copper texts alone counts as work: Non keeps it.
    t().Doc.ListeTextesCuivre.push_back(std::make_shared<TexteCuivre>());
    t().Doc.NomFichierTVD.clear();
    t().DefinirModifie(true);
    {
        ScriptedAnswers r;
        QString titre;
        r.push([&](Form& f) {
            titre = f.Caption();
            // Escape answers the question with No, which keeps the work and does not open the
            // file.
            f.PressEscape();
        });
        g().M_FichierOuvrir_Click();
        EXPECT_EQ(r.pending(), 0);
        // The question carries the manager's own "FichierOuvrirTitre" caption.
        EXPECT_EQ(titre, LNG_GetMsg("Gestionnaire", "FichierOuvrirTitre"));
        EXPECT_TRUE(t().Doc.NomFichierTVD.isEmpty());
        EXPECT_EQ(t().Doc.ListeTextesCuivre.size(), 1u);
    }
    {
        ScriptedAnswers r;
        // OK answers Yes. The document is replaced by the file, so its copper text goes.
        r.push([](Form& f) { f.Click(QStringLiteral("OK")); });
        g().M_FichierOuvrir_Click();
        EXPECT_EQ(t().Doc.NomFichierTVD, a);
        EXPECT_TRUE(t().Doc.ListeTextesCuivre.empty());
    }

    // Not modified: no question.
    t().Doc.ListeTextesCuivre.push_back(std::make_shared<TexteCuivre>());
    t().DefinirModifie(false);
    {
        ScriptedAnswers r;
        g().M_FichierOuvrir_Click();
        EXPECT_TRUE(t().Doc.ListeTextesCuivre.empty());
    }
}

// By keyboard: Tab to "No" and Enter answers No, and the work stays.
TEST_F(GestionnaireTest, TabToNoAndEnterKeepsTheWork)
{
    const QString a = EcrireDoc(QStringLiteral("a.tvd"), QStringLiteral("P"), QStringLiteral("C"));
    Chercher(arbre.path());
    Choisir(a);
    t().Doc.ListeTextesCuivre.push_back(std::make_shared<TexteCuivre>());
    t().Doc.NomFichierTVD.clear();
    t().DefinirModifie(true);
    ScriptedAnswers r;
    r.push([](Form& f) {
        // Tab moves through the question's buttons until the one named "Annuler" has the focus,
        // and Return presses it.
        ASSERT_TRUE(TabJusqua(f.Ctl<QWidget>(QStringLiteral("Annuler"))));
        Touche(&f, Qt::Key_Return);
    });
    g().M_FichierOuvrir_Click();
    EXPECT_EQ(r.pending(), 0);
    EXPECT_TRUE(t().Doc.NomFichierTVD.isEmpty());
    EXPECT_EQ(t().Doc.ListeTextesCuivre.size(), 1u);
    EXPECT_TRUE(t().Modifie());
}

TEST_F(GestionnaireTest, LocatingHandsTheFoldersPathToTheFileManager)
{
    const QString a = EcrireDoc(QStringLiteral("sous/a.tvd"), QStringLiteral("P"), QStringLiteral("C"));
    Chercher(arbre.path());
    g().ListeNom->setCurrentRow(0);
    // Key 76, the L key, on the header line hands nothing to the desktop.
    g().ListeNom_KeyUp(76, 0);
    EXPECT_TRUE(platform::shellRequests().isEmpty());
    Choisir(a);
    // Key 32, Space, and the menu command each hand the folder over, which makes two requests.
    g().ListeNom_KeyUp(32, 0);
    g().Click(QStringLiteral("M_FichierLocaliser"));
    ASSERT_EQ(platform::shellRequests().size(), 2);
    EXPECT_EQ(platform::shellRequests()[0].kind, platform::ShellRequest::OpenFolder);
    // The request names the folder holding the file, not the file itself.
    EXPECT_TRUE(platform::shellRequests()[0].url.endsWith(QStringLiteral("/sous")));
    // Other keys do nothing.
    g().ListeNom_KeyUp(65, 0);
    EXPECT_EQ(platform::shellRequests().size(), 2);
}

TEST_F(GestionnaireTest, AFolderTheDesktopCannotShowIsNamedInAMessage)
{
    const QString a = EcrireDoc(QStringLiteral("sous/a.tvd"), QStringLiteral("P"), QStringLiteral("C"));
    Chercher(arbre.path());
    Choisir(a);
    QString texte;
    {
        // While this object lives, the desktop refuses to show folders. The refusal is reported at
        // once, in a message window.
        const DesktopRefuses refus;
        ScriptedAnswers r;
        r.push([&](Form& f) {
            texte = f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
            f.Click(QStringLiteral("OK"));
        });
        g().Click(QStringLiteral("M_FichierLocaliser"));
        EXPECT_EQ(r.shown(), QStringList { QStringLiteral("Mess") });
    }
    const QString dossier = QDir::toNativeSeparators(QFileInfo(a).absolutePath());
    // The message is the language file's "LocaliserPbMsg" with the folder's native path put in.
    EXPECT_EQ(texte, LNG_GetMsg("Gestionnaire", "LocaliserPbMsg").arg(dossier));
}

TEST_F(GestionnaireTest, AFileManagerTheOpenerCannotFindIsToldOnceItEnded)
{
    const QString a = EcrireDoc(QStringLiteral("sous/a.tvd"), QStringLiteral("P"), QStringLiteral("C"));
    Chercher(arbre.path());
    Choisir(a);
    // The opener that the command runs exits with status 3, which is reported only once that
    // process has ended.
    const StandInOpener ouvreur(QStringLiteral("exit 3"));
    QString texte;
    ScriptedAnswers r;
    g().Click(QStringLiteral("M_FichierLocaliser"));
    // Right after the click no window was shown, because the opener's outcome is not known yet.
    EXPECT_TRUE(r.shown().isEmpty());
    // The answer is queued only now, for the message that waiting for the opener brings up.
    r.push([&](Form& f) {
        texte = f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
        f.Click(QStringLiteral("OK"));
    });
    ASSERT_TRUE(WaitForOpeners());
    EXPECT_EQ(r.shown(), QStringList { QStringLiteral("Mess") });
    const QString dossier = QFileInfo(a).absolutePath();
    EXPECT_EQ(texte, LNG_GetMsg("Gestionnaire", "LocaliserPbMsg").arg(QDir::toNativeSeparators(dossier)));
    // The opener received the folder as one encoded file URL.
    EXPECT_EQ(ouvreur.addresses(), QStringList { QString::fromLatin1(QUrl::fromLocalFile(dossier).toEncoded()) });
}

TEST_F(GestionnaireTest, AMouseReleaseOverTheListPopsUpTheFileMenu)
{
    // A release of button 2, the right button, over the list pops up the File menu. The popup is
    // hidden again so it does not stay open.
    g().ListeNom_MouseUp(2, 0, 5, 5);
    EXPECT_TRUE(g().M_Fichier->isVisible());
    g().M_Fichier->hide();
}

// The menu of a right click acts on the line chosen before, however the button is pressed.
TEST_F(GestionnaireTest, ARightClickOrDoubleClickLeavesTheChosenLine)
{
    EcrireDoc(QStringLiteral("a.tvd"), QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("Alpha"));
    EcrireDoc(QStringLiteral("b.tvd"), QStringLiteral("B"), QStringLiteral("2"), QStringLiteral("Beta"));
    Chercher(arbre.path());
    ASSERT_EQ(g().ListeNom->count(), 3);
    g().ListeNom->setCurrentRow(1);
    QWidget* vue = g().ListeNom->viewport();
    const QPoint ligne2 = g().ListeNom->visualItemRect(g().ListeNom->item(2)).center();

    QTest::mouseClick(vue, Qt::RightButton, Qt::NoModifier, ligne2);
    EXPECT_EQ(g().ListeNom->currentRow(), 1);
    EXPECT_TRUE(g().M_Fichier->isVisible());
    g().M_Fichier->hide();

    DoubleClic(vue, ligne2, Qt::RightButton);
    EXPECT_EQ(g().ListeNom->currentRow(), 1);
    EXPECT_EQ(g().ListeNom->selectedItems(), QList<QListWidgetItem*> { g().ListeNom->item(1) });
    g().M_Fichier->hide();
    // Hides the manager so no window stays shown after the test.
    g().Hide();
}

TEST_F(GestionnaireTest, TheResultsPageKeepsItsSizeAcrossVisitsAndTheCriteriaPageIsFixed)
{
    Chercher(arbre.path());
    EXPECT_EQ(g().ScaleWidth(), 7755);
    // Grows the results page by 100 × 60 pixels. doEvents lets the resize be handled before the
    // checks.
    g().resize(g().width() + 100, g().height() + 60);
    platform::doEvents();
    // The results page's width is remembered in twips: 7755 plus the 100 pixels converted.
    EXPECT_EQ(g().LargeurPageRes, 7755 + platform::pixelsToTwipsX(100));
    const int32_t largeur = g().ScaleWidth(), hauteur = g().ScaleHeight();
    // The list follows the window.
    EXPECT_EQ(g().ListeNom->width(), platform::twipsToPixelsX(largeur - 7755 + 7695));

    // Back to the criteria page restores its fixed size, whatever size the results page had.
    g().Click(QStringLiteral("CdPrecedent"));
    platform::doEvents();
    EXPECT_EQ(g().ScaleWidth(), 7755);
    EXPECT_EQ(g().ScaleHeight(), 6060);

    // Back to the results gives again the size remembered for that page.
    g().Click(QStringLiteral("CdRechRap"));
    platform::doEvents();
    EXPECT_EQ(g().ScaleWidth(), largeur);
    EXPECT_EQ(g().ScaleHeight(), hauteur);

    // Never smaller than the criteria page.
    g().resize(100, 100);
    platform::doEvents();
    EXPECT_EQ(g().ScaleWidth(), 7755);
    EXPECT_EQ(g().ScaleHeight(), 6060);
}

TEST_F(GestionnaireTest, AMaximisedResultsPageComesBackMaximisedAndTheCriteriaPageNeverIs)
{
    Chercher(arbre.path());
    // State 2 is maximised and 0 is normal. The results page records its state in EtatPageRes.
    g().SetWindowState(2);
    platform::doEvents();
    EXPECT_EQ(g().EtatPageRes, 2);
    g().Click(QStringLiteral("CdPrecedent"));
    platform::doEvents();
    EXPECT_EQ(g().WindowState(), 0);
    EXPECT_EQ(g().ScaleWidth(), 7755);
    // Maximising on the criteria page is undone, and the page keeps its fixed width.
    g().SetWindowState(2);
    platform::doEvents();
    EXPECT_EQ(g().WindowState(), 0);
    EXPECT_EQ(g().ScaleWidth(), 7755);
    g().Click(QStringLiteral("CdRechRap"));
    platform::doEvents();
    // Back on the results page, the recorded maximised state comes back.
    EXPECT_EQ(g().WindowState(), 2);
}

TEST_F(GestionnaireTest, ClosingHidesAndKeepsCriteriaPageAndResults)
{
    EcrireDoc(QStringLiteral("a.tvd"), QStringLiteral("P"), QStringLiteral("C"));
    Chercher(arbre.path());
    // CdFermer2 hides the manager but keeps it loaded. Reopening from the menu shows the results
    // page with the header and the one line as before.
    g().Click(QStringLiteral("CdFermer2"));
    EXPECT_FALSE(g().isVisible());
    EXPECT_TRUE(g().IsLoaded());
    t().Menu_FichierGestionnaire_Click();
    EXPECT_TRUE(g().isVisible());
    EXPECT_EQ(g().ListeNom->count(), 2);
    EXPECT_FALSE(g().CadreRes->isHidden());
    // The close box hides too.
    g().PressClose();
    EXPECT_TRUE(g().IsLoaded());
    // After the close box the search's single result is still held.
    EXPECT_EQ(g().Resultats().size(), 1u);
}

TEST_F(GestionnaireTest, ALanguageChangeResetsTheDateChoiceAndRebuildsTheList)
{
    EcrireDoc(QStringLiteral("a.tvd"), QStringLiteral("P"), QStringLiteral("C"));
    Chercher(arbre.path());
    // Picks a date choice other than the first, so the reset to 0 can be seen.
    g().ComboDate->setCurrentIndex(2);
    g().Hide();
    // Loads the French language file, then translates the forms and the main window, which also
    // rebuilds the manager's list.
    ASSERT_TRUE(ChargerLangue(QDir(essai.dossiers.program()).filePath(QStringLiteral("TavrinFR.LNG"))));
    TraduireFormes();
    t().TraduireTout();
    EXPECT_EQ(g().ComboDate->currentIndex(), 0);
    // "après" is the French text of the first date choice. The header line is rebuilt in French.
    EXPECT_EQ(g().ComboDate->itemText(0), QStringLiteral("après"));
    EXPECT_TRUE(g().ListeNom->item(0)->text().startsWith(QStringLiteral("Organisation  Auteur")));
    EXPECT_EQ(g().CdRech->text(), QStringLiteral("Rechercher"));
    EXPECT_FALSE(g().isVisible());
    // A manager never shown is not loaded by the change.
    EXPECT_FALSE(t().FenGestionnaireTVT);
}

// ---- By keyboard ----

// The lines begin with the organisation: a letter key the list acts on is also a letter its
// type-ahead would jump to. A key held down acts once, when it is let go.
struct ToucheLigne {
    const char* nom;
    Qt::Key touche;
    int ligne;            // the line chosen before the key (1: Zeta, 2: Omega, 3: Lambda)
    // An empty string means no document is to be opened, and the locate case is checked with
    // localise instead.
    const char* ouvert;   // the document opened, or
    const char* localise; // the folder handed to the file manager
    int repetitions = 0;  // the key's auto-repeats while held
};

class GestionnaireClavierTest : public GestionnaireTest, public ::testing::WithParamInterface<ToucheLigne> {};

TEST_P(GestionnaireClavierTest, AKeyActsOnTheLineChosenWhenItWasPressed)
{
    const ToucheLigne& c = GetParam();
    // The three documents are written in the order of the lines they take, so docs[ligne − 1] is
    // the document on that line.
    const QString docs[] = { EcrireDoc(QStringLiteral("za/a.tvd"), QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("Zeta")),
                             EcrireDoc(QStringLiteral("om/b.tvd"), QStringLiteral("B"), QStringLiteral("2"), QStringLiteral("Omega")),
                             EcrireDoc(QStringLiteral("la/c.tvd"), QStringLiteral("C"), QStringLiteral("3"), QStringLiteral("Lambda")) };
    Chercher(arbre.path());
    ASSERT_EQ(g().ListeNom->count(), 4);
    // Checks that the line order assumed by the cases below really holds.
    ASSERT_TRUE(g().ListeNom->item(2)->text().startsWith(QStringLiteral("Omega")));
    // Activates the window and gives the list the focus, so real key events reach it.
    ActiverFenetre(g());
    g().ListeNom->setFocus();
    Choisir(docs[c.ligne - 1]);
    // Presses the key, lets it repeat the given number of times, and runs the check while it is
    // still down. The key is released afterwards.
    ToucheTenue(c.touche, c.repetitions, Qt::NoModifier, [this] {
        EXPECT_TRUE(t().Doc.NomFichierTVD.isEmpty()) << "nothing opened while the key is held";
        EXPECT_TRUE(platform::shellRequests().isEmpty()) << "nothing shown while the key is held";
    });
    // The selected line did not move, so type-ahead did not jump to the line whose organisation
    // starts with the key's letter.
    EXPECT_EQ(g().ListeNom->currentRow(), c.ligne);
    if (*c.ouvert) {
        EXPECT_EQ(t().Doc.NomFichierTVD, arbre.filePath(QString::fromLatin1(c.ouvert)));
        EXPECT_TRUE(platform::shellRequests().isEmpty());
    } else {
        EXPECT_TRUE(t().Doc.NomFichierTVD.isEmpty());
        // Exactly one request, even for a key that repeated while it was held.
        ASSERT_EQ(platform::shellRequests().size(), 1);
        EXPECT_TRUE(platform::shellRequests()[0].url.endsWith(QString::fromLatin1(c.localise)))
            << platform::shellRequests()[0].url.toStdString();
    }
    g().Hide();
}

INSTANTIATE_TEST_SUITE_P(
    OEtL, GestionnaireClavierTest,
    ::testing::Values(ToucheLigne { "OBeforeALaterOLine", Qt::Key_O, 1, "za/a.tvd", "" },
                      ToucheLigne { "OWithOnlyTheHeaderAfter", Qt::Key_O, 3, "la/c.tvd", "" },
                      ToucheLigne { "LBeforeALaterLLine", Qt::Key_L, 1, "", "/za" },
                      ToucheLigne { "LHeldDown", Qt::Key_L, 1, "", "/za", 3 }),
    [](const ::testing::TestParamInfo<ToucheLigne>& i) { return std::string(i.param.nom); });

TEST_F(GestionnaireTest, BackGivesTheFocusToTheCriteria)
{
    EcrireDoc(QStringLiteral("a.tvd"), QStringLiteral("P"), QStringLiteral("C"));
    Chercher(arbre.path());
    ActiverFenetre(g());
    g().CdPrecedent->setFocus(Qt::TabFocusReason);
    // Space on the Back button returns to the criteria page and puts the focus on RechEMP.
    Touche(Qt::Key_Space);
    ASSERT_TRUE(g().CadreRes->isHidden());
    EXPECT_EQ(NomDuFocus(), QStringLiteral("RechEMP"));
    g().Hide();
}

// A key acts on the list only when it was pressed there: Enter on "Back to the results"
// shows the list, whose line the key's release must not open.
struct ToucheRelachee {
    const char* nom;
    const char* focus; // the control the key is pressed on, the results shown before
    Qt::Key touche;
    bool ouvert;       // the chosen line's document opened
};

class GestionnaireRelacheTest : public GestionnaireTest, public ::testing::WithParamInterface<ToucheRelachee> {};

TEST_P(GestionnaireRelacheTest, TheReleaseActsOnlyWhereTheKeyWasPressed)
{
    const ToucheRelachee& c = GetParam();
    const QString doc = EcrireDoc(QStringLiteral("a.tvd"), QStringLiteral("P"), QStringLiteral("C"));
    Chercher(arbre.path());
    Choisir(doc);
    ActiverFenetre(g());
    // The Back to the results button is visible only on the criteria page, so the test goes there
    // first.
    if (QLatin1String(c.focus) == QLatin1String("CdRechRap"))
        g().Click(QStringLiteral("CdPrecedent"));
    g().Ctl<QWidget>(QLatin1String(c.focus))->setFocus(Qt::TabFocusReason);
    // Presses and releases the key for real on the control that has the focus.
    ToucheReelle(c.touche);
    EXPECT_FALSE(g().CadreRes->isHidden());
    EXPECT_EQ(NomDuFocus(), QStringLiteral("ListeNom"));
    // Only a key pressed in the list opens the selected line. Enter on the button shows the list
    // without opening anything.
    EXPECT_EQ(t().Doc.NomFichierTVD, c.ouvert ? doc : QString());
    EXPECT_TRUE(platform::shellRequests().isEmpty());
    g().Hide();
}

INSTANTIATE_TEST_SUITE_P(
    PageEtListe, GestionnaireRelacheTest,
    ::testing::Values(ToucheRelachee { "EnterOnBackToTheResults", "CdRechRap", Qt::Key_Return, false },
                      ToucheRelachee { "KeypadEnterOnBackToTheResults", "CdRechRap", Qt::Key_Enter, false },
                      ToucheRelachee { "EnterInTheList", "ListeNom", Qt::Key_Return, true }),
    [](const ::testing::TestParamInfo<ToucheRelachee>& i) { return std::string(i.param.nom); });

// Tab goes down the criteria page: the location, each manager's criteria, the date, then
// the buttons (disabled controls are skipped), and round again.
TEST_F(GestionnaireTest, TabWalksTheCriteriaBeforeTheButtons)
{
    ActiverFenetre(g());
    g().RechPath->setFocus(Qt::TabFocusReason);
    // Each entry is the control that has the focus after one more Tab. Text fields whose box is
    // unticked are skipped.
    EXPECT_EQ(ParcoursTab(9), (QStringList { "ChkOrganisation", "ChkAuteur", "ChkProjet", "ChkCarte", "ChkDate", "CdRech",
                                            "CdFermer", "RechEMP", "RechParcourir" }));
    // Ticking author and date enables their fields in the walk. RechHDD disables the location
    // field and the browse button, so the walk passes over them.
    g().ChkAuteur->setChecked(true);
    g().ChkDate->setChecked(true);
    g().RechHDD->setChecked(true);
    g().ChkOrganisation->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ParcoursTab(12), (QStringList { "ChkAuteur", "TxtAuteur", "ChkA_ME", "ChkProjet", "ChkCarte", "ChkDate",
                                             "TxtJJ", "TxtMM", "TxtAAAA", "ComboDate", "CdRech", "CdFermer" }));
    // After CdFermer the walk reaches RechHDD and wraps round to ChkOrganisation.
    EXPECT_EQ(ParcoursTab(2), (QStringList { "RechHDD", "ChkOrganisation" }));
    g().Hide();
}

// ---- The library manager ----

class GestionnaireTVTTest : public GestionnaireTest {
protected:
    // Replaces the base SetUp, so only the library manager is opened here. The base TearDown still
    // clears the shell requests.
    void SetUp() override
    {
        t().Menu_FichierGestionnaireTVT_Click();
        ASSERT_TRUE(t().FenGestionnaireTVT);
    }
    GestionnaireTVT& gt() { return *t().FenGestionnaireTVT; }
};

TEST_F(GestionnaireTVTTest, FindsLibrariesByTypeAndAddsOneToTheLoadedTypes)
{
    const QString lib = arbre.filePath(QStringLiteral("lib.tvt"));
    // lib.tvt holds two types and autre.tvt holds one. Only lib.tvt holds Q9.
    ASSERT_TRUE(EcrireFichierTVT(lib, { Type("Z1", "Zeners"), Type("Q9", "Quartz") }));
    ASSERT_TRUE(EcrireFichierTVT(arbre.filePath(QStringLiteral("autre.tvt")), { Type("R1", "Resistances") }));
    EXPECT_EQ(gt().Caption(), QStringLiteral("TVT library manager"));
    gt().ChkID->setChecked(true);
    // "q9EN" differs in case from the alias "Q9en", and only lib.tvt is listed.
    gt().TxtID->setText(QStringLiteral("q9EN"));
    gt().ChkI_ME->setChecked(true);
    gt().RechPath->setText(arbre.path());
    gt().Click(QStringLiteral("CdRech"));
    const QStringList l = Lignes(gt().ListeNom);
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("File")));
    // The result line starts with the library's path followed by two spaces.
    EXPECT_TRUE(l[1].startsWith(lib + QStringLiteral("  ")));

    // With ModeSouris at 2, opening a library also resets the placing panel's category list.
    t().ModeSouris = 2;
    const int categories = t().MC_ListeCateg->count();
    const size_t bibliotheques = t().Catalogue.Liste_TVT.size();
    gt().ListeNom->setCurrentRow(1);
    gt().Click(QStringLiteral("M_FichierOuvrir"));
    EXPECT_EQ(t().Catalogue.Liste_TVT.size(), bibliotheques + 1);
    EXPECT_EQ(t().Catalogue.Liste_TVT.back().Path, lib);
    // The new categories close the placing panel's list, which is back on its first entry.
    ASSERT_EQ(t().MC_ListeCateg->count(), categories + 2);
    EXPECT_EQ(t().MC_ListeCateg->item(categories)->text(), QStringLiteral("ZenersEn"));
    EXPECT_EQ(t().MC_ListeCateg->currentRow(), 0);
    ASSERT_TRUE(t().TypeCompoCourant);
    // The current type is taken from the first entry of the category list.
    EXPECT_EQ(t().TypeCompoCourant->Categ_Alias, t().MC_ListeCateg->item(0)->text());

    // Opened again: listed again, its types refused as already loaded and reported.
    ScriptedAnswers r;
    QString texte;
    r.push([&](Form& f) {
        EXPECT_EQ(f.Name(), QStringLiteral("Mess"));
        f.Click(QStringLiteral("OK"));
    });
    // Key 13, Enter, opens the same library again. It is added to the list a second time, but its
    // types are refused, so no category is added.
    gt().ListeNom_KeyUp(13, 0);
    EXPECT_EQ(r.pending(), 0);
    EXPECT_EQ(t().Catalogue.Liste_TVT.size(), bibliotheques + 2);
    EXPECT_EQ(t().MC_ListeCateg->count(), categories + 2);
}

// Outside the placing mode the mode's state is left alone, but the lists and the type to
// place still agree: the type is the one the lists select.
TEST_F(GestionnaireTVTTest, OutsideThePlacingModeTheStateIsLeftAloneAndTheListsAgree)
{
    const QString lib = arbre.filePath(QStringLiteral("lib.tvt"));
    ASSERT_TRUE(EcrireFichierTVT(lib, { Type("Z1", "Zeners") }));
    gt().RechPath->setText(arbre.path());
    gt().Click(QStringLiteral("CdRech"));
    // ModeSouris 1 and EtatSouris 0 must be the same after the library is opened.
    t().ModeSouris = 1;
    t().EtatSouris = 0;
    gt().ListeNom->setCurrentRow(1);
    gt().M_FichierOuvrir_Click();
    EXPECT_EQ(t().ModeSouris, 1);
    EXPECT_EQ(t().EtatSouris, 0);
    ASSERT_TRUE(t().TypeCompoCourant);
    // The current type matches the category and ID entries that the two lists select.
    EXPECT_EQ(t().TypeCompoCourant->Categ_Alias, t().MC_ListeCateg->currentItem()->text());
    EXPECT_EQ(t().TypeCompoCourant->ID_Alias, t().MC_ListeID->currentItem()->text());
    EXPECT_EQ(t().Catalogue.Liste_TVT.back().Path, lib);
}

TEST_F(GestionnaireTVTTest, TabWalksTheCriteriaBeforeTheButtons)
{
    ActiverFenetre(gt());
    gt().RechPath->setFocus(Qt::TabFocusReason);
    // The library manager's criteria walk: its boxes, then its buttons, then the location, with
    // unticked fields skipped.
    EXPECT_EQ(ParcoursTab(7), (QStringList { "ChkID", "ChkCategorie", "ChkDate", "CdRech", "CdFermer", "RechEMP", "RechParcourir" }));
    gt().Hide();
}

TEST_F(GestionnaireTVTTest, TheLibraryManagersCriteriaPageHasItsOwnSize)
{
    // The library manager's criteria page is 7830 × 6105 twips, not the 7755 × 6060 of the file
    // manager.
    EXPECT_EQ(gt().ScaleWidth(), 7830);
    EXPECT_EQ(gt().ScaleHeight(), 6105);
    EXPECT_FALSE(gt().TxtCategorie->isEnabled());
    gt().ChkCategorie->setChecked(true);
    EXPECT_TRUE(gt().TxtCategorie->isEnabled() && gt().ChkC_ME->isEnabled());
}

} // namespace
