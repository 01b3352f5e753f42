/*
 * Sizes and draws one copper layer of the board as a black-on-white picture. The picture is cut
 * into bands, each drawn into the work surface Ctrl and pasted onto the page through Destination.
 * Both functions scale the board size, round it, and swap width and height for a quarter turn. The
 * transform T turns the board about its centre onto the centre of the turned picture. Each band is
 * drawn in a fixed order: ground plane and clearances, the first text group, the other texts,
 * tracks and components in black, the inverted rectangle in the third style, then the outline.
 */
#include "output/impr_typon.h"

#include "language/arrondi.h"
#include "model/document.h"
#include "model/transfo.h"
#include "platform/app.h"
#include "platform/surface.h"

#include <utility>
#include <vector>

namespace {

constexpr int32_t kNoir = 0x000000;
constexpr int32_t kBlanc = 0xFFFFFF;

// Sets the line and the fill to the same colour, with a solid one-pixel line, so a box comes out
// in one colour; fill chooses between a solid and a transparent inside.
void Pinceau(platform::Surface& S, int16_t fill, int32_t couleur)
{
    S.FillStyle = fill;
    S.DrawStyle = platform::DrawStyleSolid;
    S.DrawWidth = 1;
    S.ForeColor = couleur;
    S.FillColor = couleur;
}

} // namespace

void TailleImageTypon(const Document& Doc, double EchelleImpr, int16_t Rotation, int32_t& LX, int32_t& LY)
{
    // Example: a board 4000 by 3000 mil at 0.5 pixel per mil gives 2000 by 1500, or 1500 by 2000
    // at 90 or 270 degrees.
    LX = ArrondiI32(Doc.TailleX * EchelleImpr);
    LY = ArrondiI32(Doc.TailleY * EchelleImpr);
    if (Rotation == 90 || Rotation == 270)
        std::swap(LX, LY);
}

