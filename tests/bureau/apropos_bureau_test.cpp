// Help > About...: the program's picture, shown modal, goes at a click anywhere on it, and the
// About text comes after it, each time the user asks. Played in the program's own modal loops,
// with the desktop's real click: a desktop that keeps the click for a rule of its own (KWin hides
// a splash window at a click) must leave neither the picture nor the program waiting.
#include "tests/bureau/bureau_x.h"
#include "tests/bureau/mesures_bureau.h"

#include "editor/fenetres_partagees.h"
#include "language/mess.h"
#include "language/pres.h"
#include "platform/app.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// A click of the user's at the middle of the picture.
void CliquerAuMilieu(unsigned long, const FenetreX& x)
{
    CliquerA(x.client.center());
}

// The desktop minimising the picture by itself, as a manager may at a click or with its other
// windows: the program is not told why.
void ReduireParLeBureau(unsigned long id, const FenetreX&)
{
    OutilX({QStringLiteral("xdotool"), QStringLiteral("windowminimize"), Hex(id)});
}

struct FinDeLImage {
    const char* nom;
    void (*geste)(unsigned long id, const FenetreX& x);
    // The desktop may refuse it (a modal window minimised by no one, under xfwm4 and mutter):
    // then nothing is to be seen, and a user would click on it.
    bool refusable;
};

void PrintTo(const FinDeLImage& f, std::ostream* os) { *os << f.nom; }

// The picture as the user sees it: shown by the desktop, not an icon, without a frame,
// 573 x 452 pixels, centred in the work area.
std::string EcartImageMontree(const FenetreX& x, const RacineX& r)
{
    if (!x.existe || !x.visible || x.etat != QLatin1String("Normal"))
        return "the picture is not shown: " + x.decrire();
    if (x.cadre() != x.client)
        return "the picture has a frame: " + x.decrire();
    const QRect c = x.client;
    const QRect& z = r.zone;
    const int dx = c.x() - (z.x() + (z.width() - c.width()) / 2);
    const int dy = c.y() - (z.y() + (z.height() - c.height()) / 2);
    if (c.size() != QSize(573, 452) || std::abs(dx) > 1 || std::abs(dy) > 1)
        return "the picture is not 573 x 452 centred in the work area " + Rect(z).toStdString() + ": " + x.decrire();
    return {};
}

// Gone for the program and for the desktop: not left minimised, which its next showing would
// map as an icon.
std::string EcartImagePartie()
{
    Pres& image = Pres::Instance();
    if (image.isVisible())
        return "the picture is still shown for the program";
    if (image.windowHandle() && image.windowHandle()->handle()) {
        const FenetreX x = LireFenetre(IdX(image));
        if (x.existe && (x.visible || x.etat == QLatin1String("Iconic")))
            return "the picture is hidden for the program, not for the desktop: " + x.decrire();
    }
    return {};
}

