// The field declaration of the quote family's binary bodies: one table per body lists each field once
// (presence bit, member, wire form, "written when"), and one encoder and one decoder walk it.
#pragma once
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "msg/base/ByteIO.h"
#include "msg/base/StopBit.h"
#include "msg/marketdata/quote/QuoteCoders.h"
#include "utility/convert/PriceCoding.h"

namespace tvl::msg::quote {

// Wire forms. Prices use the object's PriceDisplay: 32-bit little-endian (Price) or stop-bit (SbPrice).
enum class Wire : std::uint8_t {
    CharByte,   // char member, one byte
    IntByte,    // int member, low 8 bits; read zero-extended
    I32,        // int member, 4 bytes
    U16,        // int member, low 16 bits; read zero-extended
    I16,        // int member, low 16 bits; read sign-extended
    Price,      // double member through EncodePrice, 4 bytes
    RawDouble,  // double member, its 8 bytes
    LenString,  // one length byte (cut to 255) and the characters
    SbString,   // stop-bit string
    SbInt,      // int member, stop-bit integer
    SbPrice,    // double member through EncodePrice, stop-bit integer
    Time3,      // "HHMMSS" in three bytes
    Date4,      // eight digits in four bytes
    Hook,       // the field's own coder pair
};

template <class T>
struct BinField {
    using When = bool (*)(const T&);
    int index = 0;  // presence bit number: word * 32 + bit, or the compact field number
    Wire wire = Wire::CharByte;
    When when = nullptr;
    char T::*ch = nullptr;
    int T::*i32 = nullptr;
    double T::*dbl = nullptr;
    std::string T::*text = nullptr;
    void (*encode)(const T&, ByteWriter&) = nullptr;
    bool (*decode)(T&, ByteReader&) = nullptr;
    // Carried only by the wider of two block forms (the item's two-byte-length block).
    bool wideOnly = false;

