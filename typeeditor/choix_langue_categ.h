#pragma once
// Two small modal dialogs of the component-type editor's family, which callers show and
// then read through their Tag: the choice of a source language ("FR" or "EN", empty when
// cancelled), and the choice of one of the categories of a library, in French or English
// (the category's text; empty when cancelled).
#include "model/document.h"
#include "platform/form.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class TradChoixLangue : public platform::Form {
    Q_OBJECT
public:
    TradChoixLangue();
    void Form_Load() override;
    void BoutonOK_Click();
    void BoutonAnnuler_Click();

    QRadioButton *OptionFR = nullptr, *OptionEN = nullptr;
    QPushButton *BoutonOK = nullptr, *BoutonAnnuler = nullptr;
    QLabel* Label1 = nullptr;
};

class TypeCompoEditChoixCateg : public platform::Form {
    Q_OBJECT
public:
    // Offers the categories of Bibliotheque, read at each show.
    explicit TypeCompoEditChoixCateg(const ListeTypesT& Bibliotheque);
    // Lists the French (LangueFR) or English categories and shows the dialog modally;
    // with an empty library nothing is shown. Tag is not reset.
    void show1(bool LangueFR);

    void Form_Load() override;
    void CategFR_Click();
    void CategEN_Click();
    void OK_Click();
    void Liste_DblClick();
    void Annuler_Click();

    QRadioButton *CategFR = nullptr, *CategEN = nullptr;
    QListWidget* Liste = nullptr;
    QPushButton *OK = nullptr, *Annuler = nullptr;

private:
    // Each category once, in the order of its first use in the library.
    void RemplirListeCateg();
    const ListeTypesT& bibliotheque_;
};
