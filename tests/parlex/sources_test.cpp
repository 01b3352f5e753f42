/*
 * Tests how entries are read out of form and code sources: splitting a source line into words,
 * reading a window's nested Begin/End blocks under a depth limit, gathering the entries of a whole
 * folder, picking LNG_GetMsg calls out of code lines, finding a comment mark, and writing the
 * analysis report that sets a list against the sources. Block reading runs on LignesSource, which
 * holds the lines in memory and reports the number of the last line read. Folder reading takes the
 * fixture folder or files written into a temporary one.
 */
#include "parlex/sources.h"
#include "tests/parlex/entrees_essai.h"
#include "platform/files.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace {

// The three words each helper is expected to give for one line.
struct CasMots {
    const char* ligne;
    const char* premier;
    const char* dernier2;
    const char* dernier;
};

class Mots : public ::testing::TestWithParam<CasMots> {};

// Leading spaces are dropped but not a tab: "\tBegin X" gives "\tBegin". DernierMot2 gives the
// last word after a space, "" when there is none. DernierMot gives the text between the last two
// quotes, or the whole line when there are none.
TEST_P(Mots, OfASourceLine)
{
    const CasMots& c = GetParam();
    EXPECT_EQ(PremierMot(QString::fromUtf8(c.ligne)), QString::fromUtf8(c.premier));
    EXPECT_EQ(DernierMot2(QString::fromUtf8(c.ligne)), QString::fromUtf8(c.dernier2));
    EXPECT_EQ(DernierMot(QString::fromUtf8(c.ligne)), QString::fromUtf8(c.dernier));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Mots,
    ::testing::Values(CasMots{"   Caption  =  \"Fichier\"  ", "Caption", "\"Fichier\"", "Fichier"},
                      CasMots{"Caption = \"\"", "Caption", "\"\"", ""},
                      CasMots{"Caption = \"a \"\"b\"\" c\"", "Caption", "c\"", " c"},
                      CasMots{"Begin Menu M_Fichier", "Begin", "M_Fichier", "Begin Menu M_Fichier"},
                      CasMots{"\tBegin X", "\tBegin", "X", "\tBegin X"},
                      CasMots{"Index=3;", "Index", "", "Index=3;"}, CasMots{"", "", "", ""}),
    [](const auto& info) { return "Ligne" + std::to_string(info.index); });

// Like an identity, but with category and index: "1 W.C(7).Caption=c".
QStringList decrire(const CollectionEntrees& l)
{
    QStringList out;
    for (const Entree& e : l)
        out << QStringLiteral("%1 %2.%3(%4).%5=%6")
                   .arg(QString::number(e.Categ), e.Feuille, e.Controle, QString::number(e.Index), e.Propriete, e.Valeur);
    return out;
}

} // namespace

TEST(Sources, AFormGivesItsControlsBeforeTheWindowAndNestedBlocksFirst)
{
    const CollectionEntrees l = EntreesDesFormes(fixturePath("parlex/sources"));
    // Entries of a nested block come before those of its parent, such as M_Ouvrir before
    // M_Fichier, and the window's own caption, with no control, comes last. Property names keep
    // the case they were written in.
    EXPECT_EQ(decrire(l), (QStringList{"1 Createur.M_Ouvrir(0).Caption=Ouvrir...",
                                        "1 Createur.M_Ouvrir(0).ToolTipText=Ouvre un fichier",
                                        "1 Createur.M_Fichier(0).Caption=&Fichier", "2 Createur.Opt(0).CAPTION=Un",
                                        "2 Createur.Opt(1).caption=", "1 Createur.Label1(0).Caption=dans un groupe",
                                        "1 Createur.Label1(0).Caption=Nom :", "1 Createur.(0).Caption=Parlex"}));
}

TEST(Sources, ABlockCutShortByTheEndOfTheFileStillEnds)
{
    // Lines before "Begin Form" are skipped. The file ends inside both blocks, yet the read
    // returns Lu with the inner control first, its Index of 7 read before its caption.
    LignesSource f({"junk", "Begin Form W", " Caption = \"w\"", " Begin X C", "  Index = 7", "  Caption = \"c\""});
    CollectionEntrees l;
    EXPECT_EQ(LireBlocFenetre(f, l), BlocFenetre::Lu);
    EXPECT_EQ(decrire(l), (QStringList{"2 W.C(7).Caption=c", "1 W.(0).Caption=w"}));
    LignesSource vide({"no block here"});
    // A source with no window block gives Absent.
    EXPECT_EQ(LireBlocFenetre(vide, l), BlocFenetre::Absent);
}

// Blocks nested n deep, each with a caption; the innermost holds the given lines too.
QStringList imbriques(int n)
{
    QStringList l{"VERSION 5.00", "Begin VB.Form W"};
    for (int i = 1; i < n; ++i)
        l << QStringLiteral("Begin VB.Frame C%1").arg(i) << QStringLiteral("Caption = \"%1\"").arg(i);
    for (int i = 1; i < n; ++i)
        l << QStringLiteral("End");
    l << QStringLiteral("Caption = \"w\"") << QStringLiteral("End") << QStringLiteral("Attribute x = 1");
    return l;
}

