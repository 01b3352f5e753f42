// The screen-area file: read at a start, clamped to the screen and saved, it must come
// back the same at the next start (a fixed point after one start), and a custom area always
// lies on the screen.
#include "fuzz/cibles.h"

#include "language/espace_ecran.h"

#include <cmath>

namespace {

// A few screens, chosen by the input's length: a full-HD screen with a panel, a small
// laptop screen and one smaller than the smallest custom area.
MesuresEcran Ecran(qsizetype n)
{
    MesuresEcran e;
    switch (n % 3) {
    case 0:
        e.LargeurPixels = 1920;
        e.HauteurPixels = 1080;
        e.ZoneSystemePixels = QRect(0, 0, 1920, 1040);
        break;
    case 1:
        e.LargeurPixels = 1366;
        e.HauteurPixels = 768;
        e.ZoneSystemePixels = QRect(0, 27, 1366, 741);
        break;
    default:
        e.TwipsParPixelX = e.TwipsParPixelY = 12;
        e.LargeurPixels = 640;
        e.HauteurPixels = 480;
        e.ZoneSystemePixels = QRect(0, 0, 640, 480);
        break;
    }
    return e;
}

} // namespace

CIBLE_FUZZ(espace_ecran)
{
    const MesuresEcran ecran = Ecran(octets.size());
    const QString fichier = fuzz::EcrireFichier(QStringLiteral("Tavrin.WSP"), octets);
    const QString neuf = fuzz::EcrireFichier(QStringLiteral("neuf.WSP"), {});
    const QString premier = fuzz::EcrireFichier(QStringLiteral("premier.WSP"), {});
    const QString second = fuzz::EcrireFichier(QStringLiteral("second.WSP"), {});

    EtatEspaceEcran e1;
    ChargerEspaceEcran(e1, fichier, neuf, ecran);
    if (e1.ModeEspaceEcran == 3) {
        const ZoneEcran& z = e1.ZonePerso;
        if (!(z.Left >= 0 && z.Top >= 0 && z.Width <= ecran.LargeurTwips() && z.Height <= ecran.HauteurTwips()))
            return QStringLiteral("the custom area %1,%2 %3x%4 leaves the screen")
                .arg(z.Left)
                .arg(z.Top)
                .arg(z.Width)
                .arg(z.Height);
    }
    if (!SauverEspaceEcran(e1, premier))
        return QStringLiteral("the screen area read cannot be saved");

    EtatEspaceEcran e2;
    ChargerEspaceEcran(e2, premier, neuf, ecran);
    if (!SauverEspaceEcran(e2, second))
        return QStringLiteral("the screen area read again cannot be saved");
    if (e2.ModeEspaceEcran != e1.ModeEspaceEcran || !(e2.ZonePerso == e1.ZonePerso) ||
        !(e2.ZoneTravail == e1.ZoneTravail))
        return fuzz::Difference(QStringLiteral("the screen area at the next start"), fuzz::LireOctets(premier),
                                fuzz::LireOctets(second));
    return {};
}
