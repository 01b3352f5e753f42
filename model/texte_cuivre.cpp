/*
 * Draws copper texts on the canvas, into pictures, onto printed bands and into the one-face typon
 * outputs, and moves or turns them within 16-bit coordinates. Every drawing member follows the
 * same steps. It copies the linked project field into Valeur and skips a text that is empty or
 * whose face is hidden. It then selects a kept font turned by the text's angle, written upside
 * down when mirrored, and measures the text to find the offset from its centre to its cell's
 * starting corner. Last, it writes the text at that corner through a projection. The picture and
 * print members share EcrireSurImage; the canvas member Dess does its own projection, skips texts
 * outside the window and draws only a box while a text is dragged.
 */
#include "model/texte_cuivre.h"

#include "language/arrondi.h"
#include "language/conversions.h"
#include "language/simple.h"
#include "model/composant.h"
#include "model/etat_vue.h"
#include "model/infos_projet.h"
#include "model/projection.h"
#include "model/transfo.h"
#include "platform/gdi.h"
#include "platform/surface.h"

#include <cmath>

namespace {

// The font's cell height in mil is FSize divided by this.
constexpr double DiviseurTailleTexte = 0.12;

// Face shown by the two copper layers.
bool FaceMontree(int16_t face, bool l0, bool l1)
{
    // A face value other than 1, 2 or 3 is never shown, whatever the layers.
    switch (face) {
    case 1: return l0;
    case 2: return l1;
    case 3: return l0 || l1;
    default: return false;
    }
}

// Which of the three colours a text takes: 0 copper 1, 1 copper 2, 2 both faces.
int Colonne(int16_t face, int16_t CoulCU3)
{
    // A text on both faces takes copper 1's column when CoulCU3 is 1 and copper 2's when it is 2;
    // any other CoulCU3 gives the both-faces column, e.g. face 3 with CoulCU3 0 gives 2.
    if (face == 1 || (face == 3 && CoulCU3 == 1))
        return 0;
    if (face == 2 || (face == 3 && CoulCU3 == 2))
        return 1;
    return 2;
}

// The font of a copper text at a surface scale of E units per mil, turned by angle A
// (degrees); mirrored texts are written upside down. Kept, as the same few fonts come back at
// every repaint.
platform::FontHandle PoliceTexte(const TexteCuivre& t, double E, int16_t A, bool miroir)
{
    platform::LogFont lf;
    // The height in surface units is E / 0.12 × FSize, rounded: E = 1 and FSize = 8 give 66.67, so
    // 67.
    lf.lfHeight = ArrondiI32(E / DiviseurTailleTexte * t.FSize);
    // Escapement is in tenths of a degree: A = 90 gives 2700 in both forms, while A = 0 gives 3600
    // unmirrored and 1800 mirrored, so the mirrored text stands half a turn round.
    lf.lfEscapement = miroir ? 1800 + 10 * int32_t(A) : 3600 - 10 * int32_t(A);
    lf.lfOrientation = lf.lfEscapement;
    lf.lfWeight = t.FBold ? 700 : 400;
    lf.lfItalic = t.FItalic;
    lf.lfUnderline = t.FUnderline;
    lf.lfStrikeOut = t.FStrikethru;
    // The face name is cut to 31 characters before it goes into the font description.
    lf.lfFaceName = t.FName.left(31);
    return platform::keptFont(lf);
}

// Offset in mil from the text's centre to the starting corner of its cell.
struct Decalage {
    int32_t hw = 0;
    int32_t hh = 0;
    int32_t dx = 0;
    int32_t dy = 0;
};

Decalage CalculerDecalage(const TexteCuivre& t, QSize ext, double E, bool miroir)
{
    Decalage d;
    // A zero, negative or NaN scale would divide by zero below, so the text is then placed at its
    // centre with a zero offset.
    if (!(E > 0))
        return d;
    // Half the measured extent in pixels divided by E gives mil: a 100-pixel-wide text at E = 0.5
    // has hw = 100.
    d.hw = ArrondiI16(ext.width() / (2.0 * E));
    d.hh = ArrondiI16(ext.height() / (2.0 * E));
    // Whole mil times the single cosine and sine: single offsets.
    const float c = t.TxtCuCos, s = t.TxtCuSin;
    const float hw = float(d.hw), hh = float(d.hh);
    // The mirrored form starts from +hw where the normal form starts from −hw, matching the text
    // written upside down, which begins at the other end of its box.
    if (miroir) {
        d.dx = ArrondiI16(TourneSimple(hw, c, -hh, s));
        d.dy = ArrondiI16(TourneSimple(hw, s, hh, c));
    } else {
        d.dx = ArrondiI16(TourneSimple(-hw, c, -hh, s));
        d.dy = ArrondiI16(TourneSimple(-hw, s, hh, c));
    }
    return d;
}

// Selects a font for the text, then puts the previous font back.
struct PoliceChoisie {
    platform::Surface& s;
    platform::FontHandle ancienne;
    // The previous font is kept at construction and put back by the destructor, so every return
    // from the caller, early ones included, restores it.
    PoliceChoisie(platform::Surface& surface, platform::FontHandle p)
        : s(surface), ancienne(platform::SelectObject(surface, p))
    {
    }
    ~PoliceChoisie()
    {
        platform::SelectObject(s, ancienne);
    }
};

// What the picture and print members share: font, corner through the projection, text.
// yMiroir(y) gives the flipped y of the mirrored form.
template <typename YMiroir>
void EcrireSurImage(TexteCuivre& t, platform::Surface& Ctrl, int32_t Couleur, double E, int16_t A, bool miroir,
                    bool opaque, const Projection& proj, int32_t DX, int32_t DY, YMiroir yMiroir)
{
    Ctrl.FillColor = Couleur;
    Ctrl.ForeColor = Couleur;
    // The font must be selected before the text is measured, as the extent depends on it.
    PoliceChoisie pc(Ctrl, PoliceTexte(t, E, A, miroir));
    const Decalage d = CalculerDecalage(t, platform::GetTextExtentPoint32A(Ctrl, t.Valeur), E, miroir);
    PointEntier p;
    // When the corner cannot be projected nothing is written; the font is still restored as pc
    // goes out of scope.
    if (!proj.VersSurface(float(int32_t(t.X) + d.dx), float(int32_t(t.Y) + d.dy), p))
        return;
    platform::SetBkMode(Ctrl, opaque ? platform::OPAQUE : platform::TRANSPARENT);
    const double x = double(DX) + double(p.x);
    // The mirrored y comes only from yMiroir, so each caller's lambda adds DY itself where the
    // band offset applies.
    const double y = miroir ? yMiroir(double(p.y)) : double(DY) + double(p.y);
    platform::TextOutA(Ctrl, ArrondiI32(x), ArrondiI32(y), t.Valeur);
}

} // namespace

