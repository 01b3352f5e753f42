// Painting of a small board on the canvas, checked pixel by pixel.
#include "tests/editor/fenetre_essai.h"

#include "platform/clipboard.h"

#include <QAction>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

constexpr int32_t Blanc = 0xFFFFFF;
constexpr int32_t Noir = 0x000000;
constexpr int32_t Rouge = 0x0000FF;
constexpr int32_t Vert = 0x00FF00;
constexpr int32_t Bleu = 0xFF0000;
constexpr int32_t Cuivre1 = 0x008080;
constexpr int32_t Cuivre2 = 0x800080;
constexpr int32_t Selection1 = 0x404040;

// A board of 1000 x 800 mil with 100 mil margins, at 0.1 pixel per mil on a 200 x 150
// canvas: the board covers 100 x 80 pixels, its inner part pixels 10 to 90 by 10 to 70,
// and the grid points of 100 mil fall on every tenth pixel.
class Dessin : public ::testing::Test, public FenetreEssai {
protected:
    void SetUp() override
    {
        auto& c = t->Vue.CouleursPref;
        c[20] = Blanc;
        c[21] = Rouge;
        c[22] = Vert;
        c[23] = Bleu;
        c[25] = Noir;
        c[0] = Cuivre1;
        c[1] = Cuivre2;
        c[5] = Selection1;
        t->Vue.CoefZoom1 = 0.1f;
        t->LabelZoomADJ();
        t->Doc.TailleX = 1000;
        t->Doc.TailleY = 800;
        t->Doc.MargeX1 = t->Doc.MargeY1 = t->Doc.MargeX2 = t->Doc.MargeY2 = 100;
        t->Vue.OrigineGrilleX = t->Vue.OrigineGrilleY = 100;
        t->Vue.PasGrilleAff = 100;
        Canevas(200, 150);
    }

    std::shared_ptr<Piste> PisteHorizontale(int16_t x1, int16_t x2, int16_t y, int16_t face = 1)
    {
        auto p = std::make_shared<Piste>();
        p->AddNoeud(x1, y);
        p->AddNoeud(x2, y);
        p->Largeur = 50;
        p->Face = face;
        return p;
    }

    std::shared_ptr<TexteCuivre> Texte(int16_t face, bool split)
    {
        auto tx = std::make_shared<TexteCuivre>();
        tx->Valeur = QStringLiteral("FL");
        tx->Lien = 8;
        tx->FSize = 40;
        tx->X = 500;
        tx->Y = 400;
        tx->Face = face;
        tx->Split = split;
        tx->FTransparent = true; // as the copper-text dialog makes them
        return tx;
    }

    std::shared_ptr<Composant> Compo(int16_t x, int16_t y)
    {
        auto type = std::make_shared<TypeCompo>();
        type->AddPastille(0, 0, 1, 120, 40);
        type->AddPastille(200, 0, 1, 120, 40);
        auto c = std::make_shared<Composant>();
        c->typec = type;
        c->X = x;
        c->Y = y;
        c->CalcCentreAngle();
        return c;
    }
};

TEST_F(Dessin, PlancheVide)
{
    EXPECT_EQ(t->Vue.LargeurImage, 100);
    EXPECT_EQ(t->Vue.HauteurImage, 80);
    EXPECT_EQ(Pixel(5, 5), Vert);     // margin
    EXPECT_EQ(Pixel(95, 45), Vert);   // right margin
    EXPECT_EQ(Pixel(25, 25), Blanc);  // board
    EXPECT_EQ(Pixel(10, 45), Rouge);  // left edge of the board
    EXPECT_EQ(Pixel(45, 10), Rouge);  // top edge
    EXPECT_EQ(Pixel(90, 45), Rouge);  // right edge
    EXPECT_EQ(Pixel(45, 70), Rouge);  // bottom edge
    EXPECT_EQ(Pixel(20, 20), Noir);   // grid point (200, 200)
    EXPECT_EQ(Pixel(0, 0), Noir);     // grid point (0, 0), in the margin
    EXPECT_EQ(Pixel(21, 20), Blanc);
    EXPECT_EQ(Pixel(100, 45), Bleu);  // beyond the board, right
    EXPECT_EQ(Pixel(199, 5), Bleu);
    EXPECT_EQ(Pixel(45, 80), Bleu);   // beyond the board, below
    EXPECT_EQ(Pixel(199, 149), Bleu);
    // The repaint leaves no ghost and the inverting pen set for the next ones.
    EXPECT_TRUE(t->Vue.FantomeEfface);
    EXPECT_EQ(S().DrawMode, platform::DrawModeNotXorPen);
}

