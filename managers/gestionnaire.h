#pragma once
// The document manager: finds circuit documents ("*.tvd") by their organisation, author,
// project and board texts and by file date, lists them sorted by project and board, and
// opens one in place of the open circuit or shows its folder.
#include "managers/fenetre_gestionnaire.h"

class Gestionnaire : public FenetreGestionnaire {
    Q_OBJECT
public:
    explicit Gestionnaire(HoteGestionnaires& hote);

    void ChkOrganisation_Click();
    void ChkAuteur_Click();
    void ChkProjet_Click();
    void ChkCarte_Click();
    // Opens the selected line's document; when the open circuit would lose work, asks first.
    void M_FichierOuvrir_Click() override;
    // Sorts the results by project and board and fills the list.
    void TrierResultats();

    // The criteria as the boxes give them.
    CriteresDocuments Criteres() const;

    QCheckBox* ChkOrganisation = nullptr;
    QCheckBox* ChkAuteur = nullptr;
    QCheckBox* ChkProjet = nullptr;
    QCheckBox* ChkCarte = nullptr;
    QLineEdit* TxtOrganisation = nullptr;
    QLineEdit* TxtAuteur = nullptr;
    QLineEdit* TxtProjet = nullptr;
    QLineEdit* TxtCarte = nullptr;
    QCheckBox* ChkO_ME = nullptr;
    QCheckBox* ChkA_ME = nullptr;
    QCheckBox* ChkP_ME = nullptr;
    QCheckBox* ChkC_ME = nullptr;

protected:
    QString Motif() const override { return QStringLiteral("*.tvd"); }
    Examinateur CreerExaminateur() const override;
    void MontrerResultats() override { TrierResultats(); }
};