void TexteCuivre::SetAngle(int16_t NouvelAngle)
{
    // An unchanged angle keeps its cosine and sine, which also stay consistent with the default
    // angle 0, cosine 1 and sine 0.
    if (NouvelAngle == angle)
        return;
    angle = NouvelAngle;
    TxtCuCos = float(std::cos(NouvelAngle * DegVersRad));
    TxtCuSin = float(std::sin(NouvelAngle * DegVersRad));
}

bool TexteCuivre::IsVisible(const EtatVue& Vue) const
{
    // The layer test is the same as the one the drawing member Dess applies.
    return FaceMontree(Face, Vue.LayersVisibles[LayerCU1], Vue.LayersVisibles[LayerCU2]);
}

void TexteCuivre::MajValeurLiee(const InfosProjet& Infos)
{
    // When Infos has no field for Lien, Valeur keeps the text's own value.
    if (const QString* champ = Infos.ChampLie(Lien))
        Valeur = *champ;
}

bool TexteCuivre::Deplacer(int32_t dx, int32_t dy)
{
    // The sums are taken in 64 bits so they cannot wrap before the check: X = 32000 with dx = 1000
    // gives 33000, which is refused and leaves the text unchanged.
    const int64_t x = int64_t(X) + dx, y = int64_t(Y) + dy;
    if (x < INT16_MIN || x > INT16_MAX || y < INT16_MIN || y > INT16_MAX)
        return false;
    X = int16_t(x);
    Y = int16_t(y);
    return true;
}

