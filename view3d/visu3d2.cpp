/*
 * Keeps one picture window and turns drags over its picture into changes of the control window's
 * scroll bars and fields. A press stores the pointer and every setting. Each move or release with
 * a button held measures the pointer's offset as a fraction of the picture's size, then writes
 * into the controls that the mouse mode and button pick. When the automatic display is on, it then
 * draws.
 */
#include "view3d/visu3d2.h"

#include "language/arrondi.h"
#include "language/lng_module.h"
#include "platform/surface.h"
#include "view3d/visu3d.h"

#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QCheckBox>

namespace {

// A value above the upper limit becomes that limit, one below the lower limit that limit.
bool Limiter(float& v, float min, float max)
{
    if (v > max) {
        v = max;
        return true;
    }
    if (v < min) {
        v = min;
        return true;
    }
    return false;
}

// A value beyond 180 wraps to -180 and one below -180 to 180.
bool Enrouler(float& v)
{
    if (v > 180) {
        v = -180;
        return true;
    }
    if (v < -180) {
        v = 180;
        return true;
    }
    return false;
}

} // namespace

namespace {
QPointer<Visu3D2>& instanceImage()
{
    // A QPointer turns null when the window is destroyed, so Instance then builds a new one and
    // Existe reports false.
    static QPointer<Visu3D2> instance;
    return instance;
}
} // namespace

Visu3D2& Visu3D2::Instance()
{
    auto& i = instanceImage();
    if (!i)
        i = new Visu3D2();
    return *i;
}

bool Visu3D2::Existe() { return !instanceImage().isNull(); }

Visu3D2::Visu3D2() : platform::Form(QStringLiteral("Visu3D2"))
{
    SetCaption(QStringLiteral("Vue 3D"));
    setWindowFlag(Qt::Window);
    Image3D = new platform::PictureBox(QStringLiteral("Image3D"), this);
    Image3D->setGeometry(0, 0, 640, 560);
    Image3D->setMouseTracking(false);
    resize(640, 560);
    connect(Image3D, &platform::PictureBox::mousePressed, this,
            [this](int b, int s, int x, int y) { Image3D_MouseDown(b, s, x, y); });
    connect(Image3D, &platform::PictureBox::mouseMoved, this,
            [this](int b, int s, int x, int y) { Image3D_MouseMove(b, s, x, y); });
    connect(Image3D, &platform::PictureBox::mouseReleased, this,
            [this](int b, int s, int x, int y) { Image3D_MouseUp(b, s, x, y); });
}

void Visu3D2::Form_Load() { TraduireForme(QStringLiteral("Visu3D2")); }

void Visu3D2::Form_Resize()
{
    // In window state 1 the picture keeps its size; otherwise it fills the window.
    if (WindowState() != 1)
        Image3D->setGeometry(0, 0, width(), height());
}

void Visu3D2::Image3D_MouseDown(int Button, int Shift, int X, int Y)
{
    (void)Button;
    (void)Shift;
    Visu3D& v = Visu3D::Instance();
    // Every later step measures from this pointer position and these values, not from the previous
    // step, so one step's rounding does not carry into the next.
    X0 = X;
    Y0 = Y;
    AngleX0 = float(v.AngleX->value());
    AngleY0 = float(v.AngleY->value());
    RAX0 = float(v.RAX->value());
    RAY0 = float(v.RAY->value());
    RAR0 = float(v.RAR->value());
    LAX0 = float(v.LAX->value());
    LAY0 = float(v.LAY->value());
    LI0 = float(v.LI->value());
    VueX0 = NombreChamp(v.VueX->text());
    VueY0 = NombreChamp(v.VueY->text());
    VueZ0 = NombreChamp(v.VueZ->text());
}

void Visu3D2::Image3D_MouseMove(int Button, int Shift, int X, int Y)
{
    (void)Shift;
    PasGlisser(Button, X, Y);
}

void Visu3D2::Image3D_MouseUp(int Button, int Shift, int X, int Y)
{
    (void)Shift;
    PasGlisser(Button, X, Y);
}

