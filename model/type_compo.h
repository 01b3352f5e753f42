#pragma once
// Component types: the footprint (pads), the pins that lead from pads into the body, the
// 3D solids of the body, the names in French and English, and the stretchable flag.
// A type is shared by reference (std::shared_ptr): every placed component of a type points
// at the one object of the loaded-types list, which a library refresh updates in place.
#include "model/solide.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace platform { class Surface; }
struct EtatVue;
struct EtatTransfo;

// A pad. Typ 0..7: 0/1 round, 2/3 square, 4/5 wide rectangle, 6/7 tall rectangle; odd
// types are drilled with a round hole of diameter CalibreT.
class Pastille {
public:
    int16_t Typ = 0;
    int16_t Calibre = 80;
    int16_t CalibreT = 26;
    int16_t X = 0;
    int16_t Y = 0;

    bool EstPercee() const;

    // The type editor's view: no rotation, no face, no coefficient; centre at
    // (CompoX + X, CompoY + Y) mil, surface point = Echelle x mil. Holes in white.
    void Dess3F(platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX, int16_t CompoY) const;
    // A band of a printed placement page: 32-bit coordinates, 32-bit transform, + (DX, DY).
    void Dess3(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX,
               int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne, int16_t CompoCoefPast,
               const EtatTransfo& Transfo) const;
    // A placement picture: 16-bit coordinates through the 16-bit transform.
    void Dess2(platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX, int16_t CompoY,
               float CompoCos, float CompoSin, bool CompoRetourne, int16_t CompoCoefPast,
               const EtatTransfo& Transfo) const;
    // The canvas with the surface's current pen and fill (ghosts): always a polygon, the
    // hole in the same colour, no colour change.
    void DessRapide(platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX, int16_t CompoY,
                    float CompoCos, float CompoSin, bool CompoRetourne, int16_t CompoCoefPast,
                    const EtatVue& Vue) const;
    // The canvas: placed in whole mil, skipped when wholly outside the visible window.
    void Dess(platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX, int16_t CompoY,
              float CompoCos, float CompoSin, bool CompoRetourne, int16_t CompoCoefPast, const EtatVue& Vue) const;
    // The machining picture, without transform. Returns true when it drew a hole.
    bool TyponCNC(platform::Surface& Ctrl, int32_t Couleur, int32_t CouleurPercage, bool NonImprimee, bool NonPercee,
                  double Echelle, int16_t EpaisseurPM, double CoefPastille, double CoefPastilleTrou, double Mirroir,
                  int16_t CompoX, int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne,
                  int16_t CompoCoefPast) const;
    // A copper-layer picture, through the 16-bit transform; Mirroir >= 0 flips y about it.
    void Typon(platform::Surface& Ctrl, int32_t Couleur, bool NonPercee, double Echelle, int16_t EpaisseurPM,
               double CoefPastille, double Mirroir, int16_t CompoX, int16_t CompoY, float CompoCos, float CompoSin,
               bool CompoRetourne, int16_t CompoCoefPast, const EtatTransfo& Transfo) const;
    // A band of a printed copper-layer page, through the 32-bit transform.
    void ImprTypon(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t Couleur, bool NonPercee, double Echelle,
                   int16_t EpaisseurPM, double CoefPastille, int32_t Mirroir, int16_t CompoX, int16_t CompoY,
                   float CompoCos, float CompoSin, bool CompoRetourne, int16_t CompoCoefPast,
                   const EtatTransfo& Transfo) const;

    bool operator==(const Pastille&) const = default;
};

class TypeCompo;

// A pin: from the centre of pad NumPastille (1-based) up to height Z, then across to (X, Y).
class Patte {
public:
    int16_t NumPastille = 0;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t Z = 0;

    // The pin's horizontal part in the front view and an L in the two elevations, in each
    // picture's current pen colour. Nothing is drawn when NumPastille names no pad.
    void Dess3F(platform::Surface& Ctrl_Face, platform::Surface& Ctrl_Dessus, platform::Surface& Ctrl_Gauche,
                bool VFace, bool VDessus, bool VGauche, int16_t wg, int16_t hd, float Echelle, int16_t CX,
                int16_t CY, int16_t CZ, const TypeCompo& typec) const;
    void Dess3(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX,
               int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne, const TypeCompo& typec,
               const EtatTransfo& Transfo) const;
    void Dess2(platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX, int16_t CompoY,
               float CompoCos, float CompoSin, bool CompoRetourne, const TypeCompo& typec,
               const EtatTransfo& Transfo) const;
    // The canvas; sets the draw style to Vue.StyleTraitSolide for a turned-over component.
    void Dess(platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX, int16_t CompoY,
              float CompoCos, float CompoSin, bool CompoRetourne, const TypeCompo& typec, const EtatVue& Vue) const;

    bool operator==(const Patte&) const = default;
};

class TypeCompo {
public:
    std::vector<Pastille> Liste_Pastille;  // pad n is Liste_Pastille[n - 1]
    std::vector<Solide> Liste_Solide;
    std::vector<Patte> Liste_Patte;
    QString ID;
    QString Categ;
    QString ID_Alias;
    QString Categ_Alias;
    bool Etirable = false;

    // The three views of the type (front, bottom, side) for the type editor and the
    // placing panel's previews. PastilleCourante and SolideCourant (or null) are drawn in
    // the selection colours. Reads PasGrilleAff and CouleursPref from Vue. For a
    // stretchable type it first puts pads 1 and 2 on the grid, symmetrically.
    void Dess(platform::Surface& Ctrl_Face, platform::Surface& Ctrl_Dessus, platform::Surface& Ctrl_Gauche,
              bool VFace, bool VDessus, bool VGauche, float Echelle, const Pastille* PastilleCourante,
              const Solide* SolideCourant, const EtatVue& Vue);

    void AddPastille(int16_t PX, int16_t PY, int16_t PTyp, int16_t PCalibre, int16_t PCalibreT);
    void AddPatte(int16_t PX, int16_t PY, int16_t PZ, int16_t PNumPastille);
    void AddSolide(int16_t SX, int16_t SY, int16_t SZ, int16_t STX, int16_t STY, int16_t STZ, int16_t SAngle,
                   int16_t STyp, int32_t SCouleur3D);

    // Pad number num (1-based), or null when the type has no such pad.
    const Pastille* PastilleNumero(int num) const;
    Pastille* PastilleNumero(int num);

    bool operator==(const TypeCompo&) const = default;
};
