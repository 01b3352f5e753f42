// Start-up of the program under a real X server, as a person sees it: from starting the
// process to the main window mapped on the screen, beside a bare Qt window started the same
// way, and beside a window that shows text (a menu bar and a label), which pays for the
// font database as the program must. Each iteration starts the three, one after the other,
// so that all see the same machine; the counters are the medians of their times (ms), the
// program's ratios to each, and the resident memory (MB) when its window appears. The
// splash window's map is counted apart.
//
// Needs DISPLAY (for instance `Xvfb :57 -screen 0 1600x1000x24 &` and DISPLAY=:57); the
// program is copied with its shipped files and default settings into a temporary folder,
// so that no first-start question is asked.
//
// DEMARRAGE_AVANT=<another build's Tavrin> times that program too, in turn with this one in
// every iteration (avant_ms, avant_Mo, and rapport_avant = this one's median over it): a
// change is judged in one run on one machine state. Its folder's shipped files are used
// where it has them.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <optional>
#include <poll.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

const QString ModeNue = QStringLiteral("--fenetre-nue");
const QString ModeTexte = QStringLiteral("--fenetre-texte");
const QByteArray TitreNue = "Fenetre nue";
const QByteArray TitreTexte = "Fenetre texte";

double Mediane(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The resident memory of a process, in MB.
double MemoireResidente(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Watches the X server for top-level windows being mapped.
class Observateur {
public:
    Observateur()
    {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_))
            return;
        racine_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, racine_, XCB_CW_EVENT_MASK, &masque);
        const xcb_intern_atom_cookie_t k = xcb_intern_atom(c_, 0, 12, "_NET_WM_NAME");
        if (xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c_, k, nullptr)) {
            nomNet_ = r->atom;
            free(r);
        }
        xcb_flush(c_);
        pret_ = true;
    }
    ~Observateur()
    {
        if (c_)
            xcb_disconnect(c_);
    }
    bool pret() const { return pret_; }

    // Drops the events of earlier windows.
    void vider()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_))
            free(e);
    }

    // The title of the next window mapped, or nothing after the delay.
    std::optional<QByteArray> prochaineCarte(int delaiMs)
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                const bool carte = (e->response_type & 0x7F) == XCB_MAP_NOTIFY;
                const xcb_window_t w = carte ? reinterpret_cast<xcb_map_notify_event_t*>(e)->window : 0;
                const bool recouvre = carte && reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect;
                free(e);
                if (carte && !recouvre)
                    return titre(w);
            }
            const int reste = delaiMs - int(t.elapsed());
            if (reste <= 0)
                return std::nullopt;
            pollfd p { xcb_get_file_descriptor(c_), POLLIN, 0 };
            poll(&p, 1, reste);
        }
    }

