#include "platform/key_up.h"

#include <QEvent>
#include <QSet>

#include <utility>

namespace platform {
namespace {

class KeyUpFilter : public QObject {
public:
    KeyUpFilter(QWidget* control, std::function<void(QKeyEvent*)> handler)
        : QObject(control), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != parent())
            return false;
        switch (e->type()) {
        case QEvent::KeyPress:
            pressed_.insert(keyOf(static_cast<QKeyEvent*>(e)));
            break;
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (!k->isAutoRepeat() && pressed_.remove(keyOf(k)))
                handler_(k);
            break;
        }
        case QEvent::FocusOut:
            // The release of a key pressed here now goes elsewhere.
            pressed_.clear();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The physical key where the platform tells it: a shifted digit reads as another key on
    // release when Shift was let go first.
    static quint64 keyOf(const QKeyEvent* k)
    {
        return k->nativeScanCode() ? (quint64(1) << 32) | k->nativeScanCode() : quint64(uint(k->key()));
    }

    std::function<void(QKeyEvent*)> handler_;
    QSet<quint64> pressed_;
};

} // namespace

void onKeyUp(QWidget* control, std::function<void(QKeyEvent*)> handler)
{
    control->installEventFilter(new KeyUpFilter(control, std::move(handler)));
}

} // namespace platform
