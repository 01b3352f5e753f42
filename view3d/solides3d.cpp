/*
 * Generates the meshes of boxes, cylinders and tori, and converts a sine/cosine pair to an angle.
 * Each builder sets the solid's reference position with Init3D, then adds vertices; edges and
 * faces name vertices by their 1-based position in the order added, so moving an AddPoint call
 * changes what every later index means. Each builder's reserve calls match exactly the counts it
 * adds (for example 2n+2, 5n and 4n for a cylinder).
 */
#include "view3d/solides3d.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// A full turn, 2π radians.
constexpr double kTour = 6.28318530717959;
}

Volume CreerPave(float TX, float TY, float TZ, float X, float Y, float Z)
{
    Volume v;
    v.Init3D(X, Y, Z);
    // Half sizes, so the box's vertices lie symmetrically about the reference position.
    const float hx = TX / 2, hy = TY / 2, hz = TZ / 2;
    v.Les_points.reserve(8);
    v.Les_lignes.reserve(12);
    v.Les_triangles.reserve(12);
    v.AddPoint(-hx, -hy, -hz);
    v.AddPoint(hx, -hy, -hz);
    v.AddPoint(hx, hy, -hz);
    v.AddPoint(-hx, hy, -hz);
    v.AddPoint(-hx, -hy, hz);
    v.AddPoint(hx, -hy, hz);
    v.AddPoint(hx, hy, hz);
    v.AddPoint(-hx, hy, hz);
    static constexpr int32_t aretes[12][2] = { { 1, 2 }, { 2, 3 }, { 3, 4 }, { 4, 1 }, { 5, 6 }, { 6, 7 },
                                               { 7, 8 }, { 8, 5 }, { 1, 5 }, { 2, 6 }, { 3, 7 }, { 4, 8 } };
    for (const auto& a : aretes)
        v.AddLigne(a[0], a[1]);
    // Two triangles for each side, in the order -Z, -Y, +Y, -X, +X, +Z. For example, {4, 1, 5}
    // uses only vertices with x = -hx.
    static constexpr int32_t faces[12][3] = { { 2, 1, 4 }, { 3, 2, 4 }, { 1, 2, 6 }, { 5, 1, 6 },
                                              { 3, 4, 8 }, { 7, 3, 8 }, { 4, 1, 5 }, { 4, 5, 8 },
                                              { 2, 3, 6 }, { 6, 3, 7 }, { 5, 6, 7 }, { 5, 7, 8 } };
    for (const auto& f : faces)
        v.AddTriangle(f[0], f[1], f[2]);
    return v;
}

Volume CreerCylindre(float Longueur, float Diametre, float X, float Y, float Z, int32_t n)
{
    // Fewer than three sides would not enclose a volume, so counts are raised to 3.
    n = std::max<int32_t>(n, 3);
    Volume v;
    v.Init3D(X, Y, Z);
    const float hl = Longueur / 2, rho = Diametre / 2;
    v.Les_points.reserve(size_t(2 * n + 2));
    v.Les_lignes.reserve(size_t(5 * n));
    v.Les_triangles.reserve(size_t(4 * n));
    for (int32_t i = 0; i < n; ++i) {
        // Vertex 2i+1 is on the +Y rim and 2i+2 on the -Y rim at angle a about Y, with x = ρ sin a
        // and z = ρ cos a. For example, i = 0 gives (0, ±hl, ρ).
        const float a = float(double(i) * kTour / double(n));
        const float sx = float(double(rho) * std::sin(double(a)));
        const float sz = float(double(rho) * std::cos(double(a)));
        v.AddPoint(sx, hl, sz);
        v.AddPoint(sx, -hl, sz);
        v.AddLigne(2 * i + 1, 2 * i + 2);
        if (i < n - 1) {
            // Each side panel joins column i to column i+1. The panel that closes column n-1 back
            // to column 0 is added after the loop; with n = 3 it is {1, 5, 2} and {5, 6, 2}.
            v.AddTriangle(2 * i + 3, 2 * i + 1, 2 * i + 4);
            v.AddTriangle(2 * i + 1, 2 * i + 2, 2 * i + 4);
        }
    }
    v.AddTriangle(1, 2 * n - 1, 2);
    v.AddTriangle(2 * n - 1, 2 * n, 2);
    // Rim edges between neighbouring columns on both rims; the two closing rim edges follow the
    // loop.
    for (int32_t i = 1; i <= n - 1; ++i) {
        v.AddLigne(2 * i, 2 * i + 2);
        v.AddLigne(2 * i - 1, 2 * i + 1);
    }
    v.AddLigne(2 * n, 2);
    v.AddLigne(2 * n - 1, 1);
    // The disc centres are vertices 2n+1 (+Y) and 2n+2 (-Y), added after the rims so the rim
    // numbering starts at 1.
    v.AddPoint(0, hl, 0);
    v.AddPoint(0, -hl, 0);
    // For each rim segment there is a spoke to its disc centre and a fan triangle on each cap; the
    // closing spokes and triangles follow the loop.
    for (int32_t i = 1; i <= n - 1; ++i) {
        v.AddLigne(2 * i, 2 * n + 2);
        v.AddLigne(2 * i - 1, 2 * n + 1);
        v.AddTriangle(2 * i + 2, 2 * i, 2 * n + 2);
        v.AddTriangle(2 * i - 1, 2 * i + 1, 2 * n + 1);
    }
    v.AddLigne(2 * n, 2 * n + 2);
    v.AddLigne(2 * n - 1, 2 * n + 1);
    v.AddTriangle(2, 2 * n, 2 * n + 2);
    v.AddTriangle(2 * n - 1, 1, 2 * n + 1);
    return v;
}

