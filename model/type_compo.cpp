/*
 * Computes pad geometry and draws pads, pins and the type editor's three views of a component
 * type. CalculerGeometriePastille does the central work: it places a pad in the component's frame
 * and passes it through a Projection to pixels, giving a circle, an axis-aligned box or a
 * four-point polygon, with an optional hole. Each Pastille drawing member builds placement or
 * copper parameters, picks the projection for its output (canvas, picture, printed band or raw
 * picture), and hands the geometry to DessinerPastille. Patte draws a segment from its pad's
 * centre to its end, and TypeCompo::Dess clears each shown view, then draws axes, grid, arrows,
 * pads, solids and pins in that order.
 */
#include "model/type_compo.h"

#include "language/arrondi.h"
#include "language/simple.h"
#include "model/etat_vue.h"
#include "model/geometrie_pastille.h"
#include "model/projection.h"
#include "platform/gdi.h"
#include "platform/surface.h"

#include <cmath>

namespace {

// The hole colour of the placement outputs.
constexpr int32_t Blanc = 0xFFFFFF;
// Nominal factors of the rectangular pads, single-precision constants (0.5625 / 1000 and
// 0.4375 / 1000): the rounding of their products follows single precision.
constexpr float FacteurLong = 0.0005625f;
constexpr float FacteurCourt = 0.0004375f;

// Types 2 to 7 are rectangles; of the valid types only 0 and 1 are circles.
bool EstRectangle(int16_t typ) { return typ >= 2 && typ <= 7; }

// How a pad's colours are handled by an output.
enum class StyleCouleurs {
    Normal,  // shapes in the pad colour, the hole in its own colour, then back
    Rapide,  // the ghost: the surface's current pen and fill, the hole in the pad colour
};

void DessinerForme(platform::Surface& s, const GeometriePastille& g, int32_t Couleur, StyleCouleurs style)
{
    switch (g.forme) {
    case GeometriePastille::Cercle:
        s.Circle(g.centre.x(), g.centre.y(), g.rayon, Couleur);
        break;
    case GeometriePastille::Boite:
        s.Box(g.coin1.x(), g.coin1.y(), g.coin4.x(), g.coin4.y(), Couleur);
        break;
    case GeometriePastille::Polygone:
        // In the ghost style the polygon keeps the surface's current pen and fill; the circle and
        // box take Couleur explicitly in both styles.
        if (style == StyleCouleurs::Normal) {
            s.FillColor = Couleur;
            s.ForeColor = Couleur;
        }
        platform::Polygon(s, g.polygone.data(), 4);  // a failed polygon leaves the pad undrawn
        break;
    }
}

void DessinerTrou(platform::Surface& s, const GeometriePastille& g, int32_t Couleur, int32_t CouleurTrou,
                  StyleCouleurs style)
{
    // The ghost draws the hole in the colour it is given and leaves the surface's colours
    // untouched.
    if (style == StyleCouleurs::Rapide) {
        s.Circle(g.centreTrou.x(), g.centreTrou.y(), g.rayonTrou, Couleur);
        return;
    }
    // The colours go to the hole's colour and then back to the pad colour, so shapes drawn
    // afterwards keep the pad colour.
    s.FillColor = CouleurTrou;
    s.ForeColor = CouleurTrou;
    s.Circle(g.centreTrou.x(), g.centreTrou.y(), g.rayonTrou, CouleurTrou);
    s.FillColor = Couleur;
    s.ForeColor = Couleur;
}

void DessinerPastille(platform::Surface& s, const GeometriePastille& g, int32_t Couleur, int32_t CouleurTrou,
                      StyleCouleurs style)
{
    DessinerForme(s, g, Couleur, style);
    if (g.percee)
        DessinerTrou(s, g, Couleur, CouleurTrou, style);
}

// The canvas skips a pad that lies wholly outside the visible window.
bool VisibleSurCanevas(const Pastille& p, const GeometriePastille& g, int16_t k, const EtatVue& Vue)
{
    // The centre is compared before the transform, with inclusive bounds, so a pad touching the
    // window's edge is kept.
    const int64_t m = MargeVisibilite(p, k);
    const int64_t bx = g.centreMil.x, by = g.centreMil.y;
    return bx + m >= Vue.FenetreXMin && bx - m <= Vue.FenetreXMax && by + m >= Vue.FenetreYMin
        && by - m <= Vue.FenetreYMax;
}

} // namespace

// ---- Geometry ----

int64_t MargeVisibilite(const Pastille& p, int16_t k)
{
    // Calibre × 0.0005625 × k in single precision: Calibre 1000 and k 100 give 56.25 before
    // rounding.
    return int64_t(ArrondiPair(double(float(p.Calibre) * FacteurLong * float(k))));
}

