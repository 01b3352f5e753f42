#pragma once
// What the keyboard does in the controls a window is made of, as the desktop's own controls
// behave.
#include <QWidget>

class QComboBox;

namespace platform {

// What every control made by AddControl gets from the keyboard: a scroll bar is a tab stop,
// Tab leaves a multi-line box.
void ControlConventions(QWidget* w);

// Makes a drop-down box one the user types in, keeping the text as typed: Qt's default
// completer would finish a name inline with an entry, and when editing ends put an entry that
// differs only in letter case in place of the typed text. Typing adds no entry to the list.
void MakeEditable(QComboBox* box);

} // namespace platform
