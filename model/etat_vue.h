#pragma once
// The view state that every drawing member reads: zoom, view origin, visible window,
// grid, layers, component texts and the colour table. One object, owned by the main
// window and passed to the drawing members, instead of module-wide variables.
#include "language/conversions.h"

#include <array>
#include <cstdint>

// Layers of LayersVisibles, in the order of the layer menu.
enum Layer : int { LayerCU1 = 0, LayerCU2 = 1, LayerSOL = 2, LayerTXT = 3 };

// Number of slots of the colour table.
constexpr int NbCouleursPref = 45;

// The defaults of the 45 colour slots (first start, and the tails older settings lack).
std::array<int32_t, NbCouleursPref> CouleursParDefaut();

struct EtatVue {
    // Canvas pixels per mil at zoom 1, and times the zoom step (1, 2, 5 or 10).
    float CoefZoom1 = 0.12f;
    float CoefZoom = 0.12f;

    // View origin and visible window, in mil.
    int16_t OrigineVueX = 0;
    int16_t OrigineVueY = 0;
    int16_t FenetreXMin = 0;
    int16_t FenetreXMax = 0;
    int16_t FenetreYMin = 0;
    int16_t FenetreYMax = 0;

    // Drawn size of the board image in the canvas, in pixels.
    int16_t LargeurImage = 0;
    int16_t HauteurImage = 0;

    // Grid: pitch, custom pitch, displayed pitch (mil) and origin.
    float PasGrille = 50.0f;
    float PasGrillePerso = 100.0f;
    float PasGrilleAff = 100.0f;
    int16_t OrigineGrilleX = 400;
    int16_t OrigineGrilleY = 400;

    // Pick tolerance in mil (0, 10, 50 or 100).
    int16_t ToleranceSelection = 50;

    // Layers shown: copper 1, copper 2, solids, texts (see Layer).
    std::array<bool, 4> LayersVisibles { true, true, true, true };
    // Components shown: 0 both faces, 1 face 1 only, 2 face 2 only.
    int16_t FaceCompoVisible = 0;

    // Component labels on the canvas.
    bool AfficherRef = true;
    bool AfficherValeur = true;
    int16_t TailleTexteCompo = 16;

    // Draw style of the outlines of components on the far face (2: dotted).
    int16_t StyleTraitSolide = 2;

    // True when no ghost or rubber band is on the canvas.
    bool FantomeEfface = true;

    // The interface language is not French: lists show the English names.
    bool LangueAnglaise = false;

    std::array<int32_t, NbCouleursPref> CouleursPref = CouleursParDefaut();
};
