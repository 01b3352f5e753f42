// The editor's Measure menu: advice on measuring a real component, and the printed page of
// rulers and protractor to measure it with.
#include "typeeditor/type_compo_edit.h"

#include "language/lng_module.h"
#include "language/mess.h"
#include "output/apercu_papier.h"
#include "output/liste_imprimantes.h"
#include "platform/printer.h"
#include "typeeditor/regle_impr.h"
#include "typeeditor/regles_mesure.h"

#include <QComboBox>
#include <QRadioButton>

RegleImpr& TypeCompoEdit::DialogueRegles()
{
    if (!regleImpr_)
        regleImpr_ = std::make_unique<RegleImpr>();
    return *regleImpr_;
}

void TypeCompoEdit::M_MesureConseil_Click()
{
    Mess::Montrer(LNG_GetMsg("TypeCompoEdit", "MesureConseilMsg"), 0, LNG_GetMsg("TypeCompoEdit", "MesureConseilTitre"));
}

void TypeCompoEdit::M_MesureImprimer_Click()
{
    RegleImpr& d = DialogueRegles();
    d.Load();
    RemplirListeImprimantes(*d.ChoixImpr);
    d.Tag.clear();
    d.Show(true);
    if (d.Tag != QLatin1String("OK"))
        return;
    platform::Printer& p = ImprimanteProgramme();
    // No printer to choose, or one that has gone meanwhile: said, nothing printed.
    if (d.ChoixImpr->currentIndex() < 0 || !p.setCurrentPrinter(d.ChoixImpr->currentText())) {
        Mess::Montrer(LNG_GetMsg("Tavrin", "ImprimerErreurMsg2"), 0, LNG_GetMsg("Tavrin", "ImprimerErreurTitre"));
        return;
    }
    if (!PreparerFichierPdf(p))
        return;
    p.setDocName(d.Caption());
    // A printer that cannot start gets nothing drawn.
    if (p.StartDoc()) {
        DessinReglesImprimante dessin(p);
        DessinerRegles(dessin, dessin.Zone(), d.ImpCoul->isChecked());
    }
    if (!p.EndDoc())
        SignalerEchecImpression(p.failure(), QStringLiteral("TypImpr"));
}
