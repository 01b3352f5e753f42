#pragma once
// A picture handed to a writer row by row, in the order the writer needs them: the rows of an
// image held whole, or those of a picture recorded on a surface and drawn a band at a time,
// so that a large picture never stands whole in memory.
#include <QImage>
#include <cstdint>

namespace platform { class Surface; }

class LignesImage {
public:
    virtual ~LignesImage() = default;
    int32_t Largeur() const { return largeur_; }
    int32_t Hauteur() const { return hauteur_; }
    // Row y (0 at the top) as RGB32 pixels, valid until the next call; nullptr when it
    // cannot be had.
    virtual const QRgb* Ligne(int32_t y) = 0;

protected:
    int32_t largeur_ = 0, hauteur_ = 0;
};

// The rows of an image, converted to RGB32 first when it is in another format (ARGB32 read as
// it stands, its alpha ignored, when ArgbTelQuel).
class LignesQImage : public LignesImage {
public:
    explicit LignesQImage(const QImage& image, bool ArgbTelQuel = false);
    const QRgb* Ligne(int32_t y) override;

private:
    QImage image_;
};

// The rows of a picture recorded on a surface (platform::Surface::beginRecording), drawn in
// bands of HauteurBande rows from the top, each when one of its rows is first asked for: rows
// asked from the top down, or from the bottom up, draw every band once.
class LignesEnBandes : public LignesImage {
public:
    LignesEnBandes(const platform::Surface& Enregistree, int32_t HauteurBande);
    // False when there is no memory for a band, or the recording cannot be drawn.
    bool Pret() const { return pret_; }
    const QRgb* Ligne(int32_t y) override;

private:
    const platform::Surface& surface_;
    int32_t bande_ = 1;
    int32_t debut_ = -1, fin_ = -1; // rows held
    QImage rangs_;
    bool pret_ = false;
};

// Rows of a band for a picture Largeur pixels wide: 4 MB of pixels, at least one row.
int32_t HauteurBandeImage(int32_t Largeur);
