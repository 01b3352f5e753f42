/*
 * Implements the main window's small controls. The clickable label keeps its colours both in its
 * palette and as raw values, and turns Qt's presses into the platform's button mask and shift
 * state. The guide line is a widget sized to its own segment. ImageBoutonMode paints each mode
 * picture in units of a twelfth of its side, so the pictures scale with taille.
 */
#include "editor/controles.h"

#include "platform/surface.h"

#include <QMouseEvent>
#include <QPainter>

LabelCliquable::LabelCliquable(QWidget* parent) : MouseControl<QLabel>(parent)
{
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
}

void LabelCliquable::DefinirCouleurs(int32_t texte, int32_t fond)
{
    // The raw values are kept so that CouleurTexte and CouleurFond return exactly what was set,
    // without reading colours back from the palette.
    texte_ = texte;
    fond_ = fond;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, platform::colorFromRgbValue(texte));
    p.setColor(QPalette::Window, platform::colorFromRgbValue(fond));
    setPalette(p);
}

void LabelCliquable::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    emit pressed(platform::mouseButtonMask(e->button()), platform::shiftState(e->modifiers()), p.x(), p.y());
}

void LabelCliquable::mouseReleaseEvent(QMouseEvent* e)
{
    // A release outside the label, or the release that ends a double click, emits no click.
    if (!endsDoubleClick() && rect().contains(e->position().toPoint()))
        emit clicked();
}

LigneGuide::LigneGuide(QWidget* parent) : QWidget(parent)
{
    // Mouse events pass through to the canvas beneath; with no system background, only the painted
    // line covers it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LigneGuide::DefinirExtremites(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // The guides are horizontal or vertical: the widget is the line's own rectangle.
    setGeometry(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))));
    update();
}

void LigneGuide::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The widget's rectangle is the line itself. Ends (10, 40) and (200, 40) give a rectangle 191
    // pixels wide and 1 tall, which this fill turns into the line.
    p.fillRect(rect(), QColor(0, 0, 0));
}

QImage ImageBoutonMode(int i, bool choisi, int taille)
{
    QImage img(taille, taille, QImage::Format_RGB32);
    // The chosen mode gets a white face, the others a grey one.
    img.fill(choisi ? QColor(255, 255, 255) : QColor(212, 208, 200));
    QPainter p(&img);
    // A raised frame, or a sunken one for the chosen mode.
    const QColor clair(255, 255, 255), sombre(128, 128, 128);
    p.setPen(choisi ? sombre : clair);
    p.drawLine(0, 0, taille - 1, 0);
    p.drawLine(0, 0, 0, taille - 1);
    p.setPen(choisi ? clair : sombre);
    p.drawLine(taille - 1, 0, taille - 1, taille - 1);
    p.drawLine(0, taille - 1, taille - 1, taille - 1);
    // One unit is a twelfth of the side. With taille 24, u is 2, so case 0's dotted rectangle
    // spans pixels 4 to 20.
    const double u = taille / 12.0;
    p.setRenderHint(QPainter::Antialiasing, false);
    switch (i) {
    case 0: { // a dotted selection rectangle around two small objects
        p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2 * u, 2 * u, 8 * u, 8 * u));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 200));
        p.drawRect(QRectF(3.5 * u, 4 * u, 2 * u, 2 * u));
        p.drawRect(QRectF(6.5 * u, 6 * u, 2 * u, 2 * u));
        break;
    }
    case 1: { // the pointer's arrow
        const QPointF fleche[] = { { 3 * u, 2 * u }, { 3 * u, 10 * u }, { 5 * u, 8 * u }, { 6.5 * u, 10.5 * u },
                                   { 7.5 * u, 10 * u }, { 6.2 * u, 7.6 * u }, { 9 * u, 7.6 * u } };
        p.setPen(QColor(0, 0, 0));
        p.setBrush(QColor(255, 255, 255));
        p.drawPolygon(fleche, 7);
        break;
    }
    case 2: { // a component with two pads
        p.setPen(QColor(0, 0, 0));
        p.setBrush(QColor(255, 0, 0));
        p.drawRect(QRectF(4 * u, 4.5 * u, 4 * u, 3 * u));
        p.setBrush(QColor(0, 0, 0));
        p.drawEllipse(QPointF(2.5 * u, 6 * u), 1.2 * u, 1.2 * u);
        p.drawEllipse(QPointF(9.5 * u, 6 * u), 1.2 * u, 1.2 * u);
        break;
    }
    // Any i other than 0, 1 or 2 draws the track. The pen is at least one pixel wide: with taille
    // 6, 1.2 * u is only 0.6, so 1.0 is used.
    default: { // a track with a bend
        p.setPen(QPen(QColor(0, 0, 0), std::max(1.0, 1.2 * u), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF piste[] = { { 2 * u, 9.5 * u }, { 5 * u, 9.5 * u }, { 9.5 * u, 3 * u } };
        p.drawPolyline(piste, 3);
        break;
    }
    }
    return img;
}
