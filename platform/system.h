#pragma once
// The screen, the installed fonts, and the name of the operating system.
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace platform {

// The whole primary screen, in pixels and in twips (at the screen's twips per pixel).
QSize screenSizePixels();
QSize screenSizeTwips();
// The system work area: the primary screen less the desktop's panels and task bars.
QRect workAreaPixels();
QRect workAreaTwips();

// Font families known to the font database, in name order.
QStringList fontFamilies();

// The operating system's name and version as users know it ("Debian GNU/Linux 12
// (bookworm)"), and its kernel ("Linux 6.1.0-18-amd64"); for the About and splash texts.
QString operatingSystemName();
QString kernelVersion();

} // namespace platform
