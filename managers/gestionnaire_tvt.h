#pragma once
// The library manager: finds component-type libraries ("*.tvt") holding a type of a given
// name and category, or changed around a date, lists them in the order found, and adds one
// to the loaded libraries or shows its folder.
#include "managers/fenetre_gestionnaire.h"

class GestionnaireTVT : public FenetreGestionnaire {
    Q_OBJECT
public:
    explicit GestionnaireTVT(HoteGestionnaires& hote);

    void ChkID_Click();
    void ChkCategorie_Click();
    // Adds the selected line's library to the loaded ones.
    void M_FichierOuvrir_Click() override;

    CriteresBibliotheques Criteres() const;

    QLabel* Label4 = nullptr;
    QCheckBox* ChkID = nullptr;
    QLineEdit* TxtID = nullptr;
    QCheckBox* ChkI_ME = nullptr;
    QCheckBox* ChkCategorie = nullptr;
    QLineEdit* TxtCategorie = nullptr;
    QCheckBox* ChkC_ME = nullptr;

protected:
    QString Motif() const override { return QStringLiteral("*.tvt"); }
    Examinateur CreerExaminateur() const override;
    void MontrerResultats() override;
};
