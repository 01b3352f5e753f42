/*
 * Places, moves, turns and draws one placed component on the canvas, in pictures, in printed bands
 * and in the copper-layer outputs. A component points to its type (typec), whose pad, solid and
 * pin lists are drawn around the centre CompCX, CompCY with the cosine and sine CompoCos,
 * CompoSin. For a stretchable type, CalcCentreAngle takes the centre and direction from the two
 * ends X,Y and X2,Y2, and CalcEti then sets the X of pads 1 and 2 in the type object itself before
 * each drawing. Pad colours come from the face and from lists of ground-plane pad numbers, which
 * are 1-based positions in Liste_Pastille. Dess2 and Dess3 share DessinerPlacement, and Typon and
 * ImprTypon share PastillesCuivre.
 */
#include "model/composant.h"

#include "language/arrondi.h"
#include "language/conversions.h"
#include "language/simple.h"
#include "model/etat_vue.h"
#include "model/projection.h"
#include "model/transfo.h"
#include "platform/gdi.h"
#include "platform/surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// Cell height of the labels: the size divided by this single-precision constant, in mil.
constexpr float DiviseurTaille = 0.12f;
// Draw style of the outlines of turned-over components on pictures and prints.
constexpr int16_t StyleTraitSolideImages = platform::DrawStyleDot;

bool Contient(const std::vector<int16_t>& liste, int num)
{
    return std::find(liste.begin(), liste.end(), num) != liste.end();
}

// Index (0..7) among Couleur0..Couleur7 of the pads' colour of a face, -1 for none.
int IndexCouleurFace(int16_t face)
{
    // Faces 1 and 2 use Couleur4, face 3 uses Couleur1 and face 4 uses Couleur0. Any other face
    // has no colour, and every caller turns the -1 into colour 0.
    switch (face) {
    case 1:
    case 2: return 4;
    case 3: return 1;
    case 4: return 0;
    default: return -1;
    }
}

// Index of one pad's colour: its ground-plane colour, else the face's.
int IndexCouleurPastille(const Composant& c, int num)
{
    // num is the pad's 1-based position as counted by the callers. A pad listed for both copper
    // faces gets 7, for CU1 alone 5 and for CU2 alone 6; an unlisted pad falls back to its face's
    // colour.
    const bool cu1 = Contient(c.ListeNumPastEstPlanMasseCU1, num);
    const bool cu2 = Contient(c.ListeNumPastEstPlanMasseCU2, num);
    if (cu1 && cu2)
        return 7;
    if (cu1)
        return 5;
    if (cu2)
        return 6;
    return IndexCouleurFace(c.Face);
}

// Whether the pads are shown with the copper layers l1, l2.
bool PastillesMontrees(int16_t face, bool l1, bool l2)
{
    // Faces 3 and 4 have pads on a single copper layer (3 with layer 2, 4 with layer 1). Faces 1
    // and 2 show them when either layer is visible.
    switch (face) {
    case 1:
    case 2: return l1 || l2;
    case 3: return l2;
    case 4: return l1;
    default: return false;
    }
}

// The canvas colour of index i (0..7 as above) for a normal or selected component.
int32_t CouleurCanevas(const EtatVue& Vue, int i, bool selected)
{
    // The index picks an entry of CouleursPref. For example, index 5 (a CU1 ground-plane pad)
    // reads entry 33, or entry 36 when the component is selected. The index must be below 8, and
    // -1 gives colour 0.
    static const int normal[8] = { 0, 1, 2, 3, 4, 33, 34, 35 };
    static const int choisi[8] = { 5, 6, 7, 8, 9, 36, 37, 38 };
    if (i < 0)
        return 0;
    return Vue.CouleursPref[size_t(selected ? choisi[i] : normal[i])];
}

// A label's font: the cell height given, weight 700 for the reference and 400 for the value.
// Every label of a repaint shares one of two fonts: they are kept, not made and deleted for
// each label. The height is the surface scale over the single divisor, a single, times the
// size: the canvas's 16-bit text size keeps it a single, a picture's 32-bit one makes it a
// double.
platform::FontHandle PoliceEtiquette(double hauteur, bool gras)
{
    platform::LogFont lf;
    lf.lfHeight = ArrondiI32(hauteur);
    lf.lfWeight = gras ? 700 : 400;
    lf.lfFaceName = QStringLiteral("Arial");
    return platform::keptFont(lf);
}

