#pragma once
// What the desktop knows of the user that the program is never told: a press or a key anywhere
// on the display (on a title bar, a task bar, another program's window: they reach the window
// manager, not the program), an activation a task bar or a pager asks of the manager, and which
// window of the program the manager last named active. Read over an X connection of its own, so
// that the toolkit's handling of its own connection is left as it is; nothing off X11.
#include <cstdint>
#include <optional>

class QWidget;

namespace platform {

// Opens the connection and starts reading, once; nothing where the desktop draws no frames.
void watchDesktopNews();

// The user's presses (of a button, not the wheel), keys and touches anywhere on the display,
// and the activations asked by a pager or a task bar, counted since the watch began; what the X
// server has sent so far is read first. A request the manager answered by the time the program
// reads its answer has been counted by then.
int userGesturesOnDesktop();
// Those of them the X server dated at or before `moment` (its time), read so far: a gesture
// after it counts as made after, however late the program reads it.
int userGesturesOnDesktopUpTo(uint32_t moment);
// The X server's time at which the desktop asked to close the window (its close box: the press
// the manager acted on), taken once; none where the request was another window's or undated.
std::optional<uint32_t> closeRequestedAt(const QWidget* window);
// The X server's time of the key or button the program is handling (Escape, a button, a menu entry
// or its shortcut: a window closed on one closes at it); none once it waits for the next event.
std::optional<uint32_t> latestInputAt();
// The later of two X server times; either where the other is unknown.
std::optional<uint32_t> laterOf(std::optional<uint32_t> a, std::optional<uint32_t> b);

// As the program is about to hide one of its windows: the window of the program the desktop
// named active last, as the record stood before the news not read yet (which may already answer
// the closing: the manager's next window), and the user's gestures with all of them read, up to
// the close's `moment` where it is known (the press or key that closed the window is one). The
// record is kept while the desktop names none (a manager between two windows, or one that lost
// the focus of a window being unmapped) and forgotten once it names another program's window.
// Null where none, or off X11.
struct DesktopNewsBeforeHiding {
    QWidget* lastActive = nullptr;
    int gestures = 0;
};
DesktopNewsBeforeHiding desktopNewsBeforeHiding(std::optional<uint32_t> moment);
// Forgets the window as the last one active (it went away).
void forgetActiveOnDesktop(const QWidget* window);

} // namespace platform
