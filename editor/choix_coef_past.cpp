/*
 * A modal dialog that picks a pad-size coefficient in per mille, built on the shared coefficient
 * block. One instance is created on demand and reused. Msg_CoefPast loads it, sets the value,
 * centres it on a point, shows it and returns the new value only when OK set Tag. Every change,
 * whether from a button, a wheel or a double click, goes through AjouterCoef. AjouterCoef enforces
 * the range, then refreshes the label and the preview.
 */
#include "editor/choix_coef_past.h"

#include "editor/bloc_coef_past.h"
#include "editor/canevas_logique.h"
#include "editor/tavrin.h"
#include "language/arrondi.h"
#include "language/lng_module.h"
#include "language/zone_travail.h"
#include "model/etat_vue.h"
#include "platform/surface.h"

#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>

void EtiquetteCoef::mouseDblClickEvent(QMouseEvent* e)
{
    // Only a left-button double click resets the value.
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
}

namespace {

// Designed places, in twips: the rows of the four columns (steps 1000, 100, 10, 1) of a
// plus button, a wheel and a minus button under the value; the preview to their right,
// the two buttons under it.
constexpr int32_t kPlusHCoef = 660, kMoletteHCoef = 1050, kMoinsHCoef = 2130;
// The preview's left edge and width, to the right of the four columns.
constexpr int32_t kExempleGCoef = 2520, kExempleLCoef = 1680;
constexpr int32_t kLargeurCoef = 4320, kHauteurCoef = 2640;

} // namespace

ChoixCoefPast::ChoixCoefPast() : platform::Form(QStringLiteral("ChoixCoefPast"))
{
    using platform::AddControl;
    setWindowFlag(Qt::Dialog);
    SetCaption(QStringLiteral("Coefficient calibre pastilles"));

    // The value label sits on row 120, above the plus buttons.
    CreerControlesCoef(
        this, this, { 120, kPlusHCoef, kMoletteHCoef, kMoinsHCoef }, { Valeur, ButP, Img, ButM }, [this] { Valeur_DblClick(); },
        [this](int32_t Pas) { AjouterCoef(Pas); },
        [this](int Roue, int16_t Button, int16_t Shift, float X, float Y) { Molette(Roue, Button, Shift, X, Y); });

    // The preview runs from 120 down to 60 twips above the button row: a height of 2130 - 180 =
    // 1950.
    Exemple = AddControl<platform::PictureBox>(this, QStringLiteral("Exemple"), kExempleGCoef, 120, kExempleLCoef,
                                               kMoinsHCoef - 120 - 60);
    Exemple->setToolTip(QStringLiteral("Aperçu"));
    BoutonAnnuler = AddControl<QPushButton>(this, QStringLiteral("BoutonAnnuler"), kExempleGCoef, kMoinsHCoef, 810, 375);
    BoutonAnnuler->setText(QStringLiteral("Annuler"));
    BoutonOK = AddControl<QPushButton>(this, QStringLiteral("BoutonOK"), kExempleGCoef + 870, kMoinsHCoef, 810, 375);
    BoutonOK->setText(QStringLiteral("OK"));
    SetDefaultButton(BoutonOK);
    SetCancelButton(BoutonAnnuler);
    connect(BoutonOK, &QPushButton::clicked, this, &ChoixCoefPast::BoutonOK_Click);
    connect(BoutonAnnuler, &QPushButton::clicked, this, &ChoixCoefPast::BoutonAnnuler_Click);

    FixerTaille(*this, kLargeurCoef, kHauteurCoef);
    AfficherValeur();
}

ChoixCoefPast& ChoixCoefPast::Instance()
{
    // Lives as long as the program once created.
    static QPointer<ChoixCoefPast> instance;
    // QPointer turns null if the dialog is destroyed, in which case a fresh one is built.
    if (!instance)
        instance = new ChoixCoefPast();
    return *instance;
}

int16_t ChoixCoefPast::Msg_CoefPast(int16_t AncienCoefPast, float& WindowsCX, float& WindowsCY)
{
    ChoixCoefPast& d = Instance();
    d.Load();
    d.CoefCourant = AncienCoefPast;
    d.AfficherValeur();
    d.DessinerExemple();
    // Centred on the point, never at a negative position.
    float gauche = WindowsCX - float(d.Width() / 2);
    float haut = WindowsCY - float(d.Height() / 2);
    // Worked example: a point at 300 with a width of 800 gives -100, which becomes 0.
    if (gauche < 0)
        gauche = 0;
    if (haut < 0)
        haut = 0;
    // The position actually used is written back to the caller.
    WindowsCX = gauche;
    WindowsCY = haut;
    d.Move(ArrondiI32(gauche), ArrondiI32(haut));
    // Anything but the OK button (Escape, the close box) counts as a cancel.
    d.Tag.clear();
    d.Show(true);
    // Tag is read once Show returns. It holds "OK" only if BoutonOK_Click ran.
    return d.Tag == QLatin1String("OK") ? d.CoefCourant : AncienCoefPast;
}

void ChoixCoefPast::AfficherValeur() { Valeur->setText(TexteCoefPast(CoefCourant)); }

void ChoixCoefPast::AjouterCoef(int32_t Pas)
{
    // The sum is formed in 64 bits. A step that would leave 100..10000 is ignored rather than
    // clamped, so 9500 + 1000 leaves 9500.
    const int64_t n = int64_t(CoefCourant) + Pas;
    if (n > 10000 || n < 100)
        return;
    CoefCourant = int16_t(n);
    AfficherValeur();
    DessinerExemple();
}

// Adds the difference to 1000, so the reset goes through the same check; 1000 lies in range, so it
// always applies.
void ChoixCoefPast::Valeur_DblClick() { AjouterCoef(1000 - int32_t(CoefCourant)); }

void ChoixCoefPast::Molette(int Roue, int16_t Button, int16_t, float, float Y)
{
    // A move that gives no whole step changes nothing.
    if (const int32_t pas = GlisserMolettes(Molettes, Roue, Button, Y, PasGlissement))
        AjouterCoef(pas);
}

void ChoixCoefPast::DessinerExemple()
{
    // The preview is cleared to the dialog's own background.
    DessinerExempleCoef(Exemple->surface(), palette().color(QPalette::Window), EchelleBaseCoef(), CoefCourant);
    Exemple->Refresh();
}

void ChoixCoefPast::PeindreMolettes() { ::PeindreMolettes(Img, palette().color(QPalette::Window)); }

void ChoixCoefPast::BoutonOK_Click()
{
    Tag = QStringLiteral("OK");
    // The dialog is hidden, not destroyed, so the instance is kept for the next call.
    Hide();
}

void ChoixCoefPast::BoutonAnnuler_Click()
{
    Tag.clear();
    Hide();
}

void ChoixCoefPast::Form_Load()
{
    TraduireForme(QStringLiteral("ChoixCoefPast"));
    PlacerFenetre(*this, 1, 0, 0);
    // Eight pixels of drag per wheel step.
    PasGlissement = 8;
    DessinerExemple();
    PeindreMolettes();
}
