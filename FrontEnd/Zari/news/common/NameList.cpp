// Trimming and the add check of the list dialogs.
#include "FrontEnd/Zari/news/common/NameList.h"

#include <algorithm>
#include <cctype>

namespace tvl::news {

// Spaces are skipped from the front first; the backward scan then stops at that point, so
// all-blank text leaves both ends equal and gives an empty string. Blanks inside the name stay: "
// a b " becomes "a b".
std::string TrimName(const std::string& text) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    auto b = std::find_if_not(text.begin(), text.end(), space);
    auto e = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(b), space).base();
    return std::string(b, e);
}

NameListAdd CheckNameListAdd(const std::vector<std::string>& listed, const std::string& trimmed, std::size_t max,
                             bool caseless) {
    if (trimmed.empty())
        return NameListAdd::Empty;
    const auto same = [&](const std::string& s) {
        if (!caseless)
            return s == trimmed;
        // The sizes must match first, because this form of std::equal reads as many characters of
        // trimmed as s has.
        return s.size() == trimmed.size() &&
               std::equal(s.begin(), s.end(), trimmed.begin(), [](char a, char b) {
                   return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
               });
    };
    // With max 3 and three names listed, a fourth is Full.
    if (listed.size() >= max)
        return NameListAdd::Full;
    if (std::any_of(listed.begin(), listed.end(), same))
        return NameListAdd::Duplicate;
    return NameListAdd::Add;
}

} // namespace tvl::news
