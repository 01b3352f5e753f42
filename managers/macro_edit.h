#pragma once
// The macro-track dialog: three generators of special tracks, each on a panel of its own
// with a sketch of what it builds (1 a square spiral inductance, 2 a resistive meander,
// 3 a pair of capacitor plates). OK checks the fields of the panel shown, lists every
// problem in one message, and otherwise puts the generated tracks alone into the editor's
// clipboard and hides the dialog with its Tag set to the macro number; the main window's
// Macro menu then pastes them. Cancel, Escape and the close box leave the Tag empty.
//
// The dialog is loaded once and then only hidden, so what the user typed is kept from one
// opening to the next; closed by its frame, it is unloaded and the next use starts anew.
#include "language/saisies_converties.h"
#include "model/document.h"
#include "platform/form.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace platform { class PictureBox; class Surface; }

// What the dialog needs of the main window (which registers itself as this when built).
class FenetreMacro {
public:
    virtual ~FenetreMacro() = default;
    // The editor's clipboard.
    virtual ListeComposantsT& PressePapierComposantsMacro() = 0;
    virtual ListePistesT& PressePapierPistesMacro() = 0;
    virtual ListeTextesCuivreT& PressePapierTextesMacro() = 0;
    // Empties the six undo lists.
    virtual void ResetUndo() = 0;
    // The undo list of removed tracks, to which the first generated track's copy goes.
    virtual ListePistesT& ListePisteAncienMacro() = 0;
    // The open board's size in mil, margins included.
    virtual int16_t TailleXMacro() const = 0;
    virtual int16_t TailleYMacro() const = 0;
    // A colour slot of the display preferences.
    virtual int32_t CouleurPrefMacro(int Slot) const = 0;
};

// Draws the sketch of a macro (1 to 3) on a picture, scaled to its size: the spiral or
// the meander (with the connection placement 1 to 4) in CouleurFace, the plates in the
// colours of copper 1, copper 2 and both; dimension lines and letters in red.
void DessinerExempleMacro(platform::Surface& S, int16_t Macro, int16_t Placement, int32_t CouleurFace,
                          int32_t CouleurCU1, int32_t CouleurCU2, int32_t CouleurCU12);

class MacroEdit : public platform::Form {
    Q_OBJECT
public:
    explicit MacroEdit(FenetreMacro& Fenetre);

    // Shows the dialog modally for macro NumMacro (1 to 3); returns once it is hidden.
    void show1(int16_t NumMacro);
    int16_t MacroCourante() const { return MacroCourante_; }

    // Handlers.
    void Form_Load() override;
    void Face_Click(int16_t Index);
    void M2_Connexion_Click(int16_t Index);
    void M1_Unite_Click(int16_t Index);
    void M2_Unite_Click(int16_t Index);
    void M3_Unite_Click(int16_t Index);
    void M2_Calcul_Click(int16_t Index);
    void M3_GeoLR_Click(int16_t Index);
    void M3_Ep_Click(int16_t Index);
    void M3_Per_Click(int16_t Index);
    void ButOK_Click();
    void ButAnnuler_Click();
    // Redraws the sketch of the current macro.
    void DessExemples();
    // After a language change: the caption of the macro shown and the unit captions of
    // macro 3, which the window builds itself.
    void TraduireTextesConstruits();

    // Controls common to the panels; arrays are indexed from 1 (element 0 unused).
    std::array<QGroupBox*, 4> CadreMacro {};
    std::array<QRadioButton*, 3> Face {};
    QPushButton* ButOK = nullptr;
    QPushButton* ButAnnuler = nullptr;
    // Macro 1.
    QLabel *M1_LblL = nullptr, *M1_LblR = nullptr, *M1_LblE = nullptr, *M1_LblD = nullptr, *M1_LblCU = nullptr;
    QLineEdit *M1_TxtL = nullptr, *M1_TxtR = nullptr, *M1_TxtE = nullptr, *M1_TxtD = nullptr, *M1_TxtCU = nullptr;
    QGroupBox* M1_FrameUnite = nullptr;
    std::array<QRadioButton*, 3> M1_Unite {};
    platform::PictureBox* M1_Exemple = nullptr;
    // Macro 2.
    QGroupBox* M2_CadreConnexions = nullptr;
    std::array<QRadioButton*, 5> M2_Connexion {};
    QLabel *M2_LblR = nullptr, *M2_LblE = nullptr, *M2_LblD = nullptr, *M2_LblTX = nullptr, *M2_LblTY = nullptr,
           *M2_Lbln = nullptr, *M_LblCU = nullptr;
    QLineEdit *M2_TxtR = nullptr, *M2_TxtE = nullptr, *M2_TxtD = nullptr, *M2_TxtTX = nullptr, *M2_TxtTY = nullptr,
              *M2_Txtn = nullptr, *M2_TxtCU = nullptr;
    QGroupBox* M2_CadreCalcul = nullptr;
    std::array<QRadioButton*, 3> M2_Calcul {};
    QGroupBox* M2_FrameUnite = nullptr;
    std::array<QRadioButton*, 3> M2_Unite {};
    platform::PictureBox* M2_Exemple = nullptr;
    // Macro 3.
    QGroupBox* M3_CadreUnites = nullptr;
    std::array<QRadioButton*, 3> M3_Unite {};
    QGroupBox* M3_CadreGeo = nullptr;
    std::array<QRadioButton*, 3> M3_GeoLR {};
    QLineEdit *M3_TxtX = nullptr, *M3_TxtXY = nullptr;
    QGroupBox* M3_CadreE = nullptr;
    std::array<QRadioButton*, 4> M3_Ep {};
    QLineEdit* M3_TxtE = nullptr;
    QGroupBox* M3_CadreP = nullptr;
    std::array<QRadioButton*, 4> M3_Per {};
    QLineEdit* M3_TxtP = nullptr;
    QLabel* M3_LblC = nullptr;
    QLineEdit* M3_TxtC = nullptr;
    platform::PictureBox* M3_Exemple = nullptr;

private:
    // Empties the clipboard, then the main window's undo lists.
    void ViderPressePapier();
    static QString TitreFenetre(int16_t NumMacro);
    // The captions of the width and other-thickness options with the unit (1 mil, 2 mm).
    void LibellesUniteM3(int16_t Index);
    // Converts the numbers of the fields from the unit of option Index's other option to
    // that of option Index (1 mil, 2 mm), in place; a number switched back shows as typed.
    void ConvertirChamps(std::initializer_list<QLineEdit*> Champs, int16_t Index);
    int16_t FaceChoisie() const;
    int16_t ConnexionChoisie() const;

    FenetreMacro& Fenetre_;
    int16_t MacroCourante_ = 0;
    SaisiesConverties saisies_;
};
