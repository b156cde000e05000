// Comma lists and colour texts of settings values, one implementation for the settings store and
// the window formatting helpers.
#include "platform/core/ValueText.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace tvl {

// Turns settings texts into lists and colours into text, without any state between calls.
// CommaTextToList builds on CommaTextToTokens, so both treat empty pieces alike; blanks are not
// trimmed.
std::vector<std::string> CommaTextToTokens(std::string_view text)
{
    std::vector<std::string> out;
    while (!text.empty()) {
        const auto c = text.find(',');
        const std::string_view piece = text.substr(0, c);
        if (!piece.empty())
            out.emplace_back(piece);
        if (c == std::string_view::npos)
            break;
        text.remove_prefix(c + 1);
    }
    return out;
}

std::vector<std::string> CommaTextToList(std::string_view text)
{
    std::vector<std::string> out;
    // The first occurrence fixes the place: "A,B,,A,C" gives A, B, C. The search is linear, which
    // suits short lists.
    for (std::string& piece : CommaTextToTokens(text))
        if (std::find(out.begin(), out.end(), piece) == out.end())
            out.push_back(std::move(piece));
    return out;
}

std::string ColorToString(std::uint32_t color, char sep)
{
    std::string out;
    // Red is the lowest byte: 0x000080FF gives "255 128 0", and the top byte is ignored.
    AppendInt(out, static_cast<int>(color & 0xFF));
    out.push_back(sep);
    AppendInt(out, static_cast<int>((color >> 8) & 0xFF));
    out.push_back(sep);
    AppendInt(out, static_cast<int>((color >> 16) & 0xFF));
    return out;
}

} // namespace tvl
