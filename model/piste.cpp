#include "model/piste.h"

#include "model/composant.h"
#include "model/etat_vue.h"
#include "model/projection.h"
#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Pen width in device units: the fraction dropped, at least 1, at most what the surface holds.
int16_t Epaisseur(double largeur)
{
    if (!(largeur >= 1.0))  // also NaN
        return 1;
    return int16_t(std::min(std::trunc(largeur), double(std::numeric_limits<int16_t>::max())));
}

// Draws the segments between consecutive nodes. Nothing for fewer than two nodes, and
// nothing when a node would leave the surface's coordinate range.
void Segments(const Piste& p, platform::Surface& Ctrl, const Projection& proj)
{
    if (p.Liste_Noeud.size() < 2)
        return;
    // Thousands of tracks a repaint: the list keeps its room from one to the next.
    thread_local std::vector<QPointF> pts;
    pts.clear();
    for (const Noeud& n : p.Liste_Noeud) {
        PointEntier q;
        // 16-bit mil: a single times a single scale, a double times a double one.
        if (!proj.VersSurface(float(n.X), float(n.Y), q))
            return;
        pts.push_back(proj.Pixel(q));
    }
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        Ctrl.Line(pts[i].x(), pts[i].y(), pts[i + 1].x(), pts[i + 1].y());
}

// Width times a single scale, taken in single precision: 50 x 0.12f is 6, where the product
// in double of the widened 0.12f is 5.99..., and widths in steps of 25 mil lost a pixel.
float LargeurEnSimple(int16_t largeur, float echelle) { return float(largeur) * echelle; }

void Preparer(platform::Surface& Ctrl, int32_t couleur, double largeur)
{
    Ctrl.FillColor = couleur;
    Ctrl.ForeColor = couleur;
    Ctrl.DrawWidth = Epaisseur(largeur);
}

// Width of the copper-layer outputs: scaled track width plus ground-plane clearance.
double LargeurCuivre(const Piste& p, double Echelle, double TwipsPerPixel, int16_t EpaisseurPM, double CoefPiste)
{
    if (!(TwipsPerPixel > 0))
        return 1.0;
    return (p.Largeur * CoefPiste + EpaisseurPM) * Echelle * 1440.0 / TwipsPerPixel;
}

} // namespace

Piste Piste::CreerCopie() const
{
    Piste p;
    p.Largeur = Largeur;
    p.Face = Face;
    p.Selected = Selected;
    p.EstPlanMasse = EstPlanMasse;
    p.Liste_Noeud.reserve(Liste_Noeud.size());
    for (const Noeud& n : Liste_Noeud)
        p.AddNoeud(n.X, n.Y);
    return p;
}

bool Piste::IsVisible(const EtatVue& Vue) const
{
    return Face == 1 ? Vue.LayersVisibles[LayerCU1] : Vue.LayersVisibles[LayerCU2];
}

void Piste::AddNoeud(int16_t nx, int16_t ny)
{
    Noeud n;
    n.X = nx;
    n.Y = ny;
    Liste_Noeud.push_back(n);
}

Noeud* Piste::GetDernierNoeud()
{
    return Liste_Noeud.empty() ? nullptr : &Liste_Noeud.back();
}

const Noeud* Piste::GetDernierNoeud() const
{
    return Liste_Noeud.empty() ? nullptr : &Liste_Noeud.back();
}

bool Piste::SetDernierNoeud(const Noeud& n)
{
    return ModDernierNoeud(n.X, n.Y);
}

bool Piste::ModDernierNoeud(int16_t nx, int16_t ny)
{
    Noeud* d = GetDernierNoeud();
    if (!d)
        return false;
    d->X = nx;
    d->Y = ny;
    return true;
}

void Piste::Vider()
{
    Liste_Noeud.clear();
}

bool Piste::Deplacer(int32_t dx, int32_t dy)
{
    for (const Noeud& n : Liste_Noeud) {
        const int64_t x = int64_t(n.X) + dx, y = int64_t(n.Y) + dy;
        if (x < INT16_MIN || x > INT16_MAX || y < INT16_MIN || y > INT16_MAX)
            return false;
    }
    for (Noeud& n : Liste_Noeud) {
        n.X = int16_t(n.X + dx);
        n.Y = int16_t(n.Y + dy);
    }
    return true;
}

bool Piste::TournerAutour(int16_t cx, int16_t cy, int16_t Pas)
{
    float c = 1, s = 0;
    CosSinPas(Pas, c, s);
    std::vector<Noeud> tournes = Liste_Noeud;
    for (Noeud& n : tournes)
        if (!TournerPoint(n.X, n.Y, cx, cy, c, s))
            return false;
    Liste_Noeud = std::move(tournes);
    return true;
}

void Piste::Dess(platform::Surface& Ctrl, const EtatVue& Vue) const
{
    if ((Face == 1 && !Vue.LayersVisibles[LayerCU1]) || (Face == 2 && !Vue.LayersVisibles[LayerCU2])
        || (Face != 1 && Face != 2))
        return;
    int slot = Face == 1 ? 0 : 1;
    if (EstPlanMasse)
        slot += Selected ? 36 : 33;
    else if (Selected)
        slot += 5;
    Preparer(Ctrl, Vue.CouleursPref[size_t(slot)], LargeurEnSimple(Largeur, Vue.CoefZoom));
    Segments(*this, Ctrl, Projection::PourCanevas(Vue.CoefZoom, Vue.OrigineVueX, Vue.OrigineVueY));
}

void Piste::Dess2(platform::Surface& Ctrl, int32_t Couleur0, int32_t Couleur1, bool ILayer0, bool ILayer1,
                  float Echelle, const EtatTransfo& Transfo) const
{
    if (!((Face == 1 && ILayer0) || (Face == 2 && ILayer1)))
        return;
    Preparer(Ctrl, Face == 1 ? Couleur0 : Couleur1, LargeurEnSimple(Largeur, Echelle));
    Segments(*this, Ctrl, Projection::PourImage(Echelle, Transfo));
}

void Piste::Dess3(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t Couleur0, int32_t Couleur1, bool Layer0,
                  bool Layer1, float Echelle, const EtatTransfo& Transfo) const
{
    if (!((Face == 1 && Layer0) || (Face == 2 && Layer1)))
        return;
    Preparer(Ctrl, Face == 1 ? Couleur0 : Couleur1, LargeurEnSimple(Largeur, Echelle));
    Segments(*this, Ctrl, Projection::PourBande(Echelle, Transfo, DX, DY));
}

void Piste::Typon(platform::Surface& Ctrl, int32_t Couleur, int16_t Cu, double Echelle, double TwipsPerPixel,
                  int16_t EpaisseurPM, double CoefPiste, double Mirroir, const EtatTransfo& Transfo) const
{
    if (Face != Cu)
        return;
    Preparer(Ctrl, Couleur, LargeurCuivre(*this, Echelle, TwipsPerPixel, EpaisseurPM, CoefPiste));
    Segments(*this, Ctrl, Projection::PourImage(Echelle, Transfo, Mirroir));
}

void Piste::ImprTypon(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t Couleur, int16_t Cu, double Echelle,
                      double TwipsPerPixel, int16_t EpaisseurPM, double CoefPiste, int32_t Mirroir,
                      const EtatTransfo& Transfo) const
{
    if (Face != Cu)
        return;
    Preparer(Ctrl, Couleur, LargeurCuivre(*this, Echelle, TwipsPerPixel, EpaisseurPM, CoefPiste));
    Segments(*this, Ctrl, Projection::PourBande(Echelle, Transfo, DX, DY, Mirroir));
}
