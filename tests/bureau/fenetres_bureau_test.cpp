// The windows of both programs on a desktop with a window manager, measured from X: a window's
// place and size are its frame as the desktop draws it (title bar and borders included), the
// type editor's views stand beside it without covering it, and a fixed modal dialog offers no
// minimise or maximise and comes back when the user acts on the window it blocks.
#include "tests/bureau/bureau_x.h"
#include "tests/bureau/mesures_bureau.h"
#include "tests/editor/fenetre_essai.h"
#include "tests/parlex/createur_essai.h"

#include "editor/choix_taille.h"
#include "language/zone_travail.h"
#include "output/nomenclature.h"
#include "platform/app.h"
#include "typeeditor/type_compo_edit.h"
#include "typeeditor/vues_type.h"
#include "view3d/visu3d.h"
#include "view3d/visu3d2.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>

namespace {

using SurLeBureau = TavrinSurLeBureau;

// ---- Both main windows fill the work area ----

TEST_F(SurLeBureau, TavrinsMainWindowFramedFillsTheWorkArea)
{
    EXPECT_EQ(Attendre([this] {
                  const RacineX r = LireRacine();
                  const FenetreX f = LireFenetre(IdX(*t));
                  Ecarts ecarts;
                  ecarts += EcartOuverteSurLEcran("the main window", f, r);
                  ecarts += EcartCadre("the main window", f, r.zone);
                  return ecarts.tout;
              }),
              "");
}

// Started a few times: the desktop's resize may come while the start-up waits, or after.
TEST(BureauParlex, MainWindowFramedFillsTheWorkAreaAndLaysItsListOutForItsFinalSize)
{
    // As designed, the entry list and the text box keep 60 twips from the right edge and the
    // text box 75 from the bottom, whatever the size.
    const int droite = platform::twipsToPixelsX(60), bas = platform::twipsToPixelsY(75);
    for (int demarrage = 1; demarrage <= 3; ++demarrage) {
        SCOPED_TRACE("start " + std::to_string(demarrage));
        CreateurEssai essai;
        Createur& c = essai.Demarrer();
        EXPECT_EQ(Attendre([&] {
                      const RacineX r = LireRacine();
                      const FenetreX f = LireFenetre(IdX(c));
                      Ecarts ecarts;
                      ecarts += EcartOuverteSurLEcran("Parlex's main window", f, r);
                      ecarts += EcartCadre("Parlex's main window", f, r.zone);
                      return ecarts.tout;
                  }),
                  "");
        // Once the desktop has given it its size, whichever it is.
        EXPECT_EQ(Attendre([&] {
                      const FenetreX f = LireFenetre(IdX(c));
                      const QRect liste(c.ListeNom->mapTo(&c, QPoint(0, 0)), c.ListeNom->size());
                      const QRect texte(c.Texte->mapTo(&c, QPoint(0, 0)), c.Texte->size());
                      const int margeListe = f.client.width() - (liste.x() + liste.width());
                      const int margeTexte = f.client.width() - (texte.x() + texte.width());
                      const int dessous = f.client.height() - (texte.y() + texte.height());
                      if (std::abs(margeListe - droite) > 1 || std::abs(margeTexte - droite) > 1
                          || std::abs(dessous - bas) > 1)
                          return "in a client of " + Rect(f.client).toStdString() + " the list is at "
                              + Rect(liste).toStdString() + " and the text box at " + Rect(texte).toStdString()
                              + ": laid out for another size";
                      return std::string();
                  }),
                  "");
    }
}

// ---- Windows placed in the work area, opened from the main window's menus ----

struct Placement {
    const char* nom;
    // The main window's menu entry that shows it, modal.
    const char* commande;
    // The button that closes it, or nothing for its close box.
    const char* fermer;
    // Where its frame goes, from the work area and the frame's own size.
    QRect (*attendu)(const QRect& zone, const QSize& cadre);
};

void PrintTo(const Placement& p, std::ostream* os) { *os << p.nom; }

QRect RemplitLaZone(const QRect& zone, const QSize&) { return zone; }
QRect AuCentre(const QRect& zone, const QSize& c)
{
    return QRect(zone.x() + (zone.width() - c.width()) / 2, zone.y() + (zone.height() - c.height()) / 2, c.width(),
                 c.height());
}

const Placement kPlacements[] = {
    {"Nomenclature", "Menu_AffichageNomenclature", nullptr, RemplitLaZone},
    {"ChoixTaille", "Menu_EditionTaille", "BoutonAnnuler", AuCentre},
    {"Params3D", "Menu_AffichageVue3D", "BoutonAnnuler", AuCentre},
};

class FenetrePlacee : public SurLeBureau, public ::testing::WithParamInterface<Placement> {};

TEST_P(FenetrePlacee, FrameStandsWhereItsPlacementPutsIt)
{
    const Placement& p = GetParam();
    bool vue = false;
    reponses.push([&](platform::Form& f) {
        vue = true;
        // A fixed window keeps its designed inner size: its controls stay where designed.
        const bool fixe = f.minimumSize() == f.maximumSize();
        const QSize dessin = f.minimumSize();
        EXPECT_EQ(Attendre([&] {
                      const RacineX r = LireRacine();
                      const FenetreX x = LireFenetre(IdX(f));
                      Ecarts ecarts;
                      ecarts += EcartOuverteSurLEcran(p.nom, x, r);
                      ecarts += EcartCadre(p.nom, x, p.attendu(r.zone, x.cadre().size()));
                      if (fixe && x.client.size() != dessin)
                          ecarts += Non(p.nom, x) + ", its inner size not the designed "
                              + QStringLiteral("%1x%2").arg(dessin.width()).arg(dessin.height()).toStdString();
                      return ecarts.tout;
                  }),
                  "");
        if (p.fermer)
            f.Click(QString::fromLatin1(p.fermer));
        else
            f.PressClose();
    });
    t->Click(QString::fromLatin1(p.commande));
    EXPECT_TRUE(vue) << p.nom << " was not shown";
}

INSTANTIATE_TEST_SUITE_P(Tavrin, FenetrePlacee, ::testing::ValuesIn(kPlacements),
                         [](const ::testing::TestParamInfo<Placement>& i) { return std::string(i.param.nom); });

// ---- The type editor and its three views, side by side ----

TEST_F(SurLeBureau, TypeEditorOpensBesideItsViewsWithTheFocusAtEveryOpening)
{
    for (const char* ouverture : {"first opening", "opening again after its close box"}) {
        SCOPED_TRACE(ouverture);
        t->Click(QStringLiteral("M_EditionEditeurTypeCompo"));
        TypeCompoEdit& ed = t->FenetreTypeCompoEdit();
        ASSERT_TRUE(ed.isVisible());
        EXPECT_EQ(Attendre([&] { return EcartDisposition(ed); }), "");
        EXPECT_EQ(Attendre([&] { return EcartActive(ed, LireRacine()); }), "");
        ed.PressClose();
        ASSERT_FALSE(ed.IsLoaded());
    }
}

// ---- The 3D view: its picture window beside its settings window ----

// At each opening, with the same frame and its designed inside (640x560): the first opening
// has no framed picture window to take its frame from, the next ones have. On a screen too
// narrow for both, the picture is narrowed, never pushed off the screen or over the settings.
TEST_F(SurLeBureau, PictureWindowOf3DViewStandsBesideItsSettingsWindowAtEachOpening)
{
    std::optional<QRect> premiere;
    for (const char* ouverture :
         {"first opening of the run", "opening again after its close box", "first opening of another run"}) {
        SCOPED_TRACE(ouverture);
        // As in a run where only the main window has been framed (xfwm4 draws it, filling the
        // work area, without side borders): the picture's first frame is borrowed from it.
        std::optional<platform::Form::FreshFrames> debut;
        if (ouverture[0] == 'f')
            debut.emplace(QList<platform::Form*>{t});
        reponses.push([](platform::Form& f) { f.Click(QStringLiteral("BoutonOK")); });
        t->Click(QStringLiteral("Menu_AffichageVue3D"));
        ASSERT_TRUE(Visu3D::Visible());
        Visu3D& reglages = Visu3D::Instance();
        Visu3D2& image = Visu3D2::Instance();
        EXPECT_EQ(Attendre([&] {
                      const RacineX r = LireRacine();
                      const FenetreX a = LireFenetre(IdX(reglages)), b = LireFenetre(IdX(image));
                      if (!a.ouverte() || !b.ouverte())
                          return Non("the 3D settings", a) + "; " + Non("the 3D picture", b) + " (not both shown)";
                      Ecarts ecarts;
                      ecarts += EcartOuverteSurLEcran("the 3D settings", a, r);
                      // Beside the settings, whole on the screen: where the two are wider
                      // than the work area (at 1024 pixels), the picture is narrowed to its
                      // right edge.
                      ecarts += EcartOuverteSurLEcran("the 3D picture", b, r);
                      if (a.cadre().intersects(b.cadre()))
                          ecarts += "they overlap by " + Rect(a.cadre() & b.cadre()).toStdString();
                      ecarts += EcartCadre("the 3D settings", a, QRect(r.zone.topLeft(), a.cadre().size()));
                      const int place = r.zone.x() + r.zone.width() - a.cadre().right() - 1;
                      const int largeur = std::min(place, premiere ? premiere->width() : b.cadre().width());
                      ecarts += EcartCadre("the 3D picture", b,
                                           QRect(a.cadre().right() + 1, a.cadre().y(), largeur, b.cadre().height()));
                      if (premiere && b.cadre() != *premiere)
                          ecarts += EcartCadre("the 3D picture", b, *premiere) + " (as at the first opening)";
                      const QSize dedans(std::min(640, largeur - b.gauche - b.droite), 560);
                      if (b.client.size() != dedans)
                          ecarts += "the 3D picture is " + Rect(b.client).toStdString() + " inside, not "
                              + std::to_string(dedans.width()) + "x" + std::to_string(dedans.height());
                      return ecarts.tout;
                  }),
                  "");
        // The desktop gives the keys to the settings, whose menu draws (F5). Only the desktop's
        // side: under xfwm4 and KWin the options dialog answered by script leaves the toolkit's
        // own idea of the active window behind, which a dialog answered by the user does not.
        EXPECT_EQ(Attendre([&] {
                      const RacineX r = LireRacine();
                      return r.active == IdX(reglages) ? std::string() : EcartActive(reglages, r);
                  }),
                  "");
        if (!premiere)
            premiere = LireFenetre(IdX(image)).cadre();
        reglages.PressClose();
        ASSERT_FALSE(Visu3D::Visible());
    }
}

// ---- A fixed modal dialog: no minimise, and never lost when minimised anyway ----

// How the dialog's modal show runs: answered by script, as in every test, or in its own modal
// loop, as in the programs (the window blocks the others; the test acts from a timer); and
// what the user does once it is minimised.
enum class Acte {
    // Clicks the main window once the desktop shows the dialog minimised.
    Clic,
    // Presses a key in the main window, which the desktop has focused: no activation the
    // toolkit or the desktop would make of a click can bring the dialog back in its stead.
    Touche,
    // Clicks the main window in the same breath as the minimising, before the program has
    // heard of it: the press comes with the desktop's news of the minimising.
    ClicAvecLaReduction,
};

struct FaconModale {
    const char* nom;
    bool boucle;
    Acte acte;
};

void PrintTo(const FaconModale& f, std::ostream* os) { *os << f.nom; }

class DialogueModal : public SurLeBureau, public ::testing::WithParamInterface<FaconModale> {
protected:
    QPoint ClicSurLaPrincipale()
    {
        // On its menu bar's empty end.
        const FenetreX m = LireFenetre(IdX(*t));
        return m.client.topLeft() + QPoint(m.client.width() - 8, t->MenuBar()->height() / 2);
    }

