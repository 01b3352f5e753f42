#pragma once
// What the print dialogs share: the nine print scales, the program's current printer with the
// paper metrics read from it, and the paper preview on which each face's footprint is drawn
// and placed with the mouse.
#include <QString>
#include <array>
#include <cstdint>

struct Document;
namespace platform {
class Printer;
class Surface;
}

// The print scales, index 0 ("400 %") to 8 ("25 %"); the factor is taken by the index.
constexpr int NbEchellesImpression = 9;
double FacteurEchelle(int index);
QString TexteEchelle(int index);
constexpr int EchelleImpressionDefaut = 4; // "100 %"

// The program's current printer: the one last chosen in a print dialog.
platform::Printer& ImprimanteProgramme();

// The paper and its drawing area, in inches from the paper's top-left corner.
struct MetriquesPapier {
    double LargeurPapier = 8.5;
    double HauteurPapier = 11.0;
    double ZoneGauche = 0;
    double ZoneHaut = 0;
    double ZoneLargeur = 8.5;
    double ZoneHauteur = 11.0;
};
MetriquesPapier LireMetriques(const platform::Printer& p);
// A position on the sheet (inches from the paper's corner) in printer pixels from the origin of
// the drawing area, where the printer's drawing starts.
int32_t VersPixelsImprimante(double pouces, double pixelsParPouce, double origineZonePixels);

// The preview keeps the paper's proportions inside LargeurMax x HauteurMax pixels.
struct TailleApercu {
    double EchelleApercu = 1; // preview pixels per inch
    double Largeur = 0;       // pixels
    double Hauteur = 0;
};
TailleApercu CalculerApercu(double LargeurPapier, double HauteurPapier, int LargeurMax = 475, int HauteurMax = 439);

// A face's footprint in mil for a rotation index (0 "0°", 1 "90°", 2 "180°", 3 "270°").
void Empreinte(const Document& Doc, int rotation, int32_t& W, int32_t& H);
// The margins on the footprint's left, top, right and bottom sides, for a rotation index and a
// face drawn mirrored (face 2, seen from the other side).
struct MargesEmpreinte {
    int32_t L = 0, T = 0, R = 0, B = 0;
    bool operator==(const MargesEmpreinte&) const = default;
};
MargesEmpreinte Marges(const Document& Doc, int rotation, bool miroir);
// The top-left corner that centres a footprint on the preview point (X, Y), in inches.
void CentrerSur(double X, double Y, double EchelleApercu, int32_t W, int32_t H, double facteur, double& FaceX,
                double& FaceY);

// One face on the preview.
struct FaceApercu {
    bool Visible = false;
    double X = 0, Y = 0; // inches
    int rotation = 0;
    bool miroir = false;
    int32_t FondPlaque = 0, BordPlaque = 0, FondInterieur = 0, BordInterieur = 0;
};
// The preview colours of the two faces (red for face 1, blue for face 2).
FaceApercu CouleursFace1();
FaceApercu CouleursFace2();
// Draws the paper (grey), its drawing area (white, black outline) and the visible faces, face 2
// over face 1, at the scale factor.
void DessinerPapier(platform::Surface& S, const MetriquesPapier& m, double EchelleApercu, double facteur,
                    const Document& Doc, const FaceApercu& face1, const FaceApercu& face2);
