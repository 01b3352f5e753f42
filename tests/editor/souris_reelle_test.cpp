// The canvas under real mouse events, as Qt delivers them: a double click acts as one
// press in every mouse mode, and two presses on one spot make a rectangle of that spot.
// Then what the user does with menus, buttons and keys while the canvas holds something:
// a set being moved or pasted, a stretchable part with one end fixed.
#include "editor/edition_canevas.h"

#include "editor/annulation.h"
#include "language/lng_module.h"
#include "tests/editor/edition_essai.h"
#include "tests/support/clavier_essai.h"
#include "tests/support/double_clic.h"
#include "tests/support/reponses_fichier.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QLabel>
#include <functional>
#include <ostream>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <tuple>
#include <utility>
#include <gtest/gtest.h>
#include <vector>

namespace {

class SourisReelle : public EditionEssai {
protected:
    // The canvas pixel of a board point (mil) under the current view.
    QPoint Pixel(int x, int y) const
    {
        return QPoint(int(std::lround((x - t->TavrinBarreX->value()) * double(t->Vue.CoefZoom))),
                      int(std::lround((y - t->TavrinBarreY->value()) * double(t->Vue.CoefZoom))));
    }
    // The pointer arrives over the point, no button held.
    void Survoler(int x, int y)
    {
        const QPointF p = Pixel(x, y);
        QMouseEvent e(QEvent::MouseMove, p, t->ImagePCB->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(t->ImagePCB, &e);
    }
    void DoubleCliquer(int x, int y)
    {
        Survoler(x, y);
        DoubleClic(t->ImagePCB, Pixel(x, y));
    }
    void Cliquer(int x, int y, Qt::MouseButton bouton = Qt::LeftButton)
    {
        QTest::mouseClick(t->ImagePCB, bouton, Qt::NoModifier, Pixel(x, y));
    }

    // The board of the fixture: R1 at (1000, 1200), the strap ST1 from (2000, 1500) to
    // (2500, 1500), two tracks and two copper texts, seen at 0.24 pixel per mil.
    void OuvrirCircuit()
    {
        for (const auto& [categ, id, etirable] : { std::tuple { "Résistances", "_Résistance 1/4W", false },
                                                   std::tuple { "Straps", "_Strap", true } }) {
            auto ty = std::make_shared<TypeCompo>();
            ty->Categ = ty->Categ_Alias = QString::fromUtf8(categ);
            ty->ID = ty->ID_Alias = QString::fromUtf8(id);
            ty->Etirable = etirable;
            ty->Liste_Pastille.resize(2);
            t->Catalogue.ListeTypesCompo.push_back(ty);
        }
        ASSERT_TRUE(t->LireDocument(fixturePath(QStringLiteral("document/circuit_v3.tvd"))));
        t->Menu_ZoomPas_Click(1);
        t->Menu_GrillePas_Click(1);
        t->Vue.OrigineGrilleX = 0;
        t->Vue.OrigineGrilleY = 0;
        t->TavrinBarreX->setValue(0);
        t->TavrinBarreY->setValue(0);
        t->Dess();
        ASSERT_GE(t->Doc.ListeComposants.size(), 2u);
        ASSERT_EQ(t->Doc.ListeComposants[0]->Ref, QStringLiteral("R1"));
        ASSERT_EQ(t->Doc.ListeComposants[1]->Ref, QStringLiteral("ST1"));
    }

    // The Selected flags: components, then tracks, then copper texts.
    std::vector<bool> Drapeaux() const
    {
        std::vector<bool> d;
        for (const auto& c : t->Doc.ListeComposants)
            d.push_back(c->Selected);
        for (const auto& p : t->Doc.ListePistes)
            d.push_back(p->Selected);
        for (const auto& x : t->Doc.ListeTextesCuivre)
            d.push_back(x->Selected);
        return d;
    }
};

TEST_F(SourisReelle, UnDoubleClicPoseUnSeulComposant)
{
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("DIL 8")));
    t->MC_Ref->setText(QStringLiteral("U1"));
    DoubleCliquer(1000, 1000);
    ASSERT_EQ(t->Doc.ListeComposants.size(), 1u);
    EXPECT_EQ(t->Doc.ListeComposants[0]->X, 1000);
    EXPECT_EQ(t->MC_Ref->text(), QStringLiteral("U2"));
    EXPECT_EQ(t->EtatSouris, 7);
}

