// The built Tavrin started afresh as a child process on the tests' desktop, read from outside
// by its windows and driven by the keyboard as a user drives it. The first showings of a fresh
// process have no frame of any other window to go by, which rows run in-process cannot give.
#include "tests/bureau/bureau_x.h"
#include "tests/bureau/mesures_bureau.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// Tavrin's program folder made anew for one start: the built program and its data, and the
// settings the tests start from. Being writable, it is also the settings folder, so the start
// reads nothing a former start wrote and writes nothing outside it.
class ProgrammeFrais {
public:
    // The built program, empty when it is not there.
    static QString Executable()
    {
        const QString e = shippedPath(QStringLiteral("Tavrin"));
        return QFileInfo(e).isExecutable() ? e : QString();
    }

    ProgrammeFrais() : dossier_(QDir::tempPath() + QStringLiteral("/demarrage-XXXXXX")) {}
    ~ProgrammeFrais()
    {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished(10000);
        }
    }
    ProgrammeFrais(const ProgrammeFrais&) = delete;
    ProgrammeFrais& operator=(const ProgrammeFrais&) = delete;

    // Starts it with the given files of tests/fixtures on its command line; what failed otherwise.
    std::string Demarrer(const QStringList& documents = {})
    {
        if (!dossier_.isValid())
            return "no temporary folder";
        const QDir ici(dossier_.path());
        for (const char* nom : {"Tavrin", "TavrinEN.LNG", "TavrinFR.LNG", "Tavrin.DAT"})
            if (!Poser(shippedPath(QString::fromLatin1(nom)), ici.filePath(QString::fromLatin1(nom))))
                return std::string("cannot put ") + nom + " in " + dossier_.path().toStdString();
        if (!QFile::copy(fixturePath(QStringLiteral("editor/lnd_v4_defauts.LND")),
                         ici.filePath(QStringLiteral("Tavrin.LND"))))
            return "cannot write the settings";
        QStringList arguments;
        for (const QString& d : documents) {
            const QString copie = ici.filePath(QFileInfo(d).fileName());
            if (!QFile::copy(fixturePath(d), copie))
                return "cannot copy " + d.toStdString();
            arguments << copie;
        }
        p_.setProgram(ici.filePath(QStringLiteral("Tavrin")));
        p_.setArguments(arguments);
        p_.setWorkingDirectory(dossier_.path());
        p_.setProcessChannelMode(QProcess::MergedChannels);
        // Never left behind by a test program that dies.
        p_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        p_.start();
        if (!p_.waitForStarted(30000))
            return "Tavrin did not start: " + p_.errorString().toStdString();
        return {};
    }

    // Its window of that title, 0 while there is none. The main window's title goes on with
    // the version: it is found by its beginning, kMain. The start-up picture bears the program's
    // name too, but asks for no title bar: it is never the window asked for.
    unsigned long Fenetre(const QString& titre) const
    {
        for (const ClientX& c : ClientsDuProcessus(p_.processId()))
            if ((titre == kMain ? c.titre.startsWith(titre) : c.titre == titre)
                && LireFenetre(c.id).decorationsMotif != 0)
                return c.id;
        return 0;
    }
    static inline const QString kMain = QStringLiteral("Tavrin - ");

    // Its windows, for a message.
    std::string Fenetres() const
    {
        std::string s = "its windows:";
        for (const ClientX& c : ClientsDuProcessus(p_.processId()))
            s += " \"" + c.titre.toStdString() + "\" " + LireFenetre(c.id).decrire() + ";";
        return s;
    }

    // Waits for it to end by itself; what it did otherwise (it is then ended).
    std::string AttendreLaFin()
    {
        std::string vu = Attendre([this] {
            return p_.state() == QProcess::NotRunning ? std::string() : "Tavrin still runs; " + Fenetres();
        });
        if (!vu.empty()) {
            p_.kill();
            p_.waitForFinished(10000);
            return vu;
        }
        if (p_.exitStatus() != QProcess::NormalExit || p_.exitCode() != 0)
            return "Tavrin ended with " + std::string(p_.exitStatus() == QProcess::NormalExit ? "code " : "signal ")
                + std::to_string(p_.exitCode()) + ": " + p_.readAll().right(2000).toStdString();
        return {};
    }

private:
    // A hard link where the folders share a disk, a copy otherwise.
    static bool Poser(const QString& source, const QString& cible)
    {
        return ::link(QFile::encodeName(source).constData(), QFile::encodeName(cible).constData()) == 0
            || QFile::copy(source, cible);
    }

    DossierTemporaire dossier_;
    QProcess p_;
};

