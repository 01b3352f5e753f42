// The type editor's three views under a window manager, after what a user does to them: the
// editor minimised and restored, a view hidden and shown again from the Display menu, a view
// moved, sized or closed with its close box; and the window that has the keys once the editor
// has closed. Positions are read from X, frames included.
#include "tests/bureau/bureau_x.h"
#include "tests/bureau/mesures_bureau.h"
#include "tests/editor/fenetre_essai.h"
#include "tests/support/reponses_fichier.h"

#include "language/zone_travail.h"
#include "platform/app.h"
#include "typeeditor/type_compo_edit.h"
#include "typeeditor/vues_type.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <array>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <thread>

namespace {

using Sorte = TypeCompoEditVue::Sorte;

constexpr std::array<Sorte, 3> kSortes {TypeCompoEditVue::Face, TypeCompoEditVue::Dessus, TypeCompoEditVue::Gauche};

const char* NomVue(Sorte s)
{
    switch (s) {
    case TypeCompoEditVue::Face: return "the face view";
    case TypeCompoEditVue::Dessus: return "the view from below";
    case TypeCompoEditVue::Gauche: break;
    }
    return "the view from the right";
}

QString EntreeVue(Sorte s)
{
    switch (s) {
    case TypeCompoEditVue::Face: return QStringLiteral("M_VueFace");
    case TypeCompoEditVue::Dessus: return QStringLiteral("M_VueDessus");
    case TypeCompoEditVue::Gauche: break;
    }
    return QStringLiteral("M_VueGauche");
}

// The inside (client area) a view is given when it is loaded anew, in pixels, whatever frame
// the desktop draws around it.
QRect InterieurConception(Sorte s)
{
    int32_t l, t, w, h;
    TypeCompoEditVue::PlaceConception(s, l, t, w, h);
    return QRect(platform::twipsToPixelsX(l), platform::twipsToPixelsY(t), platform::twipsToPixelsX(w),
                 platform::twipsToPixelsY(h));
}

// A view that was not closed stays where it stood; grown to follow the view shown again past
// the bottom of the work area (the face view's design inside is taller than the room below the
// editor on a 1024x768 screen), it may be lifted as far as keeps it whole on the screen, as
// metacity and KWin keep every window.
bool ResteOuRemonteDansLaZone(const QRect& cadre, const QRect& avant, const QRect& zone)
{
    if (cadre.topLeft() == avant.topLeft())
        return true;
    return cadre.x() == avant.x() && avant.y() + cadre.height() > zone.y() + zone.height()
        && cadre.y() + cadre.height() == zone.y() + zone.height();
}

// Where the inside of a view loaded anew stands: at its design place, lowered only as far as
// keeps above the work area the title bar the desktop draws over it (the view from below's
// design inside begins 22 pixels from the top, and desktops keep a title bar on the screen).
QRect InterieurAttendu(Sorte s, const FenetreX& f, const RacineX& r)
{
    QRect attendu = InterieurConception(s);
    if (attendu.top() - f.haut < r.zone.top())
        attendu.moveTop(r.zone.top() + f.haut);
    return attendu;
}

// The views' shared axes: the face view and the view from below as wide, the face view and
// the view from the right as tall, and the height of the view from below's picture the width
// of the view from the right's.
std::string EcartCouplage(const std::array<FenetreX, 3>& v)
{
    const QSize f = v[0].client.size(), d = v[1].client.size(), g = v[2].client.size();
    Ecarts ecarts;
    if (f.width() != d.width())
        ecarts += "the face view is " + std::to_string(f.width()) + " wide inside, the view from below "
            + std::to_string(d.width());
    if (f.height() != g.height())
        ecarts += "the face view is " + std::to_string(f.height()) + " tall inside, the view from the right "
            + std::to_string(g.height());
    if (d.height() != g.width())
        ecarts += "the view from below is " + std::to_string(d.height()) + " tall inside, the view from the right "
            + std::to_string(g.width()) + " wide";
    return ecarts.tout;
}

// Tavrin's main window as the program starts it, from which the type editor opens.
class EditeurSurLeBureau : public TavrinSurLeBureau {
protected:
    void TearDown() override
    {
        if (ed && ed->IsLoaded())
            ed->FermerTypeCompoEdit();
    }

