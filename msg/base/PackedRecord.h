// Declarations of packed binary records (presence bits, then the present fields in bit order) and
// the one encoder and decoder that walk them (book, chart, alert, scanner and top-ten records).
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "msg/base/ByteIO.h"
#include "msg/base/StopBit.h"
#include "utility/convert/PriceCoding.h"

namespace tvl::msg::packed {

// One field of a record: its presence bit (or compact field number), its "written when" rule and
// its coder pair. priceCode is the price-display code of the record (the caller's, or the class's).
template <class T>
struct Field {
    int bit = 0;
    bool (*when)(const T&) = nullptr;
    void (*encode)(const T&, ByteWriter&, int priceCode) = nullptr;
    bool (*decode)(T&, ByteReader&, int priceCode) = nullptr;
};

// n bytes, each printed as two decimal digits at least ("%02d" of each), the time-byte reading.
inline bool DecodeDigitBytes(ByteReader& r, std::size_t n, std::string& out) {
    std::string_view b = r.Bytes(n);
    if (!r.ok())
        return false;
    out.clear();
    for (unsigned char c : b) {
        if (c >= 100)
            out += static_cast<char>('0' + c / 100);
        out += static_cast<char>('0' + (c / 10) % 10);
        out += static_cast<char>('0' + c % 10);
    }
    return true;
}

// The factories of the wire forms; M is a pointer to the member.
template <class T>
struct Def {
    using F = Field<T>;
    using When = bool (*)(const T&);
    template <auto M>
    using V = std::remove_cvref_t<decltype(std::declval<T&>().*M)>;

