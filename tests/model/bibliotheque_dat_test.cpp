/*
 * Tests the built-in type file and library loading: two checksums over eight-byte groups, reading
 * the shipped file back byte for byte, the rules its types keep, and what loading does when the
 * built-in file is missing, changed, mislabelled or damaged, or when libraries clash.
 * FinsDemandees swaps the end-program hook so requests are counted instead of failing, and
 * BoitesMessages queues answers before each call; each failure path is then checked by the number
 * of end requests and the recorded message text and title.
 */
#include "model/bibliotheque_tvt.h"

#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/model/bibliotheque_aide.h"
#include "tests/support/testenv.h"

#include <QSet>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Records the requests to end the program while it lives (the test program otherwise
// fails a test that asks).
class FinsDemandees {
public:
    FinsDemandees()
    {
        // While the object lives, each end request only records its code, so a test can count
        // requests that are expected.
        platform::setEndProgramHook([this](int code) { codes.push_back(code); });
    }
    ~FinsDemandees()
    {
        // Puts back a hook that fails the current test, so an end request outside this object's
        // life is still reported.
        platform::setEndProgramHook(
            [](int code) { ADD_FAILURE() << "the program asked to end with code " << code; });
    }
    std::vector<int> codes;
};

// The copy in the source tree, compared against the shipped copy.
const QString SourceDAT = QStringLiteral(TAVRIN_SOURCE_DIR "/data/program/Tavrin.DAT");

} // namespace

TEST(FichierDAT, TheChecksumsXorEveryOtherWordOfWholeEightByteGroups)
{
    QByteArray b;
    for (int i = 0; i < 20; ++i)
        b += char(i);
    // Bytes 0 to 19 form two whole groups; each group's first little-endian word goes into Somme1
    // and its second into Somme2, so Somme1 = 0x03020100 ^ 0x0B0A0908.
    const EmpreinteDAT e = CalculerEmpreinteDAT(b);
    EXPECT_EQ(e.Longueur, 20);
    EXPECT_EQ(e.Somme1, 0x03020100u ^ 0x0B0A0908u);
    EXPECT_EQ(e.Somme2, 0x07060504u ^ 0x0F0E0D0Cu); // the last four bytes make no whole group
    // Empty input gives all zeros; four bytes make no whole group, so only the length, 4, is
    // counted.
    EXPECT_EQ(CalculerEmpreinteDAT(QByteArray()), (EmpreinteDAT{0, 0, 0}));
    EXPECT_EQ(CalculerEmpreinteDAT(QByteArray("\xFF\xFF\xFF\xFF", 4)), (EmpreinteDAT{4, 0, 0}));
}

TEST(FichierDAT, TheShippedFileMatchesTheIntegrityConstants)
{
    EXPECT_TRUE(FichierDATIntact(readBytes(SourceDAT)));
    EXPECT_EQ(readBytes(shippedPath(QStringLiteral("Tavrin.DAT"))), readBytes(SourceDAT));
}

TEST(FichierDAT, EveryShippedTypeReadsBackAndWritesTheSameFile)
{
    ListeTypesT types;
    EtatLectureTVT etat;
    // An empty returned string means success; etat also reports damage and the type count in the
    // file.
    EXPECT_EQ(LireFichierTVT(SourceDAT, types, false, true, 0, &etat), QString());
    EXPECT_FALSE(etat.Endommage) << etat.Erreur.toStdString();
    EXPECT_GE(types.size(), 50u);
    EXPECT_EQ(int(types.size()), etat.NbTypesFichier);
    // Writing the read types back produces the exact source bytes.
    EXPECT_EQ(OctetsFichierTVT(SourceDAT, types), readBytes(SourceDAT));

    QSet<QString> francais, anglais;
    for (const auto& t : types) {
        SCOPED_TRACE(t->ID.toStdString());
        EXPECT_FALSE(t->ID.startsWith(QLatin1Char('_')));
        // No two types share a category and name, neither in French nor in English.
        EXPECT_FALSE(francais.contains(t->Categ + QLatin1Char('|') + t->ID));
        EXPECT_FALSE(anglais.contains(t->Categ_Alias + QLatin1Char('|') + t->ID_Alias));
        francais << t->Categ + QLatin1Char('|') + t->ID;
        anglais << t->Categ_Alias + QLatin1Char('|') + t->ID_Alias;
        EXPECT_FALSE(t->Liste_Pastille.empty());
        for (const Pastille& p : t->Liste_Pastille) {
            if (p.EstPercee()) {
                EXPECT_GT(p.CalibreT, 0);
                // A drilled pad must exceed its drill by at least 18.
                EXPECT_GE(p.Calibre - p.CalibreT, 18); // a copper ring left around the hole
            }
        }
        // Every body has a solid, except the wire bridges, which stretch.
        EXPECT_EQ(t->Liste_Solide.empty(), t->Etirable);
    }
}

