#include "platform/gdi.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <vector>
#include <utility>

using namespace platform;

namespace {

constexpr int32_t GdiWhite = 0xFFFFFF;
constexpr int32_t GdiBlack = 0x000000;
constexpr int32_t GdiRed = 0x0000FF;
constexpr int32_t GdiGreen = 0x00FF00;

using GdiPixels = std::set<std::pair<int, int>>;

GdiPixels inColourGdi(const Surface& s, int32_t colour)
{
    GdiPixels out;
    for (int y = 0; y < s.ScaleHeight(); ++y)
        for (int x = 0; x < s.ScaleWidth(); ++x)
            if (s.Point(x, y) == colour)
                out.insert({x, y});
    return out;
}

GdiPixels notColour(const Surface& s, int32_t colour)
{
    GdiPixels out;
    for (int y = 0; y < s.ScaleHeight(); ++y)
        for (int x = 0; x < s.ScaleWidth(); ++x)
            if (s.Point(x, y) != colour)
                out.insert({x, y});
    return out;
}

QRect boundsOfGdi(const GdiPixels& px)
{
    QRect r;
    for (auto [x, y] : px)
        r |= QRect(x, y, 1, 1);
    return r;
}

LogFont arial(int height, int escapement = 0, int weight = 400)
{
    LogFont lf;
    lf.lfHeight = height;
    lf.lfEscapement = escapement;
    lf.lfOrientation = escapement;
    lf.lfWeight = weight;
    lf.lfFaceName = "Arial";
    return lf;
}

// Selects a font for the life of the object and puts the previous one back.
class SelectedFont {
public:
    SelectedFont(Surface& s, const LogFont& lf) : s_(s), font_(CreateFontIndirect(lf)), old_(SelectObject(s, font_)) {}
    ~SelectedFont()
    {
        SelectObject(s_, old_);
        DeleteObject(font_);
    }

private:
    Surface& s_;
    FontHandle font_, old_;
};

} // namespace

// --- polygons --------------------------------------------------------------------------

TEST(Gdi, PolygonOnAxesMatchesTheBoxWithTheSameCorners)
{
    Surface poly(20, 16), box(20, 16);
    for (Surface* s : {&poly, &box}) {
        s->FillStyle = FillStyleSolid;
        s->FillColor = GdiRed;
        s->ForeColor = GdiBlack;
    }
    const QPoint pts[] = {{3, 2}, {15, 2}, {15, 12}, {3, 12}};
    EXPECT_TRUE(Polygon(poly, pts, 4));
    box.Box(3, 2, 15, 12);
    EXPECT_EQ(poly.image(), box.image());
}

TEST(Gdi, TurnedPolygonIsFilledInsideItsOutline)
{
    Surface s(32, 32);
    s.FillStyle = FillStyleSolid;
    s.FillColor = GdiRed;
    s.ForeColor = GdiBlack;
    const QPoint pts[] = {{16, 2}, {29, 16}, {16, 29}, {3, 16}};
    Polygon(s, pts, 4);
    for (const QPoint& p : pts)
        EXPECT_EQ(s.Point(p.x(), p.y()), GdiBlack) << p.x() << "," << p.y();
    EXPECT_EQ(s.Point(16, 16), GdiRed);
    EXPECT_EQ(s.Point(3, 3), GdiWhite);
    EXPECT_EQ(boundsOfGdi(notColour(s, GdiWhite)), QRect(QPoint(3, 2), QPoint(29, 29)));
    // Each row is one run: outline, inside, outline.
    for (int y = 3; y < 29; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < 32; ++x)
            if (s.Point(x, y) != GdiWhite) {
                if (first < 0)
                    first = x;
                last = x;
            }
        for (int x = first; x <= last; ++x)
            EXPECT_NE(s.Point(x, y), GdiWhite) << x << "," << y;
    }
}

