// Selecting, picking and moving on the canvas, driven headless with synthetic presses and
// moves: selection one by one and by rectangle, the panel's copy, cut, paste, move and
// delete with their undo, and the pointer mode's pick, live edits and drop of components,
// track nodes, whole tracks, copper texts and stretchable ends. Every ghost is checked to
// leave the canvas as a full repaint would.
#include "editor/selection_logique.h"
#include "language/lng_module.h"
#include "tests/editor/edition_essai.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

namespace {

// Objects are built straight into the window's document, with types from its catalogue, so the
// tests drive the real editor on them.
class Selection : public EditionEssai {
protected:
    // A linear search by ID that returns nullptr when the catalogue has no such type. A test
    // checks that "DIL 8" is present before relying on it.
    std::shared_ptr<TypeCompo> Type(const QString& id)
    {
        for (const auto& ty : t->Catalogue.ListeTypesCompo)
            if (ty->ID == id)
                return ty;
        return nullptr;
    }
    // Both ends start at the same point, and CalcCentreAngle derives the centre and angle from
    // them. The component is appended to the document.
    std::shared_ptr<Composant> Compo(int16_t x, int16_t y, const QString& id = QStringLiteral("DIL 8"))
    {
        auto c = std::make_shared<Composant>();
        c->typec = Type(id);
        c->X = x;
        c->Y = y;
        c->X2 = x;
        c->Y2 = y;
        c->Ref = QStringLiteral("U1");
        c->CalcCentreAngle();
        t->Doc.ListeComposants.push_back(c);
        return c;
    }
    // Moves only the second end, then recomputes the centre, so the component spans (x, y) to (x2,
    // y2).
    std::shared_ptr<Composant> Etirable(int16_t x, int16_t y, int16_t x2, int16_t y2)
    {
        auto c = Compo(x, y, QStringLiteral("Strap"));
        c->X2 = x2;
        c->Y2 = y2;
        c->CalcCentreAngle();
        return c;
    }
    std::shared_ptr<Piste> UnePiste(std::initializer_list<std::pair<int16_t, int16_t>> noeuds)
    {
        auto p = std::make_shared<Piste>();
        for (const auto& [x, y] : noeuds)
            p->AddNoeud(x, y);
        t->Doc.ListePistes.push_back(p);
        return p;
    }
    std::shared_ptr<TexteCuivre> UnTexte(int16_t x, int16_t y)
    {
        auto tx = std::make_shared<TexteCuivre>();
        tx->X = x;
        tx->Y = y;
        tx->FSize = 20;
        tx->Valeur = QStringLiteral("AB");
        t->Doc.ListeTextesCuivre.push_back(tx);
        return tx;
    }
    // The editing leaves the canvas exactly as a full repaint of the document would.
    void SansTrace(const char* quand)
    {
        // The ghost is erased first, so the comparison with a full redraw sees only what the
        // editing left behind.
        E.EffacerFantome();
        const QImage apres = Image();
        EXPECT_EQ(apres, ImageApresDess()) << quand;
    }
};

// ---- Multiple selection ----

TEST_F(Selection, UnParUnLaPisteDAbordPuisLePlusProche)
{
    ASSERT_TRUE(Type(QStringLiteral("DIL 8")));
    const auto c = Compo(1000, 1000);
    const auto p = UnePiste({ { 2000, 2000 }, { 3000, 2000 } });
    const auto tx = UnTexte(4000, 1000);
    // Mode 0 is selection. State 8 is the one-by-one style; the rectangle style gives 9.
    Mode(0);
    ASSERT_EQ(t->EtatSouris, 8);
    t->DefinirModifie(false);
    t->Dess();

    Presser(2500, 2050); // within the tolerance of the track
    EXPECT_TRUE(p->Selected);
    // The press lies on the track, but with button 2 tracks are ignored. The component (1000,
    // 1000) and the text (4000, 1000) are both about 1803 away, and the component wins.
    Presser(2500, 2000, 2); // another button ignores tracks: the component wins the tie
    EXPECT_TRUE(c->Selected);
    EXPECT_FALSE(tx->Selected);
    Presser(9000, 9000); // however far, the nearest
    EXPECT_TRUE(tx->Selected);
    // A press toggles what it designates, so the track selected first is unselected.
    Presser(2500, 2000);
    EXPECT_FALSE(p->Selected) << "a second press clears it";
    EXPECT_EQ(t->EtatSouris, 8);
    // Selecting alone neither marks the document modified nor records an undo.
    EXPECT_FALSE(t->Modifie());
    EXPECT_TRUE(t->Undo.EstVide());
    SansTrace("selection redrawn in place");
}

TEST_F(Selection, RectangleBasculeCeQuIlContient)
{
    const auto c = Compo(1000, 1000);
    const auto dedans = UnePiste({ { 2000, 2000 }, { 3000, 2000 } });
    // The node (500, 1500) lies on the left edge of the rectangle, which keeps the track out even
    // though its other node is inside.
    const auto bord = UnePiste({ { 500, 1500 }, { 1000, 1500 } }); // a node on the edge
    const auto tx = UnTexte(4000, 1000);
    Mode(0);
    t->Dess();
    t->MM_SelectStyleRect->setChecked(true);
    EXPECT_EQ(t->EtatSouris, 9);
    EXPECT_EQ(t->MM_Explications->text(), LNG_GetMsg("Tavrin", "SelectRectExplications"));

    // The first press opens the rectangle (state 10). The corner is taken where the last move left
    // the pointer.
    Presser(3200, 2300);
    EXPECT_EQ(t->EtatSouris, 10);
    Bouger(2000, 2000);
    Bouger(500, 500); // the corner the moves recorded counts
    Presser(500, 500);
    EXPECT_EQ(t->EtatSouris, 9);
    EXPECT_EQ(t->RectSelX1, 500) << "corners put in order";
    EXPECT_EQ(t->RectSelX2, 3200);
    EXPECT_TRUE(c->Selected);
    EXPECT_TRUE(dedans->Selected);
    EXPECT_FALSE(bord->Selected);
    EXPECT_FALSE(tx->Selected);
    SansTrace("rectangle erased");

    // The same rectangle again unselects.
    Presser(500, 500);
    Bouger(3200, 2300);
    Presser(3200, 2300);
    EXPECT_FALSE(c->Selected);
    EXPECT_FALSE(dedans->Selected);
    t->MM_SelectStyleUn->setChecked(true);
    EXPECT_EQ(t->EtatSouris, 8);
    EXPECT_EQ(t->MM_Explications->text(), LNG_GetMsg("Tavrin", "SelectUnExplications"));
}

TEST_F(Selection, CopierCollerPuisAnnuler)
{
    const auto c = Compo(1000, 1000);
    UnePiste({ { 2000, 2000 }, { 3000, 2000 } });
    UnTexte(4000, 1000);
    Mode(0);
    // Select all, then copy. The clipboard gets copies, and copying records no undo.
    t->Click(QStringLiteral("MM_SelectTout"));
    t->Click(QStringLiteral("MM_Copier"));
    EXPECT_EQ(t->PressePapierComposants.size(), 1u);
    EXPECT_NE(t->PressePapierComposants[0], c) << "copies";
    EXPECT_TRUE(t->Undo.EstVide());
    t->DefinirModifie(false);

    t->Click(QStringLiteral("M_EditionColler"));
    EXPECT_EQ(t->EtatSouris, 11);
    EXPECT_EQ(t->MM_Explications->text(), LNG_GetMsg("Tavrin", "CollerExplications"));
    // The mean of the component (1000, 1000), the track mean (2500, 2000) and the text (4000,
    // 1000) is (2500, 1333). On the lattice through (400, 400), 1333 goes to 1300.
    EXPECT_EQ(t->RefFantomeX, 2500); // mean (2500, 1333) on the lattice of (400, 400)
    EXPECT_EQ(t->RefFantomeY, 1300);
    Bouger(2500, 1800);
    Bouger(2500, 2300);
    // Dropping at (2500, 2300) moves everything by (0, 1000) from the reference (2500, 1300), so
    // the copies land at y 2000 for the component and the text and at 3000 for the track's first
    // node.
    Presser(2500, 2300);
    ASSERT_EQ(t->Doc.ListeComposants.size(), 2u);
    EXPECT_EQ(t->Doc.ListeComposants[1]->X, 1000);
    EXPECT_EQ(t->Doc.ListeComposants[1]->Y, 2000);
    EXPECT_EQ(t->Doc.ListePistes[1]->Liste_Noeud[0].Y, 3000);
    EXPECT_EQ(t->Doc.ListeTextesCuivre[1]->Y, 2000);
    EXPECT_EQ(t->Undo.Liste_CompoNouveau, ListeComposantsT { t->Doc.ListeComposants[1] });
    EXPECT_EQ(t->PressePapierComposants.size(), 1u) << "the clipboard stays";
    EXPECT_EQ(t->EtatSouris, 8);
    EXPECT_TRUE(t->Modifie());
    SansTrace("pasted");

    // Undo removes only the pasted objects. The originals stay as they were.
    t->M_EditionUndo_Click();
    EXPECT_EQ(t->Doc.ListeComposants, ListeComposantsT { c });
    EXPECT_EQ(t->Doc.ListePistes.size(), 1u);
    EXPECT_EQ(t->Doc.ListeTextesCuivre.size(), 1u);
}

// The panel's explanation follows the state: the set follows the pointer while a paste or
// a move is pending, and once it is dropped the selection style's explanation is back.
struct CasEnsemble {
    // A move removes the selection from the document. A paste brings in the clipboard.
    bool deplacer;  // a move, else a paste
    bool rectangle; // the selection style
};

class ExplicationsEnsemble : public Selection, public ::testing::WithParamInterface<CasEnsemble> {
protected:
    void Commencer()
    {
        const auto c = Compo(1000, 1000);
        Mode(0);
        (GetParam().rectangle ? t->MM_SelectStyleRect : t->MM_SelectStyleUn)->setChecked(true);
        c->Selected = true;
        if (GetParam().deplacer) {
            t->MM_Deplacer_Click();
        } else {
            t->MM_Copier_Click();
            t->MM_Coller_Click();
        }
        // State 12 is a pending move and 11 a pending paste.
        ASSERT_EQ(t->EtatSouris, GetParam().deplacer ? 12 : 11);
    }
    QString Repos() const
    {
        // ModeSourisAdj1 goes with the rectangle style and ModeSourisAdj2 with one-by-one.
        return LNG_GetMsg("Tavrin", GetParam().rectangle ? "ModeSourisAdj1" : "ModeSourisAdj2");
    }
    void Langue(const char* fichier)
    {
        // Loading the file changes only the messages. The menu click that follows makes the panel
        // show them.
        ChargerLangue(QDir(dossiers.program()).filePath(QString::fromLatin1(fichier)));
    }
};

TEST_P(ExplicationsEnsemble, LeDepotRendLExplicationDuStyle)
{
    Commencer();
    // A move shows the same explanation as a paste.
    EXPECT_EQ(t->MM_Explications->text(), LNG_GetMsg("Tavrin", "CollerExplications"));
    Bouger(2000, 2000);
    Presser(2000, 2000);
    EXPECT_EQ(t->EtatSouris, GetParam().rectangle ? 9 : 8);
    EXPECT_EQ(t->MM_Explications->text(), Repos());
}

TEST_P(ExplicationsEnsemble, UnChangementDeLangueGardeLEnsembleQuiSuit)
{
    Commencer();
    // The second pass switches language while a grid origin choice is pending on top of the held
    // set.
    for (const bool clicSpecial : { false, true }) {
        SCOPED_TRACE(clicSpecial ? "grid origin pending" : "set alone");
        std::optional<platform::ScriptedAnswers> reponses;
        if (clicSpecial) {
            reponses.emplace();
            reponses->push([](platform::Form& f) { f.PressEnter(); });
            // The form shown by the grid origin menu is answered with Enter, which leaves
            // ClicSpecial set until the next press.
            t->Menu_GrilleOrigine_Click();
            ASSERT_TRUE(t->ClicSpecial);
        }
        Langue("TavrinFR.LNG");
        t->Menu_LangueFrancais_Click();
        const QString francais = LNG_GetMsg("Tavrin", "CollerExplications");
        EXPECT_EQ(t->MM_Explications->text(), francais);
        Langue("TavrinEN.LNG");
        t->Menu_LangueAnglais_Click();
        EXPECT_EQ(t->MM_Explications->text(), LNG_GetMsg("Tavrin", "CollerExplications"));
        // The two languages differ here, so the equality above really shows the switch.
        EXPECT_NE(t->MM_Explications->text(), francais);
        if (clicSpecial)
            Presser(400, 400); // the origin is chosen; the set still follows the pointer
        EXPECT_EQ(t->EtatSouris, GetParam().deplacer ? 12 : 11);
    }
    Presser(2000, 2000);
    EXPECT_EQ(t->MM_Explications->text(), Repos());
    // Idle, the switch shows the style's explanation in the new language.
    Langue("TavrinFR.LNG");
    t->Menu_LangueFrancais_Click();
    EXPECT_EQ(t->MM_Explications->text(), Repos());
}

INSTANTIATE_TEST_SUITE_P(Cas, ExplicationsEnsemble,
                         ::testing::Values(CasEnsemble { false, false }, CasEnsemble { false, true },
                                           CasEnsemble { true, false }, CasEnsemble { true, true }));

TEST_F(Selection, CollerUnPressePapierVideEstRefuse)
{
    Mode(0);
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) { f.PressEnter(); });
    // With nothing selected, copying leaves the clipboard empty. The paste that follows shows
    // "Mess" and stays in state 8.
    t->MM_Copier_Click(); // nothing selected: an empty clipboard
    t->MM_Coller_Click();
    EXPECT_EQ(reponses.shown(), QStringList { QStringLiteral("Mess") });
    EXPECT_EQ(t->EtatSouris, 8);
}

