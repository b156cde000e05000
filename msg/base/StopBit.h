// The byte coders of the compact form and of binary bodies: stop-bit integers, strings and byte runs,
// length-prefixed strings, three-byte times and four-byte dates. Decoders never read past the end
// of their reader: a run whose stop byte lies beyond it makes them return false.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "msg/base/ByteIO.h"

namespace tvl::msg {

// Signed 32-bit integer in 1 to 5 bytes, 7 bits each, most significant group first, bit 7 set on the
// last byte only, bit 6 of the first byte the sign.
// Inline, as the other coders below that the compact quote's encoder calls for every frame.
inline int StopBitIntSize(std::int32_t v) {
    if (v >= -64 && v <= 63)
        return 1;
    if (v >= -8192 && v <= 8191)
        return 2;
    if (v >= -1048576 && v <= 1048575)
        return 3;
    if (v >= -134217728 && v <= 134217727)
        return 4;
    return 5;
}
[[gnu::always_inline]] inline void EncodeStopBitInt(ByteWriter& w, std::int32_t v) {
    // All five groups in one word, the top one (an arithmetic shift keeps the sign in it) lowest,
    // then the last n of them.
    const auto group = [v](int shift) { return static_cast<std::uint64_t>((v >> shift) & 0x7F); };
    const std::uint64_t all = group(28) | group(21) << 8 | group(14) << 16 | group(7) << 24 |
                              static_cast<std::uint64_t>((v & 0x7F) | 0x80) << 32;
    const int n = StopBitIntSize(v);
    w.Word(all >> (8 * (5 - n)), static_cast<std::size_t>(n));
}
// False for a run longer than five bytes or one that reaches the end of the reader. Inline: the
// compact quote reads most of its values through it.
inline bool DecodeStopBitInt(ByteReader& r, std::int32_t& v) {
    std::uint8_t b = r.U8();
    if (!r.ok())
        return false;
    std::uint32_t acc = (b & 0x40) ? 0xFFFFFFFFu : 0u;
    for (int count = 1;; ++count) {
        acc = (acc << 7) | (b & 0x7F);
        if (b & 0x80)
            break;
        if (count == 5) {
            r.Fail();
            return false;
        }
        b = r.U8();
        if (!r.ok())
            return false;
    }
    v = static_cast<std::int32_t>(acc);
    return true;
}

// A text's characters with bit 7 of the last one set; the empty text is the single byte 0x80.
[[gnu::always_inline]] inline void EncodeStopBitString(ByteWriter& w, std::string_view s) {
    if (s.empty()) {
        w.U8(0x80);
        return;
    }
    w.Bytes(s.substr(0, s.size() - 1));
    w.U8(static_cast<std::uint8_t>(static_cast<std::uint8_t>(s.back()) | 0x80));
}
bool DecodeStopBitString(ByteReader& r, std::string& out);
// The same into a character buffer of cap bytes (NUL-terminated); false when it does not fit.
bool DecodeStopBitChars(ByteReader& r, char* buf, std::size_t cap, std::size_t& len);

// n raw bytes with bit 7 of the last one set (presence bitmaps).
void EncodeStopBitBytes(ByteWriter& w, const std::uint8_t* bytes, std::size_t n);
// Reads through the first byte with bit 7 set, keeps at most maxKeep of them (as read) in buf, which
// it zeroes first; kept is the number kept.
inline bool DecodeStopBitBytes(ByteReader& r, std::uint8_t* buf, std::size_t maxKeep, std::size_t& kept) {
    kept = 0;
    for (std::size_t i = 0; i < maxKeep; ++i)
        buf[i] = 0;
    for (;;) {
        std::uint8_t b = r.U8();
        if (!r.ok())
            return false;
        if (kept < maxKeep)
            buf[kept++] = b;
        if (b & 0x80)
            return true;
    }
}

// One length byte (cut to 255) and the characters.
void EncodeLenString(ByteWriter& w, std::string_view s);
bool DecodeLenString(ByteReader& r, std::string& out);
// A 32-bit little-endian length and the characters; a length beyond the buffer is refused.
void EncodeIntLenString(ByteWriter& w, std::string_view s);
bool DecodeIntLenString(ByteReader& r, std::string& out);

// "HHMMSS" as three bytes, the values of its character pairs; read back as "%02d%02d%02d".
namespace detail {
// Decimal value of the two characters at i (a missing or non-digit character counts as 0).
inline std::uint8_t DigitPairAt(std::string_view s, std::size_t i) {
    int v = 0;
    for (std::size_t k = i; k < i + 2; ++k) {
        const char c = k < s.size() ? s[k] : '0';
        v = v * 10 + ((c >= '0' && c <= '9') ? c - '0' : 0);
    }
    return static_cast<std::uint8_t>(v);
}
} // namespace detail
inline void EncodeTime3(ByteWriter& w, std::string_view hhmmss) {
    w.Word(detail::DigitPairAt(hhmmss, 0) | detail::DigitPairAt(hhmmss, 2) << 8 |
               static_cast<std::uint64_t>(detail::DigitPairAt(hhmmss, 4)) << 16,
           3);
}
bool DecodeTime3(ByteReader& r, std::string& out);
// An eight-digit date as four bytes, likewise.
void EncodeDate4(ByteWriter& w, std::string_view yyyymmdd);
bool DecodeDate4(ByteReader& r, std::string& out);

} // namespace tvl::msg
