#pragma once
// The macro-track generator's arithmetic: the inductance of a square spiral, the strand
// counts of a meander, and the three generators that turn typed values into tracks (a
// spiral inductance, a resistive meander, a pair of capacitor plates). Everything here is
// a plain function of its inputs: the dialog (managers/macro_edit.h) reads its fields into
// the input structures, and hands the tracks to the main window's clipboard.
//
// Board lengths are in mil (1 mm = 39.3700787401575 mil, 1 mil = 0.0254 mm), copper
// thickness in micrometres; the copper resistivity constant 0.0172 makes a square of copper
// t micrometres thick 0.0172 / t ohm.
#include "language/nombres.h"
#include "model/piste.h"

#include <QString>
#include <cstdint>
#include <vector>

// The three texts problems are reported with (section "MacroEdit" of the language file).
struct MessagesMacro {
    QString TropGrand; // err_TropGrand
    QString TropPetit; // err_TropPetit
    QString Negatif;   // err_Negatif: zero, negative or not a number
};

// What a generator gives back. With problems (one per line, each the field's letter then
// its message) nothing is built; otherwise the tracks, with their nodes relative to the
// generator's own origin, and for the spiral the text telling the user what it builds.
struct ResultatMacro {
    QString Problemes;
    QString Information;
    std::vector<Piste> Pistes;
    bool Reussi() const { return Problemes.isEmpty(); }
};

// The sizes, in mil, of the spiral GenererSpirale builds with n turns of a track E mil
// wide and turns D mil apart: its track width (E rounded), the outer size (across the
// outer edges of the last turn) and the inner size (across the inner edges of the first).
struct DimensionsSpirale {
    double Largeur = 0;
    double Exterieur = 0;
    double Interieur = 0;
};
DimensionsSpirale DimensionsSpiraleConstruite(int16_t n, double E, double D);
// Inductance, in microhenry, of that spiral, by the modified Wheeler formula for square
// planar spirals on its outer and inner sizes. 0 for fewer than one turn.
double CalculInductance(int16_t n, double E, double D);
// True when n is even.
bool EstPair(int16_t n);
// A whole number of meander strands at most x (NbBrinsInf) or above x (NbBrinsSup) that
// suits the connection placement: 1 (opposite corners) an odd count of at least 3; 2 (same
// side) and 4 (one corner) an even count of at least 2; 3 (middle of opposite sides) any
// count of at least 2; any other placement the bare count. Counts beyond 16 bits saturate.
int16_t NbBrinsInf(double x, int16_t placement);
int16_t NbBrinsSup(double x, int16_t placement);

// ---- Macro 1: square spiral inductance ----------------------------------------------
struct EntreeSpirale {
    double L = 0;    // wanted inductance, microhenry
    double Rmax = 0; // largest resistance allowed, ohm
    double E = 0;    // smallest track width, in mil or mm
    double D = 0;    // smallest spacing, in mil or mm
    double CU = 0;   // copper thickness, micrometre
    bool UniteMM = false;
    int16_t Face = 1;
};
// The spiral whose inductance is as close below L as whole mils allow, widened until its
// resistance is at most Rmax: one track of 4n + 2 nodes around the origin.
ResultatMacro GenererSpirale(const EntreeSpirale& e, const MessagesMacro& m);

// ---- Macro 2: resistive meander -----------------------------------------------------
struct EntreeMeandre {
    double R = 0;      // wanted resistance, ohm
    double E = 0;      // track width, in mil or mm
    double D = 0;      // spacing, in mil or mm
    double CU = 0;     // copper thickness, micrometre
    double TX = 0;     // overall size along X (mode 1), in mil or mm
    double TY = 0;     // overall size along Y (mode 1), in mil or mm
    double n = 0;      // ratio TX / TY (mode 2)
    int16_t Mode = 1;  // 1: size kept, width computed; 2: width kept, size computed
    int16_t Placement = 1; // where the ends lie, 1 to 4
    bool UniteMM = false;
    int16_t TailleX = 0, TailleY = 0; // the board's size, mil
    int16_t Face = 1;
};
// One track folded into k strands, one corner at the origin, x from 0 to TX, y from 0 to TY.
ResultatMacro GenererMeandre(const EntreeMeandre& e, const MessagesMacro& m);

// ---- Macro 3: capacitor plates ------------------------------------------------------
struct EntreeCondensateur {
    int16_t Epaisseur = 1;   // 1: 1.6 mm, 2: 0.8 mm, 3: EpaisseurAutre
    double EpaisseurAutre = 0; // in mil or mm
    int16_t Permittivite = 1; // 1: 5, 2: 2.1, 3: PermittiviteAutre
    double PermittiviteAutre = 0;
    double C = 0;            // wanted capacitance, picofarad
    bool LargeurDonnee = true; // true: X given; false: the ratio X / Y given
    double X = 0;            // plate width, in mil or mm
    double RapportXY = 0;    // X / Y
    bool UniteMM = false;
};
// Two identical plates, face 1 then face 2, each one track of 24 nodes centred on the
// origin whose 11 overlapping strokes fill the plate with copper.
ResultatMacro GenererCondensateur(const EntreeCondensateur& e, const MessagesMacro& m);