TEST_F(Selection, CouperGardeLesObjetsEuxMemes)
{
    const auto c = Compo(1000, 1000);
    const auto autre = Compo(3000, 1000);
    Mode(0);
    Presser(1000, 1000);
    ASSERT_TRUE(c->Selected);
    t->DefinirModifie(false);
    // Cutting moves the objects themselves, still selected, to the clipboard. The undo holds a
    // separate copy, and undoing appends that copy after the object left behind.
    t->Click(QStringLiteral("M_EditionCouper"));
    EXPECT_EQ(t->Doc.ListeComposants, ListeComposantsT { autre });
    EXPECT_EQ(t->PressePapierComposants, ListeComposantsT { c });
    EXPECT_TRUE(c->Selected);
    ASSERT_EQ(t->Undo.Liste_CompoAncien.size(), 1u);
    EXPECT_NE(t->Undo.Liste_CompoAncien[0], c);
    EXPECT_TRUE(t->Modifie());
    t->M_EditionUndo_Click();
    ASSERT_EQ(t->Doc.ListeComposants.size(), 2u);
    EXPECT_EQ(t->Doc.ListeComposants[1]->X, 1000);
}

TEST_F(Selection, DeplacerTournerDeposerPuisAnnuler)
{
    const auto c = Compo(1100, 1000);
    const auto p = UnePiste({ { 900, 900 }, { 900, 1100 } });
    const auto reste = Compo(4000, 3000);
    Mode(0);
    c->Selected = p->Selected = true;
    // Starting a move takes the selected component and track out of the document and records them
    // for undo.
    t->Click(QStringLiteral("MM_Deplacer"));
    EXPECT_EQ(t->EtatSouris, 12);
    EXPECT_EQ(t->Doc.ListeComposants, ListeComposantsT { reste });
    EXPECT_TRUE(t->Doc.ListePistes.empty());
    EXPECT_EQ(t->Undo.Liste_CompoAncien.size(), 1u);
    EXPECT_EQ(t->Undo.Liste_PisteAncien.size(), 1u);
    EXPECT_EQ(t->RefFantomeX, 1000); // mean (1000, 1050)
    EXPECT_EQ(t->RefFantomeY, 1000);

    Bouger(1500, 1500);
    // The move from the reference (1000, 1000) to (1500, 1500) shifts everything by (500, 500), so
    // x goes from 1100 to 1600.
    EXPECT_EQ(c->X, 1600);
    // The component (1600, 1500) is 100 right of the pointer and turns to 100 below it: (1500,
    // 1600).
    Presser(1500, 1500, 2); // turned a quarter about the pointer
    EXPECT_EQ(c->X, 1500);
    EXPECT_EQ(c->Y, 1600);
    EXPECT_EQ(c->angle, 90);
    EXPECT_EQ(t->EtatSouris, 12);
    // A further shift of 500 in x. The track's node (900, 1100) became (1400, 1600) after the
    // first move, (1400, 1400) after the turn, and (1900, 1400) at the drop.
    Bouger(2000, 1500);
    Presser(2000, 1500);
    EXPECT_EQ(t->EtatSouris, 8);
    ASSERT_EQ(t->Doc.ListeComposants.size(), 2u);
    EXPECT_EQ(t->Doc.ListeComposants[1], c) << "the objects themselves come back";
    EXPECT_EQ(c->X, 2000);
    EXPECT_EQ(c->Y, 1600);
    EXPECT_EQ(p->Liste_Noeud[1], (Noeud { 1900, 1400, false }));
    EXPECT_TRUE(t->DeplacementComposants.empty());
    EXPECT_TRUE(t->Modifie());
    SansTrace("dropped");

    // Undo brings back the recorded copies at their old place and angle.
    t->M_EditionUndo_Click();
    ASSERT_EQ(t->Doc.ListeComposants.size(), 2u);
    EXPECT_EQ(t->Doc.ListeComposants[1]->X, 1100);
    EXPECT_EQ(t->Doc.ListeComposants[1]->angle, 0);
    EXPECT_EQ(t->Doc.ListePistes[0]->Liste_Noeud[1].Y, 1100);
}

