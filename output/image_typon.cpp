#include "output/image_typon.h"

#include "language/arrondi.h"
#include "model/transfo.h"
#include "output/image_implantation.h"
#include "platform/surface.h"

namespace {

constexpr int32_t Noir = 0x000000;
constexpr int32_t Blanc = 0xFFFFFF;
// Tracks are drawn as if on a 1440-twips-per-pixel device, so a line is (width × factor +
// clearance) × scale pixels wide.
constexpr double TwipsTrace = 1440;

// The texts that take part on face Cu fall into two groups by their mirrored flag: group A
// is drawn before a flip of the picture, with the opposite mirror height.
bool DansGroupeA(const TexteCuivre& t, int16_t Cu, bool miroir) { return t.Split == ((Cu == 1) == miroir); }
bool SurLaFace(const TexteCuivre& t, int16_t Cu) { return t.Face == Cu || t.Face == 3; }

void Crayon(platform::Surface& s, int32_t couleur)
{
    s.FillStyle = platform::FillStyleSolid;
    s.DrawStyle = platform::DrawStyleSolid;
    s.DrawWidth = 1;
    s.ForeColor = couleur;
    s.FillColor = couleur;
}

// The clearances cut into a plane, in the colour c: the copper texts (unless they are cut out
// themselves), the tracks off the plane and the pads off the plane; then the picture turns over.
void Degagements(platform::Surface& Ctrl, const Document& Doc, int32_t c, int16_t Cu, double E, int16_t EpaisseurPM,
                 bool TexteNegatif, double CoefPiste, double CoefPastille, bool CmsMode, double M,
                 const EtatTransfo& T)
{
    if (!TexteNegatif)
        for (const auto& t : Doc.ListeTextesCuivre)
            t->Typon(Ctrl, c, Cu, E, EpaisseurPM, M, false, T, Doc.InfosProjet);
    for (const auto& p : Doc.ListePistes)
        if (!p->EstPlanMasse)
            p->Typon(Ctrl, c, Cu, E, TwipsTrace, EpaisseurPM, CoefPiste, M, T);
    Ctrl.DrawWidth = 1;
    for (const auto& k : Doc.ListeComposants)
        k->Typon(Ctrl, c, CmsMode, Cu, E, EpaisseurPM, CoefPastille, M, true, T);
    InverserImage(Ctrl);
}

// The copper texts of the face in the colour c: group A with the opposite mirror height, the
// flip (always when Retourner, else only when group A drew something), then group B.
void TextesEnDeuxGroupes(platform::Surface& Ctrl, const Document& Doc, int32_t c, int16_t Cu, double E, bool miroir,
                         bool Retourner, bool NonAntialiasing, const EtatTransfo& T)
{
    const double M = miroir ? Ctrl.ScaleHeight() : -1;
    const double Mopp = miroir ? -1 : Ctrl.ScaleHeight();
    bool dessine = false;
    for (const auto& t : Doc.ListeTextesCuivre)
        if (SurLaFace(*t, Cu) && DansGroupeA(*t, Cu, miroir)) {
            t->Typon(Ctrl, c, Cu, E, 0, Mopp, NonAntialiasing, T, Doc.InfosProjet);
            dessine = true;
        }
    if (Retourner || dessine)
        InverserImage(Ctrl);
    for (const auto& t : Doc.ListeTextesCuivre)
        if (SurLaFace(*t, Cu) && !DansGroupeA(*t, Cu, miroir))
            t->Typon(Ctrl, c, Cu, E, 0, M, NonAntialiasing, T, Doc.InfosProjet);
}

} // namespace

