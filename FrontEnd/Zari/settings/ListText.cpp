// Comma list texts of the order-entry list sections.
#include "FrontEnd/Zari/settings/ListText.h"

#include <algorithm>

namespace tvl::settings {

// Splitting and joining are inverse apart from empty pieces, repeats and commas inside an element;
// blanks are kept, so "a, a" holds two different pieces.
std::vector<std::string> CommaTextToTokens(std::string_view text)
{
    std::vector<std::string> out;
    while (!text.empty()) {
        const auto c = text.find(',');
        // Without a comma c is npos, and substr then takes the whole rest as the last piece.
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
    for (std::string& piece : CommaTextToTokens(text))
        if (std::find(out.begin(), out.end(), piece) == out.end())
            out.push_back(std::move(piece));
    return out;
}

std::string ListToCommaText(const std::vector<std::string>& list)
{
    std::string out;
    for (const std::string& s : list) {
        if (s.empty())
            continue;
        // Testing out instead of the position keeps skipped empties from leaving commas: "", "a",
        // "", "b" gives "a,b".
        if (!out.empty())
            out.push_back(',');
        out += s;
    }
    return out;
}

} // namespace tvl::settings
