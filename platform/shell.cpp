#include "platform/shell.h"

#include "platform/app.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {
namespace {
QList<ShellRequest>& recorded()
{
    static QList<ShellRequest> r;
    return r;
}

// An address with a scheme of two letters or more stays as it is; anything else is a
// local path (a single letter before ":" would be a Windows drive, not a scheme).
QUrl toUrl(const QString& urlOrPath)
{
    const QUrl url(urlOrPath, QUrl::StrictMode);
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(QFileInfo(urlOrPath).absoluteFilePath());
}

bool& refuses()
{
    static bool r = false;
    return r;
}

bool hand(ShellRequest::Kind kind, const QUrl& url)
{
    if (testMode()) {
        recorded().append({kind, url.toString()});
        return !refuses();
    }
    return QDesktopServices::openUrl(url);
}
} // namespace

bool openUrl(const QString& urlOrPath)
{
    if (urlOrPath.trimmed().isEmpty())
        return false;
    return hand(ShellRequest::OpenUrl, toUrl(urlOrPath.trimmed()));
}

bool openFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir())
        return false;
    return hand(ShellRequest::OpenFolder, QUrl::fromLocalFile(info.absoluteFilePath()));
}

QList<ShellRequest> shellRequests() { return recorded(); }
void clearShellRequests() { recorded().clear(); }
void setShellRefuses(bool refuse) { refuses() = refuse; }

} // namespace platform
