/*
 * Checks how component-type libraries are read, written and opened. LireFichierTVT fills a type
 * list or a catalogue from a file and returns a report text. OctetsFichierTVT and EcrireFichierTVT
 * produce a library's bytes. OuvrirFichierTVT adds a library to a CatalogueTypes and shows any
 * problems in a message box. The helpers build library bytes by hand, so the reader is checked
 * against fixed bytes. Reports are compared with the English messages that ChargerAnglais loads,
 * and in library mode every type name gets a leading underscore.
 */
#include "model/bibliotheque_tvt.h"

#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "platform/app.h"
#include "platform/files.h"
#include "tests/model/bibliotheque_aide.h"
#include "tests/support/testenv.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Relative fixture path of the two-type example library; fixturePath resolves it, and several
// tests compare against its exact bytes.
const QString Exemple = QStringLiteral("bibliotheque/exemple.tvt");

// Keeps an expected file content as raw bytes, so it compares as a QByteArray and is never decoded
// as text.
QByteArray Latin(const char* s) { return QByteArray(s); }

// A library of the given types, in bytes, as the layout describes it (written here by hand,
// not by the writer under test).
QByteArray Bibliotheque(const QByteArray& genre, std::initializer_list<const char*> noms)
{
    // The header line carries the kind in quotes, and the type count follows on its own line;
    // every line ends in CR LF. With no names only these two lines are produced, which the
    // empty-library test reads.
    QByteArray b = "\"TAVRIN\",\"" + genre + "\",1\r\n" + QByteArray::number(qsizetype(noms.size())) + "\r\n";
    // Each record is the caller's quoted names and the #FALSE# flag, followed by the same fixed
    // lines for every type, so records differ only in their names.
    for (const char* n : noms)
        b += QByteArray(n) + ",#FALSE#\r\n0\r\n1\r\n1,70,32,0,0\r\n0\r\n";
    return b;
}

// The heading of a report, the English language file loaded first (ChargerAnglais).
QString Entete(const QString& chemin)
{
    // Built from the path exactly as given, so callers must pass the same string the reader
    // received.
    return QStringLiteral("Problems while reading the library \"") + chemin + QStringLiteral("\":");
}

} // namespace

// With both flags false the names come back exactly as stored, and the state records the count the
// file declares.
TEST(BibliothequeTVT, ReadsEveryFieldOfAHandWrittenLibrary)
{
    ListeTypesT types;
    EtatLectureTVT etat;
    EXPECT_EQ(LireFichierTVT(fixturePath(Exemple), types, false, false, 0, &etat), QString());
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(etat.NbTypesFichier, 2);

    const TypeCompo& r = *types[0];
    EXPECT_EQ(r.ID, QStringLiteral("Résistance 1/4W"));
    EXPECT_EQ(r.Categ, QStringLiteral("Résistances"));
    EXPECT_EQ(r.ID_Alias, QStringLiteral("Resistor 1/4W"));
    EXPECT_EQ(r.Categ_Alias, QStringLiteral("Resistors"));
    EXPECT_FALSE(r.Etirable);
    ASSERT_EQ(r.Liste_Solide.size(), 2u);
    const Solide& s = r.Liste_Solide[1];
    EXPECT_EQ(s.Typ, 0);
    EXPECT_EQ(s.X, -100);
    EXPECT_EQ(s.Y, 20);
    EXPECT_EQ(s.Z, 10);
    EXPECT_EQ(s.TX, 30);
    EXPECT_EQ(s.TY, 40);
    EXPECT_EQ(s.TZ, 20);
    EXPECT_EQ(s.angle, 45);
    EXPECT_NEAR(s.SolCos, 0.70710678, 1e-6); // the angle goes through SetAngle
    EXPECT_NEAR(s.SolSin, 0.70710678, 1e-6);
    EXPECT_EQ(s.Couleur3D, 255);
    ASSERT_EQ(r.Liste_Pastille.size(), 2u);
    EXPECT_EQ(r.Liste_Pastille[1].Typ, 3);
    EXPECT_EQ(r.Liste_Pastille[1].Calibre, 70);
    EXPECT_EQ(r.Liste_Pastille[1].CalibreT, 32);
    EXPECT_EQ(r.Liste_Pastille[1].X, 200);
    ASSERT_EQ(r.Liste_Patte.size(), 2u);
    EXPECT_EQ(r.Liste_Patte[1].NumPastille, 2);
    EXPECT_EQ(r.Liste_Patte[1].X, 125);
    EXPECT_EQ(r.Liste_Patte[1].Z, 48);

    // The second example type is stretchable and has no solids or pins; its pads are not checked
    // here.
    EXPECT_TRUE(types[1]->Etirable);
    EXPECT_TRUE(types[1]->Liste_Solide.empty());
    EXPECT_TRUE(types[1]->Liste_Patte.empty());
}

