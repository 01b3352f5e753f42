#include "dessin_outils.h"
#include "model/etat_vue.h"
#include "model/type_compo.h"
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <cmath>
#include <vector>

namespace {

constexpr int32_t VertAxes = CouleurRGB(0, 255, 0);
constexpr int32_t VertFleches = CouleurRGB(0, 153, 0);

struct TroisVues {
    platform::Surface face { 400, 300 };
    platform::Surface dessous { 400, 300 };
    platform::Surface gauche { 400, 300 };
    EtatVue vue;
    TroisVues()
    {
        vue.PasGrilleAff = 100;
        vue.CouleursPref[0] = Rouge;
        vue.CouleursPref[5] = Bleu;
        vue.CouleursPref[2] = Gris;
        vue.CouleursPref[7] = Jaune;
    }
    void Dessiner(TypeCompo& t, float E = 0.5f, const Pastille* pc = nullptr, const Solide* sc = nullptr,
                  bool vf = true, bool vd = true, bool vg = true)
    {
        t.Dess(face, dessous, gauche, vf, vd, vg, E, pc, sc, vue);
    }
};

} // namespace

TEST(TypeVues, TheFrontViewHasItsOriginAtTheCentreAndAGridOfTheDisplayedPitch)
{
    TypeCompo t;
    TroisVues v;
    v.Dessiner(t);
    // 400 x 300 pixels at 0.5 pixel per mil: origin (400, 300) mil, i.e. pixel (200, 150).
    EXPECT_EQ(v.face.Point(200, 10), VertAxes);
    EXPECT_EQ(v.face.Point(10, 150), VertAxes);
    // Grid points every 100 mil = 50 pixels from the origin.
    for (QPoint p : { QPoint(250, 200), QPoint(0, 0), QPoint(350, 100), QPoint(200, 150), QPoint(50, 50) })
        EXPECT_EQ(v.face.Point(p.x(), p.y()), Noir) << p.x() << "," << p.y();
    EXPECT_EQ(v.face.Point(225, 200), Blanc);
    EXPECT_EQ(v.face.Point(250, 175), Blanc);
    // Arrow heads at the ends of the axes.
    EXPECT_EQ(v.face.Point(200, 299), VertFleches);
    EXPECT_EQ(v.face.Point(399, 150), VertFleches);
}

TEST(TypeVues, ATypeWithNothingStillGetsTheBackgroundOfEachChosenView)
{
    TypeCompo t;
    TroisVues v;
    v.Dessiner(t, 0.5f, nullptr, nullptr, false, true, true);
    EXPECT_EQ(CompterCouleur(v.face, Blanc), 400 * 300);
    // The board band of the bottom view: 50 mil thick, 200 mil from its lower edge.
    EXPECT_EQ(v.dessous.Point(10, 210), VertAxes);
    EXPECT_EQ(v.dessous.Point(10, 240), Blanc);
    // The same band upright in the side view.
    EXPECT_EQ(v.gauche.Point(310, 10), VertAxes);
    EXPECT_GT(CompterCouleur(v.gauche, VertFleches), 0);
}

TEST(TypeVues, PadsAreDrawnInTheFrontViewAndOnlyTheCurrentOneIsSelected)
{
    TypeCompo t;
    t.AddPastille(-100, 0, 2, 40, 0);
    t.AddPastille(100, 0, 3, 40, 16);
    TroisVues v;
    v.Dessiner(t);
    EXPECT_EQ(v.face.Point(160, 140), Rouge);
    EXPECT_EQ(v.face.Point(260, 140), Rouge);
    EXPECT_EQ(v.face.Point(250, 150), Blanc) << "hole";

    TroisVues w;
    w.Dessiner(t, 0.5f, &t.Liste_Pastille[1]);
    EXPECT_EQ(w.face.Point(160, 140), Rouge);
    EXPECT_EQ(w.face.Point(260, 140), Bleu);
}

TEST(TypeVues, SolidsTakeTheBodyColourInEveryViewAndTheCurrentOneTheSelectedColour)
{
    TypeCompo t;
    t.AddSolide(0, 0, 100, 200, 100, 100, 0, 0, 0);
    t.AddSolide(0, 0, 300, 100, 100, 100, 0, 2, 0);
    TroisVues v;
    v.Dessiner(t, 0.5f, nullptr, &t.Liste_Solide[1]);
    for (platform::Surface* s : { &v.face, &v.dessous, &v.gauche }) {
        EXPECT_GT(CompterCouleur(*s, Gris), 0);
        EXPECT_GT(CompterCouleur(*s, Jaune), 0);
    }
    // The box's left edge in the front view: x = -100 mil.
    EXPECT_EQ(v.face.Point(150, 140), Gris);
}