TEST(Gdi, PolygonWithTransparentFillDrawsOnlyItsOutline)
{
    Surface s(32, 32);
    s.FillStyle = FillStyleTransparent;
    s.FillColor = GdiRed;
    const QPoint pts[] = {{16, 2}, {29, 16}, {16, 29}, {3, 16}};
    Polygon(s, pts, 4);
    EXPECT_TRUE(inColourGdi(s, GdiRed).empty());
    EXPECT_EQ(s.Point(16, 16), GdiWhite);
    EXPECT_FALSE(inColourGdi(s, GdiBlack).empty());
}

TEST(Gdi, PolygonNeedsTwoPoints)
{
    Surface s(8, 8);
    const QPoint one[] = {{2, 2}};
    EXPECT_FALSE(Polygon(s, one, 1));
    EXPECT_FALSE(Polygon(s, nullptr, 0));
    EXPECT_TRUE(notColour(s, GdiWhite).empty());
}

// --- fonts and text --------------------------------------------------------------------

TEST(Gdi, TextAtEscapement900RunsUpwardsFromItsReferencePoint)
{
    Surface flat(200, 200), turned(200, 200);
    {
        SelectedFont f(flat, arial(20, 0));
        TextOutA(flat, 50, 150, "Tavrin");
    }
    {
        SelectedFont f(turned, arial(20, 900));
        TextOutA(turned, 50, 150, "Tavrin");
    }
    const QRect a = boundsOfGdi(notColour(flat, GdiWhite)), b = boundsOfGdi(notColour(turned, GdiWhite));
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_GT(a.width(), a.height());
    EXPECT_GT(b.height(), b.width());
    // Unturned, the cell hangs below and right of the point; turned a quarter counter-clockwise
    // it stands above it and to its right.
    EXPECT_GE(a.top(), 150);
    EXPECT_GE(a.left(), 50);
    EXPECT_LE(b.bottom(), 150);
    EXPECT_GE(b.left(), 50);
    // Turned glyphs are drawn as outlines rather than bitmaps: the same length within a pixel.
    EXPECT_NEAR(b.height(), a.width(), 1);
}

TEST(Gdi, WholeTurnsOfEscapementDrawTheSameAsNone)
{
    Surface a(120, 40), b(120, 40), c(120, 40);
    {
        SelectedFont f(a, arial(20, 0));
        TextOutA(a, 5, 5, "Tavrin");
    }
    {
        SelectedFont f(b, arial(20, 3600));
        TextOutA(b, 5, 5, "Tavrin");
    }
    {
        SelectedFont f(c, arial(20, -3600));
        TextOutA(c, 5, 5, "Tavrin");
    }
    EXPECT_EQ(b.image(), a.image());
    EXPECT_EQ(c.image(), a.image());
}

TEST(Gdi, TextExtentGrowsWithTheTextAndHoldsTheInk)
{
    Surface s(300, 60);
    SelectedFont f(s, arial(-16));
    const QSize one = GetTextExtentPoint32A(s, "8"), four = GetTextExtentPoint32A(s, "8888");
    EXPECT_GT(one.width(), 0);
    EXPECT_EQ(four.width(), 4 * one.width());
    EXPECT_EQ(four.height(), one.height());
    EXPECT_LT(GetTextExtentPoint32A(s, "").width(), one.width());

    TextOutA(s, 10, 20, "R1 100k");
    const QRect ink = boundsOfGdi(notColour(s, GdiWhite));
    EXPECT_TRUE(QRect(QPoint(10, 20), GetTextExtentPoint32A(s, "R1 100k")).contains(ink));
}

