// The algo window's quote-list row beyond its texts: the tick-colour histories a quote push feeds,
// the state icons its marks show in the quote strip, and what a click on those icons does.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

class CQuoteInfo;
class CSwRow;

// Which of the row's histories a pushed quote fed (the highlight counts start with them).
struct AlgoTickPush {
    bool Last = false, Bid = false, Ask = false;
};
// Bits of `changed`: 0x01 a last trade, 0x02 bid, 0x04 ask; `sizes`: 0x01 last size, 0x02 bid size,
// 0x04 ask size carried. A new last, bid or ask, or a size of one, pushes the record's tick.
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
