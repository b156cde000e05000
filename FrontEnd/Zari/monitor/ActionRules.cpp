// The action popup's enabling rule.
#include "FrontEnd/Zari/monitor/ActionRules.h"

#include "FrontEnd/Zari/monitor/CellColors.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"

namespace tvl::monitor {
namespace {
bool IsMarketType(int priceType) { return (priceType >= 1 && priceType <= 4) || priceType == 15; }
} // namespace

ActionsAllowed EnableActions(const CTmOrderRow* row, int selectedCount, std::uint32_t features4, bool pendingQuotes,
                             std::time_t serverNow) {
    ActionsAllowed a;
    if (row == nullptr || row->Item == nullptr || selectedCount != 1)
        return a;
    const COrderUpdateItem& o = *row->Item;
    a.cancel = o.LvsQty > 0 && !IsLegOrder(o) && (o.Status != 1 || PendingTooLong(*row, serverNow));
    a.change = a.cancel && (o.OrderFlags & 0x8) == 0 && !IsMarketType(o.PriceType) &&
               (features4 & 0x40000000u) != 0 && !pendingQuotes;
    a.quoteChange = a.change && !IsComplexOrder(o);
    return a;
}

} // namespace tvl::monitor
