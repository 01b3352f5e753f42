// Saving a real board picture (the copper picture of 1,500 components and 4,000 tracks,
// 4000 x 3000 pixels) as the exports save it, each beside its baseline in one run:
// - GIF: the program's save (file, progress and pending events included) against giflib
//   reducing the same picture to the same colours and writing the file, and against the save
//   as it was (whole indexed copy, whole file in memory, then written);
// - BMP: the program's writer against Qt's own BMP writer, and against the whole-file path
//   it replaced.
#include "model/document.h"
#include "output/bmp.h"
#include "output/gif.h"
#include "output/image_typon.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/surface.h"
#include "tests/support/planches_generees.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <gif_lib.h>

namespace {

const QImage& ImageCarte()
{
    static const QImage image = [] {
        Document d;
        essai::Semis semis;
        semis.largeur = 13333;
        semis.hauteur = 10000;
        semis.margeComposants = 600;
        semis.types = { essai::TypeDIL8(false) };
        semis.composants = 1500;
        semis.pistes = 4000;
        semis.margePistes = 500;
        essai::PlancheSemee(d, semis);
        ParametresImageTypon p;
        p.Echelle = 0.3;
        p.ModeGravure = 1;
        p.EpaisseurPM = 40;
        platform::Surface s;
        s.BackColor = 0xFFFFFF;
        s.resize(4000, 3000);
        ImageTypon(s, p, d);
        return s.image().copy();
    }();
    return image;
}

QString Chemin(const char* nom)
{
    static QTemporaryDir dossier;
    return QDir(dossier.path()).filePath(QString::fromLatin1(nom));
}

void BM_GifSauvegarde(benchmark::State& state)
{
    const QImage& image = ImageCarte();
    const QString chemin = Chemin("tavrin.gif");
    int progres = 0;
    for (auto _ : state) {
        GIF g;
        g.Progress = [&](int16_t) { ++progres; };
        if (!g.SaveGIF(image, chemin, false, 0))
            state.SkipWithError("write failed");
    }
    state.counters["octets"] = double(QFileInfo(chemin).size());
}
BENCHMARK(BM_GifSauvegarde)->Unit(benchmark::kMillisecond);

// The save as it was: the indexed copy, the file's bytes, then the file.
void BM_GifSauvegardeEnMemoire(benchmark::State& state)
{
    const QImage& image = ImageCarte();
    const QString chemin = Chemin("memoire.gif");
    for (auto _ : state) {
        const ImageIndexee indexee = IndexerImage(image);
        const QByteArray o = OctetsGIF(indexee, false, IndexTransparent(indexee.Palette, 0),
                                       [](int16_t) { platform::doEvents(); });
        if (!platform::writeBinaryFile(chemin, o))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_GifSauvegardeEnMemoire)->Unit(benchmark::kMillisecond);

// giflib from the same colour indices, writing its file itself.
void BM_GifGiflibFichier(benchmark::State& state)
{
    const QImage& image = ImageCarte();
    const QByteArray chemin = QFile::encodeName(Chemin("giflib.gif"));
    for (auto _ : state) {
        const ImageIndexee indexee = IndexerImage(image);
        int err = 0;
        GifFileType* f = EGifOpenFileName(chemin.constData(), false, &err);
        GifColorType couleurs[256];
        for (int i = 0; i < 256; ++i)
            couleurs[i] = { indexee.Palette[3 * i], indexee.Palette[3 * i + 1], indexee.Palette[3 * i + 2] };
        ColorMapObject* table = GifMakeMapObject(256, couleurs);
        EGifPutScreenDesc(f, indexee.Largeur, indexee.Hauteur, 8, 0, table);
        EGifPutImageDesc(f, 0, 0, indexee.Largeur, indexee.Hauteur, false, nullptr);
        for (int y = 0; y < indexee.Hauteur; ++y)
            EGifPutLine(f, const_cast<GifPixelType*>(indexee.Pixels.data() + size_t(y) * indexee.Largeur),
                        indexee.Largeur);
        EGifCloseFile(f, &err);
        GifFreeMapObject(table);
    }
}
BENCHMARK(BM_GifGiflibFichier)->Unit(benchmark::kMillisecond);

void BM_BmpTavrin(benchmark::State& state)
{
    const QImage& image = ImageCarte();
    const QString chemin = Chemin("tavrin.bmp");
    for (auto _ : state)
        if (!EcrireBMP(chemin, image))
            state.SkipWithError("write failed");
}
BENCHMARK(BM_BmpTavrin)->Unit(benchmark::kMillisecond);

// The whole file's bytes first, then the file.
void BM_BmpEnMemoire(benchmark::State& state)
{
    const QImage& image = ImageCarte();
    const QString chemin = Chemin("memoire.bmp");
    for (auto _ : state)
        if (!platform::writeBinaryFile(chemin, OctetsBMP(image)))
            state.SkipWithError("write failed");
}
BENCHMARK(BM_BmpEnMemoire)->Unit(benchmark::kMillisecond);

void BM_BmpQt(benchmark::State& state)
{
    const QImage& image = ImageCarte();
    const QString chemin = Chemin("qt.bmp");
    for (auto _ : state)
        if (!image.save(chemin, "BMP"))
            state.SkipWithError("write failed");
}
BENCHMARK(BM_BmpQt)->Unit(benchmark::kMillisecond);

} // namespace

#include "bench/principal_hors_ecran.h"
