// Pictures of one copper face: the black-on-white layer in its three engraving modes, and
// the three-colour machining picture.
#include "output/image_typon.h"
#include "tests/output/planche_test.h"
#include "tests/output/sens_texte.h"
#include "tests/support/testenv.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

constexpr int32_t Noir = 0;
constexpr int32_t Blanc = 0xFFFFFF;

QImage Typon(const Document& d, ParametresImageTypon p)
{
    platform::Surface s;
    Vierge(s, int(d.TailleX * p.Echelle + 0.5), int(d.TailleY * p.Echelle + 0.5));
    ImageTypon(s, p, d);
    return s.image().copy();
}

ParametresImageTypon Params(int16_t cu, int16_t mode, bool inverse = false)
{
    ParametresImageTypon p;
    p.Cu = cu;
    p.ModeGravure = mode;
    p.Inverse = inverse;
    p.Echelle = 0.1;
    p.EpaisseurPM = 20;
    return p;
}

TEST(ImageTypon, NormalModeHoldsCopperAndTheBoardOutline)
{
    const Document d = PlancheTest();
    const QImage i = Typon(d, Params(1, GravureNormaleMode));
    ASSERT_EQ(i.size(), QSize(40, 30));
    // outline of the inner rectangle (5, 5)-(35, 25)
    EXPECT_EQ(Px(i, 5, 15), Noir);
    EXPECT_EQ(Px(i, 35, 15), Noir);
    EXPECT_EQ(Px(i, 20, 5), Noir);
    EXPECT_EQ(Px(i, 20, 25), Noir);
    // the face-1 track at y = 10, not the face-2 one at y = 23
    EXPECT_EQ(Px(i, 20, 10), Noir);
    EXPECT_EQ(Px(i, 20, 23), Blanc);
    // a drilled pad at (10, 16): copper ring, white hole
    EXPECT_EQ(Px(i, 10 - 3, 16), Noir);
    EXPECT_EQ(Px(i, 10, 16), Blanc);
    // margins stay white
    EXPECT_EQ(Px(i, 2, 2), Blanc);
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            ASSERT_TRUE(Px(i, x, y) == Noir || Px(i, x, y) == Blanc);
    i.save(testOutputDir("bmp") + "/typon_normal_face1.bmp");
}

struct CasMiroir {
    int16_t cu;
    int16_t mode;
    int16_t margeHaut, margeBas;
};

class TyponMiroir : public ::testing::TestWithParam<CasMiroir> {};

// A mirrored face is the plain face turned upside down, board and plane included.
TEST_P(TyponMiroir, MirroredEqualsPlainTurnedOver)
{
    const CasMiroir c = GetParam();
    const Document d = PlancheTest(c.margeHaut, c.margeBas);
    EXPECT_TRUE(MemeImage(Typon(d, Params(c.cu, c.mode, true)), Retournee(Typon(d, Params(c.cu, c.mode, false)))));
}

INSTANTIATE_TEST_SUITE_P(Modes, TyponMiroir,
                         ::testing::Values(CasMiroir { 1, 1, 50, 50 }, CasMiroir { 2, 1, 50, 50 },
                                           CasMiroir { 1, 2, 50, 50 }, CasMiroir { 2, 3, 50, 50 },
                                           CasMiroir { 1, 2, 30, 70 }, CasMiroir { 2, 3, 70, 30 }));

TEST(ImageTypon, ChannelsOnlyIsTheGroundPlaneTurnedOverInsideTheBoard)
{
    const Document d = PlancheTest();
    const QImage plan = Typon(d, Params(1, GravureMasseMode));
    const QImage canaux = Typon(d, Params(1, GravureAnglaiseMode));
    for (int y = 0; y < plan.height(); ++y)
        for (int x = 0; x < plan.width(); ++x) {
            const bool dedans = x > 5 && x < 35 && y > 5 && y < 25;
            const int32_t attendu = dedans ? (Px(plan, x, y) ^ 0xFFFFFF) : Px(plan, x, y);
            ASSERT_EQ(Px(canaux, x, y), attendu) << x << "," << y;
        }
    plan.save(testOutputDir("bmp") + "/typon_plan_face1.bmp");
    canaux.save(testOutputDir("bmp") + "/typon_canaux_face1.bmp");
}

TEST(ImageTypon, GroundPlaneTrackGetsNoClearance)
{
    const Document d = PlancheTest();
    const QImage i = Typon(d, Params(1, GravureMasseMode));
    // the ordinary track (rows 9 to 11) has a white channel on each side
    EXPECT_EQ(Px(i, 20, 10), Noir);
    EXPECT_EQ(Px(i, 20, 8), Blanc);
    EXPECT_EQ(Px(i, 20, 12), Blanc);
    // the ground-plane track at x = 8 merges with the plane: black all around
    for (int x = 6; x <= 10; ++x)
        EXPECT_EQ(Px(i, x, 22), Noir) << x;
    // the plane fills the board where nothing is
    EXPECT_EQ(Px(i, 20, 22), Noir);
    // the margins stay white
    EXPECT_EQ(Px(i, 2, 2), Blanc);
}

