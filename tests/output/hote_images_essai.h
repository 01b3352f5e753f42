#pragma once
// A stand-in for the main window of the image exports: a document, a view and a canvas,
// recording the redraws it is asked for.
#include "model/document.h"
#include "model/etat_vue.h"
#include "output/hote_images.h"
#include "platform/surface.h"

class HoteImagesEssai : public HoteImages {
public:
    Document Doc;
    EtatVue Vue;
    VuePrincipale Fenetre;
    platform::Surface Ecran { 64, 48 };
    int Redessins = 0;
    bool CU1 = true, CU2 = true, CU1PM = false, CU2PM = false;

    const Document& DocumentOuvert() const override { return Doc; }
    EtatVue& VueCourante() override { return Vue; }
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