Volume CreerTore(float DiametreAnneau, float DiametreTube, float X, float Y, float Z, int32_t n, int32_t m)
{
    n = std::max<int32_t>(n, 3);
    m = std::max<int32_t>(m, 3);
    Volume v;
    v.Init3D(X, Y, Z);
    const float R = DiametreAnneau / 2, rho = DiametreTube / 2;
    v.Les_points.reserve(size_t(n) * size_t(m));
    v.Les_lignes.reserve(2 * size_t(n) * size_t(m));
    v.Les_triangles.reserve(2 * size_t(n) * size_t(m));
    // The ring's angles are the same for every turn of the tube: their sines and cosines
    // are computed once.
    std::vector<double> cosA(size_t(n) + 1), sinA(size_t(n) + 1);
    // Index 0 is left unused so k runs from 1 to n, like the 1-based vertex numbers.
    for (int32_t k = 1; k <= n; ++k) {
        const float a = float(double(k) * kTour / double(n));
        cosA[size_t(k)] = std::cos(double(a));
        sinA[size_t(k)] = std::sin(double(a));
    }
    for (int32_t j = 1; j <= m; ++j) {
        const float b = float(double(j) * kTour / double(m));
        // d is the vertex's distance from the Y axis: the ring radius plus the tube offset at tube
        // angle b.
        const float d = float(double(rho) * std::sin(double(b)) + double(R));
        const float y = float(double(rho) * std::cos(double(b)));
        for (int32_t k = 1; k <= n; ++k) {
            // c is the 1-based number of vertex (k, j). ck, cj and cjk are its neighbours along
            // the ring, along the tube and diagonally; at k = n and j = m they wrap back to the
            // first ring position and the first tube turn.
            const int32_t c = (j - 1) * n + k;
            v.AddPoint(float(double(d) * cosA[size_t(k)]), y, float(double(d) * sinA[size_t(k)]));
            const int32_t ck = k == n ? (j - 1) * n + 1 : c + 1;
            const int32_t cj = j == m ? k : j * n + k;
            const int32_t cjk = k == n ? cj + 1 - n : cj + 1;
            v.AddLigne(c, ck);
            v.AddLigne(c, cj);
            v.AddTriangle(c, ck, cjk);
            v.AddTriangle(cj, c, cjk);
        }
    }
    return v;
}

// Splits the plane into sectors so that the value given to atan never exceeds 1 in magnitude and
// never divides by a B near zero.
float AngleVecteur(float A, float B)
{
    constexpr float pi = 3.141593f, demi = 1.570796f;
    if (A == 0 && B == 0)
        return 0;
    if (A > 0) {
        if (B >= A)
            return float(std::atan(double(A) / double(B)));
        // For example, A = 1, B = 0 lands here and gives π/2 - atan(0) = π/2.
        if (B > -A)
            return float(double(demi) - std::atan(double(B) / double(A)));
        return float(std::atan(double(A) / double(B)) + double(pi));
    }
    if (B >= -A)
        return float(std::atan(double(A) / double(B)));
    if (B > A)
        return float(-std::atan(double(B) / double(A)) - double(demi));
    // For example, A = 0, B = -1 lands here and gives atan(-0) - π = -π, the low end of the range.
    return float(std::atan(double(A) / double(B)) - double(pi));
}
