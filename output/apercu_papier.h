#pragma once
// What the print dialogs share: the nine print scales, the program's current printer with the
// paper metrics read from it, and the paper preview on which each face's footprint is drawn
// and placed with the mouse.
#include <QString>
#include <functional>
#include <array>
#include <cstdint>

struct Document;
namespace platform {
class Printer;
class Surface;
struct PrintFailure;
}

// The print scales, index 0 ("400 %") to 8 ("25 %"); the factor is taken by the index.
constexpr int NbEchellesImpression = 9;
double FacteurEchelle(int index);
QString TexteEchelle(int index);
constexpr int EchelleImpressionDefaut = 4; // "100 %"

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

class QComboBox;
class QPushButton;
class QRadioButton;
class QWidget;
namespace platform { class PictureBox; }

// The lists of a print dialog as it loads: the nine scales at "100 %", the printers with the
// last one chosen, the rotation lists at "0°"; none of their handlers runs.
void RemplirListesImpression(QComboBox* Echelles, QComboBox* Imprimantes, QComboBox* Angle1, QComboBox* Angle2);
// An option button with its caption, and its handler run when it becomes chosen.
QRadioButton* CreerOption(QWidget* parent, const QString& nom, const QString& legende, int32_t x, int32_t y,
                          int32_t w);
void SurChoix(QRadioButton* o, std::function<void()> f);

// Sizes the preview picture and centres it across the room it has (all in twips but its size).
void PlacerApercu(platform::PictureBox& image, const TailleApercu& t, int32_t Gauche, int32_t Haut,
                  int32_t LargeurPlace);
// A rotation list "0°", "90°", "180°", "270°", and the degrees of its index.
QComboBox* CreerListeAngles(QWidget* parent, const QString& nom, int32_t x, int32_t y, int32_t w = 840);
int16_t DegresRotation(int index);

// The printer set to pixels for a run at a scale factor: printer pixels per mil and per inch,
// and where its drawing area starts on the paper, in printer pixels.
struct EchelleImpression {
    double EchelleImpr = 1;
    double PixelsParPouce = 1;
    double OrigineX = 0, OrigineY = 0;
    // A sheet position in inches from the paper's corner, in printer pixels for the renderers.
    int32_t PageX(double pouces) const;
    int32_t PageY(double pouces) const;
};
EchelleImpression PreparerImpression(platform::Printer& p, double facteur);
// The name a print job carries, so that the print system's queue tells the boards apart: the
// document's file name, or the dialog's caption for a document never saved.
QString NomTravailImpression(const Document& Doc, const QString& Legende);
// Why a print failed, as the user is told: for the PDF entry the file and the system's reason;
// for a printer its name, and what the print system said where it said anything. Section is
// the dialog's, whose "ImprimerEchecMsg" and "ImprimerEchecTitre" are used.
QString MessageEchecImpression(const platform::PrintFailure& echec, const QString& Section);
void SignalerEchecImpression(const platform::PrintFailure& echec, const QString& Section);
