#pragma once
// The system clipboard: a message's text, the canvas picture; and the guard of pastes into
// multi-line text boxes.
#include <QImage>
#include <QString>

namespace platform {

void setClipboardText(const QString& text);
// The clipboard's text, or an empty text when it holds none.
QString clipboardText();
void setClipboardImage(const QImage& image);
// The clipboard's picture, or a null image when it holds none.
QImage clipboardImage();
void clearClipboard();

// Makes a paste into an editable multi-line text box (QPlainTextEdit, QTextEdit) do nothing
// when the clipboard holds nothing the box can take: no format at all, as the clipboard of a
// desktop where nothing was copied, or no text (nor markup, for a box that takes it). Qt 6.4's
// text control reads the first format of the list without looking whether there is one, and
// ends the program. One filter of the whole application, installed once (the first window
// made installs it), covers the paste keys, Ctrl+Shift+Insert and the middle button (which
// paste the X11 selection), and the Paste of the box's context menu, which looks at the
// clipboard when it is chosen, not when the menu opened. A drop needs nothing: the box
// refuses such data itself.
void guardTextBoxPastes();

} // namespace platform
