// Every window of Parlex that a user can close by its close box (its main window aside, whose
// box ends the program), opened by the main window's command, changed as a user changes it,
// left normal, minimised or maximised, closed by its box and opened again by the same command:
// it comes back as freshly loaded, from its stored design.
#include "parlex/fichier_lng.h"
#include "tests/parlex/createur_essai.h"
#include "tests/parlex/entrees_essai.h"
#include "tests/support/fenetres_rouvertes.h"

#include <QPlainTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace {

class FenetresRouvertesParlex;
using Ligne = FenetreRouverte<FenetresRouvertesParlex>;

const std::vector<Ligne>& FenetresParlex();

class FenetresRouvertesParlex : public ::testing::TestWithParam<std::tuple<size_t, int>>,
                                private FenetresNeuves,
                                public CreateurEssai {
public:
    FenetresRouvertesParlex()
    {
        c = &Demarrer();
        c->ListeEntrees = { entree(1, "Mess", "OK", 0, "Caption", "OK"),
                            entree(2, "Props", "Opt", 3, "Caption", "Fenetre ab"),
                            entree(3, "Createur", "", 0, "UnloadSave", "cab ab FENETRE") };
        c->CalculerLargeurs();
        c->RemplirListe();
        c->DefinirModifie(false);
        autre = dossiers.program() + QStringLiteral("/autre.LNG");
        EXPECT_TRUE(EcrireFichierEntrees(autre, FichierEntrees { "Parlex", "English",
                                                                 { entree(1, "Mess", "OK", 0, "Caption", "New OK"),
                                                                   entree(3, "X", "", 0, "K", "x") } }));
    }

    Createur* c = nullptr;
    QString autre; // a language file of two windows, to import from
    platform::ScriptedAnswers reponses;
};

// A modal window opened by a command of the main window.
std::function<void(FenetresRouvertesParlex&, const GesteFenetre&)> ParCommande(void (Createur::*commande)())
{
    return [commande](FenetresRouvertesParlex& e, const GesteFenetre& g) {
        e.reponses.push(g);
        (e.c->*commande)();
    };
}

const std::vector<Ligne>& FenetresParlex()
{
    static const std::vector<Ligne> lignes = {
        // Its close sizes it for the design's kind of entry: closed maximised, the platform's
        // window stays maximised while the window says it is not.
        Ligne{ .nom = "DefEntree", .ouvrir = ParCommande(&Createur::M_NouvelleEntree_Click) },
        Ligne{ .nom = "Retirer", .ouvrir = ParCommande(&Createur::M_Retirer_Click) },
        // The import lists the windows of a file named and taken with Enter; one of them marked.
        Ligne{ .nom = "Importer",
          .ouvrir = ParCommande(&Createur::M_Importer_Click),
          .changer = [](FenetresRouvertesParlex& e, platform::Form& f) {
              auto& d = static_cast<Importer&>(f);
              d.Lng->setText(e.autre);
              d.Lng_KeyPress(13);
              ASSERT_EQ(d.ListeFeuille->count(), 2);
              d.ListeFeuille->item(0)->setCheckState(Qt::Checked);
          } },
        Ligne{ .nom = "Rech", .ouvrir = ParCommande(&Createur::M_RechRechercher_Click) },
        Ligne{ .nom = "RechRemplacer", .ouvrir = ParCommande(&Createur::M_RechReplac_Click) },
        // The confirmation of one replacement (two read-only texts): the search for "fenetre"
        // finds two, the second one refused with Annuler.
        Ligne{ .nom = "RechConf",
          .ouvrir = [](FenetresRouvertesParlex& e, const GesteFenetre& g) {
              e.reponses.push([](platform::Form& f) {
                  auto& r = static_cast<Rech&>(f);
                  r.TexteRech->setPlainText(QStringLiteral("fenetre"));
                  r.TexteRep->setPlainText(QStringLiteral("window"));
                  r.OK_Click();
              });
              e.reponses.push(g);
              e.reponses.push([](platform::Form& f) { f.Click(QStringLiteral("Annuler")); });
              e.c->M_RechReplac_Click();
          },
          .sansControles = true },
        Ligne{ .nom = "SelPolice", .ouvrir = ParCommande(&Createur::M_AffichagePolice_Click) },
        Ligne{ .nom = "LNG_Choix", .ouvrir = ParCommande(&Createur::M_LangueChanger_Click) },
        Ligne{ .nom = "Select_File", .ouvrir = ParCommande(&Createur::M_Ouvrir_Click) },
        Ligne{ .nom = "Mess", .ouvrir = ParCommande(&Createur::M_Explications_Click), .sansControles = true },
    };
    return lignes;
}

TEST_P(FenetresRouvertesParlex, RouvreCommeAuChargementApresSaCaseDeFermeture)
{
    VerifierReouverture(*this, FenetresParlex()[std::get<0>(GetParam())], int16_t(std::get<1>(GetParam())));
    EXPECT_EQ(reponses.pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Parlex, FenetresRouvertesParlex,
                         ::testing::Combine(::testing::ValuesIn(IndexDesLignes(FenetresParlex())), ::testing::Values(0, 1, 2)),
                         [](const auto& i) { return NomDuCas(FenetresParlex(), i.param); });

} // namespace
