/*
 * Drives the Select_File dialog through Select_File::SFichier(sorte, pattern), which shows it
 * modally and returns a path or an empty text. Answers act on its Dossier folder list, Fichier
 * file list, Nom name box, Filtre pattern box and Lecteur drive list. The captions checked show
 * sorte 1 as open, 2 as save and 3 as a folder choice. The fixture builds a small tree in a
 * temporary program folder, loads the English texts and resets the variant before and after each
 * test, because the variant is process-wide and the Parlex tests change it. The later suites check
 * how each way of ending one showing decides the folder and name the next showing proposes.
 */
#include "language/lng_module.h"
#include "language/select_file.h"
#include "language/zone_travail.h"
#include "platform/app.h"
#include "platform/folders.h"
#include "tests/support/clavier_essai.h"
#include "tests/support/clic_fichier.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tuple>

using platform::Form;
using platform::ScriptedAnswers;

namespace {

// The cast is valid only when the shown form is the Select_File dialog; it must not be used on the
// Mess question that save mode can show.
Select_File& dialogue(Form& f) { return static_cast<Select_File&>(f); }

// A small tree of folders and files in the temporary program folder.
class SelectFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG")));
        EspaceEcran().ZoneTravail = {0, 0, 15000, 12000};
        Select_File::DefinirVariante(VarianteSelectFile::Tavrin());
        racine = dossiers.program();
        // "v1.2" has a dot in a folder name, and ".config/tavrin" sits under a hidden folder; the
        // extension cases need both.
        for (const char* d : {"plain", "v1.2", ".config/tavrin", "sub"})
            QDir(racine).mkpath(QString::fromLatin1(d));
        // OLD.TVD checks case-blind matching, notes.txt is excluded by "*.tvd", and .hidden.tvd is
        // excluded as a hidden file.
        for (const char* f : {"plain/board.tvd", "plain/OLD.TVD", "plain/notes.txt", "plain/.hidden.tvd"})
            dossiers.writeProgramFile(QString::fromLatin1(f), "x");
        plain = racine + "/plain";
    }
    // Restores the Tavrin variant so a Parlex case cannot leak into the next test.
    void TearDown() override { Select_File::DefinirVariante(VarianteSelectFile::Tavrin()); }

    // An answer that opens a folder, types a name and confirms.
    static ScriptedAnswers::Answer taper(const QString& dossier, const QString& nom)
    {
        // Captures by value because the answer runs later, inside SFichier, after taper has
        // returned. A failing ASSERT returns from the answer before OK is clicked.
        return [=](Form& f) {
            ASSERT_TRUE(dialogue(f).Dossier->SetPath(dossier));
            dialogue(f).Nom->setText(nom);
            f.Click("OK");
        };
    }

    // Owns the temporary folders; racine is its program folder.
    TempFolders dossiers;
    QString racine;
    QString plain;
};

} // namespace

TEST_F(SelectFileTest, OpenGivesTheFullPathOfAnExistingFileOnly)
{
    ScriptedAnswers answers;
    answers.push(taper(plain, "board.tvd"));
    answers.push(taper(plain, "missing.tvd"));
    answers.push(taper(plain, plain + "/notes.txt")); // a full path typed in the name box
    // Open mode: an existing file gives its full path, a missing one gives an empty text, and a
    // full path typed in the name box is used as it is, even one the pattern does not match.
    EXPECT_EQ(Select_File::SFichier(1, "*.tvd"), plain + "/board.tvd");
    EXPECT_EQ(Select_File::SFichier(1, "*.tvd"), QString());
    EXPECT_EQ(Select_File::SFichier(1, "*.tvd"), plain + "/notes.txt");
}

TEST_F(SelectFileTest, TheFileListShowsMatchingFilesWhateverTheirCaseAndPicksIntoTheName)
{
    ScriptedAnswers answers;
    answers.push([&](Form& f) {
        Select_File& s = dialogue(f);
        ASSERT_TRUE(s.Dossier->SetPath(plain));
        // Only board.tvd and OLD.TVD match "*.tvd", whatever their letter case.
        ASSERT_EQ(s.Fichier->ListCount(), 2);
        EXPECT_EQ(s.Fichier->item(0)->text(), QStringLiteral("board.tvd"));
        EXPECT_EQ(s.Fichier->item(1)->text(), QStringLiteral("OLD.TVD"));
        s.Filtre->setEditText("*.*");
        // With "*.*", notes.txt joins them, which makes 3; .hidden.tvd stays out.
        EXPECT_EQ(s.Fichier->ListCount(), 3); // hidden files stay out
        s.Filtre->setEditText("*.tvd");
        // Choosing a row copies its text into the name box.
        s.Fichier->setCurrentRow(1);
        EXPECT_EQ(s.Nom->text(), QStringLiteral("OLD.TVD"));
        // A double click confirms as OK does, so the call returns that file's path.
        emit s.Fichier->itemDoubleClicked(s.Fichier->item(1));
    });
    EXPECT_EQ(Select_File::SFichier(1, "*.tvd"), plain + "/OLD.TVD");
}

