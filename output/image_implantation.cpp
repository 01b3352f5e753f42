/*
 * Draws the board placement picture on a surface. ChoisirCouleursImplantation picks one of three
 * colour sets from the preference colours, and TailleImageAcceptable checks a requested picture
 * size. ImageImplantation then draws, in order: margins, the board's inner rectangle, grid points,
 * copper texts, tracks and components. Every point goes through one EtatTransfo for rotation, and
 * y is flipped against the picture height. The surface is turned upside down between the two
 * passes of copper texts, and once more for a mirrored picture, so the order of these calls is
 * fixed.
 */
#include "output/image_implantation.h"

#include "language/arrondi.h"
#include "language/simple.h"
#include "platform/app.h"
#include "platform/surface.h"

#include <algorithm>
#include <cmath>

CouleursImplantation ChoisirCouleursImplantation(int16_t Palette, const std::array<int32_t, NbCouleursPref>& C)
{
    constexpr int32_t blanc = 0xFFFFFF;
    constexpr int32_t noir = 0;
    CouleursImplantation r;
    // Each set reads five consecutive object colours from base and three ground-plane colours from
    // pm; for example, set 1 uses C[10] to C[14] and C[39] to C[41].
    auto objets = [&](int base, int pm) {
        r.CU1 = C[base];
        r.CU2 = C[base + 1];
        r.Solides = C[base + 2];
        r.Textes = C[base + 3];
        r.CU3 = C[base + 4];
        r.PM1 = C[pm];
        r.PM2 = C[pm + 1];
        r.PM3 = C[pm + 2];
    };
    switch (Palette) {
    case 0:
        r.Bord = C[21];
        r.Marges = C[22];
        r.Fond = C[20];
        r.Grille = C[25];
        objets(0, 33);
        break;
    case 1:
        r.Bord = C[21];
        r.Marges = blanc;
        r.Fond = blanc;
        r.Grille = noir;
        objets(10, 39);
        break;
    case 2:
        r.Bord = noir;
        r.Marges = blanc;
        r.Fond = blanc;
        r.Grille = noir;
        objets(15, 42);
        break;
    // Any other Palette value leaves r as CouleursImplantation's defaults.
    default:
        break;
    }
    return r;
}

bool TailleImageAcceptable(double Largeur, double Hauteur, int32_t& W, int32_t& H)
{
    const double w = ArrondiPair(Largeur);
    const double h = ArrondiPair(Hauteur);
    // The negated test also rejects NaN sizes. W and H are written only when the function returns
    // true.
    if (!(w >= 1 && h >= 1 && w <= CoteImageMax && h <= CoteImageMax))
        return false;
    // The product is taken in 64 bits, so two allowed sides cannot overflow before the pixel limit
    // is checked.
    if (int64_t(w) * int64_t(h) > PixelsImageMax)
        return false;
    W = int32_t(w);
    H = int32_t(h);
    return true;
}

void InverserImage(platform::Surface& Image)
{
    // Through the surface, so that a picture recorded to be drawn in bands turns too.
    Image.turnUpsideDown();
    // Lets pending events run after a turn, which can take a while on a large picture.
    platform::doEvents();
}

namespace {

int16_t Pixel(double v) { return ArrondiI16(v); }

} // namespace

