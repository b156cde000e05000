// The binary building blocks of the EP messages: length-prefixed texts, presence sections, and the
// framing of a binary body behind the text base part (compressed or not).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "msg/base/BaseMsg.h"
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

// Base part, body (deflated when compressing and Compressed is set) and final header; false when
// the base part cannot be built or the frame would be too long.
bool EncodeBinaryMessage(CBaseMsg& msg, std::string_view body, bool compressing, std::string& out);

// The body of a received message: the bytes after the base part's reason fields, inflated first
// when compressing and Compressed is set. False when there is no frame or it does not inflate.
bool BinaryBody(CBaseMsg& msg, bool compressing, std::string& storage, std::string_view& body);

} // namespace tvl::msg::ep
