#pragma once
// Handing a page or a folder to the desktop: the browser for web pages and local HTML
// files, the file manager for folders. Always through the desktop's default handler,
// never through a command line. In test mode the requests are recorded instead.
#include <QList>
#include <QString>

namespace platform {

struct ShellRequest {
    enum Kind { OpenUrl, OpenFolder };
    Kind kind;
    QString url; // as handed to the desktop: "https://...", "file:///..."
    bool operator==(const ShellRequest&) const = default;
};

// Opens an http(s) address, a "file:" address, or a local file's path (made absolute)
// with the desktop's default handler. False when the desktop refused.
bool openUrl(const QString& urlOrPath);
// Opens a folder in the file manager. False when there is no such folder or the desktop
// refused.
bool openFolder(const QString& folder);

// Requests recorded in test mode, oldest first.
QList<ShellRequest> shellRequests();
void clearShellRequests();
// Test mode: while set, the desktop refuses every request (still recorded), as a machine
// with no browser or no handler for the address would.
void setShellRefuses(bool refuse);

} // namespace platform
