#pragma once
// The keyboard focus as the designed forms expect it: lists that choose nothing by taking
// the focus, groups of option buttons entered on their checked button, and windows that give
// the focus back after a command has kept them disabled.
#include <QWidget>

namespace platform {

// One filter of the whole application, installed once (the first window made installs it):
// - a list or tree that takes the keyboard focus with no current line keeps none (Qt would
//   make its first line current, which runs the list's Click and replaces what the user
//   chose or typed); the first Down then selects the first line;
// - a group of option buttons (auto-exclusive buttons of one parent, or one button group)
//   is a single tab stop, its checked button: Tab into the group lands there, arrows move
//   within it.
void guardFocusConventions();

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
