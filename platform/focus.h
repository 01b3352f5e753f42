#pragma once
// The keyboard focus as the designed forms expect it: lists that choose nothing by taking
// the focus, and groups of option buttons entered on their checked button.
#include <QWidget>

class QAbstractButton;

namespace platform {

// One filter of the whole application, installed once (the first window made installs it):
// - a list or tree that takes the keyboard focus with no current line keeps none (Qt would
//   make its first line current, which runs the list's Click and replaces what the user
//   chose or typed); the first Down then selects the first line;
// - a group of option buttons (auto-exclusive buttons of one parent, or one button group)
//   is a single tab stop, its checked button: Tab into the group lands there, arrows move
//   within it.
void guardFocusConventions();

// The focus of a window that has a default button, as it opens: Enter at once must confirm,
// not step a value or run a command. Where the focus would fall on a push button other than
// the default one (the first made, or one clicked at the last opening), it goes to the first
// box, list or scroll bar in tab order, else to the default button. A focus the window's code
// chose on another kind of control stays.
void focusOnOpening(QWidget* window, QAbstractButton* defaultButton);

} // namespace platform
