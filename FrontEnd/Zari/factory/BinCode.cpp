// CBinCode: single fields of the compact form, written through the message library's byte coders
// where they agree with this layout, and the unsigned stop-bit form and time and date pieces here.
#include "FrontEnd/Zari/factory/BinCode.h"

#include <cstdio>

#include "msg/base/StopBit.h"

using tvl::msg::ByteReader;
using tvl::msg::ByteWriter;

namespace {

// Leading digits of a piece (at most two characters), as the peers' integer reading takes them;
// no digit gives 0.
std::uint8_t PieceValue(std::string_view piece) {
    int v = 0;
    for (char c : piece) {
        if (c < '0' || c > '9')
            break;
        v = v * 10 + (c - '0');
    }
    return static_cast<std::uint8_t>(v);
}

std::string_view Piece(std::string_view s, std::size_t at) { return at < s.size() ? s.substr(at, 2) : std::string_view(); }

std::string_view LastPiece(std::string_view s) { return s.size() <= 2 ? s : s.substr(s.size() - 2); }

bool GetPieces(ByteReader& r, int n, std::string& text) {
    std::string_view b = r.Bytes(static_cast<std::size_t>(n));
    if (!r.ok())
        return false;
    text.clear();
    char buf[8];
    for (unsigned char c : b) {
        int k = std::snprintf(buf, sizeof buf, "%02d", c);
        text.append(buf, static_cast<std::size_t>(k));
    }
    return true;
}

int UIntSize(std::uint32_t v) {
    if (v < (1u << 7))
        return 1;
    if (v < (1u << 14))
        return 2;
    if (v < (1u << 21))
        return 3;
    if (v < (1u << 28))
        return 4;
    return 5;
}

} // namespace

void CBinCode::PutShortString(ByteWriter& w, std::string_view text) { tvl::msg::EncodeLenString(w, text); }

bool CBinCode::GetShortString(ByteReader& r, std::string& text) { return tvl::msg::DecodeLenString(r, text); }

void CBinCode::PutLongString(ByteWriter& w, std::string_view text) { tvl::msg::EncodeIntLenString(w, text); }

bool CBinCode::GetLongString(ByteReader& r, std::string& text) {
    // A length with bit 31 set is negative as the peers read it: refused like one past the end.
    return tvl::msg::DecodeIntLenString(r, text);
}

void CBinCode::PutTime(ByteWriter& w, std::string_view text) {
    w.U8(PieceValue(text.size() <= 2 ? text : Piece(text, 0)));
    w.U8(PieceValue(Piece(text, 2)));
    w.U8(PieceValue(LastPiece(text)));
}

bool CBinCode::GetTime(ByteReader& r, std::string& text) { return GetPieces(r, 3, text); }

void CBinCode::PutDate(ByteWriter& w, std::string_view text) {
    w.U8(PieceValue(text.size() <= 2 ? text : Piece(text, 0)));
    w.U8(PieceValue(Piece(text, 2)));
    w.U8(PieceValue(Piece(text, 4)));
    w.U8(PieceValue(LastPiece(text)));
}

bool CBinCode::GetDate(ByteReader& r, std::string& text) { return GetPieces(r, 4, text); }

void CBinCode::PutUInt(ByteWriter& w, std::uint32_t value) {
    int n = UIntSize(value);
    for (int k = n - 1; k >= 1; --k) {
        std::uint32_t g = value >> (7 * k);
        // The top group of a five-byte value holds the remaining 4 bits, written unmasked.
        w.U8(static_cast<std::uint8_t>(k == 4 ? g : (g & 0x7F)));
    }
    w.U8(static_cast<std::uint8_t>((value & 0x7F) | 0x80));
}

std::uint32_t CBinCode::GetUInt(ByteReader& r) {
    std::uint32_t v = 0;
    for (int count = 1;; ++count) {
        std::uint8_t b = r.U8();
        if (!r.ok())
            return 0;
        v = (v << 7) | (b & 0x7F);
        if (b & 0x80)
            return v;
        if (count == 5) {
            r.Fail();
            return 0;
        }
    }
}

void CBinCode::PutInt(ByteWriter& w, std::int32_t value) { tvl::msg::EncodeStopBitInt(w, value); }

std::int32_t CBinCode::GetInt(ByteReader& r) {
    std::int32_t v = 0;
    return tvl::msg::DecodeStopBitInt(r, v) ? v : 0;
}

std::size_t CBinCode::PutStopBitBytes(ByteWriter& w, const std::uint8_t* bytes, std::size_t n) {
    tvl::msg::EncodeStopBitBytes(w, bytes, n);
    return n;
}
