// The bill of materials' shared-reference check on 8,000 components, one reference in ten
// used twice: the counted check against the pairwise comparison it replaced.
#include "output/nomenclature_lignes.h"
#include "tests/support/references_par_paires.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {

ListeComposantsT Liste(int n)
{
    ListeComposantsT l;
    std::mt19937 alea(3);
    std::uniform_int_distribution<int> double_(0, 9);
    for (int i = 0; i < n; ++i) {
        auto c = std::make_shared<Composant>();
        c->Ref = QStringLiteral("R%1").arg(double_(alea) == 0 && i > 0 ? i - 1 : i);
        l.push_back(c);
    }
    return l;
}

void BM_VerifierReferences(benchmark::State& state)
{
    ListeComposantsT l = Liste(int(state.range(0)));
    for (auto _ : state)
        VerifierReferences(l);
}
BENCHMARK(BM_VerifierReferences)->Unit(benchmark::kMillisecond)->Arg(8000);

void BM_VerifierParPaires(benchmark::State& state)
{
    ListeComposantsT l = Liste(int(state.range(0)));
    for (auto _ : state)
        essai::VerifierReferencesParPaires(l);
}
BENCHMARK(BM_VerifierParPaires)->Unit(benchmark::kMillisecond)->Arg(8000);

} // namespace

#include "bench/principal_hors_ecran.h"
