// zlib compression of message bodies and their bounded, checked inflation on receipt.
#pragma once
#include <string>
#include <string_view>

namespace tvl::msg {

// Largest body a compressed message may announce (OrigBodyLen); larger ones are refused unread.
inline constexpr int kMaxInflatedBodyLen = 64 * 1024 * 1024;

// compress2 of body at level (Z_DEFAULT_COMPRESSION = -1 allowed), appended to out.
bool CompressBody(std::string_view body, int level, std::string& out);
// uncompress of in into exactly origLen bytes; false for a length out of range, a corrupt stream or
// one that does not inflate to exactly origLen bytes.
bool InflateBody(std::string_view in, int origLen, std::string& out);

} // namespace tvl::msg
