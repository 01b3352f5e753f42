// The 3D commands of the View and File menus.
#include "editor/tavrin.h"

#include "editor/edition_canevas.h"

#include "view3d/export3d.h"
#include "view3d/vue3d_circuit.h"

#include <QAction>

void Tavrin::ConnecterVue3D()
{
    const std::pair<const char*, void (Tavrin::*)()> entrees[] = {
        { "Menu_AffichageVue3D", &Tavrin::Menu_AffichageVue3D_Click },
        { "Menu_FichierEnregistrer3D2", &Tavrin::Menu_FichierEnregistrer3D2_Click },
        { "Menu_FichierEnregistrer3D", &Tavrin::Menu_FichierEnregistrer3D_Click },
    };
    for (const auto& [nom, handler] : entrees)
        if (auto* a = Ctl<QAction>(QString::fromLatin1(nom))) {
            a->setEnabled(true);
            connect(a, &QAction::triggered, this, [this, h = handler] { (this->*h)(); });
        }
}

// The 3D view and exports see the board as the user sees it: an object picked on the
// canvas or a set being moved goes back into the document first, as for a save.
void Tavrin::Menu_AffichageVue3D_Click()
{
    Edition->ReposerEnCours();
    AfficherCircuit3D(Doc);
}

void Tavrin::Menu_FichierEnregistrer3D2_Click()
{
    Edition->ReposerEnCours();
    ExporterSTLCircuit(Doc);
}

void Tavrin::Menu_FichierEnregistrer3D_Click()
{
    Edition->ReposerEnCours();
    Exporter3DGCircuit(Doc);
}
