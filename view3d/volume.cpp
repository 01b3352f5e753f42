/*
 * Sets a solid's colours and moves or turns its vertices' own coordinates in place.
 */
#include "view3d/volume.h"

#include <cmath>

void Volume::SetCoul24(int32_t Couleur)
{
    CR = uint8_t(Couleur & 0xFF);
    CG = uint8_t((Couleur >> 8) & 0xFF);
    cb = uint8_t((Couleur >> 16) & 0xFF);
}

void Volume::SetCoulRGB(uint8_t r, uint8_t g, uint8_t b)
{
    CR = r;
    CG = g;
    cb = b;
    // Packed as 0x00BBGGRR: r 1, g 2, b 3 give 1 + 512 + 196608 = 197121.
    Coul = int32_t(r) + 256 * int32_t(g) + 65536 * int32_t(b);
}

void Volume::Translater(float XT, float YT, float ZT)
{
    for (point& p : Les_points) {
        p.vrai_X += XT;
        p.vrai_Y += YT;
        p.vrai_Z += ZT;
    }
}

void Volume::Tourner(float A, float b, float c, float r)
{
    // The axis need not be unit length. The squared length n yields the point's part along the
    // axis, and 1/sqrt(n) scales the sine so that the cross product keeps u's size. Axis (0,0,2)
    // with r = pi/2 takes (1,0,0) to (0,-1,0).
    const float n = A * A + b * b + c * c;
    const float inv = 1.0f / n;
    const float s = float(std::sin(double(r)) * std::sqrt(double(inv)));
    const float co = float(std::cos(double(r)));
    for (point& p : Les_points) {
        const float x = p.vrai_X, y = p.vrai_Y, z = p.vrai_Z;
        const float d = (A * x + b * y + c * z) * inv;
        const float ax = d * A, ay = d * b, az = d * c;
        const float ux = x - ax, uy = y - ay, uz = z - az;
        // u x axis, so a positive angle turns clockwise seen from the axis's tip.
        const float wx = c * uy - b * uz, wy = A * uz - c * ux, wz = b * ux - A * uy;
        p.vrai_X = ax + co * ux + s * wx;
        p.vrai_Y = ay + co * uy + s * wy;
        p.vrai_Z = az + co * uz + s * wz;
    }
}
