// A component's solids as volumes of the scene, and the board's scenes for the 3D view and
// the exports.
#include "model/document.h"
#include "tests/view3d/essai3d.h"
#include "view3d/scene_circuit.h"
#include "view3d/volumes_composant.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <gtest/gtest.h>

namespace {

struct Boite {
    float x0 = 1e9f, y0 = 1e9f, z0 = 1e9f, x1 = -1e9f, y1 = -1e9f, z1 = -1e9f;
};
// Bounds of the solid's own coordinates, and of its scene positions.
Boite Bornes(const Volume& v, bool scene)
{
    Boite b;
    for (const point& p : v.Les_points) {
        const float x = p.vrai_X + (scene ? v.vrai_X : 0), y = p.vrai_Y + (scene ? v.vrai_Y : 0),
                    z = p.vrai_Z + (scene ? v.vrai_Z : 0);
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.z0 = std::min(b.z0, z);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
        b.z1 = std::max(b.z1, z);
    }
    return b;
}

void AttendreBornes(const Boite& b, float x0, float y0, float z0, float x1, float y1, float z1, float tol = 1e-4f)
{
    EXPECT_NEAR(b.x0, x0, tol);
    EXPECT_NEAR(b.y0, y0, tol);
    EXPECT_NEAR(b.z0, z0, tol);
    EXPECT_NEAR(b.x1, x1, tol);
    EXPECT_NEAR(b.y1, y1, tol);
    EXPECT_NEAR(b.z1, z1, tol);
}

} // namespace

class BoiteSurFace : public ::testing::TestWithParam<int16_t> {};

TEST_P(BoiteSurFace, PlaceeSelonLaFace)
{
    const int16_t face = GetParam();
    auto c = Compo(1000, 2000, face);
    c->typec->AddSolide(100, 50, 50, 200, 100, 100, 0, 0, 0x123456);
    ListeObjets3D s;
    AjouterVolumesComposant(s, *c, ParametresExport(3.1415927f, 3.14159f, false));
    ASSERT_EQ(s.Objets.size(), 1u);
    const Volume& v = s.Objets[0];
    const bool dessous = face == 2 || face == 4;
    EXPECT_EQ(v.vrai_X, 20);
    EXPECT_EQ(v.vrai_Y, 40);
    EXPECT_FLOAT_EQ(v.vrai_Z, dessous ? -0.5f : 0.5f);
    if (dessous)
        AttendreBornes(Bornes(v, false), 0, -2, -2, 4, 0, 0);
    else
        AttendreBornes(Bornes(v, false), 0, 0, 0, 4, 2, 2);
    EXPECT_EQ(v.Coul, 0x123456);
    EXPECT_EQ(v.CR, 0) << "plain colour mode leaves the faces";
}

INSTANTIATE_TEST_SUITE_P(Faces, BoiteSurFace, ::testing::Values(1, 2, 3, 4));

TEST(VolumesComposant, SeulsLesTypesZeroAQuatreFontDesVolumes)
{
    auto c = Compo(0, 0, 1);
    ListeObjets3D s;
    AjouterVolumesComposant(s, *c, ParametresVue3D(true, 3.1415927f));
    EXPECT_TRUE(s.Objets.empty()) << "a type without solids";
    for (int16_t t = 0; t <= 7; ++t)
        c->typec->AddSolide(0, 0, 100, 200, 100, 50, 0, t, 0x0000FF);
    AjouterVolumesComposant(s, *c, ParametresVue3D(true, 3.1415927f));
    ASSERT_EQ(s.Objets.size(), 5u);
    // Fine curved surfaces: 30 sides, rings of 24 x 16.
    EXPECT_EQ(s.Objets[1].Les_points.size(), 62u);
    EXPECT_EQ(s.Objets[3].Les_points.size(), 384u);
    ListeObjets3D grossier;
    AjouterVolumesComposant(grossier, *c, ParametresVue3D(false, 3.1415927f));
    EXPECT_EQ(grossier.Objets[1].Les_points.size(), 32u);
    EXPECT_EQ(grossier.Objets[3].Les_points.size(), 96u);
    // Shading mode: the faces take the colour, the edges stay black.
    EXPECT_EQ(s.Objets[0].CR, 255);
    EXPECT_EQ(s.Objets[0].Coul, 0);
}

