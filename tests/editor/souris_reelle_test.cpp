// The canvas under real mouse events, as Qt delivers them: a double click acts as one
// press in every mouse mode, and two presses on one spot make a rectangle of that spot.
#include "editor/edition_canevas.h"

#include "tests/editor/edition_essai.h"
#include "tests/support/double_clic.h"
#include "tests/support/testenv.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <tuple>
#include <gtest/gtest.h>
#include <vector>

namespace {

class SourisReelle : public EditionEssai {
protected:
    // The canvas pixel of a board point (mil) under the current view.
    QPoint Pixel(int x, int y) const
    {
        return QPoint(int(std::lround((x - t->TavrinBarreX->value()) * double(t->Vue.CoefZoom))),
                      int(std::lround((y - t->TavrinBarreY->value()) * double(t->Vue.CoefZoom))));
    }
    // The pointer arrives over the point, no button held.
    void Survoler(int x, int y)
    {
        const QPointF p = Pixel(x, y);
        QMouseEvent e(QEvent::MouseMove, p, t->ImagePCB->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(t->ImagePCB, &e);
    }
    void DoubleCliquer(int x, int y)
    {
        Survoler(x, y);
        DoubleClic(t->ImagePCB, Pixel(x, y));
    }
    void Cliquer(int x, int y) { QTest::mouseClick(t->ImagePCB, Qt::LeftButton, Qt::NoModifier, Pixel(x, y)); }

    // The board of the fixture: R1 at (1000, 1200), the strap ST1 from (2000, 1500) to
    // (2500, 1500), two tracks and two copper texts, seen at 0.24 pixel per mil.
    void OuvrirCircuit()
    {
        for (const auto& [categ, id, etirable] : { std::tuple { "Résistances", "_Résistance 1/4W", false },
                                                   std::tuple { "Straps", "_Strap", true } }) {
            auto ty = std::make_shared<TypeCompo>();
            ty->Categ = ty->Categ_Alias = QString::fromUtf8(categ);
            ty->ID = ty->ID_Alias = QString::fromUtf8(id);
            ty->Etirable = etirable;
            ty->Liste_Pastille.resize(2);
            t->Catalogue.ListeTypesCompo.push_back(ty);
        }
        ASSERT_TRUE(t->LireDocument(fixturePath(QStringLiteral("document/circuit_v3.tvd"))));
        t->Menu_ZoomPas_Click(1);
        t->Menu_GrillePas_Click(1);
        t->Vue.OrigineGrilleX = 0;
        t->Vue.OrigineGrilleY = 0;
        t->TavrinBarreX->setValue(0);
        t->TavrinBarreY->setValue(0);
        t->Dess();
        ASSERT_GE(t->Doc.ListeComposants.size(), 2u);
        ASSERT_EQ(t->Doc.ListeComposants[0]->Ref, QStringLiteral("R1"));
        ASSERT_EQ(t->Doc.ListeComposants[1]->Ref, QStringLiteral("ST1"));
    }

    // The Selected flags: components, then tracks, then copper texts.
    std::vector<bool> Drapeaux() const
    {
        std::vector<bool> d;
        for (const auto& c : t->Doc.ListeComposants)
            d.push_back(c->Selected);
        for (const auto& p : t->Doc.ListePistes)
            d.push_back(p->Selected);
        for (const auto& x : t->Doc.ListeTextesCuivre)
            d.push_back(x->Selected);
        return d;
    }
};

TEST_F(SourisReelle, UnDoubleClicPoseUnSeulComposant)
{
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("DIL 8")));
    t->MC_Ref->setText(QStringLiteral("U1"));
    DoubleCliquer(1000, 1000);
    ASSERT_EQ(t->Doc.ListeComposants.size(), 1u);
    EXPECT_EQ(t->Doc.ListeComposants[0]->X, 1000);
    EXPECT_EQ(t->MC_Ref->text(), QStringLiteral("U2"));
    EXPECT_EQ(t->EtatSouris, 7);
}

TEST_F(SourisReelle, UnDoubleClicSurLOrigineDeLaGrilleNePrendRienDAutre)
{
    OuvrirCircuit();
    Mode(1);
    t->DefinirModifie(false);
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) { f.PressEnter(); }); // the explanation
    t->Menu_GrilleOrigine_Click();
    DoubleCliquer(1000, 1200); // on R1
    EXPECT_EQ(t->Vue.OrigineGrilleX, 1000);
    EXPECT_EQ(t->Vue.OrigineGrilleY, 1200);
    EXPECT_FALSE(t->ClicSpecial);
    EXPECT_EQ(t->EtatSouris, 0) << "nothing picked after the origin";
    EXPECT_EQ(t->Doc.ListeComposants[0]->Ref, QStringLiteral("R1")) << "R1 stays in its place";
    EXPECT_FALSE(t->Modifie());
}

