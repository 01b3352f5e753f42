/*
 * Generates track macros: a square spiral sized to a target inductance under a maximum resistance,
 * a resistive meander sized to a target resistance, and a pair of capacitor plates, one per face,
 * sized to a capacitance. Each generator checks its inputs first, appending one message per fault,
 * prefixed by the field's letters, to Problemes and returning with no track when any fault is
 * found. It then converts between millimetres and mils as the inputs require, solves for the
 * dimensions, and lays the nodes through Traceur. A coordinate that does not fit 16 bits makes the
 * whole track refused. The spiral's inductance comes from the modified Wheeler formula applied to
 * DimensionsSpiraleConstruite, which follows the same centre lines the spiral lays.
 */
#include "managers/macro_calcul.h"

#include "language/arrondi.h"
#include "language/conversions.h"
#include "language/nombres.h"

#include <algorithm>
#include <cmath>

namespace {

// Shared by the spiral's resistance and the meander's rho = Resistivite / CU.
constexpr double Resistivite = 0.0172;
// Ends each problem line, so the messages read one per line.
const QString CRLF = QStringLiteral("\r\n");

// Builds a track node by node, rounding each coordinate to 16 bits (halves to even); a
// coordinate that does not fit is noted, so the caller refuses the track instead of
// wrapping it.
class Traceur {
public:
    explicit Traceur(Piste& p) : p_(p) {}
    void Noeud(double x, double y)
    {
        int16_t nx = 0, ny = 0;
        // When x fails, y is not tried. The node is skipped but the flag stays set, so later nodes
        // may still be added while the caller refuses the track anyway.
        if (!TenterArrondiI16(x, nx) || !TenterArrondiI16(y, ny)) {
            horsLimites_ = true;
            return;
        }
        p_.AddNoeud(nx, ny);
    }
    bool HorsLimites() const { return horsLimites_; }

private:
    Piste& p_;
    bool horsLimites_ = false;
};

// For example, lettre "E" with message m.Negatif appends "E" + m.Negatif + CRLF; the resistance
// range messages pass false because they end the macro at once.
void Ajouter(QString& problemes, const QString& lettre, const QString& message, bool finDeLigne = true)
{
    problemes += lettre + message;
    if (finDeLigne)
        problemes += CRLF;
}

// A 16-bit count from a real one, cut towards zero; beyond the range it saturates one short
// of the top, so the next count still fits.
int32_t Tronquer(double x)
{
    // A NaN count becomes 0 instead of reaching the clamp.
    if (std::isnan(x))
        return 0;
    const double t = std::trunc(x);
    // For example, 3.9 gives 3, -3.9 gives -3 and 40000 gives 32766, so NbBrinsSup's + 1 still
    // stays within 16 bits.
    return int32_t(std::clamp(t, -32768.0, 32766.0));
}

// Sets the strand count the placement needs: placement 1 needs an odd count of at least 3,
// placements 2 and 4 an even count of at least 2, and placement 3 any count of at least 2; other
// placements pass through unchanged. The step pas (-1 or +1) moves a count of the wrong parity in
// the direction of the rounding, and the minimum is applied after it.
int16_t AjusterBrins(int32_t n, int16_t placement, int32_t pas)
{
    switch (placement) {
    case 1:
        if (EstPair(int16_t(n)))
            n += pas;
        if (n < 3)
            n = 3;
        break;
    case 2:
    case 4:
        if (!EstPair(int16_t(n)))
            n += pas;
        if (n < 2)
            n = 2;
        break;
    case 3:
        if (n < 2)
            n = 2;
        break;
    default: break;
    }
    // n may have grown by one past the 16-bit range after the step, so it is clamped before
    // narrowing.
    return int16_t(std::clamp(n, int32_t(-32768), int32_t(32767)));
}

} // namespace

