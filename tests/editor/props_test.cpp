// The track and component property dialog, driven through the main window's Shift-click
// in the pointer mode: which object's dialog opens, live edits of the object in place with
// the values of every way of cancelling put back, the coefficient block, the undo record
// and the canvas left as a full repaint would.
#include "editor/props.h"

#include "language/lng_module.h"
#include "tests/editor/edition_essai.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <functional>

namespace {

// This cast is valid only for the Props dialog; ShiftClic asserts the form's name before calling
// it.
Props& D(platform::Form& f) { return static_cast<Props&>(f); }

class ProprietesEssai : public EditionEssai {
protected:
    // Sets the edit mode used by every Shift-click here and clears the modified flag, so each test
    // can check whether the dialog set it.
    ProprietesEssai()
    {
        Mode(1);
        t->DefinirModifie(false);
    }
    // Linear search of the catalogue by ID; returns nullptr when no type matches.
    std::shared_ptr<TypeCompo> Type(const QString& id)
    {
        for (const auto& ty : t->Catalogue.ListeTypesCompo)
            if (ty->ID == id)
                return ty;
        return nullptr;
    }
    // Both corner pairs are set to one point before CalcCentreAngle. Ref U1 and Valeur NE555 are
    // the opening values that the cancel tests expect back.
    std::shared_ptr<Composant> Compo(int16_t x, int16_t y)
    {
        auto c = std::make_shared<Composant>();
        c->typec = Type(QStringLiteral("DIL 8"));
        c->X = c->X2 = x;
        c->Y = c->Y2 = y;
        c->Ref = QStringLiteral("U1");
        c->Valeur = QStringLiteral("NE555");
        c->CalcCentreAngle();
        t->Doc.ListeComposants.push_back(c);
        return c;
    }
    // A horizontal track from (2000,2000) to (3000,2000); the clicks at x = 2500 land on its
    // middle.
    std::shared_ptr<Piste> UnePiste(int16_t largeur = 50)
    {
        auto p = std::make_shared<Piste>();
        p->AddNoeud(2000, 2000);
        p->AddNoeud(3000, 2000);
        p->Largeur = largeur;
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
    // A Shift press at a board point, the dialog answered by the script.
    void ShiftClic(int x, int y, std::function<void(Props&)> reponse, int16_t bouton = 1)
    {
        platform::ScriptedAnswers answers;
        answers.push([&](platform::Form& f) {
            ASSERT_EQ(f.Name(), QStringLiteral("Props"));
            reponse(D(f));
        });
        Presser(x, y, bouton, 1);
        EXPECT_EQ(answers.pending(), 0) << "the dialog was not shown";
    }
    // Compares the canvas with a full redraw, so any leftover drawing from the dialog's live edits
    // would show up as a difference.
    void SansTrace(const char* quand)
    {
        const QImage apres = Image();
        EXPECT_EQ(apres, ImageApresDess()) << quand;
    }
};

// ---- Which dialog opens ----

TEST_F(ProprietesEssai, ShiftGaucheSurUnePisteOuvreLaPisteMemeSiUnComposantEstPlusPres)
{
    // The click at y 2050 is 50 from the track and only 10 from the component at y 2060. The track
    // still wins with the left button.
    const auto p = UnePiste();
    const auto c = Compo(2500, 2060);
    t->Dess();
    ShiftClic(2500, 2050, [&](Props& d) {
        EXPECT_EQ(d.Caption(), LNG_GetMsg("Props", "PisteCaption"));
        EXPECT_TRUE(p->Selected) << "shown selected while its dialog is open";
        EXPECT_EQ(t->Doc.ListePistes.size(), 1u) << "the track stays in the document";
        d.Click(QStringLiteral("BoutonAnnuler"));
    });
    EXPECT_FALSE(c->Selected);
    EXPECT_EQ(t->EtatSouris, 0);
}

TEST_F(ProprietesEssai, ShiftDroitNeVoitPasLesPistes)
{
    // With button 2, the track under the pointer is passed over and the component 600 units away
    // opens instead.
    UnePiste();
    const auto c = Compo(2500, 2600);
    t->Dess();
    ShiftClic(
        2500, 2000,
        [&](Props& d) {
            EXPECT_EQ(d.Caption(), LNG_GetMsg("Props", "ComposantCaption"));
            EXPECT_TRUE(c->Selected);
            d.Click(QStringLiteral("BoutonAnnuler"));
        },
        2);
}

TEST_F(ProprietesEssai, ShiftAvecCtrlDemarreUnDeplacement)
{
    // Shift plus Ctrl (1 | 2) must open no dialog; the mouse state must change instead.
    UnePiste();
    t->Dess();
    platform::ScriptedAnswers answers; // any dialog would fail the test
    Presser(2500, 2000, 1, 1 | 2);
    EXPECT_EQ(t->EtatSouris, 14);
    EXPECT_TRUE(answers.shown().isEmpty());
}

TEST_F(ProprietesEssai, SansObjetVisibleRienNeChange)
{
    // An undo entry is recorded, then the track is removed. A Shift-click on empty board must
    // neither open a dialog nor touch that entry or the modified flag.
    const auto p = UnePiste();
    t->ResetUndo();
    t->Undo.NoterAjout(p); // an earlier change still to undo
    t->Doc.ListePistes.clear();
    t->Dess();
    platform::ScriptedAnswers answers;
    Presser(2500, 2000, 1, 1);
    EXPECT_TRUE(answers.shown().isEmpty());
    EXPECT_EQ(t->Undo.Liste_PisteNouveau.size(), 1u) << "the undo record is kept";
    EXPECT_FALSE(t->Modifie());
}

// ---- The track form ----

TEST_F(ProprietesEssai, LaFormePisteNeMontreQueLargeurEtFace)
{
    // The track form hides the coefficient block and the reference fields, and offers two faces.
    // Its width stays under 2200, while the component form is wider than 5000.
    UnePiste();
    t->Dess();
    ShiftClic(2500, 2000, [&](Props& d) {
        EXPECT_FALSE(d.CoefPast->isVisibleTo(&d));
        EXPECT_FALSE(d.ButP[0]->isEnabled());
        EXPECT_FALSE(d.Valeur->isEnabled());
        EXPECT_FALSE(d.Ref->isVisibleTo(&d));
        EXPECT_FALSE(d.TxtValeur->isVisibleTo(&d));
        EXPECT_TRUE(d.Largeur->isVisibleTo(&d));
        EXPECT_TRUE(d.Largeur->isEnabled());
        ASSERT_EQ(d.Face->count(), 2);
        EXPECT_EQ(d.Face->itemText(1), QStringLiteral("CU2"));
        EXPECT_EQ(d.Face->toolTip(), t->MP_Face->toolTip());
        EXPECT_EQ(d.Largeur->text(), QStringLiteral("50"));
        EXPECT_LT(d.ScaleWidth(), 2200);
        d.Click(QStringLiteral("BoutonAnnuler"));
    });
}

// tape is the text typed into the width field; attendu is the width the track must hold at once.
struct CasLargeur {
    const char* tape;
    int16_t attendu;
};

class LargeurTapee : public ProprietesEssai, public ::testing::WithParamInterface<CasLargeur> {};

// Each setText changes the track and redraws it live. Cancel must restore 40 and the exact image
// from before the dialog.
TEST_P(LargeurTapee, NormaliseeAussitotPuisRenduePourAnnuler)
{
    const auto p = UnePiste(40);
    t->Dess();
    const QImage avant = Image();
    ShiftClic(2500, 2000, [&](Props& d) {
        const QImage selection = Image();
        d.Largeur->setText(QString::fromLatin1(GetParam().tape));
        EXPECT_EQ(p->Largeur, GetParam().attendu);
        EXPECT_NE(Image(), selection) << "the new width is drawn at once";
        d.Click(QStringLiteral("BoutonAnnuler"));
    });
    EXPECT_EQ(p->Largeur, 40);
    EXPECT_FALSE(t->Modifie());
    EXPECT_EQ(Image(), avant);
    SansTrace("after the dialog");
}

TEST_P(LargeurTapee, GardeePourOK)
{
    const auto p = UnePiste(40);
    t->Dess();
    ShiftClic(2500, 2000, [&](Props& d) {
        d.Largeur->setText(QString::fromLatin1(GetParam().tape));
        d.Click(QStringLiteral("BoutonOK"));
    });
    EXPECT_EQ(p->Largeur, GetParam().attendu);
    EXPECT_TRUE(t->Modifie());
    SansTrace("after the dialog");
}

// Per this table, 1500 becomes 499, 0 and non-numeric text become 9, -30 becomes 30, and 70 is
// kept.
INSTANTIATE_TEST_SUITE_P(Props, LargeurTapee,
                         ::testing::Values(CasLargeur { "1500", 499 }, CasLargeur { "0", 9 }, CasLargeur { "-30", 30 },
                                           CasLargeur { "70", 70 }, CasLargeur { "abc", 9 }));

TEST_F(ProprietesEssai, UneLargeurHorsBornesEstNormaliseeAuRemplissageEtRendueApres)
{
    // Width 5 is below the 9 that the table gives for 0. Filling the field with "5" already raised
    // the track to 9, and Cancel still restores 5.
    const auto p = UnePiste(5);
    t->Dess();
    ShiftClic(2500, 2000, [&](Props& d) {
        // The field showed another text, so filling it normalised the width.
        EXPECT_EQ(d.Largeur->text(), QStringLiteral("5"));
        EXPECT_EQ(p->Largeur, 9);
        d.Click(QStringLiteral("BoutonAnnuler"));
    });
    EXPECT_EQ(p->Largeur, 5);
}

TEST_F(ProprietesEssai, LaFaceDeLaPisteChangeEtRevient)
{
    const auto p = UnePiste();
    t->Dess();
    // The combo index is the face minus one: index 1 sets Face 2. Escape restores Face 1.
    ShiftClic(2500, 2000, [&](Props& d) {
        EXPECT_EQ(d.Face->currentIndex(), 0);
        d.Face->setCurrentIndex(1);
        EXPECT_EQ(p->Face, 2);
        d.PressEscape();
    });
    EXPECT_EQ(p->Face, 1);
    SansTrace("after the dialog");
}

// ---- The component form ----

TEST_F(ProprietesEssai, LaFormeComposantMontreSesChampsEtSesFaces)
{
    // Face 2 selects combo index 1, and a CoefPast of 1500 is shown as 150.0%, so the field shows
    // a tenth of the stored value.
    const auto c = Compo(1000, 1000);
    c->Face = 2;
    c->CoefPast = 1500;
    t->Dess();
    ShiftClic(1000, 1000, [&](Props& d) {
        EXPECT_TRUE(d.CoefPast->isVisibleTo(&d));
        EXPECT_TRUE(d.ButM[3]->isEnabled());
        EXPECT_TRUE(d.Ref->isVisibleTo(&d));
        EXPECT_FALSE(d.Largeur->isVisibleTo(&d));
        EXPECT_FALSE(d.Largeur->isEnabled());
        EXPECT_EQ(d.Ref->text(), QStringLiteral("U1"));
        EXPECT_EQ(d.TxtValeur->text(), QStringLiteral("NE555"));
        const QString f = LNG_GetMsg("Tavrin", "Face");
        ASSERT_EQ(d.Face->count(), 4);
        EXPECT_EQ(d.Face->itemText(0), f + QStringLiteral(" 1 (CU1 & CU2)"));
        EXPECT_EQ(d.Face->itemText(3), f + QStringLiteral(" 2 ") + LNG_GetMsg("Tavrin", "MotCMS") + QStringLiteral(" (CU1)"));
        EXPECT_EQ(d.Face->currentIndex(), 1);
        EXPECT_EQ(d.Ref->toolTip(), t->MC_Ref->toolTip());
        EXPECT_EQ(d.Valeur->text(), QStringLiteral("150.0%"));
        EXPECT_GT(d.ScaleWidth(), 5000);
        d.Click(QStringLiteral("BoutonOK"));
    });
    EXPECT_TRUE(t->Modifie()) << "OK with no change still counts as a change";
    EXPECT_EQ(c->Face, 2);
    EXPECT_EQ(c->CoefPast, 1500);
}

TEST_F(ProprietesEssai, LaReferenceChangeLettreParLettre)
{
    // Menu_TexteRef_Click is called before the first draw, so the baseline image shows the empty
    // reference that the final comparison checks against.
    const auto c = Compo(1000, 1000);
    c->Ref = QString();
    t->Menu_TexteRef_Click();
    t->Dess();
    const QImage sansReference = Image();
    ShiftClic(1000, 1000, [&](Props& d) {
        // Each partial text is written into c->Ref at once, not only on OK.
        for (const char* r : { "R", "R1", "R12" }) {
            d.Ref->setText(QString::fromLatin1(r));
            EXPECT_EQ(c->Ref, QString::fromLatin1(r));
        }
        d.TxtValeur->setText(QStringLiteral("10k"));
        EXPECT_EQ(c->Valeur, QStringLiteral("10k"));
        d.Click(QStringLiteral("BoutonOK"));
    });
    EXPECT_EQ(c->Ref, QStringLiteral("R12"));
    EXPECT_EQ(c->Valeur, QStringLiteral("10k"));
    SansTrace("after the dialog");
    EXPECT_NE(Image(), sansReference) << "the board shows the new reference";
}

// Every way of leaving but OK puts the values of the opening back.
class SortieSansOK : public ProprietesEssai, public ::testing::WithParamInterface<int> {};

TEST_P(SortieSansOK, RendLesValeursDuComposant)
{
    const auto c = Compo(1000, 1000);
    t->Dess();
    ShiftClic(1000, 1000, [&](Props& d) {
        d.Ref->setText(QStringLiteral("X9"));
        d.TxtValeur->setText(QStringLiteral("?"));
        d.Face->setCurrentIndex(1);
        // ButP[1] moves 1000 to 1100, a step of 100. The check confirms the edits reached the
        // component before the exit.
        d.ButP[1]->click();
        EXPECT_EQ(c->CoefPast, 1100);
        EXPECT_EQ(c->Face, 2);
        switch (GetParam()) {
        case 0: d.Click(QStringLiteral("BoutonAnnuler")); break;
        case 1: d.PressEscape(); break;
        default: d.PressClose(); break;
        }
    });
    EXPECT_EQ(c->Ref, QStringLiteral("U1"));
    EXPECT_EQ(c->Valeur, QStringLiteral("NE555"));
    EXPECT_EQ(c->Face, 1);
    EXPECT_EQ(c->CoefPast, 1000);
    EXPECT_FALSE(t->Modifie());
    SansTrace("after the dialog");
    // A dialog closed by its frame comes back at the next use.
    ShiftClic(1000, 1000, [&](Props& d) {
        EXPECT_EQ(d.Ref->text(), QStringLiteral("U1"));
        d.Click(QStringLiteral("BoutonOK"));
    });
}

INSTANTIATE_TEST_SUITE_P(Props, SortieSansOK, ::testing::Values(0, 1, 2));

// A surface-mounted face empties the ground-plane pads of the copper face it has no pads
// on; Cancel gives the component back exactly as it was, those pads included.
class AnnulerApresUneFace : public ProprietesEssai, public ::testing::WithParamInterface<int16_t> {};

// Face 3 empties the CU1 list and face 4 empties the CU2 list. Switching to index 1 before
// cancelling shows that Cancel restores the opening state, not the last face's.
TEST_P(AnnulerApresUneFace, RendLeComposantEntier)
{
    const auto c = Compo(1000, 1000);
    c->ListeNumPastEstPlanMasseCU1 = { 1, 2 };
    c->ListeNumPastEstPlanMasseCU2 = { 3 };
    // A full copy taken before the dialog gives the values to compare after Cancel.
    const Composant avant = c->CreerCopie();
    t->Dess();
    const int16_t face = GetParam();
    ShiftClic(1000, 1000, [&](Props& d) {
        d.Face->setCurrentIndex(face - 1);
        EXPECT_EQ(c->Face, face);
        EXPECT_TRUE((face == 3 ? c->ListeNumPastEstPlanMasseCU1 : c->ListeNumPastEstPlanMasseCU2).empty());
        d.Face->setCurrentIndex(1); // then another face again before leaving
        d.Click(QStringLiteral("BoutonAnnuler"));
    });
    EXPECT_EQ(c->Face, avant.Face);
    EXPECT_EQ(c->ListeNumPastEstPlanMasseCU1, avant.ListeNumPastEstPlanMasseCU1);
    EXPECT_EQ(c->ListeNumPastEstPlanMasseCU2, avant.ListeNumPastEstPlanMasseCU2);
    EXPECT_EQ(c->Ref, avant.Ref);
    EXPECT_EQ(c->Valeur, avant.Valeur);
    EXPECT_EQ(c->CoefPast, avant.CoefPast);
    EXPECT_EQ(c->X, avant.X);
    EXPECT_EQ(c->angle, avant.angle);
    EXPECT_FALSE(t->Modifie());
    SansTrace("after the dialog");
}

INSTANTIATE_TEST_SUITE_P(Props, AnnulerApresUneFace, ::testing::Values(int16_t(3), int16_t(4)));

// OK keeps what the face change did: the pads of a copper face without pads are gone.
TEST_F(ProprietesEssai, OKApresUneFaceCMSGardeLesPlansDeMasseVides)
{
    // Index 2 is face 3. After OK, the CU1 list stays empty.
    const auto c = Compo(1000, 1000);
    c->ListeNumPastEstPlanMasseCU1 = { 1, 2 };
    t->Dess();
    ShiftClic(1000, 1000, [&](Props& d) {
        d.Face->setCurrentIndex(2);
        d.Click(QStringLiteral("BoutonOK"));
    });
    EXPECT_EQ(c->Face, 3);
    EXPECT_TRUE(c->ListeNumPastEstPlanMasseCU1.empty());
}

// ---- The coefficient block ----

struct CasCoef {
    // depart is the starting coefficient, bouton is the name of the step button clicked, and
    // attendu is the result.
    int16_t depart;
    const char* bouton;
    int16_t attendu;
};

class PasCoef : public ProprietesEssai, public ::testing::WithParamInterface<CasCoef> {};

// A step that would leave the range is dropped, not clamped. 10000 + 1 and 9500 + 1000 stay as
// they are, and so do 100 - 1 and 150 - 100.
TEST_P(PasCoef, UnPasHorsBornesEstIgnoreEntier)
{
    const auto c = Compo(1000, 1000);
    c->CoefPast = GetParam().depart;
    t->Dess();
    ShiftClic(1000, 1000, [&](Props& d) {
        const QImage avant = Image();
        d.Click(QString::fromLatin1(GetParam().bouton));
        EXPECT_EQ(c->CoefPast, GetParam().attendu);
        EXPECT_EQ(d.Valeur->text(), TexteCoefPast(GetParam().attendu));
        // A redraw is required only for changes of at least 100; smaller ones need not alter any
        // pixel.
        if (std::abs(GetParam().attendu - GetParam().depart) >= 100) {
            EXPECT_NE(Image(), avant) << "the pads are drawn at their new size";
        }
        d.Click(QStringLiteral("BoutonOK"));
    });
    EXPECT_EQ(c->CoefPast, GetParam().attendu);
    SansTrace("after the dialog");
}

INSTANTIATE_TEST_SUITE_P(Props, PasCoef,
                         ::testing::Values(CasCoef { 1000, "ButP1000", 2000 }, CasCoef { 1000, "ButM100", 900 },
                                           CasCoef { 1000, "ButP1", 1001 }, CasCoef { 10000, "ButP1", 10000 },
                                           CasCoef { 100, "ButM1", 100 }, CasCoef { 9500, "ButP1000", 9500 },
                                           CasCoef { 150, "ButM100", 150 }));

TEST_F(ProprietesEssai, MoletteEtDoubleClicSurLaValeur)
{
    // Per the inline notes, each step is 8 pixels and 10 units. From y 100 to 80 is 20 px, two
    // steps plus 4 kept, giving 520. Four more pixels make 8, one step, giving 530. The
    // right-button move to y 10, then 16 px down, gives two steps, 510. A double-click resets to
    // 1000.
    const auto c = Compo(1000, 1000);
    c->CoefPast = 500;
    t->Dess();
    ShiftClic(1000, 1000, [&](Props& d) {
        d.Img_MouseMove(2, 0, 0, 0, 100); // the pointer arrives over the wheel of 10
        d.Img_MouseMove(2, 1, 0, 0, 80);  // 20 pixels up: two steps, 4 pixels kept
        EXPECT_EQ(c->CoefPast, 520);
        d.Img_MouseMove(2, 1, 0, 0, 76);
        EXPECT_EQ(c->CoefPast, 530);
        d.Img_MouseMove(2, 2, 0, 0, 10); // the right button only moves the wheel's position
        EXPECT_EQ(c->CoefPast, 530);
        d.Img_MouseMove(2, 1, 0, 0, 26); // 16 pixels down from there
        EXPECT_EQ(c->CoefPast, 510);
        d.Valeur_DblClick();
        EXPECT_EQ(c->CoefPast, 1000);
        EXPECT_EQ(d.Valeur->text(), TexteCoefPast(1000));
        d.Click(QStringLiteral("BoutonAnnuler"));
    });
    EXPECT_EQ(c->CoefPast, 500);
}

TEST_F(ProprietesEssai, ApercuDuCoefficientDuComposant)
{
    const auto c = Compo(1000, 1000);
    t->Dess();
    for (int16_t coef : { int16_t(500), int16_t(2000) }) {
        c->CoefPast = coef;
        ShiftClic(1000, 1000, [&](Props& d) {
            platform::Surface& S = d.Exemple->surface();
            const int W = S.image().width(), H = S.image().height();
            // The pad at the coefficient is centred at 3/8 of the height: its hole is white,
            // its ring black.
            const double Z = t->Vue.CoefZoom1;
            // The hole's half-height grows with the coefficient. At 500 it is 39 × Z × 0.5; at
            // 2000 it is 13 × Z × 2. The black check sits 2 pixels past that.
            const double trou = (coef >= 1000 ? 13 : 39) * Z * coef * 0.001;
            EXPECT_EQ(S.Point(W / 2, int(0.375 * H)), CouleurRGB(255, 255, 255)) << coef;
            EXPECT_EQ(S.Point(W / 2, int(0.375 * H + trou + 2)), CouleurRGB(0, 0, 0)) << coef;
            d.Click(QStringLiteral("BoutonAnnuler"));
        });
    }
}

// ---- Position ----

TEST_F(ProprietesEssai, UnePositionNegativeDevientZero)
{
    // Calls the track dialog directly with its position passed by reference. A negative x comes
    // back as 0, and y is unchanged.
    auto p = UnePiste();
    float x = -300, y = 450;
    platform::ScriptedAnswers answers;
    answers.push([](platform::Form& f) { f.Click(QStringLiteral("BoutonAnnuler")); });
    Props::Instance().Piste(*p, x, y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 450.0f);
}

// ---- Undo and the window's state after the dialog ----

TEST_F(ProprietesEssai, AnnulerLeDialogueVideQuandMemeLHistorique)
{
    // Even a cancelled dialog replaces the undo record. The earlier component entry is gone. The
    // track's old entry is a separate copy with the same width, and the new entry is the track
    // itself.
    const auto p = UnePiste();
    const auto c = Compo(1000, 1000);
    t->ResetUndo();
    t->Undo.NoterAjout(c);
    t->Dess();
    ShiftClic(2500, 2000, [](Props& d) { d.Click(QStringLiteral("BoutonAnnuler")); });
    EXPECT_TRUE(t->Undo.Liste_CompoNouveau.empty());
    ASSERT_EQ(t->Undo.Liste_PisteAncien.size(), 1u);
    ASSERT_EQ(t->Undo.Liste_PisteNouveau.size(), 1u);
    EXPECT_EQ(t->Undo.Liste_PisteNouveau[0], p);
    EXPECT_NE(t->Undo.Liste_PisteAncien[0], p);
    EXPECT_EQ(t->Undo.Liste_PisteAncien[0]->Largeur, p->Largeur);
}

TEST_F(ProprietesEssai, UndoRendLesProprietesDAvantLeDialogue)
{
    // Undo after OK puts a copy of the component back in its slot, with the reference from before
    // the dialog.
    const auto c = Compo(1000, 1000);
    t->Dess();
    ShiftClic(1000, 1000, [](Props& d) {
        d.Ref->setText(QStringLiteral("IC7"));
        d.Click(QStringLiteral("BoutonOK"));
    });
    t->M_EditionUndo_Click();
    ASSERT_EQ(t->Doc.ListeComposants.size(), 1u);
    EXPECT_NE(t->Doc.ListeComposants[0], c) << "the copy takes the object's place";
    EXPECT_EQ(t->Doc.ListeComposants[0]->Ref, QStringLiteral("U1"));
}

TEST_F(ProprietesEssai, UnObjetSelectionneAvantNeLEstPlusApres)
{
    const auto c = Compo(1000, 1000);
    c->Selected = true;
    t->Dess();
    ShiftClic(1000, 1000, [](Props& d) { d.Click(QStringLiteral("BoutonOK")); });
    EXPECT_FALSE(c->Selected);
    SansTrace("after the dialog");
}

TEST_F(ProprietesEssai, LeComposantEditeNeResteNiFantomeNiPiste)
{
    // After both dialogs, the current component and current track no longer point at the edited
    // objects. Placing and drawing afterwards must not move the component or extend the track.
    const auto c = Compo(1000, 1000);
    const auto p = UnePiste();
    t->Dess();
    ShiftClic(1000, 1000, [](Props& d) { d.Click(QStringLiteral("BoutonOK")); });
    ShiftClic(2500, 2000, [](Props& d) { d.Click(QStringLiteral("BoutonOK")); });
    EXPECT_NE(t->CompoCourant, c);
    EXPECT_NE(t->PisteCourante, p);
    // Placing and drawing afterwards leave the edited objects alone.
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("DIL 8")));
    Bouger(4000, 4000);
    EXPECT_EQ(c->X, 1000);
    Mode(3);
    Presser(500, 500);
    Presser(800, 500);
    EXPECT_EQ(p->Liste_Noeud.size(), 2u);
}

