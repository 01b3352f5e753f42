#include "parlex/texte_entree.h"

#include <gtest/gtest.h>

namespace {

struct CasFusion {
    const char* nom;
    QString valeur;  // stored before the edit
    QString apres;   // what the box holds after the edit
    QString attendu; // stored after the edit
};

class Fusion : public ::testing::TestWithParam<CasFusion> {};

TEST_P(Fusion, KeepsTheLineBreaksTheEditDidNotTouch)
{
    const CasFusion& c = GetParam();
    EXPECT_EQ(FusionnerTexte(c.valeur, TexteAffichable(c.valeur), c.apres), c.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Fusion,
    ::testing::Values(CasFusion{"LettreApresCrLf", "ab\r\ncd", "ab\ncXd", "ab\r\ncXd"},
                      CasFusion{"LettreAvantCrLf", "ab\r\ncd", "aYb\ncd", "aYb\r\ncd"},
                      CasFusion{"CrSeulEtLfSeulGardes", "a\rb\nc", "a\nb\nc!", "a\rb\nc!"},
                      CasFusion{"EntreeTapeeDonneCrLf", "ab", "a\nb", "a\r\nb"},
                      CasFusion{"EntreeApresUnRetour", "a\rb", "a\n\nb", "a\r\r\nb"},
                      CasFusion{"RetourEfface", "a\r\nb", "ab", "ab"},
                      CasFusion{"ToutRemplace", "x\r\ny", "z", "z"},
                      CasFusion{"Vide", "", "q", "q"}),
    [](const auto& info) { return std::string(info.param.nom); });

} // namespace

TEST(TexteEntree, ABoxThatShowsACharacterOtherwiseStillKeepsTheStoredOne)
{
    // The box shows a no-break space as a blank: the stored one stays when not edited.
    const QString valeur = QString::fromUtf8("a\u00a0b\r\nc");
    const QString montre = QString::fromUtf8("a b\nc");
    EXPECT_EQ(FusionnerTexte(valeur, montre, QString::fromUtf8("a b\nc.")), valeur + ".");
}

TEST(TexteEntree, ABoxThatMergedCharactersGivesTheTextAsTyped)
{
    EXPECT_EQ(FusionnerTexte("a\r\nb", "ab", "abc"), QString("abc"));
}
