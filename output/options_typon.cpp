/*
 * Draws example pictures of a fixed sample board for the copper-layer print options and builds the
 * block of controls that sets those options. The free DessinerExemples paints three surfaces from
 * an OptionsTyponValeurs value and a colour table. OptionsTypon places a check box, three scroll
 * bars, radio groups and three picture boxes in twips and wires their signals to handlers. Each
 * handler refreshes its label text and then calls the member DessinerExemples, which reads
 * Valeurs() and redraws every picture. Reinitialiser sets the defaults, and Retraduire rebuilds
 * the texts from section "TypImpr".
 */
#include "output/options_typon.h"

#include "output/apercu_papier.h"

#include "language/arrondi.h"
#include "language/lng_module.h"
#include "language/retraduction.h"
#include "model/etat_vue.h"
#include "platform/form.h"
#include "platform/gdi.h"
#include "platform/surface.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

namespace {

constexpr int32_t kNoirOptions = 0x000000;
constexpr int32_t kBlancOptions = 0xFFFFFF;

// The sample board in units of the picture: u across, v down, the picture 13 u by 7 v.
struct Echantillon {
    double u, v;
    // Scales sample coordinates into picture units. For example, with u = v = 200, P(6,2) gives
    // (1200,400).
    QPointF P(double a, double b) const { return {a * u, b * v}; }
};

void Segment(platform::Surface& S, const Echantillon& e, double a1, double b1, double a2, double b2)
{
    const QPointF p = e.P(a1, b1), q = e.P(a2, b2);
    S.Line(p.x(), p.y(), q.x(), q.y());
}

// Pen and fill take the same colour, so circles and boxes come out solid. Passing a transparent
// fill leaves only the outline.
void Couleur(platform::Surface& S, int32_t c, int16_t fill = platform::FillStyleSolid)
{
    S.ForeColor = c;
    S.FillColor = c;
    S.FillStyle = fill;
    S.DrawStyle = platform::DrawStyleSolid;
}

void Disque(platform::Surface& S, const Echantillon& e, double a, double b, double rayon)
{
    const QPointF p = e.P(a, b);
    S.Circle(p.x(), p.y(), rayon);
}

// Every copper text sits at sample point (3.5,4). The transparent flag decides whether the glyphs'
// background box is painted in BackColor.
void Texte(platform::Surface& S, const Echantillon& e, int32_t couleur, bool transparent)
{
    S.FontName = QStringLiteral("Arial");
    S.FontSize = 14.0f;
    S.FontBold = S.FontItalic = S.FontUnderline = S.FontStrikethru = false;
    S.FontTransparent = transparent;
    S.ForeColor = couleur;
    const QPointF p = e.P(3.5, 4);
    S.CurrentX = p.x();
    S.CurrentY = p.y();
    S.Print(QStringLiteral("AaBbCc"), false);
}

// The face-1 track runs from the bottom edge at (2,7) up and across to the left pad at (6,2).
void PisteFace1(platform::Surface& S, const Echantillon& e)
{
    Segment(S, e, 2, 7, 2, 4);
    Segment(S, e, 2, 4, 4, 2);
    Segment(S, e, 4, 2, 6, 2);
}

int16_t Largeur(double w) { return ArrondiI16(w); }

} // namespace

