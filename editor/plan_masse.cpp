#include "editor/plan_masse.h"

#include "language/arrondi.h"
#include "model/etat_vue.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

PresenceFaces BilanFaces(const Document& doc)
{
    PresenceFaces r;
    for (const auto& p : doc.ListePistes) {
        if (p->Face == 1) {
            r.CU1 = true;
            r.CU1PM = r.CU1PM || p->EstPlanMasse;
        } else if (p->Face == 2) {
            r.CU2 = true;
            r.CU2PM = r.CU2PM || p->EstPlanMasse;
        }
    }
    for (const auto& t : doc.ListeTextesCuivre) {
        if (t->Face == 1 || t->Face == 3)
            r.CU1 = true;
        if (t->Face == 2 || t->Face == 3)
            r.CU2 = true;
    }
    for (const auto& c : doc.ListeComposants) {
        const bool pm1 = !c->ListeNumPastEstPlanMasseCU1.empty();
        const bool pm2 = !c->ListeNumPastEstPlanMasseCU2.empty();
        switch (c->Face) {
        case 1:
        case 2:
            // Through-hole pads alone do not tell a face; their ground-plane pads do.
            if (pm1)
                r.CU1 = r.CU1PM = true;
            if (pm2)
                r.CU2 = r.CU2PM = true;
            break;
        case 3:
            r.CU2 = true;
            r.CU2PM = r.CU2PM || pm2;
            break;
        case 4:
            r.CU1 = true;
            r.CU1PM = r.CU1PM || pm1;
            break;
        default:
            break;
        }
    }
    if (!r.CU1 && !r.CU2 && !doc.ListeComposants.empty())
        r.CU1 = true;
    return r;
}

bool PointToucheSegment(double X1, double Y1, double X2, double Y2, double PX, double PY, double d)
{
    const double L = std::hypot(X2 - X1, Y2 - Y1);
    const double s = ((X2 - X1) * (Y1 - PY) - (X1 - PX) * (Y2 - Y1)) / L;
    if (std::abs(s) > d)
        return false;
    const double t = ((PX - X1) * (X2 - X1) + (PY - Y1) * (Y2 - Y1)) / L;
    if (t >= 0 && t <= L)
        return true;
    if (t < 0)
        return (PX - X1) * (PX - X1) + (PY - Y1) * (PY - Y1) <= d * d;
    return (PX - X2) * (PX - X2) + (PY - Y2) * (PY - Y2) <= d * d;
}

namespace {

double Carre(double x) { return x * x; }
double Distance2(double ax, double ay, double bx, double by) { return Carre(ax - bx) + Carre(ay - by); }

} // namespace

bool SegmentToucheSegment(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
                          double d)
{
    const double L1 = std::hypot(X2 - X1, Y2 - Y1);
    const double L2 = std::hypot(X4 - X3, Y4 - Y3);
    const double e1 = d / L1;
    const double e2 = d / L2;
    const double d2 = d * d;
    const double D = (Y4 - Y3) * (X2 - X1) - (X4 - X3) * (Y2 - Y1);
    if (D == 0) {
        const double h = std::abs((X2 - X1) * (Y1 - Y3) - (X1 - X3) * (Y2 - Y1)) / L1;
        if (h > d)
            return false;
        const double t3 = ((X3 - X1) * (X2 - X1) + (Y3 - Y1) * (Y2 - Y1)) / (L1 * L1);
        if (t3 >= 0 && t3 <= 1)
            return true;
        const double t4 = ((X4 - X1) * (X2 - X1) + (Y4 - Y1) * (Y2 - Y1)) / (L1 * L1);
        if (t4 >= 0 && t4 <= 1)
            return true;
        return Distance2(X1, Y1, X3, Y3) <= d2 || Distance2(X1, Y1, X4, Y4) <= d2 ||
               Distance2(X2, Y2, X3, Y3) <= d2 || Distance2(X2, Y2, X4, Y4) <= d2;
    }
    const double ua = ((X4 - X3) * (Y1 - Y3) - (Y4 - Y3) * (X1 - X3)) / D;
    const double ub = ((X2 - X1) * (Y1 - Y3) - (Y2 - Y1) * (X1 - X3)) / D;
    if (ua >= 0 && ua <= 1)
        return ub >= -e2 && ub <= 1 + e2;
    if (ua >= -e1 && ua <= 1 + e1) {
        if (ub >= 0 && ub <= 1)
            return true;
        const double ex1 = ua < 0 ? X1 : X2, ey1 = ua < 0 ? Y1 : Y2;
        const double ex2 = ub < 0 ? X3 : X4, ey2 = ub < 0 ? Y3 : Y4;
        return Distance2(ex1, ey1, ex2, ey2) <= d2;
    }
    return false;
}