TEST(FichierDAT, TheShippedSetCoversTheCommonPackages)
{
    ListeTypesT types;
    LireFichierTVT(SourceDAT, types, false, true);
    QSet<QString> noms;
    for (const auto& t : types)
        noms << t->ID_Alias;
    for (const char* n : {"R 1/4W 400", "R SMD 0805", "R SMD 1206", "Ceramic 100", "Electrolytic 5 mm", "DO-35 400",
                          "DO-41 400", "LED 5 mm", "TO-92", "TO-220 standing", "SOT-23", "DIL 8", "DIL 40",
                          "SOIC 8", "Pin header 1x2", "Terminal block 2", "Multiturn", "Tact switch 6x6",
                          "HC-49/U", "Wire bridge"})
        EXPECT_TRUE(noms.contains(QString::fromUtf8(n))) << n;
}

// No built-in file exists in the temporary folders, so the check asks once to end the program and
// shows one message; loading then fails too, with a second end request and an empty catalogue.
TEST(FichierDAT, AMissingBuiltInFileEndsTheProgramAfterItsMessage)
{
    TempFolders dossiers;
    FinsDemandees fins;
    BoitesMessages boites;
    boites.Attendre();
    EXPECT_FALSE(VerifierFichierDAT());
    EXPECT_EQ(fins.codes.size(), 1u);
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_EQ(boites.textes[0], LNG_GetMsg("ModuleTavrin", "RempliTypeCompoMsg1"));
    EXPECT_EQ(boites.titres[0], LNG_GetMsg("ModuleTavrin", "RempliTypeCompoTitre1"));

    CatalogueTypes cat;
    boites.Attendre();
    EXPECT_FALSE(ChargerBibliotheques(cat, false));
    EXPECT_EQ(fins.codes.size(), 2u);
    EXPECT_TRUE(cat.ListeTypesCompo.empty());
}

TEST(FichierDAT, AChangedByteFailsTheIntegrityTest)
{
    TempFolders dossiers;
    QByteArray octets = readBytes(SourceDAT);
    // Flips the lowest bit of the middle byte, a change the checksums must catch.
    octets[octets.size() / 2] = char(octets[octets.size() / 2] ^ 0x01);
    dossiers.writeProgramFile(QStringLiteral("Tavrin.DAT"), octets);
    FinsDemandees fins;
    BoitesMessages boites;
    boites.Attendre();
    EXPECT_FALSE(VerifierFichierDAT());
    EXPECT_EQ(fins.codes.size(), 1u);
    ASSERT_EQ(boites.textes.size(), 1);
    // The message is the two language parts around "DAT", then the refused file's path.
    EXPECT_EQ(boites.textes[0], LNG_GetMsg("ModuleTavrin", "VF_Corrompu1") + QStringLiteral("DAT") +
                                    LNG_GetMsg("ModuleTavrin", "VF_Corrompu2") + FichierRefuse(CheminFichierDAT()));
    EXPECT_TRUE(boites.textes[0].endsWith(QStringLiteral("/Tavrin.DAT")));
    EXPECT_EQ(boites.titres[0], LNG_GetMsg("ModuleTavrin", "VF_T"));
}

TEST(FichierDAT, TheIntactFilePassesSilently)
{
    TempFolders dossiers;
    dossiers.writeProgramFile(QStringLiteral("Tavrin.DAT"), readBytes(SourceDAT));
    EXPECT_TRUE(VerifierFichierDAT());
}

TEST(FichierDAT, ABuiltInFileWhoseHeaderSaysTVTEndsTheProgram)
{
    TempFolders dossiers;
    QByteArray octets = readBytes(SourceDAT);
    // The header's kind becomes TVT, which loading refuses for the built-in file.
    octets.replace("\"DAT\"", "\"TVT\"");
    dossiers.writeProgramFile(QStringLiteral("Tavrin.DAT"), octets);
    FinsDemandees fins;
    BoitesMessages boites;
    boites.Attendre();
    CatalogueTypes cat;
    EXPECT_FALSE(ChargerBibliotheques(cat, false));
    EXPECT_EQ(fins.codes.size(), 1u);
    EXPECT_TRUE(cat.ListeTypesCompo.empty());
}

TEST(FichierDAT, ADamagedBuiltInFileEndsTheProgram)
{
    TempFolders dossiers;
    // The header announces 3 types but none follow.
    dossiers.writeProgramFile(QStringLiteral("Tavrin.DAT"), "\"TAVRIN\",\"DAT\",1\r\n3\r\n");
    FinsDemandees fins;
    BoitesMessages boites;
    boites.Attendre();
    CatalogueTypes cat;
    EXPECT_FALSE(ChargerBibliotheques(cat, false));
    EXPECT_EQ(fins.codes.size(), 1u);
    EXPECT_TRUE(cat.ListeTypesCompo.empty());
}

