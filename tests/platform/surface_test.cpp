/*
 * Tests of the drawing surface: colour values, thin and wide lines, pen styles, boxes, circles,
 * points, text, the inverting modes, clearing, resizing, the picture box widget, the changed
 * rectangle, banded drawing, recorded pictures, turning upside down and grid points. Most tests
 * draw on a new Surface, which is white until drawn on. They read pixels back through Point and
 * compare them with expected coordinate sets, using the helpers below. The band and recording
 * tests draw one scene twice, once directly and once through beginBands/endBands or
 * beginRecording/drawRecordedRows, and require identical pictures. Those tests empty the changed
 * rectangle with takeChangedRect before drawing and set bandThreads before beginBands.
 */
#include "platform/surface.h"
#include "platform/raster/spans.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

using platform::Surface;

namespace {

// Colours are 0x00BBGGRR integers, as Point returns them. A new surface holds White, so inked()
// counts every other value as drawn.
constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Black = 0x000000;
constexpr int32_t Red = 0x0000FF;   // 0x00BBGGRR: red in the low byte
constexpr int32_t Blue = 0xFF0000;

using Pixels = std::set<std::pair<int, int>>;

// Pixels of the surface that are not white.
Pixels inked(const Surface& s)
{
    // A std::set keeps the pairs ordered, so two sets compare equal whatever order the pixels were
    // drawn in.
    Pixels out;
    // Reads through Point rather than the QImage, so the values compared are the same 0x00BBGGRR
    // integers the tests pass to the drawing calls.
    for (int y = 0; y < s.ScaleHeight(); ++y)
        for (int x = 0; x < s.ScaleWidth(); ++x)
            if (s.Point(x, y) != White)
                out.insert({x, y});
    return out;
}

// An exact match on one colour, used where a figure has two colours (outline and fill) or where
// other colours must stay absent.
Pixels inColour(const Surface& s, int32_t colour)
{
    Pixels out;
    for (int y = 0; y < s.ScaleHeight(); ++y)
        for (int x = 0; x < s.ScaleWidth(); ++x)
            if (s.Point(x, y) == colour)
                out.insert({x, y});
    return out;
}

// A picture for failure messages: '#' inked, '.' white.
std::string art(const Surface& s)
{
    // Starts with a newline so the picture begins on its own line after the failure message gtest
    // prints before it.
    std::string out = "\n";
    for (int y = 0; y < s.ScaleHeight(); ++y) {
        for (int x = 0; x < s.ScaleWidth(); ++x)
            out += s.Point(x, y) == White ? '.' : '#';
        out += '\n';
    }
    return out;
}

QRect boundsOf(const Pixels& px)
{
    // A null QRect united with a 1x1 rectangle gives that rectangle, so the bounds start at the
    // first pixel; an empty set gives a null, empty rectangle.
    QRect r;
    for (auto [x, y] : px)
        r |= QRect(x, y, 1, 1);
    return r;
}

// A busy picture to draw on, so that inverting pens meet many colours.
void paintBackground(Surface& s)
{
    // Clears to white, then colours the pixels where (7x + 3y) % 5 == 0, about one in five. For
    // example, (0,0) becomes 0x000000 and (1,1) becomes 37 + 101 = 0x00008A, so an inverting pen
    // meets both dark and light values.
    s.BackColor = White;
    s.Cls();
    for (int y = 0; y < s.ScaleHeight(); ++y)
        for (int x = 0; x < s.ScaleWidth(); ++x)
            if ((x * 7 + y * 3) % 5 == 0)
                s.PSet(x, y, int32_t((x * 37 + y * 101) & 0xFFFFFF));
}

int32_t rgbValueOf(const QImage& im, int x, int y)
{
    // Converts a raw QRgb (red in the high byte) to the 0x00BBGGRR form, so an image kept as a
    // copy can be compared with what Point returns.
    return platform::rgbValueFromQRgb(im.pixel(x, y));
}

bool allOpaque(const Surface& s)
{
    // Xor and invert modes must change only the colour bits: a pixel whose alpha differs from 0xFF
    // would show here.
    const QImage& im = s.image();
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (qAlpha(im.pixel(x, y)) != 0xFF)
                return false;
    return true;
}

} // namespace

// --- colours ---------------------------------------------------------------------------

struct ColourCase {
    // value is in 0x00BBGGRR; r, g and b are the components QColor must hold for it.
    int32_t value;
    int r, g, b;
};

class ColourOrder : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourOrder, ValueHasRedInTheLowByte)
{
    // Checks both conversions, then writes with PSet and reads back twice. The raw image pixel
    // uses qRgb order and Point uses the value order. For 0x123456, that gives red 0x56, green
    // 0x34 and blue 0x12.
    const ColourCase c = GetParam();
    EXPECT_EQ(platform::colorFromRgbValue(c.value), QColor(c.r, c.g, c.b));
    EXPECT_EQ(platform::rgbValue(QColor(c.r, c.g, c.b)), c.value);
    Surface s(4, 4);
    s.PSet(1, 1, c.value);
    EXPECT_EQ(s.image().pixel(1, 1), qRgb(c.r, c.g, c.b));
    EXPECT_EQ(s.Point(1, 1), c.value);
}

// The three primaries show which byte each component takes; the mixed value catches swapped bytes;
// 0 and 0xFFFFFF cover the extremes.
INSTANTIATE_TEST_SUITE_P(Surface, ColourOrder,
                         ::testing::Values(ColourCase{0x0000FF, 255, 0, 0}, ColourCase{0x00FF00, 0, 255, 0},
                                           ColourCase{0xFF0000, 0, 0, 255}, ColourCase{0x123456, 0x56, 0x34, 0x12},
                                           ColourCase{0, 0, 0, 0}, ColourCase{0xFFFFFF, 255, 255, 255}));

// --- lines -----------------------------------------------------------------------------

struct LineCase {
    const char* name;
    double x1, y1, x2, y2;
    // The exact set of pixels the line must ink on a 12 x 12 white surface.
    Pixels expected;
};

class ThinLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ThinLine, LightsTheStepsFromTheFirstPointAndLeavesTheLastOut)
{
    // The first endpoint is drawn and the last is left out, whatever the direction. "right" from
    // x=2 to 6 lights 2..5, while "left" from 6 to 2 lights 6..3. A one-point line draws nothing,
    // because its only pixel is the last.
    const LineCase& c = GetParam();
    Surface s(12, 12);
    s.Line(c.x1, c.y1, c.x2, c.y2, Black);
    EXPECT_EQ(inked(s), c.expected) << c.name << art(s);
    // Compared with the unrounded endpoint, so the current position keeps fractions as given:
    // CurrentX is 4.4 after the "rounded" case.
    EXPECT_EQ(s.CurrentX, c.x2);
    EXPECT_EQ(s.CurrentY, c.y2);
}

