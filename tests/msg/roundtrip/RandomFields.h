// Random field values within each field's kind and write rule, from a seeded generator, so a failing
// round trip is reproduced by its seed: texts without '~' or control characters, exact doubles.
#pragma once
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "msg/base/MessageCodec.h"

namespace tvlrt {

using Rng = std::mt19937;

inline std::uint32_t Pick(Rng& rng, std::uint32_t n) { return static_cast<std::uint32_t>(rng() % n); }

// 1 to 16 printable characters (space included, '~' never), now and then a two-byte UTF-8 letter.
inline std::string RandomText(Rng& rng) {
    std::string s;
    std::uint32_t len = 1 + Pick(rng, 16);
    while (s.size() < len) {
        if (Pick(rng, 12) == 0) {
            s += "\xC3\xA9";
            continue;
        }
        char c = static_cast<char>(0x20 + Pick(rng, 0x7F - 0x20));
        s += c == '~' ? '-' : c;
    }
    return s;
}

inline char RandomChar(Rng& rng) {
    char c = static_cast<char>(0x20 + Pick(rng, 0x7F - 0x20));
    return c == '~' ? '!' : c;
}

inline long long RandomInteger(Rng& rng, long long lo, long long hi) {
    switch (Pick(rng, 4)) {
    case 0: { // edges
        const long long edges[] = {0, 1, -1, lo, hi, lo + 1, hi - 1};
        long long v = edges[Pick(rng, 7)];
        return v < lo ? lo : (v > hi ? hi : v);
    }
    case 1: return static_cast<long long>(Pick(rng, 1000)); // small
    default: {
        std::uniform_int_distribution<long long> d(lo, hi);
        return d(rng);
    }
    }
}

// A value the text form carries exactly: up to eight significant digits and at most four decimals,
// so "%.10lg" (and the other formats) of it plus 1e-15 reads back as the same double.
// The added 1e-15 shows in "%.15lg" below 1 and in "%.12lg" below 0.001: the system writes such values
// shifted, so fewer decimals are drawn there.
inline double RandomDouble(Rng& rng, bool nonNegative, const tvl::msg::DoubleFormat& f) {
    static const double kScale[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    std::uint32_t decimals = 5;
    if (f.offset && !f.fixed)
        decimals = f.digits >= 15 ? 1 : (f.digits >= 12 ? 3 : 5);
    long long m = Pick(rng, 3) == 0 ? Pick(rng, 100) : Pick(rng, 100000000);
    double v = static_cast<double>(m) / kScale[Pick(rng, decimals)];
    if (!nonNegative && Pick(rng, 4) == 0)
        v = -v;
    // "%.15lg" of -1 + 1e-15 is "-0.999999999999999": keep such values clear of magnitude 1.
    if (f.offset && !f.fixed && f.digits >= 15 && v != 0.0 && v > -2.0 && v < 2.0)
        v += v < 0.0 ? -2.0 : 2.0;
    return v;
}

// Whether the encoder writes a number under the field's rule.
template <class T, class V>
bool Written(const tvl::msg::FieldDef<T>& d, V v, V tableDefault) {
    using tvl::msg::WriteRule;
    switch (d.write) {
    case WriteRule::Always: return true;
    case WriteRule::NonNegative: return v >= 0;
    case WriteRule::Positive: return v > 0;
    case WriteRule::NonZero: return v != 0;
    case WriteRule::NotDefault: break;
    }
    return v != tableDefault;
}

// A value the encoder leaves out reads back as the member's starting value (an entitlement of 127
// is written whenever not 0, so 0 cannot travel): such a draw takes the starting value instead.
template <class T, class V>
void Settle(const tvl::msg::FieldDef<T>& d, V& v, V tableDefault, V start) {
    if (!Written(d, v, tableDefault))
        v = start;
}

// Random values in every plain field of the table; hooks and lists keep what they have. A field
// written only when not negative gets a value it can carry; now and then a field keeps its start.
template <class T>
void FillRandom(T& obj, Rng& rng) {
    using tvl::msg::Kind;
    using tvl::msg::WriteRule;
    const T start;
    for (const auto& d : T::Fields().fields()) {
        const bool nonNeg = d.write == WriteRule::NonNegative;
        const bool keep = Pick(rng, 8) == 0;
        char buf[16];
        switch (d.kind) {
        case Kind::Text:
            obj.*d.text = keep ? start.*d.text : RandomText(rng);
            if ((obj.*d.text).empty() || (d.write != tvl::msg::WriteRule::Always && obj.*d.text == d.defText))
                obj.*d.text = start.*d.text;
            break;
        case Kind::Time:
            std::snprintf(buf, sizeof buf, "%02u%02u%02u", Pick(rng, 24), Pick(rng, 60), Pick(rng, 60));
            obj.*d.text = keep ? start.*d.text : std::string(buf);
            break;
        case Kind::Date:
            std::snprintf(buf, sizeof buf, "%04u%02u%02u", 1990 + Pick(rng, 60), 1 + Pick(rng, 12), 1 + Pick(rng, 28));
            obj.*d.text = keep ? start.*d.text : std::string(buf);
            break;
        case Kind::Int:
            obj.*d.i32 = keep ? start.*d.i32
                              : static_cast<int>(RandomInteger(rng, nonNeg ? 0 : std::numeric_limits<int>::min(),
                                                               std::numeric_limits<int>::max()));
            Settle(d, obj.*d.i32, static_cast<int>(d.defInt), start.*d.i32);
            break;
        case Kind::UInt:
            obj.*d.u32 = keep ? start.*d.u32
                              : static_cast<std::uint32_t>(RandomInteger(rng, 0, std::numeric_limits<std::uint32_t>::max()));
            Settle(d, obj.*d.u32, static_cast<std::uint32_t>(d.defInt), start.*d.u32);
            break;
        case Kind::Int64:
            obj.*d.i64 = keep ? start.*d.i64
                              : RandomInteger(rng, nonNeg ? 0 : std::numeric_limits<long long>::min(),
                                              std::numeric_limits<long long>::max());
            Settle(d, obj.*d.i64, static_cast<std::int64_t>(d.defInt), start.*d.i64);
            break;
        case Kind::Char:
            obj.*d.ch = keep ? start.*d.ch : RandomChar(rng);
            if (obj.*d.ch == 0 || (d.write != tvl::msg::WriteRule::Always && obj.*d.ch == static_cast<char>(d.defInt)))
                obj.*d.ch = start.*d.ch;
            break;
        case Kind::Flag:
            obj.*d.flag = keep ? start.*d.flag : Pick(rng, 2) == 1;
            if (d.write != tvl::msg::WriteRule::Always && obj.*d.flag == (d.defInt != 0))
                obj.*d.flag = start.*d.flag;
            break;
        case Kind::Double:
            obj.*d.dbl = keep ? start.*d.dbl : RandomDouble(rng, nonNeg, d.dfmt);
            Settle(d, obj.*d.dbl, d.defDouble, start.*d.dbl);
            break;
        case Kind::Hook:
        case Kind::List: break;
        }
    }
}

} // namespace tvlrt
