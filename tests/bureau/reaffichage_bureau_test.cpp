// A window only hidden and shown again stands where it stood, under every window manager:
// some move a window on unmapping it or place a remapped one anew, and the program puts its
// frame back. Each window is shown four times from its menu entry and hidden by its own
// button, and its frame is read from X at each showing. A window the desktop moves right
// after showing it (as a manager that places a new window after the program's request)
// comes back where the program put it.
#include "tests/bureau/bureau_x.h"
#include "tests/bureau/mesures_bureau.h"
#include "tests/editor/fenetre_essai.h"
#include "tests/parlex/createur_essai.h"

#include "language/zone_travail.h"
#include "platform/app.h"
#include "platform/form.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRect>
#include <QThread>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace {

struct Reaffichee {
    const char* nom;          // the window's name
    bool parlex;              // a window of Parlex, else of Tavrin
    const char* commande;     // the main window's menu entry that shows it
    bool modale;              // shown modal (answered by script) or modeless
    const char* fermer;       // its button that only hides it
    bool centree;             // centred in the work area by its frame at its first showing
    // The inside (twips) it was centred at, when the program made it another size after
    // placing it: its corner stays where that centring put it. Zero: as it is shown.
    int32_t largeurCentree = 0, hauteurCentree = 0;
};

void PrintTo(const Reaffichee& r, std::ostream* os) { *os << r.nom; }

const Reaffichee kReaffichees[] = {
    {"Select_File", false, "Menu_FichierOuvrir", true, "Annuler", true},
    {"ChoixTaille", false, "Menu_EditionTaille", true, "BoutonAnnuler", true},
    {"Gestionnaire", false, "Menu_FichierGestionnaire", false, "CdFermer", true},
    {"LNG_Choix", false, "Menu_LangueChanger", true, "Cmd_Annuler", true},
    // Centred at its loading at its designed inside (the height of its replace layout), then
    // made shorter for a search: its corner stays where that centring put it, also where the
    // desktop draws another frame than the one foreseen (KWin) and the place is worked out
    // again once the frame is drawn.
    {"Rech", true, "M_RechRechercher", true, "Annuler", true, 5295, 7185},
};

platform::Form* FormeChargee(const char* nom)
{
    for (platform::Form* f : platform::LoadedForms())
        if (f->objectName() == QLatin1String(nom))
            return f;
    return nullptr;
}

class Reaffichage : public ::testing::TestWithParam<Reaffichee> {
protected:
    // The program's main window, started as the program starts it, on temporary folders.
    platform::Form& Principale()
    {
        if (GetParam().parlex)
            return parlex.Demarrer();
        DefinirReglesPlacement(ReglesPlacement::Tavrin);
        tavrin = std::make_unique<FenetreEssai>();
        return *tavrin->t;
    }

    // Shows the window from its menu; `pendant` gets it while it shows.
    void Montrer(platform::Form& principale, const std::function<void(platform::Form&)>& pendant)
    {
        const Reaffichee& p = GetParam();
        bool vue = false;
        const auto geste = [&](platform::Form& f) {
            vue = true;
            pendant(f);
        };
        if (p.modale)
            reponses.push(geste);
        principale.Click(QString::fromLatin1(p.commande));
        if (!p.modale)
            if (platform::Form* f = FormeChargee(p.nom); f && f->isVisible())
                geste(*f);
        EXPECT_TRUE(vue) << p.nom << " was not shown";
    }

    CreateurEssai parlex;
    std::unique_ptr<FenetreEssai> tavrin;
    platform::ScriptedAnswers reponses;
};

TEST_P(Reaffichage, HiddenWindowShownAgainStandsWhereItStood)
{
    const Reaffichee& p = GetParam();
    platform::Form& principale = Principale();
    ASSERT_EQ(AttendreOuverte("the main window", principale), "");
    std::optional<QRect> premier;
    for (int fois = 1; fois <= 4; ++fois) {
        SCOPED_TRACE("showing " + std::to_string(fois));
        unsigned long id = 0;
        // The first showing as in a run where only the main window was framed (or, for a window
        // placed again once framed, none was): the window is centred by a frame foreseen
        // before the desktop draws it.
        std::optional<platform::Form::FreshFrames> debut;
        if (!premier)
            debut.emplace(p.hauteurCentree > 0 ? QList<platform::Form*>{} : QList<platform::Form*>{&principale});
        Montrer(principale, [&](platform::Form& f) {
            id = IdX(f);
            if (!premier) {
                // Settled once the desktop draws it where the program says its frame is.
                EXPECT_EQ(Attendre([&] {
                              const FenetreX x = LireFenetre(id);
                              if (std::string e = EcartOuverteSurLEcran(p.nom, x, LireRacine()); !e.empty())
                                  return e;
                              const QRect voulu(platform::twipsToPixelsX(f.Left()), platform::twipsToPixelsY(f.Top()),
                                                platform::twipsToPixelsX(f.Width()), platform::twipsToPixelsY(f.Height()));
                              if (!Proche(x.cadre(), voulu))
                                  return EcartCadre(p.nom, x, voulu) + " (not where the program put it)";
                              // Centred in the work area by the frame the desktop drew, around
                              // the inside it was centred at.
                              const QRect zone = LireRacine().zone;
                              const QSize centree =
                                  p.hauteurCentree > 0
                                      ? QSize(platform::twipsToPixelsX(p.largeurCentree) + x.gauche + x.droite,
                                              platform::twipsToPixelsY(p.hauteurCentree) + x.haut + x.bas)
                                      : x.cadre().size();
                              const QRect centre(zone.x() + (zone.width() - centree.width()) / 2,
                                                 zone.y() + (zone.height() - centree.height()) / 2,
                                                 x.cadre().width(), x.cadre().height());
                              if (p.centree && !Proche(x.cadre(), centre))
                                  return EcartCadre(p.nom, x, centre) + " (not centred by its frame)";
                              return std::string();
                          }),
                          "");
                premier = LireFenetre(id).cadre();
            } else {
                EXPECT_EQ(Attendre(
                              [&] {
                                  const FenetreX x = LireFenetre(id);
                                  if (std::string e = EcartOuverteSurLEcran(p.nom, x, LireRacine()); !e.empty())
                                      return e;
                                  return EcartCadre(p.nom, x, *premier);
                              },
                              4000),
                          "");
            }
            f.Click(QString::fromLatin1(p.fermer));
        });
        ASSERT_NE(id, 0u);
        // Only hidden: it stays loaded, and the desktop no longer shows it.
        platform::Form* f = FormeChargee(p.nom);
        ASSERT_TRUE(f && !f->isVisible()) << p.nom << " is not hidden by " << p.fermer;
        EXPECT_EQ(Attendre([&] {
                      const FenetreX x = LireFenetre(id);
                      return x.existe && x.visible ? Non(p.nom, x) + " (still shown)" : std::string();
                  }),
                  "");
    }
}

