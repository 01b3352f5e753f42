/*
 * Holds the solids of a 3D view and draws them. Tourner sets the vertices' working coordinates,
 * either turned about a tilted axis or reset. Projection makes them viewer-relative and gives each
 * a picture position and a status. TraceLignes then draws the edges, or TraceSurfaces keeps the
 * faces turned toward the viewer, sorts them by depth and paints them far to near. The kept faces
 * stay between calls for TraceSurfaces_MemePosition, and one scene is made on demand and shared
 * through Scene3D.
 */
#include "view3d/liste_objets3d.h"

#include "language/arrondi.h"
#include "language/simple.h"
#include "platform/surface.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

Direction3D DirectionAngles(float ax, float ay)
{
    const double cax = std::cos(double(ax));
    return { float(-std::sin(double(ay)) * cax), float(std::sin(double(ax))), float(std::cos(double(ay)) * cax) };
}

namespace {
uint64_t NouvelleGeneration()
{
    // Each scene creation and each Clear takes a new number, so a changed generation marks new
    // contents.
    static uint64_t compteur = 0;
    return ++compteur;
}
} // namespace

ListeObjets3D::ListeObjets3D() : generation_(NouvelleGeneration()) {}

void ListeObjets3D::Clear()
{
    Objets.clear();
    // The kept faces name solids by index, so they must go with the solids.
    retenues_.clear();
    generation_ = NouvelleGeneration();
}

size_t ListeObjets3D::NombreTriangles() const
{
    size_t n = 0;
    for (const Volume& v : Objets)
        n += v.Les_triangles.size();
    return n;
}

void ListeObjets3D::Tourner(float AngleX, float AngleY, float AngleR)
{
    if (AngleR == 0 || Objets.empty()) {
        for (Volume& v : Objets) {
            v.X = v.vrai_X;
            v.Y = v.vrai_Y;
            v.Z = v.vrai_Z;
            for (point& p : v.Les_points) {
                p.X = p.vrai_X;
                p.Y = p.vrai_Y;
                p.Z = p.vrai_Z;
            }
        }
        return;
    }
    const Direction3D k = DirectionAngles(AngleX, AngleY);
    // The centre: one term per solid, whatever its number of vertices.
    float cx = 0, cy = 0, cz = 0;
    for (const Volume& v : Objets) {
        cx += v.vrai_X;
        cy += v.vrai_Y;
        cz += v.vrai_Z;
    }
    const float n = float(Objets.size());
    cx /= n;
    cy /= n;
    cz /= n;
    // k is near unit length, but the formulas still divide by its squared length and scale the
    // sine by 1/|k| rather than assume it.
    const float inv = 1.0f / (k.x * k.x + k.y * k.y + k.z * k.z);
    const float s = float(std::sin(double(AngleR)) * std::sqrt(double(inv)));
    const float co = float(std::cos(double(AngleR)));
    for (Volume& v : Objets) {
        for (point& p : v.Les_points) {
            const float x = v.vrai_X + p.vrai_X - cx;
            const float y = v.vrai_Y + p.vrai_Y - cy;
            const float z = v.vrai_Z + p.vrai_Z - cz;
            // a is the part along k, u the part across it, and w = u × k. With k = (0, 0, 1) and a
            // quarter turn, (1, 0, 0) from the centre has w = (0, −1, 0) and ends near (0, −1, 0).
            const float d = (k.x * x + k.y * y + k.z * z) * inv;
            const float ax = d * k.x, ay = d * k.y, az = d * k.z;
            const float ux = x - ax, uy = y - ay, uz = z - az;
            const float wx = k.z * uy - k.y * uz, wy = k.x * uz - k.z * ux, wz = k.y * ux - k.x * uy;
            p.X = ax + co * ux + s * wx + cx - v.vrai_X;
            p.Y = ay + co * uy + s * wy + cy - v.vrai_Y;
            p.Z = az + co * uz + s * wz + cz - v.vrai_Z;
        }
    }
}

