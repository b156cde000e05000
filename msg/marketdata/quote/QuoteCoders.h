// Small coders shared by the quote messages: digit-pair times and dates without text formatting,
// the packed tick and side bits, length-prefixed flag blocks and the split of a quote key.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "msg/base/ByteIO.h"

namespace tvl::msg::quote {

// n (at most 5) bytes, each printed as at least two decimal digits (as "%02d" would), without any formatter.
bool DecodeDigitPairs(ByteReader& r, int n, std::string& out);

// A length byte n, then n bytes of which the first min(n, cap) are kept in out (the rest of out
// untouched) and the others skipped. False when the n bytes are not all there.
bool DecodeFlagBlock(ByteReader& r, std::uint8_t* out, std::size_t cap);
// The length byte cap and the cap bytes.
void EncodeFlagBlock(ByteWriter& w, const std::uint8_t* bytes, std::size_t cap);

// Tick characters to the 2-bit code: '*' 1, '+'/'U' 2, '-'/'D' 3, '?' 0; any other: -1 (keep).
int TickCode(char tick);
// The code back: '?', '*', 'U', 'D'.
char TickChar(unsigned code);
// Trade side to its 2-bit code: 'B' 1, 'A' 2, 'X' 3, anything else 0.
unsigned SideCode(char side);
// 1 'B', 2 'A', 3 'X'; 0 gives 0 (the caller keeps its value).
char SideChar(unsigned code);
// Sets the two bits at shift from a tick character, leaving them for a non-tick character.
void SetTickBits(std::uint16_t& flags, int shift, char tick);
// Bits 6-7 from the side, bits 8-10 from the state digit.
void SetSideBits(std::uint16_t& flags, char side);
void SetStateBits(std::uint16_t& flags, char stateDigit);

// A quote key "SYM@c": the symbol part before the first '@' and the character after it (0 when
// there is none or nothing follows); without '@' the whole key is the symbol and the source is 0.
struct KeyParts {
    std::string_view sym;
    char source = 0;
    bool hasAt = false;
};
KeyParts SplitQuoteKey(std::string_view key);

} // namespace tvl::msg::quote