bool DemiTaillesVue(const Pastille& p, int64_t& hx, int64_t& hy)
{
    // Half-sizes in mil for the type editor, without any coefficient; false sends types 0, 1 and
    // out-of-range types to the circle.
    switch (p.Typ) {
    case 2:
    case 3:
        // Integer halving: a Calibre of 75 gives 37.
        hx = hy = p.Calibre / 2;
        return true;
    case 4:
    case 5:
    case 6:
    case 7: {
        // Calibre × 0.5625 and × 0.4375: a Calibre of 80 gives 45 and 35.
        const int64_t l = int64_t(ArrondiPair(double(float(p.Calibre) * FacteurLong * 1000.0f)));
        const int64_t c = int64_t(ArrondiPair(double(float(p.Calibre) * FacteurCourt * 1000.0f)));
        // Types 4 and 5 are long in x, types 6 and 7 long in y.
        hx = p.Typ <= 5 ? l : c;
        hy = p.Typ <= 5 ? c : l;
        return true;
    }
    default:
        return false;
    }
}

bool CalculerGeometriePastille(const Pastille& p, const Projection& proj, const ParamsPastille& params,
                               GeometriePastille& g)
{
    // An unknown type is refused before g is touched.
    if (p.Typ < 0 || p.Typ > 7)
        return false;
    // g is reset so no field of an earlier pad survives.
    g = GeometriePastille();
    const double E = proj.echelle();
    const double k = params.CompoCoefPast;
    const double c = params.CoefPastille;
    const double gap = params.EpaisseurPM;
    const bool cuivre = params.Famille == FamillePastille::Cuivre;

    // Local point -> surface point before the transform. Whole mil turned by the single
    // cosine and sine give a single, whatever the scale's precision.
    auto placer = [&](double x, double y, PointEntier& r) {
        const float qx = TourneSimple(float(x), params.CompoCos, float(y), params.CompoSin, params.CompoX);
        const float qy = TourneSimple(float(x), params.CompoSin, float(-y), params.CompoCos, params.CompoY);
        return proj.Echelonner(qx, qy, r);
    };
    // A turned-over component flips the pad's local y before turning.
    const double yLocal = params.CompoRetourne ? -double(p.Y) : double(p.Y);
    // centreMil is the placed centre before the transform; the canvas visibility test compares it
    // with the window.
    if (!placer(p.X, yLocal, g.centreMil))
        return false;

    g.percee = p.EstPercee();
    // Calibre x E x k is a single with a single scale; only the last, double factor makes the
    // radius a double. The machining hole takes its coefficient right after its size.
    g.rayonTrou = cuivre ? p.CalibreT * params.CoefPastilleTrou * E * k * 0.0005
                         : proj.Longueur(p.CalibreT, params.CompoCoefPast) * 0.0005;

    // Types 0 and 1 become circles; the hole shares the circle's centre.
    if (!EstRectangle(p.Typ)) {
        g.forme = GeometriePastille::Cercle;
        // The copper radius includes the ground-plane gap before scaling: Calibre 60, c 1, gap 10,
        // E 1 and k 1000 give 70 × 1000 × 0.0005 = 35.
        g.rayon = cuivre ? (p.Calibre * c + gap) * E * k * 0.0005
                         : proj.Longueur(p.Calibre, params.CompoCoefPast) * 0.0005;
        PointEntier centre = g.centreMil;
        if (!proj.Transformer(centre))
            return false;
        g.centre = proj.Pixel(centre);
        g.centreTrou = g.centre;
        return true;
    }

    // Half-extents in mil.
    int64_t hx = 0, hy = 0;
    bool ok = true;
    // Types 2 and 3 are squares: for copper, Calibre 60, c 1, k 1000 and gap 10 give (60 + 10) ×
    // 0.5 = 35 mil.
    if (p.Typ <= 3) {
        const double v = cuivre ? (p.Calibre * c * k * 0.001 + gap) * 0.5 : p.Calibre * k * 0.0005;
        ok = proj.Arrondir(v, hx);
        hy = hx;
    } else {
        double l, co;
        if (cuivre) {
            // Copper adds half the gap to each half-extent, so the full gap widens each side.
            l = p.Calibre * c * double(FacteurLong) * k + gap * 0.5;
            co = p.Calibre * c * double(FacteurCourt) * k + gap * 0.5;
        } else {
            // Outside copper the products are kept in single precision, as DemiTaillesVue computes
            // them.
            l = double(float(p.Calibre) * FacteurLong * float(params.CompoCoefPast));
            co = double(float(p.Calibre) * FacteurCourt * float(params.CompoCoefPast));
        }
        int64_t il = 0, ic = 0;
        // A half-extent that the projection cannot round into range refuses the pad.
        ok = proj.Arrondir(l, il) && proj.Arrondir(co, ic);
        // Types 4 and 5 lay the long side along x, types 6 and 7 along y.
        hx = p.Typ <= 5 ? il : ic;
        hy = p.Typ <= 5 ? ic : il;
    }
    if (!ok)
        return false;
    g.hx = hx;
    g.hy = hy;

    // Corners P1 (-,-), P2 (+,-), P3 (-,+), P4 (+,+), turned over with the component.
    const double sy = params.CompoRetourne ? -1.0 : 1.0;
    PointEntier P[4];
    // Corners are the pad's centre ± the half-extents in local mil, in the order P1 to P4 given
    // above.
    const double xs[4] = { double(p.X - hx), double(p.X + hx), double(p.X - hx), double(p.X + hx) };
    const double ys[4] = { double(p.Y - hy), double(p.Y - hy), double(p.Y + hy), double(p.Y + hy) };
    for (int i = 0; i < 4; ++i)
        if (!placer(xs[i], ys[i] * sy, P[i]))
            return false;

    PointEntier trou;
    // Copper outputs put the hole at the midpoint of the P1–P4 diagonal, rounded by the
    // projection; placement outputs use the pad's centre.
    if (params.TrouAuCentre) {
        trou = g.centreMil;
    } else if (!proj.Arrondir(double(P[0].x + P[3].x) * 0.5, trou.x) || !proj.Arrondir(double(P[0].y + P[3].y) * 0.5, trou.y)) {
        return false;
    }
    // Corners and hole are transformed only after the hole's midpoint has been taken from the
    // untransformed corners.
    for (PointEntier& q : P)
        if (!proj.Transformer(q))
            return false;
    if (!proj.Transformer(trou))
        return false;
    g.centreTrou = proj.Pixel(trou);

    // When P1 and P2 share an x or a y, the edge is axis-aligned, as at quarter-turn angles, and a
    // box from P1 to P4 is enough.
    const bool parallele = P[0].x == P[1].x || P[0].y == P[1].y;
    if (parallele && !params.PolygoneToujours) {
        g.forme = GeometriePastille::Boite;
    } else {
        g.forme = GeometriePastille::Polygone;
        // The order P1, P2, P4, P3 walks the outline; P1, P2, P3, P4 would cross the diagonal.
        g.polygone = { proj.PixelEntier(P[0]), proj.PixelEntier(P[1]), proj.PixelEntier(P[3]), proj.PixelEntier(P[2]) };
    }
    // Both corners are kept for every rectangle, whichever form is drawn.
    g.coin1 = proj.Pixel(P[0]);
    g.coin4 = proj.Pixel(P[3]);
    return true;
}