bool TexteCuivre::TournerAutour(int16_t cx, int16_t cy, int16_t Pas)
{
    float c = 1, s = 0;
    CosSinPas(Pas, c, s);
    int16_t x = X, y = Y;
    const int32_t nouvelAngle = int32_t(angle) + Pas;
    // TournerPoint works on the copies x and y, and the angle is checked first, so a refused turn
    // changes neither the position nor the angle.
    if (nouvelAngle < INT16_MIN || nouvelAngle > INT16_MAX || !TournerPoint(x, y, cx, cy, c, s))
        return false;
    X = x;
    Y = y;
    SetAngle(int16_t(nouvelAngle));
    return true;
}

void TexteCuivre::Dess(platform::Surface& Ctrl, double Mirroir, int16_t CoulCU3, const EtatVue& Vue,
                       const InfosProjet& Infos)
{
    // The linked field is refreshed at every draw, so a changed project field shows at the next
    // repaint.
    MajValeurLiee(Infos);
    if (Valeur.isEmpty() || !FaceMontree(Face, Vue.LayersVisibles[LayerCU1], Vue.LayersVisibles[LayerCU2]))
        return;
    // Indices into Vue.CouleursPref for copper 1, copper 2 and both faces; a selected text on face
    // 2 takes column 1 of choisi, colour 6.
    static const int normal[3] = { 0, 1, 4 };
    static const int choisi[3] = { 5, 6, 9 };
    const int col = Colonne(Face, CoulCU3);
    const int32_t couleur = Vue.CouleursPref[size_t(Selected ? choisi[col] : normal[col])];
    Ctrl.FillColor = couleur;
    Ctrl.ForeColor = couleur;

    const double E = Vue.CoefZoom;
    const bool miroir = Mirroir >= 0;
    PoliceChoisie pc(Ctrl, PoliceTexte(*this, E, angle, miroir));
    const Decalage d = CalculerDecalage(*this, platform::GetTextExtentPoint32A(Ctrl, Valeur), E, miroir);

    // Skip a text whose turned box lies wholly outside the visible window.
    const int64_t r = ArrondiI32(std::sqrt(double(d.dx) * d.dx + double(d.dy) * d.dy));
    // r is the length of the centre-to-corner offset in mil; the text is kept when the square of
    // half-side r about its centre overlaps the window.
    if (!(X - r < Vue.FenetreXMax && X + r > Vue.FenetreXMin && Y - r < Vue.FenetreYMax && Y + r > Vue.FenetreYMin))
        return;
    platform::SetBkMode(Ctrl, FTransparent ? platform::TRANSPARENT : platform::OPAQUE);

    // Mil from the view origin times the single zoom: single products.
    auto px = [&](float x) { return double(ProduitSimple(x - float(Vue.OrigineVueX), Vue.CoefZoom)); };
    auto py = [&](float y) { return double(ProduitSimple(y - float(Vue.OrigineVueY), Vue.CoefZoom)); };
    // Copy-pen mode writes the text and NotXor mode draws its outline; in any other mode nothing
    // is drawn, though the colours, font and background mode have been set.
    if (Ctrl.DrawMode == platform::DrawModeCopyPen) {
        const float yt = float(int32_t(Y) + d.dy);
        const double y = miroir ? Mirroir - py(yt) : py(yt);
        platform::TextOutA(Ctrl, ArrondiI32(px(float(int32_t(X) + d.dx))), ArrondiI32(y), Valeur);
    } else if (Ctrl.DrawMode == platform::DrawModeNotXorPen) {
        // While a text is dragged its turned box stands in for it.
        const float c = TxtCuCos, s = TxtCuSin;
        QPointF coins[4];
        // The sign pairs walk the box round, (−,−), (+,−), (+,+), (−,+), so consecutive corners
        // share an edge.
        const int sa[4] = { -1, 1, 1, -1 };
        const int sb[4] = { -1, -1, 1, 1 };
        for (int i = 0; i < 4; ++i) {
            const float a = float(sa[i] * d.hw), b = float(sb[i] * d.hh);
            const float x = TourneSimple(a, c, b, s, float(X));
            const float y = TourneSimple(a, s, -b, c, float(Y));
            // The mirrored outline is flipped about Mirroir − 1, one unit off the written text's
            // Mirroir.
            coins[i] = QPointF(px(x), miroir ? Mirroir - 1 - py(y) : py(y));
        }
        // The (i + 1) % 4 index closes the box with the edge from the last corner back to the
        // first.
        for (int i = 0; i < 4; ++i)
            Ctrl.Line(coins[i].x(), coins[i].y(), coins[(i + 1) % 4].x(), coins[(i + 1) % 4].y(), 0);
    }
}

