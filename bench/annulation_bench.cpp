// Undo and redo of a whole-board delete and of a whole-board paste, 4,000 components and
// 10,000 tracks: each iteration undoes and then redoes the operation.
#include "editor/annulation.h"

#include <benchmark/benchmark.h>

namespace {

void Remplir(Document& doc, int composants, int pistes)
{
    auto type = std::make_shared<TypeCompo>();
    type->AddPastille(-200, 0, 1, 70, 32);
    type->AddPastille(200, 0, 1, 70, 32);
    for (int i = 0; i < composants; ++i) {
        auto c = std::make_shared<Composant>();
        c->typec = type;
        c->X = int16_t(i % 100 * 300);
        c->Y = int16_t(i / 100 * 300);
        c->CalcCentreAngle();
        doc.ListeComposants.push_back(c);
    }
    for (int i = 0; i < pistes; ++i) {
        auto p = std::make_shared<Piste>();
        p->AddNoeud(int16_t(i % 100 * 300), int16_t(i / 100 * 100));
        p->AddNoeud(int16_t(i % 100 * 300 + 200), int16_t(i / 100 * 100));
        p->Largeur = 25;
        doc.ListePistes.push_back(p);
    }
}

// Everything taken out of the document, as the canvas's delete records it.
void BM_AnnulerSuppressionTotale(benchmark::State& state)
{
    Document doc;
    Remplir(doc, int(state.range(0)), int(state.range(1)));
    Annulation a;
    for (const auto& c : doc.ListeComposants)
        a.NoterRetrait(std::make_shared<Composant>(c->CreerCopie()));
    for (const auto& p : doc.ListePistes)
        a.NoterRetrait(std::make_shared<Piste>(p->CreerCopie()));
    doc.ListeComposants.clear();
    doc.ListePistes.clear();
    for (auto _ : state) {
        AnnulerDerniereOperation(doc, a);  // everything back
        AnnulerDerniereOperation(doc, a);  // deleted again
    }
    state.counters["objets"] = double(a.Liste_CompoAncien.size() + a.Liste_PisteAncien.size());
}
BENCHMARK(BM_AnnulerSuppressionTotale)->Unit(benchmark::kMillisecond)->Args({ 1000, 2500 })->Args({ 4000, 10000 });

// A copy of the whole board pasted next to it.
void BM_AnnulerCollageTotal(benchmark::State& state)
{
    Document doc;
    Remplir(doc, int(state.range(0)), int(state.range(1)));
    Annulation a;
    Document copie;
    Remplir(copie, int(state.range(0)), int(state.range(1)));
    for (const auto& c : copie.ListeComposants)
        DeposerObjet(doc, a, c);
    for (const auto& p : copie.ListePistes)
        DeposerObjet(doc, a, p);
    for (auto _ : state) {
        AnnulerDerniereOperation(doc, a);  // the pasted copy goes
        AnnulerDerniereOperation(doc, a);  // and comes back
    }
    state.counters["objets"] = double(doc.ListeComposants.size() + doc.ListePistes.size());
}
BENCHMARK(BM_AnnulerCollageTotal)->Unit(benchmark::kMillisecond)->Args({ 1000, 2500 })->Args({ 4000, 10000 });

} // namespace

BENCHMARK_MAIN();
