#pragma once
// What the component-type editor needs of the main window. The main window implements it
// and hands it to the editor when it creates it; the editor never sees the main window.
#include "model/etat_vue.h"

class HoteTypeCompoEdit {
public:
    virtual ~HoteTypeCompoEdit() = default;
    // The main window's view state: the screen scale at zoom 1 (CoefZoom1), the displayed
    // grid pitch and the colour table, which the editor's three views draw with.
    virtual const EtatVue& VueHote() const = 0;
};
