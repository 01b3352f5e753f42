/*
 * Picks the object a press designates and computes a set's reference point and rotation; every
 * picking test first drops the objects that IsVisible rejects for the view. Track picking keeps
 * the smallest squared distance found so far, so the best track can change as later segments are
 * tested. SommeReference is fed one object at a time through Ajouter, and Resultat then divides
 * the sums and snaps the mean to the lattice. TournerEnsemble turns copies of the objects before
 * it touches the stored set.
 */
#include "editor/selection_logique.h"

#include "model/etat_vue.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

bool Etirable(const Composant& c) { return c.typec && c.typec->Etirable; }

bool DansBoite(int32_t x, int32_t y, int16_t T, int16_t sx, int16_t sy)
{
    return std::abs(x - sx) <= T && std::abs(y - sy) <= T;
}

} // namespace

int PisteTouchee(const ListePistesT& Pistes, const EtatVue& Vue, int16_t T, int16_t sx, int16_t sy)
{
    // Starting at T squared means a segment farther than T from its line never wins; the <= below
    // lets a later segment at an equal distance replace an earlier one.
    float meilleur = float(T) * float(T);
    int trouvee = -1;
    for (size_t i = 0; i < Pistes.size(); ++i) {
        const Piste& p = *Pistes[i];
        if (!p.IsVisible(Vue))
            continue;
        for (size_t j = 0; j + 1 < p.Liste_Noeud.size(); ++j) {
            // Wide integers: the widened box of a segment near the edge of the board's
            // range must not wrap.
            const int32_t x1 = p.Liste_Noeud[j].X, y1 = p.Liste_Noeud[j].Y;
            const int32_t x2 = p.Liste_Noeud[j + 1].X, y2 = p.Liste_Noeud[j + 1].Y;
            if (sx < std::min(x1, x2) - T || sx > std::max(x1, x2) + T || sy < std::min(y1, y2) - T
                || sy > std::max(y1, y2) + T)
                continue;
            // L2 is the squared length of the segment; zero means both nodes share a place, and
            // the segment then has no line to measure to.
            const float L2 = float(int64_t(x1 - x2) * (x1 - x2) + int64_t(y1 - y2) * (y1 - y2));
            if (L2 <= 0)
                continue;
            // c is the cross product of the segment and the vector from its first node to the
            // point, so c squared over L2 is the squared distance to the line. Example: nodes
            // (0,0) and (100,0), point (50,10): L2 is 10000, c is 1000, d2 is 100, a distance of
            // 10.
            const float c = float(int64_t(y1 - y2) * (sx - x1) + int64_t(y1 - sy) * (x1 - x2));
            const float d2 = c * c / L2;
            if (d2 <= meilleur) {
                meilleur = d2;
                trouvee = int(i);
            }
        }
    }
    return trouvee;
}

int16_t NoeudTouche(const Piste& P, int16_t T, int16_t sx, int16_t sy)
{
    int16_t k = 0;
    // Every node is tested, so a later node inside the box overrides an earlier one; the bound
    // keeps i + 1 within int16_t.
    for (size_t i = 0; i < P.Liste_Noeud.size() && i < size_t(std::numeric_limits<int16_t>::max()); ++i)
        if (DansBoite(P.Liste_Noeud[i].X, P.Liste_Noeud[i].Y, T, sx, sy))
            k = int16_t(i + 1);
    return k;
}

ObjetProche ComposantOuTexteLePlusProche(const ListeComposantsT& Compos, const ListeTextesCuivreT& Textes,
                                         const EtatVue& Vue, int16_t sx, int16_t sy)
{
    ObjetProche r;
    bool trouve = false;
    float meilleur = 0;
    // The first candidate is always taken, and later ones only when strictly nearer. Resetting r
    // before one index is set keeps the other at -1, so a text that beats a component clears the
    // component's index.
    auto essayer = [&](float rx, float ry, int& index, int i) {
        const float d2 = (rx - sx) * (rx - sx) + (ry - sy) * (ry - sy);
        if (trouve && !(d2 < meilleur))
            return;
        trouve = true;
        meilleur = d2;
        r = ObjetProche {};
        index = i;
    };
    for (size_t i = 0; i < Compos.size(); ++i) {
        const Composant& c = *Compos[i];
        if (!c.IsVisible(Vue))
            continue;
        if (Etirable(c))
            essayer((float(c.X) + float(c.X2)) * 0.5f, (float(c.Y) + float(c.Y2)) * 0.5f, r.Composant, int(i));
        else
            essayer(c.X, c.Y, r.Composant, int(i));
    }
    for (size_t i = 0; i < Textes.size(); ++i) {
        const TexteCuivre& t = *Textes[i];
        if (t.IsVisible(Vue))
            essayer(t.X, t.Y, r.Texte, int(i));
    }
    return r;
}

