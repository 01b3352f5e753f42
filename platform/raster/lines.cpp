// Lines of the rasteriser: the one-pixel pen (Bresenham steps, styled dashes) and the wide
// pen with round ends, worked out in exact integers. May use raster.h and what it includes.
#include "platform/raster/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

namespace {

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

} // namespace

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

namespace {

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

// One-pixel line: Bresenham steps from the first point, the last point left out.
void SurfaceRaster::thinLine(Spans& spans, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t& phase) const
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
void SurfaceRaster::thickLine(Spans& out, int64_t ax, int64_t ay, int64_t bx, int64_t by) const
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
void SurfaceRaster::lignesDuMilieu(Spans& out, int64_t y, int64_t yLast, BorneLineaire& gauche, BorneLineaire& droite) const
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
void SurfaceRaster::line(Spans& out, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t& phase) const
{
    if (!penOn_)
        return;
    if (width_ == 1)
        thinLine(out, x1, y1, x2, y2, phase);
    else
        thickLine(out, x1, y1, x2, y2);
}

} // namespace platform
