#pragma once
// The pad-size coefficient dialog: the factor, in per mille, by which the pads of one
// component are drawn larger or smaller than their type says (1000 = 100 %). Four pairs
// of step buttons (+-100 %, +-10 %, +-1 %, +-0.1 %), four thumbwheels that step the value
// while the pointer is dragged over them with the left button, a double click on the value
// that brings it back to 100 %, and a preview of a pad at the chosen size beside one at
// 100 %. Every change keeps the value within 100 to 10000; a step that would leave that
// range is ignored whole.
//
// The dialog is created on first use and hidden (not destroyed) by its buttons, so the
// wheels keep their positions between uses; Msg_CoefPast is the one way to open it.
#include "editor/bloc_coef_past.h"
#include "platform/form.h"
#include "platform/mouse.h"

#include <QLabel>
#include <array>
#include <cstdint>

class QPushButton;
namespace platform { class PictureBox; }

// The value label, which reports double clicks.
class EtiquetteCoef : public platform::MouseControl<QLabel> {
    Q_OBJECT
public:
    explicit EtiquetteCoef(QWidget* parent = nullptr) : MouseControl<QLabel>(parent) {}
signals:
    void doubleClicked();
protected:
    void mouseDblClickEvent(QMouseEvent* e) override;
};

class ChoixCoefPast : public platform::Form {
    Q_OBJECT
public:
    // The dialog, created on first use (and again after it was closed by its frame).
    static ChoixCoefPast& Instance();

    // Opens the dialog on AncienCoefPast, centred on the screen point (WindowsCX,
    // WindowsCY) in twips, which come back holding the dialog's left and top (never
    // negative). Returns the chosen coefficient when the user confirmed with OK, and
    // AncienCoefPast otherwise.
    static int16_t Msg_CoefPast(int16_t AncienCoefPast, float& WindowsCX, float& WindowsCY);

    // The coefficient the dialog holds now.
    int16_t Coefficient() const { return CoefCourant; }
    // Adds a step; ignored whole when the result would leave 100..10000.
    void AjouterCoef(int32_t Pas);
    // Draws the pad at the current coefficient beside a pad at 100 % in Exemple.
    void DessinerExemple();

    // Handlers.
    void ButP1000_Click() { AjouterCoef(1000); }
    void ButM1000_Click() { AjouterCoef(-1000); }
    void ButP100_Click() { AjouterCoef(100); }
    void ButM100_Click() { AjouterCoef(-100); }
    void ButP10_Click() { AjouterCoef(10); }
    void ButM10_Click() { AjouterCoef(-10); }
    void ButP1_Click() { AjouterCoef(1); }
    void ButM1_Click() { AjouterCoef(-1); }
    void Valeur_DblClick();
    // Button is the mask of the buttons held (left 1, right 2, middle 4), Y in pixels.
    void Img1000_MouseMove(int16_t Button, int16_t Shift, float X, float Y) { Molette(0, Button, Shift, X, Y); }
    void Img100_MouseMove(int16_t Button, int16_t Shift, float X, float Y) { Molette(1, Button, Shift, X, Y); }
    void Img10_MouseMove(int16_t Button, int16_t Shift, float X, float Y) { Molette(2, Button, Shift, X, Y); }
    void Img1_MouseMove(int16_t Button, int16_t Shift, float X, float Y) { Molette(3, Button, Shift, X, Y); }
    void BoutonOK_Click();
    void BoutonAnnuler_Click();
    void Form_Load() override;

    EtiquetteCoef* Valeur = nullptr;
    std::array<QPushButton*, 4> ButP {}; // steps 1000, 100, 10, 1
    std::array<QPushButton*, 4> ButM {};
    std::array<platform::PictureBox*, 4> Img {};
    platform::PictureBox* Exemple = nullptr;
    QPushButton* BoutonOK = nullptr;
    QPushButton* BoutonAnnuler = nullptr;

    // Pixels of vertical pointer movement per step of a wheel.
    int16_t PasGlissement = 8;

private:
    ChoixCoefPast();
    void AfficherValeur();
    void Molette(int Roue, int16_t Button, int16_t Shift, float X, float Y);
    void PeindreMolettes();

    int16_t CoefCourant = 1000;
    // Per wheel: the pointer's last vertical position over it and the drag not yet turned
    // into steps.
    std::array<MoletteCoef, 4> Molettes {};
};
