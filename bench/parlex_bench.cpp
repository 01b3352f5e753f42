// Parlex's heavy paths on a large language file: reading and writing it, building the list's
// lines, marking duplicates and the complete sort.
#include "parlex/fichier_lng.h"
#include "parlex/grille_entrees.h"
#include "parlex/operations_entrees.h"

#include <benchmark/benchmark.h>

namespace {

// A file of n entries over 200 windows, with texts of a few lines.
FichierEntrees grandFichier(int n)
{
    FichierEntrees f{QStringLiteral("TAVRIN"), QStringLiteral("English"), {}};
    f.Entrees.reserve(n);
    for (int i = 0; i < n; ++i) {
        Entree e;
        e.Categ = int16_t(1 + i % 3);
        e.Feuille = QStringLiteral("Fenetre%1").arg((i * 7919) % 200);
        e.Controle = e.Categ == 3 ? QString() : QStringLiteral("Controle%1").arg(i % 97);
        e.Index = int16_t(e.Categ == 2 ? i % 13 : 0);
        e.Propriete = e.Categ == 3 ? QStringLiteral("Message%1").arg(i) : QStringLiteral("Caption");
        e.Valeur = QStringLiteral("Texte numéro %1,\r\nsur \"deux\" lignes").arg(i);
        f.Entrees.append(e);
    }
    return f;
}

void LectureEcriture(benchmark::State& state)
{
    const QByteArray octets = OctetsFichierEntrees(grandFichier(int(state.range(0))));
    for (auto _ : state) {
        FichierEntrees f;
        AnalyserEntrees(octets, f);
        benchmark::DoNotOptimize(OctetsFichierEntrees(f));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * octets.size() * 2);
}
BENCHMARK(LectureEcriture)->Arg(20000);

void LignesDeLaListe(benchmark::State& state)
{
    const FichierEntrees f = grandFichier(int(state.range(0)));
    GrilleEntrees g;
    g.LargeurListe = 160;
    g.CalculerLargeurs(f.Entrees);
    for (auto _ : state) {
        bool elargi = false;
        for (const Entree& e : f.Entrees)
            benchmark::DoNotOptimize(g.LigneEntree(e, elargi));
    }
}
BENCHMARK(LignesDeLaListe)->Arg(20000);

void Doublons(benchmark::State& state)
{
    FichierEntrees f = grandFichier(int(state.range(0)));
    for (auto _ : state)
        MarquerDoublons(f.Entrees);
}
BENCHMARK(Doublons)->Arg(20000);

void TriComplet(benchmark::State& state)
{
    const FichierEntrees f = grandFichier(int(state.range(0)));
    GrilleEntrees g;
    g.CalculerLargeurs(f.Entrees);
    for (auto _ : state) {
        CollectionEntrees l = f.Entrees;
        QStringList cles;
        for (const Entree& e : l)
            cles << CleTriComplete(e, g);
        TrierEntrees(l, cles);
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(TriComplet)->Arg(20000);

} // namespace

BENCHMARK_MAIN();
