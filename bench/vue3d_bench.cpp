// One step of a mouse drag in the 3D view of a board of 200 components: the scene turned,
// projected, its faces chosen, sorted and painted into a 640 x 560 picture (the view's
// default "Volumes" mode with precise curved surfaces). Thirty frames a second need each
// step under 33 ms.
#include "model/document.h"
#include "platform/surface.h"
#include "tests/support/planches_generees.h"
#include "view3d/liste_objets3d.h"
#include "view3d/scene_circuit.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

class SceneCircuit200 : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override
    {
        Document d;
        essai::Semis s = essai::Semis3D(200, 8000, 6000);
        s.graine = 7;
        s.margeComposants = 600;
        essai::PlancheSemee(d, s);
        ConstruireSceneVue3D(scene, d, false, true);
        image.resize(640, 560);
    }
    ListeObjets3D scene;
    platform::Surface image;
};

BENCHMARK_DEFINE_F(SceneCircuit200, PasDeGlisser)(benchmark::State& state)
{
    constexpr float k = 0.0174532925199433f;
    int pas = 0;
    for (auto _ : state) {
        image.Cls();
        scene.Tourner(0, -90 * k, float(180 + pas % 60) * k);
        scene.Projection(12, 8, -40, 0, 0, 15, 35, 640, 560);
        scene.TraceLignesPermanentes(image);
        scene.TraceSurfaces(image, 0, 0, 204);
        ++pas;
    }
    state.counters["faces"] = double(scene.NombreTriangles());
    state.counters["images/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_REGISTER_F(SceneCircuit200, PasDeGlisser)->Unit(benchmark::kMillisecond);

} // namespace

#include "bench/principal_hors_ecran.h"