void DessinerExemples(platform::Surface& TexImp, platform::Surface& TexCU1, platform::Surface& TexCU2,
                      const OptionsTyponValeurs& o, const std::array<int32_t, 45>& c, int32_t Fond)
{
    // One unit is a thirteenth of TexImp's width and a seventh of its height, and it is used on
    // all three surfaces, which are assumed to share that size.
    const Echantillon e { TexImp.ScaleWidth() / 13.0, TexImp.ScaleHeight() / 7.0 };
    const double u = e.u;
    // The coefficients map onto the screen sizes: 50 mil spans one u, so 20 mil with u = 200 gives
    // g = 80. At 100 %, the track width ct*u*0.005 and the pad radius cp*u*0.005 both equal 0.5u,
    // and the hole radius cp*u/600 equals u/6, matching the screen drawing below.
    const double g = o.EcartPlanMasse * u / 50.0;
    const double cp = o.CoefPastille, ct = o.CoefPiste;
    for (platform::Surface* s : {&TexImp, &TexCU1, &TexCU2}) {
        s->DrawMode = platform::DrawModeCopyPen;
        s->BackColor = Fond;
    }

    // As on the screen.
    TexImp.Cls();
    // Screen colours: text and face-1 track in slot 0, face-2 track in slot 1, pads in slot 4 with
    // white holes, and leads and body outline in slot 2. The pads and outline use a width of 1,
    // since their shapes are filled or boxed.
    Couleur(TexImp, c[0]);
    Texte(TexImp, e, c[0], true);
    TexImp.DrawWidth = Largeur(u * 0.5);
    PisteFace1(TexImp, e);
    Couleur(TexImp, c[1]);
    Segment(TexImp, e, 11.5, 2, 11.5, 7);
    TexImp.DrawWidth = 1;
    Couleur(TexImp, c[4]);
    Disque(TexImp, e, 6, 2, 0.5 * u);
    Disque(TexImp, e, 11.5, 2, 0.5 * u);
    Couleur(TexImp, kBlancOptions);
    Disque(TexImp, e, 6, 2, u / 6);
    Disque(TexImp, e, 11.5, 2, u / 6);
    Couleur(TexImp, c[2]);
    Segment(TexImp, e, 6, 2, 7, 2);
    Segment(TexImp, e, 11.5, 2, 10.5, 2);
    Couleur(TexImp, c[2], platform::FillStyleTransparent);
    const QPointF b1 = e.P(7, 1.5), b2 = e.P(10.5, 2.5);
    TexImp.Box(b1.x(), b1.y(), b2.x(), b2.y());

    // The artworks: face 2 stands mirrored left to right unless face 1 is the mirrored one.
    const bool M = o.Inverse;
    // With M false, face 2 is mirrored across the picture's width: X2(11.5) gives 1.5.
    auto X2 = [M](double x) { return M ? x : 13.0 - x; };
    // T is the colour of the text pass at 389. It stays black unless the ground plane carries
    // negative text.
    int32_t T = kNoirOptions;
    TexCU1.Cls();
    TexCU2.Cls();
    // Ground-plane modes first fill both artworks black, then draw the copper in white, widened by
    // the gap. Tracks gain g in width and pads gain g/2 in radius, so that the copper drawn next
    // keeps a clearance. For example, cp 100, u 200 and g 80 give a clearance radius of 140 around
    // a pad of 100.
    if (o.ModeGravure == 2 || o.ModeGravure == 3) {
        const QPointF coin = e.P(13, 7);
        for (platform::Surface* s : {&TexCU1, &TexCU2}) {
            Couleur(*s, kNoirOptions);
            s->BoxFilled(0, 0, coin.x(), coin.y(), kNoirOptions);
        }
        // Without negative text, an opaque pass clears a box around the letters, and the black
        // pass at 389 puts the letters back inside it. With negative text, that later pass writes
        // white letters into the black plane instead.
        if (!o.TexteNegatif)
            Texte(TexCU1, e, kBlancOptions, false);
        else
            T = kBlancOptions;
        Couleur(TexCU1, kBlancOptions);
        TexCU1.DrawWidth = Largeur(ct * u * 0.005 + g);
        PisteFace1(TexCU1, e);
        TexCU1.DrawWidth = 1;
        Disque(TexCU1, e, 6, 2, cp * u * 0.005 + g * 0.5);
        Disque(TexCU1, e, 11.5, 2, cp * u * 0.005 + g * 0.5);
        Couleur(TexCU2, kBlancOptions);
        TexCU2.DrawWidth = Largeur(ct * u * 0.005 + g);
        Segment(TexCU2, e, X2(11.5), 2, X2(11.5), 7);
        TexCU2.DrawWidth = 1;
        Disque(TexCU2, e, X2(6), 2, cp * u * 0.005 + g * 0.5);
        Disque(TexCU2, e, X2(11.5), 2, cp * u * 0.005 + g * 0.5);
    }
    Texte(TexCU1, e, T, true);

    // The copper itself is drawn at its normal size over the clearances, with white holes of
    // radius cp*u/600.
    Couleur(TexCU1, c[0]);
    TexCU1.DrawWidth = Largeur(ct * u * 0.005);
    PisteFace1(TexCU1, e);
    TexCU1.DrawWidth = 1;
    Disque(TexCU1, e, 6, 2, cp * u * 0.005);
    Disque(TexCU1, e, 11.5, 2, cp * u * 0.005);
    Couleur(TexCU1, kBlancOptions);
    Disque(TexCU1, e, 6, 2, cp * u / 600);
    Disque(TexCU1, e, 11.5, 2, cp * u / 600);

    Couleur(TexCU2, c[0]);
    TexCU2.DrawWidth = Largeur(ct * u * 0.005);
    Segment(TexCU2, e, X2(11.5), 2, X2(11.5), 7);
    TexCU2.DrawWidth = 1;
    Disque(TexCU2, e, X2(6), 2, cp * u * 0.005);
    Disque(TexCU2, e, X2(11.5), 2, cp * u * 0.005);
    Couleur(TexCU2, kBlancOptions);
    Disque(TexCU2, e, X2(6), 2, cp * u / 600);
    Disque(TexCU2, e, X2(11.5), 2, cp * u / 600);

    // NotXorPen with a black pen inverts every pixel, which turns the whole artwork over. CopyPen
    // is restored so that later drawing on these surfaces copies again.
    if (o.ModeGravure == 3) {
        const QPointF coin = e.P(13, 7);
        for (platform::Surface* s : {&TexCU1, &TexCU2}) {
            s->DrawMode = platform::DrawModeNotXorPen;
            Couleur(*s, kNoirOptions);
            s->BoxFilled(0, 0, coin.x(), coin.y(), kNoirOptions);
            s->DrawMode = platform::DrawModeCopyPen;
        }
    }
    // Copies the face-1 picture onto itself from its right edge with a negative width, which flips
    // it left to right.
    if (M) {
        const int W = TexCU1.ScaleWidth(), H = TexCU1.ScaleHeight();
        platform::StretchBlt(TexCU1, 0, 0, W, H, TexCU1, W - 1, 0, -W, H, platform::SRCCOPY);
    }
}

