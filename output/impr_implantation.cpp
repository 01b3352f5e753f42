/*
 * Prints the placement picture of the board band by band. The picture is scaled and given the
 * asked quarter turn, then cut into bands; each band is drawn into Ctrl with offsets and pasted
 * onto the page. The colours, the board rectangle and the grid points are worked out once. Each
 * band then gets margins, board, grid and a first group of copper texts, is flipped, and then gets
 * the second text group, the tracks and the components. A mirrored picture gets one more flip and
 * a second component pass. TailleImageImplantation gives the size of the same picture.
 */
#include "output/impr_implantation.h"

#include "language/arrondi.h"
#include "language/simple.h"
#include "model/document.h"
#include "model/etat_vue.h"
#include "model/transfo.h"
#include "platform/app.h"
#include "platform/surface.h"

#include <utility>

namespace {

void Plein(platform::Surface& S, int32_t couleur)
{
    S.FillStyle = platform::FillStyleSolid;
    S.DrawStyle = platform::DrawStyleSolid;
    S.FillColor = couleur;
    S.ForeColor = couleur;
}

} // namespace

int16_t ModeSolides(bool SolFace1, bool SolFace2)
{
    // Returns 1 or 2 when only that face's solids are asked for; both faces or neither give 0.
    if (SolFace1 && !SolFace2)
        return 1;
    if (SolFace2 && !SolFace1)
        return 2;
    return 0;
}

void TailleImageImplantation(const Document& Doc, const ParametresImplantation& o, int32_t& LX, int32_t& LY)
{
    // Example: a board of 4000 by 3000 mil at 0.12 gives 480 by 360 pixels, and 360 by 480 after a
    // quarter turn.
    LX = ArrondiI32(ProduitSimple(Doc.TailleX, o.EchelleImpl));
    LY = ArrondiI32(ProduitSimple(Doc.TailleY, o.EchelleImpl));
    if (o.Rotation == 90 || o.Rotation == 270)
        std::swap(LX, LY);
}