// Library mode (both flags true) puts an underscore before the identifier and its alias only.
TEST(BibliothequeTVT, LibraryModeMarksTheNamesButNotTheCategories)
{
    ListeTypesT types;
    LireFichierTVT(fixturePath(Exemple), types, true, true);
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0]->ID, QStringLiteral("_Résistance 1/4W"));
    EXPECT_EQ(types[0]->ID_Alias, QStringLiteral("_Resistor 1/4W"));
    EXPECT_EQ(types[0]->Categ, QStringLiteral("Résistances"));
    EXPECT_EQ(types[0]->Categ_Alias, QStringLiteral("Resistors"));
}

TEST(BibliothequeTVT, ALibraryReadAndWrittenAgainIsTheSameByteForByte)
{
    ListeTypesT types;
    LireFichierTVT(fixturePath(Exemple), types, false, false);
    // The path given to OctetsFichierTVT only chooses the header kind; /x/exemple.tvt does not end
    // like the built-in file, so the kind stays TVT, as in the fixture.
    EXPECT_EQ(OctetsFichierTVT(QStringLiteral("/x/exemple.tvt"), types), readBytes(fixturePath(Exemple)));

    QTemporaryDir dir;
    const QString copie = dir.filePath(QStringLiteral("copie.tvt"));
    // EcrireFichierTVT writes the same bytes, so the copy on disk matches the fixture exactly.
    ASSERT_TRUE(EcrireFichierTVT(copie, types));
    EXPECT_EQ(readBytes(copie), readBytes(fixturePath(Exemple)));
}

// The body of the example library with its line breaks moved: the reader takes field after
// field, so the types read are the same whatever the lines hold.
QByteArray CorpsRedecoupe(QByteArray corps, int mode)
{
    switch (mode) {
    case 0: // every field on its own line
        corps.replace(",", "\r\n");
        break;
    case 1: // the whole body on one line
        corps.replace("\r\n", ",");
        // Drops the comma that replaced the final CR LF, then ends the body with one CR LF.
        // Example: a CRLF b CRLF becomes a,b, which is chopped to a,b and then ends as a,b CRLF.
        corps.chop(1);
        corps += "\r\n";
        break;
    default: // every record joined with the next one, two by two
    {
        // Splitting on LF leaves a CR on each line and an empty last piece; both are removed
        // below.
        const QList<QByteArray> lignes = corps.split('\n');
        QByteArray r;
        for (int i = 0; i < lignes.size(); ++i) {
            QByteArray l = lignes[i];
            if (l.endsWith('\r'))
                l.chop(1);
            if (l.isEmpty())
                continue;
            // Parity comes from the index taken before empty pieces are skipped. Example: lines a,
            // b, c give pieces a, b, c and an empty one, r becomes a,b CRLF c, and the trailing
            // comma is chopped, giving a,b CRLF c CRLF.
            r += l + ((i % 2 == 0) ? "," : "\r\n");
        }
        if (r.endsWith(','))
            r.chop(1);
        corps = r + "\r\n";
    }
    }
    return corps;
}

