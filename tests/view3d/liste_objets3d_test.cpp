// The scene's turn and projection against hand-computed points, and its drawing: edges,
// permanent edges, the faces kept and their depth order, and shaded faces by pixels.
#include "platform/surface.h"
#include "view3d/liste_objets3d.h"
#include "view3d/solides3d.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr float kPi = 3.14159265f;
constexpr int32_t kFond = 0xFFFFFF;

// A solid of one vertex at its own coordinates (x, y, z), at the reference position given.
Volume UnSommet(float px, float py, float pz, float x = 0, float y = 0, float z = 0)
{
    Volume v;
    v.Init3D(px, py, pz);
    v.AddPoint(x, y, z);
    return v;
}

void Vider(platform::Surface& s)
{
    s.BackColor = kFond;
    s.Cls();
}

int CompterPixels(const platform::Surface& s, int32_t couleur)
{
    int n = 0;
    for (int y = 0; y < s.ScaleHeight(); ++y)
        for (int x = 0; x < s.ScaleWidth(); ++x)
            n += s.Point(x, y) == couleur;
    return n;
}

} // namespace

TEST(TourScene, AngleNulCopieLesCoordonneesPropres)
{
    ListeObjets3D s;
    s.Objets.push_back(UnSommet(1, 2, 3, 4, 5, 6));
    s.Objets[0].X = 99;
    s.Tourner(0.7f, -1.2f, 0);
    const point& p = s.Objets[0].Point(1);
    EXPECT_EQ(p.X, 4);
    EXPECT_EQ(p.Y, 5);
    EXPECT_EQ(p.Z, 6);
    EXPECT_EQ(s.Objets[0].X, 1);
}

TEST(TourScene, UnSeulSolideTourneAutourDeSaPosition)
{
    ListeObjets3D s;
    s.Objets.push_back(UnSommet(10, 20, 30, 1, 0, 0));
    // Axis +Z (angles 0, 0), a quarter turn: clockwise seen from +Z.
    s.Tourner(0, 0, kPi / 2);
    const point& p = s.Objets[0].Point(1);
    EXPECT_NEAR(p.X, 0, 1e-5);
    EXPECT_NEAR(p.Y, -1, 1e-5);
    EXPECT_NEAR(p.Z, 0, 1e-5);
    EXPECT_NEAR(p.vrai_X, 1, 0) << "own coordinates stay";
}

TEST(TourScene, LeCentreEstLaMoyenneDesPositions)
{
    // Two solids at (0,0,0) and (4,0,0): the centre is (2,0,0) whatever their vertex counts.
    ListeObjets3D s;
    Volume a = UnSommet(0, 0, 0);
    a.AddPoint(0, 0, 0);
    a.AddPoint(0, 0, 0);
    s.Objets.push_back(a);
    s.Objets.push_back(UnSommet(4, 0, 0));
    // Axis +Y (ax = pi/2 tilts +Z onto +Y), half a turn: x -> 4 - x about x = 2.
    s.Tourner(kPi / 2, 0, kPi);
    const point& p0 = s.Objets[0].Point(1);
    const point& p1 = s.Objets[1].Point(1);
    EXPECT_NEAR(s.Objets[0].X + p0.X, 4, 1e-5);
    EXPECT_NEAR(s.Objets[1].X + p1.X, 0, 1e-5);
    EXPECT_NEAR(p1.Z, 0, 1e-5);
}

TEST(TourScene, SceneVideNeFaitRien)
{
    ListeObjets3D s;
    s.Tourner(0.3f, 0.2f, 1.0f);
    s.Projection(0, 0, -10, 0, 0, 15, 35, 100, 100);
    platform::Surface img(20, 20);
    Vider(img);
    s.TraceLignes(img);
    s.TraceSurfaces(img, 0, 0, 204);
    s.TraceSurfaces_MemePosition(img, 0, 0, 204);
    EXPECT_TRUE(s.FacesRetenues().empty());
    EXPECT_EQ(CompterPixels(img, kFond), 400);
}

TEST(Projection, DirectionsDuRegard)
{
    const Direction3D z = DirectionAngles(0, 0);
    EXPECT_NEAR(z.z, 1, 1e-7);
    const Direction3D y = DirectionAngles(kPi / 2, 0);
    EXPECT_NEAR(y.y, 1, 1e-7);
    EXPECT_NEAR(y.z, 0, 1e-7);
    const Direction3D x = DirectionAngles(0, kPi / 2);
    EXPECT_NEAR(x.x, -1, 1e-7);
}

