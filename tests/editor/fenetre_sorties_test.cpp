// The main window's output commands: the print commands refuse an empty circuit, then open
// their dialog; the bill of materials opens with or without the reference check and an edit
// there marks the document modified.
#include "tests/editor/fenetre_essai.h"

#include "language/lng_module.h"
#include "output/imp_impr.h"
#include "output/infos_impr.h"
#include "output/nomenclature.h"
#include "output/props_nom.h"
#include "output/typ_impr.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

class SortiesFenetre : public ::testing::Test, public FenetreEssai {};

class ImpressionsRefusees : public SortiesFenetre, public ::testing::WithParamInterface<const char*> {};

TEST_P(ImpressionsRefusees, UnCircuitVide)
{
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& m) {
        EXPECT_EQ(m.Caption(), LNG_GetMsg("Tavrin", "ImprimerErreurTitre"));
        m.Click(QStringLiteral("OK"));
    });
    t->Click(QString::fromLatin1(GetParam()));
    EXPECT_EQ(reponses.shown(), QStringList {QStringLiteral("Mess")});
}

INSTANTIATE_TEST_SUITE_P(Commandes, ImpressionsRefusees,
                         ::testing::Values("Menu_FichierImprimerTyp", "Menu_FichierImprimerImp"));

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
    reponses.push([](platform::Form& f) { f.Click(QStringLiteral("ButAnnuler")); });
    t->Click(QStringLiteral("Menu_FichierImprimerTyp"));
    t->Click(QStringLiteral("Menu_FichierImprimerImp"));
    EXPECT_EQ(reponses.shown(), (QStringList {"TypImpr", "ImpImpr"}));
}

TEST_F(SortiesFenetre, NomenclatureEtVerificationDesReferences)
{
    auto type = std::make_shared<TypeCompo>();
    for (const char* ref : {"R1", "R1", "R2"}) {
        auto c = std::make_shared<Composant>();
        c->typec = type;
        c->Ref = QString::fromLatin1(ref);
        t->Doc.ListeComposants.push_back(c);
    }
    t->DefinirModifie(false);
    platform::ScriptedAnswers reponses;
    reponses.push([this](platform::Form& f) {
        auto& n = static_cast<Nomenclature&>(f);
        EXPECT_FALSE(t->Doc.ListeComposants[0]->Marked); // no check asked
        n.ListeNom->setCurrentRow(3);
        n.ListeNom_MouseUp();
        n.Menu_FichierFermer_Click();
    });
    reponses.push([](platform::Form& f) {
        static_cast<PropsNom&>(f).TxtValeur->setText(QStringLiteral("4k7"));
        f.Click(QStringLiteral("BoutonOK"));
    });
    reponses.push([this](platform::Form& f) {
        EXPECT_TRUE(t->Doc.ListeComposants[0]->Marked);
        EXPECT_TRUE(t->Doc.ListeComposants[1]->Marked);
        EXPECT_FALSE(t->Doc.ListeComposants[2]->Marked);
        static_cast<Nomenclature&>(f).Menu_FichierFermer_Click();
    });
    t->Click(QStringLiteral("Menu_AffichageNomenclature"));
    EXPECT_EQ(t->Doc.ListeComposants[2]->Valeur, QStringLiteral("4k7"));
    EXPECT_TRUE(t->Modifie());
    t->Click(QStringLiteral("Menu_AffichageVerifRef"));
    EXPECT_EQ(reponses.shown(), (QStringList {"Nomenclature", "PropsNom", "Nomenclature"}));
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
