#pragma once
// The property dialog of one track (width and copper face) or of one placed component
// (reference, value, face and pad-size coefficient), opened on a Shift-click in the
// pointer mode. It edits the object in place: every change is applied at once and shown
// on the main window's canvas (the object drawn with the inverting pen before and after
// the change), and anything but OK puts back the values the object had at opening.
//
// The dialog is created on first use and hidden (not destroyed) by its buttons; the
// thumbwheels of its coefficient block keep their positions between uses.
#include "editor/bloc_coef_past.h"
#include "editor/choix_coef_past.h"
#include "platform/form.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class Composant;
class Piste;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform { class PictureBox; }

class Props : public platform::Form {
    Q_OBJECT
public:
    // The dialog, created on first use (and again after it was closed by its frame).
    static Props& Instance();

    // Open the track form or the component form on the object, with the dialog's top-left
    // corner at (WindowsCX, WindowsCY) in screen twips; a negative coordinate becomes 0 and
    // is written back. They return when the dialog closes: the object then holds the edited
    // values when the user confirmed, its values from the opening otherwise.
    void Piste(::Piste& PisteCourante, float& WindowsCX, float& WindowsCY);
    void Composant(::Composant& CompoCourant, float& WindowsCX, float& WindowsCY);

    // Live editing.
    void Ref_Change();
    void TxtValeur_Change();
    void Largeur_Change();
    void Face_Click();
    // Adds a step to the component's coefficient; ignored whole outside 100..10000.
    void AjouterCoef(int32_t Pas);
    void Valeur_DblClick();
    // Button is the mask of the buttons held (left 1), Y in pixels of the wheel; Roue 0 to
    // 3 for the wheels of the steps 1000, 100, 10 and 1.
    void Img_MouseMove(int Roue, int16_t Button, int16_t Shift, float X, float Y);
    void BoutonOK_Click();
    void BoutonAnnuler_Click();
    void Form_Load() override;

    // The edited object drawn on the main canvas with the inverting pen (only while the
    // dialog is active).
    void DessinerComposant();
    void DessinerPiste();
    // The preview of the coefficient block, for the component's coefficient.
    void DessinerExemple();

    // False while a member fills the fields; true from just before the window is shown.
    bool Actif = false;
    // The word for face of the interface language, read at each opening.
    QString MotFace;
    int16_t PasGlissement = 8;

    QLabel* Label1 = nullptr;
    QLineEdit* Ref = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Largeur = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* TxtValeur = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* Face = nullptr;
    QGroupBox* CoefPast = nullptr;
    EtiquetteCoef* Valeur = nullptr;
    std::array<QPushButton*, 4> ButP {}; // steps 1000, 100, 10, 1
    std::array<QPushButton*, 4> ButM {};
    std::array<platform::PictureBox*, 4> Img {};
    platform::PictureBox* Exemple = nullptr;
    QPushButton* BoutonOK = nullptr;
    QPushButton* BoutonAnnuler = nullptr;

private:
    Props();
    // The common part of the two forms: caption, width, controls shown and enabled, face
    // entries and tool tips.
    void Preparer(bool FormeComposant);
    void Placer(float& WindowsCX, float& WindowsCY);
    void AfficherCoef();

    ::Piste* PisteEditee = nullptr;
    ::Composant* CompoEdite = nullptr;
    // Values at opening, put back when the dialog is not confirmed.
    int16_t SauveCoef = 1000, SauveFace = 1, SauveLargeur = 0;
    QString SauveRef, SauveValeur;
    // The ground-plane pads a switch to a surface-mounted face empties; Cancel gives them back.
    std::vector<int16_t> SauvePlanMasseCU1, SauvePlanMasseCU2;
    std::array<MoletteCoef, 4> Molettes {};
};
