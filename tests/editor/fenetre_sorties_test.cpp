// The main window's output commands: the print commands refuse an empty circuit, then open
// their dialog; the bill of materials opens with or without the reference check and an edit
// there marks the document modified; every output sees an object the canvas holds.
#include "tests/editor/edition_essai.h"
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

// The main-window fixture of FenetreEssai, which provides t, as a plain gtest test.
class SortiesFenetre : public ::testing::Test, public FenetreEssai {};

// Parameterised by the name of the menu entry to click.
class ImpressionsRefusees : public SortiesFenetre, public ::testing::WithParamInterface<const char*> {};

TEST_P(ImpressionsRefusees, UnCircuitVide)
{
    // The document is empty: each print command must show only the error message, with the error
    // caption, and nothing after it.
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& m) {
        EXPECT_EQ(m.Caption(), LNG_GetMsg("Tavrin", "ImprimerErreurTitre"));
        m.Click(QStringLiteral("OK"));
    });
    t->Click(QString::fromLatin1(GetParam()));
    EXPECT_EQ(reponses.shown(), QStringList {QStringLiteral("Mess")});
}

// One case for each of the two print commands.
INSTANTIATE_TEST_SUITE_P(Commandes, ImpressionsRefusees,
                         ::testing::Values("Menu_FichierImprimerTyp", "Menu_FichierImprimerImp"));

TEST_F(SortiesFenetre, ImprimerLesTyponsOuvreLeDialogueAvecLeBilanDesFaces)
{
    auto p = std::make_shared<Piste>();
    p->AddNoeud(500, 500);
    p->AddNoeud(900, 500);
    // A ground-plane track on face 2 only, so the dialog reports CU2 and CU2PM present and CU1
    // absent.
    p->Face = 2;
    p->EstPlanMasse = true;
    t->Doc.ListePistes.push_back(p);
    platform::ScriptedAnswers reponses;
    reponses.push([this](platform::Form& f) {
        auto& d = static_cast<TypImpr&>(f);
        EXPECT_FALSE(d.PresenceCU1);
        EXPECT_TRUE(d.PresenceCU2);
        EXPECT_TRUE(d.PresenceCU2PM);
        // The dialog shown is the window's own TypImpr, the same one FenetreTypImpr returns.
        EXPECT_EQ(&d, &t->FenetreTypImpr());
        d.ButAnnuler_Click();
    });
    // Answers are used in order: this one cancels the ImpImpr dialog opened by the second click.
    reponses.push([](platform::Form& f) { f.Click(QStringLiteral("ButAnnuler")); });
    t->Click(QStringLiteral("Menu_FichierImprimerTyp"));
    t->Click(QStringLiteral("Menu_FichierImprimerImp"));
    EXPECT_EQ(reponses.shown(), (QStringList {"TypImpr", "ImpImpr"}));
}

TEST_F(SortiesFenetre, NomenclatureEtVerificationDesReferences)
{
    auto type = std::make_shared<TypeCompo>();
    // Two components share R1, so the reference check must mark both of them and leave R2
    // unmarked, as the third answer expects.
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
        // The typed value is applied by OK; the bill of materials is then closed by the first
        // answer.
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
    // The same window is opened again, this time with the check, which sets Marked before the
    // third answer looks at it.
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
        // At least one printer must be offered even with nothing to print.
        EXPECT_GT(d.ChoixImpr->count(), 0);
        d.ButAnnuler_Click();
    });
    t->Click(QStringLiteral("Menu_FichierImprimerInfos"));
    EXPECT_EQ(reponses.shown(), QStringList {QStringLiteral("InfosImpr")});
}

// Every output works on the board the user sees, as a save does: a component picked in the
// pointer mode, or a set being moved, is back in the document, where it stands, when the
// output's window opens. On a board with no other object, the print commands no longer take
// it for empty.
struct CasSortie {
    const char* commande;          // the menu entry
    const char* fenetre;           // the first window it shows
    // Null means the test closes the window with Escape.
    const char* fermer = nullptr;  // the entry that closes it, when Escape does not
};

