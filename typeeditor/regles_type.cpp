/*
 * Applies the editor's value rules to model structures: preset steps for pad holes and diameters,
 * commits of typed solid fields, changes of solid type, and whole-type moves, mirrors and
 * turn-overs. Sums and products are formed in wider integers and brought back through Sature16, so
 * a result out of range clamps rather than wraps. ValiderChampSolide changes the solid in place
 * and returns which other fields the rules altered.
 */
#include "typeeditor/regles_type.h"

#include "language/arrondi.h"
#include "language/conversions.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

int16_t Sature16(int64_t v)
{
    return int16_t(std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

namespace {

// Half of a value, truncated toward zero.
int64_t Demi(int64_t n) { return n / 2; }

// The step along a series: the next value in the direction, or the value moved by 10
// when it is not a starting value of that direction.
template <size_t N>
int32_t PasTable(const std::array<std::pair<int16_t, int16_t>, N>& table, int16_t v, int32_t sinon)
{
    // The first pair whose start equals v wins, and a value in no pair takes sinon. With TrouBas,
    // 38 gives 32, while 45 gives the caller's 35.
    for (const auto& [de, vers] : table)
        if (de == v)
            return vers;
    return sinon;
}

constexpr std::array<std::pair<int16_t, int16_t>, 6> TrouBas { { { 32, 26 }, { 38, 32 }, { 48, 38 }, { 64, 48 }, { 80, 64 }, { 96, 80 } } };
constexpr std::array<std::pair<int16_t, int16_t>, 6> TrouHaut { { { 26, 32 }, { 32, 38 }, { 38, 48 }, { 48, 64 }, { 64, 80 }, { 80, 96 } } };
constexpr std::array<std::pair<int16_t, int16_t>, 13> DiamBas { { { 30, 30 }, { 40, 30 }, { 50, 40 }, { 55, 50 }, { 80, 55 }, { 100, 80 }, { 120, 100 }, { 150, 120 }, { 200, 150 }, { 250, 200 }, { 300, 250 }, { 350, 300 }, { 400, 350 } } };
constexpr std::array<std::pair<int16_t, int16_t>, 13> DiamHaut { { { 30, 40 }, { 40, 50 }, { 50, 55 }, { 55, 80 }, { 80, 100 }, { 100, 120 }, { 120, 150 }, { 150, 200 }, { 200, 250 }, { 250, 300 }, { 300, 350 }, { 350, 400 }, { 400, 400 } } };

// A segment's end moved along one axis while its other end stays: c is the centre, t the
// signed extent, v the new place of the moved end; Premier tells which end moves.
void BougerExtremite(int16_t& c, int16_t& t, int32_t v, bool Premier)
{
    // The first end lies at c + t/2 and the second at c - t/2; fixe is the end that stays.
    // Example: c = 100, t = 40 (ends 120 and 80), first end moved to 60: fixe is 80, c becomes 70
    // and t becomes -20.
    const int64_t fixe = Premier ? int64_t(c) - Demi(t) : int64_t(c) + Demi(t);
    c = Sature16(Demi(v + fixe));
    t = Sature16(Premier ? v - fixe : fixe - v);
}

int16_t Produit(double k, int16_t v) { return ArrondiI16(k * v); }

} // namespace

// ---- Pads ----

std::optional<int32_t> TrouMoins(int16_t h)
{
    // 26 starts no pair in TrouBas, so it falls by 10 to 16. An 18 would give 8, below 10, so
    // nothing.
    const int32_t n = PasTable(TrouBas, h, h - 10);
    if (n < 10)
        return std::nullopt;
    return n;
}

std::optional<int32_t> TrouPlus(int16_t h, double d)
{
    const int32_t n = PasTable(TrouHaut, h, h + 10);
    // With d = 80 the bound is 64: 48 steps to 64 and is taken, while 64 steps to 80 and gives
    // nothing.
    if (n > 0.8 * d)
        return std::nullopt;
    return n;
}

int32_t DiametreMoins(int16_t c) { return PasTable(DiamBas, c, c - 10); }

int32_t DiametrePlus(int16_t c) { return PasTable(DiamHaut, c, c + 10); }

void ValiderCalibre(Pastille& p, int16_t v) { p.Calibre = std::max<int16_t>(v, 10); }

void ValiderCalibreT(Pastille& p, int16_t v)
{
    p.CalibreT = v;
    // Example: Calibre 50 bounds the hole at 40, so 45 becomes 40. The floor of 2 applies only
    // when the typed hole was over the bound.
    if (0.8 * p.Calibre < p.CalibreT)
        p.CalibreT = std::max<int16_t>(Produit(0.8, p.Calibre), 2);
}

// ---- Solids ----

EffetChampSolide ValiderChampSolide(Solide& s, ChampSolide champ, const QString& Saisi)
{
    // The height field shows halves with the user's decimal mark, which the readers take.
    EffetChampSolide r;
    const bool segment = s.Typ == 5;
    if (champ == ChampSolide::SAngle) {
        s.SetAngle(ValAngle(Saisi));
        r.Lu = s.angle;
        return r;
    }
    const bool taille = champ == ChampSolide::STX || champ == ChampSolide::STY || champ == ChampSolide::STZ;
    const int16_t v = taille && !segment ? ValEntierPositif(Saisi) : ValEntier(Saisi);
    r.Lu = v;
    switch (champ) {
    case ChampSolide::SX:
        if (segment)
            BougerExtremite(s.X, s.TX, v, true);
        else
            s.X = v;
        break;
    case ChampSolide::SY:
        if (segment)
            BougerExtremite(s.Y, s.TY, v, true);
        else
            s.Y = v;
        break;
    case ChampSolide::SZ:
        if (segment)
            BougerExtremite(s.Z, s.TZ, v, true);
        else
            s.Z = Sature16(int64_t(v) + Demi(s.TZ));
        break;
    case ChampSolide::STX:
        switch (s.Typ) {
        case 2:
        case 6:
        case 7: s.TX = s.TY = v; break;
        case 3:
            s.TX = v;
            // Type 3 keeps TY above twice TX. Typing TX 40 with TY 70 gives 70 ≤ 80, so TY and TZ
            // become 100 and the caller must show STY again.
            if (s.TY <= 2 * int32_t(s.TX)) {
                s.TY = s.TZ = Produit(2.5, s.TX);
                r.MontrerSTY = true;
            }
            break;
        case 4:
            s.TX = s.TY = v;
            // Type 4 keeps TZ under half of TX: TX 50 with TZ 30 gives 50 ≤ 60, so TZ becomes 20.
            if (s.TX <= 2 * int32_t(s.TZ)) {
                s.TZ = Produit(0.4, s.TX);
                r.MontrerSTZ = true;
            }
            break;
        case 5: BougerExtremite(s.X, s.TX, v, false); break;
        default: s.TX = v; break;
        }
        break;
    case ChampSolide::STY:
        switch (s.Typ) {
        case 1: s.TY = s.TZ = v; break;
        case 3:
            s.TY = s.TZ = v;
            if (s.TY <= 2 * int32_t(s.TX)) {
                s.TX = Produit(0.4, s.TY);
                r.MontrerSTX = true;
            }
            // The bottom stays at the height its field shows while the size changes.
            r.RevaliderSZ = true;
            break;
        case 5: BougerExtremite(s.Y, s.TY, v, false); break;
        default: s.TY = v; break;
        }
        break;
    case ChampSolide::STZ: {
        if (segment) {
            BougerExtremite(s.Z, s.TZ, v, false);
            break;
        }
        // The bottom is read before TZ changes, so that it stays put: Z 50 and TZ 40 (bottom 30),
        // with new TZ 60, give Z 60.
        const int64_t bas = int64_t(s.Z) - Demi(s.TZ);
        s.TZ = v;
        if (s.Typ == 4 && s.TX <= 2 * int32_t(s.TZ)) {
            s.TX = s.TY = Produit(2.5, s.TZ);
            r.MontrerSTX = true;
        }
        s.Z = Sature16(bas + Demi(s.TZ));
        break;
    }
    case ChampSolide::SAngle: break;
    }
    return r;
}

void ChangerTypeSolide(Solide& s, int16_t typ)
{
    s.Typ = typ;
    // Types 0 to 4 take a zero TZ from TY before the equalities below. Types 6 and 7 end with TZ
    // 0, and type 5 and any other keep their sizes.
    const bool tzDeTy = typ >= 0 && typ <= 4;
    if (tzDeTy && s.TZ == 0)
        s.TZ = s.TY;
    switch (typ) {
    case 1: s.TY = s.TZ; break;
    case 2: s.TY = s.TX; break;
    case 3:
        s.TY = s.TZ;
        if (0.5 * s.TY <= s.TX)
            s.TX = Produit(0.4, s.TY);
        break;
    case 4:
        s.TY = s.TX;
        if (0.5 * s.TX <= s.TZ)
            s.TX = s.TY = Produit(2.5, s.TZ);
        break;
    case 6:
    case 7:
        s.TY = s.TX;
        s.TZ = 0;
        break;
    default: break;
    }
}

// ---- Whole type ----

void BougerType(TypeCompo& t, int axe, int16_t d)
{
    auto bouger = [d](int16_t& v) { v = Sature16(int64_t(v) + d); };
    for (Solide& s : t.Liste_Solide)
        bouger(axe == 0 ? s.X : axe == 1 ? s.Y : s.Z);
    if (axe != 2)
        for (Pastille& p : t.Liste_Pastille)
            bouger(axe == 0 ? p.X : p.Y);
    for (Patte& p : t.Liste_Patte)
        bouger(axe == 0 ? p.X : axe == 1 ? p.Y : p.Z);
}

void InverserType(TypeCompo& t, bool AxeX)
{
    auto oppose = [](int16_t& v) { v = Sature16(-int64_t(v)); };
    for (Solide& s : t.Liste_Solide) {
        oppose(AxeX ? s.Y : s.X);
        if (s.Typ == 5)
            oppose(AxeX ? s.TY : s.TX);
        // The angle becomes its complement to a full turn: 90 gives 270, and 0 stays 0.
        s.SetAngle(int16_t((360 - int32_t(s.angle)) % 360));
    }
    for (Patte& p : t.Liste_Patte)
        oppose(AxeX ? p.Y : p.X);
    for (Pastille& p : t.Liste_Pastille)
        oppose(AxeX ? p.Y : p.X);
}

void RetournerType(TypeCompo& t)
{
    for (Solide& s : t.Liste_Solide) {
        const int16_t y = s.Y;
        s.Y = s.Z;
        // This is a quarter turn about X: (Y, Z) becomes (Z, -Y).
        s.Z = Sature16(-int64_t(y));
        switch (s.Typ) {
        case 0: std::swap(s.TY, s.TZ); break;
        case 1:
            // A type 1 standing at 90 or 270 becomes a type 2 at angle 0, its old TX becoming TZ
            // and its old TZ becoming TX and TY. Case 2 makes the reverse exchange into a type 1
            // at 90.
            if (s.angle == 90 || s.angle == 270) {
                const int16_t tx = s.TX, tz = s.TZ;
                s.SetAngle(0);
                s.Typ = 2;
                s.TZ = tx;
                s.TX = s.TY = tz;
            } else {
                std::swap(s.TY, s.TZ);
            }
            break;
        case 2: {
            const int16_t tx = s.TX, tz = s.TZ;
            s.SetAngle(90);
            s.Typ = 1;
            s.TX = tz;
            s.TY = s.TZ = tx;
            break;
        }
        default: break;
        }
    }
}