    static constexpr BinField Char(int i, char T::*m, When w) { return Make(i, Wire::CharByte, w, [&](BinField& f) { f.ch = m; }); }
    static constexpr BinField Int(int i, Wire wire, int T::*m, When w) { return Make(i, wire, w, [&](BinField& f) { f.i32 = m; }); }
    static constexpr BinField Dbl(int i, Wire wire, double T::*m, When w) { return Make(i, wire, w, [&](BinField& f) { f.dbl = m; }); }
    static constexpr BinField Str(int i, Wire wire, std::string T::*m, When w) { return Make(i, wire, w, [&](BinField& f) { f.text = m; }); }
    static constexpr BinField Hook(int i, void (*enc)(const T&, ByteWriter&), bool (*dec)(T&, ByteReader&), When w) {
        return Make(i, Wire::Hook, w, [&](BinField& f) {
            f.encode = enc;
            f.decode = dec;
        });
    }
    constexpr BinField WideOnly() const {
        BinField c = *this;
        c.wideOnly = true;
        return c;
    }

private:
    template <class Fn>
    static constexpr BinField Make(int i, Wire wire, When w, Fn fill) {
        BinField f;
        f.index = i;
        f.wire = wire;
        f.when = w;
        fill(f);
        return f;
    }
};

// Always inlined, so that a caller with a constant entry keeps only that entry's case.
template <class T>
[[gnu::always_inline]] inline void EncodeBinField(const T& o, const BinField<T>& f, ByteWriter& w) {
    switch (f.wire) {
    case Wire::CharByte: w.U8(static_cast<std::uint8_t>(o.*f.ch)); break;
    case Wire::IntByte: w.U8(static_cast<std::uint8_t>(o.*f.i32)); break;
    case Wire::I32: w.I32(o.*f.i32); break;
    case Wire::U16:
    case Wire::I16: w.U16(static_cast<std::uint16_t>(o.*f.i32)); break;
    case Wire::Price: w.I32(EncodePrice(o.*f.dbl, o.PriceDisplay)); break;
    case Wire::RawDouble: w.Double(o.*f.dbl); break;
    case Wire::LenString: EncodeLenString(w, o.*f.text); break;
    case Wire::SbString: EncodeStopBitString(w, o.*f.text); break;
    case Wire::SbInt: EncodeStopBitInt(w, o.*f.i32); break;
    case Wire::SbPrice: EncodeStopBitInt(w, EncodePrice(o.*f.dbl, o.PriceDisplay)); break;
    case Wire::Time3: EncodeTime3(w, o.*f.text); break;
    case Wire::Date4: EncodeDate4(w, o.*f.text); break;
    case Wire::Hook: f.encode(o, w); break;
    }
}

// False when the field runs past the end of the reader or is malformed. Always inlined, so that
// a caller with a constant entry keeps only that entry's case.
template <class T>
[[gnu::always_inline]] inline bool DecodeBinField(T& o, const BinField<T>& f, ByteReader& r) {
    switch (f.wire) {
    case Wire::CharByte: o.*f.ch = static_cast<char>(r.U8()); break;
    case Wire::IntByte: o.*f.i32 = r.U8(); break;
    case Wire::I32: o.*f.i32 = r.I32(); break;
    case Wire::U16: o.*f.i32 = r.U16(); break;
    case Wire::I16: o.*f.i32 = r.I16(); break;
    case Wire::Price: o.*f.dbl = DecodePrice(r.I32(), o.PriceDisplay); break;
    case Wire::RawDouble: o.*f.dbl = r.Double(); break;
    case Wire::LenString: return DecodeLenString(r, o.*f.text);
    case Wire::SbString: return DecodeStopBitString(r, o.*f.text);
    case Wire::SbInt: return DecodeStopBitInt(r, o.*f.i32);
    case Wire::SbPrice: {
        std::int32_t v = 0;
        if (!DecodeStopBitInt(r, v))
            return false;
        o.*f.dbl = DecodePrice(v, o.PriceDisplay);
        return true;
    }
    case Wire::Time3: return DecodeDigitPairs(r, 3, o.*f.text);
    case Wire::Date4: return DecodeDigitPairs(r, 4, o.*f.text);
    case Wire::Hook: return f.decode(o, r);
    }
    return r.ok();
}

// Writes every field whose rule holds, in table order, and marks it with mark(index).
template <class T, class Mark>
void EncodeBinFields(const T& o, std::span<const BinField<T>> fields, ByteWriter& w, bool wide, Mark mark) {
    for (const auto& f : fields) {
        if ((f.wideOnly && !wide) || !f.when(o))
            continue;
        EncodeBinField(o, f, w);
        mark(f.index);
    }
}

// Entry I of a dense constexpr table, compiled for that entry alone (its rule, member and wire form
// are constants), written at buf + n when its rule holds (n grows by its length; bytes past cap
// are counted, not written); its presence bit (bit I), or 0. Each entry writes through a writer of
// its own over the rest of the buffer: small and short-lived, it stays in registers.
template <class T, const auto& Table, std::size_t I>
[[gnu::always_inline]] inline std::uint64_t EncodeTableEntryAt(const T& o, std::uint8_t* buf, std::size_t cap,
                                                                std::size_t& n) {
    constexpr BinField<T> f = Table[I];
    static_assert(f.index == static_cast<int>(I) && !f.wideOnly, "a dense table: entry i is field i");
    if (!f.when(o))
        return 0;
    ByteWriter w(buf + (n < cap ? n : cap), n < cap ? cap - n : 0);
    EncodeBinField<T>(o, f, w);
    n += w.size();
    return 1ull << I;
}

// Writes every entry of a dense constexpr table of at most 64 entries whose rule holds, in table
// order, each by its own compiled code (no call through the entry's pointers), into buf (n: the
// length written, which may pass cap); the presence word of the entries written (bit i: entry i).
template <class T, const auto& Table, std::size_t... I>
[[gnu::always_inline]] inline std::uint64_t EncodeTableEntries(const T& o, std::uint8_t* buf, std::size_t cap,
                                                               std::size_t& n, std::index_sequence<I...>) {
    std::uint64_t bits = 0;
    ((bits |= EncodeTableEntryAt<T, Table, I>(o, buf, cap, n)), ...);
    return bits;
}
template <class T, const auto& Table>
[[gnu::always_inline]] inline std::uint64_t EncodeTableEntries(const T& o, std::uint8_t* buf, std::size_t cap,
                                                               std::size_t& n) {
    static_assert(std::size(Table) <= 64, "a presence word of 64 bits announces the entries");
    n = 0;
    return EncodeTableEntries<T, Table>(o, buf, cap, n, std::make_index_sequence<std::size(Table)>{});
}

// Reads every field that present(index) announces, in table order; false at the first field that
// does not fit the reader.
template <class T, class Present>
bool DecodeBinFields(T& o, std::span<const BinField<T>> fields, ByteReader& r, bool wide, Present present) {
    for (const auto& f : fields) {
        if ((f.wideOnly && !wide) || !present(f.index))
            continue;
        if (!DecodeBinField(o, f, r) || !r.ok())
            return false;
    }
    return true;
}

// For a compact class section whose table is dense (entry i is field i): reads the fields that the
// bitmap announces (7 bits a byte, bit 6 first), visiting only the set bits. Bits beyond the table
// announce nothing this class knows and are ignored.
template <class T>
bool DecodeBitmapFields(T& o, std::span<const BinField<T>> fields, ByteReader& r, const std::uint8_t* bitmap,
                        std::size_t bytes) {
    for (std::size_t b = 0; b < bytes; ++b) {
        unsigned bits = bitmap[b] & 0x7Fu;
        while (bits != 0) {
            int top = std::bit_width(bits) - 1;
            bits &= ~(1u << top);
            std::size_t i = b * 7 + static_cast<std::size_t>(6 - top);
            if (i >= fields.size())
                return true;
            if (!DecodeBinField(o, fields[i], r) || !r.ok())
                return false;
        }
    }
    return true;
}

// Entry I of a constexpr table, compiled for that entry alone: its member and wire form are
// constants, so neither the wire switch nor the member pointer is left at run time. Past the table's
// end: nothing to read.
template <class T, const auto& Table, std::size_t I>
[[gnu::always_inline]] inline bool DecodeTableEntryAt(T& o, ByteReader& r) {
    if constexpr (I < std::size(Table)) {
        constexpr BinField<T> f = Table[I];
        return DecodeBinField<T>(o, f, r) && r.ok();
    } else {
        return true;
    }
}

// Entry i of a dense constexpr table of at most 64 entries (entry i is field i), read where the
// caller stands: one jump on i into that entry's own code, so no call is made per field and the
// reader stays in the caller's registers. i past the table reads nothing.
template <class T, const auto& Table>
[[gnu::always_inline]] inline bool DecodeTableEntry(T& o, ByteReader& r, std::size_t i) {
    static_assert(std::size(Table) <= 64, "a presence word of 64 bits announces the entries");
#define TVL_ENTRY_CASE(n) \
    case n: return DecodeTableEntryAt<T, Table, n>(o, r);
#define TVL_ENTRY_CASES4(n) TVL_ENTRY_CASE(n) TVL_ENTRY_CASE(n + 1) TVL_ENTRY_CASE(n + 2) TVL_ENTRY_CASE(n + 3)
#define TVL_ENTRY_CASES16(n) TVL_ENTRY_CASES4(n) TVL_ENTRY_CASES4(n + 4) TVL_ENTRY_CASES4(n + 8) TVL_ENTRY_CASES4(n + 12)
    switch (i) {
        TVL_ENTRY_CASES16(0)
        TVL_ENTRY_CASES16(16)
        TVL_ENTRY_CASES16(32)
        TVL_ENTRY_CASES16(48)
    default: return true;
    }
#undef TVL_ENTRY_CASES16
#undef TVL_ENTRY_CASES4
#undef TVL_ENTRY_CASE
}

// The entries of a dense constexpr table that presence word bits announces (bit i: entry i), in
// table order, each read by its own compiled code: a bit test per entry and no jump on the entry's
// number, so the decoder's branches are as predictable as the fields a feed sends. False at the
// first entry that does not fit the reader.
template <class T, const auto& Table, std::size_t... I>
[[gnu::always_inline]] inline bool DecodeAnnouncedEntries(T& o, ByteReader& r, std::uint64_t bits,
                                                          std::index_sequence<I...>) {
    return ((((bits >> I) & 1u) == 0 || DecodeTableEntryAt<T, Table, I>(o, r)) && ...);
}
template <class T, const auto& Table>
[[gnu::always_inline]] inline bool DecodeAnnouncedEntries(T& o, ByteReader& r, std::uint64_t bits) {
    static_assert(std::size(Table) <= 64, "a presence word of 64 bits announces the entries");
    return DecodeAnnouncedEntries<T, Table>(o, r, bits, std::make_index_sequence<std::size(Table)>{});
}

namespace detail {
// The 7 low bits of a byte in reverse order: bit k to bit 6 - k (its own inverse).
inline constexpr auto kReversed7 = [] {
    std::array<std::uint8_t, 128> t{};
    for (unsigned v = 0; v < 128; ++v)
        for (unsigned k = 0; k < 7; ++k)
            if ((v >> (6 - k)) & 1u)
                t[v] = static_cast<std::uint8_t>(t[v] | (1u << k));
    return t;
}();
} // namespace detail

// A compact presence bitmap (7 bits a byte, bit 6 first: field b * 7 + k is bit 6 - k of byte b) as
// one word of entry bits, bit i for field i; fields past 63 are left out.
inline std::uint64_t CompactPresenceWord(const std::uint8_t* bitmap, std::size_t bytes) {
    std::uint64_t word = 0;
    for (std::size_t b = 0; b < bytes && b * 7 < 64; ++b)
        word |= static_cast<std::uint64_t>(detail::kReversed7[bitmap[b] & 0x7Fu]) << (b * 7);
    return word;
}

// The other way: byte b of the compact bitmap of a word of entry bits (no stop bit).
inline std::uint8_t CompactBitmapByte(std::uint64_t word, std::size_t b) {
    return b * 7 < 64 ? detail::kReversed7[(word >> (b * 7)) & 0x7Fu] : 0;
}

// Marks compact field i in a presence bitmap (7 bits a byte, bit 6 first).
inline void MarkCompactField(std::uint8_t* bits, int i) {
    bits[static_cast<std::size_t>(i / 7)] |= static_cast<std::uint8_t>(1u << (6 - i % 7));
}

// The buffer form of a compact encoder: encode(frame) -> length into a thread-local scratch (the hot
// path allocates only once per thread), copied into buf only when it fits cap; 0 otherwise.
template <class Encode>
int EncodeCompactInto(Encode encode, std::uint8_t* buf, std::size_t cap) {
    thread_local std::string frame = [] {
        std::string x;
        x.reserve(512);
        return x;
    }();
    int n = encode(frame);
    // Checked before a byte reaches the caller's buffer.
    if (n <= 0 || buf == nullptr || static_cast<std::size_t>(n) > cap)
        return 0;
    std::memcpy(buf, frame.data(), static_cast<std::size_t>(n));
    return n;
}

// The class section of a received compact frame: the stop-bit presence bitmap behind BodyOffset
// (at most maxBytes kept in bits) and the dense table's fields it announces. False when it is short.
template <class T>
bool DecodeCompactSection(T& msg, std::span<const BinField<T>> fields, std::uint8_t* bits, std::size_t maxBytes) {
    std::string_view all = msg.RawView();
    if (msg.BodyOffset < 0 || static_cast<std::size_t>(msg.BodyOffset) > all.size())
        return false;
    ByteReader r(all.data() + msg.BodyOffset, all.size() - static_cast<std::size_t>(msg.BodyOffset));
    std::size_t kept = 0;
    if (!DecodeStopBitBytes(r, bits, maxBytes, kept))
        return false;
    return DecodeBitmapFields<T>(msg, fields, r, bits, kept);
}

// DecodeCompactSection over a dense constexpr table, each entry read by its own compiled code.
template <class T, const auto& Table>
bool DecodeCompactSection(T& msg, std::uint8_t* bits, std::size_t maxBytes) {
    std::string_view all = msg.RawView();
    if (msg.BodyOffset < 0 || static_cast<std::size_t>(msg.BodyOffset) > all.size())
        return false;
    ByteReader r(all.data() + msg.BodyOffset, all.size() - static_cast<std::size_t>(msg.BodyOffset));
    std::size_t kept = 0;
    if (!DecodeStopBitBytes(r, bits, maxBytes, kept))
        return false;
    constexpr std::uint64_t kKnown = std::size(Table) == 64 ? ~0ull : (1ull << std::size(Table)) - 1;
    return DecodeAnnouncedEntries<T, Table>(msg, r, CompactPresenceWord(bits, kept) & kKnown);
}

} // namespace tvl::msg::quote
