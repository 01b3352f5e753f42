// Editing on the canvas, driven headless with synthetic presses and moves: placing
// components (one click, two for a stretchable type, turned before placing), drawing
// tracks, placing and turning copper texts, picking the grid origin, the ghosts that
// follow the pointer, and the undo record each change leaves.
#include "editor/edition_canevas.h"

#include "editor/texte_cuivre_dialogue.h"
#include "language/conversions.h"
#include "language/lng_module.h"
#include "tests/editor/edition_essai.h"

#include <QAction>
#include <array>
#include <functional>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Edition = EditionEssai;

// ---- The common head ----

TEST_F(Edition, LaPressionAccrocheALaGrilleEtAfficheLaPosition)
{
    // In mode 3 a left press starts a track. At 0.24 pixel per mil the press lands on (1447.2,
    // 412) mil. The grid has its origin at (400, 400) and a 50 mil pitch, so the nearest node is
    // (1450, 400). That is 1050 mil right of the origin, and 1050 x 0.0254 gives the 26.67 mm in
    // the label.
    Mode(3);
    // (1447.2, 412) on the board: node (1450, 400), 1050 mil right of the grid origin.
    E.ImagePCB_MouseDown(1, 0, 1447.2f * 0.24f, 412 * 0.24f);
    EXPECT_EQ(t->LabelPosition->text(), QStringLiteral(" 01050 *  00000 ( 026.67 x  000.00 mm)"));
    EXPECT_EQ(t->GuideV->X1(), 348); // 1450 x 0.24
    EXPECT_EQ(t->GuideV->X2(), 348);
    // 400 mil x 0.24 gives the 96 pixels of the horizontal guide.
    EXPECT_EQ(t->GuideH->Y1(), 96);
    EXPECT_EQ(t->GuideH->Y2(), 96);
    // One press gives the current track two nodes: the anchored start and the free end, which
    // later moves drag along.
    ASSERT_EQ(t->PisteCourante->Liste_Noeud.size(), 2u);
    EXPECT_EQ(t->PisteCourante->Liste_Noeud[0].X, 1450);
    EXPECT_EQ(t->PisteCourante->Liste_Noeud[0].Y, 400);
    // A move above the grid origin shows a negative offset.
    Bouger(400, 200);
    // -200 mil is -5.08 mm; the sign goes before the zero-padded digits in both fields.
    EXPECT_EQ(t->LabelPosition->text(), QStringLiteral(" 00000 * -00200 ( 000.00 x -005.08 mm)"));
}

TEST_F(Edition, UnNoeudHorsDes16BitsEstIgnore)
{
    Mode(3);
    t->Vue.CoefZoom = 0.02f; // 800 pixels are 40000 mil
    E.ImagePCB_MouseMove(0, 0, 100, 100); // 5000 mil
    const QString position = t->LabelPosition->text();
    // 5000 mil less the grid origin at 400 gives the 4600 shown.
    EXPECT_EQ(position.left(6), QStringLiteral(" 04600"));
    const int guide = t->GuideV->X1();
    // 40000 mil is past the 32767 that a signed 16-bit coordinate holds. The press must leave the
    // state, the track, the label and the guide as they were, and so must a move to the same
    // place.
    E.ImagePCB_MouseDown(1, 0, 800, 100);
    EXPECT_EQ(t->EtatSouris, 3) << "no track started";
    EXPECT_TRUE(t->PisteCourante->Liste_Noeud.empty());
    EXPECT_EQ(t->LabelPosition->text(), position);
    EXPECT_EQ(t->GuideV->X1(), guide);
    E.ImagePCB_MouseMove(0, 0, 800, 100);
    EXPECT_EQ(t->LabelPosition->text(), position);
    E.ImagePCB_MouseDown(1, 0, 600, 100); // 30000 mil: taken
    EXPECT_EQ(t->EtatSouris, 4);
    // 30000 mil fits in 16 bits, so this press starts the track there.
    EXPECT_EQ(t->PisteCourante->Liste_Noeud[0].X, 30000);
}

// ---- Placing components ----

TEST_F(Edition, UnComposantPoseEtSaReferenceNumerotee)
{
    // Picking a type that does not stretch puts mode 2 in state 7, one press per component. Face
    // index 1 is stored as Face 2, and the coefficient 1200 is copied as given.
    // DefinirModifie(false) clears the flag, so only the press can set it.
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("DIL 8")));
    EXPECT_EQ(t->EtatSouris, 7);
    t->MC_Ref->setText(QStringLiteral("U1"));
    t->MC_Valeur->setText(QStringLiteral("NE555"));
    t->MC_Angle->setText(QStringLiteral("90"));
    t->MC_Face->setCurrentIndex(1);
    t->MC_CoefPastADJ(1200);
    t->DefinirModifie(false);

    // The press places a component at the snapped point with every field's value and numbers the
    // reference field on, from U1 to U2. The undo record lists only this component, and a fresh
    // ghost replaces the one that was placed.
    Presser(1000, 1000);
    ASSERT_EQ(t->Doc.ListeComposants.size(), 1u);
    const auto c = t->Doc.ListeComposants[0];
    EXPECT_EQ(c->typec, t->TypeCompoCourant);
    EXPECT_EQ(c->X, 1000);
    EXPECT_EQ(c->Y, 1000);
    EXPECT_EQ(c->angle, 90);
    EXPECT_EQ(c->Face, 2);
    EXPECT_EQ(c->Ref, QStringLiteral("U1"));
    EXPECT_EQ(c->Valeur, QStringLiteral("NE555"));
    EXPECT_EQ(c->CoefPast, 1200);
    EXPECT_EQ(t->MC_Ref->text(), QStringLiteral("U2"));
    EXPECT_TRUE(t->Modifie());
    EXPECT_EQ(t->Undo.Liste_CompoNouveau, ListeComposantsT { c });
    EXPECT_NE(t->CompoCourant, c) << "a new ghost";
    EXPECT_EQ(t->EtatSouris, 7);

    // The second press uses U2 and moves the field on to U3. The undo record then holds only this
    // latest component.
    Presser(2000, 1500);
    ASSERT_EQ(t->Doc.ListeComposants.size(), 2u);
    EXPECT_EQ(t->Doc.ListeComposants[1]->Ref, QStringLiteral("U2"));
    EXPECT_EQ(t->Doc.ListeComposants[1]->X, 2000);
    EXPECT_EQ(t->MC_Ref->text(), QStringLiteral("U3"));
    // One level of undo: the last placement goes, then comes back.
    EXPECT_EQ(t->Undo.Liste_CompoNouveau.size(), 1u);
    t->M_EditionUndo_Click();
    EXPECT_EQ(t->Doc.ListeComposants, ListeComposantsT { c });
    t->M_EditionUndo_Click();
    EXPECT_EQ(t->Doc.ListeComposants.size(), 2u);
}