TEST_F(Dessin, LesDeuxVariantesDonnentLaMemePlanche)
{
    const QImage retournee = S().image().copy();
    t->Click(QStringLiteral("Menu_LayersTexteNoSplit"));
    ASSERT_TRUE(t->Menu_LayersTexteNoSplit->isChecked());
    EXPECT_EQ(S().image(), retournee);
}

TEST_F(Dessin, GrilleCachee)
{
    t->Click(QStringLiteral("Menu_GrilleVisible"));
    EXPECT_EQ(Pixel(20, 20), Blanc);
    EXPECT_EQ(Pixel(0, 0), Vert);
}

TEST_F(Dessin, GrilleDontLOrigineEstHorsDeLaFenetre)
{
    // The first column index is negative; the points stay on the origin's lattice.
    t->Vue.OrigineGrilleX = 5050;
    t->Vue.OrigineGrilleY = 100;
    t->Dess();
    EXPECT_EQ(Pixel(25, 20), Noir);
    EXPECT_EQ(Pixel(75, 40), Noir);
    EXPECT_EQ(Pixel(20, 20), Blanc);
}

TEST_F(Dessin, GrilleSuitLaFenetreVisible)
{
    t->Doc.TailleX = 5000;
    t->Vue.OrigineGrilleY = 150;
    t->Menu_ZoomPas_Click(3); // 1 pixel per mil: the board is larger than the canvas
    t->TavrinBarreX->setValue(1050);
    // Grid column x = 1100 mil lies 50 pixels into the canvas, on the row of y = 50 mil.
    EXPECT_EQ(Pixel(50, 50), Noir);
    EXPECT_EQ(Pixel(0, 50), Vert);
}

TEST_F(Dessin, PistesEtCalques)
{
    t->Doc.ListePistes.push_back(PisteHorizontale(300, 700, 450));
    t->Dess();
    EXPECT_EQ(Pixel(55, 45), Cuivre1);
    EXPECT_EQ(Pixel(55, 55), Blanc);
    t->Doc.ListePistes[0]->Selected = true;
    t->Dess();
    EXPECT_EQ(Pixel(55, 45), Selection1);
    t->Click(QStringLiteral("Menu_LayersNum"), 0);
    EXPECT_EQ(Pixel(55, 45), Blanc);
}

TEST_F(Dessin, UnObjetHorsDuDocumentNEstPasDessine)
{
    t->DeplacementPistes.push_back(PisteHorizontale(300, 700, 450));
    t->Dess();
    EXPECT_EQ(Pixel(55, 45), Blanc);
}

TEST_F(Dessin, TexteDeFaceDeuxSeLitALEndroit)
{
    // A face-2 text that is not mirrored draws the same whatever the mirroring option.
    t->Doc.ListeTextesCuivre.push_back(Texte(2, false));
    t->Dess();
    const QImage separee = S().image().copy();
    EXPECT_NE(separee.pixel(0, 0), 0u);
    t->Click(QStringLiteral("Menu_LayersTexteNoSplit"));
    EXPECT_EQ(S().image(), separee);
    // The text is there, in the colour of copper face 2.
    bool trouve = false;
    for (int y = 0; y < 80 && !trouve; ++y)
        for (int x = 0; x < 100 && !trouve; ++x)
            trouve = Pixel(x, y) == Cuivre2;
    EXPECT_TRUE(trouve);
}

