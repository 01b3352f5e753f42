// The placement picture of the whole board and the picture flip.
#include "output/image_implantation.h"
#include "tests/output/planche_test.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace {

// Column 1 is painted 0x010101 times one more than the row, so after one flip row y must hold h −
// y. Heights 4 and 5 cover an even count and an odd count, whose middle row stays in place. The
// second flip must give back the copy taken before.
TEST(InverserImage, TwiceGivesBackThePictureAndOnceTurnsRows)
{
    for (int h : { 4, 5 }) {
        platform::Surface s(3, h);
        for (int y = 0; y < h; ++y)
            s.PSet(1, y, 0x010101 * (y + 1));
        const QImage avant = s.image().copy();
        InverserImage(s);
        for (int y = 0; y < h; ++y)
            EXPECT_EQ(s.Point(1, y), 0x010101 * (h - y)) << h << " " << y;
        InverserImage(s);
        EXPECT_EQ(s.image(), avant);
    }
}

TEST(CouleursImplantation, PalettesTakeTheirSlots)
{
    // Setting slot i to 0x010000 × i + 7 makes every slot a distinct colour, so each field shows
    // which slot it was taken from.
    auto c = CouleursParDefaut();
    for (int i = 0; i < NbCouleursPref; ++i)
        c[i] = 0x010000 * i + 7;
    const CouleursImplantation ecran = ChoisirCouleursImplantation(0, c);
    EXPECT_EQ(ecran.Bord, c[21]);
    EXPECT_EQ(ecran.Marges, c[22]);
    EXPECT_EQ(ecran.Fond, c[20]);
    EXPECT_EQ(ecran.Grille, c[25]);
    EXPECT_EQ(ecran.CU3, c[4]);
    EXPECT_EQ(ecran.PM3, c[35]);
    // Palette 1 keeps the edge colour but forces white margins and a black grid; palette 2 gives a
    // black edge on a white background.
    const CouleursImplantation couleur = ChoisirCouleursImplantation(1, c);
    EXPECT_EQ(couleur.Bord, c[21]);
    EXPECT_EQ(couleur.Marges, 0xFFFFFF);
    EXPECT_EQ(couleur.Grille, 0);
    EXPECT_EQ(couleur.CU1, c[10]);
    EXPECT_EQ(couleur.PM1, c[39]);
    const CouleursImplantation nb = ChoisirCouleursImplantation(2, c);
    EXPECT_EQ(nb.Bord, 0);
    EXPECT_EQ(nb.Fond, 0xFFFFFF);
    EXPECT_EQ(nb.Solides, c[17]);
    EXPECT_EQ(nb.PM2, c[43]);
    // A palette number other than 0, 1 or 2 gives a default-constructed set of colours.
    EXPECT_EQ(ChoisirCouleursImplantation(3, c), CouleursImplantation {});
}

// The scale is 0.1 pixel per unit with the grid off, so grid points never cover the pixels the
// tests check.
ParametresImplantation Reglages()
{
    ParametresImplantation p;
    p.EchelleImpl = 0.1f;
    p.Grille = false;
    return p;
}

// The picture's sides are the board's sides times the scale, rounded to the nearest pixel: the
// test board at 0.1 gives the 40 × 30 checked below. The copy keeps the pixels once the surface is
// gone.
QImage Implantation(const Document& d, ParametresImplantation& p, EtatVue& v, const VuePrincipale* f = nullptr)
{
    platform::Surface s;
    Vierge(s, int(d.TailleX * p.EchelleImpl + 0.5f), int(d.TailleY * p.EchelleImpl + 0.5f));
    ImageImplantation(f, s, p, d, v);
    return s.image().copy();
}

TEST(ImageImplantation, BoardMarginsEdgeAndCopperInThePaletteColours)
{
    const Document d = PlancheTest();
    EtatVue v;
    // The flag starts false here so that the check below shows the drawing set it.
    v.FantomeEfface = false;
    ParametresImplantation p = Reglages();
    const QImage i = Implantation(d, p, v);
    ASSERT_EQ(i.size(), QSize(40, 30));
    EXPECT_TRUE(v.FantomeEfface);
    const auto& c = v.CouleursPref;
    EXPECT_EQ(Px(i, 1, 1), c[22]);
    EXPECT_EQ(Px(i, 5, 15), c[21]);
    EXPECT_EQ(Px(i, 30, 20), c[20]);
    EXPECT_EQ(Px(i, 30, 10), c[0]); // face-1 track at y = 10
    EXPECT_EQ(Px(i, 30, 23), c[1]); // face-2 track at y = 23
    i.save(testOutputDir("bmp") + "/implantation_ecran.bmp");

    // In black and white, the margin turns white, the edge black, and a face-1 track takes slot 15
    // in place of slot 0.
    p.Palette = 2;
    const QImage nb = Implantation(d, p, v);
    EXPECT_EQ(Px(nb, 1, 1), 0xFFFFFF);
    EXPECT_EQ(Px(nb, 5, 15), 0);
    EXPECT_EQ(Px(nb, 30, 10), c[15]);
}

TEST(ImageImplantation, GridPointsFollowTheGridOrigin)
{
    const Document d = PlancheTest();
    EtatVue v;
    // With a step of 100 and an origin at 50, points fall at 150 and 250, which is 15 and 25
    // pixels at 0.1. Column 20 lies half a step off. The copper, solid and text layers are off so
    // that only grid points can match.
    v.PasGrilleAff = 100;
    v.OrigineGrilleX = 50;
    v.OrigineGrilleY = 50;
    ParametresImplantation p = Reglages();
    p.Grille = true;
    p.LayerCU1 = p.LayerCU2 = p.LayerSOL = p.LayerTXT = false;
    const QImage i = Implantation(d, p, v);
    const int32_t g = v.CouleursPref[25];
    EXPECT_EQ(Px(i, 15, 15), g);
    EXPECT_EQ(Px(i, 25, 15), g);
    EXPECT_NE(Px(i, 20, 15), g);
}