class BibliothequeRedecoupee : public ::testing::TestWithParam<int> {};

TEST_P(BibliothequeRedecoupee, ReadsTheSameTypesWhereverTheLinesBreak)
{
    const QByteArray octets = readBytes(fixturePath(Exemple));
    // The header line is kept as it is because it holds commas itself, which mode 0 would split;
    // only the body after the first CR LF is re-cut.
    const int finEntete = octets.indexOf("\r\n") + 2;
    TempFolders dossiers;
    const QString chemin = dossiers.writeProgramFile(
        QStringLiteral("redecoupe.tvt"), octets.left(finEntete) + CorpsRedecoupe(octets.mid(finEntete), GetParam()));
    ListeTypesT types;
    EtatLectureTVT etat;
    // When reading fails, the stream output prints the re-cut file.
    EXPECT_EQ(LireFichierTVT(chemin, types, false, false, 0, &etat), QString()) << readBytes(chemin).toStdString();
    EXPECT_FALSE(etat.Endommage);
    // Written back, the types give the example byte for byte: every field was read as it stands.
    EXPECT_EQ(OctetsFichierTVT(QStringLiteral("/x/exemple.tvt"), types), octets);
}

// Values 0, 1 and 2 select the three re-cuts of CorpsRedecoupe; any other value would fall to the
// pairwise one.
INSTANTIATE_TEST_SUITE_P(Decoupages, BibliothequeRedecoupee, ::testing::Values(0, 1, 2));

TEST(BibliothequeTVT, TheWriterCleansTheNamesAndLeavesTheTypesInMemoryAlone)
{
    auto t = std::make_shared<TypeCompo>();
    t->ID = QStringLiteral("Diode \"rapide\"");
    t->Categ = QStringLiteral("Diodes\r\nsignal");
    t->ID_Alias = QStringLiteral("Fast diode");
    t->Categ_Alias = QStringLiteral("Diodes");
    const ListeTypesT types{t};
    // Double quotes inside a name become single quotes, and the CR and the LF each become a space.
    // The three zero lines after the flag belong to a type with no solids, pads or pins.
    EXPECT_EQ(OctetsFichierTVT(QStringLiteral("a.tvt"), types),
              Latin("\"TAVRIN\",\"TVT\",1\r\n1\r\n\"Diode 'rapide'\",\"Diodes  signal\",\"Fast diode\",\"Diodes\","
                    "#FALSE#\r\n0\r\n0\r\n0\r\n"));
    // The cleaning acts on the output bytes only; the shared type keeps its double quotes.
    EXPECT_EQ(t->ID, QStringLiteral("Diode \"rapide\""));
}

TEST(BibliothequeTVT, AnEmptyLibraryIsItsHeaderAndACountOfZero)
{
    // The kind TVT comes from the path, and the count is the only body line.
    EXPECT_EQ(OctetsFichierTVT(QStringLiteral("vide.tvt"), {}), Latin("\"TAVRIN\",\"TVT\",1\r\n0\r\n"));
    TempFolders dossiers;
    const QString chemin = dossiers.writeProgramFile(QStringLiteral("vide.tvt"), Bibliotheque("TVT", {}));
    ListeTypesT types;
    // Reading the hand-made empty library in library mode gives no report and no type.
    EXPECT_EQ(LireFichierTVT(chemin, types, true, true), QString());
    EXPECT_TRUE(types.empty());
}

class GenreEcrit : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(GenreEcrit, TheKindFollowsTheEndOfThePath)
{
    // Only the header is checked, so an empty list is enough.
    const QByteArray octets = OctetsFichierTVT(QString::fromUtf8(GetParam().first), {});
    EXPECT_TRUE(octets.startsWith(QByteArray("\"TAVRIN\",\"") + GetParam().second + "\",1\r\n")) << octets.constData();
}

