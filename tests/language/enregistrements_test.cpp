/*
 * Checks the records format from both ends. EcrivainEnregistrements builds records of quoted
 * texts, numbers, Booleans, dates and long texts, either in memory or for a path, and Terminer
 * replaces that file only when every field could be written. LecteurEnregistrements reads the same
 * fields back in order, from a path or from bytes plus a name used in messages. The reader stops
 * at its first failure and keeps its code, its line and a message naming the file and quoting what
 * it found, so each damage case only checks that first field. Headers are checked through
 * VersionFichier, whose refusals appear in a form that ScriptedAnswers answers, and through a
 * FamilleFichiers carrying another product word.
 */
#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "platform/files.h"
#include "platform/form.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using Code = LecteurEnregistrements::CodeErreur;

namespace {

// Loads the English language file before each test, because many tests compare whole messages or
// their English wording. Tests that switch to French do it inside their own body, after this SetUp
// has run.
class Enregistrements : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG"))); }
};

// ---- Field forms, byte for byte ----

// The fixture holds every field form: a text with an accented character, negative
// integers, .5, exponents both ways, Booleans, single-precision values, a date, a long text
// of 0 characters and one holding double quotes and a line break, and the integer limits.
void EcrireChamps(EcrivainEnregistrements& f)
{
    // The kind is passed in lower case on purpose; the header record comes out upper case, as the
    // Versions tests show, and the reader reads it back as version 3 of "TVD".
    EnteteFichier(f, QStringLiteral("tvd"));
    // The accented character must become its single Windows-1252 byte for the byte-for-byte
    // comparison with the fixture to hold.
    f.EcrireTexte(QStringLiteral("Résistance 1/4 W"));
    f.EcrireEntier(-12);
    f.EcrireLong(-70000);
    f.EcrireReel(0.5);
    f.EcrireReel(-1.5e-5);
    f.EcrireBooleen(true);
    f.EcrireBooleen(false);
    f.FinLigne();
    // Whole, fractional, zero, negative, large and small values, each taking a different branch of
    // the point or exponent form.
    for (double v : {1e15, 123456.75, 0.0, -0.25, 2.5e20, 0.0001})
        f.EcrireReel(v);
    f.FinLigne();
    // 12345680.0f and 1234567.0f sit on either side of the point where single precision switches
    // to the exponent form (see the FormesNombres table).
    for (float v : {0.12f, 12345680.0f, 1234567.0f, -3.5e-10f})
        f.EcrireSimple(v);
    f.FinLigne();
    f.EcrireDate(QDateTime(QDate(2017, 11, 6), QTime(13, 4, 2)));
    f.FinLigne();
    // The empty long text is followed by one holding quotes and a CR LF, which a short text may
    // not hold (see WriterRefusesFieldsThatCouldNotBeReadBack).
    f.EcrireTexteLong(QString());
    f.EcrireTexteLong(QStringLiteral("Il a dit \"oui\"\r\nfin."));
    f.EcrireTexte(QString());
    f.EcrireEntier(32767);
    f.EcrireEntier(-32768);
    f.EcrireLong(2147483647);
    // Written as -2147483647 - 1 because 2147483648 does not fit in int, so the literal
    // -2147483648 would be a negation applied to a wider type.
    f.EcrireLong(-2147483647 - 1);
}

// Terminer is what writes the file; on failure it returns false and Erreur gives the message
// streamed here.
TEST_F(Enregistrements, WriterProducesEveryFieldFormByteForByte)
{
    TempFolders dossiers;
    const QString chemin = QDir(dossiers.settings()).filePath(QStringLiteral("champs.dat"));
    EcrivainEnregistrements f(chemin);
    EcrireChamps(f);
    ASSERT_TRUE(f.Terminer()) << f.Erreur().toStdString();
    EXPECT_EQ(readBytes(chemin), readBytes(fixturePath(QStringLiteral("language/champs.dat"))));
}

TEST_F(Enregistrements, ReaderReadsEveryFieldFormBack)
{
    LecteurEnregistrements f(fixturePath(QStringLiteral("language/champs.dat")));
    EXPECT_EQ(VersionFichier(f, QStringLiteral("TVD"), true, true, true), 3);
    EXPECT_EQ(f.Ligne(), 2);

    QString texte;
    int16_t entier = 0;
    int32_t long32 = 0;
    double reel = 0;
    float simple = 0;
    bool booleen = false;
    ASSERT_TRUE(f.LireTexte(texte));
    EXPECT_EQ(texte, QStringLiteral("Résistance 1/4 W"));
    ASSERT_TRUE(f.LireEntier(entier));
    EXPECT_EQ(entier, -12);
    ASSERT_TRUE(f.LireLong(long32));
    EXPECT_EQ(long32, -70000);
    ASSERT_TRUE(f.LireReel(reel));
    EXPECT_EQ(reel, 0.5);
    ASSERT_TRUE(f.LireReel(reel));
    EXPECT_EQ(reel, -1.5e-5);
    ASSERT_TRUE(f.LireBooleen(booleen));
    EXPECT_TRUE(booleen);
    ASSERT_TRUE(f.LireBooleen(booleen));
    EXPECT_FALSE(booleen);
    EXPECT_TRUE(f.LireFinLigne());
    // No LireFinLigne comes between these reals and the singles that follow: a field read at a
    // record's end moves on to the next record by itself, while LireFinLigne checks that no field
    // is left.
    for (double attendu : {1e15, 123456.75, 0.0, -0.25, 2.5e20, 0.0001}) {
        ASSERT_TRUE(f.LireReel(reel));
        EXPECT_EQ(reel, attendu);
    }
    for (float attendu : {0.12f, 12345680.0f, 1234567.0f, -3.5e-10f}) {
        ASSERT_TRUE(f.LireSimple(simple));
        EXPECT_EQ(simple, attendu);
    }
    QDateTime date;
    ASSERT_TRUE(f.LireDate(date));
    EXPECT_EQ(date, QDateTime(QDate(2017, 11, 6), QTime(13, 4, 2)));
    // Filled first so the check below proves that an empty long text clears the target rather than
    // leaving it untouched.
    texte = QStringLiteral("not emptied");
    ASSERT_TRUE(f.LireTexteLong(texte));
    EXPECT_EQ(texte, QString());
    EXPECT_EQ(f.Ligne(), 8);
    ASSERT_TRUE(f.LireTexteLong(texte));
    EXPECT_EQ(texte, QStringLiteral("Il a dit \"oui\"\r\nfin."));
    EXPECT_EQ(f.Ligne(), 11);
    ASSERT_TRUE(f.LireTexte(texte));
    EXPECT_EQ(texte, QString());
    ASSERT_TRUE(f.LireEntier(entier));
    EXPECT_EQ(entier, 32767);
    ASSERT_TRUE(f.LireEntier(entier));
    EXPECT_EQ(entier, -32768);
    ASSERT_TRUE(f.LireLong(long32));
    EXPECT_EQ(long32, 2147483647);
    ASSERT_TRUE(f.LireLong(long32));
    EXPECT_EQ(long32, -2147483647 - 1);
    EXPECT_TRUE(f.LireFinLigne());
    EXPECT_TRUE(f.Fin());
    EXPECT_FALSE(f.EnErreur());
}

