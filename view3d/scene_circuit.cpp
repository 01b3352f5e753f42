/*
 * Builds the board scene in three forms, each starting with Clear, pushing the plate as the first
 * solid and then appending every component's solids through AjouterVolumesComposant with
 * parameters for the view or for an export. Because the plate is always Objets[0], the view's
 * permanent lines, counted from the first solid's first edge, are the plate's own edges. Document
 * sizes are in mil: the view works at 250 mil per unit and both exports at 50 mil per unit. The
 * STL form is shifted at the end so the board's centre is the origin; the text mesh form is left
 * at the board's corner.
 */
#include "view3d/scene_circuit.h"

#include "language/arrondi.h"
#include "model/document.h"
#include "view3d/solides3d.h"
#include "view3d/volumes_composant.h"

namespace {

constexpr int32_t kEpaisseur = 50; // board thickness in mil
constexpr float kDemiTourExact = 3.1415927f;
constexpr float kDemiTourCourt = 3.14159f;

void AjouterComposants(ListeObjets3D& Scene, const Document& Doc, const ParametresVolumes& P)
{
    // The scene grows once to its final size rather than moving every solid as it grows.
    size_t solides = Scene.Objets.size();
    for (const auto& c : Doc.ListeComposants)
        if (c && c->typec)
            for (const Solide& s : c->typec->Liste_Solide)
                solides += s.Typ >= 0 && s.Typ <= 4;
    Scene.Objets.reserve(solides);
    // Only null component pointers are skipped here; a component without a type still reaches
    // AjouterVolumesComposant.
    for (const auto& c : Doc.ListeComposants)
        if (c)
            AjouterVolumesComposant(Scene, *c, P);
}

} // namespace

Volume PlaquetteFilaire(int16_t TailleX, int16_t TailleY, int16_t MargeX1, int16_t MargeY1, int16_t MargeX2,
                        int16_t MargeY2)
{
    const int32_t W = int32_t(TailleX) - MargeX1 - MargeX2;
    const int32_t H = int32_t(TailleY) - MargeY1 - MargeY2;
    // The 0.002 factor is applied to doubled offsets (MargeX1 minus W up to MargeX1 plus W), so a
    // span of W mil becomes 0.004 W units. For example, W = 1000 mil spans 4 units, which is 250
    // mil per unit.
    auto u = [](int32_t mil) { return float(double(mil) * 0.002); };
    Volume v;
    v.Init3D(u(MargeX1 + W), u(MargeY1 + H), u(kEpaisseur));
    // Corners in the order of a box: bottom face, then top face.
    static constexpr int signes[8][3] = { { -1, -1, -1 }, { 1, -1, -1 }, { 1, 1, -1 }, { -1, 1, -1 },
                                          { -1, -1, 1 },  { 1, -1, 1 },  { 1, 1, 1 },  { -1, 1, 1 } };
    for (const auto& s : signes)
        v.AddPoint(u(MargeX1 + s[0] * W), u(MargeY1 + s[1] * H), u(s[2] * kEpaisseur));
    // Vertices are numbered from 1: 1 to 4 form the bottom ring, 5 to 8 the top ring; the last
    // four edges are the uprights joining them.
    static constexpr int32_t aretes[12][2] = { { 1, 2 }, { 2, 3 }, { 3, 4 }, { 4, 1 }, { 5, 6 }, { 6, 7 },
                                               { 7, 8 }, { 8, 5 }, { 1, 5 }, { 2, 6 }, { 3, 7 }, { 4, 8 } };
    for (const auto& a : aretes)
        v.AddLigne(a[0], a[1]);
    v.SetCoulRGB(192, 192, 192);
    return v;
}