TEST_F(Selection, PendantUnDeplacementLesCommandesAttendent)
{
    const auto c = Compo(1000, 1000);
    Mode(0);
    c->Selected = true;
    t->MM_Deplacer_Click();
    platform::ScriptedAnswers reponses;
    // Each of the five commands during the move shows a message. No form left pending means all
    // five were refused.
    for (int i = 0; i < 5; ++i)
        reponses.push([](platform::Form& f) { f.PressEnter(); });
    t->MM_Deplacer_Click();
    t->MM_Coller_Click();
    t->MM_Couper_Click();
    t->MM_Copier_Click();
    t->MM_Supprimer_Click();
    EXPECT_EQ(reponses.pending(), 0);
    EXPECT_EQ(t->DeplacementComposants, ListeComposantsT { c }) << "the moved object is kept";
    EXPECT_EQ(t->Undo.Liste_CompoAncien.size(), 1u);
    // A style chosen meanwhile keeps the move and applies at the drop.
    t->MM_SelectStyleRect->setChecked(true);
    EXPECT_EQ(t->EtatSouris, 12);
    Presser(1500, 1500);
    EXPECT_EQ(t->EtatSouris, 9);
    EXPECT_EQ(t->Doc.ListeComposants, ListeComposantsT { c });
}

TEST_F(Selection, SupprimerEtLesCalquesCaches)
{
    const auto c = Compo(1000, 1000);
    const auto p2 = UnePiste({ { 2000, 2000 }, { 3000, 2000 } });
    p2->Face = 2;
    Mode(0);
    t->MM_SelectTout_Click();
    EXPECT_TRUE(c->Selected);
    EXPECT_TRUE(p2->Selected);
    // Copper 2 is hidden, so deleting leaves its track alone and removes only the visible
    // component.
    t->Menu_LayersNum_Click(1); // copper 2 hidden
    t->MM_Supprimer_Click();
    EXPECT_TRUE(t->Doc.ListeComposants.empty());
    EXPECT_EQ(t->Doc.ListePistes, ListePistesT { p2 }) << "a hidden track is left alone";
    t->MM_SelectTout_Click();
    EXPECT_FALSE(p2->Selected) << "hidden objects are unselected by All";
    p2->Selected = true;
    t->MM_SelectRien_Click();
    EXPECT_FALSE(p2->Selected);
    // Undoing the delete brings back the component at its old place.
    t->M_EditionUndo_Click();
    ASSERT_EQ(t->Doc.ListeComposants.size(), 1u);
    EXPECT_EQ(t->Doc.ListeComposants[0]->X, 1000);
}