// The kind is DAT when the path ends in tavrin.dat, whatever the letter case, even after a longer
// name such as MonTAVRIN.Dat. A further extension, or a shorter ending such as avrin.DAT, gives
// TVT.
INSTANTIATE_TEST_SUITE_P(Chemins, GenreEcrit,
                         ::testing::Values(std::make_pair("/p/Tavrin.DAT", "DAT"), std::make_pair("/p/tavrin.dat", "DAT"),
                                           std::make_pair("/p/MonTAVRIN.Dat", "DAT"),
                                           std::make_pair("/p/Tavrin.DAT.tvt", "TVT"),
                                           std::make_pair("/p/avrin.DAT", "TVT"), std::make_pair("/p/lib.tvt", "TVT")));

// ---- Duplicates ----

struct CasDoublon {
    // Suffix of the generated test name, returned by the name lambda below.
    const char* nom;
    const char* charge;    // type record already loaded (library mode, so marked)
    const char* nouveau;   // type record of the second library
    const char* ligne;     // expected report line, empty when the type is accepted
};

class Doublons : public ::testing::TestWithParam<CasDoublon> {};

// Both libraries are read in library mode into one list, so the second read meets the marked names
// of the first.
TEST_P(Doublons, ComparesTheFrenchAndTheEnglishPairsExactly)
{
    ChargerAnglais();
    const CasDoublon& c = GetParam();
    TempFolders dossiers;
    const QString a = dossiers.writeProgramFile(QStringLiteral("a.tvt"), Bibliotheque("TVT", {c.charge}));
    const QString b = dossiers.writeProgramFile(QStringLiteral("b.tvt"), Bibliotheque("TVT", {c.nouveau}));
    ListeTypesT types;
    EXPECT_EQ(LireFichierTVT(a, types, true, true), QString());
    const QString rapport = LireFichierTVT(b, types, true, true);
    // An accepted type joins the list and leaves no report. A refused type leaves the list at one
    // and yields the heading, its line and a blank line, each ended by CR LF.
    if (QByteArray(c.ligne).isEmpty()) {
        EXPECT_EQ(rapport, QString());
        EXPECT_EQ(types.size(), 2u);
    } else {
        EXPECT_EQ(rapport, Entete(b) + QStringLiteral("\r\n") + QString::fromUtf8(c.ligne) + QStringLiteral("\r\n\r\n"));
        EXPECT_EQ(types.size(), 1u);
    }
}

// Each report line shows category then marked identifier, French pair first, English second; angle
// brackets mark each pair that equals the loaded type's. A clash needs the identifier and category
// of one language to match exactly, so other categories or another letter case are accepted.
INSTANTIATE_TEST_SUITE_P(
    Cas, Doublons,
    ::testing::Values(
        CasDoublon{"BothPairs", R"("R","Cat","R en","Cat en")", R"("R","Cat","R en","Cat en")",
                   "<Cat  |  _R>    |    <Cat en  |  _R en>"},
        CasDoublon{"FrenchOnly", R"("R","Cat","R en","Cat en")", R"("R","Cat","Other","Cat en")",
                   "<Cat  |  _R>    |    Cat en  |  _Other"},
        CasDoublon{"EnglishOnly", R"("R","Cat","R en","Cat en")", R"("Autre","Cat","R en","Cat en")",
                   "Cat  |  _Autre    |    <Cat en  |  _R en>"},
        CasDoublon{"SameIdOtherCategories", R"("R","Cat","R en","Cat en")", R"("R","Cat2","R en","Cat2 en")", ""},
        CasDoublon{"LetterCaseDiffers", R"("R","Cat","R en","Cat en")", R"("r","cat","r en","cat en")", ""}),
    [](const auto& info) { return std::string(info.param.nom); });

