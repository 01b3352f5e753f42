/*
 * Hands out picture rows as RGB32 pixels, either from an image held whole or from a recording on a
 * surface drawn one band of rows at a time into a reused buffer. Also gives the band height for a
 * picture width.
 */
#include "output/lignes_image.h"

#include "platform/surface.h"

#include <algorithm>

// A null image, an RGB32 image, or an ARGB32 one when ArgbTelQuel, is kept as it is; any other
// format is converted. A null image leaves both sizes 0.
LignesQImage::LignesQImage(const QImage& image, bool ArgbTelQuel)
    : image_(image.isNull() || image.format() == QImage::Format_RGB32
                     || (ArgbTelQuel && image.format() == QImage::Format_ARGB32)
                 ? image
                 : image.convertToFormat(QImage::Format_RGB32))
{
    if (!image_.isNull()) {
        largeur_ = image_.width();
        hauteur_ = image_.height();
    }
}

const QRgb* LignesQImage::Ligne(int32_t y)
{
    if (y < 0 || y >= hauteur_)
        return nullptr;
    return reinterpret_cast<const QRgb*>(image_.constScanLine(y));
}

LignesEnBandes::LignesEnBandes(const platform::Surface& Enregistree, int32_t HauteurBande)
    : surface_(Enregistree)
{
    largeur_ = Enregistree.ScaleWidth();
    hauteur_ = Enregistree.ScaleHeight();
    // The band is 1 to hauteur_ rows, and 1 for an empty picture.
    bande_ = std::clamp<int32_t>(HauteurBande, 1, std::max<int32_t>(hauteur_, 1));
    if (!Enregistree.recording() || Enregistree.recordingSpoiled())
        return;
    if (largeur_ > 0 && hauteur_ > 0) {
        rangs_ = QImage(largeur_, bande_, QImage::Format_RGB32);
        if (rangs_.isNull())
            return;
    }
    pret_ = true;
}

const QRgb* LignesEnBandes::Ligne(int32_t y)
{
    if (!pret_ || y < 0 || y >= hauteur_)
        return nullptr;
    if (y < debut_ || y >= fin_) {
        // Example: bands of 100 rows in a picture 250 rows high; y 230 draws rows 200 to 249 (n
        // 50).
        const int32_t debut = y - y % bande_, n = std::min(bande_, hauteur_ - debut);
        if (!surface_.drawRecordedRows(debut, n, rangs_)) {
            // A failed draw forgets the held rows, so the next call tries again.
            debut_ = fin_ = -1;
            return nullptr;
        }
        debut_ = debut;
        fin_ = debut + n;
    }
    return reinterpret_cast<const QRgb*>(rangs_.constScanLine(y - debut_));
}

int32_t HauteurBandeImage(int32_t Largeur)
{
    constexpr int64_t Octets = 4 << 20;
    // 4 MB over 4 bytes a pixel: 1000 pixels wide gives 1048 rows.
    return int32_t(std::clamp<int64_t>(Octets / (4 * std::max<int64_t>(Largeur, 1)), 1, 32767));
}
