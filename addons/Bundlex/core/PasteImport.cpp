// The clipboard on this platform ends lines with a bare line feed, so it is read as well as CR LF;
// the rest follows what traders' spreadsheets have always pasted.
#include "addons/Bundlex/core/PasteImport.h"

namespace tvl::bundlex {

namespace {
// The end of the text counts as a last separator, so the final field is always kept: "a,b," split
// at commas gives a, b and an empty field, and an empty text gives one empty field.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}
constexpr std::size_t kMaxRows = 32767;
} // namespace

std::optional<PasteTable> ProcessInputText(const std::string& text) {
    if (text.empty() || text.find('\n') == std::string::npos || text.find('\t') == std::string::npos)
        return std::nullopt;
    std::string plain;
    plain.reserve(text.size());
    for (char c : text)
        if (c != '\r')
            plain += c;
    const std::vector<std::string> pieces = Split(plain, '\n');
    // The piece after the last line feed is not counted. Text ending in a break leaves an empty
    // piece there, so two complete lines give three pieces and two rows.
    const std::size_t rows = pieces.size() - 1;
    if (rows > kMaxRows)
        return std::nullopt;
    PasteTable table(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        const std::vector<std::string> fields = Split(pieces[i], '\t');
        // One short line refuses the whole text, and the partly filled table is discarded.
        if (fields.size() < 2)
            return std::nullopt;
        table[i][0] = fields[0];
        table[i][1] = fields[1];
        if (fields.size() >= 3)
            table[i][2] = fields[2];
    }
    return table;
}

void PasteInputText(StockList& list, const PasteTable& table, QuoteRegistry& quotes) {
    // Numbering restarts at 1 because the pasted rows replace the old ones.
    list.g_nNextRow = 1;
    list.Clear(quotes);
    list.priceButtons = false;
    for (const PasteRow& row : table) {
        // The length is that of the raw field, so spaces in it count too.
        const std::string dest = !row[2].empty() ? row[2] : row[0].size() > 3 ? "ARCA" : "NYSE";
        list.AddLine(row[0], row[1], dest, quotes);
    }
}

} // namespace tvl::bundlex