// One value with its expected double form and its expected single form. The single form is of
// float(valeur), so precision and range are those of float.
struct CasFormeEnregistrement {
    double valeur;
    const char* reel;   // double precision
    const char* simple; // the same value in single precision
};

class FormesNombres : public ::testing::TestWithParam<CasFormeEnregistrement> {};

// The cases show the rules. There is no zero before the point (".5"), and -0.0 gives "0". An
// exponent is upper case, signed and has at least two digits ("1E-05"). Singles keep about eight
// significant digits (39.37008) and use the exponent from 12345678 upwards. A double stays plain
// up to 15 digits, but 1e15 becomes "1E+15".
TEST_P(FormesNombres, WritesThePointFormWithoutLeadingZero)
{
    EXPECT_EQ(FormeReel(GetParam().valeur), QByteArray(GetParam().reel));
    EXPECT_EQ(FormeSimple(float(GetParam().valeur)), QByteArray(GetParam().simple));
}

// In the last case float(1e100) is infinite, and an infinite single is written as the largest
// float, as NonFiniteValuesStayReadable shows.
INSTANTIATE_TEST_SUITE_P(Table, FormesNombres,
                         ::testing::Values(CasFormeEnregistrement{0.5, ".5", ".5"}, CasFormeEnregistrement{-0.5, "-.5", "-.5"},
                                           CasFormeEnregistrement{0.0, "0", "0"}, CasFormeEnregistrement{-0.0, "0", "0"},
                                           CasFormeEnregistrement{3.0, "3", "3"}, CasFormeEnregistrement{-1250.0, "-1250", "-1250"},
                                           CasFormeEnregistrement{39.3700787401575, "39.3700787401575", "39.37008"},
                                           CasFormeEnregistrement{0.0001, ".0001", ".0001"},
                                           CasFormeEnregistrement{0.00001, "1E-05", "1E-05"},
                                           CasFormeEnregistrement{-1.5e-5, "-1.5E-05", "-1.5E-05"},
                                           CasFormeEnregistrement{1234567.0, "1234567", "1234567"},
                                           CasFormeEnregistrement{12345678.0, "12345678", "1.2345678E+07"},
                                           CasFormeEnregistrement{1e15, "1E+15", "1E+15"},
                                           CasFormeEnregistrement{123456789012345.0, "123456789012345", "1.2345679E+14"},
                                           CasFormeEnregistrement{1e100, "1E+100", "3.4028235E+38"}));

// NaN is written as 0 and an infinity as the largest finite value of its type and sign, so every
// written field still parses as a number.
TEST(FormesNombresLimites, NonFiniteValuesStayReadable)
{
    EXPECT_EQ(FormeReel(std::nan("")), QByteArray("0"));
    EXPECT_EQ(FormeReel(-std::numeric_limits<double>::infinity()), QByteArray("-1.7976931348623157E+308"));
    EXPECT_EQ(FormeSimple(std::numeric_limits<float>::infinity()), QByteArray("3.4028235E+38"));
}

// The fixed seed makes the 2000 cases the same on every run. Each record holds one double and one
// float.
TEST(FormesNombresLimites, RandomDoublesAndSinglesReadBackExactly)
{
    QRandomGenerator gen(12345);
    EcrivainEnregistrements e;
    std::vector<double> reels;
    std::vector<float> simples;
    for (int i = 0; i < 2000; ++i) {
        // Any bit pattern that is a finite number, so tiny, huge and subnormal values come up.
        double d;
        // Bit patterns are drawn again until finite, since NaN and infinities are not written as
        // themselves and could not round-trip.
        do {
            const quint64 bits = gen.generate64();
            std::memcpy(&d, &bits, sizeof d);
        } while (!std::isfinite(d));
        float s;
        do {
            const quint32 bits = gen.generate();
            std::memcpy(&s, &bits, sizeof s);
        } while (!std::isfinite(s));
        reels.push_back(d);
        simples.push_back(s);
        e.EcrireReel(d);
        e.EcrireSimple(s);
        e.FinLigne();
    }
    ASSERT_TRUE(e.Terminer());
    // Reads the writer's bytes directly; the name given only appears in messages.
    LecteurEnregistrements l(e.Octets(), QStringLiteral("aleatoire"));
    for (size_t i = 0; i < reels.size(); ++i) {
        // Starting at 1 rather than 0 means a read that left the target untouched would not pass
        // by chance for a zero case.
        double d = 1;
        float s = 1;
        ASSERT_TRUE(l.LireReel(d)) << l.Erreur().toStdString();
        ASSERT_TRUE(l.LireSimple(s)) << l.Erreur().toStdString();
        // Zero keeps its value, not its sign.
        EXPECT_EQ(d, reels[i]) << FormeReel(reels[i]).constData();
        EXPECT_EQ(s, simples[i]) << FormeSimple(simples[i]).constData();
    }
}

