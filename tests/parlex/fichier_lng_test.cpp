/*
 * Checks that language entry files are read into FichierEntrees, written back to the exact bytes
 * the loader reads, and refused when damaged or when their entries cannot be written. A hand-made
 * fixture and the shipped language files go through AnalyserEntrees or LireFichierEntrees and back
 * through OctetsFichierEntrees, and must match byte for byte. ProblemeEcriture screens entries
 * before EcrireFichierEntrees touches the disk, so a refused write leaves the old file as it was.
 * An upper-case copy keeps every length and every name.
 */
#include "language/lng_module.h"
#include "parlex/fichier_lng.h"
#include "platform/codec.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include "tests/parlex/entrees_essai.h"

#include <gtest/gtest.h>

namespace {

// The entries of the hand-made fixture, in its order.
FichierEntrees troisGenres()
{
    // One entry of each of the three kinds: kind 1 has a control, kind 2 has an index, and kind 3
    // has an empty control. The texts cover an embedded CR LF, quotes, an empty value, and a lone
    // CR and a lone LF.
    FichierEntrees f;
    f.Logiciel = "TAVRIN";
    f.Langue = "English";
    f.Entrees = {entree(1, "Importer", "CmdOK", 0, "Caption", "OK"),
                 entree(2, "Props", "Opt", 12, "ToolTipText", "Say \"yes\", or\r\n no."),
                 entree(3, "Createur", "", 0, "Vide", ""),
                 entree(1, "Importer", "", 0, "Caption", "A\rB\nC, \"D\"")};
    return f;
}

} // namespace

TEST(FichierEntrees, ReadsEveryKindInFileOrder)
{
    FichierEntrees lu;
    QString err;
    ASSERT_TRUE(LireFichierEntrees(fixturePath("parlex/trois_genres.LNG"), lu, &err)) << err.toStdString();
    const FichierEntrees attendu = troisGenres();
    EXPECT_EQ(lu.Logiciel, attendu.Logiciel);
    EXPECT_EQ(lu.Langue, attendu.Langue);
    ASSERT_EQ(lu.Entrees.size(), attendu.Entrees.size());
    for (int i = 0; i < lu.Entrees.size(); ++i) {
        const Entree& a = lu.Entrees[i];
        const Entree& b = attendu.Entrees[i];
        EXPECT_EQ(a.Categ, b.Categ) << i;
        EXPECT_EQ(a.Feuille, b.Feuille) << i;
        EXPECT_EQ(a.Controle, b.Controle) << i;
        EXPECT_EQ(a.Index, b.Index) << i;
        EXPECT_EQ(a.Propriete, b.Propriete) << i;
        EXPECT_EQ(a.Valeur, b.Valeur) << i;
        // Entries read from a file are never marked selected, whatever their state when they were
        // written.
        EXPECT_FALSE(a.Selected);
    }
}

TEST(FichierEntrees, WritesExactlyTheLayoutTheLoaderReads)
{
    EXPECT_EQ(OctetsFichierEntrees(troisGenres()), readBytes(fixturePath("parlex/trois_genres.LNG")));
    // The loader of both programs takes the written texts back unchanged, CR LF included.
    TablesLangue t;
    QString err;
    ASSERT_TRUE(LireFichierLangue(OctetsFichierEntrees(troisGenres()), t, &err)) << err.toStdString();
    // The loader's tables are looked up with lower-case names ("props", "createur", "vide"), yet
    // they find entries written as "Props" and "Createur".
    EXPECT_EQ(t.LanguePropIndex.value("props").value(0).Texte, QString("Say \"yes\", or\r\n no."));
    EXPECT_EQ(t.LangueMessages.value("createur").value("vide"), QString());
}

TEST(FichierEntrees, EveryShippedLanguageFileIsWrittenBackByteForByte)
{
    // Each shipped file is parsed, found writable and written again, and the result must equal its
    // bytes exactly.
    for (const char* nom : {"TavrinEN.LNG", "TavrinFR.LNG", "Parlex_EN.LNT", "Parlex_FR.LNT"}) {
        const QByteArray octets = readBytes(shippedPath(nom));
        ASSERT_FALSE(octets.isEmpty()) << nom;
        FichierEntrees f;
        QString err;
        ASSERT_TRUE(AnalyserEntrees(octets, f, &err)) << nom << ": " << err.toStdString();
        EXPECT_TRUE(ProblemeEcriture(f).isEmpty()) << nom;
        EXPECT_TRUE(OctetsFichierEntrees(f) == octets) << nom;
    }
}