TEST_F(SourisReelle, UnDoubleClicSurLOrigineDeLaGrilleNePrendRienDAutre)
{
    OuvrirCircuit();
    Mode(1);
    t->DefinirModifie(false);
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) { f.PressEnter(); }); // the explanation
    t->Menu_GrilleOrigine_Click();
    DoubleCliquer(1000, 1200); // on R1
    EXPECT_EQ(t->Vue.OrigineGrilleX, 1000);
    EXPECT_EQ(t->Vue.OrigineGrilleY, 1200);
    EXPECT_FALSE(t->ClicSpecial);
    EXPECT_EQ(t->EtatSouris, 0) << "nothing picked after the origin";
    EXPECT_EQ(t->Doc.ListeComposants[0]->Ref, QStringLiteral("R1")) << "R1 stays in its place";
    EXPECT_FALSE(t->Modifie());
}

TEST_F(SourisReelle, UnDoubleClicDuPointeurPrendSansReposer)
{
    OuvrirCircuit();
    Mode(1);
    t->DefinirModifie(false);
    const auto r1 = t->Doc.ListeComposants[0];
    DoubleCliquer(1000, 1200);
    EXPECT_EQ(t->EtatSouris, 16) << "R1 picked, following the pointer";
    EXPECT_EQ(t->CompoCourant, r1);
    EXPECT_FALSE(t->Modifie()) << "nothing dropped yet";
    // One more click drops it where it was.
    Cliquer(1000, 1200);
    EXPECT_EQ(t->EtatSouris, 0);
    EXPECT_EQ(r1->X, 1000);
    EXPECT_EQ(r1->Y, 1200);
}

TEST_F(SourisReelle, UnDoubleClicCommenceUnePisteDUnSeulNoeud)
{
    Mode(3);
    DoubleCliquer(1000, 1000);
    EXPECT_EQ(t->EtatSouris, 4);
    // The first node and the one that follows the pointer: no second node on the first.
    ASSERT_EQ(t->PisteCourante->Liste_Noeud.size(), 2u);
    Survoler(2000, 1000);
    QTest::mouseClick(t->ImagePCB, Qt::RightButton, Qt::NoModifier, Pixel(2000, 1000));
    ASSERT_EQ(t->Doc.ListePistes.size(), 1u);
    const auto& noeuds = t->Doc.ListePistes[0]->Liste_Noeud;
    for (size_t i = 1; i < noeuds.size(); ++i)
        EXPECT_FALSE(noeuds[i].X == noeuds[i - 1].X && noeuds[i].Y == noeuds[i - 1].Y) << "node " << i;
}

TEST_F(SourisReelle, UnDoubleClicPoseLeTexteCuivreSansLeReprendre)
{
    Mode(1);
    E.M_EditionTexteCU_Click();
    ASSERT_TRUE(t->ClicSpecial);
    DoubleCliquer(1500, 1500);
    ASSERT_EQ(t->Doc.ListeTextesCuivre.size(), 1u);
    EXPECT_FALSE(t->ClicSpecial);
    EXPECT_EQ(t->EtatSouris, 0) << "the text just placed is not picked up";
}