// Help > About..., once, in the program's own modal loops: once the desktop shows the picture,
// `geste` acts on it (again every few seconds while it still shows, as a user clicks again);
// once the About text has the keys, Return closes it. What went wrong, empty when the picture
// went and the text came. Whatever goes wrong, the loops are ended, so that the run goes on.
// `refus`, when given, is set where the picture still shows a while after one gesture: the
// desktop refused it, and nothing is said of the rest.
std::string AProposUneFois(Tavrin& t, void (*geste)(unsigned long, const FenetreX&), bool* refus = nullptr)
{
    Pres& image = Pres::Instance();
    Mess& texte = Mess::Instance();
    enum class Etape { Image, Texte, Sortie } etape = Etape::Image;
    std::string ecart;
    QElapsedTimer depuis, dernier;
    depuis.start();
    int gestes = 0, entrees = 0;
    // What the steps' own bounds miss (a loop the way out below does not end) is ended past
    // this one, counted anew at each step.
    BorneModale borne(60000);
    const auto sortir = [&](const std::string& pourquoi) {
        if (ecart.empty())
            ecart = pourquoi;
        etape = Etape::Sortie;
        borne.Relancer();
    };
    QTimer guet;
    guet.setInterval(50);
    QObject::connect(&guet, &QTimer::timeout, [&] {
        switch (etape) {
        case Etape::Image: {
            if (texte.isVisible() && texte.IsShownModal()) {
                if (gestes == 0)
                    return sortir("the About text came before the picture was acted on");
                etape = Etape::Texte;
                depuis.restart();
                borne.Relancer();
                return;
            }
            if (depuis.hasExpired(30000)) {
                const FenetreX x = image.isVisible() ? LireFenetre(IdX(image)) : FenetreX();
                return sortir(gestes == 0 ? "the picture was never shown by the desktop: " + x.decrire()
                                          : "the picture's showing did not end after " + std::to_string(gestes)
                                  + " gesture(s): " + x.decrire());
            }
            if (!image.isVisible() || !image.IsShownModal())
                return;
            const unsigned long id = IdX(image);
            const FenetreX x = LireFenetre(id);
            if (!x.visible || x.etat != QLatin1String("Normal"))
                return;
            if (gestes == 0) {
                if (std::string faux = EcartImageMontree(x, LireRacine()); !faux.empty())
                    ecart = faux;
            } else if (!dernier.hasExpired(3000) || gestes >= 5) {
                return;
            } else if (refus) {
                *refus = true;
                return sortir({});
            }
            ++gestes;
            dernier.restart();
            geste(id, x);
            return;
        }
        case Etape::Texte:
            if (!texte.isVisible())
                return;
            if (depuis.hasExpired(30000))
                return sortir("the About text never closed on Return");
            if (LireRacine().active != IdX(texte) || (entrees > 0 && !dernier.hasExpired(3000)))
                return;
            if (std::string partie = EcartImagePartie(); !partie.empty())
                return sortir(partie + ", the About text shown");
            ++entrees;
            dernier.restart();
            OutilX({QStringLiteral("xdotool"), QStringLiteral("key"), QStringLiteral("Return")});
            return;
        case Etape::Sortie:
            // Out of the loops as the program's own code would leave them.
            if (image.isVisible() && image.IsShownModal())
                image.Hide();
            else if (texte.isVisible() && texte.IsShownModal())
                texte.Click(QStringLiteral("OK"));
            return;
        }
    });
    guet.start();
    platform::setTestMode(false);
    const auto retour = qScopeGuard([] { platform::setTestMode(true); });
    t.Click(QStringLiteral("Menu_AideAPropos"));
    guet.stop();
    if (!borne.Depassee().empty())
        return (ecart.empty() ? std::string() : ecart + "; ") + borne.Depassee();
    if (refus && *refus)
        return ecart;
    if (ecart.empty() && etape != Etape::Texte)
        ecart = "the About text never came";
    if (ecart.empty() && (image.isVisible() || texte.isVisible()))
        ecart = "the picture or the About text still shows after the command";
    return ecart;
}

class ImageDeLAPropos : public TavrinSurLeBureau, public ::testing::WithParamInterface<FinDeLImage> {
protected:
    void TearDown() override { Pres::Instance().Hide(); }
};

TEST_P(ImageDeLAPropos, PictureGoesAndTheAboutTextComesEachTime)
{
    for (int fois = 1; fois <= 2; ++fois) {
        bool refus = false;
        EXPECT_EQ(AProposUneFois(*t, GetParam().geste, GetParam().refusable ? &refus : nullptr), "")
            << "Help > About..., time " << fois;
        if (refus)
            GTEST_SKIP() << "the desktop does not minimise the picture: nothing to see";
    }
}

const FinDeLImage kFinsDeLImage[] = {
    {"ClickOnIt", CliquerAuMilieu, false},
    {"MinimisedByTheDesktop", ReduireParLeBureau, true},
};
INSTANTIATE_TEST_SUITE_P(APropos, ImageDeLAPropos, ::testing::ValuesIn(kFinsDeLImage),
                         [](const ::testing::TestParamInfo<FinDeLImage>& i) { return std::string(i.param.nom); });

// The same picture at start-up, shown without waiting while the program loads and hidden before
// the main window shows: whatever the desktop did at the user's click or by itself meanwhile,
// Help > About... shows it again and the About text after it.
TEST_P(ImageDeLAPropos, StartUpPictureActedOnLeavesAboutWorking)
{
    MontrerPresentation();
    Pres& image = Pres::Instance();
    unsigned long id = 0;
    FenetreX x;
    ASSERT_EQ(Attendre([&] {
                  id = IdX(image);
                  x = LireFenetre(id);
                  return EcartImageMontree(x, LireRacine());
              }),
              "");
    GetParam().geste(id, x);
    // Gone from the screen, by the program or by the desktop.
    const std::string montree = Attendre(
        [&] {
            const FenetreX y = image.isVisible() && image.windowHandle() && image.windowHandle()->handle()
                ? LireFenetre(IdX(image))
                : FenetreX();
            return y.visible ? "the picture still shows: " + y.decrire() : std::string();
        },
        GetParam().refusable ? 3000 : 20000);
    if (!montree.empty() && GetParam().refusable) {
        CacherPresentation();
        GTEST_SKIP() << "the desktop does not minimise the picture: nothing to see";
    }
    EXPECT_EQ(montree, "");
    CacherPresentation();
    EXPECT_EQ(Attendre(EcartImagePartie), "");
    EXPECT_EQ(AProposUneFois(*t, CliquerAuMilieu), "");
}

} // namespace
