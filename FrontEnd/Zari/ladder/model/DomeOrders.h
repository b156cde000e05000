// The facts of one working futures order the ladder shows, and the quote record it reads; both are
// copies taken from the cache's records, so the ladder never points into the cache.
#pragma once
#include <string>

namespace tvl::ladder {

struct DomeOrder {
    int id = 0;              // the order's record number
    char side = 0;           // B, C, M buy; anything else sells
    int lvsQty = 0;
    double lmtPrice = 0.0;
    double stpPrice = 0.0;
    int priceType = 0;       // 15: market to limit
    std::string sym;
    std::string acct;
    int qty = 0;             // the order's whole quantity
};

inline bool IsBuySide(char side) { return side == 'B' || side == 'C' || side == 'M'; }

struct DomeQuote {
    double last = 0.0, bid = 0.0, ask = 0.0, close = 0.0, open = 0.0;
    int lastSize = 0, bidSize = 0, askSize = 0, volume = 0;
    char lastTick = 0, bidTick = 0, askTick = 0;
    std::string name;
    char listingExch = 0;    // the listing exchange's character, 0 unknown
};

// The three redraw flags the frame's 250 ms tick consumes.
struct DomeRedrawFlags {
    bool book = false;
    bool quote = false;
    bool own = false;
};

} // namespace tvl::ladder
