// The maker colour and symbol makers lists: the refusals of their add buttons, and the symbol
// makers file read line by line with every line and field bounded.
#include "FrontEnd/Zari/level2/model/L2MakerLists.h"

#include <algorithm>

namespace tvl::level2 {

std::string TrimBlanks(const std::string& text) {
    const char* ws = " \t\r\n";
    const auto first = text.find_first_not_of(ws);
    // A text of blanks only has no first kept character; passing npos on as the start of substr
    // would throw.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(ws) - first + 1);
}

std::string RemoveBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t')
            out += c;
    return out;
}

std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    // The bound is inclusive so that a trailing comma or an empty text gives one last empty piece,
    // which is dropped below. Setting comma to the text's size on the last piece moves at past the
    // end and stops the loop. "A,,B,A" gives A and B.
    while (at <= text.size()) {
        std::size_t comma = text.find(',', at);
        if (comma == std::string::npos)
            comma = text.size();
        std::string piece = text.substr(at, comma - at);
        if (!piece.empty() && std::find(out.begin(), out.end(), piece) == out.end())
            out.push_back(std::move(piece));
        at = comma + 1;
    }
    return out;
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names)
        out += (out.empty() ? "" : ",") + n;
    return out;
}

void CL2MakerColorList::FromMap(const std::map<std::string, ColorPair>& map) {
    items_.clear();
    // Items come in the map's sorted key order, not the order in which they were once added.
    for (const auto& [name, pair] : map)
        if (!name.empty())
            items_.emplace_back(name, pair);
}

std::map<std::string, ColorPair> CL2MakerColorList::ToMap() const {
    // A map built from a range keeps the first of equal keys, but Add refuses a name already
    // listed, so no colour pair is lost.
    return {items_.begin(), items_.end()};
}

L2ListEdit CL2MakerColorList::Add(const std::string& name, ColorPair colours) {
    const std::string n = TrimBlanks(name);
    if (n.empty())
        return L2ListEdit::kEmptyName;
    // The match is exact and case-sensitive, made on the trimmed name.
    for (const auto& it : items_)
        if (it.first == n)
            return L2ListEdit::kDuplicate;
    items_.emplace_back(n, colours);
    return L2ListEdit::kAdded;
}

void CL2MakerColorList::Remove(int index) {
    if (index >= 0 && index < static_cast<int>(items_.size()))
        items_.erase(items_.begin() + index);
}

void CL2SymMakerList::FromMap(const std::map<std::string, std::vector<std::string>>& map) {
    items_.clear();
    for (const auto& [symbol, names] : map)
        items_.emplace_back(symbol, JoinNames(names));
}

std::map<std::string, std::vector<std::string>> CL2SymMakerList::ToMap() const {
    std::map<std::string, std::vector<std::string>> out;
    // Assignment through the key lets the last item win when a symbol is listed twice, which
    // Import allows.
    for (const auto& [symbol, names] : items_)
        out[symbol] = SplitNames(RemoveBlanks(names));
    return out;
}

L2ListEdit CL2SymMakerList::AddOrReplace(const std::string& symbol, const std::string& names) {
    const std::string s = TrimBlanks(symbol), n = TrimBlanks(names);
    if (s.empty())
        return L2ListEdit::kEmptyName;
    if (n.empty())
        return L2ListEdit::kEmptyValue;
    // Only the first item with the symbol is rewritten, and it keeps its position in the list.
    for (auto& it : items_)
        if (it.first == s) {
            it.second = n;
            return L2ListEdit::kReplaced;
        }
    items_.emplace_back(s, n);
    return L2ListEdit::kAdded;
}

void CL2SymMakerList::Remove(int index) {
    if (index >= 0 && index < static_cast<int>(items_.size()))
        items_.erase(items_.begin() + index);
}

// The current items are replaced, not merged, even when the text yields none.
void CL2SymMakerList::Import(const std::string& text) {
    items_.clear();
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        // Only the copy is cut to the limit. The next start is still taken from the real line end,
        // so the tail of an overlong line is dropped and not read as a line of its own.
        std::string line = text.substr(at, std::min(end - at, kMaxImportLine));
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto comma = line.find(',');
        // For "IBM," the comma is at 3 and 3 + 1 reaches the size 4, so the names are empty and
        // the line is skipped.
        if (comma == std::string::npos || comma == 0 || comma + 1 >= line.size())
            continue;
        // Only the first comma separates: "IBM,AAA,BBB" gives IBM with "AAA,BBB". Blanks stay in
        // both parts here; ToMap and ExportText strip them from the names only.
        items_.emplace_back(line.substr(0, comma), line.substr(comma + 1));
    }
}

std::string CL2SymMakerList::ExportText() const {
    std::string out;
    for (const auto& [symbol, names] : items_)
        out += symbol + "," + RemoveBlanks(names) + "\n";
    return out;
}

} // namespace tvl::level2
