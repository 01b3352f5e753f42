// The File and Edit menu commands the main window hands to the document commands.
#include "tests/support/reponses_fichier.h"
#include "tests/editor/fenetre_essai.h"

#include "language/select_file.h"
#include "model/document_tvd.h"
#include "model/info_projet_form.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CommandesFenetre : public ::testing::Test, public FenetreEssai {};

TEST_F(CommandesFenetre, InformationsDuCircuitMarquentLeDocumentModifie)
{
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) { f.Click(QStringLiteral("CD_OK")); });
    t->Click(QStringLiteral("M_EditionInfos"));
    EXPECT_EQ(reponses.shown(), QStringList { QStringLiteral("InfoProjet") });
    EXPECT_TRUE(t->Modifie());
    EXPECT_TRUE(t->Menu_FichierEnregistrer->isEnabled());
}

TEST_F(CommandesFenetre, InformationsDuCircuitRedessinentLesTextesLies)
{
    Canevas(600, 400);
    auto texte = std::make_shared<TexteCuivre>();
    texte->Lien = 4; // the project's name
    texte->FSize = 60;
    texte->X = 1000;
    texte->Y = 1000;
    texte->Face = 2; // read straight on the canvas
    texte->FTransparent = true;
    t->Doc.ListeTextesCuivre.push_back(texte);
    t->Dess();
    const QImage avant = S().image().copy();
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) {
        static_cast<InfoProjet&>(f).SetTexteBoite(5, QStringLiteral("WWWWWW"));
        f.Click(QStringLiteral("CD_OK"));
    });
    t->Click(QStringLiteral("M_EditionInfos"));
    EXPECT_EQ(t->Doc.InfosProjet.Projet, QStringLiteral("WWWWWW"));
    EXPECT_NE(S().image(), avant); // the linked text shows the new name at once
}

// While a text box of a panel has the focus, the menu's shortcuts still reach the menu:
// Ctrl+Z undoes the last change of the board instead of the box's typing; the shortcut of
// a disabled entry does nothing.
TEST_F(CommandesFenetre, LesRaccourcisDuMenuPassentAvantLaZoneDeTexte)
{
    auto p = std::make_shared<Piste>();
    p->AddNoeud(1000, 1000);
    p->AddNoeud(2000, 1000);
    p->Selected = true;
    t->Doc.ListePistes.push_back(p);
    t->ImModeSouris_MouseDown(0, 1, 0, 0, 0);
    t->MM_Supprimer_Click();
    ASSERT_TRUE(t->Doc.ListePistes.empty());
    t->ImModeSouris_MouseDown(3, 1, 0, 0, 0); // the track panel and its width box
    t->show();
    t->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
    t->MP_Largeur->setFocus();
    ASSERT_TRUE(t->MP_Largeur->hasFocus());
    t->MP_Largeur->clear();

    QTest::keyClicks(t->MP_Largeur, QStringLiteral("25"));
    QTest::keyClick(t->MP_Largeur, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(t->Doc.ListePistes.size(), 1u) << "the delete was undone";
    EXPECT_EQ(t->MP_Largeur->text(), QStringLiteral("25")) << "the typing stays";

    t->DefinirModifie(false); // Save disabled
    platform::ScriptedAnswers reponses; // a save dialog would fail the test
    QTest::keyClick(t->MP_Largeur, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(reponses.shown().isEmpty());
    EXPECT_FALSE(t->Modifie());
    t->hide();
}

TEST_F(CommandesFenetre, OuvrirUneBibliothequeDuMenuFichier)
{
    QTemporaryDir ailleurs;
    {
        QFile f(QDir(ailleurs.path()).filePath(QStringLiteral("perso.tvt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"TAVRIN\",\"TVT\",1\r\n1\r\n\"P1\",\"Perso\",\"P1\",\"Perso\",#FALSE#\r\n0\r\n1\r\n"
                "1,80,26,0,0\r\n0\r\n");
    }
    QAction* entree = t->Ctl<QAction>(QStringLiteral("Menu_FichierOuvrirTVT"));
    ASSERT_NE(entree, nullptr);
    EXPECT_TRUE(entree->isEnabled());
    const size_t types = t->Catalogue.ListeTypesCompo.size();
    platform::ScriptedAnswers reponses;
    // Cancelled: nothing is opened.
    reponses.push([](platform::Form& f) { f.Click(QStringLiteral("Annuler")); });
    entree->trigger();
    EXPECT_TRUE(t->Catalogue.Liste_TVT.empty());
    EXPECT_EQ(t->Catalogue.ListeTypesCompo.size(), types);
    // Chosen: the library is read, listed, and its category offered in the placing panel.
    reponses.push(RepondreFichier(ailleurs.path(), QStringLiteral("perso.tvt")));
    entree->trigger();
    EXPECT_EQ(reponses.shown(), (QStringList { "Select_File", "Select_File" }));
    ASSERT_EQ(t->Catalogue.Liste_TVT.size(), 1u);
    EXPECT_EQ(t->Catalogue.Liste_TVT[0].Path, QDir(ailleurs.path()).filePath(QStringLiteral("perso.tvt")));
    EXPECT_EQ(t->Catalogue.ListeTypesCompo.size(), types + 1);
    EXPECT_EQ(t->MC_ListeCateg->findItems(QStringLiteral("Perso"), Qt::MatchExactly).size(), 1);
}

TEST_F(CommandesFenetre, NouveauDocumentCompteCommeModifie)
{
    t->Doc.NomFichierTVD = QStringLiteral("/tmp/ancien.tvd");
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) { f.Click(QStringLiteral("CD_Annuler")); });
    t->Click(QStringLiteral("Menu_FichierNouveau"));
    EXPECT_TRUE(t->Doc.NomFichierTVD.isEmpty());
    EXPECT_TRUE(t->Modifie());
}

TEST_F(CommandesFenetre, LireUnDocumentRemetLaVueEnPlace)
{
    Document d;
    d.TailleX = 20000;
    d.TailleY = 3000;
    const QString chemin = QDir(dossiers.settings()).filePath(QStringLiteral("long.tvd"));
    ASSERT_TRUE(Sauve(d, chemin, 3));
    Canevas(800, 600);
    t->Undo.NoterAjout(std::make_shared<Piste>());
    t->DefinirModifie(true);
    ASSERT_TRUE(t->LireDocument(chemin));
    EXPECT_EQ(t->Doc.NomFichierTVD, chemin);
    EXPECT_FALSE(t->Modifie());
    EXPECT_TRUE(t->Undo.EstVide());
    // The long board now needs the horizontal bar.
    EXPECT_TRUE(t->TavrinBarreX->isEnabled());
    EXPECT_EQ(t->TavrinBarreX->maximum(), 20000 - 6667);
}

} // namespace
