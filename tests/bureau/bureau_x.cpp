#include "tests/bureau/bureau_x.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

// The window manager's settings: no user file read, one desktop without margins, and a press
// of the first button focuses and raises the window, as its default settings do: in the window
// and on its title bar, the press then going on to the window; anywhere on the frame with Alt
// only (bound there plainly, the press would stay with the manager, never reaching the window).
const char* const kReglagesOpenbox = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout></theme>
  <desktops><number>1</number></desktops>
  <margins><top>0</top><bottom>0</bottom><left>0</left><right>0</right></margins>
  <mouse>
    <context name="Frame"><mousebind button="A-Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind></context>
    <context name="Client"><mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind></context>
    <context name="Titlebar"><mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind></context>
  </mouse>
</openbox_config>
)";

std::vector<char*> ArgumentsC(std::vector<std::string>& arguments)
{
    std::vector<char*> c;
    for (std::string& a : arguments)
        c.push_back(a.data());
    c.push_back(nullptr);
    return c;
}

// Runs a program to its end, within a bound; its output in `sortie`. False when it could not
// start, failed, or was still running at the bound (it is then ended).
bool Executer(std::vector<std::string> arguments, std::string* sortie, int delaiMs = 10000)
{
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv = ArgumentsC(arguments);
    pid_t pid = -1;
    const int erreur = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(tube[1]);
    if (erreur != 0) {
        ::close(tube[0]);
        return false;
    }
    QElapsedTimer temps;
    temps.start();
    std::string lu;
    bool fini = false;
    while (!fini) {
        const qint64 reste = delaiMs - temps.elapsed();
        if (reste <= 0)
            break;
        pollfd p {tube[0], POLLIN, 0};
        const int n = ::poll(&p, 1, int(reste));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        char tampon[4096];
        const ssize_t k = ::read(tube[0], tampon, sizeof tampon);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0)
            fini = true;
        else
            lu.append(tampon, size_t(k));
    }
    ::close(tube[0]);
    // Its output closed, it may still run: its end is awaited within the same bound.
    int statut = 0;
    while (fini) {
        const pid_t fin = ::waitpid(pid, &statut, WNOHANG);
        if (fin > 0 || (fin < 0 && errno != EINTR))
            break;
        if (temps.elapsed() >= delaiMs)
            fini = false;
        else
            QThread::msleep(2);
    }
    if (!fini) {
        std::string commande;
        for (const std::string& a : arguments)
            commande += (commande.empty() ? "" : " ") + a;
        std::fprintf(stderr, "test_bureau: \"%s\" still ran after %d s: ended\n", commande.c_str(), delaiMs / 1000);
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
        }
    }
    if (sortie)
        *sortie = lu;
    return fini && WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}

// The environment with some variables set anew ("NAME=value") and others taken out ("NAME").
std::vector<std::string> Environnement(const std::vector<std::string>& changes)
{
    const auto nom = [](const std::string& v) { return v.substr(0, v.find('=')); };
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (std::none_of(changes.begin(), changes.end(), [&](const std::string& c) { return nom(c) == nom(v); }))
            env.push_back(v);
    }
    for (const std::string& c : changes)
        if (c.find('=') != std::string::npos)
            env.push_back(c);
    return env;
}