// ---- Pastille ----

namespace {

// The placement of the pad's component, as every pad drawing member passes it on.
ParamsPastille ParamsCompo(FamillePastille Famille, int16_t CompoX, int16_t CompoY, float CompoCos, float CompoSin,
                           bool CompoRetourne, int16_t CompoCoefPast)
{
    ParamsPastille pp;
    pp.Famille = Famille;
    pp.CompoX = CompoX;
    pp.CompoY = CompoY;
    pp.CompoCos = CompoCos;
    pp.CompoSin = CompoSin;
    pp.CompoRetourne = CompoRetourne;
    pp.CompoCoefPast = CompoCoefPast;
    return pp;
}

// Canvas, pictures and printed placement: the hole stands at the pad's own centre.
ParamsPastille ParamsPlacement(int16_t CompoX, int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne,
                               int16_t CompoCoefPast)
{
    ParamsPastille pp = ParamsCompo(FamillePastille::Placement, CompoX, CompoY, CompoCos, CompoSin, CompoRetourne,
                                    CompoCoefPast);
    // Placement outputs centre the hole even on a turned pad.
    pp.TrouAuCentre = true;
    return pp;
}

// Copper layers and machining: the print coefficient and the ground-plane gap too.
ParamsPastille ParamsCuivre(int16_t CompoX, int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne,
                            int16_t CompoCoefPast, double CoefPastille, int16_t EpaisseurPM)
{
    ParamsPastille pp =
        ParamsCompo(FamillePastille::Cuivre, CompoX, CompoY, CompoCos, CompoSin, CompoRetourne, CompoCoefPast);
    // Only copper outputs take the print coefficient and the gap into account.
    pp.CoefPastille = CoefPastille;
    pp.EpaisseurPM = EpaisseurPM;
    return pp;
}

} // namespace

bool Pastille::EstPercee() const
{
    // Odd types carry a hole.
    return Typ == 1 || Typ == 3 || Typ == 5 || Typ == 7;
}

