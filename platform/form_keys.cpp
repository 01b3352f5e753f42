// Who has the keys after a show, a hide or a press: the window each one was opened from, the
// window of the user's last press, the keys given back when a window that had them is hidden,
// and a modal window brought back on top (from its minimising too) at a press in a window it
// blocks.
#include "platform/form_keys.h"

#include "platform/form.h"

#include "platform/desktop_frames.h"
#include "platform/desktop_news.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

namespace platform {

bool isMinimisedForm(const QWidget& w)
{
    return (w.windowState() & Qt::WindowMinimized) ||
           (w.windowHandle() && (w.windowHandle()->windowStates() & Qt::WindowMinimized));
}

namespace {

// Windows shown by the program so far in the run.
int& showingsSoFar()
{
    static int count = 0;
    return count;
}

// The user's presses and keys so far in the run, and the window of the program the last one
// went to: the window the user opens the next one from.
int& userActionsSoFar()
{
    static int count = 0;
    return count;
}

QPointer<Form>& lastActedIn()
{
    static QPointer<Form> form;
    return form;
}

class UserActionWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (t == QEvent::KeyRelease && e->spontaneous()) {
            const auto* k = static_cast<const QKeyEvent*>(e);
            lastRelease_ = {k->nativeScanCode(), k->timestamp()};
        }
        if ((t != QEvent::MouseButtonPress && t != QEvent::KeyPress && t != QEvent::NonClientAreaMouseButtonPress) ||
            !o->isWidgetType() || !e->spontaneous())
            return false;
        // A key held past the keyboard's repeat delay is still the press that began it (the one
        // that closed a window, its repeats reaching the window given the keys back). X sends
        // each repeat as a release and a press of one time, which the toolkit does not always
        // pair (the press not yet read with the release): the time tells it.
        if (t == QEvent::KeyPress) {
            const auto* k = static_cast<const QKeyEvent*>(e);
            if (k->isAutoRepeat() ||
                (k->nativeScanCode() == lastRelease_.first && k->timestamp() == lastRelease_.second))
                return false;
        }
        ++userActionsSoFar();
        // A menu stands for the window whose menu bar opened it.
        QWidget* w = static_cast<QWidget*>(o)->window();
        for (int i = 0; w && w->windowType() == Qt::Popup && i < 8; ++i)
            w = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        if (auto* f = qobject_cast<Form*>(w))
            lastActedIn() = f;
        return false;
    }

private:
    // The key and time of the last key released.
    std::pair<quint32, quint64> lastRelease_ {0, 0};
};

// The window the user opened this one from, or the one that opened that, while they are hidden
// or take no keys (the type editor's views); else the first window of the program shown that
// takes keys: its main window.
QWidget* shownOpener(Form* form, QPointer<QWidget> from)
{
    for (int i = 0; from && i < 16; ++i) {
        if (from->isVisible() && !(from->windowFlags() & Qt::WindowDoesNotAcceptFocus))
            return from;
        auto* f = qobject_cast<Form*>(from.data());
        if (!f || f == form)
            break;
        from = f->openedFrom();
    }
    for (Form* f : LoadedForms())
        if (f != form && f->isVisible() && !(f->windowFlags() & Qt::WindowDoesNotAcceptFocus))
            return f;
    return nullptr;
}

// Once a window that had the keys is hidden, the window chosen for them (a companion still
// shown, else the one it was opened from) takes them and stands on top, whatever window the
// desktop made active meanwhile (metacity, mutter and KWin pick one of their own: the main
// window, raised over the window the user came from); not when the program shows another window
// meanwhile, nor once the user acts: a press or a key in the program or anywhere on the display
// (a title bar, a task bar, Alt+Tab: the manager's, never the program's), or an activation a
// pager asks for. The press or key that closed the window came before, and its release is not
// counted. Chosen at the first look, once the code that hid the window is done (a companion it
// hides along is no longer shown then); watched for a while, as a manager may choose some time
// after the unmapping. Where the window is to keep the keys only until the desktop has given it
// them (at a showing), the watch ends there, but not before half a second: the desktop may
// still name as active a window shown again, as before its hiding.
void giveKeysBackTo(std::function<QWidget*()> choose, bool untilHeld = false,
                    std::optional<int> gesturesBefore = std::nullopt)
{
    const int showingsThen = showingsSoFar();
    const int actionsThen = userActionsSoFar();
    const int gesturesThen = gesturesBefore ? *gesturesBefore : userGesturesOnDesktop();
    auto* watch = new QTimer(QCoreApplication::instance());
    watch->setInterval(desktopDrawsFrames() ? 50 : 0);
    const QDeadlineTimer until(desktopDrawsFrames() ? 4000 : 0);
    const QDeadlineTimer notBefore(untilHeld && desktopDrawsFrames() ? 500 : 0);
    QObject::connect(watch, &QTimer::timeout, watch,
                     [watch, until, choose = std::move(choose), target = QPointer<QWidget>(), chosen = false,
                      showingsThen, actionsThen, gesturesThen, untilHeld, notBefore]() mutable {
                         if (!chosen) {
                             target = choose();
                             chosen = true;
                         }
                         if (!target || !target->isVisible() || (target->windowState() & Qt::WindowMinimized) ||
                             showingsSoFar() != showingsThen || userActionsSoFar() != actionsThen) {
                             watch->stop();
                             watch->deleteLater();
                             return;
                         }
                         // A window not of the program may be the manager's own for a moment
                         // (mutter's, while it chooses): left alone, and looked at again.
                         QWidget* active = nullptr;
                         const DesktopActive who = desktopActiveWindow(&active);
                         const bool held = who == DesktopActive::Ours && active == target;
                         // Read after the active window: a press or a pager's request that the
                         // desktop has answered by now has reached the program too.
                         if (!held && userGesturesOnDesktop() != gesturesThen) {
                             watch->stop();
                             watch->deleteLater();
                             return;
                         }
                         if (who != DesktopActive::Other && !held) {
                             target->raise();
                             activateOnDesktop(*target);
                         }
                         if (until.hasExpired() || (untilHeld && held && notBefore.hasExpired())) {
                             watch->stop();
                             watch->deleteLater();
                         }
                     });
    watch->start();
}