// Worked case: n = 1, E = 10, D = 20 gives c = 5, then c = c1 = 35, so Exterieur = 80 and
// Interieur = 60; with n = 2, c reaches 65 and Exterieur = 140, while Interieur stays 60.
DimensionsSpirale DimensionsSpiraleConstruite(int16_t n, double E, double D)
{
    // The centre lines as GenererSpirale lays them: c0 = E / 2, then one pitch E + D per
    // turn, each rounded to the nearest mil (halves to even).
    DimensionsSpirale d;
    d.Largeur = ArrondiPair(E);
    double c = ArrondiPair(E * 0.5), c1 = c;
    for (int16_t i = 1; i <= n; ++i) {
        c = ArrondiPair(c + E + D);
        if (i == 1)
            c1 = c;
    }
    // Outer edge of the last turn; inner edge of the first whole turn.
    d.Exterieur = 2 * c + d.Largeur;
    d.Interieur = 2 * c1 - d.Largeur;
    return d;
}

double CalculInductance(int16_t n, double E, double D)
{
    // No turns gives no inductance; this also keeps DimensionsSpiraleConstruite from running with
    // a loop that does nothing.
    if (n < 1)
        return 0;
    // Modified Wheeler formula for a square planar spiral: L = K1 mu0 n^2 davg / (1 + K2 rho),
    // K1 = 2.34, K2 = 2.75, davg the mean of the outer and inner sizes, rho their fill ratio.
    constexpr double K1 = 2.34, K2 = 2.75;
    constexpr double Mu0 = 4e-7 * 3.14159265358979323846; // H/m
    constexpr double MetreParMil = 25.4e-6;
    const DimensionsSpirale d = DimensionsSpiraleConstruite(n, E, D);
    // The test also catches NaN, and it keeps the division by somme from reaching zero.
    const double somme = d.Exterieur + d.Interieur;
    if (!(somme > 0))
        return 0;
    // Sizes are in mils and are converted to metres, so that with Mu0 in H/m the result is in
    // henries; the factor 1e6 below turns it into µH. For example, n = 1, E = 10, D = 20 gives
    // davg = 70 mils and rho = 20/140, for about 0.00375 µH.
    const double davg = 0.5 * somme * MetreParMil;
    const double rho = (d.Exterieur - d.Interieur) / somme;
    const double henry = K1 * Mu0 * double(n) * double(n) * davg / (1 + K2 * rho);
    return henry * 1e6;
}

// Tests parity through fmod on a double; fabs makes negative odd numbers count as odd, since
// fmod(-3, 2) is -1.
bool EstPair(int16_t n) { return std::fabs(std::fmod(double(n), 2.0)) < 0.1; }

// Rounds down: for x = 4.2 and placement 1, 4 is even and steps down to 3.
int16_t NbBrinsInf(double x, int16_t placement) { return AjusterBrins(Tronquer(x), placement, -1); }

// Rounds up: for x = 0.9 and placement 2, the count 1 is odd and steps up to 2; placement 1 lifts
// it to 3.
int16_t NbBrinsSup(double x, int16_t placement) { return AjusterBrins(Tronquer(x) + 1, placement, +1); }

// ---------------------------------------------------------------------------------------
// Macro 1: square spiral

