#pragma once
// The coefficient block shared by the dialogs that set a pad-size coefficient: the preview
// of a pad at the chosen size beside one at 100 %, the picture of a thumbwheel, and the
// drag of a thumbwheel turned into steps.
#include <QColor>
#include <cstdint>

namespace platform { class Surface; }

// Clears S to the background and draws the pad at Coef (per mille) beside a pad at 100 %,
// with Z pixels per mil. An enlarging coefficient shows an 80-mil pad with a 26-mil hole,
// a reducing one a pad three times as large, so that the change stays visible.
void DessinerExempleCoef(platform::Surface& S, const QColor& Fond, double Z, int16_t Coef);

// Clears S to the background and paints a thumbwheel: the ridges of a cylinder seen from
// the side, inside an octagonal frame.
void PeindreMolette(platform::Surface& S, const QColor& Fond);

// One thumbwheel's drag: the pointer's last vertical position over it and the movement
// not yet turned into steps.
struct MoletteCoef {
    int32_t DernierY = 0;
    int32_t Reste = 0;
    // A move of the pointer to Y (pixels) with the buttons Button held: with the left
    // button alone, every PasGlissement pixels upward give one step (downward, minus one);
    // the remainder is kept. Returns the whole steps (0 for none); the last position is
    // updated in every case.
    int64_t Glisser(int16_t Button, float Y, int16_t PasGlissement);
};