// Boards have tens of thousands of distinct labels in one font, measured at every repaint:
// each width is the font's own, the widths stay kept past 20,000 texts (the table was once
// emptied there, and every repaint measured every label again), and past the table's room
// the widths it holds stay kept while the others are measured as they come.
TEST(Gdi, TextWidthsStayKeptAndExactPastTwentyThousandTexts)
{
    Surface s(10, 10);
    const LogFont lf = arial(-17, 0, 500);
    SelectedFont f(s, lf);
    const FontHandle police = CreateFontIndirect(lf);
    const QFontMetrics fm(qtFont(police));
    DeleteObject(police);
    auto texte = [](int i) { return QStringLiteral("R%1 %2k").arg(i).arg(i * 7 % 1000); };
    auto mesurer = [&](int n) {
        int faux = 0;
        for (int i = 0; i < n; ++i) {
            const QString t = texte(i);
            faux += GetTextExtentPoint32A(s, t).width() != fm.horizontalAdvance(t);
        }
        return faux;
    };
    const FontHandle choisie = SelectObject(s, 0);
    SelectObject(s, choisie);
    EXPECT_EQ(mesurer(25000), 0);
    EXPECT_EQ(keptTextWidths(choisie), 25000u);
    EXPECT_EQ(mesurer(25000), 0);
    EXPECT_EQ(keptTextWidths(choisie), 25000u);

    // Far more texts in turn than the table holds: it neither empties nor grows without end.
    for (int tour = 0; tour < 2; ++tour) {
        EXPECT_EQ(mesurer(100000), 0);
        EXPECT_GT(keptTextWidths(choisie), 25000u);
        EXPECT_LT(keptTextWidths(choisie), 100000u);
    }
}

TEST(Gdi, PositiveHeightIsTheCellAndNegativeTheCharacter)
{
    Surface s(10, 10);
    for (int h : {10, 17, 30, 64}) {
        SelectedFont f(s, arial(h));
        const int cell = GetTextExtentPoint32A(s, "X").height();
        EXPECT_LE(cell, h);
        EXPECT_GE(cell, h - 2) << h;
    }
    SelectedFont f(s, arial(-30));
    EXPECT_GT(GetTextExtentPoint32A(s, "X").height(), 30);
}

TEST(Gdi, BoldIsWiderThanNormal)
{
    Surface s(10, 10);
    int normal, bold;
    {
        SelectedFont f(s, arial(20, 0, 400));
        normal = GetTextExtentPoint32A(s, "Tavrin board").width();
    }
    {
        SelectedFont f(s, arial(20, 0, 700));
        bold = GetTextExtentPoint32A(s, "Tavrin board").width();
    }
    EXPECT_GT(bold, normal);
}

TEST(Gdi, SelectObjectReturnsThePreviousFontAndZeroGivesTheSurfaceFontBack)
{
    Surface s(10, 10);
    s.FontName = "Courier New";
    s.FontSize = 9;
    const QSize own = GetTextExtentPoint32A(s, "abc");
    const FontHandle big = CreateFontIndirect(arial(40)), small = CreateFontIndirect(arial(12));
    EXPECT_EQ(SelectObject(s, big), 0);
    EXPECT_EQ(SelectObject(s, small), big);
    EXPECT_EQ(GetTextExtentPoint32A(s, "abc").height(), 12);
    EXPECT_EQ(SelectObject(s, 0), small);
    EXPECT_EQ(GetTextExtentPoint32A(s, "abc"), own);
    EXPECT_EQ(SelectObject(s, 99999), 0) << "an unknown handle selects nothing";
    EXPECT_EQ(fontRecord(big).lfHeight, 40);
    EXPECT_TRUE(DeleteObject(big));
    EXPECT_FALSE(DeleteObject(big));
    // A surface whose font was deleted falls back to its own.
    SelectObject(s, small);
    DeleteObject(small);
    EXPECT_EQ(GetTextExtentPoint32A(s, "abc"), own);
}