TEST_F(Edition, DeuxPressionsSansBougerPosentDeuxFoisLaMemeReference)
{
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("DIL 8")));
    t->MC_Ref->setText(QStringLiteral("IC9"));
    Presser(1000, 1000);
    // This raw press has no move before it. The test expects the second component to carry IC9
    // again, while the field still goes on twice, from IC9 to IC11.
    E.ImagePCB_MouseDown(1, 0, Px(1000), Px(1000));
    ASSERT_EQ(t->Doc.ListeComposants.size(), 2u);
    EXPECT_EQ(t->Doc.ListeComposants[1]->Ref, QStringLiteral("IC9"));
    EXPECT_EQ(t->Doc.ListeComposants[1]->X, 1000);
    EXPECT_EQ(t->MC_Ref->text(), QStringLiteral("IC11"));
}

TEST_F(Edition, SansNumerotationLaReferenceReste)
{
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("DIL 8")));
    // This click turns automatic numbering off. The reference then stays R1 after a placement.
    t->M_EditionNumAuto_Click();
    ASSERT_FALSE(t->M_EditionNumAuto->isChecked());
    t->MC_Ref->setText(QStringLiteral("R1"));
    Presser(1000, 1000);
    EXPECT_EQ(t->MC_Ref->text(), QStringLiteral("R1"));
    t->M_EditionNumAuto_Click();
    t->MC_Ref->clear();
    Presser(2000, 1000);
    // With numbering back on, an empty reference has no number to advance and stays empty.
    EXPECT_EQ(t->MC_Ref->text(), QString());
}

// One rotation case: the angle typed first, the shift value passed with a press of button 2, and
// the angle the field must show afterwards.
struct CasRotation {
    const char* avant;
    int16_t shift;
    const char* apres;
};

// The rotation test runs once for each CasRotation listed below.
class RotationAvantDePoser : public Edition, public ::testing::WithParamInterface<CasRotation> {};

TEST_P(RotationAvantDePoser, UnAutreBoutonTourneLeProchainComposant)
{
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("DIL 8")));
    t->MC_Angle->setText(QString::fromLatin1(GetParam().avant));
    Bouger(1000, 1000);
    // A press of button 2 turns the ghost instead of placing it. No component is added and the
    // state stays 7.
    E.ImagePCB_MouseDown(2, GetParam().shift, Px(1000), Px(1000));
    EXPECT_EQ(t->MC_Angle->text(), QString::fromLatin1(GetParam().apres));
    EXPECT_TRUE(t->Doc.ListeComposants.empty());
    EXPECT_EQ(t->EtatSouris, 7);
    // The ghost was redrawn at once with the new angle.
    EXPECT_EQ(t->CompoCourant->angle, ValAngle(t->MC_Angle->text()));
}

// Worked cases: shift 0 adds 90, and shift 1 takes 90 away, shown as 270 from 0. Shift 2 adds 45.
// Shifts 4 and 6 add 1, and shift 5 takes 1 away (0 gives 359). A sum wraps only when it passes
// 360: 270 + 90 stays 360, but 360 + 90 gives 90.
INSTANTIATE_TEST_SUITE_P(Cas, RotationAvantDePoser,
                         ::testing::Values(CasRotation { "0", 0, "90" }, CasRotation { "0", 1, "270" },
                                           CasRotation { "270", 0, "360" }, CasRotation { "0", 2, "45" },
                                           CasRotation { "0", 6, "1" }, CasRotation { "0", 5, "359" },
                                           CasRotation { "350", 4, "351" }, CasRotation { "360", 0, "90" }));

TEST_F(Edition, RotationPuisPoseAvecLAngleTourne)
{
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("DIL 8")));
    t->MC_Angle->setText(QStringLiteral("0"));
    Bouger(1000, 1000);
    E.ImagePCB_MouseDown(4, 1, Px(1000), Px(1000)); // middle button with Shift: -90
    // The left press then places the component with 0 - 90 = 270.
    E.ImagePCB_MouseDown(1, 0, Px(1000), Px(1000));
    ASSERT_EQ(t->Doc.ListeComposants.size(), 1u);
    EXPECT_EQ(t->Doc.ListeComposants[0]->angle, 270);
}

TEST_F(Edition, UnComposantEtirableEnDeuxPressions)
{
    Mode(2);
    const auto strap = ChoisirType(QStringLiteral("Strap"));
    ASSERT_TRUE(strap);
    ASSERT_TRUE(strap->Etirable);
    // A stretchable type waits in state 5 for its first end. The angle field is hidden in the
    // placing panel and Label5 is shown instead.
    EXPECT_EQ(t->EtatSouris, 5);
    EXPECT_FALSE(t->MC_Angle->isVisibleTo(t->OptionsMode[2]));
    EXPECT_TRUE(t->Label5->isVisibleTo(t->OptionsMode[2]));
    t->MC_Ref->setText(QStringLiteral("S1"));
    t->DefinirModifie(false);

    Bouger(1000, 1000);
    EXPECT_EQ(t->CompoCourant->X, 1000);
    EXPECT_EQ(t->CompoCourant->X2, 1000) << "both ends follow before the first press";
    E.ImagePCB_MouseDown(2, 0, Px(1000), Px(1000)); // another button: nothing
    EXPECT_EQ(t->EtatSouris, 5);
    // The left press fixes the first end and moves to state 6. Nothing is placed until the second
    // end.
    E.ImagePCB_MouseDown(1, 0, Px(1000), Px(1000));
    EXPECT_EQ(t->EtatSouris, 6);
    EXPECT_TRUE(t->Doc.ListeComposants.empty());
    // Now only the second end follows the pointer; the first stays on the press.
    Bouger(1600, 1200);
    EXPECT_EQ(t->CompoCourant->X, 1000);
    EXPECT_EQ(t->CompoCourant->Y, 1000);
    EXPECT_EQ(t->CompoCourant->X2, 1600);
    EXPECT_EQ(t->CompoCourant->Y2, 1200);
    E.ImagePCB_MouseDown(1, 0, Px(1600), Px(1200));

    ASSERT_EQ(t->Doc.ListeComposants.size(), 1u);
    const auto c = t->Doc.ListeComposants[0];
    EXPECT_EQ(c->typec, strap);
    EXPECT_EQ(c->X, 1000);
    EXPECT_EQ(c->Y, 1000);
    EXPECT_EQ(c->X2, 1600);
    EXPECT_EQ(c->Y2, 1200);
    // The centre is the midpoint of the two ends: (1000 + 1600) / 2 = 1300 and (1000 + 1200) / 2 =
    // 1100.
    EXPECT_EQ(c->CompCX, 1300);
    EXPECT_EQ(c->CompCY, 1100);
    EXPECT_EQ(c->Ref, QStringLiteral("S1"));
    EXPECT_EQ(t->MC_Ref->text(), QStringLiteral("S2"));
    // The state goes back to 5 and the reference advances, ready for the next strap.
    EXPECT_EQ(t->EtatSouris, 5);
    EXPECT_TRUE(t->Modifie());
    EXPECT_EQ(t->Undo.Liste_CompoNouveau, ListeComposantsT { c });
    // The next one is shown at once, collapsed on the press.
    EXPECT_FALSE(t->Vue.FantomeEfface);
    EXPECT_EQ(t->CompoCourant->X, 1600);
    EXPECT_EQ(t->CompoCourant->X2, 1600);
    EXPECT_EQ(t->CompoCourant->Y2, 1200);

    t->M_EditionUndo_Click();
    EXPECT_TRUE(t->Doc.ListeComposants.empty());
}