TEST_F(Dessin, TexteDeFaceUnSeLitAEnvers)
{
    t->Doc.ListeTextesCuivre.push_back(Texte(1, false));
    t->Dess();
    const QImage separee = S().image().copy();
    t->Click(QStringLiteral("Menu_LayersTexteNoSplit"));
    const QImage droite = S().image().copy();
    EXPECT_NE(separee, droite);
    // Mirrored about the text's own line: the text band flipped top to bottom.
    auto bande = [](const QImage& img) {
        int haut = img.height(), bas = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < 100; ++x)
                if (platform::rgbValueFromQRgb(img.pixel(x, y)) == Cuivre1) {
                    haut = std::min(haut, y);
                    bas = std::max(bas, y);
                }
        return std::make_pair(haut, bas);
    };
    const auto b1 = bande(separee), b2 = bande(droite);
    ASSERT_GE(b1.second, 0);
    ASSERT_GE(b2.second, 0);
    EXPECT_EQ(b1.second - b1.first, b2.second - b2.first);
    // Split turns the rule round: a mirrored face-1 text reads as it does unmirrored.
    t->Doc.ListeTextesCuivre[0]->Split = true;
    t->Click(QStringLiteral("Menu_LayersTexteNoSplit"));
    ASSERT_FALSE(t->Menu_LayersTexteNoSplit->isChecked());
    EXPECT_EQ(S().image(), droite);
}

TEST_F(Dessin, TexteDesDeuxFacesMontreDeuxFois)
{
    t->Vue.CouleursPref[4] = 0x123456; // colour of both faces
    t->Doc.ListeTextesCuivre.push_back(Texte(3, false));
    t->Dess();
    int c1 = 0, c2 = 0, c3 = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) {
            const int32_t p = Pixel(x, y);
            c1 += p == Cuivre1;
            c2 += p == Cuivre2;
            c3 += p == 0x123456;
        }
    EXPECT_GT(c1, 0); // mirrored, in the colour of face 1
    EXPECT_GT(c2, 0); // readable, in the colour of face 2
    EXPECT_EQ(c3, 0);
    t->Click(QStringLiteral("Menu_LayersTexteNoSplit"));
    c1 = c2 = c3 = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) {
            const int32_t p = Pixel(x, y);
            c1 += p == Cuivre1;
            c2 += p == Cuivre2;
            c3 += p == 0x123456;
        }
    EXPECT_EQ(c1, 0);
    EXPECT_EQ(c2, 0);
    EXPECT_GT(c3, 0); // once, in its own colour
}

TEST_F(Dessin, EnsemblesDeDeplacementEtPressePapier)
{
    t->DeplacementPistes.push_back(PisteHorizontale(300, 700, 450));
    t->PressePapierPistes.push_back(PisteHorizontale(300, 700, 250));
    t->DessElements(platform::DrawModeCopyPen, QStringLiteral("2"));
    EXPECT_EQ(Pixel(55, 45), Cuivre1);
    EXPECT_EQ(Pixel(55, 25), Blanc);
    t->Dess();
    t->DessElements(platform::DrawModeCopyPen, QString());
    EXPECT_EQ(Pixel(55, 45), Blanc);
    EXPECT_EQ(Pixel(55, 25), Cuivre1);
}

// At 0.09 pixel per mil, 50 and 250 mil from the view origin are 4.5 and 22.5 pixels as
// singles (4.50000018 as doubles): a half, so columns 4 and 22. The track, a pad's edges
// there and the snapped point's guide stand on the same column.
TEST_F(Dessin, UnDemiPixelDeLaPisteDeLaPastilleEtDuGuideTombeSurLaMemeColonne)
{
    t->Vue.CoefZoom1 = 0.09f;
    t->LabelZoomADJ();
    t->Menu_GrillePas_Click(1); // 50 mil
    Canevas(200, 150);
    ASSERT_EQ(t->Vue.CoefZoom, 0.09f);
    ASSERT_EQ(t->TavrinBarreX->value(), 0);

    auto piste = std::make_shared<Piste>();
    piste->AddNoeud(50, 500);
    piste->AddNoeud(50, 700);
    piste->Largeur = 1;
    piste->Face = 1;
    t->Doc.ListePistes.push_back(piste);
    // A square pad 200 mil wide centred at (150, 300): its sides at 50 and 250 mil.
    auto type = std::make_shared<TypeCompo>();
    type->AddPastille(0, 0, 2, 200, 0);
    auto c = std::make_shared<Composant>();
    c->typec = type;
    c->X = 150;
    c->Y = 300;
    c->CalcCentreAngle();
    t->Doc.ListeComposants.push_back(c);
    t->Dess();

    const int ligne = 55; // about 611 mil down the track
    EXPECT_EQ(Pixel(4, ligne), Cuivre1);
    EXPECT_NE(Pixel(5, ligne), Cuivre1);
    const int32_t pastille = Pixel(13, 27);
    ASSERT_NE(pastille, Blanc);
    for (int y : { 19, 27, 35 }) {
        EXPECT_NE(Pixel(3, y), pastille) << y;
        EXPECT_EQ(Pixel(4, y), pastille) << y;
        EXPECT_EQ(Pixel(22, y), pastille) << y;
        EXPECT_NE(Pixel(23, y), pastille) << y;
    }

    // The pointer near (51, 611) mil snaps to the track's node column.
    t->Edition->ImagePCB_MouseMove(0, 0, 4.6f, float(ligne));
    EXPECT_EQ(t->GuideV->X1(), 4);
    EXPECT_EQ(Pixel(t->GuideV->X1(), ligne), Cuivre1);
}