void ListeObjets3D::Projection(float VueX, float VueY, float VueZ, float AngleX, float AngleY, float D, float K, int W,
                               int H)
{
    // Whole pixels: the sums below with the single p.f and Q.f stay singles.
    const float cx = float(ArrondiPair(W * 0.5)), cy = float(ArrondiPair(H * 0.5));
    const float ca = float(std::cos(double(AngleX))), sa = float(std::sin(double(AngleX)));
    const float cbt = float(std::cos(double(AngleY))), sbt = float(std::sin(double(AngleY)));
    const float DK = D * K;
    for (Volume& v : Objets) {
        for (point& p : v.Les_points) {
            // The working coordinates become viewer-relative in place, so each Projection needs
            // fresh ones from Tourner; a second call without it would shift them by the solid's
            // position less the viewer's once more.
            p.X = v.X + p.X - VueX;
            p.Y = v.Y + p.Y - VueY;
            p.Z = v.Z + p.Z - VueZ;
            // Each coordinate times its first angle factor, then the second: a single
            // rounded at every step, in this order.
            const float r = -p.X * sbt * ca + p.Y * sa + p.Z * cbt * ca;
            // r is the depth along DirectionAngles(AngleX, AngleY); p and Q are the across and
            // upward coordinates.
            p.r = r;
            p.p = p.X * cbt + p.Z * sbt;
            p.Q = p.Y * ca + p.X * sa * sbt - p.Z * cbt * sa;
            if (r == 0) {
                p.Status = 3;
                continue;
            }
            // With D·K = 500 and r = 1000, f is 0.5, so p = 20 lands 10 pixels right of cx.
            const float f = DK / r;
            int16_t xe = 0, ye = 0;
            if (!std::isfinite(f) || !TenterArrondiI16(SommeSimple(ProduitSimple(p.p, f), cx), xe)) {
                p.Status = 3;
                continue;
            }
            p.XE = xe;
            if (!TenterArrondiI16(SommeSimple(cy, -ProduitSimple(p.Q, f)), ye)) {
                p.Status = 3;
                continue;
            }
            p.YE = ye;
            // Status 3 means no new picture position (zero depth, a non-finite scale or outside
            // int16), 2 means a depth of D or less, and 0 means placed; the pass below turns 0
            // into 1 outside 1 to W − 1 across or 1 to H − 1 down.
            p.Status = r <= D ? 2 : 0;
        }
    }
    for (Volume& v : Objets)
        for (point& p : v.Les_points)
            if (p.Status == 0 && (p.XE >= W || p.XE < 1 || p.YE < 1 || p.YE >= H))
                p.Status = 1;
}

namespace {

// An edge is drawn when one of its ends is visible; it goes to the other end's last picture
// position whatever that end's status. Edges naming no vertex of the solid are skipped.
inline bool TracerArete(platform::Surface& Image, const Volume& v, const ligne& l)
{
    if (!v.PointExiste(l.pt1) || !v.PointExiste(l.pt2))
        return false;
    const point& a = v.Point(l.pt1);
    const point& b = v.Point(l.pt2);
    if (a.Status != 0 && b.Status != 0)
        return false;
    Image.Line(a.XE, a.YE, b.XE, b.YE);
    return true;
}

void PreparerTrait(platform::Surface& Image)
{
    Image.DrawMode = platform::DrawModeCopyPen;
    Image.DrawStyle = platform::DrawStyleSolid;
    Image.DrawWidth = 1;
}

} // namespace

void ListeObjets3D::TraceLignes(platform::Surface& Image) const
{
    PreparerTrait(Image);
    for (const Volume& v : Objets) {
        Image.ForeColor = v.Coul;
        for (const ligne& l : v.Les_lignes)
            TracerArete(Image, v, l);
    }
}

void ListeObjets3D::TraceLignesPermanentes(platform::Surface& Image) const
{
    PreparerTrait(Image);
    int32_t compte = 0;
    for (const Volume& v : Objets) {
        Image.ForeColor = v.Coul;
        for (const ligne& l : v.Les_lignes) {
            // The count covers every edge in scene order, drawn or skipped: were
            // NombreLignePermanentes 12, two solids of 8 edges would give all of the first and
            // four of the second.
            if (++compte > NombreLignePermanentes)
                return;
            TracerArete(Image, v, l);
        }
    }
}

void ListeObjets3D::PreTriMax(int32_t lngMin, int32_t lngMax)
{
    // The range is inclusive; an out-of-range, reversed or one-element range is left alone, which
    // covers an empty list (0, −1).
    if (lngMin < 0 || lngMax >= int32_t(retenues_.size()) || lngMin >= lngMax)
        return;
    // Faces of equal depth come out in no particular order.
    std::sort(retenues_.begin() + lngMin, retenues_.begin() + lngMax + 1,
              [](const FaceRetenue& a, const FaceRetenue& b) { return a.Cle < b.Cle; });
}