// n is the label's vertical slot: -1 puts it a whole label height above the centre, 0 centres it
// and +1 puts it just below the centre.
struct Etiquette {
    const QString* texte;
    bool gras;
    int n;
};

// At most two labels: kept in place, as every component of every repaint asks for them.
struct ListeEtiquettes {
    std::array<Etiquette, 2> e;
    size_t n = 0;
    const Etiquette* begin() const { return e.data(); }
    const Etiquette* end() const { return e.data() + n; }
};

// The labels to write: the reference above the centre, the value below, or a single label
// centred; the two signs swapped when the picture is flipped.
ListeEtiquettes Etiquettes(const Composant& c, bool ref, bool valeur, bool flip)
{
    // A label is dropped when its text is empty. With both texts and no flip, the reference gets
    // n=-1 and the value n=+1. Flipped, they get +1 and -1. A lone label gets 0.
    const bool r = ref && !c.Ref.isEmpty();
    const bool v = valeur && !c.Valeur.isEmpty();
    ListeEtiquettes e;
    const int haut = flip ? 1 : -1;
    if (r)
        e.e[e.n++] = { &c.Ref, true, v ? haut : 0 };
    if (v)
        e.e[e.n++] = { &c.Valeur, false, r ? -haut : 0 };
    return e;
}

} // namespace

// ---- Small members ----

void CosSinPas(int16_t Pas, float& c, float& s)
{
    c = float(std::cos(Pas * DegVersRad));
    s = float(std::sin(Pas * DegVersRad));
}

bool TournerPoint(int16_t& x, int16_t& y, int16_t cx, int16_t cy, float c, float s)
{
    // c x dx - s x dy and c x dy + s x dx with the single cosine and sine: singles.
    const float dx = float(int32_t(x) - cx);
    const float dy = float(int32_t(y) - cy);
    int32_t rx = 0, ry = 0;
    // Each rotated offset must round into 32 bits, and the sum at the next step must fit 16 bits.
    // Otherwise x and y are left as they were, since they are written only at the end. For
    // example, cx=30000 with rx=5000 gives 35000, which is refused.
    if (!TenterArrondiI32(TourneSimple(dx, c, dy, s), rx) || !TenterArrondiI32(TourneSimple(dy, c, -dx, s), ry))
        return false;
    const int64_t nx = int64_t(cx) + rx, ny = int64_t(cy) + ry;
    if (nx < INT16_MIN || nx > INT16_MAX || ny < INT16_MIN || ny > INT16_MAX)
        return false;
    x = int16_t(nx);
    y = int16_t(ny);
    return true;
}

void Composant::SetAngle(int16_t NouvelAngle)
{
    // For a stretchable type, CalcCentreAngle later replaces CompoCos and CompoSin with the
    // direction of the ends, so then the pair does not follow angle.
    if (NouvelAngle == angle)
        return;
    angle = NouvelAngle;
    CompoCos = float(std::cos(NouvelAngle * DegVersRad));
    CompoSin = float(std::sin(NouvelAngle * DegVersRad));
}

void Composant::CalcCentreAngle()
{
    // A type that is not stretchable is centred on X,Y. CompHyp and the cosine and sine are not
    // touched here.
    if (!typec || !typec->Etirable) {
        CompCX = X;
        CompCY = Y;
        return;
    }
    // Sums and differences in 32 bits: the midpoint of two 16-bit ends always fits.
    CompCX = int16_t((int32_t(X) + X2) / 2);
    CompCY = int16_t((int32_t(Y) + Y2) / 2);
    const double dx = double(int32_t(X2) - X);
    const double dy = double(int32_t(Y2) - Y);
    CompHyp = float(std::sqrt(dx * dx + dy * dy));
    // Ends less than 1 apart get the direction cos 1, sin 0 instead of a division by almost
    // nothing. Example: ends (0,0) and (300,400) give centre (150,200), CompHyp 500, cos 0.6 and
    // sin 0.8.
    if (CompHyp < 1.0f) {
        CompoCos = 1.0f;
        CompoSin = 0.0f;
    } else {
        CompoCos = float(dx / CompHyp);
        CompoSin = float(dy / CompHyp);
    }
}