void Visu3D2::PasGlisser(int Button, int X, int Y)
{
    // Code 0 is a move with no button held, which changes nothing and draws nothing.
    if (Button == 0)
        return;
    // The final check skips drawing when the control window was destroyed during the updates
    // below.
    QPointer<Visu3D> vue(&Visu3D::Instance());
    Visu3D& v = *vue;
    const int W = Image3D->width(), H = Image3D->height();
    // With an empty picture no setting changes, though the drawing below can still run.
    if (W > 0 && H > 0) {
        // Dragging 320 pixels right over a 640-pixel-wide picture gives fx = 0.5, which in mode 2
        // turns AngleY by -90 degrees.
        const float fx = float(X - X0) / float(W), fy = float(Y - Y0) / float(H);
        const float s = float(v.PasIncrement3D);
        const bool gauche = Button == 1;
        // Values that hit a bound restart the drag from the pointer; every value this step
        // wrote restarts from its new value, so the others do not jump back meanwhile.
        bool borne = false;
        auto barre = [](QScrollBar* b, float valeur) { b->setValue(ArrondiI32(valeur)); };
        // The right button's pair of angles: the first follows the vertical drag, the second
        // the horizontal one, each wrapped.
        auto deuxAngles = [&](QScrollBar* b1, float& depart1, QScrollBar* b2, float& depart2) {
            float a1 = depart1 - 180 * fy, a2 = depart2 - 180 * fx;
            // Both angles are wrapped, whatever the first one says.
            const bool hors1 = Enrouler(a1), hors2 = Enrouler(a2);
            const bool hors = hors1 || hors2;
            barre(b1, a1);
            barre(b2, a2);
            if (hors) {
                depart1 = a1;
                depart2 = a2;
            }
            return hors;
        };
        switch (v.ModeSouris()) {
        case 1:
            if (gauche) {
                // A drag across the whole width moves the viewpoint 20 increments against the drag
                // in X; with PasIncrement3D 1 and fx 0.5, VueX becomes VueX0 - 10. This mode never
                // hits a bound.
                const float x = VueX0 + (-20 * s) * fx, y = VueY0 + (20 * s) * fy;
                v.VueX->setText(TexteChamp(x));
                v.VueY->setText(TexteChamp(y));
            } else {
                v.VueZ->setText(TexteChamp(VueZ0 + (20 * s) * fy));
            }
            break;
        case 2:
            if (gauche) {
                float ax = AngleX0 - 90 * fy, ay = AngleY0 - 180 * fx;
                borne = Limiter(ax, -90, 90);
                // Enrouler is called first so it runs even when the limit was already hit.
                borne = Enrouler(ay) || borne;
                barre(v.AngleX, ax);
                barre(v.AngleY, ay);
                if (borne) {
                    AngleX0 = ax;
                    AngleY0 = ay;
                }
            }
            break;
        case 3:
            if (gauche) {
                float r = RAR0 - 180 * fy;
                borne = Enrouler(r);
                barre(v.RAR, r);
                if (borne)
                    RAR0 = r;
            } else {
                borne = deuxAngles(v.RAX, RAX0, v.RAY, RAY0);
            }
            break;
        case 4:
            if (gauche) {
                // Dragging down brightens: half the picture's height adds 127.5, rounded when
                // written to the bar, and the result stays within 0 to 255.
                float li = LI0 + 255 * fy;
                borne = Limiter(li, 0, 255);
                barre(v.LI, li);
                if (borne)
                    LI0 = li;
            } else {
                borne = deuxAngles(v.LAX, LAX0, v.LAY, LAY0);
            }
            break;
        default:
            break;
        }
        // Restarting from the pointer and the stored new values keeps a setting at its bound while
        // the drag goes on beyond it, and lets it leave the bound as soon as the pointer turns
        // back.
        if (borne) {
            X0 = X;
            Y0 = Y;
        }
    }
    // Every step draws when the automatic display is on.
    if (vue && v.AffAuto->isChecked())
        v.Tracer();
}
