#include "platform/clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform {
namespace {
QClipboard* board()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

// Whether `o` is an editable multi-line box, or its viewport (where the mouse goes), and
// whether that box takes markup.
bool isEditableBox(QObject* o, bool viewport, bool& markup)
{
    QObject* box = viewport ? o->parent() : o;
    if (auto* p = qobject_cast<QPlainTextEdit*>(box)) {
        markup = false;
        return (!viewport || p->viewport() == o) && (p->textInteractionFlags() & Qt::TextEditable);
    }
    if (auto* t = qobject_cast<QTextEdit*>(box)) {
        markup = t->acceptRichText();
        return (!viewport || t->viewport() == o) && (t->textInteractionFlags() & Qt::TextEditable);
    }
    return false;
}

// Whether the box would insert anything from these data: its own test (the one that refuses a
// drop), and a list of formats that is not empty.
bool somethingToPaste(const QMimeData* data, bool markup)
{
    if (!data || data->formats().isEmpty())
        return false;
    if (data->hasText() && !data->text().isEmpty())
        return true;
    return markup && (data->hasHtml() || data->hasFormat(QStringLiteral("application/x-qrichtext"))
                      || data->hasFormat(QStringLiteral("application/x-qt-richtext")));
}

bool usableClipboard(bool markup)
{
    return somethingToPaste(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard), markup);
}

// The box whose standard context menu this is: the menu is made on the box or its viewport.
QWidget* menuBox(const QMenu* menu)
{
    QWidget* w = menu->parentWidget();
    for (int up = 0; w && up < 2; ++up, w = w->parentWidget()) {
        bool markup = false;
        if (isEditableBox(w, false, markup))
            return w;
    }
    return nullptr;
}

// A box's standard menu enables Paste when it is built; the clipboard may have emptied by the
// time Paste is chosen (the program that held it quit). Its Paste then looks again first.
void guardMenuPaste(QMenu* menu)
{
    QWidget* box = menuBox(menu);
    if (!box)
        return;
    for (QAction* a : menu->actions()) {
        if (a->objectName() != QLatin1String("edit-paste") || a->property("pasteGuarded").toBool())
            continue;
        a->setProperty("pasteGuarded", true);
        // The box's text control pastes without looking: only the guarded paste stays.
        for (QObject* c : box->findChildren<QObject*>(Qt::FindDirectChildrenOnly))
            if (c->inherits("QWidgetTextControl"))
                QObject::disconnect(a, nullptr, c, nullptr);
        QObject::connect(a, &QAction::triggered, box, [box] {
            bool markup = false;
            if (isEditableBox(box, false, markup) && usableClipboard(markup))
                QMetaObject::invokeMethod(box, "paste");
        });
    }
}

class PasteGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        bool viewport = false;
        bool selection = false;
        switch (e->type()) {
        case QEvent::Show:
            if (auto* menu = qobject_cast<QMenu*>(o))
                guardMenuPaste(menu);
            return false;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (!k->matches(QKeySequence::Paste))
                return false;
            // As the box reads it: Ctrl+Shift+Insert pastes the selection where there is one.
            selection = k->key() == Qt::Key_Insert && k->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            break;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(e)->button() != Qt::MiddleButton)
                return false;
            viewport = true;
            selection = true;
            break;
        default:
            return false;
        }
        bool markup = false;
        if (!isEditableBox(o, viewport, markup))
            return false;
        QClipboard* c = QGuiApplication::clipboard();
        if (selection && !c->supportsSelection()) {
            if (viewport)
                return false; // no selection: the middle button pastes nothing
            selection = false;
        }
        if (somethingToPaste(c->mimeData(selection ? QClipboard::Selection : QClipboard::Clipboard), markup))
            return false;
        // Taken, so that the box's window does not receive it instead.
        e->accept();
        return true;
    }
};
} // namespace

void guardTextBoxPastes()
{
    static bool installed = false;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (installed || !app)
        return;
    installed = true;
    app->installEventFilter(new PasteGuard(app));
}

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
