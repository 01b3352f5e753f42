/*
 * Printer settings dialog: a printer box, a choice of black and white or colour, and OK and
 * Annuler. The caller fills ChoixImpr, which the constructor leaves empty, and after the dialog
 * hides it reads Tag and the options. The French captions are defaults that Form_Load replaces
 * through translation by the form's name.
 */
#include "typeeditor/regle_impr.h"

#include "language/lng_module.h"
#include "language/zone_travail.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

RegleImpr::RegleImpr() : platform::Form(QStringLiteral("RegleImpr"))
{
    using platform::AddControl;
    setWindowFlag(Qt::Dialog);
    Label1 = AddControl<QLabel>(this, QStringLiteral("Label1"), 120, 120, 4800, 255);
    Label1->setText(QStringLiteral("Imprimante :"));
    ChoixImpr = AddControl<QComboBox>(this, QStringLiteral("ChoixImpr"), 120, 420, 4800, 315);
    ImpNB = AddControl<QRadioButton>(this, QStringLiteral("ImpNB"), 120, 900, 4800, 255);
    ImpNB->setText(QStringLiteral("Noir et blanc"));
    // Black and white is the preselected choice.
    ImpNB->setChecked(true);
    ImpCoul = AddControl<QRadioButton>(this, QStringLiteral("ImpCoul"), 120, 1200, 4800, 255);
    ImpCoul->setText(QStringLiteral("Couleur"));
    ButAnnuler = AddControl<QPushButton>(this, QStringLiteral("ButAnnuler"), 120, 1680, 2280, 435);
    ButAnnuler->setText(QStringLiteral("Annuler"));
    ButOK = AddControl<QPushButton>(this, QStringLiteral("ButOK"), 2640, 1680, 2280, 435);
    ButOK->setText(QStringLiteral("OK"));
    SetDefaultButton(ButOK);
    SetCancelButton(ButAnnuler);
    connect(ButOK, &QPushButton::clicked, this, [this] { ButOK_Click(); });
    connect(ButAnnuler, &QPushButton::clicked, this, [this] { ButAnnuler_Click(); });
    FixerTaille(*this, 5040, 2235);
}

void RegleImpr::Form_Load()
{
    TraduireForme(Name());
    PlacerFenetre(*this, 0, 0, 0);
}

void RegleImpr::ButOK_Click()
{
    // Tag is always one of two words here, so the caller can tell which button closed the dialog.
    Tag = QStringLiteral("OK");
    Hide();
}

void RegleImpr::ButAnnuler_Click()
{
    // Unlike the language and category dialogs, cancelling writes "Annuler" instead of emptying
    // Tag.
    Tag = QStringLiteral("Annuler");
    Hide();
}