// Starts a program that stays, its output and errors to the log; it is asked to end with
// its parent, so a test program that dies leaves no server behind. An extra descriptor of
// the parent may be handed down under its own number, and the environment changed for it.
pid_t Lancer(std::vector<std::string> arguments, const QString& journal, int garde = -1,
             const std::vector<std::string>& changes = {})
{
    const int log = ::open(QFile::encodeName(journal).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (log < 0)
        return -1;
    std::vector<char*> argv = ArgumentsC(arguments);
    // Made before the fork: the child only calls what is safe there.
    std::vector<std::string> env = Environnement(changes);
    std::vector<char*> envp = ArgumentsC(env);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
        ::dup2(log, 1);
        ::dup2(log, 2);
        if (garde >= 0)
            ::fcntl(garde, F_SETFD, 0);
        ::execvpe(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(log);
    return pid;
}

// The first line a started program writes on the pipe (a display's number, a bus's address),
// without its end; empty when none comes in time or the program ends first.
std::string PremiereLigne(int tube, pid_t pid, int delaiMs)
{
    std::string lu;
    QElapsedTimer temps;
    temps.start();
    while (pid > 0 && lu.find('\n') == std::string::npos && temps.elapsed() < delaiMs) {
        pollfd p {tube, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        char c[256];
        const ssize_t k = ::read(tube, c, sizeof c);
        if (k <= 0)
            break;
        lu.append(c, size_t(k));
    }
    const size_t fin = lu.find('\n');
    return fin == std::string::npos ? std::string() : lu.substr(0, fin);
}

bool EnCours(pid_t pid)
{
    int statut = 0;
    return pid > 0 && ::waitpid(pid, &statut, WNOHANG) == 0;
}

void Terminer(pid_t& pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    QElapsedTimer temps;
    temps.start();
    int statut = 0;
    while (::waitpid(pid, &statut, WNOHANG) == 0) {
        if (temps.elapsed() > 5000) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &statut, 0);
            break;
        }
        QThread::msleep(10);
    }
    pid = -1;
}

// The readings ask X over a connection of their own, as the X tools would, but without a
// process started for each: a wait polls several windows every few milliseconds.
class LecteurX {
public:
    ~LecteurX()
    {
        if (c_)
            xcb_disconnect(c_);
    }
    // Connected to the display DISPLAY names now; null when it does not answer.
    xcb_connection_t* connexion()
    {
        const QByteArray affichage = qgetenv("DISPLAY");
        if (c_ && affichage == affichage_ && !xcb_connection_has_error(c_))
            return c_;
        if (c_)
            xcb_disconnect(c_);
        atomes_.clear();
        noms_.clear();
        affichage_ = affichage;
        c_ = xcb_connect(affichage.constData(), nullptr);
        if (xcb_connection_has_error(c_)) {
            xcb_disconnect(c_);
            c_ = nullptr;
            return nullptr;
        }
        racine_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        return c_;
    }
    xcb_window_t racine() const { return racine_; }

    xcb_atom_t atome(const char* nom)
    {
        const auto it = atomes_.find(nom);
        if (it != atomes_.end())
            return it->second;
        const auto cookie = xcb_intern_atom(c_, 0, uint16_t(std::strlen(nom)), nom);
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c_, cookie, nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        atomes_[nom] = a;
        return a;
    }

    QString nom(xcb_atom_t a)
    {
        const auto it = noms_.find(a);
        if (it != noms_.end())
            return it->second;
        xcb_get_atom_name_reply_t* r = xcb_get_atom_name_reply(c_, xcb_get_atom_name(c_, a), nullptr);
        const QString n =
            r ? QString::fromLatin1(xcb_get_atom_name_name(r), xcb_get_atom_name_name_length(r)) : QString();
        std::free(r);
        noms_[a] = n;
        return n;
    }

    // The property's 32-bit values (or its bytes, for a string); `existe` false when it is not set.
    struct Propriete {
        bool existe = false;
        QList<quint32> valeurs;
        QByteArray octets;
    };
    xcb_get_property_cookie_t demander(xcb_window_t w, const char* propriete)
    {
        return xcb_get_property(c_, 0, w, atome(propriete), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096);
    }
    Propriete recevoir(xcb_get_property_cookie_t cookie)
    {
        Propriete p;
        xcb_get_property_reply_t* r = xcb_get_property_reply(c_, cookie, nullptr);
        if (r && r->type != XCB_ATOM_NONE) {
            p.existe = true;
            const int n = xcb_get_property_value_length(r);
            const auto* v = static_cast<const char*>(xcb_get_property_value(r));
            if (r->format == 32)
                for (int i = 0; i + 4 <= n; i += 4) {
                    quint32 x;
                    std::memcpy(&x, v + i, 4);
                    p.valeurs << x;
                }
            else
                p.octets = QByteArray(v, n);
        }
        std::free(r);
        return p;
    }

private:
    xcb_connection_t* c_ = nullptr;
    QByteArray affichage_;
    xcb_window_t racine_ = XCB_WINDOW_NONE;
    std::map<std::string, xcb_atom_t> atomes_;
    std::map<xcb_atom_t, QString> noms_;
};

LecteurX& Lecteur()
{
    static LecteurX l;
    return l;
}

// Asks until the check holds or the bound is reached, before any event loop exists.
bool Sonder(const std::function<bool()>& tient, int delaiMs)
{
    QElapsedTimer temps;
    temps.start();
    while (!tient()) {
        if (temps.elapsed() > delaiMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

QString FinDuJournal(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray tout = f.readAll();
    return QStringLiteral("\n--- %1:\n%2").arg(QFileInfo(chemin).fileName(), QString::fromLocal8Bit(tout.right(2000)));
}

// Each manager: its name, its program, and how it runs on the tests' display. Those that take
// their settings over the session bus get a bus of their own, where no service is started on
// demand (no accessibility bus, settings daemon or shortcut daemon of the machine's): they
// run on their defaults.
struct Sorte {
    GestionnaireX g;
    const char* nom;
    const char* programme;
    bool bus;
};
const Sorte kSortes[] = {
    {GestionnaireX::Openbox, "openbox", "openbox", false},
    {GestionnaireX::Xfwm4, "xfwm4", "xfwm4", true},
    {GestionnaireX::Metacity, "metacity", "metacity", true},
    {GestionnaireX::Mutter, "mutter", "mutter", true},
    {GestionnaireX::KWin, "kwin", "kwin_x11", true},
};

const Sorte& SorteDe(GestionnaireX g)
{
    return *std::find_if(std::begin(kSortes), std::end(kSortes), [g](const Sorte& s) { return s.g == g; });
}

GestionnaireX gLeGestionnaire = GestionnaireX::Openbox;
pid_t gPidGestionnaire = -1;

// Only what the bus needs: a socket in the test's folder, anyone may own or send anything.
const char* const kReglagesBus = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

bool Ecrire(const QString& chemin, const QByteArray& contenu)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size() && f.flush();
}

} // namespace

const char* NomGestionnaire(GestionnaireX g) { return SorteDe(g).nom; }

bool GestionnaireNomme(const QString& nom, GestionnaireX& g)
{
    for (const Sorte& s : kSortes)
        if (nom == QLatin1String(s.nom)) {
            g = s.g;
            return true;
        }
    return false;
}

GestionnaireX GestionnaireDuBureau() { return gLeGestionnaire; }

BureauVirtuel::~BureauVirtuel()
{
    // The manager first, while its display and bus still answer it.
    Terminer(gestionnaire_);
    Terminer(bus_);
    Terminer(xvfb_);
}

QStringList BureauVirtuel::OutilsManquants(GestionnaireX g)
{
    QStringList outils {QStringLiteral("Xvfb"), QString::fromLatin1(SorteDe(g).programme), QStringLiteral("xdotool")};
    if (SorteDe(g).bus)
        outils << QStringLiteral("dbus-daemon");
    QStringList manquants;
    for (const QString& outil : outils)
        if (QStandardPaths::findExecutable(outil).isEmpty())
            manquants << outil;
    return manquants;
}

bool BureauVirtuel::DemarrerBus(const QString& dossier, std::string& adresse, std::string& raison)
{
    const QString reglages = QDir(dossier).filePath(QStringLiteral("bus.conf"));
    const QString journal = QDir(dossier).filePath(QStringLiteral("bus.log"));
    if (!Ecrire(reglages, QString::fromLatin1(kReglagesBus).arg(dossier.toHtmlEscaped()).toUtf8())) {
        raison = "cannot write " + reglages.toStdString();
        return false;
    }
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) {
        raison = "no pipe for the bus's address";
        return false;
    }
    bus_ = Lancer({"dbus-daemon", "--nofork", "--print-address=" + std::to_string(tube[1]),
                   "--config-file=" + QFile::encodeName(reglages).toStdString()},
                  journal, tube[1]);
    ::close(tube[1]);
    adresse = PremiereLigne(tube[0], bus_, 20000);
    ::close(tube[0]);
    if (adresse.empty()) {
        raison = ("the session bus gave no address" + FinDuJournal(journal)).toStdString();
        return false;
    }
    return true;
}

bool BureauVirtuel::Demarrer(int largeur, int hauteur, const QString& dossier, std::string& raison)
{
    gLeGestionnaire = type_;
    const Sorte& sorte = SorteDe(type_);
    const QDir ici(dossier);
    const QString journalX = ici.filePath(QStringLiteral("xvfb.log"));
    const QString journalWm = ici.filePath(QString::fromLatin1(sorte.nom) + QStringLiteral(".log"));
    // The server writes the number it took, once it listens: no number is guessed.
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) {
        raison = "no pipe for the display's number";
        return false;
    }
    const std::string taille = std::to_string(largeur) + "x" + std::to_string(hauteur) + "x24";
    // -noreset: the server would otherwise start afresh each time its last client leaves (the
    // probe below), and the window manager could come in the middle of it.
    xvfb_ = Lancer({"Xvfb", "-displayfd", std::to_string(tube[1]), "-screen", "0", taille, "-nolisten", "tcp", "-noreset"},
                   journalX, tube[1]);
    ::close(tube[1]);
    const std::string numero = PremiereLigne(tube[0], xvfb_, 30000);
    ::close(tube[0]);
    const QString affichage = QStringLiteral(":") + QString::fromStdString(numero).trimmed();
    if (numero.empty()) {
        raison = ("Xvfb gave no display number" + FinDuJournal(journalX)).toStdString();
        return false;
    }
    qputenv("DISPLAY", affichage.toLocal8Bit());
    if (!Sonder([] { return Lecteur().connexion() != nullptr; }, 20000)) {
        raison = ("the display " + affichage + " does not answer" + FinDuJournal(journalX)).toStdString();
        return false;
    }

    // The manager's own folders, in the test's folder.
    const auto chemin = [&](const char* nom) { return QFile::encodeName(ici.filePath(QString::fromLatin1(nom))).toStdString(); };
    for (const char* d : {"wm-home", "wm-config", "wm-cache", "wm-data", "wm-state", "wm-run"})
        if (!ici.mkpath(QString::fromLatin1(d))) {
            raison = "cannot make " + chemin(d);
            return false;
        }
    QFile::setPermissions(ici.filePath(QStringLiteral("wm-run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                      | QFileDevice::ExeOwner);
    std::vector<std::string> env {"HOME=" + chemin("wm-home"),       "XDG_CONFIG_HOME=" + chemin("wm-config"),
                                  "XDG_CACHE_HOME=" + chemin("wm-cache"), "XDG_DATA_HOME=" + chemin("wm-data"),
                                  "XDG_STATE_HOME=" + chemin("wm-state"), "XDG_RUNTIME_DIR=" + chemin("wm-run"),
                                  // GTK's settings in memory only, no accessibility bridge, no
                                  // session manager; a Qt manager on the display.
                                  "GSETTINGS_BACKEND=memory", "NO_AT_BRIDGE=1", "SESSION_MANAGER",
                                  "QT_QPA_PLATFORM=xcb", "DBUS_SESSION_BUS_ADDRESS"};
    if (sorte.bus) {
        std::string adresse;
        if (!DemarrerBus(dossier, adresse, raison))
            return false;
        env.back() = "DBUS_SESSION_BUS_ADDRESS=" + adresse;
    }
    std::vector<std::string> commande;
    switch (type_) {
    case GestionnaireX::Openbox: {
        const QString reglages = ici.filePath(QStringLiteral("rc.xml"));
        if (!Ecrire(reglages, kReglagesOpenbox)) {
            raison = "cannot write " + reglages.toStdString();
            return false;
        }
        commande = {"openbox", "--sm-disable", "--config-file", QFile::encodeName(reglages).toStdString()};
        break;
    }
    case GestionnaireX::Xfwm4:
        commande = {"xfwm4", "--compositor=off", "--sm-client-disable"};
        break;
    case GestionnaireX::Metacity:
        commande = {"metacity", "--replace", "--sm-disable", "--compositor=none"};
        break;
    case GestionnaireX::Mutter:
        // Always a compositing manager on X.
        commande = {"mutter", "--x11", "--replace", "--sm-disable"};
        break;
    case GestionnaireX::KWin:
        env.push_back("KWIN_COMPOSE=N");
        commande = {"kwin_x11", "--replace"};
        break;
    }
    gestionnaire_ = Lancer(commande, journalWm, -1, env);
    gPidGestionnaire = gestionnaire_;
    // Running once it has put its check window and what it supports on the root.
    const bool gere = Sonder(
        [this] {
            if (!EnCours(gestionnaire_))
                return true;
            LecteurX& l = Lecteur();
            if (!l.connexion())
                return false;
            const auto cVerif = l.demander(l.racine(), "_NET_SUPPORTING_WM_CHECK");
            const auto cPris = l.demander(l.racine(), "_NET_SUPPORTED");
            const bool verif = !l.recevoir(cVerif).valeurs.isEmpty();
            const bool pris = l.recevoir(cPris).existe;
            return verif && pris;
        },
        30000);
    if (!gere || !EnCours(gestionnaire_)) {
        raison = (QString::fromLatin1(sorte.nom) + " is not running on " + affichage + FinDuJournal(journalWm))
                     .toStdString();
        return false;
    }
    return true;
}

void FermerParLeBureau(unsigned long id, unsigned long heure)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    const char nom[] = "_NET_CLOSE_WINDOW";
    xcb_intern_atom_reply_t* atome = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof nom - 1, nom), nullptr);
    if (!atome)
        return;
    xcb_client_message_event_t m {};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = xcb_window_t(id);
    m.type = atome->atom;
    m.data.data32[0] = uint32_t(heure);
    // From a pager: the managers take it as the user's request.
    m.data.data32[1] = 2;
    std::free(atome);
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, racine, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c);
}

