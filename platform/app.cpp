/*
 * Keeps the program-wide hooks and the test flag in function-local statics, so each exists from
 * its first use whatever order globals are built in. endProgram and reportTestFailure go through
 * their hook when one is installed, and otherwise fall back on exit and standard error.
 * prepareProcess turns main()'s arguments and the session's variables into platformToChoose's
 * input before any application object exists. Screen units come from the primary screen's logical
 * DPI, read only while a GUI application object runs.
 */
#include "platform/app.h"

#include <QCoreApplication>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {
// Each accessor returns a static made on its first call and shared by every later call; an empty
// function means no hook is installed.
std::function<void(int)>& endHook() { static std::function<void(int)> h; return h; }
std::function<void(const QString&)>& failHook() { static std::function<void(const QString&)> h; return h; }
bool& testFlag() { static bool b = false; return b; }

// Rounds the primary screen's logical DPI to a whole number (95.6 gives 96); 96 when there is no
// GUI application, no primary screen or a DPI that is not positive.
int logicalDpi(bool x)
{
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QScreen* s = gui->primaryScreen()) {
            const double d = x ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY();
            if (d > 0)
                return int(d + 0.5);
        }
    }
    return 96;
}
} // namespace

void doEvents() { QCoreApplication::processEvents(); }

QByteArray platformToChoose(const SessionVariables& session, const QList<QByteArray>& arguments)
{
    if (!session.qtPlatform.isEmpty())
        return {};
    // Stops one short of the end, so a last "-platform" with no name after it does not count as
    // naming a platform.
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == "-platform" || arguments[i] == "--platform")
            return {};
    if (session.sessionType != "wayland" && session.waylandDisplay.isEmpty())
        return {};
    // Whether the X server can be reached is left to Qt, which connects to it (local or remote)
    // and goes on to Wayland when it cannot: a socket's name would tell neither a server that
    // has gone nor one reached over the network.
    return session.display.isEmpty() ? QByteArrayLiteral("wayland") : QByteArrayLiteral("xcb;wayland");
}

void prepareProcess(const QString& programName, int argc, char** argv)
{
    QCoreApplication::setApplicationName(programName);
    std::signal(SIGXFSZ, SIG_IGN);
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    const QByteArray platform = platformToChoose(
        {qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"), qgetenv("QT_QPA_PLATFORM")}, arguments);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

void endProgram(int code)
{
    if (endHook()) {
        endHook()(code);
        return;
    }
    std::fflush(nullptr);
    std::exit(code);
}

void setEndProgramHook(std::function<void(int)> hook) { endHook() = std::move(hook); }

void setTestMode(bool on) { testFlag() = on; }
bool testMode() { return testFlag(); }
void setTestFailureHook(std::function<void(const QString&)> hook) { failHook() = std::move(hook); }

void reportTestFailure(const QString& what)
{
    // Without a hook each failure goes to standard error as one line.
    if (failHook())
        failHook()(what);
    else
        std::fprintf(stderr, "%s\n", qPrintable(what));
}

QFont formFont()
{
    QFont f;
    // The families are tried in order; the style hint lets the font system take any sans-serif
    // when none of them is installed.
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Arimo"),
                   QStringLiteral("Helvetica")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(8);
    return f;
}

void useFormFont()
{
    // Only a QApplication has widgets to take the font, so under a console or bare GUI application
    // the call does nothing.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setFont(formFont());
}

int twipsPerPixelX()
{
    const int dpi = logicalDpi(true);
    // Rounds 1440 / dpi to the nearest integer: 96 DPI gives 1488 / 96 = 15, 120 DPI gives 1500 /
    // 120 = 12. A DPI under 0.5 rounds to 0 in logicalDpi, and the guard gives 15 then.
    return dpi > 0 ? (1440 + dpi / 2) / dpi : 15;
}

int twipsPerPixelY()
{
    const int dpi = logicalDpi(false);
    return dpi > 0 ? (1440 + dpi / 2) / dpi : 15;
}

} // namespace platform
