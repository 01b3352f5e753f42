// The entry commands of Parlex's main window driven through their handlers, their dialogs
// answered by script.
#include "language/lng_module.h"
#include "parlex/dialogues.h"
#include "parlex/fichier_lng.h"
#include "platform/files.h"
#include "tests/parlex/createur_essai.h"
#include "tests/parlex/entrees_essai.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTextCursor>
#include <gtest/gtest.h>

using platform::Form;
using platform::ScriptedAnswers;

namespace {

// A main window holding a small list.
class Commandes : public ::testing::Test {
protected:
    // Each test gets a freshly started window whose list is replaced by four entries. The first
    // and last share window Mess, control OK and property Caption and differ only in the letter
    // case of their text ("OK" and "ok"). Row 0 of ListeNom is the header line, so entry i shows
    // on row i + 1: the tests pick row 2 for ListeEntrees[1] and count six rows for five entries.
    void SetUp() override
    {
        c = &e.Demarrer();
        // The arguments of entree are category, window, control, index, property and text, in that
        // order; the tests read them back as Categ, Feuille, Controle, Index, Propriete and
        // Valeur.
        c->ListeEntrees = {entree(1, "Mess", "OK", 0, "Caption", "OK"),
                           entree(2, "Props", "Opt", 3, "Caption", "Fenetre ab"),
                           entree(3, "Createur", "", 0, "UnloadSave", "cab ab FENETRE"),
                           entree(1, "Mess", "", 0, "Caption", "ok")};
        c->CalculerLargeurs();
        // The list box is refilled from ListeEntrees here. Tests that only replace ListeEntrees
        // and then run a command work on the entries, not on the rows shown.
        c->RemplirListe();
    }
    // TearDown runs before the fixture's CreateurEssai member is destroyed, and that destructor
    // unloads every other loaded form as well.
    void TearDown() override
    {
        // The dialogs keep their fields between uses; each test starts from their design.
        for (platform::Form* f : {static_cast<platform::Form*>(&DefEntree::Instance()),
                                  static_cast<platform::Form*>(&Rech::Instance()),
                                  static_cast<platform::Form*>(&Importer::Instance())})
            f->Unload();
    }

    // Collects the texts in list order, so a whole list can be compared in one assertion. It reads
    // ListeEntrees, never the rows of ListeNom.
    QStringList valeurs() const
    {
        QStringList v;
        for (const Entree& x : c->ListeEntrees)
            v << x.Valeur;
        return v;
    }

    // Fills the search dialog and confirms it.
    static ScriptedAnswers::Answer chercher(const QString& s, std::function<void(Rech&)> options = {},
                                            const QString& r = {})
    {
        // The lambda copies s, options and r, so it can run after chercher has returned, when the
        // scripted search dialog comes up. The replace box is always set, to empty when no r is
        // given. options runs after both texts and before OK, so it can tick RechEnt or RechMot.
        return [=](Form& f) {
            Rech& d = static_cast<Rech&>(f);
            d.TexteRech->setPlainText(s);
            d.TexteRep->setPlainText(r);
            if (options)
                options(d);
            d.OK_Click();
        };
    }
    // Answers one replace confirmation. It first records the proposed result shown in TexteRes,
    // then accepts or refuses that single occurrence. vus is captured as a pointer and must
    // outlive the answer.
    static ScriptedAnswers::Answer confirmer(bool oui, QStringList* vus = nullptr)
    {
        return [=](Form& f) {
            auto& d = static_cast<RechConf&>(f);
            if (vus)
                *vus << d.TexteRes->toPlainText();
            oui ? d.OK_Click() : d.Annuler_Click();
        };
    }

    // e owns the window through its unique_ptr; c only borrows it from Demarrer and is valid while
    // e lives.
    CreateurEssai e;
    Createur* c = nullptr;
};

} // namespace

