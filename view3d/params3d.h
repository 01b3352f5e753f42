#pragma once
// The 3D options asked before a 3D scene is built: whether curved solids get more segments
// and whether the board plate is a meshed solid. Its buttons hide it, so the boxes keep the
// user's last choice; closed by its close box it is unloaded and opens again on the
// design's values.
#include "platform/form.h"

class QCheckBox;
class QPushButton;

class Params3D : public platform::Form {
    Q_OBJECT
public:
    static Params3D& Instance();

    QCheckBox* CheckS = nullptr; // precise curved surfaces
    QCheckBox* CheckP = nullptr; // solid board plate
    QPushButton* BoutonOK = nullptr;
    QPushButton* BoutonAnnuler = nullptr;

    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;
    void BoutonOK_Click();
    void BoutonAnnuler_Click();

private:
    Params3D();
};
