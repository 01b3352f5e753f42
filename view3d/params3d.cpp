/*
 * Builds the 3D options dialog once and reuses it: two check boxes and OK/Annuler buttons, each
 * button hiding the dialog after setting Tag, "OK" for OK and empty for Annuler, so Tag tells
 * which button ended it. Hiding keeps the boxes' states for the next opening; only an unload puts
 * them back to their design values.
 */
#include "view3d/params3d.h"

#include "language/lng_module.h"
#include "language/zone_travail.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

namespace {
// Scales a layout size given in design pixels by 15 into the units AddControl and FixerTaille
// take.
constexpr int32_t Px(int px) { return px * 15; }
} // namespace

Params3D& Params3D::Instance()
{
    // QPointer turns null once the dialog object is destroyed, so the next call builds a fresh
    // dialog instead of handing out a dangling reference.
    static QPointer<Params3D> instance;
    if (!instance)
        instance = new Params3D();
    return *instance;
}

Params3D::Params3D() : platform::Form(QStringLiteral("Params3D"))
{
    using platform::AddControl;
    setWindowFlag(Qt::Dialog);
    SetCaption(QStringLiteral("Options 3D"));
    CheckS = AddControl<QCheckBox>(this, QStringLiteral("CheckS"), Px(14), Px(14), Px(316), Px(22));
    CheckS->setText(QStringLiteral("Surfaces courbes précises"));
    CheckS->setToolTip(QStringLiteral("Améliore le rendu des cylindres et des tores mais ralentit l'affichage"));
    CheckS->setChecked(true);
    CheckP = AddControl<QCheckBox>(this, QStringLiteral("CheckP"), Px(14), Px(42), Px(316), Px(22));
    CheckP->setText(QStringLiteral("Plaquette solide"));
    CheckP->setToolTip(QStringLiteral("Plus réaliste, mais l'affichage 'Volume' est moins bon"));
    BoutonOK = AddControl<QPushButton>(this, QStringLiteral("BoutonOK"), Px(112), Px(80), Px(104), Px(28));
    BoutonOK->setText(QStringLiteral("OK"));
    BoutonAnnuler = AddControl<QPushButton>(this, QStringLiteral("BoutonAnnuler"), Px(226), Px(80), Px(104), Px(28));
    BoutonAnnuler->setText(QStringLiteral("Annuler"));
    SetDefaultButton(BoutonOK);
    SetCancelButton(BoutonAnnuler);
    connect(BoutonOK, &QPushButton::clicked, this, [this] { BoutonOK_Click(); });
    connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { BoutonAnnuler_Click(); });
    FixerTaille(*this, Px(344), Px(120));
}

void Params3D::Form_Load()
{
    TraduireForme(QStringLiteral("Params3D"));
    PlacerFenetre(*this, 0, 0, 0);
}

void Params3D::Form_Unload(int16_t&)
{
    // Closed by its close box, the dialog is unloaded: its next opening shows the design's
    // values, not the last choice.
    CheckS->setChecked(true);
    CheckP->setChecked(false);
}

void Params3D::BoutonOK_Click()
{
    // Set before hiding, so Tag already holds "OK" by the time the dialog is hidden.
    Tag = QStringLiteral("OK");
    Hide();
}

void Params3D::BoutonAnnuler_Click()
{
    Tag.clear();
    Hide();
}
