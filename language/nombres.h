#pragma once
// Numbers as the program writes them. A file always gets one form, whatever the user's
// locale: ASCII digits, "-" and "." (never the locale's minus sign, digits or grouping). A
// text box or label may show the user's decimal comma, and whatever it shows reads back to
// the same value; no character outside ASCII ever appears in a number.
#include <QString>

// The general number format with at most Chiffres significant digits (1 to 17): as many
// digits as the value needs, no thousands separator, "-" when negative, a point, and an
// exponent "e+NN" / "e-NN" below 1e-4 or from 10^Chiffres on. An exact half of the last
// digit rounds away from zero. A negative zero gives "0"; "nan", "inf", "-inf" otherwise.
// Writes into Sortie (at least FormeGeneraleMax bytes) and returns the length.
constexpr int FormeGeneraleMax = 32;
int FormeGenerale(char* Sortie, double Valeur, int Chiffres);
QString NombreGeneral(double Valeur, int Chiffres);

// The decimal mark that boxes and labels show: "," when the user's locale writes a comma,
// otherwise "." (also for locales whose mark lies outside ASCII).
QChar MarqueDecimale();
// A number in the file form shown with MarqueDecimale().
QString AvecMarqueDecimale(const QString& FormeFichier);
inline QString NombreGeneralAffiche(double Valeur, int Chiffres) { return AvecMarqueDecimale(NombreGeneral(Valeur, Chiffres)); }
// The same, with as many significant digits as the value needs up to Chiffres (15 unless given).
inline QString FormatGeneral(double Valeur, int Chiffres = 15) { return NombreGeneralAffiche(Valeur, Chiffres); }
// What a box shows or the user typed, the shown decimal mark made a point, for the readers
// of the leading-number rule (ValNombre, ValEntier, ValAngle...).
QString AvecPointDecimal(const QString& Texte);
// ValNombre of AvecPointDecimal(Texte).
double ValNombreAffiche(const QString& Texte);
