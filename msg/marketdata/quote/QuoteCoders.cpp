// Implementation of the quote family's small coders: digit pairs, flag blocks, tick and side codes
// and the key split; every read is bounded by the reader.
#include "msg/marketdata/quote/QuoteCoders.h"

#include <algorithm>

namespace tvl::msg::quote {

bool DecodeDigitPairs(ByteReader& r, int n, std::string& out) {
    if (n < 0 || n > 5)
        return false;
    std::string_view b = r.Bytes(static_cast<std::size_t>(n));
    if (!r.ok())
        return false;
    char buf[16];
    std::size_t len = 0;
    for (unsigned char c : b) {
        if (c >= 100)
            buf[len++] = static_cast<char>('0' + c / 100);
        buf[len++] = static_cast<char>('0' + (c / 10) % 10);
        buf[len++] = static_cast<char>('0' + c % 10);
    }
    out.assign(buf, len);
    return true;
}

bool DecodeFlagBlock(ByteReader& r, std::uint8_t* out, std::size_t cap) {
    std::uint8_t n = r.U8();
    std::string_view b = r.Bytes(n);
    if (!r.ok())
        return false;
    std::size_t keep = std::min<std::size_t>(n, cap);
    for (std::size_t i = 0; i < keep; ++i)
        out[i] = static_cast<std::uint8_t>(b[i]);
    return true;
}

void EncodeFlagBlock(ByteWriter& w, const std::uint8_t* bytes, std::size_t cap) {
    w.U8(static_cast<std::uint8_t>(cap));
    for (std::size_t i = 0; i < cap; ++i)
        w.U8(bytes[i]);
}

int TickCode(char tick) {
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

char TickChar(unsigned code) {
    static constexpr char kChars[4] = {'?', '*', 'U', 'D'};
    return kChars[code & 3];
}

unsigned SideCode(char side) {
    switch (side) {
    case 'B': return 1;
    case 'A': return 2;
    case 'X': return 3;
    default: return 0;
    }
}

char SideChar(unsigned code) {
    static constexpr char kChars[4] = {0, 'B', 'A', 'X'};
    return kChars[code & 3];
}

void SetTickBits(std::uint16_t& flags, int shift, char tick) {
    int code = TickCode(tick);
    if (code < 0)
        return;
    flags = static_cast<std::uint16_t>((flags & ~(3u << shift)) | (static_cast<unsigned>(code) << shift));
}

void SetSideBits(std::uint16_t& flags, char side) {
    flags = static_cast<std::uint16_t>((flags & ~(3u << 6)) | (SideCode(side) << 6));
}

void SetStateBits(std::uint16_t& flags, char stateDigit) {
    flags = static_cast<std::uint16_t>((flags & ~(7u << 8)) | ((static_cast<unsigned char>(stateDigit) & 7u) << 8));
}

KeyParts SplitQuoteKey(std::string_view key) {
    KeyParts p;
    std::size_t at = key.find('@');
    if (at == std::string_view::npos) {
        p.sym = key;
        return p;
    }
    p.hasAt = true;
    p.sym = key.substr(0, at);
    p.source = at + 1 < key.size() ? key[at + 1] : 0;
    return p;
}

} // namespace tvl::msg::quote