// "rounded" maps 1.6 to 2 and 4.4 to 4, lighting 2 and 3. "halves to even" maps 2.5 to 2, 3.5 to 4
// and 5.5 to 6, lighting x 2..5 on row 4. "shallow" rises half a row per column: y is 0, 0.5, 1
// and 1.5 at x 0..3, drawn on rows 0, 1, 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Surface, ThinLine,
    ::testing::Values(
        LineCase{"right", 2, 5, 6, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        LineCase{"left", 6, 5, 2, 5, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
        LineCase{"down", 3, 1, 3, 4, {{3, 1}, {3, 2}, {3, 3}}},
        LineCase{"up", 3, 4, 3, 1, {{3, 4}, {3, 3}, {3, 2}}},
        LineCase{"shallow", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        LineCase{"steep", 1, 1, 3, 5, {{1, 1}, {2, 2}, {2, 3}, {3, 4}}},
        LineCase{"diagonal", 5, 5, 1, 1, {{5, 5}, {4, 4}, {3, 3}, {2, 2}}},
        LineCase{"one point", 4, 4, 4, 4, {}},
        LineCase{"rounded", 1.6, 2.4, 4.4, 2.4, {{2, 2}, {3, 2}}},
        LineCase{"halves to even", 2.5, 3.5, 5.5, 3.5, {{2, 4}, {3, 4}, {4, 4}, {5, 4}}},
        LineCase{"clipped", -1e9, 7, 1e9, 7,
                 {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {8, 7}, {9, 7}, {10, 7}, {11, 7}}}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so the spaces in
        // the case names are replaced.
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ')
                ch = '_';
        return n;
    });

// A coordinate past the farthest one kept is drawn at that one, on its own side: values
// beyond the 64-bit integers (1e300, 9.3e18) as the infinities are; NaN as the negative
// infinity.
struct FarCase {
    const char* name;
    // far is the out-of-range coordinate; kept is the limit it must be drawn as.
    double far;
    double kept;
};

void PrintTo(const FarCase& c, std::ostream* os) { *os << c.name; }

class FarCoordinate : public ::testing::TestWithParam<FarCase> {};

TEST_P(FarCoordinate, DrawsTheFigureAtTheFarthestCoordinateKept)
{
    // Each figure is drawn on two new 12 x 12 surfaces, one with the far value and one with the
    // limit, and the two pictures must be identical.
    const FarCase& c = GetParam();
    // The far value goes into x, y or both, and into the first or the second endpoint, so it goes
    // through the thin, slanted, wide, outline and filled paths.
    const std::pair<const char*, std::function<void(Surface&, double)>> figures[] = {
        {"line across", [](Surface& s, double v) { s.Line(5, 5, v, 5, Black); }},
        {"line down", [](Surface& s, double v) { s.Line(5, 5, 5, v, Black); }},
        {"slanted line", [](Surface& s, double v) { s.Line(5, 4, v, v, Black); }},
        {"wide line from it", [](Surface& s, double v) {
             s.DrawWidth = 3;
             s.Line(v, 6, 6, 6, Black);
         }},
        {"box", [](Surface& s, double v) { s.Box(3, 4, v, v, Black); }},
        {"filled box", [](Surface& s, double v) { s.BoxFilled(3, 4, v, 8, Black); }},
    };
    for (const auto& [figure, draw] : figures) {
        Surface far(12, 12), kept(12, 12);
        draw(far, c.far);
        draw(kept, c.kept);
        // The limit's picture must show ink, so that the equality is not met by two blank
        // pictures.
        EXPECT_FALSE(inked(kept).empty()) << figure;
        EXPECT_EQ(far.image(), kept.image()) << figure << art(far) << art(kept);
    }
}

// The largest coordinate kept, as a double; values past it on either side are drawn as if they
// were ±Kept.
constexpr double Kept = double(platform::CoordLimit);

// "just_past" is less than one pixel beyond the limit and must still be drawn at the limit, not
// rounded to the next integer past it.
INSTANTIATE_TEST_SUITE_P(
    Surface, FarCoordinate,
    ::testing::Values(FarCase{"plus_1e300", 1e300, Kept}, FarCase{"minus_1e300", -1e300, -Kept},
                      FarCase{"plus_9_3e18", 9.3e18, Kept}, FarCase{"minus_9_3e18", -9.3e18, -Kept},
                      FarCase{"plus_infinity", std::numeric_limits<double>::infinity(), Kept},
                      FarCase{"minus_infinity", -std::numeric_limits<double>::infinity(), -Kept},
                      FarCase{"NaN", std::numeric_limits<double>::quiet_NaN(), -Kept},
                      FarCase{"just_past", Kept + 0.75, Kept}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Surface, LineWithoutColourUsesForeColor)
{
    // Without a colour argument, Line takes ForeColor. Four pixels are set, because the endpoint
    // at x=4 is left out as for any line.
    Surface s(8, 8);
    s.ForeColor = Blue;
    s.Line(0, 0, 4, 0);
    EXPECT_EQ(inColour(s, Blue), (Pixels{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

TEST(Surface, JoinedLinesInNotXorMakeAClosedOutline)
{
    // Four joined lines touch each corner once, so the inverting pen leaves no hole there.
    Surface drawn(16, 12), boxed(16, 12);
    // On white, a black not-xor pen inks black, and a second pass over the same pixel turns it
    // white again. A corner drawn by two of the lines would therefore show as a hole.
    drawn.DrawMode = platform::DrawModeNotXorPen;
    drawn.Line(2, 2, 12, 2, Black);
    drawn.Line(12, 2, 12, 9, Black);
    drawn.Line(12, 9, 2, 9, Black);
    drawn.Line(2, 9, 2, 2, Black);
    // The copy-pen Box gives the expected outline, with both corners included.
    boxed.Box(2, 2, 12, 9, Black);
    EXPECT_EQ(inked(drawn), inked(boxed)) << art(drawn);
}

struct WidthCase {
    int width;
    int rowFrom, rowTo;     // rows covered by a horizontal line at y = 10
    int colFrom, colTo;     // columns covered on row 10 by the line from x = 5 to x = 15
};

class LineWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(LineWidth, CoversThatManyRowsWithRoundEnds)
{
    // Width 0 draws like width 1. An even width puts its extra row above the axis: width 2 covers
    // rows 9..10 and width 3 covers 9..11. Round ends reach half the width past each endpoint, so
    // width 5 covers columns 5-2=3 to 15+2=17.
    const WidthCase c = GetParam();
    Surface s(24, 24);
    s.DrawWidth = int16_t(c.width);
    s.Line(5, 10, 15, 10, Black);
    const QRect b = boundsOf(inked(s));
    EXPECT_EQ(b.top(), c.rowFrom) << art(s);
    EXPECT_EQ(b.bottom(), c.rowTo) << art(s);
    // Scans row 10 only, where the caps reach furthest along the axis.
    int first = -1, last = -1;
    for (int x = 0; x < 24; ++x)
        if (s.Point(x, 10) == Black) {
            if (first < 0)
                first = x;
            last = x;
        }
    EXPECT_EQ(first, c.colFrom);
    EXPECT_EQ(last, c.colTo);
}

INSTANTIATE_TEST_SUITE_P(Surface, LineWidth,
                         ::testing::Values(WidthCase{1, 10, 10, 5, 14}, WidthCase{0, 10, 10, 5, 14},
                                           WidthCase{2, 9, 10, 4, 15}, WidthCase{3, 9, 11, 4, 16},
                                           WidthCase{5, 8, 12, 3, 17}));

TEST(Surface, WideLineIsSymmetricAboutItsAxis)
{
    // The line lies on the diagonal y = x, so the mirror (y, x) of each inked pixel must be inked
    // too. Caps or rows drawn unevenly on either side would break this.
    Surface s(30, 30);
    s.DrawWidth = 5;
    s.Line(5, 5, 24, 24, Black);
    const Pixels px = inked(s);
    for (auto [x, y] : px)
        EXPECT_TRUE(px.count({y, x})) << x << "," << y << art(s);
}

// Whether the centre of pixel (x, y) lies within half the pen width of the segment, worked
// out on doubled coordinates in exact integers (an even width's axis half a pixel up and left).
bool withinHalfWidth(int64_t x, int64_t y, int64_t ax, int64_t ay, int64_t bx, int64_t by, int width)
{
    // Doubling puts pixel centres on even integers. In doubled units the pen's radius is the width
    // itself. For an even width, the axis moves back one unit. With width 2 and a = 10, the axis
    // is at 19 (9.5 pixels) and the radius is 2, so centres 18 and 20 (rows 9 and 10) are inside,
    // as LineWidth expects.
    const int64_t shift = width % 2 == 0 ? 1 : 0, R = width;
    const int64_t Px = 2 * x, Py = 2 * y;
    const int64_t Ax = 2 * ax - shift, Ay = 2 * ay - shift, Bx = 2 * bx - shift, By = 2 * by - shift;
    const auto near = [&](int64_t cx, int64_t cy) {
        // The squared distance to one endpoint. Doubled coordinates reach about 2e8 here, and
        // their squares are held in 128 bits.
        return __int128(Px - cx) * (Px - cx) + __int128(Py - cy) * (Py - cy) <= __int128(R) * R;
    };
    const int64_t Dx = Bx - Ax, Dy = By - Ay;
    const __int128 L2 = __int128(Dx) * Dx + __int128(Dy) * Dy;
    // t is the projection of the pixel on the segment, scaled by L2. Below 0 the nearest point is
    // the first endpoint; past L2 it is the second. A zero-length segment is a dot, measured from
    // its one point.
    const __int128 t = __int128(Px - Ax) * Dx + __int128(Py - Ay) * Dy;
    if (L2 == 0 || t <= 0)
        return near(Ax, Ay);
    if (t >= L2)
        return near(Bx, By);
    // cross equals the distance from the line times the length, so the distance is within the
    // radius when cross² ≤ R²·L2.
    const __int128 cross = __int128(Px - Ax) * Dy - __int128(Py - Ay) * Dx;
    // cross^2 <= R^2 L2, without overflow: both sides divided by L2 would lose exactness, so
    // compare in 128 bits where the operands allow it, else in long double.
    if (cross < (__int128(1) << 62) && cross > -(__int128(1) << 62) && L2 < (__int128(1) << 62))
        return cross * cross <= __int128(R) * R * L2;
    // The 2^62 bounds keep cross squared under 2^124 and R²·L2 far under 2^127. Past them, long
    // double takes over at its own precision.
    const long double c = static_cast<long double>(cross);
    return c * c <= static_cast<long double>(R) * R * static_cast<long double>(L2);
}

struct WideLineCase {
    const char* name;
    int reach;  // endpoints drawn within this many pixels around the picture
    bool firstEndInside = false;  // the first endpoint in the picture whatever the reach
};

class WideLineDefinition : public ::testing::TestWithParam<WideLineCase> {};

// Every wide line covers exactly the pixels whose centre lies within half its width of the
// segment: short and long lines, lines that leave the picture, lines from very far away.
TEST_P(WideLineDefinition, CoversExactlyThePixelsWithinHalfItsWidth)
{
    // Each row seeds the generator with its reach, so its 300 lines are the same on every run. The
    // two rows with reach 1e8 differ only in where their first endpoint is drawn.
    const int W = 48, H = 36;
    std::mt19937 random(int(GetParam().reach));
    const int64_t reach = GetParam().reach;
    // A coordinate from -reach to size + reach - 1: with reach 30 and W = 48, random() % 108 - 30
    // gives -30..77.
    const auto coordinate = [&](int size) {
        return int64_t(random() % uint32_t(2 * reach + size)) - reach;
    };
    const auto inside = [&](int size) { return int64_t(random() % uint32_t(size)); };
    for (int i = 0; i < 300; ++i) {
        // Widths 2 to 18, since random() % 17 gives 0..16.
        const int width = 2 + int(random() % 17);
        const bool near = GetParam().firstEndInside;
        int64_t ax = near ? inside(W) : coordinate(W), ay = near ? inside(H) : coordinate(H);
        int64_t bx = coordinate(W), by = coordinate(H);
        // Every fifth, seventh and eleventh line is forced vertical, horizontal or a dot. The dot
        // case sets both coordinates, so it wins over the other two.
        if (i % 5 == 1)
            bx = ax;  // vertical
        if (i % 7 == 2)
            by = ay;  // horizontal
        if (i % 11 == 3) {
            bx = ax;  // a dot
            by = ay;
        }
        Surface s(W, H);
        s.DrawWidth = int16_t(width);
        // Every pixel of the picture is checked against the exact rule. ASSERT stops the test at
        // the first wrong pixel instead of reporting thousands.
        s.Line(double(ax), double(ay), double(bx), double(by), Black);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(s.Point(x, y) == Black, withinHalfWidth(x, y, ax, ay, bx, by, width))
                    << "pixel " << x << "," << y << " width " << width << " from " << ax << "," << ay << " to " << bx
                    << "," << by << art(s);
    }
}

// Reach 0 keeps every endpoint in the picture and 30 crosses its edges. 1e8 puts both endpoints
// far away. The last row keeps the first endpoint inside and sends the second far away.
INSTANTIATE_TEST_SUITE_P(Surface, WideLineDefinition,
                         ::testing::Values(WideLineCase { "inside", 0 }, WideLineCase { "across_the_edges", 30 },
                                           WideLineCase { "from_far_away", 100000000 },
                                           WideLineCase { "from_inside_to_far_away", 100000000, true }),
                         [](const ::testing::TestParamInfo<WideLineCase>& i) { return std::string(i.param.name); });

TEST(Surface, DottedAndDashedPensLeaveGaps)
{
    // The dotted pen alternates three pixels on and three off from the first endpoint: x % 6 < 3
    // is inked.
    Surface s(40, 4);
    s.DrawStyle = platform::DrawStyleDot;
    s.Line(0, 1, 40, 1, Black);
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(s.Point(x, 1) == Black, x % 6 < 3) << x;

    s.Cls();
    s.DrawStyle = platform::DrawStyleDash;
    s.Line(0, 1, 40, 1, Black);
    // The dashed pen ends a dash at x=17 and starts the next at x=24; pixels 18 and 23 are in the
    // gap between them.
    EXPECT_EQ(s.Point(17, 1), Black);
    EXPECT_EQ(s.Point(18, 1), White);
    EXPECT_EQ(s.Point(23, 1), White);
    EXPECT_EQ(s.Point(24, 1), Black);
}

TEST(Surface, StyledPenDrawsSolidWhenWide)
{
    // A pen wider than one pixel ignores its style. The round cap of width 3 also reaches x=30,
    // the endpoint a thin line would leave out.
    Surface s(40, 8);
    s.DrawStyle = platform::DrawStyleDot;
    s.DrawWidth = 3;
    s.Line(2, 4, 30, 4, Black);
    for (int x = 2; x <= 30; ++x)
        EXPECT_EQ(s.Point(x, 4), Black) << x;
}

TEST(Surface, TransparentPenDrawsNoLineButMovesThePosition)
{
    // The transparent style draws nothing, but the current position still moves to the second
    // endpoint.
    Surface s(10, 10);
    s.DrawStyle = platform::DrawStyleTransparent;
    s.Line(1, 1, 8, 8, Black);
    EXPECT_TRUE(inked(s).empty());
    EXPECT_EQ(s.CurrentX, 8);
}

// --- boxes -----------------------------------------------------------------------------

TEST(Surface, BoxIncludesBothCornersAndLeavesItsInsideWhenFillIsTransparent)
{
    // Corners are given swapped. The box spans x 2..6 and y 3..7 with both corners included,
    // unlike Line, which leaves out its last point. The inside stays white because a new surface's
    // fill is transparent.
    Surface s(12, 12);
    s.Box(6, 7, 2, 3, Black);  // corners in any order
    Pixels border;
    for (int x = 2; x <= 6; ++x)
        border.insert({x, 3}), border.insert({x, 7});
    for (int y = 4; y <= 6; ++y)
        border.insert({2, y}), border.insert({6, y});
    EXPECT_EQ(inked(s), border) << art(s);
}

TEST(Surface, BoxInsideFollowsFillColorWhenFillIsSolid)
{
    // A 5 x 5 outline has 25 - 9 = 16 pixels, and its 3 x 3 inside takes FillColor.
    Surface s(12, 12);
    s.FillStyle = platform::FillStyleSolid;
    s.FillColor = Red;
    s.Box(2, 3, 6, 7, Black);
    EXPECT_EQ(inColour(s, Black).size(), 16u);
    Pixels inside;
    for (int x = 3; x <= 5; ++x)
        for (int y = 4; y <= 6; ++y)
            inside.insert({x, y});
    EXPECT_EQ(inColour(s, Red), inside);
}

TEST(Surface, HatchedFillLeavesThePictureBetweenItsLines)
{
    // Hatch 2 draws horizontal lines. In 18 inside rows they fall on two or three rows, and every
    // other inside pixel must stay white.
    Surface s(20, 20);
    s.FillStyle = 2;  // horizontal lines
    s.FillColor = Red;
    s.Box(0, 0, 19, 19, Black);
    std::set<int> redRows;
    for (auto [x, y] : inColour(s, Red))
        redRows.insert(y);
    EXPECT_GE(redRows.size(), 2u);
    EXPECT_LE(redRows.size(), 3u);
    for (int y = 1; y <= 18; ++y)
        for (int x = 1; x <= 18; ++x)
            EXPECT_EQ(s.Point(x, y), redRows.count(y) ? Red : White) << x << "," << y;
}

TEST(Surface, WideBoxBorderGrowsAroundTheCorners)
{
    // A width-3 border grows one pixel out and one in. The outline at x=5 covers 4..6, so the fill
    // starts at 7. The right side at 14 covers 13..15, so the fill ends at 12. The bottom at 12
    // covers 11..13, so the fill ends at 10.
    Surface s(20, 20);
    s.DrawWidth = 3;
    s.FillStyle = platform::FillStyleSolid;
    s.FillColor = Red;
    s.Box(5, 5, 14, 12, Black);
    EXPECT_EQ(boundsOf(inked(s)), QRect(QPoint(4, 4), QPoint(15, 13)));
    EXPECT_EQ(boundsOf(inColour(s, Red)), QRect(QPoint(7, 7), QPoint(12, 10)));
}

TEST(Surface, BoxFilledCoversTheBoxInItsColourWhateverTheFillStyle)
{
    // BoxFilled ignores FillStyle and FillColor. It covers 3..7 by 2..9, corners included: 5 × 8 =
    // 40 pixels in the given colour.
    Surface s(12, 12);
    s.FillStyle = platform::FillStyleTransparent;
    s.FillColor = Red;
    s.BoxFilled(3, 2, 7, 9, Blue);
    EXPECT_EQ(inColour(s, Blue).size(), 5u * 8u);
    EXPECT_EQ(boundsOf(inColour(s, Blue)), QRect(QPoint(3, 2), QPoint(7, 9)));
    EXPECT_TRUE(inColour(s, Red).empty());
}

// --- circles ---------------------------------------------------------------------------

class CircleRadius : public ::testing::TestWithParam<int> {};

TEST_P(CircleRadius, TouchesTheFourPointsAtItsRadiusAndIsSymmetric)
{
    // The centre (20,20) lies on the diagonal, so mirroring x, mirroring y and swapping x with y
    // must all map the ring onto itself. At radius 0 or 1 the ring may cover the centre, so the
    // centre is checked only for larger radii.
    const int r = GetParam();
    Surface s(40, 40);
    s.Circle(20, 20, r, Black);
    const Pixels px = inked(s);
    EXPECT_EQ(boundsOf(px), QRect(QPoint(20 - r, 20 - r), QPoint(20 + r, 20 + r))) << art(s);
    for (auto [x, y] : px) {
        EXPECT_TRUE(px.count({40 - x, y}));
        EXPECT_TRUE(px.count({x, 40 - y}));
        EXPECT_TRUE(px.count({y, x})) << "a circle is the same after a quarter turn";
    }
    if (r > 1) {
        EXPECT_EQ(s.Point(20, 20), White) << "transparent fill leaves the centre";
    }
    // Circle leaves the current position at its centre.
    EXPECT_EQ(s.CurrentX, 20);
}

INSTANTIATE_TEST_SUITE_P(Surface, CircleRadius, ::testing::Values(0, 1, 2, 5, 9, 16));

TEST(Surface, CircleOutlineIsOnePixelThickAndClosed)
{
    // Each inked pixel needs at least two inked neighbours among its eight, and it may not
    // complete a 2 x 2 block with the three pixels right, below and below-right of it.
    Surface s(30, 30);
    s.Circle(15, 15, 10, Black);
    // Every inked pixel has exactly two inked neighbours along the ring, or a few more at the
    // flat parts; none is alone, and no 2 x 2 block is fully inked.
    const Pixels px = inked(s);
    for (auto [x, y] : px) {
        int n = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dy) && px.count({x + dx, y + dy}))
                    ++n;
        EXPECT_GE(n, 2) << x << "," << y << art(s);
        EXPECT_FALSE(px.count({x + 1, y}) && px.count({x, y + 1}) && px.count({x + 1, y + 1})) << art(s);
    }
}

TEST(Surface, CircleInsideFollowsFillColorAndFillStyle)
{
    // The outline at radius 8 passes through (23,15) and (15,7); (24,15) lies outside. The solid
    // fill makes the centre Red.
    Surface s(30, 30);
    s.FillStyle = platform::FillStyleSolid;
    s.FillColor = Red;
    s.Circle(15, 15, 8, Blue);
    EXPECT_EQ(s.Point(15, 15), Red);
    EXPECT_EQ(s.Point(23, 15), Blue);
    EXPECT_EQ(s.Point(15, 7), Blue);
    EXPECT_EQ(s.Point(24, 15), White);
    // Outline and inside together are the filled disc, without gaps.
    Pixels disc = inColour(s, Red);
    for (auto p : inColour(s, Blue))
        disc.insert(p);
    // In each row, the red and blue pixels together must run without gaps from the first to the
    // last. A row with no pixels leaves first > last and is skipped.
    for (int y = 7; y <= 23; ++y) {
        int first = 99, last = -1;
        for (auto [x, yy] : disc)
            if (yy == y)
                first = std::min(first, x), last = std::max(last, x);
        for (int x = first; x <= last; ++x)
            EXPECT_TRUE(disc.count({x, y})) << x << "," << y;
    }
}

struct AspectCase {
    double radius, aspect;
    int halfWidth, halfHeight;
};

class CircleAspect : public ::testing::TestWithParam<AspectCase> {};

// The radius is the longer semi-axis. Aspect below 1 shortens the height to radius × aspect, and
// aspect above 1 shortens the width to radius / aspect. Radius 10 at aspect 2 gives a half width
// of 5 and a half height of 10. Aspect 0 gives a flat line, and the row at -0.5 draws as 0.5 does.
TEST_P(CircleAspect, RadiusIsTheLongerSemiAxis)
{
    const AspectCase c = GetParam();
    Surface s(50, 50);
    s.Circle(25, 25, c.radius, Black, c.aspect);
    EXPECT_EQ(boundsOf(inked(s)), QRect(QPoint(25 - c.halfWidth, 25 - c.halfHeight), QPoint(25 + c.halfWidth, 25 + c.halfHeight)))
        << art(s);
}

INSTANTIATE_TEST_SUITE_P(Surface, CircleAspect,
                         ::testing::Values(AspectCase{10, 1.0, 10, 10}, AspectCase{10, 0.5, 10, 5}, AspectCase{10, 2.0, 5, 10},
                                           AspectCase{12, 0.25, 12, 3}, AspectCase{12, 4.0, 3, 12},
                                           AspectCase{10, 0.0, 10, 0}, AspectCase{10, -0.5, 10, 5}));

TEST(Surface, WideCircleOutlineSpreadsBothWays)
{
    // A width-3 ring covers radii 9 to 11 about the centre. The bounds reach 20 ± 11, (29,20) at
    // radius 9 is inked, and (28,20) at radius 8 is not.
    Surface s(40, 40);
    s.DrawWidth = 3;
    s.Circle(20, 20, 10, Black);
    EXPECT_EQ(boundsOf(inked(s)), QRect(QPoint(9, 9), QPoint(31, 31)));
    EXPECT_EQ(s.Point(29, 20), Black);
    EXPECT_EQ(s.Point(28, 20), White);
}

struct FilledCircleCase {
    int radius, width;
};

class FilledCirclePens : public ::testing::TestWithParam<FilledCircleCase> {};

// A filled circle's outline and inside together make the disc, without pen, of the radius
// reaching to the outline's outer edge, whatever pens drew the same size before (the rows of
// each size and pen are kept between figures). Cut by the picture's edges too, and in one
// colour as pads are drawn.
TEST_P(FilledCirclePens, OutlineAndInsideMakeTheDiscToTheOuterEdge)
{
    const auto [radius, width] = GetParam();
    // The second centre, (3,57), puts the disc across the left and bottom edges of the 60 x 60
    // picture.
    for (const QPoint centre : {QPoint(30, 30), QPoint(3, 57)})
    for (const int32_t fill : {Blue, Black}) {
        // Every pen on this size first, in both orders, so that a row table kept for another
        // pen would show.
        for (int other : {1, 2, 3, 6}) {
            // The warm-up surfaces are thrown away. Only what they leave in the row tables kept
            // between figures can affect the next drawing.
            Surface warm(60, 60);
            warm.DrawWidth = int16_t(other);
            warm.Circle(centre.x(), centre.y(), radius, Black);
        }
        Surface s(60, 60);
        s.DrawWidth = int16_t(width);
        s.FillStyle = platform::FillStyleSolid;
        s.FillColor = fill;
        s.Circle(centre.x(), centre.y(), radius, Black);
        Surface disc(60, 60);
        disc.DrawStyle = platform::DrawStyleTransparent;
        disc.FillStyle = platform::FillStyleSolid;
        disc.FillColor = Blue;
        // The reference disc has no pen and reaches the outline's outer edge: radius 11 with width
        // 6 gives 14, with width 2 gives 12, and with width 1 stays 11.
        disc.Circle(centre.x(), centre.y(), radius + (width > 1 ? width / 2 : 0), Black);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                ASSERT_EQ(s.Point(x, y) != White, disc.Point(x, y) == Blue)
                    << "pixel " << x << "," << y << " radius " << radius << " width " << width << art(s);
    }
}

INSTANTIATE_TEST_SUITE_P(Surface, FilledCirclePens,
                         ::testing::Values(FilledCircleCase { 0, 1 }, FilledCircleCase { 4, 1 },
                                           FilledCircleCase { 4, 3 }, FilledCircleCase { 11, 1 },
                                           FilledCircleCase { 11, 2 }, FilledCircleCase { 11, 6 }));

TEST(Surface, CircleFarOutsideIsClippedWithoutCost)
{
    Surface s(20, 20);
    // The centre is at y = 1e6 + 10 with radius 1e6, so the top of the ring touches y = 10. Pixel
    // (10,10) is on it and (10,9) lies above it.
    s.Circle(10, 1e6 + 10, 1e6, Black);  // a huge circle whose top crosses the picture
    EXPECT_EQ(s.Point(10, 10), Black);
    EXPECT_EQ(s.Point(10, 9), White);
}

// --- points and text -------------------------------------------------------------------

TEST(Surface, PointReadsWhatPSetWroteAndMinusOneOutside)
{
    Surface s(10, 10);
    // PSet rounds (3.4, 4.6) to (3, 5). Point returns -1 for coordinates outside the picture. A
    // width-3 point is a 3 x 3 block of 9 pixels.
    s.PSet(3.4, 4.6, Red);
    EXPECT_EQ(s.Point(3, 5), Red);
    EXPECT_EQ(inked(s).size(), 1u);
    EXPECT_EQ(s.Point(-1, 0), -1);
    EXPECT_EQ(s.Point(10, 0), -1);
    s.DrawWidth = 3;
    s.PSet(6, 6, Blue);
    EXPECT_EQ(inColour(s, Blue).size(), 9u);
}

TEST(Surface, PrintWritesInsideTheTextBoxAndMovesDown)
{
    Surface s(200, 80);
    s.FontName = "Arial";
    s.FontSize = 12;
    s.CurrentX = 10;
    s.CurrentY = 5;
    const QString text = "Tavrin 42";
    // The ink must lie inside the box that TextWidth and TextHeight give at the position where
    // Print started.
    const int w = s.TextWidth(text), h = s.TextHeight(text);
    s.Print(text);
    const QRect inkBox = boundsOf(inked(s));
    EXPECT_FALSE(inkBox.isEmpty());
    EXPECT_TRUE(QRect(10, 5, w, h).contains(inkBox)) << art(s);
    // Print with a new line returns CurrentX to 0, not to the starting 10, and moves CurrentY down
    // by one line height.
    EXPECT_EQ(s.CurrentX, 0);
    EXPECT_EQ(s.CurrentY, 5 + h);
    // Every text pixel is the pen colour: no antialiasing.
    for (auto [x, y] : inked(s))
        EXPECT_EQ(s.Point(x, y), Black);
}

TEST(Surface, PrintWithoutNewLineContinuesOnTheSameLine)
{
    Surface s(200, 40);
    s.FontName = "Arial";
    // With the second argument false, Print stays on the line: CurrentX advances by the text's
    // width from 0, and CurrentY stays at 0.
    s.Print("ab", false);
    EXPECT_EQ(s.CurrentX, s.TextWidth("ab"));
    EXPECT_EQ(s.CurrentY, 0);
}

TEST(Surface, TextSizeGrowsWithTextFontAndLines)
{
    Surface s(10, 10);
    s.FontName = "Arial";
    s.FontSize = 10;
    const int narrow = s.TextWidth("W"), wide = s.TextWidth("WWWW");
    EXPECT_GT(wide, narrow);
    // TextHeight counts the lines split by "\r\n", while TextWidth takes the widest line.
    EXPECT_EQ(s.TextHeight("a\r\nb"), 2 * s.TextHeight("a"));
    EXPECT_EQ(s.TextWidth("ab\r\nabcd"), s.TextWidth("abcd"));
    const int small = s.TextHeight("x");
    s.FontSize = 20;
    EXPECT_GT(s.TextHeight("x"), small);
    s.FontSize = 10;
    // Bold may not make the text narrower than the regular width.
    s.FontBold = true;
    EXPECT_GE(s.TextWidth("WWWW"), wide);
}

TEST(Surface, OpaqueTextPaintsItsCellInBackColor)
{
    Surface s(120, 40);
    // The clear uses Blue. BackColor is changed to White afterwards, so only the opaque text cell
    // shows white: its corner is exactly (4,4), and (3,4) stays blue.
    s.BackColor = Blue;
    s.Cls();
    s.BackColor = White;  // the cell colour
    s.FontName = "Arial";
    s.FontTransparent = false;
    s.CurrentX = 4;
    s.CurrentY = 4;
    s.Print("ii");
    EXPECT_EQ(s.Point(4, 4), White);
    EXPECT_EQ(s.Point(3, 4), Blue);

    s.BackColor = Blue;
    // Cls resets the position to 0,0. Transparent text then paints no cell, so no white appears
    // anywhere.
    s.Cls();
    s.FontTransparent = true;
    s.Print("ii");
    EXPECT_TRUE(inColour(s, White).empty());
}

// --- inverting pen ---------------------------------------------------------------------

struct Figure {
    const char* name;
    std::function<void(Surface&)> draw;
};

class NotXorTwice : public ::testing::TestWithParam<Figure> {};

TEST_P(NotXorTwice, RestoresThePictureExactly)
{
    // Not-xor is its own inverse, so drawing the same figure twice on the busy background must
    // give back the exact picture. After the first pass the picture must differ and every pixel
    // must stay opaque.
    Surface s(64, 48);
    paintBackground(s);
    const QImage before = s.image().copy();
    s.DrawMode = platform::DrawModeNotXorPen;
    GetParam().draw(s);
    EXPECT_NE(s.image(), before) << "the figure shows";
    EXPECT_TRUE(allOpaque(s));
    GetParam().draw(s);
    EXPECT_EQ(s.image(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Surface, NotXorTwice,
    ::testing::Values(
        Figure{"line", [](Surface& s) { s.Line(3, 40, 60, 2, Red); }},
        Figure{"wide_line", [](Surface& s) { s.DrawWidth = 4; s.Line(3, 40, 60, 2, Red); }},
        Figure{"dashed_box", [](Surface& s) { s.DrawStyle = 1; s.Box(5, 5, 50, 40, Blue); }},
        Figure{"filled_box", [](Surface& s) { s.FillStyle = 0; s.FillColor = Red; s.Box(5, 5, 50, 40, Black); }},
        Figure{"wide_filled_box", [](Surface& s) { s.DrawWidth = 3; s.FillStyle = 0; s.Box(5, 5, 50, 40, Black); }},
        Figure{"box_filled", [](Surface& s) { s.BoxFilled(5, 5, 50, 40, 0x00FF00); }},
        Figure{"circle", [](Surface& s) { s.Circle(30, 24, 15, Black); }},
        Figure{"filled_circle", [](Surface& s) { s.FillStyle = 0; s.FillColor = Black; s.Circle(30, 24, 15, Black); }},
        Figure{"wide_ellipse", [](Surface& s) { s.DrawWidth = 3; s.FillStyle = 0; s.Circle(30, 24, 20, Blue, 0.5); }},
        Figure{"dotted_circle", [](Surface& s) { s.DrawStyle = 2; s.Circle(30, 24, 15, Black); }},
        Figure{"polygon",
               [](Surface& s) {
                   // FillStyle 0 fills, as in the filled box rows, so the polygon's inside is
                   // inverted too.
                   s.FillStyle = 0;
                   s.FillColor = Black;
                   const QPoint pts[] = {{10, 5}, {55, 12}, {40, 44}, {4, 30}};
                   s.polygon(pts, 4);
               }},
        Figure{"text",
               [](Surface& s) {
                   s.FontName = "Arial";
                   s.FontSize = 14;
                   s.FontTransparent = false;
                   s.CurrentX = 2;
                   s.CurrentY = 10;
                   s.Print("Xor 8");
               }},
        Figure{"wide_point", [](Surface& s) { s.DrawWidth = 5; s.PSet(20, 20, Black); }}),
    [](const auto& info) { return std::string(info.param.name); });

class NotXorOnce : public ::testing::TestWithParam<Figure> {};

TEST_P(NotXorOnce, TurnsOverEveryPixelTheCopyPenWouldInk)
{
    // On white, a black figure in not-xor turns exactly its pixels black: no pixel is touched
    // twice, even where the outline meets the inside.
    Surface copy(64, 48), inverted(64, 48);
    // The copy is drawn in the default copy pen, and its inked pixels are the ones the not-xor
    // pass must turn.
    GetParam().draw(copy);
    inverted.DrawMode = platform::DrawModeNotXorPen;
    GetParam().draw(inverted);
    EXPECT_EQ(inked(inverted), inked(copy)) << art(inverted);
}

INSTANTIATE_TEST_SUITE_P(
    Surface, NotXorOnce,
    ::testing::Values(
        Figure{"filled_box", [](Surface& s) { s.FillStyle = 0; s.Box(5, 5, 50, 40, Black); }},
        Figure{"filled_circle", [](Surface& s) { s.FillStyle = 0; s.Circle(30, 24, 15, Black); }},
        Figure{"wide_polygon",
               [](Surface& s) {
                   s.FillStyle = 0;
                   s.DrawWidth = 3;
                   const QPoint pts[] = {{10, 5}, {55, 12}, {40, 44}, {4, 30}};
                   s.polygon(pts, 4);
               }},
        Figure{"text",
               [](Surface& s) {
                   s.FontName = "Arial";
                   s.FontSize = 14;
                   s.Print("Xor 8");
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Surface, InvertAndXorModesKeepPixelsOpaque)
{
    Surface s(20, 20);
    paintBackground(s);
    const QImage before = s.image().copy();
    // Invert ignores the pen colour and complements the 24 colour bits of each pixel, so a second
    // pass restores the picture.
    s.DrawMode = platform::DrawModeInvert;
    s.BoxFilled(2, 2, 17, 17, Red);
    EXPECT_EQ(s.Point(10, 10), (~rgbValueOf(before, 10, 10)) & 0xFFFFFF);
    EXPECT_TRUE(allOpaque(s));
    s.BoxFilled(2, 2, 17, 17, Red);
    EXPECT_EQ(s.image(), before);

    s.DrawMode = platform::DrawModeXorPen;
    // The xor pen with Red, drawn twice on the same line, also restores the picture.
    s.Line(0, 5, 20, 5, Red);
    EXPECT_TRUE(allOpaque(s));
    s.Line(0, 5, 20, 5, Red);
    EXPECT_EQ(s.image(), before);
}

// --- clearing and size -----------------------------------------------------------------

TEST(Surface, ClsPaintsBackColorAndResetsThePosition)
{
    Surface s(6, 5);
    // The line leaves the position at (5,4). Cls paints all 6 × 5 = 30 pixels Red and puts the
    // position back at 0,0.
    s.Line(0, 0, 5, 4, Black);
    s.BackColor = Red;
    s.Cls();
    EXPECT_EQ(inColour(s, Red).size(), 30u);
    EXPECT_EQ(s.CurrentX, 0);
    EXPECT_EQ(s.CurrentY, 0);
}

TEST(Surface, ResizeKeepsThePictureAndPaintsNewAreasInBackColor)
{
    Surface s(10, 10);
    s.PSet(2, 3, Black);
    s.PSet(9, 9, Black);
    s.BackColor = Red;
    // The old pixel (2,3) survives. (9,9) falls outside the new height of 8. (12,2) lies in the
    // added columns and takes BackColor. The image stays RGB32, without an alpha channel.
    s.resize(15, 8);
    EXPECT_EQ(s.ScaleWidth(), 15);
    EXPECT_EQ(s.ScaleHeight(), 8);
    EXPECT_EQ(s.Point(2, 3), Black);
    EXPECT_EQ(s.Point(5, 5), White);
    EXPECT_EQ(s.Point(12, 2), Red);
    EXPECT_EQ(s.image().format(), QImage::Format_RGB32);
}

TEST(Surface, DrawingOnAnEmptySurfaceDoesNothing)
{
    // A default Surface has no pixels: drawing does nothing, and Point returns -1 even at 0,0.
    Surface s;
    s.Line(0, 0, 10, 10, Black);
    s.Circle(5, 5, 3, Black);
    s.Print("x");
    EXPECT_EQ(s.ScaleWidth(), 0);
    EXPECT_EQ(s.Point(0, 0), -1);
}

// --- picture box -----------------------------------------------------------------------

TEST(PictureBox, SurfaceFollowsTheWidgetAndShowsOnIt)
{
    // The name passed to the constructor becomes the object name. Resizing the widget resizes its
    // surface.
    platform::PictureBox box("ImageTest");
    EXPECT_EQ(box.objectName(), "ImageTest");
    box.resize(30, 20);
    Surface& s = box.surface();
    EXPECT_EQ(s.ScaleWidth(), 30);
    EXPECT_EQ(s.ScaleHeight(), 20);
    s.BackColor = White;
    s.Cls();
    s.BoxFilled(5, 5, 9, 9, Red);
    // grab() gives what the widget shows; its pixels are QRgb, so red is compared as QColor(255,
    // 0, 0).
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(7, 7)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(shown.pixel(2, 2)), QColor(255, 255, 255));
}

TEST(PictureBox, ReportsMouseWithButtonShiftAndPixel)
{
    platform::PictureBox box;
    box.resize(50, 50);
    std::vector<std::vector<int>> seen;
    // Each signal is recorded as its kind (0 press, 1 move, 2 release), then button, shift, x and
    // y.
    QObject::connect(&box, &platform::PictureBox::mousePressed,
                     [&](int b, int sh, int x, int y) { seen.push_back({0, b, sh, x, y}); });
    QObject::connect(&box, &platform::PictureBox::mouseMoved,
                     [&](int b, int sh, int x, int y) { seen.push_back({1, b, sh, x, y}); });
    QObject::connect(&box, &platform::PictureBox::mouseReleased,
                     [&](int b, int sh, int x, int y) { seen.push_back({2, b, sh, x, y}); });

    // 10.6 is reported as 10, so positions are truncated, not rounded. Shift with Control gives
    // shift code 3.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10.6, 20.2), QPointF(10.6, 20.2), Qt::RightButton,
                      Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    QCoreApplication::sendEvent(&box, &press);
    // A move reports the buttons held, Left and Right, as 3. Alt alone gives shift code 4.
    QMouseEvent move(QEvent::MouseMove, QPointF(12, 21), QPointF(12, 21), Qt::NoButton,
                     Qt::LeftButton | Qt::RightButton, Qt::AltModifier);
    QCoreApplication::sendEvent(&box, &move);
    // A release reports the button released, Left as 1, although no button is held any more.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(13, 22), QPointF(13, 22), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &release);

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (std::vector<int>{0, 2, 3, 10, 20}));
    EXPECT_EQ(seen[1], (std::vector<int>{1, 3, 4, 12, 21}));
    EXPECT_EQ(seen[2], (std::vector<int>{2, 1, 0, 13, 22}));
}

namespace {

// The smallest rectangle holding the pixels that differ between two pictures.
QRect differingPixels(const QImage& a, const QImage& b)
{
    // The union of 1 x 1 rectangles over every differing pixel; identical pictures give an empty
    // rectangle. b is read at a's size.
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

struct ChangedRectCase {
    const char* name;
    std::function<void(Surface&)> draw;
};

class ChangedRect : public ::testing::TestWithParam<ChangedRectCase> {};

// What a figure reports as changed is exactly the box of the pixels it changed, clipped to
// the picture, so that a picture box repaints no more than that.
TEST_P(ChangedRect, IsTheBoxOfThePixelsChanged)
{
    Surface s(120, 80);
    s.BackColor = White;
    s.Cls();
    // Empties the changed box so that only the figure's pixels are counted. The second take below
    // must be empty, because taking the box clears it.
    s.takeChangedRect();
    const QImage before = s.image().copy();
    GetParam().draw(s);
    const QRect expected = differingPixels(before, s.image());
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(s.takeChangedRect(), expected);
    EXPECT_TRUE(s.takeChangedRect().isEmpty());
}

// Drawn in bands, the figures report the same box once they are drawn.
TEST_P(ChangedRect, IsTheSameWhenDrawnInBands)
{
    Surface s(120, 80);
    s.BackColor = White;
    s.Cls();
    s.takeChangedRect();
    const QImage before = s.image().copy();
    // bandThreads must be set before beginBands. The box is compared only after endBands has drawn
    // every kept figure.
    s.bandThreads = 3;
    s.beginBands();
    GetParam().draw(s);
    s.endBands();
    const QRect expected = differingPixels(before, s.image());
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(s.takeChangedRect(), expected);
}

// The edge cases reach beyond the 120 x 80 picture: a wide line to x=140, a line from (-60,-20),
// and a pad whose centre (115,76) lies nine pixels from the corner. The two points at (3,70) and
// (90,4) must report one box spanning both.
INSTANTIATE_TEST_SUITE_P(
    Figures, ChangedRect,
    ::testing::Values(
        ChangedRectCase { "ThinLine", [](Surface& s) { s.Line(10, 20, 40, 25, Black); } },
        ChangedRectCase { "WideLineCutByTheEdge",
                          [](Surface& s) {
                              s.DrawWidth = 9;
                              s.Line(100, 10, 140, 60, Red);
                          } },
        ChangedRectCase { "WideLineComingInFromTheLeft",
                          [](Surface& s) {
                              // Its first rows lie wholly left of the picture.
                              s.DrawWidth = 7;
                              s.Line(-60, -20, 30, 70, Red);
                          } },
        ChangedRectCase { "FilledCircle",
                          [](Surface& s) {
                              s.FillStyle = platform::FillStyleSolid;
                              s.FillColor = Blue;
                              s.Circle(30, 40, 12, Black);
                          } },
        ChangedRectCase { "OneColourPadCutByTheEdge",
                          [](Surface& s) {
                              s.FillStyle = platform::FillStyleSolid;
                              s.FillColor = Red;
                              s.Circle(115, 76, 9, Red);
                          } },
        ChangedRectCase { "XorBox",
                          [](Surface& s) {
                              s.DrawMode = platform::DrawModeXorPen;
                              s.Box(5, 5, 50, 30, Red);
                          } },
        ChangedRectCase { "Text",
                          [](Surface& s) {
                              s.CurrentX = 20;
                              s.CurrentY = 30;
                              s.ForeColor = Black;
                              s.FontTransparent = true;
                              s.Print(QStringLiteral("W8"), false);
                          } },
        ChangedRectCase { "TwoFiguresMakeOneBox",
                          [](Surface& s) {
                              s.PSet(3, 70, Black);
                              s.PSet(90, 4, Black);
                          } }),
    [](const ::testing::TestParamInfo<ChangedRectCase>& i) { return std::string(i.param.name); });

// Figures kept for the bands are drawn before anything reads or changes the picture, in the
// order they came, whatever comes after them.
TEST(Bands, WhatWaitsIsDrawnBeforeThePictureIsReadOrChanged)
{
    Surface s(64, 48);
    s.BackColor = White;
    s.Cls();
    s.bandThreads = 4;
    // Four threads; from here figures are kept until something needs the pixels.
    s.beginBands();
    s.DrawWidth = 5;
    s.Line(0, 10, 63, 10, Red);
    // Reading a pixel draws the waiting red line first, so Point already sees it.
    EXPECT_EQ(s.Point(30, 10), Red);
    s.Line(30, 0, 30, 47, Blue);
    // Editing through mutableImage first draws the blue line, then sets black. The black pixel
    // survives endBands, so the blue line is not drawn after the edit.
    s.mutableImage().setPixel(30, 10, platform::qRgbFromValue(Black));
    s.DrawMode = platform::DrawModeXorPen;
    s.DrawWidth = 1;
    // The width-5 blue line covers x 28..32, so (30,11) is blue. White xored over it gives
    // 0xFF0000 ^ 0xFFFFFF = 0x00FFFF.
    s.PSet(30, 11, White);  // after the blue line: white over blue, turned over
    s.endBands();
    EXPECT_EQ(s.Point(30, 10), Black);
    EXPECT_EQ(s.Point(30, 11), Blue ^ White);
    EXPECT_EQ(s.Point(2, 10), Red);
    EXPECT_EQ(s.Point(2, 30), White);
}

// System colours (high bit set) come out the same in bands as drawn at once.
TEST(Bands, SystemColoursAreTheApplicationsOwn)
{
    // Values with the high bit set name system colours and are turned into the application's
    // colours. Both drawings must resolve them the same way.
    const auto draw = [](Surface& s) {
        s.BackColor = White;
        s.Cls();
        s.DrawWidth = 3;
        s.FillStyle = platform::FillStyleSolid;
        s.FillColor = int32_t(0x8000000F);  // button face
        s.Line(2, 2, 60, 40, int32_t(0x80000008));  // window text
        s.Circle(30, 20, 9, int32_t(0x80000012));   // button text
    };
    Surface once(64, 48), inBands(64, 48);
    draw(once);
    inBands.bandThreads = 3;
    inBands.beginBands();
    draw(inBands);
    inBands.endBands();
    EXPECT_EQ(once.image(), inBands.image());
    // The circle, drawn after the line, fills its centre, so (30,20) must hold the resolved
    // button-face colour.
    EXPECT_EQ(inBands.Point(30, 20), platform::rgbValue(platform::colorFromRgbValue(int32_t(0x8000000F))));
}

// A clear among the figures kept for the bands covers what came before it, ignores the pen
// and is drawn band by band: the picture and the changed box are those of drawing at once.
class BandClear : public ::testing::TestWithParam<ChangedRectCase> {};

TEST_P(BandClear, GivesThePictureOfDrawingAtOnce)
{
    // A green clear, then an empty changed box. Every case clears again, so the whole picture is
    // expected as changed.
    const auto start = [](Surface& s) {
        s.BackColor = 0x00FF00;
        s.Cls();
        s.takeChangedRect();
    };
    Surface once(64, 48), inBands(64, 48);
    start(once);
    GetParam().draw(once);
    start(inBands);
    inBands.bandThreads = 3;
    inBands.beginBands();
    GetParam().draw(inBands);
    inBands.endBands();
    EXPECT_EQ(once.image(), inBands.image());
    EXPECT_EQ(inBands.takeChangedRect(), QRect(0, 0, 64, 48));
    EXPECT_EQ(inBands.CurrentX, once.CurrentX);
    EXPECT_EQ(inBands.CurrentY, once.CurrentY);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, BandClear,
    ::testing::Values(
        ChangedRectCase { "ClearAlone",
                          [](Surface& s) {
                              // A clear alone among the kept figures must give the same full
                              // picture as drawing at once.
                              s.BackColor = Red;
                              s.Cls();
                          } },
        ChangedRectCase { "FiguresBeforeAreCovered",
                          [](Surface& s) {
                              s.DrawWidth = 7;
                              s.Line(0, 0, 63, 47, Black);
                              s.Circle(20, 20, 9, Blue);
                              s.BackColor = White;
                              s.Cls();
                              s.DrawWidth = 1;
                              s.Line(5, 40, 60, 3, Red);
                          } },
        ChangedRectCase { "PenModeIsIgnored",
                          [](Surface& s) {
                              // The clear ignores the xor mode, and the box after it is still
                              // drawn in xor.
                              s.DrawMode = platform::DrawModeXorPen;
                              s.BackColor = Blue;
                              s.Cls();
                              s.Box(4, 4, 50, 30, Red);
                          } },
        ChangedRectCase { "SystemBackColour",
                          [](Surface& s) {
                              s.PSet(10, 10, Black);
                              s.BackColor = int32_t(0x8000000F);  // button face
                              s.Cls();
                              s.PSet(12, 12, Black);
                          } },
        ChangedRectCase { "ReadBetweenTwoClears",
                          [](Surface& s) {
                              // The read sees the black line, and the read after the clear sees
                              // white. Each read must draw everything kept up to that point.
                              s.Line(0, 24, 63, 24, Black);
                              EXPECT_EQ(s.Point(30, 24), Black);
                              s.BackColor = White;
                              s.Cls();
                              EXPECT_EQ(s.Point(30, 24), White);
                              s.Line(30, 0, 30, 47, Red);
                          } }),
    [](const ::testing::TestParamInfo<ChangedRectCase>& i) { return std::string(i.param.name); });

// Many thousands of figures of every kind, so that the bands draw while more are recorded:
// pens and modes whose order shows (copy over xor), polygons that grow the list of points,
// texts, grid points, the picture turned upside down, read and cleared in the middle. The
// picture, the current position and the changed box are those of drawing the figures one by
// one.
struct OptionsScene {
    bool lire = true;    // a pixel read in the middle
    bool effacer = true; // a clear in the middle, in another colour
};

void ScenePleine(Surface& s, OptionsScene o = {})
{
    // Seed 7 gives the same figures on every call in one process, so two surfaces drawn with
    // ScenePleine must match.
    std::mt19937 alea(7);
    const auto u = [&alea](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
    const int32_t couleurs[] = { Black, Red, Blue, 0x00C0C0, 0x808080, White };
    s.BackColor = 0x204060;
    s.Cls();
    for (int i = 0; i < 12000; ++i) {
        const int32_t c = couleurs[u(0, 5)];
        // i % 7 is tried first. For example, i = 77 gives xor; 22 gives not-xor; 10 gives the copy
        // pen.
        s.DrawMode = i % 7 == 0 ? platform::DrawModeXorPen : (i % 11 == 0 ? platform::DrawModeNotXorPen : platform::DrawModeCopyPen);
        // One figure in three is wide, 2 to 12 pixels; the rest are one pixel. One in seven is
        // dashed.
        s.DrawWidth = int16_t(u(1, 3) == 1 ? u(2, 12) : 1);
        s.DrawStyle = int16_t(u(0, 6) == 0 ? platform::DrawStyleDash : platform::DrawStyleSolid);
        s.FillStyle = int16_t(u(0, 7));
        s.FillColor = couleurs[u(0, 5)];
        // Positions run from -20 to 180 across and -20 to 140 down, past the 160-wide picture on
        // every side.
        const int x = u(-20, 180), y = u(-20, 140);
        // Draws 0 and 1 make lines, 2 a box, 3 a circle (one in four at aspect 0.5), 4 a polygon
        // of 3 to 9 points, 5 a short text, and 6 a point.
        switch (u(0, 6)) {
        case 0:
        case 1: s.Line(x, y, x + u(-60, 60), y + u(-60, 60), c); break;
        case 2: s.Box(x, y, x + u(-30, 30), y + u(-30, 30), c); break;
        case 3: s.Circle(x, y, u(0, 25), c, u(0, 3) == 0 ? 0.5 : 1.0); break;
        case 4: {
            std::vector<QPoint> pts;
            for (int n = u(3, 9); n > 0; --n)
                pts.emplace_back(x + u(-40, 40), y + u(-40, 40));
            s.polygon(pts.data(), int(pts.size()));
            break;
        }
        case 5:
            s.CurrentX = x;
            s.CurrentY = y;
            s.ForeColor = c;
            s.FontTransparent = u(0, 2) != 0;
            s.Print(QStringLiteral("R%1").arg(i % 50), false);
            break;
        default: s.PSet(x, y, c); break;
        }
        // Clamped into the picture (x 0..159, y 0..height-1), so a result of -1 could only mean
        // the read failed.
        if (i == 5000 && o.lire) {
            EXPECT_NE(s.Point(std::clamp(x, 0, 159), std::clamp(y, 0, s.ScaleHeight() - 1)), -1);
        }
        // Four turns: 6000 and 6001 undo each other. With the clear at 9000, only the turn at
        // 11000 counts afterwards.
        if (i == 3000 || i == 6000 || i == 6001 || i == 11000)
            s.turnUpsideDown();
        // On i = 7, 2507, 5007, 7507 and 10007; the coordinate lists include values outside the
        // picture on both sides.
        if (i % 2500 == 7)
            s.gridPoints({ -3, 0, 17, 40, 40, 159, 200 }, { -1, 0, 9, 60, s.ScaleHeight() - 1, s.ScaleHeight() }, c);
        if (i == 9000 && o.effacer) {
            s.BackColor = 0x102030;
            s.Cls();
        }
    }
}

// Threads, and the picture's height: an odd height has a middle row that turns onto itself.
class BandsWhileRecording : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(BandsWhileRecording, GiveThePictureOfDrawingOneByOne)
{
    // Heights 120, 121 and 7. In an odd height, the middle row maps onto itself when the picture
    // is turned.
    const auto [fils, hauteur] = GetParam();
    Surface once(160, hauteur), inBands(160, hauteur);
    ScenePleine(once);
    once.takeChangedRect();
    // Emptied before the scene, so the box afterwards is what the bands report: the whole picture,
    // since the scene clears.
    inBands.takeChangedRect();
    inBands.bandThreads = fils;
    inBands.beginBands();
    ScenePleine(inBands);
    inBands.endBands();
    EXPECT_EQ(once.image(), inBands.image());
    EXPECT_EQ(inBands.CurrentX, once.CurrentX);
    EXPECT_EQ(inBands.CurrentY, once.CurrentY);
    EXPECT_EQ(inBands.takeChangedRect(), QRect(0, 0, 160, hauteur));
    // Once the bands are over, figures are drawn at once again.
    inBands.DrawMode = platform::DrawModeCopyPen;
    inBands.DrawWidth = 1;
    // After endBands, a single point reports a 1 x 1 box at once and reads back Red.
    inBands.PSet(80, hauteur / 2, Red);
    EXPECT_EQ(inBands.takeChangedRect(), QRect(80, hauteur / 2, 1, 1));
    EXPECT_EQ(inBands.Point(80, hauteur / 2), Red);
}

INSTANTIATE_TEST_SUITE_P(Threads, BandsWhileRecording,
                         ::testing::Combine(::testing::Values(2, 3, 4, 8), ::testing::Values(120, 121, 7)));

// Two pictures drawn in bands at once: the second finds the band threads taken by the first,
// draws its own bands on the window's thread, and neither waits for the other.
TEST(Bands, TwoPicturesAtOnce)
{
    Surface once(160, 120), a(160, 120), b(160, 120);
    ScenePleine(once);
    a.bandThreads = b.bandThreads = 3;
    // b begins while a's bands are open and ends first, so the two band sessions are nested.
    a.beginBands();
    ScenePleine(a);
    b.beginBands();
    ScenePleine(b);
    b.endBands();
    a.endBands();
    EXPECT_EQ(a.image(), once.image());
    EXPECT_EQ(b.image(), once.image());
}

// A recorded picture drawn a run of rows at a time gives the rows of the picture drawn whole,
// for runs of one row, of a height that does not divide the picture's, and of the whole
// picture; with an even number of turns upside down (no clear) and an odd one (the clear drops
// the turns before it). Runs are drawn from the bottom up, and one again out of order.
class RecordedPicture : public ::testing::TestWithParam<std::tuple<int, int, bool>> {};

TEST_P(RecordedPicture, RowsDrawnInRunsAreThoseOfThePictureDrawnWhole)
{
    const auto [hauteur, bande, effacer] = GetParam();
    // The mid-scene read is turned off, because reading a pixel spoils a recording.
    const OptionsScene o { false, effacer };
    Surface whole(160, hauteur);
    ScenePleine(whole, o);
    Surface rec;
    // The surface starts empty; beginRecording gives it its width and height without keeping
    // pixels.
    rec.beginRecording(160, hauteur);
    ScenePleine(rec, o);
    ASSERT_TRUE(rec.recording());
    ASSERT_FALSE(rec.recordingSpoiled());
    EXPECT_EQ(rec.ScaleWidth(), 160);
    EXPECT_EQ(rec.ScaleHeight(), hauteur);
    QImage rangs(160, bande, QImage::Format_RGB32);
    std::vector<int> debuts;
    // Run starts go bottom up. With height 120 and runs of 7, the starts are 119, 112, ... 0, and
    // the last run at 119 holds only 1 row.
    for (int y = 0; y < hauteur; y += bande)
        debuts.insert(debuts.begin(), y);
    // One extra run: the first start plus the run height, drawn again out of order (7 in the
    // example). With a single run, start 0 is drawn twice.
    debuts.push_back(debuts.back() + (debuts.size() > 1 ? bande : 0));
    for (const int y0 : debuts) {
        const int n = std::min(bande, hauteur - y0);
        ASSERT_TRUE(rec.drawRecordedRows(y0, n, rangs));
        // Four bytes per RGB32 pixel, so 160 × 4 bytes compare one whole row.
        for (int k = 0; k < n; ++k)
            ASSERT_EQ(0, std::memcmp(rangs.constScanLine(k), whole.image().constScanLine(y0 + k), 160 * 4))
                << "row " << y0 + k;
    }
    EXPECT_EQ(rec.CurrentX, whole.CurrentX);
    EXPECT_EQ(rec.CurrentY, whole.CurrentY);
}

INSTANTIATE_TEST_SUITE_P(Runs, RecordedPicture,
                         ::testing::Combine(::testing::Values(120, 121), ::testing::Values(1, 7, 121),
                                            ::testing::Bool()));

// What needs the pixels while a picture is recorded spoils the recording (it is then drawn
// whole); what does not leaves it whole. A spoiled recording draws no rows, and ending it
// gives an ordinary picture back.
TEST(RecordedPicture, SpoiledByWhatNeedsPixelsOnly)
{
    // gache tells whether the action must spoil the recording.
    struct Cas {
        const char* nom;
        std::function<void(Surface&)> faire;
        bool gache;
    };
    const Cas cas[] = {
        { "a pixel read", [](Surface& s) { s.Point(3, 3); }, true },
        { "the picture read", [](Surface& s) { (void)s.image(); }, true },
        { "the pixels edited", [](Surface& s) { (void)s.mutableImage(); }, true },
        { "the picture replaced", [](Surface& s) { s.setImage(QImage(4, 4, QImage::Format_RGB32)); }, true },
        { "resized once drawn on", [](Surface& s) { s.Line(0, 0, 9, 9, Red); s.resize(30, 20); }, true },
        { "resized blank in another colour", [](Surface& s) { s.BackColor = Red; s.resize(30, 20); }, true },
        // Far more room than the 4800 bytes of 40 x 30 pixels, and than the 16 MB always allowed.
        { "more room than the pixels", [](Surface& s) { for (int i = 0; i < 300000; ++i) s.PSet(i % 40, 3, Red); }, true },
        { "resized blank (a quarter turn)", [](Surface& s) { s.resize(30, 40); s.Line(0, 0, 29, 39, Red); }, false },
        { "cleared and turned", [](Surface& s) { s.Line(0, 0, 9, 9, Red); s.Cls(); s.turnUpsideDown(); }, false },
        { "drawn in bands meanwhile", [](Surface& s) { s.beginBands(); s.Line(0, 0, 9, 9, Red); s.endBands(); }, false },
    };
    // Each case gets a new surface recording at 40 x 30. A spoiled recording refuses to draw rows,
    // and after endRecording the surface draws and reads normally.
    for (const Cas& c : cas) {
        Surface s;
        s.beginRecording(40, 30);
        c.faire(s);
        EXPECT_EQ(s.recordingSpoiled(), c.gache) << c.nom;
        // Sized from ScaleWidth, which follows the cases that resize, so a refusal comes from
        // spoiling and not from a wrong width.
        QImage rangs(s.ScaleWidth(), 5, QImage::Format_RGB32);
        EXPECT_EQ(s.drawRecordedRows(0, 5, rangs), !c.gache) << c.nom;
        s.endRecording();
        EXPECT_FALSE(s.recording());
        s.resize(8, 6);
        s.PSet(2, 2, Blue);
        EXPECT_EQ(s.Point(2, 2), Blue) << c.nom;
    }
}

// Rows outside the picture, or a run image of another width or format, are refused.
TEST(RecordedPicture, RefusesRowsThatDoNotFit)
{
    Surface s;
    // Rows 6..9 fit in a height of 10. A start of 7 with 4 rows, a negative start, and 5 rows into
    // a 4-row image are refused, as are images 21 wide or in ARGB32.
    s.beginRecording(20, 10);
    s.Line(0, 0, 19, 9, Red);
    QImage rangs(20, 4, QImage::Format_RGB32);
    EXPECT_TRUE(s.drawRecordedRows(6, 4, rangs));
    EXPECT_FALSE(s.drawRecordedRows(7, 4, rangs));
    EXPECT_FALSE(s.drawRecordedRows(-1, 2, rangs));
    EXPECT_FALSE(s.drawRecordedRows(0, 5, rangs));
    QImage large(21, 4, QImage::Format_RGB32), argb(20, 4, QImage::Format_ARGB32);
    EXPECT_FALSE(s.drawRecordedRows(0, 4, large));
    EXPECT_FALSE(s.drawRecordedRows(0, 4, argb));
}

// Turned upside down, the first row becomes the last, in one step or among other figures.
TEST(TurnUpsideDown, MirrorsTheRows)
{
    // Height 1 turns a row onto itself, and 5 keeps its middle row in place; 2 and 6 have no
    // middle row.
    for (const int hauteur : { 1, 2, 5, 6 }) {
        Surface s(7, hauteur);
        for (int y = 0; y < hauteur; ++y)
            for (int x = 0; x < 7; ++x)
                s.mutableImage().setPixel(x, y, platform::qRgbFromValue(x * 30 + y * 1000));
        const QImage avant = s.image().copy();
        s.takeChangedRect();
        s.turnUpsideDown();
        EXPECT_EQ(s.image(), avant.mirrored(false, true)) << hauteur;
        EXPECT_EQ(s.takeChangedRect(), QRect(0, 0, 7, hauteur));
    }
}

// Grid points are single pixels at the crossings inside the picture, in the copy pen
// whatever the mode, and report only their box as changed.
TEST(GridPoints, FallAtTheCrossingsInsideThePicture)
{
    Surface s(20, 10);
    s.BackColor = White;
    s.Cls();
    s.takeChangedRect();
    s.DrawMode = platform::DrawModeXorPen;
    // x values -1 and 20 and y values -5 and 10 fall outside the 20 x 10 picture, leaving 3 × 2 =
    // 6 crossings. Red on white under xor would not stay Red, so seeing Red shows the copy pen.
    s.gridPoints({ -1, 2, 7, 19, 20 }, { -5, 3, 9, 10 }, Red);
    Pixels rouges;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            if (s.Point(x, y) == Red)
                rouges.insert({ x, y });
            else
                EXPECT_EQ(s.Point(x, y), White) << x << "," << y;
    EXPECT_EQ(rouges, (Pixels { { 2, 3 }, { 7, 3 }, { 19, 3 }, { 2, 9 }, { 7, 9 }, { 19, 9 } }));
    EXPECT_EQ(s.takeChangedRect(), QRect(QPoint(2, 3), QPoint(19, 9)));
    // Grid points with an empty list of x values draw nothing and report no change.
    s.gridPoints({}, { 3 }, Black);
    EXPECT_TRUE(s.takeChangedRect().isEmpty());
}

TEST(ChangedRectWhole, ClearingChangesThePicture)
{
    Surface s(30, 20);
    s.takeChangedRect();
    // Cls reports the whole 30 x 20 picture as changed.
    s.Cls();
    EXPECT_EQ(s.takeChangedRect(), QRect(0, 0, 30, 20));
}

} // namespace