// A kept font is one handle per distinct record: every field of the record that shapes the
// text gives its own font, and the handle measures and records like a font made directly.
TEST(Gdi, KeptFontIsOneHandlePerDistinctRecord)
{
    const LogFont base = arial(20);
    const std::vector<std::function<void(LogFont&)>> changes = {
        [](LogFont& f) { f.lfHeight = 21; },         [](LogFont& f) { f.lfWidth = 8; },
        [](LogFont& f) { f.lfEscapement = 900; },    [](LogFont& f) { f.lfOrientation = 900; },
        [](LogFont& f) { f.lfWeight = 700; },        [](LogFont& f) { f.lfItalic = true; },
        [](LogFont& f) { f.lfUnderline = true; },    [](LogFont& f) { f.lfStrikeOut = true; },
        [](LogFont& f) { f.lfFaceName = "Courier New"; },
    };
    // Fonts another test asked for in turn, more than the table holds, keep a newcomer out
    // until they age: asking for this record twice the table's room of times lets them.
    for (int i = 0; i < 512; ++i)
        keptFont(base);
    const FontHandle h = keptFont(base);
    ASSERT_NE(h, 0);
    EXPECT_EQ(keptFont(base), h);
    std::set<FontHandle> seen { h };
    for (size_t i = 0; i < changes.size(); ++i) {
        LogFont other = base;
        changes[i](other);
        const FontHandle k = keptFont(other);
        EXPECT_TRUE(seen.insert(k).second) << "change " << i << " shares a handle";
        EXPECT_EQ(keptFont(other), k) << "change " << i;
        const LogFont back = fontRecord(k);
        EXPECT_EQ(back.lfHeight, other.lfHeight);
        EXPECT_EQ(back.lfEscapement, other.lfEscapement);
        EXPECT_EQ(back.lfFaceName, other.lfFaceName);
    }
    // It measures as the same record made directly.
    Surface a(10, 10), b(10, 10);
    const FontHandle direct = CreateFontIndirect(base);
    SelectObject(a, h);
    SelectObject(b, direct);
    EXPECT_EQ(GetTextExtentPoint32A(a, "R12 ABC"), GetTextExtentPoint32A(b, "R12 ABC"));
    DeleteObject(direct);
}

// Many distinct records (a zoom gives new heights every step) do not grow the table without
// end, and a kept handle deleted by mistake is made again rather than handed out dead.
TEST(Gdi, KeptFontsStayValidWhenTheTableIsRenewed)
{
    Surface s(10, 10);
    for (int h = 1; h <= 600; ++h) {
        const FontHandle k = keptFont(arial(h));
        ASSERT_EQ(fontRecord(k).lfHeight, h);
        ASSERT_EQ(SelectObject(s, k), 0) << "height " << h << ": the handle must be alive";
        SelectObject(s, 0);
    }
    const FontHandle k = keptFont(arial(33));
    EXPECT_TRUE(DeleteObject(k));
    const FontHandle again = keptFont(arial(33));
    EXPECT_NE(again, k);
    EXPECT_EQ(fontRecord(again).lfHeight, 33);
}

// A repaint asking for more kept fonts than the table holds, in the same order each time:
// once the fonts met before are gone, the table's worth of handles are the same from one turn
// to the next (it once emptied itself at every 256th font, and every handle was made again at
// each repaint), each handle is alive when handed out, and the handles let go are deleted,
// not left behind.
TEST(Gdi, KeptFontsAskedInTurnPastTheTableStayKeptAndBounded)
{
    Surface s(10, 10);
    constexpr int N = 300;
    auto record = [](int i) { return arial(-(6 + i % 100), 10 * (i / 100), 400); };
    std::vector<FontHandle> avant(N), tous;
    int memes = 0;
    for (int tour = 0; tour < 4; ++tour) {
        memes = 0;
        for (int i = 0; i < N; ++i) {
            const FontHandle k = keptFont(record(i));
            ASSERT_EQ(SelectObject(s, k), 0) << "font " << i << ": the handle must be alive";
            SelectObject(s, 0);
            ASSERT_EQ(fontRecord(k).lfHeight, record(i).lfHeight);
            ASSERT_EQ(fontRecord(k).lfEscapement, record(i).lfEscapement);
            memes += avant[size_t(i)] == k;
            avant[size_t(i)] = k;
            tous.push_back(k);
        }
    }
    EXPECT_GE(memes, 256);
    std::set<FontHandle> vivants;
    for (FontHandle k : tous)
        if (!fontRecord(k).lfFaceName.isEmpty())
            vivants.insert(k);
    EXPECT_LE(vivants.size(), 257u);
}

