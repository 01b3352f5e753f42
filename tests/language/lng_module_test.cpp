/*
 * Tests the language module: loading a language file into text tables, looking texts up by section
 * and key, and applying a file's control texts to loaded windows. Each test builds a file with
 * fichier, writes it to a temporary program folder, then loads it. The file's records hold a kind
 * number, quoted names and a byte count, and the next line holds that many cp1252 bytes of text.
 * Damaged files must be refused whole, with the previous language left in place. The window tests
 * build a small form with known controls and check which texts a translation changes.
 */
#include "language/lng_module.h"
#include "platform/codec.h"
#include "platform/form.h"
#include "tests/support/testenv.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Builds a language file in the exact layout, from (header, text) pairs.
QByteArray fichier(const QString& nomLangue, const QList<QPair<QString, QString>>& enregistrements)
{
    // The first line holds the fixed tag and the language name, both quoted.
    QString s = QStringLiteral("\"TAVRIN\",\"%1\"\r\n").arg(nomLangue);
    for (const auto& e : enregistrements)
        s += e.first.arg(platform::cp1252Length(e.second)) + QStringLiteral("\r\n") + e.second + QStringLiteral("\r\n");
    // The whole file is encoded in cp1252, so the bytes match the counts.
    return platform::toCp1252(s);
}

QString ecrire(const TempFolders& dossiers, const QString& nom, const QByteArray& octets)
{
    // Files go in the temporary program folder; the full path it returns is what ChargerLangue is
    // given.
    return dossiers.writeProgramFile(nom, octets);
}

} // namespace

TEST(ChargerLangue, TextsAreReadByCountWithLineBreaksQuotesAndCommas)
{
    TempFolders d;
    // Line breaks, quotes and commas inside a text are read as plain bytes, because the count, not
    // a delimiter, ends the text.
    const QString texte = QStringLiteral("Line one,\r\n\"quoted\", é\r\nend");
    const QString chemin = ecrire(d, "a.LNG",
                                  fichier("Français", {{"3,\"Mess\",\"TxtA\",%1", texte},
                                                       {"3,\"Mess\",\"Vide\",%1", ""},
                                                       {"3,\"ModuleTavrin\",\"TxtB\",%1", "b"}}));
    ASSERT_TRUE(ChargerLangue(chemin)) << DerniereErreurLangue().toStdString();
    EXPECT_EQ(LNG_GetMsg("Mess", "TxtA"), texte);
    // An empty text is found and gives an empty string, not the missing-key marker.
    EXPECT_EQ(LNG_GetMsg("Mess", "Vide"), QString());
    EXPECT_EQ(LNG_GetMsg("MESS", "txta"), texte); // keys match in any letter case
    EXPECT_EQ(LNG_GetMsg("moduletavrin", "TXTB"), QStringLiteral("b"));
    // NomLangue comes from the first line, and FichierLangue is the full path that was loaded.
    EXPECT_EQ(NomLangue(), QStringLiteral("Français"));
    EXPECT_EQ(FichierLangue(), chemin);
}

TEST(ChargerLangue, AMissingSectionOrKeyGivesAVisibleMarker)
{
    TempFolders d;
    ASSERT_TRUE(ChargerLangue(ecrire(d, "a.LNG", fichier("English", {{"3,\"Mess\",\"TxtA\",%1", "a"}}))));
    // The marker is built from the names as they were asked, so a missing text stays visible on
    // screen.
    EXPECT_EQ(LNG_GetMsg("Mess", "Absente"), QStringLiteral("[Mess.Absente]"));
    EXPECT_EQ(LNG_GetMsg("Nulle", "TxtA"), QStringLiteral("[Nulle.TxtA]"));
}

TEST(ChargerLangue, ASecondLoadDropsEverythingOfTheFirst)
{
    TempFolders d;
    ASSERT_TRUE(ChargerLangue(ecrire(d, "a.LNG",
                                     fichier("A", {{"3,\"Un\",\"K\",%1", "1"}, {"3,\"Deux\",\"K\",%1", "2"}}))));
    ASSERT_TRUE(ChargerLangue(ecrire(d, "b.LNG", fichier("B", {{"3,\"Deux\",\"Autre\",%1", "x"}}))));
    // Every section and key of the first file is gone, even in a section the second file also has.
    EXPECT_EQ(LNG_GetMsg("Un", "K"), QStringLiteral("[Un.K]"));
    EXPECT_EQ(LNG_GetMsg("Deux", "K"), QStringLiteral("[Deux.K]"));
    EXPECT_EQ(LNG_GetMsg("Deux", "Autre"), QStringLiteral("x"));
    EXPECT_EQ(NomLangue(), QStringLiteral("B"));
}

struct CasAbime {
    const char* nom;
    QByteArray octets;
};

