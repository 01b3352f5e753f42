#pragma once
// Small controls of the main window that the platform layer does not offer: a label that
// reports mouse presses, a guide line lying over the canvas, and the pictures of the mouse
// mode buttons.
#include "platform/mouse.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

// A label that reports presses with the button (left 1, right 2, middle 4), the shift
// state (Shift 1, Ctrl 2, Alt 4) and the position in pixels, and a click on the release
// inside it. A double click is one press and one click.
class LabelCliquable : public platform::MouseControl<QLabel> {
    Q_OBJECT
public:
    explicit LabelCliquable(QWidget* parent = nullptr);
    // Text and background colours as 0x00BBGGRR values.
    void DefinirCouleurs(int32_t texte, int32_t fond);
    int32_t CouleurTexte() const { return texte_; }
    int32_t CouleurFond() const { return fond_; }

signals:
    void pressed(int button, int shift, int x, int y);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int32_t texte_ = 0;
    int32_t fond_ = 0xFFFFFF;
};

// A straight line drawn over its parent (the canvas), given by its two ends in the
// parent's pixels. It is a widget of its own, so moving it never touches the picture under
// it, and it lets the mouse through.
class LigneGuide : public QWidget {
    Q_OBJECT
public:
    explicit LigneGuide(QWidget* parent = nullptr);
    void DefinirExtremites(int x1, int y1, int x2, int y2);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// The picture of mouse-mode button i (0 selection, 1 pointer, 2 component, 3 track),
// chosen (pressed in) or not.
QImage ImageBoutonMode(int i, bool choisi, int taille);