TEST(VolumesComposant, FormesDesCylindresEtAnneaux)
{
    // At 50 mil a unit: a lying cylinder 200 long (X) and 100 wide; a standing one 50 high
    // and 200 wide; an upright ring and a flat ring.
    auto c = Compo(0, 0, 1);
    c->typec->AddSolide(0, 0, 0, 200, 100, 0, 0, 1, 0);
    c->typec->AddSolide(0, 0, 0, 200, 0, 50, 0, 2, 0);
    c->typec->AddSolide(0, 0, 0, 20, 100, 0, 0, 3, 0);
    c->typec->AddSolide(0, 0, 0, 300, 0, 20, 0, 4, 0);
    ListeObjets3D s;
    AjouterVolumesComposant(s, *c, ParametresExport(3.1415927f, 3.14159f, false));
    ASSERT_EQ(s.Objets.size(), 4u);
    // Rims of 30 sides: an extent across the axis reaches cos(6 degrees) of the radius one way.
    AttendreBornes(Bornes(s.Objets[0], false), -2, -1, -1, 2, 1, 1, 0.006f);
    AttendreBornes(Bornes(s.Objets[1], false), -2, -2, -0.5f, 2, 2, 0.5f, 0.012f);
    // Upright ring: axis along X, outer diameter TY = 100, tube TX = 20.
    AttendreBornes(Bornes(s.Objets[2], false), -0.2f, -1, -1, 0.2f, 1, 1, 0.02f);
    // Flat ring: axis along Z, outer diameter TX = 300, tube TZ = 20.
    AttendreBornes(Bornes(s.Objets[3], false), -3, -3, -0.2f, 3, 3, 0.2f, 0.02f);
}

TEST(VolumesComposant, AnneauDeuxDiametresEgauxAUneLigneMedianeNulle)
{
    auto c = Compo(0, 0, 1);
    c->typec->AddSolide(0, 0, 0, 100, 100, 0, 0, 3, 0);
    ListeObjets3D s;
    AjouterVolumesComposant(s, *c, ParametresExport(3.1415927f, 3.14159f, false));
    AttendreBornes(Bornes(s.Objets[0], false), -1, -1, -1, 1, 1, 1, 0.02f);
}

TEST(VolumesComposant, AngleDuComposantEtComposantEtirable)
{
    // A box 200 x 100 turned by the component's 90 degrees: clockwise seen from below, so
    // the long side runs along Y.
    auto c = Compo(0, 0, 1, 90);
    c->typec->AddSolide(100, 0, 50, 200, 100, 100, 0, 0, 0);
    ListeObjets3D s;
    AjouterVolumesComposant(s, *c, ParametresExport(3.1415927f, 3.14159f, false));
    AttendreBornes(Bornes(s.Objets[0], false), -1, 0, 0, 1, 4, 2);

    // A stretchable component from (0, 0) to (0, 1000): the direction, not the angle field.
    auto e = Compo(0, 0, 1, 0);
    e->typec->Etirable = true;
    e->X2 = 0;
    e->Y2 = 1000;
    e->CalcCentreAngle();
    e->typec->AddSolide(100, 0, 50, 200, 100, 100, 0, 0, 0);
    ListeObjets3D s2;
    AjouterVolumesComposant(s2, *e, ParametresExport(3.1415927f, 3.14159f, false));
    EXPECT_EQ(s2.Objets[0].vrai_Y, 10);
    AttendreBornes(Bornes(s2.Objets[0], false), -1, 0, 0, 1, 4, 2);
}

