// The multiple-selection mode's presses on the canvas: selecting one object at a time or
// by rectangle, dropping the clipboard set (paste) or the move set, and turning the set
// that follows the pointer.
#include "editor/edition_canevas.h"

#include "editor/selection_logique.h"
#include "editor/tavrin.h"
#include "language/lng_module.h"
#include "platform/surface.h"

#include <QLabel>
#include <QRadioButton>
#include <utility>

void EditionCanevas::ClicSelectionMultiple(int16_t Button, int16_t Shift, const PointGrille& P)
{
    switch (T.EtatSouris) {
    case 8: ClicSelectionUn(Button, P); break;
    case 9:
        // Any button: the first corner. The second starts there too: a press with no move
        // in between (a double click, two clicks on one spot) then takes only what lies at
        // this point, not everything up to an older corner.
        T.RectSelX1 = P.GX;
        T.RectSelY1 = P.GY;
        T.RectSelX2 = P.GX;
        T.RectSelY2 = P.GY;
        T.EtatSouris = 10;
        break;
    case 10: ClicRectangle(); break;
    case 11: ClicEnsemble(false, Button, Shift); break;
    case 12: ClicEnsemble(true, Button, Shift); break;
    default: break;
    }
}

void EditionCanevas::ClicSelectionUn(int16_t Button, const PointGrille& P)
{
    // Selecting is no change of the document: no undo record, the modified flag stays.
    if (Button == 1) {
        const int i = PisteTouchee(T.Doc.ListePistes, T.Vue, T.Vue.ToleranceSelection, P.GX, P.GY);
        if (i >= 0) {
            Piste& p = *T.Doc.ListePistes[size_t(i)];
            p.Selected = !p.Selected;
            T.DessPiste(ModeCopie, p);
            return;
        }
    }
    const ObjetProche o = ComposantOuTexteLePlusProche(T.Doc.ListeComposants, T.Doc.ListeTextesCuivre, T.Vue, P.GX, P.GY);
    if (o.Composant >= 0) {
        Composant& c = *T.Doc.ListeComposants[size_t(o.Composant)];
        c.Selected = !c.Selected;
        T.DessCompo(ModeCopie, c);
    } else if (o.Texte >= 0) {
        TexteCuivre& t = *T.Doc.ListeTextesCuivre[size_t(o.Texte)];
        t.Selected = !t.Selected;
        T.DessTexteCuivre(ModeCopie, t);
    }
}

void EditionCanevas::ClicRectangle()
{
    // The rectangle the moves drew goes (its second corner is the one they recorded, not
    // this press); after a full redraw there is none to erase.
    if (!T.Vue.FantomeEfface)
        T.DessRectSelection(ModeInverse, T.RectSelX1, T.RectSelY1, T.RectSelX2, T.RectSelY2);
    T.Vue.FantomeEfface = true;
    if (T.RectSelX1 > T.RectSelX2)
        std::swap(T.RectSelX1, T.RectSelX2);
    if (T.RectSelY1 > T.RectSelY2)
        std::swap(T.RectSelY1, T.RectSelY2);
    const int16_t x1 = T.RectSelX1, y1 = T.RectSelY1, x2 = T.RectSelX2, y2 = T.RectSelY2;
    for (const auto& c : T.Doc.ListeComposants) {
        int32_t x = 0, y = 0;
        PointRectangle(*c, x, y);
        if (c->IsVisible(T.Vue) && x1 <= x && x <= x2 && y1 <= y && y <= y2) {
            c->Selected = !c->Selected;
            T.DessCompo(ModeCopie, *c);
        }
    }
    for (const auto& t : T.Doc.ListeTextesCuivre) {
        if (t->IsVisible(T.Vue) && x1 <= t->X && t->X <= x2 && y1 <= t->Y && t->Y <= y2) {
            t->Selected = !t->Selected;
            T.DessTexteCuivre(ModeCopie, *t);
        }
    }
    for (const auto& p : T.Doc.ListePistes) {
        if (p->IsVisible(T.Vue) && PisteDansRectangle(*p, x1, y1, x2, y2)) {
            p->Selected = !p->Selected;
            T.DessPiste(ModeCopie, *p);
        }
    }
    T.EtatSouris = 9;
}

void EditionCanevas::ClicEnsemble(bool Deplacement, int16_t Button, int16_t Shift)
{
    if (Button != 1) {
        // Another button turns the set about its reference point; the next move shows it.
        if (!T.Vue.FantomeEfface) {
            T.ImagePCB->surface().DrawMode = ModeInverse;
            Deplacement ? T.DessElements102() : T.DessElements10PP();
        }
        T.Vue.FantomeEfface = true;
        if (Deplacement)
            TournerEnsemble(T.DeplacementTextes, T.DeplacementComposants, T.DeplacementPistes, T.RefFantomeX,
                            T.RefFantomeY, PasRotation(Shift));
        else
            TournerEnsemble(T.PressePapierTextes, T.PressePapierComposants, T.PressePapierPistes, T.RefFantomeX,
                            T.RefFantomeY, PasRotation(Shift));
        return;
    }
    if (Deplacement) {
        // The moved objects themselves go back, where the pointer took them; the move
        // command already noted copies of them as they were.
        for (const auto& c : T.DeplacementComposants)
            DeposerObjet(T.Doc, T.Undo, c);
        for (const auto& t : T.DeplacementTextes)
            DeposerObjet(T.Doc, T.Undo, t);
        for (const auto& p : T.DeplacementPistes)
            DeposerObjet(T.Doc, T.Undo, p);
        T.DeplacementComposants.clear();
        T.DeplacementTextes.clear();
        T.DeplacementPistes.clear();
    } else {
        if (!ComposantsAcceptes(T.Doc, T.PressePapierComposants.size()))
            return;
        // Copies are pasted, so the clipboard can be pasted again.
        T.ResetUndo();
        for (const auto& c : T.PressePapierComposants)
            DeposerObjet(T.Doc, T.Undo, std::make_shared<Composant>(c->CreerCopie()));
        for (const auto& t : T.PressePapierTextes)
            DeposerObjet(T.Doc, T.Undo, std::make_shared<TexteCuivre>(t->CreerCopie()));
        for (const auto& p : T.PressePapierPistes)
            DeposerObjet(T.Doc, T.Undo, std::make_shared<Piste>(p->CreerCopie()));
    }
    T.DefinirModifie(true);
    T.Dess();
    T.EstSelectionRect();
}

void EditionCanevas::ChoisirStyleSelection(bool Rectangle)
{
    if (T.ModeSouris != 0)
        return;
    int32_t& etat = T.ClicSpecial ? T.EtatSourisSauve : T.EtatSouris;
    // A moved set is not given up (its objects are out of the document): its drop reads
    // the new choice. A pending paste is abandoned; the clipboard keeps its objects.
    if (etat == 12)
        return;
    if (!T.ClicSpecial)
        EffacerFantome();
    else if (etat == 11)
        // The grid-origin pick left the pasted set's ghost drawn: a repaint takes it away.
        T.Dess();
    etat = Rectangle ? 9 : 8;
    T.MM_Explications->setText(Rectangle ? LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("SelectRectExplications"))
                                         : LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("SelectUnExplications")));
}