// The bool chooses how the component is held: true moves a selection, false picks it in the
// pointer mode.
class SortieObjetTenu : public EditionEssai, public ::testing::WithParamInterface<std::tuple<CasSortie, bool>> {};

TEST_P(SortieObjetTenu, LObjetEstDansLaSortie)
{
    const CasSortie cas = std::get<0>(GetParam());
    const bool deplacer = std::get<1>(GetParam());
    auto c = std::make_shared<Composant>();
    // The DIL 8 type from the loaded catalogue; the assertion stops the test if it is missing.
    for (const auto& ty : t->Catalogue.ListeTypesCompo)
        if (ty->ID == QLatin1String("DIL 8"))
            c->typec = ty;
    ASSERT_TRUE(c->typec);
    c->X = c->X2 = 1000;
    c->Y = c->Y2 = 1000;
    c->Ref = QStringLiteral("U1");
    c->CalcCentreAngle();
    t->Doc.ListeComposants.push_back(c);
    if (deplacer) {
        // Mode 0 with the component selected, then the move command, is expected to give mouse
        // state 12; mode 1 and a press on it gives 16.
        Mode(0);
        c->Selected = true;
        t->MM_Deplacer_Click();
        ASSERT_EQ(t->EtatSouris, 12);
    } else {
        Mode(1);
        Presser(1000, 1000);
        ASSERT_EQ(t->EtatSouris, 16);
    }
    // Moving the mouse while the component is held takes it out of the document, as the assertion
    // that follows shows.
    Bouger(2000, 1500);
    ASSERT_TRUE(t->Doc.ListeComposants.empty()) << "held out of the document";

    platform::ScriptedAnswers reponses;
    bool vu = false;
    reponses.push([&](platform::Form& f) {
        // Records whether, when the window opened, the document held exactly c and at a place
        // other than the one it had before.
        vu = t->Doc.ListeComposants == ListeComposantsT { c } && c->X != 1000;
        if (cas.fermer)
            f.Click(QString::fromLatin1(cas.fermer));
        else
            f.PressEscape();
    });
    t->Click(QString::fromLatin1(cas.commande));
    ASSERT_FALSE(reponses.shown().isEmpty());
    EXPECT_EQ(reponses.shown().first(), QString::fromLatin1(cas.fenetre));
    EXPECT_TRUE(vu) << "the output's window opened on the board without the held component";
    // Once the output is done, the move is expected to return to state 8 and the pointer pick to
    // 0.
    EXPECT_EQ(t->EtatSouris, deplacer ? 8 : 0) << "nothing held any longer";
}

INSTANTIATE_TEST_SUITE_P(
    Sorties, SortieObjetTenu,
    ::testing::Combine(::testing::Values(CasSortie { "Menu_FichierImprimerTyp", "TypImpr" },
                                         CasSortie { "Menu_FichierImprimerImp", "ImpImpr" },
                                         CasSortie { "Menu_FichierImprimerInfos", "InfosImpr" },
                                         CasSortie { "Menu_AffichageNomenclature", "Nomenclature", "Menu_FichierFermer" },
                                         CasSortie { "Menu_AffichageVerifRef", "Nomenclature", "Menu_FichierFermer" },
                                         CasSortie { "Menu_FichierEnregistrerGIF", "Sauver_Gif" },
                                         CasSortie { "Menu_FichierEnregistrerTyponGIF", "Sauver_TyponGif" },
                                         CasSortie { "Menu_FichierImageCNC", "Sauver_TyponCNC" },
                                         CasSortie { "Menu_AffichageVue3D", "Params3D" },
                                         CasSortie { "Menu_FichierEnregistrer3D2", "Select_File" },
                                         CasSortie { "Menu_FichierEnregistrer3D", "Select_File" },
                                         CasSortie { "Menu_FichierEnregistrerHTML", "DossierHTML" }),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<CasSortie, bool>>& i) {
        // Case names join the command and the hold, for example "Menu_AffichageVue3D_Pointeur",
        // giving 24 distinct names over 12 commands.
        return std::string(std::get<0>(i.param).commande) + (std::get<1>(i.param) ? "_Deplacement" : "_Pointeur");
    });

} // namespace