TEST_F(SourisReelle, DeuxClicsSansBougerNeSelectionnentQueLePoint)
{
    OuvrirCircuit();
    Mode(0);
    t->MM_SelectStyleRect->setChecked(true);
    ASSERT_EQ(t->EtatSouris, 9);
    // ST1's reference is its middle, (2250, 1500); R1 lies between it and (0, 0).
    Survoler(2250, 1500);
    QTest::mousePress(t->ImagePCB, Qt::LeftButton, Qt::NoModifier, Pixel(2250, 1500));
    QTest::mouseRelease(t->ImagePCB, Qt::LeftButton, Qt::NoModifier, Pixel(2250, 1500));
    EXPECT_EQ(t->EtatSouris, 10);
    QTest::mousePress(t->ImagePCB, Qt::LeftButton, Qt::NoModifier, Pixel(2250, 1500));
    QTest::mouseRelease(t->ImagePCB, Qt::LeftButton, Qt::NoModifier, Pixel(2250, 1500));
    EXPECT_EQ(t->EtatSouris, 9);
    std::vector<bool> attenduST1(Drapeaux().size(), false);
    attenduST1[1] = true;
    EXPECT_EQ(Drapeaux(), attenduST1) << "ST1 alone";
    EXPECT_TRUE(CommeUnDessComplet()) << "no rectangle left on the canvas";

    // After a drawn rectangle, its old corner is not taken either: two clicks on R1
    // toggle R1 alone.
    Cliquer(500, 500);
    Survoler(3000, 2500);
    Cliquer(3000, 2500);
    std::vector<bool> attendu = Drapeaux();
    attendu[0] = !attendu[0];
    Survoler(1000, 1200);
    Cliquer(1000, 1200);
    Cliquer(1000, 1200);
    EXPECT_EQ(Drapeaux(), attendu);
}

TEST_F(SourisReelle, UnDoubleClicSurUneCoucheLaBasculeUneFois)
{
    const bool avant = t->Menu_LayersNum[0]->isChecked();
    DoubleClic(t->LabelLayer[0], QPoint(5, 5));
    EXPECT_NE(t->Menu_LayersNum[0]->isChecked(), avant);
}

// Every command that clears the undo record waits while a set is moved or pasted: for a
// move the record holds the only copies that bring the moved objects back. A grid-origin
// pick taken over the set changes nothing: the set's state is the one kept aside. The
// user picks R1, moves it (or pastes a copy of it), tries the command, drops the set and
// presses Ctrl+Z: R1 is back where it was, once.
struct CasCommandeEnAttente {
    const char* controle; // the menu entry or panel button, by name
    int index;            // its index in a control array, or -1
    const char* titre;    // the title of the message that refuses it
    bool coller = false;  // R1 copied and pasted, else moved
    bool grille = false;  // a grid-origin pick is pending over the set when the command comes
};

void PrintTo(const CasCommandeEnAttente& c, std::ostream* os)
{
    *os << c.controle << (c.coller ? ", pasted" : ", moved") << (c.grille ? ", grid pick pending" : "");
}

class CommandeEnAttente : public SourisReelle, public ::testing::WithParamInterface<CasCommandeEnAttente> {};

