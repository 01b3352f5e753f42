// Sizes worked out from a window's outer figures, measured from X under a window manager: they
// are given as the frame, so a window sized by code is neither grown by its frame nor moved by
// it. The file managers keep their pages' sizes visit after visit, the message box stands
// centred, frame on frame, at its designed inner size, once other windows have been framed,
// and Parlex's dialogs whose designed heights are outer ones are that high, frame and all,
// unless a thick title bar would cut their buttons.
#include "tests/bureau/bureau_x.h"
#include "tests/bureau/mesures_bureau.h"
#include "tests/editor/fenetre_essai.h"
#include "tests/parlex/createur_essai.h"

#include "language/mess.h"
#include "language/zone_travail.h"
#include "managers/espace_ecran_dialogue.h"
#include "managers/gestionnaire.h"
#include "managers/gestionnaire_tvt.h"
#include "parlex/dialogues.h"
#include "platform/app.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>

namespace {

std::string Non(const std::string& quoi, const FenetreX& f) { return quoi + ": " + f.decrire(); }

std::string Taille(const QSize& s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

std::string EcartOuverteSurLEcran(const std::string& nom, const FenetreX& f, const RacineX& r)
{
    if (!f.ouverte())
        return Non(nom, f) + " (not shown by the desktop)";
    if (!r.ecran.contains(f.cadre()))
        return Non(nom, f) + " (beyond the screen " + Rect(r.ecran).toStdString() + ")";
    return {};
}

// The inner area below the menu bar, as the design gives it.
QSize Interieur(const FenetreX& f, platform::Form& fenetre)
{
    QMenuBar* barre = fenetre.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    return f.client.size() - QSize(0, barre && barre->isVisible() ? barre->height() : 0);
}

QSize Pixels(int32_t largeur, int32_t hauteur)
{
    return {platform::twipsToPixelsX(largeur), platform::twipsToPixelsY(hauteur)};
}

// ---- The file managers, visited again and again ----

struct Gerant {
    const char* nom;
    // The main window's File-menu entry that shows it.
    const char* commande;
    FenetreGestionnaire* (*fenetre)(Tavrin&);
    // The criteria page's inner size, in twips.
    int32_t largeur, hauteur;
};

void PrintTo(const Gerant& g, std::ostream* os) { *os << g.nom; }

const Gerant kGerants[] = {
    {"Gestionnaire", "Menu_FichierGestionnaire",
     [](Tavrin& t) -> FenetreGestionnaire* { return t.FenGestionnaire.get(); }, 7755, 6060},
    {"GestionnaireTVT", "Menu_FichierGestionnaireTVT",
     [](Tavrin& t) -> FenetreGestionnaire* { return t.FenGestionnaireTVT.get(); }, 7830, 6105},
};

class GerantVisite : public TavrinSurLeBureau, public ::testing::WithParamInterface<Gerant> {
protected:
    // The window shown, on the page asked, with the inner size asked.
    std::string EcartPage(FenetreGestionnaire& g, bool resultats, const QSize& interieur)
    {
        const FenetreX f = LireFenetre(IdX(g));
        const std::string nom = std::string(GetParam().nom) + (resultats ? "'s results page" : "'s criteria page");
        Ecarts ecarts;
        ecarts += EcartOuverteSurLEcran(nom, f, LireRacine());
        if (g.CadreRes->isHidden() == resultats)
            ecarts += nom + " is not the page shown";
        // The criteria page says its one size to the desktop, which then offers no resizing;
        // the results page can be sized and maximised.
        if ((g.minimumSize() == g.maximumSize()) == resultats)
            ecarts += nom + (resultats ? " cannot be resized" : " offers resizing");
        if (!(g.windowFlags() & Qt::WindowMaximizeButtonHint))
            ecarts += nom + " has no maximise button";
        if (f.ouverte() && Interieur(f, g) != interieur)
            ecarts += nom + " is " + Taille(Interieur(f, g)) + " inside where it should be " + Taille(interieur)
                + " (client " + Rect(f.client).toStdString() + ")";
        return ecarts.tout;
    }

    // The program kept busy right after the switch to the sizable page, until the desktop
    // has drawn the page's frame (for at most a few seconds, where it draws the same frame
    // for both pages): the new frame comes before the program's first look at the page, as
    // on a busy machine, so a size worked out from the old frame would show.
    static void OccupeJusquAuNouveauCadre(FenetreGestionnaire& g, const FenetreX& avant)
    {
        // What the switch asked of X (the page's size limits, its size) goes out now, not when
        // the program next waits for events.
        if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
            xcb_flush(x11->connection());
        QElapsedTimer temps;
        temps.start();
        while (temps.elapsed() < 3000) {
            const FenetreX f = LireFenetre(IdX(g));
            if (f.cadree && (f.gauche != avant.gauche || f.droite != avant.droite || f.haut != avant.haut
                             || f.bas != avant.bas))
                return;
            QThread::msleep(10);
        }
    }
};

// Each visit goes from the results page as left to the criteria page and back, then closes the
// window; the user enlarges the results page at the first.
TEST_P(GerantVisite, KeepsItsPagesSizesAtEveryVisit)
{
    const Gerant& p = GetParam();
    const QSize criteres = Pixels(p.largeur, p.hauteur);
    QSize laissee;
    for (int visite = 1; visite <= 5; ++visite) {
        SCOPED_TRACE("visit " + std::to_string(visite));
        t->Click(QString::fromLatin1(p.commande));
        FenetreGestionnaire* g = p.fenetre(*t);
        ASSERT_TRUE(g);
        if (visite > 1) {
            EXPECT_EQ(Attendre([&] { return EcartPage(*g, true, laissee); }), "");
            g->Click(QStringLiteral("CdPrecedent"));
        }
        EXPECT_EQ(Attendre([&] { return EcartPage(*g, false, criteres); }), "");
        g->Click(visite == 1 ? QStringLiteral("CdRech") : QStringLiteral("CdRechRap"));
        if (visite == 1) {
            // First shown at the size the window was placed at, then enlarged by the user.
            EXPECT_EQ(Attendre([&] { return EcartPage(*g, true, criteres); }), "");
            // Dragged until the window has the size wanted, as a user does: once it stands
            // framed on the screen, as the program sees it (a user cannot size a window faster
            // than the program's first look at its frame).
            laissee = criteres + QSize(120, 90);
            ASSERT_EQ(Attendre([&] {
                          if (!g->FrameKnown())
                              return std::string("not yet seen framed by the program");
                          const FenetreX f = LireFenetre(IdX(*g));
                          if (Interieur(f, *g) == laissee && g->size() == f.client.size())
                              return std::string();
                          const QSize client = f.client.size() + (laissee - Interieur(f, *g));
                          OutilX({QStringLiteral("xdotool"), QStringLiteral("windowsize"),
                                  QStringLiteral("0x%1").arg(IdX(*g), 0, 16), QString::number(client.width()),
                                  QString::number(client.height())});
                          return "enlarged to " + Taille(Interieur(f, *g)) + " inside";
                      }),
                      "");
        }
        EXPECT_EQ(Attendre([&] { return EcartPage(*g, true, laissee); }), "");
        // The window has laid itself out for that size: the list grows with the page from its
        // designed 7695 twips.
        EXPECT_EQ(Attendre([&] {
                      const int liste = g->ListeNom->width();
                      const int attendue = laissee.width() - criteres.width() + platform::twipsToPixelsX(7695);
                      return std::abs(liste - attendue) <= 1
                          ? std::string()
                          : "the list is " + std::to_string(liste) + " wide where it should be "
                              + std::to_string(attendue);
                  }),
                  "");
        g->Click(QStringLiteral("CdFermer2"));
        ASSERT_EQ(Attendre([&] { return g->isVisible() ? std::string("still shown") : std::string(); }), "");
    }
    // Closed on its criteria page, it opens again on it: framed anew as a fixed window, with a
    // thinner frame under some managers; the results page then comes back at the inside left.
    SCOPED_TRACE("closed on its criteria page");
    t->Click(QString::fromLatin1(p.commande));
    FenetreGestionnaire* g = p.fenetre(*t);
    ASSERT_TRUE(g);
    EXPECT_EQ(Attendre([&] { return EcartPage(*g, true, laissee); }), "");
    g->Click(QStringLiteral("CdPrecedent"));
    EXPECT_EQ(Attendre([&] { return EcartPage(*g, false, criteres); }), "");
    g->Click(QStringLiteral("CdFermer"));
    ASSERT_EQ(Attendre([&] { return g->isVisible() ? std::string("still shown") : std::string(); }), "");
    t->Click(QString::fromLatin1(p.commande));
    EXPECT_EQ(Attendre([&] { return EcartPage(*g, false, criteres); }), "");
    // As the program sees it: the frame the size of the next page is worked out from.
    ASSERT_EQ(Attendre([&] { return g->FrameKnown() ? std::string() : std::string("not yet seen framed"); }), "");
    const FenetreX pageCriteres = LireFenetre(IdX(*g));
    g->Click(QStringLiteral("CdRechRap"));
    OccupeJusquAuNouveauCadre(*g, pageCriteres);
    EXPECT_EQ(AttendreEtTenir([&] { return EcartPage(*g, true, laissee); }), "");
    g->Click(QStringLiteral("CdFermer2"));
}

INSTANTIATE_TEST_SUITE_P(Tavrin, GerantVisite, ::testing::ValuesIn(kGerants),
                         [](const ::testing::TestParamInfo<Gerant>& i) { return std::string(i.param.nom); });

// ---- The message box: centred by its frame, at its designed inner size ----

// The box's designed inner area, in twips: its text and buttons fill it.
constexpr int32_t kLargeurMess = 5475, kHauteurMess = 3930;

// The box shown, framed, centred frame and all in the work area (within a pixel: Tavrin
// centres by whole twips), its inner area the designed one.
std::string EcartBoite(platform::Form& m)
{
    const RacineX r = LireRacine();
    const FenetreX f = LireFenetre(IdX(m));
    Ecarts ecarts;
    ecarts += EcartOuverteSurLEcran("the message box", f, r);
    if (!ecarts.tout.empty())
        return ecarts.tout;
    const QSize dessin = Pixels(kLargeurMess, kHauteurMess);
    if (f.client.size() != dessin)
        ecarts += "the message box is " + Taille(f.client.size()) + " inside where it is designed "
            + Taille(dessin);
    const QRect c = f.cadre();
    const QPoint centre(r.zone.x() + (r.zone.width() - c.width()) / 2, r.zone.y() + (r.zone.height() - c.height()) / 2);
    if (std::abs(c.x() - centre.x()) > 1 || std::abs(c.y() - centre.y()) > 1)
        ecarts += "the message box's frame " + Rect(c).toStdString() + " stands at " + std::to_string(c.x()) + ","
            + std::to_string(c.y()) + " where centred it would be at " + std::to_string(centre.x()) + ","
            + std::to_string(centre.y());
    return ecarts.tout;
}

// How Tavrin comes to show the box, its main window framed beforehand.
struct BoiteTavrin {
    const char* nom;
    void (*montrer)(Tavrin&, platform::ScriptedAnswers&, bool& vue);
};

void PrintTo(const BoiteTavrin& b, std::ostream* os) { *os << b.nom; }

void RepondreBoite(platform::ScriptedAnswers& reponses, bool& vue)
{
    reponses.push([&vue](platform::Form& m) {
        vue = true;
        EXPECT_EQ(m.objectName(), QStringLiteral("Mess"));
        EXPECT_EQ(Attendre([&m] { return EcartBoite(m); }), "");
        m.Click(QStringLiteral("OK"));
    });
}

const BoiteTavrin kBoitesTavrin[] = {
    {"AboutBox",
     [](Tavrin& t, platform::ScriptedAnswers& reponses, bool& vue) {
         // The splash picture first, closed at once.
         reponses.push([](platform::Form& f) { f.Hide(); });
         RepondreBoite(reponses, vue);
         t.Click(QStringLiteral("Menu_AideAPropos"));
     }},
    {"PlainMessage",
     [](Tavrin&, platform::ScriptedAnswers& reponses, bool& vue) {
         RepondreBoite(reponses, vue);
         EXPECT_EQ(Mess::Montrer(QStringLiteral("Une ligne.\r\nUne autre."), 0, QStringLiteral("Tavrin")), 1);
     }},
    // As a box that Tavrin's start shows before any window (a board whose types are missing):
    // no frame known yet, and KWin answers no request for one.
    {"PlainMessageBeforeAnyFrameIsKnown",
     [](Tavrin&, platform::ScriptedAnswers& reponses, bool& vue) {
         const platform::Form::FreshFrames debut;
         RepondreBoite(reponses, vue);
         EXPECT_EQ(Mess::Montrer(QStringLiteral("Une ligne.\r\nUne autre."), 0, QStringLiteral("Tavrin")), 1);
     }},
};

class BoiteCentree : public ::testing::TestWithParam<BoiteTavrin> {};

TEST_P(BoiteCentree, StandsCentredByItsFrameAtItsDesignedInnerSize)
{
    DefinirReglesPlacement(ReglesPlacement::Tavrin);
    FenetreEssai e;
    ASSERT_EQ(Attendre([&e] {
                  const FenetreX f = LireFenetre(IdX(*e.t));
                  return f.ouverte() ? std::string() : Non("the main window", f);
              }),
              "");
    platform::ScriptedAnswers reponses;
    // Shown twice: the second time the box has been framed itself.
    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE("showing " + std::to_string(fois));
        bool vue = false;
        GetParam().montrer(*e.t, reponses, vue);
        EXPECT_TRUE(vue) << "the message box was not shown";
    }
}

INSTANTIATE_TEST_SUITE_P(Tavrin, BoiteCentree, ::testing::ValuesIn(kBoitesTavrin),
                         [](const ::testing::TestParamInfo<BoiteTavrin>& i) { return std::string(i.param.nom); });

TEST(BoiteCentreeParlex, QuitQuestionStandsCentredByItsFrameAtItsDesignedInnerSize)
{
    DefinirReglesPlacement(ReglesPlacement::Parlex);
    CreateurEssai essai;
    Createur& c = essai.Demarrer();
    ASSERT_EQ(AttendreOuverte("Parlex's main window", c), "");
    platform::ScriptedAnswers reponses;
    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE("asking " + std::to_string(fois));
        bool vue = false;
        reponses.push([&vue](platform::Form& m) {
            vue = true;
            EXPECT_EQ(Attendre([&m] { return EcartBoite(m); }), "");
            // No: Parlex stays.
            m.Click(QStringLiteral("Annuler"));
        });
        c.PressClose();
        EXPECT_TRUE(vue) << "the quit question was not asked";
        EXPECT_TRUE(c.IsLoaded());
    }
    DefinirReglesPlacement(ReglesPlacement::Tavrin);
}