    // Opens the editor from the Edit menu and waits for its views to be laid out around it,
    // and by default for the layout to stay a while, as a user looks before acting.
    void OuvrirEditeur(bool tenue = true)
    {
        t->Click(QStringLiteral("M_EditionEditeurTypeCompo"));
        ed = &t->FenetreTypeCompoEdit();
        ASSERT_TRUE(ed->isVisible());
        const auto disposition = [this] { return EcartDisposition(*ed); };
        ASSERT_EQ(tenue ? AttendreEtTenir(disposition) : Attendre(disposition), "");
    }

    TypeCompoEditVue& Vue(Sorte s) { return ed->Vue(s); }

    std::array<FenetreX, 3> Vues()
    {
        return {LireFenetre(IdX(Vue(kSortes[0]))), LireFenetre(IdX(Vue(kSortes[1]))), LireFenetre(IdX(Vue(kSortes[2])))};
    }

    std::array<QRect, 3> CadresVues()
    {
        const std::array<FenetreX, 3> v = Vues();
        return {v[0].cadre(), v[1].cadre(), v[2].cadre()};
    }

    // Each view shown by the desktop with the frame given, frame for frame.
    std::string EcartVuesA(const std::array<QRect, 3>& attendus)
    {
        const std::array<FenetreX, 3> v = Vues();
        Ecarts ecarts;
        for (size_t i = 0; i < 3; ++i) {
            if (!v[i].ouverte())
                ecarts += Non(NomVue(kSortes[i]), v[i]) + " (not shown by the desktop)";
            else
                ecarts += EcartCadre(NomVue(kSortes[i]), v[i], attendus[i]);
        }
        return ecarts.tout;
    }

    std::string EcartMasquee(Sorte s)
    {
        const FenetreX f = LireFenetre(IdX(Vue(s)));
        return f.visible ? Non(NomVue(s), f) + " (still shown)" : std::string();
    }

    // The editor minimised for the desktop and for itself, its views hidden with it.
    std::string EcartEditeurReduit()
    {
        const FenetreX x = LireFenetre(IdX(*ed));
        Ecarts ecarts;
        if (x.etat != QLatin1String("Iconic"))
            ecarts += Non("the editor", x) + " (not minimised)";
        if (ed->WindowState() != 1)
            ecarts += "the editor's own state is " + std::to_string(ed->WindowState()) + ", not minimised";
        for (Sorte s : kSortes)
            ecarts += EcartMasquee(s);
        return ecarts.tout;
    }

    // xdotool's windowsize on one view, by so much from its inner size; the size asked.
    QSize Redimensionner(Sorte s, int dw, int dh)
    {
        const QSize voulue = LireFenetre(IdX(Vue(s))).client.size() + QSize(dw, dh);
        EXPECT_TRUE(OutilX({QStringLiteral("xdotool"), QStringLiteral("windowsize"), Hex(IdX(Vue(s))),
                            QString::number(voulue.width()), QString::number(voulue.height())}));
        return voulue;
    }

    // The view sized by the user keeps the size given, its neighbours follow it on the axes
    // they share, and no view has moved.
    std::string EcartApresRedimension(Sorte s, const QSize& voulue, const std::array<FenetreX, 3>& avant)
    {
        const std::array<FenetreX, 3> x = Vues();
        Ecarts ecarts;
        if (x[size_t(s)].client.size() != voulue)
            ecarts += Non(NomVue(s), x[size_t(s)]) + ", not the size the user gave it " + std::to_string(voulue.width())
                + "x" + std::to_string(voulue.height());
        for (size_t i = 0; i < 3; ++i)
            if (x[i].cadre().topLeft() != avant[i].cadre().topLeft())
                ecarts += std::string(NomVue(kSortes[i])) + "'s frame is " + Rect(x[i].cadre()).toStdString()
                    + ", moved from " + Rect(avant[i].cadre()).toStdString();
        ecarts += EcartCouplage(x);
        return ecarts.tout;
    }

