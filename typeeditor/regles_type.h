#pragma once
// The rules of the component-type editor's commands, apart from the window: the preset
// steps of the pad diameter and hole, what a typed value does to a pad or a solid (with
// the rules that keep each solid type's sizes consistent), the change of a solid's type,
// and the moves, mirrors and turn-over of a whole type.
//
// Values are 16-bit in the files. Every sum and product here is computed wide and kept in
// the 16-bit range (a result beyond it takes the nearest limit), never wrapped.
#include "model/type_compo.h"

#include <QString>
#include <cstdint>
#include <optional>

// A wide value brought into the 16-bit range.
int16_t Sature16(int64_t v);

// ---- Pads ----

// The hole diameter one step down the series 26, 32, 38, 48, 64, 80, 96 (another value
// goes down by 10); nothing when the result would be below 10.
std::optional<int32_t> TrouMoins(int16_t h);
// One step up (another value goes up by 10); nothing when the result would exceed 0.8 times
// the diameter d (an equal value is taken).
std::optional<int32_t> TrouPlus(int16_t h, double d);
// The pad diameter one step along 30, 40, 50, 55, 80, 100 ... 400 (30 and 400 stay at the
// ends; another value moves by 10).
int32_t DiametreMoins(int16_t c);
int32_t DiametrePlus(int16_t c);

// Stores a typed diameter: at least 10.
void ValiderCalibre(Pastille& p, int16_t v);
// Stores a typed hole: at most 0.8 times the diameter, rounded, and then at least 2; a
// small hole within that bound (0 or 1) is kept.
void ValiderCalibreT(Pastille& p, int16_t v);

// ---- Solids ----

enum class ChampSolide { SX, SY, SZ, STX, STY, STZ, SAngle };

// What a commit changed beyond the field typed in: fields whose value the rules changed
// (to be shown again), and whether the bottom height must be committed again.
struct EffetChampSolide {
    int32_t Lu = 0;                 // the value read, which the field shows again
    bool MontrerSTX = false, MontrerSTY = false, MontrerSTZ = false;
    bool RevaliderSZ = false;
};

// Applies the text typed into one of the solid's fields by the rules of its type: for a
// segment the position fields hold its first end and the size fields its second end; for
// the other types the bottom height Z - TZ/2 is typed, and the sizes keep the equalities
// of the type. The angle is read with ValAngle and stored with SetAngle.
EffetChampSolide ValiderChampSolide(Solide& s, ChampSolide champ, const QString& texte);

// Gives the solid another type and brings its sizes into that type's form.
void ChangerTypeSolide(Solide& s, int16_t typ);

// ---- Whole type ----

// Moves every solid and pin (and every pad, except along Z) by d mil along axe 0 (X),
// 1 (Y) or 2 (Z).
void BougerType(TypeCompo& t, int axe, int16_t d);
// Mirrors across the X axis (every Y changes sign; AxeX true) or the Y axis (every X).
void InverserType(TypeCompo& t, bool AxeX);
// Turns the solids a quarter turn about the X axis; pads and pins stay.
void RetournerType(TypeCompo& t);