private:
    QByteArray titre(xcb_window_t w)
    {
        for (xcb_atom_t a : { nomNet_, xcb_atom_t(XCB_ATOM_WM_NAME) }) {
            const auto k = xcb_get_property(c_, 0, w, a, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
            if (xcb_get_property_reply_t* r = xcb_get_property_reply(c_, k, nullptr)) {
                const QByteArray t(static_cast<const char*>(xcb_get_property_value(r)),
                                   xcb_get_property_value_length(r));
                free(r);
                if (!t.isEmpty())
                    return t;
            }
        }
        return {};
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t racine_ = 0;
    xcb_atom_t nomNet_ = XCB_ATOM_WM_NAME;
    bool pret_ = false;
};

// A program folder holding a copy of the program, its shipped files and default settings.
struct DossierProgramme {
    QTemporaryDir dossier;
    QString programme;
    explicit DossierProgramme(const QString& executable = QStringLiteral(TAVRIN_PROGRAM_DIR "/Tavrin"))
    {
        const QString d = dossier.path();
        const QDir source = QFileInfo(executable).absoluteDir();
        QFile::copy(executable, QDir(d).filePath(QStringLiteral("Tavrin")));
        for (const char* f : { "TavrinEN.LNG", "TavrinFR.LNG", "Tavrin.DAT" }) {
            const QString nom = QLatin1String(f);
            const QString chemin = source.exists(nom) ? source.filePath(nom) : QStringLiteral(TAVRIN_PROGRAM_DIR "/") + nom;
            QFile::copy(chemin, QDir(d).filePath(nom));
        }
        QFile::copy(QStringLiteral(TAVRIN_FIXTURES_DIR "/editor/lnd_v4_defauts.LND"),
                    QDir(d).filePath(QStringLiteral("Tavrin.LND")));
        QFile::setPermissions(QDir(d).filePath(QStringLiteral("Tavrin.LND")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        programme = QDir(d).filePath(QStringLiteral("Tavrin"));
    }
};

struct Depart {
    double fenetre = -1; // ms to the main window's map
    double premiere = -1; // ms to the first window's map (the splash for the program)
    double memoire = 0;
};

// Starts a process and waits for a window whose title begins with `titre` to be mapped.
Depart Demarrer(Observateur& x, const QString& programme, const QStringList& arguments, const QByteArray& titre)
{
    Depart d;
    x.vider();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(programme, arguments);
    while (t.elapsed() < 20000) {
        const std::optional<QByteArray> vu = x.prochaineCarte(20000 - int(t.elapsed()));
        if (!vu)
            break;
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (d.premiere < 0)
            d.premiere = ms;
        if (vu->startsWith(titre)) {
            d.fenetre = ms;
            d.memoire = MemoireResidente(p.processId());
            break;
        }
    }
    p.kill();
    p.waitForFinished(5000);
    return d;
}

void BM_Demarrage(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs DISPLAY (an X server such as Xvfb)");
        return;
    }
    Observateur x;
    if (!x.pret()) {
        state.SkipWithError("cannot reach the X server");
        return;
    }
    static DossierProgramme dossier;
    const QString cheminAvant = qEnvironmentVariable("DEMARRAGE_AVANT");
    static std::optional<DossierProgramme> dossierAvant;
    if (!cheminAvant.isEmpty() && !dossierAvant)
        dossierAvant.emplace(cheminAvant);
    std::vector<double> nue, texte, programme, presentation, memNue, memProgramme, avant, memAvant;
    int tour = 0;
    for (auto _ : state) {
        const Depart n = Demarrer(x, QCoreApplication::applicationFilePath(), { ModeNue }, TitreNue);
        const Depart e = Demarrer(x, QCoreApplication::applicationFilePath(), { ModeTexte }, TitreTexte);
        // The two builds take turns at going first.
        Depart a;
        const bool avantDabord = dossierAvant && tour++ % 2 == 0;
        if (avantDabord)
            a = Demarrer(x, dossierAvant->programme, {}, "Tavrin - ");
        const Depart t = Demarrer(x, dossier.programme, {}, "Tavrin - ");
        if (dossierAvant && !avantDabord)
            a = Demarrer(x, dossierAvant->programme, {}, "Tavrin - ");
        if (n.fenetre < 0 || e.fenetre < 0 || t.fenetre < 0 || (dossierAvant && a.fenetre < 0)) {
            state.SkipWithError("a window did not appear");
            return;
        }
        if (dossierAvant) {
            avant.push_back(a.fenetre);
            memAvant.push_back(a.memoire);
        }
        nue.push_back(n.fenetre);
        texte.push_back(e.fenetre);
        programme.push_back(t.fenetre);
        presentation.push_back(t.premiere);
        memNue.push_back(n.memoire);
        memProgramme.push_back(t.memoire);
        state.SetIterationTime(t.fenetre / 1000.0);
    }
    state.counters["nue_ms"] = Mediane(nue);
    state.counters["tavrin_ms"] = Mediane(programme);
    state.counters["texte_ms"] = Mediane(texte);
    state.counters["rapport"] = Mediane(programme) / std::max(1e-9, Mediane(nue));
    state.counters["rapport_texte"] = Mediane(programme) / std::max(1e-9, Mediane(texte));
    state.counters["presentation_ms"] = Mediane(presentation);
    state.counters["nue_Mo"] = Mediane(memNue);
    state.counters["tavrin_Mo"] = Mediane(memProgramme);
    if (dossierAvant) {
        state.counters["avant_ms"] = Mediane(avant);
        state.counters["avant_Mo"] = Mediane(memAvant);
        state.counters["rapport_avant"] = Mediane(programme) / std::max(1e-9, Mediane(avant));
    }
}
BENCHMARK(BM_Demarrage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);

} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == ModeNue || mode == ModeTexte) {
        // The baselines: a plain window of the main window's size, bare or with text.
        QApplication app(argc, argv);
        QMainWindow w;
        w.setWindowTitle(QString::fromLatin1(mode == ModeNue ? TitreNue : TitreTexte));
        w.resize(1000, 700);
        if (mode == ModeTexte) {
            w.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Open"));
            w.setCentralWidget(new QLabel(QStringLiteral("Board")));
        }
        w.show();
        return app.exec();
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
