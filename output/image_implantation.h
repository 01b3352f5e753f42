#pragma once
// The placement picture of the whole board (board image export, dossier pictures) and the
// picture flip that the picture renderers use to draw texts upside down.
#include "model/document.h"
#include "model/etat_vue.h"
#include "model/transfo.h"

#include <array>
#include <cstdint>

namespace platform { class Surface; }

// The twelve colours of a placement picture or print.
struct CouleursImplantation {
    int32_t Bord = 0;          // board edge
    int32_t Marges = 0;
    int32_t Fond = 0;          // board background
    int32_t Grille = 0;
    int32_t CU1 = 0, CU2 = 0, Solides = 0, Textes = 0, CU3 = 0;
    int32_t PM1 = 0, PM2 = 0, PM3 = 0; // ground plane of face 1, face 2, both
    bool operator==(const CouleursImplantation&) const = default;
};
// Palette 0 screen, 1 colour print, 2 black and white; any other value: all black.
CouleursImplantation ChoisirCouleursImplantation(int16_t Palette, const std::array<int32_t, NbCouleursPref>& CouleursPref);

// What the main window shows, for a picture that follows its view: the ticked item (4 to 12)
// of the component-text size menu, the text-on-white menu, the bodies menus and the grid menu.
// Layers, zoom and component labels come from the view state itself.
struct VuePrincipale {
    int16_t TexteT = 8;
    bool TexteF = false;
    bool CompoTous = true;
    bool CompoFace1 = false;
    bool GrilleVisible = true;
};

// The settings of a placement picture, named as the renderer's arguments.
struct ParametresImplantation {
    bool SuivreVue = false;
    bool TexteTransparent = true;
    float TailleTexte = 8;
    bool TxtRef = true;
    bool TxtValeur = true;
    bool LayerCU1 = true, LayerCU2 = true, LayerSOL = true, LayerTXT = true;
    bool Grille = true;
    float EchelleImpl = 0.12f;   // picture pixels per mil; written when SuivreVue is set
    bool SolFace1 = true, SolFace2 = true;
    int16_t Rotation = 0;        // 0, 90, 180, 270; written (0) when SuivreVue is set
    bool Inverse = false;        // mirrored top to bottom; written (false) when SuivreVue is set
    int16_t Palette = 0;
    int16_t FaceCuivreOmise = 0; // for texts on both faces, the face whose copy is left out
    bool operator==(const ParametresImplantation&) const = default;
};

// Draws the placement of the document into Ctrl, which the caller has sized to the
// unrotated picture (TailleX x EchelleImpl by TailleY x EchelleImpl); a quarter turn of 90 or
// 270 exchanges its width and height. With P.SuivreVue the settings come from Vue and
// Fenetre (which must then be given) and are written back into P. Sets Vue.FantomeEfface.
void ImageImplantation(const VuePrincipale* Fenetre, platform::Surface& Ctrl, ParametresImplantation& P,
                       const Document& Doc, EtatVue& Vue);

// Turns the picture upside down, row by row; pending window messages then run once.
void InverserImage(platform::Surface& Image);

// Picture sizes: lengths in pixels from a size in mil and a scale, rounded; a picture is
// refused when a side leaves the 16-bit coordinates of the drawing members or when it
// would take more memory than a desktop should give one picture.
constexpr int32_t CoteImageMax = 32767;
constexpr int64_t PixelsImageMax = int64_t(256) * 1024 * 1024;
bool TailleImageAcceptable(double Largeur, double Hauteur, int32_t& W, int32_t& H);
