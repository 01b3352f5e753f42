/*
 * Builds two small modal dialogs: one for choosing a source language and one for choosing a
 * library category. Each constructor creates its controls through CreerControle at twip positions
 * with French captions, links buttons and list to the handlers, and fixes the size. Form_Load then
 * translates the captions by the form's name and places the window. The answer is left in Tag
 * before Hide, set by OK and cleared by cancel. The category dialog keeps a reference to the
 * library it was given and rebuilds its list from it on each show and on each change of language
 * option.
 */
#include "typeeditor/choix_langue_categ.h"

#include "language/lng_module.h"
#include "typeeditor/controles_dialogue.h"
#include "language/zone_travail.h"
#include "model/type_compo.h"
#include "platform/app.h"
#include "typeeditor/noms_type.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

TradChoixLangue::TradChoixLangue() : platform::Form(QStringLiteral("TradChoixLangue"))
{
    setWindowFlag(Qt::Dialog);
    Label1 = CreerControle<QLabel>(this, "Label1", 120, 120, 3600, 255, "Langue d'origine :");
    OptionFR = CreerControle<QRadioButton>(this, "OptionFR", 240, 480, 3480, 255, "Français");
    OptionEN = CreerControle<QRadioButton>(this, "OptionEN", 240, 780, 3480, 255, "Anglais");
    OptionFR->setChecked(true);
    BoutonAnnuler = CreerControle<QPushButton>(this, "BoutonAnnuler", 120, 1200, 1695, 435, "Annuler");
    BoutonOK = CreerControle<QPushButton>(this, "BoutonOK", 2025, 1200, 1695, 435, "OK");
    SetDefaultButton(BoutonOK);
    SetCancelButton(BoutonAnnuler);
    connect(BoutonOK, &QPushButton::clicked, this, [this] { BoutonOK_Click(); });
    connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { BoutonAnnuler_Click(); });
    FixerTaille(*this, 3840, 1755);
}

void TradChoixLangue::Form_Load()
{
    // The captions written in the constructor remain only where the language file has no entry
    // under this form's name.
    TraduireForme(Name());
    PlacerFenetre(*this, 0, 0, 0);
}

void TradChoixLangue::BoutonOK_Click()
{
    // Both options are children of the same form, so only one can be checked, and Tag gets exactly
    // one of the two codes.
    Tag = OptionFR->isChecked() ? QStringLiteral("FR") : QStringLiteral("EN");
    Hide();
}

void TradChoixLangue::BoutonAnnuler_Click()
{
    Tag.clear();
    Hide();
}

// Only a reference is kept, so the library must outlive the dialog, and changes made to it between
// shows appear at the next show.
TypeCompoEditChoixCateg::TypeCompoEditChoixCateg(const ListeTypesT& Bibliotheque)
    : platform::Form(QStringLiteral("TypeCompoEditChoixCateg")), bibliotheque_(Bibliotheque)
{
    setWindowFlag(Qt::Dialog);
    CategFR = CreerControle<QRadioButton>(this, "CategFR", 120, 120, 1695, 255, "Français");
    CategEN = CreerControle<QRadioButton>(this, "CategEN", 2025, 120, 1695, 255, "Anglais");
    CategFR->setChecked(true);
    Liste = CreerControle<QListWidget>(this, "Liste", 120, 480, 3600, 2715);
    Annuler = CreerControle<QPushButton>(this, "Annuler", 120, 3360, 1695, 435, "Annuler");
    OK = CreerControle<QPushButton>(this, "OK", 2025, 3360, 1695, 435, "OK");
    SetDefaultButton(OK);
    SetCancelButton(Annuler);
    connect(CategFR, &QRadioButton::clicked, this, [this] { CategFR_Click(); });
    connect(CategEN, &QRadioButton::clicked, this, [this] { CategEN_Click(); });
    connect(Liste, &QListWidget::itemDoubleClicked, this, [this] { Liste_DblClick(); });
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Annuler, &QPushButton::clicked, this, [this] { Annuler_Click(); });
    FixerTaille(*this, 3840, 3915);
}

void TypeCompoEditChoixCateg::Form_Load()
{
    TraduireForme(Name());
    PlacerFenetre(*this, 1, 0, 0);
}

void TypeCompoEditChoixCateg::show1(bool LangueFR)
{
    (LangueFR ? CategFR : CategEN)->setChecked(true);
    // With an empty library the dialog is never shown, and the caller finds in Tag whatever it
    // held before.
    if (bibliotheque_.empty())
        return;
    RemplirListeCateg();
    Show(true);
}

void TypeCompoEditChoixCateg::RemplirListeCateg()
{
    Liste->hide();
    platform::doEvents();
    Liste->clear();
    QStringList categories;
    // The French option reads Categ, otherwise Categ_Alias; with categories A, B, A the list shows
    // A then B.
    for (const auto& t : bibliotheque_)
        AjouterSiAbsent(categories, CategFR->isChecked() ? t->Categ : t->Categ_Alias);
    Liste->addItems(categories);
    Liste->show();
}

void TypeCompoEditChoixCateg::CategFR_Click() { RemplirListeCateg(); }

void TypeCompoEditChoixCateg::CategEN_Click() { RemplirListeCateg(); }

void TypeCompoEditChoixCateg::OK_Click()
{
    // With no selected item, OK still hides the dialog but leaves Tag as it was, whereas Annuler
    // empties it.
    if (Liste->currentItem() && Liste->currentItem()->isSelected())
        Tag = Liste->currentItem()->text();
    platform::doEvents();
    Hide();
}

// A double click goes through OK_Click, so it follows the same rule for which item is taken.
void TypeCompoEditChoixCateg::Liste_DblClick() { OK_Click(); }

void TypeCompoEditChoixCateg::Annuler_Click()
{
    Tag.clear();
    Hide();
}