TEST_F(Edition, UnAutreBoutonEchangeLesExtremites)
{
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("Strap")));
    Presser(1000, 1000);
    Bouger(2000, 1000);
    // Button 2 in state 6 swaps the ends. The pointer's end becomes X (2000), the fixed end
    // becomes X2 (1000), and FantomeInverse is set.
    E.ImagePCB_MouseDown(2, 0, Px(2000), Px(1000));
    EXPECT_EQ(t->EtatSouris, 6);
    EXPECT_TRUE(t->FantomeInverse);
    EXPECT_EQ(t->CompoCourant->X, 2000);
    EXPECT_EQ(t->CompoCourant->X2, 1000);
    // The end under the pointer still follows it; the other stays.
    Bouger(2000, 1500);
    EXPECT_EQ(t->CompoCourant->X, 2000);
    EXPECT_EQ(t->CompoCourant->Y, 1500);
    EXPECT_EQ(t->CompoCourant->X2, 1000);
    EXPECT_EQ(t->CompoCourant->Y2, 1000);
    E.ImagePCB_MouseDown(1, 0, Px(2000), Px(1500));
    ASSERT_EQ(t->Doc.ListeComposants.size(), 1u);
    EXPECT_EQ(t->Doc.ListeComposants[0]->X, 2000);
    EXPECT_EQ(t->Doc.ListeComposants[0]->Y, 1500);
    EXPECT_EQ(t->Doc.ListeComposants[0]->X2, 1000);
    EXPECT_TRUE(t->FantomeInverse) << "kept for the next component";
}

TEST_F(Edition, DeuxExtremitesSurLeMemePointSontPosees)
{
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("Strap")));
    Presser(1000, 1000);
    // A second press on the first end's own point still places the strap, with zero length.
    Presser(1000, 1000);
    ASSERT_EQ(t->Doc.ListeComposants.size(), 1u);
    EXPECT_EQ(t->Doc.ListeComposants[0]->X2, 1000);
}

TEST_F(Edition, SansTypeChoisiLaPoseNeFaitRien)
{
    t->TypeCompoCourant.reset();
    t->ModeSouris = 2;
    const QImage avant = Image();
    // With no type chosen, each placing state (5, 6 and 7) gets a left press, a press of button 2
    // and a move. None of them may add a component, draw a ghost, change the picture or fill the
    // undo record.
    for (int32_t etat : { 5, 6, 7 }) {
        t->EtatSouris = etat;
        Presser(1000, 1000);
        Presser(1200, 1000, 2);
        Bouger(1500, 1500);
    }
    EXPECT_TRUE(t->Doc.ListeComposants.empty());
    EXPECT_TRUE(t->Vue.FantomeEfface) << "no ghost";
    EXPECT_EQ(Image(), avant);
    EXPECT_TRUE(t->Undo.EstVide());
}

TEST_F(Edition, SansAucunTypeChargeLeModePlacementAttend)
{
    // With no type loaded at all, and a selection rectangle under way in mode 0, the switch to
    // mode 2 still happens and waits in state 7. The presses that follow place nothing and draw
    // nothing.
    t->Catalogue.ListeTypesCompo.clear();
    t->TypeCompoCourant.reset();
    t->MC_ListeCateg->clear();
    t->MC_ListeID->clear();
    Mode(0);
    t->MM_SelectStyleRect->setChecked(true);
    t->EtatSouris = 10; // a rectangle under way
    t->RectSelX1 = t->RectSelY1 = 1000;
    Mode(2);
    EXPECT_EQ(t->ModeSouris, 2);
    EXPECT_EQ(t->EtatSouris, 7);
    const QImage avant = Image();
    Presser(1000, 1000);
    Presser(1000, 1000, 2);
    EXPECT_TRUE(t->Doc.ListeComposants.empty());
    EXPECT_EQ(Image(), avant);
}

// ---- Tracks ----

TEST_F(Edition, UnePisteDePlusieursNoeuds)
{
    Mode(3);
    // Track mode idles in state 3. Width 20 and face index 1 are set before the first press; the
    // face is stored as Face 2.
    EXPECT_EQ(t->EtatSouris, 3);
    t->MP_Largeur->setText(QStringLiteral("20"));
    t->MP_Face->setCurrentIndex(1);
    t->DefinirModifie(false);
    Presser(1000, 1000);             // A
    // The first press anchors node A and moves to state 4, the rubber band.
    EXPECT_EQ(t->EtatSouris, 4);
    Presser(2000, 1000);             // B
    t->MP_Largeur->setText(QStringLiteral("5")); // typed on the way: 9 mil for the whole track
    Bouger(2000, 2000);
    // The width typed while the track is under way applies to the whole track at the next move.
    EXPECT_EQ(t->PisteCourante->Largeur, 9);
    Presser(2000, 2000);             // C
    Bouger(3000, 2500);              // D
    EXPECT_TRUE(t->Doc.ListePistes.empty());
    // Button 2 ends the track. It adds the pointer's point D as the last node and files the track,
    // with all four nodes, in the document.
    E.ImagePCB_MouseDown(2, 0, Px(3000), Px(2500));

    ASSERT_EQ(t->Doc.ListePistes.size(), 1u);
    const auto p = t->Doc.ListePistes[0];
    const std::vector<Noeud> attendus = { { 1000, 1000 }, { 2000, 1000 }, { 2000, 2000 }, { 3000, 2500 } };
    EXPECT_EQ(p->Liste_Noeud, attendus);
    EXPECT_EQ(p->Largeur, 9);
    EXPECT_EQ(p->Face, 2);
    // The mode goes back to state 3 with a fresh, empty current track, so the next press starts a
    // new one.
    EXPECT_EQ(t->EtatSouris, 3);
    EXPECT_NE(t->PisteCourante, p);
    EXPECT_TRUE(t->PisteCourante->Liste_Noeud.empty());
    EXPECT_TRUE(t->Modifie());
    EXPECT_EQ(t->Undo.Liste_PisteNouveau, ListePistesT { p });
    t->M_EditionUndo_Click();
    EXPECT_TRUE(t->Doc.ListePistes.empty());
}

