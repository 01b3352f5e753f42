#pragma once
// The arithmetic of canvas editing, kept apart from the window so it can be checked on its
// own: the pointer snapped to the grid, the position read-out, the next reference of
// automatic numbering, the turning steps of the mouse and the display of a pad-size
// coefficient.
#include <QString>
#include <cstdint>

struct EtatVue;

// The pointer turned into a grid node of the board.
struct PointGrille {
    float X = 0, Y = 0;   // the pointer in canvas pixels, clamped to the drawn board
    int16_t RX = 0;       // offset of the node from the grid origin, mil
    int16_t RY = 0;
    int16_t GX = 0;       // the node itself (grid origin + offset), mil
    int16_t GY = 0;
    int32_t PX = 0;       // the node's canvas pixel
    int32_t PY = 0;
};

// Snaps the pointer (X, Y in canvas pixels) to the nearest grid node of Vue's grid, the
// view origin being (VX, VY) mil. X and Y above LargeurImage / HauteurImage count as on
// that edge; there is no lower bound. A half step goes to the higher node. False when the
// node (index, offset or point) would leave the 16-bit range, or when the zoom or the
// pitch is not a positive number: such a pointer is ignored, never wrapped.
bool CalculerPointGrille(float X, float Y, const EtatVue& Vue, int32_t VX, int32_t VY, PointGrille& P);

// The position label: the offsets from the grid origin in mil, then in millimetres, e.g.
// " 01050 *  00000 ( 026.67 x  000.00 mm)"; a negative number shows "-" where a positive
// one shows a blank. The decimal separator is the user's locale's.
QString TextePosition(int16_t RX, int16_t RY);

// A number padded with zeros to at least Entiers integer digits and Decimales decimals,
// preceded by a blank when it is positive or zero and by "-" when it is negative (the
// two-section patterns " 00000;-00000" and " 000.00;-000.00").
QString FormatSigne(double Valeur, int Entiers, int Decimales);

// The reference that follows Ref in automatic numbering: the trailing run of digits plus
// one (without leading zeros), or 2 after a reference that ends in no digit: R1 -> R2,
// R9 -> R10, R007 -> R8, U1A -> U1A2, 12 -> 13. Runs of any length are counted in
// decimal, so a long run never overflows (R99999999999 -> R100000000000). An empty
// reference stays empty.
QString RefSuivanteTexte(const QString& Ref);

// The turning step of a click with the keys Shift (1), Ctrl (2), Alt (4) held: 90 degrees,
// 45 with Ctrl, 1 with Alt (Alt wins), negative with Shift.
int16_t PasRotation(int16_t Shift);
// The next angle of a component to place: angle + Pas, brought once into 0..360 (360
// stays 360: 270 + 90 shows "360").
int16_t AngleTourneComposant(int16_t Angle, int16_t Pas);
// The next angle of a copper text: (angle + Pas) modulo 360 with the sign of the sum
// (0 - 90 gives -90).
int16_t AngleTourneTexte(int16_t Angle, int16_t Pas);

// A pad-size coefficient in per mille as the panels show it: the percentage with one
// decimal and no leading zero ("###.0"), followed by "%": 1000 -> "100.0%", 125 ->
// "12.5%", 5 -> ".5%"; the decimal separator is the user's locale's.
QString TexteCoefPast(int32_t CoefPast);
