// The ladder's row commands on its focus cell (cancel or change the row's own orders) and the
// values the change dialog opens with: one order's quantity and price texts, or only the row's price.
#pragma once
#include <string>
#include <vector>

#include "FrontEnd/Zari/ladder/model/DomeDialogRules.h"
#include "FrontEnd/Zari/ladder/model/DomeOrders.h"

namespace tvl::ladder {

inline constexpr int kCancelRowCommand = 32935;
inline constexpr int kChangeRowCommand = 32936;
inline constexpr int kCancelAllCommand = 33092;

// The row commands act only on a price row's own-orders cell that shows at least one order.
bool IsRowCommandTarget(int row, int rowCount, bool ownOrdersColumn, int orderCount);

// The labels an order's price type is written back with.
struct PriceTypeLabels {
    std::string market;     // the market keyword
    std::string stop;       // the stop label
    std::string stopLimit;  // the first stop-limit label
};
// An order's price as the change dialog shows it: a market order as the market keyword, a stop
// at its stop price with the stop label, a stop limit at its stop with its limit as the second
// price, anything else at its limit.
ChangeValues OrderPriceTexts(const DomeOrder& o, int decimals, const PriceTypeLabels& labels);

struct RowChange {
    ChangeValues values;
    int openQuantity = 0;
};
// The change dialog's opening values for a row's orders: a single order gives its quantity, open
// quantity and price texts; several give only the row's price, so each keeps its own quantity
// and becomes a limit at that price.
RowChange RowChangeValues(const std::vector<DomeOrder>& orders, double rowPrice, int decimals,
                          const PriceTypeLabels& labels);

} // namespace tvl::ladder
