#pragma once
// Reading a multi-line text box exactly. QPlainTextEdit::toPlainText() turns a no-break space
// into a plain space, and the box keeps only one kind of line break, so a text read back
// that way differs from the one stored or typed. These helpers give the characters back as
// they stand, and a stored text the user did not touch back as it was stored.
#include "platform/files.h"

#include <QString>

class QPlainTextEdit;

namespace platform {

// What the box holds: every character as typed (no-break spaces included), each line
// break as one "\n".
QString plainTextOf(const QPlainTextEdit* box);

// Shows a stored text whose line breaks may be CR LF, CR or LF; the box is left alone when
// it already shows that text, so no change event fires.
void setBoxText(QPlainTextEdit* box, const QString& stored);
// The text of a box filled by setBoxText: the stored text itself while the box still
// shows it, otherwise what the box holds with each line break written as `ends`.
QString boxText(const QPlainTextEdit* box, LineEnds ends);

} // namespace platform
