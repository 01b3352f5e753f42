#pragma once
// The board as a 3D scene: a plate and the bodies of all placed components, in three
// forms — for the 3D view (250 mil per unit, plate as a wire frame or a meshed solid), for
// the binary STL export (50 mil per unit, centred on the board) and for the text mesh export
// (50 mil per unit, from the board's corner).
#include "view3d/liste_objets3d.h"

#include <cstdint>

struct Document;

// The board inside its margins as 8 vertices and 12 edges, 0 to 50 mil high, at 250 mil per
// unit, light grey.
Volume PlaquetteFilaire(int16_t TailleX, int16_t TailleY, int16_t MargeX1, int16_t MargeY1, int16_t MargeX2,
                        int16_t MargeY2);
// The whole board as two layers of points 70 mil apart (top at +25 mil, bottom at -25 mil)
// with their faces and outlines, at 250 mil per unit, light grey. Empty (no vertex) when the
// board is too small to hold two points each way.
Volume PlaquetteMaillee(int16_t TailleX, int16_t TailleY);

// Empties the scene and fills it for the 3D view: the plate (meshed when PlaquetteSolide,
// otherwise the wire frame, whose 12 edges become the permanent lines) and every component.
// A board too small for a meshed plate gets the wire frame.
void ConstruireSceneVue3D(ListeObjets3D& Scene, const Document& Doc, bool PlaquetteSolide, bool SurfacesPrecises);

// Empties the scene and fills it for the binary STL export: the whole board 50 mil thick
// about Z = 0 with its colour word on every face, then every component with its colours;
// finally every vertex is moved so that the board's centre is the origin.
void ConstruireSceneSTL(ListeObjets3D& Scene, const Document& Doc);

// Empties the scene and fills it for the text mesh export: the whole board from Z = 0 to 1
// (50 mil), then every component; nothing is centred.
void ConstruireScene3DG(ListeObjets3D& Scene, const Document& Doc);