// A clash inside one file is found against the types read earlier from that same file.
TEST(BibliothequeTVT, TwoEqualTypesInOneLibraryClash)
{
    ChargerAnglais();
    TempFolders dossiers;
    const QString a = dossiers.writeProgramFile(
        QStringLiteral("a.tvt"), Bibliotheque("TVT", {R"("R","C","E","F")", R"("X","Y","Z","W")", R"("R","C","E2","F2")"}));
    ListeTypesT types;
    const QString rapport = LireFichierTVT(a, types, true, true);
    // The third record's French pair equals the first record's, so the third is refused and only
    // its French pair is bracketed.
    EXPECT_EQ(rapport, Entete(a) + QStringLiteral("\r\n<C  |  _R>    |    F2  |  _E2\r\n\r\n"));
    ASSERT_EQ(types.size(), 2u);
    // The refused type is dropped and the types read before it keep their order.
    EXPECT_EQ(types[1]->ID, QStringLiteral("_X"));
}

// The first NbTypesDAT entries of the catalogue count as built-in. Here the built-in type has the
// same marked identifier and category as the library type, yet no report is made and both stay.
TEST(BibliothequeTVT, TheDuplicateCheckOfTheCatalogueSkipsTheBuiltInTypes)
{
    TempFolders dossiers;
    // A built-in type whose names equal the library's marked names.
    CatalogueTypes cat;
    auto integre = std::make_shared<TypeCompo>();
    integre->ID = QStringLiteral("_R");
    integre->Categ = QStringLiteral("C");
    cat.ListeTypesCompo.push_back(integre);
    cat.NbTypesDAT = 1;
    const QString a = dossiers.writeProgramFile(QStringLiteral("a.tvt"), Bibliotheque("TVT", {R"("R","C","E","F")"}));
    EXPECT_EQ(LireFichierTVT(a, cat, true, true), QString());
    EXPECT_EQ(cat.ListeTypesCompo.size(), 2u);
}

TEST(BibliothequeTVT, OpeningALibraryTwiceRefusesEveryTypeAndListsItTwice)
{
    ChargerAnglais();
    TempFolders dossiers;
    const QString a = dossiers.writeProgramFile(QStringLiteral("a.tvt"),
                                                Bibliotheque("TVT", {R"("R","C","E","F")", R"("X","Y","Z","W")"}));
    CatalogueTypes cat;
    BoitesMessages boites;
    // OuvrirFichierTVT returns the number of types it added.
    EXPECT_EQ(OuvrirFichierTVT(cat, a), 2);
    boites.Attendre();
    // Every type of the second opening clashes with one from the first, so none is added, but the
    // path is still listed a second time.
    EXPECT_EQ(OuvrirFichierTVT(cat, a), 0);
    EXPECT_EQ(cat.ListeTypesCompo.size(), 2u);
    ASSERT_EQ(cat.Liste_TVT.size(), 2u);
    EXPECT_EQ(cat.Liste_TVT[1].Path, a);
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_EQ(boites.titres[0], QStringLiteral("Tavrin"));
    // The box text is the language message and a blank line, then the usual report with one line
    // per refused type, both pairs bracketed.
    EXPECT_EQ(boites.textes[0], LNG_GetMsg("Tavrin", "OuvrirTvtPb1") + QStringLiteral("\r\n\r\n") + Entete(a) +
                                    QStringLiteral("\r\n<C  |  _R>    |    <F  |  _E>\r\n<Y  |  _X>    |    <W  |  _Z>"
                                                   "\r\n\r\n"));
    // An empty path adds nothing and is not listed.
    EXPECT_EQ(OuvrirFichierTVT(cat, QString()), 0);
    EXPECT_EQ(cat.Liste_TVT.size(), 2u);
}

// ---- Damaged libraries ----

struct CasEndommage {
    const char* nom;
    const char* octets;
    int ligne;      // line the report names
    int nbGardes;   // types kept (read before the fault)
};

class BibliothequeEndommagee : public ::testing::TestWithParam<CasEndommage> {};

