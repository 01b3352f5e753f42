// The window that has the keys once a window closes: the one the user opened it from, on top of
// the program's windows, whatever window the desktop made active meanwhile. The type editor's 3D
// preview opens from the editor through a modal options dialog that the user closes with Return;
// some managers then make the main window active, over the editor.
#include "tests/bureau/bureau_x.h"
#include "tests/bureau/mesures_bureau.h"
#include "tests/support/testenv.h"

#include "editor/choix_taille.h"
#include "language/select_file.h"
#include "model/bibliotheque_tvt.h"
#include "platform/app.h"
#include "typeeditor/type_compo_edit.h"
#include "typeeditor/vues_type.h"
#include "view3d/params3d.h"
#include "view3d/visu3d.h"
#include "view3d/visu3d2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QThread>
#include <xcb/xcb.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <utility>

namespace {

struct FermetureApercu {
    const char* nom;
    // Closes the preview's windows, the 3D settings last.
    std::function<void()> fermer;
};

void PrintTo(const FermetureApercu& f, std::ostream* os) { *os << f.nom; }

void AppuyerSurEntree() { OutilX({QStringLiteral("xdotool"), QStringLiteral("key"), QStringLiteral("Return")}); }

// Where `haut` stands above `bas` in the desktop's stacking; what differs otherwise.
std::string EcartAuDessus(const char* nomHaut, QWidget& haut, const char* nomBas, QWidget& bas, const RacineX& r)
{
    const qsizetype h = r.empilement.indexOf(IdX(haut)), b = r.empilement.indexOf(IdX(bas));
    if (h < 0 || b < 0 || h > b)
        return {};
    return std::string(nomBas) + " stands over " + nomHaut;
}

// Made active as a user's request through xdotool makes it, once the desktop has named it.
void RendreActive(QWidget& fenetre)
{
    OutilX({QStringLiteral("xdotool"), QStringLiteral("windowactivate"), Hex(IdX(fenetre))});
    ASSERT_EQ(Attendre([&] { return EcartActive(fenetre, LireRacine()); }), "");
}

// Opens the 3D windows from `depuis` by its menu entry: the options dialog in its own modal
// loop, closed with Return once the desktop has given it the keys, as a user closes it; then
// the settings and the picture shown over `depuis`, one of them with the keys.
void Ouvrir3D(platform::Form& depuis, const char* commande)
{
    ASSERT_EQ(DansSaBoucleModale("the 3D options", depuis, commande, Params3D::Instance(), AppuyerSurEntree), "");
    ASSERT_TRUE(Visu3D::Visible());
    Visu3D& reglages = Visu3D::Instance();
    Visu3D2& image = Visu3D2::Instance();
    // A picture closed with its settings' File menu comes back at the next drawing only.
    if (!image.isVisible())
        reglages.Click(QStringLiteral("Menu_Tracer"));
    // Either has the keys: the settings, or the picture where a drawing brought it.
    const auto ouverts = [&] {
        const FenetreX a = LireFenetre(IdX(reglages)), b = LireFenetre(IdX(image));
        if (!a.ouverte() || !b.ouverte())
            return Non("the 3D settings", a) + "; " + Non("the 3D picture", b);
        const RacineX r = LireRacine();
        if (r.active != IdX(reglages) && r.active != IdX(image))
            return "the active window is " + Hex(r.active).toStdString() + ", not a 3D window";
        // On top too, as the user sees them opened.
        Ecarts ecarts;
        ecarts += EcartAuDessus("the 3D settings", reglages, "the window they were opened from", depuis, r);
        ecarts += EcartAuDessus("the 3D picture", image, "the window it was opened from", depuis, r);
        return ecarts.tout;
    };
    ASSERT_EQ(Attendre(ouverts), "");
    // Still so a moment later, when a user acts in them: mutter takes a press on a window it has
    // just mapped for the window beneath. Not held all along: xfwm4 leaves no window active for
    // an instant as the keys pass from one of the pair to the other.
    LaisserTourner(500);
    ASSERT_EQ(Attendre(ouverts), "");
}

// Tells when a widget gets a press of the user's (from the desktop, not from the program).
class PressionVue : public QObject {
public:
    PressionVue(QWidget& w, bool& recu) : w_(w), recu_(recu) { w_.installEventFilter(this); }
    ~PressionVue() override { w_.removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress && e->spontaneous())
            recu_ = true;
        return false;
    }

private:
    QWidget& w_;
    bool& recu_;
};

// The type editor opened from the main window, the user's click in it.
class EditeurOuvert : public TavrinSurLeBureau {
protected:
    void TearDown() override
    {
        if (Visu3D::Visible())
            Visu3D::Instance().PressClose();
        if (ed && ed->IsLoaded())
            ed->FermerTypeCompoEdit();
    }

    // Opened, with a library read (as File > Open reads it) when asked, then clicked in.
    void OuvrirEditeur(bool bibliotheque)
    {
        t->Click(QStringLiteral("M_EditionEditeurTypeCompo"));
        ed = &t->FenetreTypeCompoEdit();
        ASSERT_TRUE(ed->isVisible());
        if (bibliotheque) {
                // A library of three types, the first one current (read as File > Open reads it,
            // without its dialog: a dialog answered by script leaves the toolkit's focus window
            // behind).
            ListeTypesT lu;
            LireFichierTVT(fixturePath(QStringLiteral("typeeditor/trois_types.tvt")), lu, false, false);
            ASSERT_FALSE(lu.empty());
            ed->Liste_TypeCompoEdit = std::move(lu);
            for (const auto& ty : ed->Liste_TypeCompoEdit)
                ed->Choix_ID->addItem(ty->ID);
            ed->Choix_ID->setCurrentIndex(0);
        }
        // The user clicks in the editor, on a label: the editor has the keys.
        QLabel* etiquette = nullptr;
        for (QLabel* l : ed->findChildren<QLabel*>())
            if (!etiquette && l->isVisible() && l->width() > 4 && l->height() > 4)
                etiquette = l;
        ASSERT_NE(etiquette, nullptr);
        // Aimed where X has the editor's inside once the desktop shows it over the main window:
        // the toolkit's idea may run ahead of a busy desktop, and a click on the main window
        // gives it the keys. Clicked again, as a user would, until the label has the press:
        // the editor's opening may still move it on a busy machine.
        bool recu = false;
        PressionVue pression(*etiquette, recu);
        for (int fois = 0; fois < 5 && !recu; ++fois) {
            QPoint clic;
            ASSERT_EQ(Attendre([&] {
                          const FenetreX x = LireFenetre(IdX(*ed));
                          if (!x.ouverte())
                              return Non("the editor", x);
                          clic = x.client.topLeft() + etiquette->mapTo(ed, etiquette->rect().center());
                          return EcartAuDessus("the editor", *ed, "the main window", *t, LireRacine());
                      }),
                      "");
            ASSERT_TRUE(CliquerA(clic));
            Attendre([&] { return recu ? std::string() : std::string("no press"); }, 3000);
        }
        ASSERT_TRUE(recu) << "the editor's label never had the user's press";
        ASSERT_EQ(Attendre([this] { return EcartActive(*ed, LireRacine()); }), "");
    }