// ---- Parlex's dialogs whose designed heights are outer ones ----

struct HauteurExterieure {
    const char* nom;
    // Lays the dialog out; returns it.
    platform::Form& (*disposer)();
    // The designed outer height, in twips.
    int32_t hauteur;
};

void PrintTo(const HauteurExterieure& h, std::ostream* os) { *os << h.nom; }

template <int genre> platform::Form& NouvelleEntree()
{
    DefEntree& d = DefEntree::Instance();
    d.Load();
    d.Categ_Click(genre);
    return d;
}

template <bool remplacer> platform::Form& Recherche()
{
    Rech::Instance().Style(remplacer);
    return Rech::Instance();
}

const HauteurExterieure kHauteursExterieures[] = {
    {"NewEntryOfKind1", NouvelleEntree<1>, 4710}, {"NewEntryOfKind2", NouvelleEntree<2>, 5250},
    {"NewEntryOfKind3", NouvelleEntree<3>, 3870}, {"Search", Recherche<false>, 4725},
    {"Replace", Recherche<true>, 7560},
};

class DialogueParlex : public ::testing::TestWithParam<HauteurExterieure> {};

// Laid out before it is shown and again while it is shown, as the dialogs are used.
TEST_P(DialogueParlex, FrameIsAsHighAsDesigned)
{
    DefinirReglesPlacement(ReglesPlacement::Parlex);
    CreateurEssai essai;
    Createur& c = essai.Demarrer();
    ASSERT_EQ(AttendreOuverte("Parlex's main window", c), "");
    const HauteurExterieure& h = GetParam();
    const int attendue = platform::twipsToPixelsY(h.hauteur);
    platform::ScriptedAnswers reponses;
    bool vue = false;
    reponses.push([&](platform::Form& d) {
        vue = true;
        const auto ecart = [&] {
            const FenetreX f = LireFenetre(IdX(d));
            if (!f.ouverte())
                return Non(h.nom, f) + " (not shown by the desktop)";
            // The lowest control shown, with the margin the design leaves at the left.
            int bas = 0;
            for (QWidget* w : d.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (w->isVisibleTo(&d) && !w->isWindow())
                    bas = std::max(bas, w->geometry().bottom() + 1);
            const int besoin = bas + platform::twipsToPixelsY(60);
            // Its designed height, unless the title bar is too thick to leave its controls
            // room: then just tall enough for them.
            const int voulue = std::max(attendue, besoin + f.cadre().height() - f.client.height());
            if (std::abs(f.cadre().height() - voulue) > 1)
                return std::string(h.nom) + "'s frame is " + std::to_string(f.cadre().height())
                    + " high where it should be " + std::to_string(voulue) + " (designed "
                    + std::to_string(attendue) + ", client " + Rect(f.client).toStdString() + ")";
            if (f.client.height() < besoin)
                return std::string(h.nom) + "'s controls reach " + std::to_string(bas) + " in a client "
                    + std::to_string(f.client.height()) + " high";
            return std::string();
        };
        EXPECT_EQ(Attendre(ecart), "");
        h.disposer();
        EXPECT_EQ(Attendre(ecart), "");
        d.Hide();
    });
    h.disposer().Show(true);
    EXPECT_TRUE(vue);
    DefinirReglesPlacement(ReglesPlacement::Tavrin);
}

INSTANTIATE_TEST_SUITE_P(Parlex, DialogueParlex, ::testing::ValuesIn(kHauteursExterieures),
                         [](const ::testing::TestParamInfo<HauteurExterieure>& i) { return std::string(i.param.nom); });

// ---- The screen-area dialog, opened on the whole work area for the custom choice ----

struct ChoixEspace {
    const char* nom;
    QRadioButton* FenetreEspaceEcran::*option;
};

void PrintTo(const ChoixEspace& c, std::ostream* os) { *os << c.nom; }

class EspaceEcranSurLeBureau : public TavrinSurLeBureau, public ::testing::WithParamInterface<ChoixEspace> {
protected:
    void SetUp() override
    {
        avant = EspaceEcran();
        TavrinSurLeBureau::SetUp();
    }
    void TearDown() override { EspaceEcran() = avant; }

    EtatEspaceEcran avant;
};

// For the custom choice the dialog takes the area in force, here the whole work area, which
// some managers then mark maximised (KWin, xfwm4); the user's click on a choice of the normal
// size brings it back to 4800 x 3240 twips, centred, in the normal state.
TEST_P(EspaceEcranSurLeBureau, ANormalSizeChoiceBringsTheDialogBackFromTheWholeWorkArea)
{
    EspaceEcran().ModeEspaceEcran = 3;
    FenetreEspaceEcran& d = FenetreEspaceEcran::Instance();
    QRadioButton* option = d.*GetParam().option;
    std::string vu = "not looked at";
    ASSERT_EQ(DansSaBoucleModale("the screen-area dialog", *t, "Menu_AffichageEcran", d, [&] {
                  // Once the desktop has it on the work area, as the user sees it.
                  const QRect zone = LireRacine().zone;
                  Attendre([&] {
                      const FenetreX x = LireFenetre(IdX(d));
                      return x.ouverte() && x.cadre().width() >= zone.width() - 2 ? std::string() : Non("the dialog", x);
                  },
                           5000);
                  const FenetreX x = LireFenetre(IdX(d));
                  CliquerA(x.client.topLeft() + option->mapTo(&d, QPoint(8, option->height() / 2)), IdX(d));
                  const ZoneEcran z = ZonePlacement();
                  const QSize taille = Pixels(FenetreEspaceEcran::LargeurNormale, FenetreEspaceEcran::HauteurNormale);
                  const QPoint centre(platform::twipsToPixelsX(z.Left + z.Width / 2),
                                      platform::twipsToPixelsY(z.Top + z.Height / 2));
                  vu = AttendreEtTenir([&] {
                      const FenetreX f = LireFenetre(IdX(d));
                      if (!option->isChecked())
                          return std::string("the option was not chosen");
                      if (!f.ouverte() || !f.etatsNet.filter(QStringLiteral("MAXIMIZED")).isEmpty())
                          return Non("the dialog", f) + " (not shown normal)";
                      const QRect c = f.cadre();
                      if (std::abs(c.width() - taille.width()) > 1 || std::abs(c.height() - taille.height()) > 1 ||
                          (c.center() - centre).manhattanLength() > 3)
                          return Non("the dialog", f) + " (" + Taille(taille) + " centred on " +
                                 std::to_string(centre.x()) + "," + std::to_string(centre.y()) + " due)";
                      return std::string();
                  });
                  d.PressEscape();
              }),
              "");
    EXPECT_EQ(vu, "");
}

const ChoixEspace kChoixEspace[] = {{"PhysicalScreen", &FenetreEspaceEcran::OptEcran},
                                    {"WholeWorkArea", &FenetreEspaceEcran::OptWorkArea}};
INSTANTIATE_TEST_SUITE_P(Tavrin, EspaceEcranSurLeBureau, ::testing::ValuesIn(kChoixEspace),
                         [](const ::testing::TestParamInfo<ChoixEspace>& i) { return std::string(i.param.nom); });

} // namespace