TEST(TypeVues, APinIsAnLInTheBottomView)
{
    TypeCompo t;
    t.AddPastille(0, 0, 1, 60, 30);
    t.AddPatte(100, 0, 150, 1);
    TroisVues v;
    v.Dessiner(t);
    // Bottom view, hd = 300: the board top at y = 300 - 0.5 x 200 = 200, the pin's top at
    // z = 150, y = 300 - 0.5 x 350 = 125; x = 0 is pixel 200, x = 100 pixel 250.
    EXPECT_EQ(v.dessous.Point(200, 160), VertFleches);
    EXPECT_EQ(v.dessous.Point(200, 126), VertFleches);
    EXPECT_EQ(v.dessous.Point(230, 125), VertFleches);
    EXPECT_EQ(v.dessous.Point(200, 110), VertAxes);
    // Seen from above, the pin runs from the pad's centre to its end, in the last pad's colour.
    EXPECT_EQ(v.face.Point(240, 150), Rouge);
}

TEST(TypeVues, APinNamingNoPadIsNotDrawn)
{
    TypeCompo sans;
    sans.AddPastille(0, 0, 0, 60, 30);
    TypeCompo avec = sans;
    avec.AddPatte(300, 200, 150, 2);
    avec.AddPatte(300, 200, 150, 0);
    avec.AddPatte(300, 200, 150, -7);
    TroisVues a, b;
    a.Dessiner(sans);
    b.Dessiner(avec);
    EXPECT_EQ(a.face.image(), b.face.image());
    EXPECT_EQ(a.dessous.image(), b.dessous.image());
    EXPECT_EQ(a.gauche.image(), b.gauche.image());
}

TEST(TypeVues, AStretchableTypePutsItsTwoEndsOnTheGrid)
{
    TypeCompo t;
    t.Etirable = true;
    t.AddPastille(7, 9, 1, 60, 30);
    t.AddPastille(-3, 4, 1, 60, 30);
    t.AddPastille(0, 100, 1, 60, 30);
    TroisVues v;
    v.vue.PasGrilleAff = 50;
    // n = Fix(0.4 x 400 / (0.5 x 50)) = 6: the ends at -300 and +300, whichever view is drawn.
    v.Dessiner(t, 0.5f, nullptr, nullptr, false, true, false);
    EXPECT_EQ(t.Liste_Pastille[0].X, -300);
    EXPECT_EQ(t.Liste_Pastille[0].Y, 0);
    EXPECT_EQ(t.Liste_Pastille[1].X, 300);
    EXPECT_EQ(t.Liste_Pastille[1].Y, 0);
    EXPECT_EQ(t.Liste_Pastille[2].Y, 100);
}

TEST(TypeVues, AStretchableTypeWithFewerThanTwoPadsIsDrawnWithoutTouchingMissingPads)
{
    TypeCompo un;
    un.Etirable = true;
    un.AddPastille(7, 9, 1, 60, 30);
    TroisVues v;
    v.vue.PasGrilleAff = 50;
    v.Dessiner(un);
    ASSERT_EQ(un.Liste_Pastille.size(), 1u);
    EXPECT_EQ(un.Liste_Pastille[0].X, -300);

    TypeCompo aucun;
    aucun.Etirable = true;
    v.Dessiner(aucun);
    EXPECT_TRUE(aucun.Liste_Pastille.empty());
}

// At 0.09 pixel per mil on 40-pixel views the origin is 222 mil in (40 / 0.18), so a point at
// -172 mil lies at 50 x 0.09f = 4.5 pixels as a single (4.50000018 as a double): the square
// pad's sides and the pin down that line are drawn in columns 4 and 22, halves to even.
TEST(TypeVues, AHalfPixelOfTheFrontViewFollowsTheSingleScale)
{
    TypeCompo t;
    t.AddPastille(-72, -72, 2, 200, 0);   // sides at -172 and 28 mil
    t.AddPastille(-172, 150, 0, 20, 0);
    t.AddPatte(-172, 28, 0, 2);           // from (-172, 150) up to (-172, 28)
    EtatVue vue;
    vue.PasGrilleAff = 100;
    vue.CouleursPref[0] = Rouge;
    platform::Surface face(40, 40), dessous(40, 40), gauche(40, 40);
    t.Dess(face, dessous, gauche, true, false, false, 0.09f, nullptr, nullptr, vue);
    const int32_t fond = face.Point(37, 37);
    for (int y : { 6, 13, 17 }) {
        EXPECT_EQ(face.Point(3, y), fond) << y;
        EXPECT_EQ(face.Point(4, y), Rouge) << y;
        EXPECT_EQ(face.Point(22, y), Rouge) << y;
        EXPECT_EQ(face.Point(23, y), fond) << y;
    }
    EXPECT_NE(face.Point(4, 27), fond);
    EXPECT_EQ(face.Point(5, 27), fond);
}

