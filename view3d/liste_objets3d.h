#pragma once
// The 3D scene: a list of solids with its turn about the scene's centre, its perspective
// projection into a picture, and its drawing there as wire frames or as flat-shaded faces
// painted from the farthest to the nearest after the faces turned away from the viewer are
// dropped.
//
// The program keeps one scene (Scene3D): the board's and a component type's scene
// builders fill it, the 3D view turns, projects and draws it, the exports replace it.
#include "view3d/volume.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform { class Surface; }

class ListeObjets3D {
public:
    ListeObjets3D();
    std::vector<Volume> Objets;
    // How many edges, from the first solid's first edge in scene order, the "Volumes"
    // display mode draws under the faces.
    int16_t NombreLignePermanentes = 0;

    // Empties the scene and forgets the faces kept for a light-only redraw, so that no
    // later redraw reads faces of solids that are gone. NombreLignePermanentes stays.
    void Clear();
    // Changes at every Clear and differs between scenes: a view that drew the scene knows
    // whether its projection and kept faces still belong to it.
    uint64_t Generation() const { return generation_; }

    // Working coordinates of every vertex, turned by AngleR (radians) about the axis of
    // direction (AngleX, AngleY) through the mean of the solids' reference positions
    // (clockwise seen from the axis's tip). An empty scene is left as it is.
    void Tourner(float AngleX, float AngleY, float AngleR);
    // Projects every vertex for a viewer at (VueX, VueY, VueZ) looking along the direction of
    // (AngleX, AngleY), the screen plane at distance D with K pixels per unit on it, into a
    // picture of W x H pixels. Must follow Tourner.
    void Projection(float VueX, float VueY, float VueZ, float AngleX, float AngleY, float D, float K, int W, int H);

    // Edges of every solid, each in its solid's edge colour.
    void TraceLignes(platform::Surface& Image) const;
    // The first NombreLignePermanentes edges of the scene.
    void TraceLignesPermanentes(platform::Surface& Image) const;
    // Keeps the faces turned toward the viewer, sorts them by depth and paints them far to
    // near, shaded for a light from the direction of (LumAngleX, LumAngleY) of intensity LumI.
    void TraceSurfaces(platform::Surface& Image, float LumAngleX, float LumAngleY, int16_t LumI);
    // Paints the faces kept by the last TraceSurfaces again, in the same order, under a new
    // light.
    void TraceSurfaces_MemePosition(platform::Surface& Image, float LumAngleX, float LumAngleY, int16_t LumI) const;
    // Sorts the kept faces lngMin..lngMax (both included) by ascending depth.
    void PreTriMax(int32_t lngMin, int32_t lngMax);

    // The faces kept by the last TraceSurfaces, nearest first after the sort.
    struct FaceRetenue {
        float Cle = 0;      // squared distance of the face's farthest vertex
        int32_t Objet = 0;  // 0-based position of the solid in Objets
        int32_t Face = 0;   // 0-based position of the face in its solid
    };
    const std::vector<FaceRetenue>& FacesRetenues() const { return retenues_; }

    // Total of the faces of all solids.
    size_t NombreTriangles() const;

    // Colour a face of a solid of colour (r, g, b) gets when t is the absolute cosine of the
    // angle between the face and the light.
    static int32_t CouleurOmbree(float t, int16_t LumI, uint8_t r, uint8_t g, uint8_t b);

private:
    void peindre(platform::Surface& Image, float LumAngleX, float LumAngleY, int16_t LumI) const;
    std::vector<FaceRetenue> retenues_;
    uint64_t generation_ = 0;
};

// The direction of two angles (radians): (-sin ay cos ax, sin ax, cos ay cos ax), +Z for
// (0, 0), turned about Y by ay and tilted toward +Y by ax.
struct Direction3D {
    float x, y, z;
};
Direction3D DirectionAngles(float ax, float ay);

// The program's one scene, created on first use, and its release when the program quits.
ListeObjets3D& Scene3D();
bool Scene3DExiste();
void LibererScene3D();
