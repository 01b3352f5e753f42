#pragma once
// Handing a page or a folder to the desktop: the browser for web pages and local HTML
// files, the file manager for folders. Always through the desktop's opener, never through
// a command line. In test mode the requests are recorded instead.
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace platform {

struct ShellRequest {
    enum Kind { OpenUrl, OpenFolder };
    Kind kind;
    QString url; // as handed to the desktop: "https://...", "file:///..."
    bool operator==(const ShellRequest&) const = default;
};

// Called once, later, on the window thread, when the desktop's opener took a request but
// then failed (it found no program for the address and ended with an error). The window
// is never held while the opener runs; an opener that stays running (a browser it waits
// for) is a success, and so is one that ends later than kShellFailureMs after the request:
// its status is then that of the browser it waited on, which showed the page.
using ShellFailure = std::function<void()>;
constexpr qint64 kShellFailureMs = 5000;

// Opens an http(s) address, a "file:" address, or a local file's path (made absolute)
// with the desktop's default handler. False when the desktop refused at once (no opener);
// a later failure of the opener goes to onFailure.
bool openUrl(const QString& urlOrPath, ShellFailure onFailure = {});
// Opens a folder in the file manager. False when there is no such folder or the desktop
// refused at once; a later failure goes to onFailure.
bool openFolder(const QString& folder, ShellFailure onFailure = {});

// Requests recorded in test mode, oldest first.
QList<ShellRequest> shellRequests();
void clearShellRequests();
// Test mode: while set, the desktop refuses every request (still recorded), as a machine
// with no browser or no handler for the address would.
void setShellRefuses(bool refuse);
// The program run as the desktop's opener, given the address as its one argument (an empty
// text: "xdg-open" found in PATH, else the toolkit's own way). In test mode nothing is run
// unless a stand-in is set here.
void setShellOpener(const QString& program);
// Openers started and not yet ended.
int runningShellOpeners();
// The clock, in milliseconds, that times an opener from the request to its end (tests set
// their own, so that nothing waits in real time); an empty function restores the real one.
void setShellClock(std::function<qint64()> clock);

} // namespace platform
