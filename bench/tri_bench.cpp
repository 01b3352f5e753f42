// The shared quicksort on the inputs its callers give it: distinct keys, a few keys repeated
// many times, and one key throughout; and the bill of materials sorted by value on a board
// of 8,000 components that carry a dozen different values. Beside them, on distinct keys,
// the two-way quicksort the shared one replaced (quadratic on equal keys, but the pace to
// keep where every key differs).
#include "language/conversions.h"
#include "output/nomenclature_lignes.h"
#include "platform/codec.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {

// n keys drawn among `distinctes` texts (0: every key different).
QStringList Cles(int n, int distinctes)
{
    std::mt19937 alea(11);
    QStringList cles;
    for (int i = 0; i < n; ++i) {
        const unsigned k = distinctes > 0 ? alea() % unsigned(distinctes) : alea();
        cles << QStringLiteral("Fenetre%1").arg(k);
    }
    return cles;
}

void BM_TriRapide(benchmark::State& state)
{
    const QStringList cles = Cles(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        QStringList l = cles;
        QList<int16_t> index(l.size());
        TriRapide(l, index, 0, int32_t(l.size()) - 1);
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(BM_TriRapide)->Unit(benchmark::kMillisecond)->Args({ 20000, 0 })->Args({ 20000, 12 })->Args({ 20000, 1 });

// The baseline: random pivot moved to the first place, a hole moving between the two scans,
// keys, texts and indices moved together.
void DeuxVoies(QList<QByteArray>& Cles, QStringList& Liste, QList<int16_t>& Index, int32_t Debut, int32_t Fin)
{
    while (Debut < Fin) {
        int32_t p = int32_t(QRandomGenerator::global()->generateDouble() * double(Fin - Debut + 1) + double(Debut));
        if (p > Fin)
            p = Fin;
        const QByteArray pivot = Cles[p];
        const QString textePivot = Liste[p];
        const int16_t indexPivot = Index[p];
        const auto deplacer = [&](int32_t de, int32_t vers) {
            Cles[vers] = Cles[de];
            Liste[vers] = Liste[de];
            Index[vers] = Index[de];
        };
        const auto poserPivot = [&](int32_t vers) {
            Cles[vers] = pivot;
            Liste[vers] = textePivot;
            Index[vers] = indexPivot;
        };
        deplacer(Debut, p);
        int32_t lo = Debut, hi = Fin;
        for (;;) {
            while (Cles[hi] >= pivot) {
                if (--hi <= lo)
                    break;
            }
            if (hi <= lo) {
                poserPivot(lo);
                break;
            }
            deplacer(hi, lo);
            ++lo;
            while (Cles[lo] < pivot) {
                if (++lo >= hi)
                    break;
            }
            if (lo >= hi) {
                lo = hi;
                poserPivot(hi);
                break;
            }
            deplacer(lo, hi);
        }
        if (lo - Debut < Fin - lo) {
            DeuxVoies(Cles, Liste, Index, Debut, lo - 1);
            Debut = lo + 1;
        } else {
            DeuxVoies(Cles, Liste, Index, lo + 1, Fin);
            Fin = lo - 1;
        }
    }
}

void BM_TriDeuxVoies(benchmark::State& state)
{
    const QStringList cles = Cles(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        QStringList l = cles;
        QList<int16_t> index(l.size());
        QList<QByteArray> octets(l.size());
        for (qsizetype k = 0; k < l.size(); ++k)
            octets[k] = platform::toCp1252(l[k]);
        DeuxVoies(octets, l, index, 0, int32_t(l.size()) - 1);
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(BM_TriDeuxVoies)->Unit(benchmark::kMillisecond)->Args({ 20000, 0 });

void BM_NomenclatureParValeur(benchmark::State& state)
{
    const QStringList valeurs { "10k", "1k", "100n", "47u", "LM358", "BC547", "1N4148", "220R", "4k7", "10u", "22p", "NE555" };
    auto type = std::make_shared<TypeCompo>();
    ListeComposantsT liste;
    for (int i = 0; i < state.range(0); ++i) {
        auto c = std::make_shared<Composant>();
        c->typec = type;
        c->Ref = QStringLiteral("U%1").arg(i + 1);
        c->Valeur = valeurs[i % valeurs.size()];
        liste.push_back(c);
    }
    for (auto _ : state)
        TrierNomenclature(liste, 4, false);
}
BENCHMARK(BM_NomenclatureParValeur)->Unit(benchmark::kMillisecond)->Arg(8000);

} // namespace

BENCHMARK_MAIN();
