// Shapes of the rasteriser: boxes, ellipses (circles, pads and holes, their rows worked out
// once for each size and pen) and the inside of polygons. May use raster.h and what it
// includes.
#include "platform/raster/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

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

} // namespace

// One row of an ellipse, from its centre: the outline's left and right parts (the left one
// alone where they meet) and the inside; an empty part ends before it starts.
struct RangEllipse {
    int64_t g0, g1, d0, d1, i0, i1;
};

// Outline and inside of the box with corners (x1, y1), (x2, y2), both included.
void SurfaceRaster::box(Spans& outline, Spans& inside, int64_t x1, int64_t y1, int64_t x2, int64_t y2) const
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
std::vector<RangEllipse> SurfaceRaster::rangsEllipse(int64_t a, int64_t b) const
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

template <class Pred>
void SurfaceRaster::filter(Spans& spans, Pred keep)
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

// Outline and inside of the ellipse centred on (cx, cy) with semi-axes a, b. Pads and holes
// come in a handful of sizes: the rows of each size and pen are worked out once and kept.
void SurfaceRaster::ellipse(Spans& outline, Spans& inside, int64_t cx, int64_t cy, int64_t a, int64_t b) const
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
void SurfaceRaster::polygonFill(Spans& inside, const QPoint* pts, int n) const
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

} // namespace platform
