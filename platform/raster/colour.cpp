// Colours: the 0x00BBGGRR values of the drawing state, the system colours taken from the
// application's palette, and QRgb pixels. May use Qt's palette only.
#include "platform/surface.h"

#include <QApplication>
#include <QPalette>

namespace platform {

QRgb qRgbFromValue(int32_t value)
{
    if (value < 0)
        return colorFromRgbValue(value).rgb();
    const uint32_t v = uint32_t(value);
    return 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}

int32_t rgbValueFromQRgb(QRgb pixel)
{
    return int32_t(uint32_t(qRed(pixel)) | (uint32_t(qGreen(pixel)) << 8) | (uint32_t(qBlue(pixel)) << 16));
}

QColor colorFromRgbValue(int32_t value)
{
    if (value >= 0)
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    // System colours of the classic toolkit, from the application's palette.
    const QPalette pal = QApplication::palette();
    switch (value & 0xFF) {
    case 0x05: return pal.color(QPalette::Base);            // window background
    case 0x08: return pal.color(QPalette::Text);            // window text
    case 0x0D: return pal.color(QPalette::Highlight);
    case 0x0E: return pal.color(QPalette::HighlightedText);
    case 0x0F: return pal.color(QPalette::Button);          // button face
    case 0x10: return pal.color(QPalette::Dark);            // button shadow
    case 0x11: return pal.color(QPalette::PlaceholderText); // grey text
    case 0x12: return pal.color(QPalette::ButtonText);
    case 0x14: return pal.color(QPalette::Light);           // button highlight
    case 0x17: return pal.color(QPalette::ToolTipText);
    case 0x18: return pal.color(QPalette::ToolTipBase);
    default: return pal.color(QPalette::Window);
    }
}

int32_t rgbValue(const QColor& colour)
{
    return rgbValueFromQRgb(colour.rgb());
}

} // namespace platform
