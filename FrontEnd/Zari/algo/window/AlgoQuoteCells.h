// The one-line quote strip of the algo order window: its 27 columns' headers, alignments and
// default widths, and the text each column shows for the window's quote.
#pragma once
#include <array>
#include <functional>
#include <string>

class CQuoteInfo;

namespace tvl::algo {

constexpr int kQuoteColumns = 27;
struct QuoteColumn {
    int TextId;            // user text of the header; 0 for a literal
    const char* English;   // the header when the language table has none
    int Align;             // 0 left, 1 right, 2 centre
};
const QuoteColumn& QuoteColumnOf(int id);
// Default widths for a bar of the given client width: columns 0-4 and 8 share it, 26 is 70 wide.
std::array<int, kQuoteColumns> DefaultQuoteWidths(int clientWidth, int edge);

struct QuoteCellFormat {
    std::function<std::string(double)> Price;  // a price in the quote's decimals
    bool TickSign = false;                     // "+ " / "- " before the last after an up or down tick
};
// What the window's own row keeps beside the quote: its recorded last size and price (column 18)
// and the two prices of its linked market alert record (columns 22 and 23, 0 when none).
struct QuoteRowValues {
    int RecordedSize = -1;
    double RecordedPrice = -1.0;
    double AlertPrice1 = 0.0, AlertPrice2 = 0.0;
};
// The last price the strip shows and a click on it takes: the alternate last when there is one.
double DisplayedLast(const CQuoteInfo& q);
// The text of a column; trade columns only with trade data, quote columns only with quote data.
std::string QuoteCellText(const CQuoteInfo& q, int column, bool tradeData, bool quoteData, const QuoteCellFormat& f,
                          const QuoteRowValues& row = {});

} // namespace tvl::algo