    // Low byte of the member; read back unsigned.
    template <auto M>
    static constexpr F Byte(int bit, When w) {
        return {bit, w, [](const T& o, ByteWriter& b, int) { b.U8(static_cast<std::uint8_t>(o.*M)); },
                [](T& o, ByteReader& r, int) {
                    o.*M = static_cast<V<M>>(r.U8());
                    return r.ok();
                }};
    }
    // Low byte of the member; read back sign-extended.
    template <auto M>
    static constexpr F SByte(int bit, When w) {
        return {bit, w, [](const T& o, ByteWriter& b, int) { b.U8(static_cast<std::uint8_t>(o.*M)); },
                [](T& o, ByteReader& r, int) {
                    o.*M = static_cast<V<M>>(static_cast<std::int8_t>(r.U8()));
                    return r.ok();
                }};
    }
    template <auto M>
    static constexpr F I32(int bit, When w) {
        return {bit, w, [](const T& o, ByteWriter& b, int) { b.I32(static_cast<std::int32_t>(o.*M)); },
                [](T& o, ByteReader& r, int) {
                    o.*M = static_cast<V<M>>(r.I32());
                    return r.ok();
                }};
    }
    // A price as EncodePrice of the record's code, four bytes.
    template <auto M>
    static constexpr F Price(int bit, When w) {
        return {bit, w, [](const T& o, ByteWriter& b, int code) { b.I32(EncodePrice(o.*M, code)); },
                [](T& o, ByteReader& r, int code) {
                    std::int32_t v = r.I32();
                    if (!r.ok())
                        return false;
                    o.*M = DecodePrice(v, code);
                    return true;
                }};
    }
    // One length byte (cut to 255) and the characters.
    template <auto M>
    static constexpr F ShortText(int bit, When w) {
        return {bit, w, [](const T& o, ByteWriter& b, int) { EncodeLenString(b, o.*M); },
                [](T& o, ByteReader& r, int) { return DecodeLenString(r, o.*M); }};
    }
    // A 32-bit length and the characters.
    template <auto M>
    static constexpr F LongText(int bit, When w) {
        return {bit, w, [](const T& o, ByteWriter& b, int) { EncodeIntLenString(b, o.*M); },
                [](T& o, ByteReader& r, int) { return DecodeIntLenString(r, o.*M); }};
    }
    // "HHMMSS" as three bytes.
    template <auto M>
    static constexpr F Time3(int bit, When w) {
        return {bit, w, [](const T& o, ByteWriter& b, int) { EncodeTime3(b, o.*M); },
                [](T& o, ByteReader& r, int) { return DecodeDigitBytes(r, 3, o.*M); }};
    }
    // A byte member as a sized block: the length 1 and the byte; a reader keeps the first byte of a
    // block of any length and skips the rest.
    template <auto M>
    static constexpr F ByteBlock(int bit, When w) {
        return {bit, w,
                [](const T& o, ByteWriter& b, int) {
                    b.U8(1);
                    b.U8(static_cast<std::uint8_t>(o.*M));
                },
                [](T& o, ByteReader& r, int) {
                    std::uint8_t n = r.U8();
                    std::string_view v = r.Bytes(n);
                    if (!r.ok())
                        return false;
                    if (n >= 1)
                        o.*M = static_cast<V<M>>(static_cast<std::uint8_t>(v[0]));
                    return true;
                }};
    }
    template <auto M>
    static constexpr F SbString(int bit, When w) {
        return {bit, w, [](const T& o, ByteWriter& b, int) { EncodeStopBitString(b, o.*M); },
                [](T& o, ByteReader& r, int) { return DecodeStopBitString(r, o.*M); }};
    }
    template <auto M>
    static constexpr F SbInt(int bit, When w) {
        return {bit, w, [](const T& o, ByteWriter& b, int) { EncodeStopBitInt(b, static_cast<std::int32_t>(o.*M)); },
                [](T& o, ByteReader& r, int) {
                    std::int32_t v = 0;
                    if (!DecodeStopBitInt(r, v))
                        return false;
                    o.*M = static_cast<V<M>>(v);
                    return true;
                }};
    }
    template <auto M>
    static constexpr F SbPrice(int bit, When w) {
        return {bit, w, [](const T& o, ByteWriter& b, int code) { EncodeStopBitInt(b, EncodePrice(o.*M, code)); },
                [](T& o, ByteReader& r, int code) {
                    std::int32_t v = 0;
                    if (!DecodeStopBitInt(r, v))
                        return false;
                    o.*M = DecodePrice(v, code);
                    return true;
                }};
    }
    // A price as EncodePrice of the object's own PriceDisplay at that moment (a PriceDisplay field
    // earlier in the record has been read by then), four bytes or a stop-bit integer.
    template <auto M>
    static constexpr F OwnPrice(int bit, When w) {
        return {bit, w, [](const T& o, ByteWriter& b, int) { b.I32(EncodePrice(o.*M, o.PriceDisplay)); },
                [](T& o, ByteReader& r, int) {
                    std::int32_t v = r.I32();
                    if (!r.ok())
                        return false;
                    o.*M = DecodePrice(v, o.PriceDisplay);
                    return true;
                }};
    }
    template <auto M>
    static constexpr F SbOwnPrice(int bit, When w) {
        return {bit, w, [](const T& o, ByteWriter& b, int) { EncodeStopBitInt(b, EncodePrice(o.*M, o.PriceDisplay)); },
                [](T& o, ByteReader& r, int) {
                    std::int32_t v = 0;
                    if (!DecodeStopBitInt(r, v))
                        return false;
                    o.*M = DecodePrice(v, o.PriceDisplay);
                    return true;
                }};
    }
    static constexpr F Hook(int bit, When w, void (*enc)(const T&, ByteWriter&, int), bool (*dec)(T&, ByteReader&, int)) {
        return {bit, w, enc, dec};
    }
};

// The usual "written when" rules.
template <auto M>
bool NotZero(const auto& o) {
    return o.*M != 0;
}
template <auto M>
bool NotEmpty(const auto& o) {
    return !(o.*M).empty();
}
template <auto M>
bool NonNegative(const auto& o) {
    return o.*M >= 0;
}
inline bool Always(const auto&) {
    return true;
}

// Writes every field whose rule holds, in table order; returns the set of their bits.
template <class T>
std::uint64_t EncodeFields(const T& o, std::span<const Field<T>> fields, ByteWriter& w, int priceCode) {
    std::uint64_t mask = 0;
    for (const auto& f : fields) {
        if (!f.when(o))
            continue;
        f.encode(o, w, priceCode);
        mask |= std::uint64_t{1} << f.bit;
    }
    return mask;
}

// Reads the fields whose bits are set, in table order; false at the first one that does not fit.
template <class T>
bool DecodeFields(T& o, std::span<const Field<T>> fields, ByteReader& r, std::uint64_t mask, int priceCode) {
    for (const auto& f : fields) {
        if ((mask >> f.bit & 1) == 0)
            continue;
        if (!f.decode(o, r, priceCode) || !r.ok())
            return false;
    }
    return true;
}

// A packed body: the presence length byte maskBytes, the presence bits little-endian, the fields.
template <class T>
void EncodeBody(const T& o, std::span<const Field<T>> fields, ByteWriter& w, int maskBytes, int priceCode) {
    w.U8(static_cast<std::uint8_t>(maskBytes));
    std::size_t at = w.size();
    for (int i = 0; i < maskBytes; ++i)
        w.U8(0);
    std::uint64_t mask = EncodeFields(o, fields, w, priceCode);
    for (int i = 0; i < maskBytes; ++i)
        w.PutU8At(at + static_cast<std::size_t>(i), static_cast<std::uint8_t>(mask >> (8 * i)));
}

// Reads a packed body; a presence length of more than eight bytes keeps the low eight.
template <class T>
bool DecodeBody(T& o, std::span<const Field<T>> fields, ByteReader& r, int priceCode) {
    std::uint8_t m = r.U8();
    std::string_view bits = r.Bytes(m);
    if (!r.ok())
        return false;
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < bits.size() && i < 8; ++i)
        mask |= std::uint64_t{static_cast<std::uint8_t>(bits[i])} << (8 * i);
    return DecodeFields(o, fields, r, mask, priceCode);
}

