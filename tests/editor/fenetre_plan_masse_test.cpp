// The main window's ground-plane buttons, its copper-face assessment and the refresh of
// the other windows' own texts after a language change.
#include "language/retraduction.h"
#include "tests/editor/edition_essai.h"

#include <QAction>
#include <QPushButton>

namespace {

using platform::ScriptedAnswers;

// Track adds a two-node track from (1000,1000) to (2000,1000) on the given face, straight into the
// document with no undo record, so only the button's own change can be undone.
class FenetrePlanMasse : public EditionEssai {
protected:
    std::shared_ptr<Piste> Track(int16_t face, bool choisie)
    {
        auto p = std::make_shared<Piste>();
        p->AddNoeud(1000, 1000);
        p->AddNoeud(2000, 1000);
        p->Face = face;
        p->Selected = choisie;
        t->Doc.ListePistes.push_back(p);
        return p;
    }
};

// The button's name, the copper face it should act on, and whether it sets (true) or clears the
// ground-plane mark.
struct CasBouton {
    const char* bouton;
    int16_t face;
    bool ajouter;
};
class BoutonsPlanMasse : public FenetrePlanMasse, public ::testing::WithParamInterface<CasBouton> {};

TEST_P(BoutonsPlanMasse, ChaqueBoutonAgitSurSaFaceEtMarqueLeDocumentModifie)
{
    const CasBouton& c = GetParam();
    const auto p1 = Track(1, true);
    const auto p2 = Track(2, true);
    // Both tracks start opposite to the button's effect, so only the one on its face should flip:
    // for MM_PM2_Retirer both start marked, p2 is cleared and p1 stays marked.
    p1->EstPlanMasse = p2->EstPlanMasse = !c.ajouter;
    Mode(0);
    ASSERT_TRUE(t->Ctl<QPushButton>(QString::fromLatin1(c.bouton))->isEnabled());
    t->Click(QString::fromLatin1(c.bouton));
    EXPECT_EQ(p1->EstPlanMasse, c.face == 1 ? c.ajouter : !c.ajouter);
    EXPECT_EQ(p2->EstPlanMasse, c.face == 2 ? c.ajouter : !c.ajouter);
    EXPECT_TRUE(t->Modifie());
    // Undo puts the track back as it was.
    t->M_EditionUndo_Click();
    for (const auto& p : t->Doc.ListePistes)
        EXPECT_EQ(p->EstPlanMasse, !c.ajouter);
}
INSTANTIATE_TEST_SUITE_P(Boutons, BoutonsPlanMasse,
                         ::testing::Values(CasBouton { "MM_PM1_Ajouter", 1, true }, CasBouton { "MM_PM2_Ajouter", 2, true },
                                           CasBouton { "MM_PM1_Retirer", 1, false },
                                           CasBouton { "MM_PM2_Retirer", 2, false }));

TEST_F(FenetrePlanMasse, PendantUnDeplacementLesBoutonsAttendent)
{
    const auto p = Track(1, true);
    Mode(0);
    t->MM_Deplacer_Click();
    // State 12 is the pending move that the buttons must wait for.
    ASSERT_EQ(t->EtatSouris, 12);
    ScriptedAnswers r;
    r.push([](platform::Form& f) {
        EXPECT_EQ(f.Name(), QStringLiteral("Mess"));
        f.Click(QStringLiteral("OK"));
    });
    // The click is refused with a message box answered OK; the track stays unmarked and the move
    // goes on.
    t->Click(QStringLiteral("MM_PM1_Ajouter"));
    EXPECT_FALSE(p->EstPlanMasse);
    EXPECT_EQ(t->EtatSouris, 12);
    // The move's record is kept: the moved track can still come back.
    EXPECT_EQ(t->Undo.Liste_PisteAncien.size(), 1u);
}

TEST_F(FenetrePlanMasse, BilanTyponLitLeDocumentOuvert)
{
    bool cu1 = true, cu2 = true, pm1 = true, pm2 = true;
    // The four flags start true to show the call clears them all on a document with no tracks.
    t->BilanTypon(cu1, cu2, pm1, pm2);
    EXPECT_FALSE(cu1 || cu2 || pm1 || pm2);
    // One unselected ground-plane track on face 2 must set only the face-2 copper and ground-plane
    // flags.
    Track(2, false)->EstPlanMasse = true;
    t->BilanTypon(cu1, cu2, pm1, pm2);
    EXPECT_FALSE(cu1);
    EXPECT_TRUE(cu2);
    EXPECT_FALSE(pm1);
    EXPECT_TRUE(pm2);
}

TEST_F(FenetrePlanMasse, ChangerLaLangueDesComposantsRetraduitLesFenetresChargees)
{
    // Names of this test only: the program's own windows keep their registrations.
    QStringList appels;
    // Two names used only here: one form is loaded, the other never is, so only the loaded one's
    // callback may run.
    for (const char* n : { "EssaiLangueChargee", "EssaiLangueAbsente" })
        EnregistrerRetraduction(QString::fromLatin1(n), [&appels](platform::Form& f) { appels << f.Name(); });
    platform::Form chargee(QStringLiteral("EssaiLangueChargee"));
    chargee.Load();
    t->Click(QStringLiteral("Menu_LangueAnglais"));
    t->Click(QStringLiteral("Menu_LangueFrancais"));
    chargee.Unload();
    RetirerRetraduction(QStringLiteral("EssaiLangueChargee"));
    RetirerRetraduction(QStringLiteral("EssaiLangueAbsente"));
    // Two language changes give two calls, both for the loaded form; the callbacks were removed
    // first so later tests are not affected.
    EXPECT_EQ(appels, (QStringList { "EssaiLangueChargee", "EssaiLangueChargee" }));
    EXPECT_EQ(platform::FindLoadedForm(QStringLiteral("EssaiLangueAbsente")), nullptr);
}

TEST_F(FenetrePlanMasse, UneListeDeFacesDePisteDAutreTailleResteTelleQuelle)
{
    // The face list is given two entries of its own; after a language change it keeps its size and
    // its first text unchanged.
    t->MP_Face->clear();
    t->MP_Face->addItems({ QStringLiteral("CU1"), QStringLiteral("CU2") });
    t->Click(QStringLiteral("Menu_LangueAnglais"));
    ASSERT_EQ(t->MP_Face->count(), 2);
    EXPECT_EQ(t->MP_Face->itemText(0), QStringLiteral("CU1"));
}

} // namespace
