#pragma once
// A dossier wizard on a document of its own, with the shipped English texts loaded.
#include "dossier/dossier_html.h"
#include "dossier/hote_dossier.h"
#include "language/lng_module.h"
#include "model/document.h"
#include "model/etat_vue.h"
#include "platform/surface.h"
#include "tests/support/hote_dossier_essai.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <memory>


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