TEST_F(SelectFileTest, OkWithAnEmptyNameKeepsTheDialogOpenExceptForAFolder)
{
    ScriptedAnswers answers;
    // In open and save modes, OK with an empty name leaves the dialog shown, and only Annuler ends
    // it, with an empty result.
    for (int16_t sorte : {int16_t(1), int16_t(2)}) {
        answers.push([&](Form& f) {
            dialogue(f).Dossier->SetPath(plain);
            dialogue(f).Nom->clear();
            f.Click("OK");
            EXPECT_TRUE(f.isVisible());
            f.Click("Annuler");
        });
        EXPECT_EQ(Select_File::SFichier(sorte, "*.tvd"), QString()) << sorte;
    }
    answers.push([&](Form& f) {
        dialogue(f).Dossier->SetPath(plain);
        f.Click("OK");
    });
    // Folder mode accepts no name; the result is the folder followed by one "/".
    EXPECT_EQ(Select_File::SFichier(3, ""), plain + "/");
}

TEST_F(SelectFileTest, CancelEscapeAndTheCloseBoxGiveAnEmptyTextInEveryMode)
{
    for (int16_t sorte : {int16_t(1), int16_t(2), int16_t(3)}) {
        for (int geste = 0; geste < 3; ++geste) {
            ScriptedAnswers answers;
            // Captures geste by reference; the answer runs inside the SFichier call of the same
            // iteration, while geste still holds that value.
            answers.push([&](Form& f) {
                dialogue(f).Dossier->SetPath(plain);
                dialogue(f).Nom->setText("board.tvd");
                if (geste == 0)
                    f.Click("Annuler");
                else if (geste == 1)
                    f.PressEscape();
                else
                    f.PressClose();
            });
            EXPECT_EQ(Select_File::SFichier(sorte, "*.tvd"), QString()) << sorte << " " << geste;
        }
    }
}

namespace {

struct CasEnregistrement {
    const char* dossier;
    const char* nom;
    const char* filtre;
    const char* attendu; // relative to the temporary folder
};

// Lets gtest print a case as its folder, name and pattern instead of raw bytes.
void PrintTo(const CasEnregistrement& c, std::ostream* os)
{
    *os << c.dossier << " + " << c.nom << " with " << c.filtre;
}

class Enregistrement : public SelectFileTest, public ::testing::WithParamInterface<CasEnregistrement> {};

} // namespace

TEST_P(Enregistrement, AddsTheDefaultExtensionToANameWithoutADot)
{
    const CasEnregistrement& c = GetParam();
    // Creates the case's own folder, including names that hold "\\", ":" or a trailing "\\".
    ASSERT_TRUE(QDir(racine).mkpath(QString::fromUtf8(c.dossier)));
    ScriptedAnswers answers;
    answers.push(taper(racine + "/" + c.dossier, c.nom));
    EXPECT_EQ(Select_File::SFichier(2, c.filtre), racine + "/" + c.attendu);
    // The folder list shows the folder's name whole on its own line.
    const ListeDossiers& liste = *Select_File::Instance().Dossier;
    const QString dossier = racine + "/" + c.dossier;
    int ligne = -1;
    for (int i = 0; i < liste.count(); ++i)
        if (liste.CheminLigne(i) == dossier)
            ligne = i;
    ASSERT_GE(ligne, 0);
    // The folder's line shows its last name alone. The line above it is the parent, so the list
    // goes down one line per level.
    EXPECT_EQ(liste.item(ligne)->text().trimmed(), QFileInfo(dossier).fileName());
    EXPECT_EQ(liste.CheminLigne(ligne - 1), QFileInfo(dossier).path());
}

// Traced: "circuit.old" already has a dot, so it keeps its own extension. "v2.0\\circuit" gets
// nothing added, because its dot lies in the typed name and "\\" does not separate anything.
// "sub/d:e\\" is a folder whose name ends in a backslash.
INSTANTIATE_TEST_SUITE_P(
    SelectFile, Enregistrement,
    ::testing::Values(CasEnregistrement{"plain", "circuit", "*.tvd", "plain/circuit.tvd"},
                      // A dot in a folder's name does not count: only the file name's.
                      CasEnregistrement{"v1.2", "circuit", "*.tvd", "v1.2/circuit.tvd"},
                      CasEnregistrement{".config/tavrin", "circuit", "*.tvd", ".config/tavrin/circuit.tvd"},
                      CasEnregistrement{"plain", "circuit.old", "*.tvd", "plain/circuit.old"},
                      CasEnregistrement{"plain", "fr", "*.LNG", "plain/fr.LNG"},
                      CasEnregistrement{"plain", "page", "*.html", "plain/page.html"},
                      // A pattern that names no extension adds nothing.
                      CasEnregistrement{"plain", "raw", "*.*", "plain/raw"},
                      // "\\" and ":" are characters of a name, in the folder's and in the typed one.
                      CasEnregistrement{"plain", "a\\b", "*.tvd", "plain/a\\b.tvd"},
                      CasEnregistrement{"plain", "x:y", "*.tvd", "plain/x:y.tvd"},
                      CasEnregistrement{"plain", "v2.0\\circuit", "*.tvd", "plain/v2.0\\circuit"},
                      CasEnregistrement{"a\\b", "circuit", "*.tvd", "a\\b/circuit.tvd"},
                      CasEnregistrement{"c:\\v1.2", "circuit", "*.tvd", "c:\\v1.2/circuit.tvd"},
                      CasEnregistrement{"sub/d:e\\", "f", "*.tvd", "sub/d:e\\/f.tvd"}));

