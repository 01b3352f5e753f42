// The managers' search: matching rules, examination of documents and libraries, the folder
// walk and the fixed-width list, on small trees built in a temporary folder.
#include "managers/recherche_gestionnaires.h"

#include "language/enregistrements.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The twelve project texts of a document, in file order.
struct Projet {
    // Date and Version start as "05/03/2004" and "1.0", so a default Projet yields a Version
    // column of "1.0 (TVD vN)"; the four other texts start empty, which the empty-criterion test
    // relies on.
    QString Auteur, Organisation, NomProjet, Carte, Date = QStringLiteral("05/03/2004"), Version = QStringLiteral("1.0");
};

// A document as far as the managers read it: the header, the twelve texts, then a line
// the search never reaches.
QString EcrireDocument(const QString& chemin, const Projet& p, int16_t version = 3)
{
    // mkpath creates every missing parent folder, so nested paths such as "sous/profond/d.tvd" in
    // the walk fixture can be written in one call.
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    EcrivainEnregistrements f(chemin);
    // The header carries the family, the kind "TVD" and the format version; a version of 7 is
    // listed as well as 3, so any number is accepted.
    EcrireEnteteFichier(f, FamilleTavrin(), QStringLiteral("TVD"), version);
    // The twelve texts in file order: author first, organisation third, project name sixth, board
    // seventh, internal date eighth and version ninth; the other six slots are written empty.
    const QString textes[12] = { p.Auteur, QString(), p.Organisation, QString(), QString(), p.NomProjet,
                                 p.Carte, p.Date, p.Version, QString(), QString(), QString() };
    for (const QString& t : textes)
        f.EcrireTexteLong(t);
    // Two integers after the texts form the line the search never reaches; a file cut off inside
    // its texts ("coupe.tvd") is refused, while these trailing values are never examined.
    f.EcrireEntier(6700);
    f.EcrireEntier(4750);
    // EXPECT instead of ASSERT, because gtest's ASSERT macros only compile in functions returning
    // void.
    EXPECT_TRUE(f.Terminer());
    return chemin;
}

// Writes raw bytes as given, for files that are deliberately not well-formed documents or
// libraries.
void Ecrire(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// Sets the modification time to noon of the given day, so the DateFichier text and the date
// criterion see a known day.
void Dater(const QString& chemin, const QDate& jour)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(jour, QTime(12, 0)), QFileDevice::FileModificationTime));
}

// A library of two types: a resistor (with a solid, two pads and two pins) and a strap
// whose only English name differs.
const QByteArray kBibliotheque = "\"TAVRIN\",\"TVT\",1\r\n"
                                 "2\r\n"
                                 "\"Resistance 1/4W\",\"Resistances\",\"Resistor 1/4W\",\"Resistors\",#FALSE#\r\n"
                                 "1\r\n"
                                 "1,0,0,48,250,95,95,0,9552860\r\n"
                                 "2\r\n"
                                 "1,70,32,-200,0\r\n"
                                 "3,70,32,200,0\r\n"
                                 "2\r\n"
                                 "1,-125,0,48\r\n"
                                 "2,125,0,48\r\n"
                                 "\"Pont\",\"Straps\",\"Wire bridge\",\"Bridges\",#TRUE#\r\n"
                                 "0\r\n"
                                 "2\r\n"
                                 "1,60,30,-200,0\r\n"
                                 "1,60,30,200,0\r\n"
                                 "0\r\n";

// Turns each result's path into a path relative to base, so the expected lists do not depend on
// where the temporary folder lies.
QStringList Fichiers(const ListeResultats& r, const QString& base)
{
    QStringList l;
    for (const TypeLigne& t : r)
        l << QDir(base).relativeFilePath(t.Fichier);
    return l;
}

} // namespace

// ---- Matching rules ----

