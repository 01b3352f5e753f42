/*
 * Answers questions about the primary screen, its work area, the installed fonts and the operating
 * system through Qt; with no GUI application, the screen is taken as 1024 by 768 pixels at the
 * origin.
 */
#include "platform/system.h"

#include "platform/app.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

namespace platform {
namespace {
QScreen* primary()
{
    // Null unless the running application is a QGuiApplication, so callers fall back instead of
    // asking for screens.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}
} // namespace

QSize screenSizePixels()
{
    QScreen* s = primary();
    return s ? s->geometry().size() : QSize(1024, 768);
}

QSize screenSizeTwips()
{
    const QSize px = screenSizePixels();
    return QSize(pixelsToTwipsX(px.width()), pixelsToTwipsY(px.height()));
}

QRect workAreaPixels()
{
    QScreen* s = primary();
    return s ? s->availableGeometry() : QRect(QPoint(0, 0), screenSizePixels());
}

QRect workAreaTwips()
{
    const QRect px = workAreaPixels();
    return QRect(pixelsToTwipsX(px.left()), pixelsToTwipsY(px.top()), pixelsToTwipsX(px.width()),
                 pixelsToTwipsY(px.height()));
}

QStringList fontFamilies()
{
    QStringList families = QFontDatabase::families();
    // Case is ignored, so lower-case family names sort among the capitalised ones rather than
    // after them.
    families.sort(Qt::CaseInsensitive);
    return families;
}

QString operatingSystemName() { return QSysInfo::prettyProductName(); }

QString kernelVersion() { return QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion(); }

} // namespace platform
