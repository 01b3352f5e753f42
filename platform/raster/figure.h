#pragma once
// Figures as they are recorded: a text's mask, the pen a figure takes from the surface, and
// one figure with its geometry in pixels and the rows it may reach. Shared by the raster
// (which draws a figure), the bands (which keep figures and draw them later), the text
// stamps (which make masks) and the surface (which makes figures). May use spans.h and the
// surface's drawing state only.
#include "platform/raster/spans.h"
#include "platform/surface.h"

#include <QPoint>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace platform {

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
    // The cell of an unturned opaque text is kept as its rectangle only (segments empty):
    // its pixels are those of the rectangle that the text's own pixels leave, found as it is
    // painted. A board's first picture made and kept the runs of thousands of cells, three
    // times the memory of their texts, and fresh memory cost more than the runs.
    bool horsTexte = false;
    int x0 = 0, x1 = 0;  // the rectangle's columns, x1 exclusive; its rows are yMin to yMax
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

// Calls f(a, b) for each run a to b - 1 of the pixels x0 to x1 - 1 of row y that the text's
// segments from k on leave; k moves past the segments that end before x1. The segments come
// row by row, left to right, and k is at row y or past the rows before it.
template <class F>
void horsTexte(int y, int x0, int x1, const std::vector<MasqueTexte::Segment>& texte, size_t& k, F&& f)
{
    while (k < texte.size() && texte[k].y == y && texte[k].x1 <= x0)
        ++k;
    int debut = x0;
    for (size_t j = k; j < texte.size() && texte[j].y == y && texte[j].x0 < x1; ++j) {
        if (debut < std::min(texte[j].x0, x1))
            f(debut, std::min(texte[j].x0, x1));
        debut = std::max(debut, texte[j].x1);
        if (texte[j].x1 <= x1)
            k = j + 1;
    }
    if (debut < x1)
        f(debut, x1);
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

} // namespace platform
