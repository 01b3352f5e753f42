/*
 * Checks the text readers, the colour naming and the byte-order sort of the language conversions
 * against fixed tables and generated inputs. The Val* readers get typed texts, often under a
 * default QLocale, and must give exact values or stay in fixed ranges; each fixture that sets a
 * locale puts C back in TearDown. The colour tests pack red in the lowest byte with rgb, map
 * sampled colours to one of the shipped name keys, and require both language files to hold every
 * key. TriRapide is checked against std::sort on the Windows-1252 bytes of each text, and the
 * parallel index list must stay a permutation that moves with its texts.
 */
#include "language/conversions.h"
#include "language/lng_module.h"
#include "platform/codec.h"
#include "tests/support/testenv.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(ChainesEgales, ExactComparison)
{
    // The comparison is exact: case, a trailing space and an accent each make two texts differ.
    EXPECT_TRUE(ChainesEgales(QStringLiteral("R_1/4W"), QStringLiteral("R_1/4W")));
    EXPECT_FALSE(ChainesEgales(QStringLiteral("resistance"), QStringLiteral("RESISTANCE")));
    EXPECT_FALSE(ChainesEgales(QStringLiteral("a"), QStringLiteral("a ")));
    EXPECT_FALSE(ChainesEgales(QStringLiteral("é"), QStringLiteral("e")));
    // A null QString and an empty literal count as equal.
    EXPECT_TRUE(ChainesEgales(QString(), QStringLiteral("")));
}

// ---- Conversions of typed texts ----

struct CasTexte {
    // Input as UTF-8, turned into a QString by each test with QString::fromUtf8.
    const char* texte;
    // Expected result; the integer readers compare it after a cast to int16_t, so there it must be
    // a whole number.
    double attendu;
};

// Shared parameter base, so that each reader gets its own table suite over CasTexte cases.
class Conversion : public ::testing::TestWithParam<CasTexte> {};

class ValNombreTable : public Conversion {};
TEST_P(ValNombreTable, LeadingNumber) { EXPECT_EQ(ValNombre(QString::fromUtf8(GetParam().texte)), GetParam().attendu); }
// ValNombre reads the leading number and stops at the first character that cannot continue it.
// Spaces inside are skipped, so "  -1 2.5e2x" reads as -12.5e2 = -1250. 'd' works as an exponent
// mark like 'e', and a bare "1e" or "1e+" keeps 1. A comma or a second point ends the number.
// Overflow clamps to ±1.7976931348623157e308 and underflow gives 0, while "0.0000e400" stays 0
// rather than clamping.
INSTANTIATE_TEST_SUITE_P(Table, ValNombreTable,
                         ::testing::Values(CasTexte{"12", 12}, CasTexte{".5", 0.5}, CasTexte{"-.5", -0.5},
                                           CasTexte{"  -1 2.5e2x", -1250}, CasTexte{"12abc", 12},
                                           CasTexte{"abc", 0}, CasTexte{"", 0}, CasTexte{"1e", 1},
                                           CasTexte{"1e+", 1}, CasTexte{"2E-1", 0.2}, CasTexte{"1d2", 100},
                                           CasTexte{"1.2.3", 1.2}, CasTexte{"--5", 0}, CasTexte{"+7", 7},
                                           CasTexte{"3,5", 3}, CasTexte{"1e-400", 0},
                                           CasTexte{"1e400", 1.7976931348623157e308},
                                           CasTexte{"-0.000001e400", -1.7976931348623157e308},
                                           CasTexte{"0.0000e400", 0}));

class ValAngleTable : public Conversion {};
// Halves round to even (45.5 gives 46, 44.5 gives 44). The remainder by 360 then keeps the sign of
// the number: 370 gives 10, -370 gives -10, and 359.5 rounds to 360 and gives 0.
TEST_P(ValAngleTable, RoundedThenReducedWithTheSignOfTheNumber)
{
    EXPECT_EQ(ValAngle(QString::fromUtf8(GetParam().texte)), int16_t(GetParam().attendu));
}
// Numbers past int16_t are reduced as wide numbers before any 16-bit cast. 99999 - 277 × 360 =
// 279, 1e9 - 2777777 × 360 = 280, and 32768 - 91 × 360 = 8, where a 16-bit wrap to -32768 would
// have given -8.
INSTANTIATE_TEST_SUITE_P(Table, ValAngleTable,
                         ::testing::Values(CasTexte{"45.5", 46}, CasTexte{"44.5", 44}, CasTexte{"abc", 0},
                                           CasTexte{"720", 0}, CasTexte{"-90", -90}, CasTexte{"370", 10},
                                           CasTexte{"-370", -10}, CasTexte{"359.5", 0}, CasTexte{"-0.4", 0},
                                           // Numbers beyond 16 bits: a defined result in range.
                                           CasTexte{"99999", 279}, CasTexte{"1e9", 280}, CasTexte{"-1e9", -280},
                                           CasTexte{"32768", 8}, CasTexte{"-32769", -9}));

