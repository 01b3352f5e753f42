// The display commands of the main window: truncation of the value column, the fonts of the
// list and of the text box, and the interface language.
#include "language/choix_langue.h"
#include "language/lng_module.h"
#include "parlex/createur.h"
#include "parlex/sel_police.h"

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>

void Createur::M_Ajuster_Click()
{
    DebutAttente();
    MesurerLargeurListe();
    CalculerLargeurValeur();
    RemplirListe();
    FinAttente();
}

void Createur::M_AjusterAuto_Click()
{
    // The action has already turned its check mark over.
    if (M_AjusterAuto->isChecked())
        M_Ajuster_Click();
}

void Createur::M_AffichagePolice_Click()
{
    DebutAttente();
    ListeNom->setFont(SelPolice::Instance().Show1(ListeNom->font()));
    MajListe = true;
    MesurerLargeurListe();
    CalculerLargeurValeur();
    RemplirListe();
    MajListe = false;
    FinAttente();
}

void Createur::M_AffichagePolice2_Click() { Texte->setFont(SelPolice::Instance().Show1(Texte->font())); }

void Createur::M_LangueChanger_Click()
{
    ChoisirLangue(QStringLiteral("Parlex"), QStringLiteral("*.LNT"), false);
    DebutAttente();
    Grille.LibelleMessage = LNG_GetMsg("Createur", "TexteMessage");
    SetCaption(LNG_GetMsg("Createur", "TitreSoft2"));
    MajListe = true;
    Grille.EnteteFenetre = LNG_GetMsg("Createur", "GrilleFenetre");
    Grille.EnteteControle = LNG_GetMsg("Createur", "GrilleControle");
    Grille.EntetePropriete = LNG_GetMsg("Createur", "GrillePropriete");
    Grille.EnteteValeur = LNG_GetMsg("Createur", "GrilleValeur");
    if (Grille.ElargirAuxEntetes()) {
        CalculerLargeurs();
        RemplirListe();
    } else if (ListeNom->count() > 0) {
        ListeNom->item(0)->setText(Grille.LigneEntete());
    } else {
        ListeNom->addItem(Grille.LigneEntete());
    }
    MajListe = false;
    SetCaption(Caption() + QStringLiteral(" - 06/11/2017"));
    FinAttente();
}