    // The editor has the keys and stands over the main window.
    std::string EcartEditeurActifEnHaut()
    {
        const RacineX r = LireRacine();
        Ecarts ecarts;
        ecarts += EcartActive(*ed, r);
        ecarts += EcartAuDessus("the editor", *ed, "the main window", *t, r);
        return ecarts.tout;
    }

    TypeCompoEdit* ed = nullptr;
};

class ApercuFerme : public EditeurOuvert, public ::testing::WithParamInterface<FermetureApercu> {};

TEST_P(ApercuFerme, EditorHasTheKeysOnTopOnceIts3DPreviewHasClosed)
{
    ASSERT_NO_FATAL_FAILURE(OuvrirEditeur(true));
    ASSERT_NO_FATAL_FAILURE(Ouvrir3D(*ed, "M_AffichageTracer3D"));

    GetParam().fermer();
    ASSERT_FALSE(Visu3D::Visible());
    EXPECT_EQ(AttendreEtTenir([&] {
                  const RacineX r = LireRacine();
                  Ecarts ecarts;
                  ecarts += EcartActive(*ed, r);
                  ecarts += EcartAuDessus("the editor", *ed, "the main window", *t, r);
                  // KWin shows an editor's tool windows only while the editor is active.
                  for (auto s : {TypeCompoEditVue::Face, TypeCompoEditVue::Dessus, TypeCompoEditVue::Gauche}) {
                      const FenetreX v = LireFenetre(IdX(ed->Vue(s)));
                      if (!v.ouverte())
                          ecarts += Non(ed->Vue(s).Name().toUtf8().constData(), v) + " (not shown)";
                  }
                  return ecarts.tout;
              }),
              "");
}

// The editor's File > Open, in its own modal loop, the library's name typed and Return pressed:
// the editor has the keys after, with the library read (metacity took them from the closing
// dialog and gave them to no window).
TEST_F(EditeurOuvert, EditorHasTheKeysOnceItsFileDialogClosesOnReturn)
{
    ASSERT_NO_FATAL_FAILURE(OuvrirEditeur(false));
    Select_File& dialogue = Select_File::Instance();
    ASSERT_EQ(DansSaBoucleModale("the file dialog", *ed, "M_FichierOuvrir", dialogue, [&dialogue] {
        dialogue.Nom->setFocus();
        dialogue.Nom->setText(fixturePath(QStringLiteral("typeeditor/trois_types.tvt")));
        AppuyerSurEntree();
    }), "");
    EXPECT_FALSE(ed->Liste_TypeCompoEdit.empty()) << "the library was not read";
    EXPECT_EQ(AttendreEtTenir([this] { return EcartEditeurActifEnHaut(); }),
              "");
}

// A window closed by its close box: the press on its title bar makes it active (the managers
// focus a window on a press of its frame), then the desktop asks the program to close it.
void FermerParSaCase(const char* nom, QWidget& w)
{
    const unsigned long id = IdX(w);
    FenetreX x = LireFenetre(id);
    ASSERT_TRUE(x.ouverte()) << Non(nom, x);
    const auto active = [&] {
        return LireRacine().active == id ? std::string()
                                         : std::string(nom) + " not made active by a press on its title bar";
    };
    // Pressed again, as a user would, where a busy desktop let the press go by; the title bar
    // read anew each time, the desktop perhaps still setting the window down.
    for (int fois = 0; fois < 5 && !active().empty(); ++fois) {
        x = LireFenetre(id);
        ASSERT_TRUE(CliquerA(QPoint(x.client.center().x(), x.client.top() - x.haut / 2), id));
        Attendre(active, 3000);
    }
    EXPECT_EQ(active(), "");
    FermerParLeBureau(id);
    EXPECT_EQ(Attendre([&] { return w.isVisible() ? std::string(nom) + " still shows" : std::string(); }), "");
}

const FermetureApercu kFermeturesApercu[] = {
    {"SettingsCloseBox", [] { FermerParSaCase("the 3D settings", Visu3D::Instance()); }},
    {"SettingsFileClose", [] { Visu3D::Instance().Click(QStringLiteral("Menu_Quitter")); }},
    // The settings stay until the user closes them too.
    {"PictureCloseBoxThenSettings",
     [] {
         FermerParSaCase("the 3D picture", Visu3D2::Instance());
         ASSERT_TRUE(Visu3D::Visible());
         FermerParSaCase("the 3D settings", Visu3D::Instance());
     }},
};
INSTANTIATE_TEST_SUITE_P(TypeCompoEdit, ApercuFerme, ::testing::ValuesIn(kFermeturesApercu),
                         [](const ::testing::TestParamInfo<FermetureApercu>& i) { return std::string(i.param.nom); });

// The main window's 3D view, opened from the View menu and closed by each of its windows.
class Vue3DFermee : public ApercuFerme {};

TEST_P(Vue3DFermee, MainWindowHasTheKeysOnceIts3DViewHasClosed)
{
    ASSERT_NO_FATAL_FAILURE(RendreActive(*t));
    ASSERT_NO_FATAL_FAILURE(Ouvrir3D(*t, "Menu_AffichageVue3D"));
    GetParam().fermer();
    ASSERT_FALSE(Visu3D::Visible());
    EXPECT_EQ(AttendreEtTenir([this] { return EcartActive(*t, LireRacine()); }), "");
}

INSTANTIATE_TEST_SUITE_P(Tavrin, Vue3DFermee, ::testing::ValuesIn(kFermeturesApercu),
                         [](const ::testing::TestParamInfo<FermetureApercu>& i) { return std::string(i.param.nom); });

// ---- The 3D picture closed alone: its settings keep the keys ----

struct Ouvreur3D {
    const char* nom;
    // The type editor's 3D preview, else the main window's 3D view.
    bool editeur;
};

void PrintTo(const Ouvreur3D& o, std::ostream* os) { *os << o.nom; }

