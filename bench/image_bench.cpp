// The picture exports on a large board: the copper-layer picture in its three engraving
// modes, the machining picture with its cropping, and the placement picture, each about
// 4000 x 3000 pixels; then the BMP bytes of such a picture.
#include "model/document.h"
#include "output/bmp.h"
#include "output/image_implantation.h"
#include "output/image_typon.h"
#include "platform/surface.h"
#include "tests/support/planches_generees.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const Document& GrandePlanche()
{
    static const Document doc = [] {
        Document d;
        essai::Semis s;
        s.largeur = 14000;
        s.hauteur = 10000;
        s.margeComposants = 600;
        s.types = { essai::TypeDIL8(false) };
        s.composants = 1500;
        s.pistes = 4000;
        s.margePistes = 500;
        s.planMasseChaque = 7;
        essai::PlancheSemee(d, s);
        return d;
    }();
    return doc;
}

constexpr double Echelle = 0.3; // 4200 x 3000 pixels

void BM_ImageTypon(benchmark::State& state)
{
    const Document& d = GrandePlanche();
    ParametresImageTypon p;
    p.Echelle = Echelle;
    p.ModeGravure = int16_t(state.range(0));
    p.EpaisseurPM = 40;
    platform::Surface s;
    for (auto _ : state) {
        s.resize(4200, 3000);
        s.BackColor = 0xFFFFFF;
        s.Cls();
        ImageTypon(s, p, d);
        benchmark::DoNotOptimize(s.image().constBits());
    }
}
BENCHMARK(BM_ImageTypon)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(2)->Arg(3);

void BM_ImageTyponCNC(benchmark::State& state)
{
    const Document& d = GrandePlanche();
    ParametresImageCNC p;
    p.Echelle = Echelle;
    p.AvecPlanMasse = state.range(0) != 0;
    p.EpaisseurPM = 20;
    p.Decoupe = true;
    const auto couleurs = CouleursParDefaut();
    platform::Surface s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ImageTyponCNC(s, p, d, couleurs));
    }
}
BENCHMARK(BM_ImageTyponCNC)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

void BM_ImageImplantation(benchmark::State& state)
{
    const Document& d = GrandePlanche();
    EtatVue vue;
    ParametresImplantation p;
    p.EchelleImpl = float(Echelle);
    p.Grille = false;
    platform::Surface s;
    for (auto _ : state) {
        s.resize(4200, 3000);
        ImageImplantation(nullptr, s, p, d, vue);
        benchmark::DoNotOptimize(s.image().constBits());
    }
}
BENCHMARK(BM_ImageImplantation)->Unit(benchmark::kMillisecond);

void BM_OctetsBMP(benchmark::State& state)
{
    platform::Surface s(4200, 3000);
    for (auto _ : state)
        benchmark::DoNotOptimize(OctetsBMP(s.image()).constData());
}
BENCHMARK(BM_OctetsBMP)->Unit(benchmark::kMillisecond);

} // namespace

#include "bench/principal_hors_ecran.h"
