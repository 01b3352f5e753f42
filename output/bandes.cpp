/*
 * Implements the band engine: the band size read from the screen, the grid that cuts a page image
 * into bands, the two places a finished band is copied to, and helpers for the single work
 * picture. A caller visits the bands with Parcourir, sizes and clears the work picture with
 * PreparerBande, draws into it, then hands it to a destination's CollerBande.
 */
#include "output/bandes.h"

#include "language/arrondi.h"
#include "platform/app.h"
#include "platform/gdi.h"
#include "platform/printer.h"
#include "platform/surface.h"
#include "platform/system.h"

#include <QPainter>
#include <algorithm>

TailleBande TailleBandeEcran()
{
    const QSize s = platform::screenSizePixels();
    TailleBande b;
    // A screen reporting a zero size in either direction keeps the default 1024 x 768 band.
    if (s.width() > 0 && s.height() > 0) {
        b.W = s.width();
        b.H = s.height();
    }
    return b;
}

// Negative image sizes become 0 and band sides become at least 1, so the grid never divides by
// zero. For example, 2500 x 1000 pixels in 1024 x 768 bands gives NC 2, with a last column 452
// wide, and NR 1, with a last row 232 high.
GrilleBandes::GrilleBandes(int32_t lx, int32_t ly, TailleBande bande)
    : LX(std::max<int32_t>(0, lx)), LY(std::max<int32_t>(0, ly)), W(std::max<int32_t>(1, bande.W)),
      H(std::max<int32_t>(1, bande.H))
{
    NC = int32_t(DivEntiere(LX, W));
    NR = int32_t(DivEntiere(LY, H));
}

void GrilleBandes::Parcourir(const std::function<void(int32_t, int32_t, int32_t, int32_t)>& f) const
{
    // Both loops include NC and NR. When LX is an exact multiple of W, the last column is 0 wide
    // and is skipped.
    for (int32_t c = 0; c <= NC; ++c) {
        const int32_t bw = Largeur(c);
        if (bw <= 0)
            continue;
        for (int32_t r = 0; r <= NR; ++r) {
            const int32_t bh = Hauteur(r);
            if (bh > 0)
                f(c, r, bw, bh);
        }
    }
}

void BandesVersImprimante::CollerBande(const platform::Surface& bande, int32_t x, int32_t y)
{
    // The caller's scale mode is saved and put back. The copy is made in pixels so that one band
    // pixel lands on one printer pixel.
    const int16_t mode = p_.ScaleMode;
    p_.ScaleMode = platform::ScalePixels;
    p_.DrawMode = platform::DrawModeCopyPen;
    p_.PaintPicture(bande, x, y, bande.ScaleWidth(), bande.ScaleHeight());
    p_.ScaleMode = mode;
}

BandesVersImage::BandesVersImage(int largeur, int hauteur)
    : image_(std::max(1, largeur), std::max(1, hauteur), QImage::Format_RGB32)
{
    image_.fill(Qt::white);
}

void BandesVersImage::CollerBande(const platform::Surface& bande, int32_t x, int32_t y)
{
    QPainter p(&image_);
    p.drawImage(QPoint(x, y), bande.image());
}

void PreparerBande(platform::Surface& Ctrl, int32_t bw, int32_t bh)
{
    Ctrl.DrawMode = platform::DrawModeCopyPen;
    Ctrl.DrawWidth = 1;
    Ctrl.BackColor = 0xFFFFFF;
    Ctrl.resize(bw, bh);
    Ctrl.Cls();
    Ctrl.BoxFilled(0, 0, Ctrl.ScaleWidth(), Ctrl.ScaleHeight(), 0xFFFFFF);
}

void RetournerBande(platform::Surface& Ctrl)
{
    const int w = Ctrl.ScaleWidth(), h = Ctrl.ScaleHeight();
    // A negative source height starting at the last row reads the rows bottom up, which turns the
    // picture over onto itself.
    platform::StretchBlt(Ctrl, 0, 0, w, h, Ctrl, 0, h - 1, w, -h, platform::SRCCOPY);
}

void ReinitialiserImageTravail(platform::Surface& Ctrl)
{
    Ctrl.resize(std::max(1, 10 / platform::twipsPerPixelX()), std::max(1, 10 / platform::twipsPerPixelY()));
    Ctrl.Cls();
}