class ImageFermeeSeule : public EditeurOuvert, public ::testing::WithParamInterface<Ouvreur3D> {};

// Made active first, as the press on its title bar makes it, then closed by its close box: the
// settings, still shown, are active and stand over the window the two were opened from (raised
// over them, it covered them whole, and the 3D command did nothing while they stayed open).
TEST_P(ImageFermeeSeule, SettingsKeepTheKeysOnTopOnceThePictureClosesAlone)
{
    platform::Form* depuis = t;
    const char* nomDepuis = "the main window";
    if (GetParam().editeur) {
        ASSERT_NO_FATAL_FAILURE(OuvrirEditeur(true));
        depuis = ed;
        nomDepuis = "the editor";
        ASSERT_NO_FATAL_FAILURE(Ouvrir3D(*ed, "M_AffichageTracer3D"));
    } else {
        ASSERT_NO_FATAL_FAILURE(RendreActive(*t));
        ASSERT_NO_FATAL_FAILURE(Ouvrir3D(*t, "Menu_AffichageVue3D"));
    }
    ASSERT_NO_FATAL_FAILURE(FermerParSaCase("the 3D picture", Visu3D2::Instance()));
    ASSERT_TRUE(Visu3D::Visible());
    Visu3D& reglages = Visu3D::Instance();
    EXPECT_EQ(AttendreEtTenir([&] {
                  const RacineX r = LireRacine();
                  Ecarts ecarts;
                  ecarts += EcartActive(reglages, r);
                  ecarts += EcartAuDessus("the 3D settings", reglages, nomDepuis, *depuis, r);
                  return ecarts.tout;
              }),
              "");
}

const Ouvreur3D kOuvreurs3D[] = {{"MainWindow", false}, {"TypeEditor", true}};
INSTANTIATE_TEST_SUITE_P(Tavrin, ImageFermeeSeule, ::testing::ValuesIn(kOuvreurs3D),
                         [](const ::testing::TestParamInfo<Ouvreur3D>& i) { return std::string(i.param.nom); });

// ---- The type editor's 3D preview closed again and again ----

// The settings' File > Close with the mouse, as a user chooses it: a click on File in their menu
// bar (which makes them active, the picture perhaps having had the keys), then on Close in the
// menu it opened.
void FermerParFichierFermer()
{
    Visu3D& reglages = Visu3D::Instance();
    auto* fichier = reglages.findChild<QMenu*>(QStringLiteral("Menu_Fichier__popup"));
    auto* quitter = reglages.findChild<QAction*>(QStringLiteral("Menu_Quitter"));
    ASSERT_TRUE(fichier && quitter);
    QMenuBar* barre = reglages.MenuBar();
    // Clicked again, as a user would, where a busy desktop let the click go by.
    for (int fois = 0; fois < 5 && !fichier->isVisible(); ++fois) {
        const FenetreX x = LireFenetre(IdX(reglages));
        ASSERT_TRUE(x.ouverte()) << Non("the 3D settings", x);
        ASSERT_TRUE(CliquerA(x.client.topLeft() +
                             barre->mapTo(&reglages, barre->actionGeometry(fichier->menuAction()).center())));
        Attendre([&] { return fichier->isVisible() ? std::string() : std::string("no File menu"); }, 3000);
    }
    ASSERT_TRUE(fichier->isVisible()) << "the settings' File menu did not open";
    for (int fois = 0; fois < 5 && reglages.isVisible() && fichier->isVisible(); ++fois) {
        ASSERT_TRUE(CliquerA(fichier->mapToGlobal(fichier->actionGeometry(quitter).center())));
        Attendre([&] { return reglages.isVisible() ? std::string("the 3D settings still show") : std::string(); },
                 3000);
    }
    EXPECT_EQ(Attendre([&] { return reglages.isVisible() ? std::string("the 3D settings still show") : std::string(); }),
              "");
}

// By the settings' File > Close and by their close box, in turn, with the mouse: the editor has
// the keys, on top, after each (metacity was seen leaving no window active after some).
TEST_F(EditeurOuvert, EditorHasTheKeysAfterEachCloseOfIts3DPreview)
{
    ASSERT_NO_FATAL_FAILURE(OuvrirEditeur(true));
    for (int fermeture = 1; fermeture <= 12; ++fermeture) {
        const bool parLeMenu = fermeture % 2;
        SCOPED_TRACE("close " + std::to_string(fermeture) + (parLeMenu ? " by File > Close" : " by the close box"));
        ASSERT_NO_FATAL_FAILURE(Ouvrir3D(*ed, "M_AffichageTracer3D"));
        if (parLeMenu)
            ASSERT_NO_FATAL_FAILURE(FermerParFichierFermer());
        else
            ASSERT_NO_FATAL_FAILURE(FermerParSaCase("the 3D settings", Visu3D::Instance()));
        ASSERT_FALSE(Visu3D::Visible());
        ASSERT_EQ(AttendreEtTenir([this] { return EcartEditeurActifEnHaut(); }),
                  "");
    }
}

// ---- Another of the program's windows made active at the close ----

struct ActivationEtrangere {
    const char* nom;
    // How long after the close the desktop makes the main window active.
    int apresMs;
};

void PrintTo(const ActivationEtrangere& a, std::ostream* os) { *os << a.nom; }

class AutreFenetreActivee : public EditeurOuvert, public ::testing::WithParamInterface<ActivationEtrangere> {};

// The desktop makes the main window active as the 3D preview closes, at once or a while later (a
// manager that chooses late, a busy machine), with no input of the user's: the editor, which the
// preview was opened from, takes the keys and the top back all the same.
TEST_P(AutreFenetreActivee, EditorTakesTheKeysBackFromTheWindowTheDesktopChose)
{
    ASSERT_NO_FATAL_FAILURE(OuvrirEditeur(true));
    ASSERT_NO_FATAL_FAILURE(Ouvrir3D(*ed, "M_AffichageTracer3D"));
    Visu3D::Instance().Click(QStringLiteral("Menu_Quitter"));
    ASSERT_FALSE(Visu3D::Visible());
    if (GetParam().apresMs > 0) {
        QElapsedTimer depuis;
        depuis.start();
        Attendre([&] { return depuis.elapsed() < GetParam().apresMs ? std::string("waiting") : std::string(); });
    }
    // Until the desktop is seen to have done it, the program held meanwhile (it would take the
    // keys back before a reading sees it): a run where it never did proves nothing.
    ASSERT_TRUE(NommeeActiveParLeBureau(IdX(*t))) << "the desktop never made the main window active";
    EXPECT_EQ(AttendreEtTenir([this] { return EcartEditeurActifEnHaut(); }),
              "");
}