void Composant::CalcEti()
{
    if (!typec)
        return;
    // A stretchable type is meant to have two pads; one with fewer is drawn as it is.
    if (Pastille* p1 = typec->PastilleNumero(1))
        p1->X = ArrondiI16(-double(CompHyp) * 0.5);
    if (Pastille* p2 = typec->PastilleNumero(2))
        p2->X = ArrondiI16(double(CompHyp) * 0.5);
}

bool Composant::SetFace_CoherencePM(int16_t NouvelleFace)
{
    // The face is always set. Face 3 clears the CU1 ground-plane list and face 4 the CU2 one,
    // which matches the layers PastillesMontrees gives those faces. The result is true only when a
    // non-empty list was emptied.
    Face = NouvelleFace;
    std::vector<int16_t>* liste = nullptr;
    if (NouvelleFace == 3)
        liste = &ListeNumPastEstPlanMasseCU1;
    else if (NouvelleFace == 4)
        liste = &ListeNumPastEstPlanMasseCU2;
    if (!liste || liste->empty())
        return false;
    liste->clear();
    return true;
}

bool Composant::NumPastilleAEvalue(int16_t num) const
{
    return !Contient(ListeNumPastDejaEvalue, num);
}

Composant Composant::CreerCopie() const
{
    // The type object is shared through the pointer, not duplicated. ListeNumPastDejaEvalue is not
    // copied: the copy keeps a new Composant's value.
    Composant c;
    c.typec = typec;
    c.angle = angle;
    c.CompoCos = CompoCos;
    c.CompoSin = CompoSin;
    c.Selected = Selected;
    c.Face = Face;
    c.Ref = Ref;
    c.Valeur = Valeur;
    c.CoefPast = CoefPast;
    c.X = X;
    c.Y = Y;
    c.X2 = X2;
    c.Y2 = Y2;
    c.CompCX = CompCX;
    c.CompCY = CompCY;
    c.CompHyp = CompHyp;
    c.ListeNumPastEstPlanMasseCU1 = ListeNumPastEstPlanMasseCU1;
    c.ListeNumPastEstPlanMasseCU2 = ListeNumPastEstPlanMasseCU2;
    return c;
}

bool Composant::IsVisible(const EtatVue& Vue) const
{
    // FaceCompoVisible 1 hides faces 2 and 4, and 2 hides faces 1 and 3. Any other value filters
    // by layer only. An unknown face is never visible.
    const bool L1 = Vue.LayersVisibles[LayerCU1];
    const bool L2 = Vue.LayersVisibles[LayerCU2];
    const bool F1 = Vue.FaceCompoVisible == 1;
    const bool F2 = Vue.FaceCompoVisible == 2;
    switch (Face) {
    case 1: return (L1 || L2) && !F2;
    case 2: return (L1 || L2) && !F1;
    case 3: return L2 && !F2;
    case 4: return L1 && !F1;
    default: return false;
    }
}

bool Composant::Deplacer(int32_t dx, int32_t dy)
{
    const bool etirable = typec && typec->Etirable;
    auto dans = [](int64_t v) { return v >= INT16_MIN && v <= INT16_MAX; };
    // The sums are made in 64 bits and the move is all or nothing. For example, X=32000 with
    // dx=1000 gives 33000, which returns false with nothing moved. X2 and Y2 move only for a
    // stretchable type.
    const int64_t nx = int64_t(X) + dx, ny = int64_t(Y) + dy;
    const int64_t nx2 = int64_t(X2) + dx, ny2 = int64_t(Y2) + dy;
    if (!dans(nx) || !dans(ny) || (etirable && (!dans(nx2) || !dans(ny2))))
        return false;
    X = int16_t(nx);
    Y = int16_t(ny);
    if (etirable) {
        X2 = int16_t(nx2);
        Y2 = int16_t(ny2);
    }
    CalcCentreAngle();
    return true;
}