TEST_F(Selection, LesBoutonsDuPanneauSontActifs)
{
    for (const char* nom : { "MM_SelectRien", "MM_SelectTout", "MM_Couper", "MM_Copier", "MM_Coller", "MM_Deplacer",
                             "MM_Supprimer" }) {
        auto* b = qobject_cast<QPushButton*>(t->Control(QString::fromLatin1(nom)));
        ASSERT_TRUE(b) << nom;
        EXPECT_TRUE(b->isEnabled()) << nom;
    }
}

// ---- The pointer mode ----

TEST_F(Selection, PrendreDeplacerEtDeposerUnComposant)
{
    const auto c = Compo(1000, 1000);
    c->Ref = QStringLiteral("R7");
    // Mode 1 is the pointer mode, and state 0 is its idle state.
    Mode(1);
    t->DefinirModifie(false);
    const QImage avant = ImageApresDess();
    // Picking takes the component out of the document (state 16) and records it for undo. The
    // panel shows its angle, ref and four faces.
    Presser(1100, 1000);
    EXPECT_EQ(t->EtatSouris, 16);
    EXPECT_EQ(t->CompoCourant, c);
    EXPECT_TRUE(t->Doc.ListeComposants.empty());
    EXPECT_EQ(t->MR_Angle->text(), QStringLiteral(" 0"));
    EXPECT_EQ(t->MR_Ref->text(), QStringLiteral("R7"));
    EXPECT_EQ(t->MR_Face->count(), 4);
    EXPECT_TRUE(t->MR_Angle->isVisibleTo(t.get()));
    EXPECT_FALSE(t->MR_LabelEti->isVisibleTo(t.get()));
    EXPECT_EQ(t->MR_Explications->text(), LNG_GetMsg("Tavrin", "EP_DeplacerComposant"));
    EXPECT_EQ(t->Undo.Liste_CompoAncien.size(), 1u);
    EXPECT_FALSE(t->Modifie()) << "a pick alone changes nothing";

    // The component's X goes to the pointer's x, 2000, not 2000 plus the 100 offset between the
    // pick and the component.
    Bouger(2000, 1500);
    EXPECT_EQ(c->X, 2000);
    // The typed ref is read at the next press, together with the angle turn.
    t->MR_Ref->setText(QStringLiteral("R8"));
    Presser(2000, 1500, 2);
    EXPECT_EQ(t->MR_Angle->text(), QStringLiteral("90"));
    EXPECT_EQ(c->angle, 90) << "applied to the ghost at once";
    EXPECT_EQ(c->Ref, QStringLiteral("R8"));
    Bouger(2500, 1500);
    Presser(2500, 1500);
    EXPECT_EQ(t->EtatSouris, 0);
    EXPECT_EQ(t->Doc.ListeComposants, ListeComposantsT { c });
    EXPECT_EQ(c->X, 2500);
    EXPECT_TRUE(t->Modifie());
    SansTrace("dropped");

    // Undo restores position, angle and ref, and the canvas matches the image before the pick.
    t->M_EditionUndo_Click();
    ASSERT_EQ(t->Doc.ListeComposants.size(), 1u);
    EXPECT_EQ(t->Doc.ListeComposants[0]->X, 1000);
    EXPECT_EQ(t->Doc.ListeComposants[0]->angle, 0);
    EXPECT_EQ(t->Doc.ListeComposants[0]->Ref, QStringLiteral("R7"));
    EXPECT_EQ(Image(), avant);
}

