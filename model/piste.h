#pragma once
// A copper track: a polyline of nodes with one width on one copper face.
#include <cstdint>
#include <vector>

namespace platform { class Surface; }
struct EtatVue;
struct EtatTransfo;

class Noeud {
public:
    int16_t X = 0;
    int16_t Y = 0;
    bool Selected = false;

    bool operator==(const Noeud&) const = default;
};

class Piste {
public:
    std::vector<Noeud> Liste_Noeud;
    int16_t Largeur = 50;
    int16_t Face = 1;
    bool Selected = false;
    bool EstPlanMasse = false;
    bool PM_DejaEvalue = false;

    // A copy with the same width, face, selection and ground-plane flag and new,
    // unselected nodes at the same places.
    Piste CreerCopie() const;
    // Face 1 follows the copper-1 layer, any other face the copper-2 layer.
    bool IsVisible(const EtatVue& Vue) const;

    void AddNoeud(int16_t nx, int16_t ny);
    // The last node itself, or null for a track without nodes.
    Noeud* GetDernierNoeud();
    const Noeud* GetDernierNoeud() const;
    // Copy X and Y of n into the last node; false (nothing changed) without nodes.
    bool SetDernierNoeud(const Noeud& n);
    bool ModDernierNoeud(int16_t nx, int16_t ny);
    void Vider();

    // Moves every node by (dx, dy); refused, leaving the track unchanged, when a node
    // would leave 16 bits.
    bool Deplacer(int32_t dx, int32_t dy);
    // Turns every node by Pas degrees about (cx, cy); refused as a whole like Deplacer.
    bool TournerAutour(int16_t cx, int16_t cy, int16_t Pas);

    // The canvas: colour from Vue's table (normal, selected, ground plane), round-ended
    // lines of width Largeur x CoefZoom (at least 1 pixel).
    void Dess(platform::Surface& Ctrl, const EtatVue& Vue) const;
    void Dess2(platform::Surface& Ctrl, int32_t Couleur0, int32_t Couleur1, bool ILayer0, bool ILayer1,
               float Echelle, const EtatTransfo& Transfo) const;
    void Dess3(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t Couleur0, int32_t Couleur1, bool Layer0,
               bool Layer1, float Echelle, const EtatTransfo& Transfo) const;
    void Typon(platform::Surface& Ctrl, int32_t Couleur, int16_t Cu, double Echelle, double TwipsPerPixel,
               int16_t EpaisseurPM, double CoefPiste, double Mirroir, const EtatTransfo& Transfo) const;
    void ImprTypon(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t Couleur, int16_t Cu, double Echelle,
                   double TwipsPerPixel, int16_t EpaisseurPM, double CoefPiste, int32_t Mirroir,
                   const EtatTransfo& Transfo) const;

    bool operator==(const Piste&) const = default;
};
