// Implementation of the quote family's small coders: digit pairs, flag blocks, tick and side codes
// and the key split; every read is bounded by the reader.
#include "msg/marketdata/quote/QuoteCoders.h"

namespace tvl::msg::quote {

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

unsigned SideCode(char side) {
    switch (side) {
    case 'B': return 1;
    case 'A': return 2;
    case 'X': return 3;
    default: return 0;
    }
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

} // namespace tvl::msg::quote
