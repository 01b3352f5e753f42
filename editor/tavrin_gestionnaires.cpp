// The File menu's two file managers and what they ask of the main window.
#include "editor/tavrin.h"

#include "language/select_file.h"
#include "model/bibliotheque_tvt.h"

#include <QAction>
#include <QListWidget>

void Tavrin::ConnecterGestionnaires()
{
    if (auto* a = Ctl<QAction>(QStringLiteral("Menu_FichierGestionnaire"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] { Menu_FichierGestionnaire_Click(); });
    }
    if (auto* a = Ctl<QAction>(QStringLiteral("Menu_FichierGestionnaireTVT"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] { Menu_FichierGestionnaireTVT_Click(); });
    }
}

void Tavrin::Menu_FichierGestionnaire_Click()
{
    if (!FenGestionnaire)
        FenGestionnaire = std::make_unique<Gestionnaire>(*this);
    FenGestionnaire->Show(false);
}

void Tavrin::Menu_FichierGestionnaireTVT_Click()
{
    if (!FenGestionnaireTVT)
        FenGestionnaireTVT = std::make_unique<GestionnaireTVT>(*this);
    FenGestionnaireTVT->Show(false);
}

bool Tavrin::CircuitAPerdre()
{
    // The managers are modeless: the canvas may hold a picked object or a moved set. Its
    // drop would change the document, so it counts as work to lose; it is put back only
    // when the opening goes ahead (OuvrirDocumentGestionnaire), never on a No.
    return Edition->TientDesObjets() || (!Doc.EstVide() && Modifie());
}

bool Tavrin::OuvrirDocumentGestionnaire(const QString& Fichier)
{
    Edition->ReposerEnCours();
    if (!Lecture_TVD(Fichier))
        return false;
    // The caption names the document that a Save would now write.
    SetCaption(CaptionDocument(Fichier));
    return true;
}

void Tavrin::Menu_FichierOuvrirTVT_Click()
{
    const QString Fichier = Select_File::SFichier(1, QStringLiteral("*.tvt"));
    // A cancelled dialog gives an empty text: nothing is opened.
    if (!Fichier.isEmpty())
        OuvrirBibliothequeGestionnaire(Fichier);
}

void Tavrin::OuvrirBibliothequeGestionnaire(const QString& Fichier)
{
    OuvrirFichierTVT(Catalogue, Fichier);
    // The placing panel learns the new categories; the lists' handlers stay shut meanwhile
    // and run again only in the placing mode, so another mode's state is left alone.
    AUT_MC_ListeCateg_Click = false;
    AUT_MC_ListeID_Click = false;
    for (const auto& t : Catalogue.ListeTypesCompo) {
        const QString& categ = Vue.LangueAnglaise ? t->Categ_Alias : t->Categ;
        if (MC_ListeCateg->findItems(categ, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
            MC_ListeCateg->addItem(categ);
    }
    // The first category, its types, and its first type as the one to place, whatever the
    // mode: the type list always belongs to the category shown, and the type placed to the
    // entry selected.
    if (MC_ListeCateg->count() > 0)
        MC_ListeCateg->setCurrentRow(0);
    RemplirListeID();
    if (auto type = TypeDesListes())
        TypeCompoCourant = type;
    AUT_MC_ListeCateg_Click = true;
    AUT_MC_ListeID_Click = true;
    if (ModeSouris == 2)
        MC_ListeCateg_Click();
}
