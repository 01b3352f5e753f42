/*
 * Builds and runs the board-size dialog: a light frame for the margins' band, a darker inner frame
 * for the board with an outline over it, six labelled number boxes placed on that drawing, two
 * unit options and OK/Annuler. Instance creates the single dialog on demand. LireValeurs and
 * EcrireValeurs move the six numbers between the boxes and a ValeursTaille. The unit options
 * convert the boxes through saisies_, and Unite makes each switch convert only once.
 */
#include "editor/choix_taille.h"

#include "editor/taille_circuit.h"
#include "language/lng_module.h"
#include "language/zone_travail.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Designed places, in twips: the board drawing on the left (the margins' band and the
// inner board on it), the unit options and the buttons on the right.
constexpr int32_t kLargeurTaille = 6660, kHauteurTaille = 3720;
constexpr int32_t kBoiteL = 900, kBoiteH = 285, kLabelL = 1200, kLabelHTaille = 255;

} // namespace

// saisies_ is built with the same reading and formatting functions that LireValeurs and
// EcrireValeurs use.
ChoixTaille::ChoixTaille() : platform::Form(QStringLiteral("ChoixTaille")), saisies_(LireNombre, FormatNombreGeneral)
{
    using platform::AddControl;
    setWindowFlag(Qt::Dialog);
    SetCaption(QStringLiteral("Taille du circuit imprimé :"));

    Picture1 = AddControl<QFrame>(this, QStringLiteral("Picture1"), 120, 120, 5040, 3480);
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAutoFillBackground(true);
    Picture1->setStyleSheet(QStringLiteral("background-color: rgb(200, 220, 200);"));
    Picture2 = AddControl<QFrame>(this, QStringLiteral("Picture2"), 1320, 720, 2640, 2280);
    Picture2->setAutoFillBackground(true);
    Picture2->setStyleSheet(QStringLiteral("background-color: rgb(150, 200, 150);"));
    // Same place and size as Picture2, so it only adds an outline, and it passes the mouse to
    // whatever lies under it.
    Shape1 = AddControl<QFrame>(this, QStringLiteral("Shape1"), 1320, 720, 2640, 2280);
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Places a caption at (gl, hl) and its box at (gb, hb), and returns the box. All boxes share
    // one size, and the caption width ll defaults to kLabelL.
    auto champ = [this](const char* nomLabel, const char* legende, int32_t gl, int32_t hl, const char* nomBoite,
                        int32_t gb, int32_t hb, int32_t ll = kLabelL) {
        auto* l = platform::AddControl<QLabel>(this, QString::fromLatin1(nomLabel), gl, hl, ll, kLabelHTaille);
        l->setText(QString::fromUtf8(legende));
        return platform::AddControl<QLineEdit>(this, QString::fromLatin1(nomBoite), gb, hb, kBoiteL, kBoiteH);
    };
    TextX = champ("Label1", "Longueur :", 1500, 1400, "TextX", 2760, 1370);
    TextY = champ("Label2", "Hauteur :", 1500, 1900, "TextY", 2760, 1870);
    // Inside the outer frame's edge, up to the board's.
    TextMX1 = champ("Label3", "Marge gauche :", 180, 1500, "TextMX1", 200, 1800, 1140);
    TextMX2 = champ("Label4", "Marge droite :", 4040, 1500, "TextMX2", 4040, 1800);
    TextMY1 = champ("Label5", "Marge haute :", 1440, 200, "TextMY1", 2760, 170);
    TextMY2 = champ("Label6", "Marge basse :", 1440, 3160, "TextMY2", 2760, 3130);

    UniteIN = AddControl<QRadioButton>(this, QStringLiteral("UniteIN"), 5280, 240, 1320, 285);
    UniteIN->setText(QStringLiteral("Mil"));
    // Checked before the handlers are connected, so nothing is converted at construction; this
    // matches Unite's starting value of 1 (mil).
    UniteIN->setChecked(true);
    UniteMM = AddControl<QRadioButton>(this, QStringLiteral("UniteMM"), 5280, 600, 1320, 285);
    UniteMM->setText(QStringLiteral("Millimètres"));
    // toggled fires both for the option turned on and for the one turned off; reacting only to on
    // runs one handler per switch.
    connect(UniteIN, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            UniteIN_Click();
    });
    connect(UniteMM, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            UniteMM_Click();
    });

    BoutonOK = AddControl<QPushButton>(this, QStringLiteral("BoutonOK"), 5280, 2640, 1200, 375);
    BoutonOK->setText(QStringLiteral("OK"));
    BoutonAnnuler = AddControl<QPushButton>(this, QStringLiteral("BoutonAnnuler"), 5280, 3120, 1200, 375);
    BoutonAnnuler->setText(QStringLiteral("Annuler"));
    SetDefaultButton(BoutonOK);
    SetCancelButton(BoutonAnnuler);
    connect(BoutonOK, &QPushButton::clicked, this, &ChoixTaille::BoutonOK_Click);
    connect(BoutonAnnuler, &QPushButton::clicked, this, &ChoixTaille::BoutonAnnuler_Click);

    FixerTaille(*this, kLargeurTaille, kHauteurTaille);
}

