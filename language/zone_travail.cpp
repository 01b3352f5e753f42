/*
 * Keeps the placement rules and the screen-area state in function-local statics, and places
 * windows in the work area. CalculerPlacement only computes: from a window's present rectangle,
 * its border kind, a mode and an area, it gives a new rectangle or nothing. PlacerFenetre feeds it
 * from the live window inside a callback, taking the area from ZonePlacement and the rules from
 * regles(). It then rounds each value to a whole number before moving the window.
 */
#include "language/zone_travail.h"

#include "language/arrondi.h"
#include "platform/app.h"
#include "platform/form.h"
#include "platform/system.h"

#include <QWidget>
#include <cmath>
#include <limits>

namespace {

ReglesPlacement& regles()
{
    // Tavrin until DefinirReglesPlacement changes it. A function-local static is built on first
    // use, so it is ready before any placement.
    static ReglesPlacement r = ReglesPlacement::Tavrin;
    return r;
}

// Centring offset of a window of size w in an area of size z.
double decalageCentre(double z, double w, ReglesPlacement r)
{
    // Example with z 1001 and w 500: Parlex gives 250.5, Tavrin 250. A window larger than the area
    // gets a negative offset and overlaps both sides.
    if (r == ReglesPlacement::Parlex)
        return (z - w) / 2;
    // The difference is rounded to whole twips, then halved with the remainder dropped.
    return double(DivEntiere(z - w, 2.0));
}

bool representable(const ZoneEcran& g)
{
    // Every value must fit in int32, because PlacerFenetre converts it with ArrondiI32. NaN and
    // infinities are refused, and so is a negative width or height.
    constexpr double limite = std::numeric_limits<int32_t>::max();
    for (double v : {g.Left, g.Top, g.Width, g.Height})
        if (!std::isfinite(v) || std::fabs(v) > limite)
            return false;
    return g.Width >= 0 && g.Height >= 0;
}

} // namespace

EtatEspaceEcran& EspaceEcran()
{
    static EtatEspaceEcran e;
    return e;
}

void DefinirReglesPlacement(ReglesPlacement r) { regles() = r; }
ReglesPlacement ReglesPlacementCourantes() { return regles(); }

std::optional<ZoneEcran> CalculerPlacement(const ZoneEcran& Fenetre, bool Redimensionnable, int16_t mode, double W,
                                           double H, const ZoneEcran& Z, ReglesPlacement r)
{
    ZoneEcran g = Fenetre;
    if (!Redimensionnable) {
        if (mode == 1) {
            g.Left = Z.Left;
            g.Top = Z.Top;
        } else if (mode == 2) {
            // The window's right and bottom edges meet the area's. Example: area left 0, width
            // 10000, window 4000 wide gives left 6000.
            g.Left = Z.Left + Z.Width - g.Width;
            g.Top = Z.Top + Z.Height - g.Height;
        } else {
            g.Left = Z.Left + decalageCentre(Z.Width, g.Width, r);
            g.Top = Z.Top + decalageCentre(Z.Height, g.Height, r);
        }
    } else if (mode == 3) {
        // A W or H of 0 or less keeps that side of the present size.
        if (W > 0)
            g.Width = W;
        if (H > 0)
            g.Height = H;
        g.Left = Z.Left + decalageCentre(Z.Width, g.Width, r);
        g.Top = Z.Top + decalageCentre(Z.Height, g.Height, r);
    } else if (r == ReglesPlacement::Parlex && mode >= 5 && mode <= 7) {
        // W and H are margins here: the window goes beside (and under) them.
        const bool place = Z.Width - W > 1000 && Z.Height - H > 1000;
        // Both sides need more than 1000 twips beyond the margins; otherwise the window stays
        // where it is.
        if (!place)
            return std::nullopt;
        if (mode == 5) {
            g = {Z.Left + W, Z.Top, Z.Width - W, H};
        } else if (mode == 6) {
            g = {Z.Left + W, Z.Top + H, Z.Width - W, Z.Height - H};
        } else {
            // Mode 7 gives a column H wide, from Z.Left + W - H, so its right edge lies on Z.Left
            // + W.
            g = {Z.Left + W - H, Z.Top + H, H, Z.Height - H};
        }
    } else {
        // Sizable windows in any other mode take the whole area, including modes 5 to 7 under
        // Tavrin rules.
        g = Z;
    }
    if (!representable(g))
        return std::nullopt;
    return g;
}

ZoneEcran ZonePlacement()
{
    const ZoneEcran& z = EspaceEcran().ZoneTravail;
    // ZoneTravail is all zero until start-up computes it; until then the platform's work area is
    // used.
    if (z.Width > 0 && z.Height > 0)
        return z;
    const QRect t = platform::workAreaTwips();
    return {double(t.left()), double(t.top()), double(t.width()), double(t.height())};
}

void PlacerFenetre(platform::Form& Fenetre, int16_t mode, double W, double H)
{
    if (Fenetre.WindowState() != 0)
        return;
    // Worked out again once the desktop has drawn the window's frame, where it was only foreseen.
    Fenetre.PlaceFromFrames([&Fenetre, mode, W, H] {
        // Checked again because the window's state can change before the callback runs.
        if (Fenetre.WindowState() != 0)
            return;
        const ZoneEcran actuelle{double(Fenetre.Left()), double(Fenetre.Top()), double(Fenetre.Width()),
                                 double(Fenetre.Height())};
        const bool sizable = FenetreRedimensionnable(Fenetre);
        // The area and the rules are read when the callback runs, not when PlacerFenetre is
        // called.
        const std::optional<ZoneEcran> g = CalculerPlacement(actuelle, sizable, mode, W, H, ZonePlacement(), regles());
        if (!g)
            return;
        const auto entier = [](double v) { return ArrondiI32(v); };
        // A fixed window is only moved: CalculerPlacement never changes its size.
        if (sizable)
            Fenetre.Move(entier(g->Left), entier(g->Top), entier(g->Width), entier(g->Height));
        else
            Fenetre.Move(entier(g->Left), entier(g->Top));
    });
}

bool FenetreRedimensionnable(const QWidget& fenetre) { return fenetre.minimumSize() != fenetre.maximumSize(); }

void FixerTaille(QWidget& fenetre, double largeur, double hauteur)
{
    fenetre.setFixedSize(platform::twipsToPixelsX(largeur), platform::twipsToPixelsY(hauteur));
}
