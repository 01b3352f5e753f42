#pragma once
// What the keyboard does in the controls a window is made of, as the desktop's own controls
// behave.
#include <QWidget>

namespace platform {

// What every control made by AddControl gets from the keyboard: a scroll bar is a tab stop,
// Tab leaves a multi-line box.
void ControlConventions(QWidget* w);

} // namespace platform