bool Composant::TournerAutour(int16_t cx, int16_t cy, int16_t Pas)
{
    // Both ends are turned in working copies. A failure in the angle sum or in either point leaves
    // the component unchanged. X2 and Y2 are copied back even for a type that is not stretchable,
    // where they have not changed.
    float c = 1, s = 0;
    CosSinPas(Pas, c, s);
    int16_t x = X, y = Y, x2 = X2, y2 = Y2;
    const bool etirable = typec && typec->Etirable;
    // The new angle is the plain sum, not wrapped into a range. It is refused only when it leaves
    // int16.
    const int32_t nouvelAngle = int32_t(angle) + Pas;
    if (nouvelAngle < INT16_MIN || nouvelAngle > INT16_MAX || !TournerPoint(x, y, cx, cy, c, s)
        || (etirable && !TournerPoint(x2, y2, cx, cy, c, s)))
        return false;
    X = x;
    Y = y;
    X2 = x2;
    Y2 = y2;
    SetAngle(int16_t(nouvelAngle));
    CalcCentreAngle();
    return true;
}

// ---- Drawing ----

PreparationCanevas PreparationCanevas::De(const EtatVue& Vue)
{
    // Builds the two label fonts once per repaint. The height is the single quotient CoefZoom /
    // 0.12 times the text size, as a single. Dess uses them through prep, or builds a local set
    // when none is given.
    PreparationCanevas p;
    for (const bool gras : { true, false }) {
        Police& q = gras ? p.ref : p.valeur;
        q.numero = PoliceEtiquette(ProduitSimple(QuotientSimple(Vue.CoefZoom, DiviseurTaille), Vue.TailleTexteCompo),
                                   gras);
        q.font = platform::qtFont(q.numero);
    }
    return p;
}

void Composant::Dess(platform::Surface& Ctrl, const EtatVue& Vue, const PreparationCanevas* prep)
{
    if (!typec)
        return;
    if (typec->Etirable)
        CalcEti();
    const bool retourne = EstRetourne();
    const float E = Vue.CoefZoom;
    // With the inverting pen, pads are drawn unfilled through DessRapide, and labels are skipped
    // further down.
    const bool inverse = Ctrl.DrawMode == platform::DrawModeNotXorPen;

    // Pads.
    if (PastillesMontrees(Face, Vue.LayersVisibles[LayerCU1], Vue.LayersVisibles[LayerCU2])) {
        Ctrl.DrawStyle = platform::DrawStyleSolid;
        Ctrl.FillStyle = inverse ? platform::FillStyleTransparent : platform::FillStyleSolid;
        int num = 0;
        for (const Pastille& p : typec->Liste_Pastille) {
            // num counts the pads from 1 in list order, which matches the numbers in the
            // ground-plane lists.
            const int32_t coul = CouleurCanevas(Vue, IndexCouleurPastille(*this, ++num), Selected);
            Ctrl.FillColor = coul;
            Ctrl.ForeColor = coul;
            if (inverse)
                p.DessRapide(Ctrl, coul, E, CompCX, CompCY, CompoCos, CompoSin, retourne, CoefPast, Vue);
            else
                p.Dess(Ctrl, coul, E, CompCX, CompCY, CompoCos, CompoSin, retourne, CoefPast, Vue);
        }
    }

    // Face filter: the other face's components show their pads only.
    if ((Vue.FaceCompoVisible == 1 && retourne) || (Vue.FaceCompoVisible == 2 && !retourne))
        return;

    // Body and pins.
    if (Vue.LayersVisibles[LayerSOL]) {
        const int32_t coul = CouleurCanevas(Vue, 2, Selected);
        Ctrl.FillStyle = platform::FillStyleTransparent;
        Ctrl.ForeColor = coul;
        for (const Solide& s : typec->Liste_Solide)
            s.Dess(Ctrl, coul, E, CompCX, CompCY, CompoCos, CompoSin, retourne, Vue);
        for (const Patte& pt : typec->Liste_Patte)
            pt.Dess(Ctrl, coul, E, CompCX, CompCY, CompoCos, CompoSin, retourne, *typec, Vue);
        Ctrl.DrawStyle = platform::DrawStyleSolid;
    }

    // Labels: never drawn with the inverting pen.
    if (!Vue.LayersVisibles[LayerTXT] || Ctrl.DrawMode != platform::DrawModeCopyPen)
        return;
    // Entries 3 (normal) and 8 (selected) of CouleursPref colour the labels.
    const int32_t coul = CouleurCanevas(Vue, 3, Selected);
    Ctrl.FillColor = coul;
    Ctrl.ForeColor = coul;
    const ListeEtiquettes etiquettes = Etiquettes(*this, Vue.AfficherRef, Vue.AfficherValeur, false);
    if (etiquettes.n == 0)
        return;
    // Passing prep lets one repaint share its fonts across all components. Without it, a local set
    // is built for this call alone.
    std::optional<PreparationCanevas> locale;
    if (!prep)
        prep = &locale.emplace(PreparationCanevas::De(Vue));
    const PreparationCanevas& polices = *prep;
    // Each label is measured and rasterised once in its font: the text written in the kept
    // font selected, as the classic calls would.
    const bool opaque = !Ctrl.FontTransparent;
    for (const Etiquette& et : etiquettes) {
        const PreparationCanevas::Police& police = et.gras ? polices.ref : polices.valeur;
        const platform::TextStamp& t = platform::textStamp(police.font, police.numero, *et.texte, opaque);
        // The stamp's pixel sizes are divided by the zoom to get board half sizes: a 60-pixel
        // width at E=2 gives hw=15. A label whose box lies wholly outside the window is skipped.
        const int32_t hw = ArrondiI32(t.width / (2.0 * E));
        const int32_t hh = ArrondiI32(t.height / (2.0 * E));
        const bool dehors = CompCX - hw >= Vue.FenetreXMax || CompCX + hw <= Vue.FenetreXMin
            || CompCY - hh >= Vue.FenetreYMax || CompCY + hh <= Vue.FenetreYMin;
        if (!dehors) {
            const int64_t x0 = int64_t(CompCX) - hw;
            // The top edge follows the slot: n=-1 gives the centre minus 2hh, n=0 the centre minus
            // hh, and n=+1 the centre itself.
            const int64_t y0 = int64_t(CompCY) - int64_t(1 - et.n) * hh;
            platform::SetBkMode(Ctrl, opaque ? platform::OPAQUE : platform::TRANSPARENT);
            // Board coordinates become view pixels by subtracting the view origin and multiplying
            // by the zoom.
            Ctrl.textOut(ArrondiI32(double(x0 - Vue.OrigineVueX) * E), ArrondiI32(double(y0 - Vue.OrigineVueY) * E), t,
                         platform::GetTextColor(Ctrl), opaque, Ctrl.BackColor);
        }
    }
}

