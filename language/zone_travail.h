#pragma once
// The work area in which every window is placed, and the placement of a window in it.
//
// Both programs place their windows with PlacerFenetre. They differ in where the work area
// comes from (Tavrin: the user's screen-area choice read at start-up; Parlex: the system
// work area) and in a few placement modes (Parlex adds modes 5 to 7 and centres without the
// integer division). Each program states its rules once at start-up with
// DefinirReglesPlacement; the shared windows (file dialog, language list, message box) then
// place themselves by the rules of the program they run in.
#include <cstdint>
#include <optional>

class QWidget;
namespace platform {
class Form;
}

// A rectangle of the screen in twips.
struct ZoneEcran {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool operator==(const ZoneEcran&) const = default;
};

// The program's screen-area state.
struct EtatEspaceEcran {
    // 1 the physical screen, 2 the system work area, 3 the custom area; 0 (not yet chosen)
    // acts as 2.
    int16_t ModeEspaceEcran = 0;
    // The custom area.
    ZoneEcran ZonePerso;
    // The area windows are placed in, computed once at start-up from the mode. While its
    // width or height is 0 (not computed yet) windows are placed in the system work area.
    ZoneEcran ZoneTravail;
};
EtatEspaceEcran& EspaceEcran();

enum class ReglesPlacement : int16_t {
    Tavrin, // modes 0 to 3; centring rounds then divides with truncation
    Parlex, // also modes 5, 6 and 7 of sizable windows; centring divides exactly
};
void DefinirReglesPlacement(ReglesPlacement regles);
ReglesPlacement ReglesPlacementCourantes();

// The geometry a window takes in the work area Z (all in twips), or nothing when it stays
// as it is. Fenetre is its present geometry; Redimensionnable tells a sizable border from a
// fixed one. Modes of a fixed window: 1 top-left corner, 2 bottom-right corner, any other
// value centred. Modes of a sizable window: 3 keeps its size (or takes W, H when above 0)
// and is centred; Parlex's 5, 6 and 7 put it beside and under a given margin when the work
// area has room for it; any other value fills the work area. A result that cannot be a
// window's geometry (not finite, beyond the 32-bit range) gives nothing.
std::optional<ZoneEcran> CalculerPlacement(const ZoneEcran& Fenetre, bool Redimensionnable, int16_t mode, double W,
                                           double H, const ZoneEcran& Z, ReglesPlacement regles);

// Places a loaded window in the work area (EspaceEcran().ZoneTravail) by the program's
// rules. A minimised or maximised window is left alone; so is a window whose placement
// cannot be computed: placing never stops the program.
void PlacerFenetre(platform::Form& Fenetre, int16_t mode, double W, double H);

// The work area windows are placed in right now: ZoneTravail, or the system work area while
// ZoneTravail is not computed.
ZoneEcran ZonePlacement();

// Fixed border: a window whose size the user cannot change (its minimum and maximum sizes
// are equal). FixerTaille gives a window a fixed size in twips.
bool FenetreRedimensionnable(const QWidget& fenetre);
void FixerTaille(QWidget& fenetre, double largeur, double hauteur);