TEST_F(Enregistrements, ReaderAcceptsTheFormsOtherWritersUse)
{
    // Blanks around fields, a plus sign, "5.", a lower-case exponent and Booleans, LF line
    // ends, a date alone and a time alone.
    const QByteArray octets = "  +5 ,  5. ,1e3, \"a b\" ,#true#\n#2020-02-29#,#07:08:09#\n-.5E+1\r\n";
    LecteurEnregistrements f(octets, QStringLiteral("autres.dat"));
    int16_t i = 0;
    double a = 0, b = 0, c = 0;
    QString t;
    bool v = false;
    QDateTime d1, d2;
    ASSERT_TRUE(f.LireEntier(i));
    ASSERT_TRUE(f.LireReel(a));
    ASSERT_TRUE(f.LireReel(b));
    ASSERT_TRUE(f.LireTexte(t));
    ASSERT_TRUE(f.LireBooleen(v));
    // LireFinLigne accepts a bare LF as a line end.
    ASSERT_TRUE(f.LireFinLigne());
    ASSERT_TRUE(f.LireDate(d1));
    ASSERT_TRUE(f.LireDate(d2));
    ASSERT_TRUE(f.LireReel(c));
    EXPECT_EQ(i, 5);
    EXPECT_EQ(a, 5.0);
    EXPECT_EQ(b, 1000.0);
    EXPECT_EQ(t, QStringLiteral("a b"));
    EXPECT_TRUE(v);
    EXPECT_EQ(d1, QDateTime(QDate(2020, 2, 29), QTime(0, 0)));
    // A time alone gets 1899-12-30 as its date, while a date alone gets midnight.
    EXPECT_EQ(d2, QDateTime(QDate(1899, 12, 30), QTime(7, 8, 9)));
    EXPECT_EQ(c, -5.0);
    EXPECT_EQ(f.Ligne(), 4);
    EXPECT_TRUE(f.Fin());
}

