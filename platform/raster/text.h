#pragma once
// Text masks and label stamps (text.cpp): the pixels a text covers in a font, and the cell of
// an opaque text, made once and kept for each font, text and turn, or made only where the
// picture shows them for a text too large to keep. May use figure.h and Qt's fonts; draws
// nothing itself (the rasteriser paints the masks).
#include "platform/raster/figure.h"
#include "platform/surface.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace platform {

using Masque = std::shared_ptr<const MasqueTexte>;

// The masks of a text and of its opaque cell (when cellule), turned by angleDegrees; a text
// too large to keep is made within fenetre only, relative to its reference pixel.
std::pair<Masque, Masque> masquesTexte(const QString& text, const QFont& font, double angleDegrees, bool cellule,
                                       const QRect& fenetre);
// The masks of a stamp too large to be kept whole, where the picture shows it.
std::pair<Masque, Masque> masquesPartiels(const TextStamp& t, bool cellule, const QRect& fenetre);

// The picture, seen from a text's reference pixel.
inline QRect fenetreTexte(int64_t ox, int64_t oy, const QSize& image)
{
    return QRect(int(std::clamp<int64_t>(-int64_t(int(ox)), -(1 << 30), 1 << 30)),
                 int(std::clamp<int64_t>(-int64_t(int(oy)), -(1 << 30), 1 << 30)), image.width(), image.height());
}

} // namespace platform
