// The scene's objects and the three solid builders: counts, places, orientation of the
// faces and enclosed volumes against closed forms.
#include "view3d/solides3d.h"

#include <QSet>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr double kPiSolides = 3.14159265358979;

struct P3 {
    double x, y, z;
};
// Reads a vertex's own coordinates (vrai_*), not the turned ones, so these checks do not depend on
// any turn; vertices are numbered from 1.
P3 Sommet(const Volume& v, int32_t n)
{
    const point& p = v.Point(n);
    return { p.vrai_X, p.vrai_Y, p.vrai_Z };
}

// The signed volume enclosed by the faces (positive when every face looks outward).
double VolumeSigne(const Volume& v)
{
    // Each face and the origin form a tetrahedron; a·(b×c) is six times its signed volume, and
    // over a closed surface the sum gives the enclosed volume wherever the origin lies. For the 2
    // x 4 x 6 box below it comes to 48.
    double s = 0;
    for (const Triangle& t : v.Les_triangles) {
        const P3 a = Sommet(v, t.pt1), b = Sommet(v, t.pt2), c = Sommet(v, t.pt3);
        s += a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
    }
    return s / 6.0;
}

// Every directed edge of the faces appears once and its reverse once: a closed surface whose
// faces are all turned the same way.
void AttendreFermeEtOriente(const Volume& v)
{
    // Counts each directed edge (from, to) over every face's three sides, in the order the face
    // lists them.
    std::map<std::pair<int32_t, int32_t>, int> aretes;
    for (const Triangle& t : v.Les_triangles) {
        ASSERT_TRUE(v.PointExiste(t.pt1) && v.PointExiste(t.pt2) && v.PointExiste(t.pt3));
        ++aretes[{ t.pt1, t.pt2 }];
        ++aretes[{ t.pt2, t.pt3 }];
        ++aretes[{ t.pt3, t.pt1 }];
    }
    // A count of 2 would mean two faces run an edge the same way, so they are turned opposite
    // ways. A reverse found once means each edge borders exactly two faces, so the surface has no
    // open border.
    for (const auto& [a, n] : aretes) {
        EXPECT_EQ(n, 1) << a.first << "-" << a.second;
        const auto r = aretes.find({ a.second, a.first });
        EXPECT_TRUE(r != aretes.end() && r->second == 1) << a.first << "-" << a.second << " has no reverse";
    }
    // Edges are held to the same rule as faces: both ends must name existing vertices.
    for (const ligne& l : v.Les_lignes)
        EXPECT_TRUE(v.PointExiste(l.pt1) && v.PointExiste(l.pt2));
}

} // namespace

TEST(ObjetsScene, NouveauxObjetsEtAjouts)
{
    // A fresh edge or face names no vertex: each end is -1.
    EXPECT_EQ(ligne().pt1, -1);
    EXPECT_EQ(ligne().pt2, -1);
    const Triangle t;
    EXPECT_EQ(t.pt1, -1);
    EXPECT_EQ(t.pt3, -1);
    EXPECT_EQ(t.numOb, -1);
    EXPECT_EQ(t.style, 0);

    Volume v;
    v.AddPoint(1, 2, 3);
    const point& p = v.Point(1);
    EXPECT_EQ(p.vrai_X, 1);
    EXPECT_EQ(p.vrai_Y, 2);
    EXPECT_EQ(p.vrai_Z, 3);
    // The turned coordinates stay at 0 until a turn fills them.
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Y, 0);
    EXPECT_EQ(p.Z, 0);
    // Numbers are not checked: a face may name a vertex added later.
    v.AddTriangle(1, 2, 40000);
    EXPECT_EQ(v.Les_triangles[0].pt3, 40000);
    // Only vertex 1 was added, so vertex 2 is not there even though a face names it.
    EXPECT_FALSE(v.PointExiste(2));
}