TEST_F(Enregistrements, ANulInAQuotedTextIsABlankBothWays)
{
    // Only a damaged file holds one; the reader and the writer agree on the blank so that a
    // name compares the same before and after a save.
    LecteurEnregistrements f(QByteArray("\"a\0b\",\"\0\"\r\n", 11), QStringLiteral("nul.dat"));
    QString a, b;
    ASSERT_TRUE(f.LireTexte(a));
    ASSERT_TRUE(f.LireTexte(b));
    EXPECT_EQ(a, QStringLiteral("a b"));
    EXPECT_EQ(b, QStringLiteral(" "));

    EcrivainEnregistrements w;
    // The writer also turns the NUL of a short text into a blank, so the bytes match what the
    // reader above produced.
    w.EcrireTexte(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    w.FinLigne();
    ASSERT_TRUE(w.Terminer());
    EXPECT_EQ(w.Octets(), QByteArray("\"a b\"\r\n"));

    // A long text keeps its characters as they are, NUL included, both ways.
    EcrivainEnregistrements l;
    // No Terminer before Octets here; the long text's bytes are already there to be read back.
    l.EcrireTexteLong(QStringLiteral("x") + QChar(0));
    LecteurEnregistrements relu(l.Octets(), QStringLiteral("long.dat"));
    QString t;
    ASSERT_TRUE(relu.LireTexteLong(t));
    EXPECT_EQ(t, QStringLiteral("x") + QChar(0));
}

// ---- Damaged bodies: the first field that does not fit is named ----

using Lectures = std::function<void(LecteurEnregistrements&)>;

// One damaged input: its bytes, the reads made on it, and the code and line the first failure must
// leave.
struct CasDommage {
    const char* nom;
    QByteArray octets;
    Lectures lectures;
    Code code;
    int ligne;
};

// Lets gtest print a failing case by its name rather than by its bytes and function object.
void PrintTo(const CasDommage& c, std::ostream* os) { *os << c.nom; }

// Derives from the fixture so the language file is loaded before each case.
class Dommages : public Enregistrements, public ::testing::WithParamInterface<CasDommage> {};

// The reader's first failure sticks. Later reads return false, leave their targets as they were
// and keep the first code.
TEST_P(Dommages, FirstFieldThatDoesNotFitIsReportedWithItsLine)
{
    LecteurEnregistrements f(GetParam().octets, QStringLiteral("carte.tvd"));
    GetParam().lectures(f);
    EXPECT_EQ(f.Code(), GetParam().code);
    EXPECT_EQ(f.Ligne(), GetParam().ligne);
    EXPECT_TRUE(f.Erreur().contains(QStringLiteral("carte.tvd"))) << f.Erreur().toStdString();
    // Nothing reads after the first failure.
    int16_t i = 7;
    QString t = QStringLiteral("x");
    EXPECT_FALSE(f.LireEntier(i));
    EXPECT_FALSE(f.LireTexte(t));
    EXPECT_EQ(i, 7);
    EXPECT_EQ(t, QStringLiteral("x"));
    EXPECT_EQ(f.Code(), GetParam().code);
}

// Read results are ignored, because a failure on the k-th read makes every later read a no-op, and
// the case only checks what the first failure left behind.
Lectures Textes(int n)
{
    return [n](LecteurEnregistrements& f) {
        QString t;
        for (int k = 0; k < n; ++k)
            f.LireTexte(t);
    };
}
Lectures Entiers(int n)
{
    return [n](LecteurEnregistrements& f) {
        int16_t v;
        for (int k = 0; k < n; ++k)
            f.LireEntier(v);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Table, Dommages,
    ::testing::Values(
        CasDommage{"TextWithoutQuotes", "\"a\"\r\n12\r\n", Textes(2), Code::TexteAttendu, 2},
        CasDommage{"TextNotClosedOnItsLine", "\"abc\r\ndef\"\r\n", Textes(1), Code::TexteNonFerme, 1},
        CasDommage{"TextNotClosedAtEnd", "\"abc", Textes(1), Code::TexteNonFerme, 1},
        CasDommage{"WordForAnInteger", "1\r\n2,abc\r\n", Entiers(3), Code::NombreAttendu, 2},
        CasDommage{"EmptyField", "1,,2\r\n", Entiers(3), Code::NombreAttendu, 1},
        CasDommage{"FractionForAnInteger", "2.5\r\n", Entiers(1), Code::NombreAttendu, 1},
        CasDommage{"IntegerAbove16Bits", "32768\r\n", Entiers(1), Code::HorsLimites, 1},
        CasDommage{"IntegerBelow16Bits", "-32769\r\n", Entiers(1), Code::HorsLimites, 1},
        CasDommage{"LongAbove32Bits", "2147483648\r\n",
                   [](LecteurEnregistrements& f) {
                       // 2147483648 is one past the largest int32_t, so it is out of range rather
                       // than not a number.
                       int32_t v;
                       f.LireLong(v);
                   },
                   Code::HorsLimites, 1},
        CasDommage{"RealWithTwoPoints", "1.2.3\r\n",
                   [](LecteurEnregistrements& f) {
                       // A second point makes the field not a number at all, not a number out of
                       // range.
                       double v;
                       f.LireReel(v);
                   },
                   Code::NombreAttendu, 1},
        CasDommage{"RealBeyondDouble", "1E+999\r\n",
                   [](LecteurEnregistrements& f) {
                       double v;
                       f.LireReel(v);
                   },
                   Code::HorsLimites, 1},
        CasDommage{"RealBeyondSingle", "3.5E+38\r\n",
                   [](LecteurEnregistrements& f) {
                       // 3.5E+38 fits a double but passes the largest float (3.4028235E+38).
                       float v;
                       f.LireSimple(v);
                   },
                   Code::HorsLimites, 1},
        CasDommage{"BooleanInAnotherLanguage", "#VRAI#\r\n",
                   [](LecteurEnregistrements& f) {
                       // Only #TRUE# and #FALSE# are Booleans, whatever the letter case; a word in
                       // another language is not.
                       bool v;
                       f.LireBooleen(v);
                   },
                   Code::BooleenAttendu, 1},
        CasDommage{"ImpossibleDate", "#2017-13-01 00:00:00#\r\n",
                   [](LecteurEnregistrements& f) {
                       // The date field has the right shape, but month 13 cannot be built into a
                       // date.
                       QDateTime v;
                       f.LireDate(v);
                   },
                   Code::DateAttendue, 1},
        CasDommage{"TwoTextsWithoutComma", "\"a\" \"b\"\r\n", Textes(2), Code::SeparateurAttendu, 1},
        CasDommage{"FileEndsEarly", "\"a\"\r\n", Textes(2), Code::FinDeFichier, 2},
        CasDommage{"EmptyFile", "", Textes(1), Code::FinDeFichier, 1},
        CasDommage{"RecordLongerThanTheLayout", "1,2\r\n",
                   [](LecteurEnregistrements& f) {
                       int16_t v;
                       f.LireEntier(v);
                       f.LireFinLigne();
                   },
                   Code::FinLigneAttendue, 1},
        CasDommage{"LongTextCutShort", "\"h\"\r\n10\r\nabc\r\n",
                   [](LecteurEnregistrements& f) {
                       QString t;
                       f.LireTexte(t);
                       f.LireTexteLong(t);
                   },
                   Code::TexteLongCoupe, 3},
        CasDommage{"LongTextLongerThanItsLength", "3\r\nabcdef\r\n",
                   [](LecteurEnregistrements& f) {
                       QString t;
                       f.LireTexteLong(t);
                   },
                   Code::TexteLongCoupe, 2},
        CasDommage{"LongTextOfNegativeLength", "-1\r\n\r\n",
                   [](LecteurEnregistrements& f) {
                       QString t;
                       f.LireTexteLong(t);
                   },
                   Code::HorsLimites, 1},
        CasDommage{"LineCountGoesOnAfterALongText", "\"h\"\r\n5\r\na\r\nbc\r\nxyz\r\n",
                   [](LecteurEnregistrements& f) {
                       QString t;
                       int16_t v;
                       f.LireTexte(t);
                       f.LireTexteLong(t);
                       f.LireEntier(v);
                   },
                   Code::NombreAttendu, 5}),
    [](const ::testing::TestParamInfo<CasDommage>& i) { return std::string(i.param.nom); });

TEST_F(Enregistrements, DamageMessageNamesFileLineAndWhatWasFound)
{
    LecteurEnregistrements f(QByteArray("\"TAVRIN\",\"TVD\",3\r\n1\r\nabc\r\n"), QStringLiteral("/tmp/carte.tvd"));
    int16_t v;
    QString t;
    ASSERT_TRUE(f.LireTexte(t));
    f.LireTexte(t);
    f.LireEntier(v);
    f.LireEntier(v);
    EXPECT_FALSE(f.LireEntier(v));
    EXPECT_EQ(f.Erreur(), QStringLiteral("The file \"/tmp/carte.tvd\" is damaged at line 3: a number was expected. Found: abc"));
}

// The quote of what was found: raw bytes never reach the message, and it stays short.
struct CasCitation {
    const char* nom;
    // Comes from the message after " Found: ", up to its end.
    QByteArray octets; // a text field that the reader refuses as unclosed, or a bad number
    bool texte;        // read as a text (else as an integer)
    const char* attendu;
};

void PrintTo(const CasCitation& c, std::ostream* os) { *os << c.nom; }

class CitationTrouve : public Enregistrements, public ::testing::WithParamInterface<CasCitation> {};

// Compares only the part after " Found: ". The expected quote includes the opening double quote of
// an unclosed text, as the reader found it.
TEST_P(CitationTrouve, QuotesAtMost40CharactersWithControlAndUndefinedBytesEscaped)
{
    const CasCitation& c = GetParam();
    LecteurEnregistrements f(c.octets, QStringLiteral("x.tvd"));
    if (c.texte) {
        QString t;
        EXPECT_FALSE(f.LireTexte(t));
    } else {
        int16_t v;
        EXPECT_FALSE(f.LireEntier(v));
    }
    const QString message = f.Erreur();
    const QString avant = QStringLiteral(" Found: ");
    const int debut = message.indexOf(avant);
    ASSERT_GE(debut, 0) << message.toStdString();
    const QString cite = message.mid(debut + avant.size());
    EXPECT_EQ(cite, QString::fromUtf8(c.attendu));
    EXPECT_LE(cite.size(), 40);
}

// Bytes below 0x20, 0x7F and the bytes Windows-1252 leaves undefined become \x and two upper-case
// hex digits. Defined high bytes show as their characters (0x80 as €, 0xE9 as é, 0x9C as œ). Forty
// characters fit whole. Anything longer is cut and ends with an ellipsis; an escape that would
// pass the limit is dropped whole, as EscapesCountInTheForty shows.
INSTANTIATE_TEST_SUITE_P(
    Table, CitationTrouve,
    ::testing::Values(
        CasCitation{"ShortWordAsItIs", "abc\r\n", false, "abc"},
        CasCitation{"ControlBytesEscaped", QByteArray("1\x01\x1b" "2\r\n"), false, "1\\x01\\x1B2"},
        CasCitation{"UndefinedBytesEscaped", QByteArray("7\x81\x8d\x8f\x90\x9d\r\n"), false,
                    "7\\x81\\x8D\\x8F\\x90\\x9D"},
        CasCitation{"DefinedHighBytesKept", QByteArray("\x80\xe9\x9c\r\n"), false, "€éœ"},
        CasCitation{"DeleteEscaped", QByteArray("9\x7f\r\n"), false, "9\\x7F"},
        CasCitation{"FortyCharactersWhole", QByteArray(40, 'z') + "\r\n", false,
                    "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz"},
        CasCitation{"UnclosedLongTextCut", "\"" + QByteArray(200, 'a') + "\r\n", true,
                    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…"},
        CasCitation{"EscapesCountInTheForty", "\"" + QByteArray(36, 'b') + "\x02\x03\r\n", true,
                    "\"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb…"}),
    [](const ::testing::TestParamInfo<CasCitation>& i) { return std::string(i.param.nom); });

TEST_F(Enregistrements, UnreadableFileIsAnErrorNotAnEmptyFile)
{
    TempFolders dossiers;
    // The file does not exist, so the constructor itself fails with Code::Lecture, and every read
    // after it fails.
    LecteurEnregistrements f(QDir(dossiers.program()).filePath(QStringLiteral("absent.dat")));
    EXPECT_EQ(f.Code(), Code::Lecture);
    EXPECT_TRUE(f.Erreur().startsWith(QStringLiteral("The file \""))) << f.Erreur().toStdString();
    QString t;
    EXPECT_FALSE(f.LireTexte(t));
}

// ---- Writer refusals and atomic saving ----

TEST_F(Enregistrements, WriterRefusesFieldsThatCouldNotBeReadBackAndKeepsTheOldFile)
{
    TempFolders dossiers;
    const QString chemin = dossiers.writeProgramFile(QStringLiteral("ancien.dat"), "old contents\r\n");
    // A double quote, a CR LF or a lone LF cannot stand in a short text. EnErreur is set as soon
    // as the field is written, and Terminer leaves the old file as it was.
    for (const QString& mauvais : {QStringLiteral("a \"b\""), QStringLiteral("deux\r\nlignes"), QStringLiteral("lf\n")}) {
        EcrivainEnregistrements f(chemin);
        f.EcrireTexte(QStringLiteral("bon"));
        f.FinLigne();
        f.EcrireTexte(mauvais);
        EXPECT_TRUE(f.EnErreur());
        EXPECT_FALSE(f.Terminer());
        EXPECT_TRUE(f.Erreur().contains(chemin)) << f.Erreur().toStdString();
        EXPECT_EQ(readBytes(chemin), QByteArray("old contents\r\n"));
    }
    EcrivainEnregistrements trop(chemin);
    // 32768 characters is refused, while 32767, just below, is accepted.
    trop.EcrireTexteLong(QString(32768, QLatin1Char('x')));
    EXPECT_FALSE(trop.Terminer());
    EXPECT_EQ(readBytes(chemin), QByteArray("old contents\r\n"));

    // Writes to memory only; no path is given, so no file is touched.
    EcrivainEnregistrements juste;
    juste.EcrireTexteLong(QString(32767, QLatin1Char('x')));
    EXPECT_TRUE(juste.Terminer());
}

// Every file of records (documents, libraries, settings, parameter files) goes through this
// writer: a text it would have to turn into "?" stops the save, and the message names the
// characters and the texts holding them.
TEST_F(Enregistrements, WriterRefusesCharactersTheCodePageCannotHoldAndNamesThem)
{
    TempFolders dossiers;
    const QString chemin = dossiers.writeProgramFile(QStringLiteral("ancien.tvt"), "old contents\r\n");
    const auto ecrire = [&](EcrivainEnregistrements& f) {
        // Both characters have a Windows-1252 byte, so this text must not be named in the refusal.
        f.EcrireTexte(QStringLiteral("R 10 \u00A0k\u20AC")); // no-break space and euro sign: both have a byte
        f.EcrireTexte(QStringLiteral("10 k\u03A9"));
        f.FinLigne();
        // Ł appears twice but is listed once, in order of first appearance. The emoji is one
        // character, listed with its full code point U+1F600 rather than two surrogate halves.
        f.EcrireTexteLong(QString::fromUtf16(u"\u0141\u0105cze \U0001F600 \u0141"));
    };
    EcrivainEnregistrements f(chemin);
    ecrire(f);
    EXPECT_TRUE(f.EnErreur()); // known before the end, so callers can stop early
    EXPECT_FALSE(f.Terminer());
    EXPECT_EQ(readBytes(chemin), QByteArray("old contents\r\n"));
    const QString e = f.Erreur();
    EXPECT_TRUE(e.startsWith(QStringLiteral("The file \"") + chemin + QStringLiteral("\" was not written"))) << e.toStdString();
    for (const char* attendu : {"\"\u03A9\" (U+03A9) in the text \"10 k\u03A9\"",
                                "\"\u0141\" (U+0141), \"\u0105\" (U+0105), \"\U0001F600\" (U+1F600) in the text"})
        EXPECT_TRUE(e.contains(QString::fromUtf8(attendu))) << e.toStdString() << "\nmissing: " << attendu;
    EXPECT_FALSE(e.contains(QStringLiteral("R 10"))) << "a text that encodes is not named";

    // In memory, the reason comes without a file name.
    EcrivainEnregistrements m;
    ecrire(m);
    EXPECT_FALSE(m.Terminer());
    EXPECT_TRUE(m.Raison().startsWith(QStringLiteral("some characters have no form"))) << m.Raison().toStdString();

    // In French too.
    ASSERT_TRUE(ChargerLangue(shippedPath("TavrinFR.LNG")));
    EcrivainEnregistrements fr(chemin);
    ecrire(fr);
    EXPECT_FALSE(fr.Terminer());
    EXPECT_TRUE(fr.Erreur().contains(QString::fromUtf8("« \u03A9 » (U+03A9) dans le texte « 10 k\u03A9 »")))
        << fr.Erreur().toStdString();
}

// Eight refused texts: t0 to t4 are named, and t5 onwards are counted, 8 - 5 = 3.
TEST_F(Enregistrements, RefusalNamesTheFirstFewTextsAndCountsTheRest)
{
    EcrivainEnregistrements f;
    for (int i = 0; i < 8; ++i) {
        f.EcrireTexte(QStringLiteral("t%1 \u03A9").arg(i));
        f.FinLigne();
    }
    EXPECT_FALSE(f.Terminer());
    const QString r = f.Raison();
    EXPECT_TRUE(r.contains(QStringLiteral("\"t4 \u03A9\""))) << r.toStdString();
    EXPECT_FALSE(r.contains(QStringLiteral("\"t5 \u03A9\""))) << r.toStdString();
    EXPECT_TRUE(r.endsWith(QStringLiteral("and 3 more texts"))) << r.toStdString();
}

TEST_F(Enregistrements, FailedWriteIsReported)
{
    TempFolders dossiers;
    // The folders in the path do not exist, so the file cannot be created at all.
    const QString chemin = QDir(dossiers.program()).filePath(QStringLiteral("absent/dossier/f.dat"));
    EcrivainEnregistrements f(chemin);
    f.EcrireEntier(1);
    EXPECT_FALSE(f.Terminer());
    EXPECT_TRUE(f.Erreur().startsWith(QStringLiteral("The file \"") + chemin + QStringLiteral("\" could not be written")))
        << f.Erreur().toStdString();
}

TEST_F(Enregistrements, WriteCutShortSaysTheSystemsReasonAndKeepsTheOldFile)
{
    TempFolders dossiers;
    const QString chemin = QDir(dossiers.program()).filePath(QStringLiteral("f.dat"));
    ASSERT_TRUE(platform::writeBinaryFile(chemin, "old"));
    EcrivainEnregistrements f(chemin);
    f.EcrireTexteLong(QString(8000, QLatin1Char('x')));
    bool ecrit = true;
    {
        // The limit lasts only for this block, so only Terminer's write of 8000 characters meets
        // the 4096-byte cap. The message ends with the reason the limit object reports.
        const LimiteTailleFichiers limite(4096);
        ecrit = f.Terminer();
    }
    EXPECT_FALSE(ecrit);
    EXPECT_EQ(f.Erreur(), QStringLiteral("The file \"") + chemin + QStringLiteral("\" could not be written: ") +
                              LimiteTailleFichiers::Raison());
    EXPECT_EQ(readBytes(chemin), QByteArray("old"));
}

TEST_F(Enregistrements, SuccessfulWriteReplacesTheOldFile)
{
    TempFolders dossiers;
    const QString chemin = dossiers.writeProgramFile(QStringLiteral("f.dat"), "a much longer old content\r\n");
    EcrivainEnregistrements f(chemin);
    f.EcrireEntier(1);
    f.EcrireEntier(2);
    f.FinLigne();
    // A second FinLigne with no field since the last one adds no empty record.
    f.FinLigne(); // a record ends once
    f.EcrireBooleen(true);
    ASSERT_TRUE(f.Terminer()); // ends the record under way
    // The old content was longer; the whole file is replaced, so none of its tail remains after
    // the new bytes.
    EXPECT_EQ(readBytes(chemin), QByteArray("1,2\r\n#TRUE#\r\n"));
}

TEST_F(Enregistrements, LongTextEndsTheRecordUnderWayAndKeepsItsCharacters)
{
    // Writes to memory; Octets gives the bytes once Terminer has succeeded.
    EcrivainEnregistrements f;
    f.EcrireEntier(4);
    f.EcrireTexteLong(QStringLiteral("é\"\r\n€"));
    ASSERT_TRUE(f.Terminer());
    // "€" is one character (byte 0x80) in Windows-1252.
    EXPECT_EQ(f.Octets(), QByteArray("4\r\n5\r\n\xe9\"\r\n\x80\r\n"));
    LecteurEnregistrements l(f.Octets(), QStringLiteral("t"));
    int16_t n;
    QString t;
    ASSERT_TRUE(l.LireEntier(n));
    ASSERT_TRUE(l.LireTexteLong(t));
    EXPECT_EQ(t, QStringLiteral("é\"\r\n€"));
}

TEST_F(Enregistrements, LongTextMayEndTheFileWithoutItsLineEnd)
{
    // The file ends right after the three characters; with no line end after them the read still
    // succeeds and the reader is at the end.
    LecteurEnregistrements f(QByteArray("3\r\nabc"), QStringLiteral("t"));
    QString t;
    ASSERT_TRUE(f.LireTexteLong(t));
    EXPECT_EQ(t, QStringLiteral("abc"));
    EXPECT_TRUE(f.Fin());
}

// ---- Headers ----

TEST(Versions, CurrentVersionOfEachKind)
{
    // The kind is matched in any letter case. Kinds not in the table, LNG and the empty kind all
    // give 0.
    const std::pair<const char*, int16_t> table[] = {{"TVD", 3}, {"tvd", 3}, {"LND", 4}, {"TVT", 1}, {"DAT", 1},
                                                     {"DIP", 1}, {"Wsp", 1}, {"LNG", 0}, {"", 0}};
    for (const auto& [type, version] : table)
        EXPECT_EQ(GetVersionFichier(QString::fromLatin1(type)), version) << type;
}

TEST(Versions, HeaderRecordIsWordKindInUpperCaseAndVersion)
{
    EcrivainEnregistrements f;
    EnteteFichier(f, QStringLiteral("tvd"));
    // Without a version the current one for the kind is written (3 for TVD); with one, that number
    // is written instead.
    EnteteFichier(f, QStringLiteral("TVD"), 1);
    EXPECT_EQ(f.Octets(), QByteArray("\"TAVRIN\",\"TVD\",3\r\n\"TAVRIN\",\"TVD\",1\r\n"));
}

TEST(Versions, ParlexSuppliesItsOwnWordAndTable)
{
    // The family gives the product word and its own version table; kinds outside it, such as TVD
    // here, have current version 0.
    const FamilleFichiers parlex{QStringLiteral("Parlex"), {{QStringLiteral("LND"), 1}}};
    EXPECT_EQ(parlex.VersionCourante(QStringLiteral("lnd")), 1);
    EXPECT_EQ(parlex.VersionCourante(QStringLiteral("TVD")), 0);

    EcrivainEnregistrements e;
    EcrireEnteteFichier(e, parlex, QStringLiteral("LND"), parlex.VersionCourante(QStringLiteral("LND")));
    e.EcrireTexte(QStringLiteral("Parlex_EN.LNT"));
    ASSERT_TRUE(e.Terminer());
    EXPECT_EQ(e.Octets(), QByteArray("\"Parlex\",\"LND\",1\r\n\"Parlex_EN.LNT\"\r\n"));

    int16_t v = 0;
    LecteurEnregistrements kind(QByteArray("\"Parlex\",\"lnd\",7\r\n"), QStringLiteral("Parlex.LND"));
    // The kind is matched in any case, and version 7, newer than the family's 1, is still
    // returned.
    EXPECT_TRUE(LireEnteteFichier(kind, parlex, QStringLiteral("LND"), v));
    EXPECT_EQ(v, 7);

    // A product word in other letters is refused after one field; the reader goes on.
    LecteurEnregistrements mot(QByteArray("\"PARLEX\",\"LND\",1\r\n"), QStringLiteral("Parlex.LND"));
    // The product word must match letter for letter. The refusal is not a reader error, so the
    // kind field can still be read next.
    EXPECT_FALSE(LireEnteteFichier(mot, parlex, QStringLiteral("LND"), v));
    EXPECT_FALSE(mot.EnErreur());
    QString suivant;
    ASSERT_TRUE(mot.LireTexte(suivant));
    EXPECT_EQ(suivant, QStringLiteral("LND"));

    // Versions start at 1: a lower one is no version, so -1 stays the refusal alone.
    for (const QByteArray& bas : {QByteArray("0"), QByteArray("-1"), QByteArray("-2")}) {
        // Versions 0, -1 and -2 are refused and v keeps the 5 it held before the call.
        LecteurEnregistrements f(QByteArray("\"Parlex\",\"LND\",") + bas + "\r\n", QStringLiteral("Parlex.LND"));
        v = 5;
        EXPECT_FALSE(LireEnteteFichier(f, parlex, QStringLiteral("LND"), v)) << bas.constData();
        EXPECT_EQ(v, 5) << bas.constData();
    }

    // Tavrin's header is not Parlex's.
    LecteurEnregistrements tavrin(QByteArray("\"TAVRIN\",\"LND\",4\r\n"), QStringLiteral("Parlex.LND"));
    // The product word differs, so the header is refused even though LND is a kind the family
    // knows.
    EXPECT_FALSE(LireEnteteFichier(tavrin, parlex, QStringLiteral("LND"), v));
}

struct CasEntete {
    const char* nom;
    QByteArray octets;
    const char* type;
    // Three flags asking VersionFichier to refuse newer versions, refuse older versions and show a
    // message for a damaged header. The cases below show each one alone.
    bool plusRecent, plusAncien, corrompu;
    int16_t attendu;
    const char* message; // the message shown, or nullptr for none
};

void PrintTo(const CasEntete& c, std::ostream* os) { *os << c.nom; }

class Entetes : public Enregistrements, public ::testing::WithParamInterface<CasEntete> {};

TEST_P(Entetes, AcceptedOrRefusedWithTheRightMessage)
{
    const CasEntete& c = GetParam();
    // An answer is queued only when a message is expected. pending() == 0 then shows it was taken,
    // by exactly the form expected.
    platform::ScriptedAnswers reponses;
    QString texte, titre;
    if (c.message)
        reponses.push([&](platform::Form& f) {
            texte = f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
            titre = f.Caption();
            f.Click(QStringLiteral("OK"));
        });
    LecteurEnregistrements f(c.octets, QStringLiteral("carte.tvd"));
    EXPECT_EQ(VersionFichier(f, QString::fromLatin1(c.type), c.plusRecent, c.plusAncien, c.corrompu), c.attendu);
    EXPECT_EQ(reponses.pending(), 0);
    if (c.message) {
        // Every refusal names its file on a line of its own.
        EXPECT_EQ(texte, QString::fromUtf8(c.message) + QStringLiteral("\n\nFile: carte.tvd"));
        EXPECT_EQ(titre, QStringLiteral("File version"));
    }
}

// The damaged-header message for a TVD file, shared by all the cases that expect it.
const char* const kCorrompuTVD = "This file is not a valid TVD file, or it is damaged.";

// Reading the flags: NewerVersionAllowed clears only the first flag and accepts 4, and
// OlderVersionAllowed clears only the second and accepts 2. CorruptWithoutMessage clears the third
// and gets -1 with no form. Version refusals show their form even when the third flag is false. An
// extra field after the version makes the header damaged.
INSTANTIATE_TEST_SUITE_P(
    Table, Entetes,
    ::testing::Values(
        CasEntete{"CurrentVersion", "\"TAVRIN\",\"TVD\",3\r\n", "TVD", true, true, true, 3, nullptr},
        CasEntete{"KindInLowerCase", "\"TAVRIN\",\"tvd\",3\r\n", "TVD", true, true, true, 3, nullptr},
        CasEntete{"KindAskedInLowerCase", "\"TAVRIN\",\"WSP\",1\r\n", "wsp", true, true, true, 1, nullptr},
        CasEntete{"ProductWordInLowerCase", "\"tavrin\",\"TVD\",3\r\n", "TVD", true, true, true, -1, kCorrompuTVD},
        CasEntete{"OlderVersionAllowed", "\"TAVRIN\",\"TVD\",2\r\n", "TVD", true, false, true, 2, nullptr},
        CasEntete{"VersionOneAllowed", "\"TAVRIN\",\"TVD\",1\r\n", "TVD", true, false, true, 1, nullptr},
        CasEntete{"OlderVersionRefused", "\"TAVRIN\",\"TVD\",2\r\n", "TVD", false, true, false, -1,
                  "This TVD file was written in an older format that this version of Tavrin cannot open."},
        CasEntete{"NewerVersionRefused", "\"TAVRIN\",\"TVD\",4\r\n", "TVD", true, false, false, -1,
                  "This TVD file was written by a newer version of Tavrin and cannot be opened. Please update Tavrin."},
        CasEntete{"NewerVersionAllowed", "\"TAVRIN\",\"TVD\",4\r\n", "TVD", false, true, true, 4, nullptr},
        CasEntete{"EmptyFile", "", "TVD", true, true, true, -1, kCorrompuTVD},
        CasEntete{"FileCutInTheHeader", "\"TAVRIN\",\"TV", "TVD", true, true, true, -1, kCorrompuTVD},
        CasEntete{"VersionIsAWord", "\"TAVRIN\",\"TVD\",trois\r\n", "TVD", true, true, true, -1, kCorrompuTVD},
        CasEntete{"VersionBeyond16Bits", "\"TAVRIN\",\"TVD\",40000\r\n", "TVD", true, true, true, -1, kCorrompuTVD},
        // No version below 1 was ever written: such a header is damaged, whatever older
        // versions the caller lets through, and -1 never comes back as a version.
        CasEntete{"VersionMinusOneIsDamaged", "\"TAVRIN\",\"TVD\",-1\r\n", "TVD", true, false, true, -1, kCorrompuTVD},
        CasEntete{"VersionZeroIsDamaged", "\"TAVRIN\",\"TVD\",0\r\n", "TVD", true, false, true, -1, kCorrompuTVD},
        CasEntete{"NegativeVersionIsDamaged", "\"TAVRIN\",\"TVD\",-3\r\n", "TVD", false, false, true, -1, kCorrompuTVD},
        CasEntete{"NegativeVersionIsDamagedWhenOlderRefused", "\"TAVRIN\",\"TVD\",-2\r\n", "TVD", false, true, true, -1,
                  kCorrompuTVD},
        CasEntete{"VersionBelowOneWithoutMessage", "\"TAVRIN\",\"WSP\",-1\r\n", "WSP", false, false, false, -1, nullptr},
        CasEntete{"HeaderOfAnotherKind", "\"TAVRIN\",\"LND\",4\r\n", "TVD", true, true, true, -1, kCorrompuTVD},
        CasEntete{"HeaderWithAnExtraField", "\"TAVRIN\",\"TVD\",3,0\r\n", "TVD", true, true, true, -1, kCorrompuTVD},
        CasEntete{"CorruptWithoutMessage", "\"TAVRIN\",\"TVD\",trois\r\n", "TVD", true, true, false, -1, nullptr}),
    [](const ::testing::TestParamInfo<CasEntete>& i) { return std::string(i.param.nom); });

TEST_F(Enregistrements, HeaderMessagesInFrench)
{
    ASSERT_TRUE(ChargerLangue(shippedPath("TavrinFR.LNG")));
    platform::ScriptedAnswers reponses;
    QString texte, titre;
    reponses.push([&](platform::Form& f) {
        texte = f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
        titre = f.Caption();
        f.Click(QStringLiteral("OK"));
    });
    LecteurEnregistrements f(QByteArray("\"TAVRIN\",\"TVD\",9\r\n"), QStringLiteral("carte.tvd"));
    // Version 9 is newer than TVD's 3, and the first flag refuses it.
    EXPECT_EQ(VersionFichier(f, QStringLiteral("TVD"), true, true, true), -1);
    EXPECT_EQ(texte, QStringLiteral("Ce fichier TVD a été écrit par une version plus récente de Tavrin et ne peut pas "
                                    "être ouvert. Veuillez mettre Tavrin à jour.\n\nFichier : carte.tvd"));
    EXPECT_EQ(titre, QStringLiteral("Version du fichier"));
}

TEST_F(Enregistrements, AcceptedHeaderLeavesTheReaderOnLineTwo)
{
    LecteurEnregistrements f(QByteArray("\"TAVRIN\",\"DIP\",1\r\n\"Auteur\"\r\n"), QStringLiteral("Tavrin.DIP"));
    ASSERT_EQ(VersionFichier(f, QStringLiteral("DIP"), true, true, true), 1);
    EXPECT_EQ(f.Ligne(), 2);
    QString t;
    ASSERT_TRUE(f.LireTexte(t));
    EXPECT_EQ(t, QStringLiteral("Auteur"));
}

// ---- Text helpers ----

TEST(NettoyerTexte, LineBreaksAndNulBecomeBlanksQuotesApostrophes)
{
    // CR and LF each become a blank, so "\r\n" gives two. The double quote becomes an apostrophe
    // and NUL a blank, which keeps the length the same.
    const QString brut = QStringLiteral("a\r\nb\"c") + QChar(0) + QStringLiteral("d'é");
    const QString propre = NettoyerTexte(brut);
    EXPECT_EQ(propre, QStringLiteral("a  b'c d'é"));
    EXPECT_EQ(propre.size(), brut.size());
    EXPECT_EQ(NettoyerTexte(QString()), QString());
}

struct CasNom {
    const char* chemin;
    bool avecExtension;
    const char* attendu;
};

class ExtraireNom : public ::testing::TestWithParam<CasNom> {};

// The cases show that only '/' separates; backslashes and colons stay in the name. Without the
// extension, the name is cut at its last point whatever follows it: "c:\d.e\f" gives "c:\d". A
// name starting with a point, such as ".cache", becomes empty.
TEST_P(ExtraireNom, NameAfterTheLastSeparator)
{
    EXPECT_EQ(ExtraireNomFichier(QString::fromUtf8(GetParam().chemin), GetParam().avecExtension),
              QString::fromUtf8(GetParam().attendu));
}

INSTANTIATE_TEST_SUITE_P(Table, ExtraireNom,
                         ::testing::Values(CasNom{"/home/u/a:b.tvt", true, "a:b.tvt"},
                                           CasNom{"/home/u/a:b.tvt", false, "a:b"},
                                           CasNom{"/home/u/x\\y.tvt", true, "x\\y.tvt"},
                                           CasNom{"C:\\cartes/essai\\v2:carte.tvd", true, "essai\\v2:carte.tvd"},
                                           CasNom{"C:\\cartes/essai\\v2:carte.tvd", false, "essai\\v2:carte"},
                                           CasNom{"C:\\cartes\\x:y.v2.tvd", false, "C:\\cartes\\x:y.v2"},
                                           CasNom{"c:\\d.e\\f", false, "c:\\d"},
                                           CasNom{"/a/b\\", true, "b\\"}, CasNom{"/a/b:", true, "b:"},
                                           CasNom{"/a/b:/", true, ""},
                                           CasNom{"/home/u/ampli.v2.tvd", false, "ampli.v2"},
                                           CasNom{"/home/u/ampli.v2.tvd", true, "ampli.v2.tvd"},
                                           CasNom{"sans_point", false, "sans_point"},
                                           CasNom{"/a/.cache", false, ""}, CasNom{"/a/.cache", true, ".cache"},
                                           CasNom{"/a/dossier/", true, ""}, CasNom{"", true, ""},
                                           CasNom{"/a.b/c", false, "c"}));

} // namespace