void ListeObjets3D::TraceSurfaces(platform::Surface& Image, float LumAngleX, float LumAngleY, int16_t LumI)
{
    retenues_.clear();
    retenues_.reserve(NombreTriangles());
    for (size_t i = 0; i < Objets.size(); ++i) {
        Volume& v = Objets[i];
        for (size_t k = 0; k < v.Les_triangles.size(); ++k) {
            Triangle& t = v.Les_triangles[k];
            // Set on every face, kept or not, to its solid's number counted from 1.
            t.numOb = int32_t(i + 1);
            if (!v.PointExiste(t.pt1) || !v.PointExiste(t.pt2) || !v.PointExiste(t.pt3))
                continue;
            const point& a = v.Point(t.pt1);
            const point& b = v.Point(t.pt2);
            const point& c = v.Point(t.pt3);
            if (a.Status == 3 || b.Status == 3 || c.Status == 3)
                continue;
            if (a.Status != 0 && b.Status != 0 && c.Status != 0)
                continue;
            const float ux = b.p - a.p, uy = b.Q - a.Q, uz = b.r - a.r;
            const float wx = c.p - a.p, wy = c.Q - a.Q, wz = c.r - a.r;
            const float nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
            const float sx = a.p + b.p + c.p, sy = a.Q + b.Q + c.Q, sz = a.r + b.r + c.r;
            // The normal of the order pt1, pt2, pt3 is tested against the vertex sum, three times
            // the centre as seen from the viewer at the origin: only a negative product keeps the
            // face, and a NaN fails the test.
            const float sn = sx * nx + sy * ny + sz * nz;
            if (!(sn < 0))
                continue;
            const float da = a.p * a.p + a.Q * a.Q + a.r * a.r;
            const float db = b.p * b.p + b.Q * b.Q + b.r * b.r;
            const float dc = c.p * c.p + c.Q * c.Q + c.r * c.r;
            // The key is the largest squared distance of the three vertices: at 4, 9 and 16 it is
            // 16.
            retenues_.push_back({ std::max({ da, db, dc }), int32_t(i), int32_t(k) });
        }
    }
    // Nearest first, so peindre, walking from the end, paints the farthest faces first and the
    // nearer ones over them.
    PreTriMax(0, int32_t(retenues_.size()) - 1);
    peindre(Image, LumAngleX, LumAngleY, LumI);
}

void ListeObjets3D::TraceSurfaces_MemePosition(platform::Surface& Image, float LumAngleX, float LumAngleY,
                                               int16_t LumI) const
{
    // Repaints the faces kept by the last TraceSurfaces at the vertices' current positions; the
    // solids must be unchanged since then, except by Clear, which empties the list.
    peindre(Image, LumAngleX, LumAngleY, LumI);
}

int32_t ListeObjets3D::CouleurOmbree(float t, int16_t LumI, uint8_t r, uint8_t g, uint8_t b)
{
    // t from 0 to 1 shifts every channel by −LumI/2 to +LumI/2, then clamps it to 0–255: t = 1 and
    // LumI = 100 turn a red of 200 into 250 and a green of 230 into 255.
    const float ombre = (t - 0.5f) * float(LumI);
    auto canal = [ombre](uint8_t c) {
        const double x = ArrondiPair(double(ombre + float(c)));
        return int32_t(std::clamp(x, 0.0, 255.0));
    };
    // Red in the low byte, blue in the third.
    return canal(r) | (canal(g) << 8) | (canal(b) << 16);
}

void ListeObjets3D::peindre(platform::Surface& Image, float LumAngleX, float LumAngleY, int16_t LumI) const
{
    const Direction3D L = DirectionAngles(LumAngleX, LumAngleY);
    const float normeL = std::sqrt(L.x * L.x + L.y * L.y + L.z * L.z);
    PreparerTrait(Image);
    Image.FillStyle = platform::FillStyleSolid;
    for (size_t k = retenues_.size(); k-- > 0;) {
        const FaceRetenue& f = retenues_[k];
        // A kept face always belongs to the scene: Clear forgets them all.
        const Volume& v = Objets[size_t(f.Objet)];
        const Triangle& t = v.Les_triangles[size_t(f.Face)];
        const point& a = v.Point(t.pt1);
        const point& b = v.Point(t.pt2);
        const point& c = v.Point(t.pt3);
        // On the viewer-relative scene coordinates, so the light stays fixed in the scene.
        const float ux = b.X - a.X, uy = b.Y - a.Y, uz = b.Z - a.Z;
        const float wx = c.X - a.X, wy = c.Y - a.Y, wz = c.Z - a.Z;
        const float nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
        const float normeN = std::sqrt(nx * nx + ny * ny + nz * nz);
        const float denom = normeL * normeN;
        // The absolute cosine between the face's normal and the light, so both sides of a face
        // shade alike; a zero-area face gets 0.
        const float tl = denom > 0 ? std::fabs(nx * L.x + ny * L.y + nz * L.z) / denom : 0.0f;
        const int32_t couleur = CouleurOmbree(tl, LumI, v.CR, v.CG, v.cb);
        Image.ForeColor = couleur;
        Image.FillColor = couleur;
        const QPoint coins[3] = { QPoint(a.XE, a.YE), QPoint(b.XE, b.YE), QPoint(c.XE, c.YE) };
        Image.polygon(coins, 3);
    }
}

namespace {
std::unique_ptr<ListeObjets3D>& sceneUnique()
{
    static std::unique_ptr<ListeObjets3D> s;
    return s;
}
} // namespace

ListeObjets3D& Scene3D()
{
    auto& s = sceneUnique();
    // Made on first use; after LibererScene3D the next call makes a new one, and references taken
    // earlier refer to a destroyed object.
    if (!s)
        s = std::make_unique<ListeObjets3D>();
    return *s;
}

bool Scene3DExiste() { return sceneUnique() != nullptr; }

void LibererScene3D() { sceneUnique().reset(); }