struct CasTaille {
    qint64 Longueur;
    const char* Texte;
};
class TailleFichier : public ::testing::TestWithParam<CasTaille> {};
// Below 1024 the count is whole bytes with "o"; from 1024 it is kilobytes with two decimals, and
// from 1024*1024 megabytes.
TEST_P(TailleFichier, ShowsBytesKiloAndMegaWithTwoDecimals)
{
    EXPECT_EQ(TexteTailleFichier(GetParam().Longueur), QString::fromLatin1(GetParam().Texte));
}
// 1536/1024 = 1.5 gives "1.50 Ko"; 1048575 bytes is 1023.999 Ko, below the megabyte limit, so the
// unit stays Ko and rounding gives "1024.00 Ko".
INSTANTIATE_TEST_SUITE_P(Limites, TailleFichier,
                         ::testing::Values(CasTaille { 0, "0 o" }, CasTaille { 1023, "1023 o" },
                                           CasTaille { 1024, "1.00 Ko" }, CasTaille { 1536, "1.50 Ko" },
                                           CasTaille { 1024 * 1024 - 1, "1024.00 Ko" },
                                           CasTaille { 1024 * 1024, "1.00 Mo" },
                                           CasTaille { 3 * 1024 * 1024, "3.00 Mo" }));

TEST(TailleFichierLocale, UsesTheUsersDecimalSeparator)
{
    // The C locale is restored before the check, so a failing expectation cannot leave the French
    // locale set for later tests.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString t = TexteTailleFichier(1536);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(t, QStringLiteral("1,50 Ko"));
}

// Champ is the document's field, Texte the typed search text, MotEntier asks for a whole-field
// match, Attendu the expected answer.
struct CasCorrespond {
    const char* Champ;
    const char* Texte;
    bool MotEntier;
    bool Attendu;
};
class Correspondance : public ::testing::TestWithParam<CasCorrespond> {};
TEST_P(Correspondance, FollowsTheWholeFieldAndOccurrenceRules)
{
    const CasCorrespond& c = GetParam();
    EXPECT_EQ(Correspond(QString::fromUtf8(c.Champ), QString::fromUtf8(c.Texte), c.MotEntier), c.Attendu)
        << c.Champ << " / " << c.Texte << " / " << c.MotEntier;
}
// Occurrence mode matches anywhere, ignoring case ("Ledupe" holds "dup"); whole-field mode
// compares the entire field, ignoring case, accented letters included. An empty text matches any
// non-empty field in occurrence mode, but only an empty field in whole-field mode.
INSTANTIATE_TEST_SUITE_P(Cas, Correspondance,
                         ::testing::Values(CasCorrespond { "Dupont", "dup", false, true },
                                           CasCorrespond { "Ledupe", "dup", false, true },
                                           CasCorrespond { "Martin", "dup", false, false },
                                           CasCorrespond { "Dupont", "dup", true, false },
                                           CasCorrespond { "DUP", "dup", true, true },
                                           CasCorrespond { "Dup", "dup", true, true },
                                           CasCorrespond { "Élise", "élise", true, true },
                                           CasCorrespond { "x", "", false, true },
                                           CasCorrespond { "", "", false, false },
                                           CasCorrespond { "", "", true, true },
                                           CasCorrespond { "x", "", true, false }));

// Two dates as day, month and year numbers, and the expected sign of the comparison.
struct CasDates {
    int64_t J1, M1, A1, J2, M2, A2;
    int16_t Attendu;
};
class Dates : public ::testing::TestWithParam<CasDates> {};
TEST_P(Dates, YearsThenMonthsThenDaysDecide)
{
    const CasDates& c = GetParam();
    EXPECT_EQ(ComparerDates(c.J1, c.M1, c.A1, c.J2, c.M2, c.A2), c.Attendu);
}
// ComparerDates gives 1 when the second date is later, -1 when earlier, 0 when equal. Out-of-range
// parts compare as plain numbers: day 40 of March counts as after the 31st, month 13 as after
// December.
INSTANTIATE_TEST_SUITE_P(Cas, Dates,
                         ::testing::Values(CasDates { 5, 3, 2004, 5, 3, 2004, 0 }, CasDates { 5, 3, 2004, 6, 3, 2004, 1 },
                                           CasDates { 5, 3, 2004, 4, 3, 2004, -1 },
                                           CasDates { 31, 12, 2003, 1, 1, 2004, 1 },
                                           CasDates { 1, 1, 2005, 31, 12, 2004, -1 },
                                           CasDates { 40, 3, 2004, 31, 3, 2004, -1 },
                                           CasDates { 1, 13, 2004, 31, 12, 2004, -1 },
                                           CasDates { 1, 1, 99999, 1, 1, 2004, -1 }));

