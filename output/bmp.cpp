#include "output/bmp.h"

#include <cstdint>

namespace {

void Ajouter16(QByteArray& o, uint32_t v)
{
    o.append(char(v & 0xFF));
    o.append(char((v >> 8) & 0xFF));
}

void Ajouter32(QByteArray& o, uint32_t v)
{
    Ajouter16(o, v & 0xFFFF);
    Ajouter16(o, v >> 16);
}

} // namespace

QByteArray OctetsBMP(const QImage& image)
{
    const QImage src = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    const uint32_t w = uint32_t(src.width()), h = uint32_t(src.height());
    const uint32_t ligne = (3 * w + 3) & ~3u;
    const uint32_t donnees = ligne * h;
    QByteArray o;
    o.reserve(qsizetype(54 + donnees));
    // file header
    o.append("BM");
    Ajouter32(o, 54 + donnees);
    Ajouter32(o, 0);
    Ajouter32(o, 54);
    // information header: no compression, no resolution given, no colour table
    Ajouter32(o, 40);
    Ajouter32(o, w);
    Ajouter32(o, h);
    Ajouter16(o, 1);
    Ajouter16(o, 24);
    Ajouter32(o, 0);
    Ajouter32(o, donnees);
    Ajouter32(o, 0);
    Ajouter32(o, 0);
    Ajouter32(o, 0);
    Ajouter32(o, 0);
    const qsizetype debut = o.size();
    o.resize(debut + qsizetype(donnees));
    auto* p = reinterpret_cast<uint8_t*>(o.data() + debut);
    for (uint32_t y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(int(h - 1 - y)));
        uint8_t* d = p + size_t(y) * ligne;
        for (uint32_t x = 0; x < w; ++x) {
            *d++ = uint8_t(qBlue(s[x]));
            *d++ = uint8_t(qGreen(s[x]));
            *d++ = uint8_t(qRed(s[x]));
        }
        for (uint32_t k = 3 * w; k < ligne; ++k)
            *d++ = 0;
    }
    return o;
}