TEST_P(BibliothequeEndommagee, IsReportedWithItsFileAndLineAndKeepsTheTypesBefore)
{
    ChargerAnglais();
    ChargerAnglais();
    const CasEndommage& c = GetParam();
    TempFolders dossiers;
    const QString chemin = dossiers.writeProgramFile(QStringLiteral("abime.tvt"), QByteArray(c.octets));
    ListeTypesT types;
    EtatLectureTVT etat;
    // Read in library mode; the state records that the file is damaged and keeps the error text,
    // which also appears in the report.
    const QString rapport = LireFichierTVT(chemin, types, true, true, 0, &etat);
    EXPECT_TRUE(etat.Endommage);
    EXPECT_EQ(int(types.size()), c.nbGardes);
    EXPECT_TRUE(rapport.startsWith(Entete(chemin))) << rapport.toStdString();
    EXPECT_TRUE(rapport.contains(etat.Erreur));
    // The fault names the file and the line.
    const QString modele = LNG_GetMsg("ModuleTavrin", "LE_Endommage").arg(chemin, QString::number(c.ligne), QStringLiteral("@@"));
    EXPECT_TRUE(etat.Erreur.startsWith(modele.left(modele.indexOf(QStringLiteral("@@"))))) << etat.Erreur.toStdString();
}

// One complete type record of five lines, reused to put the damage after a good type.
#define UN_TYPE "\"A\",\"C\",\"A\",\"C\",#FALSE#\r\n0\r\n1\r\n1,70,32,0,0\r\n0\r\n"
INSTANTIATE_TEST_SUITE_P(
    Cas, BibliothequeEndommagee,
    ::testing::Values(
        CasEndommage{"CountLargerThanWhatFollows", "\"TAVRIN\",\"TVT\",1\r\n2\r\n" UN_TYPE, 8, 1},
        CasEndommage{"CutInsideAPad", "\"TAVRIN\",\"TVT\",1\r\n2\r\n" UN_TYPE
                                      "\"B\",\"C\",\"B\",\"C\",#FALSE#\r\n0\r\n1\r\n1,70,32\r\n",
                     12, 1},
        CasEndommage{"WordInPlaceOfANumber", "\"TAVRIN\",\"TVT\",1\r\n1\r\n\"B\",\"C\",\"B\",\"C\",#FALSE#\r\nzero\r\n",
                     4, 0},
        CasEndommage{"BooleanExpected", "\"TAVRIN\",\"TVT\",1\r\n1\r\n\"B\",\"C\",\"B\",\"C\",1\r\n", 3, 0},
        CasEndommage{"PinNamingNoPad", "\"TAVRIN\",\"TVT\",1\r\n2\r\n" UN_TYPE
                                       "\"B\",\"C\",\"B\",\"C\",#FALSE#\r\n0\r\n1\r\n1,70,32,0,0\r\n2\r\n1,0,0,10\r\n"
                                       "2,0,0,10\r\n",
                     14, 1},
        CasEndommage{"StretchableWithOnePad", "\"TAVRIN\",\"TVT\",1\r\n1\r\n\"B\",\"C\",\"B\",\"C\",#TRUE#\r\n0\r\n1\r\n"
                                              "1,70,32,0,0\r\n0\r\n",
                     3, 0},
        CasEndommage{"NegativeCount", "\"TAVRIN\",\"TVT\",1\r\n1\r\n\"B\",\"C\",\"B\",\"C\",#FALSE#\r\n-1\r\n", 4, 0},
        // Fields are read one after the other: an extra field on a pad's line is the pin
        // count, and the file ends before those pins.
        CasEndommage{"ExtraFieldOnAPadShiftsWhatFollows",
                     "\"TAVRIN\",\"TVT\",1\r\n1\r\n\"B\",\"C\",\"B\",\"C\",#FALSE#\r\n0\r\n1\r\n"
                     "1,70,32,0,0,5\r\n0\r\n",
                     8, 0}),
    [](const auto& info) { return std::string(info.param.nom); });

// ---- Headers ----

