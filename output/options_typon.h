#pragma once
// The copper-layer options (engraving style, pad and track coefficients, ground-plane gap,
// negative copper texts, mirroring, surface-mount pads never drilled) with their three example
// pictures: one block of controls and handlers, shown by the copper-layer print dialog and the
// copper-layer image export, and whose example drawing the dossier wizard reuses.
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;
class QWidget;
struct EtatVue;
namespace platform {
class PictureBox;
class Surface;
}

// The values of the options, as a renderer needs them.
struct OptionsTyponValeurs {
    int16_t ModeGravure = 1;     // 1 normal, 2 with ground plane, 3 turned over
    int16_t CoefPastille = 100;  // percent, 50..200
    int16_t CoefPiste = 100;     // percent, 50..200
    int16_t EcartPlanMasse = 20; // mil, 10..100
    bool TexteNegatif = true;    // copper texts cut out of the ground plane
    bool Inverse = false;        // face 1 mirrored for exposure (face 2 then as on the screen)
    bool CmsJamaisTroue = false; // pads of surface-mounted components never drilled
};

// Draws the three example pictures of a fixed sample board (two-pad component, a track on each
// face, a copper text) for these options: as on the screen (TexImp), and as the artwork of copper
// face 1 (TexCU1) and face 2 (TexCU2). The pictures share one size; Couleurs is the colour table
// (slots 0, 1, 2 and 4 are read) and Fond the pictures' background.
void DessinerExemples(platform::Surface& TexImp, platform::Surface& TexCU1, platform::Surface& TexCU2,
                      const OptionsTyponValeurs& Options, const std::array<int32_t, 45>& Couleurs,
                      int32_t Fond = int32_t(0x80000005));

// The block of option controls, created on a parent widget with its top-left corner at
// (Gauche, Haut) twips. NomFrameTextes names the copper-text frame ("Frame1" in the print
// dialog, "Frame2" in the image export). Every label text comes from section "TypImpr".
class OptionsTypon : public QObject {
    Q_OBJECT
public:
    OptionsTypon(QWidget* parent, const QString& NomFrameTextes, int32_t Gauche, int32_t Haut);

    // Size of the block in twips.
    static constexpr int32_t Largeur = 7200;
    static constexpr int32_t Hauteur = 5940;

    // The colour table the examples read (the main window's view state); none: the defaults.
    void DefinirVue(const EtatVue* vue) { vue_ = vue; }

    OptionsTyponValeurs Valeurs() const;
    // Puts the controls back to their values when a window loads.
    void Reinitialiser();

    // Redraws the examples and shows or hides the ground-plane controls.
    void DessinerExemples();
    // Rebuilds the texts the block makes itself (the value labels, the explanation of the
    // chosen mirroring) from the loaded language, once the window's captions were translated.
    void Retraduire();
    // Makes a language change rebuild those texts in every block a window of this name holds.
    static void RetraduireAvecLaFenetre(const QString& NomFenetre);

    // What a window carrying the block adds: a step run when an engraving or copper-text
    // option is selected, before the examples are drawn, and its own text before the gap
    // value (the text of "TypImpr" otherwise).
    std::function<void()> SurChoixOption;
    std::function<QString()> TexteEcart;

    // Handlers.
    void GravureNormale_Click() { ChoixOption(); }
    void GravureMasse_Click() { ChoixOption(); }
    void GravureAnglaise_Click() { ChoixOption(); }
    void TxtCUNegatif_Click() { ChoixOption(); }
    void TxtCUNormal_Click() { ChoixOption(); }
    void TypCoeff_Change();
    void TypCoeffPiste_Change();
    void TypEcartPlanMasse_Change();
    void TypCoeff_Scroll() { TypCoeff_Change(); }
    void TypCoeffPiste_Scroll() { TypCoeffPiste_Change(); }
    void TypEcartPlanMasse_Scroll() { TypEcartPlanMasse_Change(); }
    void TypInverse_Click();
    void TypNonInverse_Click();

    QRadioButton* GravureNormale = nullptr;
    QRadioButton* GravureMasse = nullptr;
    QRadioButton* GravureAnglaise = nullptr;
    QScrollBar* TypCoeff = nullptr;
    QScrollBar* TypCoeffPiste = nullptr;
    QScrollBar* TypEcartPlanMasse = nullptr;
    QRadioButton* TxtCUNegatif = nullptr;
    QRadioButton* TxtCUNormal = nullptr;
    QRadioButton* TypNonInverse = nullptr;
    QRadioButton* TypInverse = nullptr;
    QCheckBox* CmsJamaisTroue = nullptr;
    QLabel* LabelCoeff = nullptr;
    QLabel* LabelCoeffPiste = nullptr;
    QLabel* LblEcartPlanMasse = nullptr;
    QLabel* LblInsolation = nullptr;
    QGroupBox* Frame4 = nullptr;  // GRAVURE
    QGroupBox* FrameTextes = nullptr;
    QGroupBox* Frame3 = nullptr;  // INSOLATION
    QGroupBox* Frame5 = nullptr;  // EXEMPLE
    platform::PictureBox* TexImp = nullptr;
    platform::PictureBox* TexCU1 = nullptr;
    platform::PictureBox* TexCU2 = nullptr;

private:
    void ChoixOption()
    {
        if (SurChoixOption)
            SurChoixOption();
        DessinerExemples();
    }
    const EtatVue* vue_ = nullptr;
};
