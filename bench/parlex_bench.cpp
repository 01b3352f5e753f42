// Parlex's heavy paths on a large language file: reading and writing it, building the list's
// lines, refilling the main window's list, marking duplicates and the two sorts.
#include "parlex/createur.h"
#include "parlex/fichier_lng.h"
#include "parlex/grille_entrees.h"
#include "parlex/operations_entrees.h"

#include <QApplication>
#include <QListWidget>
#include <benchmark/benchmark.h>

namespace {

// A file of n entries over 200 windows (or all in one), with texts of a few lines.
FichierEntrees grandFichier(int n, bool uneFenetre = false)
{
    FichierEntrees f{QStringLiteral("TAVRIN"), QStringLiteral("English"), {}};
    f.Entrees.reserve(n);
    for (int i = 0; i < n; ++i) {
        Entree e;
        e.Categ = int16_t(1 + i % 3);
        e.Feuille = QStringLiteral("Fenetre%1").arg(uneFenetre ? 0 : (i * 7919) % 200);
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

// The sort by window of a file whose entries all belong to one window: every key is equal.
void TriParFenetreUnique(benchmark::State& state)
{
    const FichierEntrees f = grandFichier(int(state.range(0)), true);
    for (auto _ : state) {
        CollectionEntrees l = f.Entrees;
        QStringList cles;
        for (const Entree& e : l)
            cles << CleTriFenetre(e);
        TrierEntrees(l, cles);
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(TriParFenetreUnique)->Unit(benchmark::kMillisecond)->Arg(2500)->Arg(20000);

// The main window's list refilled with every line and laid out, as after an open, a sort or
// the duplicate search.
void RemplirListe(benchmark::State& state)
{
    static Createur* fenetre = [] {
        auto* c = new Createur;
        c->show();
        return c;
    }();
    fenetre->ListeEntrees = grandFichier(int(state.range(0))).Entrees;
    fenetre->CalculerLargeurs();
    for (auto _ : state) {
        fenetre->RemplirListe();
        // The list lays its rows out before it next paints.
        fenetre->ListeNom->doItemsLayout();
        benchmark::DoNotOptimize(fenetre->ListeNom->count());
    }
}
BENCHMARK(RemplirListe)->Unit(benchmark::kMillisecond)->Arg(20000);

} // namespace

#include "bench/principal_hors_ecran.h"
