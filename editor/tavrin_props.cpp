// The pointer mode's Shift-click: the picked object's property dialog, on the object where
// it lies in the document.
#include "editor/tavrin.h"

#include "editor/props.h"
#include "editor/selection_logique.h"

void Tavrin::ProprietesObjet(int16_t Button, int16_t GX, int16_t GY)
{
    std::shared_ptr<Piste> piste;
    std::shared_ptr<Composant> compo;
    std::shared_ptr<TexteCuivre> texte;
    if (Button == 1) {
        const int i = PisteTouchee(Doc.ListePistes, Vue, Vue.ToleranceSelection, GX, GY);
        if (i >= 0)
            piste = Doc.ListePistes[size_t(i)];
    }
    if (!piste) {
        // Any distance; the ends of stretchable components play no part here.
        const ObjetProche o = ComposantOuTexteLePlusProche(Doc.ListeComposants, Doc.ListeTextesCuivre, Vue, GX, GY);
        if (o.Composant >= 0)
            compo = Doc.ListeComposants[size_t(o.Composant)];
        else if (o.Texte >= 0)
            texte = Doc.ListeTextesCuivre[size_t(o.Texte)];
    }
    if (!piste && !compo && !texte) {
        AfficherEtat();
        return;
    }
    // The dialogs open at the main window's top-left corner.
    float gauche = float(Left()), haut = float(Top());
    ResetUndo();
    if (piste) {
        PisteCourante = piste;
        Undo.NoterRetrait(std::make_shared<Piste>(piste->CreerCopie()));
        piste->Selected = true;
        Dess();
        Props::Instance().Piste(*piste, gauche, haut);
        piste->Selected = false;
        Undo.NoterAjout(piste);
    } else if (compo) {
        CompoCourant = compo;
        Undo.NoterRetrait(std::make_shared<Composant>(compo->CreerCopie()));
        compo->Selected = true;
        Dess();
        Props::Instance().Composant(*compo, gauche, haut);
        compo->Selected = false;
        Undo.NoterAjout(compo);
    } else {
        TexteCuivreCourant = texte;
        Undo.NoterRetrait(std::make_shared<TexteCuivre>(texte->CreerCopie()));
        texte->Selected = true;
        Dess();
        EditeTexteCuivre(*texte);
        texte->Selected = false;
        Undo.NoterAjout(texte);
    }
    // The window's current objects are the ghosts and picks of the other modes and
    // states: left pointing at a document object, the next placing or track drawing
    // would write into it.
    PisteCourante = std::make_shared<Piste>();
    CompoCourant = std::make_shared<Composant>();
    TexteCuivreCourant = std::make_shared<TexteCuivre>();
    Dess();
    AfficherEtat();
}