Volume PlaquetteMaillee(int16_t TailleX, int16_t TailleY)
{
    Volume v;
    v.Init3D(0, 0, 0);
    v.SetCoulRGB(192, 192, 192);
    // Grid counts come from board size over 70 mil, rounded by ArrondiPair. For example, 1400 mil
    // gives exactly 20 points, placed 1400/20 = 70 mil apart from 0 to 1330 mil.
    const int32_t nx = int32_t(ArrondiPair(double(TailleX) / 70.0));
    const int32_t ny = int32_t(ArrondiPair(double(TailleY) / 70.0));
    // With fewer than two points on an axis there is no cell to mesh. The solid comes back without
    // vertices, which ConstruireSceneVue3D takes as the sign to use the wire frame.
    if (nx < 2 || ny < 2)
        return v;
    const int32_t n = nx * ny;
    auto u = [](double mil) { return float(2.0 * mil * 0.002); };
    v.Les_points.reserve(size_t(2 * n));
    for (int couche = 0; couche < 2; ++couche) {
        // The first layer (vertices 1 to n) is the top at +25 mil; the second (n+1 to 2n) is the
        // bottom at -25 mil.
        const float z = u(couche == 0 ? kEpaisseur / 2 : -kEpaisseur / 2);
        for (int32_t i = 1; i <= ny; ++i)
            for (int32_t j = 1; j <= nx; ++j)
                v.AddPoint(u(double(j - 1) * TailleX / nx), u(double(i - 1) * TailleY / ny), z);
    }
    v.Les_triangles.reserve(size_t(4 * (nx - 1) * (ny - 1)));
    for (int couche = 0; couche < 2; ++couche) {
        const int32_t d = couche == 0 ? 0 : n;
        for (int32_t i = 1; i <= ny - 1; ++i)
            for (int32_t j = 1; j <= nx - 1; ++j) {
                // These are the 1-based corners of the cell at row i, column j: A, B to its right,
                // C one row up, D diagonal. For example, with nx = 20 the first cell is A=1, B=2,
                // C=21, D=22; the bottom layer adds n to each.
                const int32_t A = (i - 1) * nx + j + d, B = A + 1, C = i * nx + j + d, D = C + 1;
                if (couche == 0) {
                    v.AddTriangle(A, B, C);
                    v.AddTriangle(B, D, C);
                } else {
                    // Turned the other way, so the bottom faces look down.
                    v.AddTriangle(B, A, C);
                    v.AddTriangle(D, B, C);
                }
            }
    }
    for (int couche = 0; couche < 2; ++couche) {
        const int32_t d = couche == 0 ? 0 : n;
        // Each layer gets four outline edges joining the grid's corner vertices. With nx = ny = 20
        // (n = 400) these are 1-20, 1-381, 400-20 and 400-381.
        v.AddLigne(1 + d, nx + d);
        v.AddLigne(1 + d, (ny - 1) * nx + 1 + d);
        v.AddLigne(n + d, nx + d);
        v.AddLigne(n + d, (ny - 1) * nx + 1 + d);
    }
    return v;
}

void ConstruireSceneVue3D(ListeObjets3D& Scene, const Document& Doc, bool PlaquetteSolide, bool SurfacesPrecises)
{
    Scene.Clear();
    Volume plaque;
    if (PlaquetteSolide)
        plaque = PlaquetteMaillee(Doc.TailleX, Doc.TailleY);
    if (PlaquetteSolide && !plaque.Les_points.empty()) {
        // A meshed plate has no permanent lines; its outline edges are drawn only with the other
        // edges.
        Scene.NombreLignePermanentes = 0;
    } else {
        plaque = PlaquetteFilaire(Doc.TailleX, Doc.TailleY, Doc.MargeX1, Doc.MargeY1, Doc.MargeX2, Doc.MargeY2);
        // The wire frame's 12 edges are the first edges of the scene, so the "Volumes" mode draws
        // the plate's outline under the faces.
        Scene.NombreLignePermanentes = 12;
    }
    Scene.Objets.push_back(std::move(plaque));
    AjouterComposants(Scene, Doc, ParametresVue3D(SurfacesPrecises, kDemiTourExact));
}

void ConstruireSceneSTL(ListeObjets3D& Scene, const Document& Doc)
{
    Scene.Clear();
    const float inv = float(1.0 / 50.0);
    const float tx = float(Doc.TailleX) * inv, ty = float(Doc.TailleY) * inv;
    // Centred at half the board size, the box spans 0 to tx and 0 to ty, and ±0.5 units (±25 mil)
    // about Z = 0. For example, 2000 mil gives tx = 40.
    Volume plaque = CreerPave(tx, ty, float(kEpaisseur) * inv, tx * 0.5f, ty * 0.5f, 0);
    plaque.Coul = 157 + 256 * 173 + 65536 * 19;
    // The colour word is computed once and stamped on the style of each of the plate's 12
    // triangles.
    const int16_t mot = AttributCouleurSTL(plaque.Coul);
    for (Triangle& t : plaque.Les_triangles)
        t.style = mot;
    Scene.Objets.push_back(std::move(plaque));
    AjouterComposants(Scene, Doc, ParametresExport(kDemiTourExact, kDemiTourCourt, true));
    // Done after the components are added, so they move with the plate. For TailleX = 2000 mil
    // every vertex shifts by -20 units in X.
    for (Volume& v : Scene.Objets)
        v.Translater(-tx * 0.5f, -ty * 0.5f, 0);
}

void ConstruireScene3DG(ListeObjets3D& Scene, const Document& Doc)
{
    Scene.Clear();
    const float inv = float(1.0 / 50.0);
    const float tx = float(Doc.TailleX) * inv, ty = float(Doc.TailleY) * inv, tz = float(kEpaisseur) * inv;
    // With the Z centre at tz/2, the plate runs from Z = 0 up to tz = 1 unit.
    Volume plaque = CreerPave(tx, ty, tz, tx * 0.5f, ty * 0.5f, tz * 0.5f);
    plaque.Coul = 192 + 256 * 192 + 65536 * 192;
    Scene.Objets.push_back(std::move(plaque));
    AjouterComposants(Scene, Doc, ParametresExport(kDemiTourCourt, kDemiTourCourt, false));
}