ExtremiteTouchee ExtremiteEtirable(const ListeComposantsT& Compos, const EtatVue& Vue, int16_t T, int16_t sx,
                                   int16_t sy, bool Boite)
{
    ExtremiteTouchee r;
    const int n = int(Compos.size());
    for (int k = 0; k < n; ++k) {
        // The box goes up the list (the last hit wins), the exact test down it (the first
        // hit wins); within a component the second end is tested last.
        const int i = Boite ? k : n - 1 - k;
        const Composant& c = *Compos[size_t(i)];
        if (!Etirable(c) || !c.IsVisible(Vue))
            continue;
        const bool premier = Boite ? DansBoite(c.X, c.Y, T, sx, sy) : (c.X == sx && c.Y == sy);
        const bool second = Boite ? DansBoite(c.X2, c.Y2, T, sx, sy) : (c.X2 == sx && c.Y2 == sy);
        // When both ends of one component fall inside the box, both tests hold and the second end,
        // tested last, sets Etat 18.
        if (premier)
            r = { i, 17 };
        if (second)
            r = { i, 18 };
    }
    return r;
}

void PointRectangle(const Composant& C, int32_t& x, int32_t& y)
{
    if (Etirable(C)) {
        // The sum is taken in 32 bits so two 16-bit ends cannot overflow; the division truncates
        // toward zero, so ends at -3 and 0 give -1.
        x = (int32_t(C.X) + C.X2) / 2;
        y = (int32_t(C.Y) + C.Y2) / 2;
    } else {
        x = C.X;
        y = C.Y;
    }
}

bool PisteDansRectangle(const Piste& P, int16_t X1, int16_t Y1, int16_t X2, int16_t Y2)
{
    // The comparisons are strict, so a node lying on the rectangle's edge keeps the track out.
    for (const Noeud& n : P.Liste_Noeud)
        if (!(X1 < n.X && n.X < X2 && Y1 < n.Y && n.Y < Y2))
            return false;
    return true;
}

void SommeReference::Ajouter(const Composant& C)
{
    if (Etirable(C)) {
        Sx += (double(C.X) + C.X2) * 0.5;
        Sy += (double(C.Y) + C.Y2) * 0.5;
    } else {
        Sx += C.X;
        Sy += C.Y;
    }
    ++n;
}

void SommeReference::Ajouter(const TexteCuivre& T)
{
    Sx += T.X;
    Sy += T.Y;
    ++n;
}

void SommeReference::Ajouter(const Piste& P)
{
    // A track counts as one object whatever its length; one without nodes has no place.
    if (P.Liste_Noeud.empty())
        return;
    // Each node weighs 1/size, so the track adds the mean of its nodes: nodes at X 0 and 100 add
    // 50.
    const double poids = 1.0 / double(P.Liste_Noeud.size());
    for (const Noeud& nd : P.Liste_Noeud) {
        Sx += nd.X * poids;
        Sy += nd.Y * poids;
    }
    ++n;
}

void SommeReference::Resultat(int16_t OrigineX, int16_t OrigineY, int16_t& X, int16_t& Y) const
{
    // With no object added the mean is 0, and that point is still put on the origin's lattice.
    const double cx = n > 0 ? Sx / n : 0.0;
    const double cy = n > 0 ? Sy / n : 0.0;
    auto surReseau = [](double c, int16_t origine) {
        // Rounds (c - origine)/100 half up and scales back: with origine 50, c 100 gives
        // floor(1.0) = 1 and so 150, while c 99 gives floor(0.99) = 0 and so 50. With origine 0, c
        // 32760 rounds to 32800, which is above 32767, so the loop brings it down to 32700.
        int64_t v = origine + 100 * int64_t(std::floor((c - origine) * 0.01 + 0.5));
        // The lattice point beyond the edge of the range gives way to the one inside it.
        while (v > std::numeric_limits<int16_t>::max())
            v -= 100;
        while (v < std::numeric_limits<int16_t>::min())
            v += 100;
        return int16_t(v);
    };
    X = surReseau(cx, OrigineX);
    Y = surReseau(cy, OrigineY);
}

bool TournerEnsemble(const ListeTextesCuivreT& Textes, const ListeComposantsT& Compos, const ListePistesT& Pistes,
                     int16_t cx, int16_t cy, int16_t Pas)
{
    // Turned copies first: the set is changed only when every object can turn.
    std::vector<TexteCuivre> textes;
    std::vector<Composant> compos;
    std::vector<Piste> pistes;
    for (const auto& t : Textes) {
        // Only the copy is turned; on a failure the function returns before any stored object has
        // changed.
        textes.push_back(*t);
        if (!textes.back().TournerAutour(cx, cy, Pas))
            return false;
    }
    for (const auto& c : Compos) {
        compos.push_back(*c);
        if (!compos.back().TournerAutour(cx, cy, Pas))
            return false;
    }
    for (const auto& p : Pistes) {
        pistes.push_back(*p);
        if (!pistes.back().TournerAutour(cx, cy, Pas))
            return false;
    }
    // Every copy has turned, so the stored objects are turned the same way, and their results are
    // not checked again.
    for (const auto& t : Textes)
        t->TournerAutour(cx, cy, Pas);
    for (const auto& c : Compos)
        c->TournerAutour(cx, cy, Pas);
    for (const auto& p : Pistes)
        p->TournerAutour(cx, cy, Pas);
    return true;
}