// The built fonts and the widths measured in them are kept for the fonts in use, however
// many other fonts come and go: the table of built fonts once emptied itself past 1,000,
// and every label was measured again.
TEST(Gdi, BuiltFontsInUseKeepTheirWidthsPastTheTablesRoom)
{
    const LogFont enUsage = arial(-23, 0, 333);
    {
        Surface s(10, 10);
        SelectedFont f(s, enUsage);
        GetTextExtentPoint32A(s, "R1");
        GetTextExtentPoint32A(s, "C2");
    }
    for (int i = 0; i < 1500; ++i) {
        const FontHandle autre = CreateFontIndirect(arial(-(5 + i % 50), 0, 100 + i / 50));
        DeleteObject(autre);
        if (i % 100 == 0) {
            const FontHandle h = CreateFontIndirect(enUsage);
            EXPECT_EQ(keptTextWidths(h), 2u) << "after " << i << " other fonts";
            DeleteObject(h);
        }
    }
}

// The font is built unturned: records that differ only by their angle share it and the
// widths measured in it, and measure as a font made with no angle.
TEST(Gdi, FontsThatDifferOnlyByTheirAngleShareTheirWidths)
{
    Surface s(10, 10);
    // Fonts other tests used lately keep a newcomer out of the table until they age: the
    // font is asked for until a second handle finds the width measured through the first.
    FontHandle droit = 0;
    QSize mesure;
    for (int i = 0; i < 5000; ++i) {
        DeleteObject(droit);
        droit = CreateFontIndirect(arial(-19, 0, 444));
        SelectObject(s, droit);
        mesure = GetTextExtentPoint32A(s, "U17 LM358");
        SelectObject(s, 0);
        const FontHandle encore = CreateFontIndirect(arial(-19, 0, 444));
        const bool garde = keptTextWidths(encore) == 1;
        DeleteObject(encore);
        if (garde)
            break;
    }
    const FontHandle tourne = CreateFontIndirect(arial(-19, 900, 444));
    EXPECT_EQ(keptTextWidths(tourne), 1u);
    EXPECT_EQ(qtFont(tourne), qtFont(droit));
    SelectObject(s, tourne);
    EXPECT_EQ(GetTextExtentPoint32A(s, "U17 LM358"), mesure);
    EXPECT_EQ(fontRecord(tourne).lfEscapement, 900);
    SelectObject(s, 0);
    DeleteObject(droit);
    DeleteObject(tourne);
}

TEST(Gdi, BackgroundModeDecidesWhetherTheCellIsPainted)
{
    Surface s(120, 40);
    s.BackColor = GdiRed;
    s.Cls();
    s.BackColor = GdiWhite;
    SelectedFont f(s, arial(20));
    const QSize cell = GetTextExtentPoint32A(s, "ii");

    EXPECT_EQ(SetBkMode(s, OPAQUE), TRANSPARENT) << "a new surface's font is transparent";
    TextOutA(s, 5, 5, "ii");
    EXPECT_EQ(s.Point(5, 5), GdiWhite);
    EXPECT_EQ(s.Point(5 + cell.width() - 1, 5 + cell.height() - 1), GdiWhite);
    EXPECT_EQ(s.Point(5 + cell.width(), 5), GdiRed);

    EXPECT_EQ(SetBkMode(s, TRANSPARENT), OPAQUE);
    TextOutA(s, 60, 5, "ii");
    EXPECT_EQ(s.Point(60, 5), GdiRed);

    // Setting FontTransparent afterwards decides again, as the picture's property does.
    s.FontTransparent = false;
    EXPECT_EQ(GetBkMode(s), OPAQUE);
}

TEST(Gdi, TextColourFollowsSetTextColorUntilForeColorChanges)
{
    Surface s(80, 30);
    SelectedFont f(s, arial(20));
    s.ForeColor = GdiBlack;
    EXPECT_EQ(SetTextColor(s, GdiRed), GdiBlack);
    TextOutA(s, 2, 2, "W");
    EXPECT_FALSE(inColourGdi(s, GdiRed).empty());
    EXPECT_TRUE(inColourGdi(s, GdiBlack).empty());

    s.Cls();
    s.ForeColor = GdiGreen;
    EXPECT_EQ(GetTextColor(s), GdiGreen);
    TextOutA(s, 2, 2, "W");
    EXPECT_FALSE(inColourGdi(s, GdiGreen).empty());
    EXPECT_TRUE(inColourGdi(s, GdiRed).empty());
}