TEST(CritereDateTest, ReadsTheTypedNumbersAndAppliesTheChoice)
{
    // The fields are the ticked box, the typed day, month and year, then Choix; " 3" with a
    // leading blank still reads as 3.
    CritereDate c { true, QStringLiteral("05"), QStringLiteral(" 3"), QStringLiteral("2004"), 1 };
    // Choix 1 passes only the typed day; Choix 0 passes only later days (the 6th passes, the 5th
    // fails); Choix 2 passes earlier days.
    EXPECT_TRUE(c.Passe(QDate(2004, 3, 5)));
    EXPECT_FALSE(c.Passe(QDate(2004, 3, 6)));
    c.Choix = 0;
    EXPECT_TRUE(c.Passe(QDate(2004, 3, 6)));
    EXPECT_FALSE(c.Passe(QDate(2004, 3, 5)));
    c.Choix = 2;
    EXPECT_TRUE(c.Passe(QDate(2004, 3, 4)));
    // A day 40 makes every day of the same month earlier; letters read as 0.
    c.JJ = QStringLiteral("40");
    EXPECT_TRUE(c.Passe(QDate(2004, 3, 31)));
    c.JJ = QStringLiteral("abc");
    c.Choix = 0;
    // "abc" reads as 0, so the typed date becomes 0/3/2004; under Choix 0 the 1st of March is
    // later, so it passes.
    EXPECT_TRUE(c.Passe(QDate(2004, 3, 1)));
    // A typed decimal is cut to its whole part, and a huge value is capped at 1e15.
    EXPECT_EQ(ValeurDateTapee(QStringLiteral("2.5")), 2);
    EXPECT_EQ(ValeurDateTapee(QStringLiteral("1e300")), int64_t(1e15));
}

// ---- Examining documents ----

class Examen : public ::testing::Test {
protected:
    // Each test gets its own temporary folder, which is removed with the fixture.
    QString Chemin(const QString& nom) const { return dossier.filePath(nom); }
    QTemporaryDir dossier;
};

TEST_F(Examen, ADocumentGivesItsProjectTextsSizeAndDate)
{
    const QString f = EcrireDocument(Chemin(QStringLiteral("a.tvd")),
                                     { QStringLiteral("Jean Dupont"), QStringLiteral("ACME"), QStringLiteral("Alim"),
                                       QStringLiteral("Carte 1"), QStringLiteral("12/03/2024"), QStringLiteral("1.2") });
    Dater(f, QDate(2004, 3, 5));
    // Empty criteria accept any readable document, so the returned line shows every extracted
    // field.
    const auto l = ExaminerDocument(f, {});
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Auteur, QStringLiteral("Jean Dupont"));
    EXPECT_EQ(l->Organisation, QStringLiteral("ACME"));
    EXPECT_EQ(l->Projet, QStringLiteral("Alim"));
    EXPECT_EQ(l->Carte, QStringLiteral("Carte 1"));
    EXPECT_EQ(l->DateInterne, QStringLiteral("12/03/2024"));
    // The Version column joins the document's own version text with its kind and format number.
    EXPECT_EQ(l->Version, QStringLiteral("1.2 (TVD v3)"));
    EXPECT_EQ(l->Fichier, f);
    // The file date is the modification date set by Dater, shown as day/month/year.
    EXPECT_EQ(l->DateFichier, QStringLiteral("05/03/2004"));
    // A file under 1024 bytes shows its exact size in bytes.
    EXPECT_EQ(l->TailleFichier, QString::number(QFileInfo(f).size()) + QStringLiteral(" o"));
}

TEST_F(Examen, AnyFormatVersionIsListedWithItsNumber)
{
    const auto l = ExaminerDocument(EcrireDocument(Chemin(QStringLiteral("v7.tvd")), {}, 7), {});
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Version, QStringLiteral("1.0 (TVD v7)"));
}

