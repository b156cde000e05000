// The stock list's live quotes: snapshot and update events stored in each line's Quote with what
// changed marked, the per-symbol price maps, and the 200 ms paint of the marked cells.
#pragma once
#include "addons/Bundlex/core/StockList.h"

#include <cstdint>
#include <map>
#include <string>

namespace tvl::bundlex {

// The fields of a snapshot and an update that the list uses; -1 marks a value not given.
struct QuoteSnapValues {
    std::string symbol, companyName, cusip, exch;
    double last = 0, bid = 0, ask = 0, high = 0, low = 0, open = 0, close = 0, vwap = 0, high52 = 0, low52 = 0;
    std::int32_t lastSize = 0, bidSize = 0, askSize = 0, cumVolume = 0, avgVolume = 0, sharesOutstanding = 0;
};
struct QuoteUpdateValues {
    std::string symbol;
    double last = -1, bid = -1, ask = -1, high = -1, low = -1, open = -1, vwap = -1;
    std::int32_t lastSize = -1, bidSize = -1, askSize = -1, cumVolume = -1;
};

struct QuotePaintSettings {
    std::int16_t numDecimals = 2;
    std::int16_t volThousands = 0;
    std::int32_t volThreshold = 0;
};

class QuoteDisplay {
public:
    std::map<std::string, double, SymbolLess> g_cBidPrices, g_cAskPrices, g_cLastPrices;

    void OnSnap(QuoteRows& quoteRows, QuoteSnapValues r);
    void OnUpdate(QuoteRows& quoteRows, const QuoteUpdateValues& r);
    // Writes the marked values into the lines' cells and clears the marks; the number of cells written.
    int Paint(QuoteRows& quoteRows, StockRows& rows, const QuotePaintSettings& settings) const;
};

// A price as the list shows it (NumDecimals 2, 3 or 4; other values the plain number) and a volume.
std::string FormatQuotePrice(double v, std::int16_t numDecimals);
std::string FormatVolume(std::int32_t volume, const QuotePaintSettings& settings);

} // namespace tvl::bundlex
