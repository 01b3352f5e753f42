#pragma once
// Small helpers every window uses: exact text comparison, conversions of typed texts into
// angles, track widths, integers and reals (each with its own clamping rule), colours split
// into bytes and named in the user's language, and the quicksort of a text list carried
// with a parallel index list.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// Mil per millimetre, and millimetres per mil.
inline constexpr double MilParMM = 39.3700787401575;
inline constexpr double MMParMil = 0.0254;
// Radians per degree.
inline constexpr double DegVersRad = 0.0174532925199433;

// True when both texts have the same characters, letter case counting.
bool ChainesEgales(const QString& a, const QString& b);

// The number at the start of a text: a point is the decimal separator in every locale,
// blanks (anywhere) are ignored, an exponent E or D may follow, and reading stops at the
// first character that cannot continue the number; a text without a leading number gives 0.
// A number beyond the double range gives the largest double of its sign.
double ValNombre(const QString& texte);

// The four readers below take what a box shows or the user typed: the decimal mark boxes
// show is read as the decimal mark, as the point is (ValNombreAffiche), so "40,6" under a
// comma locale is 40.6 before rounding, never 40.

// An angle in whole degrees: the number rounded (halves to even), then its remainder by 360
// with the sign of the number (370 -> 10, -370 -> -10). Computed in double precision, so any
// text gives a result in -359..359.
int16_t ValAngle(const QString& texte);
// A track width in mil: the absolute value of the rounded number, its remainder by 1001,
// at least 9. Computed in double precision, so any text gives a result in 9..1000.
int16_t ValLargeurPiste(const QString& texte);
// The rounded number when it lies strictly between -30000 and 30000, otherwise 100.
int16_t ValEntier(const QString& texte);
// The absolute value of the rounded number when the number lies strictly between -30000
// and 30000, otherwise 100.
int16_t ValEntierPositif(const QString& texte);
// The text as a typed number: ValNombre, the user's decimal comma accepted as well as the
// point (ValNombreAffiche). Always a finite number.
double ValReel(const QString& texte);

// Colours are 32-bit RGB values: red in the lowest byte, then green, then blue.
constexpr int32_t CouleurRGB(int r, int g, int b)
{
    return int32_t((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
void DecomposerCouleur(int32_t couleur, int16_t& rouge, int16_t& vert, int16_t& bleu);
// The key of section "ModuleTavrin" naming a colour ("CouleurBlanc", "CouleurRouge", ...).
QString CleNomCouleur(int32_t couleur);
// The name of a colour in the loaded language.
QString NomCouleur(int32_t couleur);
// The 29 keys CleNomCouleur can give.
const QStringList& ClesNomsCouleurs();

// Sorts Liste(Debut..Fin) in ascending order of the texts' Windows-1252 bytes (upper case
// before lower case, "€" 0x80 before "é" 0xE9) and moves Index(k) along with Liste(k). Quicksort with a random pivot: not stable.
// Debut and Fin must lie within both lists; Debut >= Fin changes nothing.
void TriRapide(QStringList& Liste, QList<int16_t>& Index, int32_t Debut, int32_t Fin);
// A text's key in TriRapide's order, for whatever orders texts without it and must agree:
// its Windows-1252 bytes, which QByteArray's comparison takes as TriRapide does (unsigned, a
// text before any longer one it begins).
QByteArray CleDeTri(const QString& texte);
