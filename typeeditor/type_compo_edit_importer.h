#pragma once
// The import dialog of the component-type editor: a category of the main window's placing
// panel, then one of its loaded types. It only reads the loaded types; the editor copies
// the one chosen.
#include "model/document.h"
#include "platform/form.h"

class QLabel;
class QListWidget;
class QPushButton;

class TypeCompoEditImporter : public platform::Form {
    Q_OBJECT
public:
    TypeCompoEditImporter();

    // Lets the user choose among Types, listed under the Categories given (in the
    // interface language, English when LangueAnglaise). The main window's own type, or
    // null when cancelled or when no loaded type has the names chosen.
    const TypeCompo* Importer(const ListeTypesT& Types, const QStringList& Categories, bool LangueAnglaise);
    // Lists the types of the chosen category and selects the first.
    void RemplirListeID();

    void Form_Load() override;
    void ListeCateg_Click();
    void ListeCateg_KeyPress();
    void OK_Click();
    void Annuler_Click();

    QListWidget *ListeCateg = nullptr, *ListeID = nullptr;
    QPushButton *OK = nullptr, *Annuler = nullptr;
    QLabel *LblCateg = nullptr, *LblID = nullptr, *Label1 = nullptr;

private:
    const ListeTypesT* types_ = nullptr;
    bool anglais_ = false;
};