// A record: its total length in lenBytes bytes (1 or 2, little-endian), then a packed body. Returns
// the record's length; -1 (out unchanged) when it does not fit its length field.
template <class T>
int EncodeRecord(const T& o, std::span<const Field<T>> fields, std::string& out, int lenBytes, int maskBytes,
                 int priceCode) {
    std::size_t start = out.size();
    ByteWriter w(out);
    for (int i = 0; i < lenBytes; ++i)
        w.U8(0);
    EncodeBody(o, fields, w, maskBytes, priceCode);
    std::size_t len = out.size() - start;
    std::size_t limit = lenBytes == 1 ? 255 : 65535;
    if (len > limit) {
        out.resize(start);
        return -1;
    }
    if (lenBytes == 1)
        w.PutU8At(start, static_cast<std::uint8_t>(len));
    else
        w.PutU16At(start, static_cast<std::uint16_t>(len));
    return static_cast<int>(len);
}

// Reads one record from the start of bytes, never past its own length or the end of bytes. Returns
// the record's length (the caller moves on by it), -1 when the record is short or malformed.
template <class T>
int DecodeRecord(T& o, std::span<const Field<T>> fields, std::string_view bytes, int lenBytes, int priceCode) {
    ByteReader head(bytes);
    std::size_t len = lenBytes == 1 ? head.U8() : head.U16();
    if (!head.ok() || len < static_cast<std::size_t>(lenBytes) + 1 || len > bytes.size())
        return -1;
    ByteReader r(bytes.substr(static_cast<std::size_t>(lenBytes), len - static_cast<std::size_t>(lenBytes)));
    if (!DecodeBody(o, fields, r, priceCode))
        return -1;
    return static_cast<int>(len);
}

// Compact presence: field i is bit 0x40 >> (i % 7) of byte i / 7; the last byte carries 0x80.
inline void PutCompactPresence(ByteWriter& w, std::size_t at, std::uint64_t mask, int nbytes) {
    for (int b = 0; b < nbytes; ++b) {
        std::uint8_t v = static_cast<std::uint8_t>((mask >> (7 * b)) & 0x7F);
        // Bits are numbered from the high end of each byte.
        std::uint8_t rev = 0;
        for (int k = 0; k < 7; ++k)
            if (v >> k & 1)
                rev |= static_cast<std::uint8_t>(0x40 >> k);
        if (b == nbytes - 1)
            rev |= 0x80;
        w.PutU8At(at + static_cast<std::size_t>(b), rev);
    }
}
// The field numbers announced by the kept compact presence bytes.
inline std::uint64_t CompactMask(const std::uint8_t* bytes, std::size_t kept) {
    std::uint64_t mask = 0;
    for (std::size_t b = 0; b < kept; ++b)
        for (int k = 0; k < 7; ++k)
            if (bytes[b] & (0x40 >> k))
                mask |= std::uint64_t{1} << (7 * b + static_cast<std::size_t>(k));
    return mask;
}

} // namespace tvl::msg::packed