void Pastille::Dess3F(platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX, int16_t CompoY) const
{
    if (Typ < 0 || Typ > 7)
        return;
    // The pad's place in the views is the view offset plus its position, in 64 bits so the sum
    // cannot wrap.
    const int64_t cx = int64_t(CompoX) + X;
    const int64_t cy = int64_t(CompoY) + Y;
    // Whole mil times the single scale: single products, as the axes and grid of the views.
    auto P = [Echelle](int64_t mil) { return double(ProduitSimple(Echelle, float(mil))); };
    int64_t hx = 0, hy = 0;
    // Rectangular types draw their box; the others draw a circle whose radius is half of Calibre ×
    // scale.
    if (DemiTaillesVue(*this, hx, hy))
        Ctrl.Box(P(cx - hx), P(cy - hy), P(cx + hx), P(cy + hy), Couleur);
    else
        Ctrl.Circle(P(cx), P(cy), double(ProduitSimple(float(Calibre), Echelle)) * 0.5, Couleur);
    // The hole is drawn white, then the pad colour is restored for the next shapes.
    if (EstPercee()) {
        Ctrl.FillColor = Blanc;
        Ctrl.ForeColor = Blanc;
        Ctrl.Circle(P(cx), P(cy), double(ProduitSimple(float(CalibreT), Echelle)) * 0.5, Blanc);
        Ctrl.FillColor = Couleur;
        Ctrl.ForeColor = Couleur;
    }
}

void Pastille::Dess3(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX,
                     int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne, int16_t CompoCoefPast,
                     const EtatTransfo& Transfo) const
{
    ParamsPastille pp = ParamsPlacement(CompoX, CompoY, CompoCos, CompoSin, CompoRetourne, CompoCoefPast);
    GeometriePastille g;
    // The printed band's projection includes the band offset (DX, DY).
    if (CalculerGeometriePastille(*this, Projection::PourBande(Echelle, Transfo, DX, DY), pp, g))
        DessinerPastille(Ctrl, g, Couleur, Blanc, StyleCouleurs::Normal);
}

void Pastille::Dess2(platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX, int16_t CompoY,
                     float CompoCos, float CompoSin, bool CompoRetourne, int16_t CompoCoefPast,
                     const EtatTransfo& Transfo) const
{
    ParamsPastille pp = ParamsPlacement(CompoX, CompoY, CompoCos, CompoSin, CompoRetourne, CompoCoefPast);
    GeometriePastille g;
    if (CalculerGeometriePastille(*this, Projection::PourImage(Echelle, Transfo), pp, g))
        DessinerPastille(Ctrl, g, Couleur, Blanc, StyleCouleurs::Normal);
}

void Pastille::DessRapide(platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX, int16_t CompoY,
                          float CompoCos, float CompoSin, bool CompoRetourne, int16_t CompoCoefPast,
                          const EtatVue& Vue) const
{
    ParamsPastille pp = ParamsPlacement(CompoX, CompoY, CompoCos, CompoSin, CompoRetourne, CompoCoefPast);
    // The ghost always draws polygons, so every rectangle takes the surface's current pen and
    // fill.
    pp.PolygoneToujours = true;
    GeometriePastille g;
    // The canvas projection starts from the view origin.
    if (!CalculerGeometriePastille(*this, Projection::PourCanevas(Echelle, Vue.OrigineVueX, Vue.OrigineVueY), pp, g))
        return;
    if (VisibleSurCanevas(*this, g, CompoCoefPast, Vue))
        DessinerPastille(Ctrl, g, Couleur, Couleur, StyleCouleurs::Rapide);
}

void Pastille::Dess(platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX, int16_t CompoY,
                    float CompoCos, float CompoSin, bool CompoRetourne, int16_t CompoCoefPast, const EtatVue& Vue) const
{
    ParamsPastille pp = ParamsPlacement(CompoX, CompoY, CompoCos, CompoSin, CompoRetourne, CompoCoefPast);
    GeometriePastille g;
    if (!CalculerGeometriePastille(*this, Projection::PourCanevas(Echelle, Vue.OrigineVueX, Vue.OrigineVueY), pp, g))
        return;
    if (VisibleSurCanevas(*this, g, CompoCoefPast, Vue))
        DessinerPastille(Ctrl, g, Couleur, Blanc, StyleCouleurs::Normal);
}

bool Pastille::TyponCNC(platform::Surface& Ctrl, int32_t Couleur, int32_t CouleurPercage, bool NonImprimee, bool NonPercee,
                        double Echelle, int16_t EpaisseurPM, double CoefPastille, double CoefPastilleTrou, double Mirroir,
                        int16_t CompoX, int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne,
                        int16_t CompoCoefPast) const
{
    ParamsPastille pp =
        ParamsCuivre(CompoX, CompoY, CompoCos, CompoSin, CompoRetourne, CompoCoefPast, CoefPastille, EpaisseurPM);
    pp.CoefPastilleTrou = CoefPastilleTrou;
    GeometriePastille g;
    // The raw picture projection takes Mirroir but not the quarter-turn transform.
    if (!CalculerGeometriePastille(*this, Projection::PourImageBrute(Echelle, Mirroir), pp, g))
        return false;
    // NonImprimee skips the copper shape but still allows the drilling below.
    if (!NonImprimee) {
        Ctrl.FillColor = Couleur;
        Ctrl.ForeColor = Couleur;
        DessinerForme(Ctrl, g, Couleur, StyleCouleurs::Normal);
    }
    // The result is true only when a hole was drawn in CouleurPercage; a refused geometry, an
    // undrilled type or NonPercee all give false.
    if (NonPercee || !g.percee)
        return false;
    DessinerTrou(Ctrl, g, Couleur, CouleurPercage, StyleCouleurs::Normal);
    return true;
}

