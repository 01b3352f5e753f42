#pragma once
// The quarter-turn transform of the picture and print outputs. A renderer initialises it
// once per output; the drawing members pass every surface point through it. Two twins:
// 16-bit coordinates for pictures, 32-bit for printed pages (whose units exceed 16 bits).
#include <cstdint>

struct EtatTransfo {
    // 16-bit transform (pictures: Dess2, Typon).
    int16_t TransfoOrigineX = 0;
    int16_t TransfoOrigineY = 0;
    int16_t TransfoDecalageX = 0;
    int16_t TransfoDecalageY = 0;
    int16_t TransfoRotation = 0;

    // 32-bit transform (printed bands: Dess3, ImprTypon); its rotation stays 16-bit.
    int32_t TransfoOrigineXL = 0;
    int32_t TransfoOrigineYL = 0;
    int32_t TransfoDecalageXL = 0;
    int32_t TransfoDecalageYL = 0;
    int16_t TransfoRotationL = 0;

    void InitTransfoPoint(int16_t OrigineX, int16_t OrigineY, int16_t DecalageX, int16_t DecalageY, int16_t Rotation);
    void InitTransfoPointL(int32_t OrigineX, int32_t OrigineY, int32_t DecalageX, int32_t DecalageY, int16_t Rotation);

    // Replace (X, Y) by the transformed point. The arithmetic is done wide; a result that
    // would leave the range of its width is clamped to the nearest bound (never wrapped) and
    // the call returns false.
    bool TransfoPoint(int16_t& X, int16_t& Y) const;
    bool TransfoPointL(int32_t& X, int32_t& Y) const;

    // A becomes A + rotation, not brought back into 0..359; clamped like the points.
    bool TransfoAngle(int16_t& A) const;
    bool TransfoAngleL(int16_t& A) const;
};
