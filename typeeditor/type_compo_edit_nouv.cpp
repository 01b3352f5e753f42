/*
 * Asks for a component type's ID and category, in French, English or both, and for a new type
 * whether it is stretchable. Contexte gives the two libraries searched for category translations,
 * and show1 lays the form out and shows it. The caller reads Tag, which only OK sets, along with
 * the fields. While a field's tag is empty it follows the other language: a typed ID is mirrored,
 * and a category picked from a list is replaced by its translation.
 */
#include "typeeditor/type_compo_edit_nouv.h"

#include "language/conversions.h"
#include "language/lng_module.h"
#include "typeeditor/controles_dialogue.h"
#include "language/zone_travail.h"
#include "model/type_compo.h"
#include "platform/controls.h"
#include "platform/pick_combo_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// GaucheFR and GaucheEN are the French and English columns of the two-language layout;
// LargeurSeule spans both columns when only one language is shown.
constexpr int32_t GaucheFR = 1260, GaucheEN = 3540, LargeurChamp = 2175, LargeurSeule = 4455, HauteurChamp = 315;
constexpr int32_t LargeurClientNouv = 5835;
// The title bar and frame that the designed heights include.
constexpr int32_t CadreH = 420;


void Placer(QWidget* w, int32_t gauche, int32_t haut, int32_t largeur, int32_t hauteur)
{
    platform::PlaceControl(w, gauche, haut, largeur, hauteur);
}

// The first type whose French (or English) category is Categ: the editor's library first.
const TypeCompo* TypeDeCategorie(const QString& Categ, bool Alias, const ListeTypesT* a, const ListeTypesT* b)
{
    // A null list is skipped, so either library may be absent; the first match in a wins over any
    // match in b.
    for (const ListeTypesT* l : { a, b }) {
        if (!l)
            continue;
        for (const auto& t : *l)
            if (ChainesEgales(Alias ? t->Categ_Alias : t->Categ, Categ))
                return t.get();
    }
    return nullptr;
}

} // namespace

TypeCompoEditNouv::TypeCompoEditNouv() : platform::Form(QStringLiteral("TypeCompoEditNouv"))
{
    setWindowFlag(Qt::Dialog);
    Label4 = CreerControle<QLabel>(this, "Label4", GaucheFR, 60, LargeurChamp, 255, "Français");
    Label5 = CreerControle<QLabel>(this, "Label5", GaucheEN, 60, LargeurChamp, 255, "Anglais");
    Label1 = CreerControle<QLabel>(this, "Label1", 60, 480, 1155, 255, "ID :");
    Label2 = CreerControle<QLabel>(this, "Label2", 60, 960, 1155, 255, "Catégorie :");
    // Tab order is creation order.
    TexteID = CreerControle<QLineEdit>(this, "TexteID", GaucheFR, 480, LargeurChamp, HauteurChamp);
    TexteID_Alias = CreerControle<QLineEdit>(this, "TexteID_Alias", GaucheEN, 480, LargeurChamp, HauteurChamp);
    // Only a pick from a list translates the category; typing one, then leaving the box or
    // pressing Enter, does not.
    auto* categ = CreerControle<platform::PickComboBox>(this, "ListeCateg", GaucheFR, 960, LargeurChamp, HauteurChamp);
    auto* categAlias =
        CreerControle<platform::PickComboBox>(this, "ListeCateg_Alias", GaucheEN, 960, LargeurChamp, HauteurChamp);
    ListeCateg = categ;
    ListeCateg_Alias = categAlias;
    // A category is kept as typed: "diodes" beside an offered "Diodes" is another name.
    for (QComboBox* c : { ListeCateg, ListeCateg_Alias })
        platform::MakeEditable(c);
    Traduire = CreerControle<QCheckBox>(this, "Traduire", GaucheFR, 1380, LargeurSeule, 255, "Traduire les catégories");
    Traduire->setChecked(true);
    Label3 = CreerControle<QLabel>(this, "Label3", 60, 2160, 1155, 255, "Type :");
    Option_Etirable = CreerControle<QRadioButton>(this, "Option_Etirable", GaucheFR, 1980, LargeurSeule, 255, "Etirable");
    Option_NonEtirable =
        CreerControle<QRadioButton>(this, "Option_NonEtirable", GaucheFR, 2340, LargeurSeule, 255, "Classique");
    Option_NonEtirable->setChecked(true);
    Cmd_Annuler = CreerControle<QPushButton>(this, "Cmd_Annuler", GaucheFR, 2820, LargeurChamp, 435, "Annuler");
    Cmd_OK = CreerControle<QPushButton>(this, "Cmd_OK", GaucheEN, 2820, LargeurChamp, 435, "OK");
    SetDefaultButton(Cmd_OK);
    SetCancelButton(Cmd_Annuler);

    connect(Cmd_OK, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });
    connect(Cmd_Annuler, &QPushButton::clicked, this, [this] { Cmd_Annuler_Click(); });
    connect(TexteID, &QLineEdit::textChanged, this, [this] { TexteID_Change(); });
    connect(TexteID_Alias, &QLineEdit::textChanged, this, [this] { TexteID_Alias_Change(); });
    categ->onPick(this, [this](int) { ListeCateg_Click(); });
    categAlias->onPick(this, [this](int) { ListeCateg_Alias_Click(); });
    // Only a key that changes the text marks its field as typed in: tabbing through the
    // field must leave it following the other one. textEdited comes before textChanged.
    connect(TexteID, &QLineEdit::textEdited, this, [this] { TexteID_KeyPress(); });
    connect(TexteID_Alias, &QLineEdit::textEdited, this, [this] { TexteID_Alias_KeyPress(); });
    // The designed height 3915 includes the frame, so the client height set is 3915 - 420 = 3495.
    FixerTaille(*this, LargeurClientNouv, 3915 - CadreH);
}