namespace {

// What Dess2 and Dess3 share: the placement drawing into a picture or a printed band.
struct SortiePlacement {
    Projection proj;
    int32_t DX = 0;
    int32_t DY = 0;
    bool bande = false;
    double hauteur = 0;  // picture height (Dess2) or printable height (Dess3), for flipped labels
};

} // namespace

// so.bande chooses the band calls (Dess3, with offsets DX, DY) or the picture calls (Dess2). With
// PFlipY, TxtFlipY chooses between the labels alone and everything except the labels. Without
// PFlipY, everything is drawn.
static void DessinerPlacement(Composant& c, platform::Surface& Ctrl, const SortiePlacement& so, int32_t DSFont,
                              bool iTxtRef, bool iTxtValeur, const Composant::Couleurs8& Couleur,
                              const Composant::Layers4& ILayer, float Echelle, int16_t DSolMode, bool PFlipY,
                              bool TxtFlipY, const EtatTransfo& Transfo)
{
    if (!c.typec)
        return;
    TypeCompo& t = *c.typec;
    if (t.Etirable)
        c.CalcEti();
    const bool retourne = c.EstRetourne();
    const bool seulementTextes = PFlipY && TxtFlipY;

    if (PastillesMontrees(c.Face, ILayer[0], ILayer[1]) && !seulementTextes) {
        // The face colour is set as the surface's starting fill and pen. Each pad still gets its
        // own colour from IndexCouleurPastille, with -1 mapped to 0.
        const int iFace = IndexCouleurFace(c.Face);
        const int32_t coulFace = iFace < 0 ? 0 : Couleur[size_t(iFace)];
        Ctrl.DrawStyle = platform::DrawStyleSolid;
        Ctrl.FillStyle = platform::FillStyleSolid;
        Ctrl.FillColor = coulFace;
        Ctrl.ForeColor = coulFace;
        int num = 0;
        for (const Pastille& p : t.Liste_Pastille) {
            const int i = IndexCouleurPastille(c, ++num);
            const int32_t coul = i < 0 ? 0 : Couleur[size_t(i)];
            if (so.bande)
                p.Dess3(so.DX, so.DY, Ctrl, coul, Echelle, c.CompCX, c.CompCY, c.CompoCos, c.CompoSin, retourne,
                        c.CoefPast, Transfo);
            else
                p.Dess2(Ctrl, coul, Echelle, c.CompCX, c.CompCY, c.CompoCos, c.CompoSin, retourne, c.CoefPast, Transfo);
        }
    }

    // DSolMode filters like FaceCompoVisible: 1 stops after the pads of turned-over components, 2
    // after those of the others.
    if ((DSolMode == 1 && retourne) || (DSolMode == 2 && !retourne))
        return;

    if (!seulementTextes) {
        // Outlines are dotted when PFlipY differs from the component's turn. In an unflipped
        // picture the turned-over components are dotted, and in a flipped one the others are.
        Ctrl.DrawStyle = PFlipY != retourne ? StyleTraitSolideImages : platform::DrawStyleSolid;
        if (ILayer[2]) {
            Ctrl.FillStyle = platform::FillStyleTransparent;
            Ctrl.ForeColor = Couleur[2];
            for (const Solide& s : t.Liste_Solide) {
                if (so.bande)
                    s.Dess3(so.DX, so.DY, Ctrl, Couleur[2], Echelle, c.CompCX, c.CompCY, c.CompoCos, c.CompoSin,
                            retourne, Transfo);
                else
                    s.Dess2(Ctrl, Couleur[2], Echelle, c.CompCX, c.CompCY, c.CompoCos, c.CompoSin, retourne, Transfo);
            }
            for (const Patte& pt : t.Liste_Patte) {
                if (so.bande)
                    pt.Dess3(so.DX, so.DY, Ctrl, Couleur[2], Echelle, c.CompCX, c.CompCY, c.CompoCos, c.CompoSin,
                             retourne, t, Transfo);
                else
                    pt.Dess2(Ctrl, Couleur[2], Echelle, c.CompCX, c.CompCY, c.CompoCos, c.CompoSin, retourne, t,
                             Transfo);
            }
            Ctrl.DrawStyle = platform::DrawStyleSolid;
        }
    }

    // Labels need layer 3, the copy pen, and not the PFlipY pass without text.
    if (!ILayer[3] || Ctrl.DrawMode != platform::DrawModeCopyPen || (PFlipY && !TxtFlipY))
        return;
    Ctrl.FillColor = Couleur[3];
    Ctrl.ForeColor = Couleur[3];
    const double E = Echelle;
    for (const Etiquette& et : Etiquettes(c, iTxtRef, iTxtValeur, PFlipY)) {
        const platform::FontHandle police
            = PoliceEtiquette(double(QuotientSimple(Echelle, DiviseurTaille)) * double(DSFont), et.gras);
        const platform::FontHandle ancienne = platform::SelectObject(Ctrl, police);
        const QSize ext = platform::GetTextExtentPoint32A(Ctrl, *et.texte);
        // The extents are measured in the selected font and turned into board half sizes by
        // dividing by the scale.
        const int64_t hw = ArrondiI32(ext.width() / (2.0 * E));
        const int64_t hh = ArrondiI32(ext.height() / (2.0 * E));
        PointEntier p;
        // The 16-bit centre times the single scale is a single. A picture's corner (16-bit
        // point and half sizes) stays a single too; a band's, from 32-bit ones, is a double.
        if (so.proj.Arrondir(ProduitSimple(Echelle, c.CompCX), p.x) && so.proj.Arrondir(ProduitSimple(Echelle, c.CompCY), p.y)
            && so.proj.Transformer(p)) {
            // The centre, scaled as a single, has been rounded and projected. Any rounding that
            // fails below skips the label.
            int64_t x = 0, y = 0;
            bool okx = false, oky = false;
            if (so.bande) {
                okx = so.proj.Arrondir(double(p.x) - E * double(hw), x);
                // Flipped, y is measured from the bottom edge and the slot uses n+1 in place of
                // 1-n. Example: hauteur 1000, p.y 300, hh 10, E 1, n 0 gives 1000-1-300-10 = 689.
                oky = PFlipY ? so.proj.Arrondir((so.hauteur - 1 - double(p.y)) - E * (et.n + 1) * double(hh), y)
                             : so.proj.Arrondir(double(p.y) - E * (1 - et.n) * double(hh), y);
            } else {
                okx = so.proj.Arrondir(float(p.x) - ProduitSimple(Echelle, float(hw)), x);
                oky = PFlipY ? so.proj.Arrondir(float(so.hauteur - 1 - double(p.y))
                                                    - ProduitSimple(ProduitSimple(Echelle, float(et.n + 1)), float(hh)),
                                                y)
                             : so.proj.Arrondir(float(p.y) - ProduitSimple(ProduitSimple(Echelle, float(1 - et.n)), float(hh)), y);
            }
            if (okx && oky) {
                platform::SetBkMode(Ctrl, Ctrl.FontTransparent ? platform::TRANSPARENT : platform::OPAQUE);
                if (Ctrl.DrawMode == platform::DrawModeCopyPen)
                    platform::TextOutA(Ctrl, ArrondiI32(double(so.DX) + double(x)), ArrondiI32(double(so.DY) + double(y)),
                                       *et.texte);
            }
        }
        // The old font goes back even when the label was not written, so the surface's font is
        // unchanged after each label.
        platform::SelectObject(Ctrl, ancienne);
    }
}

