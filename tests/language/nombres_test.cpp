// Numbers as files hold them (one form whatever the locale) and as boxes show them (the
// user's decimal comma at most), under the locales of the table.
#include "language/conversions.h"
#include "language/nombres.h"
#include "tests/support/testenv.h"

#include <QLocale>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

struct CasFormeGenerale {
    double valeur;
    int chiffres;
    const char* attendu;
};

class FormeGeneraleTable : public ::testing::TestWithParam<CasFormeGenerale> {};

TEST_P(FormeGeneraleTable, DigitsPointAndExponentLikeTheGeneralFormat)
{
    const CasFormeGenerale& c = GetParam();
    char b[FormeGeneraleMax];
    EXPECT_EQ(std::string(b, size_t(FormeGenerale(b, c.valeur, c.chiffres))), c.attendu);
    EXPECT_EQ(NombreGeneral(c.valeur, c.chiffres), QString::fromLatin1(c.attendu));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormeGeneraleTable,
    ::testing::Values(CasFormeGenerale{1.5, 7, "1.5"}, CasFormeGenerale{-24.12743, 7, "-24.12743"}, CasFormeGenerale{-0.0, 7, "0"},
                      CasFormeGenerale{0, 7, "0"}, CasFormeGenerale{134, 7, "134"}, CasFormeGenerale{1500000, 7, "1500000"},
                      CasFormeGenerale{1e7, 7, "1e+07"}, CasFormeGenerale{0.0001, 7, "0.0001"}, CasFormeGenerale{0.00001, 7, "1e-05"},
                      CasFormeGenerale{double(0.1f), 7, "0.1"}, CasFormeGenerale{double(-0.4999937f), 7, "-0.4999937"},
                      // An exact half of the last digit goes away from zero.
                      CasFormeGenerale{674676.25, 7, "674676.3"}, CasFormeGenerale{-1488734.5, 7, "-1488735"},
                      CasFormeGenerale{15790105, 7, "1.579011e+07"}, CasFormeGenerale{9999999.5, 7, "1e+07"},
                      CasFormeGenerale{0.125, 2, "0.13"}, CasFormeGenerale{2.5, 1, "3"},
                      // Not quite a half: to the nearest.
                      CasFormeGenerale{double(0.35f), 1, "0.3"}, CasFormeGenerale{0.254, 15, "0.254"}, CasFormeGenerale{1e300, 15, "1e+300"},
                      CasFormeGenerale{std::numeric_limits<double>::infinity(), 7, "inf"},
                      CasFormeGenerale{-std::numeric_limits<double>::infinity(), 7, "-inf"},
                      CasFormeGenerale{std::numeric_limits<double>::quiet_NaN(), 7, "nan"}));

class NombresSousLaLocale : public ::testing::TestWithParam<std::string> {};

TEST_P(NombresSousLaLocale, FilesKeepThePointBoxesShowAtMostAComma)
{
    const LocaleUtilisateur l(GetParam());
    const QString forme = NombreGeneral(-1234.5, 15);
    EXPECT_EQ(forme, QStringLiteral("-1234.5"));
    const QString affiche = NombreGeneralAffiche(-1234.5, 15);
    const QString virgule = QLocale().decimalPoint() == QLatin1String(",") ? QStringLiteral(",") : QStringLiteral(".");
    EXPECT_EQ(affiche, QStringLiteral("-1234") + virgule + QStringLiteral("5"));
    for (QChar c : affiche)
        EXPECT_LT(c.unicode(), 0x80) << affiche.toStdString();
    // What a box shows reads back to the same value, by every reader of typed numbers.
    EXPECT_EQ(ValNombreAffiche(affiche), -1234.5);
    EXPECT_EQ(ValReel(affiche), -1234.5);
    EXPECT_EQ(ValEntier(AvecPointDecimal(NombreGeneralAffiche(63.5, 15))), 64);
    // A point is read in every locale.
    EXPECT_EQ(ValReel(QStringLiteral("0.254")), 0.254);
    // The track-width box holds whole mil, read by the leading-number rule alone.
    EXPECT_EQ(ValLargeurPiste(QStringLiteral("25")), 25);
    EXPECT_EQ(ValLargeurPiste(QStringLiteral("-12.5")), 12);
}

INSTANTIATE_TEST_SUITE_P(Locales, NombresSousLaLocale, ::testing::ValuesIn(LocalesEssai()),
                         [](const auto& i) { return NomLocaleEssai(i.param); });

TEST(MarqueDecimale, ACommaOnlyWhereTheLocaleWritesOne)
{
    const struct {
        const char* locale;
        char marque;
    } cas[] = { { "C", '.' },          { "en_US.UTF-8", '.' }, { "fr_FR.UTF-8", ',' }, { "de_DE.UTF-8", ',' },
                { "sv_SE.UTF-8", ',' }, { "ar_EG.UTF-8", '.' }, { "fa_IR.UTF-8", '.' } };
    for (const auto& c : cas) {
        const LocaleUtilisateur l(c.locale);
        EXPECT_EQ(MarqueDecimale(), QLatin1Char(c.marque)) << c.locale;
    }
}

} // namespace

namespace {

// The form is Qt's general format of the C locale, digit for digit, on random singles of every
// magnitude, on coordinates as the meshes hold them, and on doubles at every precision.
TEST(FormeGenerale, EgaleAuFormatGeneralDeQtSousC)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    std::mt19937_64 alea(32);
    char b[FormeGeneraleMax];
    int differences = 0;
    auto comparer = [&](double v, int chiffres) {
        const QString attendu = c.toString(v + 0.0, 'g', chiffres);
        const QString obtenu = QString::fromLatin1(b, FormeGenerale(b, v, chiffres));
        if (obtenu != attendu && ++differences < 10)
            ADD_FAILURE() << v << " to " << chiffres << " digits: " << obtenu.toStdString() << " instead of "
                          << attendu.toStdString();
    };
    for (int i = 0; i < 200000; ++i) {
        const uint32_t bits = uint32_t(alea());
        float f;
        std::memcpy(&f, &bits, 4);
        comparer(f, 7);
        comparer(float(int32_t(bits % 4000000) - 2000000) / 64.0f, 7); // many exact halves
        uint64_t bits64 = alea();
        double d;
        std::memcpy(&d, &bits64, 8);
        comparer(d, 1 + i % 17);
    }
    EXPECT_EQ(differences, 0);
}

} // namespace
