// The action popup's enabling rule.
#include "FrontEnd/Zari/monitor/ActionRules.h"

#include "FrontEnd/Zari/monitor/CellColors.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"

namespace tvl::monitor {
namespace {
// Decides which popup actions an order row allows and works out the prices of a replace.
// EnableActions narrows step by step: change needs cancel, and quoteChange needs change.
// MovePrices works on a copy of the order's prices and never alters the order itself. Its result
// counts only when ok is true.
bool IsMarketType(int priceType) { return (priceType >= 1 && priceType <= 4) || priceType == 15; }
} // namespace

ActionsAllowed EnableActions(const CTmOrderRow* row, int selectedCount, std::uint32_t features4, bool pendingQuotes,
                             std::time_t serverNow) {
    ActionsAllowed a;
    if (row == nullptr || row->Item == nullptr || selectedCount != 1)
        return a;
    const COrderUpdateItem& o = *row->Item;
    // A pending cancel (status 1) blocks another until PendingTooLong: 4 seconds after the update
    // it is refused, after 10 it is offered again.
    a.cancel = o.LvsQty > 0 && !IsLegOrder(o) && (o.Status != 1 || PendingTooLong(*row, serverNow));
    a.change = a.cancel && (o.OrderFlags & 0x8) == 0 && !IsMarketType(o.PriceType) &&
               (features4 & 0x40000000u) != 0 && !pendingQuotes;
    a.quoteChange = a.change && !IsComplexOrder(o);
    return a;
}

PriceMove MovePrices(const COrderUpdateItem& o, int mode, double increment, const QuotePrices* quote) {
    PriceMove m{false, o.LmtPrice, o.StpPrice, o.PriceType};
    const bool parent = IsComplexOrder(o);
    if ((m.lmtPrice <= 0 && m.stpPrice <= 0 && !parent) || (o.OrderFlags & 0x8) != 0)
        return m;
    switch (mode) {
    case 0:
        // A complex order may have no positive price, so its price type, not the sign, picks which
        // price moves.
        if (parent) {
            switch (o.PriceType) {
            case 5:
            case 6:
            case 28: m.lmtPrice += increment; break;
            case 7: m.stpPrice += increment; break;
            case 8:
                m.lmtPrice += increment;
                m.stpPrice += increment;
                break;
            default: return m;
            }
        } else {
            if (m.lmtPrice > 0)
                m.lmtPrice += increment;
            if (m.stpPrice > 0)
                m.stpPrice += increment;
        }
        break;
    case 1:
    case 2:
    case 3: {
        if (parent || quote == nullptr)
            return m;
        const double price = mode == 1 ? quote->last : mode == 2 ? quote->bid : quote->ask;
        if (price <= 0)
            return m;
        // A bid of 20.10 with increment 0.05 gives 20.15; a price of zero is unset and stays so.
        if (m.lmtPrice > 0)
            m.lmtPrice = price + increment;
        if (m.stpPrice > 0)
            m.stpPrice = price + increment;
        break;
    }
    case 4:
        m.priceType = 1;
        // Both prices become zero, which the closing test would reject, so this case sets ok
        // itself.
        m.lmtPrice = m.stpPrice = 0;
        m.ok = true;
        return m;
    default: return m;
    }
    // A simple limit order at 0.03 moved by -0.05 ends below zero and is refused.
    m.ok = m.lmtPrice > 0 || m.stpPrice > 0 || parent;
    return m;
}

} // namespace tvl::monitor
