// Conversion between the program's UTF-8 texts and the UTF-16 bytes of files that come from or go to
// a Windows installation; one codec for every reader and writer, invalid input becoming U+FFFD.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tvl {

// Appends a code point as UTF-8.
void AppendUtf8(std::string& out, std::uint32_t codePoint);
// The code point of UTF-8 text at `at`, which moves past it; a broken sequence, a surrogate or a value
// above U+10FFFF gives U+FFFD and moves one byte.
std::uint32_t NextCodePoint(std::string_view utf8, std::size_t& at);
// UTF-8 text as UTF-16LE bytes (no byte-order mark).
std::string Utf8ToUtf16Le(std::string_view utf8);
// UTF-16 bytes (no byte-order mark) as UTF-8: pairs joined, lone surrogates and a dangling odd byte
// become U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);
inline std::string Utf16LeToUtf8(std::string_view bytes) { return Utf16ToUtf8(bytes, false); }

} // namespace tvl
