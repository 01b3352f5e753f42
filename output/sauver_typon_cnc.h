#pragma once
// The machining export: for each chosen copper face, a three-colour bitmap and the four
// parameter files of the outside converter, with three example pictures that follow the
// options.
#include "output/export_image.h"
#include "output/image_typon.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QScrollBar;

// What the example pictures show.
struct OptionsExemplesCNC {
    bool Face1 = true, Face2 = true;
    int16_t Percage = 1; // 0 none, 1 holes on face 1, 2 on face 2
    bool Decoupe1 = true, Decoupe2 = false;
    bool GravureMasse = false;
    bool TexteNegatif = true;
    int16_t CoefPastille = 100, CoefPiste = 100, CoefTrou = 100; // percent
    int16_t Ecart = 20;                                          // mil
};

// Draws the three example pictures of a fixed piece of board: as the screen shows it, and as
// the machining bitmaps of face 1 (mirrored left to right) and face 2. Fond is the pictures'
// background colour.
void DessinerExemplesCNC(platform::Surface& TexImp, platform::Surface& TexCU1, platform::Surface& TexCU2,
                         const OptionsExemplesCNC& O, const std::array<int32_t, NbCouleursPref>& Couleurs,
                         int32_t Fond = int32_t(0x80000005));

class Sauver_TyponCNC : public ExportImage {
    Q_OBJECT
public:
    explicit Sauver_TyponCNC(HoteSorties& hote);
    ~Sauver_TyponCNC() override;

    // Prepares and shows the window modally; returns when it is hidden.
    void SFichier();
    void OK_Click() override;
    // The window's one redraw: value labels, ground-plane options and example pictures.
    void DessinerExemples();
    OptionsExemplesCNC OptionsExemples() const;

    QGroupBox* Frame1 = nullptr;
    QCheckBox* TypFace1 = nullptr;
    QCheckBox* TypFace2 = nullptr;
    QRadioButton* PercageAucun = nullptr;
    QRadioButton* PercageFace1 = nullptr;
    QRadioButton* PercageFace2 = nullptr;
    QCheckBox* ChkDecoupe1 = nullptr;
    QCheckBox* ChkDecoupe2 = nullptr;
    QCheckBox* CmsJamaisTroue = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ChkZoom = nullptr;
    QLabel* LabelCoeff = nullptr;
    QLabel* LabelCoeffPiste = nullptr;
    QLabel* LabelCoeffTrou = nullptr;
    QScrollBar* TypCoeff = nullptr;
    QScrollBar* TypCoeffPiste = nullptr;
    QScrollBar* TypCoefTrou = nullptr;
    QGroupBox* Frame4 = nullptr;
    QRadioButton* GravureNormale = nullptr;
    QRadioButton* GravureMasse = nullptr;
    QLabel* LblEcartPlanMasse = nullptr;
    QScrollBar* TypEcartPlanMasse = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* TxtCUNormal = nullptr;
    QRadioButton* TxtCUNegatif = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* TxtDMax = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* TxtProfPercage = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* LblProfGravure = nullptr;
    QLineEdit* TxtProfGravure = nullptr;
    QLabel* Label9 = nullptr;
    QGroupBox* Label6 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    platform::PictureBox* TexImp = nullptr;
    platform::PictureBox* TexCU1 = nullptr;
    platform::PictureBox* TexCU2 = nullptr;

    // The face assessment of the last opening.
    bool PresenceCU1 = false, PresenceCU2 = false, PresenceCU1PM = false, PresenceCU2PM = false;

    static constexpr int32_t Largeur = 12300;
    static constexpr int32_t Hauteur = 8895;

protected:
    void Form_Load() override;

private:
    void CocherFaces();
    void Reinitialiser();
};
