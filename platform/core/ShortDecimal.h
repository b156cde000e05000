// The "%.<precision>g" text of a usual price (up to six decimals) in one step, inline for the
// encoders' entry writers, and the tables the "%g" fast paths of Numbers.cpp share with it.
#pragma once
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tvl::shortg {

// Powers of ten, exact as doubles and as integers, for the "%g" fast paths.
inline constexpr double kPow10[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                    1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
inline constexpr long long kIntPow10[] = {
    1LL,           10LL,           100LL,           1000LL,           10000LL,           100000LL,
    1000000LL,     10000000LL,     100000000LL,     1000000000LL,     10000000000LL,     100000000000LL,
    1000000000000LL, 10000000000000LL, 100000000000000LL, 1000000000000000LL};

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// "%.<precision>g" of a finite, non-zero value that is a short decimal: a = |v| lies within a tiny
// relative distance of m / 10^k for some k <= kShortMaxScale and an integer m of d <= precision digits.
// Then printf's bytes are m's digits with the point k from the end, trailing zeros dropped.
//
// Why, for precision N <= 15, u = 2^-53 and exact real arithmetic unless said otherwise: r = fl(a*10^k)
// (10^k is exact) differs from a*10^k by at most u*r. m = floor(r + 0.5) (exact: r < 10^N < 2^50) and
// r - m is exact (Sterbenz: m >= 1 and |r - m| <= 1/2 put r within [m/2, 2m]). The test accepts
// |r - m| <= fl(m * T), with T = fl(2.5 * 10^(-2-N)) up to N = 14 and 2.5e-16 at 15, so
//     |a*10^k - m| <= m*T*(1+u) + u*r <= m*(T + 1.2e-16) < 0.5 * 10^-N * m,
// call that bound h (the last step holds as T + 1.2e-16 < 5 * 10^(-1-N): T is a twentieth of
// 5 * 10^(-1-N) up to N = 14 and half of it at 15). If a*10^k >= 10^(d-1), it has d digits before
// the point (h < 1 keeps it below m + 1 <= 10^d) and rounds at N significant digits to a multiple
// of 10^(d-N) <= 1, of which m is the unique nearest (h < 0.5 * 10^(d-N) as m < 10^d). Otherwise
// m = 10^(d-1) (h < 1 and m is an integer of d digits), a*10^k has d-1 digits, steps of
// 10^(d-1-N), and again rounds to m (h is below half of 10^(d-1-N) = 10^-N * m): no tie is ever
// near, so the rounding mode's tie rule never applies.
// Dividing by 10^k: the exact a rounds at N digits to m / 10^k, whose "e" exponent is X = d-1-k. When
// -4 <= X < N ("%g"'s plain form), printf writes N-1-X = k + (N-d) digits after the point, that is
// m's digits with the point k from the end and N-d more zeros, and drops the trailing zeros and a
// bare point. At N = 16 the rounding error u*r alone can reach h's bound, so 16 and 17 never come here.
inline constexpr int kShortMaxScale = 6;

inline constexpr double kShortTolerance[] = {2.5e-2,  2.5e-3,  2.5e-4,  2.5e-5,  2.5e-6,  2.5e-7,
                                             2.5e-8,  2.5e-9,  2.5e-10, 2.5e-11, 2.5e-12, 2.5e-13,
                                             2.5e-14, 2.5e-15, 2.5e-16, 2.5e-16};

// The same short form tried at k = kShortMaxScale alone, the usual price's case (up to six decimals
// and at most `precision` digits in all), in one step: the proof above holds for each k by itself,
// so when this k passes, m / 10^6 with its trailing zeros dropped is printf's text. Null (nothing
// written) when it does not pass or m has fewer than three digits (an exponent near -4): the loop
// over every k decides then. Also null for zero, infinities and NaN, for which the comparisons fail.
// Inline, so that a caller with a constant precision (a field table's entry) folds its look-ups.
[[gnu::always_inline]] inline char* WriteShortG6(char* out, double v, int precision) {
    static_assert(kShortMaxScale == 6);
    const double r = std::fabs(v) * 1e6;
    if (!(r < kPow10[precision]))
        return nullptr;
    // r < 10^15: the signed conversions, which take one instruction each way (the unsigned ones a
    // test and a branch more).
    const auto m = static_cast<std::uint64_t>(static_cast<std::int64_t>(r + 0.5));
    const auto md = static_cast<double>(static_cast<std::int64_t>(m));
    if (!(std::fabs(r - md) <= md * kShortTolerance[precision]) ||
        m >= static_cast<std::uint64_t>(kIntPow10[precision]) || m < 100)
        return nullptr;
    const std::uint64_t whole = m / 1000000u;
    const auto frac = static_cast<std::uint32_t>(m % 1000000u);
    char* p = out;
    *p = '-';
    p += std::signbit(v) ? 1 : 0;
    if (whole < 10000u) {
        // Most prices' whole part: one or two digit pairs, the first perhaps a single digit.
        const auto w = static_cast<std::uint32_t>(whole);
        const std::uint32_t hi = w / 100u, lo = w % 100u;
        const std::uint32_t lead = hi != 0 ? hi : lo;  // the first pair written
        const bool single = lead < 10u;
        std::memcpy(p, kDigitPairs + 2 * lead + (single ? 1 : 0), 2);
        p += single ? 1 : 2;
        if (hi != 0) {
            std::memcpy(p, kDigitPairs + 2 * lo, 2);
            p += 2;
        }
    } else {
        p = whole <= 0xFFFFFFFFu ? std::to_chars(p, p + 16, static_cast<std::uint32_t>(whole)).ptr
                                 : std::to_chars(p, p + 16, whole).ptr;
    }
    if (frac == 0)
        return p;
    // The six decimals as one word, the first lowest; the trailing zeros are the high bytes equal
    // to '0'. Stored whole (the caller's 32 bytes have room), and the point behind the last other.
    auto pair = [](std::uint32_t d) {
        std::uint16_t w;
        std::memcpy(&w, kDigitPairs + 2 * d, 2);
        return static_cast<std::uint64_t>(w);
    };
    const std::uint64_t digits = pair(frac / 10000u) | pair(frac / 100u % 100u) << 16 | pair(frac % 100u) << 32;
    const std::uint64_t nonZero = digits ^ 0x303030303030ull;  // frac != 0: some byte differs
    const int trailingZeros = (std::countl_zero(nonZero) - 16) / 8;
    *p = '.';
    std::memcpy(p + 1, &digits, 8);
    return p + 1 + (6 - trailingZeros);
}

} // namespace tvl::shortg
