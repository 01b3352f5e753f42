/*
 * Applies the picture and print quarter-turn transform. It takes a point relative to the origin,
 * turns it by 0, 90, 180 or 270 degrees, adds the offset, and clamps the result to the coordinate
 * width.
 */
#include "model/transfo.h"

#include <algorithm>
#include <limits>

namespace {

template <typename T>
bool Borner(int64_t v, T& r)
{
    // Clamps v to T's range and reports whether it fitted: for int16_t, 40000 becomes 32767 and
    // the call returns false.
    const int64_t lo = std::numeric_limits<T>::min();
    const int64_t hi = std::numeric_limits<T>::max();
    r = T(std::clamp(v, lo, hi));
    return v >= lo && v <= hi;
}

template <typename T>
bool Transformer(T& X, T& Y, int64_t ox, int64_t oy, int64_t dx, int64_t dy, int16_t rot)
{
    // With rotation 90, the point (10, 0) from the origin becomes (dx, 10 + dy).
    const int64_t x = int64_t(X) - ox;
    const int64_t y = int64_t(Y) - oy;
    int64_t nx, ny;
    switch (rot) {
    case 90: nx = dx - y; ny = x + dy; break;
    case 180: nx = dx - x; ny = dy - y; break;
    case 270: nx = dx + y; ny = dy - x; break;
    // Any other rotation, 0, 360 or negative, is a plain shift.
    default: nx = x + dx; ny = y + dy; break;
    }
    // Both coordinates are clamped and written before the results are combined, so a failed x
    // still leaves a clamped y.
    const bool okx = Borner(nx, X);
    const bool oky = Borner(ny, Y);
    return okx && oky;
}

} // namespace

void EtatTransfo::InitTransfoPoint(int16_t OrigineX, int16_t OrigineY, int16_t DecalageX, int16_t DecalageY, int16_t Rotation)
{
    TransfoOrigineX = OrigineX;
    TransfoOrigineY = OrigineY;
    TransfoDecalageX = DecalageX;
    TransfoDecalageY = DecalageY;
    TransfoRotation = Rotation;
}

void EtatTransfo::InitTransfoPointL(int32_t OrigineX, int32_t OrigineY, int32_t DecalageX, int32_t DecalageY, int16_t Rotation)
{
    TransfoOrigineXL = OrigineX;
    TransfoOrigineYL = OrigineY;
    TransfoDecalageXL = DecalageX;
    TransfoDecalageYL = DecalageY;
    TransfoRotationL = Rotation;
}

bool EtatTransfo::TransfoPoint(int16_t& X, int16_t& Y) const
{
    return Transformer(X, Y, TransfoOrigineX, TransfoOrigineY, TransfoDecalageX, TransfoDecalageY, TransfoRotation);
}

bool EtatTransfo::TransfoPointL(int32_t& X, int32_t& Y) const
{
    return Transformer(X, Y, TransfoOrigineXL, TransfoOrigineYL, TransfoDecalageXL, TransfoDecalageYL, TransfoRotationL);
}

bool EtatTransfo::TransfoAngle(int16_t& A) const
{
    return Borner(int64_t(A) + TransfoRotation, A);
}

bool EtatTransfo::TransfoAngleL(int16_t& A) const
{
    return Borner(int64_t(A) + TransfoRotationL, A);
}
