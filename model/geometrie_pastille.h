#pragma once
// The outline of a pad on one output: its half-extents, the circle, box or polygon it is
// drawn as, and its hole, all in surface units. The pad drawing members draw exactly this;
// it is kept apart so that the geometry can be checked number by number.
#include "model/projection.h"

#include <QPoint>
#include <QPointF>
#include <array>
#include <cstdint>

class Pastille;

// Which family of sizes an output uses.
enum class FamillePastille {
    Placement,  // canvas, pictures, printed placement: only the component's coefficient
    Cuivre,     // copper layers and machining: print coefficient and ground-plane gap too
};

struct ParamsPastille {
    FamillePastille Famille = FamillePastille::Placement;
    int16_t CompoX = 0;
    int16_t CompoY = 0;
    float CompoCos = 1.0f;
    float CompoSin = 0.0f;
    bool CompoRetourne = false;
    int16_t CompoCoefPast = 1000;
    double CoefPastille = 1.0;      // copper layers
    int16_t EpaisseurPM = 0;        // copper layers
    double CoefPastilleTrou = 1.0;  // machining
    bool PolygoneToujours = false;  // the ghost form draws every rectangular pad as a polygon
    bool TrouAuCentre = false;      // placement outputs put the hole at the pad's own centre
};

struct GeometriePastille {
    enum Forme { Cercle, Boite, Polygone };
    Forme forme = Cercle;
    int64_t hx = 0;  // half-extents in mil (rectangular pads)
    int64_t hy = 0;
    QPointF centre;                 // circle centre (pixels)
    double rayon = 0;               // circle radius (surface units)
    QPointF coin1;                  // box corners P1' and P4'
    QPointF coin4;
    std::array<QPoint, 4> polygone; // P1', P2', P4', P3'
    bool percee = false;
    QPointF centreTrou;
    double rayonTrou = 0;
    PointEntier centreMil;          // placed centre before the pixel mapping (canvas: whole mil)
};

// The pad's outline on the output of proj. False when the pad draws nothing: a type
// outside 0..7, or a coordinate that would leave its range.
bool CalculerGeometriePastille(const Pastille& p, const Projection& proj, const ParamsPastille& params,
                               GeometriePastille& g);

// Half-extents of the type editor's views (no coefficient): squares Calibre \ 2, rectangles
// from the nominal factors. False for round pads and types outside 0..7.
bool DemiTaillesVue(const Pastille& p, int64_t& hx, int64_t& hy);

// The margin of the canvas visibility test, R(Calibre x 0.0005625 x k) mil.
int64_t MargeVisibilite(const Pastille& p, int16_t k);
