// Painting the board on the canvas, the view geometry (scroll ranges, visible window) and
// the copy of the canvas picture.
#include "editor/tavrin.h"

#include "language/arrondi.h"
#include "language/simple.h"
#include "platform/clipboard.h"
#include "platform/surface.h"

#include <QAction>
#include <QScrollBar>

namespace {

// The tracks then the components of a set, each kind meeting the pen it needs.
void DessinerPistesPuisComposants(platform::Surface& S, const ListePistesT& pistes, const ListeComposantsT& compos,
                                  const EtatVue& Vue)
{
    S.FillStyle = platform::FillStyleSolid;
    S.DrawStyle = platform::DrawStyleSolid;
    for (const auto& p : pistes)
        p->Dess(S, Vue);
    S.DrawWidth = 1;
    for (const auto& c : compos)
        c->Dess(S, Vue);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Full repaint

void Tavrin::Retourner(platform::Surface& S)
{
    S.turnUpsideDown();
}

void Tavrin::DessinerPlanche(platform::Surface& S, int H, bool retourne)
{
    // Whole mil from the view origin times the single zoom, as the objects on the board are.
    const float cz = Vue.CoefZoom;
    auto px = [&](int32_t x) { return double(DecalageZoome(x, Vue.OrigineVueX, cz)); };
    auto py = [&](int32_t y) {
        const float v = DecalageZoome(y, Vue.OrigineVueY, cz);
        return double(retourne ? float(H - 1) - v : v);
    };
    const auto& c = Vue.CouleursPref;
    // Margins, board, board edge.
    S.FillStyle = platform::FillStyleSolid;
    S.DrawStyle = platform::DrawStyleSolid;
    S.FillColor = S.ForeColor = c[22];
    S.BoxFilled(px(0), py(0), px(Doc.TailleX), py(Doc.TailleY), c[22]);
    const double x1 = px(Doc.MargeX1), y1 = py(Doc.MargeY1);
    const double x2 = px(int32_t(Doc.TailleX) - Doc.MargeX2), y2 = py(int32_t(Doc.TailleY) - Doc.MargeY2);
    S.FillColor = S.ForeColor = c[20];
    S.BoxFilled(x1, y1, x2, y2, c[20]);
    S.FillColor = c[20];
    S.ForeColor = c[21];
    S.Box(x1, y1, x2, y2, c[21]);
    // Grid points.
    S.FillStyle = platform::FillStyleTransparent;
    S.DrawStyle = platform::DrawStyleSolid;
    S.FillColor = S.ForeColor = c[25];
    if (Menu_GrilleVisible->isChecked())
        DessinerGrille(S, H, retourne);
    S.FillStyle = platform::FillStyleSolid;
    S.DrawStyle = platform::DrawStyleSolid;
}

void Tavrin::DessinerGrille(platform::Surface& S, int H, bool retourne)
{
    const double pas = Vue.PasGrilleAff;
    const int64_t P = int64_t(ArrondiPair(pas));
    if (P <= 0 || !(pas > 0))
        return; // no pitch, no points (and no division by zero)
    const int64_t iMin = DivEntiere(int32_t(Vue.FenetreXMin) - Vue.OrigineGrilleX, P);
    const int64_t iMax = DivEntiere(int32_t(Vue.FenetreXMax) - Vue.OrigineGrilleX, P);
    const int64_t jMin = DivEntiere(int32_t(Vue.FenetreYMin) - Vue.OrigineGrilleY, P);
    const int64_t jMax = DivEntiere(int32_t(Vue.FenetreYMax) - Vue.OrigineGrilleY, P);
    // The points are single pixels in the copy pen, only those of the visible window.
    const int W = S.ScaleWidth(), Hi = S.ScaleHeight();
    // A 16-bit counter times the single pitch, the origins, then the single zoom: singles all
    // the way, as the nodes drawn on the grid.
    const float cz = Vue.CoefZoom;
    const float pasSimple = Vue.PasGrilleAff;
    auto pixel = [&](int64_t k, int16_t origineGrille, int16_t origineVue) {
        const float mil = SommeSimple(float(origineGrille), ProduitSimple(float(k), pasSimple)) - float(origineVue);
        return ProduitSimple(mil, cz);
    };
    std::vector<int> lignes;
    lignes.reserve(size_t(std::max<int64_t>(0, jMax - jMin + 1)));
    for (int64_t j = jMin; j <= jMax; ++j) {
        const float y = pixel(j, Vue.OrigineGrilleY, Vue.OrigineVueY);
        const double r = ArrondiPair(retourne ? float(H - 1) - y : y);
        if (r >= 0 && r < Hi)
            lignes.push_back(int(r));
    }
    std::vector<int> colonnes;
    for (int64_t i = iMin; i <= iMax; ++i) {
        const double x = ArrondiPair(pixel(i, Vue.OrigineGrilleX, Vue.OrigineVueX));
        if (x >= 0 && x < W)
            colonnes.push_back(int(x));
    }
    S.gridPoints(colonnes, lignes, Vue.CouleursPref[25]);
}

void Tavrin::PasserTextes(platform::Surface& S, const ListeTextesCuivreT& textes, int passe)
{
    for (const auto& t : textes) {
        if (passe == 0) {
            t->Dess(S, -1, 0, Vue, Doc.InfosProjet);
            continue;
        }
        int16_t coul = 0;
        if (t->Face == 3)
            coul = passe == 1 ? (t->Split ? 2 : 1) : (t->Split ? 1 : 2);
        else if ((passe == 1 ? t->Face == 1 : t->Face == 2) == t->Split)
            continue; // drawn in the other pass
        t->Dess(S, passe == 1 ? double(S.ScaleHeight()) : -1.0, coul, Vue, Doc.InfosProjet);
    }
}

void Tavrin::Dess()
{
    Vue.FantomeEfface = true;
    platform::Surface& S = ImagePCB->surface();
    S.BackColor = Vue.CouleursPref[20];
    // The clear and the figures are drawn in horizontal bands on every core; the grid and the
    // flip, which write the picture directly, draw what waits before them.
    S.beginBands();
    S.Cls();
    S.DrawMode = ModeCopie;
    if (Menu_LayersTexteNoSplit->isChecked()) {
        DessinerPlanche(S, S.ScaleHeight(), false);
        PasserTextes(S, Doc.ListeTextesCuivre, 0);
    } else {
        // Texts that read mirrored are drawn upside down on an upside-down board, which one
        // flip of the whole picture then sets right.
        const int H = S.ScaleHeight();
        DessinerPlanche(S, H, true);
        PasserTextes(S, Doc.ListeTextesCuivre, 1);
        Retourner(S);
        PasserTextes(S, Doc.ListeTextesCuivre, 2);
    }
    for (const auto& p : Doc.ListePistes)
        p->Dess(S, Vue);
    S.DrawWidth = 1;
    S.FontTransparent = !Menu_LayersTexteF->isChecked();
    const PreparationCanevas prep = PreparationCanevas::De(Vue);
    for (const auto& c : Doc.ListeComposants)
        c->Dess(S, Vue, &prep);
    // The canvas beyond the board.
    S.FillStyle = platform::FillStyleSolid;
    S.DrawStyle = platform::DrawStyleSolid;
    const int W = S.ScaleWidth(), H = S.ScaleHeight();
    if (Vue.LargeurImage < W)
        S.BoxFilled(Vue.LargeurImage, 0, W, H, Vue.CouleursPref[23]);
    if (Vue.HauteurImage < H)
        S.BoxFilled(0, Vue.HauteurImage, W, H, Vue.CouleursPref[23]);
    S.endBands();
    // Ghosts are drawn with the inverting pen from now on.
    S.DrawMode = ModeInverse;
}

// ---------------------------------------------------------------------------------------
// Single objects, sets, selection rectangle

void Tavrin::DebutEnsemble(platform::Surface& S)
{
    // A set drawn twice with the inverting pen must meet the same pen, fill and styles each
    // time, whatever the set's last component left on the canvas.
    S.FillStyle = platform::FillStyleSolid;
    S.DrawStyle = platform::DrawStyleSolid;
    S.DrawWidth = 1;
    S.FontTransparent = !Menu_LayersTexteF->isChecked();
}

void Tavrin::DessCompo(int16_t DrawMode, Composant& Compo)
{
    platform::Surface& S = ImagePCB->surface();
    S.DrawMode = DrawMode;
    S.FontTransparent = !Menu_LayersTexteF->isChecked();
    Compo.Dess(S, Vue);
}

void Tavrin::DessPiste(int16_t DrawMode, Piste& pist)
{
    platform::Surface& S = ImagePCB->surface();
    S.DrawMode = DrawMode;
    S.FillStyle = platform::FillStyleSolid;
    S.DrawStyle = platform::DrawStyleSolid;
    pist.Dess(S, Vue);
    S.DrawWidth = 1;
}

void Tavrin::DessElements(int16_t DrawMode, const QString& ChoixListes)
{
    const bool deplacement = ChoixListes == QLatin1String("2");
    const ListeTextesCuivreT& textes = deplacement ? DeplacementTextes : PressePapierTextes;
    const ListePistesT& pistes = deplacement ? DeplacementPistes : PressePapierPistes;
    const ListeComposantsT& compos = deplacement ? DeplacementComposants : PressePapierComposants;
    platform::Surface& S = ImagePCB->surface();
    S.DrawMode = DrawMode;
    DebutEnsemble(S);
    if (DrawMode == ModeInverse || Menu_LayersTexteNoSplit->isChecked()) {
        PasserTextes(S, textes, 0);
    } else {
        Retourner(S);
        PasserTextes(S, textes, 1);
        Retourner(S);
        PasserTextes(S, textes, 2);
    }
    // Component labels take their background from the menu.
    S.FontTransparent = !Menu_LayersTexteF->isChecked();
    DessinerPistesPuisComposants(S, pistes, compos, Vue);
}

void Tavrin::DessElements10PP()
{
    platform::Surface& S = ImagePCB->surface();
    DebutEnsemble(S);
    PasserTextes(S, PressePapierTextes, 0);
    DessinerPistesPuisComposants(S, PressePapierPistes, PressePapierComposants, Vue);
}

void Tavrin::DessElements102()
{
    platform::Surface& S = ImagePCB->surface();
    DebutEnsemble(S);
    PasserTextes(S, DeplacementTextes, 0);
    DessinerPistesPuisComposants(S, DeplacementPistes, DeplacementComposants, Vue);
}

void Tavrin::DessRectSelection(int16_t mode, int16_t X1, int16_t Y1, int16_t X2, int16_t Y2)
{
    platform::Surface& S = ImagePCB->surface();
    S.DrawMode = mode;
    const int32_t vx = TavrinBarreX->value(), vy = TavrinBarreY->value();
    auto pixel = [&](int32_t mil, int32_t origine) { return double(DecalageZoome(mil, origine, Vue.CoefZoom)); };
    S.FillStyle = platform::FillStyleTransparent;
    S.DrawStyle = platform::DrawStyleDot;
    S.Box(pixel(X2, vx), pixel(Y2, vy), pixel(X1, vx), pixel(Y1, vy), 0);
}

void Tavrin::DessTexteCuivre(int16_t mode, TexteCuivre& texte)
{
    platform::Surface& S = ImagePCB->surface();
    S.DrawMode = mode;
    if (mode == ModeInverse || Menu_LayersTexteNoSplit->isChecked()) {
        texte.Dess(S, -1, 0, Vue, Doc.InfosProjet);
        return;
    }
    if (texte.Face == 3) {
        Retourner(S);
        texte.Dess(S, S.ScaleHeight(), texte.Split ? 2 : 1, Vue, Doc.InfosProjet);
        Retourner(S);
        texte.Dess(S, -1, texte.Split ? 1 : 2, Vue, Doc.InfosProjet);
        return;
    }
    if ((texte.Face == 1) != texte.Split) {
        Retourner(S);
        texte.Dess(S, S.ScaleHeight(), 0, Vue, Doc.InfosProjet);
        Retourner(S);
        return;
    }
    texte.Dess(S, -1, 0, Vue, Doc.InfosProjet);
}

// ---------------------------------------------------------------------------------------
// View geometry

void Tavrin::AjusterImage(QScrollBar* barre, int16_t Taille, int pixels, int16_t& Etendue)
{
    // The canvas width in mil is a single quotient, and so is every figure taken from it.
    const float enMil = QuotientSimple(float(pixels), Vue.CoefZoom);
    if (enMil < float(Taille)) {
        // The board is larger than the canvas: the bar chooses the part shown.
        barre->setEnabled(true);
        const int16_t M = ArrondiI16(float(Taille) - enMil);
        if (barre->value() > M)
            barre->setValue(M);
        barre->setMaximum(M);
        // W x 0.5 takes the double 0.5: this quotient is a double.
        barre->setPageStep(std::max<int>(1, ArrondiI16(pixels * 0.5 / double(Vue.CoefZoom))));
        Etendue = ArrondiI16(pixels + 1);
    } else {
        barre->setValue(0);
        barre->setMaximum(0);
        barre->setEnabled(false);
        // Whole mil times the single scale, rounded as the single it is.
        Etendue = ArrondiI16(ProduitSimple(float(Taille), Vue.CoefZoom));
    }
}

void Tavrin::ImageADJ()
{
    if (!(Vue.CoefZoom > 0))
        Vue.CoefZoom = Vue.CoefZoom1 > 0 ? Vue.CoefZoom1 : 0.12f;
    platform::Surface& S = ImagePCB->surface();
    {
        // The bars' own change handlers would repaint at each step; one repaint at the end
        // gives the same picture.
        const QSignalBlocker bx(TavrinBarreX), by(TavrinBarreY);
        AjusterImage(TavrinBarreX, Doc.TailleX, S.ScaleWidth(), Vue.LargeurImage);
        AjusterImage(TavrinBarreY, Doc.TailleY, S.ScaleHeight(), Vue.HauteurImage);
    }
    FenetreADJ();
    Dess();
}

void Tavrin::FenetreADJ()
{
    Vue.OrigineVueX = int16_t(TavrinBarreX->value());
    Vue.OrigineVueY = int16_t(TavrinBarreY->value());
    const float cz = Vue.CoefZoom > 0 ? Vue.CoefZoom : 0.12f;
    // Pixels over the single zoom, plus the origin: a single, then rounded.
    Vue.FenetreXMin = Vue.OrigineVueX;
    Vue.FenetreXMax = ArrondiI16(SommeSimple(QuotientSimple(Vue.LargeurImage, cz), Vue.OrigineVueX));
    Vue.FenetreYMin = Vue.OrigineVueY;
    Vue.FenetreYMax = ArrondiI16(SommeSimple(QuotientSimple(Vue.HauteurImage, cz), Vue.OrigineVueY));
}

void Tavrin::TavrinBarreX_Change()
{
    FenetreADJ();
    Dess();
}

void Tavrin::TavrinBarreX_Scroll() { TavrinBarreX_Change(); }

void Tavrin::TavrinBarreY_Change()
{
    FenetreADJ();
    Dess();
}

void Tavrin::TavrinBarreY_Scroll() { TavrinBarreY_Change(); }

void Tavrin::Menu_EditionCopierImage_Click()
{
    ImagePCB->Refresh();
    platform::clearClipboard();
    platform::setClipboardImage(ImagePCB->surface().image());
}
