#pragma once
// Boards generated in code for the benchmarks and the tests that share them: the package
// types they are built of, and a board of components and tracks spread at random. The same
// seed always gives the same board, so figures of one run compare with those of another.
#include "model/document.h"

#include <memory>
#include <vector>

namespace essai {

// An eight-pin package: two rows of drilled pads 100 mil apart, with or without its body.
std::shared_ptr<TypeCompo> TypeDIL8(bool corps = true);

// A resistor: two drilled pads 400 mil apart and a body.
std::shared_ptr<TypeCompo> TypeResistance();

// A resistor as the built-in types draw it in 3D: a lying body with four colour rings.
std::shared_ptr<TypeCompo> TypeResistanceBagues();

// A package body with a ring marking pin 1, and a standing capacitor.
std::shared_ptr<TypeCompo> TypeBoitier3D();

// n pads in two rows 300 mil apart, 100 mil between pads, of the given shape and size.
std::shared_ptr<TypeCompo> TypeRangees(const QString& id, int n, int16_t typ, int16_t calibre);

// Two pads of the given shape `ecart` mil apart, centred.
std::shared_ptr<TypeCompo> TypeDeux(const QString& id, const QString& categ, int16_t ecart, int16_t typ,
                                    bool etirable = false);

// What PlancheSemee spreads. The random draws follow this order: for each component its X
// and Y, then its angle and its face when they are drawn; then for each track its start and
// three steps of X and Y.
struct Semis {
    unsigned graine = 42;
    int16_t largeur = 14000, hauteur = 9000; // the board, in mil
    int margeComposants = 500;               // no component centre nearer the edge
    std::vector<std::shared_ptr<TypeCompo>> types; // taken in turn, component i gets i % size
    int composants = 0;
    bool tourner = false;  // a random quarter turn for each component
    int faces = 1;         // faces drawn from 1 to this; 1 draws none
    bool libelles = false; // references "U1", "U2"... and the value "10k"
    int pistes = 0;        // tracks of four nodes, steps up to 600 mil
    int margePistes = 0;   // nodes kept this far inside the board
    int planMasseChaque = 0; // every n-th track a ground plane (0: none)
    // Copper texts "Cu0", "Cu1"... along the board's diagonal, on face 1, 2 and both in turn,
    // every other one mirrored, every fourth turned a quarter (no random draw).
    int textesCuivre = 0;
};

// Components of the two 3D types above taken in turn, each turned at random and on a face
// drawn from both, on a board of the given size.
Semis Semis3D(int composants, int16_t largeur, int16_t hauteur);

// Components of both faces turned at random, with their labels, tracks with some ground
// planes, and six copper texts: every layer and every group of texts the pictures draw.
Semis SemisImages(int16_t largeur, int16_t hauteur, int composants, int pistes);

// Adds the components, tracks and copper texts of `s` to the document and sets its size.
void PlancheSemee(Document& d, const Semis& s);

} // namespace essai
