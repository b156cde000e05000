// Price and quantity increments as the keyboard and quick-keys pages show them: the eleven price
// increment entries, the number at the start of a text, and the quantity increment's -1 entry.
#pragma once
#include <string>
#include <vector>

namespace incs {

struct PriceIncEntry {
    double value;
    std::string text;
};
const std::vector<PriceIncEntry>& PriceIncEntries();
// The entry index of a value that equals one exactly, else -1.
int PriceIncEntryOf(double value);
// The number at the start of a text ("C" locale), 0 when it starts with no number.
double LeadingNumber(const std::string& text);
// A value as the field shows it when no entry matches: at most 8 decimals, no trailing zeros.
std::string PriceIncText(double value);

// The quantity increment combo: text 3576 stands for -1.
std::string QtyIncText(int value);
int QtyIncValue(const std::string& text);

// The quick-keys values as stored in [OES-QuickKeys].
std::string FormatPriceIncs(const double (&v)[4]);
std::string FormatQtyIncs(const int (&v)[4]);
void ParsePriceIncs(const std::string& text, double (&v)[4]);
void ParseQtyIncs(const std::string& text, int (&v)[4]);

} // namespace incs