TEST_F(Examen, FilesThatAreNotDocumentsAreLeftOutSilently)
{
    Ecrire(Chemin(QStringLiteral("autre.tvd")), "\"AUTRE\",\"TVD\",3\r\n0\r\n\r\n");
    Ecrire(Chemin(QStringLiteral("lib.tvd")), kBibliotheque);
    Ecrire(Chemin(QStringLiteral("vide.tvd")), "");
    // Ends within its project texts.
    Ecrire(Chemin(QStringLiteral("coupe.tvd")), "\"TAVRIN\",\"TVD\",3\r\n3\r\nabc\r\n12\r\nabc\r\n");
    // Another family, a library header, an empty file, texts cut short and a missing path each
    // give no line rather than an error.
    for (const char* nom : { "autre.tvd", "lib.tvd", "vide.tvd", "coupe.tvd", "absent.tvd" })
        EXPECT_FALSE(ExaminerDocument(Chemin(QString::fromLatin1(nom)), {})) << nom;
}

TEST_F(Examen, EveryTickedCriterionMustHold)
{
    const QString f = EcrireDocument(Chemin(QStringLiteral("a.tvd")),
                                     { QStringLiteral("Dupont"), QStringLiteral("ACME"), QStringLiteral("Alim"),
                                       QStringLiteral("B1") });
    CriteresDocuments c;
    // Each ticked criterion must hold on its own field; here "dup" occurs in "Dupont".
    c.Auteur = { true, QStringLiteral("dup"), false };
    EXPECT_TRUE(ExaminerDocument(f, c));
    // "b2" does not occur in "B1", so the whole document is refused even though the author still
    // matches.
    c.Carte = { true, QStringLiteral("b2"), false };
    EXPECT_FALSE(ExaminerDocument(f, c));
    // Whole-field "b1" and "acme" match "B1" and "ACME" because case is ignored; "LI" occurs in
    // "Alim".
    c.Carte = { true, QStringLiteral("b1"), true };
    c.Organisation = { true, QStringLiteral("acme"), true };
    c.Projet = { true, QStringLiteral("LI"), false };
    EXPECT_TRUE(ExaminerDocument(f, c));
    // A criterion counts through its box alone.
    c.Auteur = { false, QStringLiteral("zzz"), true };
    EXPECT_TRUE(ExaminerDocument(f, c));
    Dater(f, QDate(2004, 3, 5));
    // The file's date is 5/3/2004 itself; Choix 0 asks for a later day and fails, while Choix 1
    // asks for that exact day and passes.
    c.Date = { true, QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("2004"), 0 };
    EXPECT_FALSE(ExaminerDocument(f, c));
    c.Date.Choix = 1;
    EXPECT_TRUE(ExaminerDocument(f, c));
}

TEST_F(Examen, AnEmptyCriterionTextListsDocumentsWhoseFieldIsNotEmpty)
{
    CriteresDocuments c;
    // A ticked criterion with empty text in occurrence mode accepts only a non-empty field,
    // following the Correspond rule for an empty text.
    c.Organisation = { true, QString(), false };
    Projet p;
    p.Organisation = QStringLiteral("X");
    EXPECT_TRUE(ExaminerDocument(EcrireDocument(Chemin(QStringLiteral("a.tvd")), p), c));
    EXPECT_FALSE(ExaminerDocument(EcrireDocument(Chemin(QStringLiteral("b.tvd")), {}), c));
}

TEST_F(Examen, ALargeDocumentIsReadPastItsFirstBlockWhenATextNeedsIt)
{
    // The third text (organisation) lies well beyond the first block read.
    Projet p;
    p.Auteur = QString(32000, QLatin1Char('a'));
    p.Organisation = QString(32000, QLatin1Char('b')) + QStringLiteral("ACME");
    p.NomProjet = QString(10000, QLatin1Char('c'));
    p.Carte = QStringLiteral("fin");
    const QString f = EcrireDocument(Chemin(QStringLiteral("gros.tvd")), p);
    CriteresDocuments c;
    c.Organisation = { true, QStringLiteral("acme"), false };
    const auto l = ExaminerDocument(f, c);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Carte, QStringLiteral("fin"));
    // The organisation is read whole (32000 'b' plus "ACME"), and the board after the
    // 10000-character project name is still reached.
    EXPECT_EQ(l->Organisation.size(), 32004);
}

