#pragma once
// The placement print renderer: board background, margins and edge, grid points, copper
// texts, tracks and components with their bodies and texts, in one of three colour sets, at a
// place of the page, a scale and a quarter turn, optionally mirrored top to bottom. Drawn band by
// band like the copper layers (output/bandes.h).
#include "output/bandes.h"
#include "output/image_implantation.h"

#include <cstdint>

// The bodies drawn: 1 face 1 only, 2 face 2 only, 0 all (also when neither is asked).
int16_t ModeSolides(bool SolFace1, bool SolFace2);

// The image size at the options' scale and rotation.
void TailleImageImplantation(const Document& Doc, const ParametresImplantation& o, int32_t& LX, int32_t& LY);

// Draws the placement with its top-left corner at (PageX, PageY) of the destination. Vue gives
// the colour table and the grid's origin and pitch.
void ImprimerImplantation(int32_t PageX, int32_t PageY, platform::Surface& Ctrl, const ParametresImplantation& o,
                          Document& Doc, const EtatVue& Vue, DestinationBandes& Destination,
                          TailleBande Bande = TailleBandeEcran());
