// A hash and an equality for short text keys (symbols, routing keys) read by machine words instead
// of byte by byte through the library's calls: the hot tables look such a key up per message.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tvl {

namespace detail {

inline std::uint64_t LoadWord(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

inline std::uint32_t LoadHalf(const char* p) {
    std::uint32_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Every byte of a text under 8 bytes in one word: two overlapping halves from 4 bytes, else the
// first, middle and last bytes (all of them, for 1 to 3).
inline std::uint64_t ShortWord(const char* p, std::size_t n) {
    if (n >= 4)
        return LoadHalf(p) | static_cast<std::uint64_t>(LoadHalf(p + n - 4)) << 32;
    if (n == 0)
        return 0;
    return static_cast<unsigned char>(p[0]) | static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 |
           static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16;
}

} // namespace detail

// Every byte of the key in 8-byte words (the last overlapping its predecessor), each mixed in by a
// multiply, the length first. Transparent: a table of strings is searched with a string_view.
struct WordHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
        const char* p = key.data();
        const std::size_t n = key.size();
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
        auto mix = [&h](std::uint64_t w) {
            h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
            h ^= h >> 31;
        };
        if (n < 8) {
            mix(detail::ShortWord(p, n));
            return h;
        }
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8)
            mix(detail::LoadWord(p + i));
        if (i < n)
            mix(detail::LoadWord(p + n - 8));
        return h;
    }
};

// Equal keys by their words, without a call to the library's compare. Transparent as WordHash.
struct WordEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept {
        const std::size_t n = a.size();
        if (n != b.size())
            return false;
        const char* p = a.data();
        const char* q = b.data();
        if (n < 8)
            return n < 4 ? detail::ShortWord(p, n) == detail::ShortWord(q, n)
                         : detail::LoadHalf(p) == detail::LoadHalf(q) && detail::LoadHalf(p + n - 4) == detail::LoadHalf(q + n - 4);
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8)
            if (detail::LoadWord(p + i) != detail::LoadWord(q + i))
                return false;
        return i == n || detail::LoadWord(p + n - 8) == detail::LoadWord(q + n - 8);
    }
};

} // namespace tvl