    // The view closed with its close box, shown again from the Display menu: loaded anew, its
    // inside at its design place and size (see InterieurAttendu), which its neighbours' sizes
    // follow; nothing is laid out again: every other view's frame stays where it stood
    // (`placees`).
    std::string EcartVueRouverte(Sorte fermee, const std::array<QRect, 3>& placees)
    {
        const std::array<FenetreX, 3> x = Vues();
        const RacineX r = LireRacine();
        Ecarts ecarts;
        for (size_t i = 0; i < 3; ++i) {
            if (!x[i].ouverte()) {
                ecarts += Non(NomVue(kSortes[i]), x[i]) + " (not shown by the desktop)";
            } else if (kSortes[i] == fermee) {
                const QRect attendu = InterieurAttendu(fermee, x[i], r);
                if (x[i].client != attendu)
                    ecarts += std::string(NomVue(fermee)) + "'s inside is " + Rect(x[i].client).toStdString()
                        + " where it should be " + Rect(attendu).toStdString();
            } else if (!ResteOuRemonteDansLaZone(x[i].cadre(), placees[i], r.zone)) {
                ecarts += std::string(NomVue(kSortes[i])) + "'s frame is " + Rect(x[i].cadre()).toStdString()
                    + ", moved from " + Rect(placees[i]).toStdString();
            }
        }
        ecarts += EcartCouplage(x);
        return ecarts.tout;
    }

    // Closes the view with its close box and shows it again from the Display menu.
    void FermerEtRemontrer(Sorte s)
    {
        Vue(s).PressClose();
        QAction* entree = ed->Ctl<QAction>(EntreeVue(s));
        ASSERT_TRUE(entree);
        ASSERT_FALSE(entree->isChecked());
        ASSERT_EQ(Attendre([&] { return EcartMasquee(s); }), "");
        ed->Click(EntreeVue(s));
        ASSERT_TRUE(entree->isChecked());
    }

    TypeCompoEdit* ed = nullptr;
};

// ---- The first opening on a busy machine ----

// The program held up just after the editor opens, for longer than the desktop takes to map
// and frame the four windows, as a loaded machine runs it late: the views are still laid out
// on the frames the desktop drew, not on those foreseen before it framed them. The first
// opening of a run, where no view has been framed yet: under metacity, mutter and KWin the
// frame foreseen for the views is not the one drawn.
TEST_F(EditeurSurLeBureau, FirstLayoutEndsOnTheFramesDrawnWhenTheProgramRunsLate)
{
    const platform::Form::FreshFrames debut({t});
    t->Click(QStringLiteral("M_EditionEditeurTypeCompo"));
    ed = &t->FenetreTypeCompoEdit();
    ASSERT_TRUE(ed->isVisible());
    std::this_thread::sleep_for(std::chrono::seconds(4));
    EXPECT_EQ(AttendreEtTenir([this] { return EcartDisposition(*ed); }), "");
}

// ---- The editor minimised and restored ----

// How the minimised editor is brought back: a taskbar's or pager's click asks the desktop to
// activate it; a program may also map its icon again.
struct Restauration {
    const char* nom;
    const char* commande;
};

void PrintTo(const Restauration& r, std::ostream* os) { *os << r.nom; }

class EditeurRestaure : public EditeurSurLeBureau, public ::testing::WithParamInterface<Restauration> {};

TEST_P(EditeurRestaure, ViewsComeBackWhereTheyStoodAndTheEditorKeepsTheKeys)
{
    if (GetParam().commande == std::string("windowmap") && GestionnaireDuBureau() == GestionnaireX::Mutter)
        GTEST_SKIP() << "mutter keeps as an icon a window another program maps again: a window list activates it";
    ASSERT_NO_FATAL_FAILURE(OuvrirEditeur());
    const std::array<QRect, 3> avant = CadresVues();
    const unsigned long id = IdX(*ed);
    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE("minimised and restored " + std::to_string(fois) + " times");
        ASSERT_TRUE(OutilX({QStringLiteral("xdotool"), QStringLiteral("windowminimize"), Hex(id)}));
        ASSERT_EQ(Attendre([&] { return EcartEditeurReduit(); }), "");
        ASSERT_TRUE(OutilX({QStringLiteral("xdotool"), QString::fromLatin1(GetParam().commande), Hex(id)}));
        EXPECT_EQ(AttendreEtTenir([&] {
                      const RacineX r = LireRacine();
                      Ecarts ecarts;
                      ecarts += EcartOuverteSurLEcran("the editor", LireFenetre(id), r);
                      ecarts += EcartVuesA(avant);
                      ecarts += EcartActive(*ed, r);
                      return ecarts.tout;
                  }),
                  "");
    }
}

