/*
 * Tests GrilleEntrees, which lays entries out as fixed-width text lines. The column widths are
 * state shared across calls: LigneEntree and CalculerLargeurs only widen them, and
 * CalculerLargeurValeur gives the value column what the list's character width leaves.
 * AbregerTexte cuts a value to what that column shows.
 */
#include "parlex/grille_entrees.h"

#include "tests/parlex/entrees_essai.h"

#include <gtest/gtest.h>

namespace {

struct CasAbrege {
    const char* nom;
    QString texte;
    QString attendu;
};

class Abreger : public ::testing::TestWithParam<CasAbrege> {};

// With LargeurValeur 10, a value of up to 19 characters is shown whole. A longer one, or one cut
// at a line break, is shortened so that the result, marker included, stays within 19 characters.
TEST_P(Abreger, ShowsWhatTheValueColumnHasRoomFor)
{
    GrilleEntrees g;
    g.LargeurValeur = 10;
    EXPECT_EQ(g.AbregerTexte(GetParam().texte), GetParam().attendu);
}

// VingtCoupe keeps 13 characters plus " [...]" (6), making 19. RetourLoin keeps 9 characters plus
// " [... ...]" (10), also 19. RetourEnCinq keeps only the 4 characters before the break.
INSTANTIATE_TEST_SUITE_P(
    Cas, Abreger,
    ::testing::Values(CasAbrege{"Court", "abcde", "abcde"},
                      CasAbrege{"DixNeufEntier", "abcdefghijklmnopqrs", "abcdefghijklmnopqrs"},
                      CasAbrege{"VingtCoupe", "abcdefghijklmnopqrst", "abcdefghijklm [...]"},
                      CasAbrege{"RetourEnCinq", "abcd\r\nefgh", "abcd [... ...]"},
                      CasAbrege{"LfSeul", "abcd\nefgh", "abcd [... ...]"},
                      CasAbrege{"CommenceParRetour", "\r\nabc", " [... ...]"},
                      CasAbrege{"RetourLoin", QString(29, 'x') + "\r\nyy", QString(9, 'x') + " [... ...]"},
                      CasAbrege{"Vide", "", ""}),
    [](const auto& info) { return std::string(info.param.nom); });

GrilleEntrees grilleAnglaise()
{
    GrilleEntrees g;
    g.LibelleMessage = "(msg)";
    g.EnteteFenetre = "Window";
    g.EnteteControle = "Control";
    g.EntetePropriete = "Prop";
    g.EnteteValeur = "Text";
    g.ElargirAuxEntetes();
    return g;
}

} // namespace

TEST(GrilleEntrees, LinesPadEachColumnToItsWidthPlusTwo)
{
    GrilleEntrees g = grilleAnglaise();
    // There is a three-character marker column, then each column is padded to its width plus two:
    // Window 6+2, Control 7+2, Prop 4+2.
    EXPECT_EQ(g.LigneEntete(), QString("   Window  Control  Prop  Text"));
    bool elargi = true;
    EXPECT_EQ(g.LigneEntree(entree(1, "Mess", "OK", 0, "Caption", "OK"), elargi),
              QString("   Mess    OK       Caption  OK"));
    EXPECT_TRUE(elargi); // "Caption" is wider than "Prop"
    Entree m = entree(3, "Createur", "", 0, "Unload", "Quit?");
    m.Selected = true;
    // The line before widened the property column to 7 ("Caption"). This line widens the window
    // column to 8 ("Createur"), and the next line shows it: "A" padded to 10.
    EXPECT_EQ(g.LigneEntree(m, elargi), QString("*  Createur  (msg)    Unload   Quit?"));
    EXPECT_TRUE(elargi);
    EXPECT_EQ(g.LigneEntree(entree(1, "A", "B", 0, "C", ""), elargi), QString("   A         B        C        "));
    EXPECT_FALSE(elargi);
}

TEST(GrilleEntrees, AnArrayElementShowsItsIndexAndWidensTheControlColumn)
{
    GrilleEntrees g = grilleAnglaise();
    bool elargi = false;
    const Entree e = entree(2, "Props", "Opt", 12, "Caption", "x");
    EXPECT_EQ(g.TexteControle(e), QString("Opt(12)"));
    g.LigneEntree(e, elargi);
    EXPECT_EQ(g.LargeurControle, 7);
}

TEST(GrilleEntrees, WidthsOnlyGrowAndTheValueColumnFollowsTheList)
{
    GrilleEntrees g = grilleAnglaise();
    g.LargeurListe = 100;
    EXPECT_TRUE(g.CalculerLargeurs({entree(1, "UneTresLongueFenetre", "C", 0, "Caption", "")}));
    EXPECT_EQ(g.LargeurFenetre, 20);
    // 100 - 20 - 7 - 7 - 23
    EXPECT_EQ(g.LargeurValeur, 43);
    EXPECT_FALSE(g.CalculerLargeurs({entree(1, "A", "B", 0, "C", "")}));
    EXPECT_EQ(g.LargeurFenetre, 20);
    // A list too narrow still leaves ten characters to the texts.
    g.LargeurListe = 30;
    g.CalculerLargeurValeur();
    EXPECT_EQ(g.LargeurValeur, 10);
}

TEST(GrilleEntrees, MeasuresHowManyCharactersFitAcrossTheList)
{
    GrilleEntrees g;
    // 1000 / 7 gives 142.86, which becomes 143. A measured width of zero gives 0 instead of
    // dividing by it.
    g.MesurerLargeurListe(1000, 210); // 30 digits 210 wide: 7 per character
    EXPECT_EQ(g.LargeurListe, 143);
    g.MesurerLargeurListe(1000, 0);
    EXPECT_EQ(g.LargeurListe, 0);
}
