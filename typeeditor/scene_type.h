#pragma once
// One component type as a 3D scene, as if one component of it were placed on its own: for
// the 3D preview, on a 3000 x 3000 mil reference plate, centred on the plate; for the STL
// file, alone, with the type's own origin at the origin. The type is never changed.
#include "view3d/liste_objets3d.h"

#include <memory>

class TypeCompo;

// The reference plate at 250 mil per unit, light grey: a wire frame of 8 corners and 12
// edges from 0 to 50 mil high, or (Maillee) a flat grid of 30 x 30 points 100 mil apart
// with its faces and 4 outline edges.
Volume PlaqueReferenceType(bool Maillee);

// Empties the scene and fills it for the 3D preview: the plate, then the type's solids
// centred on (1500, 1500) mil at angle 0. The wire frame's edges are the permanent lines.
void ConstruireSceneApercuType(ListeObjets3D& Scene, const std::shared_ptr<TypeCompo>& Type, bool PlaqueMaillee,
                               bool SurfacesPrecises);
// Empties the scene and fills it for the type's STL file: its solids only, at 50 mil per
// unit, each face with its solid's colour word, the type's origin at (0, 0), not centred.
void ConstruireSceneSTLType(ListeObjets3D& Scene, const std::shared_ptr<TypeCompo>& Type);