TEST(ObjetsScene, CouleursDesFacesEtDesAretes)
{
    Volume v;
    // The lowest byte goes to CR, the next to CG and the highest to cb. Only the face colour
    // changes here; the edge colour Coul keeps its starting 0.
    v.SetCoul24(64 + 128 * 256 + 255 * 65536);
    EXPECT_EQ(v.CR, 64);
    EXPECT_EQ(v.CG, 128);
    EXPECT_EQ(v.cb, 255);
    EXPECT_EQ(v.Coul, 0) << "edges stay black";
    v.SetCoulRGB(64, 128, 255);
    EXPECT_EQ(v.Coul, 64 + 128 * 256 + 255 * 65536);
}

// A, b, c give the axis direction, which need not be of unit length (as in 0, 2, 0); r is the
// angle in radians. The two points are own coordinates, taken relative to the solid's position.
struct CasTour {
    float A, b, c, r;
    P3 avant, apres;
};
class TourVolume : public ::testing::TestWithParam<CasTour> {};

TEST_P(TourVolume, TourneLesSommetsAutourDeLaPosition)
{
    const CasTour& k = GetParam();
    Volume v;
    v.Init3D(10, 20, 30);
    v.AddPoint(float(k.avant.x), float(k.avant.y), float(k.avant.z));
    v.Tourner(k.A, k.b, k.c, k.r);
    EXPECT_NEAR(v.Point(1).vrai_X, k.apres.x, 1e-5);
    EXPECT_NEAR(v.Point(1).vrai_Y, k.apres.y, 1e-5);
    EXPECT_NEAR(v.Point(1).vrai_Z, k.apres.z, 1e-5);
    // Only the vertices turn, and they turn about the reference position, which keeps its own and
    // its turned X.
    EXPECT_EQ(v.vrai_X, 10) << "the reference position does not move";
    EXPECT_EQ(v.X, 10);
}

// The half turn about (0, 2, 0) sends x to -x and keeps y at 5. The quarter turn about +X sends +Y
// to -Z, clockwise seen from the axis's tip.
INSTANTIATE_TEST_SUITE_P(
    Cas, TourVolume,
    ::testing::Values(CasTour{ 0, 0, 1, 0, { 1, 2, 3 }, { 1, 2, 3 } },
                      // Clockwise seen from the axis's tip.
                      CasTour{ 0, 0, 1, float(kPiSolides / 2), { 1, 0, 0 }, { 0, -1, 0 } },
                      CasTour{ 0, 0, -1, float(kPiSolides / 2), { 1, 0, 0 }, { 0, 1, 0 } },
                      CasTour{ 1, 0, 0, float(kPiSolides / 2), { 0, 1, 0 }, { 0, 0, -1 } },
                      CasTour{ 0, 2, 0, float(kPiSolides), { 1, 5, 0 }, { -1, 5, 0 } },
                      // A point on the axis stays.
                      CasTour{ 1, 1, 1, 1.0f, { 2, 2, 2 }, { 2, 2, 2 } }));

TEST(ObjetsScene, TranslaterDeplaceLesSommetsPasLaPosition)
{
    Volume v;
    v.Init3D(5, 6, 7);
    v.AddPoint(1, 1, 1);
    // Only the vertices' own coordinates move; the position stays at (5, 6, 7).
    v.Translater(1, -2, 0.5f);
    EXPECT_EQ(v.Point(1).vrai_X, 2);
    EXPECT_EQ(v.Point(1).vrai_Y, -1);
    EXPECT_EQ(v.Point(1).vrai_Z, 1.5f);
    EXPECT_EQ(v.vrai_X, 5);
    EXPECT_EQ(v.vrai_Z, 7);
}

