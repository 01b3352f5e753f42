#pragma once
// What the output dialogs and the dossier wizard see of the main window: one host forwarding
// to it, for the objects that own those windows.
#include "dossier/hote_dossier.h"
#include "editor/tavrin.h"

class SortiesTavrin : public HoteDossier {
public:
    explicit SortiesTavrin(Tavrin& t) : T(t) {}

    Document& DocumentSorties() override { return T.Doc; }
    EtatVue& VueSorties() override { return T.Vue; }
    VuePrincipale VueAffichee() const override { return T.VueAffichee(); }
    const platform::Surface& Canevas() const override { return T.Canevas(); }
    void Dess() override { T.Dess(); }
    void BilanTypon(bool& PresenceCU1, bool& PresenceCU2, bool& PresenceCU1PM, bool& PresenceCU2PM) const override
    {
        T.BilanTypon(PresenceCU1, PresenceCU2, PresenceCU1PM, PresenceCU2PM);
    }
    void DefinirModifie(bool modifie) override { T.DefinirModifie(modifie); }
    const std::vector<NomFichierTVT>& BibliothequesOuvertes() const override { return T.Catalogue.Liste_TVT; }
    QString VersionProgramme() const override { return T.ConstStr(3); }

protected:
    Tavrin& T;
};
