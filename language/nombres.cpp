/*
 * Formats doubles in a fixed general-number form with its own rounding, and converts between that
 * file form and the decimal mark shown to the user. FormeGenerale takes the significant digits
 * from std::to_chars in scientific form, which rounds an exact tie to even. DemiExactAuDessus then
 * finds such a tie so that it is rounded up instead, and the digits are finally laid out in fixed
 * or exponent form. The mark functions swap "." and "," by the locale.
 */
#include "language/nombres.h"

#include "language/conversions.h"

#include <QLocale>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// True when v (finite, > 0) is exactly (R + 1/2) x 10^k, the one case in which to_chars
// (round half to even) and our rule (half away from zero) may differ.
bool DemiExactAuDessus(double v, uint64_t R, int k)
{
    // Splits the double into its mantissa and power of two; a subnormal (exponent bits 0) has q =
    // -1074 and no implicit bit. Trailing zero bits are then moved into q so that m is odd.
    // Example: 2.5 gives m = 5, q = -1.
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const int be = int((bits >> 52) & 0x7FF);
    uint64_t m = bits & ((uint64_t(1) << 52) - 1);
    int q = -1074;
    if (be != 0) {
        m |= uint64_t(1) << 52;
        q = be - 1075;
    }
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    q += zeros;
    // v = m 2^q with m odd. 2v = (2R + 1) 10^k: both sides odd times a power of two, so the
    // powers of two match (q + 1 = k) and m 5^-k = 2R + 1, or m = (2R + 1) 5^k.
    if (q + 1 != k)
        return false;
    // The fives go onto a when k is negative and onto b otherwise; the multiplied side only grows,
    // so once it passes the other side the two can never be equal. Example: 2.5 at one digit:
    // to_chars gives "2e+00", so R = 2 and k = 0; q + 1 = 0, a = b = 5, and the result becomes
    // "3".
    unsigned __int128 a = m, b = (unsigned __int128)(2 * R + 1);
    for (int i = 0; i < std::abs(k); ++i) {
        (k < 0 ? a : b) *= 5;
        if ((k < 0 ? a : b) > (k < 0 ? b : a))
            return false;
    }
    return a == b;
}

// Copies without the terminating NUL and returns the end, so the caller gets the length from it.
char* Copier(char* o, const char* s)
{
    while (*s)
        *o++ = *s++;
    return o;
}

} // namespace

int FormeGenerale(char* Sortie, double Valeur, int Chiffres)
{
    const int P = std::clamp(Chiffres, 1, 17);
    char* o = Sortie;
    if (std::isnan(Valeur))
        return int(Copier(o, "nan") - Sortie);
    if (Valeur == 0) {
        *o++ = '0';
        return 1;
    }
    if (Valeur < 0) {
        *o++ = '-';
        Valeur = -Valeur;
    }
    if (std::isinf(Valeur))
        return int(Copier(o, "inf") - Sortie);

    // P significant digits by to_chars (locale-free), then the exact half fixed.
    char sci[40];
    // At most 17 digits, so R stays below 10^17 and fits in 64 bits, as does 2R + 1.
    const auto r = std::to_chars(sci, sci + sizeof sci, Valeur, std::chars_format::scientific, P - 1);
    char chiffres[20];
    int nd = 0;
    const char* p = sci;
    uint64_t R = 0;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') {
            chiffres[nd++] = *p;
            R = R * 10 + uint64_t(*p - '0');
        }
    int e = 0;
    bool eNeg = false;
    // Starts past the 'e'; the sign and the digits of the exponent follow.
    for (++p; p < r.ptr; ++p) {
        if (*p == '-')
            eNeg = true;
        else if (*p >= '0' && *p <= '9')
            e = e * 10 + (*p - '0');
    }
    if (eNeg)
        e = -e;
    // k = e - (P - 1), so that R x 10^k is the rounded value. If the increment reaches 10^P, the
    // digits shift one place and the exponent rises.
    if (DemiExactAuDessus(Valeur, R, e - (P - 1))) {
        ++R;
        uint64_t dix = 1;
        for (int i = 0; i < P; ++i)
            dix *= 10;
        if (R == dix) {
            R /= 10;
            ++e;
        }
        for (int i = P - 1; i >= 0; --i, R /= 10)
            chiffres[i] = char('0' + R % 10);
        nd = P;
    }
    // Trailing zeros go, keeping at least one digit.
    while (nd > 1 && chiffres[nd - 1] == '0')
        --nd;

    // Example: 1234567 at 3 digits gives "1.23e+06"; the exponent has two digits, and three from
    // 100.
    if (e < -4 || e >= P) {
        *o++ = chiffres[0];
        if (nd > 1) {
            *o++ = '.';
            for (int i = 1; i < nd; ++i)
                *o++ = chiffres[i];
        }
        *o++ = 'e';
        *o++ = e < 0 ? '-' : '+';
        const int a = std::abs(e);
        if (a >= 100)
            *o++ = char('0' + a / 100);
        *o++ = char('0' + a / 10 % 10);
        *o++ = char('0' + a % 10);
    } else if (e >= 0) {
        // Example: 1200 at 2 digits has digits "12" and e = 3, padded to "1200".
        for (int i = 0; i <= e; ++i)
            *o++ = i < nd ? chiffres[i] : '0';
        if (nd > e + 1) {
            *o++ = '.';
            for (int i = e + 1; i < nd; ++i)
                *o++ = chiffres[i];
        }
    } else {
        *o++ = '0';
        *o++ = '.';
        // Example: 0.00123 has e = -3: "0.", two zeros, then "123".
        for (int i = 0; i < -e - 1; ++i)
            *o++ = '0';
        for (int i = 0; i < nd; ++i)
            *o++ = chiffres[i];
    }
    return int(o - Sortie);
}

QString NombreGeneral(double Valeur, int Chiffres)
{
    char b[FormeGeneraleMax];
    return QString::fromLatin1(b, FormeGenerale(b, Valeur, Chiffres));
}

QChar MarqueDecimale()
{
    // A comma only when the locale's mark is exactly ","; any other mark shows ".".
    return QLocale().decimalPoint() == QLatin1String(",") ? QLatin1Char(',') : QLatin1Char('.');
}

QString AvecMarqueDecimale(const QString& FormeFichier)
{
    const QChar marque = MarqueDecimale();
    if (marque == QLatin1Char('.'))
        return FormeFichier;
    QString t = FormeFichier;
    t.replace(QLatin1Char('.'), marque);
    return t;
}

QString AvecPointDecimal(const QString& Texte)
{
    const QChar marque = MarqueDecimale();
    if (marque == QLatin1Char('.'))
        return Texte;
    QString t = Texte;
    t.replace(marque, QLatin1Char('.'));
    return t;
}

double ValNombreAffiche(const QString& Texte) { return ValNombre(AvecPointDecimal(Texte)); }
