// The File menu's HTML dossier and what the wizard sees of the main window.
#include "editor/tavrin.h"

#include "dossier/dossier_html.h"
#include "editor/edition_canevas.h"
#include "editor/hote_sorties_tavrin.h"

#include <QAction>
#include <QObject>

// The wizard's host and the owner of its window. A child of the main window, so both go
// with it.
class PassageDossier : public QObject, public SortiesTavrin {
public:
    explicit PassageDossier(Tavrin& t) : QObject(&t), SortiesTavrin(t) {}

    DossierHTML& Fenetre()
    {
        if (!fenetre_)
            fenetre_ = std::make_unique<DossierHTML>(*this);
        return *fenetre_;
    }

private:
    std::unique_ptr<DossierHTML> fenetre_;
};

void Tavrin::ConnecterDossier()
{
    PassageDossierHTML = new PassageDossier(*this);
    if (auto* a = Ctl<QAction>(QStringLiteral("Menu_FichierEnregistrerHTML"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] { Menu_FichierEnregistrerHTML_Click(); });
    }
}

DossierHTML& Tavrin::FenetreDossierHTML() { return PassageDossierHTML->Fenetre(); }

void Tavrin::Menu_FichierEnregistrerHTML_Click()
{
    // The dossier publishes the board the user sees: what the canvas holds goes back first.
    Edition->ReposerEnCours();
    // The wizard offers the document's name as the root of the file names when none is stored.
    FenetreDossierHTML().show1();
}
