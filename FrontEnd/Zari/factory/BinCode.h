// CBinCode: the front end's coder of single fields of the compact message form (short and long
// strings, times, dates, stop-bit integers and byte runs), on checked byte writers and readers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "msg/base/ByteIO.h"

class CBinCode {
public:
    virtual ~CBinCode() = default;

    // One length byte (the text cut to 255 bytes) and the bytes.
    static void PutShortString(tvl::msg::ByteWriter& w, std::string_view text);
    // False when the bytes run past the reader.
    static bool GetShortString(tvl::msg::ByteReader& r, std::string& text);
    // A 32-bit little-endian length and the bytes.
    static void PutLongString(tvl::msg::ByteWriter& w, std::string_view text);
    // False when the length is negative or runs past the reader.
    static bool GetLongString(tvl::msg::ByteReader& r, std::string& text);

    // "HHMMSS" as three bytes: the numbers of the first two characters, of characters 3-4 and of the
    // last two; a text of two characters or fewer serves whole as the first and the last piece.
    static void PutTime(tvl::msg::ByteWriter& w, std::string_view text);
    static bool GetTime(tvl::msg::ByteReader& r, std::string& text);
    // "YYYYMMDD" as four bytes: characters 1-2, 3-4, 5-6 and the last two.
    static void PutDate(tvl::msg::ByteWriter& w, std::string_view text);
    static bool GetDate(tvl::msg::ByteReader& r, std::string& text);

    // Stop-bit integers: 7 bits a byte, most significant group first, bit 7 set on the last byte;
    // the signed form carries the sign in bit 6 of the first byte. A read past the reader or a run
    // longer than five bytes gives 0 and turns the reader's ok() false.
    static void PutUInt(tvl::msg::ByteWriter& w, std::uint32_t value);
    static std::uint32_t GetUInt(tvl::msg::ByteReader& r);
    static void PutInt(tvl::msg::ByteWriter& w, std::int32_t value);
    static std::int32_t GetInt(tvl::msg::ByteReader& r);

    // The n bytes with bit 7 of the last one set; returns n.
    static std::size_t PutStopBitBytes(tvl::msg::ByteWriter& w, const std::uint8_t* bytes, std::size_t n);
};
