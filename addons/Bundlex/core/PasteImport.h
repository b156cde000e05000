// Stock lines from tab-separated text, as copied from a spreadsheet: whether a text can be pasted,
// its rows of symbol, quantity and destination, and the new unsaved basket they make.
#pragma once
#include "addons/Bundlex/core/StockList.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tvl::bundlex {

using PasteRow = std::array<std::string, 3>; // symbol, quantity, destination
using PasteTable = std::vector<PasteRow>;

// The rows of the text, or none when it cannot be pasted: it needs a line break and a tab, and every
// line ended by a break needs at least two fields (a blank line refuses the whole text). Lines may
// end in CR LF or in a bare LF; a last line without a break is not used.
std::optional<PasteTable> ProcessInputText(const std::string& strText);

// Replaces the list by the rows (each checked, its quotes registered); a row without destination
// gets "ARCA" for a symbol longer than 3 characters, else "NYSE".
void PasteInputText(StockList& list, const PasteTable& table, QuoteRegistry& quotes);

inline constexpr const char* kTextPasteFormat = "The data you wish to paste is not formatted correctly.";

} // namespace tvl::bundlex