class FichierAbime : public ::testing::TestWithParam<CasAbime> {};

TEST_P(FichierAbime, IsRefusedWholeAndThePreviousTablesStay)
{
    TempFolders d;
    ASSERT_TRUE(ChargerLangue(ecrire(d, "bon.LNG", fichier("Bon", {{"3,\"Mess\",\"K\",%1", "ok"}}))));
    const QString chemin = ecrire(d, "abime.LNG", GetParam().octets);
    // The bad file is loaded after a good one; the refusal must leave every table and name of the
    // good file, and the error must name the bad path.
    EXPECT_FALSE(ChargerLangue(chemin));
    EXPECT_TRUE(DerniereErreurLangue().contains(chemin));
    EXPECT_EQ(LNG_GetMsg("Mess", "K"), QStringLiteral("ok"));
    EXPECT_EQ(NomLangue(), QStringLiteral("Bon"));
    EXPECT_TRUE(NomFichierLangue() == QStringLiteral("bon.LNG"));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FichierAbime,
    ::testing::Values(
        CasAbime{"badkind", "\"TAVRIN\",\"X\"\r\n4,\"Mess\",\"K\",1\r\na\r\n"},
        CasAbime{"countnotanumber", "\"TAVRIN\",\"X\"\r\n3,\"Mess\",\"K\",x\r\na\r\n"},
        CasAbime{"counttoolarge", "\"TAVRIN\",\"X\"\r\n3,\"Mess\",\"K\",40000\r\na\r\n"},
        CasAbime{"countbeyondend", "\"TAVRIN\",\"X\"\r\n3,\"Mess\",\"K\",9\r\nabc\r\n"},
        CasAbime{"nocrlfafterheader", "\"TAVRIN\",\"X\"\r\n3,\"Mess\",\"K\",1a\r\n"},
        CasAbime{"firstline", "TAVRIN,X\r\n3,\"Mess\",\"K\",1\r\na\r\n"},
        CasAbime{"duplicatekey", "\"TAVRIN\",\"X\"\r\n3,\"Mess\",\"K\",1\r\na\r\n3,\"mess\",\"k\",1\r\nb\r\n"},
        CasAbime{"kind1short", "\"TAVRIN\",\"X\"\r\n1,\"F\",\"C\",2\r\na\r\n"},
        CasAbime{"empty", ""}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(ChargerLangue, AFileThatCannotBeReadIsRefused)
{
    TempFolders d;
    // A path with no file is refused like a damaged one.
    EXPECT_FALSE(ChargerLangue(d.program() + "/absent.LNG"));
}

TEST(ChargerLangue, TheLastRecordMayEndAtTheEndOfTheFile)
{
    TempFolders d;
    // The text's two bytes end the file, with no CRLF after them.
    ASSERT_TRUE(ChargerLangue(ecrire(d, "a.LNG", "\"TAVRIN\",\"X\"\r\n3,\"Mess\",\"K\",2\r\nab")));
    EXPECT_EQ(LNG_GetMsg("Mess", "K"), QStringLiteral("ab"));
}

TEST(NomFichierLangue, GivesTheNameWithoutItsFolder)
{
    TempFolders d;
    // A file with only its first line and no records loads.
    const QString chemin = ecrire(d, "TavrinEN.LNG", fichier("English", {}));
    ASSERT_TRUE(ChargerLangue(chemin));
    EXPECT_EQ(NomFichierLangue(), QStringLiteral("TavrinEN.LNG"));
}

// Only "/" separates folders: a name holding "\\" or ":" is kept whole, or the settings
// would remember a name no folder holds.
TEST(NomFichierLangue, KeepsBackslashesAndColonsOfTheName)
{
    TempFolders d;
    for (const char* nom : {"Fr:test\\x.LNG", "C:Perso.LNG", "a\\b.LNG", "fin\\"}) {
        const QString n = QString::fromUtf8(nom);
        ASSERT_TRUE(ChargerLangue(ecrire(d, n, fichier("X", {})))) << nom;
        EXPECT_EQ(NomFichierLangue(), n) << nom;
    }
}

// A text editor's last line end, or a few blank lines, after the last record; any other text
// there is still refused with the line where a record should begin.
struct CasFin {
    const char* nom;
    QByteArray octets;
    bool accepte;
    const char* raison;
};

class FinDeFichierLangue : public ::testing::TestWithParam<CasFin> {};

TEST_P(FinDeFichierLangue, BlankLinesAfterTheLastRecordLoadOtherTextIsRefused)
{
    const CasFin& c = GetParam();
    TempFolders d;
    ASSERT_TRUE(ChargerLangue(ecrire(d, "bon.LNG", fichier("Bon", {{"3,\"Mess\",\"K\",%1", "ok"}}))));
    const QString chemin = ecrire(d, "fin.LNG", c.octets);
    // The load's verdict must match the case; the error is printed when it does not.
    EXPECT_EQ(ChargerLangue(chemin), c.accepte) << DerniereErreurLangue().toStdString();
    if (c.accepte) {
        EXPECT_EQ(NomLangue(), QStringLiteral("X"));
        // Only the cases with the count-2 record have its text; the case with only the first line
        // has no record, so the marker is expected.
        EXPECT_EQ(LNG_GetMsg("Mess", "K"), c.octets.contains("\"K\",2") ? QStringLiteral("ab") : QStringLiteral("[Mess.K]"));
    } else {
        // A refusal gives the path, a colon and the reason, with the line where a record should
        // begin.
        EXPECT_EQ(DerniereErreurLangue(), chemin + QStringLiteral(": ") + QString::fromUtf8(c.raison));
        EXPECT_EQ(NomLangue(), QStringLiteral("Bon"));
    }
    ContenuFichierLangue contenu;
    // Parsing the bytes alone must give the same verdict as loading the file.
    EXPECT_EQ(AnalyserFichierLangue(c.octets, contenu), c.accepte);
}

namespace {
const QByteArray kUnEnregistrement = "\"TAVRIN\",\"X\"\r\n3,\"Mess\",\"K\",2\r\nab\r\n";
} // namespace

// A lone CR or the no-break space byte is not blank, so those cases are refused like any other
// text.
INSTANTIATE_TEST_SUITE_P(
    Cas, FinDeFichierLangue,
    ::testing::Values(
        CasFin{"crlf", kUnEnregistrement + "\r\n", true, ""},
        CasFin{"lf", kUnEnregistrement + "\n", true, ""},
        CasFin{"several", kUnEnregistrement + "\r\n\n\r\n\r\n", true, ""},
        CasFin{"blanksandtabs", kUnEnregistrement + "  \r\n\t\n   ", true, ""},
        CasFin{"afterthefirstlinealone", "\"TAVRIN\",\"X\"\r\n\r\n", true, ""},
        CasFin{"textafterablankline", kUnEnregistrement + "\r\nfin\r\n", false,
               "a record must begin with its kind 1, 2 or 3 (line 4)"},
        CasFin{"arecordafterablankline", kUnEnregistrement + "\r\n3,\"Mess\",\"L\",1\r\nc\r\n", false,
               "a record must begin with its kind 1, 2 or 3 (line 4)"},
        CasFin{"lonecr", kUnEnregistrement + "\r", false, "a record must begin with its kind 1, 2 or 3 (line 4)"},
        CasFin{"nobreakspace", kUnEnregistrement + "\xA0\r\n", false,
               "a record must begin with its kind 1, 2 or 3 (line 4)"}),
    [](const auto& info) { return std::string(info.param.nom); });

namespace {

// A test window with a label, a button, two controls both named Opt with indexes 0 and 1, and a
// File menu holding Quit; every text starts as design, so any text left untranslated shows.
class Fenetre : public platform::Form {
public:
    explicit Fenetre(const QString& nom) : Form(nom)
    {
        lbl = platform::AddControl<QLabel>(this, "Lbl", 0, 0, 100, 100);
        bt = platform::AddControl<QPushButton>(this, "Bt", 0, 0, 100, 100);
        // The last argument is the index that a kind 2 record names.
        opt0 = platform::AddControl<QLabel>(this, "Opt", 0, 0, 100, 100, 0);
        opt1 = platform::AddControl<QLabel>(this, "Opt", 0, 0, 100, 100, 1);
        QMenu* m = AddMenu(nullptr, "Menu_Fichier", "File");
        quitter = AddMenuItem(m, "Menu_Quitter", "Quit");
        lbl->setText("design");
        bt->setText("design");
        opt0->setText("design");
        opt1->setText("design");
    }
    QLabel* lbl;
    QPushButton* bt;
    QLabel* opt0;
    QLabel* opt1;
    QAction* quitter;
};

} // namespace

TEST(TraduireForme, AppliesCaptionsAndToolTipsInFileOrderTheLaterWinning)
{
    TempFolders d;
    // Kind 1 records name the window, the control and the property, and an empty control names the
    // window itself; kind 2 adds the index before the property.
    ASSERT_TRUE(ChargerLangue(ecrire(d, "a.LNG",
                                     fichier("X", {{"1,\"Fen\",\"\",\"Caption\",%1", "Title"},
                                                   {"1,\"Fen\",\"Lbl\",\"Caption\",%1", "first"},
                                                   {"1,\"Fen\",\"Lbl\",\"Caption\",%1", "second"},
                                                   {"1,\"Fen\",\"Bt\",\"ToolTipText\",%1", "tip"},
                                                   {"1,\"Fen\",\"Bt\",\"Tag\",%1", "ignored"},
                                                   {"1,\"Fen\",\"Menu_Quitter\",\"Caption\",%1", "&Quit"},
                                                   {"2,\"Fen\",\"Opt\",1,\"Caption\",%1", "one"}}))));
    Fenetre f("Fen");
    f.Load();
    TraduireForme("Fen");
    EXPECT_EQ(f.Caption(), QStringLiteral("Title"));
    // Both Lbl records apply in file order, so the later one is what remains.
    EXPECT_EQ(f.lbl->text(), QStringLiteral("second"));
    EXPECT_EQ(f.bt->toolTip(), QStringLiteral("tip"));
    EXPECT_EQ(f.quitter->text(), QStringLiteral("&Quit"));
    // The Tag record is passed over without stopping the records after it, since the menu text
    // after it still applies; only index 1 of Opt changes.
    EXPECT_EQ(f.opt1->text(), QStringLiteral("one"));
    EXPECT_EQ(f.opt0->text(), QStringLiteral("design"));
    f.Unload();
}

TEST(TraduireForme, EachStageStopsAtItsFirstFailure)
{
    TempFolders d;
    // Stage one is the kind 1 records and stage two the kind 2 records; each stops at its first
    // record that names no control, and stage two still runs after stage one failed.
    ASSERT_TRUE(ChargerLangue(ecrire(d, "a.LNG",
                                     fichier("X", {{"1,\"Fen\",\"Absent\",\"Caption\",%1", "x"},
                                                   {"1,\"Fen\",\"Lbl\",\"Caption\",%1", "not applied"},
                                                   {"2,\"Fen\",\"Opt\",0,\"Caption\",%1", "zero"},
                                                   {"2,\"Fen\",\"Opt\",7,\"Caption\",%1", "none"},
                                                   {"2,\"Fen\",\"Opt\",1,\"Caption\",%1", "not applied"}}))));
    Fenetre f("Fen");
    f.Load();
    TraduireForme("Fen");
    // Absent fails first, so the Lbl record after it is never applied.
    EXPECT_EQ(f.lbl->text(), QStringLiteral("design"));
    EXPECT_EQ(f.opt0->text(), QStringLiteral("zero"));
    // Index 7 names no control, so index 1 after it keeps its design text, while index 0 before it
    // changed.
    EXPECT_EQ(f.opt1->text(), QStringLiteral("design"));
    f.Unload();
}

TEST(TraduireForme, AToolTipOnAMenuEntryEndsStageOneAndPropertyNamesAreExact)
{
    TempFolders d;
    // The window name in the section matches in any case, but a property name in other case is
    // passed over without stopping; a ToolTipText on a menu entry fails and ends stage one.
    ASSERT_TRUE(ChargerLangue(ecrire(d, "a.LNG",
                                     fichier("X", {{"1,\"fen\",\"Lbl\",\"caption\",%1", "lower case: passed over"},
                                                   {"1,\"FEN\",\"Bt\",\"Caption\",%1", "applied"},
                                                   {"1,\"Fen\",\"Menu_Quitter\",\"ToolTipText\",%1", "fails"},
                                                   {"1,\"Fen\",\"Lbl\",\"Caption\",%1", "not applied"}}))));
    Fenetre f("Fen");
    f.Load();
    TraduireForme("Fen");
    EXPECT_EQ(f.bt->text(), QStringLiteral("applied"));
    // Lbl keeps design: its lower-case property was passed over, and its later record comes after
    // the failure.
    EXPECT_EQ(f.lbl->text(), QStringLiteral("design"));
    f.Unload();
}

TEST(TraduireForme, FindsTheFirstLoadedWindowOfThatExactNameOnly)
{
    TempFolders d;
    ASSERT_TRUE(ChargerLangue(ecrire(d, "a.LNG", fichier("X", {{"1,\"Fen\",\"\",\"Caption\",%1", "T"}}))));
    // Two windows share the exact name Fen and a third differs only in case; b is loaded before a.
    Fenetre a("Fen"), b("Fen"), c("fen");
    a.SetCaption("a");
    b.SetCaption("b");
    c.SetCaption("c");
    b.Load();
    a.Load();
    c.Load();
    TraduireForme("Fen");
    // Only the first loaded window with the exact name, b, is translated; a and c keep their
    // captions.
    EXPECT_EQ(b.Caption(), QStringLiteral("T"));
    EXPECT_EQ(a.Caption(), QStringLiteral("a"));
    EXPECT_EQ(c.Caption(), QStringLiteral("c"));
    TraduireFormes(); // every loaded window; "fen" matches the section in any case
    EXPECT_EQ(a.Caption(), QStringLiteral("T"));
    EXPECT_EQ(c.Caption(), QStringLiteral("T"));
    a.Unload();
    b.Unload();
    c.Unload();
}
