// The main window's Undo command and the refresh of the libraries in use.
#include "editor/tavrin.h"

#include "editor/annulation.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "model/rafraichir_bibliotheques.h"
#include "platform/app.h"
#include "platform/surface.h"

#include <QListWidget>

void Tavrin::M_EditionUndo_Click()
{
    if (UndoRefuse(ModeSouris, EtatSouris)) {
        Mess::Montrer(LNG_GetMsg("Tavrin", "UndoCommande"), 0, QStringLiteral("Tavrin"));
        return;
    }
    if (!AnnulerDerniereOperation(Doc, Undo)) {
        Mess::Montrer(LNG_GetMsg("Tavrin", "Undo"), 0, QStringLiteral("Tavrin"));
        return;
    }
    // Even a swap back to the saved state counts as a change.
    DefinirModifie(true);
    Dess();
}

void Tavrin::Menu_FichierActuTVT_Click()
{
    ImagePCB->surface().Cls();
    ImagePCB->Refresh();
    platform::doEvents();

    UtilisateursTypes utilisateurs { Doc.ListeComposants, Undo.Liste_CompoAncien, PressePapierComposants,
                                     &DeplacementComposants, TypeCompoCourant, CompoCourant };
    const BilanRafraichissement bilan = RafraichirBibliotheques(Catalogue, utilisateurs, Vue.LangueAnglaise);

    // The placing panel's lists follow the types now loaded; the handlers stay shut while
    // they are rebuilt.
    AUT_MC_ListeCateg_Click = false;
    AUT_MC_ListeID_Click = false;
    const bool anglaise = Vue.LangueAnglaise;
    int choisie = MC_ListeCateg->currentRow();
    while (MC_ListeCateg->count() > NbCategoriesDAT)
        delete MC_ListeCateg->takeItem(MC_ListeCateg->count() - 1);
    for (const auto& t : Catalogue.ListeTypesCompo) {
        const QString& categ = anglaise ? t->Categ_Alias : t->Categ;
        if (MC_ListeCateg->findItems(categ, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
            MC_ListeCateg->addItem(categ);
    }
    if (choisie < 0)
        choisie = 0;
    if (choisie >= MC_ListeCateg->count())
        choisie = MC_ListeCateg->count() - 1;
    MC_ListeCateg->setCurrentRow(choisie);
    MC_ListeID->clear();
    const QListWidgetItem* categorie = MC_ListeCateg->currentItem();
    if (categorie) {
        for (const auto& t : Catalogue.ListeTypesCompo)
            if ((anglaise ? t->Categ_Alias : t->Categ) == categorie->text())
                MC_ListeID->addItem(anglaise ? t->ID_Alias : t->ID);
    }
    if (MC_ListeID->count() > 0)
        MC_ListeID->setCurrentRow(0);
    AUT_MC_ListeCateg_Click = true;
    AUT_MC_ListeID_Click = true;

    Mess::Montrer(bilan.Message, 0, QStringLiteral("Tavrin"));
    Dess();
    // The type being placed follows the refreshed lists.
    if (ModeSouris == 2) {
        MC_ListeCateg_Click();
        MC_ListeID_Click();
    }
}
