#pragma once
// What the colour and display preferences need of the main window: the view state they
// edit (colour table, screen scale, grid pitches) and the refresh that shows a change.
// The main window registers itself when it is built; managers/ never sees editor/.
#include "model/etat_vue.h"

class FenetrePreferences {
public:
    virtual ~FenetrePreferences() = default;
    // The view state the drawing members read.
    virtual EtatVue& VuePreferences() = 0;
    // After the colours or the screen scale changed: the canvas background takes colour
    // slot 20, the layer labels take their colours, the zoom and the canvas layout follow
    // the new scale, the grid labels the pitches, and the board is redrawn.
    virtual void AppliquerPreferences() = 0;
    // After the grid pitches changed alone: the grid labels and the snapping pitch follow
    // them, and the board is redrawn.
    virtual void AppliquerPasGrille() = 0;
};

// The window the preferences act on; null while there is none (the dialog then edits
// nothing but its own controls).
void DefinirFenetrePreferences(FenetrePreferences* fenetre);
FenetrePreferences* FenetrePreferencesCourante();