TEST(Solides3D, PaveSommetsAretesFacesEtVolume)
{
    // The sides 2, 4 and 6 are centred on the solid's own origin, so the corners sit at ±1, ±2 and
    // ±3, and the position (10, 0, 0) is kept apart. A volume of +48, which is 2 x 4 x 6, shows
    // that every face is turned outward.
    const Volume v = CreerPave(2, 4, 6, 10, 0, 0);
    EXPECT_EQ(v.Les_points.size(), 8u);
    EXPECT_EQ(v.Les_lignes.size(), 12u);
    EXPECT_EQ(v.Les_triangles.size(), 12u);
    EXPECT_EQ(v.vrai_X, 10);
    const P3 premier = Sommet(v, 1), dernier = Sommet(v, 7);
    EXPECT_EQ(premier.x, -1);
    EXPECT_EQ(premier.y, -2);
    EXPECT_EQ(premier.z, -3);
    EXPECT_EQ(dernier.x, 1);
    EXPECT_EQ(dernier.y, 2);
    EXPECT_EQ(dernier.z, 3);
    EXPECT_EQ(v.Les_triangles[0].pt1, 2);
    EXPECT_EQ(v.Les_triangles[0].pt2, 1);
    EXPECT_EQ(v.Les_triangles[0].pt3, 4);
    EXPECT_EQ(v.Les_lignes[8].pt1, 1);
    EXPECT_EQ(v.Les_lignes[8].pt2, 5);
    AttendreFermeEtOriente(v);
    EXPECT_NEAR(VolumeSigne(v), 48.0, 1e-9);
    EXPECT_EQ(v.Coul, 0);
    EXPECT_EQ(v.CR, 0);
}

class Cylindre : public ::testing::TestWithParam<int32_t> {};