// texte is the typed angle, shift is the modifier value passed with the button 2 press, and
// attendu is the angle the panel then shows.
struct CasAngle {
    const char* texte;
    int16_t shift;
    const char* attendu;
};

class TournerComposantPris : public Selection, public ::testing::WithParamInterface<CasAngle> {};

TEST_P(TournerComposantPris, LAngleDuPanneau)
{
    Compo(1000, 1000);
    Mode(1);
    Presser(1000, 1000);
    ASSERT_EQ(t->EtatSouris, 16);
    t->MR_Angle->setText(QString::fromLatin1(GetParam().texte));
    Presser(1000, 1000, 2, GetParam().shift);
    EXPECT_EQ(t->MR_Angle->text(), QString::fromLatin1(GetParam().attendu));
}

// Modifier 0 adds 90, 1 subtracts 90, 2 adds 45 and 5 subtracts 1, and the result is wrapped into
// 0..359. So 400 is read as 40 and becomes 130, and 350 + 45 becomes 35. Text that is not a number
// counts as 0.
INSTANTIATE_TEST_SUITE_P(Cas, TournerComposantPris,
                         ::testing::Values(CasAngle { " 0", 1, "270" }, CasAngle { "400", 0, "130" },
                                           CasAngle { "350", 2, "35" }, CasAngle { "10", 5, "9" },
                                           CasAngle { "abc", 0, "90" }));

