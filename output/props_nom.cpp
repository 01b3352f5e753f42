/*
 * Builds a small form with two text boxes and three buttons. Each button records its meaning in
 * Tag and hides the form, which ends its modal showing. Form_Load clears Tag, so a result left
 * from an earlier showing is never read back.
 */
#include "output/props_nom.h"

#include "language/lng_module.h"
#include "language/zone_travail.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PropsNom::PropsNom(QWidget* parent) : platform::Form(QStringLiteral("PropsNom"), parent)
{
    using platform::AddControl;
    setWindowFlag(Qt::Dialog);
    SetCaption(QStringLiteral("Nomenclature - Modifier"));
    AddControl<QLabel>(this, QStringLiteral("Label1"), 120, 150, 1620, 255)->setText(QStringLiteral("Réference (nom) :"));
    TxtRef = AddControl<QLineEdit>(this, QStringLiteral("TxtRef"), 1800, 120, 2880, 285);
    TxtRef->setText(QStringLiteral("Référence"));
    AddControl<QLabel>(this, QStringLiteral("Label2"), 120, 540, 1620, 255)->setText(QStringLiteral("Valeur :"));
    TxtValeur = AddControl<QLineEdit>(this, QStringLiteral("TxtValeur"), 1800, 510, 2880, 285);
    TxtValeur->setText(QStringLiteral("Valeur"));
    BoutonOK = AddControl<QPushButton>(this, QStringLiteral("BoutonOK"), 1800, 960, 1380, 375);
    BoutonOK->setText(QStringLiteral("Modifier"));
    BoutonAnnuler = AddControl<QPushButton>(this, QStringLiteral("BoutonAnnuler"), 3300, 960, 1380, 375);
    BoutonAnnuler->setText(QStringLiteral("Annuler"));
    BoutonOKVerif = AddControl<QPushButton>(this, QStringLiteral("BoutonOKVerif"), 120, 1440, 4560, 375);
    BoutonOKVerif->setText(QStringLiteral("Modifier et revérifier l'existance de doublons"));
    SetDefaultButton(BoutonOK);
    SetCancelButton(BoutonAnnuler);
    connect(BoutonOK, &QPushButton::clicked, this, &PropsNom::BoutonOK_Click);
    connect(BoutonOKVerif, &QPushButton::clicked, this, &PropsNom::BoutonOKVerif_Click);
    connect(BoutonAnnuler, &QPushButton::clicked, this, &PropsNom::BoutonAnnuler_Click);
    FixerTaille(*this, 4800, 1935);
}

void PropsNom::Form_Load()
{
    TraduireForme(QStringLiteral("PropsNom"));
    Tag.clear();
    PlacerFenetre(*this, 0, 0, 0);
}

void PropsNom::Form_Unload(int16_t& Cancel)
{
    // Closed by its frame: the caller reads an empty Tag, a cancel.
    (void)Cancel;
    Tag.clear();
}

void PropsNom::BoutonOK_Click()
{
    // The form is hidden rather than closed: the caller still reads Tag and both boxes after the
    // modal showing returns.
    Tag = QStringLiteral("OK");
    Hide();
}

void PropsNom::BoutonOKVerif_Click()
{
    // OKVERIF differs from OK only by its Tag; the new check for shared references is left to the
    // caller.
    Tag = QStringLiteral("OKVERIF");
    Hide();
}

void PropsNom::BoutonAnnuler_Click()
{
    // Tag is cleared here as well, so a cancel that follows an earlier confirmation reads as a
    // cancel.
    Tag.clear();
    Hide();
}