TEST_F(Edition, DeuxPressionsDUnAutreBoutonFontUnePisteDeDeuxNoeuds)
{
    Mode(3);
    t->MP_Largeur->setText(QStringLiteral("1500")); // 499 mil
    // The first press of button 2 starts the track and the second ends it at once. This gives two
    // equal nodes and a width brought down to 499.
    E.ImagePCB_MouseDown(2, 0, Px(1000), Px(1000));
    E.ImagePCB_MouseDown(2, 0, Px(1000), Px(1000));
    ASSERT_EQ(t->Doc.ListePistes.size(), 1u);
    const std::vector<Noeud> attendus = { { 1000, 1000 }, { 1000, 1000 } };
    EXPECT_EQ(t->Doc.ListePistes[0]->Liste_Noeud, attendus);
    EXPECT_EQ(t->Doc.ListePistes[0]->Largeur, 499);
}

// ---- Copper texts ----

TEST_F(Edition, UnTexteCuivrePlaceEtTourne)
{
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("DIL 8")));
    // The mode's own state is kept, to check that the text command saves it and gives it back.
    const int32_t etat = t->EtatSouris;
    dialogue.modele.Face = 3;
    dialogue.modele.Lien = 8;
    t->DefinirModifie(false);
    // The command shows the dialog once with nothing prepared. It arms the special click in state
    // 2, saves the mode's state in EtatSourisSauve, and shows the text panel. Face 3 appears there
    // as index 2.
    E.M_EditionTexteCU_Click();
    EXPECT_EQ(dialogue.montre, 1);
    EXPECT_FALSE(dialogue.prepare.has_value()) << "a new text starts from the dialog's last choices";
    EXPECT_TRUE(t->ClicSpecial);
    EXPECT_EQ(t->EtatSouris, 2);
    EXPECT_EQ(t->EtatSourisSauve, etat);
    EXPECT_TRUE(t->OptionsModeTxtCu->isVisibleTo(t.get()));
    EXPECT_EQ(t->MT_Face->currentIndex(), 2);
    EXPECT_TRUE(t->TexteCuivreCourant->FTransparent);

    t->MT_Angle->setText(QStringLiteral("0"));
    Bouger(1500, 1500);
    E.ImagePCB_MouseDown(2, 1, Px(1500), Px(1500)); // Shift: -90, kept with its sign
    EXPECT_EQ(t->MT_Angle->text(), QStringLiteral("-90"));
    EXPECT_EQ(t->TexteCuivreCourant->angle, -90);
    EXPECT_TRUE(t->ClicSpecial) << "turning leaves the pick pending";
    t->MT_Angle->setText(QStringLiteral("350"));
    E.ImagePCB_MouseDown(2, 0, Px(1500), Px(1500));
    // 350 + 90 = 440 wraps to 80. Turning places nothing yet.
    EXPECT_EQ(t->MT_Angle->text(), QStringLiteral("80"));
    EXPECT_TRUE(t->Doc.ListeTextesCuivre.empty());

    // The left press places the text at the snapped point with the panel's angle and the dialog's
    // face and transparency. The saved state comes back, the panel hides, and the undo record
    // lists only the new text.
    Presser(1600, 1700);
    ASSERT_EQ(t->Doc.ListeTextesCuivre.size(), 1u);
    const auto tx = t->Doc.ListeTextesCuivre[0];
    EXPECT_EQ(tx->X, 1600);
    EXPECT_EQ(tx->Y, 1700);
    EXPECT_EQ(tx->angle, 80);
    EXPECT_EQ(tx->Face, 3);
    EXPECT_EQ(tx->Valeur, QStringLiteral("TAVRIN"));
    EXPECT_TRUE(tx->FTransparent);
    EXPECT_FALSE(tx->Selected);
    EXPECT_FALSE(t->ClicSpecial);
    EXPECT_EQ(t->EtatSouris, etat) << "the mode's own state comes back";
    EXPECT_FALSE(t->OptionsModeTxtCu->isVisibleTo(t.get()));
    EXPECT_NE(t->TexteCuivreCourant, tx);
    EXPECT_TRUE(t->Modifie());
    EXPECT_EQ(t->Undo.Liste_TexteNouveau, ListeTextesCuivreT { tx });
    EXPECT_TRUE(t->Doc.ListeComposants.empty()) << "the press went to the text, not to the mode";
    t->M_EditionUndo_Click();
    EXPECT_TRUE(t->Doc.ListeTextesCuivre.empty());
}

TEST_F(Edition, UnTexteAnnuleDansLeDialogueNArmeRien)
{
    Mode(3);
    // A dialog that is not confirmed arms nothing: the state stays 3 and the text panel stays
    // hidden.
    dialogue.confirmer = false;
    E.M_EditionTexteCU_Click();
    EXPECT_FALSE(t->ClicSpecial);
    EXPECT_EQ(t->EtatSouris, 3);
    EXPECT_FALSE(t->OptionsModeTxtCu->isVisibleTo(t.get()));
}

TEST_F(Edition, EditerUnTexteCuivre)
{
    TexteCuivre texte;
    texte.X = 1234;
    texte.angle = 45;
    texte.Valeur = QStringLiteral("old");
    texte.Lien = 8;
    dialogue.modele.Lien = 5;
    dialogue.modele.Valeur = QStringLiteral("new");
    dialogue.modele.Face = 2;
    t->DefinirModifie(false);
    // The dialog is prepared with the text's current values. On confirm, link, value and face are
    // copied back, while position and angle are kept, and the document is marked modified.
    EXPECT_TRUE(E.EditeTexteCuivre(texte));
    ASSERT_TRUE(dialogue.prepare.has_value());
    EXPECT_EQ(dialogue.prepare->Valeur, QStringLiteral("old"));
    EXPECT_EQ(texte.Lien, 5);
    EXPECT_EQ(texte.Valeur, QStringLiteral("new"));
    EXPECT_EQ(texte.Face, 2);
    EXPECT_EQ(texte.X, 1234);
    EXPECT_EQ(texte.angle, 45);
    EXPECT_TRUE(t->Modifie());

    dialogue.confirmer = false;
    dialogue.modele.Lien = 1;
    t->DefinirModifie(false);
    // A cancelled dialog returns false and leaves both the text and the modified flag as they
    // were.
    EXPECT_FALSE(E.EditeTexteCuivre(texte));
    EXPECT_EQ(texte.Lien, 5);
    EXPECT_FALSE(t->Modifie());
}