TEST_F(Selection, NoeudsAjoutesEtRetires)
{
    // P (1000), A and B inserted while the node of 2000 moves, N (3000).
    const auto p = UnePiste({ { 1000, 1000 }, { 2000, 1000 }, { 3000, 1000 } });
    Mode(1);
    // The press is within tolerance of the middle node, so that node moves (state 13). Node
    // numbers start at 1, and a track offers two faces.
    Presser(2000, 1020);
    ASSERT_EQ(t->EtatSouris, 13);
    EXPECT_EQ(t->NumNoeudDeplace, 2);
    EXPECT_EQ(t->MR_Face->count(), 2);
    Bouger(2000, 2000);
    // Button 2 inserts a node at the pointer right after the moving node, so the later insert B
    // ends up before A.
    Presser(2000, 2000, 2); // A
    Bouger(2500, 2500);
    Presser(2500, 2500, 2); // B
    Bouger(2200, 1500);
    Presser(2200, 1500);
    const std::vector<Noeud> attendus = { { 1000, 1000 }, { 2200, 1500 }, { 2500, 2500 }, { 2000, 2000 }, { 3000, 1000 } };
    EXPECT_EQ(p->Liste_Noeud, attendus);
    SansTrace("nodes added");

    // Removing the moving node when it is the last: the new last one follows.
    Presser(3000, 1000);
    // The last of the five nodes is picked. Modifier 1 with button 2 removes it, and node 4
    // becomes the one that moves.
    ASSERT_EQ(t->NumNoeudDeplace, 5);
    Presser(3000, 1000, 2, 1);
    EXPECT_EQ(t->NumNoeudDeplace, 4);
    Bouger(2100, 2100);
    EXPECT_EQ(p->Liste_Noeud.back(), (Noeud { 2100, 2100, false }));
    Presser(2100, 2100);
    SansTrace("node removed");
}

TEST_F(Selection, UnePisteDeDeuxNoeudsDisparaitPuisRevient)
{
    UnePiste({ { 1000, 1000 }, { 2000, 1000 } });
    Mode(1);
    t->DefinirModifie(false);
    Presser(2000, 1000);
    ASSERT_EQ(t->EtatSouris, 13);
    Bouger(2500, 1500);
    // Removing the moving node of a two-node track leaves one node, and the whole track disappears
    // from the document.
    Presser(2500, 1500, 2, 2); // any key: removes the moving node
    EXPECT_EQ(t->EtatSouris, 0);
    EXPECT_TRUE(t->Doc.ListePistes.empty());
    EXPECT_TRUE(t->Modifie());
    SansTrace("track gone");
    t->M_EditionUndo_Click();
    ASSERT_EQ(t->Doc.ListePistes.size(), 1u);
    EXPECT_EQ(t->Doc.ListePistes[0]->Liste_Noeud[1].X, 2000);
}

// A moved node takes the typed width through the same rule as every typed track width
// (9 to 1000 mil): a width of 0 or one beyond 16 bits never reaches the track.
TEST_F(Selection, UnNoeudDeplaceAvecSaLargeurTapee)
{
    const auto p = UnePiste({ { 1000, 1000 }, { 2000, 1000 } });
    Mode(1);
    Presser(1000, 1000);
    ASSERT_EQ(t->EtatSouris, 13);
    // Each text is paired with the width the track must show after the next move.
    const std::pair<const char*, int16_t> cas[] = { { "0", 9 }, { "-50", 50 }, { "70000", 931 }, { "12.5", 12 } };
    int x = 1000;
    for (const auto& [texte, largeur] : cas) {
        t->MR_Largeur->setText(QString::fromLatin1(texte));
        // Each case moves 50 further, so every width is applied by a real move.
        x += 50;
        Bouger(x, 1500);
        EXPECT_EQ(p->Largeur, largeur) << texte;
    }
    // Node 1 followed the pointer to its last place, (1200, 1500).
    EXPECT_EQ(p->Liste_Noeud[0], (Noeud { int16_t(x), 1500, false }));
    Presser(x, 1500);
    SansTrace("node dropped");
}