TEST(Gdi, TurnedTextInNotXorModeIsErasedByTheSecondDrawing)
{
    Surface s(120, 120);
    s.FillStyle = FillStyleSolid;
    s.FillColor = GdiGreen;
    s.Box(10, 10, 100, 100, GdiRed);
    const QImage before = s.image().copy();
    s.DrawMode = DrawModeNotXorPen;
    SetBkMode(s, OPAQUE);
    SelectedFont f(s, arial(18, 450));
    TextOutA(s, 30, 90, "Ab1");
    EXPECT_NE(s.image(), before);
    TextOutA(s, 30, 90, "Ab1");
    EXPECT_EQ(s.image(), before);
}

// --- copies ----------------------------------------------------------------------------

namespace {

// A picture whose every pixel has its own colour.
void fillDistinct(Surface& s)
{
    QImage& im = s.mutableImage();
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            im.setPixel(x, y, qRgb(x * 10, y * 10, 100));
}

} // namespace

TEST(Gdi, BitBltCopiesABlockExactly)
{
    Surface src(10, 8), dst(12, 12);
    fillDistinct(src);
    EXPECT_TRUE(BitBlt(dst, 5, 6, 4, 3, src, 2, 1));
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool inside = x >= 5 && x < 9 && y >= 6 && y < 9;
            EXPECT_EQ(dst.Point(x, y), inside ? src.Point(x - 3, y - 5) : GdiWhite) << x << "," << y;
        }
}

TEST(Gdi, BitBltClipsAtBothPictures)
{
    Surface src(4, 4), dst(6, 6);
    fillDistinct(src);
    BitBlt(dst, 4, -1, 4, 4, src, 0, 0);
    EXPECT_EQ(dst.Point(4, 0), src.Point(0, 1));
    EXPECT_EQ(dst.Point(5, 2), src.Point(1, 3));
    EXPECT_EQ(notColour(dst, GdiWhite).size(), 2u * 3u);
}

TEST(Gdi, BitBltXorTwiceRestores)
{
    Surface src(6, 6), dst(6, 6);
    fillDistinct(src);
    dst.BackColor = GdiRed;
    dst.Cls();
    const QImage before = dst.image().copy();
    BitBlt(dst, 0, 0, 6, 6, src, 0, 0, SRCINVERT);
    EXPECT_NE(dst.image(), before);
    BitBlt(dst, 0, 0, 6, 6, src, 0, 0, SRCINVERT);
    EXPECT_EQ(dst.image(), before);
}

TEST(Gdi, StretchBltWithNegativeHeightTurnsAPictureUpsideDownInPlace)
{
    Surface s(5, 7);
    fillDistinct(s);
    const QImage before = s.image().copy();
    const int w = s.ScaleWidth(), h = s.ScaleHeight();
    EXPECT_TRUE(StretchBlt(s, 0, 0, w, h, s, 0, h - 1, w, -h));
    EXPECT_EQ(s.image(), before.mirrored(false, true));
    StretchBlt(s, 0, 0, w, h, s, 0, h - 1, w, -h);
    EXPECT_EQ(s.image(), before);
}

TEST(Gdi, StretchBltWithNegativeWidthMirrorsLeftToRight)
{
    Surface s(6, 3);
    fillDistinct(s);
    const QImage before = s.image().copy();
    StretchBlt(s, 0, 0, 6, 3, s, 5, 0, -6, 3);
    EXPECT_EQ(s.image(), before.mirrored(true, false));
}

TEST(Gdi, StretchBltDoublesByNearestPixel)
{
    Surface src(3, 2), dst(6, 4);
    fillDistinct(src);
    StretchBlt(dst, 0, 0, 6, 4, src, 0, 0, 3, 2);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(dst.Point(x, y), src.Point(x / 2, y / 2)) << x << "," << y;
}

TEST(Gdi, DibBitsRoundTrip)
{
    Surface a(7, 5), b(7, 5);
    fillDistinct(a);
    QImage bits = GetDIBits(a);
    EXPECT_EQ(bits.format(), QImage::Format_RGB32);
    bits.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_NE(a.Point(0, 0), 0x030201) << "the bits are a copy";
    EXPECT_TRUE(SetDIBits(b, bits));
    EXPECT_EQ(b.Point(0, 0), 0x030201);
    EXPECT_EQ(b.Point(6, 4), a.Point(6, 4));
}

