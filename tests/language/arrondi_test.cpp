/*
 * Tests the rounding helpers: ArrondiPair rounds to the nearest whole value with exact halves
 * going to the even neighbour, whatever the processor's rounding mode. ArrondiI16 and ArrondiI32
 * round the same way, then clamp to their type's limits and give 0 for NaN. The Tenter variants
 * instead return false and leave their target untouched. DivEntiere truncates toward zero, returns
 * 0 for a zero divisor, and rounds real operands before dividing.
 */
#include "language/arrondi.h"

#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct CasArrondi {
    double x;
    double attendu;
};

class Arrondi : public ::testing::TestWithParam<CasArrondi> {};

TEST_P(Arrondi, NearestWithHalvesToEven)
{
    EXPECT_EQ(ArrondiPair(GetParam().x), GetParam().attendu) << GetParam().x;
}

// Only exact halves tie: 2.4999999 and 2.5000001 go to 2 and 3, and 4503599627370495.5 lies
// between 2^52 - 1 and 2^52, so it goes to the even 2^52.
INSTANTIATE_TEST_SUITE_P(Table, Arrondi,
                         ::testing::Values(CasArrondi{2.5, 2}, CasArrondi{3.5, 4}, CasArrondi{-2.5, -2},
                                           CasArrondi{-3.5, -4}, CasArrondi{0.5, 0}, CasArrondi{1.5, 2},
                                           CasArrondi{-0.5, 0}, CasArrondi{2.4999999, 2}, CasArrondi{2.5000001, 3},
                                           CasArrondi{-7.2, -7}, CasArrondi{-7.8, -8}, CasArrondi{45.5, 46},
                                           CasArrondi{44.5, 44}, CasArrondi{4503599627370495.5, 4503599627370496.0},
                                           CasArrondi{1e300, 1e300}));

TEST(ArrondiMode, DoesNotDependOnTheRoundingModeOfTheProcessor)
{
    // The saved mode is restored at the end; EXPECT failures do not stop the test, so later tests
    // still run in the default mode.
    const int ancien = std::fegetround();
    std::fesetround(FE_UPWARD);
    EXPECT_EQ(ArrondiPair(2.5), 2.0);
    EXPECT_EQ(ArrondiI16(-3.5), -4);
    std::fesetround(FE_TOWARDZERO);
    EXPECT_EQ(ArrondiI32(3.5), 4);
    std::fesetround(ancien);
}

TEST(ArrondiEntier, OutOfRangeSaturatesOrIsRefused)
{
    EXPECT_EQ(ArrondiI16(32766.5), 32766);
    EXPECT_EQ(ArrondiI16(32767.5), 32767); // rounds to 32768: the limit, never -32768
    EXPECT_EQ(ArrondiI16(-40000.0), -32768);
    EXPECT_EQ(ArrondiI16(std::nan("")), 0);
    EXPECT_EQ(ArrondiI32(3e9), 2147483647);
    EXPECT_EQ(ArrondiI32(-2147483648.4), -2147483647 - 1);
    EXPECT_EQ(ArrondiI32(-HUGE_VAL), -2147483647 - 1);

    int16_t i = 5;
    EXPECT_FALSE(TenterArrondiI16(32767.5, i));
    EXPECT_EQ(i, 5);
    // -32768.5 ties to the even -32768, which fits, whereas 32767.5 ties to 32768, which does not.
    EXPECT_TRUE(TenterArrondiI16(-32768.5, i));
    EXPECT_EQ(i, -32768);
    EXPECT_FALSE(TenterArrondiI16(std::nan(""), i));
    int32_t l = 5;
    EXPECT_FALSE(TenterArrondiI32(2147483647.5, l));
    EXPECT_TRUE(TenterArrondiI32(2147483646.5, l));
    EXPECT_EQ(l, 2147483646);
}

TEST(DivisionEntiere, TruncatesTowardZero)
{
    EXPECT_EQ(DivEntiere(7, 2), 3);
    EXPECT_EQ(DivEntiere(-7, 2), -3);
    EXPECT_EQ(DivEntiere(7, -2), -3);
    EXPECT_EQ(DivEntiere(-7, -2), 3);
    // The quotient 32768 exceeds int16_t, so the result must be of a wider type.
    EXPECT_EQ(DivEntiere(int16_t(-32768), int16_t(-1)), 32768); // no 16-bit overflow
    EXPECT_EQ(DivEntiere(int32_t(-2147483647 - 1), -1), 2147483648LL);
    EXPECT_EQ(DivEntiere(5, 0), 0);
}

TEST(DivisionEntiere, RealOperandsAreRoundedFirst)
{
    EXPECT_EQ(DivEntiere(7.5, 2.0), 4);  // 8 \ 2
    EXPECT_EQ(DivEntiere(6.5, 2.0), 3);  // 6 \ 2
    EXPECT_EQ(DivEntiere(-7.5, 2.0), -4); // -8 \ 2
    // 2.5 ties to the even 2, and 9 / 2 = 4.5 truncates to 4.
    EXPECT_EQ(DivEntiere(9.0, 2.5), 4);  // 9 \ 2
    EXPECT_EQ(DivEntiere(1201, 2.0), 600);
    // 0.4 rounds to 0, so the zero-divisor rule applies and the result is 0.
    EXPECT_EQ(DivEntiere(3.0, 0.4), 0); // the divisor rounds to 0
}

} // namespace
