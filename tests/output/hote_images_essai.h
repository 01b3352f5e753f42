#pragma once
// A stand-in for the main window of the image exports: a document, a view and a canvas,
// recording the redraws it is asked for.
#include "model/document.h"
#include "model/etat_vue.h"
#include "output/hote_sorties.h"
#include "platform/surface.h"

class HoteImagesEssai : public HoteSorties {
public:
    Document Doc;
    EtatVue Vue;
    VuePrincipale Fenetre;
    platform::Surface Ecran { 64, 48 };
    int Redessins = 0;
    bool CU1 = true, CU2 = true, CU1PM = false, CU2PM = false;

    Document& DocumentSorties() override { return Doc; }
    EtatVue& VueSorties() override { return Vue; }
    void DefinirModifie(bool) override {}
    VuePrincipale VueAffichee() const override { return Fenetre; }
    const platform::Surface& Canevas() const override { return Ecran; }
    void Dess() override { ++Redessins; }
    void BilanTypon(bool& a, bool& b, bool& c, bool& d) const override
    {
        a = CU1;
        b = CU2;
        c = CU1PM;
        d = CU2PM;
    }
};