void Composant::Dess2(platform::Surface& Ctrl, int32_t DSFont, bool iTxtRef, bool iTxtValeur, const Couleurs8& Couleur,
                      const Layers4& ILayer, float Echelle, int16_t DSolMode, bool PFlipY, bool TxtFlipY,
                      const EtatTransfo& Transfo)
{
    // A picture has no offset, and its height is the surface's ScaleHeight, used for flipped
    // labels.
    SortiePlacement so { Projection::PourImage(Echelle, Transfo), 0, 0, false, double(Ctrl.ScaleHeight()) };
    DessinerPlacement(*this, Ctrl, so, DSFont, iTxtRef, iTxtValeur, Couleur, ILayer, Echelle, DSolMode, PFlipY,
                      TxtFlipY, Transfo);
}

void Composant::Dess3(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t DSFont, bool iTxtRef, bool iTxtValeur,
                      const Couleurs8& Couleur, const Layers4& Layer, float Echelle, int16_t DSolMode, bool PFlipY,
                      bool TxtFlipY, int32_t ImprTailleY, const EtatTransfo& Transfo)
{
    // A band passes DX and DY both to the projection and to every drawing call. Its height for
    // flipped labels is the printable ImprTailleY.
    SortiePlacement so { Projection::PourBande(Echelle, Transfo, DX, DY), DX, DY, true, double(ImprTailleY) };
    DessinerPlacement(*this, Ctrl, so, DSFont, iTxtRef, iTxtValeur, Couleur, Layer, Echelle, DSolMode, PFlipY, TxtFlipY,
                      Transfo);
}

