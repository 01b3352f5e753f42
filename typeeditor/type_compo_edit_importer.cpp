/*
 * Shows a modal choice of a category and then a type, and returns a pointer to the matching loaded
 * type. Importer fills the category list. Each click or key release in that list refills the type
 * list through RemplirListeID, reading from types_. OK or Annuler hides the form, and Importer
 * then reads Tag and the two selections.
 */
#include "typeeditor/type_compo_edit_importer.h"

#include "language/conversions.h"
#include "language/lng_module.h"
#include "language/zone_travail.h"
#include "model/type_compo.h"
#include "platform/key_up.h"
#include "typeeditor/controles_dialogue.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TypeCompoEditImporter::TypeCompoEditImporter() : platform::Form(QStringLiteral("TypeCompoEditImporter"))
{
    setWindowFlag(Qt::Dialog);
    Label1 = CreerControle<QLabel>(this, "Label1", 120, 120, 5535, 255);
    Label1->setText(QStringLiteral("Choisissez le type à importer :"));
    LblCateg = CreerControle<QLabel>(this, "LblCateg", 120, 480, 2655, 255);
    LblCateg->setText(QStringLiteral("Catégorie :"));
    LblID = CreerControle<QLabel>(this, "LblID", 3000, 480, 2655, 255);
    LblID->setText(QStringLiteral("Type :"));
    ListeCateg = CreerControle<QListWidget>(this, "ListeCateg", 120, 780, 2655, 3015);
    ListeID = CreerControle<QListWidget>(this, "ListeID", 3000, 780, 2655, 3015);
    Annuler = CreerControle<QPushButton>(this, "Annuler", 120, 3960, 2655, 435);
    Annuler->setText(QStringLiteral("Annuler"));
    OK = CreerControle<QPushButton>(this, "OK", 3000, 3960, 2655, 435);
    OK->setText(QStringLiteral("OK"));
    SetDefaultButton(OK);
    SetCancelButton(Annuler);
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Annuler, &QPushButton::clicked, this, [this] { Annuler_Click(); });
    connect(ListeCateg, &QListWidget::itemClicked, this, [this] { ListeCateg_Click(); });
    platform::onKeyUp(ListeCateg, [this](QKeyEvent*) { ListeCateg_KeyPress(); });
    FixerTaille(*this, 5775, 4515);
}

void TypeCompoEditImporter::Form_Load()
{
    TraduireForme(Name());
    PlacerFenetre(*this, 0, 0, 0);
}

const TypeCompo* TypeCompoEditImporter::Importer(const ListeTypesT& Types, const QStringList& Categories,
                                                 bool LangueAnglaise)
{
    Load();
    // Set before RemplirListeID, which returns at once while types_ is null. It is reset to null
    // before returning, so later clicks fill nothing.
    types_ = &Types;
    anglais_ = LangueAnglaise;
    ListeID->clear();
    ListeCateg->clear();
    ListeCateg->addItems(Categories);
    // An empty list is never given a selection.
    if (ListeCateg->count() > 0)
        ListeCateg->setCurrentRow(0);
    RemplirListeID();
    // Cleared so that an OK from an earlier opening cannot count; Annuler leaves it empty.
    Tag.clear();
    Show(true);
    const TypeCompo* choisi = nullptr;
    // The chosen names are matched again with ChainesEgales, and the first type matching both
    // wins: two types sharing a category and an ID give the earlier one.
    if (Tag == QLatin1String("OK") && ListeCateg->currentItem() && ListeID->currentItem()) {
        const QString categ = ListeCateg->currentItem()->text(), id = ListeID->currentItem()->text();
        for (const auto& t : Types)
            if (ChainesEgales(anglais_ ? t->Categ_Alias : t->Categ, categ) &&
                ChainesEgales(anglais_ ? t->ID_Alias : t->ID, id)) {
                choisi = t.get();
                break;
            }
    }
    types_ = nullptr;
    return choisi;
}

void TypeCompoEditImporter::RemplirListeID()
{
    // With no category selected, the ID list keeps what it had.
    if (!ListeCateg->currentItem() || !types_)
        return;
    const QString categ = ListeCateg->currentItem()->text();
    ListeID->clear();
    for (const auto& t : *types_)
        if (ChainesEgales(anglais_ ? t->Categ_Alias : t->Categ, categ))
            ListeID->addItem(anglais_ ? t->ID_Alias : t->ID);
    if (ListeID->count() > 0)
        ListeID->setCurrentRow(0);
}

void TypeCompoEditImporter::ListeCateg_Click()
{
    // Clicks that reach a hidden form are ignored.
    if (isVisible())
        RemplirListeID();
}

// Releasing any key, arrow keys included, refills the types just as a click does, so moving
// through the categories by keyboard keeps the two lists in step.
void TypeCompoEditImporter::ListeCateg_KeyPress() { ListeCateg_Click(); }

void TypeCompoEditImporter::OK_Click()
{
    Tag = QStringLiteral("OK");
    Hide();
}

void TypeCompoEditImporter::Annuler_Click() { Hide(); }