TEST_F(SelectFileTest, SavingOverAFileAsksFirst)
{
    const QString cible = plain + "/board.tvd";
    ScriptedAnswers answers;
    // "board" gets ".tvd" added, becomes the existing board.tvd, and so brings up the question.
    // Annuler on the question makes the call return empty.
    answers.push(taper(plain, "board"));
    answers.push([&](Form& f) {
        EXPECT_EQ(f.Name(), QStringLiteral("Mess"));
        EXPECT_EQ(f.Caption(), QStringLiteral("Replace the file"));
        EXPECT_EQ(f.Ctl<QPlainTextEdit>("Message")->toPlainText(),
                  "This file already exists:\n\n" + cible + "\n\nDo you want to replace it?");
        f.Click("Annuler");
    });
    // Typed with its extension this time; OK on the question returns the path.
    answers.push(taper(plain, "board.tvd"));
    answers.push([](Form& f) { f.Click("OK"); });
    EXPECT_EQ(Select_File::SFichier(2, "*.tvd"), QString());
    EXPECT_EQ(Select_File::SFichier(2, "*.tvd"), cible);
    // Each save shows the dialog and then its question, twice.
    EXPECT_EQ(answers.shown(), (QStringList{"Select_File", "Mess", "Select_File", "Mess"}));
}

TEST_F(SelectFileTest, FolderModeEndsWithOneSeparatorAlsoAtTheRoot)
{
    ScriptedAnswers answers;
    answers.push([&](Form& f) {
        Select_File& s = dialogue(f);
        ASSERT_TRUE(s.Dossier->SetPath(racine + "/sub"));
        // The list shows the way down from the root, then the sub-folders.
        const int parent = s.Dossier->count() - 2;
        ASSERT_EQ(s.Dossier->CheminLigne(parent), racine);
        // Enter on a line opens that folder without confirming the dialog.
        s.Dossier->setCurrentRow(parent);
        // Enter is sent straight to the folder list: it opens the current line's folder, and the
        // dialog stays shown.
        QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(s.Dossier, &entree);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(s.Dossier->Path(), racine);
        // A double click on a sub-folder opens it.
        int ligne = -1;
        for (int i = 0; i < s.Dossier->count(); ++i)
            if (s.Dossier->CheminLigne(i) == racine + "/v1.2")
                ligne = i;
        // Sub-folder lines come after the line of the folder that is open.
        ASSERT_GT(ligne, parent);
        emit s.Dossier->itemDoubleClicked(s.Dossier->item(ligne));
        f.Click("OK");
    });
    answers.push([&](Form& f) {
        // At the root the result is "/" with a single separator, not "//".
        dialogue(f).Dossier->SetPath("/");
        f.PressEnter();
    });
    EXPECT_EQ(Select_File::SFichier(3, "*.tvd"), racine + "/v1.2/");
    EXPECT_EQ(Select_File::SFichier(3, ""), QStringLiteral("/"));
}

TEST_F(SelectFileTest, EachModeHasItsCaptionSizeAndButtonPlaces)
{
    struct Cas {
        int16_t sorte;
        const char* titre;
        int largeur, hauteur, boutonsT, annulerL, okL;
    };
    // A local converter for X values only; it hides the namespace px inside this test.
    const auto px = [](int twips) { return platform::twipsToPixelsX(twips); };
    // Folder mode is narrower and taller, with its buttons near the left edge.
    for (const Cas& c : {Cas{1, "Open a file", 9480, 7200, 6180, 4740, 7080}, Cas{2, "Save as", 9480, 7200, 6180, 4740, 7080},
                         Cas{3, "Choose a folder", 4755, 7740, 6840, 60, 2400}}) {
        ScriptedAnswers answers;
        answers.push([&](Form& f) {
            EXPECT_EQ(f.Caption(), QString::fromUtf8(c.titre));
            EXPECT_EQ(f.width(), px(c.largeur));
            EXPECT_EQ(f.height(), platform::twipsToPixelsY(c.hauteur));
            EXPECT_FALSE(FenetreRedimensionnable(f));
            EXPECT_EQ(f.Ctl<QPushButton>("OK")->pos(), QPoint(px(c.okL), platform::twipsToPixelsY(c.boutonsT)));
            EXPECT_EQ(f.Ctl<QPushButton>("Annuler")->x(), px(c.annulerL));
            // The name box is hidden in folder mode only.
            EXPECT_EQ(f.Ctl<QLineEdit>("Nom")->isVisible(), c.sorte != 3);
            f.Click("Annuler");
        });
        Select_File::SFichier(c.sorte, "*.tvd");
    }
    // The labels come from the language file when the dialog loads.
    EXPECT_EQ(Select_File::Instance().Ctl<QLabel>("Label1")->text(), QStringLiteral("Filter:"));
}

