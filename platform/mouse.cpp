#include "platform/mouse.h"

#include <QMenu>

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

} // namespace platform