// Polls X while the program does not run: what the desktop does meanwhile reaches the program
// all at once, before its first look at the window.
std::string AttendreSansTourner(const std::function<std::string()>& ecart)
{
    QElapsedTimer temps;
    temps.start();
    std::string vu = ecart();
    while (!vu.empty()) {
        if (temps.elapsed() > 20000)
            return "after 20 s: " + vu;
        QThread::msleep(10);
        vu = ecart();
    }
    return {};
}

// The desktop moves the window once it has framed it, before the program has looked at it: a
// move within the settle period (1.5 s from the showing) is the desktop's, undone. Moved later,
// the move would be the user's and stay: such a showing tells nothing, and the window is shown
// again.
TEST_P(Reaffichage, WindowMovedByTheDesktopRightAfterItsShowingComesBackWhereTheProgramPutIt)
{
    const Reaffichee& p = GetParam();
    platform::Form& principale = Principale();
    ASSERT_EQ(AttendreOuverte("the main window", principale), "");
    bool aTemps = false;
    for (int fois = 1; fois <= 5 && !aTemps; ++fois) {
        SCOPED_TRACE("showing " + std::to_string(fois));
        Montrer(principale, [&](platform::Form& f) {
            QElapsedTimer depuis;
            depuis.start();
            const unsigned long id = IdX(f);
            // Where the program puts its frame, before the desktop has any say.
            const QPoint voulu(platform::twipsToPixelsX(f.Left()), platform::twipsToPixelsY(f.Top()));
            FenetreX avant;
            ASSERT_EQ(AttendreSansTourner([&] {
                          avant = LireFenetre(id);
                          return EcartOuverteSurLEcran(p.nom, avant, LireRacine());
                      }),
                      "");
            // Towards the middle of the screen, so that no manager keeps it from going there.
            const QRect ecran = LireRacine().ecran;
            const QPoint pas(avant.cadre().center().x() < ecran.center().x() ? 60 : -60,
                             avant.cadre().center().y() < ecran.center().y() ? 40 : -40);
            const QPoint ailleurs = avant.client.topLeft() + pas;
            ASSERT_TRUE(OutilX({QStringLiteral("xdotool"), QStringLiteral("windowmove"), Hex(id),
                                QString::number(ailleurs.x()), QString::number(ailleurs.y())}));
            ASSERT_EQ(AttendreSansTourner([&] {
                          const FenetreX x = LireFenetre(id);
                          return x.client.topLeft() != avant.client.topLeft()
                              ? std::string()
                              : Non(p.nom, x) + " (not moved by the desktop)";
                      }),
                      "");
            // The program's first look at the moved window, now: within the settle period
            // with room to spare for the desktop to put it back, or the showing tells nothing.
            QCoreApplication::processEvents();
            aTemps = depuis.elapsed() < 1000;
            if (aTemps) {
                EXPECT_EQ(AttendreEtTenir([&] {
                              const FenetreX x = LireFenetre(id);
                              if (std::string e = EcartOuverteSurLEcran(p.nom, x, LireRacine()); !e.empty())
                                  return e;
                              if (std::abs(x.cadre().x() - voulu.x()) > 1 || std::abs(x.cadre().y() - voulu.y()) > 1)
                                  return Non(p.nom, x) + ", its frame not back at " + std::to_string(voulu.x()) + ","
                                      + std::to_string(voulu.y()) + " where the program put it";
                              return std::string();
                          }),
                          "");
            }
            f.Click(QString::fromLatin1(p.fermer));
        });
    }
    if (!aTemps)
        GTEST_SKIP() << "the desktop framed " << p.nom << " too late at each showing to tell its move from a user's";
}

INSTANTIATE_TEST_SUITE_P(Fenetres, Reaffichage, ::testing::ValuesIn(kReaffichees),
                         [](const ::testing::TestParamInfo<Reaffichee>& i) { return std::string(i.param.nom); });

} // namespace
