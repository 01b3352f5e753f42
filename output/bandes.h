#pragma once
// The band engine of the printed outputs. A page image at printer resolution can be far larger
// than a picture should be, so it is cut into screen-sized bands: each band is drawn into one
// work picture and copied onto its place on the page. The copper-layer and placement printers
// share it; any band size gives the same page.
#include <QImage>
#include <cstdint>
#include <functional>

namespace platform {
class Printer;
class Surface;
}

// The size of one band in pixels: the screen's size by default.
struct TailleBande {
    int32_t W = 1024;
    int32_t H = 768;
};
TailleBande TailleBandeEcran();

// How an image of LX x LY pixels is cut: columns 0..NC, rows 0..NR, each W x H pixels except
// the last column (LX mod W wide) and the last row (LY mod H high).
struct GrilleBandes {
    int32_t LX = 0;
    int32_t LY = 0;
    int32_t W = 1;
    int32_t H = 1;
    int32_t NC = 0;
    int32_t NR = 0;

    GrilleBandes(int32_t lx, int32_t ly, TailleBande bande);
    int32_t Largeur(int32_t c) const { return c < NC ? W : LX % W; }
    int32_t Hauteur(int32_t r) const { return r < NR ? H : LY % H; }
    // Visits every band that holds pixels, column by column and within a column row by row;
    // bands of zero width or height hold nothing and are not visited.
    void Parcourir(const std::function<void(int32_t c, int32_t r, int32_t bw, int32_t bh)>& f) const;
};

// Where finished bands go.
class DestinationBandes {
public:
    virtual ~DestinationBandes() = default;
    // Copies the band with its top-left corner at (x, y) of the page, one band pixel per page
    // pixel.
    virtual void CollerBande(const platform::Surface& bande, int32_t x, int32_t y) = 0;
};

// The current page of a printer whose scale is in pixels.
class BandesVersImprimante : public DestinationBandes {
public:
    explicit BandesVersImprimante(platform::Printer& p) : p_(p) {}
    void CollerBande(const platform::Surface& bande, int32_t x, int32_t y) override;

private:
    platform::Printer& p_;
};

// An image standing for the page (white where nothing was copied); bands falling outside it
// are clipped as the printer clips them.
class BandesVersImage : public DestinationBandes {
public:
    BandesVersImage(int largeur, int hauteur);
    void CollerBande(const platform::Surface& bande, int32_t x, int32_t y) override;
    const QImage& Image() const { return image_; }

private:
    QImage image_;
};

// Sizes the work picture to one band and clears it to white, in the copy pen.
void PreparerBande(platform::Surface& Ctrl, int32_t bw, int32_t bh);
// Turns the work picture upside down in place.
void RetournerBande(platform::Surface& Ctrl);
// Gives the work picture back its memory: 10 x 10 twips, cleared.
void ReinitialiserImageTravail(platform::Surface& Ctrl);