TEST(ImageTypon, NegativeTextsChangeNothingInNormalMode)
{
    Document d = PlancheTest();
    auto t = std::make_shared<TexteCuivre>();
    t->Valeur = QStringLiteral("AB");
    t->X = 300;
    t->Y = 160;
    t->FSize = 6;
    t->Face = 1;
    d.ListeTextesCuivre.push_back(t);
    ParametresImageTypon p = Params(1, GravureNormaleMode);
    const QImage a = Typon(d, p);
    p.TexteNegatif = true;
    EXPECT_EQ(Typon(d, p), a);
    // in the plane modes the text stands white in the black plane
    p.ModeGravure = GravureMasseMode;
    const QImage neg = Typon(d, p);
    p.TexteNegatif = false;
    EXPECT_NE(Typon(d, p), neg);
}

TEST(ImageTypon, QuarterTurnsSwapTheSizeAndTurnTheBoard)
{
    const Document d = PlancheTest();
    ParametresImageTypon p = Params(1, GravureNormaleMode);
    const QImage droit = Typon(d, p);
    for (int16_t r : { 90, 270 }) {
        p.Rotation = r;
        const QImage i = Typon(d, p);
        EXPECT_EQ(i.size(), QSize(30, 40)) << r;
        EXPECT_EQ(i.convertToFormat(QImage::Format_Mono).bitPlaneCount(), 1);
        // the same amount of copper, turned
        int noirs = 0, noirsDroit = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 30; ++x)
                noirs += Px(i, x, y) == Noir;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                noirsDroit += Px(droit, x, y) == Noir;
        EXPECT_NEAR(noirs, noirsDroit, noirsDroit / 20) << r;
        // the face-1 track, horizontal when upright, stands vertical
        int colonne = 0;
        for (int y = 0; y < 40; ++y)
            colonne += Px(i, r == 90 ? 20 : 10, y) == Noir;
        EXPECT_GE(colonne, 18) << r;
    }
    p.Rotation = 180;
    const QImage demi = Typon(d, p);
    EXPECT_EQ(demi.size(), QSize(40, 30));
}

// ---- The machining picture ----

std::array<int32_t, NbCouleursPref> CouleursCNC()
{
    auto c = CouleursParDefaut();
    c[28] = 0x00C0C0; // intact
    c[27] = 0x404040; // engraved
    c[29] = 0xFF00FF; // holes
    return c;
}

QImage CNC(const Document& d, ParametresImageCNC p, bool* percer = nullptr)
{
    platform::Surface s;
    const bool r = ImageTyponCNC(s, p, d, CouleursCNC());
    if (percer)
        *percer = r;
    return s.image().copy();
}

ParametresImageCNC ParamsCNC(int16_t cu)
{
    ParametresImageCNC p;
    p.Cu = cu;
    p.Echelle = 0.1;
    return p;
}

TEST(ImageTyponCNC, CropsToTheInnerBoardInThreeColours)
{
    const Document d = PlancheTest();
    bool percer = false;
    const QImage i = CNC(d, ParamsCNC(2), &percer);
    // margins of 1 / 0.1 + 1 = 11 mil: (300 + 22) x (200 + 22) mil
    EXPECT_EQ(i.size(), QSize(32, 22));
    EXPECT_TRUE(percer);
    QSet<int32_t> couleurs;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            couleurs.insert(Px(i, x, y));
    EXPECT_EQ(couleurs, (QSet<int32_t> { 0x00C0C0, 0x404040, 0xFF00FF }));
    // the frame is intact copper, the board engraved where nothing stands
    EXPECT_EQ(Px(i, 0, 0), 0x00C0C0);
    EXPECT_EQ(Px(i, 25, 5), 0x404040);
    i.save(testOutputDir("bmp") + "/usinage_face2.bmp");

    int16_t tx, ty, m;
    int32_t w, h;
    ASSERT_TRUE(TailleImageCNC(d, 0.1, tx, ty, m, w, h));
    EXPECT_EQ(m, 11);
    EXPECT_EQ(tx, 322);
    EXPECT_EQ(ty, 222);
}

TEST(ImageTyponCNC, FaceOneIsTheMirrorOfFaceTwo)
{
    // the same copper on both faces
    Document d = PlancheTest(40, 60);
    d.ListePistes.clear();
    d.ListePistes.push_back(NouvellePiste(1, 100, 100, 300, 100));
    d.ListePistes.push_back(NouvellePiste(2, 100, 100, 300, 100));
    // the frame over the margins is drawn unmirrored: compare inside it
    const QImage f1 = CNC(d, ParamsCNC(1)), f2 = Retournee(CNC(d, ParamsCNC(2)));
    const QRect dedans(2, 2, f1.width() - 4, f1.height() - 4);
    EXPECT_TRUE(MemeImage(f1.copy(dedans), f2.copy(dedans)));
}