TEST_F(SelectFileTest, TheDialogKeepsItsFolderButNeverTheProcesss)
{
    const QString avant = QDir::currentPath();
    ScriptedAnswers answers;
    // First open: choose plain and board.tvd.
    answers.push(taper(plain, "board.tvd"));
    // Second open: starts in plain with the name kept, so OK gives the same path.
    answers.push([&](Form& f) {
        EXPECT_EQ(dialogue(f).Dossier->Path(), plain);
        EXPECT_EQ(dialogue(f).Nom->text(), QStringLiteral("board.tvd")); // open mode keeps the name
        f.Click("OK");
    });
    // Save starts with an empty name; the close box ends it with an empty result and unloads the
    // dialog.
    answers.push([&](Form& f) {
        EXPECT_EQ(dialogue(f).Nom->text(), QString()); // save mode starts empty
        f.PressClose();
    });
    answers.push([&](Form& f) {
        // Closed, the dialog starts again from the process's current folder.
        EXPECT_EQ(dialogue(f).Dossier->Path(), QDir::cleanPath(avant));
        f.Click("Annuler");
    });
    EXPECT_EQ(Select_File::SFichier(1, "*.tvd"), plain + "/board.tvd");
    EXPECT_EQ(Select_File::SFichier(1, "*.tvd"), plain + "/board.tvd");
    EXPECT_EQ(Select_File::SFichier(2, "*.tvd"), QString());
    EXPECT_EQ(Select_File::SFichier(1, "*.tvd"), QString());
    // No showing changed the process's current folder.
    EXPECT_EQ(QDir::currentPath(), avant);
}

TEST_F(SelectFileTest, ADriveThatCannotBeListedGivesWayToTheNextOne)
{
    ScriptedAnswers answers;
    answers.push([&](Form& f) {
        Select_File& s = dialogue(f);
        s.Dossier->SetPath(plain);
        // Pairs of path and label. The two "gone" folders do not exist, so they cannot be listed.
        s.Lecteur->DefinirLecteurs({{racine + "/sub", "sub"},
                                    {racine + "/gone", "gone"},
                                    {racine + "/gone2", "gone 2"},
                                    {racine + "/v1.2", "v1.2"}});
        // Choosing "gone" skips it and "gone 2" and lands on v1.2 at index 3; the folder list
        // follows.
        s.Lecteur->setCurrentIndex(1);
        EXPECT_EQ(s.Lecteur->currentIndex(), 3);
        EXPECT_EQ(s.Dossier->Path(), racine + "/v1.2");
        // With no drive that can be listed, the choice stops after one round.
        s.Lecteur->DefinirLecteurs({{racine + "/gone", "gone"}, {racine + "/gone2", "gone 2"}});
        s.Lecteur->setCurrentIndex(1);
        EXPECT_EQ(s.Dossier->Path(), racine + "/v1.2");
        f.Click("OK");
    });
    EXPECT_EQ(Select_File::SFichier(3, ""), racine + "/v1.2/");
}

TEST_F(SelectFileTest, ParlexTakesItsTextsFromItsOwnSection)
{
    // The Parlex texts and the Parlex variant are both needed, because the variant names the
    // sections the texts are read from.
    ASSERT_TRUE(ChargerLangue(shippedPath("Parlex_EN.LNT")));
    Select_File::DefinirVariante(VarianteSelectFile::Parlex());
    // fr.LNG exists already, so saving "fr" asks first.
    dossiers.writeProgramFile("plain/fr.LNG", "x");
    ScriptedAnswers answers;
    answers.push([&](Form& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Save the language file as"));
        dialogue(f).Dossier->SetPath(plain);
        dialogue(f).Nom->setText("fr");
        f.Click("OK");
    });
    answers.push([&](Form& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Replace the file"));
        // Parlex breaks the question's lines with CR alone; the box shows them as lines.
        EXPECT_EQ(f.Ctl<QPlainTextEdit>("Message")->toPlainText(),
                  "This file already exists:\n\n" + plain + "/fr.LNG\n\nDo you want to replace it?");
        f.Click("OK");
    });
    answers.push([&](Form& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Choose a folder"));
        f.Click("OK");
    });
    EXPECT_EQ(Select_File::SFichier(2, "*.LNG"), plain + "/fr.LNG");
    EXPECT_EQ(Select_File::SFichier(3, ""), plain + "/");
    // Sorte 4 shows no window here and returns empty; no answer is queued for it.
    EXPECT_EQ(Select_File::SFichier(4, "*.LNG"), QString()); // nothing shown
}