double RayonPastillePM(int16_t Typ, int16_t Calibre, int16_t CoefPast)
{
    const double k = (Typ == 0 || Typ == 1) ? 1.0 : (Typ == 2 || Typ == 3) ? 1.09 : 0.875;
    return double(Calibre) * double(CoefPast) * k / 2000.0;
}

namespace {

// A uniform grid over the objects of one copper face: each cell lists the ids (track
// indexes or pad numbers of the walk) of what lies in it. Built once per command; a
// query gives, in increasing order and once each, the ids of every object that may come
// within the query's rectangle.
class Grille {
public:
    static constexpr double Pas = 256.0;

    void Bornes(double xmin, double ymin, double xmax, double ymax)
    {
        x0_ = xmin;
        y0_ = ymin;
        nx_ = int((xmax - xmin) / Pas) + 1;
        ny_ = int((ymax - ymin) / Pas) + 1;
        debuts_.assign(size_t(nx_) * size_t(ny_) + 1, 0);
    }

    // Two passes over the same rectangles: first counting (Remplir false), then filling.
    void Ajouter(int id, double xa, double ya, double xb, double yb, bool remplir)
    {
        int ca, la, cb, lb;
        Cellules(xa, ya, xb, yb, ca, la, cb, lb);
        for (int l = la; l <= lb; ++l)
            for (int c = ca; c <= cb; ++c) {
                const size_t k = size_t(l) * size_t(nx_) + size_t(c);
                if (remplir)
                    ids_[curseurs_[k]++] = id;
                else
                    ++debuts_[k + 1];
            }
    }

    void FinComptage(size_t nbIds)
    {
        for (size_t k = 1; k < debuts_.size(); ++k)
            debuts_[k] += debuts_[k - 1];
        ids_.assign(debuts_.back(), 0);
        curseurs_.assign(debuts_.begin(), debuts_.end() - 1);
        vus_.assign(nbIds, 0);
    }

    // Appends the ids found to out, sorted.
    void Chercher(double xa, double ya, double xb, double yb, std::vector<int>& out)
    {
        if (debuts_.empty())
            return;
        if (++marque_ == 0) {
            std::fill(vus_.begin(), vus_.end(), 0);
            marque_ = 1;
        }
        int ca, la, cb, lb;
        Cellules(xa, ya, xb, yb, ca, la, cb, lb);
        const size_t avant = out.size();
        for (int l = la; l <= lb; ++l)
            for (int c = ca; c <= cb; ++c) {
                const size_t k = size_t(l) * size_t(nx_) + size_t(c);
                for (size_t i = debuts_[k]; i < debuts_[k + 1]; ++i) {
                    const int id = ids_[i];
                    if (vus_[size_t(id)] != marque_) {
                        vus_[size_t(id)] = marque_;
                        out.push_back(id);
                    }
                }
            }
        std::sort(out.begin() + std::ptrdiff_t(avant), out.end());
    }

private:
    int Colonne(double x) const { return std::clamp(int(std::floor((x - x0_) / Pas)), 0, nx_ - 1); }
    int Ligne(double y) const { return std::clamp(int(std::floor((y - y0_) / Pas)), 0, ny_ - 1); }
    void Cellules(double xa, double ya, double xb, double yb, int& ca, int& la, int& cb, int& lb) const
    {
        ca = Colonne(std::min(xa, xb));
        cb = Colonne(std::max(xa, xb));
        la = Ligne(std::min(ya, yb));
        lb = Ligne(std::max(ya, yb));
    }