const ActivationEtrangere kActivationsEtrangeres[] = {{"AtTheClose", 0}, {"Later", 600}};
INSTANTIATE_TEST_SUITE_P(TypeCompoEdit, AutreFenetreActivee, ::testing::ValuesIn(kActivationsEtrangeres),
                         [](const ::testing::TestParamInfo<ActivationEtrangere>& i) { return std::string(i.param.nom); });

// ---- The user's own choice of another window just after a close ----

struct ChoixDUneFenetre {
    const char* nom;
    // A press on the chosen window's title bar, else an activation asked as a task bar asks it.
    bool parSaBarreDeTitre;
};

void PrintTo(const ChoixDUneFenetre& c, std::ostream* os) { *os << c.nom; }

// A point of the window's title bar that no other shown window of the program covers, away from
// the buttons at either end; else what covers it.
std::optional<QPoint> BarreDeTitreLibre(QWidget& w, std::string& raison)
{
    const FenetreX x = LireFenetre(IdX(w));
    if (!x.ouverte()) {
        raison = Non("the window", x);
        return std::nullopt;
    }
    QList<QRect> dessus;
    raison = "the title bar at " + Rect(x.cadre()).toStdString() + " is covered by";
    for (QWidget* autre : QApplication::topLevelWidgets())
        if (autre != &w && autre->isVisible() && autre->testAttribute(Qt::WA_WState_Created))
            if (const FenetreX a = LireFenetre(IdX(*autre)); a.ouverte()) {
                dessus.append(a.cadre());
                raison += " " + autre->objectName().toStdString() + " " + Rect(a.cadre()).toStdString();
            }
    const int y = x.client.top() - x.haut / 2;
    for (int px = x.client.left() + 80; px < x.client.right() - 160; px += 16) {
        const QPoint p(px, y);
        // Clear of the borders a manager lets the user grab outside a frame (KWin's).
        if (std::none_of(dessus.begin(), dessus.end(), [&](const QRect& r) { return r.adjusted(-24, -24, 24, 24).contains(p); }))
            return p;
    }
    return std::nullopt;
}

// The user chooses `choisie` through the desktop, not through the program: empty once asked,
// else why it could not be.
std::string ChoisirParLeBureau(QWidget& choisie, bool parSaBarreDeTitre)
{
    if (!parSaBarreDeTitre) {
        DemanderActivation(IdX(choisie), true);
        return {};
    }
    std::string raison;
    const std::optional<QPoint> p = BarreDeTitreLibre(choisie, raison);
    if (!p)
        return raison;
    return CliquerA(*p, IdX(choisie)) ? std::string() : std::string("the press was not made");
}

// Chosen by the user, the window keeps the keys past the time the program watches the keys
// after a close.
std::string ResteChoisie(QWidget& choisie, const char* nom)
{
    if (std::string e = Attendre([&] { return EcartActive(choisie, LireRacine()); }, 10000); !e.empty())
        return std::string(nom) + " was not made active by the user's choice: " + e;
    LaisserTourner(5000);
    if (std::string e = Tient([&] { return EcartActive(choisie, LireRacine()); }); !e.empty())
        return std::string(nom) + " lost the keys the user gave it: " + e;
    return {};
}

class ChoixApresImageFermee : public EditeurOuvert, public ::testing::WithParamInterface<ChoixDUneFenetre> {};

// The 3D picture closed alone leaves its settings with the keys; the user then chooses the main
// window at once: it keeps them (the program took them back for the settings within 20 ms).
TEST_P(ChoixApresImageFermee, MainWindowChosenByTheUserKeepsTheKeys)
{
    ASSERT_NO_FATAL_FAILURE(RendreActive(*t));
    ASSERT_NO_FATAL_FAILURE(Ouvrir3D(*t, "Menu_AffichageVue3D"));
    ASSERT_NO_FATAL_FAILURE(FermerParSaCase("the 3D picture", Visu3D2::Instance()));
    ASSERT_TRUE(Visu3D::Visible());
    // Once the program has given the settings the keys: its watch runs on for a while.
    ASSERT_EQ(Attendre([] { return EcartActive(Visu3D::Instance(), LireRacine()); }), "");
    ASSERT_EQ(ChoisirParLeBureau(*t, GetParam().parSaBarreDeTitre), "");
    EXPECT_EQ(ResteChoisie(*t, "the main window"), "");
}

const ChoixDUneFenetre kChoix[] = {{"PressOnItsTitleBar", true}, {"AsATaskBarAsks", false}};
INSTANTIATE_TEST_SUITE_P(Tavrin, ChoixApresImageFermee, ::testing::ValuesIn(kChoix),
                         [](const ::testing::TestParamInfo<ChoixDUneFenetre>& i) { return std::string(i.param.nom); });

class ChoixApresDialogueFerme : public EditeurOuvert, public ::testing::WithParamInterface<ChoixDUneFenetre> {};

// Edit > Board size... closed by Escape gives the keys back to the main window, made narrow by
// the user beforehand so that the 3D settings stand beside it; the user then chooses the settings
// at once: they keep the keys.
TEST_P(ChoixApresDialogueFerme, SettingsChosenByTheUserKeepTheKeys)
{
    // Put in the lower right quarter of the work area, as a user drags it, once the desktop has
    // set it down.
    LaisserTourner(1000);
    // Those that maximise a window filling the screen (xfwm4, mutter, KWin) let it go first.
    t->SetWindowState(0);
    ASSERT_EQ(Attendre([&] {
                  const FenetreX x = LireFenetre(IdX(*t));
                  return x.etatsNet.filter(QStringLiteral("MAXIMIZED")).isEmpty() ? std::string()
                                                                                  : "the main window stays " + x.decrire();
              }),
              "");
    const QRect zone = LireRacine().zone;
    const QRect voulu(zone.center(), zone.size() / 2 - QSize(20, 40));
    ASSERT_TRUE(OutilX({QStringLiteral("xdotool"), QStringLiteral("windowsize"), Hex(IdX(*t)),
                        QString::number(voulu.width()), QString::number(voulu.height())}));
    ASSERT_TRUE(OutilX({QStringLiteral("xdotool"), QStringLiteral("windowmove"), Hex(IdX(*t)),
                        QString::number(voulu.x()), QString::number(voulu.y())}));
    ASSERT_EQ(AttendreEtTenir([&] {
                  const FenetreX x = LireFenetre(IdX(*t));
                  return x.cadre().left() >= zone.center().x() - 40 && x.cadre().width() <= zone.width() / 2
                             ? std::string()
                             : "the main window stands at " + x.decrire();
              }),
              "");
    ASSERT_NO_FATAL_FAILURE(RendreActive(*t));
    ASSERT_NO_FATAL_FAILURE(Ouvrir3D(*t, "Menu_AffichageVue3D"));
    ASSERT_NO_FATAL_FAILURE(RendreActive(*t));
    ASSERT_EQ(DansSaBoucleModale("the board size", *t, "Menu_EditionTaille", ChoixTaille::Instance(), [] {
                  OutilX({QStringLiteral("xdotool"), QStringLiteral("key"), QStringLiteral("Escape")});
              }),
              "");
    ASSERT_FALSE(ChoixTaille::Instance().isVisible());
    Visu3D& reglages = Visu3D::Instance();
    ASSERT_EQ(ChoisirParLeBureau(reglages, GetParam().parSaBarreDeTitre), "");
    EXPECT_EQ(ResteChoisie(reglages, "the 3D settings"), "");
}

