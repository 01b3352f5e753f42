/*
 * Tests EtatTransfo, which maps points and angles through an origin, an offset and a quarter-turn
 * rotation. It has a 16-bit path (InitTransfoPoint, TransfoPoint, TransfoAngle) and a 32-bit path
 * (the L calls), and the two keep separate settings. Results are checked against a table worked by
 * hand, a round trip, angles that are not reduced, and results that overflow, which are clamped
 * and make the call return false.
 */
#include "model/transfo.h"

#include <gtest/gtest.h>

TEST(Transfo, BeforeAnyInitialisationPointsStayWhereTheyAre)
{
    const EtatTransfo t;
    int16_t x = 123, y = -45;
    EXPECT_TRUE(t.TransfoPoint(x, y));
    EXPECT_EQ(x, 123);
    EXPECT_EQ(y, -45);
    int32_t xl = 100000, yl = -7;
    EXPECT_TRUE(t.TransfoPointL(xl, yl));
    EXPECT_EQ(xl, 100000);
    EXPECT_EQ(yl, -7);
}

// One case gives the origin, the offset, the rotation, a point and its expected image.
struct CasTransfo {
    int16_t ox, oy, dx, dy, rot;
    int16_t x, y;
    int16_t ax, ay;
};

class TransfoTable : public ::testing::TestWithParam<CasTransfo> {};

TEST_P(TransfoTable, BothWidthsGiveTheSamePoint)
{
    const CasTransfo c = GetParam();
    EtatTransfo t;
    t.InitTransfoPoint(c.ox, c.oy, c.dx, c.dy, c.rot);
    t.InitTransfoPointL(c.ox, c.oy, c.dx, c.dy, c.rot);
    int16_t x = c.x, y = c.y;
    EXPECT_TRUE(t.TransfoPoint(x, y));
    EXPECT_EQ(x, c.ax);
    EXPECT_EQ(y, c.ay);
    int32_t xl = c.x, yl = c.y;
    EXPECT_TRUE(t.TransfoPointL(xl, yl));
    EXPECT_EQ(xl, c.ax);
    EXPECT_EQ(yl, c.ay);
}

// A point is taken relative to the origin, turned, then moved by the offset. With no quarter turn,
// (100, 200) - (10, 20) + (5, 7) = (95, 187). At 90, (110, 50) is (10, 0) from the origin, which
// turns to (0, 10) and lands at (50, 110). At 180, (10, 10) becomes (-10, -10), giving (40, 90).
// At 270 it becomes (10, -10), giving (60, 90).
INSTANTIATE_TEST_SUITE_P(
    QuartsDeTour, TransfoTable,
    ::testing::Values(
        // Any rotation but 90, 180 and 270 only translates.
        CasTransfo { 10, 20, 5, 7, 0, 100, 200, 95, 187 }, CasTransfo { 10, 20, 5, 7, 45, 100, 200, 95, 187 },
        CasTransfo { 10, 20, 5, 7, -90, 100, 200, 95, 187 },
        // Origin (100, 50), offset (50, 100), a quarter turn.
        CasTransfo { 100, 50, 50, 100, 90, 100, 50, 50, 100 }, CasTransfo { 100, 50, 50, 100, 90, 110, 50, 50, 110 },
        CasTransfo { 100, 50, 50, 100, 90, 100, 60, 40, 100 },
        CasTransfo { 100, 50, 50, 100, 180, 110, 60, 40, 90 },
        CasTransfo { 100, 50, 50, 100, 270, 110, 60, 60, 90 }));

TEST(Transfo, AQuarterTurnAndBackOnAnEvenSurfaceGivesTheStartingPoint)
{
    const int16_t W = 640, H = 480;
    EtatTransfo aller, retour;
    // The turn maps the centre of a 640 by 480 surface onto the centre of a 480 by 640 one; even
    // sizes keep the halves exact, so turning back by 270 returns every point.
    aller.InitTransfoPoint(W / 2, H / 2, H / 2, W / 2, 90);
    retour.InitTransfoPoint(H / 2, W / 2, W / 2, H / 2, 270);
    for (int16_t x : { 0, 1, 319, 639 })
        for (int16_t y : { 0, 7, 240, 479 }) {
            int16_t px = x, py = y;
            aller.TransfoPoint(px, py);
            retour.TransfoPoint(px, py);
            EXPECT_EQ(px, x);
            EXPECT_EQ(py, y);
        }
}

TEST(Transfo, AnglesAreNotBroughtBackIntoOneTurn)
{
    EtatTransfo t;
    // The 16-bit angle adds 270, so 180 becomes 450; the 32-bit angle adds 90, so 300 becomes 390;
    // neither result is reduced by 360.
    t.InitTransfoPoint(0, 0, 0, 0, 270);
    t.InitTransfoPointL(0, 0, 0, 0, 90);
    int16_t a = 180;
    EXPECT_TRUE(t.TransfoAngle(a));
    EXPECT_EQ(a, 450);
    int16_t b = 300;
    EXPECT_TRUE(t.TransfoAngleL(b));
    EXPECT_EQ(b, 390);
}

TEST(Transfo, AResultBeyondTheRangeIsClampedAndReportedNeverWrapped)
{
    EtatTransfo t;
    // 30000 + 30000 + 30000 = 90000 exceeds 32767, so x is clamped and the call returns false,
    // while y stays as it was.
    t.InitTransfoPoint(-30000, 0, 30000, 0, 0);
    int16_t x = 30000, y = 5;
    EXPECT_FALSE(t.TransfoPoint(x, y));
    EXPECT_EQ(x, 32767);
    EXPECT_EQ(y, 5);

    // A half turn gives 2000000000 + 2000000000, which overflows int32, so the result is clamped
    // to INT32_MAX.
    t.InitTransfoPointL(0, 0, 2000000000, 0, 180);
    int32_t xl = -2000000000, yl = 0;
    EXPECT_FALSE(t.TransfoPointL(xl, yl));
    EXPECT_EQ(xl, INT32_MAX);

    t.InitTransfoPoint(0, 0, 0, 0, 270);
    // 32700 + 270 exceeds 32767, so the angle is clamped.
    int16_t a = 32700;
    EXPECT_FALSE(t.TransfoAngle(a));
    EXPECT_EQ(a, 32767);
}

TEST(Transfo, ThirtyTwoBitPointsGoBeyondSixteenBits)
{
    EtatTransfo t;
    // Relative to the origin, (50000, 70000) turns to (-70000, 50000), and the offset of 100000
    // gives (30000, 50000).
    t.InitTransfoPointL(0, 0, 100000, 0, 90);
    int32_t x = 50000, y = 70000;
    EXPECT_TRUE(t.TransfoPointL(x, y));
    EXPECT_EQ(x, 30000);
    EXPECT_EQ(y, 50000);
}