const Restauration kRestaurations[] = {{"Activated", "windowactivate"}, {"MappedAgain", "windowmap"}};
INSTANTIATE_TEST_SUITE_P(TypeCompoEdit, EditeurRestaure, ::testing::ValuesIn(kRestaurations),
                         [](const ::testing::TestParamInfo<Restauration>& i) { return std::string(i.param.nom); });

// ---- A view hidden and shown again from the Display menu ----

class EntreeDeVue : public EditeurSurLeBureau, public ::testing::WithParamInterface<Sorte> {};

TEST_P(EntreeDeVue, ViewHiddenAndShownAgainComesBackWhereItStood)
{
    ASSERT_NO_FATAL_FAILURE(OuvrirEditeur());
    const Sorte s = GetParam();
    QAction* entree = ed->Ctl<QAction>(EntreeVue(s));
    ASSERT_TRUE(entree);
    const std::array<QRect, 3> avant = CadresVues();
    for (int fois = 1; fois <= 4; ++fois) {
        SCOPED_TRACE("shown again " + std::to_string(fois) + " times");
        ed->Click(EntreeVue(s));
        ASSERT_FALSE(entree->isChecked());
        ASSERT_EQ(Attendre([&] { return EcartMasquee(s); }), "");
        ed->Click(EntreeVue(s));
        ASSERT_TRUE(entree->isChecked());
        EXPECT_EQ(AttendreEtTenir([&] {
                      Ecarts ecarts;
                      ecarts += EcartVuesA(avant);
                      ecarts += EcartActive(*ed, LireRacine());
                      return ecarts.tout;
                  }),
                  "");
    }
}

INSTANTIATE_TEST_SUITE_P(TypeCompoEdit, EntreeDeVue, ::testing::ValuesIn(kSortes),
                         [](const ::testing::TestParamInfo<Sorte>& i) { return EntreeVue(i.param).toStdString(); });

// ---- A view placed by the user, another closed and shown again ----

struct GesteEtFermeture {
    const char* nom;
    Sorte touchee;
    // xdotool's windowmove or windowsize, and by how much from where it stands.
    bool deplacer;
    int dx, dy;
    Sorte fermee;
};

void PrintTo(const GesteEtFermeture& c, std::ostream* os) { *os << c.nom; }

class VueFermeeApresUnGeste : public EditeurSurLeBureau, public ::testing::WithParamInterface<GesteEtFermeture> {};

// The view closed with its close box comes back at its design place (see EcartVueRouverte);
// every other view stays where it stood, the one the user placed included.
TEST_P(VueFermeeApresUnGeste, ClosedViewComesBackAtItsDesignPlaceAndTheOthersStay)
{
    const GesteEtFermeture& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OuvrirEditeur());
    // Moved once the program has set the views down: a move while it still puts them back where
    // it wants them (a busy desktop answering late) is taken for the desktop's.
    ASSERT_EQ(Attendre([&] {
                  for (const Sorte s : kSortes)
                      if (Vue(s).SettlingFrame())
                          return std::string(NomVue(s)) + " still being set down";
                  return std::string();
              }),
              "");
    const size_t touchee = size_t(c.touchee);
    const std::array<FenetreX, 3> avant = Vues();
    const FenetreX& v = avant[touchee];
    const QStringList geste = c.deplacer
        ? QStringList {QStringLiteral("xdotool"), QStringLiteral("windowmove"), Hex(IdX(Vue(c.touchee))),
                       QString::number(v.cadre().x() + c.dx), QString::number(v.cadre().y() + c.dy)}
        : QStringList {QStringLiteral("xdotool"), QStringLiteral("windowsize"), Hex(IdX(Vue(c.touchee))),
                       QString::number(v.client.width() + c.dx), QString::number(v.client.height() + c.dy)};
    ASSERT_TRUE(OutilX(geste));
    // Seen, and done: the frame still for a second (KWin, slowed, takes a window moved there in
    // steps some tenths of a second apart), and the program told where it stands.
    QRect vuAvant;
    QElapsedTimer immobile;
    immobile.start();
    ASSERT_EQ(Attendre([&] {
                  const FenetreX x = LireFenetre(IdX(Vue(c.touchee)));
                  if (x.cadre() != vuAvant) {
                      vuAvant = x.cadre();
                      immobile.restart();
                  }
                  if (c.deplacer ? x.cadre().topLeft() == v.cadre().topLeft() : x.client.size() == v.client.size())
                      return Non(NomVue(c.touchee), x) + " (the user's gesture not seen)";
                  if (immobile.elapsed() < 1000)
                      return Non(NomVue(c.touchee), x) + " (still going)";
                  // And told to the program, which places the views from what it was told.
                  const QRect connu = Vue(c.touchee).geometry();
                  return connu != x.client ? std::string(NomVue(c.touchee)) + " is at " + Rect(connu).toStdString()
                          + " for the program, at " + Rect(x.client).toStdString() + " on the desktop"
                                           : std::string();
              }),
              "");
    // Once the coupled views have followed, and for a second, as a user looks before closing
    // one: KWin, slowed, may still be drawing the frames.
    ASSERT_EQ(Attendre([&] { return EcartCouplage(Vues()); }), "");
    ASSERT_EQ(Tient([&] { return EcartCouplage(Vues()); }, 50), "");
    const std::array<QRect, 3> placees = CadresVues();

    ASSERT_NO_FATAL_FAILURE(FermerEtRemontrer(c.fermee));
    EXPECT_EQ(AttendreEtTenir([&] {
                  Ecarts ecarts;
                  ecarts += EcartVueRouverte(c.fermee, placees);
                  // Sized by the user on the one axis the view shown again does not share.
                  const FenetreX x = LireFenetre(IdX(Vue(c.touchee)));
                  if (!c.deplacer && x.cadre().width() != placees[touchee].width())
                      ecarts += std::string(NomVue(c.touchee)) + "'s frame is " + Rect(x.cadre()).toStdString()
                          + ", no longer as wide as the user made it " + Rect(placees[touchee]).toStdString();
                  return ecarts.tout;
              }),
              "");
}