// ---- Examining libraries ----

TEST_F(Examen, ALibraryIsListedByItsHeaderAloneWhenNoTypeCriterionIsTicked)
{
    // The body is damaged, but nothing of it is needed.
    Ecrire(Chemin(QStringLiteral("a.tvt")), "\"TAVRIN\",\"TVT\",1\r\nrien\r\n");
    // Family TAVRIN but kind TVD, so this file is not a library.
    Ecrire(Chemin(QStringLiteral("b.tvt")), "\"TAVRIN\",\"TVD\",1\r\n0\r\n");
    const auto l = ExaminerBibliotheque(Chemin(QStringLiteral("a.tvt")), {});
    ASSERT_TRUE(l);
    // A library's line leaves the document-only columns such as Projet and Version empty.
    EXPECT_TRUE(l->Projet.isEmpty() && l->Version.isEmpty());
    EXPECT_EQ(l->Fichier, Chemin(QStringLiteral("a.tvt")));
    EXPECT_FALSE(ExaminerBibliotheque(Chemin(QStringLiteral("b.tvt")), {}));
    CriteresBibliotheques c;
    // Ticking the name criterion forces the body to be read, and the damaged body then refuses the
    // file.
    c.ID = { true, QStringLiteral("x"), false };
    EXPECT_FALSE(ExaminerBibliotheque(Chemin(QStringLiteral("a.tvt")), c));
}

// ParNom and ParCategorie tick the two criteria; Nom and Categorie are their texts; NomEntier asks
// for a whole name; Attendu is the expected outcome.
struct CasType {
    bool ParNom;
    const char* Nom;
    bool NomEntier;
    bool ParCategorie;
    const char* Categorie;
    bool Attendu;
};
class TypeBibliotheque : public ::testing::TestWithParam<CasType> {};
TEST_P(TypeBibliotheque, OneTypeMustMatchNameAndCategory)
{
    QTemporaryDir d;
    const QString f = d.filePath(QStringLiteral("lib.tvt"));
    Ecrire(f, kBibliotheque);
    const CasType& p = GetParam();
    CriteresBibliotheques c;
    c.ID = { p.ParNom, QString::fromLatin1(p.Nom), p.NomEntier };
    // The category criterion is always tested in occurrence mode here.
    c.Categorie = { p.ParCategorie, QString::fromLatin1(p.Categorie), false };
    EXPECT_EQ(bool(ExaminerBibliotheque(f, c)), p.Attendu);
}
// Either the French or the English name may match. Both criteria must hold on the same type, so a
// resistor name paired with the strap's category fails, and an unknown name fails.
INSTANTIATE_TEST_SUITE_P(Cas, TypeBibliotheque,
                         ::testing::Values(
                             // The second type, after a first one with solids, pads and pins.
                             CasType { true, "pont", false, false, "", true },
                             // Through the English name only.
                             CasType { true, "wire", false, false, "", true },
                             CasType { true, "wire bridge", true, false, "", true },
                             CasType { true, "wire", true, false, "", false },
                             CasType { false, "", false, true, "bridges", true },
                             CasType { true, "resistor", false, true, "resist", true },
                             // Name of one type, category of the other: no single type holds both.
                             CasType { true, "resistor", false, true, "bridges", false },
                             CasType { true, "capa", false, false, "", false }));