    double x0_ = 0, y0_ = 0;
    int nx_ = 0, ny_ = 0;
    std::vector<size_t> debuts_, curseurs_;
    std::vector<int> ids_;
    std::vector<uint32_t> vus_;
    uint32_t marque_ = 0;
};

// The walk of one operation over one copper face. It keeps the depth-first order of a
// recursive walk (each object reached is walked through before the next one is looked
// at), on a work list of its own, so that a long chain of connected objects needs no deep
// call stack. Pads and track segments are found through grids built once, pad centres are
// computed once, and each pad carries its mark in a table instead of a search through
// the component's list of evaluated pads.
class ParcoursPlanMasse {
public:
    ParcoursPlanMasse(Document& doc, Annulation& undo, int16_t face, bool ajouter)
        : doc_(doc), undo_(undo), face_(face), ajouter_(ajouter)
    {
    }

    std::vector<int16_t>& ListePM(Composant& c) const
    {
        return face_ == 1 ? c.ListeNumPastEstPlanMasseCU1 : c.ListeNumPastEstPlanMasseCU2;
    }

    // A component is recorded once per operation, before its first change.
    void NoterCompo(const std::shared_ptr<Composant>& c)
    {
        if (c->DejaUndo)
            return;
        undo_.NoterRetrait(std::make_shared<Composant>(c->CreerCopie()));
        undo_.NoterAjout(c);
        c->DejaUndo = true;
    }

    // The pads and tracks of the face, in the grids. The documents lists keep their size
    // and the objects their place for the whole command.
    void Indexer()
    {
        std::unordered_map<const Composant*, int> premiere;
        for (size_t ic = 0; ic < doc_.ListeComposants.size(); ++ic) {
            const Composant& c = *doc_.ListeComposants[ic];
            if (!PastillesSurFace(c))
                continue;
            const auto [it, nouveau] = premiere.emplace(&c, int(pads_.size()));
            const Repere r = RepereDe(c);
            const int16_t nb = int16_t(c.typec->Liste_Pastille.size());
            for (int16_t n = 1; n <= nb; ++n) {
                Pad pad;
                pad.compo = int(ic);
                pad.num = n;
                // A component listed twice shares its marks between both places.
                pad.etat = nouveau ? int(pads_.size()) : it->second + n - 1;
                CentrePastille(c, r, n, pad.PX, pad.PY, pad.R);
                rayonMax_ = std::max(rayonMax_, pad.R);
                pads_.push_back(pad);
            }
        }
        etats_.assign(pads_.size(), 0);
        premierPad_.assign(doc_.ListeComposants.size(), -1);
        for (size_t g = pads_.size(); g-- > 0;)
            premierPad_[size_t(pads_[g].compo)] = int(g);

        bool vide = true;
        double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        const auto etendre = [&](double x, double y) {
            if (vide) {
                xmin = xmax = x;
                ymin = ymax = y;
                vide = false;
            }
            xmin = std::min(xmin, x);
            xmax = std::max(xmax, x);
            ymin = std::min(ymin, y);
            ymax = std::max(ymax, y);
        };
        for (const Pad& pad : pads_)
            etendre(pad.PX, pad.PY);
        for (const auto& q : doc_.ListePistes)
            if (q->Face == face_) {
                largeurMax_ = std::max(largeurMax_, double(q->Largeur));
                for (const Noeud& nd : q->Liste_Noeud)
                    etendre(nd.X, nd.Y);
            }
        if (vide)
            return;
        grillePads_.Bornes(xmin, ymin, xmax, ymax);
        grillePistes_.Bornes(xmin, ymin, xmax, ymax);
        for (const bool remplir : { false, true }) {
            for (size_t g = 0; g < pads_.size(); ++g)
                grillePads_.Ajouter(int(g), pads_[g].PX, pads_[g].PY, pads_[g].PX, pads_[g].PY, remplir);
            for (size_t iq = 0; iq < doc_.ListePistes.size(); ++iq) {
                const Piste& q = *doc_.ListePistes[iq];
                if (q.Face != face_)
                    continue;
                const auto& nq = q.Liste_Noeud;
                for (size_t j = 1; j < nq.size(); ++j)
                    grillePistes_.Ajouter(int(iq), nq[j - 1].X, nq[j - 1].Y, nq[j].X, nq[j].Y, remplir);
            }
            if (!remplir) {
                grillePads_.FinComptage(pads_.size());
                grillePistes_.FinComptage(doc_.ListePistes.size());
            }
        }
    }