ResultatMacro GenererSpirale(const EntreeSpirale& e, const MessagesMacro& m)
{
    // Finds the number of turns for L, widens the spacing and the track while the inductance stays
    // at most L, then checks the resistance, making the track wider and starting again when it
    // exceeds Rmax.
    ResultatMacro r;
    QString& pb = r.Problemes;
    double E = e.E, D = e.D;
    // A test written as !(x > 0) rejects zero and NaN as well as negative values.
    if (!(E > 0))
        Ajouter(pb, QStringLiteral("E"), m.Negatif);
    if (!(D > 0))
        Ajouter(pb, QStringLiteral("D"), m.Negatif);
    if (!(e.L > 0))
        Ajouter(pb, QStringLiteral("L"), m.Negatif);
    if (!(e.CU > 0))
        Ajouter(pb, QStringLiteral("CU"), m.Negatif);
    if (!(e.Rmax > 0))
        Ajouter(pb, QStringLiteral("Rmax"), m.Negatif);
    if (!pb.isEmpty())
        return r;

    // Rounded to whole mils so that the one-mil steps below keep them whole; inputs in mils are
    // used as typed.
    if (e.UniteMM) {
        // Whole mils, halves up.
        D = std::floor(D * MilParMM + 0.5);
        E = std::floor(E * MilParMM + 0.5);
    }
    // Each pass after a resistance failure restarts the spacing from the value typed.
    const double D0 = D;
    const double L = e.L;
    int32_t passe = 0;
    int16_t n = 1;
    double R = 0;

    for (;;) {
        ++passe;
        // Turns: L(n) <= L < L(n + 1), from 1 to 20.
        enum { Aucun, Trouve, TropDeTours, TropPetit } issue = Aucun;
        // Later tests override earlier ones, so TropPetit wins over TropDeTours, which wins over
        // Trouve. TropPetit can only arise at n = 1, since a step is taken only when L is at least
        // L(n + 1).
        n = 1;
        double Lcur = CalculInductance(1, E, D);
        for (;;) {
            const double Lsuiv = CalculInductance(int16_t(n + 1), E, D);
            issue = Aucun;
            if (Lcur <= L && L < Lsuiv)
                issue = Trouve;
            if (n > 20)
                issue = TropDeTours;
            if (L < Lcur)
                issue = TropPetit;
            if (issue != Aucun)
                break;
            Lcur = Lsuiv;
            ++n;
        }
        if (issue == TropDeTours)
            Ajouter(pb, QStringLiteral("L"), m.TropGrand);
        else if (issue == TropPetit)
            Ajouter(pb, QStringLiteral("L"), m.TropPetit);
        if (!pb.isEmpty())
            break;

        // Widen the spacing and the track in turns, whole mils, while L(n) stays at most L.
        int32_t essais = 0;
        bool tourEspacement = true;
        bool echec = false;
        for (;;) {
            ++essais;
            const double T = tourEspacement ? CalculInductance(n, E, D + 1) : CalculInductance(n, E + 1, D);
            if (essais > 100) {
                echec = true;
                break;
            }
            if (L < T)
                break;
            if (tourEspacement)
                D += 1;
            else
                E += 1;
            tourEspacement = !tourEspacement;
        }
        // On a later pass the track was already widened for Rmax, so the message names both
        // limits.
        if (echec) {
            pb += QStringLiteral("L ") + m.TropPetit;
            if (passe >= 2)
                pb += QStringLiteral(" / Rmax ") + m.TropPetit;
            pb += CRLF;
            break;
        }

        // Estimates the path length as 4n²(E + D) + n(4(E + D) + 3E − D), times Resistivite,
        // divided by E·CU.
        R = Resistivite * (4.0 * n * n * (E + D) + n * (4 * (E + D) + 3 * E - D)) / (E * e.CU);
        if (R > e.Rmax) {
            D = D0;
            // On the first pass the width is scaled by the excess; for example, E = 10, R = 3 and
            // Rmax = 2 give E = 15. Later passes add one mil, and the next pass searches for n
            // again with this E.
            E = passe == 1 ? std::floor(E * R / e.Rmax) : E + 1;
            if (passe > 100)
                Ajouter(pb, QStringLiteral("Rmax "), m.TropPetit);
        }
        // The loop repeats only when there is no problem and R is still over Rmax; on success R ≤
        // Rmax, and E and D are those R was computed with.
        if (!(pb.isEmpty() && R > e.Rmax))
            break;
    }

    // Twice n·(E + D) stands for the spiral's outer size, and anything beyond 10000 is refused.
    if (2.0 * n * (E + D) > 10000)
        Ajouter(pb, QStringLiteral("L "), m.TropGrand);
    if (!pb.isEmpty())
        return r;

    Piste p;
    p.Face = e.Face;
    Traceur t(p);
    int16_t largeur = 0;
    bool dansLimites = TenterArrondiI16(E, largeur);
    p.Largeur = largeur;
    // Lays the same centre lines DimensionsSpiraleConstruite computes: with E = 10, D = 20 and n =
    // 1 the nodes are (-5,0), (-5,35), (35,35), (35,-35), (-35,-35) and (-35,0).
    double c = ArrondiPair(E * 0.5);
    t.Noeud(-c, 0);
    for (int16_t i = 1; i <= n; ++i) {
        const double cPrec = c;
        c = ArrondiPair(cPrec + E + D);
        t.Noeud(-cPrec, c);
        t.Noeud(c, c);
        t.Noeud(c, -c);
        t.Noeud(-c, -c);
    }
    t.Noeud(-c, 0);
    // The track is refused when its width or any node does not fit 16 bits.
    if (!dansLimites || t.HorsLimites()) {
        Ajouter(pb, QStringLiteral("L "), m.TropGrand);
        return r;
    }
    // L is recomputed for the final n, E and D; R comes from the last pass, which used these same
    // values.
    r.Information = QStringLiteral("L = ") + FormatGeneral(CalculInductance(n, E, D)) + QStringLiteral(" µH") + CRLF +
                    QStringLiteral("R = ") + FormatGeneral(R) + QStringLiteral(" Ohms") + CRLF;
    r.Pistes.push_back(std::move(p));
    return r;
}