void giveKeysBack(QWidget* window)
{
    giveKeysBackTo([window = QPointer<QWidget>(window)] { return window.data(); });
}

// Pairs of windows shown and closed together.
QList<std::pair<QPointer<Form>, QPointer<Form>>>& companionPairs()
{
    static QList<std::pair<QPointer<Form>, QPointer<Form>>> pairs;
    return pairs;
}

// The companion of the window still shown, not minimised, that takes keys; else null.
Form* shownCompanion(const Form* form)
{
    for (const auto& [a, b] : companionPairs()) {
        Form* other = a == form ? b.data() : b == form ? a.data() : nullptr;
        if (other && other->isVisible() && !isMinimisedForm(*other) &&
            !(other->windowFlags() & Qt::WindowDoesNotAcceptFocus))
            return other;
    }
    return nullptr;
}

// A modal window minimised anyway (by a pager or a window list) would leave the program
// looking frozen: the windows it blocks take no click or key, and it is listed nowhere. It
// comes back, normal, on top and active, as soon as the user clicks or types in a window it
// blocks. The toolkit drops such input before any event filter sees it, so on X11 it is
// watched among the desktop's own events; where nothing is blocked (the scripted answers of
// the tests) it reaches the application's filter.
void bringBackMinimisedModal(QWindow* acted)
{
    const QList<Form*> forms = LoadedForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        Form* f = *it;
        if (!f->IsShownModal() || !f->isVisible())
            continue;
        if (acted && acted == f->windowHandle())
            return;
        if (!isMinimisedForm(*f)) {
            // Not minimised, but the desktop raised the window clicked in over it (no window
            // is linked to its owner): back on top, for a click in another of the program's
            // windows only (a list the dialog dropped down is its own).
            if (acted && std::any_of(forms.begin(), forms.end(),
                                     [acted](Form* g) { return g->isVisible() && g->windowHandle() == acted; }))
                giveKeysBack(f);
            return;
        }
        f->setWindowState(f->windowState() & ~Qt::WindowMinimized);
        if (QWindow* native = f->windowHandle())
            native->setWindowStates(native->windowStates() & ~Qt::WindowMinimized);
        showActive(*f);
        // Dated now: the click that brought it back made another window active meanwhile.
        activateOnDesktop(*f);
        // And kept so while the desktop is still at the click: a manager that raises the
        // window clicked in (openbox) may do so after the program has brought this one back.
        giveKeysBack(f);
        return;
    }
}

bool anyModalShown()
{
    for (Form* f : LoadedForms())
        if (f->IsShownModal())
            return true;
    return false;
}

class MinimisedModalWatch : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || !anyModalShown())
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = e->response_type & 0x7f;
        xcb_window_t in = XCB_WINDOW_NONE;
        if (kind == XCB_BUTTON_PRESS || kind == XCB_KEY_PRESS) {
            // Button and key events share their layout up to the window they happened in.
            in = reinterpret_cast<const xcb_button_press_event_t*>(e)->event;
        } else if (kind == XCB_GE_GENERIC) {
            // The pointer comes through the input extension: its button and touch presses.
            const auto* g = reinterpret_cast<const xcb_ge_generic_event_t*>(e);
            constexpr uint16_t buttonPress = 4, touchBegin = 18;
            if (g->extension != x11InputExtension() || (g->event_type != buttonPress && g->event_type != touchBegin))
                return false;
            // After the generic header: device (2), time (4), detail (4), root (4), then the window.
            std::memcpy(&in, reinterpret_cast<const char*>(e) + 24, sizeof in);
        }
        if (in == XCB_WINDOW_NONE)
            return false;
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->handle() && xcb_window_t(w->winId()) == in)
                lookLater(w);
        return false;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if ((t == QEvent::MouseButtonPress || t == QEvent::KeyPress || t == QEvent::NonClientAreaMouseButtonPress) &&
            o->isWidgetType() && anyModalShown())
            lookLater(static_cast<QWidget*>(o)->window()->windowHandle());
        return false;
    }

