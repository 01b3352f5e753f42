#pragma once
// The tasks of a dossier's generation, counted before it starts so that the overall bar ends
// at 100 %: the preparation, the page, and one task per section and per picture or download
// the settings ask for.
#include "model/html_data.h"

#include <cstdint>

// From 2 (nothing but the page) to 18.
int16_t TotalTaches(const Html_Data& v);
// The overall bar after Faites tasks of Total: the percentage rounded to the nearest,
// halves to the even neighbour.
int16_t PourcentTaches(int16_t Faites, int16_t Total);
