#include "editor/choix_coef_past.h"

#include "editor/bloc_coef_past.h"
#include "editor/canevas_logique.h"
#include "editor/tavrin.h"
#include "language/arrondi.h"
#include "language/lng_module.h"
#include "language/zone_travail.h"
#include "model/etat_vue.h"
#include "platform/surface.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <limits>

void EtiquetteCoef::mouseDoubleClickEvent(QMouseEvent* e)
{
    QLabel::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
}

namespace {

// Designed places, in twips: four columns (steps 1000, 100, 10, 1) of a plus button, a
// wheel and a minus button under the value; the preview to their right, the two buttons
// under it.
constexpr int32_t kColonneG = 120, kColonnePas = 585, kColonneL = 510;
constexpr int32_t kPlusH = 660, kMoletteH = 1050, kMoinsH = 2130;
constexpr int32_t kBoutonPasH = 330, kMoletteHauteur = 1020;
constexpr int32_t kExempleG = 2520, kExempleL = 1680;
constexpr int32_t kLargeur = 4320, kHauteur = 2640;

constexpr std::array<int32_t, 4> kPas = { 1000, 100, 10, 1 };

// Pixels per mil at zoom 1, for the preview: the main window's, or its default.
double EchelleBase()
{
    const Tavrin* t = Tavrin::Instance();
    return t && t->Vue.CoefZoom1 > 0 ? double(t->Vue.CoefZoom1) : 0.12;
}

} // namespace

ChoixCoefPast::ChoixCoefPast() : platform::Form(QStringLiteral("ChoixCoefPast"))
{
    using platform::AddControl;
    setWindowFlag(Qt::Dialog);
    SetCaption(QStringLiteral("Coefficient calibre pastilles"));

    Valeur = AddControl<EtiquetteCoef>(this, QStringLiteral("Valeur"), kColonneG, 120, 2280, 420);
    QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixe.setBold(true);
    fixe.setPointSize(12);
    Valeur->setFont(fixe);
    Valeur->setAlignment(Qt::AlignCenter);
    Valeur->setFrameShape(QFrame::Panel);
    Valeur->setFrameShadow(QFrame::Sunken);
    Valeur->setToolTip(QStringLiteral("Double cliquez ici pour ramener le coefficient à 100%"));
    connect(Valeur, &EtiquetteCoef::doubleClicked, this, &ChoixCoefPast::Valeur_DblClick);

    static const char* const bullesP[4] = { "+100", "+10", "+1", "+0,1" };
    static const char* const bullesM[4] = { "-100", "-10", "-1", "-0,1" };
    for (size_t i = 0; i < 4; ++i) {
        const int32_t g = kColonneG + int32_t(i) * kColonnePas;
        const QString pas = QString::number(kPas[i]);
        ButP[i] = AddControl<QPushButton>(this, QStringLiteral("ButP") + pas, g, kPlusH, kColonneL, kBoutonPasH);
        ButP[i]->setText(QStringLiteral("\u25B2"));
        ButP[i]->setToolTip(QString::fromLatin1(bullesP[i]));
        Img[i] = AddControl<platform::PictureBox>(this, QStringLiteral("Img") + pas, g, kMoletteH, kColonneL,
                                                  kMoletteHauteur);
        Img[i]->setMouseTracking(true);
        ButM[i] = AddControl<QPushButton>(this, QStringLiteral("ButM") + pas, g, kMoinsH, kColonneL, kBoutonPasH);
        ButM[i]->setText(QStringLiteral("\u25BC"));
        ButM[i]->setToolTip(QString::fromLatin1(bullesM[i]));
        connect(ButP[i], &QPushButton::clicked, this, [this, i] { AjouterCoef(kPas[i]); });
        connect(ButM[i], &QPushButton::clicked, this, [this, i] { AjouterCoef(-kPas[i]); });
        connect(Img[i], &platform::PictureBox::mouseMoved, this, [this, i](int button, int shift, int x, int y) {
            Molette(int(i), int16_t(button), int16_t(shift), float(x), float(y));
        });
    }

    Exemple = AddControl<platform::PictureBox>(this, QStringLiteral("Exemple"), kExempleG, 120, kExempleL,
                                               kMoinsH - 120 - 60);
    Exemple->setToolTip(QStringLiteral("Aperçu"));
    BoutonAnnuler = AddControl<QPushButton>(this, QStringLiteral("BoutonAnnuler"), kExempleG, kMoinsH, 810, 375);
    BoutonAnnuler->setText(QStringLiteral("Annuler"));
    BoutonOK = AddControl<QPushButton>(this, QStringLiteral("BoutonOK"), kExempleG + 870, kMoinsH, 810, 375);
    BoutonOK->setText(QStringLiteral("OK"));
    SetDefaultButton(BoutonOK);
    SetCancelButton(BoutonAnnuler);
    connect(BoutonOK, &QPushButton::clicked, this, &ChoixCoefPast::BoutonOK_Click);
    connect(BoutonAnnuler, &QPushButton::clicked, this, &ChoixCoefPast::BoutonAnnuler_Click);

    FixerTaille(*this, kLargeur, kHauteur);
    AfficherValeur();
}

ChoixCoefPast& ChoixCoefPast::Instance()
{
    // Lives as long as the program once created.
    static QPointer<ChoixCoefPast> instance;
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
    if (gauche < 0)
        gauche = 0;
    if (haut < 0)
        haut = 0;
    WindowsCX = gauche;
    WindowsCY = haut;
    d.Move(ArrondiI32(gauche), ArrondiI32(haut));
    // Anything but the OK button (Escape, the close box) counts as a cancel.
    d.Tag.clear();
    d.Show(true);
    return d.Tag == QLatin1String("OK") ? d.CoefCourant : AncienCoefPast;
}

void ChoixCoefPast::AfficherValeur() { Valeur->setText(TexteCoefPast(CoefCourant)); }

void ChoixCoefPast::AjouterCoef(int32_t Pas)
{
    const int64_t n = int64_t(CoefCourant) + Pas;
    if (n > 10000 || n < 100)
        return;
    CoefCourant = int16_t(n);
    AfficherValeur();
    DessinerExemple();
}

void ChoixCoefPast::Valeur_DblClick() { AjouterCoef(1000 - int32_t(CoefCourant)); }

void ChoixCoefPast::Molette(int Roue, int16_t Button, int16_t, float, float Y)
{
    const size_t r = size_t(Roue);
    const int64_t k = Molettes[r].Glisser(Button, Y, PasGlissement);
    if (k != 0) {
        // A drag far beyond the range is ignored like any other step that leaves it.
        const int64_t etape = k * kPas[r];
        AjouterCoef(int32_t(std::clamp<int64_t>(etape, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max())));
    }
}

void ChoixCoefPast::DessinerExemple()
{
    DessinerExempleCoef(Exemple->surface(), palette().color(QPalette::Window), EchelleBase(), CoefCourant);
    Exemple->Refresh();
}

void ChoixCoefPast::PeindreMolettes()
{
    platform::Surface& S = Img[0]->surface();
    PeindreMolette(S, palette().color(QPalette::Window));
    Img[0]->Refresh();
    for (size_t i = 1; i < 4; ++i) {
        Img[i]->surface().setImage(S.image());
        Img[i]->Refresh();
    }
}

void ChoixCoefPast::BoutonOK_Click()
{
    Tag = QStringLiteral("OK");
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
    PasGlissement = 8;
    DessinerExemple();
    PeindreMolettes();
}
