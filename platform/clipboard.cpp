#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {
namespace {
QClipboard* board()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}
} // namespace

void setClipboardText(const QString& text)
{
    if (QClipboard* c = board())
        c->setText(text);
}

QString clipboardText()
{
    QClipboard* c = board();
    return c ? c->text() : QString();
}

void setClipboardImage(const QImage& image)
{
    if (QClipboard* c = board())
        c->setImage(image);
}

QImage clipboardImage()
{
    QClipboard* c = board();
    return c ? c->image() : QImage();
}

void clearClipboard()
{
    if (QClipboard* c = board())
        c->clear();
}

} // namespace platform
