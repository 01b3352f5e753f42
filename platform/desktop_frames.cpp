#include "platform/desktop_frames.h"

#include <QElapsedTimer>
#include <QApplication>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

xcb_connection_t* x11Connection()
{
    auto* app = qGuiApp;
    if (!app)
        return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atomNamed(xcb_connection_t* c, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The four numbers of _NET_FRAME_EXTENTS (left, right, top, bottom) on a window, if set.
std::optional<QMargins> extentsOn(xcb_connection_t* c, xcb_window_t w, xcb_atom_t extents)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, w, extents, XCB_ATOM_CARDINAL, 0, 4);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) != 16)
        return std::nullopt;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t w)
{
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr),
                                                                      &std::free);
    return g ? g->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Whether the running window manager says it answers the request (root's _NET_SUPPORTED).
bool managerAnswersRequests(xcb_connection_t* c, xcb_window_t root, xcb_atom_t request)
{
    const xcb_atom_t supported = atomNamed(c, "_NET_SUPPORTED");
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!r || r->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
    const int n = xcb_get_property_value_length(r.get()) / 4;
    for (int i = 0; i < n; ++i)
        if (atoms[i] == request)
            return true;
    return false;
}

bool& managerSilent()
{
    static bool silent = false;
    return silent;
}

} // namespace

bool desktopDrawsFrames() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

std::optional<QMargins> askFrameExtents(QWidget& window)
{
    if (!desktopDrawsFrames() || managerSilent())
        return std::nullopt;
    xcb_connection_t* c = x11Connection();
    if (!c)
        return std::nullopt;
    const auto w = xcb_window_t(window.winId());
    const xcb_atom_t request = atomNamed(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atomNamed(c, "_NET_FRAME_EXTENTS");
    const xcb_window_t root = rootOf(c, w);
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || root == XCB_WINDOW_NONE ||
        !managerAnswersRequests(c, root, request)) {
        managerSilent() = true;
        return std::nullopt;
    }
    if (std::optional<QMargins> known = extentsOn(c, w, extents))
        return known;
    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
    // The window manager answers by setting the property; a busy one within a few
    // milliseconds. The wait is bounded: a manager that never answers is not asked again.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 500) {
        if (std::optional<QMargins> m = extentsOn(c, w, extents))
            return m;
        QThread::msleep(2);
    }
    managerSilent() = true;
    return std::nullopt;
}

std::optional<QMargins> managedFrame(const QWidget& window)
{
    xcb_connection_t* c = desktopDrawsFrames() ? x11Connection() : nullptr;
    if (!c || !window.windowHandle() || !window.testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    static const xcb_atom_t wmState = atomNamed(c, "WM_STATE");
    static const xcb_atom_t extents = atomNamed(c, "_NET_FRAME_EXTENTS");
    const auto w = xcb_window_t(window.winId());
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, w, wmState, wmState, 0, 2);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(xcb_get_property_reply(c, cookie, nullptr), &std::free);
    constexpr uint32_t normalState = 1;
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 4 ||
        *static_cast<const uint32_t*>(xcb_get_property_value(r.get())) != normalState)
        return std::nullopt;
    return extentsOn(c, w, extents).value_or(QMargins());
}

void withdrawIfShown(const QWidget& window)
{
    xcb_connection_t* c = desktopDrawsFrames() ? x11Connection() : nullptr;
    if (!c || window.isVisible() || !window.windowHandle() || !window.testAttribute(Qt::WA_WState_Created))
        return;
    const auto w = xcb_window_t(window.winId());
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> a(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &std::free);
    if (!a || a->map_state == XCB_MAP_STATE_UNMAPPED)
        return;
    // As a client withdraws a window: unmapped, and told to the manager by a synthetic
    // UnmapNotify on the root.
    xcb_unmap_window(c, w);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_unmap_notify_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_UNMAP_NOTIFY;
    ev.event = screen->root;
    ev.window = w;
    ev.from_configure = 0;
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
}

std::optional<QRect> clientOnScreen(const QWidget& window)
{
    xcb_connection_t* c = desktopDrawsFrames() ? x11Connection() : nullptr;
    if (!c || !window.windowHandle() || !window.testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto w = xcb_window_t(window.winId());
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr),
                                                                      &std::free);
    if (!g)
        return std::nullopt;
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> t(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, g->root, 0, 0), nullptr), &std::free);
    if (!t)
        return std::nullopt;
    return QRect(t->dst_x, t->dst_y, g->width, g->height);
}

void placeClient(const QWidget& window, const QRect& inner)
{
    xcb_connection_t* c = desktopDrawsFrames() ? x11Connection() : nullptr;
    if (!c || !window.windowHandle() || !window.testAttribute(Qt::WA_WState_Created) || inner.isEmpty())
        return;
    const uint32_t values[] = { uint32_t(inner.x()), uint32_t(inner.y()), uint32_t(inner.width()), uint32_t(inner.height()) };
    xcb_configure_window(c, xcb_window_t(window.winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(c);
}

DesktopActive desktopActiveWindow(QWidget** ours)
{
    if (ours)
        *ours = nullptr;
    xcb_connection_t* c = desktopDrawsFrames() ? x11Connection() : nullptr;
    const xcb_screen_t* screen = c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data : nullptr;
    xcb_window_t id = XCB_WINDOW_NONE;
    bool asked = false;
    if (screen) {
        static const xcb_atom_t active = atomNamed(c, "_NET_ACTIVE_WINDOW");
        const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, screen->root, active, XCB_ATOM_WINDOW, 0, 1);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(xcb_get_property_reply(c, cookie, nullptr),
                                                                          &std::free);
        if (r && r->format == 32 && xcb_get_property_value_length(r.get()) >= 4) {
            asked = true;
            id = *static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
        }
    }
    if (!asked) {
        QWidget* a = QApplication::activeWindow();
        if (ours)
            *ours = a;
        return a ? DesktopActive::Ours : DesktopActive::None;
    }
    if (id == XCB_WINDOW_NONE)
        return DesktopActive::None;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() && w->testAttribute(Qt::WA_WState_Created) && xcb_window_t(w->winId()) == id) {
            if (ours)
                *ours = w;
            return DesktopActive::Ours;
        }
    }
    return DesktopActive::Other;
}

void activateOnDesktop(QWidget& window)
{
    window.activateWindow();
    xcb_connection_t* c = desktopDrawsFrames() ? x11Connection() : nullptr;
    const xcb_screen_t* screen = c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data : nullptr;
    if (!screen || !window.windowHandle() || !window.testAttribute(Qt::WA_WState_Created))
        return;
    static const xcb_atom_t active = atomNamed(c, "_NET_ACTIVE_WINDOW");
    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = xcb_window_t(window.winId());
    ev.type = active;
    ev.data.data32[0] = 1; // from an application
    ev.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
}

uint8_t x11InputExtension()
{
    static const uint8_t code = [] {
        xcb_connection_t* c = x11Connection();
        if (!c)
            return uint8_t(0);
        const char name[] = "XInputExtension";
        std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> r(
            xcb_query_extension_reply(c, xcb_query_extension(c, sizeof name - 1, name), nullptr), &std::free);
        return r && r->present ? r->major_opcode : uint8_t(0);
    }();
    return code;
}

} // namespace platform
