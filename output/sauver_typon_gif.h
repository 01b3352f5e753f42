#pragma once
// The copper-layer image export: one copper face drawn black on white with the copper-layer
// options, at a zoom and a quarter turn, written as a GIF or a BMP file.
#include "output/export_image.h"
#include "output/image_typon.h"

class OptionsTypon;
class QGroupBox;
class QRadioButton;

class Sauver_TyponGif : public ExportImage {
    Q_OBJECT
public:
    explicit Sauver_TyponGif(HoteSorties& hote);
    ~Sauver_TyponGif() override;

    // Prepares and shows the window modally; returns when it is hidden.
    void SFichier();
    void OK_Click() override;

    // The picture's settings as the controls give them.
    ParametresImageTypon Parametres();

    QGroupBox* Frame1 = nullptr;
    QRadioButton* TypFace1 = nullptr;
    QRadioButton* TypFace2 = nullptr;
    QComboBox* ChkZoom = nullptr;
    QComboBox* ChkAngle = nullptr;
    OptionsTypon* Options = nullptr;

    // Ground-plane objects on face 1 and face 2, from the main window when the window opens.
    bool PresenceCU1PM = false;
    bool PresenceCU2PM = false;

    static constexpr int32_t Largeur = 12180;
    static constexpr int32_t Hauteur = 7455;

protected:
    void Form_Load() override;
};
