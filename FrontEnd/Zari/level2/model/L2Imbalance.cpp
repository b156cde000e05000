// Buy imbalances in blue, sell imbalances in red, both as grouped absolute quantities.
#include "FrontEnd/Zari/level2/model/L2Imbalance.h"

#include <cstdlib>

#include "gui/format/NumberFormat.h"

namespace tvl::level2 {

L2ImbalanceLabel ImbalanceLabel(const L2ImbalanceFacts* record, bool regulatory, bool entitled24) {
    if (record == nullptr || (record->market == "Q" && !entitled24))
        return {};
    const std::int64_t qty = regulatory ? record->regulatory : record->current;
    if (qty == 0)
        return {"0", kImbalanceNone};
    const auto magnitude = static_cast<std::uint32_t>(qty < 0 ? -qty : qty);
    return {FormatVolume(magnitude, false, 0), qty > 0 ? kImbalanceBuy : kImbalanceSell};
}

L2ExQuoteTip ExQuoteTooltip(int labelId) {
    switch (labelId) {
    case 1010: return {"Current Imbalance", 0};
    case 1011: return {"Regulatory Imbalance", 0};
    case 1012: return {nullptr, 7442};
    case 1013: return {nullptr, 7446};
    default: return {};
    }
}

} // namespace tvl::level2