// Every ghost drawn twice with the inverting pen leaves the canvas as it was.
TEST_F(Dessin, FantomesDessinesDeuxFoisSEffacent)
{
    t->Doc.ListePistes.push_back(PisteHorizontale(200, 800, 300));
    t->Doc.ListeTextesCuivre.push_back(Texte(1, false));
    t->Dess();
    const QImage avant = S().image().copy();
    const int16_t inverse = platform::DrawModeNotXorPen;

    auto compo = Compo(400, 500);
    t->DessCompo(inverse, *compo);
    EXPECT_NE(S().image(), avant);
    t->DessCompo(inverse, *compo);
    EXPECT_EQ(S().image(), avant);

    auto piste = PisteHorizontale(250, 650, 600, 2);
    t->DessPiste(inverse, *piste);
    EXPECT_NE(S().image(), avant);
    t->DessPiste(inverse, *piste);
    EXPECT_EQ(S().image(), avant);
    EXPECT_EQ(S().DrawWidth, 1);

    t->DessRectSelection(inverse, 150, 150, 750, 650);
    EXPECT_NE(S().image(), avant);
    t->DessRectSelection(inverse, 150, 150, 750, 650);
    EXPECT_EQ(S().image(), avant);

    auto texte = Texte(3, true);
    t->DessTexteCuivre(inverse, *texte);
    EXPECT_NE(S().image(), avant);
    t->DessTexteCuivre(inverse, *texte);
    EXPECT_EQ(S().image(), avant);

    t->DeplacementComposants.push_back(Compo(600, 300));
    t->DeplacementPistes.push_back(PisteHorizontale(300, 500, 650));
    t->DeplacementTextes.push_back(Texte(2, false));
    t->DessElements(inverse, QStringLiteral("2"));
    EXPECT_NE(S().image(), avant);
    t->DessElements(inverse, QStringLiteral("2"));
    EXPECT_EQ(S().image(), avant);

    S().DrawMode = inverse;
    t->DessElements102();
    t->DessElements102();
    EXPECT_EQ(S().image(), avant);
}

TEST_F(Dessin, RectangleDeSelectionEnPointilles)
{
    t->DessRectSelection(platform::DrawModeCopyPen, 150, 150, 750, 650);
    // The frame runs along pixel column 15 from row 15 to row 65, dotted.
    int noirs = 0, autres = 0;
    for (int y = 16; y < 65; ++y)
        (Pixel(15, y) == Noir ? noirs : autres)++;
    EXPECT_GT(noirs, 0);
    EXPECT_GT(autres, 0);
    EXPECT_EQ(S().FillStyle, platform::FillStyleTransparent);
    EXPECT_EQ(Pixel(45, 45), Blanc); // not filled
}

TEST_F(Dessin, CopierLImage)
{
    t->Click(QStringLiteral("Menu_EditionCopierImage"));
    const QImage copie = platform::clipboardImage();
    ASSERT_FALSE(copie.isNull());
    EXPECT_EQ(copie.size(), S().image().size());
    EXPECT_EQ(platform::rgbValueFromQRgb(copie.pixel(5, 5)), Vert);
}

} // namespace
