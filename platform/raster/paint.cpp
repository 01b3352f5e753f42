// Painting of the rasteriser: spans through the draw mode and the fill's hatch, text masks,
// and one figure drawn from its kind (the entry the surface and the bands call). May use
// raster.h and what it includes.
#include "platform/raster/raster.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

// Paints spans in a colour through the draw mode, optionally through a hatch.
void SurfaceRaster::paint(const Spans& spans, int32_t colour, int hatch) const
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

// Draws a figure over the raster's rows (points: the list a polygon's points are in).
void SurfaceRaster::dessiner(const FigureRaster& f, const QPoint* points)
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
        if (f.fond && f.fond->horsTexte)
            appliquerCellule(*f.fond, *f.texte, f.a, f.b, f.couleurFond);
        else if (f.fond)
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

// Paints row py from x0 to x1 - 1 (clipped to the picture) through the draw mode, and widens
// the inked box.
[[gnu::always_inline]] inline void SurfaceRaster::peindreRangee(int64_t py, int64_t x0, int64_t x1, uint32_t pen, Encrage& encre)
{
    const int a = int(std::max<int64_t>(0, x0)), b = int(std::min<int64_t>(w_, x1));
    if (a >= b)
        return;
    auto* dst = reinterpret_cast<uint32_t*>(bits_ + py * stride_);
    const int mode = plume_.mode;
    if (mode == DrawModeCopyPen) {
        std::fill(dst + a, dst + b, pen);
    } else {
        for (int px = a; px < b; ++px)
            dst[px] = rop2(mode, pen, dst[px]);
    }
    encre.xMin = std::min(encre.xMin, a);
    encre.xMax = std::max(encre.xMax, b - 1);
    encre.yMin = std::min(encre.yMin, int(py));
    encre.yMax = std::max(encre.yMax, int(py));
}

// A text mask at pixel (ox, oy) through the draw mode.
void SurfaceRaster::appliquer(const MasqueTexte& masque, int64_t ox, int64_t oy, int32_t colour)
{
    const uint32_t pen = qRgbFromValue(colour) | 0xFF000000u;
    Encrage encre { w_, -1, h_, -1 };
    for (const MasqueTexte::Segment& seg : masque.segments) {
        const int64_t py = oy + seg.y;
        if (py >= y0_ && py < y1_)
            peindreRangee(py, ox + seg.x0, ox + seg.x1, pen, encre);
    }
    if (encre.xMax >= 0)
        signaler(QRect(QPoint(encre.xMin, encre.yMin), QPoint(encre.xMax, encre.yMax)));
}

// An unturned opaque cell at pixel (ox, oy): its rectangle less the pixels of its text.
void SurfaceRaster::appliquerCellule(const MasqueTexte& cellule, const MasqueTexte& texte, int64_t ox, int64_t oy,
                                     int32_t colour)
{
    const uint32_t pen = qRgbFromValue(colour) | 0xFF000000u;
    const int64_t debut = std::max<int64_t>(cellule.yMin, int64_t(y0_) - oy);
    const int64_t fin = std::min<int64_t>(cellule.yMax, int64_t(y1_) - 1 - oy);
    if (debut > fin)
        return;
    const auto& segments = texte.segments;
    size_t k = size_t(std::lower_bound(segments.begin(), segments.end(), debut,
                                       [](const MasqueTexte::Segment& s, int64_t y) { return s.y < y; }) -
                      segments.begin());
    Encrage encre { w_, -1, h_, -1 };
    for (int64_t y = debut; y <= fin; ++y) {
        while (k < segments.size() && segments[k].y < y)
            ++k;
        horsTexte(int(y), cellule.x0, cellule.x1, segments, k,
                  [&](int a, int b) { peindreRangee(oy + y, ox + a, ox + b, pen, encre); });
    }
    if (encre.xMax >= 0)
        signaler(QRect(QPoint(encre.xMin, encre.yMin), QPoint(encre.xMax, encre.yMax)));
}

// Paints an outline over an inside filled by FillColor and FillStyle. In a raster-operation
// mode the parts are merged and the inside loses the pixels of the outline, so that each
// pixel is touched once.
void SurfaceRaster::paintFigure(Spans& outline, Spans& inside, int32_t penColour) const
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

} // namespace platform