void TypeCompoEditNouv::Contexte(const ListeTypesT* Bibliotheque, const ListeTypesT* Charges, bool LangueAnglaise)
{
    // The pointers are stored, not copied, and TraduireCategorie reads them at each pick, so the
    // lists must outlive the form's use of them.
    bibliotheque_ = Bibliotheque;
    charges_ = Charges;
    langueAnglaise_ = LangueAnglaise;
}

void TypeCompoEditNouv::Form_Load()
{
    TraduireForme(Name());
    PlacerFenetre(*this, 1, 0, 0);
}

void TypeCompoEditNouv::show1(bool ProposerEtirable, bool BiLingue)
{
    Load();
    Tag.clear();
    // Reset at each showing so the two IDs mirror each other afresh.
    TexteID_Tag.clear();
    TexteID_Alias_Tag.clear();
    // Texts the caller put in are never overwritten by the copying between languages.
    if (!TexteID->text().isEmpty())
        TexteID_Tag = QStringLiteral("*");
    if (!TexteID_Alias->text().isEmpty())
        TexteID_Alias_Tag = QStringLiteral("*");

    Label3->setVisible(ProposerEtirable);
    Option_NonEtirable->setVisible(ProposerEtirable);
    Option_Etirable->setVisible(ProposerEtirable);
    SetCaption(LNG_GetMsg("TypeCompoEditNouv", ProposerEtirable ? "TitreNouveau" : "TitreModifier"));

    bilingue_ = BiLingue;
    // The one-language layout has no header row (Label4 and Label5 are hidden), so the ID and
    // category rows move up by 360, to 120 and 600.
    const int32_t hautID = BiLingue ? 480 : 120, hautCateg = BiLingue ? 960 : 600;
    int32_t hautBoutons = 0, hauteur = 0;
    if (ProposerEtirable) {
        hautBoutons = BiLingue ? 2820 : 1920;
        hauteur = BiLingue ? 3915 : 3015;
        // Without the header row, the options and the buttons rise by 900. In one language the
        // options sit at 1080 and 1440 and the buttons at 1920, and the client height is 3015 -
        // 420 = 2595.
        const int32_t d = BiLingue ? 0 : 900;
        Placer(Label3, 60, 2160 - d, 1155, 255);
        Placer(Option_Etirable, GaucheFR, 1980 - d, LargeurSeule, 255);
        Placer(Option_NonEtirable, GaucheFR, 2340 - d, LargeurSeule, 255);
    } else {
        hautBoutons = BiLingue ? 1980 : 1080;
        hauteur = BiLingue ? 3060 : 2175;
    }
    Traduire->setVisible(BiLingue);
    Label4->setVisible(BiLingue);
    Label5->setVisible(BiLingue);
    // Bilingual shows both columns; otherwise only the interface language's ID and category are
    // shown, English when langueAnglaise_ is set.
    const bool fr = BiLingue || !langueAnglaise_, en = BiLingue || langueAnglaise_;
    for (QWidget* w : std::initializer_list<QWidget*> { TexteID, ListeCateg })
        w->setVisible(fr);
    for (QWidget* w : std::initializer_list<QWidget*> { TexteID_Alias, ListeCateg_Alias })
        w->setVisible(en);
    const int32_t largeur = BiLingue ? LargeurChamp : LargeurSeule;
    const int32_t gaucheEN = BiLingue ? 3600 : 1320;
    Placer(Label1, 60, hautID, 1155, 255);
    Placer(Label2, 60, hautCateg, 1155, 255);
    Placer(TexteID, GaucheFR, hautID, largeur, HauteurChamp);
    Placer(ListeCateg, GaucheFR, hautCateg, largeur, HauteurChamp);
    Placer(TexteID_Alias, gaucheEN, hautID, largeur, HauteurChamp);
    Placer(ListeCateg_Alias, gaucheEN, hautCateg, largeur, HauteurChamp);
    Placer(Cmd_Annuler, GaucheFR, hautBoutons, LargeurChamp, 435);
    Placer(Cmd_OK, GaucheEN, hautBoutons, LargeurChamp, 435);
    FixerTaille(*this, LargeurClientNouv, hauteur - CadreH);
    Show(true);
}