bool OutilX(const QStringList& arguments, QString* sortie)
{
    std::vector<std::string> args;
    for (const QString& a : arguments)
        args.push_back(a.toStdString());
    std::string s;
    const bool ok = Executer(args, &s);
    if (sortie)
        *sortie = QString::fromLocal8Bit(s.data(), qsizetype(s.size()));
    return ok;
}

FenetreX LireFenetre(unsigned long id)
{
    FenetreX f;
    LecteurX& l = Lecteur();
    xcb_connection_t* c = l.connexion();
    if (!c)
        return f;
    const auto w = xcb_window_t(id);
    // Every question sent before the first answer is awaited: one round trip for the window.
    const auto cAttributs = xcb_get_window_attributes(c, w);
    const auto cGeometrie = xcb_get_geometry(c, w);
    const auto cPlace = xcb_translate_coordinates(c, w, l.racine(), 0, 0);
    const auto cCadre = l.demander(w, "_NET_FRAME_EXTENTS");
    const auto cEtatsNet = l.demander(w, "_NET_WM_STATE");
    const auto cActions = l.demander(w, "_NET_WM_ALLOWED_ACTIONS");
    const auto cEtat = l.demander(w, "WM_STATE");
    const auto cMotif = l.demander(w, "_MOTIF_WM_HINTS");
    xcb_get_window_attributes_reply_t* attributs = xcb_get_window_attributes_reply(c, cAttributs, nullptr);
    xcb_get_geometry_reply_t* geometrie = xcb_get_geometry_reply(c, cGeometrie, nullptr);
    xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(c, cPlace, nullptr);
    const LecteurX::Propriete cadre = l.recevoir(cCadre);
    const LecteurX::Propriete etatsNet = l.recevoir(cEtatsNet);
    const LecteurX::Propriete actions = l.recevoir(cActions);
    const LecteurX::Propriete etat = l.recevoir(cEtat);
    const LecteurX::Propriete motif = l.recevoir(cMotif);
    if (attributs && geometrie && place) {
        f.existe = true;
        f.visible = attributs->map_state == XCB_MAP_STATE_VIEWABLE;
        f.client = QRect(place->dst_x, place->dst_y, geometrie->width, geometrie->height);
        if (cadre.valeurs.size() == 4) {
            f.cadree = true;
            f.gauche = int(cadre.valeurs[0]);
            f.droite = int(cadre.valeurs[1]);
            f.haut = int(cadre.valeurs[2]);
            f.bas = int(cadre.valeurs[3]);
        }
        for (const quint32 a : etatsNet.valeurs)
            f.etatsNet << l.nom(a);
        for (const quint32 a : actions.valeurs)
            f.actions << l.nom(a);
        // flags, functions, decorations, …: bit 1 of the flags says the functions are given, bit 2
        // the decorations.
        if (motif.valeurs.size() >= 3) {
            if (motif.valeurs[0] & 1)
                f.fonctionsMotif = long(motif.valeurs[1]);
            if (motif.valeurs[0] & 2)
                f.decorationsMotif = long(motif.valeurs[2]);
        }
        if (!etat.valeurs.isEmpty())
            switch (etat.valeurs[0]) {
            case 0: f.etat = QStringLiteral("Withdrawn"); break;
            case 1: f.etat = QStringLiteral("Normal"); break;
            case 3: f.etat = QStringLiteral("Iconic"); break;
            default: f.etat = QString::number(etat.valeurs[0]); break;
            }
    }
    std::free(attributs);
    std::free(geometrie);
    std::free(place);
    return f;
}