TEST_F(Examen, ALibraryThatBreaksInsideItsTypesIsLeftOut)
{
    QByteArray coupe = kBibliotheque;
    // Replaces a number in the first type's second pin with a word, breaking that line.
    coupe.replace("2,125,0,48", "2,125,zero,48");
    Ecrire(Chemin(QStringLiteral("abime.tvt")), coupe);
    CriteresBibliotheques c;
    c.ID = { true, QStringLiteral("pont"), false };
    EXPECT_FALSE(ExaminerBibliotheque(Chemin(QStringLiteral("abime.tvt")), c));
    // The fault lies in the first type's pins: a type is read whole before it is tested.
    c.ID = { true, QStringLiteral("resist"), false };
    EXPECT_FALSE(ExaminerBibliotheque(Chemin(QStringLiteral("abime.tvt")), c));
    // The same criterion passes on the intact library, so the refusal came from the damage alone.
    Ecrire(Chemin(QStringLiteral("ok.tvt")), kBibliotheque);
    EXPECT_TRUE(ExaminerBibliotheque(Chemin(QStringLiteral("ok.tvt")), c));
}

// ---- The walk ----

class Parcours : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tree has two top-level documents named with different cases, nested folders, a
        // hidden folder and hidden file, a .tvt outside the pattern, and one .tvd that is not a
        // document; the expected results leave out the hidden entries and the non-documents.
        for (const char* nom : { "b.tvd", "A.TVD", "sous/c.tvd", "sous/profond/d.tvd", "autre/e.tvd", ".cache/f.tvd",
                                 ".g.tvd", "h.tvt" })
            EcrireDocument(racine.filePath(QString::fromLatin1(nom)), {});
        Ecrire(racine.filePath(QStringLiteral("pas-un-document.tvd")), "bonjour\r\n");
    }
    ListeResultats Chercher(const QString& chemin) const
    {
        ListeResultats r;
        RechercherDossier(chemin, QStringLiteral("*.tvd"),
                          [](const QString& f) { return ExaminerDocument(f, {}); }, r);
        return r;
    }
    QTemporaryDir racine;
};

TEST_F(Parcours, FilesInNameOrderThenSubFoldersDepthFirst)
{
    // Each folder's files come before its subfolders, and "autre" comes before "sous"; "A.TVD"
    // matches "*.tvd", so the extension match ignores case.
    const QStringList attendu { QStringLiteral("A.TVD"), QStringLiteral("b.tvd"), QStringLiteral("autre/e.tvd"),
                                QStringLiteral("sous/c.tvd"), QStringLiteral("sous/profond/d.tvd") };
    EXPECT_EQ(Fichiers(Chercher(racine.path()), racine.path()), attendu);
    // A trailing slash on the start folder changes nothing.
    EXPECT_EQ(Fichiers(Chercher(racine.path() + QLatin1Char('/')), racine.path()), attendu);
    EXPECT_EQ(Fichiers(Chercher(racine.filePath(QStringLiteral("sous"))), racine.path()),
              (QStringList { QStringLiteral("sous/c.tvd"), QStringLiteral("sous/profond/d.tvd") }));
}

TEST_F(Parcours, LinksToFoldersAreNotFollowedSoALoopEnds)
{
    // A link inside "sous" back to the root would loop forever if followed; the second link would
    // list "e.tvd" twice.
    ASSERT_TRUE(QFile::link(racine.path(), racine.filePath(QStringLiteral("sous/boucle"))));
    ASSERT_TRUE(QFile::link(racine.filePath(QStringLiteral("autre")), racine.filePath(QStringLiteral("lien"))));
    // Still the five files, so neither link was followed.
    EXPECT_EQ(Chercher(racine.path()).size(), 5u);
}

TEST_F(Parcours, AMissingFolderFindsNothing)
{
    EXPECT_TRUE(Chercher(racine.filePath(QStringLiteral("absent"))).empty());
}

TEST_F(Parcours, EveryDriveSkipsRootsThatCannotBeListedOrAreEmpty)
{
    QTemporaryDir vide;
    ListeResultats r;
    // Roots are searched in list order, so "sous" results come before "autre"; the missing root
    // and the empty root add nothing.
    RechercherDisques({ racine.filePath(QStringLiteral("absent")), vide.path(), racine.filePath(QStringLiteral("sous")),
                        racine.filePath(QStringLiteral("autre")) },
                      QStringLiteral("*.tvd"), [](const QString& f) { return ExaminerDocument(f, {}); }, r);
    EXPECT_EQ(Fichiers(r, racine.path()), (QStringList { QStringLiteral("sous/c.tvd"), QStringLiteral("sous/profond/d.tvd"),
                                                        QStringLiteral("autre/e.tvd") }));
}

