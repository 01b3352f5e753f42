#pragma once
// A placed component: one instance of a component type on the board, with its position,
// angle, mounting face, reference, value, pad-size coefficient and ground-plane pads.
#include "model/type_compo.h"

#include <QFont>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform { class Surface; }
struct EtatVue;
struct EtatTransfo;

// What every component of one canvas repaint shares, made once for the repaint: the labels'
// two fonts, kept, with their Qt fonts at hand.
struct PreparationCanevas {
    struct Police {
        int32_t numero = 0;  // the kept font's handle, which names it for good
        QFont font;
    };
    Police ref, valeur;

    // The fonts of Vue's zoom and label size.
    static PreparationCanevas De(const EtatVue& Vue);
};

class Composant {
public:
    // Shared, never copied: a library refresh updates the type in place for every component.
    std::shared_ptr<TypeCompo> typec = std::make_shared<TypeCompo>();
    int16_t X = 0;
    int16_t Y = 0;
    int16_t X2 = 0;
    int16_t Y2 = 0;
    int16_t angle = 0;
    float CompoCos = 1.0f;
    float CompoSin = 0.0f;
    int16_t CompCX = 0;
    int16_t CompCY = 0;
    float CompHyp = 0.0f;
    // 1 through-hole face 1; 2 through-hole face 2 (mirrored); 3 surface-mounted on face 1
    // (pads on copper 2 only); 4 surface-mounted on face 2 (mirrored, pads on copper 1 only).
    int16_t Face = 1;
    QString Ref;
    QString Valeur;
    bool Selected = false;
    int16_t CoefPast = 1000;  // per mille
    bool DejaUndo = false;
    std::vector<int16_t> ListeNumPastEstPlanMasseCU1;
    std::vector<int16_t> ListeNumPastEstPlanMasseCU2;
    std::vector<int16_t> ListeNumPastDejaEvalue;
    bool CompoDejaEvalue = false;
    int16_t NumListe = 0;
    bool Marked = false;

    // Stores a new angle with its cosine and sine; an unchanged angle recomputes nothing.
    void SetAngle(int16_t NouvelAngle);
    // Centre (and, for a stretchable type, length and direction) from the two ends.
    void CalcCentreAngle();
    // Puts pads 1 and 2 of the shared type at -CompHyp/2 and +CompHyp/2 on the X axis.
    // Pads the type lacks are left alone.
    void CalcEti();
    // Stores the face; a surface-mounted face empties the ground-plane list of the other
    // copper face. True when a pad number was removed.
    bool SetFace_CoherencePM(int16_t NouvelleFace);
    bool NumPastilleAEvalue(int16_t num) const;
    // A copy sharing the type; bookkeeping flags at their defaults, lists copied.
    Composant CreerCopie() const;
    // Whether the component is shown with the layers and face filter of Vue.
    bool IsVisible(const EtatVue& Vue) const;

    // True for faces 2 and 4: drawings are mirrored in Y.
    bool EstRetourne() const { return Face == 2 || Face == 4; }

    // Moves the component by (dx, dy) (both ends for a stretchable type), then
    // CalcCentreAngle. Refused, leaving it unchanged, when a coordinate would leave 16 bits.
    bool Deplacer(int32_t dx, int32_t dy);
    // Turns the component by Pas degrees about (cx, cy): its position (and second end for a
    // stretchable type), then SetAngle(angle + Pas) and CalcCentreAngle. Refused, leaving it
    // unchanged, when a coordinate or the angle would leave 16 bits.
    bool TournerAutour(int16_t cx, int16_t cy, int16_t Pas);

    // Colours of Dess2 and Dess3, Couleur0..Couleur7: pads of face 4, pads of face 3,
    // solids and pins, labels, pads of faces 1 and 2, ground-plane pads CU1, CU2, both.
    using Couleurs8 = std::array<int32_t, 8>;
    // Layers of Dess2 and Dess3 (copper 1, copper 2, solids, texts).
    using Layers4 = std::array<bool, 4>;

    // The canvas: pads (DessRapide with transparent fill in the inverting pen), body, pins
    // and labels, from Vue's zoom, origin, window, layers, texts and colours; prep, when
    // given, made from the same Vue.
    void Dess(platform::Surface& Ctrl, const EtatVue& Vue, const PreparationCanevas* prep = nullptr);
    // A placement picture through the 16-bit transform.
    void Dess2(platform::Surface& Ctrl, int32_t DSFont, bool iTxtRef, bool iTxtValeur, const Couleurs8& Couleur,
               const Layers4& ILayer, float Echelle, int16_t DSolMode, bool PFlipY, bool TxtFlipY,
               const EtatTransfo& Transfo);
    // A band of a printed placement page through the 32-bit transform, + (DX, DY).
    void Dess3(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t DSFont, bool iTxtRef, bool iTxtValeur,
               const Couleurs8& Couleur, const Layers4& Layer, float Echelle, int16_t DSolMode, bool PFlipY,
               bool TxtFlipY, int32_t ImprTailleY, const EtatTransfo& Transfo);
    // One pad of the component on the canvas in Couleur, in the copy pen.
    void DessPastG54(platform::Surface& Ctrl, int32_t Couleur, float Echelle, const Pastille& Pasti,
                     const EtatVue& Vue);
    // The pads on a copper-layer picture / printed band / machining picture.
    void Typon(platform::Surface& Ctrl, int32_t Couleur, bool CmsMode, int16_t Cu, double Echelle,
               int16_t EpaisseurPM, double CoefPastille, double Mirroir, bool ExclurePastEstPlanMasse,
               const EtatTransfo& Transfo);
    void ImprTypon(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t Couleur, bool CmsMode, int16_t Cu,
                   double Echelle, int16_t EpaisseurPM, double CoefPastille, int32_t Mirroir,
                   bool ExclurePastEstPlanMasse, const EtatTransfo& Transfo);
    bool TyponCNC(platform::Surface& Ctrl, int32_t Couleur, int32_t CouleurPercage, bool PercageMode, bool CmsMode,
                  int16_t Cu, double Echelle, int16_t EpaisseurPM, double CoefPastille, double CoefPastilleTrou,
                  double Mirroir);
};

// Turns (x, y) about (cx, cy) with the cosine c and sine s of the step, each new
// coordinate rounded to the nearest mil (halves to even). Computed wide; refused, leaving
// the point unchanged, when the result would leave 16 bits.
bool TournerPoint(int16_t& x, int16_t& y, int16_t cx, int16_t cy, float c, float s);
// Cosine and sine of a step in degrees, as single precision values.
void CosSinPas(int16_t Pas, float& c, float& s);