RacineX LireRacine()
{
    RacineX r;
    LecteurX& l = Lecteur();
    xcb_connection_t* c = l.connexion();
    if (!c)
        return r;
    const auto cGeometrie = xcb_get_geometry(c, l.racine());
    const auto cZone = l.demander(l.racine(), "_NET_WORKAREA");
    const auto cActive = l.demander(l.racine(), "_NET_ACTIVE_WINDOW");
    const auto cPile = l.demander(l.racine(), "_NET_CLIENT_LIST_STACKING");
    xcb_get_geometry_reply_t* geometrie = xcb_get_geometry_reply(c, cGeometrie, nullptr);
    if (geometrie)
        r.ecran = QRect(0, 0, geometrie->width, geometrie->height);
    std::free(geometrie);
    const LecteurX::Propriete zone = l.recevoir(cZone);
    // KWin gives none on a desktop without panels: the whole screen is the work area then.
    r.zone = zone.valeurs.size() >= 4
        ? QRect(int(zone.valeurs[0]), int(zone.valeurs[1]), int(zone.valeurs[2]), int(zone.valeurs[3]))
        : r.ecran;
    const LecteurX::Propriete active = l.recevoir(cActive);
    r.active = active.valeurs.isEmpty() ? 0 : active.valeurs.first();
    for (const quint32 id : l.recevoir(cPile).valeurs)
        r.empilement << id;
    return r;
}

