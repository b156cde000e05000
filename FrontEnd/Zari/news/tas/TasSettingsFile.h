// The time and sales window's section "TimeAndSales-%d": the view's display and filter keys, the
// colours, the column layout and the symbol list, read and written with the profile functions.
#pragma once
#include "FrontEnd/Zari/news/tas/TasTypes.h"

#include <string>
#include <vector>

namespace tvl::tas {

// ".\$TvlDef.ini" for the template section (its name contains "-0"), else the window settings file.
std::string TasSettingsFileFor(const std::string& section, const std::string& windowFile);
bool IsTemplateSection(const std::string& section);

void LoadTasSettings(TasSettings& s, const std::string& section, const std::string& file);
// controlBars: "%d,%d,%d,%d" of the window; symbol: the window's symbol (written when not empty).
void SaveTasSettings(const TasSettings& s, const std::string& section, const std::string& file,
                     const std::string& controlBars, const std::string& symbol);

// "%d," of every number; read back by splitting at commas (with or without a last comma).
std::string FormatIntList(const std::vector<int>& list);
std::vector<int> ParseIntList(const std::string& text);
std::string FormatColour(std::uint32_t c);
std::uint32_t ParseColour(const std::string& text, std::uint32_t def);

// "SymbolList": every symbol followed by ",". Reading takes the text before each comma that is
// not the first character; text after the last comma is ignored. At most limit symbols are
// taken; overflow tells whether more stood in the list.
std::string FormatSymbolList(const std::vector<std::string>& symbols);
std::vector<std::string> ParseSymbolList(const std::string& text, std::size_t limit, bool& overflow);

// The market-centre dialog's 21 entries (letter first) and its OK rule: the checked letters in
// list order; letters outside the table are dropped.
const std::vector<std::string>& MarketCentreEntries();
std::string SortedMarketList(const std::string& letters);

// The exception list dialog's adding rule: the trimmed text, refused (false) when it is empty or
// already an entry (letter case aside); the value is the text's leading digits (0 when none).
bool AddException(std::vector<std::string>& entries, std::vector<int>& list, const std::string& typed,
                  bool& duplicate);
// Removes the entry at index and the first condition of its value.
void RemoveException(std::vector<std::string>& entries, std::vector<int>& list, std::size_t index);

// Whether a symbol is already a line of a list, letter case aside.
bool ListHolds(const std::vector<std::string>& lines, const std::string& text);
std::string Trim(const std::string& text);

} // namespace tvl::tas