INSTANTIATE_TEST_SUITE_P(Tavrin, ChoixApresDialogueFerme, ::testing::ValuesIn(kChoix),
                         [](const ::testing::TestParamInfo<ChoixDUneFenetre>& i) { return std::string(i.param.nom); });

// ---- The keys moved by the desktop between a close and the program's look ----

struct FermetureGestionnaireArrete {
    const char* nom;
    // With the manager held: what it would send at the close box is sent for it.
    std::function<void()> fermer;
};

void PrintTo(const FermetureGestionnaireArrete& f, std::ostream* os) { *os << f.nom; }

// The manager held (as a loaded one answers late) after it took the keys from the 3D settings
// and gave them to no window; the program sees it before it closes them. Let go on whatever
// happens.
class ClesPartiesAvantLaFermetureDe : public EditeurOuvert,
                                      public ::testing::WithParamInterface<FermetureGestionnaireArrete> {
protected:
    void TearDown() override
    {
        SuspendreLeGestionnaire(false);
        EditeurOuvert::TearDown();
    }
};

TEST_P(ClesPartiesAvantLaFermetureDe, EditorHasTheKeysOnTopAfterTheClose)
{
    ASSERT_NO_FATAL_FAILURE(OuvrirEditeur(true));
    ASSERT_NO_FATAL_FAILURE(Ouvrir3D(*ed, "M_AffichageTracer3D"));
    Visu3D& reglages = Visu3D::Instance();
    DemanderActivation(IdX(reglages), false);
    ASSERT_EQ(Attendre([&] { return EcartActive(reglages, LireRacine()); }), "");
    ASSERT_TRUE(SuspendreLeGestionnaire(true));
    FocusCommeLeGestionnaire(0);
    // Until the toolkit too knows no window of the program has the keys, where it is told (not
    // under xfwm4).
    Attendre(
        [] {
            return QApplication::activeWindow() || QGuiApplication::focusWindow()
                       ? std::string("the toolkit still has an active window")
                       : std::string();
        },
        3000);
    GetParam().fermer();
    LaisserTourner(300);
    ASSERT_TRUE(SuspendreLeGestionnaire(false));
    ASSERT_FALSE(Visu3D::Visible());
    EXPECT_EQ(AttendreEtTenir([this] { return EcartEditeurActifEnHaut(); }),
              "");
}

const FermetureGestionnaireArrete kFermeturesGestionnaireArrete[] = {
    {"SettingsCloseBox",
     [] {
         FermerCommeLeGestionnaire(IdX(Visu3D::Instance()));
         Attendre([] { return Visu3D::Instance().isVisible() ? std::string("shown") : std::string(); }, 5000);
     }},
    {"SettingsFileClose", [] { Visu3D::Instance().Click(QStringLiteral("Menu_Quitter")); }},
    {"PictureCloseBoxThenSettings",
     [] {
         FermerCommeLeGestionnaire(IdX(Visu3D2::Instance()));
         Attendre([] { return Visu3D2::Instance().isVisible() ? std::string("shown") : std::string(); }, 5000);
         FermerCommeLeGestionnaire(IdX(Visu3D::Instance()));
         Attendre([] { return Visu3D::Instance().isVisible() ? std::string("shown") : std::string(); }, 5000);
     }},
};
INSTANTIATE_TEST_SUITE_P(TypeCompoEdit, ClesPartiesAvantLaFermetureDe, ::testing::ValuesIn(kFermeturesGestionnaireArrete),
                         [](const ::testing::TestParamInfo<FermetureGestionnaireArrete>& i) {
                             return std::string(i.param.nom);
                         });

// ---- Another window made active after a close the desktop answered first ----

// The desktop answers a window's going before the program looks again, as an idle manager does
// within some tens of milliseconds: at the window's hiding (once the toolkit has unmapped it,
// before the program's own handling of it), the program waits, its events left queued, until
// the manager has named another window active, for 2 s at most. Whether the window had the keys
// must not be read from what the desktop says by then.
class GestionnaireRepondDAbord : public QObject {
public:
    explicit GestionnaireRepondDAbord(QWidget& w) : w_(&w), id_(IdX(w)) { w.installEventFilter(this); }
    ~GestionnaireRepondDAbord() override
    {
        if (w_)
            w_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != w_ || e->type() != QEvent::Hide || vu_)
            return false;
        vu_ = true;
        QElapsedTimer depuis;
        depuis.start();
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            xcb_flush(x11->connection());
        while (depuis.elapsed() < 2000) {
            if (const unsigned long a = LireRacine().active; a != 0 && a != id_)
                break;
            QThread::msleep(10);
        }
        return false;
    }

private:
    QPointer<QWidget> w_;
    unsigned long id_;
    bool vu_ = false;
};

struct FermetureRepondue {
    const char* nom;
    // Opens what is closed and closes it, the desktop answering first; says which window must
    // have the keys after, and which one the desktop then makes active with no input of the user's.
    std::function<void(Tavrin& t, TypeCompoEdit*& ed, QWidget*& garde, QWidget*& autre)> ouvrirEtFermer;
    // The editor opened first.
    bool editeur;
};

void PrintTo(const FermetureRepondue& f, std::ostream* os) { *os << f.nom; }

class ActivationApresFermeture : public EditeurOuvert, public ::testing::WithParamInterface<FermetureRepondue> {};