TEST_F(ProprietesEssai, UnTexteCuivreSEditeDansSonDialogue)
{
    // Copper text goes through its own dialog, recorded in dialogue. The model's values are
    // applied, the prepared copy is shown selected, and undo keeps the old AB text with tx as the
    // new entry.
    const auto tx = UnTexte(1000, 1000);
    t->Dess();
    dialogue.modele.Valeur = QStringLiteral("NEW");
    dialogue.modele.Face = 2;
    Presser(1000, 1000, 1, 1);
    EXPECT_EQ(dialogue.montre, 1);
    ASSERT_TRUE(dialogue.prepare.has_value());
    EXPECT_TRUE(dialogue.prepare->Selected) << "shown selected while its dialog is open";
    EXPECT_EQ(tx->Valeur, QStringLiteral("NEW"));
    EXPECT_EQ(tx->Face, 2);
    EXPECT_FALSE(tx->Selected);
    EXPECT_TRUE(t->Modifie());
    ASSERT_EQ(t->Undo.Liste_TexteAncien.size(), 1u);
    EXPECT_EQ(t->Undo.Liste_TexteAncien[0]->Valeur, QStringLiteral("AB"));
    ASSERT_EQ(t->Undo.Liste_TexteNouveau.size(), 1u);
    EXPECT_EQ(t->Undo.Liste_TexteNouveau[0], tx);
    EXPECT_EQ(t->EtatSouris, 0);
    SansTrace("after the dialog");
}

} // namespace