private:
    // Once the desktop's news that came with the press (the minimising itself, when the user
    // was quick) has reached the windows.
    void lookLater(QWindow* acted)
    {
        QMetaObject::invokeMethod(
            this, [acted = QPointer<QWindow>(acted)] { bringBackMinimisedModal(acted); }, Qt::QueuedConnection);
    }
};

} // namespace

void watchWhoHasTheKeys()
{
    static const bool actionsWatched = [] {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(new UserActionWatch(app));
        return true;
    }();
    (void)actionsWatched;
    watchDesktopNews();
    static const bool modalsWatched = [] {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            auto* watch = new MinimisedModalWatch(app);
            app->installEventFilter(watch);
            app->installNativeEventFilter(watch);
        }
        return true;
    }();
    (void)modalsWatched;
}

// A window hidden while it was active and shown again at once (a confirmation asked once more)
// is still the platform's focus window, so no activation comes back for it, and nothing in it
// would take the keys, Tab or a click: the application is told directly.
void showActive(Form& form)
{
    form.show();
    form.raise();
    form.activateWindow();
    if (form.isVisible() && form.windowHandle() && QGuiApplication::focusWindow() == form.windowHandle() &&
        QApplication::activeWindow() != &form)
        QApplication::setActiveWindow(&form);
}

QWidget* openerAtShowing(Form& form)
{
    ++showingsSoFar();
    // Opened from the window the user last acted in (not one the desktop made active since,
    // when a dialog closed just before); else from the active window. Where that press hid its
    // window (the 3D settings' File > Close, before the preview is opened again by code), from
    // the shown window that one was opened from: a window since hidden would lead back, through
    // the windows it opened, to this one.
    QWidget* from = lastActedIn().data();
    if (!from || from == &form)
        from = QApplication::activeWindow();
    if (from && from != &form && !from->isVisible())
        from = shownOpener(&form, from);
    return from != &form ? from : nullptr;
}

KeysBeforeHiding keysBeforeHiding(const Form& form, std::optional<uint32_t> moment)
{
    // The keys are here: for the toolkit or the desktop, or for neither any more but the toolkit
    // still sends keys here (metacity may take them from a dialog closing on Return, before the
    // program hides it, and then give them to no window); or the desktop named this window
    // active last of the program's and none of them since (a loaded manager may have moved the
    // keys from a window being closed, to none or to its companion closing along, before the
    // program looks). The news not read yet may already be the desktop's answer to the closing:
    // they count for the user's gestures, not for the window last active.
    const DesktopNewsBeforeHiding news = desktopNewsBeforeHiding(moment);
    QWidget* activeNow = nullptr;
    const DesktopActive desktopNow = desktopActiveWindow(&activeNow);
    const bool had = QApplication::activeWindow() == &form || (desktopNow == DesktopActive::Ours && activeNow == &form) ||
                     (desktopNow == DesktopActive::None && !QApplication::activeWindow() && form.windowHandle() &&
                      QGuiApplication::focusWindow() == form.windowHandle()) ||
                     (desktopNow != DesktopActive::Other && news.lastActive == &form);
    return {had, news.gestures, moment, showingsSoFar()};
}

void countAnswersAsBefore(KeysBeforeHiding& before)
{
    if (showingsSoFar() == before.showings)
        return;
    before.showings = showingsSoFar();
    before.moment = laterOf(before.moment, latestInputAt());
    before.gestures = before.moment ? userGesturesOnDesktopUpTo(*before.moment) : userGesturesOnDesktop();
}

void giveKeysOnHiding(Form& form, const KeysBeforeHiding& before)
{
    giveKeysBackTo(
        [closed = QPointer<Form>(&form), from = QPointer<QWidget>(form.openedFrom())]() -> QWidget* {
            if (Form* companion = shownCompanion(closed.data()))
                return companion;
            return shownOpener(closed.data(), from);
        },
        false, before.moment ? userGesturesOnDesktopUpTo(*before.moment) : before.gestures);
}

void takeKeysBesideCompanion(Form& form)
{
    const auto& pairs = companionPairs();
    if (std::none_of(pairs.begin(), pairs.end(),
                     [&form](const auto& p) { return p.first == &form && p.second && p.second->isVisible(); }))
        return;
    giveKeysBackTo([shown = QPointer<QWidget>(&form)] { return shown.data(); }, true);
}

void setCompanions(Form& a, Form& b)
{
    auto& pairs = companionPairs();
    pairs.removeIf([&](const auto& p) { return !p.first || !p.second || (p.first == &a && p.second == &b); });
    pairs.emplaceBack(&a, &b);
}

} // namespace platform
