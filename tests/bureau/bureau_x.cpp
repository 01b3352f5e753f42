#include "tests/bureau/bureau_x.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The window manager's settings: no user file read, one desktop without margins, and a press
// of the first button focuses and raises the window, as its default settings do.
const char* const kReglagesOpenbox = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout></theme>
  <desktops><number>1</number></desktops>
  <margins><top>0</top><bottom>0</bottom><left>0</left><right>0</right></margins>
  <mouse>
    <context name="Frame"><mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind></context>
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
    if (!fini)
        ::kill(pid, SIGKILL);
    int statut = 0;
    while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
    }
    if (sortie)
        *sortie = lu;
    return fini && WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}

// Starts a program that stays, its output and errors to the log; it is asked to end with
// its parent, so a test program that dies leaves no server behind. An extra descriptor of
// the parent may be handed down under its own number.
pid_t Lancer(std::vector<std::string> arguments, const QString& journal, int garde = -1)
{
    const int log = ::open(QFile::encodeName(journal).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (log < 0)
        return -1;
    std::vector<char*> argv = ArgumentsC(arguments);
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
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(log);
    return pid;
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

QString Xprop(const QStringList& arguments)
{
    QString sortie;
    OutilX(QStringList {QStringLiteral("xprop")} + arguments, &sortie);
    return sortie;
}

// The value of one property in xprop's output: what follows "NAME(TYPE) = " or
// "NAME(TYPE): ", empty when the property is not set.
QString Valeur(const QString& sortie, const QString& nom)
{
    const QRegularExpression re(QStringLiteral("^%1\\([^)]*\\)(?: = |:)(.*)$").arg(QRegularExpression::escape(nom)),
                                QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(sortie);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

QStringList Liste(const QString& valeur)
{
    QStringList l;
    for (const QString& e : valeur.split(QLatin1Char(','), Qt::SkipEmptyParts))
        l << e.trimmed();
    return l;
}

QList<unsigned long> Identifiants(const QString& valeur)
{
    QList<unsigned long> ids;
    const QRegularExpression re(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = re.globalMatch(valeur); it.hasNext();)
        ids << it.next().captured(0).toULong(nullptr, 16);
    return ids;
}

int Champ(const QString& sortie, const char* libelle)
{
    const QRegularExpression re(QStringLiteral("^\\s*%1:\\s*(-?\\d+)").arg(QString::fromLatin1(libelle)),
                                QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(sortie);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

BureauVirtuel::~BureauVirtuel()
{
    Terminer(gestionnaire_);
    Terminer(xvfb_);
}

QStringList BureauVirtuel::OutilsManquants()
{
    QStringList manquants;
    for (const char* outil : {"Xvfb", "openbox", "xprop", "xwininfo", "xdotool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(outil)).isEmpty())
            manquants << QString::fromLatin1(outil);
    return manquants;
}

bool BureauVirtuel::Demarrer(int largeur, int hauteur, const QString& dossier, std::string& raison)
{
    const QString journalX = QDir(dossier).filePath(QStringLiteral("xvfb.log"));
    const QString journalWm = QDir(dossier).filePath(QStringLiteral("openbox.log"));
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
    std::string numero;
    QElapsedTimer temps;
    temps.start();
    while (xvfb_ > 0 && numero.find('\n') == std::string::npos && temps.elapsed() < 30000) {
        pollfd p {tube[0], POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        char c[64];
        const ssize_t k = ::read(tube[0], c, sizeof c);
        if (k <= 0)
            break;
        numero.append(c, size_t(k));
    }
    ::close(tube[0]);
    const QString affichage = QStringLiteral(":") + QString::fromStdString(numero).trimmed();
    if (numero.find('\n') == std::string::npos) {
        raison = ("Xvfb gave no display number" + FinDuJournal(journalX)).toStdString();
        return false;
    }
    qputenv("DISPLAY", affichage.toLocal8Bit());
    if (!Sonder([] { return Executer({"xprop", "-root", "_NET_SUPPORTED"}, nullptr, 2000); }, 20000)) {
        raison = ("the display " + affichage + " does not answer" + FinDuJournal(journalX)).toStdString();
        return false;
    }

    const QString reglages = QDir(dossier).filePath(QStringLiteral("rc.xml"));
    QFile f(reglages);
    if (!f.open(QIODevice::WriteOnly) || f.write(kReglagesOpenbox) < 0 || !f.flush()) {
        raison = "cannot write " + reglages.toStdString();
        return false;
    }
    f.close();
    gestionnaire_ = Lancer({"openbox", "--sm-disable", "--config-file", QFile::encodeName(reglages).toStdString()},
                           journalWm);
    // Running once it has put its check window on the root.
    const bool gere = Sonder(
        [this] {
            std::string s;
            return !EnCours(gestionnaire_)
                || (Executer({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, &s, 2000)
                    && s.find("window id #") != std::string::npos);
        },
        20000);
    if (!gere || !EnCours(gestionnaire_)) {
        raison = ("openbox is not running on " + affichage + FinDuJournal(journalWm)).toStdString();
        return false;
    }
    return true;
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
    const QString hex = QStringLiteral("0x%1").arg(id, 0, 16);
    QString info;
    if (!OutilX({QStringLiteral("xwininfo"), QStringLiteral("-id"), hex}, &info))
        return f;
    f.existe = true;
    f.visible = info.contains(QLatin1String("IsViewable"));
    f.client = QRect(Champ(info, "Absolute upper-left X"), Champ(info, "Absolute upper-left Y"), Champ(info, "Width"),
                     Champ(info, "Height"));
    const QString p = Xprop({QStringLiteral("-id"), hex, QStringLiteral("_NET_FRAME_EXTENTS"), QStringLiteral("_NET_WM_STATE"),
                             QStringLiteral("_NET_WM_ALLOWED_ACTIONS"), QStringLiteral("WM_STATE"),
                             QStringLiteral("_MOTIF_WM_HINTS")});
    const QStringList extents = Liste(Valeur(p, QStringLiteral("_NET_FRAME_EXTENTS")));
    if (extents.size() == 4) {
        f.cadree = true;
        f.gauche = extents[0].toInt();
        f.droite = extents[1].toInt();
        f.haut = extents[2].toInt();
        f.bas = extents[3].toInt();
    }
    f.etatsNet = Liste(Valeur(p, QStringLiteral("_NET_WM_STATE")));
    f.actions = Liste(Valeur(p, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")));
    // flags, functions, decorations, …: bit 1 of the flags says the functions are given, bit 2
    // the decorations.
    const QStringList motif = Liste(Valeur(p, QStringLiteral("_MOTIF_WM_HINTS")));
    if (motif.size() >= 3) {
        const long drapeaux = motif[0].toLong(nullptr, 0);
        if (drapeaux & 1)
            f.fonctionsMotif = motif[1].toLong(nullptr, 0);
        if (drapeaux & 2)
            f.decorationsMotif = motif[2].toLong(nullptr, 0);
    }
    const QRegularExpressionMatch etat = QRegularExpression(QStringLiteral("window state: (\\w+)")).match(p);
    if (etat.hasMatch())
        f.etat = etat.captured(1);
    return f;
}

RacineX LireRacine()
{
    RacineX r;
    QString info;
    OutilX({QStringLiteral("xwininfo"), QStringLiteral("-root")}, &info);
    r.ecran = QRect(0, 0, Champ(info, "Width"), Champ(info, "Height"));
    const QString p = Xprop({QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA"), QStringLiteral("_NET_ACTIVE_WINDOW"),
                             QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    const QStringList zone = Liste(Valeur(p, QStringLiteral("_NET_WORKAREA")));
    if (zone.size() >= 4)
        r.zone = QRect(zone[0].toInt(), zone[1].toInt(), zone[2].toInt(), zone[3].toInt());
    const QList<unsigned long> active = Identifiants(Valeur(p, QStringLiteral("_NET_ACTIVE_WINDOW")));
    r.active = active.isEmpty() ? 0 : active.first();
    r.empilement = Identifiants(Valeur(p, QStringLiteral("_NET_CLIENT_LIST_STACKING")));
    return r;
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

std::string Attendre(const std::function<std::string()>& ecart, int delaiMs)
{
    QElapsedTimer temps;
    temps.start();
    std::string vu = ecart();
    while (!vu.empty()) {
        if (temps.elapsed() > delaiMs)
            return "after " + std::to_string(delaiMs / 1000) + " s: " + vu;
        // The program answers the window manager meanwhile.
        QEventLoop boucle;
        QTimer::singleShot(20, &boucle, &QEventLoop::quit);
        boucle.exec();
        vu = ecart();
    }
    return {};
}