void ImprimerImplantation(int32_t PageX, int32_t PageY, platform::Surface& Ctrl, const ParametresImplantation& o,
                          Document& Doc, const EtatVue& Vue, DestinationBandes& Destination, TailleBande Bande)
{
    const CouleursImplantation k = ChoisirCouleursImplantation(o.Palette, Vue.CouleursPref);
    Ctrl.FontTransparent = o.TexteTransparent;
    // Whole mil times the single scale: single products, as the tracks drawn on the board.
    const float E = o.EchelleImpl;
    int32_t LX = ArrondiI32(ProduitSimple(Doc.TailleX, E)), LY = ArrondiI32(ProduitSimple(Doc.TailleY, E));
    // The halves are taken before the swap, so the transform turns about the centre of the
    // unturned picture into the centre of the turned one.
    const int32_t OX = int32_t(DivEntiere(LX, 2)), OY = int32_t(DivEntiere(LY, 2));
    if (o.Rotation == 90 || o.Rotation == 270)
        std::swap(LX, LY);
    EtatTransfo T;
    T.InitTransfoPointL(OX, OY, int32_t(DivEntiere(LX, 2)), int32_t(DivEntiere(LY, 2)), o.Rotation);
    // M is the picture height after the turn; board y values are drawn at row M - 1 - y.
    const int32_t M = LY;
    const int32_t DSFont = ArrondiI32(2.0 * double(o.TailleTexte));
    const int16_t DSolMode = ModeSolides(o.SolFace1, o.SolFace2);
    const Composant::Couleurs8 couleurs {k.CU1, k.CU2, k.Solides, k.Textes, k.CU3, k.PM1, k.PM2, k.PM3};
    const Composant::Layers4 layers {o.LayerCU1, o.LayerCU2, o.LayerSOL, o.LayerTXT};

    int32_t x1 = ArrondiI32(ProduitSimple(Doc.MargeX1, E)), y1 = ArrondiI32(ProduitSimple(Doc.MargeY1, E));
    int32_t x2 = ArrondiI32(ProduitSimple(float(Doc.TailleX - Doc.MargeX2), E));
    int32_t y2 = ArrondiI32(ProduitSimple(float(Doc.TailleY - Doc.MargeY2), E));
    T.TransfoPointL(x1, y1);
    T.TransfoPointL(x2, y2);

    // The grid points, before the transform's offsets are applied per band.
    std::vector<std::pair<int32_t, int32_t>> points;
    // Example: a pitch of 100 and an origin of 0 on a board 1000 mil wide give i from 0 to 10,
    // which is eleven columns of points.
    if (o.Grille && Vue.PasGrilleAff > 0) {
        // The bounds, the 16-bit counters times the single pitch and the points are singles.
        const float P = Vue.PasGrilleAff, GX = Vue.OrigineGrilleX, GY = Vue.OrigineGrilleY;
        const int16_t i0 = ArrondiI16(QuotientSimple(-GX, P)), i1 = ArrondiI16(QuotientSimple(Doc.TailleX - GX, P));
        const int16_t j0 = ArrondiI16(QuotientSimple(-GY, P)), j1 = ArrondiI16(QuotientSimple(Doc.TailleY - GY, P));
        for (int32_t i = i0; i <= i1; ++i)
            for (int32_t j = j0; j <= j1; ++j) {
                int32_t x = ArrondiI32(ProduitSimple(SommeSimple(ProduitSimple(float(i), P), GX), E));
                int32_t y = ArrondiI32(ProduitSimple(SommeSimple(ProduitSimple(float(j), P), GY), E));
                T.TransfoPointL(x, y);
                points.emplace_back(x, y);
            }
    }

    const GrilleBandes grille(LX, LY, Bande);
    grille.Parcourir([&](int32_t c, int32_t r, int32_t bw, int32_t bh) {
        PreparerBande(Ctrl, bw, bh);
        const int32_t DX = -c * grille.W;
        // DYb is chosen so that flipping a band of height bh matches flipping the whole picture.
        // With LY 1000, band height 300 and r 1, DYa is -300 and DYb is -400. A point at picture
        // row 649 then lies at band row 249, which the flip moves to band row 50, that is picture
        // row 350 = 1000 - 1 - 649.
        const int32_t DYa = -r * grille.H, DYb = r * grille.H + bh - LY;
        // Without Inverse, everything drawn before the first flip uses DYb, so it ends up mirrored
        // with the whole picture; Inverse exchanges the two offsets.
        int32_t DY = o.Inverse ? DYa : DYb;
        const int32_t DYalt = o.Inverse ? DYb : DYa;

        Plein(Ctrl, k.Marges);
        Ctrl.BoxFilled(DX, DY, DX + LX, DY + LY, k.Marges);
        Plein(Ctrl, k.Fond);
        Ctrl.BoxFilled(x1 + DX, M - 1 - y1 + DY, x2 + DX, M - 1 - y2 + DY, k.Fond);
        Ctrl.FillStyle = platform::FillStyleTransparent;
        Ctrl.ForeColor = k.Bord;
        Ctrl.Box(x1 + DX, M - 1 - y1 + DY, x2 + DX, M - 1 - y2 + DY, k.Bord);
        Ctrl.ForeColor = k.Grille;
        Ctrl.FillColor = k.Grille;
        for (const auto& [x, y] : points)
            Ctrl.PSet(x + DX, M - 1 - y + DY, k.Grille);

        Ctrl.FillStyle = platform::FillStyleSolid;
        Ctrl.DrawStyle = platform::DrawStyleSolid;
        auto texte = [&](TexteCuivre& t, int32_t miroir, int16_t coul) {
            t.Dess3(DX, DY, Ctrl, k.CU1, k.CU2, k.CU3, o.LayerCU1, o.LayerCU2, float(E), miroir, coul, T,
                    Doc.InfosProjet);
        };
        // A text on both faces is drawn with colour argument 2 when Split and 1 otherwise, and is
        // left out when FaceCuivreOmise equals that number. Single-face texts are drawn here when
        // unsplit on face 1 or split on face 2.
        for (const auto& t : Doc.ListeTextesCuivre) {
            if (t->Face == 3) {
                if (t->Split && o.FaceCuivreOmise != 2)
                    texte(*t, LY, 2);
                else if (!t->Split && o.FaceCuivreOmise != 1)
                    texte(*t, LY, 1);
            } else if (t->Split != (t->Face == 1)) {
                texte(*t, LY, 0);
            }
        }
        RetournerBande(Ctrl);
        DY = DYalt;
        // After the flip come the other copy of each two-face text, under the same omission rule,
        // and the remaining single-face texts, all with mirror height -1.
        for (const auto& t : Doc.ListeTextesCuivre) {
            if (t->Face == 3) {
                if (t->Split && o.FaceCuivreOmise != 1)
                    texte(*t, -1, 1);
                else if (!t->Split && o.FaceCuivreOmise != 2)
                    texte(*t, -1, 2);
            } else if (t->Split != (t->Face == 2)) {
                texte(*t, -1, 0);
            }
        }
        for (const auto& p : Doc.ListePistes) {
            if (p->EstPlanMasse)
                p->Dess3(DX, DY, Ctrl, k.PM1, k.PM2, o.LayerCU1, o.LayerCU2, float(E), T);
            else
                p->Dess3(DX, DY, Ctrl, k.CU1, k.CU2, o.LayerCU1, o.LayerCU2, float(E), T);
        }
        Ctrl.DrawWidth = 1;
        for (const auto& cp : Doc.ListeComposants)
            cp->Dess3(DX, DY, Ctrl, DSFont, o.TxtRef, o.TxtValeur, couleurs, layers, float(E), DSolMode, o.Inverse,
                      false, 0, T);
        // A mirrored picture flips the band back and draws the components again at DYa, with
        // mirror height LY.
        if (o.Inverse) {
            RetournerBande(Ctrl);
            DY = DYa;
            for (const auto& cp : Doc.ListeComposants)
                cp->Dess3(DX, DY, Ctrl, DSFont, o.TxtRef, o.TxtValeur, couleurs, layers, float(E), DSolMode, true,
                          true, LY, T);
        }
        // Window messages run before and after each paste, and each band lands on the page at its
        // column and row offset.
        platform::doEvents();
        Destination.CollerBande(Ctrl, PageX + c * grille.W, PageY + r * grille.H);
        platform::doEvents();
    });
}
