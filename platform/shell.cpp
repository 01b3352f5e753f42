#include "platform/shell.h"

#include "platform/app.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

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

QString& openerProgram()
{
    static QString p;
    return p;
}

int& openersRunning()
{
    static int n = 0;
    return n;
}

std::function<qint64()>& testClock()
{
    static std::function<qint64()> c;
    return c;
}

qint64 now()
{
    if (testClock())
        return testClock()();
    static QElapsedTimer since = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return since.elapsed();
}

// Runs the opener as a child and watches its end from the event loop. A desktop's opener
// that finds nothing for the address says so only by its exit status; the toolkit's own
// call starts it detached and never learns it.
bool startOpener(const QString& program, const QUrl& url, ShellFailure onFailure)
{
    if (!QFileInfo(program).isExecutable())
        return false;
    // No parent, and never destroyed while it runs: ending the program must not kill an
    // opener still waiting on the browser it started.
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments({QString::fromLatin1(url.toEncoded())});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());

    struct Suivi {
        bool starting = true;
        bool ended = false;
        bool failedAtOnce = false;
        qint64 requestedAt = 0;
    };
    auto suivi = std::make_shared<Suivi>();
    suivi->requestedAt = now();
    ++openersRunning();
    const auto end = [process, suivi, onFailure = std::move(onFailure)](bool failed) {
        if (suivi->ended)
            return;
        suivi->ended = true;
        --openersRunning();
        process->deleteLater();
        if (!failed)
            return;
        if (suivi->starting)
            suivi->failedAtOnce = true;
        else if (onFailure && now() - suivi->requestedAt <= kShellFailureMs)
            QMetaObject::invokeMethod(QCoreApplication::instance(), onFailure, Qt::QueuedConnection);
    };
    QObject::connect(process, &QProcess::finished, process, [end](int code, QProcess::ExitStatus status) {
        end(status != QProcess::NormalExit || code != 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [end](QProcess::ProcessError error) {
        // A crash also ends with finished(); only a start that failed does not.
        if (error == QProcess::FailedToStart)
            end(true);
    });
    process->start();
    suivi->starting = false;
    return !suivi->failedAtOnce;
}

bool hand(ShellRequest::Kind kind, const QUrl& url, ShellFailure onFailure)
{
    if (testMode()) {
        recorded().append({kind, url.toString()});
        if (refuses())
            return false;
        return openerProgram().isEmpty() || startOpener(openerProgram(), url, std::move(onFailure));
    }
    QString opener = openerProgram();
    if (opener.isEmpty())
        opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    return startOpener(opener, url, std::move(onFailure));
}
} // namespace

bool openUrl(const QString& urlOrPath, ShellFailure onFailure)
{
    if (urlOrPath.trimmed().isEmpty())
        return false;
    return hand(ShellRequest::OpenUrl, toUrl(urlOrPath.trimmed()), std::move(onFailure));
}

bool openFolder(const QString& folder, ShellFailure onFailure)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir())
        return false;
    return hand(ShellRequest::OpenFolder, QUrl::fromLocalFile(info.absoluteFilePath()), std::move(onFailure));
}

QList<ShellRequest> shellRequests() { return recorded(); }
void clearShellRequests() { recorded().clear(); }
void setShellRefuses(bool refuse) { refuses() = refuse; }
void setShellOpener(const QString& program) { openerProgram() = program; }
int runningShellOpeners() { return openersRunning(); }
void setShellClock(std::function<qint64()> clock) { testClock() = std::move(clock); }

} // namespace platform