namespace {

QByteArray UneBibliotheque(const char* type)
{
    // A one-type library whose four names the caller supplies, with no solid, one pad and no pin.
    return QByteArray("\"TAVRIN\",\"TVT\",1\r\n1\r\n") + type + ",#FALSE#\r\n0\r\n1\r\n1,70,32,0,0\r\n0\r\n";
}

} // namespace

TEST(ChargerBibliotheques, LoadsTheBuiltInTypesFirstThenTheLibrariesOfBothFolders)
{
    TempFolders dossiers;
    dossiers.writeProgramFile(QStringLiteral("Tavrin.DAT"), readBytes(SourceDAT));
    dossiers.writeProgramFile(QStringLiteral("b.tvt"), UneBibliotheque(R"("B","C","B","C")"));
    dossiers.writeProgramFile(QStringLiteral("A.TVT"), UneBibliotheque(R"("A","C","A","C")"));
    ASSERT_TRUE(platform::writeBinaryFile(platform::joinPath(dossiers.settings(), QStringLiteral("perso.tvt")),
                                          UneBibliotheque(R"("P","C","P","C")")));

    CatalogueTypes cat;
    EXPECT_TRUE(ChargerBibliotheques(cat, false));
    ListeTypesT integres;
    LireFichierTVT(SourceDAT, integres, false, false);
    ASSERT_EQ(cat.NbTypesDAT, int(integres.size()));
    // The three libraries add one type each after the built-in types.
    ASSERT_EQ(cat.ListeTypesCompo.size(), integres.size() + 3);
    EXPECT_EQ(cat.ListeTypesCompo[0]->ID, integres[0]->ID);
    // Library type IDs gain a "_" prefix; program-folder libraries load in name order (A.TVT
    // before b.tvt), then the settings folder's.
    EXPECT_EQ(cat.ListeTypesCompo[cat.NbTypesDAT]->ID, QStringLiteral("_A")); // listings in name order
    EXPECT_EQ(cat.ListeTypesCompo[cat.NbTypesDAT + 1]->ID, QStringLiteral("_B"));
    EXPECT_EQ(cat.ListeTypesCompo[cat.NbTypesDAT + 2]->ID, QStringLiteral("_P"));
    EXPECT_TRUE(cat.Liste_TVT.empty()); // the program's own libraries are not listed
}

TEST(ChargerBibliotheques, WithoutLibrariesReadsOnlyTheBuiltInTypes)
{
    TempFolders dossiers;
    dossiers.writeProgramFile(QStringLiteral("Tavrin.DAT"), readBytes(SourceDAT));
    dossiers.writeProgramFile(QStringLiteral("b.tvt"), UneBibliotheque(R"("B","C","B","C")"));
    CatalogueTypes cat;
    // Passing true skips the libraries, so the b.tvt type is not loaded.
    EXPECT_TRUE(ChargerBibliotheques(cat, true));
    EXPECT_EQ(int(cat.ListeTypesCompo.size()), cat.NbTypesDAT);
}

TEST(ChargerBibliotheques, ReportsTheRefusedTypesOfEveryLibraryInOneMessage)
{
    ChargerAnglais();
    TempFolders dossiers;
    dossiers.writeProgramFile(QStringLiteral("Tavrin.DAT"), readBytes(SourceDAT));
    // a.tvt loads first and keeps type B; b.tvt repeats its French names and c.tvt its English
    // names, so both are refused.
    const QString a = dossiers.writeProgramFile(QStringLiteral("a.tvt"), UneBibliotheque(R"("B","C","B","C")"));
    const QString b = dossiers.writeProgramFile(QStringLiteral("b.tvt"), UneBibliotheque(R"("B","C","X","Y")"));
    const QString c = dossiers.writeProgramFile(QStringLiteral("c.tvt"), UneBibliotheque(R"("Z","C","B","C")"));
    BoitesMessages boites;
    boites.Attendre();
    CatalogueTypes cat;
    EXPECT_TRUE(ChargerBibliotheques(cat, false));
    EXPECT_EQ(int(cat.ListeTypesCompo.size()), cat.NbTypesDAT + 1);
    ASSERT_EQ(boites.textes.size(), 1);
    const QString entete = QStringLiteral("Problems while reading the library \"");
    // One message covers every library; in each refused line the clashing pair of names is set in
    // angle brackets, French pair first, English pair second.
    EXPECT_EQ(boites.textes[0], LNG_GetMsg("Tavrin", "OuvrirTvtPb1") + QStringLiteral("\r\n\r\n") + entete + b +
                                    "\":\r\n<C  |  _B>    |    Y  |  _X\r\n\r\n" + entete + c +
                                    "\":\r\nC  |  _Z    |    <C  |  _B>\r\n\r\n");
    EXPECT_EQ(boites.titres[0], QStringLiteral("Tavrin"));
    Q_UNUSED(a);
}
