#include "view3d/params3d.h"

#include "language/lng_module.h"
#include "language/zone_travail.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr int32_t T(int px) { return px * 15; }
} // namespace

Params3D& Params3D::Instance()
{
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
    CheckS = AddControl<QCheckBox>(this, QStringLiteral("CheckS"), T(14), T(14), T(316), T(22));
    CheckS->setText(QStringLiteral("Surfaces courbes précises"));
    CheckS->setToolTip(QStringLiteral("Améliore le rendu des cylindres et des tores mais ralentit l'affichage"));
    CheckS->setChecked(true);
    CheckP = AddControl<QCheckBox>(this, QStringLiteral("CheckP"), T(14), T(42), T(316), T(22));
    CheckP->setText(QStringLiteral("Plaquette solide"));
    CheckP->setToolTip(QStringLiteral("Plus réaliste, mais l'affichage 'Volume' est moins bon"));
    BoutonOK = AddControl<QPushButton>(this, QStringLiteral("BoutonOK"), T(112), T(80), T(104), T(28));
    BoutonOK->setText(QStringLiteral("OK"));
    BoutonAnnuler = AddControl<QPushButton>(this, QStringLiteral("BoutonAnnuler"), T(226), T(80), T(104), T(28));
    BoutonAnnuler->setText(QStringLiteral("Annuler"));
    SetDefaultButton(BoutonOK);
    SetCancelButton(BoutonAnnuler);
    connect(BoutonOK, &QPushButton::clicked, this, [this] { BoutonOK_Click(); });
    connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { BoutonAnnuler_Click(); });
    FixerTaille(*this, T(344), T(120));
}

void Params3D::Form_Load()
{
    TraduireForme(QStringLiteral("Params3D"));
    PlacerFenetre(*this, 0, 0, 0);
}

void Params3D::BoutonOK_Click()
{
    Tag = QStringLiteral("OK");
    Hide();
}

void Params3D::BoutonAnnuler_Click()
{
    Tag.clear();
    Hide();
}