QList<ClientX> ClientsDuProcessus(qint64 pid)
{
    QList<ClientX> clients;
    LecteurX& l = Lecteur();
    if (!l.connexion())
        return clients;
    for (const quint32 id : l.recevoir(l.demander(l.racine(), "_NET_CLIENT_LIST")).valeurs) {
        const auto cPid = l.demander(id, "_NET_WM_PID");
        const auto cNom = l.demander(id, "_NET_WM_NAME");
        const LecteurX::Propriete p = l.recevoir(cPid);
        const LecteurX::Propriete nom = l.recevoir(cNom);
        if (p.valeurs.isEmpty() || qint64(p.valeurs.first()) != pid)
            continue;
        clients << ClientX {id, QString::fromUtf8(nom.octets)};
    }
    return clients;
}

QString Rect(const QRect& r)
{
    return QStringLiteral("(%1, %2) %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

std::string FenetreX::decrire() const
{
    if (!existe)
        return "no such window";
    return QStringLiteral("frame %1, client %2, extents %3/%4/%5/%6, %7, state [%8]")
        .arg(Rect(cadre()), Rect(client), QString::number(gauche), QString::number(droite), QString::number(haut),
             QString::number(bas), etat.isEmpty() ? QStringLiteral("unmanaged") : etat, etatsNet.join(QLatin1Char(' ')))
        .toStdString();
}

void LaisserTourner(int ms)
{
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

unsigned long FenetreSousLePointeur()
{
    LecteurX& l = Lecteur();
    xcb_connection_t* c = l.connexion();
    if (!c)
        return 0;
    xcb_query_pointer_reply_t* p = xcb_query_pointer_reply(c, xcb_query_pointer(c, l.racine()), nullptr);
    const xcb_window_t haut = p ? p->child : xcb_window_t(XCB_WINDOW_NONE);
    std::free(p);
    // The frame on top there holds the window the manager took in, the one bearing WM_STATE
    // (over the title bar the pointer is on the frame itself, not on the window).
    QList<xcb_window_t> a_voir {haut};
    for (int vues = 0; !a_voir.isEmpty() && vues < 64; ++vues) {
        const xcb_window_t w = a_voir.takeFirst();
        if (w == XCB_WINDOW_NONE)
            continue;
        if (l.recevoir(l.demander(w, "WM_STATE")).existe)
            return w;
        xcb_query_tree_reply_t* arbre = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (arbre) {
            const xcb_window_t* enfants = xcb_query_tree_children(arbre);
            a_voir.append(QList<xcb_window_t>(enfants, enfants + xcb_query_tree_children_length(arbre)));
        }
        std::free(arbre);
    }
    return 0;
}

bool CliquerA(const QPoint& p, unsigned long sur)
{
    if (!OutilX({QStringLiteral("xdotool"), QStringLiteral("mousemove"), QString::number(p.x()),
                 QString::number(p.y())}))
        return false;
    LaisserTourner(150);
    if (sur)
        Attendre([sur] { return FenetreSousLePointeur() == sur ? std::string() : std::string("not under the pointer"); },
                 3000);
    return OutilX({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
}

std::string Attendre(const std::function<std::string()>& ecart, int delaiMs)
{
    QElapsedTimer temps;
    temps.start();
    std::string vu = ecart();
    while (!vu.empty()) {
        if (temps.elapsed() > delaiMs)
            return "after " + std::to_string(delaiMs / 1000) + " s: " + vu;
        LaisserTourner(20);
        vu = ecart();
    }
    return {};
}

std::string Tient(const std::function<std::string()>& ecart, int lectures)
{
    // Readings are counted, not timed: on a busy machine eight readings of four windows take
    // seconds, which says nothing of the windows. A quarter of a second at least, all the same:
    // a reading takes a millisecond, and a manager's late answer comes a few tenths after.
    QElapsedTimer temps;
    temps.start();
    for (int vues = 0; vues < lectures || temps.elapsed() < 250; ++vues) {
        if (std::string e = ecart(); !e.empty())
            return "held for " + std::to_string(vues) + " readings, then: " + e;
        LaisserTourner(20);
    }
    return {};
}

std::string AttendreEtTenir(const std::function<std::string()>& ecart)
{
    if (std::string e = Attendre(ecart); !e.empty())
        return e;
    return Tient(ecart);
}

namespace {

// A message about the window: to the manager through the root (a request of a pager's or an
// application's), else to the window itself (the manager's word to it).
void EnvoyerMessage(unsigned long id, const char* type, uint32_t premier, bool auGestionnaire, uint32_t heure = 0)
{
    LecteurX& l = Lecteur();
    xcb_connection_t* c = l.connexion();
    if (!c)
        return;
    xcb_client_message_event_t m {};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = xcb_window_t(id);
    m.type = l.atome(type);
    m.data.data32[0] = premier;
    m.data.data32[1] = heure;
    if (auGestionnaire)
        xcb_send_event(c, 0, l.racine(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&m));
    else
        xcb_send_event(c, 0, xcb_window_t(id), XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
    xcb_flush(c);
}

} // namespace

void DemanderActivation(unsigned long id, bool parUnPager, unsigned long heure)
{
    EnvoyerMessage(id, "_NET_ACTIVE_WINDOW", parUnPager ? 2 : 1, true, uint32_t(heure));
}

bool SuspendreLeGestionnaire(bool suspendu)
{
    return gPidGestionnaire > 0 && ::kill(gPidGestionnaire, suspendu ? SIGSTOP : SIGCONT) == 0;
}

void FocusCommeLeGestionnaire(unsigned long id)
{
    LecteurX& l = Lecteur();
    xcb_connection_t* c = l.connexion();
    if (!c)
        return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, id ? xcb_window_t(id) : xcb_window_t(XCB_NONE),
                        XCB_CURRENT_TIME);
    const xcb_window_t w = xcb_window_t(id);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, l.racine(), l.atome("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32, 1, &w);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

void FermerCommeLeGestionnaire(unsigned long id)
{
    LecteurX& l = Lecteur();
    if (l.connexion())
        EnvoyerMessage(id, "WM_PROTOCOLS", l.atome("WM_DELETE_WINDOW"), false);
}

bool NommeeActiveParLeBureau(unsigned long id, bool datee)
{
    for (int demande = 0; demande < 3; ++demande) {
        DemanderActivation(id, false, datee ? HeureDuServeur() : 0);
        QElapsedTimer depuis;
        depuis.start();
        while (depuis.elapsed() < 2000) {
            if (LireRacine().active == id)
                return true;
            QThread::msleep(10);
        }
    }
    return false;
}

unsigned long HeureDuServeur()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return 0;
    }
    const xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t masque = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, ecran->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &masque);
    // Appending nothing to a property says the time all the same.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(c);
    unsigned long heure = 0;
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        const bool vu = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
        if (vu)
            heure = reinterpret_cast<const xcb_property_notify_event_t*>(e)->time;
        std::free(e);
        if (vu)
            break;
    }
    xcb_disconnect(c);
    return heure;
}

FenetreDUnAutreProgramme::FenetreDUnAutreProgramme(const QRect& ou)
{
    c_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c_)) {
        xcb_disconnect(c_);
        c_ = nullptr;
        return;
    }
    const xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    id_ = xcb_generate_id(c_);
    const uint32_t valeurs[] = {ecran->white_pixel};
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, id_, ecran->root, int16_t(ou.x()), int16_t(ou.y()),
                      uint16_t(ou.width()), uint16_t(ou.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      ecran->root_visual, XCB_CW_BACK_PIXEL, valeurs);
    const char titre[] = "another program";
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, id_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof titre - 1, titre);
    // Takes the keys when given them (WM_HINTS: input), placed where asked (WM_NORMAL_HINTS: a
    // position the user gave).
    const uint32_t indices[9] = {1, 1};
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, id_, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, indices);
    uint32_t tailles[18] = {1};
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, id_, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                        tailles);
    xcb_map_window(c_, id_);
    xcb_flush(c_);
}

FenetreDUnAutreProgramme::~FenetreDUnAutreProgramme()
{
    if (c_)
        xcb_disconnect(c_);
}
