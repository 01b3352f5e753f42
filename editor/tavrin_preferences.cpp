// The View menu's colour-preferences and screen-area commands, and the adapter through
// which the preferences dialog (managers/) reaches the main window.
#include "editor/tavrin.h"
#include "managers/espace_ecran_dialogue.h"
#include "managers/fenetre_preferences.h"
#include "managers/pref_couleurs.h"
#include "platform/surface.h"

#include <QAction>
#include <QObject>

namespace {

// Lives as a child of the window, so the registration ends with the window.
class AdaptateurPreferences : public QObject, public FenetrePreferences {
public:
    // Constructing the adapter registers it as the current preferences window, so creating it is
    // enough; its window parent keeps it alive and destroys it.
    explicit AdaptateurPreferences(Tavrin* t) : QObject(t), t_(t) { DefinirFenetrePreferences(this); }
    ~AdaptateurPreferences() override
    {
        // Clears the registration only while it still points here, so a later adapter's
        // registration survives this one's destruction.
        if (FenetrePreferencesCourante() == this)
            DefinirFenetrePreferences(nullptr);
    }
    EtatVue& VuePreferences() override { return t_->Vue; }
    void AppliquerPreferences() override
    {
        // The colour preference at index 20 becomes the canvas background; the labels and image
        // follow, and Dess redraws last so it uses the new settings.
        t_->ImagePCB->surface().BackColor = t_->Vue.CouleursPref[20];
        t_->LabelLayerADJCoul();
        t_->LabelZoomADJ();
        t_->ImageADJ();
        t_->LabelGrilleADJ();
        t_->LabelGrilleADJ2();
        t_->Dess();
    }
    // A grid step change only needs the two grid labels and a redraw, not the colour updates.
    void AppliquerPasGrille() override
    {
        t_->LabelGrilleADJ();
        t_->LabelGrilleADJ2();
        t_->Dess();
    }

private:
    Tavrin* t_;
};

} // namespace

void Tavrin::Menu_AffichageCouleurs_Click() { PrefCouleurs::show1(); }

void Tavrin::Menu_AffichageEcran_Click() { FenetreEspaceEcran::SetWorkArea(); }

void Tavrin::ConnecterPreferences()
{
    // The pointer is not kept: ownership goes to the window as the QObject parent.
    new AdaptateurPreferences(this);
    const std::pair<const char*, void (Tavrin::*)()> commandes[] = {
        {"Menu_AffichageCouleurs", &Tavrin::Menu_AffichageCouleurs_Click},
        {"Menu_AffichageEcran", &Tavrin::Menu_AffichageEcran_Click},
    };
    // An action missing from the form is skipped; each one found is enabled and bound to its
    // handler through the member pointer.
    for (const auto& [nom, handler] : commandes) {
        QAction* a = Ctl<QAction>(QString::fromLatin1(nom));
        if (!a)
            continue;
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this, h = handler] { (this->*h)(); });
    }
}
