#include "platform/desktop_news.h"

#include "platform/desktop_frames.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>

namespace platform {
namespace {

struct DesktopNews {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t active = XCB_ATOM_NONE;
    uint8_t input = 0; // the input extension's major code; 0 where the server has none
    int gestures = 0;
    // The X server's time of the latest gestures (none yet for a request dated "now", until the
    // clock below answers), as many as tell a close's gestures from those after it.
    struct Gesture {
        uint32_t time = 0;
        bool dated = false;
    };
    std::deque<Gesture> recent;
    // A window of this connection's own whose property changes give the server's time.
    xcb_window_t clock = XCB_WINDOW_NONE;
    xcb_atom_t clockAtom = XCB_ATOM_NONE;
    bool clockAsked = false;
    // One of the program's windows, or none.
    xcb_window_t lastActive = XCB_WINDOW_NONE;
    // What the program's own connection brought: the close box's requests and the input read.
    xcb_atom_t protocols = XCB_ATOM_NONE, deleteWindow = XCB_ATOM_NONE;
    xcb_window_t closeAskedFor = XCB_WINDOW_NONE;
    uint32_t closeAskedAt = 0;
    // The time of the key or button the program is handling, if any.
    std::optional<uint32_t> latestInput;
};

// X times wrap around every 49 days: later is within half the range ahead.
bool after(uint32_t a, uint32_t b) { return int32_t(a - b) > 0; }

DesktopNews& news()
{
    static DesktopNews n;
    return n;
}

QWidget* programWindow(xcb_window_t id)
{
    if (id == XCB_WINDOW_NONE)
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->testAttribute(Qt::WA_WState_Created) && w->windowHandle() && xcb_window_t(w->winId()) == id)
            return w;
    return nullptr;
}

void readActive(DesktopNews& n)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(n.c, 0, n.root, n.active, XCB_ATOM_WINDOW, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(xcb_get_property_reply(n.c, cookie, nullptr),
                                                                      &std::free);
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 4)
        return;
    const xcb_window_t id = *static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
    // None: the manager between two windows, or left without one as a window of ours went.
    if (id != XCB_WINDOW_NONE)
        n.lastActive = programWindow(id) ? id : xcb_window_t(XCB_WINDOW_NONE);
}

void counted(DesktopNews& n, uint32_t time, bool dated = true)
{
    ++n.gestures;
    n.recent.push_back({time, dated});
    if (n.recent.size() > 64)
        n.recent.pop_front();
}

void take(DesktopNews& n, const xcb_generic_event_t* e)
{
    switch (e->response_type & 0x7f) {
    case XCB_CLIENT_MESSAGE: {
        // Sent to the root for the manager: the source 2 is a pager or a task bar, on the
        // user's click (an application, this one included, says 1), dated by the click. One
        // dated "now" is dated by the server's clock as it is read: no earlier than its sending.
        const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
        if (m->type == n.active && m->format == 32 && m->data.data32[0] == 2) {
            const uint32_t time = m->data.data32[1];
            counted(n, time, time != XCB_CURRENT_TIME);
            if (time == XCB_CURRENT_TIME && !n.clockAsked) {
                xcb_change_property(n.c, XCB_PROP_MODE_APPEND, n.clock, n.clockAtom, XCB_ATOM_STRING, 8, 0, nullptr);
                xcb_flush(n.c);
                n.clockAsked = true;
            }
        }
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        if (p->window == n.root && p->atom == n.active)
            readActive(n);
        if (p->window == n.clock) {
            for (DesktopNews::Gesture& g : n.recent)
                if (!g.dated)
                    g = {p->time, true};
            n.clockAsked = false;
        }
        break;
    }
    case XCB_GE_GENERIC: {
        const auto* g = reinterpret_cast<const xcb_ge_generic_event_t*>(e);
        if (!n.input || g->extension != n.input)
            break;
        if (g->event_type == XCB_INPUT_RAW_KEY_PRESS) {
            const auto* k = reinterpret_cast<const xcb_input_raw_key_press_event_t*>(e);
            if (!(k->flags & XCB_INPUT_KEY_EVENT_FLAGS_KEY_REPEAT))
                counted(n, k->time);
        } else if (g->event_type == XCB_INPUT_RAW_BUTTON_PRESS) {
            // Buttons 4 to 7 are the wheel's turns, which choose no window.
            const auto* b = reinterpret_cast<const xcb_input_raw_button_press_event_t*>(e);
            if (b->detail < 4 || b->detail > 7)
                counted(n, b->time);
        } else if (g->event_type == XCB_INPUT_RAW_TOUCH_BEGIN) {
            counted(n, reinterpret_cast<const xcb_input_raw_touch_begin_event_t*>(e)->time);
        }
        break;
    }
    default:
        break;
    }
}

