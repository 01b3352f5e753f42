#pragma once
// Pictures of one copper face: the black-on-white copper layer (copper-layer image export,
// dossier) and the three-colour machining picture (machining export).
#include "model/document.h"
#include "model/etat_vue.h"
#include "output/impr_typon.h"

#include <cstdint>

namespace platform { class Surface; }


struct ParametresImageTypon {
    int16_t Cu = 1;
    bool Inverse = false;      // mirrored top to bottom
    bool CmsMode = false;      // surface-mounted pads never drilled
    double Echelle = 1;        // pixels per mil
    double CoefPastille = 1;
    double CoefPiste = 1;
    int16_t ModeGravure = GravureNormaleMode;
    int16_t EpaisseurPM = 0;   // ground-plane clearance, mil
    bool TexteNegatif = false; // texts cut out of the ground plane
    int16_t Rotation = 0;
    bool operator==(const ParametresImageTypon&) const = default;
};

// Draws the face into Ctrl, which the caller sized to the whole board at P.Echelle and
// handed in blank white; a quarter turn of 90 or 270 exchanges its width and height.
void ImageTypon(platform::Surface& Ctrl, const ParametresImageTypon& P, const Document& Doc);

struct ParametresImageCNC {
    int16_t Cu = 1;            // face 1 is drawn mirrored
    bool PercageMode = false;  // no hole drawn in the pads
    bool CmsMode = false;
    double Echelle = 1;
    double CoefPastille = 1;
    double CoefPastilleTrou = 1;
    double CoefPiste = 1;
    bool AvecPlanMasse = false;
    int16_t EpaisseurPM = 0;
    bool TexteNegatif = false;
    bool Decoupe = false;      // the margin frame drawn as holes, to be cut through
    bool operator==(const ParametresImageCNC&) const = default;
};

// The size of the machining picture, in mil (the board cropped to its inner area plus a
// margin of 1 / Echelle + 1 mil on each side) and the margin itself. False when the cropped
// board or its picture would leave the 16-bit coordinates or the memory a picture may take.
bool TailleImageCNC(const Document& Doc, double Echelle, int16_t& TailleX, int16_t& TailleY, int16_t& Marge,
                    int32_t& LargeurPixels, int32_t& HauteurPixels);

// The machining picture of a face, in the three colours of slots 28 (intact copper), 27
// (engraved) and 29 (holes) of Couleurs; Ctrl is resized here. Returns whether the face has
// anything to drill, and false in Possible when the picture could not be made (TailleImageCNC
// refused it). The document is read, never changed: the cropping is drawn from a moved copy.
bool ImageTyponCNC(platform::Surface& Ctrl, const ParametresImageCNC& P, const Document& Doc,
                   const std::array<int32_t, NbCouleursPref>& Couleurs, bool* Possible = nullptr);