TEST(Sources, BlocksNestedAsDeepAsAllowedAreReadInnermostFirst)
{
    // At exactly the limit the read succeeds: one entry per level is appended after the entry
    // already there, the innermost frame first and the form's caption last.
    LignesSource f(imbriques(kProfondeurBlocsMax));
    CollectionEntrees l{entree(3, "avant", "", 0, "K", "v")};
    ASSERT_EQ(LireBlocFenetre(f, l), BlocFenetre::Lu);
    ASSERT_EQ(l.size(), kProfondeurBlocsMax + 1);
    EXPECT_EQ(l[0].Feuille, QStringLiteral("avant"));
    EXPECT_EQ(decrire(l.mid(1, 2)), (QStringList{QStringLiteral("1 W.C%1(0).Caption=%1").arg(kProfondeurBlocsMax - 1),
                                                 QStringLiteral("1 W.C%1(0).Caption=%1").arg(kProfondeurBlocsMax - 2)}));
    EXPECT_EQ(decrire({l.last()}), QStringList{"1 W.(0).Caption=w"});
    // The window's block ended where it should: the next line is still to read.
    QString suite;
    // Lire fills the next line and returns whether there was one.
    EXPECT_TRUE(f.Lire(suite));
    EXPECT_EQ(suite, QStringLiteral("Attribute x = 1"));
}

// One level more is refused with nothing appended, however deep the source goes (twenty
// thousand levels once overflowed the call stack).
TEST(Sources, BlocksNestedDeeperAreRefusedWhereTheyGoTooDeep)
{
    for (const int n : {kProfondeurBlocsMax + 1, 20000}) {
        LignesSource f(imbriques(n));
        CollectionEntrees l{entree(3, "avant", "", 0, "K", "v")};
        EXPECT_EQ(LireBlocFenetre(f, l), BlocFenetre::TropProfond) << n;
        // The list is left as it was, with nothing from the outer levels read before the refusal.
        EXPECT_EQ(l.size(), 1) << n;
        // Line 1 is VERSION, then two lines per level: the refused "begin" line.
        EXPECT_EQ(f.Ligne(), 2 + 2 * kProfondeurBlocsMax - 1) << n;
    }
}

TEST(Sources, AFolderWithATooDeepFormGivesNothingAndNamesTheForm)
{
    TempFolders d;
    const QString dossier = d.program();
    // a.frm has three levels and reads; b.frm is one level too deep.
    platform::writeTextLines(dossier + "/a.frm", imbriques(3), platform::LineEnds::CrLf, nullptr);
    platform::writeTextLines(dossier + "/b.frm", imbriques(kProfondeurBlocsMax + 1), platform::LineEnds::CrLf, nullptr);
    for (const bool verif : {false, true}) {
        SourceRefusee refus;
        const CollectionEntrees l = verif ? EntreesDesSources(dossier, &refus) : EntreesDesFormes(dossier, &refus);
        // Both readers return no entries at all, not even a.frm's, and SourceRefusee names b.frm
        // and its refused line.
        EXPECT_TRUE(l.isEmpty()) << verif;
        EXPECT_EQ(refus.Fichier, dossier + "/b.frm") << verif;
        EXPECT_EQ(refus.Ligne, 2 + 2 * kProfondeurBlocsMax - 1) << verif;
    }
}

struct CasAppel {
    const char* nom;
    QString ligne;
    QStringList appels; // section|key
};

class Appels : public ::testing::TestWithParam<CasAppel> {};

// Each call found gives a category 3 entry with its section in Feuille and its key in Propriete.
TEST_P(Appels, MessageCallsOfACodeLine)
{
    CollectionEntrees l;
    MessagesDeLigne(GetParam().ligne, l);
    QStringList vus;
    for (const Entree& e : l) {
        EXPECT_EQ(e.Categ, 3);
        vus << e.Feuille + "|" + e.Propriete;
    }
    EXPECT_EQ(vus, GetParam().appels);
}

