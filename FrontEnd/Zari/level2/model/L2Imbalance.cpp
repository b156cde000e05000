// Buy imbalances in blue, sell imbalances in red, both as grouped absolute quantities.
#include "FrontEnd/Zari/level2/model/L2Imbalance.h"

#include <cstdlib>

#include "gui/format/NumberFormat.h"
#include "msg/marketdata/alert/Alert2Msg.h"

namespace tvl::level2 {

namespace {
// The signed quantity of a side code: 1 buy, 2 sell, 3 none.
std::int32_t SideQuantity(unsigned code, const CAlert2Msg& a) {
    return code == 1 ? a.Value12 : (code == 2 ? -a.Value13 : 0);
}
} // namespace

bool ApplyImbalanceAlert(const CAlert2Msg& a, L2ImbalanceFacts& record) {
    // Flags 0x4002 with Value12 500 and Value13 300 mean a regulatory sell and a current buy, so
    // regulatory becomes -300 and current 500.
    const unsigned regulatory = a.AlertFlags() & 0x3;
    const unsigned current = (a.AlertFlags() >> 14) & 0x3;
    if (regulatory == 0 && current == 0)
        return false;
    if (regulatory != 0)
        record.regulatory = SideQuantity(regulatory, a);
    if (current != 0)
        record.current = SideQuantity(current, a);
    // Without the mark the price of an earlier alert stays, whereas the market below is replaced
    // by each accepted alert.
    if ((a.PriceFlags & 0x01) != 0)
        record.price = a.Price8;
    record.market = a.Exchange();
    return true;
}

std::string MarketRecordKey(const std::string& symbol, const std::string& listing, char market) {
    std::string code = listing;
    // A listing of "*" counts as none: "ABC", "*" and 'N' give "ABC_N". With no market letter
    // either, the key ends in the underscore.
    if (code.empty() || code == "*")
        code = market != 0 ? std::string(1, market) : std::string();
    return symbol + "_" + code;
}

std::optional<L2IndicativePrices> IndicativePrices(const CAlert2Msg& a) {
    const std::uint32_t f = a.AlertFlags();
    // Both imbalance sides must be 0 here, so an alert that ApplyImbalanceAlert accepts never
    // yields indicative prices.
    if ((f & 0x20) == 0 || (f & 0x1F) != 0 || ((f >> 14) & 0x3) != 0)
        return std::nullopt;
    L2IndicativePrices p;
    // The bid comes from the second price and its own mark, the ask from the first. One usable
    // side is enough; the other then stays 0.
    if ((a.PriceFlags & 0x02) != 0 && a.Price10 > 0)
        p.bid = a.Price10;
    if ((a.PriceFlags & 0x01) != 0 && a.Price8 > 0)
        p.ask = a.Price8;
    if (p.bid <= 0 && p.ask <= 0)
        return std::nullopt;
    return p;
}

L2ImbalanceLabel ImbalanceLabel(const L2ImbalanceFacts* record, bool regulatory, bool entitled24) {
    // No record, or one that needs the missing entitlement, gives an empty text, which differs
    // from the "0" of a known figure without imbalance.
    if (record == nullptr || (record->market == "Q" && !entitled24))
        return {};
    // Widened to 64 bits so that negating the lowest 32-bit value cannot overflow.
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

void CL2ExQuoteFigures::Clear() { figures_ = {}; }

void CL2ExQuoteFigures::SetCurrentImbalance(const L2ImbalanceFacts* record, bool entitled24) {
    const L2ImbalanceLabel l = ImbalanceLabel(record, false, entitled24);
    figures_[0] = {l.text, 0x2D2D2D, l.colour};
}

void CL2ExQuoteFigures::SetRegulatoryImbalance(const L2ImbalanceFacts* record, bool entitled24) {
    const L2ImbalanceLabel l = ImbalanceLabel(record, true, entitled24);
    figures_[1] = {l.text, 0x2D2D2D, l.colour};
}

const L2ExQuoteFigure& CL2ExQuoteFigures::Figure(int id) const {
    // The answer is a reference, so an unknown id needs an object that outlives the call. For
    // known ids, the position in kIds is also the index into figures_, and the setters rely on the
    // same order.
    static const L2ExQuoteFigure none;
    for (std::size_t i = 0; i < kIds.size(); ++i)
        if (kIds[i] == id)
            return figures_[i];
    return none;
}

} // namespace tvl::level2
