// The Qt platform both programs start on, from the session's variables and their arguments: on
// a Wayland desktop no window stands where its program puts it, so an X server of the session
// is used where there is one, and a platform the user names is never overridden.
#include "platform/app.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct CasDePlateforme {
    const char* nom;
    const char* sessionType;     // XDG_SESSION_TYPE
    const char* waylandDisplay;  // WAYLAND_DISPLAY
    const char* display;         // DISPLAY
    const char* qtPlatform;      // QT_QPA_PLATFORM
    QList<QByteArray> arguments; // argv after the program's name
    const char* choisie;         // what QT_QPA_PLATFORM is given, "" for nothing
};
void PrintTo(const CasDePlateforme& c, std::ostream* os) { *os << c.nom; }

class ChoixPlateforme : public ::testing::TestWithParam<CasDePlateforme> {};

TEST_P(ChoixPlateforme, SelonLaSessionEtCeQueNommeLUtilisateur)
{
    const CasDePlateforme& c = GetParam();
    const platform::SessionVariables session {c.sessionType, c.waylandDisplay, c.display, c.qtPlatform};
    EXPECT_EQ(platform::platformToChoose(session, c.arguments).toStdString(), std::string(c.choisie));
}

constexpr const char* kRien = "";
constexpr const char* kParX = "xcb;wayland";

INSTANTIATE_TEST_SUITE_P(
    Table, ChoixPlateforme,
    ::testing::Values(
        // A Wayland session with its X server, as the usual desktops give it.
        CasDePlateforme {"WaylandEtX", "wayland", "wayland-0", ":0", "", {}, kParX},
        CasDePlateforme {"WaylandEtXAvecUnFichier", "wayland", "wayland-0", ":1", "", {"carte.tvd"}, kParX},
        CasDePlateforme {"WaylandSansTypeDeSession", "", "wayland-1", ":0", "", {}, kParX},
        CasDePlateforme {"TypeWaylandSansSocketNomme", "wayland", "", ":0", "", {}, kParX},
        CasDePlateforme {"WaylandEtXDistant", "wayland", "wayland-0", "localhost:10.0", "", {}, kParX},
        // No X server: Wayland, never an X11 platform that cannot start.
        CasDePlateforme {"WaylandSansX", "wayland", "wayland-0", "", "", {}, "wayland"},
        CasDePlateforme {"SocketWaylandSeulSansX", "", "wayland-0", "", "", {}, "wayland"},
        CasDePlateforme {"TypeWaylandSeul", "wayland", "", "", "", {}, "wayland"},
        // Not a Wayland session: Qt's own choice.
        CasDePlateforme {"SessionX11", "x11", "", ":0", "", {}, kRien},
        CasDePlateforme {"XSansTypeDeSession", "", "", ":0", "", {}, kRien},
        CasDePlateforme {"AucuneSession", "", "", "", "", {}, kRien},
        CasDePlateforme {"ConsoleTty", "tty", "", "", "", {}, kRien},
        // A platform named in the environment, whatever it is and whether or not it can start.
        CasDePlateforme {"VariableWayland", "wayland", "wayland-0", ":0", "wayland", {}, kRien},
        CasDePlateforme {"VariableListe", "wayland", "wayland-0", ":0", "wayland;xcb", {}, kRien},
        CasDePlateforme {"VariableXSansX", "wayland", "wayland-0", "", "xcb", {}, kRien},
        CasDePlateforme {"VariableHorsEcran", "wayland", "wayland-0", ":0", "offscreen", {}, kRien},
        CasDePlateforme {"VariableSurX11", "x11", "", ":0", "wayland", {}, kRien},
        // A platform named on the command line, in either of the forms Qt reads, anywhere.
        CasDePlateforme {"ArgumentWayland", "wayland", "wayland-0", ":0", "", {"-platform", "wayland"}, kRien},
        CasDePlateforme {"ArgumentDoubleTiret", "wayland", "wayland-0", ":0", "", {"--platform", "wayland"}, kRien},
        CasDePlateforme {"ArgumentApresUnFichier", "wayland", "wayland-0", ":0", "", {"carte.tvd", "-platform", "xcb"},
                         kRien},
        CasDePlateforme {"ArgumentXSansX", "wayland", "wayland-0", "", "", {"-platform", "xcb"}, kRien},
        // What Qt does not read as a platform named is none.
        CasDePlateforme {"ArgumentAvecEgal", "wayland", "wayland-0", ":0", "", {"-platform=wayland"}, kParX},
        CasDePlateforme {"ArgumentSansNom", "wayland", "wayland-0", ":0", "", {"-platform"}, kParX},
        CasDePlateforme {"MotPlateformeSeul", "wayland", "wayland-0", ":0", "", {"/open", "platform"}, kParX},
        CasDePlateforme {"ThemeDePlateforme", "wayland", "wayland-0", ":0", "", {"-platformtheme", "gtk3"}, kParX}),
    [](const ::testing::TestParamInfo<CasDePlateforme>& info) { return std::string(info.param.nom); });

} // namespace
