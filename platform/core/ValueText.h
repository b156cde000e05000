// The texts of settings values that both the settings store and the windows read and write: comma
// lists ("A,B,C") and 0x00BBGGRR colours as "r g b".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tvl {

// Splits at commas, dropping empty pieces and pieces already taken; the order is kept.
std::vector<std::string> CommaTextToList(std::string_view text);
// Splits at commas, dropping empty pieces only.
std::vector<std::string> CommaTextToTokens(std::string_view text);
// The non-empty texts joined by single commas, without a comma at the end. Any container of
// std::string will do (vector, list).
template <class Strings>
std::string ListToCommaText(const Strings& list)
{
    std::string out;
    for (const std::string& s : list) {
        if (s.empty())
            continue;
        if (!out.empty())
            out.push_back(',');
        out += s;
    }
    return out;
}

// A 0x00BBGGRR colour; each component keeps its low 8 bits.
constexpr std::uint32_t Rgb(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r & 0xFF) | (static_cast<std::uint32_t>(g & 0xFF) << 8) |
           (static_cast<std::uint32_t>(b & 0xFF) << 16);
}
// Red, green and blue of a 0x00BBGGRR colour as decimal numbers between single separators:
// "%d %d %d" by default, "%d,%d,%d" with ','.
std::string ColorToString(std::uint32_t color, char sep = ' ');

} // namespace tvl
