// The ladder's row commands and the change dialog's opening values for the orders of one row.
#include "FrontEnd/Zari/ladder/model/DomeRowChange.h"

#include "platform/core/Numbers.h"

namespace tvl::ladder {

namespace {

// Decides whether a row command applies and builds the change dialog's opening values from the
// row's orders. RowChangeValues hands a lone order to OrderPriceTexts, which picks texts by price
// type, and otherwise uses the row price.
constexpr int kMarket = 1;
constexpr int kStop = 7;
constexpr int kStopLimit = 8;

} // namespace

bool IsRowCommandTarget(int row, int rowCount, bool ownOrdersColumn, int orderCount) {
    // Row 0 is refused and rowCount is exclusive, so with 10 rows the targets are 1 to 9.
    return row >= 1 && row < rowCount && ownOrdersColumn && orderCount > 0;
}

ChangeValues OrderPriceTexts(const DomeOrder& o, int decimals, const PriceTypeLabels& labels) {
    ChangeValues v;
    switch (o.priceType) {
    case kMarket: v.priceText = labels.market; break;
    case kStop:
        v.priceText = DoubleToF(o.stpPrice, decimals);
        v.priceTypeText = labels.stop;
        break;
    case kStopLimit:
        v.priceText = DoubleToF(o.stpPrice, decimals);
        v.priceTypeText = labels.stopLimit;
        v.secondPrice = o.lmtPrice;
        break;
    default:
        // Without a positive limit the price text keeps its initial value instead of showing a
        // zero price.
        if (o.lmtPrice > 0)
            v.priceText = DoubleToF(o.lmtPrice, decimals);
        break;
    }
    return v;
}

RowChange RowChangeValues(const std::vector<DomeOrder>& orders, double rowPrice, int decimals,
                          const PriceTypeLabels& labels) {
    RowChange c;
    // An empty list also falls through to the row price, so front() is reached only when an order
    // exists.
    if (orders.size() == 1) {
        c.values = OrderPriceTexts(orders.front(), decimals, labels);
        c.values.quantity = orders.front().qty;
        c.openQuantity = orders.front().lvsQty;
        return c;
    }
    c.values.priceText = DoubleToF(rowPrice, decimals);
    return c;
}

} // namespace tvl::ladder
