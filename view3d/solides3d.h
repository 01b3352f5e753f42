#pragma once
// Builders of the three shapes every 3D body is made of: a box, a cylinder and a torus,
// each a new solid centred on its reference position, with its vertices, edges and faces
// added in a fixed order (the text mesh export writes them in that order, and the
// "Volumes" display mode counts edges in it). No colour is set.
#include "view3d/volume.h"

#include <cstdint>

// A box of sizes TX x TY x TZ: 8 vertices, 12 edges, 12 faces.
Volume CreerPave(float TX, float TY, float TZ, float X, float Y, float Z);
// A cylinder of the given length along Y and diameter, with n sides: 2n+2 vertices
// (odd ones on the +Y rim, even ones on the -Y rim, then the two disc centres), 5n edges
// and 4n faces. n below 3 is taken as 3.
Volume CreerCylindre(float Longueur, float Diametre, float X, float Y, float Z, int32_t n);
// A torus about the Y axis: ring diameter (of the tube's centre line), tube diameter,
// n segments around the axis and m around the tube: n*m vertices, 2nm edges, 2nm faces.
// Counts below 3 are taken as 3.
Volume CreerTore(float DiametreAnneau, float DiametreTube, float X, float Y, float Z, int32_t n, int32_t m);

// The angle (radians, in [-pi, pi)) of the direction whose sine is A and cosine is B.
// The zero vector gives 0.
float AngleVecteur(float A, float B);
