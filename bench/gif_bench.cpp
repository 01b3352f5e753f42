// The GIF writer against giflib on the same 4000 x 3000 board picture, in one run: both
// start from the same RGB picture and reduce it to the same 256 colours, then code it.
#include "output/gif.h"
#include "platform/surface.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <random>

namespace {

// A board as the image exports draw it: margins, board, grid points, many tracks and pads.
const QImage& ImagePlanche()
{
    // Built on the first call and kept for the run, so both benchmarks code the very same picture
    // and its drawing time stays out of their loops.
    static const QImage image = [] {
        platform::Surface s(4000, 3000);
        s.BoxFilled(0, 0, 3999, 2999, 0x606060);
        s.BoxFilled(100, 100, 3899, 2899, 0x004000);
        for (int x = 100; x < 3900; x += 24)
            for (int y = 100; y < 2900; y += 24)
                s.PSet(x, y, 0xC0C0C0);
        // A fixed seed gives the same tracks and pads on every run, so times and byte counts
        // compare across runs.
        std::mt19937 alea(7);
        std::uniform_int_distribution<int> px(150, 3850), py(150, 2850), pas(-300, 300);
        // 3,000 tracks of three segments each: every step moves up to 300 pixels each way and is
        // clamped to the board, width 12 on every third track (i = 0, 3, 6…) and 6 otherwise, red
        // and blue in turn.
        for (int i = 0; i < 3000; ++i) {
            s.DrawWidth = int16_t(i % 3 ? 6 : 12);
            const int32_t c = i % 2 ? 0x0000FF : 0xFF0000;
            int x = px(alea), y = py(alea);
            for (int n = 0; n < 3; ++n) {
                const int x2 = std::clamp(x + pas(alea), 150, 3850), y2 = std::clamp(y + pas(alea), 150, 2850);
                s.Line(x, y, x2, y2, c);
                x = x2;
                y = y2;
            }
        }
        s.DrawWidth = 1;
        s.FillStyle = platform::FillStyleSolid;
        // 8,000 filled pads of radius 9 scattered over the board.
        for (int i = 0; i < 8000; ++i) {
            s.FillColor = 0x00C0C0;
            s.Circle(px(alea), py(alea), 9, 0x00C0C0);
            s.FillColor = 0xFFFFFF;
        }
        return s.image();
    }();
    return image;
}

// giflib's output callback: the bytes go to the QByteArray passed as user data to EGifOpen, and
// returning n reports them all written.
int EcrireMemoire(GifFileType* f, const GifByteType* octets, int n)
{
    static_cast<QByteArray*>(f->UserData)->append(reinterpret_cast<const char*>(octets), n);
    return n;
}

// The 256 palette entries are read as packed RGB triples (entry i at 3i), and each row of pixels
// starts at y × Largeur.
QByteArray GifParGiflib(const ImageIndexee& image)
{
    QByteArray sortie;
    int err = 0;
    GifFileType* f = EGifOpen(&sortie, EcrireMemoire, &err);
    GifColorType couleurs[256];
    for (int i = 0; i < 256; ++i)
        couleurs[i] = { image.Palette[3 * i], image.Palette[3 * i + 1], image.Palette[3 * i + 2] };
    ColorMapObject* table = GifMakeMapObject(256, couleurs);
    EGifPutScreenDesc(f, image.Largeur, image.Hauteur, 8, 0, table);
    EGifPutImageDesc(f, 0, 0, image.Largeur, image.Hauteur, false, nullptr);
    for (int y = 0; y < image.Hauteur; ++y)
        EGifPutLine(f, const_cast<GifPixelType*>(image.Pixels.data() + size_t(y) * image.Largeur), image.Largeur);
    // Closing writes the last codes and the trailer into sortie, before the colour map is freed.
    EGifCloseFile(f, &err);
    GifFreeMapObject(table);
    return sortie;
}

void BM_GifTavrin(benchmark::State& state)
{
    const QImage& image = ImagePlanche();
    size_t taille = 0;
    for (auto _ : state) {
        // The indexing is timed in both benchmarks, so each figure covers reduction and coding
        // alike.
        const QByteArray o = OctetsGIF(IndexerImage(image), false, 0);
        taille = size_t(o.size());
        benchmark::DoNotOptimize(o.constData());
    }
    // The last iteration's size, to compare the two writers' output.
    state.counters["octets"] = double(taille);
}
BENCHMARK(BM_GifTavrin)->Unit(benchmark::kMillisecond);

void BM_GifGiflib(benchmark::State& state)
{
    const QImage& image = ImagePlanche();
    size_t taille = 0;
    for (auto _ : state) {
        const QByteArray o = GifParGiflib(IndexerImage(image));
        taille = size_t(o.size());
        benchmark::DoNotOptimize(o.constData());
    }
    state.counters["octets"] = double(taille);
}
BENCHMARK(BM_GifGiflib)->Unit(benchmark::kMillisecond);

} // namespace

#include "bench/principal_hors_ecran.h"