void Pastille::Typon(platform::Surface& Ctrl, int32_t Couleur, bool NonPercee, double Echelle, int16_t EpaisseurPM,
                     double CoefPastille, double Mirroir, int16_t CompoX, int16_t CompoY, float CompoCos,
                     float CompoSin, bool CompoRetourne, int16_t CompoCoefPast, const EtatTransfo& Transfo) const
{
    ParamsPastille pp =
        ParamsCuivre(CompoX, CompoY, CompoCos, CompoSin, CompoRetourne, CompoCoefPast, CoefPastille, EpaisseurPM);
    GeometriePastille g;
    if (CalculerGeometriePastille(*this, Projection::PourImage(Echelle, Transfo, Mirroir), pp, g))
        DessinerPastille(Ctrl, g, Couleur, NonPercee ? Couleur : Blanc, StyleCouleurs::Normal);
}

void Pastille::ImprTypon(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t Couleur, bool NonPercee,
                         double Echelle, int16_t EpaisseurPM, double CoefPastille, int32_t Mirroir, int16_t CompoX,
                         int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne, int16_t CompoCoefPast,
                         const EtatTransfo& Transfo) const
{
    ParamsPastille pp =
        ParamsCuivre(CompoX, CompoY, CompoCos, CompoSin, CompoRetourne, CompoCoefPast, CoefPastille, EpaisseurPM);
    GeometriePastille g;
    // The printed typon also passes Mirroir to the band projection.
    if (CalculerGeometriePastille(*this, Projection::PourBande(Echelle, Transfo, DX, DY, Mirroir), pp, g))
        DessinerPastille(Ctrl, g, Couleur, NonPercee ? Couleur : Blanc, StyleCouleurs::Normal);
}

// ---- Patte ----

namespace {

// The pin seen from above: from its pad's centre to its end, placed by the component and
// brought to the surface. False when the pad does not exist or a coordinate leaves its range.
bool SegmentPatte(const Patte& pt, const TypeCompo& typec, const Projection& proj, int16_t CompoX, int16_t CompoY,
                  float CompoCos, float CompoSin, bool CompoRetourne, QPointF& a, QPointF& b)
{
    // Pads are numbered from 1; a pin whose number has no pad draws nothing.
    const Pastille* pad = typec.PastilleNumero(pt.NumPastille);
    if (!pad)
        return false;
    const double s = CompoRetourne ? -1.0 : 1.0;
    auto placer = [&](double x, double y, QPointF& r) {
        y *= s;
        PointEntier p;
        if (!proj.VersSurface(TourneSimple(float(x), CompoCos, float(y), CompoSin, CompoX),
                              TourneSimple(float(x), CompoSin, float(-y), CompoCos, CompoY), p))
            return false;
        r = proj.Pixel(p);
        return true;
    };
    // The short-circuit leaves b unset when the pad's centre cannot be placed.
    return placer(pad->X, pad->Y, a) && placer(pt.X, pt.Y, b);
}

} // namespace

void Patte::Dess3F(platform::Surface& Ctrl_Face, platform::Surface& Ctrl_Dessus, platform::Surface& Ctrl_Gauche,
                   bool VFace, bool VDessus, bool VGauche, int16_t wg, int16_t hd, float Echelle, int16_t CX, int16_t CY,
                   int16_t CZ, const TypeCompo& typec) const
{
    const Pastille* pad = typec.PastilleNumero(NumPastille);
    if (!pad)
        return;
    // Whole mil times the single scale, and the views' edges less such products: singles.
    auto P = [Echelle](int32_t mil) { return ProduitSimple(Echelle, float(mil)); };
    const int32_t px = int32_t(pad->X) + CX, py = int32_t(pad->Y) + CY;
    const int32_t x = int32_t(X) + CX, y = int32_t(Y) + CY, z = int32_t(Z) + CZ;
    // The face view shows the pin in X and Y, from its pad's centre to its end.
    if (VFace)
        Ctrl_Face.Line(P(px), P(py), P(x), P(y));
    if (VDessus) {
        // The view from below measures depth up from the bottom edge: one line at the pin's depth
        // from the pad's x to the pin's x, then one down the pad's x to the board's top at CZ.
        Ctrl_Dessus.Line(P(px), hd - P(z), P(x), hd - P(z));
        Ctrl_Dessus.Line(P(px), hd - P(z), P(px), hd - P(CZ));
    }
    if (VGauche) {
        // The side view measures depth leftwards from the right edge, with the same two lines in
        // Y.
        Ctrl_Gauche.Line(wg - P(z), P(py), wg - P(z), P(y));
        Ctrl_Gauche.Line(wg - P(z), P(py), wg - P(CZ), P(py));
    }
}

