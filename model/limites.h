#pragma once
// What the files can count: they count items in 16 bits, and the bill of materials numbers
// its rows so. A document holds at most this many components.
#include <cstdint>

inline constexpr int32_t ComposantsMax = 32767;
