// Ground-plane walk ("+ PM1") on dense generated boards of 500, 2,000 and 4,000 components
// with 2.5 tracks per component, started from a few selected tracks of a large connected set.
#include "editor/plan_masse.h"

#include "model/etat_vue.h"
#include "tests/support/planches_generees.h"

#include <benchmark/benchmark.h>
#include <map>
#include <random>

namespace {

// Components spread evenly (about 330 x 330 mil each) and tracks of four nodes running
// between them, half on each face: most of each face ends up connected.
std::unique_ptr<Document> PlancheDense(int composants)
{
    auto doc = std::make_unique<Document>();
    const int cote = int(std::min(32000.0, 330.0 * std::sqrt(double(composants))));
    doc->TailleX = doc->TailleY = int16_t(cote);
    std::mt19937 alea(7);
    const auto u = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
    const std::vector<std::shared_ptr<TypeCompo>> types
        = { essai::TypeRangees(QStringLiteral("DIL8"), 8, 1, 60),
            essai::TypeRangees(QStringLiteral("DIL14"), 14, 1, 60),
            essai::TypeDeux(QStringLiteral("Resistances"), QStringLiteral("Resistances"), 400, 1),
            essai::TypeDeux(QStringLiteral("Straps"), QStringLiteral("Straps"), 600, 1) };
    for (int i = 0; i < composants; ++i) {
        auto c = std::make_shared<Composant>();
        c->typec = types[size_t(u(0, 3))];
        c->X = int16_t(u(300, cote - 300));
        c->Y = int16_t(u(300, cote - 300));
        c->SetAngle(int16_t(90 * u(0, 3)));
        c->Face = int16_t(u(0, 5) == 0 ? 3 : 1);
        c->CalcCentreAngle();
        doc->ListeComposants.push_back(c);
    }
    for (int i = 0; i < composants * 5 / 2; ++i) {
        auto p = std::make_shared<Piste>();
        int x = u(0, cote), y = u(0, cote);
        p->AddNoeud(int16_t(x), int16_t(y));
        for (int n = 0; n < 3; ++n) {
            const bool h = u(0, 1) == 0;
            x = std::clamp(x + (h ? u(-800, 800) : 0), 0, cote);
            y = std::clamp(y + (h ? 0 : u(-800, 800)), 0, cote);
            p->AddNoeud(int16_t(x), int16_t(y));
        }
        p->Largeur = int16_t(u(0, 2) == 0 ? 50 : 25);
        p->Face = int16_t(1 + i % 2);
        p->Selected = i % 997 == 0;
        doc->ListePistes.push_back(p);
    }
    return doc;
}

void BM_PlanMasse(benchmark::State& state)
{
    static std::map<int64_t, std::unique_ptr<Document>> planches;
    auto& doc = planches[state.range(0)];
    if (!doc)
        doc = PlancheDense(int(state.range(0)));
    Annulation undo;
    EtatVue Vue;
    for (auto _ : state)
        AppliquerPlanMasse(*doc, undo, Vue, 1, true);
    size_t jointes = 0;
    for (const auto& p : doc->ListePistes)
        jointes += p->EstPlanMasse ? 1 : 0;
    state.counters["pistes_jointes"] = double(jointes);
}
BENCHMARK(BM_PlanMasse)->Unit(benchmark::kMillisecond)->Arg(500)->Arg(2000)->Arg(4000);

} // namespace

BENCHMARK_MAIN();
