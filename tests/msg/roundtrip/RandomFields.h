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
    return v;
}

// Random values in every plain field of the table; hooks and lists keep what they have. A field
// written only when not negative gets a value it can carry.
template <class T>
void FillRandom(T& obj, Rng& rng) {
    using tvl::msg::Kind;
    using tvl::msg::WriteRule;
    for (const auto& d : T::Fields().fields()) {
        const bool nonNeg = d.write == WriteRule::NonNegative;
        char buf[16];
        switch (d.kind) {
        case Kind::Text: obj.*d.text = RandomText(rng); break;
        case Kind::Time:
            std::snprintf(buf, sizeof buf, "%02u%02u%02u", Pick(rng, 24), Pick(rng, 60), Pick(rng, 60));
            obj.*d.text = buf;
            break;
        case Kind::Date:
            std::snprintf(buf, sizeof buf, "%04u%02u%02u", 1990 + Pick(rng, 60), 1 + Pick(rng, 12), 1 + Pick(rng, 28));
            obj.*d.text = buf;
            break;
        case Kind::Int:
            obj.*d.i32 = static_cast<int>(RandomInteger(rng, nonNeg ? 0 : std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max()));
            break;
        case Kind::UInt:
            obj.*d.u32 = static_cast<std::uint32_t>(RandomInteger(rng, 0, std::numeric_limits<std::uint32_t>::max()));
            break;
        case Kind::Int64:
            obj.*d.i64 = RandomInteger(rng, nonNeg ? 0 : std::numeric_limits<long long>::min(),
                                       std::numeric_limits<long long>::max());
            break;
        case Kind::Char: obj.*d.ch = RandomChar(rng); break;
        case Kind::Flag: obj.*d.flag = Pick(rng, 2) == 1; break;
        case Kind::Double: obj.*d.dbl = RandomDouble(rng, nonNeg, d.dfmt); break;
        case Kind::Hook:
        case Kind::List: break;
        }
        // Now and then the default itself, which is left out of the frame and must read back too.
        if (Pick(rng, 8) == 0) {
            switch (d.kind) {
            case Kind::Text:
            case Kind::Time:
            case Kind::Date: obj.*d.text = d.defText; break;
            case Kind::Int: obj.*d.i32 = static_cast<int>(d.defInt); break;
            case Kind::UInt: obj.*d.u32 = static_cast<std::uint32_t>(d.defInt); break;
            case Kind::Int64: obj.*d.i64 = d.defInt; break;
            case Kind::Char: obj.*d.ch = static_cast<char>(d.defInt) != 0 ? static_cast<char>(d.defInt) : obj.*d.ch; break;
            case Kind::Flag: obj.*d.flag = d.defInt != 0; break;
            case Kind::Double: obj.*d.dbl = d.defDouble; break;
            case Kind::Hook:
            case Kind::List: break;
            }
        }
    }
}

} // namespace tvlrt