void Patte::Dess3(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX,
                  int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne, const TypeCompo& typec,
                  const EtatTransfo& Transfo) const
{
    QPointF a, b;
    if (SegmentPatte(*this, typec, Projection::PourBande(Echelle, Transfo, DX, DY), CompoX, CompoY, CompoCos, CompoSin,
                     CompoRetourne, a, b))
        Ctrl.Line(a.x(), a.y(), b.x(), b.y(), Couleur);
}

void Patte::Dess2(platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX, int16_t CompoY,
                  float CompoCos, float CompoSin, bool CompoRetourne, const TypeCompo& typec,
                  const EtatTransfo& Transfo) const
{
    QPointF a, b;
    if (SegmentPatte(*this, typec, Projection::PourImage(Echelle, Transfo), CompoX, CompoY, CompoCos, CompoSin,
                     CompoRetourne, a, b))
        Ctrl.Line(a.x(), a.y(), b.x(), b.y(), Couleur);
}

void Patte::Dess(platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX, int16_t CompoY,
                 float CompoCos, float CompoSin, bool CompoRetourne, const TypeCompo& typec, const EtatVue& Vue) const
{
    // A turned-over component's pin uses the view's line style; an upright one uses a solid line.
    Ctrl.DrawStyle = CompoRetourne ? Vue.StyleTraitSolide : platform::DrawStyleSolid;
    QPointF a, b;
    if (SegmentPatte(*this, typec, Projection::PourCanevas(Echelle, Vue.OrigineVueX, Vue.OrigineVueY), CompoX, CompoY,
                     CompoCos, CompoSin, CompoRetourne, a, b))
        Ctrl.Line(a.x(), a.y(), b.x(), b.y(), Couleur);
}

// ---- TypeCompo ----

const Pastille* TypeCompo::PastilleNumero(int num) const
{
    // Numbers run from 1; 0, a negative number or one past the list give null.
    if (num < 1 || num > int(Liste_Pastille.size()))
        return nullptr;
    return &Liste_Pastille[size_t(num - 1)];
}

Pastille* TypeCompo::PastilleNumero(int num)
{
    // The non-const form reuses the const lookup so both apply the same range rule.
    return const_cast<Pastille*>(static_cast<const TypeCompo*>(this)->PastilleNumero(num));
}

void TypeCompo::AddPastille(int16_t PX, int16_t PY, int16_t PTyp, int16_t PCalibre, int16_t PCalibreT)
{
    Pastille p;
    p.X = PX;
    p.Y = PY;
    p.Typ = PTyp;
    p.Calibre = PCalibre;
    p.CalibreT = PCalibreT;
    // A pad's number is its position in the list, so pins refer to pads by the order in which they
    // were added.
    Liste_Pastille.push_back(p);
}

void TypeCompo::AddPatte(int16_t PX, int16_t PY, int16_t PZ, int16_t PNumPastille)
{
    Patte p;
    p.X = PX;
    p.Y = PY;
    p.Z = PZ;
    p.NumPastille = PNumPastille;
    Liste_Patte.push_back(p);
}

void TypeCompo::AddSolide(int16_t SX, int16_t SY, int16_t SZ, int16_t STX, int16_t STY, int16_t STZ, int16_t SAngle,
                          int16_t STyp, int32_t SCouleur3D)
{
    Solide s;
    s.X = SX;
    s.Y = SY;
    s.Z = SZ;
    s.TX = STX;
    s.TY = STY;
    s.TZ = STZ;
    s.Typ = STyp;
    s.Couleur3D = SCouleur3D;
    // The angle goes through SetAngle so the cosine and sine match it.
    s.SetAngle(SAngle);
    Liste_Solide.push_back(s);
}

namespace {

// Green of the axes and of the board band.
constexpr int32_t VertAxes = CouleurRGB(0, 255, 0);
constexpr int32_t VertFleches = CouleurRGB(0, 153, 0);
constexpr int32_t Noir = 0;
// Height of the board's top face above the edge of the two elevations, in mil.
constexpr int16_t DecalageZ = 200;

void PreparerVue(platform::Surface& s)
{
    // Each view is cleared and its drawing modes reset, so earlier drawing cannot leak into it.
    s.Cls();
    s.DrawMode = platform::DrawModeCopyPen;
    s.FillStyle = platform::FillStyleSolid;
    s.DrawStyle = platform::DrawStyleSolid;
    s.DrawWidth = 1;
}

void Ecrire(platform::Surface& s, double x, double y, const QString& texte)
{
    s.CurrentX = x;
    s.CurrentY = y;
    s.Print(texte, false);
}

int64_t Fix(double v)
{
    // Truncates toward zero: −2.7 gives −2.
    return int64_t(std::trunc(v));
}

} // namespace

