// Which actions the monitor's action popup offers for the row under a right click: cancel, the
// price changes, and the quote-based replaces (not for complex orders).
#pragma once
#include <cstdint>
#include <ctime>

class COrderUpdateItem;
class CTmOrderRow;

namespace tvl::monitor {

struct ActionsAllowed {
    bool cancel = false;
    bool change = false;       // the six price buttons and the order change
    bool quoteChange = false;  // the quote-based replaces
};

// features4: the station's Features4 word; pendingQuotes: rows are waiting for quotes.
ActionsAllowed EnableActions(const CTmOrderRow* row, int selectedCount, std::uint32_t features4, bool pendingQuotes,
                             std::time_t serverNow);

// The prices of a replace that moves an order's prices: mode 0 by the increment, 1 last, 2 bid,
// 3 ask (each plus the increment), 4 to market. ok is false when the order cannot be moved so.
struct PriceMove {
    bool ok = false;
    double lmtPrice = 0.0, stpPrice = 0.0;
    int priceType = 0;
};
struct QuotePrices {
    double last = 0.0, bid = 0.0, ask = 0.0;
};
PriceMove MovePrices(const COrderUpdateItem& order, int mode, double increment, const QuotePrices* quote = nullptr);

} // namespace tvl::monitor
