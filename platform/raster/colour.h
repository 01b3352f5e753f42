#pragma once
// Colours and pens of the raster: the binary raster operations of the draw modes, the hatches
// of the fill styles and the dashes of the styled one-pixel pens. Plain functions of numbers;
// may use nothing but the draw and fill style constants of platform/surface.h. The public
// colour conversions are in colour.cpp.
#include "platform/surface.h"

#include <cstdint>

namespace platform {

// Binary raster operation of pen p on destination d (both 0xFFRRGGBB); alpha stays 0xFF.
inline uint32_t rop2(int mode, uint32_t p, uint32_t d)
{
    uint32_t r;
    switch (mode) {
    case 1: r = 0; break;
    case 2: r = ~(d | p); break;
    case 3: r = d & ~p; break;
    case 4: r = ~p; break;
    case 5: r = p & ~d; break;
    case 6: r = ~d; break;
    case 7: r = p ^ d; break;
    case 8: r = ~(p & d); break;
    case 9: r = p & d; break;
    case 10: r = ~(p ^ d); break;
    case 11: r = d; break;
    case 12: r = d | ~p; break;
    case 14: r = p | ~d; break;
    case 15: r = p | d; break;
    case 16: r = 0xFFFFFFu; break;
    default: r = p; break;
    }
    return r | 0xFF000000u;
}

inline bool hatchCovers(int style, int x, int y)
{
    switch (style) {
    case 2: return (y & 7) == 0;
    case 3: return (x & 7) == 0;
    case 4: return ((x + y) & 7) == 0;
    case 5: return ((x - y) & 7) == 0;
    case 6: return (y & 7) == 0 || (x & 7) == 0;
    case 7: return ((x + y) & 7) == 0 || ((x - y) & 7) == 0;
    default: return true;
    }
}

inline bool isHatch(int style) { return style >= 2 && style <= 7; }

// On/off lengths of the styled one-pixel pens.
struct Dash {
    const int* lengths = nullptr;
    int count = 0;
    int period = 0;
    bool on(int64_t position) const
    {
        if (!lengths)
            return true;
        int64_t p = position % period;
        if (p < 0)
            p += period;
        for (int i = 0; i < count; ++i) {
            if (p < lengths[i])
                return i % 2 == 0;
            p -= lengths[i];
        }
        return true;
    }
};

inline Dash dashFor(int style)
{
    static const int dash[] = {18, 6};
    static const int dot[] = {3, 3};
    static const int dashDot[] = {9, 6, 3, 6};
    static const int dashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (style) {
    case DrawStyleDash: return {dash, 2, 24};
    case DrawStyleDot: return {dot, 2, 6};
    case DrawStyleDashDot: return {dashDot, 4, 24};
    case DrawStyleDashDotDot: return {dashDotDot, 6, 24};
    default: return {};
    }
}

} // namespace platform
