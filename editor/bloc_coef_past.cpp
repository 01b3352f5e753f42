/*
 * Builds and draws the coefficient block that the pad-coefficient dialogs share.
 * CreerControlesCoef places the value label and four columns of buttons and wheels, then wires
 * them to callbacks supplied by the dialog. Wheel drags come back through GlisserMolettes, where
 * each wheel's MoletteCoef turns pointer movement into whole steps scaled by that column's step.
 * DessinerExempleCoef draws the preview at the current coefficient. PeindreMolette draws one
 * wheel, and PeindreMolettes copies that drawing onto the other three.
 */
#include "editor/bloc_coef_past.h"

#include "editor/choix_coef_past.h"
#include "editor/tavrin.h"
#include "language/arrondi.h"
#include "language/simple.h"
#include "model/etat_vue.h"
#include "platform/form.h"
#include "platform/surface.h"

#include <QFontDatabase>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Clears a picture to the background and starts from a plain solid pen.
void Effacer(platform::Surface& S, const QColor& fond)
{
    // The background is set before Cls so the clear uses it; the pen is reset so no earlier
    // drawing mode or width carries over.
    S.BackColor = platform::rgbValue(fond);
    S.Cls();
    S.DrawMode = platform::DrawModeCopyPen;
    S.DrawStyle = platform::DrawStyleSolid;
    S.DrawWidth = 1;
}

// Designed columns, in twips.
constexpr int32_t kColonneG = 120, kColonnePas = 585, kColonneL = 510;
// Height of each wheel picture, in twips.
constexpr int32_t kMoletteHauteur = 1020;

// Degrees to radians, for the ridge spacing of the wheel.
double Sinus(int degres) { return std::sin(degres * std::numbers::pi / 180.0); }

} // namespace

float EchelleBaseCoef()
{
    const Tavrin* t = Tavrin::Instance();
    // Falls back to 0.12 when there is no main window instance or its zoom is not positive.
    return t && t->Vue.CoefZoom1 > 0 ? t->Vue.CoefZoom1 : 0.12f;
}

void DessinerExempleCoef(platform::Surface& S, const QColor& Fond, float Z, int16_t Coef)
{
    Effacer(S, Fond);
    S.FillStyle = platform::FillStyleSolid;
    const double W = S.ScaleWidth(), H = S.ScaleHeight();
    const int16_t c = Coef;
    // The single zoom times whole mil and the whole coefficient stays a single; only the
    // per mille factor, a double, makes the radius a double.
    auto taille = [Z](int16_t mil) { return double(ProduitSimple(Z, float(mil))); };
    // Worked example, with Z 0.12 and Coef 1500: taille(40) is 4.8, and tailleCoef(40) is 0.12 *
    // 40 * 1500 * 0.001 = 7.2.
    auto tailleCoef = [Z, c](int16_t mil) {
        return double(ProduitSimple(ProduitSimple(Z, float(mil)), float(c))) * 0.001;
    };
    auto disque = [&](double y, double rayon, int32_t couleur) {
        S.FillColor = couleur;
        S.Circle(W / 2, y, rayon, couleur);
    };
    const int32_t noir = CouleurRGB(0, 0, 0), blanc = CouleurRGB(255, 255, 255);
    // At exactly 1000 both pads come out the same size. The white hole is drawn after the black
    // disc so it lies on top.
    if (c >= 1000) {
        disque(0.375 * H, tailleCoef(40), noir);
        disque(0.875 * H, taille(40), noir);
        disque(0.375 * H, tailleCoef(13), blanc);
        disque(0.875 * H, taille(13), blanc);
    } else {
        disque(0.375 * H, tailleCoef(120), noir);
        disque(0.75 * H, taille(120), noir);
        disque(0.375 * H, tailleCoef(39), blanc);
        disque(0.75 * H, taille(39), blanc);
    }
}

void PeindreMolette(platform::Surface& S, const QColor& Fond)
{
    Effacer(S, Fond);
    const double W = S.ScaleWidth(), H = S.ScaleHeight();
    const int32_t gris = CouleurRGB(144, 144, 144), sombre = CouleurRGB(48, 48, 48);
    // Ridges closer together towards the edges of the cylinder.
    for (int a = 0; a <= 70; a += 10) {
        const double s = Sinus(a);
        S.Line(0, (1 + s) * H / 2, W, (1 + s) * H / 2, gris);
        S.Line(0, (1 - s) * H / 2, W, (1 - s) * H / 2, gris);
    }
    // The frame's top and bottom sit at the 80-degree ridge. r, the gap between the 80- and
    // 70-degree ridges, sets both the inset of those sides and the size of the cut corners.
    const double y1 = (1 - Sinus(80)) * H / 2, y2 = (1 + Sinus(80)) * H / 2;
    const double r = y2 - (1 + Sinus(70)) * H / 2;
    S.Line(r, y1, W - r, y1, sombre);
    S.Line(r, y2, W - r, y2, sombre);
    // W - 1 keeps the right side inside the picture.
    S.Line(0, y1 + r, 0, y2 - r, sombre);
    S.Line(W - 1, y1 + r, W - 1, y2 - r, sombre);
    S.Line(0, y2 - r, r, y2, sombre);
    S.Line(0, y1 + r, r, y1, sombre);
    S.Line(W - 1, y2 - r, W - r - 1, y2, sombre);
    S.Line(W - 1, y1 + r, W - r - 1, y1, sombre);
}

