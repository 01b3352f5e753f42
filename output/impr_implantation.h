#pragma once
// The placement print renderer: board background, margins and edge, grid points, copper
// texts, tracks and components with their bodies and texts, in one of three colour sets, at a
// place of the page, a scale and a quarter turn, optionally mirrored top to bottom. Drawn band by
// band like the copper layers (output/bandes.h).
#include "output/bandes.h"

#include <array>
#include <cstdint>

struct Document;
struct EtatVue;
namespace platform { class Surface; }

// The twelve colours of a colour set (0 screen, 1 colour print, 2 black and white print; any
// other value: all black), from the colour table.
struct CouleursImplantation {
    int32_t Bord = 0, Marges = 0, Fond = 0, Grille = 0;
    int32_t CU1 = 0, CU2 = 0, Solides = 0, Textes = 0, DeuxFaces = 0;
    int32_t PM1 = 0, PM2 = 0, PMDeuxFaces = 0;
};
CouleursImplantation CouleursPalette(const std::array<int32_t, 45>& CouleursPref, int16_t Palette);

// The bodies drawn: 1 face 1 only, 2 face 2 only, 0 all (also when neither is asked).
int16_t ModeSolides(bool SolFace1, bool SolFace2);

struct OptionsImplantation {
    bool TexteTransparent = true;
    float TailleTexte = 8;
    bool TxtRef = true, TxtValeur = true;
    bool LayerCU1 = true, LayerCU2 = true, LayerSOL = true, LayerTXT = true;
    bool Grille = false;
    float EchelleImpl = 0.1f; // printer pixels per mil
    bool SolFace1 = true, SolFace2 = true;
    int16_t Rotation = 0;
    bool Inverse = false;
    int16_t Palette = 1;
    int16_t FaceCuivreOmise = 0; // of a text on both faces, the face whose copy is left out
};

// The image size at the options' scale and rotation.
void TailleImageImplantation(const Document& Doc, const OptionsImplantation& o, int32_t& LX, int32_t& LY);

// Draws the placement with its top-left corner at (PageX, PageY) of the destination. Vue gives
// the colour table and the grid's origin and pitch.
void ImprimerImplantation(int32_t PageX, int32_t PageY, platform::Surface& Ctrl, const OptionsImplantation& o,
                          Document& Doc, const EtatVue& Vue, DestinationBandes& Destination,
                          TailleBande Bande = TailleBandeEcran());