// Closed by the desktop's close box or by Escape; the desktop names its next window before the
// program looks, then, a second later, makes another of the program's windows active with no
// input of the user's (a manager's own choice): the window the closed one leaves the keys to takes
// them back, and still has them 5 s later.
TEST_P(ActivationApresFermeture, TheWindowLeftWithTheKeysTakesThemBack)
{
    // Nothing here depends on the screen's size: the rows run at one size, keeping the run short.
    if (LireRacine().ecran.width() < 1280)
        GTEST_SKIP() << "run at the larger screen size only";
    if (GetParam().editeur) {
        ASSERT_NO_FATAL_FAILURE(OuvrirEditeur(true));
    }
    QWidget* garde = nullptr;
    QWidget* autre = nullptr;
    ASSERT_NO_FATAL_FAILURE(GetParam().ouvrirEtFermer(*t, ed, garde, autre));
    ASSERT_TRUE(garde && autre);
    LaisserTourner(1000);
    // Seen taking effect: a run where the desktop never made it active proves nothing.
    ASSERT_TRUE(NommeeActiveParLeBureau(IdX(*autre))) << "the desktop never made the other window active";
    const auto ecart = [&] {
        const RacineX r = LireRacine();
        Ecarts ecarts;
        ecarts += EcartActive(*garde, r);
        if (ed && garde == ed)
            ecarts += EcartAuDessus("the editor", *ed, "the main window", *t, r);
        return ecarts.tout;
    };
    ASSERT_EQ(Attendre(ecart, 10000), "");
    LaisserTourner(5000);
    EXPECT_EQ(Tient(ecart), "");
}

// The main window active with the 3D windows open beside it, then Edit > Board size... in its own
// modal loop, closed by `geste`.
void TailleFermee(Tavrin& t, QWidget*& garde, QWidget*& autre, const std::function<void()>& geste)
{
    ASSERT_NO_FATAL_FAILURE(RendreActive(t));
    ASSERT_NO_FATAL_FAILURE(Ouvrir3D(t, "Menu_AffichageVue3D"));
    ASSERT_NO_FATAL_FAILURE(RendreActive(t));
    ChoixTaille& taille = ChoixTaille::Instance();
    GestionnaireRepondDAbord premier(taille);
    ASSERT_EQ(DansSaBoucleModale("the board size", t, "Menu_EditionTaille", taille, geste), "");
    ASSERT_FALSE(taille.isVisible());
    garde = &t;
    autre = &Visu3D::Instance();
}

const FermetureRepondue kFermeturesRepondues[] = {
    {"BoardSizeCloseBox",
     [](Tavrin& t, TypeCompoEdit*&, QWidget*& garde, QWidget*& autre) {
         TailleFermee(t, garde, autre, [] { FermerParSaCase("the board size", ChoixTaille::Instance()); });
     },
     false},
    // Held a tenth of a second, as a hand holds it: its release, after the program has hidden
    // the dialog, is no choice of the user's.
    {"BoardSizeEscapeHeld",
     [](Tavrin& t, TypeCompoEdit*&, QWidget*& garde, QWidget*& autre) {
         TailleFermee(t, garde, autre, [] {
             OutilX({QStringLiteral("xdotool"), QStringLiteral("keydown"), QStringLiteral("Escape")});
             LaisserTourner(100);
             OutilX({QStringLiteral("xdotool"), QStringLiteral("keyup"), QStringLiteral("Escape")});
         });
     },
     false},
    {"PictureAloneCloseBox",
     [](Tavrin& t, TypeCompoEdit*&, QWidget*& garde, QWidget*& autre) {
         ASSERT_NO_FATAL_FAILURE(RendreActive(t));
         ASSERT_NO_FATAL_FAILURE(Ouvrir3D(t, "Menu_AffichageVue3D"));
         GestionnaireRepondDAbord premier(Visu3D2::Instance());
         ASSERT_NO_FATAL_FAILURE(FermerParSaCase("the 3D picture", Visu3D2::Instance()));
         ASSERT_TRUE(Visu3D::Visible());
         garde = &Visu3D::Instance();
         autre = &t;
     },
     false},
    {"TypeEditorPreviewCloseBox",
     [](Tavrin& t, TypeCompoEdit*& ed, QWidget*& garde, QWidget*& autre) {
         ASSERT_NO_FATAL_FAILURE(Ouvrir3D(*ed, "M_AffichageTracer3D"));
         // The settings hide first, then the picture: the desktop answers each (naming the
         // picture, then a window of its choice).
         GestionnaireRepondDAbord premier(Visu3D::Instance());
         GestionnaireRepondDAbord second(Visu3D2::Instance());
         ASSERT_NO_FATAL_FAILURE(FermerParSaCase("the 3D settings", Visu3D::Instance()));
         ASSERT_FALSE(Visu3D::Visible());
         garde = ed;
         autre = &t;
     },
     true},
};
INSTANTIATE_TEST_SUITE_P(Tavrin, ActivationApresFermeture, ::testing::ValuesIn(kFermeturesRepondues),
                         [](const ::testing::TestParamInfo<FermetureRepondue>& i) { return std::string(i.param.nom); });

// ---- A closing key held past the keyboard's repeat delay ----

// Counts the key's repeats that reach the program while it is held: its presses at times after
// the first (the toolkit does not mark every repeat as one under load, and a press passed on from
// a control to its window is seen again at the same time).
class RepetitionsVues : public QObject {
public:
    RepetitionsVues() { qApp->installEventFilter(this); }
    ~RepetitionsVues() override { qApp->removeEventFilter(this); }
    int nombre() const { return std::max(int(heures_.size()) - 1, 0); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && e->spontaneous() && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
            heures_.insert(static_cast<QKeyEvent*>(e)->timestamp());
        return false;
    }

private:
    std::set<quint64> heures_;
};

// Escape held a second, the keyboard repeating it (as a desktop's keyboard does; turned on should
// the display have it off): the repeats that reach the window given the keys back are the same
// press, no choice of the user's.
const FermetureRepondue kFermeturesRepetees[] = {
    {"BoardSizeEscapeHeldASecond",
     [](Tavrin& t, TypeCompoEdit*&, QWidget*& garde, QWidget*& autre) {
         TailleFermee(t, garde, autre, [] {
             if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
                 const uint32_t enMarche = XCB_AUTO_REPEAT_MODE_ON;
                 xcb_change_keyboard_control(x11->connection(), XCB_KB_AUTO_REPEAT_MODE, &enMarche);
                 xcb_flush(x11->connection());
             }
             RepetitionsVues repetitions;
             OutilX({QStringLiteral("xdotool"), QStringLiteral("keydown"), QStringLiteral("Escape")});
             LaisserTourner(1000);
             OutilX({QStringLiteral("xdotool"), QStringLiteral("keyup"), QStringLiteral("Escape")});
             EXPECT_GT(repetitions.nombre(), 0) << "the held key never repeated: the row shows nothing";
         });
     },
     false},
};
INSTANTIATE_TEST_SUITE_P(TavrinRepetee, ActivationApresFermeture, ::testing::ValuesIn(kFermeturesRepetees),
                         [](const ::testing::TestParamInfo<FermetureRepondue>& i) { return std::string(i.param.nom); });