ChoixTaille& ChoixTaille::Instance()
{
    // Lives as long as the program once created.
    static QPointer<ChoixTaille> instance;
    // The QPointer becomes null once the dialog is destroyed, so the next call builds a new one.
    if (!instance)
        instance = new ChoixTaille();
    return *instance;
}

bool ChoixTaille::LireValeurs(ValeursTaille& v) const
{
    // The reads stop at the first box that is not a number, and the fields after it are left
    // untouched.
    return LireNombre(TextX->text(), v.Longueur) && LireNombre(TextY->text(), v.Hauteur)
        && LireNombre(TextMX1->text(), v.MargeX1) && LireNombre(TextMY1->text(), v.MargeY1)
        && LireNombre(TextMX2->text(), v.MargeX2) && LireNombre(TextMY2->text(), v.MargeY2);
}

void ChoixTaille::EcrireValeurs(const ValeursTaille& v)
{
    TextX->setText(FormatNombreGeneral(v.Longueur));
    TextY->setText(FormatNombreGeneral(v.Hauteur));
    TextMX1->setText(FormatNombreGeneral(v.MargeX1));
    TextMY1->setText(FormatNombreGeneral(v.MargeY1));
    TextMX2->setText(FormatNombreGeneral(v.MargeX2));
    TextMY2->setText(FormatNombreGeneral(v.MargeY2));
}

bool ChoixTaille::EnMM() const { return UniteMM->isChecked(); }

void ChoixTaille::Convertir(bool DeMM, double f)
{
    for (QLineEdit* b : { TextX, TextY, TextMX1, TextMY1, TextMX2, TextMY2 })
        saisies_.Convertir(b, DeMM, f);
}

void ChoixTaille::UniteIN_Click()
{
    // Converts only when the boxes are in millimetres now (Unite 0), so choosing mil twice
    // converts once.
    if (Unite != 0)
        return;
    Unite = 1;
    Convertir(true, MilParMM);
}

void ChoixTaille::UniteMM_Click()
{
    if (Unite != 1)
        return;
    Unite = 0;
    Convertir(false, MMParMil);
}

void ChoixTaille::BoutonOK_Click()
{
    // Tag records how the dialog ended: "OK" here, empty on Annuler. Hiding keeps the instance and
    // its unit.
    Tag = QStringLiteral("OK");
    Hide();
}

void ChoixTaille::BoutonAnnuler_Click()
{
    Tag.clear();
    Hide();
}

void ChoixTaille::Form_Load()
{
    // Centred in the work area, as the dialogs without a corner of their own.
    PlacerFenetre(*this, 0, 0, 0);
    TraduireForme(QStringLiteral("ChoixTaille"));
}