TEST(ValAngleLimites, AnyTextGivesAnAngleInRange)
{
    // Extreme inputs, 1e400 read as the largest double among them, must still give an angle
    // strictly between -360 and 360.
    for (const char* t : {"1e300", "-1e300", "1e400", "-1e400", "4294967296.5", "1e15"}) {
        const int16_t a = ValAngle(QString::fromLatin1(t));
        EXPECT_GT(a, -360) << t;
        EXPECT_LT(a, 360) << t;
    }
}

class ValLargeurPisteTable : public Conversion {};
// The absolute value is rounded half to even, reduced modulo 1001, then raised to 9 when below.
// 1001 gives 0 and then 9, 8.5 rounds to 8 and then 9, and 9.5 rounds to 10. In "25 mil" the
// reading stops at the letters.
TEST_P(ValLargeurPisteTable, AbsoluteRoundedModulo1001AtLeast9)
{
    EXPECT_EQ(ValLargeurPiste(QString::fromUtf8(GetParam().texte)), int16_t(GetParam().attendu));
}
// Beyond 16 bits: 99999 - 99 × 1001 = 900, 1e9 - 999000 × 1001 = 1000, and -32768 becomes 32768 -
// 32 × 1001 = 736.
INSTANTIATE_TEST_SUITE_P(Table, ValLargeurPisteTable,
                         ::testing::Values(CasTexte{"1001", 9}, CasTexte{"-50", 50}, CasTexte{"2000", 999},
                                           CasTexte{"5", 9}, CasTexte{"1000", 1000}, CasTexte{"8.5", 9},
                                           CasTexte{"9.5", 10}, CasTexte{"abc", 9}, CasTexte{"25 mil", 25},
                                           // Beyond 16 bits.
                                           CasTexte{"99999", 900}, CasTexte{"1e9", 1000}, CasTexte{"-32768", 736}));

TEST(ValLargeurPisteLimites, AnyTextGivesAWidthInRange)
{
    // Huge, clamped and int-limit inputs must still give a width from 9 to 1000.
    for (const char* t : {"1e300", "-1e300", "1e400", "4294967296.5", "-2147483648"}) {
        const int16_t l = ValLargeurPiste(QString::fromLatin1(t));
        EXPECT_GE(l, 9) << t;
        EXPECT_LE(l, 1000) << t;
    }
}

class ValEntierTable : public Conversion {};
// A magnitude of 30000 or more, clamped 1e400 included, gives 100. Inside the limit halves round
// to even, so -12.5 gives -12 and -13.5 gives -14.
TEST_P(ValEntierTable, RoundedWhenStrictlyInsideThirtyThousand)
{
    EXPECT_EQ(ValEntier(QString::fromUtf8(GetParam().texte)), int16_t(GetParam().attendu));
}
// 29999.5 is tested against the limit before rounding, so it passes and then rounds to the even
// 30000.
INSTANTIATE_TEST_SUITE_P(Table, ValEntierTable,
                         ::testing::Values(CasTexte{"30000", 100}, CasTexte{"-30000", 100}, CasTexte{"29999", 29999},
                                           CasTexte{"-29999", -29999}, CasTexte{"29999.5", 30000},
                                           CasTexte{"-12.5", -12}, CasTexte{"-13.5", -14}, CasTexte{"1e9", 100},
                                           CasTexte{"abc", 0}, CasTexte{"1e400", 100}));

class ValEntierPositifTable : public Conversion {};
// The absolute value is rounded half to even, so -2.5 gives 2. The 30000 limit still gives 100,
// yet -29999.6 lies inside it and rounds up to 30000.
TEST_P(ValEntierPositifTable, AbsoluteValueRounded)
{
    EXPECT_EQ(ValEntierPositif(QString::fromUtf8(GetParam().texte)), int16_t(GetParam().attendu));
}
INSTANTIATE_TEST_SUITE_P(Table, ValEntierPositifTable,
                         ::testing::Values(CasTexte{"-12", 12}, CasTexte{"12", 12}, CasTexte{"-29999.6", 30000},
                                           CasTexte{"30000", 100}, CasTexte{"-30000", 100}, CasTexte{"-2.5", 2},
                                           CasTexte{"", 0}));

// Each case sets the default QLocale, and TearDown puts C back so that no later test reads numbers
// under a leftover locale.
class ValReelTable : public ::testing::TestWithParam<std::tuple<const char*, const char*, double>> {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};
// A point in every locale, the user's decimal comma too, and never a thousands separator.
TEST_P(ValReelTable, ThePointOrTheUsersDecimalComma)
{
    const auto& [locale, texte, attendu] = GetParam();
    QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    EXPECT_EQ(ValReel(QString::fromUtf8(texte)), attendu);
}
// Under de_DE, "1.500" is 1.5 because the point is read as a decimal mark. en_US "1,500" and C
// "1,5" stop at the comma and give 1. "inf" and "nan" give 0. Under fa_IR the comma ends the
// number, while ar_EG still reads "-12.5" with the point.
INSTANTIATE_TEST_SUITE_P(Table, ValReelTable,
                         ::testing::Values(std::make_tuple("C", "1.5", 1.5), std::make_tuple("fr_FR", "1.5", 1.5),
                                           std::make_tuple("fr_FR", "1,5", 1.5), std::make_tuple("de_DE", "1,5", 1.5),
                                           std::make_tuple("en_US", "2.5e3", 2500.0),
                                           std::make_tuple("C", "1,5", 1.0), std::make_tuple("fr_FR", "abc", 0.0),
                                           std::make_tuple("C", " 3.25 mm", 3.25), std::make_tuple("C", "inf", 0.0),
                                           std::make_tuple("C", "nan", 0.0), std::make_tuple("de_DE", "1.500", 1.5),
                                           std::make_tuple("en_US", "1,500", 1.0), std::make_tuple("sv_SE", "-1,5", -1.5),
                                           std::make_tuple("sv_SE", "-1.5", -1.5), std::make_tuple("ar_EG", "-12.5", -12.5),
                                           std::make_tuple("fa_IR", "1,5", 1.0)));

