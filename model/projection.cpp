/*
 * Builds the projection each drawing output uses and carries a board point through it in three
 * steps: Echelonner scales and rounds, Transformer applies the output's transform, and Pixel
 * places the result on the surface. The factories set the mode and its fields. The float overloads
 * first build the double form, then call EchelleSimple so that later products stay in single
 * precision. An Image or Bande projection keeps a pointer to the caller's EtatTransfo, so that
 * transform must outlive it. Each step returns false when a coordinate leaves its range, which
 * lets a caller skip the figure.
 */
#include "model/projection.h"

#include <cmath>

Projection Projection::PourCanevas(float echelle, int16_t origineX, int16_t origineY)
{
    Projection p;
    p.mode_ = Canevas;
    p.EchelleSimple(echelle);
    p.origineX_ = origineX;
    p.origineY_ = origineY;
    return p;
}

// The double overload fills the mode, transform and mirror. EchelleSimple then overwrites echelle_
// with the widened float and sets simple_, which sends float points and lengths through single
// products.
Projection Projection::PourImage(float echelle, const EtatTransfo& transfo, double mirroir)
{
    Projection p = PourImage(double(echelle), transfo, mirroir);
    p.EchelleSimple(echelle);
    return p;
}

Projection Projection::PourImage(double echelle, const EtatTransfo& transfo, double mirroir)
{
    Projection p;
    p.mode_ = Image;
    p.echelle_ = echelle;
    p.transfo_ = &transfo;
    p.mirroir_ = mirroir;
    return p;
}

Projection Projection::PourBande(float echelle, const EtatTransfo& transfo, int32_t dx, int32_t dy, double mirroir)
{
    Projection p = PourBande(double(echelle), transfo, dx, dy, mirroir);
    p.EchelleSimple(echelle);
    return p;
}

Projection Projection::PourBande(double echelle, const EtatTransfo& transfo, int32_t dx, int32_t dy, double mirroir)
{
    Projection p;
    p.mode_ = Bande;
    p.echelle_ = echelle;
    p.transfo_ = &transfo;
    p.dx_ = dx;
    p.dy_ = dy;
    p.mirroir_ = mirroir;
    return p;
}

Projection Projection::PourImageBrute(double echelle, double mirroir)
{
    Projection p;
    p.mode_ = ImageBrute;
    p.echelle_ = echelle;
    p.mirroir_ = mirroir;
    return p;
}

// Both copies hold one value. For example, 0.1f leaves echelle_ equal to that float widened, not
// to 0.1, so the double and single paths agree on the scale itself.
void Projection::EchelleSimple(float echelle)
{
    echelle_ = double(echelle);
    echelleSimple_ = echelle;
    simple_ = true;
}

bool Projection::Arrondir(double v, int64_t& r) const
{
    // Every drawn point comes here: the common case rounds without a library call. Below 2^52
    // in magnitude, adding then taking away 2^52 leaves the nearest whole number, a half going
    // to the even one, as the rounding mode always is here.
    if (mode_ != Bande && v > -32768.5 && v < 32767.5) {
        const double a = std::abs(v);
        // For example, 2.5 gives e = 2 and r = 2, while -3.5 gives a = 3.5, e = 4 and r = -4. The
        // window's bounds keep every result inside int16_t, so 32767.4 becomes 32767.
        const double e = (a + 0x1p52) - 0x1p52;
        r = int64_t(v < 0 ? -e : e);
        return true;
    }
    // A band point always skips the fast path because its range is 32 bits. Any other value
    // outside the window reaches the 16-bit rounding, whose false result is passed on.
    if (mode_ == Bande) {
        int32_t i = 0;
        if (!TenterArrondiI32(v, i))
            return false;
        r = i;
        return true;
    }
    int16_t i = 0;
    if (!TenterArrondiI16(v, i))
        return false;
    r = i;
    return true;
}

bool Projection::Echelonner(double qx, double qy, PointEntier& p) const
{
    // The canvas is not scaled here: the zoom is applied in Pixel after the origin is subtracted,
    // so canvas points stay in whole mil until the last step.
    if (mode_ == Canevas)
        return Arrondir(qx, p.x) && Arrondir(qy, p.y);
    return Arrondir(qx * echelle_, p.x) && Arrondir(qy * echelle_, p.y);
}

bool Projection::Echelonner(float qx, float qy, PointEntier& p) const
{
    // On the canvas, or with a double scale, a float point widens and takes the double path; for
    // example, 12.6f becomes 13 mil on the canvas.
    if (mode_ == Canevas || !simple_)
        return Echelonner(double(qx), double(qy), p);
    return Arrondir(ProduitSimple(qx, echelleSimple_), p.x) && Arrondir(ProduitSimple(qy, echelleSimple_), p.y);
}

bool Projection::Transformer(PointEntier& p) const
{
    switch (mode_) {
    case Image: {
        // Narrowing to 16 bits cannot wrap, because Arrondir has already bounded each coordinate
        // to that range in this mode. Canevas and ImageBrute have no transform.
        int16_t x = int16_t(p.x), y = int16_t(p.y);
        if (!transfo_->TransfoPoint(x, y))
            return false;
        p.x = x;
        p.y = y;
        return true;
    }
    case Bande: {
        int32_t x = int32_t(p.x), y = int32_t(p.y);
        if (!transfo_->TransfoPointL(x, y))
            return false;
        p.x = x;
        p.y = y;
        return true;
    }
    default:
        return true;
    }
}

QPointF Projection::Pixel(const PointEntier& p) const
{
    switch (mode_) {
    case Canevas:
        // Whole mil from the view origin times the single zoom: single products, which the
        // surface rounds as they stand.
        return QPointF(DecalageZoome(int32_t(p.x), origineX_, echelleSimple_),
                       DecalageZoome(int32_t(p.y), origineY_, echelleSimple_));
    case Bande:
        // A non-negative mirroir_ is the height to flip within: y becomes mirroir_ - 1 - y, so
        // with a height of 1000, row 0 goes to 999. For a band, the flip is added to dy_.
        if (mirroir_ >= 0)
            return QPointF(double(dx_ + p.x), double(dy_) + mirroir_ - 1.0 - double(p.y));
        return QPointF(double(dx_ + p.x), double(dy_ + p.y));
    default:
        if (mirroir_ >= 0)
            return QPointF(double(p.x), mirroir_ - 1.0 - double(p.y));
        return QPointF(double(p.x), double(p.y));
    }
}

QPoint Projection::PixelEntier(const PointEntier& p) const
{
    const QPointF f = Pixel(p);
    // Each coordinate is rounded to a whole pixel, because polygon vertices are integers.
    return QPoint(int(ArrondiI32(f.x())), int(ArrondiI32(f.y())));
}