    // Walks from track iq and from everything it reaches.
    void Marcher(size_t iq)
    {
        EntrerPiste(int(iq));
        while (!pile_.empty()) {
            if (pile_.back().piste)
                AvancerPiste();
            else
                AvancerPastille();
        }
    }

private:
    struct Repere {
        double CX, CY, Cos, Sin;
        bool Miroir;
    };

    struct Pad {
        int compo;     // index in ListeComposants
        int16_t num;   // pad number, from 1
        int etat;      // index of its mark in etats_
        double PX, PY, R;
    };

    // Marks of the pads: not reached yet, reached (in ListeNumPastDejaEvalue), or walked
    // through to the end (everything it touches has been reached).
    enum : uint8_t { NonAtteinte = 0, Atteinte = 1, Terminee = 2 };

    // One call of the walk in progress.
    struct Cadre {
        bool piste;         // from a track (id: index in ListePistes) or a pad (id: pad index)
        int id;
        int etape = 0;      // track: 0 next segment, 1 tracks, 2 pads; pad: 0 own pads, 1 other pads, 2 tracks
        size_t k = 0;       // track: the segment, from node k-1 to node k
        int16_t m = 0;      // pad: the component's pad examined last
        size_t debut = 0, pos = 0, fin = 0;  // its candidates in candidats_
    };

    static Repere RepereDe(const Composant& c)
    {
        return { double(c.CompCX), double(c.CompCY), double(c.CompoCos), double(c.CompoSin), c.EstRetourne() };
    }

    // Surface-mounted components have their pads on one copper face only.
    bool PastillesSurFace(const Composant& c) const
    {
        if (!c.typec)
            return false;
        return face_ == 1 ? c.Face != 3 : c.Face != 4;
    }

    // The first segment of q that comes within d of the segment given.
    static bool TouchePiste(double X1, double Y1, double X2, double Y2, const Piste& q, double d)
    {
        const auto& nq = q.Liste_Noeud;
        for (size_t j = 1; j < nq.size(); ++j) {
            if (nq[j - 1].X == nq[j].X && nq[j - 1].Y == nq[j].Y)
                continue;
            if (SegmentToucheSegment(X1, Y1, X2, Y2, nq[j - 1].X, nq[j - 1].Y, nq[j].X, nq[j].Y, d))
                return true;
        }
        return false;
    }

    // Centre and radius of pad n (from 1) of c. The two ends of a stretchable type are placed
    // for this very component, without touching the type its other components share.
    static void CentrePastille(const Composant& c, const Repere& r, int16_t n, double& PX, double& PY, double& R)
    {
        const Pastille& pa = c.typec->Liste_Pastille[size_t(n - 1)];
        double px = pa.X;
        if (c.typec->Etirable && (n == 1 || n == 2))
            px = ArrondiI16(double(c.CompHyp) * (n == 1 ? -0.5 : 0.5));
        const double py = r.Miroir ? -double(pa.Y) : double(pa.Y);
        // The reach of a pad is measured in double: its centre too, only X rounded.
        PX = ArrondiPair(px * r.Cos - py * r.Sin + r.CX);
        PY = px * r.Sin + py * r.Cos + r.CY;
        R = RayonPastillePM(pa.Typ, pa.Calibre, c.CoefPast);
    }

    // Adds n to or takes it out of c's list of this face.
    void Marquer(const std::shared_ptr<Composant>& c, int16_t n)
    {
        std::vector<int16_t>& L = ListePM(*c);
        const bool present = std::find(L.begin(), L.end(), n) != L.end();
        if (!ajouter_ && present) {
            NoterCompo(c);
            L.erase(std::remove(L.begin(), L.end(), n), L.end());
        } else if (ajouter_ && !present) {
            NoterCompo(c);
            L.push_back(n);
        }
    }

    uint8_t& Etat(int g) { return etats_[size_t(pads_[size_t(g)].etat)]; }