TEST_P(Cylindre, ComptesPlacesEtVolume)
{
    // The rim vertices alternate between the top (y = L/2 = 3) and the bottom (y = -3) on a circle
    // of radius D/2 = 2; the two cap centres come last. The 5n edges are n uprights, 2n rim edges
    // and 2n spokes; the 4n faces are 2n sides and 2n cap pieces.
    const int32_t n = GetParam();
    const float L = 6, D = 4;
    const Volume v = CreerCylindre(L, D, 0, 0, 0, n);
    ASSERT_EQ(v.Les_points.size(), size_t(2 * n + 2));
    EXPECT_EQ(v.Les_lignes.size(), size_t(5 * n));
    EXPECT_EQ(v.Les_triangles.size(), size_t(4 * n));
    const P3 p1 = Sommet(v, 1), p2 = Sommet(v, 2), centre = Sommet(v, 2 * n + 1), bas = Sommet(v, 2 * n + 2);
    EXPECT_EQ(p1.x, 0);
    EXPECT_EQ(p1.y, 3);
    EXPECT_EQ(p1.z, 2);
    EXPECT_EQ(p2.y, -3);
    EXPECT_EQ(centre.x, 0);
    EXPECT_EQ(centre.y, 3);
    EXPECT_EQ(centre.z, 0);
    EXPECT_EQ(bas.y, -3);
    AttendreFermeEtOriente(v);
    // A prism on a regular n-gon of radius 2.
    EXPECT_NEAR(VolumeSigne(v), 0.5 * n * 4 * std::sin(2 * kPiSolides / n) * L, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cas, Cylindre, ::testing::Values(8, 15, 30));

TEST(Solides3D, CylindreDeMoinsDeTroisCotesEnATrois)
{
    // Eight vertices is 2·3 + 2, so one side is built as three.
    const Volume v = CreerCylindre(1, 1, 0, 0, 0, 1);
    EXPECT_EQ(v.Les_points.size(), 8u);
    AttendreFermeEtOriente(v);
}

TEST(Solides3D, ToreComptesDernierSommetEtVolume)
{
    const float R = 10, rho = 2;
    // The sizes are diameters: the ring has radius R = 10 and the tube radius rho = 2. With 12 × 8
    // = 96 vertices, each grid cell gives two edges and two faces, 192 of each.
    const Volume v = CreerTore(2 * R, 2 * rho, 0, 0, 0, 12, 8);
    ASSERT_EQ(v.Les_points.size(), 96u);
    EXPECT_EQ(v.Les_lignes.size(), 192u);
    EXPECT_EQ(v.Les_triangles.size(), 192u);
    const P3 dernier = Sommet(v, 96);
    EXPECT_NEAR(dernier.x, R, 1e-4);
    EXPECT_NEAR(dernier.y, rho, 1e-5);
    EXPECT_NEAR(dernier.z, 0, 1e-4);
    AttendreFermeEtOriente(v);
    // Close to the smooth ring's 2 pi^2 R rho^2 for fine segment counts.
    const Volume fin = CreerTore(2 * R, 2 * rho, 0, 0, 0, 48, 32);
    AttendreFermeEtOriente(fin);
    // A tolerance of 2% allows for the faceted ring falling short of the smooth one.
    EXPECT_NEAR(VolumeSigne(fin), 2 * kPiSolides * kPiSolides * R * rho * rho,
                0.02 * 2 * kPiSolides * kPiSolides * R * rho * rho);
}

// The text mesh export writes vertices and faces in the builders' order, so the order is part
// of the result: a three-sided cylinder and a three-by-three torus, written out by hand.
namespace {

using Paires = std::vector<std::pair<int32_t, int32_t>>;
using Triplets = std::vector<std::array<int32_t, 3>>;

// Copies the edges into a plain vector so that the whole list, in order, compares with one
// EXPECT_EQ.
Paires Aretes(const Volume& v)
{
    Paires r;
    for (const ligne& l : v.Les_lignes)
        r.push_back({ l.pt1, l.pt2 });
    return r;
}

Triplets Faces(const Volume& v)
{
    Triplets r;
    for (const Triangle& t : v.Les_triangles)
        r.push_back({ t.pt1, t.pt2, t.pt3 });
    return r;
}

// Vertices are compared in number order; 1e-4 allows for the float trigonometry in the builders.
void AttendreSommets(const Volume& v, const std::vector<P3>& attendus)
{
    ASSERT_EQ(v.Les_points.size(), attendus.size());
    for (size_t i = 0; i < attendus.size(); ++i) {
        const P3 p = Sommet(v, int32_t(i + 1));
        EXPECT_NEAR(p.x, attendus[i].x, 1e-4) << "vertex " << i + 1;
        EXPECT_NEAR(p.y, attendus[i].y, 1e-4) << "vertex " << i + 1;
        EXPECT_NEAR(p.z, attendus[i].z, 1e-4) << "vertex " << i + 1;
    }
}

} // namespace

TEST(OrdreDesSolides, CylindreDeTroisCotes)
{
    const Volume v = CreerCylindre(6, 4, 0, 0, 0, 3);
    const double s = 1.7320508; // 2 sin 120 degrees
    AttendreSommets(v, { { 0, 3, 2 }, { 0, -3, 2 }, { s, 3, -1 }, { s, -3, -1 }, { -s, 3, -1 }, { -s, -3, -1 },
                         { 0, 3, 0 }, { 0, -3, 0 } });
    EXPECT_EQ(Aretes(v), (Paires { { 1, 2 }, { 3, 4 }, { 5, 6 }, { 2, 4 }, { 1, 3 }, { 4, 6 }, { 3, 5 }, { 6, 2 },
                                   { 5, 1 }, { 2, 8 }, { 1, 7 }, { 4, 8 }, { 3, 7 }, { 6, 8 }, { 5, 7 } }));
    EXPECT_EQ(Faces(v), (Triplets { { 3, 1, 4 }, { 1, 2, 4 }, { 5, 3, 6 }, { 3, 4, 6 }, { 1, 5, 2 }, { 5, 6, 2 },
                                    { 4, 2, 8 }, { 1, 3, 7 }, { 6, 4, 8 }, { 3, 5, 7 }, { 2, 6, 8 }, { 5, 1, 7 } }));
}

TEST(OrdreDesSolides, ToreDeTroisSurTrois)
{
    // The diameters 20 and 4 give R = 10 and rho = 2. For ring 1, 10 + 2 sin 120° ≈ 11.732 = d1
    // and the height is 2 cos 120° = -1; turning by 120° gives x = -d1/2 and z = d1 · c.
    const Volume v = CreerTore(20, 4, 0, 0, 0, 3, 3);
    // Rings at 120, 240 and 360 degrees round the tube (distances 10 + 2 sin b, heights
    // 2 cos b), each turned by 120, 240 and 360 degrees about the axis.
    const double d1 = 11.7320508, d2 = 8.2679492, c = 0.8660254;
    AttendreSommets(v, { { -d1 / 2, -1, d1 * c }, { -d1 / 2, -1, -d1 * c }, { d1, -1, 0 },
                         { -d2 / 2, -1, d2 * c }, { -d2 / 2, -1, -d2 * c }, { d2, -1, 0 },
                         { -5, 2, 10 * c }, { -5, 2, -10 * c }, { 10, 2, 0 } });
    // Each vertex has two edges: one to the next vertex round the axis on its ring (3 back to 1),
    // and one to the same place on the next ring. The last ring wraps back to the first, as in 7
    // to 1.
    EXPECT_EQ(Aretes(v), (Paires { { 1, 2 }, { 1, 4 }, { 2, 3 }, { 2, 5 }, { 3, 1 }, { 3, 6 }, { 4, 5 }, { 4, 7 },
                                   { 5, 6 }, { 5, 8 }, { 6, 4 }, { 6, 9 }, { 7, 8 }, { 7, 1 }, { 8, 9 }, { 8, 2 },
                                   { 9, 7 }, { 9, 3 } }));
    // Each cell between vertices a, b on one ring and a', b' on the next gives two faces, (a, b,
    // b') and (a', a, b'), as in {1, 2, 5} and {4, 1, 5}.
    EXPECT_EQ(Faces(v), (Triplets { { 1, 2, 5 }, { 4, 1, 5 }, { 2, 3, 6 }, { 5, 2, 6 }, { 3, 1, 4 }, { 6, 3, 4 },
                                    { 4, 5, 8 }, { 7, 4, 8 }, { 5, 6, 9 }, { 8, 5, 9 }, { 6, 4, 7 }, { 9, 6, 7 },
                                    { 7, 8, 2 }, { 1, 7, 2 }, { 8, 9, 3 }, { 2, 8, 3 }, { 9, 7, 1 }, { 3, 9, 1 } }));
}

struct CasAngle {
    float A, B, attendu;
};
class AngleVecteurCas : public ::testing::TestWithParam<CasAngle> {};

TEST_P(AngleVecteurCas, AngleDeLaDirection)
{
    const CasAngle& c = GetParam();
    EXPECT_NEAR(AngleVecteur(c.A, c.B), c.attendu, 1e-6);
}

// The angle is measured from +B toward +A: (0, 1) gives 0, (1, 0) gives π/2, and (0.5, 0.866)
// gives π/6. Straight back, (0, -1), gives -π, and a zero vector gives 0.
INSTANTIATE_TEST_SUITE_P(Cas, AngleVecteurCas,
                         ::testing::Values(CasAngle{ 1, 0, 1.570796f }, CasAngle{ 0, -1, -3.141593f },
                                           CasAngle{ -1, 0, -1.570796f }, CasAngle{ 0, 1, 0 },
                                           CasAngle{ 0.5f, 0.8660254f, 0.5235988f },
                                           CasAngle{ 0.8660254f, -0.5f, 2.0943951f },
                                           CasAngle{ -0.7071068f, -0.7071068f, -2.3561945f },
                                           CasAngle{ -0.5f, 0.8660254f, -0.5235988f }, CasAngle{ 0, 0, 0 }));
