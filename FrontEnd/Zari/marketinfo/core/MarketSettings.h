// The checks and results of the market windows' settings dialogs, free of Qt: the minimum
// quantity and the double-click action the imbalance monitor's dialog refuses, and the column
// widths the column ticks give.
#pragma once
#include <string>
#include <vector>

namespace tvl::marketinfo {

// The warning text of the imbalance monitor's settings: 2893 for a minimum quantity that is not a
// whole number above 0, 6259 for no double-click action (an index outside 0-8); 0 when both pass,
// with the quantity in minQty.
unsigned CheckImbMonSettings(const std::string& minQtyText, int action, int& minQty);

// The widths after OK: an unticked column 0 (hidden), a ticked hidden one 70, a ticked shown one
// its width. Columns without a tick keep theirs.
std::vector<int> WidthsOfTicks(const std::vector<int>& widths, const std::vector<bool>& ticked);

// The file a window section lives in: a template section (its name holds "-0") in the template
// file, every other section in the window settings file.
std::string SectionFile(const std::string& section, const std::string& windowFile, const std::string& templateFile);

// The whole numbers text starts with, separated by white space, added to out up to the first that
// does not read ("30 0 45" gives 30, 0 and 45).
void AppendInts(const std::string& text, std::vector<int>& out);

} // namespace tvl::marketinfo
