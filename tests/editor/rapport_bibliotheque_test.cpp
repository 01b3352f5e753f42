// The heading of a library's problem report in each shipped language: the path between
// quotes, and the colon as the language writes it.
#include "language/lng_module.h"
#include "model/bibliotheque_tvt.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace {

// One shipped language file, with the exact text its report heading must show around the quoted
// path.
struct CasRapport {
    const char* langue;
    const char* avant; // the heading before the quoted path
    const char* apres; // what follows it
};

class RapportBibliotheque : public ::testing::TestWithParam<CasRapport> {};

TEST_P(RapportBibliotheque, EnteteDansLaLangue)
{
    const CasRapport& c = GetParam();
    // The case stops if the language cannot be loaded, so the heading is never compared in
    // whichever language was loaded before.
    ASSERT_TRUE(ChargerLangue(shippedPath(QString::fromLatin1(c.langue))));
    TempFolders dossiers;
    // Two entries share their first two fields, "R" and "C". The report expected below has one
    // line, built from the second entry's fields.
    const QString a = dossiers.writeProgramFile(QStringLiteral("a.tvt"),
                                                "\"TAVRIN\",\"TVT\",1\r\n2\r\n"
                                                "\"R\",\"C\",\"E\",\"F\",#FALSE#\r\n0\r\n1\r\n1,70,32,0,0\r\n0\r\n"
                                                "\"R\",\"C\",\"E2\",\"F2\",#FALSE#\r\n0\r\n1\r\n1,70,32,0,0\r\n0\r\n");
    ListeTypesT types;
    // The call returns the report as text: the heading, the path in double quotes, the language's
    // colon, CRLF, one line per problem, and an empty line.
    EXPECT_EQ(LireFichierTVT(a, types, true, true), QString::fromUtf8(c.avant) + QLatin1Char('"') + a + QLatin1Char('"')
                                                        + QString::fromUtf8(c.apres)
                                                        + QStringLiteral("\r\n<C  |  _R>    |    F2  |  _E2\r\n\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Langues, RapportBibliotheque,
                         ::testing::Values(CasRapport { "TavrinEN.LNG", "Problems while reading the library ", ":" },
                                           CasRapport { "TavrinFR.LNG", "Problèmes à la lecture de la bibliothèque ",
                                                        " :" }),
                         [](const auto& i) { return std::string(i.param.langue).substr(6, 2); });

} // namespace
