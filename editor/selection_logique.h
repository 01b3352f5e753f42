#pragma once
// The arithmetic behind selecting and picking on the canvas, apart from the window so it
// can be checked on its own: which track, node, component, copper text or stretchable end
// a press designates, which objects a rectangle holds, the reference point a set follows
// the pointer by, turning a whole set, and the scan that takes the selected objects out of
// the document.
//
// Every test works on the grid node of the press, never on the raw pointer, and skips the
// objects that the current view does not show.
#include "model/document.h"

#include <cstdint>
#include <memory>
#include <vector>

struct EtatVue;

// The track (0-based index) whose segment passes nearest the point, among the segments
// whose box, widened by T mil on every side, holds the point; the distance is measured to
// the segment's line. On equal distances the later segment and the later track win;
// segments of two nodes at the same place never count. -1 when none.
int PisteTouchee(const ListePistesT& Pistes, const EtatVue& Vue, int16_t T, int16_t sx, int16_t sy);

// The 1-based position of the last node of the track within T mil of the point (both
// coordinates); 0 when none is.
int16_t NoeudTouche(const Piste& P, int16_t T, int16_t sx, int16_t sy);

// The visible component or copper text whose reference point is nearest, at any distance:
// components are measured from their first point (the middle of both ends for a
// stretchable type), texts from their centre. A later object wins only when strictly
// nearer, so a component wins over a text at the same distance. At most one of the two
// indexes is set (0-based); both -1 when nothing is visible.
struct ObjetProche {
    int Composant = -1;
    int Texte = -1;
};
ObjetProche ComposantOuTexteLePlusProche(const ListeComposantsT& Compos, const ListeTextesCuivreT& Textes,
                                         const EtatVue& Vue, int16_t sx, int16_t sy);

// An end of a visible stretchable component at the point: with Boite, within T mil (the
// last component of the list wins); without, exactly on it (the first component wins).
// Within one component the second end wins. Etat is 17 for the first end (X, Y), 18 for
// the second (X2, Y2); Composant -1 when none.
struct ExtremiteTouchee {
    int Composant = -1;
    int32_t Etat = 0;
};
ExtremiteTouchee ExtremiteEtirable(const ListeComposantsT& Compos, const EtatVue& Vue, int16_t T, int16_t sx,
                                   int16_t sy, bool Boite);

// The point a component is selected by in a rectangle: its first point, or for a
// stretchable type the middle of its ends in whole mil (truncated toward zero).
void PointRectangle(const Composant& C, int32_t& x, int32_t& y);
// Whether every node of the track lies strictly inside the rectangle (a track without
// nodes does); the corners are given in order (X1 <= X2, Y1 <= Y2).
bool PisteDansRectangle(const Piste& P, int16_t X1, int16_t Y1, int16_t X2, int16_t Y2);

// The reference point of a set: the mean of one point per object (a component's first
// point or the middle of a stretchable one's ends, a text's centre, the mean of a track's
// nodes; a track without nodes counts for nothing), put on the 100-mil lattice of the grid
// origin (halves upwards) and kept within 16 bits.
class SommeReference {
public:
    void Ajouter(const Composant& C);
    void Ajouter(const TexteCuivre& T);
    void Ajouter(const Piste& P);
    void Resultat(int16_t OrigineX, int16_t OrigineY, int16_t& X, int16_t& Y) const;

private:
    double Sx = 0, Sy = 0;
    int32_t n = 0;
};

// Turns every object of a set by Pas degrees about (cx, cy): copper texts and components
// (with their second end for a stretchable type) turn their points and add Pas to their
// angle, tracks turn their nodes. The set turns as a whole or, when a point or an angle
// would leave 16 bits, not at all (false).
bool TournerEnsemble(const ListeTextesCuivreT& Textes, const ListeComposantsT& Compos, const ListePistesT& Pistes,
                     int16_t cx, int16_t cy, int16_t Pas);

// The scan with removal of the selection commands: every object that is selected and
// visible, in list order, is handed to Traiter and taken out of the list; the others stay
// in their order.
template <class T, class F>
void RetirerSelectionnes(std::vector<std::shared_ptr<T>>& Liste, const EtatVue& Vue, F&& Traiter)
{
    std::vector<std::shared_ptr<T>> restent;
    restent.reserve(Liste.size());
    for (auto& o : Liste) {
        if (o->Selected && o->IsVisible(Vue))
            Traiter(o);
        else
            restent.push_back(o);
    }
    Liste = std::move(restent);
}