    // Minimised as a pager or a key of the desktop asks. When the desktop's focus falls back
    // to the main window, the toolkit hands it on to the modal window, which a desktop may take
    // as a request to show it again, late: then it is minimised again, until it stays so, so
    // that what follows is the user's act alone. False when the desktop refuses to minimise it
    // or shows it again each time (xfwm4): no act of the user's is needed to bring it back.
    bool Reduire(platform::Form& d)
    {
        const unsigned long id = IdX(d);
        for (int fois = 0; fois < 5; ++fois) {
            if (!OutilX({QStringLiteral("xdotool"), QStringLiteral("windowminimize"), Hex(id)}))
                return false;
            const auto iconique = [&] {
                const FenetreX x = LireFenetre(id);
                return x.etat == QLatin1String("Iconic") ? std::string() : Non("the board size", x);
            };
            if (!Attendre(iconique, 3000).empty())
                return false;
            // Once the focus has left it, for the desktop and for the program.
            Attendre(
                [&] {
                    const bool parti = LireRacine().active != id && QGuiApplication::focusWindow() != d.windowHandle();
                    return parti ? std::string() : std::string("the focus is still in the board size");
                },
                2000);
            // Held in the program's own modal loop, where the toolkit's hand-on comes late;
            // answered by script, looked at once (under metacity a script-answered dialog
            // minimised again after the desktop showed it by itself came back off its place).
            if (GetParam().boucle ? Tient(iconique, 25).empty() : iconique().empty())
                return true;
        }
        return false;
    }

