#pragma once
// The copper-layer print renderer: one copper layer ("typon") of the board, black on white,
// at a place of the page, at a scale, turned by a quarter-turn multiple and optionally mirrored
// top to bottom, in one of three engraving styles. Drawn band by band into a work picture and
// copied onto the page through a band destination (output/bandes.h).
#include "output/bandes.h"

#include <cstdint>

struct Document;
namespace platform { class Surface; }

// Engraving styles.
constexpr int16_t GravureNormaleMode = 1;  // copper only
constexpr int16_t GravureMasseMode = 2;    // the free area is a ground plane, copper in a gap
constexpr int16_t GravureAnglaiseMode = 3; // as 2, the inner rectangle turned over

// The image size of a layer at EchelleImpr pixels per mil, turned by Rotation degrees.
void TailleImageTypon(const Document& Doc, double EchelleImpr, int16_t Rotation, int32_t& LX, int32_t& LY);

// Draws the layer Cu (1 or 2) with its top-left corner at (PageX, PageY) of the destination.
// EpaisseurPM is the mil added to an object whose clearance is cut into the ground plane
// (twice the gap). The objects draw themselves through their ImprTypon members, in collection
// order.
void ImprimerTypon(int32_t PageX, int32_t PageY, platform::Surface& Ctrl, int16_t Cu, bool Inverse, bool CmsMode,
                   double EchelleImpr, double CoefPastille, double CoefPiste, int16_t ModeGravure,
                   int16_t EpaisseurPM, bool TexteNegatif, int16_t Rotation, Document& Doc,
                   DestinationBandes& Destination, TailleBande Bande = TailleBandeEcran());
