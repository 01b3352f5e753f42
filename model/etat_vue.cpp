/*
 * Builds the default value of each slot of the colour table from RGB triples.
 */
#include "model/etat_vue.h"

std::array<int32_t, NbCouleursPref> CouleursParDefaut()
{
    // The list must hold exactly NbCouleursPref entries in slot order, and the trailing numbers on
    // each row give the slots it fills. A longer list fails to compile, while a shorter one would
    // silently leave the last slots at zero, since std::array value-initialises the elements a
    // brace list does not give.
    return {
        CouleurRGB(0, 0, 0),       CouleurRGB(0, 128, 255),   CouleurRGB(255, 0, 0),     CouleurRGB(0, 200, 0),     CouleurRGB(0, 0, 255),      // 0-4
        CouleurRGB(128, 128, 128), CouleurRGB(128, 192, 255), CouleurRGB(255, 128, 128), CouleurRGB(128, 255, 128), CouleurRGB(128, 128, 255),  // 5-9
        CouleurRGB(196, 196, 196), CouleurRGB(128, 196, 255), CouleurRGB(255, 0, 0),     CouleurRGB(0, 255, 0),     CouleurRGB(162, 196, 225),  // 10-14
        CouleurRGB(196, 196, 196), CouleurRGB(128, 128, 128), CouleurRGB(0, 0, 0),       CouleurRGB(0, 0, 0),       CouleurRGB(162, 162, 162),  // 15-19
        CouleurRGB(255, 255, 255), CouleurRGB(200, 0, 255),   CouleurRGB(250, 245, 255), CouleurRGB(0, 0, 0),       CouleurRGB(255, 255, 255),  // 20-24
        CouleurRGB(0, 0, 0),       CouleurRGB(100, 100, 255), CouleurRGB(0, 0, 0),       CouleurRGB(255, 255, 255), CouleurRGB(255, 0, 0),      // 25-29
        CouleurRGB(255, 0, 255),   CouleurRGB(255, 160, 0),   CouleurRGB(255, 0, 255),   CouleurRGB(255, 155, 0),   CouleurRGB(255, 0, 255),    // 30-34
        CouleurRGB(255, 155, 200), CouleurRGB(255, 209, 137), CouleurRGB(255, 170, 255), CouleurRGB(255, 205, 230), CouleurRGB(255, 209, 137),  // 35-39
        CouleurRGB(255, 170, 255), CouleurRGB(255, 205, 230), CouleurRGB(196, 196, 196), CouleurRGB(180, 180, 180), CouleurRGB(165, 165, 165),  // 40-44
    };
}