// ---- The block of controls ----

namespace {

// Height in twips of one row of controls: a check box, label or bar.
constexpr int32_t kLigne = 255;

QScrollBar* Barre(QWidget* parent, const QString& nom, int32_t x, int32_t y, int32_t w, int mini, int maxi, int val)
{
    auto* b = platform::AddControl<QScrollBar>(parent, nom, x, y, w, kLigne);
    b->setOrientation(Qt::Horizontal);
    b->setRange(mini, maxi);
    b->setSingleStep(1);
    b->setPageStep(10);
    b->setValue(val);
    // The value changes on release; the thumb's moves are followed through the Scroll handler.
    b->setTracking(false);
    return b;
}

QLabel* Etiquette(QWidget* parent, const QString& nom, const QString& legende, int32_t x, int32_t y, int32_t w,
                  int32_t h = kLigne)
{
    auto* l = platform::AddControl<QLabel>(parent, nom, x, y, w, h);
    l->setText(legende);
    return l;
}

} // namespace

// Controls are placed in twips relative to (x0,y0) and are parented to p, not to this object; the
// object itself is a child of p, so it lives as long as p. The label texts given here are later
// replaced by the handlers with texts from "TypImpr".
OptionsTypon::OptionsTypon(QWidget* p, const QString& NomFrameTextes, int32_t x0, int32_t y0) : QObject(p)
{
    using platform::AddControl;
    CmsJamaisTroue = AddControl<QCheckBox>(p, QStringLiteral("CmsJamaisTroue"), x0, y0, 4500, kLigne);
    CmsJamaisTroue->setText(QStringLiteral("Pastilles CMS jamais percées"));
    CmsJamaisTroue->setToolTip(QStringLiteral("Les pastilles des composants en face CMS seront imprimées sans trou même "
                                              "si le type de composant comportait des pastilles percées."));

    LabelCoeff = Etiquette(p, QStringLiteral("LabelCoeff"), QStringLiteral("Coeff. épaisseur pastille : 100 %"), x0,
                           y0 + 360, 3420);
    // The coefficient bars span 50..200 % and start at 100, the same range and default as
    // OptionsTyponValeurs.
    TypCoeff = Barre(p, QStringLiteral("TypCoeff"), x0, y0 + 630, 3420, 50, 200, 100);
    LabelCoeffPiste = Etiquette(p, QStringLiteral("LabelCoeffPiste"), QStringLiteral("Coeff. épaisseur piste : 100 %"),
                                x0 + 3660, y0 + 360, 3420);
    TypCoeffPiste = Barre(p, QStringLiteral("TypCoeffPiste"), x0 + 3660, y0 + 630, 3420, 50, 200, 100);

    Frame4 = AddControl<QGroupBox>(p, QStringLiteral("Frame4"), x0, y0 + 1020, 3540, 2880);
    Frame4->setTitle(QStringLiteral("GRAVURE :"));
    GravureNormale = CreerOption(Frame4, QStringLiteral("GravureNormale"), QStringLiteral("Normale"), 120, 300, 3300);
    GravureMasse = CreerOption(Frame4, QStringLiteral("GravureMasse"), QStringLiteral("Avec plan de masse"), 120, 570, 3300);
    GravureAnglaise = CreerOption(Frame4, QStringLiteral("GravureAnglaise"), QStringLiteral("A l'anglaise"), 120, 840, 3300);
    LblEcartPlanMasse = Etiquette(Frame4, QStringLiteral("LblEcartPlanMasse"),
                                  QStringLiteral("Ecart plan de masse : 20 mil"), 120, 1170, 3300);
    TypEcartPlanMasse = Barre(Frame4, QStringLiteral("TypEcartPlanMasse"), 120, 1440, 3300, 10, 100, 20);
    FrameTextes = AddControl<QGroupBox>(Frame4, NomFrameTextes, 120, 1800, 3300, 960);
    FrameTextes->setTitle(QStringLiteral("Textes cuivres :"));
    TxtCUNegatif = CreerOption(FrameTextes, QStringLiteral("TxtCUNegatif"), QStringLiteral("Texte en négatif"), 120, 300, 3060);
    TxtCUNormal = CreerOption(FrameTextes, QStringLiteral("TxtCUNormal"), QStringLiteral("Texte normal"), 120, 600, 3060);

    Frame3 = AddControl<QGroupBox>(p, QStringLiteral("Frame3"), x0 + 3660, y0 + 1020, 3480, 2880);
    Frame3->setTitle(QStringLiteral("INSOLATION :"));
    TypNonInverse = CreerOption(Frame3, QStringLiteral("TypNonInverse"), QStringLiteral("Non inversé"), 120, 300, 3240);
    TypInverse = CreerOption(Frame3, QStringLiteral("TypInverse"), QStringLiteral("Inversé (Eprat)"), 120, 600, 3240);
    LblInsolation = Etiquette(Frame3, QStringLiteral("LblInsolation"),
                              QStringLiteral("La face imprimé du typon sera placée contre le circuit imprimé."), 120,
                              960, 3240, 1800);
    LblInsolation->setWordWrap(true);
    LblInsolation->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Frame5 = AddControl<QGroupBox>(p, QStringLiteral("Frame5"), x0, y0 + 4020, 7160, 1920);
    Frame5->setTitle(QStringLiteral("EXEMPLE :"));
    // The three example columns sit 2340 twips apart inside Frame5, each with a caption above a
    // picture box of 2235 by 1215.
    const struct {
        const char* label;
        const char* legende;
        const char* image;
        int32_t x;
    } exemples[3] = { { "LabelTexImp", "Implantation (écran) :", "TexImp", 120 },
                      { "LabelTexCU1", "Typon CU1 :", "TexCU1", 2460 },
                      { "LabelTexCU2", "Typon CU2 :", "TexCU2", 4800 } };
    // Pointers to the members, so the loop can create each picture box in place.
    platform::PictureBox** images[3] = { &TexImp, &TexCU1, &TexCU2 };
    for (int i = 0; i < 3; ++i) {
        Etiquette(Frame5, QString::fromLatin1(exemples[i].label), QString::fromUtf8(exemples[i].legende), exemples[i].x,
                  300, 2235);
        *images[i] = new platform::PictureBox(QString::fromLatin1(exemples[i].image), Frame5);
        platform::PlaceControl(*images[i], exemples[i].x, 600, 2235, 1215);
    }

    SurChoix(GravureNormale, [this] { GravureNormale_Click(); });
    SurChoix(GravureMasse, [this] { GravureMasse_Click(); });
    SurChoix(GravureAnglaise, [this] { GravureAnglaise_Click(); });
    SurChoix(TxtCUNegatif, [this] { TxtCUNegatif_Click(); });
    SurChoix(TxtCUNormal, [this] { TxtCUNormal_Click(); });
    SurChoix(TypInverse, [this] { TypInverse_Click(); });
    SurChoix(TypNonInverse, [this] { TypNonInverse_Click(); });
    // With tracking off, valueChanged comes on release and on arrow or page clicks, and each runs
    // the matching _Change handler.
    connect(TypCoeff, &QScrollBar::valueChanged, this, [this] { TypCoeff_Change(); });
    connect(TypCoeffPiste, &QScrollBar::valueChanged, this, [this] { TypCoeffPiste_Change(); });
    connect(TypEcartPlanMasse, &QScrollBar::valueChanged, this, [this] { TypEcartPlanMasse_Change(); });
    // While the thumb is dragged the bar's value stays; the labels and examples follow the thumb.
    connect(TypCoeff, &QScrollBar::sliderMoved, this, [this](int v) {
        // The value is set so that the handler reads the thumb's position. The blocker keeps that
        // setValue from emitting valueChanged and redrawing the same step a second time.
        const QSignalBlocker b(TypCoeff);
        TypCoeff->setValue(v);
        TypCoeff_Scroll();
    });
    connect(TypCoeffPiste, &QScrollBar::sliderMoved, this, [this](int v) {
        const QSignalBlocker b(TypCoeffPiste);
        TypCoeffPiste->setValue(v);
        TypCoeffPiste_Scroll();
    });
    connect(TypEcartPlanMasse, &QScrollBar::sliderMoved, this, [this](int v) {
        const QSignalBlocker b(TypEcartPlanMasse);
        TypEcartPlanMasse->setValue(v);
        TypEcartPlanMasse_Scroll();
    });

    // Defaults are set once the signals are wired; the label texts keep the constructor's wording
    // until a handler rebuilds them.
    Reinitialiser();
}