void TexteCuivre::Dess2(platform::Surface& Ctrl, int32_t Couleur0, int32_t Couleur1, int32_t Couleur4, bool ILayer0,
                        bool ILayer1, float Echelle, double Mirroir, int16_t CoulCU3, const EtatTransfo& Transfo,
                        const InfosProjet& Infos)
{
    MajValeurLiee(Infos);
    if (Valeur.isEmpty() || !FaceMontree(Face, ILayer0, ILayer1))
        return;
    // The colours are in the column order of Colonne: copper 1, copper 2, both faces.
    const int32_t couleurs[3] = { Couleur0, Couleur1, Couleur4 };
    int16_t A = angle;
    // The text's angle gains the picture transform's quarter-turn, so the font turns with the
    // picture.
    Transfo.TransfoAngle(A);
    EcrireSurImage(*this, Ctrl, couleurs[Colonne(Face, CoulCU3)], Echelle, A, Mirroir >= 0, !FTransparent,
                   Projection::PourImage(Echelle, Transfo), 0, 0, [&](double y) { return Mirroir - y; });
}

void TexteCuivre::Dess3(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t Couleur0, int32_t Couleur1,
                        int32_t Couleur4, bool Layer0, bool Layer1, float Echelle, int32_t Mirroir, int16_t CoulCU3,
                        const EtatTransfo& Transfo, const InfosProjet& Infos)
{
    MajValeurLiee(Infos);
    if (Valeur.isEmpty() || !FaceMontree(Face, Layer0, Layer1))
        return;
    const int32_t couleurs[3] = { Couleur0, Couleur1, Couleur4 };
    int16_t A = angle;
    // The printed band uses the 32-bit transform's rotation.
    Transfo.TransfoAngleL(A);
    EcrireSurImage(*this, Ctrl, couleurs[Colonne(Face, CoulCU3)], Echelle, A, Mirroir >= 0, !FTransparent,
                   Projection::PourBande(Echelle, Transfo, DX, DY), DX, DY,
                   [&](double y) { return double(DY) + Mirroir - y; });
}

void TexteCuivre::Typon(platform::Surface& Ctrl, int32_t Couleur, int16_t Cu, double Echelle, int16_t EpaisseurPM,
                        double Mirroir, bool NonAntialiasing, const EtatTransfo& Transfo, const InfosProjet& Infos)
{
    // Texts are always written without antialiasing here, so NonAntialiasing changes nothing.
    (void)NonAntialiasing;
    MajValeurLiee(Infos);
    // A typon of one copper face takes the texts of that face and those on both faces.
    if (Valeur.isEmpty() || !(Face == Cu || Face == 3))
        return;
    Ctrl.FillStyle = platform::FillStyleSolid;
    Ctrl.DrawStyle = platform::DrawStyleSolid;
    int16_t A = angle;
    Transfo.TransfoAngle(A);
    // The background is opaque when a ground-plane gap is set, so the text's cell is filled around
    // the letters.
    EcrireSurImage(*this, Ctrl, Couleur, Echelle, A, Mirroir >= 0, EpaisseurPM != 0,
                   Projection::PourImage(Echelle, Transfo), 0, 0, [&](double y) { return Mirroir - 1 - y; });
}

void TexteCuivre::ImprTypon(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t Couleur, int16_t Cu,
                            double Echelle, int16_t EpaisseurPM, int32_t Mirroir, const EtatTransfo& Transfo,
                            const InfosProjet& Infos)
{
    MajValeurLiee(Infos);
    if (Valeur.isEmpty() || !(Face == Cu || Face == 3))
        return;
    int16_t A = angle;
    Transfo.TransfoAngleL(A);
    // The print form flips about DY + Mirroir − 1, like the picture form shifted by the band's
    // offset.
    EcrireSurImage(*this, Ctrl, Couleur, Echelle, A, Mirroir >= 0, EpaisseurPM != 0,
                   Projection::PourBande(Echelle, Transfo, DX, DY), DX, DY,
                   [&](double y) { return double(DY) + Mirroir - 1 - y; });
}