void ImprimerTypon(int32_t PageX, int32_t PageY, platform::Surface& Ctrl, int16_t Cu, bool Inverse, bool CmsMode,
                   double EchelleImpr, double CoefPastille, double CoefPiste, int16_t ModeGravure,
                   int16_t EpaisseurPM, bool TexteNegatif, int16_t Rotation, Document& Doc,
                   DestinationBandes& Destination, TailleBande Bande)
{
    int32_t LX = ArrondiI32(Doc.TailleX * EchelleImpr);
    int32_t LY = ArrondiI32(Doc.TailleY * EchelleImpr);
    // The centre is taken from the size before the swap, so the board turns about its own centre
    // and lands on the centre of the turned picture: 2000 by 1000 at 90 degrees turns about (1000,
    // 500) onto (500, 1000).
    const int32_t OX = int32_t(DivEntiere(LX, 2)), OY = int32_t(DivEntiere(LY, 2));
    if (Rotation == 90 || Rotation == 270)
        std::swap(LX, LY);
    EtatTransfo T;
    T.InitTransfoPointL(OX, OY, int32_t(DivEntiere(LX, 2)), int32_t(DivEntiere(LY, 2)), Rotation);

    const GrilleBandes grille(LX, LY, Bande);
    // -1 means no mirror; otherwise a row y is mapped to HauteurMiroir - 1 - y, as the rectangle
    // lambda below does.
    const int32_t HauteurMiroir = Inverse ? LY : -1;

    // Texts that must read upside down are drawn upright into a band turned over.
    std::vector<TexteCuivre*> premier, second;
    for (const auto& t : Doc.ListeTextesCuivre) {
        if (t->Face != Cu && t->Face != 3)
            continue;
        // Texts of face 3 are kept on either layer. Which Split value puts a text in the first
        // group depends on the layer and flips with Inverse: unmirrored on layer 1, a text goes
        // first when Split is false.
        const bool groupe1 = Inverse ? (t->Split != (Cu == 2)) : (t->Split != (Cu == 1));
        (groupe1 ? premier : second).push_back(t.get());
    }
    // A single text in the first group is enough to send every band through the turn below.
    const bool TextesRetournes = !premier.empty();

    // The board's inner rectangle, transformed.
    int32_t x1 = ArrondiI32(Doc.MargeX1 * EchelleImpr), y1 = ArrondiI32(Doc.MargeY1 * EchelleImpr);
    int32_t x2 = ArrondiI32((Doc.TailleX - Doc.MargeX2) * EchelleImpr);
    int32_t y2 = ArrondiI32((Doc.TailleY - Doc.MargeY2) * EchelleImpr);
    T.TransfoPointL(x1, y1);
    T.TransfoPointL(x2, y2);
    auto rectangle = [&](platform::Surface& S, int32_t DX, int32_t DY, bool plein) {
        // With HauteurMiroir 1000 and DY 0, y 0 lands on row 999.
        auto vy = [&](int32_t y) { return HauteurMiroir >= 0 ? double(HauteurMiroir) - 1 - y + DY : double(y + DY); };
        if (plein)
            S.BoxFilled(x1 + DX, vy(y1), x2 + DX, vy(y2), S.ForeColor);
        else
            S.Box(x1 + DX, vy(y1), x2 + DX, vy(y2));
    };

    grille.Parcourir([&](int32_t c, int32_t r, int32_t bw, int32_t bh) {
        PreparerBande(Ctrl, bw, bh);
        const int32_t DX = -c * grille.W;
        const int32_t DYa = -r * grille.H;
        // Offset for drawing into a band that is turned over afterwards: a row y drawn mirrored,
        // at LY - 1 - y, lands on band row r*H + bh - 1 - y, which is row y - r*H counted from the
        // band's bottom, so after the turn it sits where DYa would put y upright.
        const int32_t DYb = r * grille.H + bh - LY;
        int32_t CouleurTextes = kNoir;

        // In both ground-plane styles the inner rectangle is filled black and the copper objects
        // are drawn white, widened by EpaisseurPM, which cuts their clearance; texts get a
        // clearance here only when not negative, otherwise they are drawn white later on the
        // black.
        if (ModeGravure == GravureMasseMode || ModeGravure == GravureAnglaiseMode) {
            Pinceau(Ctrl, platform::FillStyleSolid, kNoir);
            rectangle(Ctrl, DX, DYa, true);
            if (!TexteNegatif) {
                for (const auto& t : Doc.ListeTextesCuivre)
                    t->ImprTypon(DX, DYa, Ctrl, kBlanc, Cu, EchelleImpr, EpaisseurPM, HauteurMiroir, T,
                                 Doc.InfosProjet);
            } else {
                CouleurTextes = kBlanc;
            }
            // Tracks marked as ground plane get no clearance; they are drawn black with the others
            // below.
            for (const auto& p : Doc.ListePistes)
                if (!p->EstPlanMasse)
                    p->ImprTypon(DX, DYa, Ctrl, kBlanc, Cu, EchelleImpr, 1440, EpaisseurPM, CoefPiste, HauteurMiroir,
                                 T);
            Ctrl.DrawWidth = 1;
            for (const auto& k : Doc.ListeComposants)
                k->ImprTypon(DX, DYa, Ctrl, kBlanc, CmsMode, Cu, EchelleImpr, EpaisseurPM, CoefPastille,
                             HauteurMiroir, true, T);
            // The ground plane is turned over here and turned back below, since retourne is always
            // true in these styles; the first-group texts are drawn between the two turns.
            RetournerBande(Ctrl);
        }

        // Without a ground plane and without first-group texts the band is never turned and
        // everything is drawn with DYa.
        const bool retourne = ModeGravure != GravureNormaleMode || TextesRetournes;
        int32_t DY = retourne ? DYb : DYa;
        // The first group gets the opposite mirror setting to the second group, and only it goes
        // through the turn.
        for (TexteCuivre* t : premier)
            t->ImprTypon(DX, DY, Ctrl, CouleurTextes, Cu, EchelleImpr, 0, Inverse ? -1 : LY, T, Doc.InfosProjet);
        if (retourne) {
            RetournerBande(Ctrl);
            DY = DYa;
        }
        for (TexteCuivre* t : second)
            t->ImprTypon(DX, DY, Ctrl, CouleurTextes, Cu, EchelleImpr, 0, Inverse ? LY : -1, T, Doc.InfosProjet);
        // Tracks and components now draw in black at their own width (EpaisseurPM 0), inside the
        // white clearances cut above, leaving a gap around them.
        for (const auto& p : Doc.ListePistes)
            p->ImprTypon(DX, DY, Ctrl, kNoir, Cu, EchelleImpr, 1440, 0, CoefPiste, HauteurMiroir, T);
        Ctrl.DrawWidth = 1;
        for (const auto& k : Doc.ListeComposants)
            k->ImprTypon(DX, DY, Ctrl, kNoir, CmsMode, Cu, EchelleImpr, 0, CoefPastille, HauteurMiroir, false, T);

        if (ModeGravure == GravureAnglaiseMode) {
            // NOT XOR with a black fill inverts every pixel of the inner rectangle, so the plane
            // turns white and the copper black; copy mode is restored before the outline.
            Ctrl.DrawMode = platform::DrawModeNotXorPen;
            Pinceau(Ctrl, platform::FillStyleSolid, kNoir);
            rectangle(Ctrl, DX, DY, true);
            Ctrl.DrawMode = platform::DrawModeCopyPen;
        }
        // The outline is drawn last, with no fill, so it stays over everything else.
        Pinceau(Ctrl, platform::FillStyleTransparent, kNoir);
        rectangle(Ctrl, DX, DY, false);

        Destination.CollerBande(Ctrl, PageX + c * grille.W, PageY + r * grille.H);
        // Window events run between bands so the program stays responsive during a long print.
        platform::doEvents();
    });
}
