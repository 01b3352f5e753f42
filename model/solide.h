#pragma once
// One simple part of the 3D body of a component type: box, lying or upright cylinder,
// upright or flat ring, wire, cross or disc. In two dimensions it draws the component's
// outline seen from above, and itself in the type editor's three views.
#include <cstdint>

namespace platform { class Surface; }
struct EtatVue;
struct EtatTransfo;

class Solide {
public:
    int16_t Typ = 0;
    int16_t TX = 0;
    int16_t TY = 0;
    int16_t TZ = 0;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t Z = 0;
    int16_t angle = 0;
    float SolCos = 1.0f;
    float SolSin = 0.0f;
    int32_t Couleur3D = 0;

    // Stores a new angle with its cosine and sine; an unchanged angle recomputes nothing.
    void SetAngle(int16_t NouvelAngle);

    // Outline seen from above on the canvas (view origin and zoom from Vue). Sets the draw
    // style to Vue.StyleTraitSolide for a turned-over component, solid otherwise.
    void Dess(platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX, int16_t CompoY,
              float CompoCos, float CompoSin, bool CompoRetourne, const EtatVue& Vue) const;
    // The same outline into a picture, through the 16-bit transform.
    void Dess2(platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX, int16_t CompoY,
               float CompoCos, float CompoSin, bool CompoRetourne, const EtatTransfo& Transfo) const;
    // The same outline onto a printed band, through the 32-bit transform, offset by (DX, DY).
    void Dess3(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX,
               int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne, const EtatTransfo& Transfo) const;
    // The solid in the type editor's face view (X, Y), view from below (X, Z) and right-side
    // view (Z, Y), each only when its flag is set. Lines use each picture's pen colour.
    void Dess3F(platform::Surface& Ctrl_Face, platform::Surface& Ctrl_Dessus, platform::Surface& Ctrl_Gauche,
                bool VFace, bool VDessus, bool VGauche, int16_t wg, int16_t hd, int32_t Couleur, float Echelle,
                int16_t CX, int16_t CY, int16_t CZ) const;

    bool operator==(const Solide&) const = default;
};
