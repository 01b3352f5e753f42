#pragma once
// Arithmetic on the values the program keeps in single precision: the zoom and the scales,
// a turn's cosine and sine, the 3D projection's factors. Where such a value meets whole
// numbers the result is itself a single, each step rounded to a float in the order written.
// A result on an exact half of the float grid then rounds as that float does: 50 x 0.09f is
// 4.5f (drawn in column 4, halves to even), while the double product 4.50000018 would give 5.
// The operands are taken as float parameters so that no double slips into the expression.

#include <cstdint>

// a x b.
inline float ProduitSimple(float a, float b) { return a * b; }

// a / b.
inline float QuotientSimple(float a, float b) { return a / b; }

// a + b.
inline float SommeSimple(float a, float b) { return a + b; }

// Whole mil from an origin times the single zoom: the pixel of the canvas at which a node,
// a guide, the board or a selection is drawn, one product for all so that they agree.
inline float DecalageZoome(int32_t mil, int32_t origine, float zoom)
{
    return ProduitSimple(float(mil - origine), zoom);
}

// a x c + o - b x s, in that order: a point (a, b) turned by the cosine c and sine s, then
// moved by o. The turn of a point about a centre is TourneSimple(x, c, y, s) for x and
// TourneSimple(y, c, -x, s) for y; a component places its local points the same way.
inline float TourneSimple(float a, float c, float b, float s, float o = 0.0f)
{
    const float ac = a * c;
    const float bs = b * s;
    const float placee = ac + o;
    return placee - bs;
}