// ---- The list ----

TEST(ListeColonnes, WidthsComeFromTheLongestTextAndLinesPadTwoBlanks)
{
    // The library columns are file, date and size, in that order.
    const std::vector<Colonne>& c = ColonnesBibliotheques();
    ListeResultats r(2);
    r[0].Fichier = QString(120, QLatin1Char('x'));
    r[0].DateFichier = QStringLiteral("05/03/2004");
    r[0].TailleFichier = QStringLiteral("3 o");
    r[1].Fichier = QStringLiteral("/a.tvt");
    r[1].DateFichier = QStringLiteral("06/03/2004");
    r[1].TailleFichier = QStringLiteral("1.00 Ko");
    const QStringList entetes { QStringLiteral("File"), QStringLiteral("A long date heading"), QStringLiteral("Size") };
    const std::vector<int> l = LargeursColonnes(c, entetes, r);
    // Only the columns before the last get a width: 120 from the longest file name, and 19 from
    // the date heading, which is longer than any date.
    EXPECT_EQ(l, (std::vector<int> { 120, 19 }));
    // "File" is padded to 120 characters plus two blanks, giving 118 spaces; the date heading
    // fills its 19 characters and is followed by two blanks.
    EXPECT_EQ(LigneColonnes(entetes, l), QStringLiteral("File") + QString(118, QLatin1Char(' ')) +
                                             QStringLiteral("A long date heading  Size"));
    // "/a.tvt" takes 6 of 120 characters, so 114 pad plus 2 gives 116 spaces; "06/03/2004" takes
    // 10 of 19, so 9 plus 2 gives 11.
    EXPECT_EQ(LigneColonnes(TextesLigne(c, r[1]), l), QStringLiteral("/a.tvt") + QString(116, QLatin1Char(' ')) +
                                                          QStringLiteral("06/03/2004") + QString(11, QLatin1Char(' ')) +
                                                          QStringLiteral("1.00 Ko"));
    // A column narrower than its text (a heading that grew) still leaves two blanks.
    EXPECT_EQ(LigneColonnes({ QStringLiteral("abcd"), QStringLiteral("e") }, { 2 }), QStringLiteral("abcd  e"));
}

TEST(ListeColonnes, DocumentsSortByProjectThenBoardOnCharacterCodes)
{
    ListeResultats r(4);
    r[0].Projet = QStringLiteral("alpha"), r[0].Carte = QStringLiteral("A");
    r[1].Projet = QStringLiteral("Alpha"), r[1].Carte = QStringLiteral("B");
    r[2].Projet = QStringLiteral("AB"), r[2].Carte = QStringLiteral("C");
    r[3].Projet = QStringLiteral("A"), r[3].Carte = QStringLiteral("BC");
    // OrdreResultats returns indices into the list, not the lines themselves.
    const std::vector<int> o = OrdreResultats(r);
    ASSERT_EQ(o.size(), 4u);
    // AB+C and A+BC have the same key: either order, but before the others.
    EXPECT_TRUE((o[0] == 2 && o[1] == 3) || (o[0] == 3 && o[1] == 2));
    // Sorting by character code puts uppercase before lowercase: "AlphaB" comes before "alphaA",
    // and "ABC" before both because 'B' is below 'l'.
    EXPECT_EQ(o[2], 1);
    EXPECT_EQ(o[3], 0);
}

TEST(ListeColonnes, TheFolderOfAFileAtTheRootIsTheRoot)
{
    // A file at the root gives "/" rather than an empty folder; elsewhere the trailing slash is
    // dropped.
    EXPECT_EQ(DossierFichier(QStringLiteral("/a.tvd")), QStringLiteral("/"));
    EXPECT_EQ(DossierFichier(QStringLiteral("/home/u/b.tvd")), QStringLiteral("/home/u"));
}
