/*
 * Checks how the editor turns the program's arguments into a command word and an argument list. A
 * table of cases runs DecouperLigneCommande with an existence check that reads FichiersPresents,
 * so a leading-slash word is taken as a path only when the case lists that path. Other tests cover
 * the cap on arguments, RendreCheminsAbsolus against the current folder, which byte names survive
 * decoding in the system charset, and how LireArgumentsProgramme's out-of-set marks follow their
 * paths.
 */
#include "editor/ligne_commande.h"

#include "platform/files.h"
#include "platform/folders.h"

#include <gtest/gtest.h>

namespace {

struct CasLigne {
    const char* nom;
    QStringList args;
    QString mot;
    QStringList arguments;
    // Empty by default, so most cases run as if no file existed and a leading-slash word is read
    // as a command.
    QStringList presents = {}; // the files that exist, for this case
};

// Lets gtest name a failing case instead of dumping its fields.
void PrintTo(const CasLigne& c, std::ostream* os) { *os << c.nom; }

// The files a case says exist, in place of the file system.
QStringList FichiersPresents;
// Passed to DecouperLigneCommande as its existence check; it looks only at the list, never at the
// disk.
bool Present(const QString& chemin) { return FichiersPresents.contains(chemin); }

class DecoupageLigneCommande : public ::testing::TestWithParam<CasLigne> {};

TEST_P(DecoupageLigneCommande, DonneMotEtArguments)
{
    const CasLigne& c = GetParam();
    // Set before the call and cleared after it, so one case's files never carry into the next.
    FichiersPresents = c.presents;
    // The empty second argument means no out-of-set marks are given.
    const LigneCommande l = DecouperLigneCommande(c.args, {}, Present);
    FichiersPresents.clear();
    EXPECT_EQ(l.MotCommande, c.mot);
    EXPECT_EQ(l.Arguments, c.arguments);
}

// Each case gives a name, the arguments, the expected word, the expected arguments and the files
// present. With no word the result is open; the word is lower-cased while the case of arguments is
// kept; only the first argument can be a word; a lone slash is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cas, DecoupageLigneCommande,
    ::testing::Values(
        CasLigne { "Vide", {}, "open", {} },
        CasLigne { "SansMot", { "a.tvd" }, "open", { "a.tvd" } },
        CasLigne { "MotOpen", { "/open", "a.tvt", "b.tvd" }, "open", { "a.tvt", "b.tvd" } },
        CasLigne { "MotEnCapitales", { "/OPEN_NoTvt" }, "open_notvt", {} },
        CasLigne { "CheminAbsoluPasUnMot", { "/home/moi/c.tvd" }, "open", { "/home/moi/c.tvd" } },
        CasLigne { "BlancsDansUnArgument", { "/open", "/tmp/mon circuit.tvd" }, "open", { "/tmp/mon circuit.tvd" } },
        CasLigne { "CasseDesArgumentsGardee", { "/print", "A.TVD" }, "print", { "A.TVD" } },
        CasLigne { "MotSeulementEnTete", { "a.tvd", "/open" }, "open", { "a.tvd", "/open" } },
        CasLigne { "BarreSeule", { "/", "a.tvd" }, "open", { "a.tvd" } },
        // A board of the root folder is a path when it is there; a word the program knows
        // stays a word even beside a file of that name.
        CasLigne { "FichierDeLaRacine", { "/board.tvd" }, "open", { "/board.tvd" }, { "/board.tvd" } },
        CasLigne { "FichierDeLaRacineAbsent", { "/board.tvd" }, "board.tvd", {} },
        CasLigne { "FichierDeLaRacineAvantUnAutre", { "/Lib.TVT", "/board.tvd" }, "open", { "/Lib.TVT", "/board.tvd" },
                   { "/Lib.TVT" } },
        CasLigne { "MotInconnu", { "/x", "a.tvd" }, "x", { "a.tvd" } },
        CasLigne { "OpenMalgreUnFichierDuMemeNom", { "/open", "a.tvd" }, "open", { "a.tvd" }, { "/open" } },
        CasLigne { "OpenEnCapitalesMalgreUnFichier", { "/OPEN_NOTVT" }, "open_notvt", {}, { "/OPEN_NOTVT" } }),
    [](const ::testing::TestParamInfo<CasLigne>& i) { return std::string(i.param.nom); });

// Only open and open_notvt open files, only open_notvt skips the libraries, and an empty line
// counts as open.
TEST(LigneCommande, SeulsOpenEtOpenNotvtOuvrentDesFichiers)
{
    EXPECT_TRUE(DecouperLigneCommande({}).OuvreFichiers());
    EXPECT_TRUE(DecouperLigneCommande({ "/open_notvt" }).OuvreFichiers());
    EXPECT_TRUE(DecouperLigneCommande({ "/open_notvt" }).SansBibliotheques());
    EXPECT_FALSE(DecouperLigneCommande({ "/open" }).SansBibliotheques());
    EXPECT_FALSE(DecouperLigneCommande({ "/print", "a.tvd" }).OuvreFichiers());
}