TEST_F(Selection, UnePisteEntiereAvecSaLargeurTapee)
{
    const auto p = UnePiste({ { 1000, 1000 }, { 2000, 1000 } });
    Mode(1);
    // A press on the track away from its nodes picks the whole track (state 14), and the panel
    // shows its width.
    Presser(1500, 1000);
    ASSERT_EQ(t->EtatSouris, 14);
    EXPECT_EQ(t->MR_Largeur->text(), QStringLiteral("50"));
    // The pick at (1500, 1000) was 500 from node (1000, 1000), and the track keeps that offset
    // from the pointer.
    Bouger(1550, 1500); // the offset of the pick stays
    EXPECT_EQ(p->Liste_Noeud[0], (Noeud { 1050, 1500, false }));
    t->MR_Largeur->setText(QStringLiteral("2000"));
    Bouger(1600, 1500);
    // 2000 gives 999 and, below, 5 gives 9.
    EXPECT_EQ(p->Largeur, 999);
    t->MR_Largeur->setText(QStringLiteral("5"));
    // Index 1 in the face list is face 2.
    t->MR_Face->setCurrentIndex(1);
    Bouger(1600, 1600);
    EXPECT_EQ(p->Largeur, 9);
    EXPECT_EQ(p->Face, 2);
    t->MR_Largeur->setText(QStringLiteral("120"));
    Bouger(1500, 1500);
    // Before the turn the nodes are (1000, 1500) and (2000, 1500). Turned about (1500, 1500), they
    // become (1500, 1000) and (1500, 2000).
    Presser(1500, 1500, 2); // a quarter turn about the pick's grid point
    Bouger(1500, 1500);
    Presser(1500, 1500);
    EXPECT_EQ(t->Doc.ListePistes, ListePistesT { p });
    EXPECT_EQ(p->Largeur, 120);
    EXPECT_EQ(p->Liste_Noeud[0], (Noeud { 1500, 1000, false }));
    EXPECT_EQ(p->Liste_Noeud[1], (Noeud { 1500, 2000, false }));
    SansTrace("track dropped");
}

// Turned one degree (Alt) about its middle, the track's ends land on halves as singles:
// c x -555 - s x -253 is -550.5, so X 450 and 1550 (not 449 and 1551).
TEST_F(Selection, UnePistePriseTourneeDUnDegreLesDemisVontAuPair)
{
    const auto p = UnePiste({ { 445, 747 }, { 1555, 1253 } });
    Mode(1);
    Presser(1000, 1000);
    ASSERT_EQ(t->EtatSouris, 14);
    // Modifier 4 with button 2 is the one-degree turn. The y values move by 10 in the same way as
    // the x values.
    Presser(1000, 1000, 2, 4);
    Presser(1000, 1000);
    EXPECT_EQ(t->EtatSouris, 0);
    EXPECT_EQ(p->Liste_Noeud[0], (Noeud { 450, 737, false }));
    EXPECT_EQ(p->Liste_Noeud[1], (Noeud { 1550, 1263, false }));
}

TEST_F(Selection, UnTexteCuivrePrisTourneEtPose)
{
    const auto tx = UnTexte(1000, 1000);
    Mode(1);
    // A text is picked with button 2 as well (state 15), and the panel offers three faces for it.
    Presser(1200, 1000, 2); // any button picks a text
    ASSERT_EQ(t->EtatSouris, 15);
    EXPECT_EQ(t->TexteCuivreCourant, tx);
    EXPECT_EQ(t->MR_Face->count(), 3);
    EXPECT_EQ(t->MR_Angle->text(), QStringLiteral(" 0"));
    Bouger(2000, 2000);
    // For a text the minus quarter turn shows as -90, not 270.
    Presser(2000, 2000, 2, 1);
    EXPECT_EQ(t->MR_Angle->text(), QStringLiteral("-90"));
    EXPECT_EQ(tx->angle, -90);
    Bouger(2500, 2000);
    Presser(2500, 2000);
    EXPECT_EQ(t->Doc.ListeTextesCuivre, ListeTextesCuivreT { tx });
    EXPECT_EQ(tx->X, 2500);
    SansTrace("text dropped");
    t->M_EditionUndo_Click();
    EXPECT_EQ(t->Doc.ListeTextesCuivre[0]->X, 1000);
    EXPECT_EQ(t->Doc.ListeTextesCuivre[0]->angle, 0);
}

