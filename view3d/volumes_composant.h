#pragma once
// The 3D body of a placed component as solids of a scene: each box, cylinder and ring of
// its type becomes a volume, turned by the solid's own angle, moved to its place in the
// type, put on the solder side when the component sits there, turned by the component's
// angle and set at the component's position. Pads, pins, wires, crosses and discs are not
// part of the body.
#include "view3d/liste_objets3d.h"

#include <cstdint>
#include <map>
#include <utility>

class Composant;
class Solide;

struct ParametresVolumes {
    float Echelle = 250;           // mil per scene unit
    int32_t NCylindre = 30;        // sides of a cylinder
    int32_t NAnneau = 24;          // segments around a ring's axis
    int32_t NTube = 16;            // segments around its tube
    float DemiTourPave = 3.1415927f;  // half turn putting a box on the solder side
    float DemiTourAutres = 3.1415927f; // the same for cylinders and rings
    // true: the solid's colour goes to the edges (Coul) only; false: to the faces only
    // (SetCoul24), the edges staying black.
    bool CouleurAretes = false;
    // Every face receives the STL attribute word of the edge colour.
    bool Attributs = false;
};

// The board's 3D view and a type's 3D preview: 250 mil per unit, shaded faces, finer or
// coarser curved surfaces.
ParametresVolumes ParametresVue3D(bool SurfacesPrecises, float DemiTour);
// The exports: 50 mil per unit, the finest curved surfaces, edge colours.
ParametresVolumes ParametresExport(float DemiTourPave, float DemiTourAutres, bool Attributs);

// A solid before the component's angle and position depends only on the type's solid, the
// side and the parameters: a scene of many components of few types builds each once and
// copies it. Valid for one set of parameters while the types stay unchanged.
struct ModelesVolumes {
    std::map<std::pair<const Solide*, bool>, Volume> Faits;
};

// Appends the component's solids of types 0 to 4 to the scene, in the type's order. With
// Modeles, the solids already built for the same type and side are copied from it.
void AjouterVolumesComposant(ListeObjets3D& Scene, const Composant& Compo, const ParametresVolumes& P,
                             ModelesVolumes* Modeles = nullptr);

// The 16-bit STL attribute word of a colour: bit 15 set, red, green and blue in 5 bits each
// (red highest), as the signed value a face keeps.
int16_t AttributCouleurSTL(int32_t Couleur);