// The readers of typed angles, widths and sizes take the decimal mark the boxes show as the
// point: where boxes show a comma, "40,6" is 40.6 before rounding, never cut to 40; where
// they show a point, a comma still ends the number.
using LecteurTape = int16_t (*)(const QString&);
// Each case holds a locale name, the reader under test, the typed text and the expected int16_t.
class LecteursTapes : public ::testing::TestWithParam<std::tuple<const char*, LecteurTape, const char*, int>> {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};
TEST_P(LecteursTapes, LaMarqueDecimaleDesBoites)
{
    const auto& [locale, lire, texte, attendu] = GetParam();
    QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    EXPECT_EQ(lire(QString::fromUtf8(texte)), attendu) << locale << " " << texte;
}
// Under sv_SE, "40,6" reads as 40.6 and rounds to 41, while C and en_US stop at the comma and give
// 40. Under de_DE, "1.500" is the angle 1.5, rounded half to even to 2. fr_FR "44,5" rounds to 44
// like "44.5", and ValEntierPositif takes "-2,6" to 2.6 and then 3.
INSTANTIATE_TEST_SUITE_P(Table, LecteursTapes,
                         ::testing::Values(std::make_tuple("sv_SE", &ValLargeurPiste, "40,6", 41),
                                           std::make_tuple("sv_SE", &ValLargeurPiste, "40.6", 41),
                                           std::make_tuple("C", &ValLargeurPiste, "40,6", 40),
                                           std::make_tuple("en_US", &ValLargeurPiste, "40,6", 40),
                                           std::make_tuple("fr_FR", &ValAngle, "45,5", 46),
                                           std::make_tuple("fr_FR", &ValAngle, "44,5", 44),
                                           std::make_tuple("de_DE", &ValAngle, "1.500", 2),
                                           std::make_tuple("sv_SE", &ValEntier, "-12,6", -13),
                                           std::make_tuple("de_DE", &ValEntierPositif, "-2,6", 3),
                                           std::make_tuple("ar_EG", &ValEntier, "2,6", 2)));

// ---- Colours ----

TEST(DecomposerCouleur, RedIsTheLowestByte)
{
    // The outputs start at -1, so a component left unwritten would show.
    int16_t r = -1, g = -1, b = -1;
    DecomposerCouleur(0x00123456, r, g, b);
    EXPECT_EQ(r, 0x56);
    EXPECT_EQ(g, 0x34);
    EXPECT_EQ(b, 0x12);
    DecomposerCouleur(int32_t(0xFF80FF01u), r, g, b); // the highest byte is not a colour
    EXPECT_EQ(r, 0x01);
    EXPECT_EQ(g, 0xFF);
    EXPECT_EQ(b, 0x80);
}

// Packs components as the tested functions read them: red in bits 0-7, green in 8-15, blue in
// 16-23, and the top byte zero.
int32_t rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// One naming case: components from 0 to 255 and the expected key among the ModuleTavrin texts.
struct CasCouleur {
    int r, g, b;
    const char* cle;
};

// Lets gtest name a failing case by its three components.
void PrintTo(const CasCouleur& c, std::ostream* os) { *os << "(" << c.r << "," << c.g << "," << c.b << ")"; }

class NomCouleurTable : public ::testing::TestWithParam<CasCouleur> {};

TEST_P(NomCouleurTable, KeyOfTheColour)
{
    const CasCouleur& c = GetParam();
    EXPECT_EQ(CleNomCouleur(rgb(c.r, c.g, c.b)), QString::fromLatin1(c.cle));
}