TEST_P(CommandeEnAttente, PendantUnEnsembleEnCoursQuiSAnnuleEnsuite)
{
    const CasCommandeEnAttente& cas = GetParam();
    OuvrirCircuit();
    ActiverFenetre(*t);
    Mode(0);
    const auto r1 = t->Doc.ListeComposants[0];
    const size_t nombre = t->Doc.ListeComposants.size(), textes = t->Doc.ListeTextesCuivre.size();
    Survoler(1000, 1200);
    Cliquer(1000, 1200); // one by one: R1 selected
    ASSERT_TRUE(r1->Selected);
    if (cas.coller)
        t->Click(QStringLiteral("MM_Copier"));
    t->Click(QString::fromLatin1(cas.coller ? "MM_Coller" : "MM_Deplacer"));
    const int32_t etatEnsemble = cas.coller ? 11 : 12;
    ASSERT_EQ(t->EtatSouris, etatEnsemble);
    Survoler(1500, 1700);

    platform::ScriptedAnswers reponses;
    if (cas.grille) {
        reponses.push([](platform::Form& f) { f.PressEnter(); }); // the explanation
        t->Menu_GrilleOrigine_Click();
        ASSERT_TRUE(t->ClicSpecial);
    }
    QString titre;
    reponses.push([&titre](platform::Form& f) {
        titre = f.Caption();
        f.PressEnter();
    });
    t->Click(QString::fromLatin1(cas.controle), cas.index);
    EXPECT_EQ(reponses.pending(), 0) << "refused with a message";
    EXPECT_EQ(titre, LNG_GetMsg("Tavrin", cas.titre));
    EXPECT_EQ(t->ClicSpecial, cas.grille) << "a pending grid-origin pick stays pending";
    EXPECT_EQ(cas.grille ? t->EtatSourisSauve : t->EtatSouris, etatEnsemble);
    if (cas.coller) {
        EXPECT_EQ(t->PressePapierComposants.size(), 1u) << "the copy still follows the pointer";
    } else {
        EXPECT_EQ(t->DeplacementComposants, ListeComposantsT { r1 }) << "R1 still follows the pointer";
        EXPECT_EQ(t->Undo.Liste_CompoAncien.size(), 1u) << "its copy is still recorded";
    }

    if (cas.grille)
        Cliquer(1500, 1700); // the grid origin
    Survoler(1500, 1700);
    Cliquer(1500, 1700);
    EXPECT_EQ(t->EtatSouris, 8);
    ASSERT_EQ(t->Doc.ListeComposants.size(), nombre + (cas.coller ? 1 : 0));
    EXPECT_EQ((cas.coller ? t->Doc.ListeComposants.back() : r1)->X, 1500);
    const qsizetype messages = reponses.shown().size();
    Touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(reponses.shown().size(), messages) << "Undo acts without a message";
    ASSERT_EQ(t->Doc.ListeComposants.size(), nombre);
    int r1s = 0;
    for (const auto& c : t->Doc.ListeComposants)
        if (c->Ref == QLatin1String("R1")) {
            ++r1s;
            EXPECT_EQ(c->X, 1000);
            EXPECT_EQ(c->Y, 1200);
        }
    EXPECT_EQ(r1s, 1);
    EXPECT_EQ(t->Doc.ListeTextesCuivre.size(), textes) << "no copper text was added";
}

INSTANTIATE_TEST_SUITE_P(
    Commandes, CommandeEnAttente,
    ::testing::Values(CasCommandeEnAttente { "M_EditionTexteCU", -1, "ImModeSourisChangeTitre" },
                      CasCommandeEnAttente { "M_MacroChoix", 1, "ImModeSourisChangeTitre" },
                      CasCommandeEnAttente { "MM_PM1_Ajouter", -1, "EnsembleEnCoursTitre" },
                      CasCommandeEnAttente { "MM_PM2_Retirer", -1, "EnsembleEnCoursTitre" },
                      CasCommandeEnAttente { "MM_Couper", -1, "EnsembleEnCoursTitre" },
                      CasCommandeEnAttente { "MM_Supprimer", -1, "EnsembleEnCoursTitre" },
                      CasCommandeEnAttente { "MM_Deplacer", -1, "EnsembleEnCoursTitre" },
                      CasCommandeEnAttente { "MM_Coller", -1, "EnsembleEnCoursTitre" },
                      CasCommandeEnAttente { "M_EditionTexteCU", -1, "ImModeSourisChangeTitre", true, false },
                      CasCommandeEnAttente { "M_EditionTexteCU", -1, "ImModeSourisChangeTitre", false, true },
                      CasCommandeEnAttente { "M_EditionTexteCU", -1, "ImModeSourisChangeTitre", true, true }));

// A stretchable part whose ends were swapped keeps its fixed end through any repaint of the
// board between two moves of the pointer.
struct CasRepeinte {
    const char* nom;
    std::function<void(Tavrin&)> repeindre;
};

class ExtremitesEchangees : public SourisReelle, public ::testing::WithParamInterface<CasRepeinte> {};

