// Small coders shared by the quote messages: digit-pair times and dates without text formatting,
// the packed tick and side bits, length-prefixed flag blocks and the split of a quote key.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "msg/base/ByteIO.h"

namespace tvl::msg::quote {

// n (at most 5) bytes, each printed as at least two decimal digits (as "%02d" would), without any formatter.
// Inline, as the other small decoders here: the compact quote calls them for every frame.
inline bool DecodeDigitPairs(ByteReader& r, int n, std::string& out) {
    if (n < 0 || n > 5)
        return false;
    std::string_view b = r.Bytes(static_cast<std::size_t>(n));
    if (!r.ok())
        return false;
    char buf[16];
    std::size_t len = 0;
    static constexpr char kPairs[201] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                        "8081828384858687888990919293949596979899";
    bool wide = false;
    for (unsigned char c : b)
        wide |= c >= 100;
    if (!wide) {
        // The usual case, two digits a byte: the length is 2n, known where the call stands, so
        // the copies below are fixed-size moves.
        for (int i = 0; i < n; ++i)
            std::memcpy(buf + 2 * i, kPairs + 2 * static_cast<unsigned char>(b[static_cast<std::size_t>(i)]), 2);
        len = 2 * static_cast<std::size_t>(n);
    } else {
        for (unsigned char c : b) {
            if (c >= 100) {
                buf[len++] = static_cast<char>('0' + c / 100);
                c = static_cast<unsigned char>(c % 100);
            }
            buf[len++] = kPairs[2 * c];
            buf[len++] = kPairs[2 * c + 1];
        }
    }
    // Written in place when the length matches (a reused message's last time), appended to an
    // emptied one (a cleared message): both spare the general replace.
    if (out.size() == len) {
        std::memcpy(out.data(), buf, len);
    } else {
        out.clear();
        out.append(buf, len);
    }
    return true;
}

// A length byte n, then n bytes of which the first min(n, cap) are kept in out (the rest of out
// untouched) and the others skipped. False when the n bytes are not all there.
inline bool DecodeFlagBlock(ByteReader& r, std::uint8_t* out, std::size_t cap) {
    std::uint8_t n = r.U8();
    std::string_view b = r.Bytes(n);
    if (!r.ok())
        return false;
    std::size_t keep = n < cap ? n : cap;
    for (std::size_t i = 0; i < keep; ++i)
        out[i] = static_cast<std::uint8_t>(b[i]);
    return true;
}
// The length byte cap and the cap bytes.
inline void EncodeFlagBlock(ByteWriter& w, const std::uint8_t* bytes, std::size_t cap) {
    w.U8(static_cast<std::uint8_t>(cap));
    w.Bytes(std::string_view(reinterpret_cast<const char*>(bytes), cap));
}

// Tick characters to the 2-bit code: '*' 1, '+'/'U' 2, '-'/'D' 3, '?' 0; any other: -1 (keep).
// Inline with the bit setters below: a quote's tick bits are packed at every encode and fold.
inline int TickCode(char tick) {
    switch (tick) {
    case '?': return 0;
    case '*': return 1;
    case '+':
    case 'U': return 2;
    case '-':
    case 'D': return 3;
    default: return -1;
    }
}
// The code back: '?', '*', 'U', 'D'.
inline char TickChar(unsigned code) {
    constexpr char kChars[4] = {'?', '*', 'U', 'D'};
    return kChars[code & 3];
}
// Trade side to its 2-bit code: 'B' 1, 'A' 2, 'X' 3, anything else 0.
inline unsigned SideCode(char side) {
    switch (side) {
    case 'B': return 1;
    case 'A': return 2;
    case 'X': return 3;
    default: return 0;
    }
}
// 1 'B', 2 'A', 3 'X'; 0 gives 0 (the caller keeps its value).
inline char SideChar(unsigned code) {
    constexpr char kChars[4] = {0, 'B', 'A', 'X'};
    return kChars[code & 3];
}
// Sets the two bits at shift from a tick character, leaving them for a non-tick character.
inline void SetTickBits(std::uint16_t& flags, int shift, char tick) {
    const int code = TickCode(tick);
    if (code < 0)
        return;
    flags = static_cast<std::uint16_t>((flags & ~(3u << shift)) | (static_cast<unsigned>(code) << shift));
}
// Bits 6-7 from the side, bits 8-10 from the state digit.
inline void SetSideBits(std::uint16_t& flags, char side) {
    flags = static_cast<std::uint16_t>((flags & ~(3u << 6)) | (SideCode(side) << 6));
}
inline void SetStateBits(std::uint16_t& flags, char stateDigit) {
    flags = static_cast<std::uint16_t>((flags & ~(7u << 8)) | ((static_cast<unsigned char>(stateDigit) & 7u) << 8));
}

// A quote key "SYM@c": the symbol part before the first '@' and the character after it (0 when
// there is none or nothing follows); without '@' the whole key is the symbol and the source is 0.
struct KeyParts {
    std::string_view sym;
    char source = 0;
    bool hasAt = false;
};
inline KeyParts SplitQuoteKey(std::string_view key) {
    KeyParts p;
    // Keys are a few characters long: a plain loop beats the library's search call.
    std::size_t at = 0;
    while (at < key.size() && key[at] != '@')
        ++at;
    if (at == key.size()) {
        p.sym = key;
        return p;
    }
    p.hasAt = true;
    p.sym = key.substr(0, at);
    p.source = at + 1 < key.size() ? key[at + 1] : 0;
    return p;
}

} // namespace tvl::msg::quote
