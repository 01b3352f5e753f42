#pragma once
// Small helpers of the drawing tests: pictures, pixel counts and ink boxes.
#include "model/etat_vue.h"
#include "platform/surface.h"

#include <QImage>
#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

constexpr int32_t Blanc = 0xFFFFFF;
constexpr int32_t Rouge = CouleurRGB(255, 0, 0);
constexpr int32_t Bleu = CouleurRGB(0, 0, 255);
constexpr int32_t Vert = CouleurRGB(0, 160, 0);
constexpr int32_t Noir = 0;
constexpr int32_t Gris = CouleurRGB(128, 128, 128);
constexpr int32_t Jaune = CouleurRGB(255, 255, 0);

// A white picture of the given size, ready for figures filled in their own colour.
inline void Preparer(platform::Surface& s, int32_t remplissage = Rouge)
{
    s.BackColor = Blanc;
    s.Cls();
    s.FillStyle = platform::FillStyleSolid;
    s.FillColor = remplissage;
    s.ForeColor = remplissage;
    s.DrawMode = platform::DrawModeCopyPen;
    s.DrawStyle = platform::DrawStyleSolid;
    s.DrawWidth = 1;
}

inline int Compter(const platform::Surface& s, const std::function<bool(int32_t)>& garder)
{
    int n = 0;
    for (int y = 0; y < s.ScaleHeight(); ++y)
        for (int x = 0; x < s.ScaleWidth(); ++x)
            if (garder(s.Point(x, y)))
                ++n;
    return n;
}

inline int CompterCouleur(const platform::Surface& s, int32_t c)
{
    return Compter(s, [c](int32_t p) { return p == c; });
}

// Bounding box of the pixels that are not white (null rect when there are none).
inline QRect BoiteEncre(const platform::Surface& s, const std::function<bool(int32_t)>& encre = [](int32_t p) {
    return p != Blanc;
})
{
    QRect r;
    for (int y = 0; y < s.ScaleHeight(); ++y)
        for (int x = 0; x < s.ScaleWidth(); ++x)
            if (encre(s.Point(x, y)))
                r |= QRect(x, y, 1, 1);
    return r;
}

// A canvas view at one pixel per mil, origin (0, 0), window covering a w x h picture.
inline EtatVue VueUnitaire(int w, int h)
{
    EtatVue v;
    v.CoefZoom = 1.0f;
    v.OrigineVueX = 0;
    v.OrigineVueY = 0;
    v.FenetreXMin = 0;
    v.FenetreYMin = 0;
    v.FenetreXMax = int16_t(w);
    v.FenetreYMax = int16_t(h);
    return v;
}

// The 60 scales of the screen, as singles: the preferences' scale bar (6..20) gives
// float(v x 0.01) pixels per mil, and the zooms x1, x2 (that scale added to itself), x5 and
// x10 multiply it.
inline std::vector<float> EchellesEcran()
{
    std::vector<float> e;
    for (int v = 6; v <= 20; ++v) {
        const float z1 = float(v * 0.01);
        e.insert(e.end(), { z1, z1 + z1, z1 * 5.0f, z1 * 10.0f });
    }
    return e;
}

// Whether two pictures hold the same pixels.
inline bool MemesPixels(const platform::Surface& a, const platform::Surface& b)
{
    return a.image() == b.image();
}