void OptionsTypon::Reinitialiser()
{
    // Only the bars are blocked, so setting their defaults fires no _Change handler and no redraw.
    // The radio buttons are not blocked.
    const QSignalBlocker b1(TypCoeff), b2(TypCoeffPiste), b3(TypEcartPlanMasse);
    GravureNormale->setChecked(true);
    TxtCUNegatif->setChecked(true);
    TypNonInverse->setChecked(true);
    CmsJamaisTroue->setChecked(false);
    TypCoeff->setValue(100);
    TypCoeffPiste->setValue(100);
    TypEcartPlanMasse->setValue(20);
}

OptionsTyponValeurs OptionsTypon::Valeurs() const
{
    OptionsTyponValeurs v;
    // Checked in the order normal, ground plane, turned over; if none is checked, the mode falls
    // back to 1.
    v.ModeGravure = GravureNormale->isChecked() ? 1 : GravureMasse->isChecked() ? 2 : GravureAnglaise->isChecked() ? 3 : 1;
    v.CoefPastille = int16_t(TypCoeff->value());
    v.CoefPiste = int16_t(TypCoeffPiste->value());
    v.EcartPlanMasse = int16_t(TypEcartPlanMasse->value());
    v.TexteNegatif = TxtCUNegatif->isChecked();
    v.Inverse = TypInverse->isChecked();
    v.CmsJamaisTroue = CmsJamaisTroue->isChecked();
    return v;
}