void TypeCompo::Dess(platform::Surface& Ctrl_Face, platform::Surface& Ctrl_Dessus, platform::Surface& Ctrl_Gauche,
                     bool VFace, bool VDessus, bool VGauche, float Echelle, const Pastille* PastilleCourante,
                     const Solide* SolideCourant, const EtatVue& Vue)
{
    const double E = Echelle;
    const float pas = Vue.PasGrilleAff;
    // Whole mil of the views times the single scale: single products, as the pads, pins and
    // solids drawn on them.
    auto P = [Echelle](double mil) { return ProduitSimple(Echelle, float(mil)); };
    // The scale times the pitch, and a grid line's distance from the origin, are singles too:
    // the grid's column j = 0 then lies on the axis drawn at E x offset.
    const float Epas = ProduitSimple(Echelle, pas);
    // Grid line j lies at (j × pitch + offset) × scale, all in single precision.
    auto G = [Echelle, pas](int64_t j, int16_t decalage) {
        return ProduitSimple(Echelle, SommeSimple(ProduitSimple(float(j), pas), float(decalage)));
    };
    // Grid lines each side of the centre: a side of 400 at E = 1 and pitch 50 gives 400 / 100 + 1
    // = 5, so j runs from −5 to 5.
    auto nGrille = [Echelle, pas](float cote) {
        return Fix(SommeSimple(QuotientSimple(cote, ProduitSimple(ProduitSimple(2.0f, Echelle), pas)), 1.0f));
    };
    // The view centre in mil is the face view's size divided by 2E: a width of 800 at E = 2 gives
    // 200.
    int16_t cxF = 0, cyF = 0;
    // A zero or negative scale or pitch, or views too large for the view offsets, would
    // divide by zero or overflow: the views are then only cleared.
    if (!(E > 0) || !(pas > 0) || !TenterArrondiI16(QuotientSimple(Ctrl_Face.ScaleWidth(), P(2)), cxF)
        || !TenterArrondiI16(QuotientSimple(Ctrl_Face.ScaleHeight(), P(2)), cyF)) {
        // Only the views that are shown are cleared.
        if (VGauche)
            PreparerVue(Ctrl_Gauche);
        if (VDessus)
            PreparerVue(Ctrl_Dessus);
        if (VFace)
            PreparerVue(Ctrl_Face);
        return;
    }

    // A stretchable type is shown with its two ends on the grid, symmetrically.
    if (Etirable) {
        // n pitches fit in 40 % of the width: width 800, E 2 and pitch 50 give 320 / 100 = 3, so
        // pads 1 and 2 move to x = −150 and 150 in the type itself.
        const int64_t n = Fix(0.4 * Ctrl_Face.ScaleWidth() / double(Epas));
        int16_t x1 = 0, x2 = 0;
        // When either end would leave 16 bits, both pads stay where they are.
        if (TenterArrondiI16(-double(pas) * double(n), x1) && TenterArrondiI16(double(pas) * double(n), x2)) {
            if (Pastille* p1 = PastilleNumero(1)) {
                p1->X = x1;
                p1->Y = 0;
            }
            if (Pastille* p2 = PastilleNumero(2)) {
                p2->X = x2;
                p2->Y = 0;
            }
        }
    }

    // wg and hd stay 0 for a hidden view; solids and pins draw only in the views whose flags are
    // set.
    int16_t wg = 0, hd = 0;
    if (VGauche) {
        platform::Surface& s = Ctrl_Gauche;
        PreparerVue(s);
        const float SW = float(s.ScaleWidth()), SH = float(s.ScaleHeight());
        // The side view's depth grows leftwards from its right edge wg.
        wg = ArrondiI16(SW);
        const int64_t nY = nGrille(SH);
        const int64_t nZ = Fix(QuotientSimple(float(wg), Epas));
        s.ForeColor = VertAxes;
        s.Line(0, P(cyF), wg, P(cyF));
        // The board appears as a band between 150 and 200 mil from the edge, 200 being DecalageZ,
        // the top face.
        s.BoxFilled(wg - P(200), 0, wg - P(150), SH, VertAxes);
        // Depth columns start two pitches below the board's top, at i = −2.
        for (int64_t j = -nY; j <= nY; ++j)
            for (int64_t i = -2; i <= nZ - 2; ++i)
                s.PSet(float(wg) - G(i, 200), G(j, cyF), Noir);
        s.ForeColor = VertFleches;
        s.Line(0, P(cyF), P(100), P(cyF - 50));
        s.Line(P(100), P(cyF + 50), 0, P(cyF));
        s.Line(P(100), P(cyF - 50), P(100), P(cyF + 50));
        Ecrire(s, P(30), P(cyF + 60), QStringLiteral("Z"));
        Ecrire(s, SW - P(30) - s.TextWidth(QStringLiteral("Y")), SH - P(20) - s.TextHeight(QStringLiteral("Y")),
               QStringLiteral("Y"));
    }
    if (VDessus) {
        platform::Surface& s = Ctrl_Dessus;
        PreparerVue(s);
        const float SW = float(s.ScaleWidth()), SH = float(s.ScaleHeight());
        // The view from below measures depth upwards from its bottom edge hd.
        hd = ArrondiI16(SH);
        const int64_t nX = nGrille(SW);
        const int64_t nZ = Fix(QuotientSimple(float(hd), Epas));
        s.ForeColor = VertAxes;
        s.Line(P(cxF), 0, P(cxF), hd);
        // The same board band as in the side view, laid horizontally.
        s.BoxFilled(0, hd - P(200), SW, hd - P(150), VertAxes);
        for (int64_t j = -nX; j <= nX; ++j)
            for (int64_t i = -2; i <= nZ - 2; ++i)
                s.PSet(G(j, cxF), float(hd) - G(i, 200), Noir);
        s.ForeColor = VertFleches;
        s.Line(P(cxF - 50), P(100), P(cxF), 0);
        s.Line(P(cxF), 0, P(cxF + 50), P(100));
        s.Line(P(cxF - 50), P(100), P(cxF + 50), P(100));
        Ecrire(s, P(cxF - 90) - s.TextWidth(QStringLiteral("Z")), P(15), QStringLiteral("Z"));
        Ecrire(s, SW - P(30) - s.TextWidth(QStringLiteral("X")), SH - P(220) - s.TextHeight(QStringLiteral("X")),
               QStringLiteral("X"));
    }
    if (VFace) {
        platform::Surface& s = Ctrl_Face;
        PreparerVue(s);
        const float SW = float(s.ScaleWidth()), SH = float(s.ScaleHeight());
        const int64_t nX = nGrille(SW);
        const int64_t nY = nGrille(SH);
        s.ForeColor = VertAxes;
        // Axes cross at the view centre (cxF, cyF).
        s.Line(P(cxF), 0, P(cxF), SH);
        s.Line(0, P(cyF), SW, P(cyF));
        for (int64_t j = -nX; j <= nX; ++j)
            for (int64_t i = -nY; i <= nY; ++i)
                s.PSet(G(j, cxF), G(i, cyF), Noir);
        s.ForeColor = VertFleches;
        s.FillColor = VertFleches;
        s.Line(P(cxF + 50), SH - P(100), P(cxF), SH);
        s.Line(P(cxF), SH, P(cxF - 50), SH - P(100));
        s.Line(P(cxF - 50), SH - P(100), P(cxF + 50), SH - P(100));
        Ecrire(s, P(cxF + 80), SH - P(20) - s.TextHeight(QStringLiteral("Y")), QStringLiteral("Y"));
        s.Line(SW - P(100), P(cyF + 50), SW, P(cyF));
        s.Line(SW, P(cyF), SW - P(100), P(cyF - 50));
        s.Line(SW - P(100), P(cyF - 50), SW - P(100), P(cyF + 50));
        Ecrire(s, SW - P(30) - s.TextWidth(QStringLiteral("X")), P(cyF - 50) - s.TextHeight(QStringLiteral("X")),
               QStringLiteral("X"));

        // Pads, the current one in the selection colour.
        s.FillStyle = platform::FillStyleSolid;
        s.DrawStyle = platform::DrawStyleSolid;
        for (const Pastille& p : Liste_Pastille) {
            // The current pad takes preference colour 5, the others colour 0.
            const int32_t c = Vue.CouleursPref[&p == PastilleCourante ? 5 : 0];
            s.FillColor = c;
            s.ForeColor = c;
            p.Dess3F(s, c, Echelle, cxF, cyF);
        }
    }

    // From here shapes are outlines only, so solids and pins do not hide the pads under them.
    if (VGauche) {
        Ctrl_Gauche.FillStyle = platform::FillStyleTransparent;
        Ctrl_Gauche.DrawStyle = platform::DrawStyleSolid;
    }
    if (VDessus) {
        Ctrl_Dessus.FillStyle = platform::FillStyleTransparent;
        Ctrl_Dessus.DrawStyle = platform::DrawStyleSolid;
    }
    if (VFace) {
        Ctrl_Face.FillStyle = platform::FillStyleTransparent;
        Ctrl_Face.DrawStyle = platform::DrawStyleSolid;
    }

    for (const Solide& sol : Liste_Solide) {
        // The current solid takes colour 7, the others colour 2; every view's pen is set, as the
        // solid draws its lines in the pen colour.
        const int32_t c = Vue.CouleursPref[&sol == SolideCourant ? 7 : 2];
        Ctrl_Gauche.ForeColor = c;
        Ctrl_Dessus.ForeColor = c;
        Ctrl_Face.ForeColor = c;
        sol.Dess3F(Ctrl_Face, Ctrl_Dessus, Ctrl_Gauche, VFace, VDessus, VGauche, wg, hd, c, Echelle, cxF, cyF, DecalageZ);
    }
    // Pins are drawn last, over the pads and solids.
    for (const Patte& pt : Liste_Patte)
        pt.Dess3F(Ctrl_Face, Ctrl_Dessus, Ctrl_Gauche, VFace, VDessus, VGauche, wg, hd, Echelle, cxF, cyF, DecalageZ, *this);
}
