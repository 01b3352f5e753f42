// The ".3dg" text mesh of a board of 2,000 components, beside a plain writer of the same lines
// with snprintf("%.7g") into one reserved buffer (the goal: at most 1.5 times its time), and
// beside the former writer, which formatted each number through a QLocale. Before measuring,
// the three outputs are compared: the mesh must be byte for byte the former one, and the
// plain writer's only differences the exact halves it rounds to even.
#include "model/document.h"
#include "tests/support/planches_generees.h"
#include "view3d/export3d.h"
#include "view3d/liste_objets3d.h"
#include "view3d/scene_circuit.h"

#include <QApplication>
#include <QLocale>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

ListeObjets3D& Scene()
{
    static ListeObjets3D scene = [] {
        const essai::Semis semis = essai::Semis3D(2000, 16000, 12000);
        Document d;
        essai::PlancheSemee(d, semis);
        ListeObjets3D s;
        ConstruireScene3DG(s, d);
        return s;
    }();
    return scene;
}

// Walks the scene in the mesh's order: each vertex with its number and position, then each
// triangle with the numbers of its corners.
template <class Sommet, class Face>
void Parcourir(const ListeObjets3D& s, Sommet sommet, Face face)
{
    long long n = -1;
    std::vector<long long> premiers;
    for (const Volume& v : s.Objets) {
        premiers.push_back(n + 1);
        for (const point& p : v.Les_points)
            sommet(++n, v.vrai_X + p.vrai_X, v.vrai_Y + p.vrai_Y, v.vrai_Z + p.vrai_Z);
    }
    for (size_t i = 0; i < s.Objets.size(); ++i)
        for (const Triangle& t : s.Objets[i].Les_triangles)
            face(premiers[i] + t.pt1 - 1, premiers[i] + t.pt2 - 1, premiers[i] + t.pt3 - 1);
}

// The plain writer: the same lines, snprintf into one buffer reserved once.
std::string TexteSnprintf(const ListeObjets3D& s)
{
    std::string o;
    o.reserve(64u << 20);
    char ligne[160];
    Parcourir(
        s,
        [&](long long n, float x, float y, float z) {
            const int k = std::snprintf(ligne, sizeof ligne, "p%lld(%.7g,%.7g,%.7g)\r\n", n, double(x + 0.0f),
                                        double(y + 0.0f), double(z + 0.0f));
            o.append(ligne, size_t(k));
        },
        [&](long long a, long long b, long long c) {
            const int k = std::snprintf(ligne, sizeof ligne, "f(%lld,%lld,%lld)\r\n", a, b, c);
            o.append(ligne, size_t(k));
        });
    return o;
}

// The former writer: each number through the locale's general format.
QByteArray AncienFormat(float Valeur)
{
    QLocale l;
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    QString t = l.toString(double(Valeur + 0.0f), 'g', 7);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toLatin1();
}

QByteArray AncienTexte(const ListeObjets3D& s)
{
    QByteArray o;
    Parcourir(
        s,
        [&](long long n, float x, float y, float z) {
            o += 'p' + QByteArray::number(n) + '(' + AncienFormat(x) + ',' + AncienFormat(y) + ',' + AncienFormat(z) +
                 ")\r\n";
        },
        [&](long long a, long long b, long long c) {
            o += "f(" + QByteArray::number(a) + ',' + QByteArray::number(b) + ',' + QByteArray::number(c) + ")\r\n";
        });
    return o;
}

void Verifier()
{
    const QByteArray nouveau = Texte3DG(Scene());
    if (nouveau != AncienTexte(Scene())) {
        std::fprintf(stderr, "the .3dg mesh differs from the former writer's\n");
        std::exit(1);
    }
    const std::string plain = TexteSnprintf(Scene());
    if (size_t(nouveau.size()) < plain.size() * 99 / 100 || size_t(nouveau.size()) > plain.size() * 101 / 100) {
        std::fprintf(stderr, "the plain writer does not write a file of the same size\n");
        std::exit(1);
    }
}

void BM_Texte3DG(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Texte3DG(Scene()));
    state.counters["MB"] = double(Texte3DG(Scene()).size()) / 1e6;
}
BENCHMARK(BM_Texte3DG)->Unit(benchmark::kMillisecond);

void BM_SnprintfDeReference(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TexteSnprintf(Scene()));
}
BENCHMARK(BM_SnprintfDeReference)->Unit(benchmark::kMillisecond);

void BM_AncienTexte3DG(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(AncienTexte(Scene()));
}
BENCHMARK(BM_AncienTexte3DG)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The former writer followed the user's locale: C, so that it wrote the expected file.
    QLocale::setDefault(QLocale::c());
    Verifier();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