TEST(ImageTyponCNC, DrillingResultFollowsHolesAndCutOut)
{
    const Document d = PlancheTest();
    ParametresImageCNC p = ParamsCNC(1);
    bool percer = false;
    CNC(d, p, &percer);
    EXPECT_TRUE(percer);
    p.PercageMode = true;
    const QImage sans = CNC(d, p, &percer);
    EXPECT_FALSE(percer);
    for (int y = 0; y < sans.height(); ++y)
        for (int x = 0; x < sans.width(); ++x)
            ASSERT_NE(Px(sans, x, y), 0xFF00FF);
    p.Decoupe = true;
    const QImage cadre = CNC(d, p, &percer);
    EXPECT_TRUE(percer);
    EXPECT_EQ(Px(cadre, 0, 0), 0xFF00FF);
    EXPECT_EQ(Px(cadre, 31, 21), 0xFF00FF);
}

TEST(ImageTyponCNC, GroundPlaneLeavesCopperAndEngravesClearances)
{
    const Document d = PlancheTest();
    ParametresImageCNC p = ParamsCNC(2);
    p.AvecPlanMasse = true;
    p.EpaisseurPM = 20;
    const QImage i = CNC(d, p);
    // the plane is intact copper where nothing stands
    EXPECT_EQ(Px(i, 25, 5), 0x00C0C0);
    // the face-2 track (230 - 50 + 11 = 191 mil: rows 18 to 20) is intact copper with an
    // engraved channel above it (the frame covers the one below)
    EXPECT_EQ(Px(i, 16, 19), 0x00C0C0);
    EXPECT_EQ(Px(i, 16, 17), 0x404040);
    EXPECT_EQ(Px(i, 16, 15), 0x00C0C0);
    // pads: an engraved ring, copper, then the hole
    EXPECT_EQ(Px(i, 2, 12), 0x404040);
    EXPECT_EQ(Px(i, 3, 12), 0x00C0C0);
    EXPECT_EQ(Px(i, 6, 12), 0xFF00FF);
}

TEST(ImageTyponCNC, DocumentIsLeftAsItWas)
{
    const Document d = PlancheTest(30, 70);
    const Document avant = PlancheTest(30, 70);
    CNC(d, ParamsCNC(1));
    EXPECT_EQ(d.TailleX, avant.TailleX);
    EXPECT_EQ(d.MargeY1, 30);
    EXPECT_EQ(d.MargeY2, 70);
    ASSERT_EQ(d.ListeComposants.size(), 1u);
    EXPECT_EQ(d.ListeComposants[0]->X, 200);
    EXPECT_EQ(d.ListeComposants[0]->Y, 160);
    EXPECT_EQ(*d.ListePistes[0], *avant.ListePistes[0]);
}

TEST(ImageTyponCNC, OversizedPictureIsRefusedBeforeDrawing)
{
    Document d = PlancheTest();
    d.TailleX = 32000;
    platform::Surface s(3, 3);
    bool possible = true;
    ParametresImageCNC p = ParamsCNC(1);
    p.Echelle = 10;
    EXPECT_FALSE(ImageTyponCNC(s, p, d, CouleursCNC(), &possible));
    EXPECT_FALSE(possible);
    EXPECT_EQ(s.ScaleWidth(), 3);
    // a scale so small that the margin alone leaves 16 bits
    p.Echelle = 1e-6;
    EXPECT_FALSE(ImageTyponCNC(s, p, d, CouleursCNC(), &possible));
    EXPECT_FALSE(possible);
}

// The copper-layer picture turns and mirrors each copper text as the printed layer does.
class SensDesTextesImage : public ::testing::TestWithParam<CasSens> {};

TEST_P(SensDesTextesImage, SelonLaFaceLeSplitEtLeMiroir)
{
    const CasSens& c = GetParam();
    const Document d = PlaqueUnF(c.Face, c.Split);
    for (int16_t mode : {GravureNormaleMode, GravureMasseMode}) {
        ParametresImageTypon p = Params(c.Cu, mode, c.Inverse);
        p.Echelle = 0.5;
        // A negative text stands white in the black plane.
        p.TexteNegatif = true;
        QImage i = Typon(d, p);
        if (mode == GravureMasseMode)
            i.invertPixels();
        EXPECT_EQ(SensDuF(i, QRect(300, 250, 400, 300)), c.attendu) << "mode " << mode;
    }
}

const CasSens CasSensImageTable[] = {
    {1, 1, false, false, SensTexte::MiroirGaucheDroite}, {1, 1, true, false, SensTexte::Droit},
    {2, 2, false, false, SensTexte::Droit},              {2, 2, true, false, SensTexte::MiroirGaucheDroite},
    {1, 3, false, false, SensTexte::MiroirGaucheDroite}, {2, 3, false, false, SensTexte::Droit},
    {1, 1, false, true, SensTexte::DemiTour},            {2, 2, false, true, SensTexte::MiroirHautBas},
    {2, 2, true, true, SensTexte::DemiTour},             {1, 3, true, true, SensTexte::MiroirHautBas},
};
INSTANTIATE_TEST_SUITE_P(Table, SensDesTextesImage, ::testing::ValuesIn(CasSensImageTable));

} // namespace
