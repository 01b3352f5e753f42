#pragma once
// How the drawing members bring a board point (mil) onto their surface. One scheme for
// every output: the canvas (whole mil, then view origin and zoom), pictures (scaled and
// rounded to 16 bits, then the 16-bit transform), printed bands (32 bits, the 32-bit
// transform, then the band offset) and the machining picture (scaled, no transform).
// Optional top-to-bottom mirror of the copper-layer outputs. Any coordinate that would
// leave its integer range is refused, so a figure is skipped rather than wrapped.
#include "language/arrondi.h"
#include "language/simple.h"
#include "model/transfo.h"

#include <QPointF>
#include <cstdint>

struct PointEntier {
    int64_t x = 0;
    int64_t y = 0;
};

class Projection {
public:
    enum Mode { Canevas, Image, Bande, ImageBrute };

    // The canvas: whole mil, then ((p - origin) x echelle), a single product.
    static Projection PourCanevas(float echelle, int16_t origineX, int16_t origineY);
    // A picture: R16(q x echelle), then the 16-bit transform. A float scale (the placement
    // and view pictures) multiplies in single precision, a double one (the copper layers)
    // in double.
    static Projection PourImage(float echelle, const EtatTransfo& transfo, double mirroir = -1);
    static Projection PourImage(double echelle, const EtatTransfo& transfo, double mirroir = -1);
    // A printed band: R32(q x echelle), the 32-bit transform, then + (dx, dy); the scale's
    // type chooses the precision as for a picture.
    static Projection PourBande(float echelle, const EtatTransfo& transfo, int32_t dx, int32_t dy,
                                double mirroir = -1);
    static Projection PourBande(double echelle, const EtatTransfo& transfo, int32_t dx, int32_t dy,
                                double mirroir = -1);
    // The machining picture: R16(q x echelle), no transform.
    static Projection PourImageBrute(double echelle, double mirroir = -1);

    Mode mode() const { return mode_; }
    double echelle() const { return echelle_; }
    // A length in mil times the scale: a single product when the scale is a single (whole
    // mil times a single stays a single), a double one otherwise.
    double Longueur(int64_t mil) const
    {
        return simple_ ? double(ProduitSimple(float(mil), echelleSimple_)) : double(mil) * echelle_;
    }
    // The same product times a whole coefficient: a single with a single scale, so that only a
    // double constant multiplied afterwards makes it a double.
    double Longueur(int64_t mil, int64_t coef) const
    {
        return simple_ ? double(ProduitSimple(ProduitSimple(float(mil), echelleSimple_), float(coef)))
                       : double(mil) * echelle_ * double(coef);
    }

    // Rounding of this output's width (16 bits, 32 for a band); false when out of range.
    bool Arrondir(double v, int64_t& r) const;
    // A board point to its surface point before the transform (canvas: whole mil). The
    // point's type says how it meets the scale: a single point (whole mil, or mil turned by a
    // single cosine) times a single scale is a single product; a double point, or a double
    // scale, gives a double product.
    bool Echelonner(double qx, double qy, PointEntier& p) const;
    bool Echelonner(float qx, float qy, PointEntier& p) const;
    // Applies the output's transform to a point from Echelonner.
    bool Transformer(PointEntier& p) const;
    bool VersSurface(double qx, double qy, PointEntier& p) const
    {
        return Echelonner(qx, qy, p) && Transformer(p);
    }
    bool VersSurface(float qx, float qy, PointEntier& p) const
    {
        return Echelonner(qx, qy, p) && Transformer(p);
    }
    // The pixel at which a transformed point is drawn (view origin, offset, mirror).
    QPointF Pixel(const PointEntier& p) const;
    // A whole pixel, for polygons.
    QPoint PixelEntier(const PointEntier& p) const;

private:
    void EchelleSimple(float echelle);

    Mode mode_ = Canevas;
    double echelle_ = 1.0;
    float echelleSimple_ = 1.0f;
    bool simple_ = false;
    int16_t origineX_ = 0;
    int16_t origineY_ = 0;
    const EtatTransfo* transfo_ = nullptr;
    int32_t dx_ = 0;
    int32_t dy_ = 0;
    double mirroir_ = -1;
};