    void EntrerPiste(int iq)
    {
        const std::shared_ptr<Piste>& p = doc_.ListePistes[size_t(iq)];
        if (p->EstPlanMasse != ajouter_) {
            undo_.NoterRetrait(std::make_shared<Piste>(p->CreerCopie()));
            p->EstPlanMasse = ajouter_;
            undo_.NoterAjout(p);
        }
        p->PM_DejaEvalue = true;
        Cadre f;
        f.piste = true;
        f.id = iq;
        f.k = 0;
        f.debut = f.pos = f.fin = candidats_.size();
        pile_.push_back(f);
    }

    void EntrerPastille(int g)
    {
        const Pad& pad = pads_[size_t(g)];
        const std::shared_ptr<Composant>& c = doc_.ListeComposants[size_t(pad.compo)];
        c->ListeNumPastDejaEvalue.push_back(pad.num);
        Marquer(c, pad.num);
        // A pad walked through to the end has nothing left to reach.
        if (Etat(g) == Terminee)
            return;
        Etat(g) = Atteinte;
        Cadre f;
        f.piste = false;
        f.id = g;
        f.debut = f.pos = f.fin = candidats_.size();
        pile_.push_back(f);
    }

    // One step of a track's walk: up to the next object it reaches, or to its end.
    void AvancerPiste()
    {
        const size_t i = pile_.size() - 1;
        const Piste& p = *doc_.ListePistes[size_t(pile_[i].id)];
        const auto& nds = p.Liste_Noeud;
        for (;;) {
            Cadre& f = pile_[i];
            if (f.etape == 0) {
                candidats_.resize(f.debut);
                do
                    ++f.k;
                while (f.k < nds.size() && nds[f.k - 1].X == nds[f.k].X && nds[f.k - 1].Y == nds[f.k].Y);
                if (f.k >= nds.size()) {
                    pile_.pop_back();
                    return;
                }
                const double marge = (double(p.Largeur) + largeurMax_) / 2.0 + 1.0;
                ChercherSegment(grillePistes_, nds[f.k - 1], nds[f.k], marge);
                f.pos = f.debut;
                f.fin = candidats_.size();
                f.etape = 1;
            }
            const double X1 = nds[f.k - 1].X, Y1 = nds[f.k - 1].Y, X2 = nds[f.k].X, Y2 = nds[f.k].Y;
            if (f.etape == 1) {
                while (f.pos < f.fin) {
                    const int iq = candidats_[f.pos++];
                    const Piste& q = *doc_.ListePistes[size_t(iq)];
                    if (q.Face != face_ || q.PM_DejaEvalue)
                        continue;
                    if (TouchePiste(X1, Y1, X2, Y2, q, (double(p.Largeur) + double(q.Largeur)) / 2.0)) {
                        EntrerPiste(iq);
                        return;
                    }
                }
                candidats_.resize(f.debut);
                ChercherSegment(grillePads_, nds[f.k - 1], nds[f.k], rayonMax_ + double(p.Largeur) / 2.0 + 1.0);
                f.pos = f.debut;
                f.fin = candidats_.size();
                f.etape = 2;
            }
            while (f.pos < f.fin) {
                const int g = candidats_[f.pos++];
                const Pad& pad = pads_[size_t(g)];
                if (PointToucheSegment(X1, Y1, X2, Y2, pad.PX, pad.PY, pad.R + double(p.Largeur) / 2.0)) {
                    const size_t avant = pile_.size();
                    EntrerPastille(g);
                    if (pile_.size() != avant)
                        return;
                }
            }
            f.etape = 0;
        }
    }

