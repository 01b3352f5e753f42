// Opening a large document and drawing it the first time, in a fresh process: a generated
// board of 10,000 objects (2,000 components of the built-in types, 7,500 tracks, 500 copper
// texts) is written once; each iteration starts this program again to open it in a main
// window of 1600 x 1000 and draw it, and reads back the time the opening and the first draw
// took there (the start of the program itself is not counted). The counters give the
// medians of that wall time and of the process's CPU time over the same span (the figure to
// read on a busy machine); run it pinned to one core (taskset -c N) for the one-core figure.
#include "editor/tavrin.h"

#include "model/document_tvd.h"
#include "platform/app.h"
#include "platform/folders.h"
#include "platform/surface.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

namespace {

const QString Sous = QStringLiteral("--ouvrir");

// A program folder with the shipped files, and a settings folder with the default settings
// (so that no first-start question is asked).
struct Dossiers {
    QTemporaryDir programme, reglages;
    Dossiers()
    {
        for (const char* f : { "TavrinEN.LNG", "TavrinFR.LNG", "Tavrin.DAT" })
            QFile::copy(QStringLiteral(TAVRIN_PROGRAM_DIR "/") + QLatin1String(f),
                        QDir(programme.path()).filePath(QLatin1String(f)));
        QFile::copy(QStringLiteral(TAVRIN_FIXTURES_DIR "/editor/lnd_v4_defauts.LND"),
                    QDir(reglages.path()).filePath(QStringLiteral("Tavrin.LND")));
    }
    void appliquer() const
    {
        platform::setProgramFolder(programme.path());
        platform::setSettingsFolder(reglages.path());
    }
};

// Writes the document, its components taken among the loaded types that have pads.
QString EcrireDocument(const Dossiers& dossiers)
{
    dossiers.appliquer();
    Tavrin fenetre;
    fenetre.Load();
    std::vector<std::shared_ptr<TypeCompo>> types;
    for (const auto& t : fenetre.Catalogue.ListeTypesCompo)
        if (t && !t->Liste_Pastille.empty() && !t->Etirable)
            types.push_back(t);
    if (types.empty())
        return QString();
    Document& d = fenetre.Doc;
    d.TailleX = 20000;
    d.TailleY = 13000;
    std::mt19937 alea(7);
    const auto u = [&](int a, int b) { return a + int(alea() % uint32_t(b - a + 1)); };
    for (int i = 0; i < 2000; ++i) {
        auto c = std::make_shared<Composant>();
        c->typec = types[size_t(i) % types.size()];
        c->X = int16_t(u(600, d.TailleX - 600));
        c->Y = int16_t(u(600, d.TailleY - 600));
        c->SetAngle(int16_t(90 * u(0, 3)));
        c->Face = int16_t(u(1, 4));
        c->Ref = QStringLiteral("U%1").arg(i + 1);
        c->Valeur = QStringLiteral("%1k").arg(u(1, 99));
        c->CalcCentreAngle();
        d.ListeComposants.push_back(c);
    }
    for (int i = 0; i < 7500; ++i) {
        auto p = std::make_shared<Piste>();
        int x = u(0, d.TailleX), y = u(0, d.TailleY);
        p->AddNoeud(int16_t(x), int16_t(y));
        for (int n = 0; n < 3; ++n) {
            x = std::clamp(x + u(-600, 600), 0, int(d.TailleX));
            y = std::clamp(y + u(-600, 600), 0, int(d.TailleY));
            p->AddNoeud(int16_t(x), int16_t(y));
        }
        p->Largeur = int16_t(i % 3 ? 25 : 50);
        p->Face = int16_t(1 + i % 2);
        d.ListePistes.push_back(p);
    }
    for (int i = 0; i < 500; ++i) {
        auto t = std::make_shared<TexteCuivre>();
        t->Valeur = QStringLiteral("Net %1").arg(i);
        t->Face = int16_t(1 + i % 3);
        t->X = int16_t(u(500, d.TailleX - 500));
        t->Y = int16_t(u(500, d.TailleY - 500));
        t->SetAngle(int16_t(90 * (i % 4)));
        d.ListeTextesCuivre.push_back(t);
    }
    const QString fichier = QDir(dossiers.reglages.path()).filePath(QStringLiteral("grande.tvd"));
    return Sauve(d, fichier, 3) ? fichier : QString();
}

double TempsProcesseurMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double Mediane(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The child: opens the document and draws it once, then prints the milliseconds taken.
bool questionPosee = false;

int Ouvrir(const QString& fichier, const QString& programme, const QString& reglages)
{
    platform::setProgramFolder(programme);
    platform::setSettingsFolder(reglages);
    Tavrin fenetre;
    fenetre.Load();
    fenetre.ImagePCB->setGeometry(0, 0, 1600, 1000);
    QElapsedTimer chrono;
    chrono.start();
    const double cpu0 = TempsProcesseurMs();
    // Reading ends with the view laid out again and the board drawn.
    const bool lu = fenetre.LireDocument(fichier);
    const qint64 ns = chrono.nsecsElapsed();
    const double cpu = TempsProcesseurMs() - cpu0;
    if (!lu || questionPosee || fenetre.Doc.ListeComposants.size() != 2000)
        return 1;
    std::printf("%.3f %.3f\n", double(ns) / 1e6, cpu);
    return 0;
}

void BM_OuvertureFroide(benchmark::State& state)
{
    static Dossiers dossiers;
    static const QString fichier = EcrireDocument(dossiers);
    if (fichier.isEmpty()) {
        state.SkipWithError("no document written");
        return;
    }
    std::vector<double> murs, cpus;
    for (auto _ : state) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(),
                { Sous, fichier, dossiers.programme.path(), dossiers.reglages.path() });
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            state.SkipWithError("the opening failed");
            return;
        }
        const QList<QByteArray> mesures = p.readAllStandardOutput().trimmed().split(' ');
        const double ms = mesures.value(0).toDouble();
        murs.push_back(ms);
        cpus.push_back(mesures.value(1).toDouble());
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["mediane_ms"] = Mediane(murs);
    state.counters["cpu_ms"] = Mediane(cpus);
}
BENCHMARK(BM_OuvertureFroide)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A window that would wait for a person returns at once, and the opening counts as failed.
    platform::setTestMode(true);
    platform::setTestFailureHook([](const QString& quoi) {
        std::fprintf(stderr, "%s\n", qPrintable(quoi));
        questionPosee = true;
    });
    if (argc == 5 && QString::fromLocal8Bit(argv[1]) == Sous)
        return Ouvrir(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                      QString::fromLocal8Bit(argv[4]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
