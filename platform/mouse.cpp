#include "platform/mouse.h"

#include "platform/surface.h"

#include <QListWidget>
#include <QMenu>
#include <QPersistentModelIndex>

namespace platform {

namespace {

// Watches a menu shown by popupMenu(). From its opening until a press reaches it, a double
// click that lands on it is the second press of the click that opened it: Qt gives the menu
// that press as a double-click event alone, which the menu would take for a press (outside,
// at its own corner) and close. A press the menu sees first (a double click on one of its
// entries) leaves the double click to the menu.
class MenuOpeningClick : public QObject {
public:
    explicit MenuOpeningClick(QMenu* menu) : QObject(menu)
    {
        setObjectName(name());
        menu->installEventFilter(this);
    }
    static QString name() { return QStringLiteral("platform_menuOpeningClick"); }
    void arm() { armed_ = true; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonDblClick:
            if (armed_) {
                armed_ = false;
                e->accept();
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
            armed_ = false;
            break;
        default:
            break;
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool armed_ = false;
};

// A list that acts on a press: the line under a double click is compared with the line its
// first press found. When that line is gone (the handler refilled or emptied the list), the
// list would press the new line, so the double click is dropped.
class PressOnceList : public QObject {
public:
    explicit PressOnceList(QListWidget* list) : QObject(list), list_(list) { list->viewport()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            pressed_ = list_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            const QModelIndex under = list_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
            if (!pressed_.isValid() || pressed_ != under) {
                e->accept();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    QListWidget* list_;
    QPersistentModelIndex pressed_;
};

// Reports the releases over a control and keeps its own context menu closed.
class MouseUpReport : public QObject {
public:
    using Handler = std::function<void(int16_t, int16_t, float, float)>;
    MouseUpReport(QWidget* control, Handler handler) : QObject(control), handler_(std::move(handler))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::ContextMenu) {
            e->accept();
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            const auto* m = static_cast<QMouseEvent*>(e);
            handler_(int16_t(mouseButtonMask(m->button())), int16_t(shiftState(m->modifiers())),
                     float(m->position().x()), float(m->position().y()));
        }
        return QObject::eventFilter(o, e);
    }

private:
    Handler handler_;
};

} // namespace

void popupMenu(QMenu* menu, const QPoint& globalPos)
{
    auto* watch = static_cast<MenuOpeningClick*>(
        menu->findChild<QObject*>(MenuOpeningClick::name(), Qt::FindDirectChildrenOnly));
    if (!watch)
        watch = new MenuOpeningClick(menu);
    watch->arm();
    menu->popup(globalPos);
}

void connectItemPress(QListWidget* list, QObject* context, std::function<void()> handler)
{
    new PressOnceList(list);
    QObject::connect(list, &QListWidget::itemPressed, context, [h = std::move(handler)] { h(); });
}

void connectMouseUp(QWidget* control, std::function<void(int16_t Button, int16_t Shift, float X, float Y)> handler)
{
    new MouseUpReport(control, std::move(handler));
}

} // namespace platform
