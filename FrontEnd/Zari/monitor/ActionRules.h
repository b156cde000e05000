// Which actions the monitor's action popup offers for the row under a right click: cancel, the
// price changes, and the quote-based replaces (not for complex orders).
#pragma once
#include <cstdint>
#include <ctime>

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

} // namespace tvl::monitor
