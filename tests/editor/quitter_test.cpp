// The quit procedure: the settings file is written first, unsaved work is asked about.
#include "tests/editor/quitter_essai.h"

#include "platform/app.h"
#include "platform/folders.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

class Quitter : public QuitterEssai {
protected:
    // Adds a one-node track and sets the modified flag, so the board holds work that the quit must
    // ask about. An empty board is not asked about, even when it is marked modified.
    void Modifier()
    {
        auto p = std::make_shared<Piste>();
        p->AddNoeud(500, 500);
        t->Doc.ListePistes.push_back(p);
        t->DefinirModifie(true);
    }
};

TEST_F(Quitter, SansTravailEnCoursQuitteSansQuestion)
{
    // The file is removed first, so reading it afterwards proves that this quit wrote it.
    QFile::remove(Parametres());
    t->DefinirModifie(true); // an empty board is not asked about, even modified
    platform::ScriptedAnswers reponses;
    t->Click(QStringLiteral("Menu_FichierQuitter"));
    EXPECT_TRUE(reponses.shown().isEmpty());
    // Code 0 went through the end hook set up by the fixture, so the test itself is not ended.
    EXPECT_EQ(fin, 0);
    const LectureLND l = LireParametresLND(Parametres());
    ASSERT_EQ(l.Etat, EtatLectureLND::Lu);
    EXPECT_EQ(l.Parametres, t->ParametresCourants());
}

TEST_F(Quitter, NonGardeLeProgrammeMaisLesParametresSontEcrits)
{
    Modifier();
    // Zoom step 2 is chosen before quitting, so it can be found in the settings file even though
    // the quit is refused.
    t->Menu_ZoomPas_Click(2);
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) { f.PressEscape(); });
    t->Quitter();
    EXPECT_EQ(reponses.shown(), QStringList { QStringLiteral("Mess") });
    // Still -1: the end hook never ran, so Escape on the "Mess" question keeps the program
    // running.
    EXPECT_EQ(fin, -1);
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(LireParametresLND(Parametres()).Parametres.IndexZoom, 2);
}

TEST_F(Quitter, OuiQuitte)
{
    Modifier();
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) { f.PressEnter(); });
    t->Quitter();
    EXPECT_EQ(fin, 0);
}

TEST_F(Quitter, FermerLaFenetreEstUneDemandeDeQuitter)
{
    Modifier();
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) { f.PressEscape(); });
    // Closing the window takes the same path as the menu's quit. Escape on the question leaves the
    // window loaded and shown.
    t->PressClose();
    EXPECT_TRUE(t->IsLoaded());
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(fin, -1);
}

TEST_F(Quitter, UnDocumentNonModifieQuitteSansQuestion)
{
    Modifier();
    // The track stays on the board, but with the flag cleared there is nothing unsaved to ask
    // about.
    t->DefinirModifie(false);
    platform::ScriptedAnswers reponses;
    t->Quitter();
    EXPECT_EQ(fin, 0);
}

} // namespace
