#pragma once
// The program's two numeric rules, in one place so every subsystem rounds and divides alike:
//  - a computed value becomes an integer by rounding to the nearest, an exact half going to
//    the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2);
//  - the integer division truncates toward zero (7 \ 2 = 3, -7 \ 2 = -3); when its operands
//    are not whole numbers they are first rounded by the rule above.
// The rounding does not depend on the floating-point environment's rounding mode.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

// Rounds to the nearest whole number, halves to even. NaN and infinities pass unchanged.
inline double ArrondiPair(double x)
{
    if (!std::isfinite(x))
        return x;
    const double bas = std::floor(x);
    const double reste = x - bas; // exact for every double
    if (reste < 0.5)
        return bas;
    if (reste > 0.5)
        return bas + 1.0;
    return std::fmod(bas, 2.0) == 0.0 ? bas : bas + 1.0;
}

namespace arrondi_detail {
template <class T>
inline bool Vers(double x, T& out)
{
    const double r = ArrondiPair(x);
    if (!(r >= double(std::numeric_limits<T>::min()) && r <= double(std::numeric_limits<T>::max())))
        return false; // also NaN
    out = T(r);
    return true;
}
template <class T>
inline T Sature(double x)
{
    if (std::isnan(x))
        return 0;
    const double r = ArrondiPair(x);
    if (r <= double(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (r >= double(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return T(r);
}
} // namespace arrondi_detail

// Rounded to a 16- or 32-bit integer; a value beyond the type's range gives the nearest
// limit (never a wrapped value), NaN gives 0. Use the Tenter... forms where a result out of
// range must be refused instead.
inline int16_t ArrondiI16(double x) { return arrondi_detail::Sature<int16_t>(x); }
inline int32_t ArrondiI32(double x) { return arrondi_detail::Sature<int32_t>(x); }

// Rounded into out when the rounded value fits the type; otherwise false and out unchanged.
inline bool TenterArrondiI16(double x, int16_t& out) { return arrondi_detail::Vers(x, out); }
inline bool TenterArrondiI32(double x, int32_t& out) { return arrondi_detail::Vers(x, out); }

// Integer division truncating toward zero, computed in 64 bits so that no 16- or 32-bit
// operands overflow. A zero divisor gives 0 (callers check their divisors; this keeps a
// missed check from crashing).
template <std::integral A, std::integral B>
constexpr int64_t DivEntiere(A a, B b)
{
    const int64_t n = int64_t(a), d = int64_t(b);
    if (d == 0)
        return 0;
    if (d == -1 && n == std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::max();
    return n / d;
}

// The same division on real operands: each is first rounded to a whole number (halves to
// even), as the integer division does with fractional operands. Operands beyond the 64-bit
// range saturate.
inline int64_t DivEntiere(double a, double b)
{
    auto entier = [](double x) -> int64_t {
        if (std::isnan(x))
            return 0;
        const double r = ArrondiPair(x);
        if (r <= -9.2233720368547758e18)
            return std::numeric_limits<int64_t>::min();
        if (r >= 9.2233720368547758e18)
            return std::numeric_limits<int64_t>::max();
        return int64_t(r);
    };
    const int64_t ea = entier(a), eb = entier(b);
    if (eb == 0)
        return 0;
    if (ea == std::numeric_limits<int64_t>::min() && eb == -1)
        return std::numeric_limits<int64_t>::max();
    return ea / eb;
}
