#pragma once
// The main window as the output dialogs see it: a document, a view state and the face
// assessment, with the ground-plane flags chosen by the test.
#include "model/document.h"
#include "model/etat_vue.h"
#include "output/hote_sorties.h"
#include "platform/surface.h"

struct HoteEssai : HoteSorties {
    Document doc;
    EtatVue vue;
    bool pm1 = false, pm2 = false;
    int bilans = 0;
    int modifications = 0;
    void DefinirModifie(bool modifie) override { modifications += modifie ? 1 : 0; }
    Document& DocumentSorties() override { return doc; }
    EtatVue& VueSorties() override { return vue; }
    VuePrincipale VueAffichee() const override { return {}; }
    const platform::Surface& Canevas() const override { return canevas; }
    void Dess() override {}
    platform::Surface canevas {16, 16};
    void BilanTypon(bool& cu1, bool& cu2, bool& cu1pm, bool& cu2pm) const override
    {
        ++const_cast<HoteEssai*>(this)->bilans;
        cu1 = cu2 = true;
        cu1pm = pm1;
        cu2pm = pm2;
    }
};
