// The main window's output commands: the print commands refuse an empty circuit, then open
// their dialog, which asks the window which faces carry copper.
#include "tests/editor/fenetre_essai.h"

#include "language/lng_module.h"
#include "output/infos_impr.h"
#include "output/typ_impr.h"

#include <QAction>
#include <QComboBox>
#include <gtest/gtest.h>

namespace {

class SortiesFenetre : public ::testing::Test, public FenetreEssai {};

TEST_F(SortiesFenetre, ImprimerLesTyponsRefuseUnCircuitVide)
{
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& m) {
        EXPECT_EQ(m.Caption(), LNG_GetMsg("Tavrin", "ImprimerErreurTitre"));
        m.Click(QStringLiteral("OK"));
    });
    t->Click(QStringLiteral("Menu_FichierImprimerTyp"));
    EXPECT_EQ(reponses.shown(), QStringList {QStringLiteral("Mess")});
}

TEST_F(SortiesFenetre, ImprimerLesTyponsOuvreLeDialogueAvecLeBilanDesFaces)
{
    auto p = std::make_shared<Piste>();
    p->AddNoeud(500, 500);
    p->AddNoeud(900, 500);
    p->Face = 2;
    p->EstPlanMasse = true;
    t->Doc.ListePistes.push_back(p);
    platform::ScriptedAnswers reponses;
    reponses.push([this](platform::Form& f) {
        auto& d = static_cast<TypImpr&>(f);
        EXPECT_FALSE(d.PresenceCU1);
        EXPECT_TRUE(d.PresenceCU2);
        EXPECT_TRUE(d.PresenceCU2PM);
        EXPECT_EQ(&d, &t->FenetreTypImpr());
        d.ButAnnuler_Click();
    });
    t->Click(QStringLiteral("Menu_FichierImprimerTyp"));
    EXPECT_EQ(reponses.shown(), QStringList {QStringLiteral("TypImpr")});
}

// The information sheet prints an empty circuit too: only a printer is required, and the PDF
// printer is always there.
TEST_F(SortiesFenetre, LaFicheDInformationsSOuvreMemePourUnCircuitVide)
{
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) {
        auto& d = static_cast<InfosImpr&>(f);
        EXPECT_GT(d.ChoixImpr->count(), 0);
        d.ButAnnuler_Click();
    });
    t->Click(QStringLiteral("Menu_FichierImprimerInfos"));
    EXPECT_EQ(reponses.shown(), QStringList {QStringLiteral("InfosImpr")});
}

} // namespace