#define EXECUTABLE_REQUIS()                                                                                            \
    do {                                                                                                               \
        if (ProgrammeFrais::Executable().isEmpty())                                                                    \
            GTEST_SKIP() << "the built Tavrin is not in " << shippedPath(QString()).toStdString();                     \
    } while (false)

// While it lives, a key held down does not repeat on the tests' display: on a busy machine the
// release xdotool sends may come after the server's repeat delay, and a Return repeated would
// answer the window the first one opened.
class SansRepetition {
public:
    SansRepetition()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        c_ = x11 ? x11->connection() : nullptr;
        if (!c_)
            return;
        if (xcb_get_keyboard_control_reply_t* r =
                xcb_get_keyboard_control_reply(c_, xcb_get_keyboard_control(c_), nullptr)) {
            avant_ = r->global_auto_repeat;
            std::free(r);
        }
        Regler(XCB_AUTO_REPEAT_MODE_OFF);
    }
    ~SansRepetition()
    {
        if (c_)
            Regler(avant_ ? XCB_AUTO_REPEAT_MODE_ON : XCB_AUTO_REPEAT_MODE_OFF);
    }
    SansRepetition(const SansRepetition&) = delete;
    SansRepetition& operator=(const SansRepetition&) = delete;

private:
    void Regler(uint32_t mode)
    {
        xcb_change_keyboard_control(c_, XCB_KB_AUTO_REPEAT_MODE, &mode);
        // A round trip: the server has it before the first key.
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    }

    xcb_connection_t* c_ = nullptr;
    uint8_t avant_ = 1;
};

// Keys typed as on the keyboard, to the window that has the focus.
void Touches(const QStringList& touches)
{
    ASSERT_TRUE(OutilX(QStringList {QStringLiteral("xdotool"), QStringLiteral("key"), QStringLiteral("--delay"),
                                    QStringLiteral("100")}
                       + touches))
        << "xdotool key " << touches.join(QLatin1Char(' ')).toStdString();
}

// Waits until the window of that title is open and has the keys; its id, 0 when it does not
// come (the reason in `vu`).
unsigned long AttendreActive(const ProgrammeFrais& p, const QString& titre, std::string& vu)
{
    unsigned long id = 0;
    vu = Attendre([&] {
        id = p.Fenetre(titre);
        if (!id)
            return "no window \"" + titre.toStdString() + "\"; " + p.Fenetres();
        const FenetreX f = LireFenetre(id);
        if (!f.ouverte())
            return "\"" + titre.toStdString() + "\" not shown: " + f.decrire();
        const RacineX r = LireRacine();
        if (r.active != id)
            return "\"" + titre.toStdString() + "\" not active; " + p.Fenetres();
        return std::string();
    });
    return vu.empty() ? id : 0;
}

// Waits until the program has no window of that title shown.
std::string AttendreFermee(const ProgrammeFrais& p, const QString& titre)
{
    return Attendre([&] {
        const unsigned long id = p.Fenetre(titre);
        return id && LireFenetre(id).visible ? "\"" + titre.toStdString() + "\" still shown; " + p.Fenetres()
                                             : std::string();
    });
}

// Ends the program as a user does, from its main window (Ctrl+Q): nothing is left to ask.
void Quitter(ProgrammeFrais& p)
{
    std::string vu;
    ASSERT_NE(AttendreActive(p, ProgrammeFrais::kMain, vu), 0UL) << vu;
    Touches({QStringLiteral("ctrl+q")});
    EXPECT_EQ(p.AttendreLaFin(), "");
}

// ---- A message at the start: the first dialog the process shows ----

// The frame in the middle of the work area, to the pixel; where the space left is odd, the
// half pixel may go either way.
std::string EcartAuCentre(const FenetreX& f, const QRect& zone)
{
    const QRect c = f.cadre();
    const int dx = c.x() - (zone.x() + (zone.width() - c.width()) / 2);
    const int dy = c.y() - (zone.y() + (zone.height() - c.height()) / 2);
    if (std::abs(dx) > ((zone.width() - c.width()) & 1) || std::abs(dy) > ((zone.height() - c.height()) & 1))
        return "the message's frame is " + Rect(c).toStdString() + ", off the centre of the work area "
            + Rect(zone).toStdString() + " by " + std::to_string(dx) + ", " + std::to_string(dy) + " (" + f.decrire()
            + ")";
    return {};
}