TEST_F(Edition, LeTexteRetourneSeDessineCommeParLaPlanche)
{
    // Texts that read mirrored go through a flip of the whole picture when drawn for good.
    // They lie apart: where texts overlap, a full repaint draws the mirrored ones first.
    t->Menu_LayersTexteNoSplit->setChecked(false);
    Mode(3);
    // For each face in turn, the command arms a text and a move draws its ghost. A press places it
    // at 1500, 2000 and 2500 mil on both axes, so no two texts overlap.
    for (int16_t face : { int16_t(1), int16_t(2), int16_t(3) }) {
        dialogue.modele.Face = face;
        E.M_EditionTexteCU_Click();
        Bouger(1000 + 500 * face, 1000 + 500 * face);
        Presser(1000 + 500 * face, 1000 + 500 * face);
    }
    ASSERT_EQ(t->Doc.ListeTextesCuivre.size(), 3u);
    EXPECT_TRUE(CommeUnDessComplet());
}

TEST_F(Edition, UnSecondTexteRemplaceLeTexteEnAttente)
{
    Mode(3);
    const QImage vide = ImageApresDess();
    E.M_EditionTexteCU_Click();
    Bouger(1500, 1500);
    // A second command while a text waits erases the first ghost. The saved state is still the
    // mode's 3, not the special click's 2.
    E.M_EditionTexteCU_Click();
    EXPECT_EQ(Image(), vide) << "the first text's ghost is gone";
    EXPECT_EQ(t->EtatSourisSauve, 3) << "the mode's state is still the one kept";
    Presser(2000, 2000);
    EXPECT_EQ(t->Doc.ListeTextesCuivre.size(), 1u);
    EXPECT_EQ(t->EtatSouris, 3);
    EXPECT_FALSE(t->ClicSpecial);
}

TEST_F(Edition, UnTexteAttendQueLObjetPrisSoitPose)
{
    Mode(1);
    // State 13 stands for an object held by the pointer. The text command only shows the message
    // "Mess", without opening the dialog or arming a click.
    t->EtatSouris = 13; // a track node is being moved
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) { f.PressEnter(); });
    E.M_EditionTexteCU_Click();
    EXPECT_EQ(reponses.shown(), QStringList { QStringLiteral("Mess") });
    EXPECT_EQ(dialogue.montre, 0);
    EXPECT_FALSE(t->ClicSpecial);
    EXPECT_EQ(t->EtatSouris, 13);
}

TEST_F(Edition, UnTexteEnPlacementDePisteEffaceLaPisteElastique)
{
    Mode(3);
    const QImage vide = ImageApresDess();
    Presser(1000, 1000);
    Bouger(2000, 1000);
    // The command erases the rubber band drawn from the anchored node to 2000.
    E.M_EditionTexteCU_Click();
    EXPECT_EQ(Image(), vide);
    Bouger(1500, 2000);
    Presser(1500, 2000);
    // The track goes on from where it was, its rubber band drawn again at the next move.
    EXPECT_EQ(t->EtatSouris, 4);
    const QImage avecTexte = ImageApresDess();
    Bouger(2500, 1000);
    // Button 2 ends the track at 2500. The last node is the pointer's point, and the picture
    // matches the board's own drawing again.
    E.ImagePCB_MouseDown(2, 0, Px(2500), Px(1000));
    ASSERT_EQ(t->Doc.ListePistes.size(), 1u);
    EXPECT_EQ(t->Doc.ListePistes[0]->Liste_Noeud.back().X, 2500);
    EXPECT_TRUE(CommeUnDessComplet());
    EXPECT_NE(Image(), avecTexte);
}

// ---- The grid-origin pick ----

TEST_F(Edition, LOrigineDeLaGrilleChoisieSurLaPlanche)
{
    Mode(3);
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) { f.PressEnter(); });
    // The grid-origin command shows a message, answered by Enter, then arms the special click in
    // state 1.
    t->Menu_GrilleOrigine_Click();
    EXPECT_TRUE(t->ClicSpecial);
    EXPECT_EQ(t->EtatSouris, 1);
    Bouger(1000, 1000);
    EXPECT_TRUE(t->PisteCourante->Liste_Noeud.empty()) << "moves only show the position";
    // A node of the old grid (50 mil from 400), whatever the button.
    E.ImagePCB_MouseDown(2, 0, 1447.2f * 0.24f, 1012 * 0.24f);
    // 1447.2 snaps to 1450 and 1012 to 1000 on the old grid, and these become the new origin. The
    // pick ends the special click and gives state 3 back.
    EXPECT_EQ(t->Vue.OrigineGrilleX, 1450);
    EXPECT_EQ(t->Vue.OrigineGrilleY, 1000);
    EXPECT_FALSE(t->ClicSpecial);
    EXPECT_EQ(t->EtatSouris, 3);
    EXPECT_TRUE(t->PisteCourante->Liste_Noeud.empty()) << "the press started no track";
    // The next press snaps on the new grid.
    Presser(1480, 1024);
    // On the new grid, 1480 snaps to 1450 + 50 = 1500 and 1024 to 1000. The label then reads 50
    // mil from the new origin.
    EXPECT_EQ(t->PisteCourante->Liste_Noeud[0].X, 1500);
    EXPECT_EQ(t->PisteCourante->Liste_Noeud[0].Y, 1000);
    EXPECT_EQ(t->LabelPosition->text().left(6), QStringLiteral(" 00050"));
}

// ---- Coefficient fields ----

TEST_F(Edition, LeChampDuCoefficientOuvreLeDialogue)
{
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) {
        f.Click(QStringLiteral("ButP1000"));
        f.Click(QStringLiteral("ButP100"));
        f.Click(QStringLiteral("ButM1"));
        f.Click(QStringLiteral("BoutonOK"));
    });
    reponses.push([](platform::Form& f) {
        f.Click(QStringLiteral("ButP1000"));
        f.Click(QStringLiteral("BoutonAnnuler"));
    });
    t->MC_CoefPastADJ(1000);
    // The first dialog steps 1000 by +1000, +100 and -1 to 2099, which the field shows in tenths
    // of a percent as 209.9%.
    E.MC_CoefPast_MouseUp(2, 0, 3, 3); // any button
    EXPECT_EQ(t->MC_CoefPast->property("Tag").toString(), QStringLiteral("2099"));
    EXPECT_EQ(t->MC_CoefPast->text(), QStringLiteral("209.9%"));
    t->MR_CoefPastADJ(500);
    // The second dialog is cancelled after a step, so the field keeps 500. Both scripted answers
    // must have been used.
    E.MR_CoefPast_MouseUp(1, 0, 3, 3);
    EXPECT_EQ(t->MR_CoefPast->property("Tag").toString(), QStringLiteral("500"));
    EXPECT_EQ(reponses.pending(), 0);
}

// ---- The window's wiring ----

