#pragma once
// A window that waits: while a command works with the wait cursor up, its window is disabled,
// and the focus comes back where it belongs once it is enabled again.
#include <QWidget>

namespace platform {

// A command that keeps its window disabled while it works: beginBusy remembers the control
// that had the focus (disabling a window leaves nothing with the focus), endBusy enables the
// window again and gives the focus to the control the command chose meanwhile
// (setFocusWhenEnabled), otherwise back to the one that had it. Calls do not nest: the
// caller keeps its own busy flag.
void beginBusy(QWidget* window);
void endBusy(QWidget* window);
// Gives a control the focus now, or, while its window is disabled by beginBusy, when
// endBusy enables it again.
void setFocusWhenEnabled(QWidget* control, Qt::FocusReason reason = Qt::OtherFocusReason);

} // namespace platform
