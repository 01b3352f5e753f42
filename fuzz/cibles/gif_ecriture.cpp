// The GIF writer on generated pictures: the file, decoded by giflib, gives back the
// picture's size, colour table, transparent index and every pixel's colour index. Half of
// the inputs are 32-bit pictures, whose indices must be the colour cube's nearest entries
// and whose save to a file must write the same bytes.
#include "fuzz/cibles.h"

#include "output/gif.h"

#include <gif_lib.h>
#include <cstring>

namespace {

struct Lecture {
    const QByteArray* octets;
    qsizetype pos = 0;
};

int LireMemoire(GifFileType* f, GifByteType* destination, int n)
{
    auto* l = static_cast<Lecture*>(f->UserData);
    const int pris = int(std::min<qsizetype>(n, l->octets->size() - l->pos));
    std::memcpy(destination, l->octets->constData() + l->pos, size_t(pris));
    l->pos += pris;
    return pris;
}

// What giflib reads of the file, or why it refuses it.
QString Comparer(const QByteArray& fichier, const ImageIndexee& image, bool transparent, uint8_t indexTrans)
{
    Lecture l{&fichier};
    int erreur = 0;
    GifFileType* f = DGifOpen(&l, LireMemoire, &erreur);
    if (!f)
        return QStringLiteral("giflib cannot open the file: %1").arg(QString::fromLatin1(GifErrorString(erreur)));
    struct Fermer {
        GifFileType* f;
        ~Fermer() { DGifCloseFile(f, nullptr); }
    } fermer{f};
    if (DGifSlurp(f) != GIF_OK)
        return QStringLiteral("giflib cannot read the file: %1").arg(QString::fromLatin1(GifErrorString(f->Error)));
    if (f->ImageCount != 1)
        return QStringLiteral("the file holds %1 images").arg(f->ImageCount);
    const SavedImage& s = f->SavedImages[0];
    if (f->SWidth != image.Largeur || f->SHeight != image.Hauteur || s.ImageDesc.Width != image.Largeur
        || s.ImageDesc.Height != image.Hauteur || s.ImageDesc.Interlace)
        return QStringLiteral("the file is %1 x %2 for a picture of %3 x %4")
            .arg(s.ImageDesc.Width).arg(s.ImageDesc.Height).arg(image.Largeur).arg(image.Hauteur);
    if (!f->SColorMap || f->SColorMap->ColorCount != 256)
        return QStringLiteral("the file has no table of 256 colours");
    for (int i = 0; i < 256; ++i) {
        const GifColorType& c = f->SColorMap->Colors[i];
        if (c.Red != image.Palette[3 * i] || c.Green != image.Palette[3 * i + 1] || c.Blue != image.Palette[3 * i + 2])
            return QStringLiteral("colour %1 of the table differs").arg(i);
    }
    GraphicsControlBlock gcb;
    const bool aGcb = DGifSavedExtensionToGCB(f, 0, &gcb) == GIF_OK && gcb.TransparentColor != NO_TRANSPARENT_COLOR;
    if (aGcb != transparent || (transparent && gcb.TransparentColor != indexTrans))
        return QStringLiteral("the transparent index is not the one asked for");
    const size_t n = size_t(image.Largeur) * size_t(image.Hauteur);
    for (size_t i = 0; i < n; ++i)
        if (s.RasterBits[i] != image.Pixels[i])
            return QStringLiteral("pixel (%1, %2) reads as index %3, not %4")
                .arg(i % size_t(image.Largeur)).arg(i / size_t(image.Largeur)).arg(s.RasterBits[i]).arg(image.Pixels[i]);
    return {};
}

} // namespace

CIBLE_FUZZ(gif_ecriture)
{
    fuzz::Tirage t(octets);
    const bool rgb = t.Booleen();
    const bool transparent = t.Booleen();
    uint8_t indexTrans = t.Octet();
    // Up to 300 wide, so that a row fills the coder's table and clears it.
    const int largeur = int(t.Entier(1, 300));
    const int hauteur = int(t.Entier(1, 40));
    ImageIndexee image;
    if (rgb) {
        QImage source(largeur, hauteur, QImage::Format_RGB32);
        for (int y = 0; y < hauteur; ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(source.scanLine(y));
            for (int x = 0; x < largeur; ++x) {
                const int r = t.Octet(), g = t.Octet();
                ligne[x] = qRgb(r, g, t.Octet());
            }
        }
        image = IndexerImage(source);
        if (image.Palette != PaletteCube())
            return QStringLiteral("a 32-bit picture does not get the colour cube's table");
        for (int y = 0; y < hauteur; ++y) {
            const auto* ligne = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            for (int x = 0; x < largeur; ++x) {
                const QRgb c = ligne[x];
                if (image.Pixels[size_t(y) * size_t(largeur) + size_t(x)]
                    != IndexCubeCouleur(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16))
                    return QStringLiteral("pixel (%1, %2) is not given the nearest colour of the cube").arg(x).arg(y);
            }
        }
        // The save writes the picture row by row as it reads it: the same file as the
        // picture's indices coded whole. One input in eight goes through a file, which
        // costs more than the coding.
        const int32_t couleurTrans = int32_t(t.Entier(0, 0xFFFFFF));
        if (t.Octet() % 8 == 0) {
            const QString chemin = fuzz::EcrireFichier(QStringLiteral("image.gif"), QByteArray());
            GIF g;
            if (!g.SaveGIF(source, chemin, transparent, couleurTrans))
                return QStringLiteral("the save of a %1 x %2 picture failed: %3").arg(largeur).arg(hauteur).arg(g.Erreur());
            indexTrans = IndexTransparent(image.Palette, couleurTrans);
            const QByteArray fichier = fuzz::LireOctets(chemin);
            const QByteArray attendu = OctetsGIF(image, transparent, indexTrans);
            if (fichier != attendu)
                return fuzz::Difference(QStringLiteral("the saved file"), attendu, fichier);
            return Comparer(fichier, image, transparent, indexTrans);
        }
    } else {
        // Few colours make long runs, many make a table that fills quickly.
        const int couleurs = int(t.Entier(1, 256));
        image.Largeur = largeur;
        image.Hauteur = hauteur;
        for (int i = 0; i < 3 * couleurs; ++i)
            image.Palette[size_t(i)] = t.Octet();
        image.Pixels.resize(size_t(largeur) * size_t(hauteur));
        for (uint8_t& p : image.Pixels)
            p = uint8_t(t.Octet() % couleurs);
    }
    return Comparer(OctetsGIF(image, transparent, indexTrans), image, transparent, indexTrans);
}