    // What a user does with the board size dialog: looks at its title bar, minimises it
    // anyway, then acts on the main window; then cancels it.
    void Geste(platform::Form& d)
    {
        const auto annuler = qScopeGuard([&d] {
            if (d.isVisible())
                d.Click(QStringLiteral("BoutonAnnuler"));
        });
        vu = true;
        const unsigned long id = IdX(d);
        ASSERT_EQ(Attendre([&] { return EcartOuverteSurLEcran("the board size", LireFenetre(id), LireRacine()); }), "");
        const FenetreX f = LireFenetre(id);
        // The window asks for a title bar without minimise and maximise (the Motif functions
        // 0x08 and 0x10, the buttons 0x20 and 0x40). The desktop keeps the last word: openbox
        // and KWin keep a minimise button on every window whatever it asks, but no manager
        // lets a window of fixed size be maximised.
        EXPECT_TRUE(f.fonctionsMotif >= 0 && !(f.fonctionsMotif & 0x18)) << "functions asked: " << f.fonctionsMotif;
        EXPECT_TRUE(f.decorationsMotif >= 0 && !(f.decorationsMotif & 0x60)) << "buttons asked: " << f.decorationsMotif;
        for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
            EXPECT_FALSE(f.actions.contains(QLatin1String(action)))
                << "its title bar offers " << action << ": " << f.actions.join(QStringLiteral(", ")).toStdString();

        // KWin minimises the main window with its modal dialog and brings both back from the
        // taskbar, by its own rule: there is no main window left to act on.
        if (GestionnaireDuBureau() == GestionnaireX::KWin)
            GTEST_SKIP() << "KWin minimises the main window with its modal dialog: nothing to act on";
        // A desktop that refuses to minimise it, or shows it again by itself, leaves nothing to
        // bring back: said, rather than passed.
        const char* const rien = "the desktop does not keep the board size minimised: nothing to bring back";
        switch (GetParam().acte) {
        case Acte::Clic: {
            if (!Reduire(d))
                GTEST_SKIP() << rien;
            const QPoint clic = ClicSurLaPrincipale();
            ASSERT_TRUE(CliquerA(clic));
            break;
        }
        case Acte::Touche:
            // The key goes to the window that has the focus.
            if (GestionnaireDuBureau() == GestionnaireX::Xfwm4)
                GTEST_SKIP() << "xfwm4 leaves the focus with the minimised modal dialog: no key reaches the main window";
            if (!Reduire(d))
                GTEST_SKIP() << rien;
            ASSERT_EQ(Attendre([&] {
                          const RacineX r = LireRacine();
                          return r.active == IdX(*t) ? std::string()
                                                     : "the active window is " + Hex(r.active).toStdString()
                                  + ", not the main window";
                      }),
                      "");
            ASSERT_TRUE(OutilX({QStringLiteral("xdotool"), QStringLiteral("key"), QStringLiteral("shift")}));
            break;
        case Acte::ClicAvecLaReduction: {
            const QPoint clic = ClicSurLaPrincipale();
            ASSERT_TRUE(OutilX({QStringLiteral("xdotool"), QStringLiteral("windowminimize"), Hex(id),
                                QStringLiteral("mousemove"), QString::number(clic.x()), QString::number(clic.y()),
                                QStringLiteral("click"), QStringLiteral("1")}));
            break;
        }
        }
        EXPECT_EQ(AttendreEtTenir([&] {
                      const RacineX r = LireRacine();
                      const FenetreX x = LireFenetre(id);
                      if (std::string ecart = EcartOuverteSurLEcran("the board size", x, r); !ecart.empty())
                          return ecart + " (not back)";
                      if (x.cadre() != f.cadre())
                          return EcartCadre("the board size", x, f.cadre()) + " (back, but not where it stood)";
                      if (r.empilement.isEmpty() || r.empilement.last() != id)
                          return "the window on top is " + Hex(r.empilement.value(r.empilement.size() - 1)).toStdString()
                              + ", not the board size " + Hex(id).toStdString();
                      // Answered by script, nothing blocks the main window: xfwm4 and metacity
                      // keep the keys in the window the user clicked, and the program's own
                      // modal loop (the other cases) is what a user meets.
                      const GestionnaireX g = GestionnaireDuBureau();
                      if (!GetParam().boucle && (g == GestionnaireX::Xfwm4 || g == GestionnaireX::Metacity))
                          return std::string();
                      return EcartActive(d, r);
                  }),
                  "");
    }

