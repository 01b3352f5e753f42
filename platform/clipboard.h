#pragma once
// The system clipboard: a message's text, the canvas picture.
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

} // namespace platform
