/*
 * Tests the circuit documents of versions 1 to 3 through Lecture_TVD, OctetsDocumentTVD and Sauve.
 * The fixtures circuit_v1 to circuit_v3 are read against the catalogue of the example library, and
 * each component must bind to the catalogue's own type object. Writing a read document must give
 * back its fixture byte for byte. A refused read, whether of a future or damaged header or of a
 * cut or corrupted body, must leave the open document untouched. It must show one message naming
 * the file, and also the old-content copy when a save was cut short. A refused save must keep the
 * old file whole.
 */
#include "model/document_tvd.h"

#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "model/bibliotheque_tvt.h"
#include "model/etat_vue.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/model/bibliotheque_aide.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The same circuit saved in each version, so reading one version and writing another can be
// compared with that version's fixture.
QString Circuit(int version) { return fixturePath(QStringLiteral("document/circuit_v%1.tvd").arg(version)); }

// The types the hand-made circuits use: the example library, read as a library.
CatalogueTypes Catalogue()
{
    // Components bind to type objects by pointer, so each test compares typec with this
    // catalogue's entries.
    CatalogueTypes cat;
    LireFichierTVT(fixturePath(QStringLiteral("bibliotheque/exemple.tvt")), cat, true, true);
    return cat;
}

// A document that differs from every fixture, to see that a refused reading keeps it.
Document DocumentOuvert(const CatalogueTypes& cat)
{
    // Each field set here differs from every fixture, and Modifie is true, so any partial read or
    // reset would show in AttendreInchange.
    Document d;
    d.InfosProjet.Auteur = QStringLiteral("Avant");
    d.TailleX = 1234;
    auto c = std::make_shared<Composant>();
    // A component of the catalogue's first type, so the pointer comparison in AttendreInchange can
    // see whether the very objects stay.
    c->typec = cat.ListeTypesCompo[0];
    c->Ref = QStringLiteral("R9");
    d.ListeComposants.push_back(c);
    d.NotesCircuit = QStringLiteral("notes d'avant");
    d.DonneesDossier.Sc4_EC = 77;
    d.NomFichierTVD = QStringLiteral("/avant/circuit.tvd");
    d.Modifie = true;
    return d;
}

void AttendreInchange(const Document& d, const Document& avant)
{
    // The version-3 bytes cover every saved field in one comparison. The file name, Modifie and
    // the component objects are not in the bytes, so they are checked on their own.
    EXPECT_EQ(OctetsDocumentTVD(d, 3), OctetsDocumentTVD(avant, 3));
    EXPECT_EQ(d.NomFichierTVD, avant.NomFichierTVD);
    EXPECT_EQ(d.Modifie, avant.Modifie);
    EXPECT_EQ(d.ListeComposants, avant.ListeComposants); // the same objects
}

} // namespace

