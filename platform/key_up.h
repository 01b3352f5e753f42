#pragma once
// A control's KeyUp: the release of a key acts only on the control that took that key's
// press. A press can move the focus (Enter on a button that shows another page, Tab into a
// list): its release then reaches a control the key was never pressed on, and acting on it
// would turn one key into two actions.
#include <QKeyEvent>
#include <QWidget>

#include <functional>

namespace platform {

// Runs handler for each release of a key (auto-repeat left out) whose press the control took
// while it had the focus. Installed after the control's other event filters, so that it sees
// a press they would take for themselves.
void onKeyUp(QWidget* control, std::function<void(QKeyEvent*)> handler);

} // namespace platform
