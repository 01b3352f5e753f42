// Quitting the main window keeps the settings for the next start: what one run leaves in
// "Tavrin.LND" is what the next run starts with, also when the quit was refused.
#include "tests/editor/quitter_essai.h"

#include "platform/app.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "view3d/liste_objets3d.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

// Adds to QuitterEssai two helpers: ChangerTout moves every setting away from the fixture's
// values, and Redemarrer builds the next run that reads them back.
class QuitterEtRedemarrer : public QuitterEssai {
protected:
    // Every kind of setting away from the fixture's values.
    void ChangerTout()
    {
        t->Menu_AffichageGuide_Click();
        t->Menu_ToleranceVal_Click(1);
        t->Menu_AffichageZoomPrev_Click();
        t->Menu_LayersNum_Click(2);
        t->Menu_TexteValeur_Click();
        t->Menu_TexteT_Click(10);
        t->Menu_LayersTexteF_Click();
        t->Menu_ZoomPas_Click(2);
        t->Vue.PasGrillePerso = 250.0f;
        t->Menu_GrillePas_Click(7);
        t->Menu_GrilleVisible_Click();
        t->Vue.CoefZoom1 = 0.15f;
        t->M_EditionInfosDateAuto_Click();
        t->Menu_LayersTexteNoSplit_Click();
        t->Menu_LayersCompoFace2_Click();
        for (int i = 0; i < NbCouleursPref; ++i)
            t->Vue.CouleursPref[size_t(i)] = 0x010203 * (i + 1);
        t->M_EditionNumAuto_Click();
        t->Vue.PasGrilleAff = 75.0f;
    }

    // A second run on the same folders.
    std::unique_ptr<Tavrin> Redemarrer()
    {
        // A fresh window whose Load reads the settings from the same folders, as a new start of
        // the program would.
        auto suivant = std::make_unique<Tavrin>();
        suivant->Load();
        return suivant;
    }
};

TEST_F(QuitterEtRedemarrer, LeDemarrageSuivantRetrouveLeMemeEtat)
{
    ChangerTout();
    const ParametresLND avant = t->ParametresCourants();
    // If ChangerTout had left the defaults, the round trip below would prove nothing.
    ASSERT_NE(avant, ParametresLND());
    // No answer is queued, as the quit of an unmodified document is expected to show no window.
    platform::ScriptedAnswers reponses;
    t->Quitter();
    EXPECT_EQ(fin, 0);

    auto suivant = Redemarrer();
    EXPECT_EQ(suivant->Bilan().Parametres, EtatLectureLND::Lu);
    EXPECT_EQ(suivant->ParametresCourants(), avant);
    EXPECT_EQ(suivant->Vue.ToleranceSelection, 10);
    EXPECT_EQ(suivant->Vue.PasGrille, 250.0f);
    EXPECT_EQ(suivant->Vue.CouleursPref[44], 0x010203 * 45);
}

TEST_F(QuitterEtRedemarrer, UnQuitterRefuseEcritAussiLesParametres)
{
    auto p = std::make_shared<Piste>();
    p->AddNoeud(500, 500);
    t->Doc.ListePistes.push_back(p);
    // A modified document makes the quit ask first, and the pushed answer cancels it, so fin stays
    // -1.
    t->DefinirModifie(true);
    ChangerTout();
    platform::writeBinaryFile(platform::joinPath(platform::settingsFolder(), QStringLiteral("pp.html")), "x");
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) { f.Click(QStringLiteral("Annuler")); });
    t->Quitter();
    EXPECT_EQ(fin, -1);
    EXPECT_FALSE(platform::fileExists(platform::joinPath(platform::settingsFolder(), QStringLiteral("pp.html"))));

    auto suivant = Redemarrer();
    // t is still alive after the refusal, so its current settings are what the next run must find.
    EXPECT_EQ(suivant->ParametresCourants(), t->ParametresCourants());
}

TEST_F(QuitterEtRedemarrer, QuitterLibereToutPuisTermine)
{
    auto p = std::make_shared<Piste>();
    p->AddNoeud(500, 500);
    t->Doc.ListePistes.push_back(p);
    t->PressePapierPistes.push_back(p);
    t->Undo.NoterAjout(p);
    t->DefinirModifie(true);
    Scene3D().Objets.emplace_back();
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) { f.Click(QStringLiteral("OK")); });
    t->Click(QStringLiteral("Menu_FichierQuitter"));
    EXPECT_EQ(fin, 0);
    EXPECT_FALSE(Scene3DExiste()) << "the 3D scene is released too";
    EXPECT_FALSE(t->isVisible());
    EXPECT_TRUE(t->Doc.EstVide());
    EXPECT_TRUE(t->Catalogue.ListeTypesCompo.empty());
    EXPECT_TRUE(t->PressePapierPistes.empty());
    EXPECT_TRUE(t->Undo.EstVide());
    EXPECT_EQ(p.use_count(), 1);
}

TEST_F(QuitterEtRedemarrer, UnGroupeSansCocheEcritQuandMemeSaLigne)
{
    // Nothing checked in the three index groups: each still has its line, so the colours
    // and pitches after them stay in their places.
    for (QAction* a : t->Menu_TexteT)
        if (a)
            a->setChecked(false);
    for (QAction* a : t->Menu_ZoomPas)
        a->setChecked(false);
    for (QAction* a : t->Menu_GrillePas)
        a->setChecked(false);
    t->Vue.CouleursPref[33] = 0x0A0B0C;
    t->Vue.PasGrilleAff = 60.0f;
    platform::ScriptedAnswers reponses;
    t->Quitter();

    const QByteArray octets = readBytes(Parametres());
    // The file is expected to keep exactly 67 CRLF-ended lines even with no entry checked in the
    // three groups.
    EXPECT_EQ(octets.count("\r\n"), 67);
    const LectureLND l = LireParametresLND(Parametres());
    ASSERT_EQ(l.Etat, EtatLectureLND::Lu);
    EXPECT_TRUE(l.Corrections.isEmpty());
    // Colour 33 and PasGrilleAff come after the index groups, so reading them back unchanged shows
    // that no line shifted.
    EXPECT_EQ(l.Parametres.Couleurs[33], 0x0A0B0C);
    EXPECT_EQ(l.Parametres.PasGrilleAff, 60.0f);
}

} // namespace