void OptionsTypon::DessinerExemples()
{
    // Normal engraving hides and disables the gap bar and the copper-text options, since only the
    // ground-plane modes read them.
    const bool N = GravureNormale->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*> {LblEcartPlanMasse, TypEcartPlanMasse, FrameTextes, TxtCUNegatif,
                                                        TxtCUNormal})
        w->setVisible(!N);
    for (QWidget* w : std::initializer_list<QWidget*> {TypEcartPlanMasse, TxtCUNegatif, TxtCUNormal})
        w->setEnabled(!N);
    // Uses the colour table of the view state when one was given and the defaults otherwise, with
    // the picture background left at its default.
    const std::array<int32_t, 45> couleurs = vue_ ? vue_->CouleursPref : CouleursParDefaut();
    ::DessinerExemples(TexImp->surface(), TexCU1->surface(), TexCU2->surface(), Valeurs(), couleurs);
    for (platform::PictureBox* i : {TexImp, TexCU1, TexCU2})
        i->Refresh();
}

void OptionsTypon::TypCoeff_Change()
{
    // Rebuilds the label as the translated caption, the value and " %", for example caption then
    // "150 %".
    LabelCoeff->setText(LNG_GetMsg(QStringLiteral("TypImpr"), QStringLiteral("LabelCoeffPast")) + QLatin1Char(' ')
                        + QString::number(TypCoeff->value()) + QStringLiteral(" %"));
    DessinerExemples();
}