// Quotes around a section or key are stripped and a non-literal section is kept as text. Both
// arguments are cut from the text as written, so "A|B)" keeps the closing parenthesis when no
// space follows the comma, and "Trims)|K)" results for a nested call. Anything after an apostrophe
// outside quotes is ignored, and the function name must match its case.
INSTANTIATE_TEST_SUITE_P(
    Cas, Appels,
    ::testing::Values(CasAppel{"Simple", "x = LNG_GetMsg(\"S\", \"K\")", {"S|K"}},
                      CasAppel{"Deux", "f LNG_GetMsg(\"S\", \"A\"), LNG_GetMsg(\"T\", \"B\")", {"S|A", "T|B"}},
                      CasAppel{"Commentaire", "x = 1 ' LNG_GetMsg(\"S\", \"K\")", {}},
                      CasAppel{"LigneCommentee", "' LNG_GetMsg(\"S\", \"K\")", {}},
                      CasAppel{"ApostropheDansUneChaine", "x = \"it's\" & LNG_GetMsg(\"S\", \"K\")", {"S|K"}},
                      CasAppel{"SansVirgule", "x = LNG_GetMsg(\"S\"", {"S|"}},
                      CasAppel{"Expression", "x = LNG_GetMsg(Me.Name, \"K\")", {"Me.Name|K"}},
                      CasAppel{"VirguleCollee", "x = LNG_GetMsg(\"A\",\"B\")", {"A|B)"}},
                      CasAppel{"ParentheseImbriquee", "x = LNG_GetMsg(Trim(s),\"K\")", {"Trims)|K)"}},
                      CasAppel{"ParentheseEntreGuillemets", "x = LNG_GetMsg(\"a(b\", \"K\")", {"a(b|K"}},
                      CasAppel{"CasseDuNom", "x = lng_getmsg(\"S\", \"K\")", {}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Sources, CommentMarkIsTheFirstApostropheOutsideQuotes)
{
    // Positions count from 1 and 0 means no mark. The apostrophe inside "it's" is skipped, so the
    // mark is at 12.
    EXPECT_EQ(RechPosCommentaire("a = \"it's\" ' note"), 12);
    EXPECT_EQ(RechPosCommentaire("' all"), 1);
    EXPECT_EQ(RechPosCommentaire("no mark"), 0);
}

TEST(Sources, TheReportListsWhatEachSideLacks)
{
    const CollectionEntrees sources = EntreesDesSources(fixturePath("parlex/sources"));
    const CollectionEntrees liste = {entree(1, "Createur", "", 0, "Caption", "another text"),
                                     entree(1, "Createur", "Disparu", 0, "Caption"),
                                     entree(2, "Createur", "Opt", 5, "CAPTION"),
                                     entree(2, "Createur", "Opt", 1, "caption"),
                                     entree(1, "Createur", "Opt", 0, "CAPTION"),
                                     entree(3, "Createur", "", 0, "TitreSoft2"),
                                     entree(3, "Unused", "", 0, "Message")};
    TempFolders dossiers;
    const QString chemin = dossiers.settings() + "/Analyse.txt";
    // The report is written to a file and compared byte for byte with the expected file, line ends
    // included.
    ASSERT_TRUE(platform::writeTextLines(chemin, RapportAnalyse(liste, sources)));
    EXPECT_EQ(readBytes(chemin), readBytes(fixturePath("parlex/Analyse_attendu.txt")));
}

TEST(Sources, AnEmptyListAndAFolderWithoutSourcesGiveTheTwoTitlesOnly)
{
    TempFolders dossiers;
    // With nothing on either side, the report holds just its two title lines.
    EXPECT_EQ(RapportAnalyse({}, EntreesDesSources(dossiers.program())).size(), 2);
    // A list built from the same folder lacks no control.
    const CollectionEntrees l = EntreesDesFormes(fixturePath("parlex/sources"));
    // A list built from the same folder as the sources adds no line to the titles.
    EXPECT_EQ(RapportAnalyse(l, EntreesDesFormes(fixturePath("parlex/sources"))).size(), 2);
}

namespace {

// Names holding what a message pattern would read as a place for an argument.
const char* const kNomsPourcent[] = {"F%1", "Opt%3", "%2", "A%4", "%%", "50%% %1"};

// Runs once for each name in kNomsPourcent.
class RapportNomsPourcent : public ::testing::TestWithParam<const char*> {};

} // namespace

// Each record of the report holds every name as it is, whatever "%" it holds, in each of the
// three places a name goes.
TEST_P(RapportNomsPourcent, KeepsTheNamesAsTheyAre)
{
    const QString nom = QString::fromUtf8(GetParam());
    const CollectionEntrees liste = {entree(2, nom, "C", 7, "Caption"), entree(2, "F", nom, 7, "Caption"),
                                     entree(2, "F", "C", 7, nom), entree(1, nom, nom, 0, nom),
                                     entree(3, "Section", "", 0, "Cle")};
    const CollectionEntrees sources = {entree(3, nom, "", 0, nom)};
    const QString q = QLatin1Char('"') + nom + QLatin1Char('"');
    // A category 2 record is category, quoted window, quoted control, unquoted index and quoted
    // property; a category 1 record has no index. The four list records come before the second
    // title line, taken from an empty report, and the sources' message follows it as
    // "3,section,key". The list's own message gives no line.
    EXPECT_EQ(RapportAnalyse(liste, sources).mid(1),
              (QStringList{"2," + q + ",\"C\",7,\"Caption\"", "2,\"F\"," + q + ",7,\"Caption\"",
                           "2,\"F\",\"C\",7," + q, "1," + q + "," + q + "," + q,
                           RapportAnalyse({}, {}).at(1), "3," + q + "," + q}));
}

// The test names use the case's position, since the names hold "%".
INSTANTIATE_TEST_SUITE_P(Noms, RapportNomsPourcent, ::testing::ValuesIn(kNomsPourcent),
                         [](const auto& info) { return "Nom" + std::to_string(info.index); });