const GesteEtFermeture kGestesEtFermetures[] = {
    {"FaceMovedBelowClosed", TypeCompoEditVue::Face, true, -60, -40, TypeCompoEditVue::Dessus},
    {"RightMovedFaceClosed", TypeCompoEditVue::Gauche, true, -50, 30, TypeCompoEditVue::Face},
    {"BelowNarrowedRightClosed", TypeCompoEditVue::Dessus, false, -60, 0, TypeCompoEditVue::Gauche},
};
INSTANTIATE_TEST_SUITE_P(TypeCompoEdit, VueFermeeApresUnGeste, ::testing::ValuesIn(kGestesEtFermetures),
                         [](const ::testing::TestParamInfo<GesteEtFermeture>& i) { return std::string(i.param.nom); });

// ---- A view closed and shown again, the layout left as the opening made it ----

class VueFermee : public EditeurSurLeBureau, public ::testing::WithParamInterface<Sorte> {};

// Its design place is its inside: the desktop's frame, drawn around it, is not part of it.
TEST_P(VueFermee, ClosedViewComesBackWithItsInsideAtItsDesignPlace)
{
    ASSERT_NO_FATAL_FAILURE(OuvrirEditeur());
    const Sorte s = GetParam();
    const std::array<QRect, 3> placees = CadresVues();
    ASSERT_NO_FATAL_FAILURE(FermerEtRemontrer(s));
    EXPECT_EQ(AttendreEtTenir([&] { return EcartVueRouverte(s, placees); }), "");
}

INSTANTIATE_TEST_SUITE_P(TypeCompoEdit, VueFermee, ::testing::ValuesIn(kSortes),
                         [](const ::testing::TestParamInfo<Sorte>& i) { return EntreeVue(i.param).toStdString(); });

// ---- A view sized by the user ----

struct Redimension {
    const char* nom;
    Sorte vue;
    int dw, dh;
};

void PrintTo(const Redimension& r, std::ostream* os) { *os << r.nom; }

class VueRedimensionnee : public EditeurSurLeBureau, public ::testing::WithParamInterface<Redimension> {};

// Its neighbours take the sizes of the axes they share with it; no window moves.
TEST_P(VueRedimensionnee, NeighboursFollowItsSizeAndNoViewMoves)
{
    const Redimension& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OuvrirEditeur());
    const std::array<FenetreX, 3> avant = Vues();
    const QSize voulue = Redimensionner(c.vue, c.dw, c.dh);
    EXPECT_EQ(AttendreEtTenir([&] { return EcartApresRedimension(c.vue, voulue, avant); }), "");
}

