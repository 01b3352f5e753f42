/*
 * Builds the screen-area dialog as one window, created on first use, and drives it from the shared
 * screen-area state. SetWorkArea prepares it through Preparer, which records its progress in Etape
 * so that a failure can be reported by step, and then shows it. The option handlers hide or show
 * the explanation. They then either centre the dialog at LargeurNormale x HauteurNormale or lay it
 * over the area in force. OK reads the custom area back from the dialog's own rectangle, writes
 * the choice into EspaceEcran() and saves it; Annuler only hides the dialog.
 */
#include "managers/espace_ecran_dialogue.h"

#include "language/arrondi.h"
#include "language/espace_ecran.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "language/zone_travail.h"
#include "platform/app.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

FenetreEspaceEcran::FenetreEspaceEcran() : platform::Form(QStringLiteral("EspaceEcran"))
{
    OptEcran = platform::AddControl<QRadioButton>(this, QStringLiteral("OptEcran"), 120, 60, 4395, 315);
    OptEcran->setText(QString::fromUtf8("Occuper l'écran physique"));
    OptWorkArea = platform::AddControl<QRadioButton>(this, QStringLiteral("OptWorkArea"), 120, 420, 4395, 315);
    OptWorkArea->setText(QString::fromUtf8("Occuper toute la surface utile (recommandé)"));
    OptPerso = platform::AddControl<QRadioButton>(this, QStringLiteral("OptPerso"), 120, 780, 4395, 315);
    OptPerso->setText(QString::fromUtf8("Occuper un espace limité personnalisé..."));
    // Handlers are connected only at the end of the constructor, so checking this option here runs
    // none.
    OptWorkArea->setChecked(true);
    LblPerso = platform::AddControl<QLabel>(this, QStringLiteral("LblPerso"), 300, 1140, 4095, 855);
    LblPerso->setText(QString::fromUtf8("Redimensionnez cette fenêtre pour qu'elle corresponde à la position et à la "
                                        "surface que Tavrin doit occuper à l'écran."));
    LblPerso->setWordWrap(true);
    LblPerso->hide();
    BtAnnuler = platform::AddControl<QPushButton>(this, QStringLiteral("BtAnnuler"), 1140, 2160, 1095, 375);
    BtAnnuler->setText(QStringLiteral("Annuler"));
    BtOK = platform::AddControl<QPushButton>(this, QStringLiteral("BtOK"), 2400, 2160, 1095, 375);
    BtOK->setText(QStringLiteral("OK"));
    SetDefaultButton(BtOK);
    SetCancelButton(BtAnnuler);
    SetCaption(QString::fromUtf8("Espace occupé à l'écran"));
    // Sizable, with minimise and maximise boxes: the user shapes it to the wanted area.
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    // This is only a starting size: Preparer then centres the dialog at its normal size or lays it
    // over the area.
    resize(platform::twipsToPixelsX(4635), platform::twipsToPixelsY(2730));

    // An option chosen, also by code, runs its handler.
    connect(OptEcran, &QRadioButton::toggled, this, [this](bool on) { if (on) OptEcran_Click(); });
    connect(OptWorkArea, &QRadioButton::toggled, this, [this](bool on) { if (on) OptWorkArea_Click(); });
    connect(OptPerso, &QRadioButton::toggled, this, [this](bool on) { if (on) OptPerso_Click(); });
    connect(BtOK, &QPushButton::clicked, this, &FenetreEspaceEcran::BtOK_Click);
    connect(BtAnnuler, &QPushButton::clicked, this, &FenetreEspaceEcran::BtAnnuler_Click);
}

FenetreEspaceEcran& FenetreEspaceEcran::Instance()
{
    // Lives as long as the program once created.
    static QPointer<FenetreEspaceEcran> instance;
    // The QPointer becomes null if the window is destroyed, so a new window is built rather than a
    // dangling one returned.
    if (!instance)
        instance = new FenetreEspaceEcran();
    return *instance;
}

void FenetreEspaceEcran::Form_Load() { TraduireForme(QStringLiteral("EspaceEcran")); }