    bool vu = false;
};

TEST_P(DialogueModal, FixedDialogOffersNoMinimiseAndComesBackWhenItsMainWindowIsActedOn)
{
    if (!GetParam().boucle) {
        reponses.push([this](platform::Form& d) { Geste(d); });
        t->Click(QStringLiteral("Menu_EditionTaille"));
    } else {
        ChoixTaille& d = ChoixTaille::Instance();
        // Bounded while the dialogue is awaited and once the gesture has cancelled it; the
        // gesture's own waits are.
        BorneModale borne;
        QTimer guet;
        guet.setInterval(20);
        QObject::connect(&guet, &QTimer::timeout, [&] {
            if (d.isVisible() && d.IsShownModal()) {
                guet.stop();
                borne.Suspendre();
                Geste(d);
                borne.Relancer();
            }
        });
        guet.start();
        platform::setTestMode(false);
        const auto retour = qScopeGuard([] { platform::setTestMode(true); });
        t->Click(QStringLiteral("Menu_EditionTaille"));
        EXPECT_EQ(borne.Depassee(), "") << "the board size did not close on its Cancel";
    }
    EXPECT_TRUE(vu);
}

const FaconModale kFaconsModales[] = {
    {"AnsweredByScript_Click", false, Acte::Clic},
    {"InItsOwnModalLoop_Click", true, Acte::Clic},
    {"InItsOwnModalLoop_Key", true, Acte::Touche},
    {"InItsOwnModalLoop_ClickWithTheMinimising", true, Acte::ClicAvecLaReduction},
};
INSTANTIATE_TEST_SUITE_P(ChoixTaille, DialogueModal, ::testing::ValuesIn(kFaconsModales),
                         [](const ::testing::TestParamInfo<FaconModale>& i) { return std::string(i.param.nom); });

} // namespace