void ImageTypon(platform::Surface& Ctrl, const ParametresImageTypon& P, const Document& Doc)
{
    // 1. The board turns about its centre into the picture.
    EtatTransfo T;
    const auto X0 = int16_t(Ctrl.ScaleWidth() / 2), Y0 = int16_t(Ctrl.ScaleHeight() / 2);
    if (P.Rotation == 90 || P.Rotation == 270)
        Ctrl.resize(Ctrl.ScaleHeight(), Ctrl.ScaleWidth());
    T.InitTransfoPoint(X0, Y0, int16_t(Ctrl.ScaleWidth() / 2), int16_t(Ctrl.ScaleHeight() / 2), P.Rotation);
    const double M = P.Inverse ? Ctrl.ScaleHeight() : -1;
    Ctrl.DrawMode = platform::DrawModeCopyPen;
    const double E = P.Echelle;

    // 2. The board's inner rectangle.
    int16_t x1 = ArrondiI16(Doc.MargeX1 * E), y1 = ArrondiI16(Doc.MargeY1 * E);
    int16_t x2 = ArrondiI16((Doc.TailleX - Doc.MargeX2) * E), y2 = ArrondiI16((Doc.TailleY - Doc.MargeY2) * E);
    T.TransfoPoint(x1, y1);
    T.TransfoPoint(x2, y2);
    // A mirrored face has its board mirrored with it, so that plane and copper agree also
    // when the top and bottom margins differ.
    if (M >= 0) {
        y1 = int16_t(M - 1 - y1);
        y2 = int16_t(M - 1 - y2);
    }

    // 3. The ground plane with its clearances.
    int32_t couleurTexte = Noir;
    const bool plan = P.ModeGravure != GravureNormaleMode;
    if (plan) {
        Crayon(Ctrl, Noir);
        Ctrl.BoxFilled(x1, y1, x2, y2, Noir);
        if (P.TexteNegatif)
            couleurTexte = Blanc;
        Degagements(Ctrl, Doc, Blanc, P.Cu, E, P.EpaisseurPM, P.TexteNegatif, P.CoefPiste, P.CoefPastille,
                    P.CmsMode, M, T);
    }

    // 4-6. Texts: group A, the flip, group B.
    TextesEnDeuxGroupes(Ctrl, Doc, couleurTexte, P.Cu, E, P.Inverse, plan, false, T);

    // 7. Copper.
    for (const auto& p : Doc.ListePistes)
        p->Typon(Ctrl, Noir, P.Cu, E, TwipsTrace, 0, P.CoefPiste, M, T);
    Ctrl.DrawWidth = 1;
    for (const auto& k : Doc.ListeComposants)
        k->Typon(Ctrl, Noir, P.CmsMode, P.Cu, E, 0, P.CoefPastille, M, false, T);

    // 8. Insulation channels only: the inside of the board turns over.
    if (P.ModeGravure == GravureAnglaiseMode) {
        Crayon(Ctrl, Noir);
        Ctrl.DrawMode = platform::DrawModeNotXorPen;
        Ctrl.Box(x1, y1, x2, y2);
        Ctrl.DrawMode = platform::DrawModeCopyPen;
    }

    // 9. The board's outline.
    Ctrl.FillStyle = platform::FillStyleTransparent;
    Ctrl.DrawStyle = platform::DrawStyleSolid;
    Ctrl.DrawWidth = 1;
    Ctrl.ForeColor = Noir;
    Ctrl.FillColor = Noir;
    Ctrl.Box(x1, y1, x2, y2, Noir);
}

bool TailleImageCNC(const Document& Doc, double Echelle, int16_t& TailleX, int16_t& TailleY, int16_t& Marge,
                    int32_t& LargeurPixels, int32_t& HauteurPixels)
{
    if (!(Echelle > 0))
        return false;
    const double m = std::trunc(1.0 / Echelle) + 1;
    const double tx = double(Doc.TailleX) - Doc.MargeX1 - Doc.MargeX2 + 2 * m;
    const double ty = double(Doc.TailleY) - Doc.MargeY1 - Doc.MargeY2 + 2 * m;
    if (!(m <= 32767 && tx >= 1 && ty >= 1 && tx <= 32767 && ty <= 32767))
        return false;
    if (!TailleImageAcceptable(tx * Echelle, ty * Echelle, LargeurPixels, HauteurPixels))
        return false;
    TailleX = int16_t(tx);
    TailleY = int16_t(ty);
    Marge = int16_t(m);
    return true;
}

