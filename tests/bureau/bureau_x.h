#pragma once
// A desktop of the tests' own: a virtual X display with a window manager on it, and what X
// says of a window (its frame, its state, the actions its title bar offers, the active window
// and the stacking order), read over an X connection of the tests' own rather than from the
// program under test.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <sys/types.h>

// The window managers the tests run under. Each has rules of its own that no program can
// change (which buttons a title bar keeps, what it does with a modal dialog's main window):
// rows state them by the manager they run under.
enum class GestionnaireX { Openbox, Xfwm4, Metacity, Mutter, KWin };
// Its name as given on the command line ("openbox", "xfwm4", "metacity", "mutter", "kwin").
const char* NomGestionnaire(GestionnaireX g);
// False when the name is none of them.
bool GestionnaireNomme(const QString& nom, GestionnaireX& g);
// The manager of the desktop this test program started.
GestionnaireX GestionnaireDuBureau();

// Xvfb, a session bus of its own where the manager needs one, and the window manager, started
// by the test program's main before the application object and ended by their process ids
// when it goes (or by the system, should the test program die: each is asked to end when its
// parent does). The manager's home, settings, cache and runtime folders are in the test's
// folder, so nothing of the user's is read or written.
class BureauVirtuel {
public:
    explicit BureauVirtuel(GestionnaireX g) : type_(g) {}
    ~BureauVirtuel();
    BureauVirtuel(const BureauVirtuel&) = delete;
    BureauVirtuel& operator=(const BureauVirtuel&) = delete;
    // Starts a display of the given size on a free number and the window manager on it, the
    // manager's settings, folders and the logs in the folder; DISPLAY then names the display.
    // False with the reason (and the end of the logs) when one does not come up in time.
    bool Demarrer(int largeur, int hauteur, const QString& dossier, std::string& raison);
    // The programs the desktop under this manager and its readings need that PATH does not hold.
    static QStringList OutilsManquants(GestionnaireX g);

private:
    bool DemarrerBus(const QString& dossier, std::string& adresse, std::string& raison);

    GestionnaireX type_;
    pid_t xvfb_ = -1;
    pid_t bus_ = -1;
    pid_t gestionnaire_ = -1;
};

// One top-level window as X and the window manager see it.
struct FenetreX {
    bool existe = false;
    bool visible = false;        // mapped and viewable
    QRect client;                // absolute position and size of the client window
    bool cadree = false;         // the manager has said its frame extents
    int gauche = 0, droite = 0, haut = 0, bas = 0;
    QString etat;                // WM_STATE: "Normal", "Iconic", or empty while unmanaged
    QStringList etatsNet;        // _NET_WM_STATE
    QStringList actions;         // _NET_WM_ALLOWED_ACTIONS
    // What the window asks of the title bar (_MOTIF_WM_HINTS): its functions and decorations,
    // -1 where it asks nothing of them.
    long fonctionsMotif = -1, decorationsMotif = -1;
    // The frame as the desktop draws it: the client grown by the frame extents.
    QRect cadre() const { return client.adjusted(-gauche, -haut, droite, bas); }
    // Shown normally by the manager, framed: what a user sees as an open window.
    bool ouverte() const { return existe && visible && cadree && etat == QLatin1String("Normal"); }
    std::string decrire() const;
};
FenetreX LireFenetre(unsigned long id);

// The root window: the screen, the work area, the active window and the stacking order.
struct RacineX {
    QRect ecran;
    QRect zone;                  // _NET_WORKAREA of the first desktop, else the screen
    unsigned long active = 0;    // _NET_ACTIVE_WINDOW
    QList<unsigned long> empilement; // _NET_CLIENT_LIST_STACKING, bottom to top
};
RacineX LireRacine();

QString Rect(const QRect& r);