TEST(TypeVues, AZeroScaleOrPitchOnlyClearsTheViews)
{
    TypeCompo t;
    t.AddPastille(0, 0, 0, 60, 0);
    TroisVues v;
    v.face.BackColor = Blanc;
    v.Dessiner(t, 0.0f);
    EXPECT_EQ(CompterCouleur(v.face, Blanc), 400 * 300);
    v.vue.PasGrilleAff = 0;
    v.Dessiner(t, 0.5f);
    EXPECT_EQ(CompterCouleur(v.face, Blanc), 400 * 300);
    EXPECT_EQ(CompterCouleur(v.gauche, Blanc), 400 * 300);
}

// The stretchable type's ends at every screen scale: n = Fix(0.4 x SW / (E x pas)) with
// E x pas a product of two singles, then the ends at R(-pas x n) and R(pas x n).
TEST(TypeVues, AStretchableTypesEndsFollowTheSingleScaleTimesThePitchAtEveryScreenScale)
{
    TypeCompo t;
    t.Etirable = true;
    t.AddPastille(7, 9, 1, 60, 30);
    t.AddPastille(-3, 4, 1, 60, 30);
    EtatVue vue;
    int faux = 0;
    for (int w = 150; w <= 420; ++w) {
        platform::Surface face(w, 40), dessous(w, 40), gauche(w, 40);
        for (float E : EchellesEcran()) {
            for (float pas : { 100.0f, 50.0f, 25.0f, 10.0f, 39.37f }) {
                vue.PasGrilleAff = pas;
                t.Dess(face, dessous, gauche, false, false, false, E, nullptr, nullptr, vue);
                const float Epas = E * pas;
                const double n = std::trunc(0.4 * double(w) / double(Epas));
                const int x1 = int(std::nearbyint(-double(pas) * n));
                const int x2 = int(std::nearbyint(double(pas) * n));
                if (t.Liste_Pastille[0].X != x1 || t.Liste_Pastille[1].X != x2) {
                    if (++faux <= 5)
                        ADD_FAILURE() << "E " << E << " pitch " << pas << " width " << w << ": ends "
                                      << t.Liste_Pastille[0].X << ", " << t.Liste_Pastille[1].X << " instead of "
                                      << x1 << ", " << x2;
                }
            }
        }
    }
    EXPECT_EQ(faux, 0);

    // The scale bar at 7, zoom x1, pitch 100, a front view 210 pixels wide: E x pas is 7 as a
    // single, so n = Fix(84 / 7) = 12.
    vue.PasGrilleAff = 100;
    platform::Surface face(210, 40), dessous(210, 40), gauche(210, 40);
    t.Dess(face, dessous, gauche, false, false, false, float(7 * 0.01), nullptr, nullptr, vue);
    EXPECT_EQ(t.Liste_Pastille[0].X, -1200);
    EXPECT_EQ(t.Liste_Pastille[1].X, 1200);
}