void TypeCompoEditNouv::Cmd_OK_Click()
{
    Tag = QStringLiteral("OK");
    Hide();
}

void TypeCompoEditNouv::Cmd_Annuler_Click() { Hide(); }

void TypeCompoEditNouv::TexteID_KeyPress() { TexteID_Tag = QStringLiteral("*"); }

void TypeCompoEditNouv::TexteID_Alias_KeyPress() { TexteID_Alias_Tag = QStringLiteral("*"); }

void TypeCompoEditNouv::TexteID_Change()
{
    // setText does not emit textEdited, so the copied field stays untagged and keeps following. A
    // French ID typed in has its tag set before this runs, which stops the English copy from
    // coming back.
    if (TexteID_Alias_Tag.isEmpty())
        TexteID_Alias->setText(TexteID->text());
    // Emptying a field clears its tag so it follows again: clear the French ID, and typing in the
    // English one refills it.
    if (TexteID->text().isEmpty())
        TexteID_Tag.clear();
}

void TypeCompoEditNouv::TexteID_Alias_Change()
{
    if (TexteID_Tag.isEmpty())
        TexteID->setText(TexteID_Alias->text());
    if (TexteID_Alias->text().isEmpty())
        TexteID_Alias_Tag.clear();
}

void TypeCompoEditNouv::TraduireCategorie(QComboBox* Source, QComboBox* Cible, QString& TagSource, QString& TagCible,
                                          bool VersAlias)
{
    // No translation happens when nothing from the list is current, when Traduire is off or hidden
    // (always hidden in one-language mode), or when the source's own text is being set by a
    // translation.
    if (Source->currentIndex() < 0 || !Traduire->isChecked() || Traduire->isHidden() || !TagSource.isEmpty())
        return;
    // The target's tag stays non-empty while its text is set, so a translation started from the
    // target in that time returns at once instead of writing back.
    TagCible = QStringLiteral("*");
    // !VersAlias matches on the source's language. A French pick of Diodes finds the first type
    // whose Categ equals it and writes that type's Categ_Alias; with no such type the target keeps
    // its text.
    if (const TypeCompo* t = TypeDeCategorie(Source->currentText(), !VersAlias, bibliotheque_, charges_))
        Cible->setEditText(VersAlias ? t->Categ_Alias : t->Categ);
    TagCible.clear();
}

void TypeCompoEditNouv::ListeCateg_Click()
{
    TraduireCategorie(ListeCateg, ListeCateg_Alias, ListeCateg_Tag, ListeCateg_Alias_Tag, true);
}

void TypeCompoEditNouv::ListeCateg_Alias_Click()
{
    TraduireCategorie(ListeCateg_Alias, ListeCateg, ListeCateg_Alias_Tag, ListeCateg_Tag, false);
}