// ---- The type editor's views mapped again by the desktop ----

// The requests to make a window active that reach the desktop, read over an X connection of the
// row's own (the manager's share of the root's messages).
class DemandesDActivation {
public:
    DemandesDActivation()
    {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_))
            return;
        const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, racine, XCB_CW_EVENT_MASK, &masque);
        const char nom[] = "_NET_ACTIVE_WINDOW";
        if (auto* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, sizeof nom - 1, nom), nullptr)) {
            active_ = r->atom;
            std::free(r);
        }
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    }
    ~DemandesDActivation() { xcb_disconnect(c_); }
    bool lue() const { return !xcb_connection_has_error(c_) && active_ != XCB_ATOM_NONE; }
    // The requests for `id` sent since the last look, by the program or anyone (the source aside).
    int pour(unsigned long id)
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
                if (m->type == active_)
                    ++demandes_[m->window];
            }
            std::free(e);
        }
        return demandes_[xcb_window_t(id)];
    }

private:
    xcb_connection_t* c_ = nullptr;
    xcb_atom_t active_ = XCB_ATOM_NONE;
    std::map<xcb_window_t, int> demandes_;
};

// The desktop makes the editor active with no input of the user's, then the user chooses the main
// window from a task bar at once, again and again: KWin hides an editor's views while it is
// inactive and maps them again when it becomes active, now and then as the user's choice lands.
// The views, which take no keys, ask for nothing then (a request for one made the editor active,
// after the user had chosen the main window); the main window keeps the keys.
TEST_F(EditeurOuvert, MainWindowChosenJustAfterTheDesktopMadeTheEditorActiveKeepsTheKeys)
{
    if (LireRacine().ecran.width() < 1280)
        GTEST_SKIP() << "run at the larger screen size only";
    ASSERT_NO_FATAL_FAILURE(OuvrirEditeur(true));
    DemandesDActivation demandes;
    ASSERT_TRUE(demandes.lue()) << "no X connection of the row's own";
    // The requests for a view since the last look.
    int vuesAvant = 0;
    const auto vues = [&] {
        int n = 0;
        for (auto s : {TypeCompoEditVue::Face, TypeCompoEditVue::Dessus, TypeCompoEditVue::Gauche})
            n += demandes.pour(IdX(ed->Vue(s)));
        return n - std::exchange(vuesAvant, n);
    };
    for (int fois = 1; fois <= 12; ++fois) {
        SCOPED_TRACE("round " + std::to_string(fois));
        DemanderActivation(IdX(*ed), false);
        ASSERT_EQ(Attendre([this] { return EcartActive(*ed, LireRacine()); }, 5000), "");
        DemanderActivation(IdX(*t), true);
        ASSERT_EQ(Attendre([this] { return EcartActive(*t, LireRacine()); }, 5000), "");
        LaisserTourner(fois == 12 ? 2500 : 600);
        EXPECT_EQ(Tient([this] { return EcartActive(*t, LireRacine()); }, 2), "");
        EXPECT_EQ(vues(), 0) << "a view asked to be made active in this round";
    }
}

// ---- Another program's window named by the desktop as the closing window goes ----

// At the window's hiding, the program held, the desktop makes another program's window active
// (as it does where the user's last window before ours was one): once the window has gone, only a
// reading made when the close was asked still knows it had the keys.
class AutreProgrammeNommeDAbord : public QObject {
public:
    AutreProgrammeNommeDAbord(QWidget& w, unsigned long etrangere) : w_(&w), etrangere_(etrangere)
    {
        w.installEventFilter(this);
    }
    ~AutreProgrammeNommeDAbord() override
    {
        if (w_)
            w_->removeEventFilter(this);
    }
    bool Nommee() const { return nommee_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != w_ || e->type() != QEvent::Hide || vu_)
            return false;
        vu_ = true;
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            xcb_flush(x11->connection());
        // KWin grants no other program's window a request made while ours is active: the keys
        // moved as it moves them.
        if (GestionnaireDuBureau() == GestionnaireX::KWin) {
            for (int fois = 0; fois < 3 && !nommee_; ++fois) {
                FocusCommeLeGestionnaire(etrangere_);
                QElapsedTimer depuis;
                depuis.start();
                while (!nommee_ && depuis.elapsed() < 700) {
                    nommee_ = LireRacine().active == etrangere_;
                    QThread::msleep(10);
                }
            }
        } else {
            nommee_ = NommeeActiveParLeBureau(etrangere_, true);
        }
        return false;
    }

private:
    QPointer<QWidget> w_;
    unsigned long etrangere_;
    bool vu_ = false;
    bool nommee_ = false;
};

struct FermetureVersUnAutreProgramme {
    const char* nom;
    // Closes the board size, shown modal.
    std::function<void()> geste;
};

void PrintTo(const FermetureVersUnAutreProgramme& f, std::ostream* os) { *os << f.nom; }

class AutreProgrammeALaFermeture : public EditeurOuvert,
                                   public ::testing::WithParamInterface<FermetureVersUnAutreProgramme> {};