// Greys follow their mean. 236 is still white while 235 is light grey, and 20 is still dark grey
// while 19 is black. A near-grey stays grey while its largest spread from the integer mean is
// small, and turns into a hue once that spread grows.
INSTANTIATE_TEST_SUITE_P(
    Table, NomCouleurTable,
    ::testing::Values(
        // Greys by their mean.
        CasCouleur{255, 255, 255, "CouleurBlanc"}, CasCouleur{236, 236, 236, "CouleurBlanc"},
        CasCouleur{235, 235, 235, "CouleurGrisClair"}, CasCouleur{200, 200, 200, "CouleurGrisClair"},
        CasCouleur{160, 160, 160, "CouleurGris"}, CasCouleur{128, 128, 128, "CouleurGris"},
        CasCouleur{100, 100, 100, "CouleurGrisFonce"}, CasCouleur{20, 20, 20, "CouleurGrisFonce"},
        CasCouleur{19, 19, 19, "CouleurNoir"}, CasCouleur{0, 0, 0, "CouleurNoir"},
        CasCouleur{106, 100, 100, "CouleurGris"},  // 4 from the mean 102: still grey
        CasCouleur{110, 100, 100, "CouleurRouge"}, // 7 from the mean 103: a colour
        // Blue family.
        CasCouleur{0, 0, 255, "CouleurBleu"}, CasCouleur{0, 0, 128, "CouleurBleuFonce"},
        CasCouleur{100, 100, 200, "CouleurBleuClair"}, CasCouleur{80, 80, 140, "CouleurBleu"},
        CasCouleur{150, 50, 200, "CouleurVioletBleuClair"}, CasCouleur{100, 50, 130, "CouleurVioletBleu"},
        CasCouleur{60, 20, 90, "CouleurVioletBleuFonce"}, CasCouleur{50, 150, 200, "CouleurBleuCiel"},
        CasCouleur{30, 60, 100, "CouleurBleu"}, CasCouleur{30, 60, 80, "CouleurBleuFonce"},
        // Red family.
        CasCouleur{255, 0, 0, "CouleurRouge"}, CasCouleur{128, 0, 0, "CouleurRougeFonce"},
        CasCouleur{255, 150, 150, "CouleurRose"}, CasCouleur{140, 80, 80, "CouleurRouge"},
        CasCouleur{200, 50, 150, "CouleurVioletClair"}, CasCouleur{128, 0, 128, "CouleurViolet"},
        CasCouleur{90, 20, 60, "CouleurVioletFonce"}, CasCouleur{255, 128, 0, "CouleurOrange"},
        CasCouleur{128, 64, 0, "CouleurMarron"}, CasCouleur{255, 255, 0, "CouleurJaune"},
        CasCouleur{180, 150, 50, "CouleurMarron"}, CasCouleur{150, 120, 40, "CouleurVertMilitaire"},
        // Green family.
        CasCouleur{0, 255, 0, "CouleurVertClair"}, CasCouleur{0, 128, 0, "CouleurVert"},
        CasCouleur{0, 100, 0, "CouleurVertFonce"}, CasCouleur{100, 200, 100, "CouleurVertClair"},
        CasCouleur{80, 140, 80, "CouleurVert"}, CasCouleur{150, 200, 50, "CouleurVertClair"},
        CasCouleur{100, 130, 40, "CouleurVertMilitaire"}, CasCouleur{60, 90, 30, "CouleurVertMilitaireFonce"},
        CasCouleur{0, 255, 255, "CouleurBleuVertClair"}, CasCouleur{50, 150, 100, "CouleurBleuVert"},
        CasCouleur{20, 100, 60, "CouleurBleuVertFonce"},
        // Ties: the later family wins (red over blue when B = R >= G, green when B = G > R).
        CasCouleur{200, 100, 200, "CouleurVioletClair"}, CasCouleur{50, 200, 200, "CouleurBleuVertClair"}));

// Samples every third value of each component from 0 to 255, which gives 86 × 86 × 86 = 636056
// colours. Each must map into the key set from ClesNomsCouleurs, and together they must reach all
// 29 keys.
TEST(NomCouleurCouverture, EveryColourHasOneOfThe29KeysAndEveryKeyIsUsed)
{
    const QSet<QString> cles(ClesNomsCouleurs().begin(), ClesNomsCouleurs().end());
    // A duplicate in ClesNomsCouleurs would shrink the set below 29 and stop the test here.
    ASSERT_EQ(cles.size(), 29);
    QSet<QString> vues;
    for (int r = 0; r < 256; r += 3)
        for (int g = 0; g < 256; g += 3)
            for (int b = 0; b < 256; b += 3) {
                const QString cle = CleNomCouleur(rgb(r, g, b));
                // The first stray key ends the loop with the colour that produced it.
                ASSERT_TRUE(cles.contains(cle)) << r << "," << g << "," << b << " gives " << cle.toStdString();
                vues.insert(cle);
            }
    EXPECT_EQ(vues, cles);
}

TEST(NomCouleurLangue, NamesInTheLoadedLanguage)
{
    // Loads the French and then the English shipped file, and checks that NomCouleur follows the
    // language loaded last for the same keys.
    ASSERT_TRUE(ChargerLangue(shippedPath("TavrinFR.LNG")));
    EXPECT_EQ(NomCouleur(rgb(255, 255, 255)), QStringLiteral("Blanc"));
    EXPECT_EQ(NomCouleur(rgb(0, 0, 128)), QStringLiteral("Bleu foncé"));
    ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG")));
    EXPECT_EQ(NomCouleur(rgb(255, 255, 255)), QStringLiteral("White"));
    EXPECT_EQ(NomCouleur(rgb(128, 0, 128)), QStringLiteral("Violet"));
}