struct CasProjection {
    const char* nom;
    float x, y, z;       // vertex relative to a viewer at the origin looking along +Z
    int16_t status;
    int16_t XE, YE;      // expected when the status is not 3
};
class ProjectionCas : public ::testing::TestWithParam<CasProjection> {};

TEST_P(ProjectionCas, PositionEtStatut)
{
    // D = 10, K = 5 on a 501 x 301 picture: centre (250, 150), 50 / r pixels per unit.
    const CasProjection& c = GetParam();
    ListeObjets3D s;
    s.Objets.push_back(UnSommet(0, 0, 0, c.x, c.y, c.z));
    s.Tourner(0, 0, 0);
    s.Projection(0, 0, 0, 0, 0, 10, 5, 501, 301);
    const point& p = s.Objets[0].Point(1);
    EXPECT_EQ(p.Status, c.status) << c.nom;
    EXPECT_EQ(p.r, c.z) << c.nom;
    if (c.status != 3) {
        EXPECT_EQ(p.XE, c.XE) << c.nom;
        EXPECT_EQ(p.YE, c.YE) << c.nom;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ProjectionCas,
    ::testing::Values(CasProjection{ "centre", 0, 0, 20, 0, 250, 150 },
                      CasProjection{ "right and up", 4, 2, 20, 0, 260, 145 },
                      CasProjection{ "halves go to even", 1, 0, 20, 0, 252, 150 },
                      // p.f and Q.f are 0.50000006: with the centre, 250.5 and 149.5 as singles.
                      CasProjection{ "a single sum on a half", 0.20000002f, 0, 20, 0, 250, 150 },
                      CasProjection{ "a single difference on a half", 0, 0.20000002f, 20, 0, 250, 150 },
                      CasProjection{ "on the screen plane", 0, 0, 10, 2, 250, 150 },
                      CasProjection{ "behind the viewer", 1, 1, -10, 2, 245, 155 },
                      CasProjection{ "at the viewer", 1, 1, 0, 3, 0, 0 },
                      CasProjection{ "left edge", -100, 0, 20, 1, 0, 150 },
                      CasProjection{ "last column", 100, 0, 20, 0, 500, 150 },
                      CasProjection{ "top row", 0, 60, 20, 1, 250, 0 },
                      CasProjection{ "beyond 16 bits", 1e6f, 0, 20, 3, 0, 0 }),
    [](const auto& i) {
        std::string n = i.param.nom;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(Projection, VueTourneeEtDeplacee)
{
    // Viewer at (1, 2, 3) turned a quarter about Y (ay = pi/2: looking along -X).
    ListeObjets3D s;
    s.Objets.push_back(UnSommet(5, 2, 3, -10, 0, 0));
    s.Tourner(0, 0, 0);
    s.Projection(1, 2, 3, 0, kPi / 2, 10, 5, 100, 100);
    const point& p = s.Objets[0].Point(1);
    EXPECT_NEAR(p.X, -6, 1e-5);
    EXPECT_NEAR(p.r, 6, 1e-5);
    EXPECT_NEAR(p.p, 0, 1e-5);
    EXPECT_NEAR(p.Q, 0, 1e-5);
    EXPECT_EQ(p.Status, 2);
}

// A vertex 0.45 pixel above a half row: with the depth and the height taken factor by factor
// as written, YE is 185; a product of the angle factors first would give 186.
TEST(Projection, UnSommetEnBiaisSurUneDemiLigne)
{
    ListeObjets3D s;
    s.Objets.push_back(UnSommet(0, 0, 0, 72.5604248f, 292.591614f, 1403.33374f));
    s.Tourner(0, 0, 0);
    s.Projection(0, 0, 0, 0.286845386f, 0.288026124f, 300, 1.7f, 501, 301);
    EXPECT_EQ(s.Objets[0].Point(1).YE, 185);
}

// Every vertex of a cloud, seen from a viewer set apart under many angles, against the
// projection worked out here in singles: each product left to right and each sum in order,
// rounded to a float at every step; the picture position rounded halves to even.
TEST(Projection, ChaqueSommetSuitLeCalculEnSimple)
{
    constexpr int W = 501, H = 301;
    constexpr float D = 300, K = 1.7f;
    constexpr float VX = 12.5f, VY = -30.25f, VZ = -400.75f;   // the viewer
    constexpr float SX = 3.3f, SY = -7.1f, SZ = 250.9f;        // the solid's position
    uint32_t graine = 20231u;
    const auto auHasard = [&graine](float bas, float haut) {
        graine = graine * 1664525u + 1013904223u;
        return bas + (haut - bas) * (float(graine >> 8) / float(1u << 24));
    };
    ListeObjets3D s;
    Volume v;
    v.Init3D(SX, SY, SZ);
    for (int i = 0; i < 400; ++i)
        v.AddPoint(auHasard(-900, 900), auHasard(-700, 700), auHasard(300, 3000));
    s.Objets.push_back(v);

    const float cxR = float(std::nearbyint(W * 0.5)), cyR = float(std::nearbyint(H * 0.5));
    const float DK = D * K;
    int ecartsPixel = 0;
    for (int i = -30; i <= 30; ++i)
        for (int j = -31; j <= 31; ++j) {
            const float ax = float(i) * 0.05f + 0.0013f, ay = float(j) * 0.1f - 0.0007f;
            s.Tourner(ax, ay, 0);
            s.Projection(VX, VY, VZ, ax, ay, D, K, W, H);
            const float ca = float(std::cos(double(ax))), sa = float(std::sin(double(ax)));
            const float cb = float(std::cos(double(ay))), sb = float(std::sin(double(ay)));
            for (size_t n = 0; n < v.Les_points.size(); ++n) {
                const point& propre = v.Les_points[n];
                const point& q = s.Objets[0].Les_points[n];
                const float X = SX + propre.vrai_X - VX;
                const float Y = SY + propre.vrai_Y - VY;
                const float Z = SZ + propre.vrai_Z - VZ;
                const float r = -X * sb * ca + Y * sa + Z * cb * ca;
                const float p = X * cb + Z * sb;
                const float Q = Y * ca + X * sa * sb - Z * cb * sa;
                const float f = DK / r;
                const float xe = p * f + cxR;
                const float ye = cyR - Q * f;
                const double XE = std::nearbyint(xe), YE = std::nearbyint(ye);
                const auto ou = [&] {
                    return ::testing::Message() << "vertex " << n << " at angles " << ax << ", " << ay << ": r " << r
                                                << ", xe " << xe << ", ye " << ye;
                };
                ASSERT_EQ(q.r, r) << ou();
                // The picture position is a 16-bit Integer: -32768 fits, 32768 does not.
                const auto tient = [](double v) { return v >= -32768 && v <= 32767; };
                if (r == 0 || !std::isfinite(f) || !(tient(XE) && tient(YE))) {
                    ASSERT_EQ(q.Status, 3) << ou();
                    continue;
                }
                int status = r <= D ? 2 : 0;
                if (status == 0 && (XE >= W || XE < 1 || YE < 1 || YE >= H))
                    status = 1;
                ASSERT_EQ(q.p, p) << ou();
                ASSERT_EQ(q.Q, Q) << ou();
                ASSERT_EQ(q.XE, XE) << ou();
                ASSERT_EQ(q.YE, YE) << ou();
                ASSERT_EQ(q.Status, status) << ou();
                ecartsPixel += std::abs(xe - std::nearbyint(xe)) > 0.49f || std::abs(ye - std::nearbyint(ye)) > 0.49f;
            }
        }
    // The cloud holds vertices close to a half pixel, where the order of the products shows.
    EXPECT_GT(ecartsPixel, 100);
}

TEST(TraceLignes, AretesVisiblesEtPermanentes)
{
    // Projected by hand: solid 1 has three horizontal edges on rows 2, 4 and 6, solid 2 one on
    // row 8. The edge on row 6 leads to a vertex outside the picture; on row 4 both ends are
    // hidden.
    ListeObjets3D s;
    Volume a;
    auto sommet = [](Volume& v, int16_t x, int16_t y, int16_t status) {
        v.AddPoint(0, 0, 0);
        point& p = v.Les_points.back();
        p.XE = x;
        p.YE = y;
        p.Status = status;
    };
    sommet(a, 1, 2, 0);
    sommet(a, 9, 2, 0);
    sommet(a, 1, 4, 2);
    sommet(a, 9, 4, 3);
    sommet(a, 1, 6, 0);
    sommet(a, 30, 6, 1);
    a.AddLigne(1, 2);
    a.AddLigne(3, 4);
    a.AddLigne(5, 6);
    a.Coul = 0x0000FF;
    Volume b;
    sommet(b, 1, 8, 0);
    sommet(b, 9, 8, 0);
    b.AddLigne(1, 2);
    b.Coul = 0x00FF00;
    s.Objets = { a, b };

    platform::Surface img(12, 10);
    Vider(img);
    s.TraceLignes(img);
    EXPECT_EQ(img.Point(5, 2), 0x0000FF);
    EXPECT_EQ(img.Point(5, 4), kFond) << "both ends hidden";
    EXPECT_EQ(img.Point(11, 6), 0x0000FF) << "drawn toward the vertex outside";
    EXPECT_EQ(img.Point(5, 8), 0x00FF00);

    // Two permanent edges: the first two edges met, drawn or not.
    s.NombreLignePermanentes = 2;
    Vider(img);
    s.TraceLignesPermanentes(img);
    EXPECT_EQ(img.Point(5, 2), 0x0000FF);
    EXPECT_EQ(img.Point(5, 6), kFond);
    EXPECT_EQ(img.Point(5, 8), kFond);
    s.NombreLignePermanentes = 0;
    Vider(img);
    s.TraceLignesPermanentes(img);
    EXPECT_EQ(CompterPixels(img, kFond), 120);
}

namespace {

// A box of side 2 at the origin, seen from a viewer at (0, 0, -10) looking along +Z, after
// a turn of the scene by the given angles.
ListeObjets3D BoiteVue(float ax, float ay, float ar, int W = 200, int H = 200)
{
    ListeObjets3D s;
    Volume b = CreerPave(2, 2, 2, 0, 0, 0);
    b.SetCoul24(0x204060);
    s.Objets.push_back(b);
    s.Tourner(ax, ay, ar);
    s.Projection(0, 0, -10, 0, 0, 5, 20, W, H);
    return s;
}

} // namespace

TEST(TraceSurfaces, UneBoiteVueDeFaceGardeSaFaceAvant)
{
    ListeObjets3D s = BoiteVue(0, 0, 0);
    platform::Surface img(200, 200);
    Vider(img);
    s.TraceSurfaces(img, 0, 0, 0);
    ASSERT_EQ(s.FacesRetenues().size(), 2u) << "the face z = -1, its sides seen edge-on";
    for (const auto& f : s.FacesRetenues()) {
        const Triangle& t = s.Objets[0].Les_triangles[size_t(f.Face)];
        EXPECT_EQ(s.Objets[0].Point(t.pt1).vrai_Z, -1);
        EXPECT_EQ(s.Objets[0].Point(t.pt2).vrai_Z, -1);
        EXPECT_EQ(t.numOb, 1);
    }
    // LumI 0: exactly the solid's colour; the face spans 2 units at depth 9: 2 * 100 / 9 px.
    EXPECT_EQ(img.Point(100, 100), 0x204060);
    EXPECT_EQ(img.Point(100 + 10, 100 - 10), 0x204060);
    EXPECT_EQ(img.Point(100 + 13, 100), kFond);
}

TEST(TraceSurfaces, UneBoiteVueDeBiaisGardeTroisCotesSansLeDos)
{
    ListeObjets3D s = BoiteVue(0.5f, 0.6f, 0.7f);
    platform::Surface img(200, 200);
    Vider(img);
    s.TraceSurfaces(img, 0, 0, 204);
    ASSERT_EQ(s.FacesRetenues().size(), 6u);
    // Every kept face's outward normal points toward the viewer; sorted nearest first.
    const Volume& v = s.Objets[0];
    float prec = -1;
    for (const auto& f : s.FacesRetenues()) {
        const Triangle& t = v.Les_triangles[size_t(f.Face)];
        const point &a = v.Point(t.pt1), &b = v.Point(t.pt2), &c = v.Point(t.pt3);
        const float nx = (b.Q - a.Q) * (c.r - a.r) - (b.r - a.r) * (c.Q - a.Q);
        const float ny = (b.r - a.r) * (c.p - a.p) - (b.p - a.p) * (c.r - a.r);
        const float nz = (b.p - a.p) * (c.Q - a.Q) - (b.Q - a.Q) * (c.p - a.p);
        EXPECT_LT(a.p * nx + a.Q * ny + a.r * nz, 0);
        EXPECT_GE(f.Cle, prec);
        prec = f.Cle;
    }
}

TEST(TraceSurfaces, LesFacesProchesCouvrentLesLointaines)
{
    // Two squares facing the viewer, the red one nearer, overlapping in the picture; added far
    // one last so that the sort, not the order of the scene, decides.
    ListeObjets3D s;
    Volume proche = CreerPave(4, 4, 0.5f, -1, 0, 0);
    proche.SetCoul24(0x0000FF);
    Volume loin = CreerPave(4, 4, 0.5f, 1, 0, 3);
    loin.SetCoul24(0xFF0000);
    s.Objets = { proche, loin };
    s.Tourner(0, 0, 0);
    s.Projection(0, 0, -10, 0, 0, 5, 20, 200, 200);
    platform::Surface img(200, 200);
    Vider(img);
    s.TraceSurfaces(img, 0, 0, 0);
    EXPECT_EQ(img.Point(100, 100), 0x0000FF) << "overlap shows the near face";
    EXPECT_EQ(img.Point(75, 100), 0x0000FF);
    EXPECT_EQ(img.Point(120, 100), 0xFF0000);
}

TEST(TraceSurfaces, FaceHorsDeLImageNonPeinte)
{
    ListeObjets3D s;
    Volume v;
    v.AddPoint(0, 0, 0);
    v.AddPoint(0, 0, 0);
    v.AddPoint(0, 0, 0);
    v.AddTriangle(1, 2, 3);
    s.Objets.push_back(v);
    // Projected by hand: a triangle covering the whole picture, all vertices outside it.
    const int16_t xy[3][2] = { { -50, -50 }, { 200, -50 }, { -50, 200 } };
    for (int i = 0; i < 3; ++i) {
        point& p = s.Objets[0].Les_points[size_t(i)];
        p.XE = xy[i][0];
        p.YE = xy[i][1];
        p.Status = 1;
        p.p = float(xy[i][0]);
        p.Q = float(-xy[i][1]);
        p.r = 10;
    }
    platform::Surface img(20, 20);
    Vider(img);
    s.TraceSurfaces(img, 0, 0, 0);
    EXPECT_TRUE(s.FacesRetenues().empty());
    EXPECT_EQ(CompterPixels(img, kFond), 400);
}

struct CasOmbre {
    float t;
    int16_t LumI;
    int r;
    int attendu;
};
class Ombre : public ::testing::TestWithParam<CasOmbre> {};

TEST_P(Ombre, CanalOmbreEtBorne)
{
    const CasOmbre& c = GetParam();
    const int32_t coul = ListeObjets3D::CouleurOmbree(c.t, c.LumI, uint8_t(c.r), 0, 0);
    EXPECT_EQ(coul & 0xFF, c.attendu);
}

INSTANTIATE_TEST_SUITE_P(Cas, Ombre,
                         ::testing::Values(CasOmbre{ 1, 0, 77, 77 }, CasOmbre{ 0, 0, 77, 77 },
                                           CasOmbre{ 1, 255, 0, 128 },   // 127.5 to the even 128
                                           CasOmbre{ 1, 255, 1, 128 },   // 128.5 to the even 128
                                           CasOmbre{ 1, 10, 250, 255 },  // limited
                                           CasOmbre{ 0, 204, 10, 0 },    // 10 - 102, limited
                                           CasOmbre{ 0.5f, 204, 90, 90 }));

TEST(TraceSurfaces, LumiereSeuleRepeintLesMemesFaces)
{
    ListeObjets3D s = BoiteVue(0, 0, 0);
    platform::Surface img(200, 200);
    Vider(img);
    // Light along the view: the front face is lit straight on.
    s.TraceSurfaces(img, 0, 0, 100);
    EXPECT_EQ(img.Point(100, 100), ListeObjets3D::CouleurOmbree(1, 100, 0x60, 0x40, 0x20));
    const auto avant = s.FacesRetenues().size();
    // Light from the side: the same face, now parallel to the light.
    Vider(img);
    s.TraceSurfaces_MemePosition(img, 0, kPi / 2, 100);
    EXPECT_EQ(s.FacesRetenues().size(), avant);
    EXPECT_EQ(img.Point(100, 100), ListeObjets3D::CouleurOmbree(0, 100, 0x60, 0x40, 0x20));
}

TEST(TraceSurfaces, ViderOublieLesFacesRetenues)
{
    ListeObjets3D s = BoiteVue(0, 0, 0);
    s.NombreLignePermanentes = 12;
    platform::Surface img(200, 200);
    s.TraceSurfaces(img, 0, 0, 100);
    ASSERT_FALSE(s.FacesRetenues().empty());
    const uint64_t g = s.Generation();
    // Replacing the scene's objects (as the exports do) leaves nothing a light-only redraw
    // could read.
    s.Clear();
    EXPECT_NE(s.Generation(), g);
    EXPECT_TRUE(s.FacesRetenues().empty());
    EXPECT_EQ(s.NombreLignePermanentes, 12);
    s.Objets.push_back(CreerPave(1, 1, 1, 0, 0, 0));
    Vider(img);
    s.TraceSurfaces_MemePosition(img, 0, 0, 100);
    EXPECT_EQ(CompterPixels(img, kFond), 200 * 200);
}

TEST(Scene3D, CreeeAuPremierUsageEtLiberee)
{
    LibererScene3D();
    EXPECT_FALSE(Scene3DExiste());
    Scene3D().Objets.push_back(Volume());
    EXPECT_TRUE(Scene3DExiste());
    LibererScene3D();
    EXPECT_FALSE(Scene3DExiste());
    EXPECT_TRUE(Scene3D().Objets.empty());
}