TEST_F(Edition, LeCanevasSuitLesSignauxDeLaSouris)
{
    Mode(3);
    // 240 pixels at 0.24 pixel per mil are 1000 mil, which is 600 right of the origin at 400.
    emit t->ImagePCB->mouseMoved(0, 0, 240, 240);
    EXPECT_EQ(t->LabelPosition->text().left(6), QStringLiteral(" 00600"));
    emit t->ImagePCB->mousePressed(1, 0, 240, 240);
    EXPECT_EQ(t->EtatSouris, 4);
    emit t->ImagePCB->mouseMoved(1, 0, 480, 240);
    EXPECT_EQ(t->PisteCourante->Liste_Noeud.back().X, 2000);
    // A press of button 2 through the signal ends the track as a direct call would.
    emit t->ImagePCB->mousePressed(2, 0, 480, 240);
    EXPECT_EQ(t->Doc.ListePistes.size(), 1u);
    // Tracking is on, so moves arrive even while no button is held.
    EXPECT_TRUE(t->ImagePCB->hasMouseTracking());
}

TEST_F(Edition, LaCommandeTexteCuivreDuMenuDemandeUnDialogue)
{
    auto* action = qobject_cast<QAction*>(t->Control(QStringLiteral("M_EditionTexteCU")));
    ASSERT_TRUE(action);
    EXPECT_TRUE(action->isEnabled());
    // Clicking the action by its name reaches the same handler, which shows the dialog and arms
    // the click.
    t->Click(QStringLiteral("M_EditionTexteCU"));
    EXPECT_EQ(dialogue.montre, 1);
    EXPECT_TRUE(t->ClicSpecial);
    t->DefinirDialogueTexte(nullptr);
    // With the dialog set to nullptr the action is disabled, and a direct call shows nothing: the
    // count stays 1.
    EXPECT_FALSE(action->isEnabled());
    t->M_EditionTexteCU_Click();
    EXPECT_EQ(dialogue.montre, 1);
}

TEST_F(Edition, RelacherLaSourisSurLeCoefficientOuvreLeDialogue)
{
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) {
        f.Click(QStringLiteral("ButP100"));
        f.Click(QStringLiteral("ButP100"));
        f.Click(QStringLiteral("ButP100"));
        f.Click(QStringLiteral("ButP100"));
        f.Click(QStringLiteral("ButP100"));
        f.Click(QStringLiteral("BoutonOK"));
    });
    t->MC_CoefPastADJ(1000);
    // A real right-button release is sent to the field, so the event goes through the widget's own
    // wiring.
    QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(4, 4), QPointF(4, 4), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(t->MC_CoefPast, &relache);
    EXPECT_EQ(reponses.shown(), QStringList { QStringLiteral("ChoixCoefPast") });
    // Five steps of +100 take 1000 to 1500, shown as 150.0%. The next component placed takes 1500
    // as its coefficient.
    EXPECT_EQ(t->MC_CoefPast->property("Tag").toString(), QStringLiteral("1500"));
    EXPECT_EQ(t->MC_CoefPast->text(), QStringLiteral("150.0%"));
    // The next component takes it.
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("DIL 8")));
    Presser(1000, 1000);
    ASSERT_EQ(t->Doc.ListeComposants.size(), 1u);
    EXPECT_EQ(t->Doc.ListeComposants[0]->CoefPast, 1500);
}

TEST_F(Edition, ChangerDeModeAbandonneLeTexteEnAttente)
{
    Mode(3);
    const QImage vide = ImageApresDess();
    E.M_EditionTexteCU_Click();
    Bouger(1500, 1500);
    Mode(2);
    EXPECT_FALSE(t->ClicSpecial);
    EXPECT_EQ(t->ModeSouris, 2);
    // The change of mode drops the waiting text. The placing state is then 5 or 7, depending on
    // whether the type stretches.
    EXPECT_TRUE(t->EtatSouris == 5 || t->EtatSouris == 7);
    EXPECT_FALSE(t->OptionsModeTxtCu->isVisibleTo(t.get()));
    EXPECT_EQ(Image(), vide);
    Presser(2000, 2000);
    EXPECT_TRUE(t->Doc.ListeTextesCuivre.empty());
}

// The copper-text panel lies where the mode panels do: while a text waits for its place it
// is the only panel shown, and the mode's panel comes back when the text is placed or
// given up.
class UnSeulPanneau : public EditionEssai, public ::testing::WithParamInterface<int16_t> {
protected:
    // Which panels are shown: the four modes' panels, then the copper-text panel.
    std::array<bool, 5> Montres() const
    {
        // Each panel counts as shown when it is not hidden itself. The order is the same as the
        // index that Seul takes: modes 0 to 3, then 4 for the copper-text panel.
        return { !t->OptionsMode[0]->isHidden(), !t->OptionsMode[1]->isHidden(), !t->OptionsMode[2]->isHidden(),
                 !t->OptionsMode[3]->isHidden(), !t->OptionsModeTxtCu->isHidden() };
    }
    // An array with only entry i set. i must be 0 to 4.
    static std::array<bool, 5> Seul(int i)
    {
        std::array<bool, 5> a {};
        a[size_t(i)] = true;
        return a;
    }
    void ModeAvecType(int16_t m)
    {
        Mode(m);
        // In mode 2 the DIL 8 type is chosen too, as in the other placing tests.
        if (m == 2) {
            ASSERT_TRUE(ChoisirType(QStringLiteral("DIL 8")));
        }
    }
};

TEST_P(UnSeulPanneau, LePanneauDuTexteCuivreRemplaceCeluiDuMode)
{
    const int16_t mode = GetParam();
    ModeAvecType(mode);
    EXPECT_EQ(Montres(), Seul(mode));

    // Once the command is armed, the text panel alone is shown, and the mode's panel is also
    // disabled.
    E.M_EditionTexteCU_Click();
    EXPECT_EQ(Montres(), Seul(4));
    EXPECT_FALSE(t->OptionsMode[size_t(mode)]->isEnabled()) << "no field of a hidden panel takes the keys";
    EXPECT_TRUE(t->OptionsModeTxtCu->isEnabled());
    Presser(1500, 1500); // placed
    ASSERT_EQ(t->Doc.ListeTextesCuivre.size(), 1u);
    EXPECT_EQ(Montres(), Seul(mode));
    EXPECT_TRUE(t->OptionsMode[size_t(mode)]->isEnabled());

    // Given up by the grid-origin pick, then by a change of mode.
    E.M_EditionTexteCU_Click();
    {
        platform::ScriptedAnswers reponses;
        reponses.push([](platform::Form& f) { f.PressEnter(); });
        // The grid-origin pick gives up the waiting text, and the mode's panel comes back at once.
        // The press below sets the origin.
        t->Menu_GrilleOrigine_Click();
    }
    EXPECT_EQ(Montres(), Seul(mode));
    Presser(1000, 1000); // the origin
    E.M_EditionTexteCU_Click();
    EXPECT_EQ(Montres(), Seul(4));
    // The next mode wraps round, so mode 3 is followed by 0.
    const int16_t autre = int16_t((mode + 1) % 4);
    ModeAvecType(autre);
    EXPECT_EQ(Montres(), Seul(autre));
}

