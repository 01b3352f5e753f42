#pragma once
// The rasteriser: the pen of one drawing operation, turning figures into spans and painting
// them through the draw mode onto the picture's pixels, or onto a band's rows of them. Its
// work lies in lines.cpp (one-pixel and wide lines), shapes.cpp (boxes, ellipses and pad
// rows, polygons) and paint.cpp (painting spans and text masks, and drawing one figure).
// May use spans.h, colour.h and figure.h, and the surface's picture and changed box; it
// neither records figures nor makes masks.
#include "platform/raster/colour.h"
#include "platform/raster/figure.h"
#include "platform/raster/spans.h"
#include "platform/surface.h"

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

namespace platform {

// floor(n / d) carried from row to row (lines.cpp).
class BorneLineaire;
// One row of an ellipse (shapes.cpp).
struct RangEllipse;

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
        , w_(s.ScaleWidth())
        , h_(s.ScaleHeight())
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

    // Lines (lines.cpp).
    void thinLine(Spans& spans, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t& phase) const;
    void thickLine(Spans& out, int64_t ax, int64_t ay, int64_t bx, int64_t by) const;
    void lignesDuMilieu(Spans& out, int64_t y, int64_t yLast, BorneLineaire& gauche, BorneLineaire& droite) const;
    void line(Spans& out, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t& phase) const;

    // Boxes, ellipses and polygons (shapes.cpp).
    void box(Spans& outline, Spans& inside, int64_t x1, int64_t y1, int64_t x2, int64_t y2) const;
    std::vector<RangEllipse> rangsEllipse(int64_t a, int64_t b) const;
    void ellipse(Spans& outline, Spans& inside, int64_t cx, int64_t cy, int64_t a, int64_t b) const;
    void polygonFill(Spans& inside, const QPoint* pts, int n) const;
    template <class Pred>
    static void filter(Spans& spans, Pred keep);

    // Painting (paint.cpp).
    void paint(const Spans& spans, int32_t colour, int hatch = 0) const;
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
    void dessiner(const FigureRaster& f, const QPoint* points);
    void appliquer(const MasqueTexte& masque, int64_t ox, int64_t oy, int32_t colour);
    void appliquerCellule(const MasqueTexte& cellule, const MasqueTexte& texte, int64_t ox, int64_t oy,
                          int32_t colour);
    // The box of the pixels a text or its cell inked.
    struct Encrage {
        int xMin, xMax, yMin, yMax;
    };
    void peindreRangee(int64_t py, int64_t x0, int64_t x1, uint32_t pen, Encrage& encre);
    void paintFigure(Spans& outline, Spans& inside, int32_t penColour) const;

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

} // namespace platform