TEST(BibliothequeTVT, ALibraryWhoseHeaderSaysDATIsRefusedAsCorrupt)
{
    // A path ending in .tvt expects the TVT kind, so a DAT header refuses the whole file and no
    // type is read.
    TempFolders dossiers;
    const QString chemin = dossiers.writeProgramFile(QStringLiteral("a.tvt"), Bibliotheque("DAT", {R"("R","C","E","F")"}));
    CatalogueTypes cat;
    BoitesMessages boites;
    boites.Attendre();
    EXPECT_EQ(OuvrirFichierTVT(cat, chemin), 0);
    EXPECT_TRUE(cat.ListeTypesCompo.empty());
    EXPECT_EQ(cat.Liste_TVT.size(), 1u); // listed whatever the reading gives
    ASSERT_EQ(boites.textes.size(), 1);
    // The message puts the kind the path expects between its two parts, then adds the refused-file
    // text for the path.
    EXPECT_EQ(boites.textes[0], LNG_GetMsg("ModuleTavrin", "VF_Corrompu1") + QStringLiteral("TVT") +
                                    LNG_GetMsg("ModuleTavrin", "VF_Corrompu2") + FichierRefuse(chemin));
}

TEST(BibliothequeTVT, AUserOpenedFileNamedLikeTheBuiltInFileNeverEndsTheProgram)
{
    // A refused header is reported and adds nothing; the test's end-of-program hook fails
    // the test if the program is asked to end.
    TempFolders dossiers;
    QTemporaryDir ailleurs;
    // Tavrin.DAT in a folder outside the program's: its name asks for the DAT kind, so the TVT
    // header below is refused.
    const QString chemin = ailleurs.filePath(QStringLiteral("Tavrin.DAT"));
    ASSERT_TRUE(platform::writeBinaryFile(chemin, Bibliotheque("TVT", {R"("R","C","E","F")"})));
    CatalogueTypes cat;
    BoitesMessages boites;
    boites.Attendre();
    EXPECT_EQ(OuvrirFichierTVT(cat, chemin), 0);
    EXPECT_TRUE(cat.ListeTypesCompo.empty());
    EXPECT_EQ(boites.textes.size(), 1);

    // An intact one is read as a library.
    ASSERT_TRUE(platform::writeBinaryFile(chemin, Bibliotheque("DAT", {R"("R","C","E","F")"})));
    // With the matching DAT header the type is added as a library type: it is marked with an
    // underscore, and NbTypesDAT stays zero, so it is not counted as built-in.
    EXPECT_EQ(OuvrirFichierTVT(cat, chemin), 1);
    EXPECT_EQ(cat.ListeTypesCompo[0]->ID, QStringLiteral("_R"));
    EXPECT_EQ(cat.NbTypesDAT, 0);
}

TEST(BibliothequeTVT, AWriteThatFailsSaysWhichFile)
{
    ChargerAnglais();
    QTemporaryDir dir;
    // The folder absent does not exist, so the write cannot create the file.
    const QString chemin = dir.filePath(QStringLiteral("absent/lib.tvt"));
    QString erreur;
    EXPECT_FALSE(EcrireFichierTVT(chemin, {}, &erreur));
    EXPECT_TRUE(erreur.contains(chemin)) << erreur.toStdString();
    EXPECT_FALSE(platform::fileExists(chemin));
}

TEST(BibliothequeTVT, ATypeOfMoreThan32767PadsIsRefusedAndTheOldFileStays)
{
    ChargerAnglais();
    TempFolders dossiers;
    // The existing content must survive a refused write.
    const QString chemin = dossiers.writeProgramFile(QStringLiteral("lib.tvt"), "ancien contenu");
    auto t = std::make_shared<TypeCompo>();
    // 32768 pads is one more than a signed 16-bit count can hold; the error must name both the
    // path and the count.
    t->Liste_Pastille.resize(32768);
    QString erreur;
    EXPECT_FALSE(EcrireFichierTVT(chemin, {t}, &erreur));
    EXPECT_TRUE(erreur.contains(chemin)) << erreur.toStdString();
    EXPECT_TRUE(erreur.contains(QStringLiteral("32768"))) << erreur.toStdString();
    EXPECT_EQ(readBytes(chemin), QByteArray("ancien contenu"));
}
