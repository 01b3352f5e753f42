/*
 * Builds the 3D scene of one component type by placing a stand-alone Composant of it on face 1 and
 * passing it to AjouterVolumesComposant with preview or export parameters. Both builders clear the
 * scene first. The preview also pushes the reference plate before the solids and marks the wire
 * frame's 12 edges as permanent lines, or none for the meshed plate.
 */
#include "typeeditor/scene_type.h"

#include "model/composant.h"
#include "view3d/volumes_composant.h"

namespace {

constexpr float kDemiTour = 3.14159f;
constexpr int32_t kCote = 3000, kPas = 100;

// A component of the type standing alone on the component side, centred on (CX, CY) at
// angle 0; a stretchable one lies along X between CX - D and CX + D.
Composant ComposantSeul(const std::shared_ptr<TypeCompo>& Type, int16_t CX, int16_t CY, int16_t D)
{
    Composant c;
    c.typec = Type;
    // A stretchable type is given by two ends 2D apart along X; the others are given by their
    // centre, with X2 and Y2 left at 0.
    if (Type->Etirable) {
        c.X = int16_t(CX - D);
        c.Y = CY;
        c.X2 = int16_t(CX + D);
        c.Y2 = CY;
    } else {
        c.X = CX;
        c.Y = CY;
        c.X2 = c.Y2 = 0;
    }
    c.CalcCentreAngle();
    c.Face = 1;
    return c;
}

} // namespace

Volume PlaqueReferenceType(bool Maillee)
{
    const float inv = float(1.0 / 250.0);
    // u turns mil into scene units at 250 mil per unit, so 1500 mil gives 6.
    auto u = [inv](int32_t mil) { return float(mil) * inv; };
    Volume v;
    if (!Maillee) {
        const int32_t d = kCote / 2, e = 25;
        v.Init3D(u(d), u(d), u(e));
        // Corners in the order of a box: bottom face, then top face.
        static constexpr int signes[8][3] = { { -1, -1, -1 }, { 1, -1, -1 }, { 1, 1, -1 }, { -1, 1, -1 },
                                              { -1, -1, 1 },  { 1, -1, 1 },  { 1, 1, 1 },  { -1, 1, 1 } };
        for (const auto& s : signes)
            v.AddPoint(u(s[0] * d), u(s[1] * d), u(s[2] * e));
        // Edge indices count corners from 1: 1 to 4 close the bottom, 5 to 8 the top, and the last
        // four join them.
        static constexpr int32_t aretes[12][2] = { { 1, 2 }, { 2, 3 }, { 3, 4 }, { 4, 1 }, { 5, 6 }, { 6, 7 },
                                                   { 7, 8 }, { 8, 5 }, { 1, 5 }, { 2, 6 }, { 3, 7 }, { 4, 8 } };
        for (const auto& a : aretes)
            v.AddLigne(a[0], a[1]);
    } else {
        const int32_t n = kCote / kPas;
        v.Init3D(0, 0, 0);
        // Point (i, j) gets index (i - 1) * n + j, counting from 1, with x from j and y from i.
        for (int32_t i = 1; i <= n; ++i)
            for (int32_t j = 1; j <= n; ++j)
                v.AddPoint(u((j - 1) * kPas), u((i - 1) * kPas), 0);
        for (int32_t i = 1; i < n; ++i)
            for (int32_t j = 1; j < n; ++j) {
                // Each cell splits into two triangles; at i = j = 1, A, B, C and D are 1, 2, 31
                // and 32.
                const int32_t A = (i - 1) * n + j, B = A + 1, C = i * n + j, D = C + 1;
                v.AddTriangle(A, B, C);
                v.AddTriangle(B, D, C);
            }
        v.AddLigne(1, n);
        v.AddLigne(1, (n - 1) * n + 1);
        v.AddLigne(n * n, n);
        v.AddLigne(n * n, (n - 1) * n + 1);
    }
    v.SetCoulRGB(192, 192, 192);
    return v;
}

void ConstruireSceneApercuType(ListeObjets3D& Scene, const std::shared_ptr<TypeCompo>& Type, bool PlaqueMaillee,
                               bool SurfacesPrecises)
{
    Scene.Clear();
    Scene.Objets.push_back(PlaqueReferenceType(PlaqueMaillee));
    Scene.NombreLignePermanentes = PlaqueMaillee ? 0 : 12;
    AjouterVolumesComposant(Scene, ComposantSeul(Type, kCote / 2, kCote / 2, 1400),
                            ParametresVue3D(SurfacesPrecises, kDemiTour));
}

void ConstruireSceneSTLType(ListeObjets3D& Scene, const std::shared_ptr<TypeCompo>& Type)
{
    Scene.Clear();
    AjouterVolumesComposant(Scene, ComposantSeul(Type, 0, 0, 1400), ParametresExport(kDemiTour, kDemiTour, true));
}