// The panel test runs once for each of the four modes.
INSTANTIATE_TEST_SUITE_P(Modes, UnSeulPanneau, ::testing::Values(int16_t(0), int16_t(1), int16_t(2), int16_t(3)));

TEST_F(Edition, QuitterLeModePisteEffaceLElastiqueEtLaPisteReprendEnsuite)
{
    Mode(3);
    const QImage vide = ImageApresDess();
    Presser(1000, 1000);
    Bouger(2000, 1000);
    // Leaving track mode erases the rubber band, and moves in mode 0 draw nothing of it.
    Mode(0);
    EXPECT_EQ(Image(), vide);
    Bouger(2500, 2500);
    EXPECT_EQ(Image(), vide);
    // Back to tracks: the unfinished track goes on from where it was.
    Mode(3);
    // Back in mode 3, the unfinished track goes on. The press adds node 3000 after 1000 and 2000,
    // and button 2 ends it at (3000, 2000).
    Presser(3000, 1000);
    Bouger(3000, 2000);
    E.ImagePCB_MouseDown(2, 0, Px(3000), Px(2000));
    ASSERT_EQ(t->Doc.ListePistes.size(), 1u);
    const std::vector<Noeud> attendus = { { 1000, 1000 }, { 2000, 1000 }, { 3000, 1000 }, { 3000, 2000 } };
    EXPECT_EQ(t->Doc.ListePistes[0]->Liste_Noeud, attendus);
}

TEST_F(Edition, QuitterLeRectangleDeSelectionLEfface)
{
    Mode(0);
    const QImage vide = ImageApresDess();
    t->EtatSouris = 10;
    t->RectSelX1 = t->RectSelY1 = 1000;
    Bouger(2000, 2000);
    EXPECT_NE(Image(), vide);
    // Entering a mode again erases the rectangle drawn in state 10 and leaves that state.
    Mode(0);
    EXPECT_EQ(Image(), vide);
    EXPECT_NE(t->EtatSouris, 10);
}

TEST_F(Edition, UnChangementRefusePendantUnClicSpecialLeGarde)
{
    Mode(1);
    // State 13 stands for a node being moved.
    t->EtatSouris = 13; // a node is being moved
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) { f.PressEnter(); });
    reponses.push([](platform::Form& f) { f.PressEnter(); });
    t->Menu_GrilleOrigine_Click();
    EXPECT_EQ(t->EtatSouris, 1);
    Mode(3);
    // Two messages are expected: one from the grid-origin command and one from the refused change
    // of mode. Mode 1 and the armed pick stay, with 13 still saved.
    EXPECT_EQ(reponses.shown(), (QStringList { QStringLiteral("Mess"), QStringLiteral("Mess") }));
    EXPECT_EQ(t->ModeSouris, 1);
    EXPECT_TRUE(t->ClicSpecial);
    EXPECT_EQ(t->EtatSouris, 1);
    EXPECT_EQ(t->EtatSourisSauve, 13);
}

TEST_F(Edition, LOrigineDeLaGrilleRemplaceLeTexteEnAttente)
{
    Mode(3);
    const QImage vide = ImageApresDess();
    E.M_EditionTexteCU_Click();
    Bouger(1500, 1500);
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) { f.PressEnter(); });
    // The grid-origin command erases the text's ghost and hides its panel. It saves the mode's 3
    // and not the text's 2.
    t->Menu_GrilleOrigine_Click();
    EXPECT_EQ(Image(), vide);
    EXPECT_EQ(t->EtatSouris, 1);
    EXPECT_EQ(t->EtatSourisSauve, 3);
    EXPECT_FALSE(t->OptionsModeTxtCu->isVisibleTo(t.get()));
    // The press only sets the origin: no text is placed and the mode's state comes back.
    Presser(1000, 1000);
    EXPECT_EQ(t->EtatSouris, 3);
    EXPECT_FALSE(t->ClicSpecial);
    EXPECT_TRUE(t->Doc.ListeTextesCuivre.empty());
}

// ---- Ghosts ----

TEST_F(Edition, LeFantomeDuComposantSuitLePointeurSansTraces)
{
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("DIL 8")));
    const QImage vide = ImageApresDess();
    Bouger(1000, 1000);
    const QImage en1000 = Image();
    EXPECT_NE(en1000, vide);
    Bouger(3000, 2000);
    Bouger(2000, 1000);
    Bouger(1000, 1000);
    // Moving away and back gives the same picture, so each move has erased the ghost it drew
    // before.
    EXPECT_EQ(Image(), en1000) << "the same ghost at the same place, nothing else";
    E.EffacerFantome();
    // Erasing the ghost gives back the repainted board and sets FantomeEfface.
    EXPECT_EQ(Image(), vide);
    EXPECT_TRUE(t->Vue.FantomeEfface);
}

TEST_F(Edition, UnComposantPoseEstDessineCommeParLaPlanche)
{
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("DIL 8")));
    t->MC_Ref->setText(QStringLiteral("U1"));
    Bouger(3000, 3000);
    Presser(1000, 1000);
    Bouger(2500, 1500);
    // Button 2 turns the next component before the last press places it.
    Presser(2500, 1500, 2); // turned
    Presser(2500, 1500);
    Bouger(4000, 3000);
    E.EffacerFantome();
    const QImage apres = Image();
    EXPECT_EQ(apres, ImageApresDess()) << "what the editing left equals a full repaint";
}

TEST_F(Edition, LeComposantEtirableNeLaissePasDeTrace)
{
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("Strap")));
    const QImage vide = ImageApresDess();
    Presser(1000, 1000);
    Bouger(1500, 1000);
    Bouger(1500, 1400);
    Presser(1500, 1400, 2); // swapped
    Bouger(1800, 1800);
    E.EffacerFantome();
    // In both phases of a strap, with the ends swapped between them, erasing the ghost leaves the
    // board as it was.
    EXPECT_EQ(Image(), vide);
    Presser(1800, 1800);
    Bouger(2500, 2500);
    E.EffacerFantome();
    EXPECT_TRUE(CommeUnDessComplet());
}

TEST_F(Edition, LaPisteElastiqueNeLaissePasDeTrace)
{
    Mode(3);
    const QImage vide = ImageApresDess();
    Presser(1000, 1000);
    Bouger(1500, 1200);
    Presser(2000, 1000);
    Bouger(2600, 1800);
    Bouger(2000, 2000);
    Presser(2000, 2000);
    Bouger(1200, 2400);
    E.EffacerFantome();
    // Erasing the rubber band of a track that is not yet filed gives back the empty board.
    EXPECT_EQ(Image(), vide);
    Bouger(1300, 2500);
    E.ImagePCB_MouseDown(2, 0, Px(1300), Px(2500));
    EXPECT_TRUE(CommeUnDessComplet());
    // The next track starts clean.
    Presser(3000, 3000);
    Bouger(3500, 3000);
    E.EffacerFantome();
    EXPECT_TRUE(CommeUnDessComplet());
}