void ImageImplantation(const VuePrincipale* Fenetre, platform::Surface& Ctrl, ParametresImplantation& P,
                       const Document& Doc, EtatVue& Vue)
{
    // 1. No ghost stays on the canvas; the colours of the palette.
    Vue.FantomeEfface = true;
    Ctrl.Cls();
    Ctrl.DrawMode = platform::DrawModeCopyPen;
    const CouleursImplantation c = ChoisirCouleursImplantation(P.Palette, Vue.CouleursPref);

    // 2. The settings, from the main window's view when asked.
    int32_t DSFont = int32_t(ArrondiPair(2.0 * double(P.TailleTexte)));
    bool iRef = P.TxtRef, iValeur = P.TxtValeur;
    Composant::Layers4 layers { P.LayerCU1, P.LayerCU2, P.LayerSOL, P.LayerTXT };
    bool grille = P.Grille;
    bool transparent = P.TexteTransparent;
    // 1 when only face 1 is chosen, 2 when only face 2 is chosen, and 0 when both or neither are.
    int16_t modeSolides = (P.SolFace1 && !P.SolFace2) ? 1 : (P.SolFace2 && !P.SolFace1) ? 2 : 0;
    // The settings taken from the view are written back into P: the caller's scale, rotation and
    // mirror change too. The font is held to 8 to 24; for example, TexteT 20 gives DSFont 24.
    if (P.SuivreVue && Fenetre) {
        layers = { Vue.LayersVisibles[0], Vue.LayersVisibles[1], Vue.LayersVisibles[2], Vue.LayersVisibles[3] };
        P.EchelleImpl = Vue.CoefZoom;
        DSFont = 2 * std::clamp<int32_t>(Fenetre->TexteT, 4, 12);
        iRef = Vue.AfficherRef;
        iValeur = Vue.AfficherValeur;
        transparent = !Fenetre->TexteF;
        P.Rotation = 0;
        P.Inverse = false;
        modeSolides = Fenetre->CompoTous ? 0 : Fenetre->CompoFace1 ? 1 : 2;
        grille = Fenetre->GrilleVisible;
    }
    Ctrl.FontTransparent = transparent;
    const float E = P.EchelleImpl;

    // 3. The board turns about the picture's centre.
    EtatTransfo T;
    // The old centre is taken before a quarter turn swaps the sides. For example, a 400×300
    // picture has its centre at (200,150), and the turned 300×400 one has its centre at (150,200);
    // the transform maps one onto the other.
    const auto X0 = int16_t(Ctrl.ScaleWidth() / 2), Y0 = int16_t(Ctrl.ScaleHeight() / 2);
    if (P.Rotation == 90 || P.Rotation == 270)
        Ctrl.resize(Ctrl.ScaleHeight(), Ctrl.ScaleWidth());
    T.InitTransfoPoint(X0, Y0, int16_t(Ctrl.ScaleWidth() / 2), int16_t(Ctrl.ScaleHeight() / 2), P.Rotation);
    // Height after any resize. Rows are drawn as M − 1 − y, so y = 0 is the bottom row.
    const int M = Ctrl.ScaleHeight();

    // 4. Margins over the whole picture.
    Ctrl.FillStyle = platform::FillStyleSolid;
    Ctrl.DrawStyle = platform::DrawStyleSolid;
    Ctrl.FillColor = c.Marges;
    Ctrl.ForeColor = c.Marges;
    Ctrl.BoxFilled(0, 0, Ctrl.ScaleWidth(), Ctrl.ScaleHeight(), c.Marges);

    // 5. The board's inner rectangle and its edge.
    // Whole mil times the single scale: single products, as the tracks drawn on the board.
    int16_t x1 = Pixel(ProduitSimple(Doc.MargeX1, E)), y1 = Pixel(ProduitSimple(Doc.MargeY1, E));
    int16_t x2 = Pixel(ProduitSimple(float(Doc.TailleX - Doc.MargeX2), E));
    int16_t y2 = Pixel(ProduitSimple(float(Doc.TailleY - Doc.MargeY2), E));
    T.TransfoPoint(x1, y1);
    T.TransfoPoint(x2, y2);
    Ctrl.FillColor = c.Fond;
    Ctrl.ForeColor = c.Fond;
    // Filled first, then outlined with the edge colour, so the edge stays visible over the fill.
    Ctrl.BoxFilled(x1, M - 1 - y1, x2, M - 1 - y2, c.Fond);
    Ctrl.FillStyle = platform::FillStyleTransparent;
    Ctrl.Box(x1, M - 1 - y1, x2, M - 1 - y2, c.Bord);

    // 6. Grid points.
    Ctrl.FillStyle = platform::FillStyleTransparent;
    Ctrl.ForeColor = c.Grille;
    Ctrl.FillColor = c.Grille;
    // The bounds, the 16-bit counters times the single pitch and the points are singles.
    const float pas = Vue.PasGrilleAff;
    if (grille && pas > 0) {
        const float ox = Vue.OrigineGrilleX, oy = Vue.OrigineGrilleY;
        // The index range is rounded, so the outermost points can fall up to half a pitch past the
        // board. For example, with pitch 50, origin 10 and a width of 1000, i runs from 0 to 20,
        // reaching x = 1010.
        const int16_t i0 = ArrondiI16(QuotientSimple(-ox, pas)), i1 = ArrondiI16(QuotientSimple(Doc.TailleX - ox, pas));
        const int16_t j0 = ArrondiI16(QuotientSimple(-oy, pas)), j1 = ArrondiI16(QuotientSimple(Doc.TailleY - oy, pas));
        for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1; ++j) {
                int16_t x = Pixel(ProduitSimple(SommeSimple(ProduitSimple(float(i), pas), ox), E));
                int16_t y = Pixel(ProduitSimple(SommeSimple(ProduitSimple(float(j), pas), oy), E));
                T.TransfoPoint(x, y);
                Ctrl.PSet(x, M - 1 - y, c.Grille);
            }
    }

    // 7-9. Copper texts: those that read upside down are drawn first, then the picture is
    // turned over, then the others.
    Ctrl.FillStyle = platform::FillStyleSolid;
    Ctrl.DrawStyle = platform::DrawStyleSolid;
    const int16_t omise = P.FaceCuivreOmise;
    // A face-1 or face-2 text is drawn in exactly one of the two passes, chosen by face and Split.
    // A face-3 text is drawn in both passes, with colours 1 and 2 swapped between them, and is
    // skipped in a pass whose colour's face is omitted.
    for (const auto& t : Doc.ListeTextesCuivre) {
        int16_t coul = -1;
        if (t->Face == 3)
            coul = t->Split ? (omise != 2 ? 2 : -1) : (omise != 1 ? 1 : -1);
        else if (t->Split != (t->Face == 1))
            coul = 0;
        if (coul >= 0)
            t->Dess2(Ctrl, c.CU1, c.CU2, c.CU3, layers[0], layers[1], E, Ctrl.ScaleHeight(), coul, T, Doc.InfosProjet);
    }
    InverserImage(Ctrl);
    for (const auto& t : Doc.ListeTextesCuivre) {
        int16_t coul = -1;
        if (t->Face == 3)
            coul = t->Split ? (omise != 1 ? 1 : -1) : (omise != 2 ? 2 : -1);
        else if (t->Split != (t->Face == 2))
            coul = 0;
        if (coul >= 0)
            t->Dess2(Ctrl, c.CU1, c.CU2, c.CU3, layers[0], layers[1], E, -1, coul, T, Doc.InfosProjet);
    }

    // 10. Tracks.
    for (const auto& p : Doc.ListePistes) {
        // Tracks joined to a ground plane take the ground-plane colours.
        if (p->EstPlanMasse)
            p->Dess2(Ctrl, c.PM1, c.PM2, layers[0], layers[1], E, T);
        else
            p->Dess2(Ctrl, c.CU1, c.CU2, layers[0], layers[1], E, T);
    }

    // 11. Components.
    Ctrl.DrawWidth = 1;
    const Composant::Couleurs8 coul8 { c.CU1, c.CU2, c.Solides, c.Textes, c.CU3, c.PM1, c.PM2, c.PM3 };
    for (const auto& k : Doc.ListeComposants)
        k->Dess2(Ctrl, DSFont, iRef, iValeur, coul8, layers, E, modeSolides, P.Inverse, false, T);

    // 12. Mirrored: everything turns over, then the component texts are written again,
    // upright, at their mirrored places.
    if (P.Inverse) {
        InverserImage(Ctrl);
        for (const auto& k : Doc.ListeComposants)
            k->Dess2(Ctrl, DSFont, iRef, iValeur, coul8, layers, E, modeSolides, P.Inverse, true, T);
    }
    // Leaves the surface in solid fill, solid line and width 1 for whatever draws on it next.
    Ctrl.FillStyle = platform::FillStyleSolid;
    Ctrl.DrawStyle = platform::DrawStyleSolid;
    Ctrl.DrawWidth = 1;
}
