#pragma once
// Mouse events as the forms expect them. A double click reaches a form as press, release,
// Click, DblClick, release: one press only. Qt delivers press, release, double click,
// release, and a widget's default turns the double click into a second press, so a form
// would act twice (two components placed, an object picked and dropped). A control that
// maps mouse events onto a form's handlers derives from MouseControl<Base>: the double
// click then reaches mouseDblClickEvent() instead of mousePressEvent(), and the release
// that ends it is told apart (it raises MouseUp, but no second Click).
#include <QEvent>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <functional>

class QListWidget;
class QMenu;

namespace platform {

template <class Base>
class MouseControl : public Base {
public:
    using Base::Base;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            doubleClicked_ = false;
        else if (e->type() == QEvent::MouseButtonDblClick)
            doubleClicked_ = true;
        return Base::event(e);
    }

    // Taken here, so that no second press is made of it, nor passed to the parent.
    void mouseDoubleClickEvent(QMouseEvent* e) final
    {
        e->accept();
        mouseDblClickEvent(e);
    }

    // The second press of a double click (the control's DblClick). Nothing by default.
    virtual void mouseDblClickEvent(QMouseEvent* e) { (void)e; }

    // True from a double click until the next press: a release then ends a double click.
    bool endsDoubleClick() const { return doubleClicked_; }

private:
    bool doubleClicked_ = false;
};

// Shows a menu at a point of the screen without waiting: the window keeps running while it
// is up. A menu opened at the pointer by the first click of a double click would take the
// second press, which lands on its own corner, for a press outside and close at once; that
// press is the rest of the click that opened it, and the menu ignores it.
void popupMenu(QMenu* menu, const QPoint& globalPos);

// Runs the handler on a press of a line of the list, once the list has finished with the
// press. A double click is one press: the list would make a second press of it whenever the
// handler has refilled or emptied the list meanwhile (another line now lies under the
// pointer). A double click on the line still there is the list's own, as before.
void connectItemPress(QListWidget* list, QObject* context, std::function<void()> handler);

// Runs the handler on the release of any mouse button over the control (button 1, 2 or 4,
// shift state, position in pixels), for a control that has no such signal of its own (a text
// box). The right button is the handler's: the control's own context menu is not shown.
void connectMouseUp(QWidget* control, std::function<void(int16_t Button, int16_t Shift, float X, float Y)> handler);

} // namespace platform