// A text that LNG_GetMsg does not find is taken to start with '[', so each colour key and each VF_
// message key must resolve in both shipped files.
TEST(TextesModuleTavrin, EveryKeyIsInBothShippedLanguages)
{
    QStringList cles = ClesNomsCouleurs();
    cles << QStringLiteral("VF_T") << QStringLiteral("VF_TropVielle1") << QStringLiteral("VF_TropVielle2")
         << QStringLiteral("VF_TropRecent1") << QStringLiteral("VF_TropRecent2") << QStringLiteral("VF_Corrompu1")
         << QStringLiteral("VF_Corrompu2");
    for (const char* fichier : {"TavrinEN.LNG", "TavrinFR.LNG"}) {
        ASSERT_TRUE(ChargerLangue(shippedPath(fichier)));
        for (const QString& cle : cles)
            EXPECT_FALSE(LNG_GetMsg(QStringLiteral("ModuleTavrin"), cle).startsWith(QLatin1Char('[')))
                << fichier << " lacks " << cle.toStdString();
    }
    // Leaves English loaded rather than French for whatever runs next.
    ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG")));
}

// ---- Quicksort ----

QList<QByteArray> Octets(const QStringList& l)
{
    // Each text becomes its Windows-1252 bytes through platform::toCp1252, the form that decides
    // the expected order.
    QList<QByteArray> o;
    for (const QString& t : l)
        o << platform::toCp1252(t);
    return o;
}

// Texts that differ but have the same bytes (characters with no Windows-1252 form all give
// "?") compare equal and may end in either order: the sequences compared are the bytes.
bool TrieAvecIndex(const QStringList& avant, const QStringList& apres, const QList<int16_t>& index)
{
    QList<QByteArray> attendu = Octets(avant);
    // std::sort on QByteArray gives the plain byte order, shorter prefix first, which the sorted
    // list must match byte for byte.
    std::sort(attendu.begin(), attendu.end());
    if (Octets(apres) != attendu)
        return false;
    // A sorted copy of the index list must read 0, 1, 2, and so on. This proves it is a
    // permutation, and it needs the input indices to have been 0 to n-1.
    QList<int16_t> vus = index;
    std::sort(vus.begin(), vus.end());
    for (int k = 0; k < vus.size(); ++k)
        if (vus[k] != k)
            return false; // each index once
    // Full texts are compared here, not bytes, so two same-byte texts swapped without their
    // indices fail.
    for (int k = 0; k < apres.size(); ++k)
        if (avant[index[k]] != apres[k])
            return false; // each index travelled with its text
    return true;
}

class TriRapideAleatoire : public ::testing::TestWithParam<int> {};

