// Full repaint of a large board on the main window's canvas at zoom 1 in a 1600 x 1000
// canvas: 500 to 4,000 components with 2.5 tracks per component, spread at the same density.
#include "editor/tavrin.h"

#include "platform/surface.h"
#include "tests/support/planches_generees.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <map>
#include <memory>

namespace {

class GrandePlanche {
public:
    explicit GrandePlanche(int composants = 2000)
    {
        fenetre.ImagePCB->setGeometry(0, 0, 1600, 1000);
        const double echelle = std::sqrt(composants / 2000.0);
        essai::Semis s;
        s.largeur = int16_t(14000 * echelle);
        s.hauteur = int16_t(9000 * echelle);
        s.types = { essai::TypeResistance(), essai::TypeDIL8() };
        s.composants = composants;
        s.tourner = true;
        s.faces = 4;
        s.libelles = true;
        s.pistes = composants * 5 / 2;
        essai::PlancheSemee(fenetre.Doc, s);
        fenetre.ImageADJ();
    }

    Tavrin fenetre;
};

void BM_DessGrandePlanche(benchmark::State& state)
{
    static GrandePlanche planche;
    for (auto _ : state) {
        planche.fenetre.Dess();
        benchmark::DoNotOptimize(planche.fenetre.ImagePCB->surface().image().constBits());
    }
}
BENCHMARK(BM_DessGrandePlanche)->Unit(benchmark::kMillisecond);

void BM_DessPlanche(benchmark::State& state)
{
    static std::map<int64_t, std::unique_ptr<GrandePlanche>> planches;
    auto& planche = planches[state.range(0)];
    if (!planche)
        planche = std::make_unique<GrandePlanche>(int(state.range(0)));
    for (auto _ : state) {
        planche->fenetre.Dess();
        benchmark::DoNotOptimize(planche->fenetre.ImagePCB->surface().image().constBits());
    }
}
BENCHMARK(BM_DessPlanche)->Unit(benchmark::kMillisecond)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000);

// The repaint of 2,000 components drawn figure by figure on one thread (argument 1), then in
// horizontal bands on 2, 4 and 8 threads: the same picture, in less time where the cores are
// free. The wall time is the figure to read (the CPU time counts the calling thread only).
void BM_DessBandes(benchmark::State& state)
{
    static GrandePlanche planche;
    platform::Surface& S = planche.fenetre.ImagePCB->surface();
    S.bandThreads = int(state.range(0));
    for (auto _ : state) {
        planche.fenetre.Dess();
        benchmark::DoNotOptimize(S.image().constBits());
    }
    S.bandThreads = 0;
}
BENCHMARK(BM_DessBandes)->Unit(benchmark::kMillisecond)->UseRealTime()->Arg(1)->Arg(2)->Arg(4)->Arg(8);

// The same repaint with only some layers shown (bits: 1 copper 1, 2 copper 2, 4 solids,
// 8 texts), to see where the time goes: 0 is the board, its grid and the canvas flip alone.
void BM_DessParCalques(benchmark::State& state)
{
    static GrandePlanche planche;
    auto& v = planche.fenetre.Vue;
    const int m = int(state.range(0));
    v.LayersVisibles = { (m & 1) != 0, (m & 2) != 0, (m & 4) != 0, (m & 8) != 0 };
    for (auto _ : state)
        planche.fenetre.Dess();
    v.LayersVisibles = { true, true, true, true };
}
BENCHMARK(BM_DessParCalques)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(3)->Arg(4)->Arg(8);

// A ghost that follows the pointer over the shown canvas: the ghost drawn in the inverting
// pen is taken off at its old place and drawn at the new one, then the window shows the
// change (events processed, the canvas repainted). Argument: components on the board (0 for
// an empty board).
void BM_DeplacementFantome(benchmark::State& state)
{
    static std::map<int64_t, std::unique_ptr<GrandePlanche>> planches;
    auto& planche = planches[state.range(0)];
    if (!planche) {
        planche = std::make_unique<GrandePlanche>(int(state.range(0)));
        planche->fenetre.show();
        planche->fenetre.Dess();
        QApplication::processEvents();
    }
    platform::PictureBox& canevas = *planche->fenetre.ImagePCB;
    platform::Surface& S = canevas.surface();
    const auto fantome = [&S](int x, int y) {
        S.DrawMode = platform::DrawModeNotXorPen;
        S.DrawWidth = 1;
        S.FillStyle = platform::FillStyleTransparent;
        S.Box(x - 40, y - 25, x + 40, y + 25, 0);
        S.Circle(x - 30, y, 8, 0);
        S.Circle(x + 30, y, 8, 0);
    };
    int x = 400, y = 300;
    fantome(x, y);
    for (auto _ : state) {
        fantome(x, y);
        x = 400 + (x - 399) % 600;
        y = 300 + (y - 299) % 300;
        fantome(x, y);
        QApplication::processEvents();
    }
    fantome(x, y);
    QApplication::processEvents();
}
BENCHMARK(BM_DeplacementFantome)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(2000);

} // namespace

#include "bench/principal_hors_ecran.h"
