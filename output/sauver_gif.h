#pragma once
// The board image export: a screen copy, or the whole board drawn with the current display
// settings or with the settings chosen here, written as a GIF or a BMP file.
#include "output/export_image.h"
#include "output/image_implantation.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

class Sauver_Gif : public ExportImage {
    Q_OBJECT
public:
    explicit Sauver_Gif(HoteSorties& hote);

    // Prepares and shows the window modally; returns when it is hidden.
    void SFichier();

    void ImageEcran_Click();
    void ImageCircuit_Click();
    void ImageCircuitParams_Click();
    void ChkSOL_Click();
    void ChkTXT_Click();
    void StyleN_Click() {}
    void Style1_Click();
    void Style2_Click();
    void OK_Click() override;

    // The picture's settings as the controls give them (step values read whether the
    // controls are enabled or not).
    ParametresImplantation Parametres();

    QGroupBox* Frame2 = nullptr;
    QRadioButton* ImageEcran = nullptr;
    QRadioButton* ImageCircuit = nullptr;
    QRadioButton* ImageCircuitParams = nullptr;
    QCheckBox* ChkCU1 = nullptr;
    QCheckBox* ChkCU2 = nullptr;
    QCheckBox* ChkSOL = nullptr;
    QCheckBox* ChkSol1 = nullptr;
    QCheckBox* ChkSol2 = nullptr;
    QCheckBox* ChkTXT = nullptr;
    QCheckBox* ChkTxtRef = nullptr;
    QCheckBox* ChkTxtValeur = nullptr;
    QCheckBox* ChkTxtF = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* LdTxt = nullptr;
    QCheckBox* ChkGrille = nullptr;
    QComboBox* ChkZoom = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ChkAngle = nullptr;
    QGroupBox* FrameStyle = nullptr;
    QRadioButton* StyleN = nullptr;
    QRadioButton* Style1 = nullptr;
    QRadioButton* Style2 = nullptr;

    static constexpr int32_t Largeur = 9480;
    static constexpr int32_t Hauteur = 6495;

protected:
    void Form_Load() override;

private:
    void ActiverOptions(bool oui);
};
