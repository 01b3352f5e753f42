#pragma once
// The four classes every 3D scene is made of: the vertex, the edge, the face and the solid
// that owns lists of them with a colour and a reference position. Every stage of the 3D
// pipeline (building, turning, projecting, drawing, exporting) communicates through their
// public fields.
//
// Vertex numbers are 1-based positions in the solid's vertex list, held in 32 bits so that
// large meshes (a meshed board plate) can be numbered.
#include <cstddef>
#include <cstdint>
#include <vector>

class point {
public:
    // Own coordinates, relative to the reference position of the solid.
    float vrai_X = 0, vrai_Y = 0, vrai_Z = 0;
    // Working coordinates: turned (relative to the solid), then relative to the viewer.
    float X = 0, Y = 0, Z = 0;
    // Viewer's frame: p to the right, Q upward, r the depth.
    float p = 0, Q = 0, r = 0;
    // Picture position in pixels, YE growing downward.
    int16_t XE = 0, YE = 0;
    // Last projection: 0 visible, 1 outside the picture, 2 at or in front of the screen
    // plane, 3 projection failed.
    int16_t Status = 0;

    void Set3D(float X3D, float Y3D, float Z3D)
    {
        X = X3D;
        Y = Y3D;
        Z = Z3D;
    }
    void Init3D(float X3D, float Y3D, float Z3D)
    {
        vrai_X = X3D;
        vrai_Y = Y3D;
        vrai_Z = Z3D;
    }
};

class ligne {
public:
    int32_t pt1 = -1, pt2 = -1;
    void Init(int32_t p1, int32_t p2)
    {
        pt1 = p1;
        pt2 = p2;
    }
};

class Triangle {
public:
    // Listed so that (P2 - P1) x (P3 - P1) points out of the solid.
    int32_t pt1 = -1, pt2 = -1, pt3 = -1;
    // 1-based position of the owning solid in the scene, written by the surface drawing.
    int32_t numOb = -1;
    // Free attribute; the STL exports keep the facet's 16-bit attribute word here.
    int16_t style = 0;
    void Init(int32_t p1, int32_t p2, int32_t p3)
    {
        pt1 = p1;
        pt2 = p2;
        pt3 = p3;
    }
};

class Volume {
public:
    std::vector<point> Les_points;
    std::vector<ligne> Les_lignes;
    std::vector<Triangle> Les_triangles;
    int32_t Coul = 0;                // edge colour, 0x00BBGGRR
    uint8_t CR = 0, CG = 0, cb = 0;  // face colour before shading
    float vrai_X = 0, vrai_Y = 0, vrai_Z = 0; // reference position
    float X = 0, Y = 0, Z = 0;                // its working copy

    // Vertex number n (1-based). The number must exist.
    point& Point(int32_t n) { return Les_points[size_t(n - 1)]; }
    const point& Point(int32_t n) const { return Les_points[size_t(n - 1)]; }
    // True when n names a vertex of the solid.
    bool PointExiste(int32_t n) const { return n >= 1 && size_t(n) <= Les_points.size(); }

    // Face colour from an RGB value; the edge colour stays.
    void SetCoul24(int32_t Couleur);
    // Face and edge colour.
    void SetCoulRGB(uint8_t r, uint8_t g, uint8_t b);
    // Moves every vertex's own coordinates; the reference position stays.
    void Translater(float XT, float YT, float ZT);
    void Set3D(float X3D, float Y3D, float Z3D)
    {
        X = X3D;
        Y = Y3D;
        Z = Z3D;
    }
    // Reference position and its working copy.
    void Init3D(float X3D, float Y3D, float Z3D)
    {
        vrai_X = X = X3D;
        vrai_Y = Y = Y3D;
        vrai_Z = Z = Z3D;
    }
    // Defined here: the solid builders add thousands of them a solid.
    void AddPoint(float X3D, float Y3D, float Z3D)
    {
        point& p = Les_points.emplace_back();
        p.Init3D(X3D, Y3D, Z3D);
    }
    // Numbers are not checked: an edge or face may name a vertex added later.
    void AddLigne(int32_t NumPt1, int32_t NumPt2) { Les_lignes.emplace_back().Init(NumPt1, NumPt2); }
    void AddTriangle(int32_t NumPt1, int32_t NumPt2, int32_t NumPt3)
    {
        Les_triangles.emplace_back().Init(NumPt1, NumPt2, NumPt3);
    }
    // Turns the own coordinates about the axis (A, b, c) through the reference position by
    // r radians, clockwise seen from the axis's tip. The axis must not be zero.
    void Tourner(float A, float b, float c, float r);
};
