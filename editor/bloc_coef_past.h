#pragma once
// The coefficient block shared by the dialogs that set a pad-size coefficient: its value
// label, step buttons and thumbwheels, the preview of a pad at the chosen size beside one
// at 100 %, the picture of a thumbwheel, and the drag of a thumbwheel turned into steps.
#include <QColor>
#include <array>
#include <cstdint>
#include <functional>

class EtiquetteCoef;
class QObject;
class QPushButton;
class QWidget;
namespace platform { class PictureBox; class Surface; }

// The steps of the four columns, left to right.
inline constexpr std::array<int32_t, 4> PasColonnesCoef = { 1000, 100, 10, 1 };

// The height of a step button, in twips.
inline constexpr int32_t HauteurBoutonPasCoef = 330;

// Pixels per mil at zoom 1, for the preview: the main window's, or its default.
float EchelleBaseCoef();

// The block's controls, as the dialogs hold them.
struct ControlesCoef {
    EtiquetteCoef*& Valeur;
    std::array<QPushButton*, 4>& ButP;
    std::array<platform::PictureBox*, 4>& Img;
    std::array<QPushButton*, 4>& ButM;
};

// The designed rows of the block inside its parent, in twips from the top.
struct RangeesCoef {
    int32_t Valeur, Plus, Molette, Moins;
};

// Creates on Parent the value label and four columns (steps 1000, 100, 10, 1) of a plus
// button, a thumbwheel and a minus button, at their designed places; the label's double
// click goes to DoubleClic, the buttons to Ajouter(+-step) and the pointer's moves over
// wheel i to Glisser(i, button, shift, x, y). Contexte owns the connections.
void CreerControlesCoef(QWidget* Parent, QObject* Contexte, const RangeesCoef& H, const ControlesCoef& C,
                        std::function<void()> DoubleClic, std::function<void(int32_t)> Ajouter,
                        std::function<void(int, int16_t, int16_t, float, float)> Glisser);

// Clears S to the background and draws the pad at Coef (per mille) beside a pad at 100 %,
// with Z pixels per mil. An enlarging coefficient shows an 80-mil pad with a 26-mil hole,
// a reducing one a pad three times as large, so that the change stays visible.
void DessinerExempleCoef(platform::Surface& S, const QColor& Fond, float Z, int16_t Coef);

// Clears S to the background and paints a thumbwheel: the ridges of a cylinder seen from
// the side, inside an octagonal frame.
void PeindreMolette(platform::Surface& S, const QColor& Fond);
// Paints the first wheel and copies it onto the three others.
void PeindreMolettes(const std::array<platform::PictureBox*, 4>& Img, const QColor& Fond);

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

// A move over wheel Roue (0 to 3) of the four: the step it gives to the coefficient, its
// whole steps times the column's step (0 for none, or for a wheel out of range). A drag
// far beyond the range stays within 32 bits, so that it is ignored like any other step
// that leaves the range.
int32_t GlisserMolettes(std::array<MoletteCoef, 4>& Molettes, int Roue, int16_t Button, float Y,
                        int16_t PasGlissement);