TEST(DocumentTVD, ReadsEveryItemOfAVersion3Document)
{
    const CatalogueTypes cat = Catalogue();
    Document d;
    EtatVue vue;
    // A grid origin unlike the margins, to see the read move it to MargeX1 and MargeY1.
    vue.OrigineGrilleX = 5;
    vue.OrigineGrilleY = 5;
    // The view is optional; when it is passed, the read sets its grid origin.
    ASSERT_TRUE(Lecture_TVD(d, cat, Circuit(3), &vue));

    EXPECT_EQ(d.NomFichierTVD, Circuit(3));
    EXPECT_FALSE(d.Modifie);
    EXPECT_EQ(d.InfosProjet.Auteur, QStringLiteral("Jean Dupont"));
    EXPECT_EQ(d.InfosProjet.Organisation, QString());
    EXPECT_EQ(d.InfosProjet.Adresse, QStringLiteral("1 rue \"Haute\"\r\n75000 Paris"));
    EXPECT_EQ(d.InfosProjet.C_Typ, QStringLiteral("Face \"cuivre\""));
    EXPECT_EQ(d.TailleX, 6700);
    EXPECT_EQ(d.TailleY, 4750);
    EXPECT_EQ(d.MargeX1, 400);
    EXPECT_EQ(d.MargeY1, 350);
    EXPECT_EQ(d.MargeY2, 450);
    EXPECT_EQ(vue.OrigineGrilleX, 400); // the grid origin follows the low margins
    EXPECT_EQ(vue.OrigineGrilleY, 350);

    ASSERT_EQ(d.ListeComposants.size(), 2u);
    const Composant& r = *d.ListeComposants[0];
    // Compared by pointer: binding hands over the catalogue's object, not a copy.
    EXPECT_EQ(r.typec, cat.ListeTypesCompo[0]); // the catalogue's own object
    EXPECT_EQ(r.X, 1000);
    EXPECT_EQ(r.Y, 1200);
    EXPECT_EQ(r.angle, 90);
    // The sine follows the angle: 90 gives 1, and the 270 of the second copper text gives -1.
    EXPECT_NEAR(r.CompoSin, 1.0, 1e-6);
    EXPECT_EQ(r.CompCX, 1000);
    EXPECT_EQ(r.Face, 1);
    EXPECT_EQ(r.Ref, QStringLiteral("R1"));
    EXPECT_EQ(r.Valeur, QStringLiteral("4k7"));
    EXPECT_EQ(r.CoefPast, 1000);
    EXPECT_EQ(r.ListeNumPastEstPlanMasseCU1, (std::vector<int16_t>{1, 2}));
    EXPECT_TRUE(r.ListeNumPastEstPlanMasseCU2.empty());
    const Composant& s = *d.ListeComposants[1];
    EXPECT_EQ(s.typec, cat.ListeTypesCompo[1]);
    EXPECT_EQ(s.X2, 2500);
    EXPECT_EQ(s.CompCX, 2250); // the centre of a stretchable component is computed on reading
    EXPECT_FLOAT_EQ(s.CompHyp, 500.0f);
    EXPECT_EQ(s.Face, 3);
    EXPECT_EQ(s.Valeur, QString());
    EXPECT_EQ(s.CoefPast, 1100);
    EXPECT_EQ(s.ListeNumPastEstPlanMasseCU2, (std::vector<int16_t>{2}));

    ASSERT_EQ(d.ListePistes.size(), 2u);
    EXPECT_EQ(d.ListePistes[0]->Largeur, 50);
    ASSERT_EQ(d.ListePistes[0]->Liste_Noeud.size(), 3u);
    EXPECT_EQ(d.ListePistes[0]->Liste_Noeud[2].Y, 1400);
    EXPECT_FALSE(d.ListePistes[0]->EstPlanMasse);
    EXPECT_EQ(d.ListePistes[1]->Face, 2);
    EXPECT_TRUE(d.ListePistes[1]->EstPlanMasse);

    ASSERT_EQ(d.ListeTextesCuivre.size(), 2u);
    const TexteCuivre& t = *d.ListeTextesCuivre[0];
    EXPECT_EQ(t.FName, QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(t.FSize, 10.5f);
    EXPECT_TRUE(t.FBold);
    EXPECT_TRUE(t.FUnderline);
    EXPECT_FALSE(t.FTransparent);
    EXPECT_EQ(t.X, 3000);
    // A long text in the file keeps its quotes and CRLF.
    EXPECT_EQ(t.Valeur, QStringLiteral("Bonjour \"à tous\"\r\nfin"));
    EXPECT_EQ(t.Lien, 8);
    const TexteCuivre& u = *d.ListeTextesCuivre[1];
    EXPECT_EQ(u.FName, QStringLiteral("Courier New"));
    EXPECT_FLOAT_EQ(u.FSize, 8.0f);
    EXPECT_EQ(u.X, -100);
    EXPECT_EQ(u.angle, 270);
    EXPECT_NEAR(u.TxtCuSin, -1.0, 1e-6);
    EXPECT_EQ(u.Face, 3);
    EXPECT_TRUE(u.Split);
    EXPECT_EQ(u.Lien, 3);

    EXPECT_EQ(d.DonneesDossier.Chk1_Mail, 0);
    EXPECT_EQ(d.DonneesDossier.Txt2_FSchema, QStringLiteral("schema.png"));
    EXPECT_TRUE(d.DonneesDossier.Opt2_CF);
    EXPECT_FALSE(d.DonneesDossier.Opt2_CT);
    EXPECT_EQ(d.DonneesDossier.Txt2_Comm, QStringLiteral("Ligne 1\r\nLigne \"2\""));
    EXPECT_FALSE(d.DonneesDossier.Op3_Normal);
    EXPECT_TRUE(d.DonneesDossier.Op3_Reel);
    EXPECT_EQ(d.DonneesDossier.Sc4_EC, 35);
    EXPECT_EQ(d.DonneesDossier.Txt6_Racine, QStringLiteral("/home/jean/dossier"));
    EXPECT_EQ(d.DonneesDossier.Chk6_SsDossier, 0);
    EXPECT_EQ(d.DonneesDossier.Chk1_Projet, 1);
    EXPECT_EQ(d.NotesCircuit, QStringLiteral("Notes du circuit\r\navec \"guillemets\""));
}

TEST(DocumentTVD, AVersion1DocumentKeepsTheDefaultsOfWhatItLacks)
{
    const CatalogueTypes cat = Catalogue();
    // The document starts with DocumentOuvert's values, so each part version 1 lacks must come out
    // empty or at Reset's defaults, not keep the old value.
    Document d = DocumentOuvert(cat);
    ASSERT_TRUE(Lecture_TVD(d, cat, Circuit(1)));
    EXPECT_TRUE(d.ListeTextesCuivre.empty());
    EXPECT_EQ(d.NotesCircuit, QString());
    Html_Data defauts;
    defauts.Reset();
    // Compared with a Reset object, not with DocumentOuvert's Sc4_EC of 77.
    EXPECT_EQ(d.DonneesDossier, defauts);
    ASSERT_EQ(d.ListeComposants.size(), 2u);
    EXPECT_TRUE(d.ListeComposants[0]->ListeNumPastEstPlanMasseCU1.empty());
    EXPECT_FALSE(d.ListePistes[1]->EstPlanMasse);
    EXPECT_EQ(d.InfosProjet.Auteur, QStringLiteral("Jean Dupont"));
}

class VersionTVD : public ::testing::TestWithParam<int> {};

TEST_P(VersionTVD, ADocumentReadIsWrittenBackByteForByte)
{
    // With v from 1 to 3, the read followed by a write in the same version must reproduce fixture
    // v, both as bytes and as a file written by Sauve.
    const int v = GetParam();
    const CatalogueTypes cat = Catalogue();
    Document d;
    ASSERT_TRUE(Lecture_TVD(d, cat, Circuit(v)));
    EXPECT_EQ(OctetsDocumentTVD(d, int16_t(v)), readBytes(Circuit(v)));

    QTemporaryDir dir;
    const QString copie = dir.filePath(QStringLiteral("copie.tvd"));
    ASSERT_TRUE(Sauve(d, copie, int16_t(v)));
    EXPECT_EQ(readBytes(copie), readBytes(Circuit(v)));
    // Sauve does not adopt the new path as the document's name, and it does not touch Modifie.
    EXPECT_EQ(d.NomFichierTVD, Circuit(v)); // saving changes no state
    EXPECT_FALSE(d.Modifie);
}

TEST_P(VersionTVD, ACurrentDocumentSavedInAnOlderVersionDropsWhatThatVersionLacks)
{
    const int v = GetParam();
    const CatalogueTypes cat = Catalogue();
    Document d;
    // Always read from version 3: the writer must drop what version v lacks, down to the bytes of
    // fixture v.
    ASSERT_TRUE(Lecture_TVD(d, cat, Circuit(3)));
    EXPECT_EQ(OctetsDocumentTVD(d, int16_t(v)), readBytes(Circuit(v)));
}

INSTANTIATE_TEST_SUITE_P(Versions, VersionTVD, ::testing::Values(1, 2, 3));

TEST(DocumentTVD, OnlyVersions1To3AreWritten)
{
    const CatalogueTypes cat = Catalogue();
    const Document d = DocumentOuvert(cat);
    QTemporaryDir dir;
    // Version 0, version 4 and version -1 are refused: Sauve returns false, no file is created,
    // and the bytes are empty.
    for (int16_t v : {int16_t(0), int16_t(4), int16_t(-1)}) {
        const QString chemin = dir.filePath(QStringLiteral("v%1.tvd").arg(v));
        EXPECT_FALSE(Sauve(d, chemin, v));
        EXPECT_FALSE(platform::fileExists(chemin));
        EXPECT_TRUE(OctetsDocumentTVD(d, v).isEmpty());
    }
}

// Short texts are written between quotes. There, a double quote becomes an apostrophe and each CR
// or LF becomes a space, so "Divers\r\n" becomes "Divers" followed by two spaces, and "10\nk"
// becomes "10 k".
TEST(DocumentTVD, ShortTextsAreCleanedSoThatNoQuoteShiftsTheFields)
{
    CatalogueTypes cat;
    auto type = std::make_shared<TypeCompo>();
    type->ID = QStringLiteral("_Boîte \"plate\"");
    type->Categ = QStringLiteral("Divers\r\n");
    type->Liste_Pastille.resize(1);
    cat.ListeTypesCompo.push_back(type);

    Document d;
    auto c = std::make_shared<Composant>();
    c->typec = type;
    c->Ref = QStringLiteral("R\"1");
    c->Valeur = QStringLiteral("10\nk");
    d.ListeComposants.push_back(c);
    auto t = std::make_shared<TexteCuivre>();
    t->FName = QStringLiteral("Police \"spéciale\"");
    d.ListeTextesCuivre.push_back(t);
    d.DonneesDossier.Txt2_FApercu = QStringLiteral("a\"b.png");
    d.DonneesDossier.Txt6_Emplacement = QStringLiteral("/x/\"y\"");

    const QByteArray octets = OctetsDocumentTVD(d, 3);
    // A component's type is written as its category and its ID, each cleaned the same way.
    EXPECT_TRUE(octets.contains("\"Divers  \",\"_Bo\xEEte 'plate'\"\r\n"));
    EXPECT_TRUE(octets.contains("\"R'1\"\r\n\"10 k\"\r\n"));
    EXPECT_TRUE(octets.contains("\"Police 'sp\xE9" "ciale'\"\r\n"));
    // The dossier's file names and folders are kept whole, in the form that reads back.
    EXPECT_TRUE(octets.contains("\"a%22b.png\"\r\n"));
    EXPECT_TRUE(octets.contains("\"/x/%22y%22\"\r\n"));

    TempFolders dossiers;
    const QString chemin = dossiers.writeProgramFile(QStringLiteral("nettoye.tvd"), octets);
    // The file names the type in its cleaned form, so the catalogue's type is renamed to match;
    // otherwise the read component would not bind.
    type->ID = QStringLiteral("_Boîte 'plate'");
    type->Categ = QStringLiteral("Divers  ");
    Document lu;
    ASSERT_TRUE(Lecture_TVD(lu, cat, chemin));
    ASSERT_EQ(lu.ListeComposants.size(), 1u);
    EXPECT_EQ(lu.ListeComposants[0]->Ref, QStringLiteral("R'1"));
    EXPECT_EQ(lu.ListeTextesCuivre[0]->FName, QStringLiteral("Police 'spéciale'"));
    EXPECT_EQ(lu.DonneesDossier.Txt2_FApercu, QStringLiteral("a\"b.png"));
    EXPECT_EQ(lu.DonneesDossier.Txt6_Emplacement, QStringLiteral("/x/\"y\""));
    // Cleaning applies to the written bytes only; the objects in memory keep their quotes.
    EXPECT_EQ(d.ListeComposants[0]->Ref, QStringLiteral("R\"1")); // the document in memory is left alone
}

// The dossier's file names and folders are the user's own, of any name the system allows: a
// folder named in Cyrillic no longer refuses the board's save, and each reads back whole; a
// name written by the Windows program (a drive, "\\", "%" that is no such writing) reads as
// it stands.
TEST(DocumentTVD, TheDossiersFileNamesAndFoldersReadBackWhole)
{
    struct Cas {
        const char* nom;
        const char* ecrit; // the field in the file, Windows-1252
    };
    // Each case pairs a name in memory with its written field. A character outside the code page
    // becomes percent escapes of its UTF-8 bytes, a quote becomes %22, and a literal % becomes
    // %25, so a name that already looks like an escape still reads back as written.
    for (const Cas& c : {Cas{"/home/jean/dossier", "/home/jean/dossier"},
                         Cas{"/home/иван/платы", "/home/%D0%B8%D0%B2%D0%B0%D0%BD/%D0%BF%D0%BB%D0%B0%D1%82%D1%8B"},
                         Cas{"/photos/été \"1\".jpg", "/photos/\xE9t\xE9 %221%22.jpg"},
                         Cas{"/a/100% ωμ.png", "/a/100%25 %CF%89%CE%BC.png"},
                         Cas{"/a/100%D0%A0.gif", "/a/100%25D0%25A0.gif"}}) {
        Document d;
        d.DonneesDossier.Reset();
        d.DonneesDossier.Txt6_Emplacement = QString::fromUtf8(c.nom);
        d.DonneesDossier.Txt3_Im1 = QString::fromUtf8(c.nom);
        TempFolders dossiers;
        // Created empty here so Sauve overwrites a file that already exists.
        const QString chemin = dossiers.writeProgramFile(QStringLiteral("dossier.tvd"), {});
        ASSERT_TRUE(Sauve(d, chemin, 3)) << c.nom;
        const QByteArray octets = readBytes(chemin);
        // Two: both Txt6_Emplacement and Txt3_Im1 are written in this form.
        EXPECT_EQ(octets.count(QByteArray("\"") + c.ecrit + "\"\r\n"), 2) << c.nom;
        Document lu;
        ASSERT_TRUE(Lecture_TVD(lu, CatalogueTypes(), chemin)) << c.nom;
        EXPECT_EQ(lu.DonneesDossier.Txt6_Emplacement, QString::fromUtf8(c.nom));
        EXPECT_EQ(lu.DonneesDossier.Txt3_Im1, QString::fromUtf8(c.nom));
    }
    // As the Windows program writes them: as they stand.
    for (const char* windows : {"C:\\Cartes\\100%.gif", "C:\\a%41 b.gif", "D:\\x%2\\y.gif"}) {
        Document d;
        d.DonneesDossier.Reset();
        // "@@" marks the field, and the bytes are then replaced with a raw name no writer of this
        // version produces.
        d.DonneesDossier.Txt3_Im1 = QStringLiteral("@@");
        TempFolders dossiers;
        const QString chemin = dossiers.writeProgramFile(
            QStringLiteral("windows.tvd"), OctetsDocumentTVD(d, 3).replace("\"@@\"", QByteArray("\"") + windows + "\""));
        Document lu;
        ASSERT_TRUE(Lecture_TVD(lu, CatalogueTypes(), chemin)) << windows;
        // A drive and backslashes mark a name in the Windows program's form; it reads as written,
        // even where a % sequence could pass for an escape.
        EXPECT_EQ(lu.DonneesDossier.Txt3_Im1, QString::fromLatin1(windows));
    }
}

// A board written before names took their written form holds the dossier's files and folders
// as they stand (a destination ".../site%25"): the name that finds a file or a folder is the one
// taken. The root is a name in the destination (its sub-folder or its page). A name this
// version wrote stands for the name it was written from, which wins where both are there or
// neither is.
struct NomDuDossierAvant {
    const char* cas;
    QString Html_Data::*champ;
    std::vector<const char*> presents; // under the test's folder: "name/" a folder, else a file
    const char* ecrit;                 // the field in the file (under the test's folder but the root)
    const char* lu;                    // the field read back
};

// Gives gtest the case name to print in place of the raw struct.
void PrintTo(const NomDuDossierAvant& n, std::ostream* os) { *os << n.cas; }

class NomsDuDossierAvant : public ::testing::TestWithParam<NomDuDossierAvant> {};

TEST_P(NomsDuDossierAvant, SontRetrouvesCommeLeDossierLesTient)
{
    const NomDuDossierAvant& c = GetParam();
    QTemporaryDir dir;
    // An entry ending in "/" becomes a folder; any other entry becomes a one-byte file, after its
    // parent folders are made.
    for (const char* p : c.presents) {
        const QString chemin = dir.filePath(QString::fromUtf8(p));
        ASSERT_TRUE(QDir().mkpath(chemin.left(chemin.lastIndexOf(QLatin1Char('/')))));
        if (!chemin.endsWith(QLatin1Char('/'))) {
            ASSERT_TRUE(platform::writeBinaryFile(chemin, "x"));
        }
    }
    // The root is a name inside the destination, so its field gets no folder prefix, and the
    // destination is set to dir/d, where the sub-folder or page is looked for. The other fields
    // are full paths under the test folder.
    const bool racine = c.champ == &Html_Data::Txt6_Racine;
    const QString avant = racine ? QString() : dir.path() + QLatin1Char('/');
    Document d;
    d.DonneesDossier.Reset();
    if (racine)
        d.DonneesDossier.Txt6_Emplacement = dir.filePath(QStringLiteral("d"));
    d.DonneesDossier.*c.champ = QStringLiteral("@@");
    const QString chemin = dir.filePath(QStringLiteral("carte.tvd"));
    ASSERT_TRUE(platform::writeBinaryFile(
        chemin, OctetsDocumentTVD(d, 3).replace("\"@@\"", "\"" + platform::toCp1252(avant + QString::fromUtf8(c.ecrit)) + "\"")));
    Document lu;
    ASSERT_TRUE(Lecture_TVD(lu, CatalogueTypes(), chemin));
    EXPECT_EQ(lu.DonneesDossier.*c.champ, avant + QString::fromUtf8(c.lu));
}

// When both names exist, or neither does, the name decoded from the escapes wins; only an existing
// old-form name without a new-form twin reads as written.
INSTANTIATE_TEST_SUITE_P(
    Noms, NomsDuDossierAvant,
    ::testing::Values(
        NomDuDossierAvant{"OlderDestination", &Html_Data::Txt6_Emplacement, {"site%25/"}, "site%25", "site%25"},
        NomDuDossierAvant{"NewDestination", &Html_Data::Txt6_Emplacement, {"site%/"}, "site%25", "site%"},
        NomDuDossierAvant{"BothDestinationsTheNewWins", &Html_Data::Txt6_Emplacement, {"site%25/", "site%/"}, "site%25",
                          "site%"},
        NomDuDossierAvant{"NoDestinationYetTheNewReading", &Html_Data::Txt6_Emplacement, {}, "site%25", "site%"},
        NomDuDossierAvant{"OlderRootSubFolder", &Html_Data::Txt6_Racine, {"d/carte%25/"}, "carte%25", "carte%25"},
        NomDuDossierAvant{"OlderRootPage", &Html_Data::Txt6_Racine, {"d/carte%25.html"}, "carte%25", "carte%25"},
        NomDuDossierAvant{"NewRoot", &Html_Data::Txt6_Racine, {"d/carte%.html"}, "carte%25", "carte%"},
        NomDuDossierAvant{"OlderPicture", &Html_Data::Txt3_Im1, {"photo%D0%A0.jpg"}, "photo%D0%A0.jpg", "photo%D0%A0.jpg"},
        NomDuDossierAvant{"NewPicture", &Html_Data::Txt3_Im1, {"photoР.jpg"}, "photo%D0%A0.jpg", "photoР.jpg"}),
    [](const ::testing::TestParamInfo<NomDuDossierAvant>& i) { return std::string(i.param.cas); });

TEST(DocumentTVD, ATypeNameHoldingANulKeepsBindingAfterASaveAndAReopen)
{
    // A damaged library and document both name the type with a NUL inside; the document's
    // writer stores it as a blank, so the reader must see the blank too, in both files.
    TempFolders dossiers;
    QByteArray bib = readBytes(fixturePath(QStringLiteral("bibliotheque/exemple.tvt")));
    QByteArray doc = readBytes(Circuit(3));
    // The NUL-holding copy keeps the same length, so everything else in both files stays in place.
    const QByteArray nom("R\xE9sistance 1/4W"), abime("R\0sistance 1/4W", 16);
    ASSERT_TRUE(bib.contains(nom) && doc.contains("_" + nom));
    bib.replace(nom, abime);
    doc.replace(nom, abime);
    const QString cheminBib = dossiers.writeProgramFile(QStringLiteral("abimee.tvt"), bib);
    const QString cheminDoc = dossiers.writeProgramFile(QStringLiteral("abime.tvd"), doc);

    CatalogueTypes cat;
    LireFichierTVT(cheminBib, cat, true, true);
    // The library reader turns the NUL into a blank, so the type's ID starts "_R sistance 1/4W"
    // and holds no NUL.
    const auto type = std::find_if(cat.ListeTypesCompo.begin(), cat.ListeTypesCompo.end(),
                                   [](const auto& t) { return t->ID.startsWith(QStringLiteral("_R ")); });
    ASSERT_NE(type, cat.ListeTypesCompo.end());
    EXPECT_TRUE((*type)->ID.startsWith(QStringLiteral("_R sistance 1/4W"))) << (*type)->ID.toStdString();
    EXPECT_FALSE((*type)->ID.contains(QChar(0)));

    Document d;
    ASSERT_TRUE(Lecture_TVD(d, cat, cheminDoc));
    const size_t lus = d.ListeComposants.size();
    // Counts the components bound to that very type object.
    const auto lies = [&](const Document& x) {
        return std::count_if(x.ListeComposants.begin(), x.ListeComposants.end(),
                             [&](const auto& c) { return c->typec == *type; });
    };
    ASSERT_GT(lies(d), 0);

    const QString copie = dossiers.writeProgramFile(QStringLiteral("copie.tvd"), QByteArray());
    // After the save, the copy is read against a fresh reading of the damaged library. The
    // component count and the bytes must both match, so the blank the writer stores meets the
    // blank the library reader makes.
    ASSERT_TRUE(Sauve(d, copie, 3));
    CatalogueTypes encore;
    LireFichierTVT(cheminBib, encore, true, true);
    Document relu;
    ASSERT_TRUE(Lecture_TVD(relu, encore, copie));
    EXPECT_EQ(relu.ListeComposants.size(), lus);
    EXPECT_EQ(OctetsDocumentTVD(relu, 3), OctetsDocumentTVD(d, 3));
}

TEST(DocumentTVD, AFractionalFontSizeSurvivesASaveAndAReading)
{
    const CatalogueTypes cat = Catalogue();
    Document d;
    auto t = std::make_shared<TexteCuivre>();
    // A size with a quarter must survive writing and reading, not be rounded to an integer.
    t->FSize = 12.25f;
    d.ListeTextesCuivre.push_back(t);
    TempFolders dossiers;
    const QString chemin = dossiers.writeProgramFile(QStringLiteral("taille.tvd"), OctetsDocumentTVD(d, 3));
    Document lu;
    ASSERT_TRUE(Lecture_TVD(lu, cat, chemin));
    EXPECT_FLOAT_EQ(lu.ListeTextesCuivre[0]->FSize, 12.25f);
}

TEST(DocumentTVD, AComponentWhoseTypeIsMissingIsDroppedAndReported)
{
    ChargerAnglais();
    CatalogueTypes cat = Catalogue();
    // With the last type gone, its component is dropped while the read still succeeds. Tracks and
    // texts stay, and one message lists the reference and the category-to-ID pair not found;
    // Modifie stays false.
    cat.ListeTypesCompo.pop_back(); // no wire bridge
    Document d;
    BoitesMessages boites;
    boites.Attendre();
    ASSERT_TRUE(Lecture_TVD(d, cat, Circuit(3)));
    ASSERT_EQ(d.ListeComposants.size(), 1u);
    EXPECT_EQ(d.ListeComposants[0]->Ref, QStringLiteral("R1"));
    EXPECT_EQ(d.ListePistes.size(), 2u);
    EXPECT_EQ(d.ListeTextesCuivre.size(), 2u);
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_EQ(boites.titres[0], QStringLiteral("Tavrin"));
    EXPECT_EQ(boites.textes[0], LNG_GetMsg("Tavrin", "InsererFichierPb1") + LNG_GetMsg("Tavrin", "InsererFichierPb2") +
                                    "\"ST1\"\r\n" + LNG_GetMsg("Tavrin", "InsererFichierPb3") +
                                    "\"Straps\" -> \"_Strap\"\r\n\r\n" + LNG_GetMsg("Tavrin", "InsererFichierPb4"));
    EXPECT_FALSE(d.Modifie);
}

TEST(DocumentTVD, TheLastLoadedTypeWithTheFrenchPairWins)
{
    CatalogueTypes cat = Catalogue();
    // A copy of the first type with another alias, loaded after it: the version-2 fixture's first
    // component binds to this later one.
    auto autre = std::make_shared<TypeCompo>(*cat.ListeTypesCompo[0]);
    autre->ID_Alias = QStringLiteral("Other");
    cat.ListeTypesCompo.push_back(autre);
    Document d;
    ASSERT_TRUE(Lecture_TVD(d, cat, Circuit(2)));
    EXPECT_EQ(d.ListeComposants[0]->typec, autre);
}

TEST(DocumentTVD, ARefusedHeaderLeavesTheOpenDocumentAsItWas)
{
    const CatalogueTypes cat = Catalogue();
    Document d = DocumentOuvert(cat);
    const Document avant = d;
    QByteArray octets = readBytes(Circuit(3));
    // Version 4 is newer than any this reader knows: it is refused with the too-recent message
    // naming the file through FichierRefuse.
    octets.replace("\"TVD\",3", "\"TVD\",4");
    TempFolders dossiers;
    const QString chemin = dossiers.writeProgramFile(QStringLiteral("futur.tvd"), octets);
    BoitesMessages boites;
    boites.Attendre();
    EXPECT_FALSE(Lecture_TVD(d, cat, chemin));
    AttendreInchange(d, avant);
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_EQ(boites.textes[0], LNG_GetMsg("ModuleTavrin", "VF_TropRecent1") + QStringLiteral("TVD") +
                                    LNG_GetMsg("ModuleTavrin", "VF_TropRecent2") + FichierRefuse(chemin));
}

// No version below 1 was ever written: such a header is damaged. The file is refused with
// the message that names it, and the open document stays (an emptied board under the file's
// name would have been written over it by the next Save).
class VersionAncienneTVD : public ::testing::TestWithParam<int> {};

TEST_P(VersionAncienneTVD, IsADamagedHeaderThatLeavesTheOpenDocument)
{
    const CatalogueTypes cat = Catalogue();
    Document d = DocumentOuvert(cat);
    const Document avant = d;
    QByteArray octets = readBytes(Circuit(3));
    // Versions -1, 0, -3 and -32768 get the damaged-header message, not the too-recent one.
    octets.replace("\"TVD\",3", "\"TVD\"," + QByteArray::number(GetParam()));
    TempFolders dossiers;
    const QString chemin = dossiers.writeProgramFile(QStringLiteral("ancien.tvd"), octets);
    BoitesMessages boites;
    boites.Attendre();
    EXPECT_FALSE(Lecture_TVD(d, cat, chemin));
    AttendreInchange(d, avant);
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_EQ(boites.textes[0], LNG_GetMsg("ModuleTavrin", "VF_Corrompu1") + QStringLiteral("TVD") +
                                    LNG_GetMsg("ModuleTavrin", "VF_Corrompu2") + FichierRefuse(chemin));
}

INSTANTIATE_TEST_SUITE_P(Versions, VersionAncienneTVD, ::testing::Values(-1, 0, -3, -32768));

// ---- Damaged documents ----

struct CasDocument {
    const char* nom;
    int version;
    const char* cherche;   // text of the fixture to replace (empty: cut the file)
    const char* remplace;
    int lignesGardees;     // when cutting: the lines kept
    int ligne;             // line the message names (0: not checked)
};

class DocumentEndommage : public ::testing::TestWithParam<CasDocument> {};

TEST_P(DocumentEndommage, IsRefusedWithItsFileAndLineAndLeavesTheOpenDocument)
{
    ChargerAnglais();
    const CasDocument& c = GetParam();
    QByteArray octets = readBytes(Circuit(c.version));
    // An empty search text means a cut. Splitting on LF leaves each CR on its line, and the final
    // LF added keeps the last kept line whole.
    if (QByteArray(c.cherche).isEmpty()) {
        const QList<QByteArray> lignes = octets.split('\n');
        octets = lignes.mid(0, c.lignesGardees).join('\n') + '\n';
    } else {
        ASSERT_TRUE(octets.contains(c.cherche));
        octets.replace(c.cherche, c.remplace);
    }
    TempFolders dossiers;
    const QString chemin = dossiers.writeProgramFile(QStringLiteral("abime.tvd"), octets);
    const CatalogueTypes cat = Catalogue();
    Document d = DocumentOuvert(cat);
    const Document avant = d;
    BoitesMessages boites;
    boites.Attendre();
    EXPECT_FALSE(Lecture_TVD(d, cat, chemin));
    AttendreInchange(d, avant);
    ASSERT_EQ(boites.textes.size(), 1);
    // LE_Endommage is filled with the file, the line and a "@@" marker for the detail; only the
    // text before the marker must appear, so the detail itself is not pinned.
    const QString modele =
        LNG_GetMsg("ModuleTavrin", "LE_Endommage").arg(chemin, QString::number(c.ligne), QStringLiteral("@@"));
    EXPECT_TRUE(boites.textes[0].startsWith(LNG_GetMsg("Tavrin", "LectureTvdErreur")));
    EXPECT_TRUE(boites.textes[0].contains(chemin));
    // A line of 0 skips that check, as in LongTextLongerThanTheFile.
    if (c.ligne > 0) {
        EXPECT_TRUE(boites.textes[0].contains(modele.left(modele.indexOf(QStringLiteral("@@")))))
            << boites.textes[0].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, DocumentEndommage,
    ::testing::Values(
        // Line 29 holds the component count; the components begin at line 30.
        CasDocument{"CutAfterTheHeader", 3, "", "", 1, 2},
        CasDocument{"CutInsideAComponent", 3, "", "", 33, 34},
        CasDocument{"CutInsideTheDossierBlock", 3, "", "", 120, 121},
        CasDocument{"CutBeforeTheNotes", 2, "", "", 173, 174},
        CasDocument{"WordForANumber", 3, "6700,4750", "6700,large", 0, 27},
        CasDocument{"CountLargerThanWhatFollows", 1, "\r\n2\r\n50\r\n", "\r\n9\r\n50\r\n", 0, 58},
        CasDocument{"NegativeCount", 3, "400,350,400,450\r\n2\r\n", "400,350,400,450\r\n-2\r\n", 0, 29},
        CasDocument{"TextWithoutQuotes", 2, "\"R1\"", "R1", 0, 35},
        CasDocument{"BooleanInTheDossierBlock", 3, "#FALSE#\r\n#TRUE#\r\n1\r\n1\r\n1\r\n0\r\n",
                    "#FALSE#\r\nvrai\r\n1\r\n1\r\n1\r\n0\r\n", 0, 128},
        CasDocument{"LongTextLongerThanTheFile", 3, "13\r\nFace", "9999\r\nFace", 0, 0}),
    [](const auto& info) { return std::string(info.param.nom); });

// A file a crash cut short during its save (emptied, or cut in its body) is refused with a
// message that also names the copy holding its old content, beside it or in the cache folder
// of either program; never the copy in the cache of a file of the same name in another
// folder, nor the copy beside it of a neighbour whose long name differs only at its end.
struct CasCopieAvant {
    const char* nom;
    bool bibliotheque;   // a library, otherwise a board
    int lignesGardees;   // the lines the crash left
    int ouCopie;         // 0 none, 1 beside the file, 2 in the cache folder, 3 only another
                         // folder's file of that name has one, in the cache folder, 4 only
                         // a neighbour of a long name has one beside it, under the name cut
                         // short that earlier versions gave both, 5 in Parlex's cache folder
    bool nomLong = false; // 120 Cyrillic letters and "_2" before the extension
};

void PrintTo(const CasCopieAvant& c, std::ostream* os) { *os << c.nom; }

class CopieAvantEnregistrementNommee : public ::testing::TestWithParam<CasCopieAvant> {};

TEST_P(CopieAvantEnregistrementNommee, DansLeMessageDeRefus)
{
    ChargerAnglais();
    const CasCopieAvant& c = GetParam();
    const QString source = c.bibliotheque ? fixturePath(QStringLiteral("bibliotheque/exemple.tvt")) : Circuit(3);
    // A long name of 120 copies of one letter plus "_2"; its neighbour case uses "_1".
    const QString racine = c.nomLong ? QString(120, QChar(0x416)) + QStringLiteral("_2") : QString();
    const QString nom = c.nomLong        ? racine + QStringLiteral(".tvd")
                        : c.bibliotheque ? QStringLiteral("pieces.tvt")
                                         : QStringLiteral("carte.tvd");
    const QString nomCopie =
        c.bibliotheque ? QStringLiteral("pieces (before saving).tvt") : QStringLiteral("carte (before saving).tvd");
    const QByteArray entier = readBytes(source);
    // Zero lines kept gives an empty file; otherwise the first lignesGardees lines are kept, each
    // whole.
    const QByteArray coupe = c.lignesGardees == 0 ? QByteArray() : entier.split('\n').mid(0, c.lignesGardees).join('\n') + '\n';
    TempFolders dossiers;
    QTemporaryDir cache;
    // The cache folder points at a temporary directory, so oldContentCopyInCache names a path
    // there.
    platform::setCacheFolder(cache.path());
    const QString chemin = dossiers.writeProgramFile(nom, coupe);
    QString copie;
    QTemporaryDir ailleurs;
    if (c.ouCopie == 1)
        copie = dossiers.writeProgramFile(nomCopie, entier);
    else if (c.ouCopie == 2) {
        copie = platform::oldContentCopyInCache(chemin);
        ASSERT_TRUE(platform::writeBinaryFile(copie, entier));
    } else if (c.ouCopie == 3) {
        // A file of the same name in another folder, with its own cache copy: the copy is tied to
        // that full path, so the message must not name it.
        const QString autre = ailleurs.filePath(nom);
        ASSERT_TRUE(platform::writeBinaryFile(autre, coupe));
        ASSERT_TRUE(platform::writeBinaryFile(platform::oldContentCopyInCache(autre), entier));
    } else if (c.ouCopie == 4) {
        // The neighbour "_1" is left whole, plus a copy under the name cut to 117 letters. That
        // cut name would serve both neighbours, so it must not be named for the "_2" file.
        dossiers.writeProgramFile(QString(racine).replace(QStringLiteral("_2"), QStringLiteral("_1")) + ".tvd", entier);
        // 117 letters: the most that fit 255 bytes with " (before saving).tvd".
        dossiers.writeProgramFile(QString(117, QChar(0x416)) + QStringLiteral(" (before saving).tvd"), entier);
    }
    // Parlex's cache folder and this program's, under the user's cache base.
    const EnvironmentValue xdg("XDG_CACHE_HOME", c.ouCopie == 5 ? QFile::encodeName(cache.path()) : qgetenv("XDG_CACHE_HOME"));
    if (c.ouCopie == 5) {
        // This program's own cache folder is cleared, and the program name is set to the other
        // program's, so oldContentCopyInCache gives the path under the other program's cache
        // folder.
        platform::setCacheFolder(QString());
        const ProgramName parlex(QStringLiteral("Parlex"));
        copie = platform::oldContentCopyInCache(chemin);
        ASSERT_TRUE(QDir().mkpath(platform::folderPart(copie)));
        ASSERT_TRUE(platform::writeBinaryFile(copie, entier));
    }
    // A board's refusal, and a library's refused header, come in a message box; a library
    // damaged further on, in the report of the libraries read.
    const bool enBoite = !c.bibliotheque || c.lignesGardees == 0;
    QString message;
    BoitesMessages boites;
    if (enBoite)
        boites.Attendre();
    if (c.bibliotheque) {
        ListeTypesT types;
        message = LireFichierTVT(chemin, types, true, true);
    } else {
        const CatalogueTypes cat = Catalogue();
        Document d;
        EXPECT_FALSE(Lecture_TVD(d, cat, chemin));
    }
    if (enBoite) {
        ASSERT_EQ(boites.textes.size(), 1);
        message = boites.textes[0];
    }
    // Cleared before the checks, so later tests do not find the temporary cache folder set.
    platform::setCacheFolder(QString());
    EXPECT_TRUE(message.contains(chemin)) << message.toStdString();
    const QString mention = QStringLiteral("Its content from before a save that did not end is kept whole in: ");
    // Cases 0, 3 and 4 must not mention a copy. The others must end with a blank line, the
    // mention, and the copy's path.
    if (c.ouCopie == 0 || c.ouCopie == 3 || c.ouCopie == 4)
        EXPECT_FALSE(message.contains(mention)) << message.toStdString();
    else
        EXPECT_TRUE(message.contains(QStringLiteral("\r\n\r\n") + mention + copie)) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, CopieAvantEnregistrementNommee,
    ::testing::Values(CasCopieAvant{"EmptiedBoardWithoutCopy", false, 0, 0},
                      CasCopieAvant{"EmptiedBoardCopyBeside", false, 0, 1},
                      CasCopieAvant{"EmptiedBoardCopyInTheCache", false, 0, 2},
                      CasCopieAvant{"EmptiedBoardOnlyAnotherFoldersCopyInTheCache", false, 0, 3},
                      CasCopieAvant{"BoardCutInItsBodyCopyBeside", false, 33, 1},
                      CasCopieAvant{"BoardCutInItsBodyCopyInTheCache", false, 33, 2},
                      CasCopieAvant{"BoardCutInItsBodyOnlyAnotherFoldersCopyInTheCache", false, 33, 3},
                      CasCopieAvant{"LibraryCutInItsBodyWithoutCopy", true, 5, 0},
                      CasCopieAvant{"LibraryCutInItsBodyCopyBeside", true, 5, 1},
                      CasCopieAvant{"LibraryCutInItsBodyCopyInTheCache", true, 5, 2},
                      CasCopieAvant{"LibraryCutInItsBodyOnlyAnotherFoldersCopyInTheCache", true, 5, 3},
                      CasCopieAvant{"EmptiedLibraryCopyInTheCache", true, 0, 2},
                      CasCopieAvant{"EmptiedLibraryOnlyAnotherFoldersCopyInTheCache", true, 0, 3},
                      CasCopieAvant{"BoardCutInItsBodyCopyInParlexsCache", false, 33, 5},
                      CasCopieAvant{"LongNamedBoardCutInItsBodyOnlyItsNeighboursCopyBeside", false, 33, 4, true},
                      CasCopieAvant{"LongNamedEmptiedBoardOnlyItsNeighboursCopyBeside", false, 0, 4, true}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(DocumentTVD, AFailedSaveIsReportedAndLeavesTheOldFileWhole)
{
    ChargerAnglais();
    TempFolders dossiers;
    const QString chemin = dossiers.writeProgramFile(QStringLiteral("ancien.tvd"), "ancien contenu");
    Document d;
    // The notes are longer than a long text may be, so Sauve must return false, keep "ancien
    // contenu", and show one message that starts with SauveTvdErreur and names the path.
    d.NotesCircuit = QString(40000, QLatin1Char('x')); // longer than a long text may be
    BoitesMessages boites;
    boites.Attendre();
    EXPECT_FALSE(Sauve(d, chemin, 3));
    EXPECT_EQ(readBytes(chemin), QByteArray("ancien contenu"));
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_TRUE(boites.textes[0].startsWith(LNG_GetMsg("Tavrin", "SauveTvdErreur")));
    EXPECT_TRUE(boites.textes[0].contains(chemin));
}

// The headline of a failed save says what became of the file: unchanged, not created (a new
// name), or damaged with where its old content is; in each shipped language.
struct CasTitres {
    const char* langue;
    const char* inchange;
    const char* nonCree;
    const char* endommage;
};
void PrintTo(const CasTitres& c, std::ostream* os) { *os << c.langue; }

class TitresSauvegarde : public ::testing::TestWithParam<CasTitres> {};

TEST_P(TitresSauvegarde, DisentCeQueDevientLeFichier)
{
    const CasTitres& c = GetParam();
    // The language file is loaded; Retour's destructor reloads English when the test leaves, even
    // through a failed ASSERT.
    ChargerLangue(shippedPath(QString::fromLatin1(c.langue)));
    struct Retour {
        ~Retour() { ChargerAnglais(); }
    } retour;
    TempFolders dossiers;
    const QString ancien = dossiers.writeProgramFile(QStringLiteral("ancien.tvd"), "ancien contenu");
    const QString nouveau = dossiers.program() + QStringLiteral("/nouveau.tvd");
    Document d;
    d.NotesCircuit = QString(10000, QLatin1Char('x'));
    BoitesMessages boites;
    boites.Attendre(2);
    {
        // With files limited to 4096 bytes, the notes of 10000 characters make both saves fail:
        // one over an existing file, one to a new name. The limit lasts only for this block.
        const LimiteTailleFichiers limite(4096);
        EXPECT_FALSE(Sauve(d, ancien, 3));
        EXPECT_FALSE(Sauve(d, nouveau, 3));
    }
    ASSERT_EQ(boites.textes.size(), 2);
    // The headline is the message's first line, before its first CRLF.
    EXPECT_EQ(boites.textes[0].section(QStringLiteral("\r\n"), 0, 0).toStdString(), c.inchange);
    EXPECT_EQ(readBytes(ancien), QByteArray("ancien contenu"));
    EXPECT_EQ(boites.textes[1].section(QStringLiteral("\r\n"), 0, 0).toStdString(), c.nonCree);
    EXPECT_FALSE(QFile::exists(nouveau));

    // A damaged outcome is built by hand and passed straight to TitreSauvegardeEchouee, with its
    // old-content path.
    platform::WriteReport endommage;
    endommage.outcome = platform::WriteOutcome::Damaged;
    endommage.oldContentKeptIn = QStringLiteral("/home/moi/carte (before saving).tvd");
    EXPECT_EQ(TitreSauvegardeEchouee(endommage, true).toStdString(), c.endommage);
}

// Each case is named by characters 6 and 7 of its language file's name, "EN" or "FR".
INSTANTIATE_TEST_SUITE_P(
    Langues, TitresSauvegarde,
    ::testing::Values(
        CasTitres{"TavrinEN.LNG", "The circuit was not saved; the file on disk is unchanged.",
                  "The circuit was not saved; no file was created.",
                  "The circuit was not saved, and the file on disk could not be put back as it was: it is damaged. "
                  "Its old content is kept in \"/home/moi/carte (before saving).tvd\"."},
        CasTitres{"TavrinFR.LNG", "Le circuit n'a pas \u00e9t\u00e9 enregistr\u00e9 ; le fichier sur le disque est inchang\u00e9.",
                  "Le circuit n'a pas \u00e9t\u00e9 enregistr\u00e9 ; aucun fichier n'a \u00e9t\u00e9 cr\u00e9\u00e9.",
                  "Le circuit n'a pas \u00e9t\u00e9 enregistr\u00e9, et le fichier sur le disque n'a pas pu \u00eatre remis tel "
                  "qu'il \u00e9tait : il est endommag\u00e9. Son ancien contenu est conserv\u00e9 dans "
                  "\u00ab /home/moi/carte (before saving).tvd \u00bb."}),
    [](const ::testing::TestParamInfo<CasTitres>& i) { return std::string(i.param.langue).substr(6, 2); });

TEST(DocumentTVD, ASaveThatWouldLoseCharactersIsRefusedAndNamesThem)
{
    ChargerAnglais();
    TempFolders dossiers;
    const QString chemin = dossiers.writeProgramFile(QStringLiteral("ancien.tvd"), "ancien contenu");
    Document d;
    // Omega is outside the code page, while é and the no-break space are in it; the reason names
    // omega with its code point and the start of the text holding it.
    d.NotesCircuit = QStringLiteral("R\u00E9sistance 10\u00A0k\u03A9");
    QString raison;
    OctetsDocumentTVD(d, 3, &raison);
    EXPECT_TRUE(raison.contains(QStringLiteral("\"\u03A9\" (U+03A9)"))) << raison.toStdString();
    BoitesMessages boites;
    boites.Attendre();
    // The same loss makes Sauve refuse, keep the old bytes, and name the character in its message.
    EXPECT_FALSE(Sauve(d, chemin, 3));
    EXPECT_EQ(readBytes(chemin), QByteArray("ancien contenu"));
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_TRUE(boites.textes[0].contains(QStringLiteral("\"\u03A9\" (U+03A9) in the text \"R\u00E9sistance 10")))
        << boites.textes[0].toStdString();

    // Characters of the code page, the no-break space among them, are written as their byte.
    d.NotesCircuit = QStringLiteral("R\u00E9sistance 10\u00A0k\u20AC");
    raison.clear();
    // Each code-page character, the no-break space and the euro sign included, is written as its
    // single byte, and no reason is given.
    EXPECT_TRUE(OctetsDocumentTVD(d, 3, &raison).contains("R\xE9sistance 10\xA0k\x80"));
    EXPECT_TRUE(raison.isEmpty());
}

// Counts are read back as 16-bit integers: a list beyond 32767 entries would save a file
// that cannot be opened, so the save is refused and the old file stays whole.
struct CasListeLongue {
    const char* nom;
    void (*remplir)(Document&, int n);
};

void PrintTo(const CasListeLongue& c, std::ostream* os) { *os << c.nom; }

class ListeLongueTVD : public ::testing::TestWithParam<CasListeLongue> {};

TEST_P(ListeLongueTVD, AListOf32768EntriesIsRefusedAndTheOldFileStays)
{
    ChargerAnglais();
    TempFolders dossiers;
    const QString chemin = dossiers.writeProgramFile(QStringLiteral("ancien.tvd"), "ancien contenu");
    Document d;
    // 32768 is one past the largest 16-bit count, so the written count could not be read back.
    GetParam().remplir(d, 32768);
    BoitesMessages boites;
    boites.Attendre();
    EXPECT_FALSE(Sauve(d, chemin, 3));
    EXPECT_EQ(readBytes(chemin), QByteArray("ancien contenu"));
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_TRUE(boites.textes[0].startsWith(LNG_GetMsg("Tavrin", "SauveTvdErreur")));
    // The message must state the count refused.
    EXPECT_TRUE(boites.textes[0].contains(QStringLiteral("32768"))) << boites.textes[0].toStdString();
}

TEST_P(ListeLongueTVD, AListOf32767EntriesIsSavedAndReadBack)
{
    TempFolders dossiers;
    // A path with no file yet, so Sauve creates it.
    const QString chemin = QDir(dossiers.program()).filePath(QStringLiteral("long.tvd"));
    Document d;
    GetParam().remplir(d, 32767);
    ASSERT_TRUE(Sauve(d, chemin, 3));
    Document lu;
    ASSERT_TRUE(Lecture_TVD(lu, CatalogueTypes(), chemin));
    // The file read back must write the same bytes again: 32767 entries are saved and read whole.
    EXPECT_EQ(OctetsDocumentTVD(lu, 3), readBytes(chemin));
}

INSTANTIATE_TEST_SUITE_P(
    Listes, ListeLongueTVD,
    ::testing::Values(CasListeLongue{"TrackNodes",
                                     [](Document& d, int n) {
                                         auto p = std::make_shared<Piste>();
                                         for (int i = 0; i < n; ++i)
                                             p->Liste_Noeud.push_back(Noeud{int16_t(i % 1000), int16_t(i / 1000), false});
                                         d.ListePistes.push_back(p);
                                     }},
                      CasListeLongue{"Tracks",
                                     [](Document& d, int n) {
                                         for (int i = 0; i < n; ++i) {
                                             auto p = std::make_shared<Piste>();
                                             // Each track gets two nodes, so every entry is a
                                             // usable track.
                                             p->Liste_Noeud = {Noeud{0, 0, false}, Noeud{10, 0, false}};
                                             d.ListePistes.push_back(p);
                                         }
                                     }},
                      CasListeLongue{"CopperTexts",
                                     [](Document& d, int n) {
                                         for (int i = 0; i < n; ++i)
                                             d.ListeTextesCuivre.push_back(std::make_shared<TexteCuivre>());
                                     }}),
    [](const ::testing::TestParamInfo<CasListeLongue>& i) { return std::string(i.param.nom); });
