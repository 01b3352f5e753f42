#pragma once
// The keyboard focus as the designed forms expect it: lists that choose nothing by taking
// the focus, and groups of option buttons entered on their checked button.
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

} // namespace platform
