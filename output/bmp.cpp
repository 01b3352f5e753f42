/*
 * Encodes pictures as 24-bit BMP. Entete builds the 54-byte header, LongueurLigne the padded row
 * length, and LigneBGR turns one RGB32 row into padded blue, green, red bytes. OctetsBMP fills one
 * array in memory. The row-source EcrireBMP writes the header and then packets of rows from the
 * bottom up, so the whole file is never held at once.
 */
#include "output/bmp.h"

#include "platform/file_chunks.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// This is the 14-byte file header plus the 40-byte information header; the pixel data starts right
// after it.
constexpr uint32_t TailleEntete = 54;

void Poser16(char*& o, uint32_t v)
{
    qToLittleEndian(uint16_t(v), o);
    o += 2;
}

void Poser32(char*& o, uint32_t v)
{
    qToLittleEndian(v, o);
    o += 4;
}

std::array<char, TailleEntete> Entete(uint32_t w, uint32_t h, uint32_t donnees)
{
    std::array<char, TailleEntete> e {};
    char* o = e.data();
    // file header
    *o++ = 'B';
    *o++ = 'M';
    // The file size comes first, then two reserved 16-bit words written as one zero, then the
    // offset of the pixel data.
    Poser32(o, TailleEntete + donnees);
    Poser32(o, 0);
    Poser32(o, TailleEntete);
    // information header: no compression, no resolution given, no colour table
    Poser32(o, 40);
    Poser32(o, w);
    // A positive height means rows are stored bottom up, which is why both writers start from the
    // picture's last row.
    Poser32(o, h);
    Poser16(o, 1);
    Poser16(o, 24);
    Poser32(o, 0);
    Poser32(o, donnees);
    Poser32(o, 0);
    Poser32(o, 0);
    Poser32(o, 0);
    Poser32(o, 0);
    return e;
}

// Three bytes per pixel, rounded up to a multiple of 4. For example, width 5 gives 15 bytes, which
// rounds to 16.
uint32_t LongueurLigne(uint32_t w) { return (3 * w + 3) & ~3u; }

// One row of RGB32 pixels as blue, green, red bytes, zeros up to the padded length.
void LigneBGR(const QRgb* s, uint32_t w, uint8_t* d, uint32_t ligne)
{
    uint32_t x = 0;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // Four pixels (B G R A in memory) make three words of B G R bytes.
    for (; x + 4 <= w; x += 4, d += 12) {
        const uint32_t p0 = s[x], p1 = s[x + 1], p2 = s[x + 2], p3 = s[x + 3];
        // Seen as little-endian bytes, the first word is B0 G0 R0 B1, the second is G1 R1 B2 G2,
        // and the third is R2 B3 G3 R3. Each pixel's alpha byte is dropped.
        const uint32_t m[3] = { (p0 & 0xFFFFFFu) | (p1 << 24), ((p1 >> 8) & 0xFFFFu) | (p2 << 16),
                                ((p2 >> 16) & 0xFFu) | (p3 << 8) };
        std::memcpy(d, m, 12);
    }
#endif
    // This handles the last one to three pixels, or every pixel on a big-endian host, one byte at
    // a time.
    for (; x < w; ++x) {
        *d++ = uint8_t(qBlue(s[x]));
        *d++ = uint8_t(qGreen(s[x]));
        *d++ = uint8_t(qRed(s[x]));
    }
    // The padding is zeroed here because the output array of OctetsBMP is allocated uninitialised.
    for (uint32_t k = 3 * w; k < ligne; ++k)
        *d++ = 0;
}

QImage EnRGB32(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QByteArray OctetsBMP(const QImage& image)
{
    const QImage src = EnRGB32(image);
    const uint32_t w = uint32_t(src.width()), h = uint32_t(src.height());
    const uint32_t ligne = LongueurLigne(w);
    const uint32_t donnees = ligne * h;
    QByteArray o(qsizetype(TailleEntete + donnees), Qt::Uninitialized);
    const auto e = Entete(w, h, donnees);
    std::memcpy(o.data(), e.data(), e.size());
    auto* p = reinterpret_cast<uint8_t*>(o.data() + TailleEntete);
    // Output row y is source row h-1-y, so the picture's bottom row is written first.
    for (uint32_t y = 0; y < h; ++y)
        LigneBGR(reinterpret_cast<const QRgb*>(src.constScanLine(int(h - 1 - y))), w, p + size_t(y) * ligne, ligne);
    return o;
}

bool EcrireBMP(const QString& Chemin, const QImage& image, QString* Erreur)
{
    // The QImage is wrapped as a row source so both overloads share the streaming writer.
    LignesQImage lignes(image);
    return EcrireBMP(Chemin, lignes, Erreur);
}

bool EcrireBMP(const QString& Chemin, LignesImage& image, QString* Erreur)
{
    const uint32_t w = uint32_t(image.Largeur()), h = uint32_t(image.Hauteur());
    const uint32_t ligne = LongueurLigne(w);
    return platform::writeBinaryFileInPieces(
        Chemin,
        [&](const platform::PieceWriter& ecrire) {
            const auto e = Entete(w, h, ligne * h);
            if (!ecrire(e.data(), e.size()))
                return false;
            // Rows go out a few hundred kilobytes at a time, through one small buffer.
            const uint32_t parPaquet = std::max<uint32_t>(1, (256u << 10) / std::max<uint32_t>(ligne, 1));
            // The buffer holds no more rows than the picture has, but at least one, even for a
            // zero-height picture.
            std::vector<uint8_t> paquet(size_t(ligne) * std::min(parPaquet, std::max<uint32_t>(h, 1)));
            for (uint32_t y = 0; y < h;) {
                const uint32_t n = std::min(parPaquet, h - y);
                for (uint32_t k = 0; k < n; ++k, ++y) {
                    const QRgb* rangee = image.Ligne(int32_t(h - 1 - y));
                    // A row the source cannot give ends the write as a failure.
                    if (!rangee)
                        return false;
                    LigneBGR(rangee, w, paquet.data() + size_t(k) * ligne, ligne);
                }
                // Only the n rows filled this time are written, so the last packet may be shorter.
                if (!ecrire(reinterpret_cast<const char*>(paquet.data()), qint64(n) * ligne))
                    return false;
            }
            return true;
        },
        Erreur);
}