struct CasAttribut {
    int32_t couleur;
    uint16_t mot;
};
class Attribut : public ::testing::TestWithParam<CasAttribut> {};
TEST_P(Attribut, MotDeCouleur)
{
    EXPECT_EQ(uint16_t(AttributCouleurSTL(GetParam().couleur)), GetParam().mot);
}
INSTANTIATE_TEST_SUITE_P(Cas, Attribut,
                         ::testing::Values(CasAttribut{ 0x0000FF, 0xFC00 }, CasAttribut{ 0x00FF00, 0x83E0 },
                                           CasAttribut{ 0xFF0000, 0x801F }, CasAttribut{ 0, 0x8000 },
                                           CasAttribut{ 157 + 256 * 173 + 65536 * 19, 0xCEA2 }));

TEST(VolumesComposant, AttributsSurChaqueFace)
{
    auto c = Compo(0, 0, 1);
    c->typec->AddSolide(0, 0, 0, 100, 100, 100, 0, 0, 0x0000FF);
    ListeObjets3D s;
    AjouterVolumesComposant(s, *c, ParametresExport(3.1415927f, 3.14159f, true));
    for (const Triangle& t : s.Objets[0].Les_triangles)
        EXPECT_EQ(uint16_t(t.style), 0xFC00);
}

// Components sharing types, on both sides and at several angles: solids copied from the
// models built for the scene are, bit for bit, those built afresh for each component.
TEST(VolumesComposant, ModelesPartagesCommeConstruitsAPart)
{
    auto a = Compo(1000, 2000, 1);
    a->typec->AddSolide(100, 50, 50, 200, 100, 100, 30, 0, 0x123456);
    a->typec->AddSolide(-40, 20, 60, 120, 80, 0, 45, 1, 0x00FF00);
    a->typec->AddSolide(10, -30, 70, 90, 0, 150, 200, 2, 0x0000FF);
    a->typec->AddSolide(0, 0, 40, 30, 200, 0, 0, 3, 0xFF0000);
    a->typec->AddSolide(5, 5, 80, 160, 0, 25, 315, 4, 0x808080);
    a->typec->AddSolide(0, 0, 0, 100, 0, 0, 0, 5, 0); // a wire: no volume
    auto b = Compo(300, 400, 1);
    b->typec->AddSolide(0, 0, 30, 60, 60, 0, 10, 3, 0x00FFFF);
    b->typec->AddSolide(20, 0, 0, 40, 40, 40, 0, 0, 0xFF00FF);
    struct Pose {
        const std::shared_ptr<Composant>& modele;
        int16_t face, angle;
    };
    const Pose poses[] = { { a, 1, 0 }, { a, 2, 0 }, { b, 4, 90 }, { a, 1, 37 }, { a, 3, 270 },
                           { b, 1, 0 },  { a, 4, 90 }, { b, 2, 180 } };
    for (const ParametresVolumes& P : { ParametresExport(3.1415927f, 3.14159f, true), ParametresVue3D(false, 3.1415927f) }) {
        ModelesVolumes modeles;
        ListeObjets3D partages, aPart;
        for (const Pose& p : poses) {
            auto c = Compo(int16_t(500 + p.angle), 700, p.face, p.angle);
            c->typec = p.modele->typec;
            AjouterVolumesComposant(partages, *c, P, &modeles);
            AjouterVolumesComposant(aPart, *c, P);
        }
        ASSERT_EQ(partages.Objets.size(), aPart.Objets.size());
        EXPECT_EQ(partages.Objets.size(), 5u * 5 + 3u * 2);
        auto memes = [](float x, float y) { return std::memcmp(&x, &y, sizeof x) == 0; };
        for (size_t i = 0; i < aPart.Objets.size(); ++i) {
            const Volume &u = partages.Objets[i], &v = aPart.Objets[i];
            SCOPED_TRACE(i);
            EXPECT_TRUE(memes(u.vrai_X, v.vrai_X) && memes(u.vrai_Y, v.vrai_Y) && memes(u.vrai_Z, v.vrai_Z));
            EXPECT_EQ(u.Coul, v.Coul);
            EXPECT_EQ(std::tie(u.CR, u.CG, u.cb), std::tie(v.CR, v.CG, v.cb));
            ASSERT_EQ(u.Les_points.size(), v.Les_points.size());
            for (size_t k = 0; k < v.Les_points.size(); ++k) {
                const point &p = u.Les_points[k], &q = v.Les_points[k];
                ASSERT_TRUE(memes(p.vrai_X, q.vrai_X) && memes(p.vrai_Y, q.vrai_Y) && memes(p.vrai_Z, q.vrai_Z))
                    << "vertex " << k;
            }
            ASSERT_EQ(u.Les_lignes.size(), v.Les_lignes.size());
            for (size_t k = 0; k < v.Les_lignes.size(); ++k)
                EXPECT_EQ(std::tie(u.Les_lignes[k].pt1, u.Les_lignes[k].pt2), std::tie(v.Les_lignes[k].pt1, v.Les_lignes[k].pt2));
            ASSERT_EQ(u.Les_triangles.size(), v.Les_triangles.size());
            for (size_t k = 0; k < v.Les_triangles.size(); ++k) {
                const Triangle &t = u.Les_triangles[k], &w = v.Les_triangles[k];
                EXPECT_EQ(std::tie(t.pt1, t.pt2, t.pt3, t.style), std::tie(w.pt1, w.pt2, w.pt3, w.style));
            }
        }
    }
}

