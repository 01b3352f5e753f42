// The File and Edit menu commands the main window hands to the document commands.
#include "tests/editor/fenetre_essai.h"

#include "model/document_tvd.h"

#include <QAction>
#include <QLineEdit>
#include <QScrollBar>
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