// --- huge texts ----------------------------------------------------------------------------

namespace {

struct CasTexteGeant {
    int hauteur;      // cell height in pixels
    int escapement;   // tenths of a degree
    bool opaque;
    int x, y;         // reference point, often outside the picture
    bool decore = false;  // underlined and struck out
};

// The picture of one huge text, its mask made whole or only where the picture shows it.
QImage TexteGeant(const CasTexteGeant& c, const char* texte, bool entier)
{
    const int64_t avant = textMaskWholeLimit();
    textMaskWholeLimit() = entier ? std::numeric_limits<int64_t>::max() : 0;
    Surface s(300, 200);
    s.BackColor = GdiWhite;
    s.Cls();
    s.BackColor = GdiGreen;
    s.ForeColor = GdiRed;
    LogFont lf = arial(c.hauteur, c.escapement, 700);
    lf.lfUnderline = lf.lfStrikeOut = c.decore;
    SelectedFont f(s, lf);
    SetBkMode(s, c.opaque ? OPAQUE : TRANSPARENT);
    TextOutA(s, c.x, c.y, texte);
    textMaskWholeLimit() = avant;
    return s.image();
}

} // namespace

// A text far larger than the picture is made only where it shows: the very pixels the whole
// text gives there, turned or not, cut on every side. The opaque cell of a turned text is a
// filled turned box, whose edge pixels the rounding of the offset decides: there the part may
// differ from the whole by the cell's edge line, never by a pixel of the text itself. The
// underline and strike-out are checked unturned and at a right angle only: turned otherwise,
// they are turned boxes too, and a few of their edge pixels follow the same rounding.
TEST(Gdi, AHugeTextShowsTheSamePixelsWhenOnlyItsVisiblePartIsMade)
{
    const CasTexteGeant cas[] = {
        { 400, 0, false, -150, -120 },  { 400, 0, true, 20, -300 },     { 900, 0, false, -2000, -200 },
        { 600, 300, false, -100, 150 }, { 600, 900, true, 120, 700 },   { 500, 2000, false, 500, 400 },
        { 700, 1300, true, -50, 250 },  { 700, 1350, false, -50, 250 }, { 300, 3300, false, -60, -40 },
        { 2500, 0, true, -1500, -900 }, { 400, 0, false, -150, -120, true }, { 600, 900, true, 120, 700, true },
    };
    int n = 0;
    for (const CasTexteGeant& c : cas) {
        // A text of its own per case, so no earlier whole mask is found kept.
        const QByteArray texte = "W8 \xC9g" + QByteArray::number(++n);
        const QImage partiel = TexteGeant(c, texte.constData(), false);
        const QImage entier = TexteGeant(c, texte.constData(), true);
        int encre = 0, differents = 0;
        for (int y = 0; y < entier.height(); ++y)
            for (int x = 0; x < entier.width(); ++x) {
                const QRgb a = partiel.pixel(x, y), b = entier.pixel(x, y);
                encre += b != qRgb(255, 255, 255);
                if (a == b)
                    continue;
                ++differents;
                EXPECT_TRUE(a != qRgb(255, 0, 0) && b != qRgb(255, 0, 0)) << "case " << n << ": text pixel " << x << "," << y;
            }
        if (!c.opaque || c.escapement % 900 == 0)
            EXPECT_EQ(differents, 0) << "case " << n;
        else
            EXPECT_LE(differents, 2 * (entier.width() + entier.height())) << "case " << n;
        EXPECT_GT(encre, 100) << "case " << n << " shows too little of its text to prove anything";
    }
}

// An underlined or struck-out text cut by the picture's top or bottom edge at each row of its
// cell, a leading combining mark's zero-width underline included: the part made only where
// the picture shows it is the whole text cropped, whether the text is met for the first
// time or its whole mask is already kept.
struct CasDecoration {
    const char* nom;
    const char* police;
    int pixels, graisse;
    const char* texte;
    bool souligne, barre;
};