// Builds every section.key the variant uses for titles and for the overwrite question, and checks
// that each shipped file resolves it. A text starting with '[' is taken as a missing key.
TEST(SelectFileTexts, EveryShippedFileHoldsTheTextsOfItsProgramsDialog)
{
    struct Cas {
        const char* fichier;
        VarianteSelectFile v;
    };
    for (const Cas& c : {Cas{"TavrinEN.LNG", VarianteSelectFile::Tavrin()}, Cas{"TavrinFR.LNG", VarianteSelectFile::Tavrin()},
                         Cas{"Parlex_EN.LNT", VarianteSelectFile::Parlex()},
                         Cas{"Parlex_FR.LNT", VarianteSelectFile::Parlex()}}) {
        ASSERT_TRUE(ChargerLangue(shippedPath(QString::fromLatin1(c.fichier)))) << c.fichier;
        QStringList cles;
        for (const QString& k : c.v.ClesTitres)
            cles << c.v.SectionTitres + "." + k;
        for (const QString& k : {c.v.CleEcraser1, c.v.CleEcraser2, c.v.CleEcraserTitre})
            cles << c.v.SectionEcraser + "." + k;
        for (const QString& sk : cles) {
            // The key is split at the first dot; section(…, 1) keeps the rest whole, even when it
            // holds more dots.
            const QString texte = LNG_GetMsg(sk.section('.', 0, 0), sk.section('.', 1));
            EXPECT_FALSE(texte.startsWith('[')) << c.fichier << " lacks " << sk.toStdString();
        }
    }
}

TEST(SelectFileTexts, TheDefaultExtensionComesFromThePattern)
{
    // The extension is taken from the first pattern of a ';' list; "*.*", "*" and "" give none.
    EXPECT_EQ(ExtensionParDefaut("*.tvd"), QStringLiteral(".tvd"));
    EXPECT_EQ(ExtensionParDefaut("*.LNG"), QStringLiteral(".LNG"));
    EXPECT_EQ(ExtensionParDefaut("*.html;*.htm"), QStringLiteral(".html"));
    EXPECT_EQ(ExtensionParDefaut("*.*"), QString());
    EXPECT_EQ(ExtensionParDefaut("*"), QString());
    EXPECT_EQ(ExtensionParDefaut(""), QString());
}

// Names copied from an older system (a Windows-1252 "é") cannot come back from the system
// decoded: the list cannot show them, and says so on a last line that cannot be chosen.
TEST_F(SelectFileTest, FilesWhoseNamesAreNotUtf8AreCountedOnALineThatCannotBeChosen)
{
    const QByteArray dossier = QFile::encodeName(plain);
    // The raw byte names are built by appending bytes to the encoded folder path, because a
    // QString path could not carry them.
    for (const QByteArray& brut : {dossier + "/caf\xe9.tvd", dossier + "/r\xe9sum\xe9.TVD", dossier + "/caf\xe9.txt",
                                   dossier + "/.cach\xe9.tvd"}) {
        // Each file is created under a plain name through Qt, then renamed to its raw name with
        // the C call.
        QFile f(plain + "/tmp");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        ASSERT_EQ(::rename(QFile::encodeName(f.fileName()).constData(), brut.constData()), 0);
    }
    // A folder whose name ends in ".tvd" is not counted as a file.
    ASSERT_EQ(::mkdir((dossier + "/dossier\xe9.tvd").constData(), 0755), 0);

    ScriptedAnswers answers;
    answers.push([&](Form& f) {
        ListeFichiers* l = dialogue(f).Fichier;
        ASSERT_TRUE(dialogue(f).Dossier->SetPath(plain));
        // Two files plus the count line make 3. ListCount and NomsHorsJeu show that the line is no
        // file: 2 files and 2 unreadable names, the hidden one and the .txt one being left out.
        ASSERT_EQ(l->count(), 3);
        EXPECT_EQ(l->item(0)->text(), QStringLiteral("board.tvd"));
        EXPECT_EQ(l->item(1)->text(), QStringLiteral("OLD.TVD"));
        EXPECT_EQ(l->item(2)->text(), LNG_GetMsg("Select_File", "NomsHorsJeu").arg(2));
        // With no flags, the count line cannot be chosen or focused.
        EXPECT_EQ(l->item(2)->flags(), Qt::NoItemFlags);
        EXPECT_EQ(l->ListCount(), 2);
        EXPECT_EQ(l->NomsHorsJeu(), 2);
        // The keyboard stops on the last file.
        l->setCurrentRow(1);
        // Down from OLD.TVD stays on it, so the name stays OLD.TVD.
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(l, &bas);
        EXPECT_EQ(dialogue(f).Nom->text(), QStringLiteral("OLD.TVD"));
        // Another pattern counts its own.
        dialogue(f).Filtre->setEditText(QStringLiteral("*.txt"));
        EXPECT_EQ(l->NomsHorsJeu(), 1);
        dialogue(f).Filtre->setEditText(QStringLiteral("*.LNG"));
        EXPECT_EQ(l->NomsHorsJeu(), 0);
        // With no unreadable name to count, the count line disappears too.
        EXPECT_EQ(l->count(), 0);
        f.Click("Annuler");
    });
    EXPECT_TRUE(Select_File::SFichier(1, "*.tvd").isEmpty());
}

