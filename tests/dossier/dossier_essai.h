#pragma once
// A dossier wizard on a document of its own, with the shipped English texts loaded.
#include "dossier/dossier_html.h"
#include "dossier/hote_dossier.h"
#include "language/lng_module.h"
#include "model/document.h"
#include "model/etat_vue.h"
#include "platform/surface.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <memory>

class HoteEssai : public HoteDossier {
public:
    Document& DocumentSorties() override { return Doc; }
    EtatVue& VueSorties() override { return Vue; }
    VuePrincipale VueAffichee() const override { return {}; }
    const platform::Surface& Canevas() const override { return Canevas_; }
    void Dess() override {}
    void BilanTypon(bool& CU1, bool& CU2, bool& CU1PM, bool& CU2PM) const override
    {
        CU1 = CU2 = CU1PM = CU2PM = false;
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
    platform::Surface Canevas_ {16, 16};
};

class DossierEssai {
public:
    explicit DossierEssai(const char* langue = "TavrinEN.LNG")
    {
        dossiers.copyShipped(QString::fromLatin1(langue));
        ChargerLangue(QDir(dossiers.program()).filePath(QString::fromLatin1(langue)));
        w = std::make_unique<DossierHTML>(hote);
        w->Load();
        // As show1 does: the settings in, every rule run once.
        w->EcrireControles(hote.Doc.DonneesDossier);
    }
    template <class T> T* C(const char* nom) const { return w->Ctl<T>(QLatin1String(nom)); }
    // The control's own Enabled state, whatever its containers'.
    bool Actif(const char* nom) const
    {
        QWidget* c = C<QWidget>(nom);
        return c && !c->testAttribute(Qt::WA_ForceDisabled);
    }

    TempFolders dossiers;
    HoteEssai hote;
    std::unique_ptr<DossierHTML> w;
};
