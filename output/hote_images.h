#pragma once
// What the image exports need of the main window. The main window implements it and hands
// itself to each export dialog it creates; the dialogs never see the editor itself.
#include "output/image_implantation.h"

struct Document;
struct EtatVue;
namespace platform { class Surface; }

class HoteImages {
public:
    virtual ~HoteImages() = default;
    virtual const Document& DocumentOuvert() const = 0;
    // The view state: zoom, grid, layers, colours (the placement picture marks the canvas
    // free of ghosts in it).
    virtual EtatVue& VueCourante() = 0;
    // The check marks of the menus that a picture following the view reads.
    virtual VuePrincipale VueAffichee() const = 0;
    // The canvas, whose picture the screen copy takes.
    virtual const platform::Surface& Canevas() const = 0;
    // Redraws the board on the canvas.
    virtual void Dess() = 0;
    // Which copper faces carry copper and which carry objects joined to a ground plane.
    virtual void BilanTypon(bool& PresenceCU1, bool& PresenceCU2, bool& PresenceCU1PM, bool& PresenceCU2PM) const = 0;
};
