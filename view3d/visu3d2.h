#pragma once
// The 3D view's picture window: a resizable window filled by the picture Image3D into which
// the scene is drawn. Dragging over the picture changes the 3D view's settings by its mouse
// mode, as its scroll bars and fields would, and redraws at every step when its automatic
// display is on.
#include "platform/form.h"

#include <cstdint>

namespace platform {
class PictureBox;
}

class Visu3D2 : public platform::Form {
    Q_OBJECT
public:
    static Visu3D2& Instance();
    static bool Existe();

    platform::PictureBox* Image3D = nullptr;

    void Form_Load() override;
    void Form_Resize() override;
    // Button codes: 1 left alone, other non-zero codes the right button and combinations.
    void Image3D_MouseDown(int Button, int Shift, int X, int Y);
    void Image3D_MouseMove(int Button, int Shift, int X, int Y);
    void Image3D_MouseUp(int Button, int Shift, int X, int Y);

private:
    Visu3D2();
    void PasGlisser(int Button, int X, int Y);

    // Pointer and settings when the button went down (or when a value last hit a bound).
    int X0 = 0, Y0 = 0;
    float AngleX0 = 0, AngleY0 = 0, RAX0 = 0, RAY0 = 0, RAR0 = 0, LAX0 = 0, LAY0 = 0, LI0 = 0;
    float VueX0 = 0, VueY0 = 0, VueZ0 = 0;
};