// Two clicks of New entry. The first dialog defines a message entry; the second opens with the
// first one's choices and is cancelled, so only one entry is added.
TEST_F(Commandes, ANewEntryIsAppendedAndTheNextDialogOpensWithIt)
{
    {
        // The queue sits in an inner block so its answers are used up before the checks. Answers
        // are taken in push order, one for each dialog shown.
        ScriptedAnswers r;
        r.push([](Form& f) {
            auto& d = static_cast<DefEntree&>(f);
            // Category 2 is the design state; choosing category 3 hides the index box and renames
            // the property label.
            EXPECT_TRUE(d.Categ[2]->isChecked()); // designed state
            d.Categ[3]->setChecked(true);
            EXPECT_FALSE(d.TexteIndex->isVisibleTo(&d));
            EXPECT_EQ(d.LabPropriete->text(), QStringLiteral("Message key:"));
            d.TexteFeuille->setText("UneFenetreTresLongue");
            d.TextePropriete->setText("Cle");
            d.CmdOK_Click();
        });
        r.push([](Form& f) {
            auto& d = static_cast<DefEntree&>(f);
            EXPECT_TRUE(d.Categ[3]->isChecked());
            EXPECT_EQ(d.TexteFeuille->text(), QStringLiteral("UneFenetreTresLongue"));
            d.CmdAnnuler_Click();
        });
        c->M_NouvelleEntree_Click();
        c->M_NouvelleEntree_Click();
    }
    // Four entries plus the one confirmed; the cancelled second dialog adds nothing.
    ASSERT_EQ(c->ListeEntrees.size(), 5);
    const Entree& n = c->ListeEntrees.last();
    EXPECT_EQ(n.Categ, 3);
    EXPECT_EQ(n.Feuille, QStringLiteral("UneFenetreTresLongue"));
    EXPECT_TRUE(n.Valeur.isEmpty());
    EXPECT_TRUE(c->Modifie());
    // Six rows: the header line and five entries. The long window name widens the window column,
    // so the Mess row is padded further.
    EXPECT_EQ(c->ListeNom->count(), 6);
    EXPECT_TRUE(c->ListeNom->item(1)->text().contains(QStringLiteral("Mess                  ")));
    EXPECT_TRUE(c->isEnabled());
}

// Row 2 is ListeEntrees[1], the Props.Opt(3) entry. Switching it to category 1 keeps its stored
// index 3 and its text, but the row stops showing "(3)".
TEST_F(Commandes, ModifyingAnEntryKeepsItsTextAndAnIndexItNoLongerShows)
{
    c->ListeNom->setCurrentRow(2);
    ScriptedAnswers r;
    r.push([](Form& f) {
        auto& d = static_cast<DefEntree&>(f);
        EXPECT_EQ(d.Caption(), QStringLiteral("Modify the entry:"));
        // The dialog is filled from the selected entry, with its index as text.
        EXPECT_EQ(d.TexteIndex->text(), QStringLiteral("3"));
        d.Categ[1]->setChecked(true);
        d.TexteControle->setText("Btn");
        d.CmdOK_Click();
    });
    c->M_ModifierEntree_Click();
    const Entree& m = c->ListeEntrees[1];
    EXPECT_EQ(m.Categ, 1);
    EXPECT_EQ(m.Controle, QStringLiteral("Btn"));
    EXPECT_EQ(m.Index, 3);
    EXPECT_EQ(m.Valeur, QStringLiteral("Fenetre ab"));
    // The selection stays on the modified entry's row after the list is refilled.
    EXPECT_EQ(c->ListeNom->currentRow(), 2);
    EXPECT_FALSE(c->ListeNom->item(2)->text().contains(QStringLiteral("(3)")));
    EXPECT_TRUE(c->isEnabled());
}

// One case of the index parser: the typed text and the number expected back.
struct CasIndex {
    const char* texte;
    double attendu;
};

class TexteIndex : public ::testing::TestWithParam<CasIndex> {};