// ---- The board's scenes ----

// The standard board's equal margins, then four different ones: the plate starts at the
// margins on the origin's side and ends at the far ones.
TEST(SceneCircuit, PlaquetteFilaireDansLesMarges)
{
    const struct {
        int16_t x1, y1, x2, y2;
        float bornes[4];
    } cas[] = {{400, 400, 400, 400, {1.6f, 1.6f, 25.2f, 17.4f}},
               {100, 200, 700, 500, {0.4f, 0.8f, 24.0f, 17.0f}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(::testing::Message() << "margins " << c.x1 << ' ' << c.y1 << ' ' << c.x2 << ' ' << c.y2);
        Document d;
        d.MargeX1 = c.x1;
        d.MargeY1 = c.y1;
        d.MargeX2 = c.x2;
        d.MargeY2 = c.y2;
        ListeObjets3D s;
        ConstruireSceneVue3D(s, d, false, false);
        ASSERT_EQ(s.Objets.size(), 1u);
        const Volume& p = s.Objets[0];
        EXPECT_EQ(p.Les_points.size(), 8u);
        EXPECT_EQ(p.Les_lignes.size(), 12u);
        EXPECT_TRUE(p.Les_triangles.empty());
        EXPECT_EQ(s.NombreLignePermanentes, 12);
        AttendreBornes(Bornes(p, true), c.bornes[0], c.bornes[1], 0, c.bornes[2], c.bornes[3], 0.2f);
        EXPECT_EQ(p.Coul, 192 * 0x010101);
    }
}

TEST(SceneCircuit, PlaquetteMailleeDUnePlaqueStandard)
{
    Document d;
    ListeObjets3D s;
    s.NombreLignePermanentes = 12;
    ConstruireSceneVue3D(s, d, true, false);
    const Volume& p = s.Objets[0];
    EXPECT_EQ(p.Les_points.size(), 13056u);
    EXPECT_EQ(p.Les_triangles.size(), 25460u);
    EXPECT_EQ(p.Les_lignes.size(), 8u);
    EXPECT_EQ(s.NombreLignePermanentes, 0);
    // Grid from 0 to one step short of the far edges, top at +25 mil, bottom at -25 mil.
    AttendreBornes(Bornes(p, true), 0, 0, -0.1f, 6700.0f * 95 / 96 / 250, 4750.0f * 67 / 68 / 250, 0.1f);
    // The first top face and the first bottom face look up and down.
    const Triangle& haut = p.Les_triangles.front();
    const Triangle& bas = p.Les_triangles[25460 / 2];
    auto nz = [&](const Triangle& t) {
        const point &a = p.Point(t.pt1), &b = p.Point(t.pt2), &c = p.Point(t.pt3);
        return (b.vrai_X - a.vrai_X) * (c.vrai_Y - a.vrai_Y) - (b.vrai_Y - a.vrai_Y) * (c.vrai_X - a.vrai_X);
    };
    EXPECT_GT(nz(haut), 0);
    EXPECT_LT(nz(bas), 0);
}

TEST(SceneCircuit, PlaqueTropPetitePourUnMaillageDevientFilaire)
{
    Document d;
    d.TailleX = 60;
    d.TailleY = 4750;
    d.MargeX1 = d.MargeX2 = 0;
    ListeObjets3D s;
    ConstruireSceneVue3D(s, d, true, false);
    EXPECT_EQ(s.Objets[0].Les_points.size(), 8u);
    EXPECT_EQ(s.NombreLignePermanentes, 12);
}

TEST(SceneCircuit, PetitCircuitAvecComposantsDesDeuxCotes)
{
    Document d;
    auto dessus = Compo(1000, 1000, 1);
    dessus->typec->AddSolide(0, 0, 50, 100, 100, 100, 0, 0, 0x00FF00);
    dessus->typec->AddSolide(0, 0, 0, 10, 10, 10, 0, 5, 0); // a wire: no volume
    auto dessous = Compo(2000, 1000, 2);
    dessous->typec->AddSolide(0, 0, 50, 100, 50, 0, 0, 1, 0x0000FF);
    d.ListeComposants = { dessus, dessous };
    ListeObjets3D s;
    ConstruireSceneVue3D(s, d, false, false);
    ASSERT_EQ(s.Objets.size(), 3u);
    EXPECT_EQ(s.Objets[1].vrai_X, 4);
    EXPECT_FLOAT_EQ(s.Objets[1].vrai_Z, 0.1f);
    EXPECT_EQ(s.Objets[1].CG, 255);
    AttendreBornes(Bornes(s.Objets[1], true), 3.8f, 3.8f, 0.1f, 4.2f, 4.2f, 0.5f);
    // Below the board: its centre 50 mil under the solder-side surface (-25 mil), 50 wide;
    // 15 sides leave the rim nearest the board at cos(12 degrees) of the radius.
    const Boite b = Bornes(s.Objets[2], true);
    EXPECT_NEAR(b.z1, -0.2f, 0.003f);
    EXPECT_NEAR(b.z0, -0.4f, 1e-4);
    EXPECT_EQ(s.Objets[2].Les_points.size(), 32u);
}

TEST(SceneCircuit, ScenesDesExports)
{
    Document d;
    auto c = Compo(1000, 1000, 1);
    c->typec->AddSolide(0, 0, 50, 100, 100, 100, 0, 0, 0x0000FF);
    d.ListeComposants = { c };
    ListeObjets3D s;
    ConstruireSceneSTL(s, d);
    ASSERT_EQ(s.Objets.size(), 2u);
    AttendreBornes(Bornes(s.Objets[0], true), -67, -47.5f, -0.5f, 67, 47.5f, 0.5f);
    for (const Triangle& t : s.Objets[0].Les_triangles)
        EXPECT_EQ(uint16_t(t.style), 0xCEA2);
    // Centred: the component at (20, 20) units of the corner moves by (-67, -47.5).
    AttendreBornes(Bornes(s.Objets[1], true), -48, -28.5f, 0.5f, -46, -26.5f, 2.5f);
    EXPECT_EQ(uint16_t(s.Objets[1].Les_triangles[0].style), 0xFC00);

    ConstruireScene3DG(s, d);
    ASSERT_EQ(s.Objets.size(), 2u);
    AttendreBornes(Bornes(s.Objets[0], true), 0, 0, 0, 134, 95, 1);
    AttendreBornes(Bornes(s.Objets[1], true), 19, 19, 0.5f, 21, 21, 2.5f);
    EXPECT_EQ(s.Objets[1].Les_triangles[0].style, 0);
}

namespace {

// The points of two volumes, to the bit.
bool MemesPoints(const Volume& a, const Volume& b)
{
    if (a.Les_points.size() != b.Les_points.size())
        return false;
    for (size_t i = 0; i < a.Les_points.size(); ++i) {
        const point &p = a.Les_points[i], &q = b.Les_points[i];
        if (p.vrai_X != q.vrai_X || p.vrai_Y != q.vrai_Y || p.vrai_Z != q.vrai_Z)
            return false;
    }
    return true;
}

struct CasDemiTour {
    const char* nom;
    void (*construire)(ListeObjets3D&, const Document&);
    float pave, autres; // the half turns the scene must use
    bool centre;        // the STL scene is moved by half the board
    bool vue;           // the 3D view's scale and facets
};
void PrintTo(const CasDemiTour& c, std::ostream* os) { *os << c.nom; }
class DemiTourFaceSoudure : public ::testing::TestWithParam<CasDemiTour> {};

// Each scene turns solder-side solids by its own half-turn constants (the two differ in the
// last digits, so swapped constants move the points): a box and a cylinder on face 2, away
// from the axis so the difference shows.
TEST_P(DemiTourFaceSoudure, ConstantesDeChaqueScene)
{
    const CasDemiTour& c = GetParam();
    Document d;
    d.TailleX = 3000;
    d.TailleY = 2000;
    auto compo = Compo(1000, 800, 2);
    compo->typec->AddSolide(40, 300, 100, 200, 100, 100, 0, 0, 0x123456);
    compo->typec->AddSolide(-60, -250, 150, 300, 120, 120, 0, 1, 0x654321);
    d.ListeComposants = { compo };
    ListeObjets3D scene;
    c.construire(scene, d);
    ASSERT_EQ(scene.Objets.size(), 3u);

    auto reference = [&](float pave, float autres) {
        ListeObjets3D r;
        AjouterVolumesComposant(r, *compo, c.vue ? ParametresVue3D(true, pave) : ParametresExport(pave, autres, false));
        const float inv = float(1.0 / 50.0);
        if (c.centre)
            for (Volume& v : r.Objets)
                v.Translater(-float(d.TailleX) * inv * 0.5f, -float(d.TailleY) * inv * 0.5f, 0);
        return r;
    };
    const ListeObjets3D attendue = reference(c.pave, c.autres);
    const float autreConstante = c.pave == 3.1415927f ? 3.14159f : 3.1415927f;
    const ListeObjets3D echangee = reference(autreConstante, c.autres == 3.1415927f ? 3.14159f : 3.1415927f);
    for (size_t i = 0; i < 2; ++i) {
        const Volume& v = scene.Objets[i + 1];
        ASSERT_FALSE(MemesPoints(attendue.Objets[i], echangee.Objets[i])) << "solid " << i;
        ASSERT_EQ(v.Les_points.size(), attendue.Objets[i].Les_points.size()) << "solid " << i;
        EXPECT_TRUE(MemesPoints(v, attendue.Objets[i])) << "solid " << i;
    }
}

void Vue3DPrecise(ListeObjets3D& s, const Document& d) { ConstruireSceneVue3D(s, d, false, true); }

const CasDemiTour CasDemiTourTable[] = {
    { "Vue3D", &Vue3DPrecise, 3.1415927f, 3.1415927f, false, true },
    { "STL", &ConstruireSceneSTL, 3.1415927f, 3.14159f, true, false },
    { "TexteMaille", &ConstruireScene3DG, 3.14159f, 3.14159f, false, false },
};
INSTANTIATE_TEST_SUITE_P(Scenes, DemiTourFaceSoudure, ::testing::ValuesIn(CasDemiTourTable),
                         [](const auto& i) { return std::string(i.param.nom); });

} // namespace