// ---------------------------------------------------------------------------------------
// Macro 2: resistive meander

ResultatMacro GenererMeandre(const EntreeMeandre& e, const MessagesMacro& m)
{
    ResultatMacro r;
    QString& pb = r.Problemes;
    // In mode 1 the typed sizes TX and TY are used; otherwise n is the ratio TX / TY, as TY = TX /
    // n below shows.
    double R = e.R, E = e.E, D = e.D, CU = e.CU, TX = e.TX, TY = e.TY, n = e.n;
    const bool mode1 = e.Mode == 1;
    if (!(R > 0))
        Ajouter(pb, QStringLiteral("R"), m.Negatif);
    if (!(E > 0))
        Ajouter(pb, QStringLiteral("E"), m.Negatif);
    if (!(D > 0))
        Ajouter(pb, QStringLiteral("D"), m.Negatif);
    if (!(CU > 0))
        Ajouter(pb, QStringLiteral("CU"), m.Negatif);
    if (mode1) {
        if (!(TX > 0))
            Ajouter(pb, QStringLiteral("TX"), m.Negatif);
        if (!(TY > 0))
            Ajouter(pb, QStringLiteral("TY"), m.Negatif);
    } else if (!(n > 0)) {
        Ajouter(pb, QStringLiteral("TX/TY"), m.Negatif);
    }
    if (!pb.isEmpty())
        return r;

    // Converted without rounding, unlike the spiral's sizes.
    if (e.UniteMM) {
        D *= MilParMM;
        E *= MilParMM;
        TX *= MilParMM;
        TY *= MilParMM;
    }
    if (E < 2)
        Ajouter(pb, QStringLiteral("E"), m.TropPetit);
    if (D < 2)
        Ajouter(pb, QStringLiteral("D"), m.TropPetit);
    if (E > 500)
        Ajouter(pb, QStringLiteral("E"), m.TropGrand);
    if (D > 1000)
        Ajouter(pb, QStringLiteral("D"), m.TropGrand);
    if (mode1) {
        if (TX > e.TailleX)
            Ajouter(pb, QStringLiteral("TX"), m.TropGrand);
        if (TY > e.TailleY)
            Ajouter(pb, QStringLiteral("TY"), m.TropGrand);
        // The track may be at most a quarter of either side.
        if (TY / 4 < E || TX / 4 < E)
            Ajouter(pb, QStringLiteral("E"), m.TropGrand);
    } else {
        if (n < 0.1)
            Ajouter(pb, QStringLiteral("TX/TY"), m.TropPetit);
        if (n > 10)
            Ajouter(pb, QStringLiteral("TX/TY"), m.TropGrand);
    }
    if (!pb.isEmpty())
        return r;

    const double rho = Resistivite / CU;
    const int16_t p = e.Placement;
    const bool centre = p == 3;

    // The range of resistances the board allows.
    double Rmax = 0, Rmin = 0;
    // The fewest strands the placement allows: 3 for placement 1 and 2 for placements 2 to 4.
    const int16_t kMin = NbBrinsSup(0.9, p);
    if (mode1) {
        // Strands fitting across TX at pitch E + D, rounded down to the placement's parity; for
        // example, TX = 1000, E = 10 and D = 20 give 33, or 32 for placement 2.
        const int16_t kMax = NbBrinsInf(TX / (E + D), p);
        // The largest resistance uses the narrowest track E with the most strands; the smallest
        // uses the widest track the check above allows (a quarter of the shorter side) with the
        // fewest strands.
        const double q = TX <= TY ? TX / 4 : TY / 4;
        // The centre placement starts and ends at mid-height, so its first and last strands
        // together make one full strand and the length counts one strand fewer.
        const int dk = centre ? 1 : 0;
        Rmax = (double(kMax - dk) * TY + TX) * rho / E;
        Rmin = (double(kMin - dk) * TY + TX) * rho / q;
    } else {
        double TXmax = 0, TXmin = 0;
        // For n > 1, TX is the longer side, bounded by TailleX and at least 100. Otherwise TX =
        // TY·n, so bounding TX by TailleY·n keeps TY within TailleY, and TXmin = 100n keeps TY at
        // least 100.
        if (n > 1) {
            TXmax = e.TailleX;
            TXmin = 100;
        } else {
            TXmax = e.TailleY * n;
            TXmin = n * 100;
        }
        const int16_t kMax = NbBrinsInf(TXmax / (E + D), p);
        const int dk = centre ? 1 : 0;
        Rmax = (double(kMax - dk) * TXmax / n + TXmax) * rho / E;
        Rmin = (double(kMin - dk) * TXmin / n + TXmin) * rho / E;
    }
    // Out of range means one message without a line end and no track.
    if (R < Rmin) {
        Ajouter(pb, QStringLiteral("R"), m.TropPetit, false);
        return r;
    }
    if (R > Rmax) {
        Ajouter(pb, QStringLiteral("R"), m.TropGrand, false);
        return r;
    }

    int16_t k = 2;
    if (mode1) {
        // The length beyond TX needed for R with the typed E, divided by TY to get k, which is
        // rounded up to the placement; E is then solved again so the resistance is exactly R with
        // that k, which widens the track.
        const double t = E * R / rho - TX;
        if (centre) {
            k = NbBrinsSup((t - TY) / TY, p);
            E = ((k - 1) * TY + TX) * rho / R;
        } else {
            k = NbBrinsSup(t / TY, p);
            E = (k * TY + TX) * rho / R;
        }
    } else {
        if (centre) {
            // Taking TX = k·(E + D) in R = ((k − 1)/n + 1)·TX·rho/E gives k² + (n − 1)k = n·R·E /
            // ((E + D)·rho); s gives its positive root. k is rounded down, and TX is solved
            // exactly for that k with E kept.
            const double s = std::sqrt(4 * n * R * E / ((E + D) * rho) + (n - 1) * (n - 1));
            k = NbBrinsInf((s - n + 1) * 0.5, p);
            TX = E * R / ((double(k - 1) / n + 1) * rho);
        } else {
            // The same root without the centre's shortened strand: k² + n·k = n·R·E / ((E +
            // D)·rho).
            const double s = std::sqrt(4 * n * R * E / ((E + D) * rho) + n * n);
            k = NbBrinsInf((s - n) * 0.5, p);
            TX = E * R / ((double(k) / n + 1) * rho);
        }
        TY = TX / n;
    }

    if (k < 2)
        k = 2; // only a placement outside 1 to 4 could give fewer strands
    Piste piste;
    piste.Face = e.Face;
    Traceur t(piste);
    int16_t largeur = 0;
    bool dansLimites = TenterArrondiI16(E, largeur);
    piste.Largeur = largeur;
    // k strands span TX with k − 1 gaps; x(i) is strand i's position, rounded.
    const double P = TX / (k - 1);
    const double Ty = ArrondiPair(TY);
    auto x = [&](int i) { return ArrondiPair((i - 1) * P); };
    switch (p) {
    // Starts and ends at mid-height M, half of TY in whole units; for example, k = 4 lays (x1,M),
    // (x1,Ty), (x2,Ty), (x2,0), (x3,0), (x3,Ty), (x4,Ty), (x4,M).
    case 3: {
        const int64_t M = DivEntiere(ArrondiI32(TY), 2);
        for (int i = 1; i <= k; ++i) {
            if (i == 1)
                t.Noeud(x(1), double(M));
            else
                t.Noeud(x(i), i % 2 == 0 ? Ty : 0);
            if (i == k)
                t.Noeud(x(k), double(M));
            else
                t.Noeud(x(i), i % 2 == 0 ? 0 : Ty);
        }
        break;
    }
    case 4: {
        // The inner strands rise only to TY − P, leaving a band of one pitch under the return
        // along the top edge.
        const double Yh = ArrondiPair(TY - P);
        t.Noeud(0, 0);
        for (int i = 2; i <= k - 1; ++i) {
            if (i % 2 == 0) {
                t.Noeud(x(i), 0);
                t.Noeud(x(i), Yh);
            } else {
                t.Noeud(x(i), Yh);
                t.Noeud(x(i), 0);
            }
        }
        t.Noeud(ArrondiPair(TX), 0);
        t.Noeud(ArrondiPair(TX), Ty);
        t.Noeud(0, Ty);
        // The return stops at P, or at half of TY when that is lower, leaving a gap above the
        // start at (0,0).
        t.Noeud(0, TY * 0.5 > P ? ArrondiPair(P) : ArrondiPair(TY * 0.5));
        break;
    }
    default:
        // A plain zigzag from (0,0): an odd k (placement 1) ends at the top, opposite the start,
        // and an even k (placement 2) ends on the start's side.
        for (int i = 1; i <= k; ++i) {
            if (i % 2 == 1) {
                t.Noeud(x(i), 0);
                t.Noeud(x(i), Ty);
            } else {
                t.Noeud(x(i), Ty);
                t.Noeud(x(i), 0);
            }
        }
        break;
    }
    // The track is refused when its width or any node does not fit 16 bits.
    if (!dansLimites || t.HorsLimites()) {
        Ajouter(pb, QStringLiteral("TX"), m.TropGrand);
        return r;
    }
    r.Pistes.push_back(std::move(piste));
    return r;
}

