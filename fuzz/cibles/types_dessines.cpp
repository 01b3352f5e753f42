// Library types drawn: every type a library gives is drawn in the three views of the
// placing panel and, placed as a component, on a canvas.
#include "fuzz/cibles.h"

#include "model/bibliotheque_tvt.h"
#include "model/composant.h"
#include "model/etat_vue.h"
#include "platform/surface.h"

CIBLE_FUZZ(types_dessines)
{
    const QString chemin = fuzz::EcrireFichier(fuzz::NomBibliotheque(octets), octets);
    ListeTypesT types;
    EtatLectureTVT etat;
    if (!fuzz::LireBibliotheque(chemin, types, etat))
        return {};
    static platform::Surface face(160, 120), dessous(160, 120), gauche(160, 120), canevas(200, 150);
    EtatVue vue;
    vue.FenetreXMin = -2000;
    vue.FenetreXMax = 2000;
    vue.FenetreYMin = -1500;
    vue.FenetreYMax = 1500;
    vue.OrigineVueX = -2000;
    vue.OrigineVueY = -1500;
    vue.CoefZoom = 0.05f;
    for (const auto& t : types) {
        t->Dess(face, dessous, gauche, true, true, true, 0.5f,
                t->Liste_Pastille.empty() ? nullptr : &t->Liste_Pastille.front(),
                t->Liste_Solide.empty() ? nullptr : &t->Liste_Solide.front(), vue);
        Composant c;
        c.typec = t;
        c.X2 = 400;
        c.Face = int16_t(1 + types.size() % 4);
        c.SetAngle(int16_t(types.size() * 45 % 360));
        c.CalcCentreAngle();
        c.Dess(canevas, vue);
    }
    return {};
}
