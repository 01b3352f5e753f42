#pragma once
// The print dialog of the measuring page: the printer, and black and white or colour. It
// is only hidden after use, so the choice of colour stays for the next print.
#include "platform/form.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class RegleImpr : public platform::Form {
    Q_OBJECT
public:
    RegleImpr();

    void Form_Load() override;
    void ButOK_Click();
    void ButAnnuler_Click();

    QComboBox* ChoixImpr = nullptr;
    QRadioButton *ImpNB = nullptr, *ImpCoul = nullptr;
    QPushButton *ButOK = nullptr, *ButAnnuler = nullptr;
    QLabel* Label1 = nullptr;
};
