#pragma once
// The board-size dialog: the inner length and height of the board and its four margins,
// in mil or in millimetres, typed in boxes that stand on a drawing of a board. Switching
// the unit converts the six boxes in place. OK and Annuler only hide the dialog, so the
// unit chosen stays for the next use; the main window's Edit menu fills the boxes, shows
// it and applies the values (editor/taille_circuit.h).
#include "language/saisies_converties.h"
#include "platform/form.h"

#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct ValeursTaille;

class ChoixTaille : public platform::Form {
    Q_OBJECT
public:
    // The dialog, created on first use.
    static ChoixTaille& Instance();

    // The unit the six boxes are expressed in now: 1 mil, 0 millimetres.
    int16_t Unite = 1;

    // The six boxes as numbers; false when one of them is not a number.
    bool LireValeurs(ValeursTaille& v) const;
    // Fills the six boxes (general number format).
    void EcrireValeurs(const ValeursTaille& v);
    // Whether the boxes are in millimetres for the checks (the option chosen).
    bool EnMM() const;

    // Handlers.
    void UniteIN_Click();
    void UniteMM_Click();
    void BoutonOK_Click();
    void BoutonAnnuler_Click();
    void Form_Load() override;

    QLineEdit* TextX = nullptr;
    QLineEdit* TextY = nullptr;
    QLineEdit* TextMX1 = nullptr;
    QLineEdit* TextMX2 = nullptr;
    QLineEdit* TextMY1 = nullptr;
    QLineEdit* TextMY2 = nullptr;
    QRadioButton* UniteIN = nullptr;
    QRadioButton* UniteMM = nullptr;
    QPushButton* BoutonOK = nullptr;
    QPushButton* BoutonAnnuler = nullptr;
    QFrame* Picture1 = nullptr;
    QFrame* Picture2 = nullptr;
    QFrame* Shape1 = nullptr;

private:
    ChoixTaille();
    // Converts each box that holds a number from millimetres (DeMM) or mil by f, in the
    // order TextX, TextY, TextMX1, TextMY1, TextMX2, TextMY2; a box that holds no number is
    // left as typed. A number switched back shows as typed (SaisiesConverties).
    void Convertir(bool DeMM, double f);
    SaisiesConverties saisies_;
};
