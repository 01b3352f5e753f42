#include "editor/ligne_commande.h"

#include "platform/folders.h"

#include <gtest/gtest.h>

namespace {

struct CasLigne {
    const char* nom;
    QStringList args;
    QString mot;
    QStringList arguments;
};

class DecoupageLigneCommande : public ::testing::TestWithParam<CasLigne> {};

TEST_P(DecoupageLigneCommande, DonneMotEtArguments)
{
    const CasLigne& c = GetParam();
    const LigneCommande l = DecouperLigneCommande(c.args);
    EXPECT_EQ(l.MotCommande, c.mot);
    EXPECT_EQ(l.Arguments, c.arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, DecoupageLigneCommande,
    ::testing::Values(
        CasLigne { "Vide", {}, "open", {} },
        CasLigne { "SansMot", { "a.tvd" }, "open", { "a.tvd" } },
        CasLigne { "MotOpen", { "/open", "a.tvt", "b.tvd" }, "open", { "a.tvt", "b.tvd" } },
        CasLigne { "MotEnCapitales", { "/OPEN_NoTvt" }, "open_notvt", {} },
        CasLigne { "CheminAbsoluPasUnMot", { "/home/moi/c.tvd" }, "open", { "/home/moi/c.tvd" } },
        CasLigne { "BlancsDansUnArgument", { "/open", "/tmp/mon circuit.tvd" }, "open", { "/tmp/mon circuit.tvd" } },
        CasLigne { "CasseDesArgumentsGardee", { "/print", "A.TVD" }, "print", { "A.TVD" } },
        CasLigne { "MotSeulementEnTete", { "a.tvd", "/open" }, "open", { "a.tvd", "/open" } },
        CasLigne { "BarreSeule", { "/", "a.tvd" }, "open", { "a.tvd" } }),
    [](const ::testing::TestParamInfo<CasLigne>& i) { return std::string(i.param.nom); });

TEST(LigneCommande, SeulsOpenEtOpenNotvtOuvrentDesFichiers)
{
    EXPECT_TRUE(DecouperLigneCommande({}).OuvreFichiers());
    EXPECT_TRUE(DecouperLigneCommande({ "/open_notvt" }).OuvreFichiers());
    EXPECT_TRUE(DecouperLigneCommande({ "/open_notvt" }).SansBibliotheques());
    EXPECT_FALSE(DecouperLigneCommande({ "/open" }).SansBibliotheques());
    EXPECT_FALSE(DecouperLigneCommande({ "/print", "a.tvd" }).OuvreFichiers());
}

TEST(LigneCommande, GardeAuPlusCentArguments)
{
    QStringList args;
    for (int i = 0; i < 130; ++i)
        args << QStringLiteral("f%1.tvt").arg(i);
    const LigneCommande l = DecouperLigneCommande(args);
    ASSERT_EQ(l.Arguments.size(), NbArgumentsMax);
    EXPECT_EQ(l.Arguments.last(), QStringLiteral("f99.tvt"));
}

TEST(LigneCommande, LesCheminsDevienentAbsolusDepuisLeDossierCourant)
{
    platform::setCurrentFolder(QStringLiteral("/home/moi/cartes"));
    LigneCommande l = DecouperLigneCommande(
        { "/open", "a.tvt", "./b.tvd", "../libs/c.tvt", "sous/./d.tvd", "/tmp/e.tvd", "mon circuit.tvd" });
    RendreCheminsAbsolus(l);
    platform::setCurrentFolder(QString());
    EXPECT_EQ(l.MotCommande, QStringLiteral("open"));
    EXPECT_EQ(l.Arguments, (QStringList{ "/home/moi/cartes/a.tvt", "/home/moi/cartes/b.tvd", "/home/moi/libs/c.tvt",
                                         "/home/moi/cartes/sous/d.tvd", "/tmp/e.tvd",
                                         "/home/moi/cartes/mon circuit.tvd" }));
}

} // namespace
