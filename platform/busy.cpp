/*
 * Keeps one record per disabled window in a static hash keyed by the window: beginBusy adds it,
 * setFocusWhenEnabled fills in the wanted control, endBusy removes it. Its QPointer fields turn
 * null when their control is destroyed meanwhile.
 */
#include "platform/busy.h"

#include <QHash>
#include <QPointer>

namespace platform {
namespace {

struct BusyWindow {
    QPointer<QWidget> hadFocus;
    QPointer<QWidget> wanted;
    Qt::FocusReason reason = Qt::OtherFocusReason;
};

QHash<QWidget*, BusyWindow>& busyWindows()
{
    static QHash<QWidget*, BusyWindow> windows;
    return windows;
}

} // namespace

void beginBusy(QWidget* window)
{
    BusyWindow b;
    b.hadFocus = window->focusWidget();
    busyWindows().insert(window, b);
    window->setEnabled(false);
}

void endBusy(QWidget* window)
{
    // A window never begun yields a default record with null pointers, so it is only enabled.
    const BusyWindow b = busyWindows().take(window);
    window->setEnabled(true);
    if (QWidget* target = b.wanted ? b.wanted.data() : b.hadFocus.data())
        target->setFocus(b.wanted ? b.reason : Qt::OtherFocusReason);
}

void setFocusWhenEnabled(QWidget* control, Qt::FocusReason reason)
{
    auto it = busyWindows().find(control->window());
    if (it == busyWindows().end()) {
        control->setFocus(reason);
        return;
    }
    it->wanted = control;
    it->reason = reason;
}

} // namespace platform