const Redimension kRedimensions[] = {
    {"FaceNarrowerAndLower", TypeCompoEditVue::Face, -50, -40},
    {"BelowLower", TypeCompoEditVue::Dessus, 0, -30},
    {"RightNarrower", TypeCompoEditVue::Gauche, -30, 0},
};
INSTANTIATE_TEST_SUITE_P(TypeCompoEdit, VueRedimensionnee, ::testing::ValuesIn(kRedimensions),
                         [](const ::testing::TestParamInfo<Redimension>& i) { return std::string(i.param.nom); });

// ---- The editor's first opening over a board ----

// With a board loaded (its missing types reported first), the first opening lays the views
// out as on an empty board, and the layout stays once the desktop has framed everything.
TEST_F(EditeurSurLeBureau, FirstOpeningOverABoardLaysTheViewsOutAndTheLayoutStays)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("circuit_v3.tvd"));
    ASSERT_TRUE(QFile::copy(fixturePath(QStringLiteral("document/circuit_v3.tvd")), chemin));
    reponses.push(RepondreFichier(chemin));
    // The message of the types the board names and no library holds, closed with its close box.
    reponses.push([](platform::Form& f) { f.PressClose(); });
    t->Click(QStringLiteral("Menu_FichierOuvrir"));
    ASSERT_EQ(t->Doc.NomFichierTVD, chemin);
    EXPECT_EQ(reponses.pending(), 0) << "shown: " << reponses.shown().join(QStringLiteral(", ")).toStdString();

    t->Click(QStringLiteral("M_EditionEditeurTypeCompo"));
    ed = &t->FenetreTypeCompoEdit();
    ASSERT_TRUE(ed->isVisible());
    EXPECT_EQ(AttendreEtTenir([this] { return EcartDisposition(*ed); }), "");
    EXPECT_EQ(Attendre([this] { return EcartActive(*ed, LireRacine()); }), "");
}

// ---- The window that has the keys once the editor has closed ----

// The window a key typed on the desktop reaches first.
class GuetteTouche : public QObject {
public:
    GuetteTouche() { qApp->installEventFilter(this); }
    ~GuetteTouche() override { qApp->removeEventFilter(this); }
    QWidget* fenetre = nullptr;
    bool recue = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The native window's own copy comes first; the widget that has the focus next.
        auto* w = qobject_cast<QWidget*>(o);
        if (!recue && w && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Shift) {
            recue = true;
            fenetre = w->window();
        }
        return false;
    }
};

struct Fermeture {
    const char* nom;
    std::function<void(TypeCompoEdit&)> fermer;
};

void PrintTo(const Fermeture& f, std::ostream* os) { *os << f.nom; }

class EditeurFerme : public EditeurSurLeBureau, public ::testing::WithParamInterface<Fermeture> {};

TEST_P(EditeurFerme, MainWindowHasTheKeysOnceTheEditorHasClosed)
{
    ASSERT_NO_FATAL_FAILURE(OuvrirEditeur());
    ASSERT_EQ(Attendre([this] { return EcartActive(*ed, LireRacine()); }), "");
    GetParam().fermer(*ed);
    ASSERT_FALSE(ed->IsLoaded());
    EXPECT_EQ(AttendreEtTenir([this] { return EcartActive(*t, LireRacine()); }), "");
    // Shift alone: it reaches the window that has the keys and does nothing there.
    GuetteTouche guet;
    ASSERT_TRUE(OutilX({QStringLiteral("xdotool"), QStringLiteral("key"), QStringLiteral("shift")}));
    EXPECT_EQ(Attendre(
                  [&] {
                      if (!guet.recue)
                          return std::string("no key reached the program");
                      if (guet.fenetre != t)
                          return "the key reached "
                              + (guet.fenetre ? guet.fenetre->objectName().toStdString() : std::string("no window"));
                      return std::string();
                  },
                  3000),
              "");
}

const Fermeture kFermetures[] = {
    {"CloseBox", [](TypeCompoEdit& e) { e.PressClose(); }},
    {"FileClose", [](TypeCompoEdit& e) { e.Click(QStringLiteral("M_FichierFermer")); }},
};
INSTANTIATE_TEST_SUITE_P(TypeCompoEdit, EditeurFerme, ::testing::ValuesIn(kFermetures),
                         [](const ::testing::TestParamInfo<Fermeture>& i) { return std::string(i.param.nom); });

} // namespace
