#pragma once
// The bill-of-materials line dialog: the reference and the value of one component, confirmed
// plainly ("OK"), confirmed with a new check for shared references ("OKVERIF"), or cancelled
// (empty Tag). The caller fills the two boxes, shows it modally and reads them back.
#include "platform/form.h"

class QLineEdit;
class QPushButton;

class PropsNom : public platform::Form {
    Q_OBJECT
public:
    explicit PropsNom(QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;
    void BoutonOK_Click();
    void BoutonOKVerif_Click();
    void BoutonAnnuler_Click();

    QLineEdit* TxtRef = nullptr;
    QLineEdit* TxtValeur = nullptr;
    QPushButton* BoutonOK = nullptr;
    QPushButton* BoutonOKVerif = nullptr;
    QPushButton* BoutonAnnuler = nullptr;
};