void Composant::DessPastG54(platform::Surface& Ctrl, int32_t Couleur, float Echelle, const Pastille& Pasti,
                            const EtatVue& Vue)
{
    // The given pad is drawn with the copy pen, and the caller's draw mode is put back afterwards.
    if (typec && typec->Etirable)
        CalcEti();
    Ctrl.FillStyle = platform::FillStyleSolid;
    Ctrl.DrawStyle = platform::DrawStyleSolid;
    Ctrl.FillColor = Couleur;
    Ctrl.ForeColor = Couleur;
    const int16_t mode = Ctrl.DrawMode;
    Ctrl.DrawMode = platform::DrawModeCopyPen;
    Pasti.Dess(Ctrl, Couleur, Echelle, CompCX, CompCY, CompoCos, CompoSin, EstRetourne(), CoefPast, Vue);
    Ctrl.DrawMode = mode;
}

namespace {

// The pads of the copper-layer outputs: the face test, then every pad not excluded as a
// ground-plane pad of that copper face.
template <typename DessinerUne>
void PastillesCuivre(Composant& c, platform::Surface& Ctrl, int32_t Couleur, int16_t Cu, bool ExclurePastEstPlanMasse,
                     DessinerUne dessiner)
{
    // Face 3 has no pads on copper 1 and face 4 none on copper 2, so those pairs draw nothing. Any
    // Cu other than 1 reads the CU2 exclusion list.
    if (!c.typec || (c.Face == 3 && Cu == 1) || (c.Face == 4 && Cu == 2))
        return;
    if (c.typec->Etirable)
        c.CalcEti();
    Ctrl.FillStyle = platform::FillStyleSolid;
    Ctrl.DrawStyle = platform::DrawStyleSolid;
    Ctrl.FillColor = Couleur;
    Ctrl.ForeColor = Couleur;
    const std::vector<int16_t>& exclues = Cu == 1 ? c.ListeNumPastEstPlanMasseCU1 : c.ListeNumPastEstPlanMasseCU2;
    int num = 0;
    for (const Pastille& p : c.typec->Liste_Pastille) {
        ++num;
        // num still counts skipped pads, so the numbers stay list positions.
        if (ExclurePastEstPlanMasse && Contient(exclues, num))
            continue;
        dessiner(p);
    }
}

} // namespace

