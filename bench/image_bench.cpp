// The picture exports on a large board: the copper-layer picture in its three engraving
// modes, the machining picture with its cropping, and the placement picture, each about
// 4000 x 3000 pixels; then the BMP bytes of such a picture.
#include "model/document.h"
#include "output/bmp.h"
#include "output/image_implantation.h"
#include "output/image_typon.h"
#include "platform/surface.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {

const Document& GrandePlanche()
{
    static const Document doc = [] {
        Document d;
        d.TailleX = 14000;
        d.TailleY = 10000;
        auto t = std::make_shared<TypeCompo>();
        t->ID = QStringLiteral("DIL8");
        t->Categ = QStringLiteral("Circuits");
        for (int16_t i = 0; i < 4; ++i) {
            t->AddPastille(int16_t(-150 + 100 * i), 150, 1, 60, 30);
            t->AddPastille(int16_t(-150 + 100 * i), -150, 1, 60, 30);
        }
        std::mt19937 alea(42);
        std::uniform_int_distribution<int> x(600, 13400), y(600, 9400), pas(-600, 600);
        for (int i = 0; i < 1500; ++i) {
            auto c = std::make_shared<Composant>();
            c->typec = t;
            c->X = int16_t(x(alea));
            c->Y = int16_t(y(alea));
            c->Face = 1;
            c->CalcCentreAngle();
            d.ListeComposants.push_back(c);
        }
        for (int i = 0; i < 4000; ++i) {
            auto p = std::make_shared<Piste>();
            int16_t px = int16_t(x(alea)), py = int16_t(y(alea));
            p->AddNoeud(px, py);
            for (int n = 0; n < 3; ++n) {
                px = int16_t(std::clamp(px + pas(alea), 500, 13500));
                py = int16_t(std::clamp(py + pas(alea), 500, 9500));
                p->AddNoeud(px, py);
            }
            p->Largeur = int16_t(i % 3 ? 25 : 50);
            p->Face = int16_t(1 + i % 2);
            p->EstPlanMasse = i % 7 == 0;
            d.ListePistes.push_back(p);
        }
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