bool ImageTyponCNC(platform::Surface& Ctrl, const ParametresImageCNC& P, const Document& Doc,
                   const std::array<int32_t, NbCouleursPref>& Couleurs, bool* Possible)
{
    if (Possible)
        *Possible = false;
    // 1. Cropping, drawn from a copy moved so that the inner area starts at the margin.
    int16_t tx = 0, ty = 0, m = 0;
    int32_t W = 0, H = 0;
    if (!TailleImageCNC(Doc, P.Echelle, tx, ty, m, W, H))
        return false;
    Document D;
    D.TailleX = tx;
    D.TailleY = ty;
    D.MargeX1 = D.MargeY1 = D.MargeX2 = D.MargeY2 = m;
    D.InfosProjet = Doc.InfosProjet;
    const int32_t dx = int32_t(m) - Doc.MargeX1, dy = int32_t(m) - Doc.MargeY1;
    for (const auto& k : Doc.ListeComposants) {
        auto c = std::make_shared<Composant>(*k);
        c->Deplacer(dx, dy);
        D.ListeComposants.push_back(c);
    }
    for (const auto& p : Doc.ListePistes) {
        auto c = std::make_shared<Piste>(*p);
        c->Deplacer(dx, dy);
        D.ListePistes.push_back(c);
    }
    for (const auto& t : Doc.ListeTextesCuivre) {
        auto c = std::make_shared<TexteCuivre>(*t);
        c->Deplacer(dx, dy);
        D.ListeTextesCuivre.push_back(c);
    }

    // 2. The picture, centred without rotation.
    Ctrl.resize(W, H);
    if (Ctrl.ScaleWidth() != W || Ctrl.ScaleHeight() != H)
        return false; // no memory for the picture
    if (Possible)
        *Possible = true;
    EtatTransfo T;
    T.InitTransfoPoint(int16_t(W / 2), int16_t(H / 2), int16_t(W / 2), int16_t(H / 2), 0);
    const double M = P.Cu == 1 ? H : -1;
    const int32_t intact = Couleurs[28], grave = Couleurs[27], trous = Couleurs[29];
    const double E = P.Echelle;
    Ctrl.DrawMode = platform::DrawModeCopyPen;
    Crayon(Ctrl, intact);
    int32_t couleurTexte = intact;
    auto planche = [&](int32_t couleur) {
        const double bx = D.TailleX * E, by = D.TailleY * E;
        Ctrl.BoxFilled(0, M >= 0 ? M - 1 : 0, bx, M >= 0 ? M - 1 - by : by, couleur);
    };

    // 3. Background.
    if (P.AvecPlanMasse) {
        Crayon(Ctrl, intact);
        planche(intact);
        if (P.TexteNegatif)
            couleurTexte = grave;
        Degagements(Ctrl, D, grave, P.Cu, E, P.EpaisseurPM, P.TexteNegatif, P.CoefPiste, P.CoefPastille, P.CmsMode,
                    M, T);
    } else {
        Crayon(Ctrl, grave);
        planche(grave);
    }

    // 4-6. Texts: group A, the flip, group B, without antialiasing.
    TextesEnDeuxGroupes(Ctrl, D, couleurTexte, P.Cu, E, P.Cu == 1, P.AvecPlanMasse, true, T);

    // 7. Copper and holes.
    for (const auto& p : D.ListePistes)
        p->Typon(Ctrl, intact, P.Cu, E, TwipsTrace, 0, P.CoefPiste, M, T);
    Ctrl.DrawWidth = 1;
    bool percer = false;
    for (const auto& k : D.ListeComposants)
        if (k->TyponCNC(Ctrl, intact, trous, P.PercageMode, P.CmsMode, P.Cu, E, 0, P.CoefPastille,
                        P.CoefPastilleTrou, M))
            percer = true;

    // 8. The frame over the margins, unmirrored.
    const int32_t cadre = P.Decoupe ? trous : intact;
    if (P.Decoupe)
        percer = true;
    Crayon(Ctrl, cadre);
    const double X1 = D.MargeX1 * E, Y1 = D.MargeY1 * E;
    const double X2 = (D.TailleX - D.MargeX2) * E, Y2 = (D.TailleY - D.MargeY2) * E;
    const double TX = D.TailleX * E, TY = D.TailleY * E;
    Ctrl.BoxFilled(0, 0, X1, TY, cadre);
    Ctrl.BoxFilled(X2, 0, TX, TY, cadre);
    Ctrl.BoxFilled(X1, 0, X2, Y1, cadre);
    Ctrl.BoxFilled(X1, Y2, X2, TY, cadre);
    return percer;
}