TEST_P(TriRapideAleatoire, SameOrderAsStdSortWithIndicesFollowing)
{
    // The seed depends on the list size, so each size draws its own reproducible lists.
    QRandomGenerator gen(uint32_t(GetParam()) * 7919u + 1u);
    // Mixes cases, an accent, a digit, '_' and characters whose Windows-1252 bytes lie above 0x7F.
    const QString lettres = QStringLiteral("aAbBzZé_0€ŒÿŸ");
    for (int essai = 0; essai < 20; ++essai) {
        QStringList liste;
        QList<int16_t> index;
        for (int k = 0; k < GetParam(); ++k) {
            QString t;
            // Each text has 0 to 3 characters, so empty texts and many duplicates appear.
            const int n = int(gen.bounded(4));
            for (int c = 0; c < n; ++c)
                t += lettres[int(gen.bounded(int(lettres.size())))];
            liste << t;
            index << int16_t(k);
        }
        const QStringList avant = liste;
        // Sorts the whole list; at size 0 the end bound is -1, an empty range.
        TriRapide(liste, index, 0, int32_t(liste.size()) - 1);
        ASSERT_TRUE(TrieAvecIndex(avant, liste, index)) << avant.join(QLatin1Char('|')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tailles, TriRapideAleatoire, ::testing::Values(0, 1, 2, 3, 10, 100, 1000));

// Lists made mostly of repeated texts (one to a few distinct ones, in runs or scattered),
// sorted whole or over an inner range: same order as std::sort, each index with its text.
struct CasRepetes {
    int taille;
    // How many of the first words of mots are used; there are six words, the last one empty.
    int distincts;
    bool enSuites; // equal texts side by side rather than scattered
    // First sorted position, and how many positions before the list's end are left out of the
    // range.
    int debut, finDepuisLaFin;
};

class TriRapideRepetes : public ::testing::TestWithParam<CasRepetes> {};

TEST_P(TriRapideRepetes, SameOrderAsStdSortWithIndicesFollowing)
{
    const CasRepetes c = GetParam();
    // A fixed seed per case keeps a scattered list reproducible.
    QRandomGenerator gen(uint32_t(c.taille * 31 + c.distincts));
    const QStringList mots{QStringLiteral("Form1"), QStringLiteral("Form"), QStringLiteral("é"),
                           QStringLiteral("€"), QStringLiteral("a"), QStringLiteral("")};
    QStringList liste;
    QList<int16_t> index;
    for (int k = 0; k < c.taille; ++k) {
        // In runs, k × distincts / taille cuts the list into equal blocks. With taille 1000 and
        // distincts 6, k from 0 to 166 gets word 0, k from 167 to 333 gets word 1, and so on.
        const int m = c.enSuites ? k * c.distincts / c.taille : int(gen.bounded(c.distincts));
        liste << mots[m];
        index << int16_t(k);
    }
    const QStringList avant = liste;
    // For {500, 3, false, 17, 40}, positions 17 to 499 - 40 = 459 are sorted.
    const int32_t fin = int32_t(liste.size()) - 1 - c.finDepuisLaFin;
    TriRapide(liste, index, c.debut, fin);
    // Outside the range nothing moves; inside it, the oracle on the sub-lists.
    EXPECT_EQ(liste.mid(0, c.debut), avant.mid(0, c.debut));
    EXPECT_EQ(liste.mid(fin + 1), avant.mid(fin + 1));
    // Indices are shifted down by debut, so TrieAvecIndex sees the sub-range's own 0-based
    // positions.
    QList<int16_t> dedans = index.mid(c.debut, fin - c.debut + 1);
    for (int16_t& i : dedans)
        i = int16_t(i - c.debut);
    EXPECT_TRUE(TrieAvecIndex(avant.mid(c.debut, fin - c.debut + 1), liste.mid(c.debut, fin - c.debut + 1), dedans));
}

// 20000 elements still fit int16_t indices, up to 19999. {2, 1} is the smallest list of equal
// texts.
INSTANTIATE_TEST_SUITE_P(Repetes, TriRapideRepetes,
                         ::testing::Values(CasRepetes{ 1000, 1, false, 0, 0 }, CasRepetes{ 1000, 2, false, 0, 0 },
                                           CasRepetes{ 1000, 6, false, 0, 0 }, CasRepetes{ 1000, 6, true, 0, 0 },
                                           CasRepetes{ 20000, 3, false, 0, 0 }, CasRepetes{ 20000, 1, true, 0, 0 },
                                           CasRepetes{ 500, 3, false, 17, 40 }, CasRepetes{ 2, 1, false, 0, 0 }));

// Inputs of every shape, on keys that share long starts, end inside or at the edge of an
// eight-byte word, hold zero bytes, or differ as texts but not as bytes.
struct CasForme {
    // Case name, also used as the gtest test name.
    const char* nom;
    // Builds the list for that shape each time it is called.
    QStringList (*liste)();
};

void PrintTo(const CasForme& c, std::ostream* os) { *os << c.nom; }

// n texts drawn at random among mots.
QStringList Tirees(const QStringList& mots, int n, uint32_t graine)
{
    // A fixed seed per shape makes a failure repeat.
    QRandomGenerator gen(graine);
    QStringList l;
    for (int k = 0; k < n; ++k)
        l << mots[int(gen.bounded(int(mots.size())))];
    return l;
}

QStringList Distinctes()
{
    QRandomGenerator gen(5);
    QStringList l;
    for (int k = 0; k < 3000; ++k)
        l << QStringLiteral("Fenetre%1").arg(gen.generate()).left(int(gen.bounded(4, 18)));
    return l;
}

QStringList ToutesEgales()
{
    // 4000 copies of one text, so every comparison ties.
    return QStringList(4000, QStringLiteral("FormPrincipale.Fichier.Ouvrir"));
}

QStringList PeuDeDistinctes()
{
    // Starts of 24 bytes in common; the texts differ after it, and two only by their length.
    const QString debut = QStringLiteral("FormPrincipale         1");
    // "Titre" and "Titre " differ only by a trailing space, and debut alone is a prefix of the
    // other three.
    const QStringList mots{debut + QStringLiteral("Titre"), debut + QStringLiteral("Texte"), debut,
                           debut + QStringLiteral("Titre ")};
    return Tirees(mots, 3000, 6);
}

QStringList DejaTriees()
{
    QStringList l;
    for (int k = 0; k < 3000; ++k)
        l << QStringLiteral("Cle%1").arg(k, 6, 10, QLatin1Char('0'));
    return l;
}

QStringList AReboursTriees()
{
    QStringList l = DejaTriees();
    // The same keys in strictly descending order.
    std::reverse(l.begin(), l.end());
    return l;
}

QStringList EgalesEnOctets()
{
    // "Ω", "Ж" and a character outside the basic plane all give "?": those texts are one key.
    // Case and accents stay apart: "a", "A", "á" are three keys.
    const QStringList mots{QStringLiteral("aΩb"), QStringLiteral("aЖb"), QStringLiteral("a?b"),
                           QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("b"),
                           QStringLiteral("A?b"), QStringLiteral("á?b"), QStringLiteral("a?B"),
                           QStringLiteral("a?"), QStringLiteral("a?bc")};
    // 2000 draws over nine words, several of which convert to the same bytes.
    return Tirees(mots, 2000, 7);
}

QStringList BordsDesMots()
{
    // Lengths about eight and sixteen, zero bytes that tie with a shorter text's zero filling,
    // bytes above 0x7F that must count as unsigned.
    const QChar nul(u'\0');
    const QStringList mots{QString(), QString(nul), QString(2, nul), QStringLiteral("abcdefg"),
                           QStringLiteral("abcdefgh"), QStringLiteral("abcdefgh") + nul,
                           QStringLiteral("abcdefghi"), QStringLiteral("abcdefg") + nul + QStringLiteral("h"),
                           QStringLiteral("abcdefghijklmnop"), QStringLiteral("abcdefghijklmnop") + nul,
                           QStringLiteral("abcdefghijklmnopq"), QStringLiteral("abcdefghijklmnoé"),
                           QStringLiteral("abcdefghijklmno€"), QStringLiteral("abcdefgé"), QStringLiteral("é"),
                           QStringLiteral("ÿÿÿÿÿÿÿÿÿ"), QStringLiteral("ÿÿÿÿÿÿÿÿ")};
    // 2000 draws over the seventeen edge words.
    return Tirees(mots, 2000, 8);
}

QStringList CourteAuDelaDuMot()
{
    // A list short enough to be sorted whole by insertion: texts equal in their first eight
    // bytes, each the start of the one before.
    return {QStringLiteral("abcdefghXYZ"), QStringLiteral("abcdefghXY") + QChar(u'\0'), QStringLiteral("abcdefghXY"),
            QStringLiteral("abcdefghX"), QStringLiteral("abcdefgh"), QStringLiteral("abcdefg")};
}

class TriRapideFormes : public ::testing::TestWithParam<CasForme> {};

TEST_P(TriRapideFormes, SameKeySequenceAsStdSortWithIndicesFollowing)
{
    // The indices start as 0 to n-1, as TrieAvecIndex requires.
    QStringList liste = GetParam().liste();
    QList<int16_t> index;
    for (int k = 0; k < liste.size(); ++k)
        index << int16_t(k);
    const QStringList avant = liste;
    TriRapide(liste, index, 0, int32_t(liste.size()) - 1);
    EXPECT_TRUE(TrieAvecIndex(avant, liste, index));
}

// The lambda names each instantiation after CasForme::nom, so a failure names its shape.
INSTANTIATE_TEST_SUITE_P(Formes, TriRapideFormes,
                         ::testing::Values(CasForme{ "Distinctes", Distinctes }, CasForme{ "ToutesEgales", ToutesEgales },
                                           CasForme{ "PeuDeDistinctes", PeuDeDistinctes },
                                           CasForme{ "DejaTriees", DejaTriees },
                                           CasForme{ "AReboursTriees", AReboursTriees },
                                           CasForme{ "EgalesEnOctets", EgalesEnOctets },
                                           CasForme{ "BordsDesMots", BordsDesMots },
                                           CasForme{ "CourteAuDelaDuMot", CourteAuDelaDuMot }),
                         [](const ::testing::TestParamInfo<CasForme>& i) { return std::string(i.param.nom); });

// Texts with the same bytes end side by side, each with its own index, between the keys
// that order before and after them.
TEST(TriRapide, TextsWithTheSameBytesAreOneKey)
{
    // By bytes, "A" (0x41) comes first, then "aΩ", "a?" and "aЖ" (all 0x61 0x3F), then "b" (0x62),
    // then "á", whose Windows-1252 byte is above every ASCII byte.
    QStringList liste{QStringLiteral("b"), QStringLiteral("aΩ"), QStringLiteral("A"), QStringLiteral("a?"),
                      QStringLiteral("aЖ"), QStringLiteral("á")};
    QList<int16_t> index{0, 1, 2, 3, 4, 5};
    TriRapide(liste, index, 0, 5);
    EXPECT_EQ(liste[0], QStringLiteral("A"));
    EXPECT_EQ((QSet<QString>{liste[1], liste[2], liste[3]}),
              (QSet<QString>{QStringLiteral("aΩ"), QStringLiteral("a?"), QStringLiteral("aЖ")}));
    EXPECT_EQ(liste[4], QStringLiteral("b"));
    EXPECT_EQ(liste[5], QStringLiteral("á"));
    const QStringList avant{QStringLiteral("b"), QStringLiteral("aΩ"), QStringLiteral("A"), QStringLiteral("a?"),
                            QStringLiteral("aЖ"), QStringLiteral("á")};
    // Each index still points at its own text in the unsorted list, even where the same-byte texts
    // came out in either order.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(avant[index[k]], liste[k]);
}

TEST(TriRapide, UpperCaseBeforeLowerCaseByCharacterCode)
{
    QStringList liste{QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("A"),
                      QStringLiteral("é"), QStringLiteral("Z")};
    QList<int16_t> index{0, 1, 2, 3, 4, 5};
    TriRapide(liste, index, 0, 5);
    EXPECT_EQ(liste, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Z"), QStringLiteral("a"),
                                  QStringLiteral("b"), QStringLiteral("é")}));
    // Original positions of A, B, Z, a, b and é, in that order.
    EXPECT_EQ(index, (QList<int16_t>{3, 1, 5, 2, 0, 4}));
}

