#pragma once
// The type name dialog of the component-type editor: a type's ID and category in French
// and in English and, for a new type, whether it is stretchable. An ID typed in one
// language is repeated in the other until that field is typed in; a category picked from
// one list is translated into the other language from the known types. The editor fills
// the category lists (and, for a modification, the fields), shows it, then reads Tag and
// the fields. The dialog is only hidden between uses, so its texts and lists carry over.
#include "model/document.h"
#include "platform/form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TypeCompoEditNouv : public platform::Form {
    Q_OBJECT
public:
    TypeCompoEditNouv();

    // Where a picked category is looked up, the editor's library first, and the interface
    // language a one-language layout shows. Set by the caller before each show1.
    void Contexte(const ListeTypesT* Bibliotheque, const ListeTypesT* Charges, bool LangueAnglaise);

    // Prepares the dialog for a new type (ProposerEtirable) or a modification, in both
    // languages (BiLingue) or in the interface language, and shows it modally.
    void show1(bool ProposerEtirable, bool BiLingue);

    void Form_Load() override;
    void Cmd_OK_Click();
    void Cmd_Annuler_Click();
    void TexteID_Change();
    void TexteID_Alias_Change();
    void TexteID_KeyPress();
    void TexteID_Alias_KeyPress();
    void ListeCateg_Click();
    void ListeCateg_Alias_Click();

    // "*" when the ID field counts as typed in, so that the other field's text is not
    // copied into it; "*" on a category list while the other list translates into it.
    QString TexteID_Tag, TexteID_Alias_Tag, ListeCateg_Tag, ListeCateg_Alias_Tag;

    QLineEdit *TexteID = nullptr, *TexteID_Alias = nullptr;
    QComboBox *ListeCateg = nullptr, *ListeCateg_Alias = nullptr;
    QCheckBox* Traduire = nullptr;
    QRadioButton *Option_NonEtirable = nullptr, *Option_Etirable = nullptr;
    QPushButton *Cmd_Annuler = nullptr, *Cmd_OK = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;

private:
    // The translation of a category picked in one list into the other.
    void TraduireCategorie(QComboBox* Source, QComboBox* Cible, QString& TagSource, QString& TagCible, bool VersAlias);

    const ListeTypesT* bibliotheque_ = nullptr;
    const ListeTypesT* charges_ = nullptr;
    bool langueAnglaise_ = false;
    bool bilingue_ = false;
};