TEST(LigneCommande, GardeAuPlusCentArguments)
{
    QStringList args;
    for (int i = 0; i < 130; ++i)
        args << QStringLiteral("f%1.tvt").arg(i);
    const LigneCommande l = DecouperLigneCommande(args);
    // From 130 arguments the first NbArgumentsMax are kept and the last kept is f99, so the later
    // ones are dropped.
    ASSERT_EQ(l.Arguments.size(), NbArgumentsMax);
    EXPECT_EQ(l.Arguments.last(), QStringLiteral("f99.tvt"));
}

TEST(LigneCommande, LesCheminsDevienentAbsolusDepuisLeDossierCourant)
{
    platform::setCurrentFolder(QStringLiteral("/home/moi/cartes"));
    // Trace: ./b.tvd and sous/./d.tvd lose their dot parts, ../libs/c.tvt climbs to
    // /home/moi/libs, /tmp/e.tvd is already absolute and stays, and the blank in mon circuit.tvd
    // is kept.
    LigneCommande l = DecouperLigneCommande(
        { "/open", "a.tvt", "./b.tvd", "../libs/c.tvt", "sous/./d.tvd", "/tmp/e.tvd", "mon circuit.tvd" });
    RendreCheminsAbsolus(l);
    // Resets the current folder so later tests do not inherit it.
    platform::setCurrentFolder(QString());
    EXPECT_EQ(l.MotCommande, QStringLiteral("open"));
    EXPECT_EQ(l.Arguments, (QStringList{ "/home/moi/cartes/a.tvt", "/home/moi/cartes/b.tvd", "/home/moi/libs/c.tvt",
                                         "/home/moi/cartes/sous/d.tvd", "/tmp/e.tvd",
                                         "/home/moi/cartes/mon circuit.tvd" }));
}

// File names are bytes; the system's character set is UTF-8. A name copied from an older
// system holds bytes that decode to replacement characters and do not come back.
struct CasNom {
    const char* nom;
    QByteArray octets;
    bool dansLeJeu;
};

class NomDeFichierOctets : public ::testing::TestWithParam<CasNom> {};

TEST_P(NomDeFichierOctets, SurvitOuNonAuDecodage)
{
    // dansLeJeu is true when the bytes decode in the system charset with nothing lost; a
    // replacement character already written and a leading byte-order mark still count as in the
    // set.
    EXPECT_EQ(platform::nameInSystemCharset(GetParam().octets), GetParam().dansLeJeu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, NomDeFichierOctets,
    ::testing::Values(CasNom { "Ascii", "/tmp/carte.tvd", true },
                      CasNom { "AccentUtf8", "/tmp/caf\xc3\xa9.tvd", true },
                      CasNom { "CaractereDeRemplacementEcrit", "/tmp/\xef\xbf\xbd.tvd", true },
                      CasNom { "MarqueDOrdreEnTete", "\xef\xbb\xbf" "carte.tvd", true },
                      CasNom { "AccentWindows1252", "/tmp/caf\xe9.tvd", false },
                      CasNom { "DossierWindows1252", "/tmp/r\xe9sum\xe9/carte.tvd", false },
                      CasNom { "SequenceCoupee", "/tmp/caf\xc3.tvd", false },
                      CasNom { "FormeTropLongue", "/tmp/\xc0\xaf.tvd", false }),
    [](const ::testing::TestParamInfo<CasNom>& i) { return std::string(i.param.nom); });

TEST(LigneCommande, LesArgumentsHorsDuJeuSontMarquesJusquAuxChemins)
{
    // argv[0] is the program path and does not appear in Textes; the other four entries keep their
    // order.
    const char* argv[] = { "/opt/tavrin/Tavrin", "/open", "caf\xe9.tvd", "b\xc3\xa9.tvt", "r\xe9gle.tvt" };
    const ArgumentsProgramme a = LireArgumentsProgramme(5, argv);
    EXPECT_EQ(a.Textes, (QStringList { "/open", QString::fromUtf8("caf\xef\xbf\xbd.tvd"), QString::fromUtf8("bé.tvt"),
                                      QString::fromUtf8("r\xef\xbf\xbdgle.tvt") }));
    // HorsJeu runs parallel to Textes and is true where an argument's bytes did not come back from
    // decoding.
    EXPECT_EQ(a.HorsJeu, (QList<bool> { false, true, false, true }));

    // The marks follow their paths past the command word and the making of absolute paths.
    platform::setCurrentFolder(QStringLiteral("/home/moi"));
    LigneCommande l = DecouperLigneCommande(a.Textes, a.HorsJeu);
    RendreCheminsAbsolus(l);
    platform::setCurrentFolder(QString());
    // Once the command word is removed, the marks shift with their paths: three arguments remain,
    // and marks 0 and 2 follow the two marked names.
    ASSERT_EQ(l.Arguments.size(), 3);
    EXPECT_EQ(l.Arguments[0], QString::fromUtf8("/home/moi/caf\xef\xbf\xbd.tvd"));
    EXPECT_TRUE(l.EstHorsJeu(0));
    EXPECT_FALSE(l.EstHorsJeu(1));
    EXPECT_TRUE(l.EstHorsJeu(2));
    // With no marks list, every index reads as unmarked.
    EXPECT_FALSE(DecouperLigneCommande({ "a.tvd" }).EstHorsJeu(0)) << "no marks given: none is marked";
}

} // namespace
