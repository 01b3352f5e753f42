#pragma once
// Program-wide services of the platform layer: pending events, ending the program,
// screen units, and the test mode in which modal windows are answered by script.
#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>
#include <functional>

namespace platform {

// What both programs set up first in main(), before the application object and anything that
// reads a folder:
// - the program's own name ("Tavrin", "Parlex"), which names its folders (its cache folder,
//   the configuration folder it kept its settings in before) and what it makes (a PDF's
//   creator), whatever name or link it was started by: Qt would take argv[0]'s, and a copy a
//   save left under "~/.cache/parlex" would be one the other program never finds. It is kept
//   as the application name, which Qt's own services read too;
// - a write past the file-size limit (ulimit -f) fails with its reason ("File too large") and
//   is told like any other failed save, instead of the system's signal ending the program
//   with its unsaved work;
// - the Qt platform it runs on, as platformToChoose says (argc and argv are main()'s).
void prepareProcess(const QString& programName, int argc, char** argv);

// The session's variables that choose a program's Qt platform, as the process got them (an
// empty value stands for one not set, as Qt reads them).
struct SessionVariables {
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray display;        // DISPLAY
    QByteArray qtPlatform;     // QT_QPA_PLATFORM
};
// The value QT_QPA_PLATFORM is given before the application object is made, or nothing to
// leave Qt its own choice. A Wayland compositor places every window itself, ignoring where a
// program puts its own, so on a Wayland session (XDG_SESSION_TYPE "wayland", or
// WAYLAND_DISPLAY set) with an X server named (DISPLAY) the programs run on X11 through it
// ("xcb;wayland": Qt falls back on Wayland when that server cannot be reached); on a Wayland
// session without one, on Wayland (Qt's own default, X11, could not start). A platform the user names is always left as named:
// QT_QPA_PLATFORM, or "-platform NAME" / "--platform NAME" among the arguments (argv without
// the program's name), the forms Qt reads. Any other session keeps Qt's choice.
QByteArray platformToChoose(const SessionVariables& session, const QList<QByteArray>& arguments);

// Lets pending window messages run (long operations call it between their steps).
void doEvents();

// Ends the program with an exit code. Library code never calls exit() itself; tests
// install a hook that records the request instead (and the call then returns).
void endProgram(int code);
void setEndProgramHook(std::function<void(int)> hook);

// Test mode: a modal show with no scripted answer reports a failure through this hook
// and returns at once instead of waiting for a person.
void setTestMode(bool on);
bool testMode();
void setTestFailureHook(std::function<void(const QString&)> hook);
void reportTestFailure(const QString& what);

// Screen units: twips per pixel from the screen's logical DPI (15 at 96 DPI).
int twipsPerPixelX();
int twipsPerPixelY();
inline int twipsToPixelsX(double twips) { return int(twips / twipsPerPixelX() + (twips >= 0 ? 0.5 : -0.5)); }
inline int twipsToPixelsY(double twips) { return int(twips / twipsPerPixelY() + (twips >= 0 ? 0.5 : -0.5)); }
inline int pixelsToTwipsX(int px) { return px * twipsPerPixelX(); }
inline int pixelsToTwipsY(int px) { return px * twipsPerPixelY(); }

// The default font of every window: the controls are laid out in the designed twips, so
// their font must measure like the designed one (a sans-serif of Arial's metrics at 8
// points; fontconfig gives the metric-compatible family), or captions get clipped.
QFont formFont();
// Makes formFont the application's default font; the first window created calls it.
void useFormFont();

} // namespace platform