    // One step of a pad's walk: up to the next object it reaches, or to its end.
    void AvancerPastille()
    {
        const size_t i = pile_.size() - 1;
        const int g = pile_[i].id;
        const Pad pad = pads_[size_t(g)];
        const std::shared_ptr<Composant>& c = doc_.ListeComposants[size_t(pad.compo)];
        const int premier = premierPad_[size_t(pad.compo)];
        Cadre& f = pile_[i];
        if (f.etape == 0) {
            const bool strap = c->typec->Categ == QStringLiteral("Straps");
            const int16_t nb = int16_t(c->typec->Liste_Pastille.size());
            while (f.m < nb) {
                const int16_t m = ++f.m;
                const int gm = premier + m - 1;
                if (m == pad.num || Etat(gm) != NonAtteinte)
                    continue;
                const Pad& pm = pads_[size_t(gm)];
                if (strap || Carre(pad.R + pm.R) >= Distance2(pm.PX, pm.PY, pad.PX, pad.PY)) {
                    Marquer(c, m);
                    EntrerPastille(gm);
                    return;
                }
            }
            const double marge = pad.R + rayonMax_ + 1.0;
            grillePads_.Chercher(pad.PX - marge, pad.PY - marge, pad.PX + marge, pad.PY + marge, candidats_);
            f.pos = f.debut;
            f.fin = candidats_.size();
            f.etape = 1;
        }
        if (f.etape == 1) {
            while (f.pos < f.fin) {
                const int g2 = candidats_[f.pos++];
                const Pad& p2 = pads_[size_t(g2)];
                if (doc_.ListeComposants[size_t(p2.compo)] == c || Etat(g2) != NonAtteinte)
                    continue;
                if (Carre(pad.R + p2.R) >= Distance2(p2.PX, p2.PY, pad.PX, pad.PY)) {
                    EntrerPastille(g2);
                    return;
                }
            }
            candidats_.resize(f.debut);
            const double marge = pad.R + largeurMax_ / 2.0 + 1.0;
            grillePistes_.Chercher(pad.PX - marge, pad.PY - marge, pad.PX + marge, pad.PY + marge, candidats_);
            f.pos = f.debut;
            f.fin = candidats_.size();
            f.etape = 2;
        }
        while (f.pos < f.fin) {
            const int iq = candidats_[f.pos++];
            const Piste& q = *doc_.ListePistes[size_t(iq)];
            if (q.Face != face_ || q.PM_DejaEvalue)
                continue;
            const auto& nq = q.Liste_Noeud;
            for (size_t j = 1; j < nq.size(); ++j) {
                if (nq[j - 1].X == nq[j].X && nq[j - 1].Y == nq[j].Y)
                    continue;
                if (PointToucheSegment(nq[j - 1].X, nq[j - 1].Y, nq[j].X, nq[j].Y, pad.PX, pad.PY,
                                       double(q.Largeur) / 2.0 + pad.R)) {
                    EntrerPiste(iq);
                    return;
                }
            }
        }
        candidats_.resize(f.debut);
        Etat(g) = Terminee;
        pile_.pop_back();
    }

    void ChercherSegment(Grille& grille, const Noeud& a, const Noeud& b, double marge)
    {
        grille.Chercher(std::min<double>(a.X, b.X) - marge, std::min<double>(a.Y, b.Y) - marge,
                        std::max<double>(a.X, b.X) + marge, std::max<double>(a.Y, b.Y) + marge, candidats_);
    }

    Document& doc_;
    Annulation& undo_;
    int16_t face_;
    bool ajouter_;
    std::vector<Pad> pads_;          // in component order, then pad order
    std::vector<int> premierPad_;    // per component: its first pad in pads_, or -1
    std::vector<uint8_t> etats_;
    double rayonMax_ = 0, largeurMax_ = 0;
    Grille grillePads_, grillePistes_;
    std::vector<Cadre> pile_;
    std::vector<int> candidats_;     // the candidates of every call in progress, stacked
};

} // namespace

void AppliquerPlanMasse(Document& doc, Annulation& undo, const EtatVue& Vue, int16_t Face, bool Ajouter)
{
    undo.ResetUndo();
    ParcoursPlanMasse parcours(doc, undo, Face, Ajouter);
    for (const auto& c : doc.ListeComposants) {
        c->DejaUndo = false;
        c->ListeNumPastDejaEvalue.clear();
    }
    if (!Ajouter)
        for (const auto& c : doc.ListeComposants) {
            if (!c->Selected || !c->IsVisible(Vue))
                continue;
            std::vector<int16_t>& L = parcours.ListePM(*c);
            if (!L.empty()) {
                parcours.NoterCompo(c);
                L.clear();
            }
        }
    for (const auto& p : doc.ListePistes)
        p->PM_DejaEvalue = false;
    // The walk keeps the document's lists as they are: it changes flags and pad lists only.
    parcours.Indexer();
    for (size_t i = 0; i < doc.ListePistes.size(); ++i) {
        const Piste& p = *doc.ListePistes[i];
        if (p.Selected && p.IsVisible(Vue) && p.Face == Face)
            parcours.Marcher(i);
    }
}
