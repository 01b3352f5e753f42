/*
 * Draws the measuring page through the DessinRegles interface. DessinerRegles works out every
 * position in twips from the area it is given, and asks the drawing only for lines, texts and text
 * sizes. DessinReglesImprimante is the printer's side: its constructor sets twips and the font,
 * Zone reads the printable area, and each Ligne or Texte sets the colour before it draws.
 */
#include "typeeditor/regles_mesure.h"

#include "platform/printer.h"

#include <cmath>

namespace {

// All values are in twips. Pas is 72 (50 mil, since an inch is 1440 twips and 1000 mil), so 100
// steps span Grille's 7200 exactly. Rapporteur is twice Rayon.
constexpr double Grille = 7200, Rapporteur = 4896, Rayon = 2448, Bande = 1728, Ecart = 113.4, Pas = 72;
constexpr int32_t NoirRegles = 0x000000, Rouge = 0x0000FF;

struct Niveau {
    int16_t Largeur;
    double Depassement;
};
// There is one entry per line level: index 0 every 200 mil, 1 every 100 mil, 2 every 50 mil.
// Largeur is the pen width, and Depassement is how far the line runs past the grid's edge.
constexpr Niveau Niveaux[3] = { { 5, 283.5 }, { 3, 170.1 }, { 1, 85.05 } };

} // namespace

void DessinerRegles(DessinRegles& d, const ZoneRegles& z, bool Couleur)
{
    const double L = z.Gauche + 0.02 * z.Largeur, T = z.Haut + 0.02 * z.Largeur;
    const double W = 0.96 * z.Largeur, H = 0.96 * z.Hauteur;
    // In colour mode only level 0 and the texts turn red; levels 1 and 2 stay black.
    const int32_t couleurs[3] = { Couleur ? Rouge : NoirRegles, NoirRegles, NoirRegles };
    // The grid, the band and the protractor together are centred in the usable area.
    const double X0 = L + W / 2 - Grille / 2, Y0 = T + H / 2 - (Grille + Rapporteur + Bande) / 2;
    auto ligne = [&](int n, double x1, double y1, double x2, double y2) {
        d.Ligne(x1, y1, x2, y2, couleurs[n], Niveaux[n].Largeur);
    };
    auto texte = [&](double x, double y, const QString& t) { d.Texte(x, y, t, couleurs[0]); };

    const double dep0 = Niveaux[0].Depassement;
    for (int i = 0; i <= 100; ++i) {
        const int n = i % 4 == 0 ? 0 : (i % 2 == 0 ? 1 : 2);
        const double v = Pas * i;
        if (n == 0) {
            // Each label counts hundreds of mil: i = 8 is 400 mil, labelled 4.
            const QString t = QString::number(i / 2);
            const double tw = d.LargeurTexte(t), th = d.HauteurTexte(t);
            // Each label stands Ecart beyond the longest overshoot, centred on its line.
            texte(X0 - dep0 - tw - Ecart, Y0 + v - th / 2, t);
            texte(X0 + Grille + dep0 + Ecart, Y0 + v - th / 2, t);
            texte(X0 + v - tw / 2, Y0 - dep0 - th - Ecart, t);
            texte(X0 + v - tw / 2, Y0 + Grille + dep0 + Ecart, t);
        }
        const double dep = Niveaux[n].Depassement;
        ligne(n, X0 - dep, Y0 + v, X0 + Grille + dep, Y0 + v);
        ligne(n, X0 + v, Y0 - dep, X0 + v, Y0 + Grille + dep);
    }

    const QString legende = QStringLiteral("\u00D7 100 mil  (\u00D7 2,54 mm)");
    const double lw = d.LargeurTexte(legende), lh = d.HauteurTexte(legende);
    texte(W / 2 - lw / 2, Y0 + Grille + dep0 + Ecart + 2 * lh, legende);

    const double Cx = W / 2, Cy = Y0 + Grille + Bande + Rayon;
    for (int a = 0; a < 360; ++a) {
        const double r = a * 3.14159265358979 / 180;
        const double c = std::cos(r), s = std::sin(r);
        const double px = Cx - Rayon * c, py = Cy - Rayon * s;
        // Multiples of 45 are tested first, so 90 gets a full level-0 radius and a label rather
        // than a level-1 line.
        if (a % 45 == 0) {
            ligne(0, px, py, Cx, Cy);
            const QString t = QString::number(a) + QStringLiteral("\u00B0");
            const double tw = d.LargeurTexte(t), th = d.HauteurTexte(t);
            // The label's centre lies on the ray at Rayon + Ecart plus half its size. At 0 degrees
            // this puts its right edge Ecart to the left of the rim.
            texte(Cx - (Rayon + Ecart + tw / 2) * c - tw / 2, Cy - (Rayon + Ecart + th / 2) * s - th / 2, t);
        } else if (a % 10 == 0) {
            ligne(1, px, py, Cx, Cy);
        } else {
            // Other degrees get only a short tick, running inward from the rim by level 2's
            // Depassement.
            const double ri = Rayon - Niveaux[2].Depassement;
            ligne(2, px, py, Cx - ri * c, Cy - ri * s);
        }
    }
}

DessinReglesImprimante::DessinReglesImprimante(platform::Printer& p) : p_(p)
{
    p_.ScaleMode = platform::ScaleTwips;
    p_.FontName = QStringLiteral("Arial");
    p_.FontSize = 8;
    p_.FontBold = p_.FontItalic = p_.FontStrikethru = p_.FontUnderline = false;
    p_.FontTransparent = true;
}

ZoneRegles DessinReglesImprimante::Zone() const
{
    return ZoneRegles { p_.ScaleLeft(), p_.ScaleTop(), p_.ScaleWidth(), p_.ScaleHeight() };
}

void DessinReglesImprimante::Ligne(double x1, double y1, double x2, double y2, int32_t Couleur, int16_t Largeur)
{
    p_.ForeColor = p_.FillColor = Couleur;
    p_.DrawWidth = Largeur;
    p_.Line(x1, y1, x2, y2);
}

void DessinReglesImprimante::Texte(double x, double y, const QString& t, int32_t Couleur)
{
    p_.ForeColor = p_.FillColor = Couleur;
    p_.CurrentX = x;
    p_.CurrentY = y;
    p_.Print(t, false);
}

double DessinReglesImprimante::LargeurTexte(const QString& t) const { return p_.TextWidth(t); }

double DessinReglesImprimante::HauteurTexte(const QString& t) const { return p_.TextHeight(t); }