// Lets the program run for that long, answering the window manager meanwhile.
void LaisserTourner(int ms);
// Lets the program run until `ecart` says nothing (it tells what it sees that differs from
// the goal), or the time is up. Empty when the goal was reached; otherwise what was seen last.
// A wait is a poll: its time is generous, since a busy machine delivers the desktop's answers late.
std::string Attendre(const std::function<std::string()>& ecart, int delaiMs = 20000);
// Holds at each of `lectures` readings in a row, the program running its events between them;
// what was seen at the first reading where it did not. Never fails for the time readings take.
std::string Tient(const std::function<std::string()>& ecart, int lectures = 8);
// Reached, then kept: a window manager's or the program's late answer that undoes it shows.
std::string AttendreEtTenir(const std::function<std::string()>& ecart);

// Asks the desktop to close the window, as its close box does (_NET_CLOSE_WINDOW): the manager
// then asks the program, which closes it as it closes any window the user closes.
// Dated as a pager dates it (the time of the user's click, `heure`), else "now".
void FermerParLeBureau(unsigned long id, unsigned long heure = 0);

// A top-level window of a program as the desktop lists it (_NET_CLIENT_LIST): a program
// started as a child process is read from outside by its windows.
struct ClientX {
    unsigned long id = 0;
    QString titre;               // _NET_WM_NAME
};
// The windows the desktop manages for the process `pid` (their _NET_WM_PID), in the order it
// took them.
QList<ClientX> ClientsDuProcessus(qint64 pid);

// A click of the first button at a point of the screen, as a hand makes it: the pointer moved
// there, then pressed a moment later, once the X server has the window `sur` (when given)
// under it. Pressed as it arrives, mutter may still take the press for the window the pointer
// came from; and a window it has just mapped may not cover its title bar yet, the press going to
// the window beneath.
bool CliquerA(const QPoint& p, unsigned long sur = 0);
// The top-level window under the pointer, as the X server routes a press; 0 when none.
unsigned long FenetreSousLePointeur();

// Runs one command of xdotool (a gesture, as the user or a pager makes it) on the display; false when it fails.
bool OutilX(const QStringList& arguments, QString* sortie = nullptr);

// Asks the desktop to make the window active (_NET_ACTIVE_WINDOW), as a task bar or a pager asks
// it on the user's click, or else as an application asks it: a stand-in for a window the
// manager chooses by itself, with no input of the user's. Dated `heure` (the X server's time),
// else "now".
void DemanderActivation(unsigned long id, bool parUnPager, unsigned long heure = 0);
// Stops the window manager, or lets it go on: a manager that answers late, as on a loaded
// machine, held at one moment.
bool SuspendreLeGestionnaire(bool suspendu);
// What a manager does when it moves the keys: the X focus to the window (to none for 0) and the
// root's active window said so.
void FocusCommeLeGestionnaire(unsigned long id);
// What a manager sends at a press on the close box (WM_DELETE_WINDOW), for a manager suspended.
void FermerCommeLeGestionnaire(unsigned long id);

// Asks the desktop to make the window active as an application asks it (a stand-in for the
// manager's own choice) and waits, the program held meanwhile so that it cannot take the keys back
// first, until the desktop names it active; asked again where a manager let a request go by.
// False where it never did. Dated by the server's clock where asked (KWin grants a request dated
// "now" only for a window of the program it takes the active one for).
bool NommeeActiveParLeBureau(unsigned long id, bool datee = false);
// The X server's time now, as a pager dates the user's click.
unsigned long HeureDuServeur();

// A window of another program on the display, shown by the desktop while the object lives.
class FenetreDUnAutreProgramme {
public:
    explicit FenetreDUnAutreProgramme(const QRect& ou);
    ~FenetreDUnAutreProgramme();
    FenetreDUnAutreProgramme(const FenetreDUnAutreProgramme&) = delete;
    FenetreDUnAutreProgramme& operator=(const FenetreDUnAutreProgramme&) = delete;
    unsigned long id() const { return id_; }

private:
    struct xcb_connection_t* c_ = nullptr;
    unsigned long id_ = 0;
};
