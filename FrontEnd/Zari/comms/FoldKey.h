// The fold's key of a waiting quote (its connection's address, then its routing key) hashed and
// compared by machine words: every arriving quote looks its key up, and the keys are short.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace tvl::comms {

namespace detail {
inline std::uint64_t Word(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}
} // namespace detail

// Every byte of the key in 8-byte words (the last one overlapping its predecessor), each mixed
// in by a multiply.
struct FoldKeyHash {
    std::size_t operator()(const std::string& key) const noexcept {
        const char* p = key.data();
        const std::size_t n = key.size();
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
        auto mix = [&h](std::uint64_t w) {
            h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
            h ^= h >> 31;
        };
        if (n < 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, p, n);
            mix(w);
            return h;
        }
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8)
            mix(detail::Word(p + i));
        if (i < n)
            mix(detail::Word(p + n - 8));
        return h;
    }
};

// Equal keys by their words, without a call to the library's compare.
struct FoldKeyEqual {
    bool operator()(const std::string& a, const std::string& b) const noexcept {
        const std::size_t n = a.size();
        if (n != b.size())
            return false;
        if (n < 8)
            return std::memcmp(a.data(), b.data(), n) == 0;
        const char* p = a.data();
        const char* q = b.data();
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8)
            if (detail::Word(p + i) != detail::Word(q + i))
                return false;
        return i == n || detail::Word(p + n - 8) == detail::Word(q + n - 8);
    }
};

} // namespace tvl::comms