TEST_P(ExtremitesEchangees, LExtremiteFixeResteApresUneRepeinte)
{
    ActiverFenetre(*t);
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("Strap")));
    ASSERT_EQ(t->EtatSouris, 5);
    Survoler(500, 500);
    Cliquer(500, 500); // the first end is fixed
    Survoler(1000, 500);
    Cliquer(1000, 500, Qt::RightButton); // the ends trade places: (500, 500) stays fixed
    ASSERT_EQ(t->EtatSouris, 6);
    GetParam().repeindre(*t);
    ASSERT_TRUE(t->Vue.FantomeEfface) << "the repaint took the ghost away";
    Survoler(1000, 1000);
    Cliquer(1000, 1000);
    ASSERT_EQ(t->Doc.ListeComposants.size(), 1u);
    const Composant& c = *t->Doc.ListeComposants[0];
    // The first point is the end that followed the pointer since the swap.
    using Point = std::pair<int16_t, int16_t>;
    EXPECT_EQ(Point(c.X, c.Y), Point(1000, 1000));
    EXPECT_EQ(Point(c.X2, c.Y2), Point(500, 500));
}

INSTANTIATE_TEST_SUITE_P(
    Repeintes, ExtremitesEchangees,
    ::testing::Values(CasRepeinte { "TouchePasDeGrille", [](Tavrin&) { Touche(Qt::Key_F6); } },
                      CasRepeinte { "Zoom", [](Tavrin& t) { t.Menu_ZoomPas[0]->trigger(); } },
                      CasRepeinte { "Defilement",
                                    [](Tavrin& t) {
                                        ASSERT_GT(t.TavrinBarreY->maximum(), 0);
                                        t.TavrinBarreY->setValue(t.TavrinBarreY->singleStep());
                                    } },
                      CasRepeinte { "ToucheCouche", [](Tavrin&) { Touche(Qt::Key_F2); } }),
    [](const ::testing::TestParamInfo<CasRepeinte>& i) { return std::string(i.param.nom); });

// Choosing a selection style abandons a pending paste, of the clipboard or of an inserted
// document: the set leaves the pointer and the canvas, the board, the clipboard and the undo
// record stay as they were, and the other commands work again. A pending move goes on, and
// its drop follows the new style.
enum class Ensemble { Copie, Insertion, Deplacement };

struct CasStyleChoisi {
    Ensemble ensemble; // what follows the pointer: a paste (of a copy or an inserted file), a move
    bool rectangle;    // the style chosen (the other one was in force)
    bool grille;       // a grid-origin pick is pending when the style is chosen
};

void PrintTo(const CasStyleChoisi& c, std::ostream* os)
{
    static const char* const ensembles[] = { "copy pasted", "file inserted", "moved" };
    *os << ensembles[int(c.ensemble)] << (c.rectangle ? ", rectangle chosen" : ", one by one chosen")
        << (c.grille ? ", grid pick pending" : "");
}

class StyleChoisi : public SourisReelle, public ::testing::WithParamInterface<CasStyleChoisi> {};

