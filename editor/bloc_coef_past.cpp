#include "editor/bloc_coef_past.h"

#include "language/arrondi.h"
#include "model/etat_vue.h"
#include "platform/surface.h"

#include <cmath>
#include <numbers>

namespace {

// Clears a picture to the background and starts from a plain solid pen.
void Effacer(platform::Surface& S, const QColor& fond)
{
    S.BackColor = platform::rgbValue(fond);
    S.Cls();
    S.DrawMode = platform::DrawModeCopyPen;
    S.DrawStyle = platform::DrawStyleSolid;
    S.DrawWidth = 1;
}

double Sinus(int degres) { return std::sin(degres * std::numbers::pi / 180.0); }

} // namespace

void DessinerExempleCoef(platform::Surface& S, const QColor& Fond, double Z, int16_t Coef)
{
    Effacer(S, Fond);
    S.FillStyle = platform::FillStyleSolid;
    const double W = S.ScaleWidth(), H = S.ScaleHeight();
    const double c = Coef;
    auto disque = [&](double y, double rayon, int32_t couleur) {
        S.FillColor = couleur;
        S.Circle(W / 2, y, rayon, couleur);
    };
    const int32_t noir = CouleurRGB(0, 0, 0), blanc = CouleurRGB(255, 255, 255);
    if (c >= 1000) {
        disque(0.375 * H, Z * 40 * c * 0.001, noir);
        disque(0.875 * H, Z * 40, noir);
        disque(0.375 * H, Z * 13 * c * 0.001, blanc);
        disque(0.875 * H, Z * 13, blanc);
    } else {
        disque(0.375 * H, Z * 120 * c * 0.001, noir);
        disque(0.75 * H, Z * 120, noir);
        disque(0.375 * H, Z * 39 * c * 0.001, blanc);
        disque(0.75 * H, Z * 39, blanc);
    }
}

void PeindreMolette(platform::Surface& S, const QColor& Fond)
{
    Effacer(S, Fond);
    const double W = S.ScaleWidth(), H = S.ScaleHeight();
    const int32_t gris = CouleurRGB(144, 144, 144), sombre = CouleurRGB(48, 48, 48);
    // Ridges closer together towards the edges of the cylinder.
    for (int a = 0; a <= 70; a += 10) {
        const double s = Sinus(a);
        S.Line(0, (1 + s) * H / 2, W, (1 + s) * H / 2, gris);
        S.Line(0, (1 - s) * H / 2, W, (1 - s) * H / 2, gris);
    }
    const double y1 = (1 - Sinus(80)) * H / 2, y2 = (1 + Sinus(80)) * H / 2;
    const double r = y2 - (1 + Sinus(70)) * H / 2;
    S.Line(r, y1, W - r, y1, sombre);
    S.Line(r, y2, W - r, y2, sombre);
    S.Line(0, y1 + r, 0, y2 - r, sombre);
    S.Line(W - 1, y1 + r, W - 1, y2 - r, sombre);
    S.Line(0, y2 - r, r, y2, sombre);
    S.Line(0, y1 + r, r, y1, sombre);
    S.Line(W - 1, y2 - r, W - r - 1, y2, sombre);
    S.Line(W - 1, y1 + r, W - r - 1, y1, sombre);
}

int64_t MoletteCoef::Glisser(int16_t Button, float Y, int16_t PasGlissement)
{
    int64_t k = 0;
    if (Button == 1) {
        // Upward movement (Y decreasing) turns the wheel forward.
        Reste = ArrondiI32(double(Reste) + DernierY - Y);
        const int32_t pas = PasGlissement > 0 ? PasGlissement : 8;
        k = Reste / pas;
        Reste = Reste % pas;
    }
    DernierY = ArrondiI32(Y);
    return k;
}