// By keyboard: Tab goes round the dialog in its designed order, and passing through the file
// list leaves the typed name alone (only a click or a key in the list picks a file).
TEST_F(SelectFileTest, TabbingRoundTheDialogKeepsATypedNameInTheDesignedOrder)
{
    ScriptedAnswers answers;
    QStringList ordre;
    answers.push([&](Form& f) {
        Select_File& s = dialogue(f);
        ASSERT_TRUE(s.Dossier->SetPath(plain));
        // The window must be active for focus and Tab to behave as they would for a user.
        ActiverFenetre(f);
        s.Nom->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(s.Nom, QStringLiteral("mine"));
        // Records the control names reached by 8 presses of Tab, starting from Nom.
        ordre = ParcoursTab(8);
        EXPECT_EQ(s.Nom->text(), QStringLiteral("mine"));
        // Passing through Fichier chose no row, so the typed "mine" stands.
        EXPECT_EQ(s.Fichier->currentRow(), -1);
        f.Click("OK");
    });
    // Save mode adds ".tvd" to "mine".
    EXPECT_EQ(Select_File::SFichier(2, "*.tvd"), plain + "/mine.tvd");
    EXPECT_EQ(ordre, (QStringList { "OK", "Annuler", "Filtre", "Lecteur", "Dossier", "Fichier", "Nom", "OK" }));
}

// A pattern typed in the filter box is kept as typed: no entry finishes it, none of another
// letter case takes its place when the box is left.
TEST_F(SelectFileTest, APatternTypedInTheFilterBoxIsKeptAsTyped)
{
    for (const char* tape : {"*.t", "*.TVD", "*.Tv"}) {
        ScriptedAnswers answers;
        answers.push([&](Form& f) {
            Select_File& s = dialogue(f);
            ASSERT_TRUE(s.Dossier->SetPath(plain));
            ActiverFenetre(f);
            s.Filtre->setFocus(Qt::TabFocusReason);
            // Types into whichever widget holds the focus inside the filter box.
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(tape));
            // A real Tab leaves the box; the text must not be completed or recased on the way out.
            ToucheReelle(Qt::Key_Tab);
            EXPECT_EQ(s.Filtre->currentText(), QString::fromLatin1(tape));
            // The file list filters with exactly the typed pattern.
            EXPECT_EQ(s.Fichier->Pattern(), QString::fromLatin1(tape));
            f.Click("Annuler");
        });
        Select_File::SFichier(1, "*.tvd");
    }
}

TEST_F(SelectFileTest, TheFirstDownInTheFileListPicksItsFirstFile)
{
    ScriptedAnswers answers;
    answers.push([&](Form& f) {
        Select_File& s = dialogue(f);
        ASSERT_TRUE(s.Dossier->SetPath(plain));
        s.Nom->clear();
        ActiverFenetre(f);
        s.Nom->setFocus(Qt::TabFocusReason);
        // One step of the tab walk from Nom lands on Fichier, with nothing chosen yet.
        EXPECT_EQ(ParcoursTab(1, true), QStringList { "Fichier" });
        EXPECT_TRUE(s.Nom->text().isEmpty());
        // The first Down in a list with no current row chooses row 0, board.tvd.
        Touche(Qt::Key_Down);
        EXPECT_EQ(s.Nom->text(), QStringLiteral("board.tvd"));
        f.Click("OK");
    });
    EXPECT_EQ(Select_File::SFichier(1, "*.tvd"), plain + "/board.tvd");
}

// The file picked in the list is proposed again at the next showing, in open and in save
// mode and in both programs' builds, while the folder still lists it; with nothing picked
// there, open keeps the name box's text and save empties it.
namespace {

// How the first showing ends the pick: kept, kept but the file deleted before the next showing,
// left by moving to another folder, or never made.
enum class SituationChoix { Choisi, ChoisiPuisEfface, ChoisiPuisAutreDossier, RienChoisi };

class Proposition : public SelectFileTest,
                    public ::testing::WithParamInterface<std::tuple<bool, int16_t, int16_t, SituationChoix>> {};

} // namespace

TEST_P(Proposition, TheFilePickedInTheListIsProposed)
{
    const auto [parlex, premier, second, situation] = GetParam();
    Select_File::DefinirVariante(parlex ? VarianteSelectFile::Parlex() : VarianteSelectFile::Tavrin());
    dossiers.writeProgramFile("sub/board.tvd", "x");
    ScriptedAnswers answers;
    // Structured bindings cannot be captured directly before C++20, hence the copy in the capture
    // list.
    answers.push([&, situation = situation](Form& f) {
        Select_File& s = dialogue(f);
        ASSERT_TRUE(s.Dossier->SetPath(plain));
        if (situation != SituationChoix::RienChoisi) {
            CliquerFichier(s, QStringLiteral("board.tvd"));
        }
        if (situation == SituationChoix::ChoisiPuisAutreDossier) {
            ASSERT_TRUE(s.Dossier->SetPath(racine + "/sub"));
        }
        // A typed name over the pick, so the second showing reveals whether the pick or the typed
        // text wins.
        s.Nom->setText("mine");
        f.Click("Annuler");
    });
    EXPECT_EQ(Select_File::SFichier(premier, "*.tvd"), QString());
    if (situation == SituationChoix::ChoisiPuisEfface) {
        ASSERT_TRUE(QFile::remove(plain + "/board.tvd"));
    }
    QString propose;
    answers.push([&](Form& f) {
        propose = dialogue(f).Nom->text();
        f.Click("Annuler");
    });
    Select_File::SFichier(second, "*.tvd");
    // Traced: in Choisi, board.tvd is proposed. In every other situation, a second showing in open
    // mode keeps "mine", and one in save mode starts empty. For example, save then open with the
    // file deleted gives "mine".
    const QString attendu = situation == SituationChoix::Choisi ? QStringLiteral("board.tvd")
                            : second == 1                  ? QStringLiteral("mine")
                                                           : QString();
    EXPECT_EQ(propose, attendu);
}

