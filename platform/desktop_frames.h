#pragma once
// The frames a desktop's window manager draws around our windows (title bar and borders).
// Windows are placed and sized by their frame, as a user sees them; the toolkit places them by
// their inner rectangle, so the two are told apart here, once.
#include <QMargins>
#include <QRect>
#include <cstdint>
#include <optional>

class QWidget;

namespace platform {

// Whether windows get a frame from a window manager that we must count: only on X11. The
// offscreen platform's pretended frame, a bare X server and a Wayland compositor (which places
// windows itself) count as none.
bool desktopDrawsFrames();

// The frame a window manager will give the window, asked of it before the window is shown
// (_NET_REQUEST_FRAME_EXTENTS). Nothing where no window manager answers: one that has not
// answered within a short wait is not asked again in this run. Makes the native window.
std::optional<QMargins> askFrameExtents(QWidget& window);

// The frame the window manager drew around the window, once it manages it as a shown window
// (its WM_STATE says so), read from the X server rather than from the toolkit's copy, which
// can lag behind: nothing before then or off X11. No frame extents said: none.
std::optional<QMargins> managedFrame(const QWidget& window);

// Withdraws again a window the program has hidden and the manager still shows: a manager that
// handles the map request of a window hidden meanwhile maps it all the same (xfwm4).
void withdrawIfShown(const QWidget& window);

// Where the window's inside stands on the screen as the X server has it, which the toolkit may
// not know: a manager that moves a window on unmapping it does not tell. Nothing off X11.
std::optional<QRect> clientOnScreen(const QWidget& window);
// Asks for the window's inside there, even where the toolkit believes it stands there already.
void placeClient(const QWidget& window, const QRect& inner);

// The desktop's active window as the program knows it: None where none is active, Ours with
// the window (perhaps one being hidden) where it is one of the program's, Other
// where the user is in another program. Where it cannot be asked, the program's own idea.
enum class DesktopActive { None, Ours, Other };
DesktopActive desktopActiveWindow(QWidget** ours = nullptr);

// Asks the desktop to make the window active now (_NET_ACTIVE_WINDOW with the current time: a
// request dated from the program's last event can be refused once the user has acted in
// another window), after the toolkit's own request.
void activateOnDesktop(QWidget& window);

// The major code of the X input extension, through which X11 delivers the pointer's presses;
// 0 off X11 or where the server has none. Asked once.
uint8_t x11InputExtension();

} // namespace platform
