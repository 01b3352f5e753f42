#include "platform/surface.h"

#include "platform/app.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QTransform>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <numbers>
#include <thread>
#include <unordered_map>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#ifdef __linux__
#include <sched.h>
#endif

namespace platform {

// ---------------------------------------------------------------------------------------
// Colours

QRgb qRgbFromValue(int32_t value)
{
    if (value < 0)
        return colorFromRgbValue(value).rgb();
    const uint32_t v = uint32_t(value);
    return 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}

int32_t rgbValueFromQRgb(QRgb pixel)
{
    return int32_t(uint32_t(qRed(pixel)) | (uint32_t(qGreen(pixel)) << 8) | (uint32_t(qBlue(pixel)) << 16));
}

QColor colorFromRgbValue(int32_t value)
{
    if (value >= 0)
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    // System colours of the classic toolkit, from the application's palette.
    const QPalette pal = QApplication::palette();
    switch (value & 0xFF) {
    case 0x05: return pal.color(QPalette::Base);            // window background
    case 0x08: return pal.color(QPalette::Text);            // window text
    case 0x0D: return pal.color(QPalette::Highlight);
    case 0x0E: return pal.color(QPalette::HighlightedText);
    case 0x0F: return pal.color(QPalette::Button);          // button face
    case 0x10: return pal.color(QPalette::Dark);            // button shadow
    case 0x11: return pal.color(QPalette::PlaceholderText); // grey text
    case 0x12: return pal.color(QPalette::ButtonText);
    case 0x14: return pal.color(QPalette::Light);           // button highlight
    case 0x17: return pal.color(QPalette::ToolTipText);
    case 0x18: return pal.color(QPalette::ToolTipBase);
    default: return pal.color(QPalette::Window);
    }
}

int32_t rgbValue(const QColor& colour)
{
    return rgbValueFromQRgb(colour.rgb());
}

QFont makeExactFont(const QString& family, int pixelSize, int weight, bool italic, bool underline, bool strikeOut)
{
    QFont f(family);
    f.setPixelSize(std::max(1, pixelSize));
    f.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

// ---------------------------------------------------------------------------------------
// Rasterising. Every figure becomes horizontal spans of pixels, clipped to the picture, and the
// spans are then painted through the draw mode. Figures made of several parts (outline and
// inside, several segments) have their spans merged so that, in a raster-operation mode, no
// pixel is touched twice.

namespace {

constexpr int64_t CoordLimit = int64_t(1) << 28;

int64_t toPixel(double v)
{
    if (!std::isfinite(v))
        return v > 0 ? CoordLimit : -CoordLimit;
    return std::clamp(int64_t(std::nearbyint(v)), -CoordLimit, CoordLimit);
}

struct Span {
    int y, x0, x1;
};

// n > 0 pixels from p in colour c. Rows of wide tracks and pads are most of a repaint's
// pixels: four at a time, the last four overlapping the ones before where n is not a
// multiple of four.
[[gnu::always_inline]] inline void remplirPixels(uint32_t* p, int n, uint32_t c)
{
#if defined(__SSE2__)
    if (n >= 4) {
        const __m128i v = _mm_set1_epi32(int(c));
        uint32_t* const fin = p + n - 4;
        for (; p < fin; p += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(fin), v);
        return;
    }
#endif
    for (int i = 0; i < n; ++i)
        p[i] = c;
}

// Span buffers go back to a small reserve when a figure is done: a repaint draws thousands
// of figures, and each would otherwise allocate its buffers afresh.
std::vector<std::vector<Span>>& reserveSpans()
{
    thread_local std::vector<std::vector<Span>> reserve;
    return reserve;
}

class Spans {
public:
    // Spans of a picture width pixels wide, kept to the rows from yFrom to yTo - 1.
    Spans(int width, int yFrom, int yTo) : w_(width), y0_(yFrom), y1_(yTo)
    {
        auto& reserve = reserveSpans();
        if (!reserve.empty()) {
            v_.swap(reserve.back());
            reserve.pop_back();
        }
    }
    ~Spans()
    {
        auto& reserve = reserveSpans();
        if (v_.capacity() > 0 && v_.capacity() <= (size_t(1) << 16) && reserve.size() < 16) {
            v_.clear();
            reserve.push_back(std::move(v_));
        }
    }
    Spans(const Spans&) = default;
    Spans(Spans&&) = default;
    Spans& operator=(const Spans&) = default;
    Spans& operator=(Spans&&) = default;

    [[gnu::always_inline]] void add(int64_t y, int64_t x0, int64_t x1)
    {
        if (y < y0_ || y >= y1_ || x1 < 0 || x0 >= w_ || x0 > x1)
            return;
        if (ignorer_)
            return;
        const int ys = int(y), a = int(std::max<int64_t>(x0, 0)), b = int(std::min<int64_t>(x1, w_ - 1));
        if (encre_) {
            encre_->peindre(ys, a, b);
            return;
        }
        v_.push_back({ys, a, b});
    }
    // Spans that go straight onto the picture in one colour as they come, for a figure of one
    // part in the copy pen, where the order of its spans cannot matter.
    struct Encre {
        uchar* bits;
        qsizetype stride;
        uint32_t couleur;
        int xMin, xMax, yMin, yMax;
        [[gnu::always_inline]] void peindre(int y, int x0, int x1)
        {
            // The colour in a local: the pixels may alias this object's fields, which the
            // compiler would otherwise read again after every pixel.
            const uint32_t c = couleur;
            remplirPixels(reinterpret_cast<uint32_t*>(bits + y * stride) + x0, x1 - x0 + 1, c);
            xMin = std::min(xMin, x0);
            xMax = std::max(xMax, x1);
            yMin = std::min(yMin, y);
            yMax = std::max(yMax, y);
        }
    };
    void encrerDirectement(Encre* encre) { encre_ = encre; }
    // Where the spans go straight onto the picture, the ink they go with.
    Encre* encreDirecte() const { return ignorer_ ? nullptr : encre_; }
    bool ignores() const { return ignorer_; }
    int yFrom() const { return y0_; }
    int yTo() const { return y1_; }
    // Spans of a part that is not painted (the inside of an unfilled figure).
    void ignorer() { ignorer_ = true; }
    void addRect(int64_t x0, int64_t y0, int64_t x1, int64_t y1)
    {
        if (x0 > x1 || y0 > y1)
            return;
        for (int64_t y = std::max<int64_t>(y0, y0_); y <= std::min<int64_t>(y1, y1_ - 1); ++y)
            add(y, x0, x1);
    }
    int width() const { return w_; }
    bool empty() const { return v_.empty(); }
    const std::vector<Span>& spans() const { return v_; }
    std::vector<Span>& spans() { return v_; }

    // Sorts the spans and merges those that overlap or touch.
    void normalize()
    {
        std::sort(v_.begin(), v_.end(), [](const Span& a, const Span& b) {
            return a.y != b.y ? a.y < b.y : a.x0 < b.x0;
        });
        std::vector<Span> out;
        out.reserve(v_.size());
        for (const Span& s : v_) {
            if (!out.empty() && out.back().y == s.y && s.x0 <= out.back().x1 + 1)
                out.back().x1 = std::max(out.back().x1, s.x1);
            else
                out.push_back(s);
        }
        v_.swap(out);
    }

    // Removes the pixels of other (both normalized).
    void subtract(const Spans& other)
    {
        std::vector<Span> out;
        const auto& o = other.v_;
        size_t j = 0;
        for (Span s : v_) {
            while (j < o.size() && (o[j].y < s.y || (o[j].y == s.y && o[j].x1 < s.x0)))
                ++j;
            size_t k = j;
            int start = s.x0;
            while (k < o.size() && o[k].y == s.y && o[k].x0 <= s.x1) {
                if (o[k].x0 > start)
                    out.push_back({s.y, start, o[k].x0 - 1});
                start = std::max(start, o[k].x1 + 1);
                ++k;
            }
            if (start <= s.x1)
                out.push_back({s.y, start, s.x1});
        }
        v_.swap(out);
    }

    // The spans of one figure given out one by one: where they go straight onto the picture,
    // through a copy of the ink in a local, whose changed box the pixels cannot alias, given
    // back at the end.
    class Sortie {
    public:
        explicit Sortie(Spans& s) : s_(s), direct_(s.encreDirecte())
        {
            if (direct_)
                e_ = *direct_;
        }
        ~Sortie()
        {
            if (direct_)
                *direct_ = e_;
        }
        Sortie(const Sortie&) = delete;
        Sortie& operator=(const Sortie&) = delete;
        [[gnu::always_inline]] void add(int64_t y, int64_t x0, int64_t x1)
        {
            if (!direct_) {
                s_.add(y, x0, x1);
                return;
            }
            if (y < s_.y0_ || y >= s_.y1_ || x1 < 0 || x0 >= s_.w_ || x0 > x1)
                return;
            e_.peindre(int(y), int(std::max<int64_t>(x0, 0)), int(std::min<int64_t>(x1, s_.w_ - 1)));
        }

    private:
        Spans& s_;
        Encre* direct_;
        Encre e_ {};
    };

private:
    int w_, y0_, y1_;
    std::vector<Span> v_;
    Encre* encre_ = nullptr;
    bool ignorer_ = false;
};

// Binary raster operation of pen p on destination d (both 0xFFRRGGBB); alpha stays 0xFF.
inline uint32_t rop2(int mode, uint32_t p, uint32_t d)
{
    uint32_t r;
    switch (mode) {
    case 1: r = 0; break;
    case 2: r = ~(d | p); break;
    case 3: r = d & ~p; break;
    case 4: r = ~p; break;
    case 5: r = p & ~d; break;
    case 6: r = ~d; break;
    case 7: r = p ^ d; break;
    case 8: r = ~(p & d); break;
    case 9: r = p & d; break;
    case 10: r = ~(p ^ d); break;
    case 11: r = d; break;
    case 12: r = d | ~p; break;
    case 14: r = p | ~d; break;
    case 15: r = p | d; break;
    case 16: r = 0xFFFFFFu; break;
    default: r = p; break;
    }
    return r | 0xFF000000u;
}

inline bool hatchCovers(int style, int x, int y)
{
    switch (style) {
    case 2: return (y & 7) == 0;
    case 3: return (x & 7) == 0;
    case 4: return ((x + y) & 7) == 0;
    case 5: return ((x - y) & 7) == 0;
    case 6: return (y & 7) == 0 || (x & 7) == 0;
    case 7: return ((x + y) & 7) == 0 || ((x - y) & 7) == 0;
    default: return true;
    }
}

bool isHatch(int style) { return style >= 2 && style <= 7; }

// On/off lengths of the styled one-pixel pens.
struct Dash {
    const int* lengths = nullptr;
    int count = 0;
    int period = 0;
    bool on(int64_t position) const
    {
        if (!lengths)
            return true;
        int64_t p = position % period;
        if (p < 0)
            p += period;
        for (int i = 0; i < count; ++i) {
            if (p < lengths[i])
                return i % 2 == 0;
            p -= lengths[i];
        }
        return true;
    }
};

Dash dashFor(int style)
{
    static const int dash[] = {18, 6};
    static const int dot[] = {3, 3};
    static const int dashDot[] = {9, 6, 3, 6};
    static const int dashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (style) {
    case DrawStyleDash: return {dash, 2, 24};
    case DrawStyleDot: return {dot, 2, 6};
    case DrawStyleDashDot: return {dashDot, 4, 24};
    case DrawStyleDashDotDot: return {dashDotDot, 6, 24};
    default: return {};
    }
}

// Horizontal half-width, at row dy from the centre, of the filled ellipse with semi-axes a, b:
// the pixels (x, dy) with (x / (a + 0.5))^2 + (dy / (b + 0.5))^2 <= 1. -1 when the row is empty.
int64_t ellipseHalfWidth(int64_t a, int64_t b, int64_t dy)
{
    if (a < 0 || b < 0)
        return -1;
    dy = dy < 0 ? -dy : dy;
    if (dy > b)
        return -1;
    const double t = double(dy) / (double(b) + 0.5);
    return int64_t(std::floor((double(a) + 0.5) * std::sqrt(std::max(0.0, 1.0 - t * t))));
}

// The half-widths of every row of an ellipse, rows 0 to b + 1 (the last one empty). Pads and
// holes come in a few sizes, so each ellipse's rows are computed once.
class RangeesEllipse {
public:
    RangeesEllipse(int64_t a, int64_t b) : a_(a), b_(b)
    {
        if (a < 0 || b < 0 || a > 4096 || b > 4096)
            return;
        thread_local std::unordered_map<uint64_t, std::vector<int64_t>> tables;
        const uint64_t cle = (uint64_t(a) << 32) | uint64_t(b);
        auto it = tables.find(cle);
        if (it == tables.end()) {
            if (tables.size() > 4096)
                tables.clear();
            std::vector<int64_t> t(size_t(b) + 2);
            for (int64_t dy = 0; dy <= b + 1; ++dy)
                t[size_t(dy)] = ellipseHalfWidth(a, b, dy);
            it = tables.emplace(cle, std::move(t)).first;
        }
        table_ = &it->second;
    }

    int64_t operator()(int64_t dy) const
    {
        dy = dy < 0 ? -dy : dy;
        if (!table_)
            return ellipseHalfWidth(a_, b_, dy);
        return dy < int64_t(table_->size()) ? (*table_)[size_t(dy)] : -1;
    }

private:
    int64_t a_, b_;
    const std::vector<int64_t>* table_ = nullptr;
};

// One row of an ellipse, from its centre: the outline's left and right parts (the left one
// alone where they meet) and the inside; an empty part ends before it starts.
struct RangEllipse {
    int64_t g0, g1, d0, d1, i0, i1;
};

inline int64_t floorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

inline int64_t ceilDiv(int64_t a, int64_t b)
{
    return -floorDiv(-a, b);
}

// The whole square root of n >= 0 (below 2^62).
inline int64_t racineEntiere(int64_t n)
{
    int64_t r = int64_t(std::sqrt(double(n)));
    while (r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

// The whole half chords racineEntiere(R * R - d * d) of a disc of radius R, for d from 0 to R,
// or null for a radius too large to keep. Wide lines come in a few widths and each row near
// their ends needs two.
const int64_t* cordesDisque(int64_t R)
{
    if (R < 0 || R > 1024)
        return nullptr;
    thread_local std::vector<std::vector<int64_t>> tables;
    if (tables.size() <= size_t(R))
        tables.resize(size_t(R) + 1);
    std::vector<int64_t>& t = tables[size_t(R)];
    if (t.empty()) {
        t.resize(size_t(R) + 1);
        for (int64_t d = 0; d <= R; ++d)
            t[size_t(d)] = racineEntiere(R * R - d * d);
    }
    return t.data();
}

// floor(n / d) for d > 0 while n grows by a fixed step from one row to the next: the quotient
// and the remainder are carried along, so no row divides.
class BorneLineaire {
public:
    void initialiser(int64_t n, int64_t d, int64_t pas, bool negatif)
    {
        d_ = d;
        q_ = floorDiv(n, d);
        r_ = n - q_ * d;
        qPas_ = floorDiv(pas, d);
        rPas_ = pas - qPas_ * d;
        negatif_ = negatif;
    }
    void suivante()
    {
        // Without a branch: the carry falls one way or the other from row to row, unforeseeably.
        r_ += rPas_;
        const int64_t retenue = r_ >= d_ ? 1 : 0;
        q_ += qPas_ + retenue;
        r_ -= d_ & -retenue;
    }
    // n rows on at once (n >= 0), one division instead of n steps. The remainders stay far
    // below 2^63: d and the step's remainder are below 2^32 (clamped coordinates), n a count
    // of picture rows.
    void avancer(int64_t n)
    {
        const int64_t r = r_ + rPas_ * n;
        const int64_t retenues = r / d_;
        q_ += qPas_ * n + retenues;
        r_ = r - retenues * d_;
    }
    // floor(n / d), or -floor(n / d) (a ceiling) for a lower bound.
    int64_t valeur() const { return negatif_ ? -q_ : q_; }

private:
    int64_t d_ = 1, q_ = 0, r_ = 0, qPas_ = 0, rPas_ = 0;
    bool negatif_ = false;
};

// The x bounds of lo <= a x + b <= hi (a != 0) as rows go by and b grows by db each row.
void borner(BorneLineaire& bas, BorneLineaire& haut, int64_t a, int64_t b, int64_t lo, int64_t hi, int64_t db)
{
    if (a == 0)
        return;
    if (a > 0) {
        // x >= ceil((lo - b) / a) = -floor((b - lo) / a); x <= floor((hi - b) / a).
        bas.initialiser(b - lo, a, db, true);
        haut.initialiser(hi - b, a, -db, false);
    } else {
        // -a x <= b - lo: x <= floor((b - lo) / -a); -a x >= b - hi: x >= -floor((hi - b) / -a).
        haut.initialiser(b - lo, -a, db, false);
        bas.initialiser(hi - b, -a, -db, true);
    }
}

} // namespace

// The pixels a text covers, as runs relative to the text's reference pixel. Fonts draw
// without antialiasing, so a glyph pixel is either covered or not, whatever the colour:
// one mask serves every colour and position, and the labels of a board, redrawn at every
// repaint, are rasterised once.
struct MasqueTexte {
    struct Segment {
        int y, x0, x1; // x1 exclusive
    };
    std::vector<Segment> segments;
    int yMin = 0, yMax = -1;  // rows of the segments
    void borner()
    {
        yMin = std::numeric_limits<int>::max();
        yMax = std::numeric_limits<int>::min();
        for (const Segment& s : segments) {
            yMin = std::min(yMin, s.y);
            yMax = std::max(yMax, s.y);
        }
    }
};

// The union of two boxes, inline: every figure of a repaint adds its box.
inline void joindreZone(QRect& a, const QRect& b)
{
    if (b.isEmpty())
        return;
    if (a.isEmpty()) {
        a = b;
        return;
    }
    a.setCoords(std::min(a.left(), b.left()), std::min(a.top(), b.top()), std::max(a.right(), b.right()),
                std::max(a.bottom(), b.bottom()));
}

// What a figure takes from the surface's drawing state when it is drawn.
struct Plume {
    int16_t mode = DrawModeCopyPen;
    int16_t largeur = 1;
    int16_t style = DrawStyleSolid;
    int16_t remplissage = FillStyleTransparent;
    int32_t couleurRemplissage = 0;
    static Plume de(const Surface& s) { return { s.DrawMode, s.DrawWidth, s.DrawStyle, s.FillStyle, s.FillColor }; }
};

// One figure as it is to be drawn: its kind, its pen and its geometry in pixels. Drawn at
// once, or kept and drawn later band by band: the same code draws it either way.
struct FigureRaster {
    enum Genre : uint8_t { Trait, Boite, BoitePleine, Ellipse, Point, Polygone, Texte, Fond, Grille, Retournement };
    Genre genre = Trait;
    Plume plume;
    int32_t couleur = 0;
    int32_t couleurFond = 0;
    // Trait: the two ends; Boite: two corners; Ellipse: centre and semi-axes; Point and Texte:
    // the pixel (a, b); Polygone: the first of its points in the list given, and their number;
    // Grille: the first of its points, the number of columns (in x of the points), then of
    // rows (in y of the points that follow). Coordinates are kept within CoordLimit, so 32
    // bits hold them: a repaint keeps tens of thousands of figures, and their size counts.
    int32_t a = 0, b = 0, c = 0, d = 0;
    const MasqueTexte* texte = nullptr;
    const MasqueTexte* fond = nullptr;  // an opaque text's cell, or none

    // A figure in the surface's pen, its four coordinates rounded to pixels.
    static FigureRaster de(const Surface& s, Genre genre, int32_t couleur, double a, double b, double c = 0,
                           double d = 0)
    {
        FigureRaster f;
        f.genre = genre;
        f.plume = Plume::de(s);
        f.couleur = couleur;
        f.a = int32_t(toPixel(a));
        f.b = int32_t(toPixel(b));
        f.c = int32_t(toPixel(c));
        f.d = int32_t(toPixel(d));
        return f;
    }

    // The rows the figure may reach, for the bands to pass over those it cannot.
    std::pair<int64_t, int64_t> rangees(const QPoint* points) const
    {
        const int64_t m = int64_t(std::max<int16_t>(1, plume.largeur)) + 2;
        switch (genre) {
        case Trait:
        case Boite:
        case BoitePleine:
            return { std::min(b, d) - m, std::max(b, d) + m };
        case Ellipse:
            return { b - d - m, b + d + m };
        case Point:
            return { b - m, b + m };
        case Polygone: {
            int64_t lo = std::numeric_limits<int64_t>::max(), hi = std::numeric_limits<int64_t>::min();
            for (int64_t i = 0; i < d; ++i) {
                lo = std::min<int64_t>(lo, points[a + i].y());
                hi = std::max<int64_t>(hi, points[a + i].y());
            }
            return { lo - m, hi + m };
        }
        case Texte: {
            // A mask with no pixel (a huge text out of sight) reaches no row.
            int64_t lo = std::numeric_limits<int64_t>::max(), hi = std::numeric_limits<int64_t>::min();
            for (const MasqueTexte* masque : { texte, fond })
                if (masque && masque->yMin <= masque->yMax) {
                    lo = std::min<int64_t>(lo, int64_t(b) + masque->yMin);
                    hi = std::max<int64_t>(hi, int64_t(b) + masque->yMax);
                }
            return { lo, hi };
        }
        case Grille: {
            int64_t lo = std::numeric_limits<int64_t>::max(), hi = std::numeric_limits<int64_t>::min();
            for (int64_t i = 0; i < d; ++i) {
                lo = std::min<int64_t>(lo, points[a + c + i].y());
                hi = std::max<int64_t>(hi, points[a + c + i].y());
            }
            return { lo, hi };
        }
        case Fond:
        case Retournement:
            return { std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max() };
        }
        return { 0, -1 };
    }
};

// The pen and the rasterising of figures into spans, for one drawing operation.
class SurfaceRaster {
public:
    // The pen of the surface as it stands, over the whole picture.
    explicit SurfaceRaster(Surface& s)
        : SurfaceRaster(s, Plume::de(s), 0, s.image_.height(), nullptr)
    {
    }
    // A pen taken earlier, over the rows from yFrom to yTo - 1 only; the box of the pixels
    // changed goes to changes when given, instead of to the surface.
    SurfaceRaster(Surface& s, const Plume& plume, int yFrom, int yTo, QRect* changes, uchar* bits = nullptr,
                  qsizetype stride = 0)
        : s_(s)
        , w_(s.image_.width())
        , h_(s.image_.height())
        , y0_(yFrom)
        , y1_(yTo)
        , plume_(plume)
        , changes_(changes)
        , bits_(bits)
        , stride_(stride)
    {
        // One detach for the whole figure, on the thread that owns the picture; bands are given
        // the pixels already detached.
        if (!bits_ && !s.image_.isNull()) {
            bits_ = s.image_.bits();
            stride_ = s.image_.bytesPerLine();
        }
        width_ = std::max<int>(1, plume.largeur);
        penOn_ = plume.style != DrawStyleTransparent;
        if (width_ == 1)
            dash_ = dashFor(plume.style);
    }

    Spans spans() const { return Spans(w_, y0_, y1_); }
    bool penOn() const { return penOn_; }
    int penWidth() const { return width_; }
    bool dashed() const { return dash_.lengths != nullptr; }
    bool ropMode() const { return plume_.mode != DrawModeCopyPen; }
    const Plume& plume() const { return plume_; }

    // One-pixel line: Bresenham steps from the first point, the last point left out.
    void thinLine(Spans& spans, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t& phase) const
    {
        Spans::Sortie out(spans);
        const int64_t dx = x2 - x1, dy = y2 - y1;
        const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
        const int64_t n = std::max(adx, ady);
        if (n == 0)
            return;
        const int64_t sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
        const bool xMajor = adx >= ady;
        const int64_t major0 = xMajor ? x1 : y1, minor0 = xMajor ? y1 : x1;
        const int64_t smaj = xMajor ? sx : sy, smin = xMajor ? sy : sx;
        const int64_t amin = xMajor ? ady : adx;
        const int64_t bas = xMajor ? 0 : y0_, haut = xMajor ? w_ - 1 : y1_ - 1;
        // Steps whose major coordinate lies in the picture (or the band's rows).
        int64_t iFrom, iTo;
        if (smaj > 0) {
            iFrom = std::max<int64_t>(0, bas - major0);
            iTo = std::min<int64_t>(n - 1, haut - major0);
        } else {
            iFrom = std::max<int64_t>(0, major0 - haut);
            iTo = std::min<int64_t>(n - 1, major0 - bas);
        }
        // The minor step of step i is (2 i amin + n) / (2 n), carried from step to step; the
        // pixels of one row along a mostly horizontal line go out as one span.
        if (iFrom <= iTo) {
            const int64_t deuxN = 2 * n, pas = 2 * amin;
            const int64_t num = 2 * iFrom * amin + n;
            int64_t q = num / deuxN, reste = num - q * deuxN;
            int64_t rang = 0, debut = 0, fin = 0;
            bool ouvert = false;
            for (int64_t i = iFrom; i <= iTo; ++i) {
                if (dash_.on(phase + i)) {
                    const int64_t maj = major0 + i * smaj;
                    const int64_t mnr = minor0 + smin * q;
                    if (!xMajor) {
                        out.add(maj, mnr, mnr);
                    } else if (ouvert && mnr == rang && maj == fin + smaj) {
                        fin = maj;
                    } else {
                        if (ouvert)
                            out.add(rang, std::min(debut, fin), std::max(debut, fin));
                        rang = mnr;
                        debut = fin = maj;
                        ouvert = true;
                    }
                }
                reste += pas;
                if (reste >= deuxN) {
                    reste -= deuxN;
                    ++q;
                }
            }
            if (ouvert)
                out.add(rang, std::min(debut, fin), std::max(debut, fin));
        }
        phase += n;
    }

    // Wide line: every pixel whose centre lies within half the width of the segment (round
    // ends). An even width is centred half a pixel up and left, so that it covers exactly that
    // many rows or columns. Worked out in exact integers on doubled coordinates (pixel centres
    // even, an even width's axis odd), one row at a time: the row meets the two end discs and
    // the band along the segment, and the bounds of the band move by a constant fraction from
    // one row to the next, carried without division.
    void thickLine(Spans& out, int64_t ax, int64_t ay, int64_t bx, int64_t by) const
    {
        const int64_t R = width_;  // the half width, doubled
        const int64_t decale = width_ % 2 == 0 ? 1 : 0;
        const int64_t Ax = 2 * ax - decale, Ay = 2 * ay - decale, Bx = 2 * bx - decale, By = 2 * by - decale;
        // A line wholly left or right of the picture has no pixel to paint.
        if (std::max(Ax, Bx) + R < 0 || std::min(Ax, Bx) - R > 2 * int64_t(w_ - 1))
            return;
        const int64_t yFrom = std::max<int64_t>(y0_, ceilDiv(std::min(Ay, By) - R, 2));
        const int64_t yTo = std::min<int64_t>(y1_ - 1, floorDiv(std::max(Ay, By) + R, 2));
        if (yFrom > yTo)
            return;
        const int64_t Dx = Bx - Ax, Dy = By - Ay;
        const int64_t L2 = Dx * Dx + Dy * Dy;
        // Along the band: 0 <= (P - A).D <= L2 and |(P - A) x D| <= R |D|, that is at most K
        // since the cross product is a whole number.
        int64_t K = 0;
        if (L2 > 0) {
            const __int128 n = __int128(R * R) * L2;
            // A double holds n exactly below 2^53 (every usual track): the long double, and its
            // conversions, only beyond.
            K = n < (__int128(1) << 53) ? int64_t(std::sqrt(double(int64_t(n))))
                                        : int64_t(std::sqrt(static_cast<long double>(n)));
            while (__int128(K + 1) * (K + 1) <= n)
                ++K;
            while (__int128(K) * K > n)
                --K;
        }
        // For each row Y = 2y: dot(X) = Dx X + bDot, cross(X) = Dy X + bCross, X = 2x.
        const int64_t Y0 = 2 * yFrom;
        int64_t bDot = -Ax * Dx + (Y0 - Ay) * Dy;
        int64_t bCross = -Ax * Dy - (Y0 - Ay) * Dx;
        BorneLineaire crossLo, crossHi, dotLo, dotHi;
        if (L2 > 0) {
            borner(crossLo, crossHi, 2 * Dy, bCross, -K, K, -2 * Dx);
            borner(dotLo, dotHi, 2 * Dx, bDot, 0, L2, 2 * Dy);
        }
        // Half chords of the end discs, by distance from their centre row.
        const int64_t* cordes = cordesDisque(R);
        // Rows further than the half width from both ends (2y beyond min(Ay, By) + R and short
        // of max(Ay, By) - R) meet only the band's two long sides.
        int64_t milieuDe = yTo + 1, milieuA = yTo;
        if (L2 > 0 && Dy != 0) {
            milieuDe = std::max(yFrom, floorDiv(std::min(Ay, By) + R, 2) + 1);
            milieuA = std::min(yTo, ceilDiv(std::max(Ay, By) - R, 2) - 1);
        }
        for (int64_t y = yFrom; y <= yTo; ++y) {
            if (y == milieuDe && milieuDe <= milieuA) {
                lignesDuMilieu(out, y, milieuA, crossLo, crossHi);
                const int64_t n = milieuA - y + 1;
                bDot += 2 * Dy * n;
                bCross -= 2 * Dx * n;
                dotLo.avancer(n);
                dotHi.avancer(n);
                y = milieuA;
                continue;
            }
            {
                int64_t lo = std::numeric_limits<int64_t>::max(), hi = std::numeric_limits<int64_t>::min();
                const auto joindre = [&](int64_t l, int64_t h) {
                    if (l <= h) {
                        lo = std::min(lo, l);
                        hi = std::max(hi, h);
                    }
                };
                const int64_t Y = 2 * y;
                const auto disque = [&](int64_t cx, int64_t cy) {
                    const int64_t d = Y - cy;
                    if (d < -R || d > R)
                        return;
                    const int64_t m = cordes ? cordes[d < 0 ? -d : d] : racineEntiere(R * R - d * d);
                    joindre(ceilDiv(cx - m, 2), floorDiv(cx + m, 2));
                };
                disque(Ax, Ay);
                disque(Bx, By);
                if (L2 > 0) {
                    // A constraint with no X term takes the whole row or nothing.
                    const bool dotOk = Dx != 0 || (bDot >= 0 && bDot <= L2);
                    const bool crossOk = Dy != 0 || (bCross >= -K && bCross <= K);
                    if (dotOk && crossOk) {
                        int64_t l = std::numeric_limits<int64_t>::min(), h = std::numeric_limits<int64_t>::max();
                        if (Dx != 0) {
                            l = std::max(l, dotLo.valeur());
                            h = std::min(h, dotHi.valeur());
                        }
                        if (Dy != 0) {
                            l = std::max(l, crossLo.valeur());
                            h = std::min(h, crossHi.valeur());
                        }
                        joindre(l, h);
                    }
                }
                if (lo <= hi)
                    out.add(y, lo, hi);
            }
            if (L2 > 0) {
                bDot += 2 * Dy;
                bCross -= 2 * Dx;
                crossLo.suivante();
                crossHi.suivante();
                dotLo.suivante();
                dotHi.suivante();
            }
        }
    }

    // The rows y to yLast of a wide line that meet only its long sides, the bounds carried on
    // to the row after. Painted straight onto the picture in the copy pen: these rows are
    // most of a track's pixels.
    void lignesDuMilieu(Spans& out, int64_t y, int64_t yLast, BorneLineaire& gauche, BorneLineaire& droite) const
    {
        Spans::Encre* e = out.encreDirecte();
        if (!e || y < out.yFrom() || yLast >= out.yTo()) {
            for (; y <= yLast; ++y) {
                out.add(y, gauche.valeur(), droite.valeur());
                gauche.suivante();
                droite.suivante();
            }
            return;
        }
        // The bounds in locals the pixels cannot alias, so that they stay in registers.
        BorneLineaire lo = gauche, hi = droite;
        const int64_t xDroit = w_ - 1;
        uchar* const bits = e->bits;
        const qsizetype stride = e->stride;
        const uint32_t c = e->couleur;
        int64_t xMin = e->xMin, xMax = e->xMax, yMin = -1, yMax = -1;
        for (; y <= yLast; ++y) {
            const int64_t a = std::max<int64_t>(lo.valeur(), 0), b = std::min(hi.valeur(), xDroit);
            lo.suivante();
            hi.suivante();
            if (a > b)
                continue;
            remplirPixels(reinterpret_cast<uint32_t*>(bits + y * stride) + a, int(b - a + 1), c);
            xMin = std::min(xMin, a);
            xMax = std::max(xMax, b);
            if (yMin < 0)
                yMin = y;
            yMax = y;
        }
        gauche = lo;
        droite = hi;
        if (yMin >= 0) {
            e->xMin = int(xMin);
            e->xMax = int(xMax);
            e->yMin = std::min(e->yMin, int(yMin));
            e->yMax = std::max(e->yMax, int(yMax));
        }
    }

    // A line in the pen, between pixels.
    void line(Spans& out, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t& phase) const
    {
        if (!penOn_)
            return;
        if (width_ == 1)
            thinLine(out, x1, y1, x2, y2, phase);
        else
            thickLine(out, x1, y1, x2, y2);
    }

    // Outline and inside of the box with corners (x1, y1), (x2, y2), both included.
    void box(Spans& outline, Spans& inside, int64_t x1, int64_t y1, int64_t x2, int64_t y2) const
    {
        if (x1 > x2)
            std::swap(x1, x2);
        if (y1 > y2)
            std::swap(y1, y2);
        if (!penOn_) {
            inside.addRect(x1, y1, x2, y2);
            return;
        }
        if (width_ == 1) {
            if (dashed()) {
                int64_t phase = 0;
                thinLine(outline, x1, y1, x2, y1, phase);
                thinLine(outline, x2, y1, x2, y2, phase);
                thinLine(outline, x2, y2, x1, y2, phase);
                thinLine(outline, x1, y2, x1, y1, phase);
                if (x1 == x2 && y1 == y2 && dash_.on(0))
                    outline.add(y1, x1, x1);
            } else {
                outline.addRect(x1, y1, x2, y1);
                if (y2 > y1)
                    outline.addRect(x1, y2, x2, y2);
                outline.addRect(x1, y1 + 1, x1, y2 - 1);
                if (x2 > x1)
                    outline.addRect(x2, y1 + 1, x2, y2 - 1);
            }
            inside.addRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
            return;
        }
        const int64_t h = width_ / 2, h2 = width_ - 1 - h;
        const int64_t ox1 = x1 - h, oy1 = y1 - h, ox2 = x2 + h2, oy2 = y2 + h2;
        const int64_t ix1 = ox1 + width_, iy1 = oy1 + width_, ix2 = ox2 - width_, iy2 = oy2 - width_;
        if (ix1 > ix2 || iy1 > iy2) {
            outline.addRect(ox1, oy1, ox2, oy2);
            return;
        }
        outline.addRect(ox1, oy1, ox2, iy1 - 1);
        outline.addRect(ox1, iy2 + 1, ox2, oy2);
        outline.addRect(ox1, iy1, ix1 - 1, iy2);
        outline.addRect(ix2 + 1, iy1, ox2, iy2);
        inside.addRect(ix1, iy1, ix2, iy2);
    }

    // The rows of an ellipse with semi-axes a, b in this pen, from its centre, for |dy| from 0
    // to the last row (the rows are the same above and below the centre).
    std::vector<RangEllipse> rangsEllipse(int64_t a, int64_t b) const
    {
        std::vector<RangEllipse> t;
        const auto poser = [&](int64_t g0, int64_t g1, int64_t d0, int64_t d1, int64_t i0, int64_t i1) {
            t.push_back({g0, g1, d0, d1, i0, i1});
        };
        if (!penOn_) {
            const RangeesEllipse demi(a, b);
            for (int64_t dy = 0; dy <= b; ++dy) {
                const int64_t xw = demi(dy);
                poser(1, 0, 1, 0, -xw, xw);
            }
        } else if (width_ == 1) {
            // The outline of each row runs from the edge of the next row outwards to the edge of
            // this one, so that the ring is closed and one pixel thick.
            const RangeesEllipse demi(a, b);
            for (int64_t dy = 0; dy <= b; ++dy) {
                const int64_t xw = demi(dy);
                const int64_t xn = demi(dy + 1);
                const int64_t lo = std::min(xn + 1, xw);
                if (lo <= 0)
                    poser(-xw, xw, 1, 0, 1, 0);
                else
                    poser(-xw, -lo, lo, xw, -lo + 1, lo - 1);
            }
        } else {
            const int64_t ao = a + width_ / 2, bo = b + width_ / 2;
            const int64_t ai = ao - width_, bi = bo - width_;
            const RangeesEllipse demiExt(ao, bo), demiInt(ai, bi);
            for (int64_t dy = 0; dy <= bo; ++dy) {
                const int64_t xo = demiExt(dy);
                const int64_t xi = demiInt(dy);
                if (xi < 0)
                    poser(-xo, xo, 1, 0, 1, 0);
                else
                    poser(-xo, -xi - 1, xi + 1, xo, -xi, xi);
            }
        }
        return t;
    }

    // Outline and inside of the ellipse centred on (cx, cy) with semi-axes a, b. Pads and holes
    // come in a handful of sizes: the rows of each size and pen are worked out once and kept.
    void ellipse(Spans& outline, Spans& inside, int64_t cx, int64_t cy, int64_t a, int64_t b) const
    {
        // No row reaches further than a plus half the pen from the centre.
        const int64_t portee = std::max<int64_t>(a, 0) + width_;
        if (cx + portee < 0 || cx - portee >= w_)
            return;
        std::vector<RangEllipse> propres;
        const std::vector<RangEllipse>* table = &propres;
        if (a >= 0 && b >= 0 && a <= 4096 && b <= 4096 && width_ <= 4096) {
            thread_local std::unordered_map<uint64_t, std::vector<RangEllipse>> tables;
            const uint64_t cle = (uint64_t(a) << 40) | (uint64_t(b) << 20) | (uint64_t(width_) << 1) | (penOn_ ? 1 : 0);
            auto it = tables.find(cle);
            if (it == tables.end()) {
                if (tables.size() > 4096)
                    tables.clear();
                it = tables.emplace(cle, rangsEllipse(a, b)).first;
            }
            table = &it->second;
        } else {
            propres = rangsEllipse(a, b);
        }
        const RangEllipse* rangs = table->data();
        const int64_t hauteur = int64_t(table->size()) - 1;
        const int64_t from = std::max<int64_t>(-hauteur, y0_ - cy), to = std::min<int64_t>(hauteur, y1_ - 1 - cy);
        Spans::Encre* eo = outline.encreDirecte();
        Spans::Encre* ei = inside.encreDirecte();
        if (eo && (ei || inside.ignores()) && !dashed()) {
            // Straight onto the picture, the changed boxes kept in locals the pixels cannot alias.
            Spans::Encre o = *eo, in = ei ? *ei : *eo;
            const int64_t xDroit = w_ - 1;
            const auto peindre = [xDroit](Spans::Encre& e, int64_t y, int64_t x0, int64_t x1) {
                x0 = std::max<int64_t>(x0, 0);
                x1 = std::min(x1, xDroit);
                if (x0 <= x1)
                    e.peindre(int(y), int(x0), int(x1));
            };
            if (ei && ei->couleur == eo->couleur) {
                // A pad or hole in one colour: the outline and the inside of a row make one
                // span, from the outline's left end to its right end.
                for (int64_t dy = from; dy <= to; ++dy) {
                    const RangEllipse& r = rangs[dy < 0 ? -dy : dy];
                    peindre(o, cy + dy, cx + r.g0, cx + (r.d0 <= r.d1 ? r.d1 : r.g1));
                }
                *eo = o;
                return;
            }
            for (int64_t dy = from; dy <= to; ++dy) {
                const RangEllipse& r = rangs[dy < 0 ? -dy : dy];
                const int64_t y = cy + dy;
                peindre(o, y, cx + r.g0, cx + r.g1);
                peindre(o, y, cx + r.d0, cx + r.d1);
                if (ei)
                    peindre(in, y, cx + r.i0, cx + r.i1);
            }
            *eo = o;
            if (ei)
                *ei = in;
            return;
        }
        for (int64_t dy = from; dy <= to; ++dy) {
            const RangEllipse& r = rangs[dy < 0 ? -dy : dy];
            outline.add(cy + dy, cx + r.g0, cx + r.g1);
            outline.add(cy + dy, cx + r.d0, cx + r.d1);
            inside.add(cy + dy, cx + r.i0, cx + r.i1);
        }
        if (dashed()) {
            const double scale = (double(a) + double(b)) / 2.0;
            filter(outline, [&](int x, int y) {
                const double angle = std::atan2(double(y - cy), double(x - cx));
                return dash_.on(int64_t(std::floor((angle + std::numbers::pi) * scale)));
            });
        }
    }

    // Inside of a polygon by the even-odd rule, sampled at pixel centres; a pixel whose centre
    // lies on a left edge is in, on a right edge out (the outline covers the edges).
    void polygonFill(Spans& inside, const QPoint* pts, int n) const
    {
        int64_t yMin = pts[0].y(), yMax = pts[0].y();
        for (int i = 1; i < n; ++i) {
            yMin = std::min<int64_t>(yMin, pts[i].y());
            yMax = std::max<int64_t>(yMax, pts[i].y());
        }
        yMin = std::max<int64_t>(yMin, y0_);
        yMax = std::min<int64_t>(yMax, y1_ - 1);
        std::vector<double> xs;
        for (int64_t y = yMin; y <= yMax; ++y) {
            xs.clear();
            for (int i = 0; i < n; ++i) {
                const QPoint& p = pts[i];
                const QPoint& q = pts[(i + 1) % n];
                if (p.y() == q.y())
                    continue;
                const int64_t lo = std::min(p.y(), q.y()), hi = std::max(p.y(), q.y());
                if (y < lo || y >= hi)
                    continue;
                xs.push_back(p.x() + double(y - p.y()) * double(q.x() - p.x()) / double(q.y() - p.y()));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t k = 0; k + 1 < xs.size(); k += 2)
                inside.add(y, int64_t(std::ceil(xs[k])), int64_t(std::ceil(xs[k + 1])) - 1);
        }
    }

    template <class Pred>
    static void filter(Spans& spans, Pred keep)
    {
        std::vector<Span> out;
        for (const Span& s : spans.spans()) {
            int start = -1;
            for (int x = s.x0; x <= s.x1; ++x) {
                const bool k = keep(x, s.y);
                if (k && start < 0)
                    start = x;
                if (!k && start >= 0) {
                    out.push_back({s.y, start, x - 1});
                    start = -1;
                }
            }
            if (start >= 0)
                out.push_back({s.y, start, s.x1});
        }
        spans.spans().swap(out);
    }

    // Paints spans in a colour through the draw mode, optionally through a hatch.
    void paint(const Spans& spans, int32_t colour, int hatch = 0) const
    {
        if (spans.empty() || plume_.mode == DrawModeNop)
            return;
        const uint32_t c = qRgbFromValue(colour);
        const int mode = plume_.mode;
        uchar* bits = bits_;
        const qsizetype stride = stride_;
        int xMin = w_, xMax = -1, yMin = h_, yMax = -1;
        for (const Span& sp : spans.spans()) {
            xMin = std::min(xMin, sp.x0);
            xMax = std::max(xMax, sp.x1);
            yMin = std::min(yMin, sp.y);
            yMax = std::max(yMax, sp.y);
            auto* row = reinterpret_cast<uint32_t*>(bits + sp.y * stride);
            if (mode == DrawModeCopyPen && !hatch) {
                remplirPixels(row + sp.x0, sp.x1 - sp.x0 + 1, c);
            } else {
                for (int x = sp.x0; x <= sp.x1; ++x)
                    if (!hatch || hatchCovers(hatch, x, sp.y))
                        row[x] = rop2(mode, c, row[x]);
            }
        }
        signaler(QRect(QPoint(xMin, yMin), QPoint(xMax, yMax)));
    }

    // The pixels of a figure painted straight onto the picture in the copy pen.
    Spans::Encre encre(int32_t colour) const { return { bits_, stride_, qRgbFromValue(colour), w_, -1, h_, -1 }; }
    void signaler(const Spans::Encre& e) const
    {
        if (e.xMax >= 0)
            signaler(QRect(QPoint(e.xMin, e.yMin), QPoint(e.xMax, e.yMax)));
    }
    void signaler(const QRect& r) const
    {
        if (changes_)
            joindreZone(*changes_, r);
        else
            s_.changed(r);
    }
    // Draws a figure over the raster's rows (points: the list a polygon's points are in).
    void dessiner(const FigureRaster& f, const QPoint* points)
    {
        switch (f.genre) {
        case FigureRaster::Trait: {
            Spans s = spans();
            int64_t phase = 0;
            if (plume_.mode == DrawModeCopyPen) {
                // Thousands of track segments a repaint: their rows are painted as they are found.
                Spans::Encre e = encre(f.couleur);
                s.encrerDirectement(&e);
                line(s, f.a, f.b, f.c, f.d, phase);
                signaler(e);
            } else {
                line(s, f.a, f.b, f.c, f.d, phase);
                paint(s, f.couleur);
            }
            break;
        }
        case FigureRaster::Boite: {
            Spans outline = spans(), inside = spans();
            box(outline, inside, f.a, f.b, f.c, f.d);
            paintFigure(outline, inside, f.couleur);
            break;
        }
        case FigureRaster::BoitePleine: {
            // The border and the inside are one colour: one region.
            Spans outline = spans(), inside = spans();
            box(outline, inside, f.a, f.b, f.c, f.d);
            for (const Span& sp : inside.spans())
                outline.add(sp.y, sp.x0, sp.x1);
            paint(outline, f.couleur);
            break;
        }
        case FigureRaster::Ellipse: {
            Spans outline = spans(), inside = spans();
            const int fill = plume_.remplissage;
            if (plume_.mode == DrawModeCopyPen && !dashed() && (fill == FillStyleSolid || fill == FillStyleTransparent)) {
                // Pads and holes: the outline and the inside of each row never overlap, so in
                // the copy pen both go straight onto the picture as they come.
                Spans::Encre bord = encre(f.couleur), dedans = encre(plume_.couleurRemplissage);
                outline.encrerDirectement(&bord);
                if (fill == FillStyleSolid)
                    inside.encrerDirectement(&dedans);
                else
                    inside.ignorer();
                ellipse(outline, inside, f.a, f.b, f.c, f.d);
                signaler(dedans);
                signaler(bord);
                break;
            }
            ellipse(outline, inside, f.a, f.b, f.c, f.d);
            paintFigure(outline, inside, f.couleur);
            break;
        }
        case FigureRaster::Point: {
            Spans s = spans();
            if (width_ <= 1)
                s.add(f.b, f.a, f.a);
            else
                thickLine(s, f.a, f.b, f.a, f.b);
            paint(s, f.couleur);
            break;
        }
        case FigureRaster::Polygone: {
            const QPoint* pts = points + f.a;
            const int count = int(f.d);
            Spans outline = spans(), inside = spans();
            if (count >= 3 && plume_.remplissage != FillStyleTransparent)
                polygonFill(inside, pts, count);
            if (penOn_) {
                int64_t phase = 0;
                for (int i = 0; i < count; ++i) {
                    const QPoint& p = pts[i];
                    const QPoint& q = pts[(i + 1) % count];
                    if (width_ == 1)
                        thinLine(outline, p.x(), p.y(), q.x(), q.y(), phase);
                    else
                        thickLine(outline, p.x(), p.y(), q.x(), q.y());
                }
            }
            paintFigure(outline, inside, f.couleur);
            break;
        }
        case FigureRaster::Texte:
            if (f.fond)
                appliquer(*f.fond, f.a, f.b, f.couleurFond);
            appliquer(*f.texte, f.a, f.b, f.couleur);
            break;
        case FigureRaster::Fond: {
            // The whole picture in one colour, whatever the pen: a clear.
            const uint32_t px = qRgbFromValue(f.couleur) | 0xFF000000u;
            const int ya = std::max(0, y0_), yb = std::min(h_, y1_);
            for (int y = ya; y < yb; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(bits_ + y * stride_);
                std::fill(row, row + w_, px);
            }
            if (ya < yb && w_ > 0)
                signaler(QRect(0, ya, w_, yb - ya));
            break;
        }
        case FigureRaster::Grille: {
            // One pixel at each crossing, in the copy pen whatever the mode.
            const QPoint* colonnes = points + f.a;
            const QPoint* rangs = colonnes + f.c;
            const uint32_t px = qRgbFromValue(f.couleur) | 0xFF000000u;
            int xMin = w_, xMax = -1, yMin = h_, yMax = -1;
            for (int64_t j = 0; j < f.d; ++j) {
                const int y = rangs[j].y();
                if (y < y0_ || y >= y1_ || y < 0 || y >= h_)
                    continue;
                auto* row = reinterpret_cast<uint32_t*>(bits_ + y * stride_);
                for (int64_t i = 0; i < f.c; ++i) {
                    const int x = colonnes[i].x();
                    if (x < 0 || x >= w_)
                        continue;
                    row[x] = px;
                    xMin = std::min(xMin, x);
                    xMax = std::max(xMax, x);
                    yMin = std::min(yMin, y);
                    yMax = std::max(yMax, y);
                }
            }
            if (xMax >= 0)
                signaler(QRect(QPoint(xMin, yMin), QPoint(xMax, yMax)));
            break;
        }
        case FigureRaster::Retournement:
            // Turned by the bands, which hold rows in mirrored pairs, or by the surface itself.
            break;
        }
    }

    // A text mask at pixel (ox, oy) through the draw mode.
    void appliquer(const MasqueTexte& masque, int64_t ox, int64_t oy, int32_t colour)
    {
        const uint32_t pen = qRgbFromValue(colour) | 0xFF000000u;
        const int mode = plume_.mode;
        int xMin = w_, xMax = -1, yMin = h_, yMax = -1;
        for (const MasqueTexte::Segment& seg : masque.segments) {
            const int64_t py = oy + seg.y;
            if (py < y0_ || py >= y1_)
                continue;
            const int x0 = int(std::max<int64_t>(0, ox + seg.x0)), x1 = int(std::min<int64_t>(w_, ox + seg.x1));
            if (x0 >= x1)
                continue;
            auto* dst = reinterpret_cast<uint32_t*>(bits_ + py * stride_);
            if (mode == DrawModeCopyPen) {
                std::fill(dst + x0, dst + x1, pen);
            } else {
                for (int px = x0; px < x1; ++px)
                    dst[px] = rop2(mode, pen, dst[px]);
            }
            xMin = std::min(xMin, x0);
            xMax = std::max(xMax, x1 - 1);
            yMin = std::min(yMin, int(py));
            yMax = std::max(yMax, int(py));
        }
        if (xMax >= 0)
            signaler(QRect(QPoint(xMin, yMin), QPoint(xMax, yMax)));
    }

    // Paints an outline over an inside filled by FillColor and FillStyle. In a raster-operation
    // mode the parts are merged and the inside loses the pixels of the outline, so that each
    // pixel is touched once.
    void paintFigure(Spans& outline, Spans& inside, int32_t penColour) const
    {
        const int fill = plume_.remplissage;
        const bool fillOn = fill != FillStyleTransparent;
        if (ropMode()) {
            outline.normalize();
            if (fillOn) {
                inside.normalize();
                inside.subtract(outline);
            }
        }
        if (fillOn)
            paint(inside, plume_.couleurRemplissage, isHatch(fill) ? fill : 0);
        paint(outline, penColour);
    }

private:
    Surface& s_;
    int w_, h_;
    int y0_, y1_;
    Plume plume_;
    QRect* changes_;
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    int width_ = 1;
    bool penOn_ = true;
    Dash dash_;
};

// ---------------------------------------------------------------------------------------
// Drawing in bands
//
// While the window's thread records the figures of a repaint, the pool's threads already draw
// them: the picture is cut into horizontal bands, and any free thread takes a band that has
// figures it has not drawn yet and draws them, in the order they came, clipped to the band's
// rows. A band belongs to one thread at a time, so each pixel sees the figures in order, and
// the picture is the very one that drawing them one by one gives. The figures are published
// in batches; reading the picture, or changing it otherwise, first waits for every band to
// be drawn to the end.

namespace {

// Threads kept for the bands. A job runs the same task on a few of them while the caller goes
// on with its own work, then waits for them.
class Equipe {
public:
    static Equipe& commune()
    {
        static Equipe equipe;
        return equipe;
    }

    // The threads this process may run on at once.
    static int coeurs()
    {
#ifdef __linux__
        cpu_set_t ensemble;
        if (sched_getaffinity(0, sizeof ensemble, &ensemble) == 0)
            return std::max(1, CPU_COUNT(&ensemble));
#endif
        return std::max(1u, std::thread::hardware_concurrency());
    }

    // Starts tache(rang) on fils threads of the pool, rang 0 to fils - 1, and returns at once;
    // false when the pool is taken by another job (then nothing runs). terminer() waits for
    // the tasks to return.
    bool lancer(int fils, std::function<void(int)> tache)
    {
        if (fils <= 0 || !appel_.try_lock())
            return false;
        {
            std::lock_guard l(m_);
            while (int(ouvriers_.size()) < fils) {
                const int rang = int(ouvriers_.size());
                ouvriers_.emplace_back([this, rang] { boucle(rang); });
            }
            tache_ = std::move(tache);
            participants_ = fils;
            enCours_ = fils;
            ++generation_;
        }
        reveil_.notify_all();
        return true;
    }

    void terminer()
    {
        {
            std::unique_lock l(m_);
            fini_.wait(l, [this] { return enCours_ == 0; });
            tache_ = nullptr;
        }
        appel_.unlock();
    }

    ~Equipe()
    {
        {
            std::lock_guard l(m_);
            arret_ = true;
        }
        reveil_.notify_all();
        for (std::thread& t : ouvriers_)
            t.join();
    }

private:
    void boucle(int rang)
    {
        int vue = 0;
        std::unique_lock l(m_);
        for (;;) {
            reveil_.wait(l, [&] { return arret_ || generation_ != vue; });
            if (arret_)
                return;
            vue = generation_;
            if (rang >= participants_)
                continue;
            l.unlock();
            tache_(rang);
            l.lock();
            if (--enCours_ == 0)
                fini_.notify_one();
        }
    }

    std::mutex appel_, m_;
    std::condition_variable reveil_, fini_;
    std::vector<std::thread> ouvriers_;
    std::function<void(int)> tache_;
    int participants_ = 0, enCours_ = 0, generation_ = 0;
    bool arret_ = false;
};

// What a band's owner keeps: how far it has drawn, and the box it changed. One cache line
// each, so that threads drawing neighbouring bands do not share one.
struct alignas(64) EtatBande {
    std::atomic<bool> prise { false };
    std::atomic<size_t> faites { 0 };
    QRect zone;
};

} // namespace

// The figures kept for the bands, with what they point to. Figures are kept in blocks that
// never move, so that the bands read them while more are recorded; the blocks and the lists
// keep their room from one repaint to the next: fresh memory each time would cost more than
// the drawing.
struct FiguresEnAttente {
    static constexpr size_t TailleBloc = 4096, MaxBlocs = 1024;
    // Figures recorded between two publications: the bands are told of them in batches.
    static constexpr size_t Lot = 1024;
    static constexpr int MaxBandes = 64;

    bool actif = false;
    size_t compte = 0;  // figures recorded (the window's thread only)
    // What the bands read for every figure lies on other cache lines than what the window's
    // thread writes for every figure (the count, the masks).
    alignas(64) std::unique_ptr<FigureRaster[]> blocs[MaxBlocs];
    // The rows each figure may reach, side by side: a band passes over the figures outside
    // its rows reading these few bytes only.
    struct Rangs {
        int32_t haut, bas;
    };
    std::unique_ptr<Rangs[]> rangs[MaxBlocs];
    // Read by the bands while figures are recorded: points are added within the room kept,
    // and the list moves to a larger room only while no job runs.
    std::vector<QPoint> points;
    // Owned by the window's thread only; the bands use the masks through the figures.
    alignas(64) std::vector<std::shared_ptr<const MasqueTexte>> masques;

    FigureRaster& operator[](size_t i) const { return blocs[i / TailleBloc][i % TailleBloc]; }
    FigureRaster& ajouter()
    {
        auto& bloc = blocs[compte / TailleBloc];
        if (!bloc) {
            bloc = std::make_unique<FigureRaster[]>(TailleBloc);
            rangs[compte / TailleBloc] = std::make_unique<Rangs[]>(TailleBloc);
        }
        const size_t i = compte++ % TailleBloc;
        reclamer(bloc.get() + std::min(i + 8, TailleBloc - 1));
        reclamer(rangs[(compte - 1) / TailleBloc].get() + std::min(i + 32, TailleBloc - 1));
        return bloc[i];
    }
    // Asks for a line to write a few figures ahead: the bands' cores read it at the last
    // repaint, and taking it back from them takes a while.
    static void reclamer(const void* p)
    {
#if defined(__x86_64__)
        asm volatile("prefetchw %0" : : "m"(*static_cast<const char*>(p)));
#else
        __builtin_prefetch(p, 1);
#endif
    }
    // Notes the rows of the last figure added, once its points are in the list.
    void borner()
    {
        const size_t i = compte - 1;
        const auto [haut, bas] = (*this)[i].rangees(points.data());
        constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
        rangs[i / TailleBloc][i % TailleBloc] = { int32_t(std::clamp(haut, lo, hi)), int32_t(std::clamp(bas, lo, hi)) };
    }
    bool plein() const { return compte >= TailleBloc * MaxBlocs; }

    // The job drawing the figures, while one runs.
    alignas(64) bool enCours = false;
    bool equipe = false;  // the pool's threads take part
    uchar* bits = nullptr;
    qsizetype stride = 0;
    int largeur = 0, hauteur = 0, bandes = 0;
    EtatBande etats[MaxBandes];
    std::atomic<size_t> publiees { 0 };
    std::atomic<bool> fin { false };
    std::atomic<int> dormeurs { 0 };
    std::mutex m;
    std::condition_variable nouvelles;

    // Tells the bands of every figure recorded so far.
    void publier()
    {
        publiees.store(compte);
        if (dormeurs.load() > 0) {
            // Taken and left so that no band's thread is between its check and its wait.
            { std::lock_guard l(m); }
            nouvelles.notify_all();
        }
    }

    // Band k holds two runs of rows that mirror each other, one in the upper half of the
    // picture and one in the lower (the middle row of an odd height in the last band's upper
    // run): turning the picture upside down then moves rows within each band only.
    std::pair<int, int> rangsHaut(int k) const
    {
        const int64_t moitie = (hauteur + 1) / 2;
        return { int(moitie * k / bandes), int(moitie * (k + 1) / bandes) };
    }

    // Draws the figures from `de` to `a` of band k.
    void dessinerBande(Surface& s, int k, size_t de, size_t a)
    {
        const auto [h0, h1] = rangsHaut(k);
        const int b0 = std::max(hauteur - h1, (hauteur + 1) / 2), b1 = hauteur - h0;
        const std::pair<int, int> runs[2] = { { h0, h1 }, { b0, b1 } };
        QRect& zone = etats[k].zone;
        // The figures were just written on the recording thread's core: those of the band are
        // picked a few dozen at a time and fetched ahead, so that drawing one overlaps the
        // fetching of the next.
        constexpr size_t Paquet = 32;
        size_t choisies[Paquet];
        for (size_t debut = de; debut < a; debut += Paquet) {
            const size_t fin = std::min(a, debut + Paquet);
            size_t n = 0;
            for (size_t i = debut; i < fin; ++i) {
                const auto [haut, bas] = rangs[i / TailleBloc][i % TailleBloc];
                if ((bas < h0 || haut >= h1) && (bas < b0 || haut >= b1))
                    continue;
                choisies[n++] = i;
                const char* adresse = reinterpret_cast<const char*>(&(*this)[i]);
                __builtin_prefetch(adresse);
                __builtin_prefetch(adresse + sizeof(FigureRaster) - 1);
            }
            for (size_t j = 0; j < n; ++j) {
                const size_t i = choisies[j];
                const auto [haut, bas] = rangs[i / TailleBloc][i % TailleBloc];
                const FigureRaster& f = (*this)[i];
                if (f.genre == FigureRaster::Retournement) {
                    retourner(h0, h1, zone);
                    continue;
                }
                for (const auto& [y0, y1] : runs) {
                    if (y0 >= y1 || bas < y0 || haut >= y1)
                        continue;
                    SurfaceRaster(s, f.plume, y0, y1, &zone, bits, stride).dessiner(f, points.data());
                }
            }
        }
    }

    // Swaps each upper row from h0 to h1 with its mirror; the picture changes throughout.
    void retourner(int h0, int h1, QRect& zone) const
    {
        for (int y = h0; y < h1; ++y) {
            const int m = hauteur - 1 - y;
            if (m == y)
                continue;
            auto* haut = reinterpret_cast<uint32_t*>(bits + y * stride);
            auto* bas = reinterpret_cast<uint32_t*>(bits + m * stride);
            std::swap_ranges(haut, haut + largeur, bas);
        }
        if (h0 < h1 && largeur > 0) {
            joindreZone(zone, QRect(0, h0, largeur, h1 - h0));
            const int b0 = std::max(hauteur - h1, (hauteur + 1) / 2);
            if (b0 < hauteur - h0)
                joindreZone(zone, QRect(0, b0, largeur, hauteur - h0 - b0));
        }
    }

    // Takes bands that have figures left and draws them; returns when the job is at its end
    // (fin and every band drawn).
    // While the figures are recorded, thread rang of nombre keeps to the bands k with
    // k % nombre == rang, whose pixels stay in its core's cache, and helps with the others only
    // when its own are drawn; at the end every thread takes any band left.
    void travailler(Surface& s, int rang, int nombre)
    {
        for (;;) {
            const size_t n = publiees.load(std::memory_order_acquire);
            const bool aLaFin = fin.load(std::memory_order_acquire);
            bool travail = false;
            // Its own bands first; any band with figures left when its own have none.
            for (int j = 0; j < 2 * bandes && !(travail && j >= bandes); ++j) {
                const int k = (rang + j) % bandes;
                if (j < bandes && !aLaFin && k % nombre != rang)
                    continue;
                EtatBande& e = etats[k];
                if (e.faites.load(std::memory_order_relaxed) >= n || e.prise.load(std::memory_order_relaxed)
                    || e.prise.exchange(true, std::memory_order_acquire))
                    continue;
                const size_t de = e.faites.load(std::memory_order_relaxed);
                const size_t a = publiees.load(std::memory_order_acquire);
                dessinerBande(s, k, de, a);
                e.faites.store(a, std::memory_order_release);
                e.prise.store(false, std::memory_order_release);
                travail = true;
            }
            if (travail)
                continue;
            if (fin.load(std::memory_order_acquire)) {
                const size_t total = publiees.load(std::memory_order_acquire);
                bool fait = true;
                for (int k = 0; k < bandes && fait; ++k)
                    fait = etats[k].faites.load(std::memory_order_acquire) >= total;
                if (fait)
                    return;
                // Another thread is finishing a band.
                std::this_thread::yield();
                continue;
            }
            // Figures come in batches a fraction of a millisecond apart: look again now and
            // then. Waking a sleeping thread from the window's thread would often put it on
            // that thread's core, and hold up the recording; after a longer pause, sleep.
            bool vues = false;
            const auto depuis = std::chrono::steady_clock::now();
            while (!vues && std::chrono::steady_clock::now() - depuis < std::chrono::milliseconds(5)) {
                for (int essai = 0; essai < 200 && !vues; ++essai) {
#if defined(__x86_64__) || defined(__i386__)
                    __builtin_ia32_pause();
#endif
                    vues = publiees.load(std::memory_order_relaxed) != n || fin.load(std::memory_order_relaxed);
                }
                if (!vues)
                    std::this_thread::yield();
            }
            if (vues)
                continue;
            std::unique_lock l(m);
            ++dormeurs;
            nouvelles.wait(l, [&] { return publiees.load() != n || fin.load(); });
            --dormeurs;
        }
    }
};

namespace {

// The points a figure keeps in the list: a polygon's corners, a grid's columns and rows.
size_t nombrePoints(const FigureRaster& f)
{
    switch (f.genre) {
    case FigureRaster::Polygone: return size_t(f.d);
    case FigureRaster::Grille: return size_t(f.c + f.d);
    default: return 0;
    }
}

} // namespace

void Surface::dessiner(const FigureRaster& figure, const QPoint* points, std::shared_ptr<const MasqueTexte> texte,
                       std::shared_ptr<const MasqueTexte> fond)
{
    if (!enAttente_ || !enAttente_->actif) {
        if (figure.genre == FigureRaster::Retournement) {
            image_.mirror(false, true);
            changed();
            return;
        }
        SurfaceRaster(*this, figure.plume, 0, image_.height(), nullptr).dessiner(figure, points);
        return;
    }
    FiguresEnAttente* lot = enAttente_.get();
    // The bands read the points and the blocks: the list of points may only grow, and a full
    // list start again, once they are all drawn.
    if (lot->plein())
        dessinerBandes();
    const size_t nPoints = nombrePoints(figure);
    if (nPoints > 0 && lot->points.size() + nPoints > lot->points.capacity()) {
        if (lot->enCours)
            dessinerBandes();
        lot->points.reserve(2 * lot->points.capacity() + nPoints);
    }
    // Tens of thousands of figures a repaint: each is copied once, straight into the list.
    FigureRaster& f = lot->ajouter();
    f = figure;
    // System colours are read from the application's palette here, on the window's thread: the
    // bands' threads then meet plain colours only.
    for (int32_t* c : { &f.couleur, &f.couleurFond, &f.plume.couleurRemplissage })
        if (*c < 0)
            *c = rgbValueFromQRgb(qRgbFromValue(*c));
    if (nPoints > 0) {
        f.a = int32_t(lot->points.size());
        lot->points.insert(lot->points.end(), points, points + nPoints);
    }
    if (texte)
        lot->masques.push_back(std::move(texte));
    if (fond)
        lot->masques.push_back(std::move(fond));
    lot->borner();
    if (lot->compte % FiguresEnAttente::Lot == 0) {
        if (!lot->enCours)
            lancerBandes();
        lot->publier();
    }
}

void Surface::beginBands()
{
    // On one thread the figures are drawn as they come: keeping them would gain nothing.
    if ((bandThreads > 0 ? bandThreads : Equipe::coeurs()) <= 1)
        return;
    if (!enAttente_)
        enAttente_ = std::make_unique<FiguresEnAttente>();
    enAttente_->actif = true;
}

void Surface::endBands()
{
    dessinerBandes();
    if (enAttente_)
        enAttente_->actif = false;
}

void Surface::lancerBandes()
{
    FiguresEnAttente& lot = *enAttente_;
    lot.enCours = true;
    lot.equipe = false;
    lot.hauteur = image_.isNull() ? 0 : image_.height();
    if (lot.hauteur == 0)
        return;  // nothing to draw on: the figures are dropped at the end
    lot.bits = image_.bits();  // detached here, once, before the threads share it
    lot.stride = image_.bytesPerLine();
    lot.largeur = image_.width();
    const int fils = bandThreads > 0 ? bandThreads : Equipe::coeurs();
    // Twice as many bands as threads, so that a band full of figures does not keep the others
    // waiting; not so thin that passing over the figures outweighs drawing them.
    lot.bandes = std::clamp(std::min(2 * fils, lot.hauteur / 16), 1, FiguresEnAttente::MaxBandes);
    for (int k = 0; k < lot.bandes; ++k) {
        lot.etats[k].prise.store(false, std::memory_order_relaxed);
        lot.etats[k].faites.store(0, std::memory_order_relaxed);
        lot.etats[k].zone = QRect();
    }
    lot.publiees.store(0);
    lot.fin.store(false);
    // The window's thread records meanwhile, and joins the bands at the end.
    const int ouvriers = fils - 1;
    lot.equipe = Equipe::commune().lancer(ouvriers, [this, &lot, ouvriers](int rang) {
        lot.travailler(*this, rang, ouvriers);
    });
}

void Surface::dessinerBandes()
{
    if (!enAttente_ || (enAttente_->compte == 0 && !enAttente_->enCours))
        return;
    FiguresEnAttente& lot = *enAttente_;
    if (!lot.enCours)
        lancerBandes();
    if (lot.hauteur > 0) {
        lot.publier();
        lot.fin.store(true);
        { std::lock_guard l(lot.m); }
        lot.nouvelles.notify_all();
        lot.travailler(*this, 0, 1);
        if (lot.equipe)
            Equipe::commune().terminer();
        QRect tout;
        for (int k = 0; k < lot.bandes; ++k)
            joindreZone(tout, lot.etats[k].zone);
        if (!tout.isEmpty())
            changed(tout);
    }
    lot.enCours = false;
    lot.equipe = false;
    lot.compte = 0;
    lot.points.clear();
    lot.masques.clear();
}

// ---------------------------------------------------------------------------------------
// Surface

Surface::Surface(int width, int height)
{
    resize(width, height);
}

Surface::~Surface()
{
    // The bands' threads may still be drawing on this picture.
    changedHook_ = nullptr;
    if (enAttente_ && enAttente_->enCours)
        dessinerBandes();
}

void Surface::changed()
{
    changed(image_.rect());
}

void Surface::changed(const QRect& zone)
{
    joindreZone(changedRect_, zone);
    if (!changePending_) {
        changePending_ = true;
        if (changedHook_)
            changedHook_();
    }
}

void Surface::resize(int width, int height)
{
    dessinerEnAttente();
    width = std::max(0, width);
    height = std::max(0, height);
    if (!image_.isNull() && image_.width() == width && image_.height() == height)
        return;
    QImage next(width, height, QImage::Format_RGB32);
    next.fill(qRgbFromValue(BackColor));
    if (!image_.isNull()) {
        const int w = std::min(width, image_.width()), h = std::min(height, image_.height());
        for (int y = 0; y < h; ++y)
            std::copy_n(reinterpret_cast<const uint32_t*>(image_.constScanLine(y)), w,
                        reinterpret_cast<uint32_t*>(next.scanLine(y)));
    }
    image_ = next;
    changed();
}

void Surface::Cls()
{
    CurrentX = 0;
    CurrentY = 0;
    if (enAttente_ && enAttente_->actif) {
        // Between beginBands and endBands the clear is drawn with the figures, each band
        // clearing its own rows: what was waiting is covered, so it is dropped, unless the
        // bands are drawing it already.
        if (!enAttente_->enCours) {
            enAttente_->compte = 0;
            enAttente_->points.clear();
            enAttente_->masques.clear();
        }
        FigureRaster f;
        f.genre = FigureRaster::Fond;
        f.couleur = BackColor;
        dessiner(f);
        return;
    }
    dessinerEnAttente();
    image_.fill(qRgbFromValue(BackColor));
    changed();
}

void Surface::Line(double x1, double y1, double x2, double y2)
{
    Line(x1, y1, x2, y2, ForeColor);
}

void Surface::Line(double x1, double y1, double x2, double y2, int32_t colour)
{
    const FigureRaster f = FigureRaster::de(*this, FigureRaster::Trait, colour, x1, y1, x2, y2);
    dessiner(f);
    CurrentX = x2;
    CurrentY = y2;
}

void Surface::Box(double x1, double y1, double x2, double y2)
{
    Box(x1, y1, x2, y2, ForeColor);
}

void Surface::Box(double x1, double y1, double x2, double y2, int32_t colour)
{
    const FigureRaster f = FigureRaster::de(*this, FigureRaster::Boite, colour, x1, y1, x2, y2);
    dessiner(f);
    CurrentX = x2;
    CurrentY = y2;
}

void Surface::BoxFilled(double x1, double y1, double x2, double y2)
{
    BoxFilled(x1, y1, x2, y2, ForeColor);
}

void Surface::BoxFilled(double x1, double y1, double x2, double y2, int32_t colour)
{
    FigureRaster f = FigureRaster::de(*this, FigureRaster::BoitePleine, colour, x1, y1, x2, y2);
    if (f.plume.style != DrawStyleTransparent)
        f.plume.style = DrawStyleSolid;
    dessiner(f);
    CurrentX = x2;
    CurrentY = y2;
}

void Surface::Circle(double x, double y, double radius)
{
    Circle(x, y, radius, ForeColor);
}

void Surface::Circle(double x, double y, double radius, int32_t colour, double aspect)
{
    radius = std::abs(radius);
    aspect = std::abs(aspect);
    if (!std::isfinite(aspect))
        aspect = 1.0;
    double a = radius, b = radius;
    if (aspect < 1.0)
        b = radius * aspect;
    else if (aspect > 1.0)
        a = radius / aspect;
    const FigureRaster f = FigureRaster::de(*this, FigureRaster::Ellipse, colour, x, y, a, b);
    dessiner(f);
    CurrentX = x;
    CurrentY = y;
}

void Surface::PSet(double x, double y)
{
    PSet(x, y, ForeColor);
}

void Surface::PSet(double x, double y, int32_t colour)
{
    const FigureRaster f = FigureRaster::de(*this, FigureRaster::Point, colour, x, y);
    dessiner(f);
    CurrentX = x;
    CurrentY = y;
}

int32_t Surface::Point(double x, double y) const
{
    dessinerEnAttente();
    const int64_t px = toPixel(x), py = toPixel(y);
    if (px < 0 || py < 0 || px >= image_.width() || py >= image_.height())
        return -1;
    return rgbValueFromQRgb(image_.pixel(int(px), int(py)));
}

bool Surface::polygon(const QPoint* points, int count)
{
    if (!points || count < 2)
        return false;
    FigureRaster f;
    f.genre = FigureRaster::Polygone;
    f.plume = Plume::de(*this);
    f.couleur = ForeColor;
    f.a = 0;
    f.d = count;
    dessiner(f, points);
    return true;
}

void Surface::gridPoints(const std::vector<int>& columns, const std::vector<int>& rows, int32_t colour)
{
    if (columns.empty() || rows.empty())
        return;
    std::vector<QPoint> points;
    points.reserve(columns.size() + rows.size());
    for (int x : columns)
        points.emplace_back(x, 0);
    for (int y : rows)
        points.emplace_back(0, y);
    FigureRaster f;
    f.genre = FigureRaster::Grille;
    f.plume = Plume::de(*this);
    f.couleur = colour;
    f.a = 0;
    f.c = int32_t(columns.size());
    f.d = int32_t(rows.size());
    dessiner(f, points.data());
}

void Surface::turnUpsideDown()
{
    FigureRaster f;
    f.genre = FigureRaster::Retournement;
    dessiner(f);
}

QFont Surface::font() const
{
    const int flags = (FontBold ? 1 : 0) | (FontItalic ? 2 : 0) | (FontUnderline ? 4 : 0) | (FontStrikethru ? 8 : 0);
    if (flags != fontKeyFlags_ || FontSize != fontKeySize_ || FontName != fontKeyName_) {
        // Points at the screen's resolution: 20 twips a point.
        const int pixels = int(std::lround(double(FontSize) * 20.0 / twipsPerPixelY()));
        font_ = makeExactFont(FontName, pixels, FontBold ? 700 : 400, FontItalic, FontUnderline, FontStrikethru);
        fontKeyFlags_ = flags;
        fontKeySize_ = FontSize;
        fontKeyName_ = FontName;
    }
    return font_;
}

QStringList printedLines(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

int Surface::TextWidth(const QString& text) const
{
    const QFontMetrics fm(font());
    int w = 0;
    for (const QString& line : printedLines(text))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

int Surface::TextHeight(const QString& text) const
{
    return int(printedLines(text).size()) * QFontMetrics(font()).height();
}

void Surface::Print(const QString& text, bool newLine)
{
    const QFont f = font();
    const QFontMetrics fm(f);
    const QStringList lines = printedLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        textOut(CurrentX, CurrentY, lines[i], f, ForeColor, !FontTransparent, BackColor);
        if (i + 1 < lines.size() || newLine) {
            CurrentX = 0;
            CurrentY += fm.height();
        } else {
            CurrentX += fm.horizontalAdvance(lines[i]);
        }
    }
}

int64_t& textMaskWholeLimit()
{
    static int64_t limite = int64_t(1) << 22;
    return limite;
}

namespace {


// The pixels a box (x, y, w, h), turned about the reference pixel, may reach. Beyond what a
// rectangle can hold, a box that covers every picture stands for it: no one sees such a text
// whole, and only its visible part is ever made.
QRect boiteTournee(double x, double y, double w, double h, double angleDegrees)
{
    QTransform t;
    t.rotate(-angleDegrees);
    const QRectF r = t.mapRect(QRectF(x, y, w, h));
    constexpr double limite = 1 << 29;
    if (!(std::abs(r.left()) < limite && std::abs(r.top()) < limite && std::abs(r.right()) < limite &&
          std::abs(r.bottom()) < limite))
        return QRect(-int(limite), -int(limite), 2 * int(limite), 2 * int(limite));
    return r.toAlignedRect();
}

// The box, relative to the reference pixel, that a text's mask may reach, with room for
// glyphs that overhang their cell (italics, accents).
QRect etendueMasque(const QFontMetrics& fm, const QString& text, double angleDegrees)
{
    const double w = fm.horizontalAdvance(text), h = fm.height();
    return boiteTournee(-h, -h, w + 2 * h, h + 2 * h, angleDegrees);
}

// Whether a text's whole mask would pass textMaskWholeLimit: then it is made only where the
// picture shows it, and not kept.
bool tropGrandPourEtreGarde(const QFontMetrics& fm, const QString& text, double angleDegrees)
{
    const QRect etendue = etendueMasque(fm, text, angleDegrees);
    return qint64(etendue.width()) * etendue.height() > textMaskWholeLimit();
}

// The pixels of the text within fenetre (relative to the reference pixel; a null rectangle
// for the whole text). Drawn with whole-pixel offsets only, so a part is the very same
// pixels as the whole text gives there.
MasqueTexte calculerMasque(const QString& text, const QFont& font, double angleDegrees, const QRect& fenetre = QRect())
{
    const QFontMetrics fm(font);
    QTransform t;
    t.rotate(-angleDegrees);
    QRect bounds = etendueMasque(fm, text, angleDegrees);
    if (!fenetre.isNull())
        bounds &= fenetre;
    MasqueTexte masque;
    if (bounds.isEmpty())
        return masque;
    QImage scratch(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(0);
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.translate(-bounds.x(), -bounds.y());
        p.setTransform(t, true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QPoint(0, fm.ascent()), text);
    }
    const int sw = scratch.width();
    for (int sy = 0; sy < scratch.height(); ++sy) {
        const auto* src = reinterpret_cast<const QRgb*>(scratch.constScanLine(sy));
        for (int sx = 0; sx < sw;) {
            if (qAlpha(src[sx]) < 128) {
                ++sx;
                continue;
            }
            const int debut = sx;
            while (sx < sw && qAlpha(src[sx]) >= 128)
                ++sx;
            masque.segments.push_back({sy + bounds.y(), debut + bounds.x(), sx + bounds.x()});
        }
    }
    masque.borner();
    return masque;
}

// A number for each font met, from its key; labels come in runs of a couple of fonts, so
// the last few are compared first, without building their key.
int numeroPolice(const QFont& font)
{
    static std::vector<std::pair<QFont, int>> recentes;
    static QHash<QString, int> numeros;
    for (const auto& [f, n] : recentes)
        if (f == font)
            return n;
    const QString cle = font.key();
    auto it = numeros.constFind(cle);
    const int n = it != numeros.constEnd() ? *it : int(numeros.size());
    if (it == numeros.constEnd())
        numeros.insert(cle, n);
    if (recentes.size() >= 8)
        recentes.erase(recentes.begin());
    recentes.emplace_back(font, n);
    return n;
}

struct CleMasque {
    int police;
    double angle;
    QString texte;
    bool operator==(const CleMasque&) const = default;
};

struct HacheMasque {
    size_t operator()(const CleMasque& k) const
    {
        return (qHash(k.texte) * 1000003u) ^ (size_t(k.police) * 7919u) ^ std::hash<double>()(k.angle);
    }
};

using Masque = std::shared_ptr<const MasqueTexte>;

// The background cell of an opaque text, turned like the text, less the text's own pixels: a
// pixel that both cover is touched once, in the text's colour.
MasqueTexte calculerFond(const MasqueTexte& texte, const QString& text, const QFont& font, double angleDegrees,
                         const QRect& fenetre = QRect())
{
    const QFontMetrics fm(font);
    const int w = fm.horizontalAdvance(text), h = fm.height();
    QTransform t;
    t.rotate(-angleDegrees);
    QRect bounds = boiteTournee(0, 0, w, h, angleDegrees).adjusted(-1, -1, 1, 1);
    if (!fenetre.isNull())
        bounds &= fenetre;
    if (bounds.isEmpty())
        return {};
    QImage scratch(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(0);
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-bounds.x(), -bounds.y());
        p.setTransform(t, true);
        p.fillRect(QRect(0, 0, w, h), Qt::white);
    }
    std::vector<std::pair<int, int>> couvert; // pixels of the text, so the cell leaves them alone
    couvert.reserve(texte.segments.size() * 4);
    for (const auto& seg : texte.segments)
        for (int px = seg.x0; px < seg.x1; ++px)
            couvert.emplace_back(seg.y, px);
    std::sort(couvert.begin(), couvert.end());
    MasqueTexte fond;
    for (int sy = 0; sy < scratch.height(); ++sy) {
        const auto* src = reinterpret_cast<const QRgb*>(scratch.constScanLine(sy));
        for (int sx = 0; sx < scratch.width(); ++sx) {
            if (qAlpha(src[sx]) < 128)
                continue;
            const int ry = sy + bounds.y(), rx = sx + bounds.x();
            if (std::binary_search(couvert.begin(), couvert.end(), std::make_pair(ry, rx)))
                continue;
            // Neighbouring pixels of a row make one run.
            if (!fond.segments.empty() && fond.segments.back().y == ry && fond.segments.back().x1 == rx)
                ++fond.segments.back().x1;
            else
                fond.segments.push_back({ry, rx, rx + 1});
        }
    }
    fond.borner();
    return fond;
}

// The masks of a text and of its opaque cell within fenetre only, for a text too large to
// be kept whole.
std::pair<Masque, Masque> masquesVisibles(const QString& text, const QFont& font, double angleDegrees, bool cellule,
                                          const QRect& fenetre)
{
    auto texte = std::make_shared<const MasqueTexte>(calculerMasque(text, font, angleDegrees, fenetre));
    Masque fond;
    if (cellule)
        fond = std::make_shared<const MasqueTexte>(calculerFond(*texte, text, font, angleDegrees, fenetre));
    return { std::move(texte), std::move(fond) };
}

// The masks of a text and of its opaque cell, each made once for a text, a font and a turn.
// A text whose whole mask would pass the limit (a huge font at a high zoom) is made only
// where the picture can show it, fenetre, and not kept: its whole mask could take gigabytes.
std::pair<Masque, Masque> masquesTexte(const QString& text, const QFont& font, double angleDegrees, bool cellule,
                                       const QRect& fenetre)
{
    static std::unordered_map<CleMasque, std::pair<Masque, Masque>, HacheMasque> cache;
    CleMasque cle { numeroPolice(font), angleDegrees, text };
    auto it = cache.find(cle);
    if (it == cache.end()) {
        if (tropGrandPourEtreGarde(QFontMetrics(font), text, angleDegrees))
            return masquesVisibles(text, font, angleDegrees, cellule, fenetre);
        if (cache.size() >= 20000)
            cache.clear();
        it = cache.emplace(std::move(cle), std::pair<Masque, Masque>()).first;
    }
    auto& [texte, fond] = it->second;
    if (!texte)
        texte = std::make_shared<const MasqueTexte>(calculerMasque(text, font, angleDegrees));
    if (cellule && !fond)
        fond = std::make_shared<const MasqueTexte>(calculerFond(*texte, text, font, angleDegrees));
    return { texte, cellule ? fond : nullptr };
}

// Stamps are made one at a time, whatever the thread: Qt fonts share their engines between
// copies.
std::mutex& verrouTampons()
{
    static std::mutex verrou;
    return verrou;
}

// The masks of a stamp too large to be kept whole, where the picture shows it.
std::pair<Masque, Masque> masquesPartiels(const TextStamp& t, bool cellule, const QRect& fenetre)
{
    std::lock_guard l(verrouTampons());
    return masquesVisibles(t.text, t.font, 0, cellule, fenetre);
}

// The picture, seen from a text's reference pixel.
QRect fenetreTexte(int64_t ox, int64_t oy, const QSize& image)
{
    return QRect(int(std::clamp<int64_t>(-int64_t(int(ox)), -(1 << 30), 1 << 30)),
                 int(std::clamp<int64_t>(-int64_t(int(oy)), -(1 << 30), 1 << 30)), image.width(), image.height());
}

} // namespace

void Surface::textOut(double x, double y, const QString& text, const QFont& font, int32_t colour, bool opaque,
                      int32_t background, double angleDegrees)
{
    if (image_.isNull() || DrawMode == DrawModeNop || (text.isEmpty() && !opaque))
        return;
    // A whole turn (an escapement of 3600) is no turn: keep such text on the unturned path.
    angleDegrees = std::fmod(angleDegrees, 360.0);
    if (angleDegrees < 0)
        angleDegrees += 360.0;
    if (std::abs(angleDegrees) < 1e-9 || std::abs(angleDegrees - 360.0) < 1e-9)
        angleDegrees = 0;
    const int64_t ox = toPixel(x), oy = toPixel(y);
    auto [texte, fond] = masquesTexte(text, font, angleDegrees, opaque, fenetreTexte(ox, oy, image_.size()));
    ecrire(ox, oy, std::move(texte), std::move(fond), colour, background);
}

void Surface::textOut(double x, double y, const TextStamp& stamp, int32_t colour, bool opaque, int32_t background)
{
    if (image_.isNull() || DrawMode == DrawModeNop)
        return;
    const int64_t ox = toPixel(x), oy = toPixel(y);
    if (!stamp.glyphs) {
        // Too large to be kept whole: made now, only where the picture shows it.
        if (stamp.text.isEmpty() && !opaque)
            return;
        auto [texte, fond] = masquesPartiels(stamp, opaque, fenetreTexte(ox, oy, image_.size()));
        ecrire(ox, oy, std::move(texte), std::move(fond), colour, background);
        return;
    }
    // A text without a pixel, in a transparent cell, draws nothing.
    if ((opaque && !stamp.cell) || (!opaque && stamp.glyphs->segments.empty()))
        return;
    ecrire(ox, oy, stamp.glyphs, opaque ? stamp.cell : nullptr, colour, background);
}

void Surface::ecrire(int64_t x, int64_t y, std::shared_ptr<const MasqueTexte> texte,
                     std::shared_ptr<const MasqueTexte> fond, int32_t colour, int32_t background)
{
    FigureRaster f;
    f.genre = FigureRaster::Texte;
    f.plume = Plume::de(*this);
    f.couleur = colour;
    f.couleurFond = background;
    f.a = int(x);
    f.b = int(y);
    f.texte = texte.get();
    f.fond = fond.get();
    dessiner(f, nullptr, std::move(texte), std::move(fond));
}

namespace {

struct CleTampon {
    int64_t police;
    QString texte;
    bool operator==(const CleTampon&) const = default;
};

struct HacheTampon {
    size_t operator()(const CleTampon& k) const { return qHash(k.texte) ^ (size_t(k.police) * 0x9E3779B97F4A7C15u); }
};

using Tampons = std::unordered_map<CleTampon, TextStamp, HacheTampon>;

// The stamps made by every thread. A thread asks here only for what it has not met yet.
TextStamp tamponCommun(const QFont& font, const CleTampon& cle, bool cellule)
{
    static Tampons communs;
    std::lock_guard l(verrouTampons());
    auto it = communs.find(cle);
    if (it == communs.end()) {
        if (communs.size() >= 20000)
            communs.clear();
        TextStamp t;
        const QFontMetrics fm(font);
        t.width = fm.horizontalAdvance(cle.texte);
        t.height = fm.height();
        if (tropGrandPourEtreGarde(fm, cle.texte, 0)) {
            t.text = cle.texte;
            t.font = font;
        } else {
            t.glyphs = std::make_shared<const MasqueTexte>(calculerMasque(cle.texte, font, 0));
        }
        it = communs.emplace(cle, std::move(t)).first;
    }
    TextStamp& t = it->second;
    if (cellule && t.glyphs && !t.cell)
        t.cell = std::make_shared<const MasqueTexte>(calculerFond(*t.glyphs, cle.texte, font, 0));
    return t;
}

} // namespace

const TextStamp& textStamp(const QFont& font, int64_t fontNumber, const QString& text, bool withCell)
{
    // Each thread keeps the stamps it has met: the labels of a repaint are looked up without
    // a lock.
    thread_local Tampons locaux;
    CleTampon cle { fontNumber, text };
    auto it = locaux.find(cle);
    if (it == locaux.end() || (withCell && it->second.glyphs && !it->second.cell)) {
        TextStamp t = tamponCommun(font, cle, withCell);
        if (it == locaux.end()) {
            if (locaux.size() >= 20000)
                locaux.clear();
            it = locaux.emplace(std::move(cle), std::move(t)).first;
        } else {
            it->second = std::move(t);
        }
    }
    return it->second;
}

QImage& Surface::mutableImage()
{
    dessinerEnAttente();
    changed();
    return image_;
}

void Surface::setImage(const QImage& image)
{
    dessinerEnAttente();
    image_ = image.convertToFormat(QImage::Format_RGB32);
    changed();
}

// ---------------------------------------------------------------------------------------
// Picture box

int mouseButtonMask(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) | (buttons & Qt::MiddleButton ? 4 : 0);
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) | (modifiers & Qt::AltModifier ? 4 : 0);
}

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The repaint is asked for once the drawing in progress is done, for the pixels it changed.
    surface_.setChangedHook([this] { QMetaObject::invokeMethod(this, &PictureBox::showChanges, Qt::QueuedConnection); });
    syncSize();
}

PictureBox::PictureBox(const QString& name, QWidget* parent)
    : PictureBox(parent)
{
    setObjectName(name);
}

PictureBox::~PictureBox() = default;

void PictureBox::syncSize()
{
    if (surface_.ScaleWidth() != width() || surface_.ScaleHeight() != height())
        surface_.resize(width(), height());
}

Surface& PictureBox::surface()
{
    syncSize();
    return surface_;
}

void PictureBox::showChanges()
{
    // Changes made from here on are reported again.
    surface_.acknowledgeChanges();
    const QRect r = surface_.takeChangedRect();
    if (!r.isEmpty())
        update(r);
}

void PictureBox::Refresh()
{
    syncSize();
    repaint();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    syncSize();
    QPainter p(this);
    const QRect r = event->rect() & surface_.image().rect();
    if (!r.isEmpty())
        p.drawImage(r, surface_.image(), r);
    surface_.acknowledgeChanges();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    syncSize();
}

static QPoint pixelOf(const QMouseEvent* event)
{
    const QPointF p = event->position();
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = pixelOf(event);
    emit mousePressed(mouseButtonMask(event->button()), shiftState(event->modifiers()), p.x(), p.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = pixelOf(event);
    emit mouseMoved(mouseButtonMask(event->buttons()), shiftState(event->modifiers()), p.x(), p.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = pixelOf(event);
    emit mouseReleased(mouseButtonMask(event->button()), shiftState(event->modifiers()), p.x(), p.y());
}

} // namespace platform