// Everything the server has sent so far: a round trip made meanwhile queues what came with it,
// which the loop takes too.
void readNews()
{
    DesktopNews& n = news();
    if (!n.c)
        return;
    while (xcb_generic_event_t* e = xcb_poll_for_event(n.c)) {
        take(n, e);
        std::free(e);
    }
    // The clock's answer, for a request dated "now": a moment's round trip.
    while (n.clockAsked) {
        xcb_generic_event_t* e = xcb_wait_for_event(n.c);
        if (!e) {
            n.clockAsked = false;
            break;
        }
        take(n, e);
        std::free(e);
    }
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> a(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    return a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// On the program's own connection: the time of the close box's requests (WM_DELETE_WINDOW, dated
// by the press the manager acted on), and of each key and button read, before the toolkit hands
// them on (a menu's shortcut never reaches a widget as a key press).
class ProgramInput : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        DesktopNews& n = news();
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        switch (e->response_type & 0x7f) {
        case XCB_CLIENT_MESSAGE: {
            const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
            if (m->type == n.protocols && m->format == 32 && m->data.data32[0] == n.deleteWindow) {
                n.closeAskedFor = m->window;
                n.closeAskedAt = m->data.data32[1];
            }
            break;
        }
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE:
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE:
            // Key and button events share their layout up to the time.
            n.latestInput = reinterpret_cast<const xcb_key_press_event_t*>(e)->time;
            break;
        case XCB_GE_GENERIC: {
            const auto* g = reinterpret_cast<const xcb_ge_generic_event_t*>(e);
            if (g->extension != x11InputExtension())
                break;
            switch (g->event_type) {
            case XCB_INPUT_KEY_PRESS:
            case XCB_INPUT_KEY_RELEASE:
            case XCB_INPUT_BUTTON_PRESS:
            case XCB_INPUT_BUTTON_RELEASE:
            case XCB_INPUT_TOUCH_BEGIN:
            case XCB_INPUT_TOUCH_END:
                // The device events share their layout up to the time.
                n.latestInput = reinterpret_cast<const xcb_input_button_press_event_t*>(e)->time;
                break;
            default:
                break;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }
};

void selectRawPresses(DesktopNews& n)
{
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(n.c, &xcb_input_id);
    if (!ext || !ext->present)
        return;
    // Raw events reach the root whatever grabs the manager holds from version 2.1 on; touches
    // from 2.2.
    std::unique_ptr<xcb_input_xi_query_version_reply_t, decltype(&std::free)> v(
        xcb_input_xi_query_version_reply(n.c, xcb_input_xi_query_version(n.c, 2, 2), nullptr), &std::free);
    if (!v || (v->major_version == 2 && v->minor_version < 1))
        return;
    struct {
        xcb_input_event_mask_t head;
        uint32_t bits;
    } mask{};
    mask.head.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
    mask.head.mask_len = 1;
    mask.bits = XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS;
    if (v->minor_version >= 2 || v->major_version > 2)
        mask.bits |= XCB_INPUT_XI_EVENT_MASK_RAW_TOUCH_BEGIN;
    xcb_input_xi_select_events(n.c, n.root, 1, &mask.head);
    n.input = ext->major_opcode;
}

} // namespace

void watchDesktopNews()
{
    static const bool opened = [] {
        if (!desktopDrawsFrames() || !QCoreApplication::instance())
            return false;
        DesktopNews& n = news();
        int screenNumber = 0;
        xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
        if (!c || xcb_connection_has_error(c)) {
            if (c)
                xcb_disconnect(c);
            return false;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.data) {
            xcb_disconnect(c);
            return false;
        }
        n.c = c;
        n.root = it.data->root;
        n.active = atom(c, "_NET_ACTIVE_WINDOW");
        n.protocols = atom(c, "WM_PROTOCOLS");
        n.deleteWindow = atom(c, "WM_DELETE_WINDOW");
        n.clockAtom = atom(c, "_DESKTOP_NEWS_CLOCK");
        n.clock = xcb_generate_id(c);
        const uint32_t clockEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, n.clock, n.root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &clockEvents);
        // Substructure: the requests sent to the manager through the root; the property: the
        // active window.
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, n.root, XCB_CW_EVENT_MASK, &events);
        selectRawPresses(n);
        readActive(n);
        xcb_flush(c);
        auto* notifier = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read,
                                             QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
            readNews();
            // A connection the server closed is left alone from then on.
            if (xcb_connection_has_error(news().c))
                notifier->setEnabled(false);
        });
        // Kept for the whole run: the filter goes with the application.
        static ProgramInput programInput;
        QCoreApplication::instance()->installNativeEventFilter(&programInput);
        // An input is being handled until the program waits for the next event; a window the
        // program hides after that (a timer's) was hidden at no input.
        if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
            QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, notifier,
                             [] { news().latestInput.reset(); });
        return true;
    }();
    (void)opened;
}

int userGesturesOnDesktop()
{
    readNews();
    return news().gestures;
}

int userGesturesOnDesktopUpTo(uint32_t moment)
{
    readNews();
    DesktopNews& n = news();
    int later = 0;
    for (const DesktopNews::Gesture& g : n.recent)
        if (!g.dated || after(g.time, moment))
            ++later;
    return n.gestures - later;
}

DesktopNewsBeforeHiding desktopNewsBeforeHiding(std::optional<uint32_t> moment)
{
    DesktopNews& n = news();
    const xcb_window_t before = n.lastActive;
    readNews();
    return {programWindow(before), moment ? userGesturesOnDesktopUpTo(*moment) : n.gestures};
}

std::optional<uint32_t> closeRequestedAt(const QWidget* window)
{
    DesktopNews& n = news();
    if (!window || !window->testAttribute(Qt::WA_WState_Created) || n.closeAskedFor == XCB_WINDOW_NONE ||
        xcb_window_t(window->winId()) != n.closeAskedFor)
        return std::nullopt;
    n.closeAskedFor = XCB_WINDOW_NONE;
    if (n.closeAskedAt == XCB_CURRENT_TIME)
        return std::nullopt;
    return n.closeAskedAt;
}

std::optional<uint32_t> latestInputAt() { return news().latestInput; }

std::optional<uint32_t> laterOf(std::optional<uint32_t> a, std::optional<uint32_t> b)
{
    if (!a || !b)
        return a ? a : b;
    return after(*b, *a) ? b : a;
}

void forgetActiveOnDesktop(const QWidget* window)
{
    DesktopNews& n = news();
    if (window && n.lastActive != XCB_WINDOW_NONE && programWindow(n.lastActive) == window)
        n.lastActive = XCB_WINDOW_NONE;
}

} // namespace platform
