#include "platform/controls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextEdit>

namespace platform {
namespace {

// What a scroll bar made as a control does with the keyboard, as the desktop's own bars do.
// The arrows move it: Right and Down towards its maximum, Left and Up towards its minimum,
// whatever its direction (Qt's bars read the horizontal arrows the other way round). With the
// focus it shows the focus frame over its own drawing, which the style leaves out, so that a
// user tabbing through a form sees that the arrows now move the bar. Installed on each such
// bar, not on the application, so that no other event passes through it.
class ScrollBarKeys : public QObject {
public:
    using QObject::QObject;

    static ScrollBarKeys* shared()
    {
        static QPointer<ScrollBarKeys> filter;
        if (!filter)
            filter = new ScrollBarKeys(QCoreApplication::instance());
        return filter;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* bar = qobject_cast<QScrollBar*>(o);
        if (!bar)
            return false;
        if (e->type() == QEvent::KeyPress)
            return arrow(bar, static_cast<QKeyEvent*>(e));
        if (e->type() == QEvent::Paint && bar->hasFocus()) {
            // The bar's own drawing first (called directly, so this filter does not see it again).
            static_cast<QObject*>(bar)->event(e);
            QStylePainter p(bar);
            QStyleOptionFocusRect frame;
            frame.initFrom(bar);
            frame.rect = bar->rect().adjusted(1, 1, -1, -1);
            p.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
            return true;
        }
        return false;
    }

private:
    static bool arrow(QScrollBar* bar, QKeyEvent* k)
    {
        if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        switch (k->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
        case Qt::Key_Left:
        case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
        default: return false;
        }
        k->accept();
        return true;
    }
};

} // namespace

void ControlConventions(QWidget* w)
{
    // A scroll bar is a tab stop that the arrows move.
    if (auto* bar = qobject_cast<QScrollBar*>(w)) {
        bar->setFocusPolicy(Qt::TabFocus);
        bar->installEventFilter(ScrollBarKeys::shared());
    }
    // Tab leaves a multi-line box, as it leaves every other control, instead of typing a tab.
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->setTabChangesFocus(true);
    else if (auto* rich = qobject_cast<QTextEdit*>(w))
        rich->setTabChangesFocus(true);
}

void MakeEditable(QComboBox* box)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer the box also matches the typed text to its entries case-sensitively.
    box->setCompleter(nullptr);
}

} // namespace platform