void Composant::Typon(platform::Surface& Ctrl, int32_t Couleur, bool CmsMode, int16_t Cu, double Echelle,
                      int16_t EpaisseurPM, double CoefPastille, double Mirroir, bool ExclurePastEstPlanMasse,
                      const EtatTransfo& Transfo)
{
    // nonPercee is true only for faces 3 and 4 when CmsMode is on, and it is passed to every pad.
    const bool nonPercee = (Face == 3 || Face == 4) && CmsMode;
    const bool retourne = EstRetourne();
    PastillesCuivre(*this, Ctrl, Couleur, Cu, ExclurePastEstPlanMasse, [&](const Pastille& p) {
        p.Typon(Ctrl, Couleur, nonPercee, Echelle, EpaisseurPM, CoefPastille, Mirroir, CompCX, CompCY, CompoCos,
                CompoSin, retourne, CoefPast, Transfo);
    });
}

void Composant::ImprTypon(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t Couleur, bool CmsMode, int16_t Cu,
                          double Echelle, int16_t EpaisseurPM, double CoefPastille, int32_t Mirroir,
                          bool ExclurePastEstPlanMasse, const EtatTransfo& Transfo)
{
    const bool nonPercee = (Face == 3 || Face == 4) && CmsMode;
    const bool retourne = EstRetourne();
    PastillesCuivre(*this, Ctrl, Couleur, Cu, ExclurePastEstPlanMasse, [&](const Pastille& p) {
        p.ImprTypon(DX, DY, Ctrl, Couleur, nonPercee, Echelle, EpaisseurPM, CoefPastille, Mirroir, CompCX, CompCY,
                    CompoCos, CompoSin, retourne, CoefPast, Transfo);
    });
}

bool Composant::TyponCNC(platform::Surface& Ctrl, int32_t Couleur, int32_t CouleurPercage, bool PercageMode,
                         bool CmsMode, int16_t Cu, double Echelle, int16_t EpaisseurPM, double CoefPastille,
                         double CoefPastilleTrou, double Mirroir)
{
    const bool cms = Face == 3 || Face == 4;
    // PercageMode makes every pad nonPercee. nonImprimee marks a copper face on which the
    // component has no pads. The component is skipped only when both hold, or when it has no type.
    const bool nonPercee = PercageMode || (cms && CmsMode);
    const bool nonImprimee = (Face == 3 && Cu == 1) || (Face == 4 && Cu == 2);
    if ((nonImprimee && nonPercee) || !typec)
        return false;
    if (typec->Etirable)
        CalcEti();
    Ctrl.FillStyle = platform::FillStyleSolid;
    Ctrl.DrawStyle = platform::DrawStyleSolid;
    Ctrl.FillColor = Couleur;
    Ctrl.ForeColor = Couleur;
    const bool retourne = EstRetourne();
    // Every pad is drawn, even after one has returned true, and no ground-plane pad is excluded
    // here. The result is true when any pad's call returned true.
    bool troue = false;
    for (const Pastille& p : typec->Liste_Pastille)
        if (p.TyponCNC(Ctrl, Couleur, CouleurPercage, nonImprimee, nonPercee, Echelle, EpaisseurPM, CoefPastille,
                       CoefPastilleTrou, Mirroir, CompCX, CompCY, CompoCos, CompoSin, retourne, CoefPast))
            troue = true;
    return troue;
}