TEST_P(StyleChoisi, PendantUnCollageOuUnDeplacement)
{
    const CasStyleChoisi cas = GetParam();
    const bool deplacer = cas.ensemble == Ensemble::Deplacement;
    OuvrirCircuit();
    Mode(0);
    (cas.rectangle ? t->MM_SelectStyleUn : t->MM_SelectStyleRect)->setChecked(true);
    const auto r1 = t->Doc.ListeComposants[0];
    r1->Selected = true;
    t->Dess();
    platform::ScriptedAnswers reponses;
    switch (cas.ensemble) {
    case Ensemble::Copie:
        t->Click(QStringLiteral("MM_Copier"));
        t->Click(QStringLiteral("MM_Coller"));
        break;
    case Ensemble::Insertion:
        // The file's objects, with their copies in the undo record.
        reponses.push(RepondreFichier(fixturePath(QStringLiteral("document/circuit_v3.tvd"))));
        t->Click(QStringLiteral("M_EditionInserer"));
        ASSERT_EQ(reponses.pending(), 0);
        ASSERT_FALSE(t->Undo.Liste_CompoAncien.empty());
        break;
    case Ensemble::Deplacement: t->Click(QStringLiteral("MM_Deplacer")); break;
    }
    ASSERT_EQ(t->EtatSouris, deplacer ? 12 : 11);
    Survoler(1500, 1700);
    const size_t nombre = t->Doc.ListeComposants.size(), enPressePapier = t->PressePapierComposants.size();
    const Annulation annulation = t->Undo;
    const qsizetype messages = reponses.shown().size();
    if (cas.grille) {
        reponses.push([](platform::Form& f) { f.PressEnter(); });
        t->Menu_GrilleOrigine_Click();
    }

    QRadioButton* style = cas.rectangle ? t->MM_SelectStyleRect : t->MM_SelectStyleUn;
    QTest::mouseClick(style, Qt::LeftButton, Qt::NoModifier, QPoint(8, style->height() / 2));
    ASSERT_TRUE(style->isChecked());
    const int32_t etat = cas.grille ? t->EtatSourisSauve : t->EtatSouris;
    EXPECT_EQ(t->ClicSpecial, cas.grille);
    if (deplacer) {
        EXPECT_EQ(etat, 12) << "the move goes on";
        EXPECT_EQ(t->DeplacementComposants, ListeComposantsT { r1 });
    } else {
        EXPECT_EQ(etat, cas.rectangle ? 9 : 8) << "the paste is abandoned";
        EXPECT_EQ(t->MM_Explications->text(),
                  LNG_GetMsg("Tavrin", cas.rectangle ? "SelectRectExplications" : "SelectUnExplications"));
        EXPECT_EQ(t->Doc.ListeComposants.size(), nombre) << "nothing pasted";
        EXPECT_EQ(t->PressePapierComposants.size(), enPressePapier) << "the clipboard keeps its objects";
        EXPECT_TRUE(CommeUnDessComplet()) << "no ghost of the set left on the canvas";
        // Nothing waits any longer: a copy is no longer refused.
        t->Click(QStringLiteral("MM_Copier"));
        EXPECT_EQ(reponses.pending(), 0);
        EXPECT_EQ(reponses.shown().size(), messages + (cas.grille ? 1 : 0));
    }
    // The same objects, by identity: Ctrl+Z still does what it did before the choice.
    EXPECT_EQ(t->Undo.Liste_CompoAncien, annulation.Liste_CompoAncien);
    EXPECT_EQ(t->Undo.Liste_CompoNouveau, annulation.Liste_CompoNouveau);
    EXPECT_EQ(t->Undo.Liste_PisteAncien, annulation.Liste_PisteAncien);
    EXPECT_EQ(t->Undo.Liste_PisteNouveau, annulation.Liste_PisteNouveau);
    EXPECT_EQ(t->Undo.Liste_TexteAncien, annulation.Liste_TexteAncien);
    EXPECT_EQ(t->Undo.Liste_TexteNouveau, annulation.Liste_TexteNouveau);
    if (cas.grille)
        Cliquer(1500, 1700); // the grid origin
    // A press now drops the moved set, or starts the new style's work.
    Survoler(1500, 1700);
    Cliquer(1500, 1700);
    EXPECT_EQ(t->EtatSouris, cas.rectangle ? (deplacer ? 9 : 10) : 8);
    EXPECT_EQ(t->Doc.ListeComposants.size(), nombre + (deplacer ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Cas, StyleChoisi,
                         ::testing::Values(CasStyleChoisi { Ensemble::Copie, true, false },
                                           CasStyleChoisi { Ensemble::Copie, false, false },
                                           CasStyleChoisi { Ensemble::Copie, true, true },
                                           CasStyleChoisi { Ensemble::Deplacement, true, false },
                                           CasStyleChoisi { Ensemble::Deplacement, false, false },
                                           CasStyleChoisi { Ensemble::Insertion, true, false },
                                           CasStyleChoisi { Ensemble::Insertion, false, true }));

} // namespace
