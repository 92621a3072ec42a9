// long double arithmetic as the x87 does it: a 64-bit significand, each
// result rounded once to nearest, ties to even. That is long double itself on
// x86; where long double is IEEE binary128 (113 bits: WebAssembly, AArch64
// Linux) each result is rounded from there to 64 bits, and a result that the
// first rounding left exactly halfway between two 64-bit neighbours goes the
// way the exact result lies, so every text the weights show is the desktop's.
#pragma once

#include <cfloat>
#include <cmath>

namespace plenora::extended {

#if LDBL_MANT_DIG == 64

inline long double rounded(long double v)
{
    return v;
}
inline long double add(long double a, long double b)
{
    return a + b;
}
inline long double multiply(long double a, long double b)
{
    return a * b;
}
inline long double divide(long double a, long double b)
{
    return a / b;
}

#elif LDBL_MANT_DIG == 113

namespace detail {

// The x87's smallest normal exponent; below it the significand loses bits.
constexpr int MinExponent = -16382;

// The power of two of a 64-bit significand's last place for v.
inline int lastPlace(long double v)
{
    const int e = std::ilogb(v);
    return (e < MinExponent ? MinExponent : e) - 63;
}

// v rounded to 64 bits; `beyond` is the sign of what the exact value lies
// beyond v (0: v is exact), which decides a tie that v's own rounding made.
inline long double rounded(long double v, int beyond)
{
    if (v == 0 || !std::isfinite(v))
        return v;
    const int place = lastPlace(v);
    const long double scaled = std::scalbn(v, -place); // exact: at most 113 bits
    const long double low = std::floor(scaled);
    long double whole;
    if (scaled - low == 0.5L && beyond != 0)
        whole = beyond > 0 ? low + 1 : low;
    else
        whole = std::nearbyint(scaled);
    return std::scalbn(whole, place);
}

inline int signOf(long double v)
{
    return (v > 0) - (v < 0);
}

} // namespace detail

inline long double rounded(long double v)
{
    return detail::rounded(v, 0);
}

// Whether v lies exactly halfway between two 64-bit values.
inline bool halfway(long double v)
{
    if (v == 0 || !std::isfinite(v))
        return false;
    const long double scaled = std::scalbn(v, -detail::lastPlace(v));
    return scaled - std::floor(scaled) == 0.5L;
}

// v rounded to 64 bits, the exact value lying beyond v by the sign of beyond.
inline long double roundedBeyond(long double v, int beyond)
{
    return detail::rounded(v, beyond);
}

// Each on operands that are 64-bit values already. The binary128 result is
// correctly rounded, so a tie at 64 bits is the only place its rounding can
// differ from one rounding of the exact result: the exact remainder decides.
inline long double add(long double a, long double b)
{
    const long double s = a + b;
    const long double bv = s - a; // two-sum: s + err is exactly a + b
    const long double err = (a - (s - bv)) + (b - bv);
    return detail::rounded(s, detail::signOf(err));
}

inline long double multiply(long double a, long double b)
{
    const long double p = a * b;
    return detail::rounded(p, detail::signOf(std::fma(a, b, -p)));
}

inline long double divide(long double a, long double b)
{
    const long double q = a / b;
    // a - q*b is exact, and b times how far the exact quotient lies beyond q.
    return detail::rounded(q, detail::signOf(std::fma(-q, b, a)) * detail::signOf(b));
}

#else
#error "long double is neither the x87 format nor binary128"
#endif

} // namespace plenora::extended
