// The binary building blocks of the EP messages: length-prefixed texts and presence sections (the
// framing of a binary body behind the text base part is msg/base/BinaryBody.h).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "msg/base/BinaryBody.h"
#include "msg/base/ByteIO.h"

namespace tvl::msg::ep {

// The price-display code that prices of these messages use unless they name another.
inline constexpr int kDefaultPriceDisplay = 14;
// A text travels as one length byte and at most this many characters.
inline constexpr std::size_t kMaxTextLen = 255;

// The length byte and the first 255 characters of s.
void PutText(ByteWriter& w, std::string_view s);
// A length byte and that many characters; false when the data ends first.
bool GetText(ByteReader& r, std::string& out);

// A section header: the bitmap-length byte and its bitmap bytes. The first four bitmap bytes form
// the returned presence bits (bit 0 is the low bit of the first byte); false when the data ends.
bool GetSection(ByteReader& r, std::uint32_t& bits);

} // namespace tvl::msg::ep