// A width or a face changed in the panel while the rubber track shows: the next move erases
// the track as it was drawn, then draws it with the new setting.
TEST_F(Edition, ChangerLaPisteElastiqueNeLaissePasDeTrace)
{
    // Each change has a name for SCOPED_TRACE, so a failure shows which one was being tried.
    const std::pair<const char*, std::function<void()>> changements[] = {
        {"width", [this] { t->MP_Largeur->setText(QStringLiteral("90")); }},
        {"face", [this] { t->MP_Face->setCurrentIndex(1); }}};
    for (const auto& [nom, changer] : changements) {
        SCOPED_TRACE(nom);
        Mode(3);
        t->MP_Largeur->setText(QStringLiteral("30"));
        t->MP_Face->setCurrentIndex(0);
        const QImage vide = ImageApresDess();
        Presser(1000, 1000);
        Bouger(1500, 1200);
        changer();
        Bouger(1800, 1400);
        E.EffacerFantome();
        EXPECT_EQ(Image(), vide);
        // Button 2 ends the track, so the next round starts a fresh one after Mode(3).
        E.ImagePCB_MouseDown(2, 0, Px(1800), Px(1400));
    }
}

TEST_F(Edition, LeTexteCuivreEnCoursNeLaissePasDeTrace)
{
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("DIL 8")));
    Bouger(800, 800); // a component ghost: the command removes it
    const QImage vide = ImageApresDess();
    Bouger(800, 800);
    // The text command removes the component ghost, so the picture is the repainted board again.
    E.M_EditionTexteCU_Click();
    EXPECT_EQ(Image(), vide);
    Bouger(1500, 1500);
    EXPECT_NE(Image(), vide);
    // Button 2 turns the text's ghost, and the move redraws it with the new angle before the press
    // places it.
    Presser(1500, 1500, 2);
    Bouger(2500, 1500);
    Presser(2000, 2000);
    Bouger(2500, 1500); // back to the component ghost
    E.EffacerFantome();
    EXPECT_TRUE(CommeUnDessComplet());
}

TEST_F(Edition, UnDeplacementDuPointeurNeRedessinePasLaPlanche)
{
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("DIL 8")));
    // A mark far from the ghost: a full repaint would cover it.
    t->ImagePCB->surface().DrawMode = platform::DrawModeCopyPen;
    // The mark is copied as given, away from the path of the ghost.
    t->ImagePCB->surface().PSet(700, 550, 0x123456);
    for (int i = 0; i < 20; ++i)
        Bouger(400 + 100 * i, 400 + 50 * i);
    // The mark survives twenty moves, so the moves only redraw the ghost; the ghost is still
    // shown.
    EXPECT_EQ(t->ImagePCB->surface().Point(700, 550), 0x123456);
    EXPECT_FALSE(t->Vue.FantomeEfface);
}

TEST_F(Edition, ApresUnRedessinLeFantomeReparaitUneSeuleFois)
{
    Mode(3);
    Presser(1000, 1000);
    Bouger(2000, 1500);
    // Dess repaints the board, and the test expects the picture to come out without the ghost.
    t->Dess(); // scrolling or zooming
    const QImage sans = Image();
    // A move to the same point draws the ghost once. Erasing it returns exactly the repainted
    // picture, with no ghost left behind.
    Bouger(2000, 1500);
    const QImage avec = Image();
    EXPECT_NE(avec, sans);
    E.EffacerFantome();
    EXPECT_EQ(Image(), sans);
}

TEST_F(Edition, LeRectangleDeSelectionSuitLePointeur)
{
    Mode(0);
    const QImage vide = ImageApresDess();
    t->EtatSouris = 10;
    t->RectSelX1 = 1000;
    t->RectSelY1 = 1000;
    Bouger(2000, 1500);
    EXPECT_EQ(t->RectSelX2, 2000);
    EXPECT_EQ(t->RectSelY2, 1500);
    EXPECT_NE(Image(), vide);
    Bouger(1500, 2500);
    // The previous corner is kept so that the old outline can be erased before the new one is
    // drawn.
    EXPECT_EQ(t->RectSelX2Prec, 2000);
    EXPECT_EQ(t->RectSelY2Prec, 1500);
    EXPECT_EQ(t->RectSelY2, 2500);
    E.EffacerFantome();
    EXPECT_EQ(Image(), vide);
}

TEST_F(Edition, LEnsembleColleSuitLePointeur)
{
    Mode(0);
    const QImage vide = ImageApresDess();
    auto p = std::make_shared<Piste>();
    p->AddNoeud(1000, 1000);
    p->AddNoeud(1500, 1000);
    t->PressePapierPistes = { p };
    auto tx = std::make_shared<TexteCuivre>();
    tx->X = 1200;
    tx->Y = 1300;
    tx->Valeur = QStringLiteral("X");
    t->PressePapierTextes = { tx };
    t->RefFantomeX = 1000;
    t->RefFantomeY = 1000;
    t->EtatSouris = 11;
    // The reference goes from (1000, 1000) to (1100, 1200), a shift of (100, 200). Node 0 goes to
    // X 1100, node 1 to Y 1200, and the text goes from (1200, 1300) to (1300, 1500).
    Bouger(1100, 1200);
    EXPECT_EQ(p->Liste_Noeud[0].X, 1100);
    EXPECT_EQ(p->Liste_Noeud[1].Y, 1200);
    EXPECT_EQ(tx->X, 1300);
    EXPECT_EQ(tx->Y, 1500);
    EXPECT_EQ(t->RefFantomeX, 1100);
    Bouger(2000, 2000);
    // The second shift is (900, 800): node 0 goes to X 2000 and the text to Y 2300.
    EXPECT_EQ(p->Liste_Noeud[0].X, 2000);
    EXPECT_EQ(tx->Y, 2300);
    E.EffacerFantome();
    EXPECT_EQ(Image(), vide);

    // A set that would leave 16 bits stays whole where it is.
    t->RefFantomeX = -32000;
    // From -32000 to 2000 is a shift of 34000. It would take node 0 to 36000, past 32767, so no
    // node moves and the reference stays where it was.
    Bouger(2000, 2000);
    EXPECT_EQ(p->Liste_Noeud[0].X, 2000);
    EXPECT_EQ(p->Liste_Noeud[1].X, 2500);
    EXPECT_EQ(t->RefFantomeX, -32000);
    E.EffacerFantome();
    EXPECT_EQ(Image(), vide);
}

} // namespace