namespace {

// Where the grid points of one view stand: x(j), y(i) for j and i over their ranges.
struct GrilleAttendue {
    std::vector<float> xs, ys;
};

// E x (k x pas + decalage), each step a single.
float PointGrille(float E, float pas, int k, int16_t decalage)
{
    float a = float(k) * pas;
    a = a + float(decalage);
    return E * a;
}

// Fix(cote / (2 x E x pas) + 1), in singles.
int NombreGrille(float cote, float E, float pas)
{
    float d = 2.0f * E;
    d = d * pas;
    float q = cote / d;
    q = q + 1.0f;
    return int(std::trunc(q));
}

// The picture's black pixels must be the grid's: no black where no point was drawn, and every
// point black unless an arrow or a label drawn later covers it.
int ComparerGrille(const platform::Surface& vue, const GrilleAttendue& g, const char* nom, float E, float pas)
{
    platform::Surface attendu(vue.ScaleWidth(), vue.ScaleHeight());
    Preparer(attendu, Noir);
    for (float x : g.xs)
        for (float y : g.ys)
            attendu.PSet(x, y, Noir);
    const QImage& a = attendu.image();
    const QImage& v = vue.image();
    int faux = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int32_t pa = int32_t(a.pixel(x, y) & 0xFFFFFF), pv = int32_t(v.pixel(x, y) & 0xFFFFFF);
            const bool bon = pa == 0 ? (pv == 0 || (pv != 0xFFFFFF && pv != 0x00FF00)) : pv != 0;
            if (!bon && ++faux <= 3)
                ADD_FAILURE() << nom << " " << vue.ScaleWidth() << "x" << vue.ScaleHeight() << " E " << E << " pitch "
                              << pas << ": pixel (" << x << ", " << y << ") " << (pa == 0 ? "not " : "") << "black";
        }
    }
    return faux;
}

} // namespace

// The grid of each view at every screen scale, against the points written in singles:
// (E x (j x pas + cxF), E x (i x pas + cyF)) in front, hd - E x (i x pas + 200) below and
// wg - E x (i x pas + 200) at the side, the counts Fix(SW / (2 x E x pas) + 1) and
// Fix(wg / (E x pas)) in singles too.
TEST(TypeVues, TheGridOfEachViewStandsWhereSinglesPutItAtEveryScreenScale)
{
    TypeCompo t;
    EtatVue vue;
    // The scale bar at 9, zoom x1, a front view 189 pixels wide: the axis at 0.09 x 1050 = 94.5
    // as a single is drawn in column 94, and the grid's column j = 0 with it.
    vue.PasGrilleAff = 100;
    {
        platform::Surface face(189, 150), dessous(189, 150), gauche(189, 150);
        t.Dess(face, dessous, gauche, true, false, false, float(9 * 0.01), nullptr, nullptr, vue);
        int noirs94 = 0, noirs95 = 0;
        for (int y = 0; y < 150; ++y) {
            noirs94 += face.Point(94, y) == Noir;
            noirs95 += face.Point(95, y) == Noir;
        }
        EXPECT_GT(noirs94, 0);
        EXPECT_EQ(noirs95, 0);
    }

    const QSize tailles[] = { { 189, 150 }, { 210, 189 }, { 263, 245 }, { 318, 120 }, { 377, 301 }, { 150, 420 } };
    int faux = 0;
    for (QSize taille : tailles) {
        const int w = taille.width(), h = taille.height();
        platform::Surface face(w, h), dessous(w, h), gauche(w, h);
        for (float E : EchellesEcran()) {
            for (float pas : { 100.0f, 50.0f, 25.0f }) {
                vue.PasGrilleAff = pas;
                t.Dess(face, dessous, gauche, true, true, true, E, nullptr, nullptr, vue);
                const int16_t cxF = int16_t(std::nearbyint(float(w) / (2.0f * E)));
                const int16_t cyF = int16_t(std::nearbyint(float(h) / (2.0f * E)));
                const int16_t wg = int16_t(w), hd = int16_t(h);
                const float SW = float(w), SH = float(h);
                const float Epas = E * pas;

                GrilleAttendue gf, gd, gg;
                const int nX = NombreGrille(SW, E, pas), nY = NombreGrille(SH, E, pas);
                for (int j = -nX; j <= nX; ++j) {
                    gf.xs.push_back(PointGrille(E, pas, j, cxF));
                    gd.xs.push_back(PointGrille(E, pas, j, cxF));
                }
                for (int i = -nY; i <= nY; ++i) {
                    gf.ys.push_back(PointGrille(E, pas, i, cyF));
                    gg.ys.push_back(PointGrille(E, pas, i, cyF));
                }
                const int nZd = int(std::trunc(float(hd) / Epas));
                for (int i = -2; i <= nZd - 2; ++i)
                    gd.ys.push_back(float(hd) - PointGrille(E, pas, i, 200));
                const int nZg = int(std::trunc(float(wg) / Epas));
                for (int i = -2; i <= nZg - 2; ++i)
                    gg.xs.push_back(float(wg) - PointGrille(E, pas, i, 200));

                faux += ComparerGrille(face, gf, "front", E, pas);
                faux += ComparerGrille(dessous, gd, "bottom", E, pas);
                faux += ComparerGrille(gauche, gg, "side", E, pas);
                if (faux > 12)
                    FAIL() << "and more";
            }
        }
    }
}
