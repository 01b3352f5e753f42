// The HTML dossier of a 2,000-component board with both copper pictures at full size (the
// default zoom): its time, and the peak resident memory of a fresh process that makes it
// once (the dossier is made in a child process started for each measure, so that what the
// benchmark itself holds is not counted). Pictures drawn in bands as they are written (the
// program's way, second argument 0) beside pictures drawn whole (1), as they were before.
#include "dossier/dossier_html.h"
#include "dossier/generation_dossier.h"
#include "dossier/hote_dossier.h"
#include "dossier/image_dossier.h"
#include "model/document.h"
#include "model/etat_vue.h"
#include "platform/surface.h"
#include "tests/support/hote_dossier_essai.h"
#include "tests/support/planches_generees.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {


class Silencieux : public SuiviGeneration {
public:
    void Legende(const QString&) override {}
    void AvancementGeneral(int16_t) override {}
    void AvancementTache(int16_t) override {}
    void Verrouiller(bool) override {}
    int16_t Message(const QString&, int16_t, const QString&) override { return 6; }
    void Patienter() override {}
};

// 14000 x 9000 mil: copper pictures of 6720 x 4320 pixels at the default zoom.
void Planche(Document& d)
{
    essai::Semis s;
    s.largeur = 14000;
    s.hauteur = 9000;
    s.margeComposants = 600;
    s.types = { essai::TypeDIL8(false) };
    s.composants = 2000;
    s.libelles = true;
    s.pistes = 5000;
    s.margePistes = 500;
    essai::PlancheSemee(d, s);
}

// One dossier into the folder: the page and the two full-size copper pictures, drawn in
// bands or whole.
bool FaireDossier(const QString& dossier, bool bmp, bool entieres)
{
    HauteurBandeDossier() = entieres ? -1 : 0;
    HoteEssai h;
    h.CuivreDesDeuxFaces = true;
    Planche(h.Doc);
    DemandeDossier d;
    {
        DossierHTML w(h);
        w.Load();
        w.EcrireControles(h.Doc.DonneesDossier);
        d.Reglages = w.LireControles();
    }
    d.Reglages.Chk4_Typon = d.Reglages.Chk4_Face1 = d.Reglages.Chk4_Face2 = d.Reglages.Chk4_ImTypon = 1;
    d.Reglages.Chk4_ImApercu = 0;
    d.Reglages.Txt6_Emplacement = QDir::toNativeSeparators(dossier) + QDir::separator();
    d.Reglages.Txt6_Racine = QStringLiteral("carte");
    d.Reglages.Chk6_SsDossier = 0;
    d.Bmp = bmp;
    Silencieux s;
    return GenererDossier(d, h, s) == IssueDossier::Terminee;
}

void BM_DossierCuivre(benchmark::State& state)
{
    QTemporaryDir dossier;
    for (auto _ : state)
        if (!FaireDossier(dossier.path(), state.range(0) != 0, state.range(1) != 0))
            state.SkipWithError("the dossier was not made");
    qint64 octets = 0;
    for (const QFileInfo& f : QDir(dossier.path()).entryInfoList(QDir::Files))
        octets += f.size();
    state.counters["octets"] = double(octets);
}
BENCHMARK(BM_DossierCuivre)
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"bmp", "entieres"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(3);

// The peak resident memory (MB) of a fresh process making the dossier once.
void BM_DossierPicMemoire(benchmark::State& state)
{
    double pic = 0;
    for (auto _ : state) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--dossier-seul"), state.range(0) ? QStringLiteral("bmp") : QStringLiteral("gif"),
                 state.range(1) ? QStringLiteral("entieres") : QStringLiteral("bandes")});
        p.waitForFinished(-1);
        pic = QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble();
        if (pic <= 0)
            state.SkipWithError("the child made no dossier");
    }
    state.counters["pic_Mo"] = pic;
}
BENCHMARK(BM_DossierPicMemoire)
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"bmp", "entieres"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // --dossier-seul gif|bmp [bandes|entieres [folder]]: one dossier, its pictures drawn in
    // bands or whole, in the folder given or a temporary one.
    if (argc >= 3 && QByteArray(argv[1]) == "--dossier-seul") {
        QTemporaryDir temporaire;
        QDir dossier(argc > 4 ? QString::fromLocal8Bit(argv[4]) : temporaire.path());
        if (!FaireDossier(dossier.path(), QByteArray(argv[2]) == "bmp", argc > 3 && QByteArray(argv[3]) == "entieres"))
            return 1;
        // The pictures' sizes, for the reader of the figures.
        for (const QFileInfo& f : QDir(dossier.path()).entryInfoList({QStringLiteral("*.bmp")}, QDir::Files)) {
            QFile b(f.filePath());
            if (b.open(QIODevice::ReadOnly)) {
                const QByteArray e = b.read(26);
                fprintf(stderr, "%s %d x %d\n", qPrintable(f.fileName()), qFromLittleEndian<int32_t>(e.constData() + 18),
                        qFromLittleEndian<int32_t>(e.constData() + 22));
            }
        }
        rusage r {};
        getrusage(RUSAGE_SELF, &r);
        printf("%.1f\n", double(r.ru_maxrss) / 1024.0);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