std::string NomProposition(const ::testing::TestParamInfo<Proposition::ParamType>& i)
{
    // Indexed by the enum's value, so this array must follow the enum's order.
    static const char* const situations[] = {"Picked", "PickedThenDeleted", "PickedThenAnotherFolder",
                                             "NothingPicked"};
    const auto [parlex, premier, second, situation] = i.param;
    return std::string(parlex ? "Parlex" : "Tavrin") + (premier == 1 ? "Open" : "Save") + "Then" +
           (second == 1 ? "Open" : "Save") + situations[int(situation)];
}

// 2 variants × 2 first modes × 2 second modes × 4 situations make 32 cases.
INSTANTIATE_TEST_SUITE_P(SelectFile, Proposition,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(int16_t(1), int16_t(2)),
                                            ::testing::Values(int16_t(1), int16_t(2)),
                                            ::testing::Values(SituationChoix::Choisi, SituationChoix::ChoisiPuisEfface,
                                                              SituationChoix::ChoisiPuisAutreDossier,
                                                              SituationChoix::RienChoisi)),
                         NomProposition);

// How a showing ends decides what the next one offers: Annuler and OK hide the dialog, which
// keeps its folder and its pick; the close box unloads it, and the next call is a fresh load
// in the current folder with nothing picked, even when the pick lay in that very folder.
namespace {

enum class FinDialogue { CaseDeFermeture, Annuler, OK };
enum class LieuChoix { DossierCourant, AutreDossier };

class FinEtProposition
    : public SelectFileTest,
      public ::testing::WithParamInterface<std::tuple<bool, int16_t, FinDialogue, LieuChoix>> {
protected:
    void SetUp() override
    {
        SelectFileTest::SetUp();
        dossiers.writeProgramFile("sub/alpha.tvd", "x");
        // A fresh load starts in plain, so the close-box case can be told apart from a kept folder
        // only when the pick was elsewhere.
        platform::setCurrentFolder(plain);
    }
    void TearDown() override
    {
        // An empty path clears the current folder set for the test.
        platform::setCurrentFolder(QString());
        SelectFileTest::TearDown();
    }
};

} // namespace

TEST_P(FinEtProposition, OnlyTheCloseBoxForgetsThePick)
{
    const auto [parlex, sorte, fin, lieu] = GetParam();
    Select_File::DefinirVariante(parlex ? VarianteSelectFile::Parlex() : VarianteSelectFile::Tavrin());
    const QString dossierChoix = lieu == LieuChoix::DossierCourant ? plain : racine + "/sub";
    const QString choisi = lieu == LieuChoix::DossierCourant ? QStringLiteral("board.tvd") : QStringLiteral("alpha.tvd");
    ScriptedAnswers answers;
    // Copies fin, for the same capture reason as in Proposition.
    answers.push([&, fin = fin](Form& f) {
        Select_File& s = dialogue(f);
        ASSERT_TRUE(s.Dossier->SetPath(dossierChoix));
        CliquerFichier(s, choisi);
        if (fin == FinDialogue::CaseDeFermeture)
            f.PressClose();
        else
            f.Click(fin == FinDialogue::OK ? "OK" : "Annuler");
    });
    if (fin == FinDialogue::OK && sorte == 2) {
        // In save mode, OK on a picked file that exists brings up the overwrite question, answered
        // here with No.
        answers.push([](Form& m) { m.Click("Annuler"); }); // the overwrite question: No
    }
    Select_File::SFichier(sorte, "*.tvd");

    QString dossierVu, nomVu;
    bool choixVu = true;
    answers.push([&](Form& f) {
        dossierVu = dialogue(f).Dossier->Path();
        nomVu = dialogue(f).Nom->text();
        choixVu = dialogue(f).Fichier->FichierChoisi();
        f.Click("Annuler");
    });
    Select_File::SFichier(sorte, "*.tvd");
    // Only the close box forgets. Annuler and OK keep the folder, the name and the pick; after the
    // close box the folder is plain, the name empty and nothing picked, even when the pick lay in
    // plain.
    const bool garde = fin != FinDialogue::CaseDeFermeture;
    EXPECT_EQ(dossierVu, garde ? dossierChoix : plain);
    EXPECT_EQ(nomVu, garde ? choisi : QString());
    EXPECT_EQ(choixVu, garde);
}

