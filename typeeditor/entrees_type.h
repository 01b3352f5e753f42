#pragma once
// Texts and small pictures of the component-type editor that depend only on the edited
// objects: the entries of the pad and solid lists, the values the solid fields show, the
// distinct categories of a library, and the pictures of the pad and solid types.
#include "model/document.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// A whole value as a field shows it.
inline QString TexteEntier(int64_t v) { return QString::number(v); }

namespace platform { class Surface; }

// The entry of a pad in the pad list: its type's name, its position (or, for a stretchable
// type, "left end" for pad 1 and "right end" for the others), its diameter, its hole when
// drilled, and its pin when it has one. Numero is the pad's 1-based number.
QString EntreePastille(const Pastille& p, int Numero, bool Etirable, const Patte* patte);

// The entry of a solid in the solid list. With DemisExacts false the halves of the sizes
// are whole (truncated toward zero), as the full refresh writes them; with true they are
// exact, so an odd size shows a half in the system's decimal notation.
QString EntreeSolide(const Solide& s, bool DemisExacts);

// A number as the editor's fields and lists show it: a plain integer, or with its fraction
// and the system's decimal separator when it has one.
QString NombreAffiche(double v);

// Half of a size as the fields take it: truncated toward zero (half(-101) = -50).
inline int32_t Demi(int32_t n) { return n / 2; }

// The distinct French (Alias false) or English categories of a library, in order of first
// appearance, compared exactly.
QStringList CategoriesDistinctes(const ListeTypesT& Types, bool Alias);

// The picture of a pad type (0 to 7) over the whole surface: the black shape centred on a
// light yellow background, a white hole for the drilled types; another value leaves the
// background alone.
void DessIconePastille(int16_t Typ, platform::Surface& S);
// The picture of a solid type (0 to 7) over the whole surface, on the same background.
void DessIconeSolide(int16_t Typ, platform::Surface& S);
