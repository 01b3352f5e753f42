/*
 * Tests the search helpers: finding a text under the whole-word and case options, carrying the
 * found text's case into a replacement, comparing whole values, which categories of entries a
 * search covers, and the separator characters that bound a whole word. The table cases all search
 * "ab" from position 1 and give a position counted from 1.
 */
#include "parlex/recherche.h"

#include <gtest/gtest.h>

namespace {

struct CasTrouve {
    const char* nom;
    QString texte;
    bool mot, casse;
    int attendu; // position from 1, 0 when not found
};

class Trouver : public ::testing::TestWithParam<CasTrouve> {};

// Only the first occurrence is checked as a word. In "cab ab" the first "ab" is inside a word, so
// the result is 0 even though "ab" stands alone at position 5.
TEST_P(Trouver, FindsTheFirstOccurrenceAndChecksOnlyThatOne)
{
    const CasTrouve& c = GetParam();
    OptionsRecherche o;
    o.Mot = c.mot;
    o.Casse = c.casse;
    EXPECT_EQ(TrouverDansTexte(c.texte, QStringLiteral("ab"), 1, o), c.attendu);
}

// "x_ab" gives 3 because "_" is a separator, while "ab?" gives 0 because "?" is not. In "x\r\nab"
// both line-break characters count, so "ab" is at 4.
INSTANTIATE_TEST_SUITE_P(
    Cas, Trouver,
    ::testing::Values(CasTrouve{"TiretApres", "ab-cd", true, false, 1}, CasTrouve{"SouligneAvant", "x_ab", true, false, 3},
                      CasTrouve{"Parentheses", "(ab)", true, false, 2}, CasTrouve{"Seul", "ab", true, false, 1},
                      CasTrouve{"DansUnMot", "abc", true, false, 0}, CasTrouve{"FinDeMot", "cab", true, false, 0},
                      CasTrouve{"PointDInterrogation", "ab?", true, false, 0},
                      CasTrouve{"PremiereSeulement", "cab ab", true, false, 0},
                      CasTrouve{"SansMotEntier", "cab ab", false, false, 2},
                      CasTrouve{"CasseIgnoree", "x AB", true, false, 3}, CasTrouve{"CasseRespectee", "x AB", true, true, 0},
                      CasTrouve{"RetourLigne", "x\r\nab", true, false, 4}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasCasse {
    const char* nom;
    QString trouve;
    QString attendu;
};

class Casse : public ::testing::TestWithParam<CasCasse> {};

// The search text is "fenetre" and the replacement "wiNDow". An all lower-case find gives lower
// case, all upper gives upper, a capital first letter gives "Window", and any other mix gives the
// replacement as typed.
TEST_P(Casse, TheReplacementTakesTheCaseOfTheFoundText)
{
    EXPECT_EQ(RemplacementCasse(GetParam().trouve, "fenetre", "wiNDow", true), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(Cas, Casse,
                         ::testing::Values(CasCasse{"Minuscules", "fenetre", "window"},
                                           CasCasse{"Majuscules", "FENETRE", "WINDOW"},
                                           CasCasse{"Capitale", "Fenetre", "Window"},
                                           CasCasse{"Autre", "FeNeTrE", "wiNDow"}),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace

TEST(Recherche, ReplacementAsTypedWithoutReproduceAndWithoutLetters)
{
    // With false as the last argument, the replacement is used as typed even for an upper-case
    // find.
    EXPECT_EQ(RemplacementCasse("FENETRE", "fenetre", "wiNDow", false), QString("wiNDow"));
    // A search text without letters always equals its lower-case form.
    EXPECT_EQ(RemplacementCasse("123", "123", "AbC", true), QString("abc"));
    // An empty text stays empty.
    EXPECT_EQ(Capitalise(""), QString());
}

TEST(Recherche, WholeTextAndEligibility)
{
    OptionsRecherche o;
    // Entiere compares the whole value, ignoring case until Casse is set, so "ok!" fails against
    // "OK".
    o.Entiere = true;
    EXPECT_TRUE(ValeurEgale("ok", "OK", o));
    EXPECT_FALSE(ValeurEgale("ok!", "OK", o));
    o.Casse = true;
    EXPECT_FALSE(ValeurEgale("ok", "OK", o));

    Entree message;
    message.Categ = 3;
    Entree controle;
    controle.Categ = 2;
    // Msg covers category 3 entries and Ctrl covers category 2.
    o.Msg = false;
    EXPECT_FALSE(Eligible(message, o));
    EXPECT_TRUE(Eligible(controle, o));
    o.Ctrl = false;
    EXPECT_FALSE(Eligible(controle, o));
}

TEST(Recherche, SeparatorsAreTheTwentyEightCharacters)
{
    const QString separateurs = QStringLiteral(" <>,;.:!'([-|_\\)]={}+*/#\"\t\r\n");
    EXPECT_EQ(separateurs.size(), 28);
    for (QChar c : separateurs)
        EXPECT_TRUE(EstSeparateur(c)) << int(c.unicode());
    // Letters, digits, an accented letter and "?&%@$" are not separators.
    for (QChar c : QStringLiteral("aZ9é?&%@$"))
        EXPECT_FALSE(EstSeparateur(c)) << int(c.unicode());
}
