// The board's STL export on 2,000 components (resistors with four rings, packages with a
// marking ring and a standing capacitor): the scene built and written as binary STL, against
// a plain loop writing the same bytes from the built scene into one buffer, and the writer
// that appended each field to the array.
#include "model/document.h"
#include "tests/support/planches_generees.h"
#include "view3d/export3d.h"
#include "view3d/liste_objets3d.h"
#include "view3d/scene_circuit.h"

#include <QApplication>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

const Document& Planche()
{
    static const Document doc = [] {
        Document d;
        essai::Semis s = essai::Semis3D(2000, 20000, 15000);
        s.graine = 7;
        s.margeComposants = 600;
        essai::PlancheSemee(d, s);
        return d;
    }();
    return doc;
}

struct V3 {
    float x, y, z;
};

V3 Position(const Volume& v, const point& p) { return { v.vrai_X + p.vrai_X, -(v.vrai_Y + p.vrai_Y), v.vrai_Z + p.vrai_Z }; }

V3 Normale(const V3& A, const V3& B, const V3& C)
{
    V3 n { (C.y - A.y) * (B.z - A.z) - (C.z - A.z) * (B.y - A.y), (C.z - A.z) * (B.x - A.x) - (C.x - A.x) * (B.z - A.z),
           (C.x - A.x) * (B.y - A.y) - (C.y - A.y) * (B.x - A.x) };
    const double l2 = double(n.x * n.x + n.y * n.y + n.z * n.z);
    const float r = float(1.0 / std::sqrt(l2));
    if (l2 > 0 && std::isfinite(r))
        return { n.x * r, n.y * r, n.z * r };
    return { 0, 0, 0 };
}

// The baseline: one buffer of the file's size, every facet's 50 bytes stored in it.
[[gnu::noinline]] std::unique_ptr<char[]> BouclePlate(const ListeObjets3D& s, size_t& taille)
{
    const size_t n = s.NombreTriangles();
    taille = 84 + 50 * n;
    std::unique_ptr<char[]> o(new char[taille]);
    char* p = o.get();
    std::memset(p, ' ', 80);
    const uint32_t compte = uint32_t(n);
    std::memcpy(p + 80, &compte, 4);
    p += 84;
    for (const Volume& v : s.Objets)
        for (const Triangle& t : v.Les_triangles) {
            const V3 A = Position(v, v.Point(t.pt1)), B = Position(v, v.Point(t.pt2)), C = Position(v, v.Point(t.pt3));
            const V3 f[4] = { Normale(A, B, C), B, A, C };
            std::memcpy(p, f, 48);
            const uint16_t mot = uint16_t(t.style);
            std::memcpy(p + 48, &mot, 2);
            p += 50;
        }
    return o;
}

// The writer as it was: every 4-byte field appended to the array.
void Ajouter(QByteArray& o, float f)
{
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    char b[4];
    qToLittleEndian(bits, b);
    o.append(b, 4);
}

[[gnu::noinline]] QByteArray STLParAjouts(const ListeObjets3D& s)
{
    const size_t n = s.NombreTriangles();
    QByteArray o;
    o.reserve(qsizetype(84 + 50 * n));
    o.append(80, ' ');
    char compte[4];
    qToLittleEndian(uint32_t(n), compte);
    o.append(compte, 4);
    for (const Volume& v : s.Objets)
        for (const Triangle& t : v.Les_triangles) {
            const V3 A = Position(v, v.Point(t.pt1)), B = Position(v, v.Point(t.pt2)), C = Position(v, v.Point(t.pt3));
            for (const V3& w : { Normale(A, B, C), B, A, C }) {
                Ajouter(o, w.x);
                Ajouter(o, w.y);
                Ajouter(o, w.z);
            }
            char attr[2];
            qToLittleEndian(uint16_t(t.style), attr);
            o.append(attr, 2);
        }
    return o;
}

const ListeObjets3D& SceneConstruite()
{
    static ListeObjets3D s;
    if (s.Objets.empty())
        ConstruireSceneSTL(s, Planche());
    return s;
}

// The whole export apart from the file: the scene built, then its bytes.
void BM_STLExportComplet(benchmark::State& state)
{
    const Document& d = Planche();
    size_t facettes = 0;
    for (auto _ : state) {
        ListeObjets3D s;
        ConstruireSceneSTL(s, d);
        const QByteArray o = STLBinaire(s);
        facettes = s.NombreTriangles();
        benchmark::DoNotOptimize(o.constData());
    }
    state.counters["facettes"] = double(facettes);
    // With TAVRIN_STL_SORTIE naming a folder, the board's STL and .3dg files are left there,
    // so that builds can be compared byte for byte.
    const QString sortie = qEnvironmentVariable("TAVRIN_STL_SORTIE");
    if (!sortie.isEmpty()) {
        ListeObjets3D s;
        ConstruireSceneSTL(s, d);
        EcrireFichier3D(sortie + "/planche.stl", STLBinaire(s));
        ConstruireScene3DG(s, d);
        EcrireFichier3D(sortie + "/planche.3dg", Texte3DG(s));
    }
}
BENCHMARK(BM_STLExportComplet)->Unit(benchmark::kMillisecond);

void BM_STLScene(benchmark::State& state)
{
    const Document& d = Planche();
    for (auto _ : state) {
        ListeObjets3D s;
        ConstruireSceneSTL(s, d);
        benchmark::DoNotOptimize(s.Objets.data());
    }
}
BENCHMARK(BM_STLScene)->Unit(benchmark::kMillisecond);

void BM_STLBinaire(benchmark::State& state)
{
    const ListeObjets3D& s = SceneConstruite();
    for (auto _ : state) {
        const QByteArray o = STLBinaire(s);
        benchmark::DoNotOptimize(o.constData());
    }
}
BENCHMARK(BM_STLBinaire)->Unit(benchmark::kMillisecond);

void BM_STLParAjouts(benchmark::State& state)
{
    const ListeObjets3D& s = SceneConstruite();
    for (auto _ : state) {
        const QByteArray o = STLParAjouts(s);
        benchmark::DoNotOptimize(o.constData());
    }
}
BENCHMARK(BM_STLParAjouts)->Unit(benchmark::kMillisecond);

void BM_STLBouclePlate(benchmark::State& state)
{
    const ListeObjets3D& s = SceneConstruite();
    for (auto _ : state) {
        size_t taille = 0;
        const auto o = BouclePlate(s, taille);
        benchmark::DoNotOptimize(o.get());
    }
}
BENCHMARK(BM_STLBouclePlate)->Unit(benchmark::kMillisecond);

} // namespace

#include "bench/principal_hors_ecran.h"
