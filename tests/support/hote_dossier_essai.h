#pragma once
// A main window as the dossier sees it, for the tests and the benchmarks: the document, the
// view and the libraries are plain members, and every call it receives is recorded or ignored.
#include "dossier/hote_dossier.h"
#include "model/document.h"
#include "model/etat_vue.h"
#include "platform/surface.h"

#include <vector>

class HoteEssai : public HoteDossier {
public:
    Document& DocumentSorties() override { return Doc; }
    EtatVue& VueSorties() override { return Vue; }
    VuePrincipale VueAffichee() const override { return {}; }
    const platform::Surface& Canevas() const override { return Canevas_; }
    void Dess() override {}
    void BilanTypon(bool& CU1, bool& CU2, bool& CU1PM, bool& CU2PM) const override
    {
        CU1 = CU2 = CuivreDesDeuxFaces;
        CU1PM = CU2PM = false;
    }
    void DefinirModifie(bool modifie) override
    {
        Doc.Modifie = modifie;
        ++Marquages;
    }
    const std::vector<NomFichierTVT>& BibliothequesOuvertes() const override { return Ouvertes; }
    QString VersionProgramme() const override { return QStringLiteral("V4.29"); }
    Document Doc;
    EtatVue Vue;
    std::vector<NomFichierTVT> Ouvertes;
    int Marquages = 0;
    bool CuivreDesDeuxFaces = false; // what BilanTypon answers for both faces' copper
    platform::Surface Canevas_ {16, 16};
};