std::string NomFinEtProposition(const ::testing::TestParamInfo<FinEtProposition::ParamType>& i)
{
    static const char* const fins[] = {"CloseBox", "Cancel", "Ok"};
    const auto [parlex, sorte, fin, lieu] = i.param;
    return std::string(parlex ? "Parlex" : "Tavrin") + (sorte == 1 ? "Open" : "Save") + fins[int(fin)] +
           (lieu == LieuChoix::DossierCourant ? "PickInTheCurrentFolder" : "PickInAnotherFolder");
}

// 2 variants × 2 modes × 3 endings × 2 places make 24 cases.
INSTANTIATE_TEST_SUITE_P(SelectFile, FinEtProposition,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(int16_t(1), int16_t(2)),
                                            ::testing::Values(FinDialogue::CaseDeFermeture, FinDialogue::Annuler,
                                                              FinDialogue::OK),
                                            ::testing::Values(LieuChoix::DossierCourant, LieuChoix::AutreDossier)),
                         NomFinEtProposition);

// A remembered folder that has gone by the next showing (a stick taken out, a folder renamed):
// the lists move to the nearest parent left, and that move is no choice of the user's, so the
// name kept by the open mode stays.
namespace {

enum class SortDuDossier { Present, Supprime, Renomme };

class DossierDisparu : public SelectFileTest,
                       public ::testing::WithParamInterface<std::tuple<SortDuDossier, FinDialogue>> {};

} // namespace

TEST_P(DossierDisparu, TheListsMoveToTheParentAndTheNameStays)
{
    const auto [sort, fin] = GetParam();
    // The tree a/b/x.tvd, a/y.tvd and z.tvd leaves exactly one .tvd file in each level that can
    // become the nearest remaining parent.
    ASSERT_TRUE(QDir(racine).mkpath("a/b"));
    for (const char* f : {"a/b/x.tvd", "a/y.tvd", "z.tvd"})
        dossiers.writeProgramFile(QString::fromLatin1(f), "x");
    ScriptedAnswers answers;
    answers.push([&, fin = fin](Form& f) {
        ASSERT_TRUE(dialogue(f).Dossier->SetPath(racine + "/a/b"));
        CliquerFichier(dialogue(f), QStringLiteral("x.tvd"));
        f.Click(fin == FinDialogue::OK ? "OK" : "Annuler");
    });
    Select_File::SFichier(1, "*.tvd");
    QString attendu = racine + "/a/b";
    QString fichierListe = QStringLiteral("x.tvd");
    // With a removed, the nearest parent left is racine, which lists z.tvd. With b renamed to c,
    // it is a, which lists y.tvd.
    if (sort == SortDuDossier::Supprime) {
        ASSERT_TRUE(QDir(racine + "/a").removeRecursively());
        attendu = racine;
        fichierListe = QStringLiteral("z.tvd");
    } else if (sort == SortDuDossier::Renomme) {
        ASSERT_TRUE(QDir(racine + "/a").rename("b", "c"));
        attendu = racine + "/a";
        fichierListe = QStringLiteral("y.tvd");
    }

    answers.push([&](Form& f) {
        Select_File& s = dialogue(f);
        // Moving to the parent is no choice by the user, so the open mode's kept name x.tvd stays.
        EXPECT_EQ(s.Nom->text(), QStringLiteral("x.tvd"));
        EXPECT_EQ(s.Dossier->Path(), attendu);
        EXPECT_EQ(s.Fichier->Path(), attendu);
        ASSERT_EQ(s.Fichier->ListCount(), 1);
        EXPECT_EQ(s.Fichier->item(0)->text(), fichierListe);
        // When OK did not end the showing, Annuler does, so the call returns in every case.
        f.Click("OK");
        if (f.isVisible())
            f.Click("Annuler");
    });
    // The name now stands in the folder shown.
    const QString rendu = Select_File::SFichier(1, "*.tvd");
    // Only the present folder still holds x.tvd; in the other cases the result is empty.
    EXPECT_EQ(rendu, sort == SortDuDossier::Present ? attendu + "/x.tvd" : QString());
}

std::string NomDossierDisparu(const ::testing::TestParamInfo<DossierDisparu::ParamType>& i)
{
    static const char* const sorts[] = {"Present", "Removed", "Renamed"};
    return std::string(sorts[int(std::get<0>(i.param))]) +
           (std::get<1>(i.param) == FinDialogue::OK ? "AfterOk" : "AfterCancel");
}

// 3 folder fates × 2 endings make 6 cases.
INSTANTIATE_TEST_SUITE_P(SelectFile, DossierDisparu,
                         ::testing::Combine(::testing::Values(SortDuDossier::Present, SortDuDossier::Supprime,
                                                              SortDuDossier::Renomme),
                                            ::testing::Values(FinDialogue::Annuler, FinDialogue::OK)),
                         NomDossierDisparu);
