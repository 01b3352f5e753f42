#pragma once
// The placement print dialog: printer, colour or grey, scale, one of four styles (normal, real
// view of face 1, of face 2, of both), layers, texts, grid and a rotation per face, and the
// paper preview on which the left button places face 1 and the right button face 2. OK prints
// the faces the style asks for on one page.
#include "output/apercu_papier.h"
#include "output/impr_implantation.h"
#include "platform/form.h"
#include "platform/surface.h"

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class HoteSorties;
namespace platform { class PictureBox; }

class ImpImpr : public platform::Form {
    Q_OBJECT
public:
    explicit ImpImpr(HoteSorties& hote, QWidget* parent = nullptr);

    void show1();

    void Form_Load() override;
    void ChoixImpr_Click() { ChoixImpr_Change(); }
    void ChoixImpr_Change();
    void LdZoom_Change() { DessinerApercu(); }
    void LdAngle_Change() { DessinerApercu(); }
    void LdAngle2_Change() { DessinerApercu(); }
    void ImagePapier_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void ImagePapier_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void StyleN_Click();
    void Style1_Click();
    void Style2_Click();
    void Style12_Click();
    void ChkSOL_Click();
    void ChkTXT_Click();
    void ButOK_Click();
    void ButAnnuler_Click();
    void DesactiverBoutons();
    void ActiverBoutons();
    void DessinerApercu();

    // The renderer's options for face 1 or 2 as the controls give them now.
    ParametresImplantation OptionsFace(int Face) const;

    double Face1X = 0, Face1Y = 0, Face2X = 0, Face2Y = 0;
    MetriquesPapier Papier;
    double EchelleApercu = 1;
    // False when the last print run failed (the printer refused the document).
    bool DernierEnvoiReussi = true;

    QComboBox* ChoixImpr = nullptr;
    QRadioButton* ImpCoul = nullptr;
    QRadioButton* ImpNB = nullptr;
    QComboBox* LdZoom = nullptr;
    QRadioButton* StyleN = nullptr;
    QRadioButton* Style1 = nullptr;
    QRadioButton* Style2 = nullptr;
    QRadioButton* Style12 = nullptr;
    QCheckBox* ChkCU1 = nullptr;
    QCheckBox* ChkCU2 = nullptr;
    QCheckBox* ChkSOL = nullptr;
    QCheckBox* ChkSol1 = nullptr;
    QCheckBox* ChkSol2 = nullptr;
    QCheckBox* ChkTXT = nullptr;
    QCheckBox* ChkTxtRef = nullptr;
    QCheckBox* ChkTxtValeur = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* LdTxt = nullptr;
    QCheckBox* ChkTxtF = nullptr;
    QCheckBox* ChkGrille = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* LdAngle = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* LdAngle2 = nullptr;
    platform::PictureBox* ImagePapier = nullptr;
    QPushButton* ButOK = nullptr;
    QPushButton* ButAnnuler = nullptr;

private:
    void ChoisirImprimante();
    void AppliquerStyle(bool cu, bool sol, bool angle1, bool angle2);
    bool Face1Imprimee() const;
    bool Face2Imprimee() const;
    HoteSorties& hote_;
    platform::Surface travail_;
};
