#pragma once
// The placement print dialog: printer, colour or grey, scale, one of four styles (normal, real
// view of face 1, of face 2, of both), layers, texts, grid and a rotation per face, and the
// paper preview on which the left button places face 1 and the right button face 2. OK prints
// the faces the style asks for on one page.
#include "output/fenetre_impression.h"
#include "output/impr_implantation.h"

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class HoteSorties;
namespace platform { class PictureBox; }

class ImpImpr : public FenetreImpression {
    Q_OBJECT
public:
    explicit ImpImpr(HoteSorties& hote, QWidget* parent = nullptr);

    void show1();

    void Form_Load() override;
    void ChoixImpr_Change() override;
    void LdZoom_Change() { DessinerApercu(); }
    void StyleN_Click();
    void Style1_Click();
    void Style2_Click();
    void Style12_Click();
    void ChkSOL_Click();
    void ChkTXT_Click();
    void ButOK_Click() override;
    void ButAnnuler_Click() override;
    void DessinerApercu() override;

    // The renderer's options for face 1 or 2 as the controls give them now.
    ParametresImplantation OptionsFace(int Face) const;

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
    QLabel* Label4 = nullptr;

protected:
    double FacteurApercu() const override;
    bool FacePlacable(int Face) const override;

private:
    void AppliquerStyle(bool cu, bool sol, bool angle1, bool angle2);
    bool Face1Imprimee() const;
    bool Face2Imprimee() const;
};
