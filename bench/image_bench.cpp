// The picture exports on a large board: the copper-layer picture in its three engraving
// modes, the machining picture with its cropping, and the placement picture, each about
// 4000 x 3000 pixels; the placement picture of a labelled board, cold and warm; then the BMP
// bytes of such a picture.
#include "model/document.h"
#include "output/bmp.h"
#include "output/image_implantation.h"
#include "output/image_typon.h"
#include "platform/surface.h"
#include "tests/support/planches_generees.h"

#include <QApplication>
#include <QHash>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The board of every picture here: 14,000 x 10,000 mil.
essai::Semis SemisPlanche()
{
    essai::Semis s;
    s.largeur = 14000;
    s.hauteur = 10000;
    s.margeComposants = 600;
    return s;
}

const Document& GrandePlanche()
{
    static const Document doc = [] {
        Document d;
        essai::Semis s = SemisPlanche();
        s.types = { essai::TypeDIL8(false) };
        s.composants = 1500;
        s.pistes = 4000;
        s.margePistes = 500;
        s.planMasseChaque = 7;
        essai::PlancheSemee(d, s);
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

// 2,000 components, each with a reference and a value of its own, on the same board.
const Document& PlancheEtiquetee()
{
    static const Document doc = [] {
        Document d;
        essai::Semis s = SemisPlanche();
        s.graine = 7;
        s.types = { essai::TypeResistance() };
        s.composants = 2000;
        s.tourner = true;
        s.libelles = true;
        essai::PlancheSemee(d, s);
        int i = 0;
        for (const auto& c : d.ListeComposants)
            c->Valeur = QStringLiteral("%1k").arg(++i);
        return d;
    }();
    return doc;
}

// The placement picture of that board on s, its labels transparent or opaque, or without
// labels: the time in milliseconds, and a print of its pixels.
// The page faults of this process so far: fresh memory is much of what a cold export costs.
long DefautsDePage()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt + r.ru_majflt;
}

std::pair<double, uint32_t> ExporterImplantation(platform::Surface& s, bool opaque, bool libelles = true)
{
    EtatVue vue;
    ParametresImplantation p;
    p.EchelleImpl = float(Echelle);
    p.Grille = false;
    p.TexteTransparent = !opaque;
    p.TxtRef = libelles;
    p.TxtValeur = libelles;
    const auto debut = std::chrono::steady_clock::now();
    ImageImplantation(nullptr, s, p, PlancheEtiquetee(), vue);
    const QImage& image = s.image();
    const std::chrono::duration<double, std::milli> duree = std::chrono::steady_clock::now() - debut;
    return { duree.count(), uint32_t(qHashBits(image.constBits(), size_t(image.sizeInBytes()))) };
}

// The placement picture exported cold, in a fresh process where no label has been written yet
// (each label's masks made), then warm, again in the same process, both on a picture of the
// right size made beforehand (the fresh memory of a new picture is another matter). Each
// iteration forks a process for the two exports, which first exports the picture without
// labels, untimed: the pages the process shares with the one it was forked from are then
// its own, as in a process that read the board itself. The time is the cold export's.
// Counters: the cold and warm times, their ratio, the page faults of each, and the print of
// the pixels (the same cold and warm, or the run stops).
// Argument: 1 for opaque labels (their cells made too), 0 for transparent ones.
void BM_ImplantationFroideEtChaude(benchmark::State& state)
{
    const bool opaque = state.range(0) != 0;
    PlancheEtiquetee();
    double froid = 0, chaud = 0, defautsFroid = 0, defautsChaud = 0;
    uint32_t empreinte = 0;
    for (auto _ : state) {
        int tube[2];
        if (pipe(tube) != 0) {
            state.SkipWithError("pipe");
            break;
        }
        const pid_t fils = fork();
        if (fils == 0) {
            platform::Surface s(4200, 3000);
            ExporterImplantation(s, opaque, false);
            const long defauts0 = DefautsDePage();
            const auto premier = ExporterImplantation(s, opaque);
            const long defauts1 = DefautsDePage();
            const auto second = ExporterImplantation(s, opaque);
            const long defauts2 = DefautsDePage();
            const double mesures[5] = { premier.first, second.first,
                                        premier.second == second.second ? double(premier.second) : -1.0,
                                        double(defauts1 - defauts0), double(defauts2 - defauts1) };
            const bool ecrit = write(tube[1], mesures, sizeof mesures) == ssize_t(sizeof mesures);
            _exit(ecrit ? 0 : 1);
        }
        close(tube[1]);
        double mesures[5] = { 0, 0, -1, 0, 0 };
        const bool lu = read(tube[0], mesures, sizeof mesures) == ssize_t(sizeof mesures);
        close(tube[0]);
        int etat = 0;
        waitpid(fils, &etat, 0);
        if (!lu || mesures[2] < 0) {
            state.SkipWithError("the cold and warm pictures differ, or the export failed");
            break;
        }
        state.SetIterationTime(mesures[0] / 1000.0);
        froid += mesures[0];
        chaud += mesures[1];
        defautsFroid += mesures[3];
        defautsChaud += mesures[4];
        empreinte = uint32_t(mesures[2]);
    }
    const double n = double(std::max<int64_t>(1, state.iterations()));
    state.counters["froid_ms"] = froid / n;
    state.counters["chaud_ms"] = chaud / n;
    state.counters["froid_sur_chaud"] = chaud > 0 ? froid / chaud : 0;
    state.counters["empreinte"] = double(empreinte);
    state.counters["defauts_froid"] = defautsFroid / n;
    state.counters["defauts_chaud"] = defautsChaud / n;
}
BENCHMARK(BM_ImplantationFroideEtChaude)->Unit(benchmark::kMillisecond)->UseManualTime()->Arg(0)->Arg(1);

void BM_OctetsBMP(benchmark::State& state)
{
    platform::Surface s(4200, 3000);
    for (auto _ : state)
        benchmark::DoNotOptimize(OctetsBMP(s.image()).constData());
}
BENCHMARK(BM_OctetsBMP)->Unit(benchmark::kMillisecond);

} // namespace

#include "bench/principal_hors_ecran.h"