TEST_F(Selection, LesExtremitesDUnComposantEtirable)
{
    const auto c = Etirable(1000, 1000, 2000, 1000);
    Mode(1);
    // An image of the board without the component, taken before it is put back and redrawn.
    const QImage vide = [&] {
        t->Doc.ListeComposants.clear();
        return ImageApresDess();
    }();
    t->Doc.ListeComposants = { c };
    t->Dess();
    // The press is near the second end, so state 18 is the move of one end.
    Presser(2000, 1020);
    ASSERT_EQ(t->EtatSouris, 18);
    EXPECT_EQ(t->MR_Explications->text(), LNG_GetMsg("Tavrin", "EP_BougerPastille"));
    Bouger(2500, 1500);
    EXPECT_EQ(c->X2, 2500);
    EXPECT_EQ(c->X, 1000);
    // Button 2 swaps the ends: the held end keeps following the pointer, and the other end becomes
    // the old first end (1000, 1000).
    Presser(2500, 1500, 2); // the ends trade places
    Bouger(3000, 1000);
    EXPECT_EQ(c->X, 3000) << "the end that followed the pointer still does";
    EXPECT_EQ(c->X2, 1000);
    EXPECT_EQ(c->Y2, 1000);
    // While held, the component is out of the document, so erasing the ghost must give the empty
    // board.
    E.EffacerFantome();
    EXPECT_EQ(Image(), vide);
    Bouger(3000, 1100);
    Presser(3000, 1100);
    EXPECT_EQ(t->Doc.ListeComposants, ListeComposantsT { c });
    SansTrace("stretchable dropped");

    // By its middle it moves whole, and shows no angle.
    Presser(2000, 1050, 2);
    ASSERT_EQ(t->EtatSouris, 16);
    EXPECT_FALSE(t->MR_Angle->isVisibleTo(t.get()));
    EXPECT_TRUE(t->MR_LabelEti->isVisibleTo(t.get()));
    Bouger(2000, 2000);
    // The ends keep their -2000 difference in x as the whole component follows the pointer.
    EXPECT_EQ(c->X2 - c->X, -2000) << "length and direction stay";
    Presser(2000, 2000);
    SansTrace("stretchable moved whole");
}

TEST_F(Selection, RienSousLePointeurEtMajuscule)
{
    Mode(1);
    // An empty press stays in state 0 and shows the "nothing here" explanation.
    Presser(1000, 1000);
    EXPECT_EQ(t->EtatSouris, 0);
    EXPECT_EQ(t->MR_Explications->text(), LNG_GetMsg("Tavrin", "EP_Rien"));
    const auto c = Compo(1000, 1000);
    platform::ScriptedAnswers answers; // Shift alone opens the property dialog: no pick
    answers.push([](platform::Form& f) { f.PressEscape(); });
    // Modifier 1 with button 1 on a component opens "Props". Escape closes it, and the component
    // stays in the document.
    Presser(1000, 1000, 1, 1);
    EXPECT_EQ(answers.shown(), QStringList { QStringLiteral("Props") });
    EXPECT_EQ(t->EtatSouris, 0);
    EXPECT_EQ(t->Doc.ListeComposants, ListeComposantsT { c });
}

TEST_F(Selection, LObjetPrisEstReposeAvantUnEnregistrement)
{
    const auto c = Compo(1000, 1000);
    Mode(1);
    Presser(1000, 1000);
    Bouger(3000, 1000);
    // The held component is put back where the ghost is, at x 3000, and the pointer mode returns
    // to idle.
    E.ReposerEnCours();
    EXPECT_EQ(t->EtatSouris, 0);
    EXPECT_EQ(t->Doc.ListeComposants, ListeComposantsT { c });
    EXPECT_EQ(c->X, 3000);
    SansTrace("put back");

    // A pending move set too.
    Mode(0);
    c->Selected = true;
    t->MM_Deplacer_Click();
    Bouger(3500, 1500);
    // A pending move is dropped as well. The set returns to the document and the move list is
    // emptied.
    E.ReposerEnCours();
    EXPECT_EQ(t->EtatSouris, 8);
    EXPECT_EQ(t->Doc.ListeComposants, ListeComposantsT { c });
    EXPECT_TRUE(t->DeplacementComposants.empty());
}

TEST_F(Selection, LeTexteCuivreAttendLObjetPrisMemePendantUnClicSpecial)
{
    const auto c = Compo(1000, 1000);
    Mode(1);
    Presser(1000, 1000);
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) { f.PressEnter(); });
    reponses.push([](platform::Form& f) { f.PressEnter(); });
    // Both forms, the grid origin one and the refusal of the text, are answered with Enter.
    t->Menu_GrilleOrigine_Click();
    E.M_EditionTexteCU_Click();
    EXPECT_EQ(reponses.pending(), 0) << "refused with a message";
    // The text dialog never opens while an object is held, and the held component stays current.
    EXPECT_EQ(dialogue.montre, 0);
    EXPECT_EQ(t->CompoCourant, c) << "the picked component is not lost";
}

} // namespace