// Characters whose Windows-1252 byte orders them otherwise than their UTF-16 code.
TEST(TriRapide, OrdersByTheWindows1252Byte)
{
    // Bytes: "é" 0xE9, "€" 0x80, "Ÿ" 0x9F, "ÿ" 0xFF, "Œ" 0x8C, "¡" 0xA1, "z" 0x7A, "‰" 0x89.
    QStringList liste{QStringLiteral("é"), QStringLiteral("€"), QStringLiteral("Ÿ"), QStringLiteral("ÿ"),
                      QStringLiteral("Œ"), QStringLiteral("¡"), QStringLiteral("z"), QStringLiteral("‰")};
    QList<int16_t> index{0, 1, 2, 3, 4, 5, 6, 7};
    TriRapide(liste, index, 0, 7);
    EXPECT_EQ(liste, (QStringList{QStringLiteral("z"), QStringLiteral("€"), QStringLiteral("‰"), QStringLiteral("Œ"),
                                  QStringLiteral("Ÿ"), QStringLiteral("¡"), QStringLiteral("é"), QStringLiteral("ÿ")}));
    // Original positions of z, €, ‰, Œ, Ÿ, ¡, é and ÿ, in that order.
    EXPECT_EQ(index, (QList<int16_t>{6, 1, 7, 4, 2, 5, 0, 3}));
}

