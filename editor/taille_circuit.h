#pragma once
// Changing the board's size and margins: the six values of the board-size dialog checked
// against their limits, stored into the document in whole mil, and the document shifted so
// that every object keeps its place relative to the board's top-left inner corner (which
// becomes the grid origin). Nothing is scaled; the right and bottom margins move nothing.
#include "language/conversions.h"
#include "model/document.h"
#include "model/etat_vue.h"

#include <QString>
#include <functional>

// Inner length and height of the board and its four margins, in the dialog's unit.
struct ValeursTaille {
    double Longueur = 0;
    double Hauteur = 0;
    double MargeX1 = 0; // left
    double MargeY1 = 0; // top
    double MargeX2 = 0; // right
    double MargeY2 = 0; // bottom
};

enum class VerdictTaille {
    Acceptee,
    TropPetite,  // a length, height or margin below its minimum
    TropGrande,  // length + margins or height + margins above 30000 mil (762 mm)
    HorsLimites, // an object of the document would leave the board coordinates' range
};

// The values of the document, in whole mil.
ValeursTaille ValeursDocument(const Document& doc);

// Checks the limits in the unit given (millimetres when EnMM): inner length and height at
// least 2.5 mm or 100 mil, margins not negative, each total at most 762 mm or 30000 mil.
// Values that are not finite are too large or too small as their sign says.
VerdictTaille VerifierTaille(const ValeursTaille& v, bool EnMM);

// Checks, then stores the values rounded to whole mil (halves to even) as the board size
// and margins, moves the grid origin to the new top-left inner corner and shifts every
// component (both ends of a stretchable one), track node and copper text by the change of
// the left and top margins. When an object would leave the 16-bit coordinates, nothing at
// all is changed and HorsLimites is returned.
// Tenus holds the objects the canvas holds out of the document (a picked object, a moved
// set): they must fit the shift too, and Reposer, called once every check has passed and
// before anything changes, puts them back into doc so that they move with it. On a refusal
// they stay where they are.
VerdictTaille AppliquerTaille(Document& doc, EtatVue& vue, const ValeursTaille& v, bool EnMM,
                              const Document& Tenus = Document(), const std::function<void()>& Reposer = {});

// A number as the dialog shows it: the general number format of the user's locale (up to
// 15 significant digits, no thousands separator), so 5900 mil in millimetres shows 149.86.
QString FormatNombreGeneral(double x);
// A box's text read as a number in the user's locale (a point is also taken); false when the
// text is not a number.
bool LireNombre(const QString& texte, double& valeur);
