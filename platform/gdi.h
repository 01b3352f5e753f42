#pragma once
// The graphics-device calls of the classic platform, on picture surfaces: polygons, fonts made
// from a logical-font record, text output and measuring, background mode and text colour,
// copies between pictures and access to a picture's pixels. The device context of a surface is
// the surface itself.
#include "platform/surface.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>

namespace platform {

// A logical font. lfHeight < 0: the character (em) height in pixels; > 0: the cell height
// (ascent + descent) in pixels; 0: a default size. lfWidth 0 keeps the face's proportions,
// otherwise the average character width in pixels. lfEscapement: the angle of the text's base
// line in tenths of a degree, counter-clockwise. lfOrientation is not used. lfWeight 0 counts as
// 400 (normal); 700 is bold. An empty face name takes the default face.
struct LogFont {
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    QString lfFaceName;
};

// Handle of a font made by CreateFontIndirect; 0 is "no font made here", and selecting it
// gives the surface its own font (FontName, FontSize...) back.
using FontHandle = int32_t;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Raster operations of BitBlt and StretchBlt.
constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t SRCPAINT = 0x00EE0086;
constexpr uint32_t SRCAND = 0x008800C6;
constexpr uint32_t SRCINVERT = 0x00660046;
constexpr uint32_t NOTSRCCOPY = 0x00330008;
constexpr uint32_t DSTINVERT = 0x00550009;
constexpr uint32_t BLACKNESS = 0x00000042;
constexpr uint32_t WHITENESS = 0x00FF0062;

// A polygon on the surface: its inside filled with FillColor when FillStyle is solid (or
// hatched), even-odd rule; its outline in ForeColor with the surface's DrawWidth and DrawStyle;
// both through DrawMode. False when fewer than two points are given.
bool Polygon(Surface& surface, const QPoint* points, int count);

// Fonts. The record is copied; the font lives until DeleteObject.
FontHandle CreateFontIndirect(const LogFont& font);
// Selects a font into the surface's device context; returns the handle selected before (0 when
// that was the surface's own font). An unknown handle selects nothing and returns 0.
FontHandle SelectObject(Surface& surface, FontHandle font);
// Deletes a font; false for an unknown handle. A surface that still has it selected falls back
// to its own font.
bool DeleteObject(FontHandle font);
// A font made once for each distinct record and kept for the process: figures drawn by the
// thousand (component labels) select it instead of making and deleting a font each. The
// handle is shared: never delete it. When too many records have been met (zooms give new
// heights), the fonts used least recently are deleted and made again on demand, and a font
// there is no room for lives until the next call: so a caller selects it, uses it and
// selects its previous font back before asking for another.
FontHandle keptFont(const LogFont& font);
// The record a font was made from (a default record for an unknown handle).
LogFont fontRecord(FontHandle font);
// The Qt font a handle stands for, unrotated; the default face for 0 or an unknown handle.
QFont qtFont(FontHandle font);
// How many text widths are kept measured for a font (0 for an unknown handle): a board's
// labels are measured once, not at every repaint.
size_t keptTextWidths(FontHandle font);

// Background mode of the text cell: TRANSPARENT (1) or OPAQUE (2), in BackColor. Until it is
// set, and again after FontTransparent changes, the surface's FontTransparent decides.
// Returns the previous mode.
int SetBkMode(Surface& surface, int mode);
int GetBkMode(const Surface& surface);
// Colour of text output; until it is set, and again after ForeColor changes, ForeColor is used.
// Returns the previous colour.
int32_t SetTextColor(Surface& surface, int32_t colour);
int32_t GetTextColor(const Surface& surface);

// Writes text with its cell's top-left corner at (x, y), turned about that point by the
// selected font's escapement, in the text colour and background mode; through DrawMode.
bool TextOutA(Surface& surface, int32_t x, int32_t y, const QString& text);
// Width and height of the text in the selected font, unturned (the cell height).
QSize GetTextExtentPoint32A(const Surface& surface, const QString& text);

// Copies a w x h block of src at (sx, sy) onto dst at (x, y), combined by rop; the surfaces
// may be the same one. Pixels outside either picture are left alone.
bool BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, uint32_t rop = SRCCOPY);
// Copies the source rectangle onto the destination rectangle, scaled by nearest pixel. A
// negative width or height turns that direction over: the block then runs from the given
// pixel back by that many pixels, so (0, H - 1, W, -H) is the whole height upside down. The
// surfaces may be the same one (an in-place flip).
bool StretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh,
                uint32_t rop = SRCCOPY);

// The picture's pixels as a 32-bit image, top row first (a copy).
QImage GetDIBits(const Surface& surface);
// Writes an image's pixels onto the picture from its top-left corner (clipped to the picture).
bool SetDIBits(Surface& surface, const QImage& image);

} // namespace platform