// A board whose component types are in no library: the program says so as it opens it, in a
// message box, the first window of its kind in the process, centred while its frame is only
// foreseen. Started a few times: a start whose frame came late showed it off the centre.
TEST(DemarrageTavrin, MessageOfMissingTypesStandsInTheMiddleOfTheWorkAreaAtEachStart)
{
    EXECUTABLE_REQUIS();
    const SansRepetition sansRepetition;
    for (int demarrage = 1; demarrage <= 3; ++demarrage) {
        SCOPED_TRACE("start " + std::to_string(demarrage));
        ProgrammeFrais p;
        ASSERT_EQ(p.Demarrer({QStringLiteral("document/circuit_v3.tvd")}), "");
        std::string vu;
        // Titled with the program's name.
        const unsigned long boite = AttendreActive(p, QStringLiteral("Tavrin"), vu);
        ASSERT_NE(boite, 0UL) << vu;
        EXPECT_EQ(AttendreEtTenir([&] {
                      const FenetreX f = LireFenetre(boite);
                      if (!f.ouverte())
                          return "the message is not shown: " + f.decrire();
                      return EcartAuCentre(f, LireRacine().zone);
                  }),
                  "");
        Touches({QStringLiteral("Return")});
        ASSERT_EQ(AttendreFermee(p, QStringLiteral("Tavrin")), "");
        Quitter(p);
    }
}

// ---- The 3D view's first openings in a fresh process ----

// Opened from the View menu and its options by the keyboard: the picture window beside its
// settings, whole on the screen, with its designed inside (640x560), narrowed to the work
// area's right edge where the two do not fit side by side; at the first opening, when no
// window of its kind has been framed in the process, and at the next, after the close box.
TEST(DemarrageTavrin, PictureOf3DViewKeepsItsInsideAtItsFirstOpenings)
{
    EXECUTABLE_REQUIS();
    const SansRepetition sansRepetition;
    ProgrammeFrais p;
    ASSERT_EQ(p.Demarrer(), "");
    const QString reglages = QStringLiteral("3D view settings"), image = QStringLiteral("3D view");
    for (const char* ouverture : {"first opening", "second opening"}) {
        SCOPED_TRACE(ouverture);
        std::string vu;
        ASSERT_NE(AttendreActive(p, ProgrammeFrais::kMain, vu), 0UL) << vu;
        // View, then its fourth entry: the first three are the guides, the zoom and the
        // tolerance's submenu.
        Touches({QStringLiteral("alt+v"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                 QStringLiteral("Return")});
        ASSERT_NE(AttendreActive(p, QStringLiteral("3D options"), vu), 0UL) << vu;
        Touches({QStringLiteral("Return")});
        EXPECT_EQ(AttendreEtTenir([&] {
                      const unsigned long ia = p.Fenetre(reglages), ib = p.Fenetre(image);
                      const FenetreX a = LireFenetre(ia), b = LireFenetre(ib);
                      if (!ia || !ib || !a.ouverte() || !b.ouverte())
                          return "the 3D settings and picture are not both shown; " + p.Fenetres();
                      const QRect z = LireRacine().zone;
                      Ecarts ecarts;
                      const int place = z.x() + z.width() - a.cadre().right() - 1;
                      const QSize dedans(std::min(640, place - b.gauche - b.droite), 560);
                      if (b.client.size() != dedans)
                          ecarts += "the 3D picture is " + Rect(b.client).toStdString() + " inside, not "
                              + std::to_string(dedans.width()) + "x" + std::to_string(dedans.height());
                      if (b.cadre().topLeft() != QPoint(a.cadre().right() + 1, a.cadre().y()))
                          ecarts += "the 3D picture's frame " + Rect(b.cadre()).toStdString()
                              + " is not beside the settings' " + Rect(a.cadre()).toStdString();
                      if (!z.contains(b.cadre()))
                          ecarts += "the 3D picture's frame " + Rect(b.cadre()).toStdString()
                              + " is beyond the work area " + Rect(z).toStdString();
                      return ecarts.tout;
                  }),
                  "");
        // Closed by the settings' close box, which takes the picture with them.
        FermerParLeBureau(p.Fenetre(reglages));
        ASSERT_EQ(AttendreFermee(p, reglages), "");
        ASSERT_EQ(AttendreFermee(p, image), "");
    }
    Quitter(p);
}

} // namespace