// The leading number is read and surrounding spaces are ignored; no number gives 0. Halves round
// to the even neighbour: "7.5" gives 8 and "2.5" gives 2.
TEST_P(TexteIndex, IsReadFromItsStartAndRounded)
{
    EXPECT_EQ(DefEntree::ValeurIndex(QString::fromUtf8(GetParam().texte)), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(Cas, TexteIndex,
                         ::testing::Values(CasIndex{"abc", 0}, CasIndex{"7.5", 8}, CasIndex{" 12 ", 12},
                                           CasIndex{"2.5", 2}, CasIndex{"12abc", 12}));

// Where boxes show a decimal comma, the index box reads it as one: rounded, not cut.
TEST(TexteIndexSousLaLocale, LitLaVirguleDecimale)
{
    // The locale object holds the process locale while it lives. Under a decimal-comma locale,
    // "7,6" and "7.6" both read as 7.6 and round to 8, and "2,5" still rounds half to even, to 2.
    const LocaleUtilisateur l("sv_SE.UTF-8");
    EXPECT_EQ(DefEntree::ValeurIndex(QStringLiteral("7,6")), 8);
    EXPECT_EQ(DefEntree::ValeurIndex(QStringLiteral("7.6")), 8);
    EXPECT_EQ(DefEntree::ValeurIndex(QStringLiteral("2,5")), 2);
}

// An index of 40000 is refused with a message and the dialog stays open; 4 is then accepted within
// the same answer.
TEST_F(Commandes, AnIndexTheFilesCannotHoldKeepsTheDialogOpen)
{
    ScriptedAnswers r;
    r.push([&r](Form& f) {
        auto& d = static_cast<DefEntree&>(f);
        d.Categ[2]->setChecked(true);
        d.TexteIndex->setText("40000");
        // This answer is queued before the refused OK, so the message that OK raises finds it
        // waiting; it has to be queued from inside the dialog's answer.
        r.push([](Form& m) { m.Click("OK"); });
        d.CmdOK_Click();
        EXPECT_TRUE(d.isVisible());
        d.TexteIndex->setText("4");
        d.CmdOK_Click();
    });
    c->M_NouvelleEntree_Click();
    // Only the second, accepted index reaches the new entry.
    EXPECT_EQ(c->ListeEntrees.last().Index, 4);
}

// Row 3 is the Createur message entry. Answering No leaves all four entries but still marks the
// list modified.
TEST_F(Commandes, DeletingAsksWithTheEntrysPathAndNoStillMarksTheFileModified)
{
    c->ListeNom->setCurrentRow(3);
    QString texte;
    {
        ScriptedAnswers r;
        r.push(e.Repondre(false, &texte));
        c->M_SupprimerEntree_Click();
    }
    // A message entry is asked for as "property" de window; a control entry as
    // window.control(index).property, as the second question shows.
    EXPECT_EQ(texte, QStringLiteral("Delete this message?\n\n\"UnloadSave\" de Createur ?"));
    EXPECT_EQ(c->ListeEntrees.size(), 4);
    EXPECT_TRUE(c->Modifie());
    {
        c->ListeNom->setCurrentRow(2);
        ScriptedAnswers r;
        r.push(e.Repondre(true, &texte));
        c->M_SupprimerEntree_Click();
    }
    EXPECT_TRUE(texte.endsWith(QStringLiteral("Props.Opt(3).Caption ?")));
    EXPECT_EQ(c->ListeEntrees.size(), 3);
    EXPECT_EQ(c->ListeNom->count(), 4);
    // After the deletion, three entries and the header make four rows, and no row is selected.
    EXPECT_EQ(c->ListeNom->currentRow(), -1);
}

// The dialog lists each window once: the two Mess entries give a single line, so four entries make
// three lines.
TEST_F(Commandes, RemovingWindowsTakesEveryEntryOfTheMarkedOnes)
{
    ScriptedAnswers r;
    r.push([](Form& f) {
        auto& d = static_cast<Retirer&>(f);
        ASSERT_EQ(d.ListeFeuille->count(), 3); // Mess, Props, Createur
        EXPECT_EQ(d.ListeFeuille->item(0)->text(), QStringLiteral("Mess"));
        d.ListeFeuille->item(0)->setCheckState(Qt::Checked);
        d.CmdOK_Click();
    });
    // The confirmation that follows OK in the removal dialog.
    r.push(e.Repondre(true));
    c->M_Retirer_Click();
    // Checking Mess removes both of its entries; the other two keep their order.
    EXPECT_EQ(valeurs(), (QStringList{"Fenetre ab", "cab ab FENETRE"}));
    EXPECT_TRUE(c->Modifie());
    EXPECT_EQ(c->ListeNom->count(), 3);
}

// Annuler, No to the question, and OK with no window marked: nothing goes and Save stays
// disabled.
TEST_F(Commandes, RemovingWindowsCancelledOrWithNothingMarkedChangesNothing)
{
    // Each case says whether Mess is checked, whether OK or Annuler is pressed, and, after OK, how
    // the following question is answered.
    const struct {
        const char* nom;
        bool marquer, ok, oui;
    } cas[] = {{"Annuler", true, false, false}, {"Non", true, true, false}, {"RienDeMarque", false, true, true}};
    // The entries are copied once. Each case restores them, refills the list and clears the
    // modified flag, so what it checks comes from its own run alone.
    const auto entrees = c->ListeEntrees;
    const std::string avant = valeurs().join('|').toStdString();
    for (const auto& x : cas) {
        SCOPED_TRACE(x.nom);
        c->ListeEntrees = entrees;
        c->RemplirListe();
        c->DefinirModifie(false);
        ScriptedAnswers r;
        r.push([&](Form& f) {
            auto& d = static_cast<Retirer&>(f);
            if (x.marquer)
                d.ListeFeuille->item(0)->setCheckState(Qt::Checked);
            x.ok ? d.CmdOK_Click() : d.CmdAnnuler_Click();
        });
        // With nothing checked a question is still shown after OK; pending() reaching 0 shows that
        // it consumed this answer.
        if (x.ok)
            r.push(e.Repondre(x.oui));
        c->M_Retirer_Click();
        EXPECT_EQ(r.pending(), 0);
        // Texts compared joined into one string, so a failure prints both lists whole.
        EXPECT_EQ(valeurs().join('|').toStdString(), avant);
        EXPECT_FALSE(c->M_Sauver->isEnabled());
        EXPECT_EQ(c->ListeNom->count(), 5);
        EXPECT_TRUE(c->isEnabled());
    }
}

// The file is listed sound, then made unreadable before OK. The import must read it before taking
// any Mess entry away, so the list keeps all four entries and is not marked modified.
TEST_F(Commandes, ImportingReadsTheOtherFileBeforeRemovingAnything)
{
    // The record's last number is 2 here and 20 in the second write; the second file is refused at
    // import time.
    const QString abime = e.Fichier("abime.LNG", "\"TAVRIN\",\"English\"\r\n1,\"Mess\",\"OK\",\"Caption\",2\r\nOK\r\n");
    ScriptedAnswers r;
    r.push([&](Form& f) {
        auto& d = static_cast<Importer&>(f);
        d.Lng->setText(abime);
        d.ListerFeuilles();
        ASSERT_EQ(d.ListeFeuille->count(), 1);
        d.ListeFeuille->item(0)->setCheckState(Qt::Checked);
        // The file goes bad between the listing and the import.
        e.Fichier("abime.LNG", "\"TAVRIN\",\"English\"\r\n1,\"Mess\",\"OK\",\"Caption\",20\r\nOK\r\n");
        d.CmdOK_Click();
    });
    // The answer to the message reporting the unreadable file.
    r.push(e.Repondre(true));
    c->M_Importer_Click();
    EXPECT_EQ(c->ListeEntrees.size(), 4);
    EXPECT_FALSE(c->Modifie());
}

// A hidden file counts as missing, as a folder does; the list keeps what it showed.
TEST_F(Commandes, ImportListsNoWindowsOfAHiddenFileOrAFolder)
{
    // The same one-entry file, written once under a visible name and once under a dot-prefixed
    // one.
    FichierEntrees autre{"Parlex", "English", {entree(1, "Cache", "OK", 0, "Caption", "x")}};
    const QString visible = e.dossiers.program() + "/visible.LNG";
    const QString cache = e.dossiers.program() + "/.cache.LNG";
    ASSERT_TRUE(EcrireFichierEntrees(visible, autre));
    ASSERT_TRUE(EcrireFichierEntrees(cache, autre));
    QStringList textes;
    ScriptedAnswers r;
    r.push([&](Form& f) {
        auto& d = static_cast<Importer&>(f);
        d.Lng->setText(visible);
        // Key code 13 in the file box lists the file's windows, as OK would.
        d.Lng_KeyPress(13);
        ASSERT_EQ(d.ListeFeuille->count(), 1);
        d.ListeFeuille->item(0)->setCheckState(Qt::Checked);
        // For the hidden file and for the folder itself, each listing raises a "does not exist"
        // message and leaves the checked Mess line in place.
        for (const QString& manquant : {cache, e.dossiers.program()}) {
            d.Lng->setText(manquant);
            d.Lng_KeyPress(13);
            ASSERT_EQ(d.ListeFeuille->count(), 1);
            EXPECT_EQ(d.ListeFeuille->item(0)->checkState(), Qt::Checked);
        }
        // Cancelling imports nothing, so the list keeps its four entries.
        d.CmdAnnuler_Click();
    });
    // The two messages come up during the dialog's own answer, one per missing path, in that
    // order.
    for (int i = 0; i < 2; ++i)
        r.push([&](Form& f) {
            textes << f.findChild<QPlainTextEdit*>(QStringLiteral("Message"))->toPlainText();
            f.Click(QStringLiteral("OK"));
        });
    c->M_Importer_Click();
    const QString attendu = "The language file " + cache + " does not exist.|The language file " +
                            e.dossiers.program() + " does not exist.";
    EXPECT_EQ(textes.join('|').toStdString(), attendu.toStdString());
    EXPECT_EQ(c->ListeEntrees.size(), 4);
}

// Importing window Mess removes both Mess entries of the list, the "OK" and the "ok" one, and
// appends the file's single Mess entry at the end. Window X, left unchecked, is not taken.
TEST_F(Commandes, ImportingAWindowReplacesItsEntries)
{
    FichierEntrees autre{"Parlex", "English", {entree(1, "Mess", "OK", 0, "Caption", "New OK"), entree(3, "X", "", 0, "K", "x")}};
    const QString chemin = e.dossiers.program() + "/autre.LNG";
    ASSERT_TRUE(EcrireFichierEntrees(chemin, autre));
    ScriptedAnswers r;
    r.push([&](Form& f) {
        auto& d = static_cast<Importer&>(f);
        d.Lng->setText(chemin);
        d.Lng_KeyPress(13);
        // Two windows in the file, Mess and X; row 0 is Mess.
        EXPECT_EQ(d.ListeFeuille->count(), 2);
        d.ListeFeuille->item(0)->setCheckState(Qt::Checked);
        d.CmdOK_Click();
    });
    c->M_Importer_Click();
    EXPECT_EQ(valeurs(), (QStringList{"Fenetre ab", "cab ab FENETRE", "New OK"}));
    EXPECT_TRUE(c->Modifie());
}

// Only the Createur.Unload entry is appended: four entries become five. The file's Other entry is
// not added.
TEST_F(Commandes, ImportingMissingEntriesAddsOnlyWhatTheListLacks)
{
    FichierEntrees autre{"Parlex", "English",
                         {entree(1, "Other", "OK", 0, "Caption", "dup"), entree(3, "Createur", "", 0, "Unload", "new")}};
    ASSERT_TRUE(EcrireFichierEntrees(e.dossiers.program() + "/autre.LNG", autre));
    ScriptedAnswers r;
    r.push(CreateurEssai::Choisir(e.dossiers.program(), "autre.LNG"));
    c->M_ImporterNouveauControles_Click();
    EXPECT_EQ(c->ListeEntrees.size(), 5);
    EXPECT_EQ(c->ListeEntrees.last().Propriete, QStringLiteral("Unload"));
    EXPECT_TRUE(c->Modifie());
}

// The search ignores letter case: "fenetre" stops at row 2 and selects "Fenetre" as written there.
TEST_F(Commandes, SearchSelectsTheFoundTextAndSearchNextGoesOn)
{
    {
        ScriptedAnswers r;
        r.push(chercher("fenetre"));
        c->M_RechRechercher_Click();
    }
    EXPECT_EQ(c->ListeNom->currentRow(), 2);
    EXPECT_EQ(c->Texte->textCursor().selectedText(), QStringLiteral("Fenetre"));
    // Search next: after the selection in the same entry, then the next entries.
    c->M_RechSuivant_Click();
    // The next match is "FENETRE" in "cab ab FENETRE", starting at offset 7.
    EXPECT_EQ(c->ListeNom->currentRow(), 3);
    EXPECT_EQ(c->Texte->textCursor().selectionStart(), 7);
    c->M_RechSuivant_Click();
    // No later entry holds the word, so the row stays at the last match.
    EXPECT_EQ(c->ListeNom->currentRow(), 3); // no wrap-around
    EXPECT_TRUE(c->isEnabled());
}

// With RechEnt ticked only entries whose whole text is "OK", case aside, are found: row 1, then
// row 4.
TEST_F(Commandes, WholeTextSearchSelectsTheWholeText)
{
    ScriptedAnswers r;
    r.push(chercher("OK", [](Rech& d) { d.RechEnt->setChecked(true); }));
    c->M_RechRechercher_Click();
    EXPECT_EQ(c->ListeNom->currentRow(), 1);
    c->M_RechSuivant_Click();
    EXPECT_EQ(c->ListeNom->currentRow(), 4); // "ok", letter case aside
    EXPECT_EQ(c->Texte->textCursor().selectedText(), QStringLiteral("ok"));
}

// With the French interface loaded, the search dialog's Tag still reads RECH, and the search finds
// "ab" first in row 2.
TEST_F(Commandes, SearchWorksWhateverTheInterfaceLanguageSays)
{
    ASSERT_TRUE(ChargerLangue(e.dossiers.program() + "/Parlex_FR.LNT"));
    ScriptedAnswers r;
    r.push(chercher("ab"));
    c->M_RechRechercher_Click();
    EXPECT_EQ(Rech::Instance().Tag, QStringLiteral("RECH"));
    EXPECT_EQ(c->ListeNom->currentRow(), 2);
}

// "fenetre" is replaced by "window" in the letter case of each occurrence found: Fenetre gives
// Window, FENETRE gives WINDOW. The first is accepted and the second refused.
TEST_F(Commandes, ReplaceOffersEachWholeWordAndKeepsTheCase)
{
    QStringList vus;
    ScriptedAnswers r;
    r.push(chercher("fenetre", {}, "window"));
    r.push(confirmer(true, &vus));  // "Fenetre ab"
    r.push(confirmer(false, &vus)); // "FENETRE" refused
    c->M_RechReplac_Click();
    // vus holds each proposal in the order offered, one per confirmation.
    EXPECT_EQ(vus, (QStringList{"Window ab", "cab ab WINDOW"}));
    EXPECT_EQ(valeurs(), (QStringList{"OK", "Window ab", "cab ab FENETRE", "ok"}));
    EXPECT_TRUE(c->Modifie());
    // The refill at the end keeps the entry shown last selected, with its text.
    EXPECT_EQ(c->ListeNom->currentRow(), 3);
    EXPECT_EQ(c->Texte->toPlainText(), QStringLiteral("cab ab FENETRE"));
    EXPECT_TRUE(c->ListeNom->item(2)->text().contains(QStringLiteral("Window ab")));
}

// The search boxes give back a no-break space as typed, so texts holding one are found and
// replacements keep it.
TEST_F(Commandes, SearchAndReplaceKeepNoBreakSpaces)
{
    // The first text has an ordinary space, the second no-break spaces. Only the second matches
    // the search typed with no-break spaces, so row 2 is selected.
    c->ListeEntrees = {entree(3, "S", "", 0, "K", "Le Fichier"), entree(3, "S", "", 0, "L", "Le\u00A0Fichier\u00A0:")};
    c->CalculerLargeurs();
    c->RemplirListe();
    ScriptedAnswers r;
    r.push(chercher("Le\u00A0Fichier\u00A0:"));
    c->M_RechRechercher_Click();
    EXPECT_EQ(c->ListeNom->currentRow(), 2);

    ScriptedAnswers r2;
    r2.push(chercher("Fichier\u00A0:", [](Rech& d) { d.RechMot->setChecked(false); }, "Document\u00A0:"));
    r2.push(confirmer(true));
    c->M_RechReplac_Click();
    EXPECT_EQ(valeurs(), (QStringList{"Le Fichier", "Le\u00A0Document\u00A0:"}));
}

TEST_F(Commandes, ReplaceGoesOnAfterTheInsertedTextAndPassesOverPartsOfWords)
{
    // The list is replaced without a refill; the replace works on ListeEntrees.
    c->ListeEntrees = {entree(3, "S", "", 0, "K", "aXa"), entree(3, "S", "", 0, "L", "cab ab")};
    ScriptedAnswers r;
    // "a" becomes "aa" with whole words off. The search goes on after the inserted "aa", so it
    // never re-finds its own letters: "aXa" gives two replacements, "cab ab" two more.
    r.push(chercher("a", [](Rech& d) { d.RechMot->setChecked(false); }, "aa"));
    for (int i = 0; i < 4; ++i) // a, a of aXa; the a of cab and the a of ab
        r.push(confirmer(true));
    c->M_RechReplac_Click();
    EXPECT_EQ(valeurs(), (QStringList{"aaXaa", "caab aab"}));

    ScriptedAnswers r2;
    // With whole words on, "ab" inside "cab" is passed over and only the standalone "ab" is
    // offered, so a single confirmation is queued.
    r2.push(chercher("ab", [](Rech& d) { d.RechMot->setChecked(true); }, "x"));
    r2.push(confirmer(true)); // the "ab" inside "cab" is passed over
    c->ListeEntrees = {entree(3, "S", "", 0, "L", "cab ab")};
    c->M_RechReplac_Click();
    EXPECT_EQ(valeurs(), (QStringList{"cab x"}));
}

// An empty search text with a replacement given: no confirmation is queued, the texts stay and
// nothing is marked modified.
TEST_F(Commandes, ReplacingAnEmptySearchTextDoesNothing)
{
    ScriptedAnswers r;
    r.push(chercher("", {}, "x"));
    c->M_RechReplac_Click();
    EXPECT_EQ(valeurs(), (QStringList{"OK", "Fenetre ab", "cab ab FENETRE", "ok"}));
    EXPECT_FALSE(c->Modifie());
}

TEST_F(Commandes, SearchNextDoesNothingAfterACancelOrAReplace)
{
    c->ListeNom->setCurrentRow(1);
    ScriptedAnswers r;
    // Cancelling the search dialog leaves no search for Search next to repeat.
    r.push([](Form& f) { static_cast<Rech&>(f).Annuler_Click(); });
    c->M_RechRechercher_Click();
    // Search next then leaves the selection on row 1.
    c->M_RechSuivant_Click();
    EXPECT_EQ(c->ListeNom->currentRow(), 1);
}

TEST_F(Commandes, SortsAndDuplicatesLeaveTheModifiedFlag)
{
    // A third Mess.OK.Caption entry is appended without a refill; the sort then rebuilds the list.
    c->ListeEntrees.append(entree(1, "Mess", "OK", 0, "Caption", "twin"));
    // The sort orders the windows by name: Createur, the three Mess entries, then Props.
    c->M_TrierFenetreType_Click();
    QStringList feuilles;
    for (const Entree& x : c->ListeEntrees)
        feuilles << x.Feuille;
    EXPECT_EQ(feuilles, (QStringList{"Createur", "Mess", "Mess", "Mess", "Props"}));
    c->M_TrierDoublons_Click();
    // After the duplicate check, rows 3 and 4, two of the three identical Mess keys, start with
    // '*'. Row 1, the Createur entry, starts with a space.
    EXPECT_TRUE(c->ListeNom->item(3)->text().startsWith(QLatin1Char('*')));
    EXPECT_TRUE(c->ListeNom->item(4)->text().startsWith(QLatin1Char('*')));
    EXPECT_TRUE(c->ListeNom->item(1)->text().startsWith(QLatin1Char(' ')));
    c->M_TrierFenetre_Click();
    // Neither sort nor the duplicate check marks the list modified.
    EXPECT_FALSE(c->Modifie());
}

// One entry too many for the sort: the list stays in its order and the user is told why.
TEST_F(Commandes, ASortOfTooLongAListSaysWhyNothingMoved)
{
    // 32768 entries, named from F32768 down to F1, so a sort that ran would move F1 first.
    CollectionEntrees longue;
    for (int i = 32768; i > 0; --i)
        longue.append(entree(1, "F" + QString::number(i), "C", 0, "Caption", "x"));
    c->ListeEntrees = longue;
    // Both sorts run in turn through a member-function pointer, each with its own queue and
    // captured text.
    for (void (Createur::*tri)() : {&Createur::M_TrierFenetre_Click, &Createur::M_TrierFenetreType_Click}) {
        QString texte;
        ScriptedAnswers r;
        r.push(e.Repondre(true, &texte));
        (c->*tri)();
        EXPECT_EQ(r.pending(), 0);
        // The message is built from the same text the window uses, filled with the list's size and
        // the largest size a sort takes.
        EXPECT_EQ(texte, LNG_GetMsg("Createur", "TrierTrop").arg(32768).arg(32767));
        EXPECT_TRUE(texte.contains(QStringLiteral("32768")) && texte.contains(QStringLiteral("32767")));
        // The first entry is still F32768: neither sort moved anything.
        EXPECT_EQ(c->ListeEntrees.first().Feuille, QStringLiteral("F32768"));
        EXPECT_FALSE(c->EnAttente());
        EXPECT_TRUE(c->isEnabled());
    }
}

// New is answered Yes to its two questions, then the sources folder is chosen. The eight entries
// built from it have no file name yet and count as modified.
TEST_F(Commandes, ANewListIsBuiltFromTheFormSources)
{
    const QString dossier = fixturePath("parlex/sources");
    {
        ScriptedAnswers r;
        r.push(e.Repondre(true));
        r.push(e.Repondre(true));
        r.push([&](Form& f) {
            static_cast<Select_File&>(f).Dossier->SetPath(dossier);
            static_cast<Select_File&>(f).OK_Click();
        });
        c->M_Nouveau_Click();
    }
    EXPECT_EQ(c->ListeEntrees.size(), 8);
    EXPECT_TRUE(c->LabFichier->text().isEmpty());
    EXPECT_TRUE(c->Modifie());
    {
        ScriptedAnswers r;
        // A second New answered Yes, then No, leaves an empty list that is not modified, with only
        // the header row left.
        r.push(e.Repondre(true));
        r.push(e.Repondre(false));
        c->M_Nouveau_Click();
    }
    EXPECT_TRUE(c->ListeEntrees.isEmpty());
    EXPECT_FALSE(c->Modifie());
    EXPECT_EQ(c->ListeNom->count(), 1);
}

TEST_F(Commandes, TheCheckWritesItsReportInTheSettingsFolder)
{
    QString texte;
    ScriptedAnswers r;
    r.push([&](Form& f) {
        static_cast<Select_File&>(f).Dossier->SetPath(fixturePath("parlex/sources"));
        static_cast<Select_File&>(f).OK_Click();
    });
    r.push(e.Repondre(true, &texte));
    c->M_Verifier_Click();
    // The message ends with the report's full path in the settings folder.
    const QString rapport = e.dossiers.settings() + "/Analyse.txt";
    EXPECT_TRUE(texte.endsWith(rapport)) << texte.toStdString();
    const QByteArray octets = readBytes(rapport);
    // The report is checked as raw bytes: its heading and one record line ending in CRLF.
    EXPECT_TRUE(octets.startsWith("Liste des contr\xf4les"));
    EXPECT_TRUE(octets.contains("1,\"Mess\",\"OK\",\"Caption\"\r\n"));
    EXPECT_TRUE(c->isEnabled());
}

// A form whose blocks nest too deep: New leaves an empty list and Check writes no report,
// each naming the form and its line.
TEST_F(Commandes, AFormNestedTooDeepIsRefusedByNewAndByTheCheck)
{
    // 20000 frames, each opened on one line with a Caption line after it, none closed.
    const QString dossier = e.dossiers.program() + "/sources";
    ASSERT_TRUE(QDir().mkpath(dossier));
    QStringList lignes{"Begin VB.Form W"};
    for (int i = 0; i < 20000; ++i)
        lignes << "Begin VB.Frame F" << "Caption = \"f\"";
    ASSERT_TRUE(platform::writeTextLines(dossier + "/profond.frm", lignes));
    const QString attendu = LNG_GetMsg("Createur", "SourceTropProfonde")
                                .arg(dossier + "/profond.frm", QString::number(1 + 2 * (kProfondeurBlocsMax - 1) + 1),
                                     QString::number(kProfondeurBlocsMax));
    const auto choisirDossier = [&](Form& f) {
        static_cast<Select_File&>(f).Dossier->SetPath(dossier);
        static_cast<Select_File&>(f).OK_Click();
    };
    {
        QString texte;
        ScriptedAnswers r;
        // New asks its two questions, takes the folder, then reports the form; the list it leaves
        // is empty and not modified.
        r.push(e.Repondre(true));
        r.push(e.Repondre(true));
        r.push(choisirDossier);
        r.push(e.Repondre(true, &texte));
        c->M_Nouveau_Click();
        EXPECT_EQ(r.pending(), 0);
        EXPECT_EQ(texte, attendu);
    }
    EXPECT_TRUE(c->ListeEntrees.isEmpty());
    EXPECT_FALSE(c->Modifie());
    EXPECT_TRUE(c->isEnabled());
    {
        QString texte;
        ScriptedAnswers r;
        // The Check refuses the same form with the same message and writes no Analyse.txt.
        r.push(choisirDossier);
        r.push(e.Repondre(true, &texte));
        c->M_Verifier_Click();
        EXPECT_EQ(r.pending(), 0);
        EXPECT_EQ(texte, attendu);
    }
    EXPECT_FALSE(QFile::exists(e.dossiers.settings() + "/Analyse.txt"));
    EXPECT_TRUE(c->isEnabled());
}

namespace {

// The command fixture with a folder name as parameter, so each case has a started window and the
// fixture's clean-up.
class SourceProfondeDansDossier : public Commandes, public ::testing::WithParamInterface<const char*> {};

} // namespace

// The refusal of a form nested too deep names it by its path as it is, whatever "%" its
// folder's name holds.
TEST_P(SourceProfondeDansDossier, NamesTheFormAsItIs)
{
    // The folder name holds "%1", "%2", "%3", "%4" or "%%" as parameter, placing those sequences
    // in the path the message quotes.
    const QString dossier = e.dossiers.program() + "/" + QString::fromUtf8(GetParam());
    ASSERT_TRUE(QDir().mkpath(dossier));
    QStringList lignes{"Begin VB.Form W"};
    for (int i = 0; i < kProfondeurBlocsMax + 10; ++i)
        lignes << "Begin VB.Frame F" << "Caption = \"f\"";
    ASSERT_TRUE(platform::writeTextLines(dossier + "/profond.frm", lignes));
    // Each place filled in turn, the path last, so that nothing reads what it brings.
    const QString attendu = LNG_GetMsg("Createur", "SourceTropProfonde")
                                .replace("%3", QString::number(kProfondeurBlocsMax))
                                .replace("%2", QString::number(2 * kProfondeurBlocsMax))
                                .replace("%1", dossier + "/profond.frm");
    QString texte;
    ScriptedAnswers r;
    r.push([&](Form& f) {
        static_cast<Select_File&>(f).Dossier->SetPath(dossier);
        static_cast<Select_File&>(f).OK_Click();
    });
    r.push(e.Repondre(true, &texte));
    // Only the Check is run; its message must quote the path with its "%" sequences intact.
    c->M_Verifier_Click();
    EXPECT_EQ(r.pending(), 0);
    EXPECT_EQ(texte, attendu);
}

// Cases are named by index, since the folder names hold characters not allowed in test names.
INSTANTIATE_TEST_SUITE_P(Dossiers, SourceProfondeDansDossier,
                         ::testing::Values("50%1 off", "50%2 off", "%3", "A%4", "%%", "%%1"),
                         [](const auto& info) { return "Dossier" + std::to_string(info.index); });