TEST_F(SourisReelle, UnDoubleClicDuPointeurPrendSansReposer)
{
    OuvrirCircuit();
    Mode(1);
    t->DefinirModifie(false);
    const auto r1 = t->Doc.ListeComposants[0];
    DoubleCliquer(1000, 1200);
    EXPECT_EQ(t->EtatSouris, 16) << "R1 picked, following the pointer";
    EXPECT_EQ(t->CompoCourant, r1);
    EXPECT_FALSE(t->Modifie()) << "nothing dropped yet";
    // One more click drops it where it was.
    Cliquer(1000, 1200);
    EXPECT_EQ(t->EtatSouris, 0);
    EXPECT_EQ(r1->X, 1000);
    EXPECT_EQ(r1->Y, 1200);
}

TEST_F(SourisReelle, UnDoubleClicCommenceUnePisteDUnSeulNoeud)
{
    Mode(3);
    DoubleCliquer(1000, 1000);
    EXPECT_EQ(t->EtatSouris, 4);
    // The first node and the one that follows the pointer: no second node on the first.
    ASSERT_EQ(t->PisteCourante->Liste_Noeud.size(), 2u);
    Survoler(2000, 1000);
    QTest::mouseClick(t->ImagePCB, Qt::RightButton, Qt::NoModifier, Pixel(2000, 1000));
    ASSERT_EQ(t->Doc.ListePistes.size(), 1u);
    const auto& noeuds = t->Doc.ListePistes[0]->Liste_Noeud;
    for (size_t i = 1; i < noeuds.size(); ++i)
        EXPECT_FALSE(noeuds[i].X == noeuds[i - 1].X && noeuds[i].Y == noeuds[i - 1].Y) << "node " << i;
}

TEST_F(SourisReelle, UnDoubleClicPoseLeTexteCuivreSansLeReprendre)
{
    Mode(1);
    E.M_EditionTexteCU_Click();
    ASSERT_TRUE(t->ClicSpecial);
    DoubleCliquer(1500, 1500);
    ASSERT_EQ(t->Doc.ListeTextesCuivre.size(), 1u);
    EXPECT_FALSE(t->ClicSpecial);
    EXPECT_EQ(t->EtatSouris, 0) << "the text just placed is not picked up";
}

TEST_F(SourisReelle, DeuxClicsSansBougerNeSelectionnentQueLePoint)
{
    OuvrirCircuit();
    Mode(0);
    t->MM_SelectStyleRect->setChecked(true);
    ASSERT_EQ(t->EtatSouris, 9);
    // ST1's reference is its middle, (2250, 1500); R1 lies between it and (0, 0).
    Survoler(2250, 1500);
    QTest::mousePress(t->ImagePCB, Qt::LeftButton, Qt::NoModifier, Pixel(2250, 1500));
    QTest::mouseRelease(t->ImagePCB, Qt::LeftButton, Qt::NoModifier, Pixel(2250, 1500));
    EXPECT_EQ(t->EtatSouris, 10);
    QTest::mousePress(t->ImagePCB, Qt::LeftButton, Qt::NoModifier, Pixel(2250, 1500));
    QTest::mouseRelease(t->ImagePCB, Qt::LeftButton, Qt::NoModifier, Pixel(2250, 1500));
    EXPECT_EQ(t->EtatSouris, 9);
    std::vector<bool> attenduST1(Drapeaux().size(), false);
    attenduST1[1] = true;
    EXPECT_EQ(Drapeaux(), attenduST1) << "ST1 alone";
    EXPECT_TRUE(CommeUnDessComplet()) << "no rectangle left on the canvas";

    // After a drawn rectangle, its old corner is not taken either: two clicks on R1
    // toggle R1 alone.
    Cliquer(500, 500);
    Survoler(3000, 2500);
    Cliquer(3000, 2500);
    std::vector<bool> attendu = Drapeaux();
    attendu[0] = !attendu[0];
    Survoler(1000, 1200);
    Cliquer(1000, 1200);
    Cliquer(1000, 1200);
    EXPECT_EQ(Drapeaux(), attendu);
}

TEST_F(SourisReelle, UnDoubleClicSurUneCoucheLaBasculeUneFois)
{
    const bool avant = t->Menu_LayersNum[0]->isChecked();
    DoubleClic(t->LabelLayer[0], QPoint(5, 5));
    EXPECT_NE(t->Menu_LayersNum[0]->isChecked(), avant);
}

} // namespace