int64_t MoletteCoef::Glisser(int16_t Button, float Y, int16_t PasGlissement)
{
    int64_t k = 0;
    if (Button == 1) {
        // Upward movement (Y decreasing) turns the wheel forward.
        Reste = ArrondiI32(double(Reste) + DernierY - Y);
        // A pitch that is not positive falls back to 8, which also keeps the division defined.
        const int32_t pas = PasGlissement > 0 ? PasGlissement : 8;
        k = Reste / pas;
        Reste = Reste % pas;
    }
    // Moves made without the left button only update the position, so they are not counted when a
    // drag starts later.
    DernierY = ArrondiI32(Y);
    return k;
}

int32_t GlisserMolettes(std::array<MoletteCoef, 4>& Molettes, int Roue, int16_t Button, float Y,
                        int16_t PasGlissement)
{
    if (Roue < 0 || Roue > 3)
        return 0;
    const size_t r = size_t(Roue);
    const int64_t k = Molettes[r].Glisser(Button, Y, PasGlissement);
    if (k == 0)
        return 0;
    // Worked example: wheel 1 (step 100) with k -2 gives -200; the product is formed in 64 bits
    // before being clamped.
    return int32_t(std::clamp<int64_t>(k * PasColonnesCoef[r], std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

void PeindreMolettes(const std::array<platform::PictureBox*, 4>& Img, const QColor& Fond)
{
    // Only the first wheel is drawn; the other three receive its image, so all four look the same.
    platform::Surface& S = Img[0]->surface();
    PeindreMolette(S, Fond);
    Img[0]->Refresh();
    for (size_t i = 1; i < 4; ++i) {
        Img[i]->surface().setImage(S.image());
        Img[i]->Refresh();
    }
}

void CreerControlesCoef(QWidget* Parent, QObject* Contexte, const RangeesCoef& H, const ControlesCoef& C,
                        std::function<void()> DoubleClic, std::function<void(int32_t)> Ajouter,
                        std::function<void(int, int16_t, int16_t, float, float)> Glisser)
{
    using platform::AddControl;
    C.Valeur = AddControl<EtiquetteCoef>(Parent, QStringLiteral("Valeur"), kColonneG, H.Valeur, 2280, 420);
    QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixe.setBold(true);
    fixe.setPointSize(12);
    C.Valeur->setFont(fixe);
    C.Valeur->setAlignment(Qt::AlignCenter);
    C.Valeur->setFrameShape(QFrame::Panel);
    C.Valeur->setFrameShadow(QFrame::Sunken);
    C.Valeur->setToolTip(QStringLiteral("Double cliquez ici pour ramener le coefficient à 100%"));
    QObject::connect(C.Valeur, &EtiquetteCoef::doubleClicked, Contexte, DoubleClic);

    // The tips show each column's step in percent, a tenth of its per mille step: 1000 shows as
    // +100.
    static const char* const bullesP[4] = { "+100", "+10", "+1", "+0,1" };
    static const char* const bullesM[4] = { "-100", "-10", "-1", "-0,1" };
    for (size_t i = 0; i < 4; ++i) {
        const int32_t g = kColonneG + int32_t(i) * kColonnePas;
        // The step goes into the object names, for example "ButP1000".
        const QString pas = QString::number(PasColonnesCoef[i]);
        C.ButP[i] = AddControl<QPushButton>(Parent, QStringLiteral("ButP") + pas, g, H.Plus, kColonneL, HauteurBoutonPasCoef);
        C.ButP[i]->setText(QStringLiteral("\u25B2"));
        C.ButP[i]->setToolTip(QString::fromLatin1(bullesP[i]));
        C.Img[i] = AddControl<platform::PictureBox>(Parent, QStringLiteral("Img") + pas, g, H.Molette, kColonneL,
                                                    kMoletteHauteur);
        // Tracking delivers moves with no button held, which keeps DernierY current so a drag does
        // not start with a jump.
        C.Img[i]->setMouseTracking(true);
        C.ButM[i] = AddControl<QPushButton>(Parent, QStringLiteral("ButM") + pas, g, H.Moins, kColonneL, HauteurBoutonPasCoef);
        C.ButM[i]->setText(QStringLiteral("\u25BC"));
        C.ButM[i]->setToolTip(QString::fromLatin1(bullesM[i]));
        // Each lambda captures its own i, so every button keeps its column's step.
        QObject::connect(C.ButP[i], &QPushButton::clicked, Contexte, [Ajouter, i] { Ajouter(PasColonnesCoef[i]); });
        QObject::connect(C.ButM[i], &QPushButton::clicked, Contexte, [Ajouter, i] { Ajouter(-PasColonnesCoef[i]); });
        QObject::connect(C.Img[i], &platform::PictureBox::mouseMoved, Contexte,
                         [Glisser, i](int button, int shift, int x, int y) {
                             Glisser(int(i), int16_t(button), int16_t(shift), float(x), float(y));
                         });
    }
}
