// Rounding of drawn coordinates to whole pixels: to the nearest, a half to the even
// neighbour, and refused beyond what the output's coordinates hold.
#include "language/arrondi.h"
#include "model/projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

struct CasArrondi {
    double valeur;
    bool accepte;
    int64_t attendu;
};

class ArrondiCanevas : public ::testing::TestWithParam<CasArrondi> {};

TEST_P(ArrondiCanevas, AuPlusPresLaMoitieVersLePair)
{
    const CasArrondi& c = GetParam();
    const Projection p = Projection::PourCanevas(1.0, 0, 0);
    int64_t r = -999;
    ASSERT_EQ(p.Arrondir(c.valeur, r), c.accepte) << c.valeur;
    if (c.accepte) {
        EXPECT_EQ(r, c.attendu) << c.valeur;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Projection, ArrondiCanevas,
    ::testing::Values(CasArrondi { 0.5, true, 0 }, CasArrondi { 1.5, true, 2 }, CasArrondi { 2.5, true, 2 },
                      CasArrondi { -0.5, true, 0 }, CasArrondi { -1.5, true, -2 }, CasArrondi { -2.5, true, -2 },
                      CasArrondi { 0.49999999999999994, true, 0 }, CasArrondi { -7.25, true, -7 },
                      CasArrondi { 32767.4, true, 32767 }, CasArrondi { 32767.5, false, 0 },
                      CasArrondi { -32768.5, true, -32768 }, CasArrondi { -32768.6, false, 0 },
                      CasArrondi { 1e300, false, 0 }, CasArrondi { std::numeric_limits<double>::quiet_NaN(), false, 0 },
                      CasArrondi { std::numeric_limits<double>::infinity(), false, 0 }));

// Wherever it is taken, the rounding is the language's own: the same whole number, refused
// exactly where a 16-bit coordinate cannot hold it.
TEST(ArrondiCanevasAleatoire, EgalALArrondiDuLangage)
{
    const Projection p = Projection::PourCanevas(1.0, 0, 0);
    std::mt19937_64 alea(5);
    for (int i = 0; i < 200000; ++i) {
        const double v = (double(alea() % 140000) - 70000.0) / double(1 + alea() % 8);
        int16_t attendu = 0;
        const bool ok = TenterArrondiI16(v, attendu);
        int64_t r = 0;
        ASSERT_EQ(p.Arrondir(v, r), ok) << v;
        if (ok) {
            ASSERT_EQ(r, attendu) << v;
        }
    }
}

} // namespace