void FenetreEspaceEcran::RendreNormale()
{
    // Its rectangle can be set only in the normal state: left maximised or minimised last time,
    // or marked maximised by the desktop when it took the whole work area, it is made normal.
    if (WindowState() != 0)
        SetWindowState(0);
}

// As a sizable window in mode 3, the dialog takes 4800 x 3240 twips and is centred in the work
// area.
void FenetreEspaceEcran::PlacerNormal() { PlacerFenetre(*this, 3, LargeurNormale, HauteurNormale); }

void FenetreEspaceEcran::PlacerSurZoneTravail()
{
    // The area in force since start-up (the system work area while none was computed).
    const ZoneEcran z = ZonePlacement();
    // Moves and sizes the dialog in one call, rounded to whole twips, so that the user starts from
    // the exact area.
    Move(ArrondiI32(z.Left), ArrondiI32(z.Top), ArrondiI32(z.Width), ArrondiI32(z.Height));
}

void FenetreEspaceEcran::Preparer()
{
    Etape = 0;
    Load();
    RendreNormale();
    // Placed before the mode is read, so a mode outside 1 to 3 still shows the dialog centred,
    // with whichever option is already checked.
    PlacerNormal();
    Etape = 10;
    switch (EspaceEcran().ModeEspaceEcran) {
    case 1:
        Etape = 11;
        // setChecked runs the option's handler only if the option was not already checked. The
        // placement that follows also covers the case where it was.
        OptEcran->setChecked(true);
        LblPerso->hide();
        PlacerNormal();
        break;
    case 2:
        Etape = 12;
        OptWorkArea->setChecked(true);
        LblPerso->hide();
        PlacerNormal();
        break;
    case 3:
        Etape = 13;
        OptPerso->setChecked(true);
        LblPerso->show();
        PlacerSurZoneTravail();
        break;
    default:
        break;
    }
}

void FenetreEspaceEcran::SetWorkArea()
{
    FenetreEspaceEcran& d = Instance();
    bool pret = false;
    // Any exception from Preparer is caught, standard or not. The report shows only Etape, for
    // example 13 when the custom branch failed.
    try {
        d.Preparer();
        pret = true;
    } catch (const std::exception&) {
    } catch (...) {
    }
    if (!pret) {
        Mess::Montrer(QString::number(d.Etape), 0, QStringLiteral("Tavrin"));
        return;
    }
    d.Show(true);
}

void FenetreEspaceEcran::OptEcran_Click()
{
    LblPerso->hide();
    RendreNormale();
    // Pending events are processed between the return to normal state and the placement, since
    // PlacerFenetre does nothing while the window is not normal.
    platform::doEvents();
    PlacerNormal();
}

void FenetreEspaceEcran::OptWorkArea_Click()
{
    LblPerso->hide();
    RendreNormale();
    platform::doEvents();
    PlacerNormal();
}

void FenetreEspaceEcran::OptPerso_Click()
{
    LblPerso->show();
    platform::doEvents();
    PlacerSurZoneTravail();
}

void FenetreEspaceEcran::BtOK_Click()
{
    EtatEspaceEcran& e = EspaceEcran();
    // Any choice but the physical screen is first taken as 2, then raised to 3 when the custom
    // option is checked.
    e.ModeEspaceEcran = OptEcran->isChecked() ? 1 : 2;
    if (OptPerso->isChecked()) {
        e.ModeEspaceEcran = 3;
        // The dialog's own rectangle becomes the custom area.
        e.ZonePerso = ZoneEcran{double(Left()), double(Top()), double(Width()), double(Height())};
        VerifierEspacePerso();
    }
    QString erreur;
    // After a failed write the dialog still closes, and the new choice stays in the state in
    // memory.
    if (!SauverEspaceEcran(&erreur))
        Mess::Montrer(LNG_GetMsg("EspaceEcran", "EcritureMsg").arg(erreur), 0,
                      LNG_GetMsg("EspaceEcran", "EcritureTitre"));
    Hide();
}

void FenetreEspaceEcran::BtAnnuler_Click() { Hide(); }