// ---------------------------------------------------------------------------------------
// Macro 3: capacitor plates

ResultatMacro GenererCondensateur(const EntreeCondensateur& e, const MessagesMacro& m)
{
    ResultatMacro r;
    QString& pb = r.Problemes;
    // The thickness is 1.6 unless choice 2 (0.8) or choice 3 (the typed value) is made.
    double E = 1.6;
    if (e.Epaisseur == 2)
        E = 0.8;
    else if (e.Epaisseur == 3) {
        E = e.EpaisseurAutre;
        if (!(E > 0))
            Ajouter(pb, QStringLiteral("E"), m.Negatif);
    }
    // The permittivity is 5 unless choice 2 (2.1) or choice 3 (the typed value) is made.
    double P = 5;
    if (e.Permittivite == 2)
        P = 2.1;
    else if (e.Permittivite == 3) {
        P = e.PermittiviteAutre;
        if (!(P > 0))
            Ajouter(pb, QStringLiteral("P"), m.Negatif);
    }
    const double C = e.C;
    if (!(C > 0))
        Ajouter(pb, QStringLiteral("C"), m.Negatif);
    double X = 0, Rapport = 0;
    if (e.LargeurDonnee) {
        X = e.X;
        if (!(X > 0))
            Ajouter(pb, QStringLiteral("X"), m.Negatif);
    } else {
        Rapport = e.RapportXY;
        if (!(Rapport > 0))
            Ajouter(pb, QStringLiteral("X/Y"), m.Negatif);
    }
    // Typed lengths in mils become millimetres; the preset thicknesses and the ratio are used as
    // they are.
    if (!e.UniteMM) {
        if (e.Epaisseur == 3)
            E *= MMParMil;
        X *= MMParMil;
    }
    if (!pb.isEmpty())
        return r;

    // S·10⁶ is the plate area X·Y in square millimetres, as Y = S·10⁶ / X shows below; the limit
    // 0.0625 is 250 mm by 250 mm.
    const double S = E * C / (P * 8846.4);
    if (S > 0.0625)
        Ajouter(pb, QStringLiteral("C"), m.TropGrand);
    if (!pb.isEmpty())
        return r;

    double Y = 0;
    if (e.LargeurDonnee) {
        Y = S * 1000000 / X;
        X *= MilParMM;
        Y *= MilParMM;
        // A typed width beyond the board's range would give coordinates beyond 16 bits.
        if (X > 10000)
            Ajouter(pb, QStringLiteral("X"), m.TropGrand);
        if (Y > 10000)
            Ajouter(pb, QStringLiteral("C"), m.TropGrand);
    } else {
        // X·Y = S·10⁶ and X / Y = Rapport; for example, S = 0.0001 and Rapport = 4 give X = 20 mm
        // and Y = 5 mm.
        X = std::sqrt(Rapport * S) * 1000;
        Y = X / Rapport;
        X *= MilParMM;
        Y *= MilParMM;
        if (X > 10000)
            Ajouter(pb, QStringLiteral("C"), m.TropGrand);
        if (Y > 10000)
            Ajouter(pb, QStringLiteral("C"), m.TropGrand);
    }
    // When X is more than five times Y, the plate is drawn in the swapped frame and each node is
    // exchanged back, so the strokes run along the longer side.
    const bool transpose = Y * 5 < X;
    if (transpose)
        std::swap(X, Y);
    if (!pb.isEmpty())
        return r;

    // The stroke is about a tenth of X wide, so 11 strokes at pitch (X − W)/10 overlap and fill
    // the plate; for example, X = 1000 gives W = 101 at a pitch of 89.9.
    const int32_t W = int32_t(DivEntiere(ArrondiI32(X), 10) + 1);
    Piste plaque;
    plaque.Largeur = int16_t(W);
    Traceur t(plaque);
    // Centre lines are inset by half a stroke, so the stroke edges land on the plate edges.
    const double a = (X - W) * 0.5, h = (Y - W) * 0.5;
    auto noeud = [&](double x, double y) {
        if (transpose)
            t.Noeud(y, x);
        else
            t.Noeud(x, y);
    };
    // The path first runs along the bottom edge from (a, −h) to (−a, −h), zigzags across, and ends
    // along the top edge back to (−a, h).
    noeud(a, -h);
    for (int i = 1; i <= 11; ++i) {
        const double xi = ((i - 1) * 0.1 - 0.5) * (X - W);
        if (i % 2 == 1) {
            noeud(xi, -h);
            noeud(xi, h);
        } else {
            noeud(xi, h);
            noeud(xi, -h);
        }
    }
    noeud(-a, h);
    // Only a node that does not fit 16 bits refuses the plates.
    if (t.HorsLimites()) {
        Ajouter(pb, QStringLiteral("X"), m.TropGrand);
        return r;
    }
    // Both plates take the same shape; the copy is made before the faces are set, and each gets
    // its own face.
    Piste dessous = plaque.CreerCopie();
    plaque.Face = 1;
    dessous.Face = 2;
    r.Pistes.push_back(std::move(plaque));
    r.Pistes.push_back(std::move(dessous));
    return r;
}
