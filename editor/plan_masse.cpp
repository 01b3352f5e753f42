#include "editor/plan_masse.h"

#include "language/arrondi.h"
#include "model/etat_vue.h"

#include <algorithm>
#include <cmath>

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

// The walk of one operation over one copper face.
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

    void EvaluerPiste(const std::shared_ptr<Piste>& p)
    {
        if (p->EstPlanMasse != ajouter_) {
            undo_.NoterRetrait(std::make_shared<Piste>(p->CreerCopie()));
            p->EstPlanMasse = ajouter_;
            undo_.NoterAjout(p);
        }
        p->PM_DejaEvalue = true;
        const auto& nds = p->Liste_Noeud;
        for (size_t k = 1; k < nds.size(); ++k) {
            const double X1 = nds[k - 1].X, Y1 = nds[k - 1].Y, X2 = nds[k].X, Y2 = nds[k].Y;
            if (X1 == X2 && Y1 == Y2)
                continue;
            // Indexes, not iterators: the walk below changes flags only, never the lists,
            // but a reference to an element must not outlive a call that could.
            for (size_t iq = 0; iq < doc_.ListePistes.size(); ++iq) {
                const std::shared_ptr<Piste> q = doc_.ListePistes[iq];
                if (q->Face != face_ || q->PM_DejaEvalue)
                    continue;
                const double d = (double(p->Largeur) + double(q->Largeur)) / 2.0;
                if (TouchePiste(X1, Y1, X2, Y2, *q, d))
                    EvaluerPiste(q);
            }
            for (size_t ic = 0; ic < doc_.ListeComposants.size(); ++ic) {
                const std::shared_ptr<Composant> c = doc_.ListeComposants[ic];
                if (!PastillesSurFace(*c))
                    continue;
                const Repere r = RepereDe(*c);
                const int16_t nb = int16_t(c->typec->Liste_Pastille.size());
                for (int16_t n = 1; n <= nb; ++n) {
                    double PX, PY, R;
                    CentrePastille(*c, r, n, PX, PY, R);
                    if (PointToucheSegment(X1, Y1, X2, Y2, PX, PY, R + double(p->Largeur) / 2.0))
                        EvaluerPastille(c, r, n, R, PX, PY);
                }
            }
        }
    }

private:
    struct Repere {
        double CX, CY, Cos, Sin;
        bool Miroir;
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

    void EvaluerPastille(const std::shared_ptr<Composant>& c, const Repere& r, int16_t n, double R, double PX,
                         double PY)
    {
        c->ListeNumPastDejaEvalue.push_back(n);
        Marquer(c, n);
        const bool strap = c->typec->Categ == QStringLiteral("Straps");
        const int16_t nb = int16_t(c->typec->Liste_Pastille.size());
        for (int16_t m = 1; m <= nb; ++m) {
            if (m == n || !c->NumPastilleAEvalue(m))
                continue;
            double PXm, PYm, Rm;
            CentrePastille(*c, r, m, PXm, PYm, Rm);
            if (strap || Carre(R + Rm) >= Distance2(PXm, PYm, PX, PY)) {
                Marquer(c, m);
                EvaluerPastille(c, r, m, Rm, PXm, PYm);
            }
        }
        for (size_t ic = 0; ic < doc_.ListeComposants.size(); ++ic) {
            const std::shared_ptr<Composant> c2 = doc_.ListeComposants[ic];
            if (c2 == c || !PastillesSurFace(*c2))
                continue;
            const Repere r2 = RepereDe(*c2);
            const int16_t nb2 = int16_t(c2->typec->Liste_Pastille.size());
            for (int16_t m = 1; m <= nb2; ++m) {
                if (!c2->NumPastilleAEvalue(m))
                    continue;
                double PXm, PYm, Rm;
                CentrePastille(*c2, r2, m, PXm, PYm, Rm);
                if (Carre(R + Rm) >= Distance2(PXm, PYm, PX, PY))
                    EvaluerPastille(c2, r2, m, Rm, PXm, PYm);
            }
        }
        for (size_t iq = 0; iq < doc_.ListePistes.size(); ++iq) {
            const std::shared_ptr<Piste> q = doc_.ListePistes[iq];
            if (q->Face != face_ || q->PM_DejaEvalue)
                continue;
            const auto& nq = q->Liste_Noeud;
            for (size_t j = 1; j < nq.size(); ++j) {
                if (nq[j - 1].X == nq[j].X && nq[j - 1].Y == nq[j].Y)
                    continue;
                // Once walked, the track has nothing left to reach: its other segments
                // would walk it again for nothing.
                if (PointToucheSegment(nq[j - 1].X, nq[j - 1].Y, nq[j].X, nq[j].Y, PX, PY,
                                       double(q->Largeur) / 2.0 + R)) {
                    EvaluerPiste(q);
                    break;
                }
            }
        }
    }

    Document& doc_;
    Annulation& undo_;
    int16_t face_;
    bool ajouter_;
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
    // Indexes: the document's lists keep their size, but the walk holds its own references.
    for (size_t i = 0; i < doc.ListePistes.size(); ++i) {
        const std::shared_ptr<Piste> p = doc.ListePistes[i];
        if (p->Selected && p->IsVisible(Vue) && p->Face == Face)
            parcours.EvaluerPiste(p);
    }
}