void OptionsTypon::TypCoeffPiste_Change()
{
    LabelCoeffPiste->setText(LNG_GetMsg(QStringLiteral("TypImpr"), QStringLiteral("LabelCoeffPiste"))
                             + QLatin1Char(' ') + QString::number(TypCoeffPiste->value()) + QStringLiteral(" %"));
    DessinerExemples();
}

void OptionsTypon::TypEcartPlanMasse_Change()
{
    // A window carrying the block may supply its own caption for the gap through TexteEcart.
    const QString texte = TexteEcart ? TexteEcart()
                                     : LNG_GetMsg(QStringLiteral("TypImpr"), QStringLiteral("LblEcartPlanMasse"));
    LblEcartPlanMasse->setText(texte + QLatin1Char(' ') + QString::number(TypEcartPlanMasse->value())
                               + QStringLiteral(" mil"));
    DessinerExemples();
}

void OptionsTypon::Retraduire()
{
    // Each handler rebuilds its own label, and the mirroring handler matching the checked button
    // rebuilds LblInsolation. Each of the four also redraws the examples.
    TypCoeff_Change();
    TypCoeffPiste_Change();
    TypEcartPlanMasse_Change();
    if (TypInverse->isChecked())
        TypInverse_Click();
    else
        TypNonInverse_Click();
}

void OptionsTypon::RetraduireAvecLaFenetre(const QString& NomFenetre)
{
    // Registers under NomFenetre a step that calls Retraduire on every OptionsTypon found among
    // the window's children.
    EnregistrerRetraduction(NomFenetre, [](platform::Form& f) {
        for (OptionsTypon* o : f.findChildren<OptionsTypon*>())
            o->Retraduire();
    });
}

void OptionsTypon::TypInverse_Click()
{
    // LblInsolation explains how the printed artwork faces the board for the chosen mirroring.
    LblInsolation->setText(LNG_GetMsg(QStringLiteral("TypImpr"), QStringLiteral("TypInverseMsg")));
    DessinerExemples();
}

void OptionsTypon::TypNonInverse_Click()
{
    LblInsolation->setText(LNG_GetMsg(QStringLiteral("TypImpr"), QStringLiteral("TypNonInverseMsg")));
    DessinerExemples();
}