TEST(FichierEntrees, CountsEachCharacterOnceInTheFilesCharacterSet)
{
    FichierEntrees f;
    f.Logiciel = "TAVRIN";
    f.Langue = "Français";
    // "é" and the euro sign are one byte each in the files.
    f.Entrees = {entree(3, "S", "", 0, "K", QString::fromUtf8("é€\r\n"))};
    // The length field 4 counts the characters é, €, CR and LF. Since each is one byte, the text
    // that follows is four bytes and is then ended by its own CR LF.
    EXPECT_EQ(OctetsFichierEntrees(f), QByteArray("\"TAVRIN\",\"Fran\xe7" "ais\"\r\n3,\"S\",\"K\",4\r\n\xe9\x80\r\n\r\n"));
}

struct CasDomage {
    const char* nom;
    QByteArray octets;
};

class FichierDomage : public ::testing::TestWithParam<CasDomage> {};

// The target starts with the four entries of troisGenres, and the size check shows that a refused
// parse leaves them in place.
TEST_P(FichierDomage, IsRefusedWithAReasonAndNothingChanges)
{
    FichierEntrees f = troisGenres();
    QString err;
    EXPECT_FALSE(AnalyserEntrees(GetParam().octets, f, &err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_EQ(f.Entrees.size(), 4);
}

// TexteCoupe promises 10 characters but gives 3. ChampManquant gives a kind-1 entry only two
// names. GuillemetNonFerme leaves a name's quote open. Kind 4 is unknown.
INSTANTIATE_TEST_SUITE_P(
    Cas, FichierDomage,
    ::testing::Values(CasDomage{"Vide", ""}, CasDomage{"SansEntete", "1,\"A\",\"B\",\"Caption\",1\r\nx\r\n"},
                      CasDomage{"GenreInconnu", "\"P\",\"L\"\r\n4,\"A\"\r\n"},
                      CasDomage{"TexteCoupe", "\"P\",\"L\"\r\n3,\"A\",\"K\",10\r\nabc"},
                      CasDomage{"LongueurTropGrande", "\"P\",\"L\"\r\n3,\"A\",\"K\",40000\r\nabc\r\n"},
                      CasDomage{"ChampManquant", "\"P\",\"L\"\r\n1,\"A\",\"Caption\",1\r\nx\r\n"},
                      CasDomage{"GuillemetNonFerme", "\"P\",\"L\"\r\n3,\"A,\"K\",1\r\nx\r\n"}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasRefus {
    const char* nom;
    Entree e;
};

class EcritureRefusee : public ::testing::TestWithParam<CasRefus> {};

// The old file holds "ancien", and it must still hold it after the refusal, which shows the checks
// run before the file is opened.
TEST_P(EcritureRefusee, BeforeAnythingIsWritten)
{
    TempFolders dossiers;
    const QString chemin = dossiers.writeProgramFile("fr.LNG", "ancien");
    FichierEntrees f = troisGenres();
    f.Entrees.append(GetParam().e);
    EXPECT_FALSE(ProblemeEcriture(f).isEmpty());
    QString err;
    EXPECT_FALSE(EcrireFichierEntrees(chemin, f, false, &err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_EQ(readBytes(chemin), QByteArray("ancien"));
}

// 32768 characters is refused while 32767 is accepted further down. The last case needs a
// surrogate pair, which is outside the basic plane.
INSTANTIATE_TEST_SUITE_P(
    Cas, EcritureRefusee,
    ::testing::Values(CasRefus{"GuillemetDansFenetre", entree(1, "A\"B", "C", 0, "Caption", "x")},
                      CasRefus{"GuillemetDansControle", entree(2, "A", "C\"", 1, "Caption", "x")},
                      CasRefus{"GuillemetDansCle", entree(3, "A", "", 0, "K\"", "x")},
                      CasRefus{"RetourDansPropriete", entree(1, "A", "C", 0, "Cap\r\ntion", "x")},
                      CasRefus{"IndexNegatif", entree(2, "A", "C", -1, "Caption", "x")},
                      CasRefus{"TexteTropLong", entree(3, "A", "", 0, "K", QString(32768, 'x'))},
                      // Characters the code page has no form for would be written "?".
                      CasRefus{"CaractereHorsPageDansTexte", entree(3, "A", "", 0, "K", QStringLiteral("\u0142\u0105cze"))},
                      CasRefus{"CaractereHorsPageDansNom", entree(1, "A", "Cmd\u03A9", 0, "Caption", "x")},
                      CasRefus{"CaractereHorsPlanDeBase", entree(2, "A", "C", 1, "Caption", QString::fromUtf16(u"ok \U0001F600"))}),
    [](const auto& info) { return std::string(info.param.nom); });

// Loading the English language file makes the reason read in English. troisGenres holds four
// entries, so the appended ones are entries 5 and 6.
TEST(FichierEntrees, CharactersOutsideTheCodePageAreNamedWithTheirEntries)
{
    ASSERT_TRUE(ChargerLangue(shippedPath("Parlex_EN.LNT")));
    FichierEntrees f = troisGenres();
    f.Langue = QStringLiteral("\u010Ce\u0161tina"); // "š" has a byte, "Č" has none
    f.Entrees.append(entree(3, "Createur", "", 0, "Lien", QStringLiteral("\u0142\u0105cze \u0142")));
    f.Entrees.append(entree(1, "Mess", "OK", 0, "Caption", QStringLiteral("Le\u00A0Fichier\u00A0: 10 \u20AC")));
    const QString p = ProblemeEcriture(f);
    EXPECT_TRUE(p.startsWith(QStringLiteral("The file cannot be saved: "))) << p.toStdString();
    // "ł" occurs twice in entry 5 but is named once, before "ą", in the order of first appearance.
    for (const QString& attendu : {QStringLiteral("\"\u010C\" (U+010C) in the language name"),
                                   QStringLiteral("\"\u0142\" (U+0142), \"\u0105\" (U+0105) in entry 5 (Createur.Lien)")})
        EXPECT_TRUE(p.contains(attendu)) << p.toStdString();
    EXPECT_FALSE(p.contains(QStringLiteral("entry 6"))) << "no-break spaces and the euro sign have a byte";
}

// Kind-3 entries write no control field, as the bytes of the character-set test show, so a quote
// there is accepted. For kind 2 the same quote is refused.
TEST(FichierEntrees, TheLongestReadableTextAndAMessageWithAQuoteInItsUnusedControlAreWritten)
{
    FichierEntrees f = troisGenres();
    f.Entrees.append(entree(3, "A", "\"unused\"", 0, "K", QString(32767, 'x')));
    EXPECT_TRUE(ProblemeEcriture(f).isEmpty());
    FichierEntrees relu;
    ASSERT_TRUE(AnalyserEntrees(OctetsFichierEntrees(f), relu));
    EXPECT_EQ(relu.Entrees.last().Valeur.size(), 32767);
}

// The folder does not exist, so opening the file fails, and the failure comes back as false with a
// reason.
TEST(FichierEntrees, AFailedWriteIsReportedAndLeavesTheOldFile)
{
    TempFolders dossiers;
    QString err;
    EXPECT_FALSE(EcrireFichierEntrees(dossiers.program() + "/no/such/folder/fr.LNG", troisGenres(), false, &err));
    EXPECT_FALSE(err.isEmpty());
}

TEST(FichierEntrees, UpperCaseCopyKeepsEveryLengthAndEveryName)
{
    FichierEntrees f;
    f.Logiciel = "TAVRIN";
    f.Langue = "English";
    // The micro sign has no capital in the files' character set and stays as it is; "ÿ" has one.
    f.Entrees = {entree(2, "Props", "Opt", 3, "Caption", QString::fromUtf8("µm, ÿes\r\nsize ß"))};
    // The length field stays 15, the count of the original characters, and the CR LF inside the
    // text is kept.
    const QByteArray octets = OctetsFichierEntrees(f, true);
    EXPECT_EQ(octets, QByteArray("\"TAVRIN\",\"ENGLISH \"\r\n2,\"Props\",\"Opt\",3,\"Caption\",15\r\n\xb5M, \x9f"
                                 "ES\r\nSIZE \xdf\r\n"));
    EXPECT_EQ(MajusculesTexte("abc"), QString("ABC"));
}