void PrintTo(const CasDecoration& c, std::ostream* os) { *os << c.nom; }

class DecorationCoupee : public ::testing::TestWithParam<CasDecoration> {};

TEST_P(DecorationCoupee, LaPartieVisibleEstLeTexteEntierRecadre)
{
    const CasDecoration& c = GetParam();
    const QFont police = makeExactFont(QString::fromLatin1(c.police), c.pixels, c.graisse, false, c.souligne, c.barre);
    const QString texte = QString::fromUtf8(c.texte);
    const int h = QFontMetrics(police).height();
    constexpr int Largeur = 80;
    const auto dessiner = [&](int x, int hauteurImage, int y, bool entier) {
        const int64_t avant = textMaskWholeLimit();
        textMaskWholeLimit() = entier ? std::numeric_limits<int64_t>::max() : 0;
        Surface s(Largeur, hauteurImage);
        s.BackColor = GdiWhite;
        s.Cls();
        s.textOut(x, y, texte, police, GdiBlack, false, GdiWhite);
        textMaskWholeLimit() = avant;
        return s.image();
    };
    // Cut at row r: by the top edge (the picture shows rows r to r + h - 1 of the cell) or by
    // the bottom edge (rows 0 to r - 1); whole across (x 3) or cut by the left edge too.
    const auto coupe = [&](int x, int r, bool parLeHaut) {
        return parLeHaut ? dessiner(x, h, -r, false) : dessiner(x, r, 0, false);
    };
    const int xs[] = {3, -2};
    std::vector<QImage> premieres;
    for (const int x : xs)
        for (int r = 1; r <= h; ++r)
            for (const bool parLeHaut : {true, false})
                premieres.push_back(coupe(x, r, parLeHaut));
    size_t k = 0;
    for (const int x : xs) {
        // The whole text, with room above and below; from now on its mask is kept.
        const QImage tout = dessiner(x, 3 * h, h, true);
        if (x > 0) {
            ASSERT_NE(tout, dessiner(x, 3 * h, 3 * h, true)) << "the text draws nothing";
        }
        for (int r = 1; r <= h; ++r)
            for (const bool parLeHaut : {true, false}) {
                const QImage attendue = parLeHaut ? tout.copy(0, h + r, Largeur, h) : tout.copy(0, h, Largeur, r);
                SCOPED_TRACE(testing::Message() << "x " << x << ", row " << r << (parLeHaut ? " at the top" : " at the bottom"));
                EXPECT_EQ(premieres[k++], attendue) << "made where the picture shows it";
                EXPECT_EQ(coupe(x, r, parLeHaut), attendue) << "the whole mask kept";
            }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gdi, DecorationCoupee,
    ::testing::Values(
        CasDecoration{"MarqueSeuleSoulignee", "Liberation Sans", 8, 700, "\u0301", true, false},
        CasDecoration{"MarqueSeuleDejaVu", "DejaVu Sans", 16, 400, "\u0301", true, false},
        CasDecoration{"MarquePuisLettresMonoGras", "Liberation Mono", 20, 700, "\u0301ab", true, false},
        CasDecoration{"MarquePuisLettresBarrees", "Liberation Sans", 13, 400, "\u0301ab", true, true},
        CasDecoration{"LettresBarrees", "DejaVu Sans Mono", 11, 700, "ab", false, true}),
    [](const auto& i) { return std::string(i.param.nom); });

// Heights a damaged document can ask for, down to the lowest number, draw without a fault.
TEST(Gdi, TheMostExtremeFontHeightsDrawWithoutAFault)
{
    for (const int32_t h : { std::numeric_limits<int32_t>::min(), -2000000, 2000000, std::numeric_limits<int32_t>::max() }) {
        Surface s(64, 48);
        SelectedFont f(s, arial(h));
        const QSize cell = GetTextExtentPoint32A(s, "A");
        EXPECT_GE(cell.width(), 0) << h;
        TextOutA(s, -cell.width() / 2, -cell.height() / 2, "A");
        SetBkMode(s, OPAQUE);
        TextOutA(s, 0, 0, "A");
    }
}
