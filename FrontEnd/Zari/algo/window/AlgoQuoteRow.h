// The algo window's quote-list row beyond its texts: the tick-colour histories a quote push feeds,
// the state icons its marks show in the quote strip, and what a click on those icons does.
#pragma once
#include "FrontEnd/Zari/quoterow/model/L1QuoteHilite.h"

#include <cstdint>
#include <optional>
#include <vector>

class CQuoteInfo;
class CSwRow;

// Which of the row's histories a pushed quote fed (the highlight counts start with them).
struct AlgoTickPush {
    bool Last = false, Bid = false, Ask = false;
};
// Bits of `changed`: 0x01 a last trade, 0x02 bid, 0x04 ask, 0x08 open; `sizes`: 0x01 last size,
// 0x02 bid size, 0x04 ask size carried. A new last, bid or ask, or a size of one, pushes the
// record's tick; a last or a size is recorded on the row, and a last or an open sets the row's
// net-change and change-from-open ticks from the record's signs.
AlgoTickPush AlgoPushRowTicks(CSwRow& row, const CQuoteInfo& record, unsigned changed, unsigned sizes);

// The state icons of the strip's icon column, in their places from the left; marks with a value
// that has no icon take no place.
enum class AlgoIconKind { News, Alert, Side, Day, TickAlert, Opening };
struct AlgoIcon {
    AlgoIconKind Kind;
    int Value;  // the mark's value (0 for news and alert)
};
std::vector<AlgoIcon> AlgoRowIcons(const CSwRow& row);
constexpr int kAlgoIconPitch = 14;  // each icon place is 14 pixels wide, the first at the cell's left

// A click x pixels into the icon column: the news place clears the news notice and opens the news,
// the alert place clears the alert notice and opens the alerts; anywhere else, when the row carries
// marks, every mark shown becomes "seen" (all ones) and the imbalances open.
enum class AlgoIconAction { None, News, Alert, Imbalances };
AlgoIconAction AlgoClickIcons(CSwRow& row, int x);

// The line marks the trader asked to see ("StockWatch-0" HiliteBuy, HiliteSell, HiliteOpgInd,
// HiliteBuyDay, HiliteSellDay) and the colours (0xRRGGBB) of the first one the row carries: bought,
// sold, an opening indication before the open, bought today, sold today.
struct AlgoLineMarks {
    bool Buy = false, Sell = false, OpgInd = false, BuyDay = false, SellDay = false;
};
struct AlgoLineColours {
    std::uint32_t Text, Back;
};
std::optional<AlgoLineColours> AlgoLineMarkColours(const CSwRow& row, const AlgoLineMarks& on, bool opened);

// The row's net-change and change-from-open ticks from the signs of the record's changes.
void AlgoSetChangeTicks(CSwRow& row, const CQuoteInfo& record, bool netChange, bool openChange);

// The colours of one strip cell: a line mark (alert colours while the row's alert count runs,
// else the first of AlgoLineMarkColours) paints every column but the tick bands (14, 15) and the
// filler (26); otherwise the quote bar's tick rules of the highlight settings, as Level 1's.
CL1CellColours AlgoQuoteCellColours(const CSwRow& row, int column, const CL1HiliteSettings& s);
