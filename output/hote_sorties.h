#pragma once
// What the output dialogs ask of the main window: the open document, the view state and the
// menus' check marks a picture following the view reads, the canvas and its redraw, which
// copper faces carry copper and ground-plane objects, the modified flag and the libraries the
// user opened. The main window implements it and hands itself to each output dialog; the
// dialogs never see the editor itself.
#include "model/document.h"
#include "output/image_implantation.h"

#include <cstdint>
#include <vector>

struct EtatVue;
namespace platform { class Surface; }

class HoteSorties {
public:
    virtual ~HoteSorties() = default;
    virtual Document& DocumentSorties() = 0;
    // The view state: zoom, grid, layers, colours (a placement picture following the view
    // marks the canvas free of ghosts in it).
    virtual EtatVue& VueSorties() = 0;
    // The check marks of the menus that a picture following the view reads.
    virtual VuePrincipale VueAffichee() const = 0;
    // The canvas, whose picture the screen copy takes, and its redraw.
    virtual const platform::Surface& Canevas() const = 0;
    virtual void Dess() = 0;
    virtual void BilanTypon(bool& PresenceCU1, bool& PresenceCU2, bool& PresenceCU1PM, bool& PresenceCU2PM) const = 0;
    // The document counts as modified while the File menu's Save command is enabled.
    virtual void DefinirModifie(bool modifie) = 0;
    // The libraries the user opened, in their order (none unless the window says so).
    virtual const std::vector<NomFichierTVT>& BibliothequesOuvertes() const
    {
        static const std::vector<NomFichierTVT> aucune;
        return aucune;
    }
};