// At 0.09 pixel per mil the 50-mil margins end at 4.5 and 22.5 pixels as singles: the board's
// edge is drawn in columns 4 and 22, with a track along it (4.50000018 as doubles gave 5 and 23).
TEST(ImageImplantation, LeBordSurUnDemiPixelResteAvecLesPistes)
{
    Document d;
    d.TailleX = 300;
    d.TailleY = 300;
    d.MargeX1 = d.MargeX2 = d.MargeY1 = d.MargeY2 = 50;
    d.ListePistes.push_back(NouvellePiste(1, 50, 150, 50, 250, 1));
    d.ListePistes.push_back(NouvellePiste(1, 250, 150, 250, 250, 1));
    EtatVue v;
    ParametresImplantation p = Reglages();
    p.EchelleImpl = 0.09f;
    const QImage i = Implantation(d, p, v);
    // 300 × 0.09 = 27 pixels a side.
    ASSERT_EQ(i.size(), QSize(27, 27));
    const auto& c = v.CouleursPref;
    for (int x : { 4, 22 }) {
        EXPECT_EQ(Px(i, x, 8), c[21]) << x;    // the edge, above the tracks
        EXPECT_EQ(Px(i, x, 18), c[0]) << x;    // a track over it
    }
    // The columns beside the edge are margin outside and background inside, so the edge stays one
    // column wide on each side.
    EXPECT_EQ(Px(i, 3, 8), c[22]);
    EXPECT_EQ(Px(i, 5, 8), c[20]);
    EXPECT_EQ(Px(i, 21, 8), c[20]);
    EXPECT_EQ(Px(i, 23, 8), c[22]);
}

// Without bodies and labels, a mirrored picture is the plain one turned over.
TEST(ImageImplantation, MirroredWithoutLabelsIsThePlainPictureTurnedOver)
{
    const Document d = PlancheTest(30, 70);
    EtatVue v;
    ParametresImplantation p = Reglages();
    p.Grille = true;
    p.LayerSOL = p.LayerTXT = false;
    const QImage droit = Implantation(d, p, v);
    p.Inverse = true;
    EXPECT_TRUE(MemeImage(Implantation(d, p, v), Retournee(droit)));
}

TEST(ImageImplantation, QuarterTurnsExchangeWidthAndHeight)
{
    const Document d = PlancheTest();
    EtatVue v;
    for (int16_t r : { 0, 90, 180, 270 }) {
        ParametresImplantation p = Reglages();
        p.Rotation = r;
        const QImage i = Implantation(d, p, v);
        // A quarter turn swaps the sides. A half turn moves the face-1 track from row 10 to row 29
        // − 10 = 19.
        EXPECT_EQ(i.size(), (r == 90 || r == 270) ? QSize(30, 40) : QSize(40, 30)) << r;
        // the face-1 track crosses the picture one way or the other
        const QPoint piste = r == 90 ? QPoint(20, 20) : r == 270 ? QPoint(10, 20) : r == 180 ? QPoint(20, 19) : QPoint(20, 10);
        EXPECT_EQ(Px(i, piste.x(), piste.y()), v.CouleursPref[0])
            << r;
    }
}

TEST(ImageImplantation, FollowingTheViewResetsTurnAndMirrorAndTakesTheZoom)
{
    const Document d = PlancheTest();
    EtatVue v;
    v.CoefZoom = 0.2f;
    v.LayersVisibles = { false, true, false, false };
    VuePrincipale f;
    f.GrilleVisible = false;
    ParametresImplantation p = Reglages();
    // Following the view must clear the turn and the mirror given here and keep the scale the
    // caller set.
    p.SuivreVue = true;
    p.Rotation = 90;
    p.Inverse = true;
    p.EchelleImpl = 0.2f; // the caller sizes the picture at the view's zoom
    const QImage i = Implantation(d, p, v, &f);
    EXPECT_EQ(p.Rotation, 0);
    EXPECT_FALSE(p.Inverse);
    EXPECT_FLOAT_EQ(p.EchelleImpl, 0.2f);
    // 80 × 60 is the 40 × 30 board picture at twice the scale.
    ASSERT_EQ(i.size(), QSize(80, 60));
    // copper 1 hidden, copper 2 shown, as the view says
    EXPECT_EQ(Px(i, 60, 20), v.CouleursPref[20]);
    EXPECT_EQ(Px(i, 60, 46), v.CouleursPref[1]);
}

TEST(TailleImage, SidesAndAreaAreBounded)
{
    int32_t w = 0, h = 0;
    // 804.4 rounds down to 804, and 570.5 goes to the even 570.
    EXPECT_TRUE(TailleImageAcceptable(804.4, 570.5, w, h));
    EXPECT_EQ(w, 804);
    EXPECT_EQ(h, 570); // halves to even
    // A side of 32768 is refused, and so is a side of 0.2, which rounds to nothing. 30000 × 30000
    // is refused while 16000 × 16000 is accepted.
    EXPECT_FALSE(TailleImageAcceptable(32768, 10, w, h));
    EXPECT_FALSE(TailleImageAcceptable(10, 0.2, w, h));
    EXPECT_FALSE(TailleImageAcceptable(30000, 30000, w, h));
    EXPECT_TRUE(TailleImageAcceptable(16000, 16000, w, h));
}

} // namespace
