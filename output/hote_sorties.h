#pragma once
// What the output dialogs ask of the main window: the open document, the view state, which
// copper faces carry copper and ground-plane objects, and the modified flag.
#include "model/document.h"

#include <cstdint>
#include <vector>

struct EtatVue;

class HoteSorties {
public:
    virtual ~HoteSorties() = default;
    virtual Document& DocumentSorties() = 0;
    virtual const EtatVue& VueSorties() const = 0;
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