// What sorts texts without TriRapide and must agree with it compares their CleDeTri: any two
// neighbours TriRapide leaves are in that order, with texts that have no Windows-1252 form.
TEST(CleDeTri, OrdersAsTriRapide)
{
    const QStringList pieces{QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("é"),
                             QStringLiteral("€"), QStringLiteral("Œ"), QStringLiteral("0"), QStringLiteral("?"),
                             QStringLiteral("Ω"), QString::fromUcs4(U"\U0001F600"), QString(QChar(u'\0'))};
    QRandomGenerator gen(40);
    QStringList liste;
    QList<int16_t> index;
    for (int k = 0; k < 500; ++k) {
        QString t;
        for (int n = int(gen.bounded(6)); n > 0; --n)
            t += pieces[int(gen.bounded(int(pieces.size())))];
        liste << t;
        index << int16_t(k);
    }
    TriRapide(liste, index, 0, int32_t(liste.size()) - 1);
    // Neighbours may tie under CleDeTri, but never stand in decreasing order.
    for (int k = 0; k + 1 < liste.size(); ++k)
        EXPECT_FALSE(CleDeTri(liste[k + 1]) < CleDeTri(liste[k])) << k;
    EXPECT_LT(CleDeTri(QStringLiteral("z")), CleDeTri(QStringLiteral("€")));
    EXPECT_LT(CleDeTri(QStringLiteral("Œ")), CleDeTri(QStringLiteral("é")));
    // A text sorts before a longer one that starts with it.
    EXPECT_LT(CleDeTri(QStringLiteral("R1")), CleDeTri(QStringLiteral("R10")));
}

TEST(TriRapide, SortsOnlyTheRangeAsked)
{
    QStringList liste{QStringLiteral("z"), QStringLiteral("d"), QStringLiteral("c"), QStringLiteral("b"),
                      QStringLiteral("a")};
    QList<int16_t> index{0, 1, 2, 3, 4};
    // Only positions 1 to 3 (d, c, b) are sorted; z and a at the ends stay put.
    TriRapide(liste, index, 1, 3);
    EXPECT_EQ(liste, (QStringList{QStringLiteral("z"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                                  QStringLiteral("a")}));
    EXPECT_EQ(index, (QList<int16_t>{0, 3, 2, 1, 4}));
}

TEST(TriRapide, EmptyOrSingleRangesAndEqualTextsChangeNothingLost)
{
    QStringList liste{QStringLiteral("b"), QStringLiteral("a")};
    QList<int16_t> index{0, 1};
    TriRapide(liste, index, 1, 0); // Debut > Fin
    TriRapide(liste, index, 0, 0);
    EXPECT_EQ(liste, (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
    // Neither call moves a text or an index.
    EXPECT_EQ(index, (QList<int16_t>{0, 1}));

    QStringList egaux{QStringLiteral("x"), QStringLiteral("x")};
    QList<int16_t> indexEgaux{7, 9};
    TriRapide(egaux, indexEgaux, 0, 1);
    EXPECT_EQ(egaux, (QStringList{QStringLiteral("x"), QStringLiteral("x")}));
    // Equal texts may swap their indices, so only the set {7, 9} is checked.
    std::sort(indexEgaux.begin(), indexEgaux.end());
    EXPECT_EQ(indexEgaux, (QList<int16_t>{7, 9}));
}

TEST(TriRapide, ManyEqualTextsAroundOneOther)
{
    QStringList liste;
    QList<int16_t> index;
    for (int k = 0; k < 5000; ++k) {
        liste << QStringLiteral("même");
        index << int16_t(k);
    }
    // One smaller text among 5000 equal ones must reach the front with its own index, 1234.
    liste[1234] = QStringLiteral("a");
    TriRapide(liste, index, 0, int32_t(liste.size()) - 1);
    EXPECT_EQ(liste.first(), QStringLiteral("a"));
    EXPECT_EQ(index.first(), 1234);
    EXPECT_EQ(liste.last(), QStringLiteral("même"));
}

TEST(TriRapide, BoundsOutsideTheListsAreRefused)
{
    QStringList liste{QStringLiteral("b"), QStringLiteral("a")};
    QList<int16_t> index{0, 1};
    // An end of 2 is past the last position and a start of -1 is before the first; both calls must
    // leave the list as it was.
    TriRapide(liste, index, 0, 2);
    TriRapide(liste, index, -1, 1);
    EXPECT_EQ(liste, (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
}

} // namespace