// Edit > Board size... closed by its close box or by Escape, the desktop naming another program's
// window as it goes; a second later, with no input of the user's, it makes the 3D settings active:
// the main window, which the dialog was opened from, takes the keys back.
TEST_P(AutreProgrammeALaFermeture, TheWindowLeftWithTheKeysTakesThemBack)
{
    if (LireRacine().ecran.width() < 1280)
        GTEST_SKIP() << "run at the larger screen size only";
    const QRect zone = LireRacine().zone;
    FenetreDUnAutreProgramme etrangere(QRect(zone.left() + 10, zone.bottom() - 130, 160, 100));
    ASSERT_EQ(Attendre([&] {
                  const FenetreX x = LireFenetre(etrangere.id());
                  return x.ouverte() ? std::string() : Non("the other program's window", x);
              }),
              "");
    ASSERT_NO_FATAL_FAILURE(RendreActive(*t));
    ASSERT_NO_FATAL_FAILURE(Ouvrir3D(*t, "Menu_AffichageVue3D"));
    ASSERT_NO_FATAL_FAILURE(RendreActive(*t));
    ChoixTaille& taille = ChoixTaille::Instance();
    AutreProgrammeNommeDAbord nommee(taille, etrangere.id());
    ASSERT_EQ(DansSaBoucleModale("the board size", *t, "Menu_EditionTaille", taille, GetParam().geste), "");
    ASSERT_FALSE(taille.isVisible());
    // KWin may take the keys back from a window of another program given them while ours was
    // active: nothing was then named.
    if (!nommee.Nommee() && GestionnaireDuBureau() == GestionnaireX::KWin)
        GTEST_SKIP() << "KWin kept the keys from the other program's window";
    ASSERT_TRUE(nommee.Nommee()) << "the desktop never made the other program's window active";
    LaisserTourner(1000);
    ASSERT_TRUE(NommeeActiveParLeBureau(IdX(Visu3D::Instance()))) << "the desktop never made the 3D settings active";
    ASSERT_EQ(Attendre([this] { return EcartActive(*t, LireRacine()); }, 10000), "");
    LaisserTourner(5000);
    EXPECT_EQ(Tient([this] { return EcartActive(*t, LireRacine()); }), "");
}

const FermetureVersUnAutreProgramme kFermeturesVersUnAutreProgramme[] = {
    {"BoardSizeCloseBox", [] { FermerParSaCase("the board size", ChoixTaille::Instance()); }},
    {"BoardSizeEscape", [] { OutilX({QStringLiteral("xdotool"), QStringLiteral("key"), QStringLiteral("Escape")}); }},
};
INSTANTIATE_TEST_SUITE_P(Tavrin, AutreProgrammeALaFermeture, ::testing::ValuesIn(kFermeturesVersUnAutreProgramme),
                         [](const ::testing::TestParamInfo<FermetureVersUnAutreProgramme>& i) {
                             return std::string(i.param.nom);
                         });

// ---- The user's choice made while the program handles a close ----

// The program about to handle a window's close (its close event, before the program's own
// handling): once, `geste` runs, the program held meanwhile as a busy one is.
class AvantLaFermeture : public QObject {
public:
    AvantLaFermeture(QWidget& w, std::function<void()> geste) : w_(&w), geste_(std::move(geste))
    {
        w.installEventFilter(this);
    }
    ~AvantLaFermeture() override
    {
        if (w_)
            w_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == w_ && e->type() == QEvent::Close && geste_) {
            const auto geste = std::move(geste_);
            geste_ = nullptr;
            geste();
        }
        return false;
    }

private:
    QPointer<QWidget> w_;
    std::function<void()> geste_;
};

struct ChoixPendantLaFermeture {
    const char* nom;
    // The task bar's request made while the program's unload runs (held half a second, as on a
    // slow machine), else as the close's request reaches the program, before it handles it.
    bool pendantLeDechargement;
};

void PrintTo(const ChoixPendantLaFermeture& c, std::ostream* os) { *os << c.nom; }

class ChoixPendantLaFermetureDe : public EditeurOuvert, public ::testing::WithParamInterface<ChoixPendantLaFermeture> {
protected:
    void TearDown() override
    {
        platform::setClosingHook({});
        EditeurOuvert::TearDown();
    }
};

// Edit > Board size..., opened from the main window with the 3D windows open beside it, closed by
// its close box while the user asks a task bar for the 3D settings: they keep the keys (the
// program took them back for the main window, the opener).
TEST_P(ChoixPendantLaFermetureDe, WindowChosenFromATaskBarKeepsTheKeys)
{
    if (LireRacine().ecran.width() < 1280)
        GTEST_SKIP() << "run at the larger screen size only";
    ASSERT_NO_FATAL_FAILURE(RendreActive(*t));
    ASSERT_NO_FATAL_FAILURE(Ouvrir3D(*t, "Menu_AffichageVue3D"));
    ASSERT_NO_FATAL_FAILURE(RendreActive(*t));
    ChoixTaille& taille = ChoixTaille::Instance();
    Visu3D& reglages = Visu3D::Instance();
    const unsigned long choisie = IdX(reglages);
    bool demande = false;
    unsigned long nommee = 0;
    // The task bar's click a moment after the close box's press; the manager makes the settings
    // active meanwhile.
    const auto demander = [&] {
        QThread::msleep(20);
        DemanderActivation(choisie, true);
        demande = true;
        QElapsedTimer depuis;
        depuis.start();
        const int tenu = GetParam().pendantLeDechargement ? 500 : 100;
        while (depuis.elapsed() < tenu || (nommee != choisie && depuis.elapsed() < 3000)) {
            QThread::msleep(10);
            nommee = LireRacine().active;
        }
    };
    std::optional<AvantLaFermeture> avant;
    if (GetParam().pendantLeDechargement)
        platform::setClosingHook([&](platform::Form& f) {
            if (&f == &taille && !demande)
                demander();
        });
    else
        avant.emplace(taille, demander);
    // Dated as the desktop dates the close box's press.
    ASSERT_EQ(DansSaBoucleModale("the board size", *t, "Menu_EditionTaille", taille,
                                 [&] { FermerParLeBureau(IdX(taille), HeureDuServeur()); }),
              "");
    ASSERT_FALSE(taille.isVisible());
    ASSERT_TRUE(demande) << "the task bar's request was never made";
    // KWin does not give a window that a modal dialog blocks the keys: the user never had the
    // settings. (xfwm4 may give them only once the dialog has gone.)
    if (nommee != choisie && GestionnaireDuBureau() == GestionnaireX::KWin)
        GTEST_SKIP() << "KWin kept the keys from a window the modal dialog blocks";
    EXPECT_EQ(ResteChoisie(reglages, "the 3D settings"), "");
}

const ChoixPendantLaFermeture kChoixPendantLaFermeture[] = {{"BoardSizeCloseBoxThenATaskBarsRequest", false},
                                                            {"BoardSizeCloseBoxThenATaskBarsRequestInItsUnload", true}};
INSTANTIATE_TEST_SUITE_P(Tavrin, ChoixPendantLaFermetureDe, ::testing::ValuesIn(kChoixPendantLaFermeture),
                         [](const ::testing::TestParamInfo<ChoixPendantLaFermeture>& i) {
                             return std::string(i.param.nom);
                         });

} // namespace
