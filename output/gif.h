#pragma once
// The program's GIF writer: one image, one global table of 256 colours, no interlacing, and
// an LZW coder whose codes are always 9 bits wide. Each row is coded as its own run (the
// table is cleared at the start of every row and whenever it holds 253 strings), so a
// decoder never leaves 9-bit codes.
//
// Pictures of any other depth are reduced to the 125 colours of a cube (levels 0, 64, 128,
// 192 and 255 of red, green and blue; entry 25 b + 5 g + r, red fastest; entries 125 to 255
// black), each pixel taking the nearest colour. An 8-bit indexed picture keeps its own
// colours.
#include "output/lignes_image.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// A picture as one colour index per pixel, rows from the top, `Largeur` bytes to a row.
struct ImageIndexee {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
    std::vector<uint8_t> Pixels;
    // 256 entries of red, green, blue, in file order.
    std::array<uint8_t, 768> Palette {};
};

// The index of the colour cube nearest to a 0x00BBGGRR colour (an equal distance goes to
// the lower level).
uint8_t IndexCubeCouleur(int32_t Couleur);
// The colour table of the cube, in file order.
std::array<uint8_t, 768> PaletteCube();
// The picture as colour indices: an 8-bit indexed image with its own table (padded with
// black), any other against the colour cube.
ImageIndexee IndexerImage(const QImage& pic);
// The first entry of the table whose colour (red + 256 green + 65536 blue) is TransColor,
// or 0 when none is.
uint8_t IndexTransparent(const std::array<uint8_t, 768>& Palette, int32_t TransColor);

// The GIF file's bytes: "GIF89a" with a graphic control extension naming the transparent
// index when UseTrans is true, else "GIF87a". Progress receives the percentage of rows coded
// after every tenth row. The picture must be at most 32767 pixels wide and high.
QByteArray OctetsGIF(const ImageIndexee& Image, bool UseTrans, uint8_t IndexTrans,
                     const std::function<void(int16_t)>& Progress = {});

enum class EchecGIF { Aucun, TropGrande, Ecriture };

// The encoder object of a window: its events are raised into the window's handlers.
class GIF {
public:
    // Percentage of rows coded, after every tenth row; pending window messages run after it.
    std::function<void(int16_t)> Progress;
    // The file is written and the object is free again.
    std::function<void()> Finish;

    // Writes pic to sFileName, replacing a file of that name. False when the object is busy
    // (nothing touched, no event), and also when the picture is too large for the format's
    // 16-bit sizes or the file could not be written: Echec() then says which, no file is
    // left half written and Finish is not raised.
    bool SaveGIF(const QImage& pic, const QString& sFileName, bool UseTrans, int32_t TransColor);
    // The same for a picture given row by row, read from the top down once.
    bool SaveGIF(LignesImage& pic, const QString& sFileName, bool UseTrans, int32_t TransColor);

    bool Occupe() const { return Occupe_; }
    // Why the last call failed (Aucun after a success or a refusal because busy), and the
    // system's reason for a failed write.
    EchecGIF Echec() const { return Echec_; }
    const QString& Erreur() const { return Erreur_; }

    // Largest width and height the format's signed 16-bit fields carry.
    static constexpr int32_t TailleMax = 32767;

private:
    // Codes the rows of colour indices that source gives, from the top down.
    bool Enregistrer(int32_t W, int32_t H, const std::array<uint8_t, 768>& Palette,
                     const std::function<const uint8_t*(int32_t)>& source, const QString& sFileName, bool UseTrans,
                     int32_t TransColor);
    bool Occupe_ = false;
    EchecGIF Echec_ = EchecGIF::Aucun;
    QString Erreur_;
};
