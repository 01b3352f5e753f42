// The File menu's document commands and the project information, as the main window
// offers them.
#include "editor/tavrin.h"

#include "editor/edition_canevas.h"

#include "model/document_tvd.h"
#include "model/info_projet_form.h"

#include <QAction>

bool Tavrin::DateAuto() const { return M_EditionInfosDateAuto->isChecked(); }

bool Tavrin::Lecture_TVD(const QString& Fichier)
{
    const bool lu = ::Lecture_TVD(Doc, Catalogue, Fichier, &Vue);
    if (lu) {
        ResetUndo();
        DefinirModifie(false);
    }
    ImageADJ();
    return lu;
}

bool Tavrin::LireDocument(const QString& Fichier) { return Lecture_TVD(Fichier); }

void Tavrin::MontrerInfoProjet()
{
    // One dialog, hidden between uses, so its choice of comment stays.
    if (!infoProjet_) {
        infoProjet_ = std::make_unique<InfoProjet>();
        connect(infoProjet_.get(), &InfoProjet::DocumentModifie, this, [this] { DefinirModifie(true); });
    }
    infoProjet_->show1(Doc);
}

// An object picked on the canvas, or a set being moved, is out of the document until it
// is dropped: it is put back first, so a save holds it and a new document never receives
// an object of the old one.
void Tavrin::Menu_FichierNouveau_Click()
{
    Edition->ReposerEnCours();
    CommandeNouveau(*this);
}

void Tavrin::Menu_FichierOuvrir_Click()
{
    Edition->ReposerEnCours();
    CommandeOuvrir(*this);
}

void Tavrin::Menu_FichierEnregistrer_Click()
{
    Edition->ReposerEnCours();
    CommandeEnregistrer(*this);
}

void Tavrin::Menu_FichierEnregistrerSous_Click()
{
    Edition->ReposerEnCours();
    CommandeEnregistrerSous(*this);
}

void Tavrin::Menu_FichierEnregistrerAncien2_Click()
{
    Edition->ReposerEnCours();
    CommandeEnregistrerAncien(*this, 2);
}

void Tavrin::Menu_FichierEnregistrerAncien_Click()
{
    Edition->ReposerEnCours();
    CommandeEnregistrerAncien(*this, 1);
}
void Tavrin::M_EditionInfos_Click()
{
    MontrerInfoProjet();
    // Copper texts linked to a project field show the new texts.
    ImageADJ();
}
