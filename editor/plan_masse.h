#pragma once
// Ground planes: which copper faces a document uses (the copper-layer outputs ask before
// they open), and joining to or taking out of the ground plane of one copper face every
// track and pad that touches, on that face, a selected track.
//
// Connection is geometric: a track reaches another track where their copper touches, a
// pad where the pad's disc touches the track, another pad where the two discs touch, and
// every pad of a wire strap (a type of category "Straps") reaches all the strap's other
// pads. The walk is depth first and its order is part of the result, because the tests
// between two tracks are not symmetric.
#include "editor/annulation.h"
#include "model/document.h"

#include <cstdint>

struct EtatVue;

// Which copper faces carry anything (tracks, copper texts, pads) and which carry objects
// joined to their ground plane. A board holding only through-hole pads counts as a face-1
// board. Changes nothing.
struct PresenceFaces {
    bool CU1 = false;
    bool CU2 = false;
    bool CU1PM = false;
    bool CU2PM = false;
    bool operator==(const PresenceFaces&) const = default;
};
PresenceFaces BilanFaces(const Document& doc);

// The distance tests of the walk, all in mil. Segments of length 0 are the caller's to
// skip (both tests divide by the length).
// Whether point (PX, PY) lies within d of the segment (X1, Y1)-(X2, Y2).
bool PointToucheSegment(double X1, double Y1, double X2, double Y2, double PX, double PY, double d);
// Whether segment S2 (X3, Y3)-(X4, Y4) of another track comes within d of segment S1
// (X1, Y1)-(X2, Y2) of the track being walked (not symmetric in S1 and S2).
bool SegmentToucheSegment(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
                          double d);

// The radius of a pad in mil with the component's coefficient (per mille): round pads at
// their diameter, square ones a little larger, rectangles a little smaller.
double RayonPastillePM(int16_t Typ, int16_t Calibre, int16_t CoefPast);

// Joins (Ajouter) or takes out of the ground plane of copper face Face (1 or 2) every
// track and pad connected on that face to a selected, visible track of that face; taking
// out also empties that face's ground-plane pads of every selected, visible component.
// The undo record is cleared first and then holds a copy of each changed object before its
// change (removed) and the object itself (added), each object once. Marking the document
// modified and redrawing are the caller's.
void AppliquerPlanMasse(Document& doc, Annulation& undo, const EtatVue& Vue, int16_t Face, bool Ajouter);
