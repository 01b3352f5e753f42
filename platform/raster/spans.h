#pragma once
// Spans: the rows of pixels every figure becomes, clipped to the picture (or to a band's
// rows), before they are painted through the draw mode, or painted at once in one colour.
// Also the rounding of coordinates to pixels and the union of changed boxes. May use Qt's
// geometry types only; knows nothing of figures, pens or surfaces.
//
// Figures made of several parts (outline and inside, several segments) have their spans
// merged so that, in a raster-operation mode, no pixel is touched twice.
#include <QRect>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

constexpr int64_t CoordLimit = int64_t(1) << 28;

// Clamped while still a double: a value beyond the 64-bit range has no integer to convert
// to. NaN goes with the negative infinity.
inline int64_t toPixel(double v)
{
    if (std::isnan(v))
        return -CoordLimit;
    return int64_t(std::nearbyint(std::clamp(v, -double(CoordLimit), double(CoordLimit))));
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
inline std::vector<std::vector<Span>>& reserveSpans()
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

} // namespace platform
