// The monitor's fallback texts: the protocol's code tables, plain "%.10lg" numbers and stamps shown
// as they are split into their parts.
#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "FrontEnd/Zari/core/TextServices.h"

#include "msg/orders/OrderUpdateItem.h"
#include "msg/trades/TradeUpdateItem.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "utility/convert/AcctCodes.h"
#include "utility/convert/OrderCodes.h"
#include "utility/convert/PriceText.h"
#include "utility/enums/OrderStatus.h"

namespace tvl::monitor {

// Answers the monitor's text queries from the code converters and plain number formats, keeping no
// state of its own. A string id becomes "#" and its number, so 3080 gives "#3080" and different
// ids still compare as different labels. Status and instrument texts go through the virtual
// ResString, and settlement dates through the virtual DateText, so overriding either of those
// changes the dependent texts as well.
std::string CMonitorTextsBase::ResString(int id) const { return Format("#%d", id); }

// The abbreviated form is the raw side code itself; only the long form goes through the code
// table.
std::string CMonitorTextsBase::SideText(char side, bool abbrev) const {
    return abbrev ? std::string(1, side) : std::string(OrderSideCodeToString(side));
}
std::string CMonitorTextsBase::TradeSideText(char side, bool abbrev) const {
    return abbrev ? std::string(1, side) : std::string(TradeSideCodeToString(side));
}
std::string CMonitorTextsBase::OrderSideCode(char side) const { return OrderSideCodeToString(side); }
std::string CMonitorTextsBase::TradeSideCode(char side) const { return TradeSideCodeToString(side); }

std::string CMonitorTextsBase::OrderStatusText(const COrderUpdateItem& order) const {
    // The words every window shows for a status, not the protocol's enumeration names.
    return ResString(OrderStatusTextId(order.Status, order.OrderFlags, order.OrderFlags2));
}
std::string CMonitorTextsBase::OriginText(char source) const { return OriginCodeToString(source); }
std::string CMonitorTextsBase::TifText(char tif, int orderFlags, int flags2) const {
    return TifCodeToString(tif, orderFlags, flags2);
}

// A class outside these four gives an empty text rather than a "#id" placeholder.
std::string CMonitorTextsBase::InstrumentText(char cls) const {
    switch (cls) {
    case 'E': return ResString(3080);
    case 'F': return ResString(3081);
    case 'O': return ResString(3082);
    case 'X': return ResString(3083);
    default: return std::string();
    }
}

// The full flag is ignored here, so both forms of the price text are the same.
std::string CMonitorTextsBase::OrderPriceText(const COrderUpdateItem& o, bool) const {
    return ToString(static_cast<PriceTypes>(o.PriceType), o.LmtPrice, o.StpPrice, false, o.Discretion,
                    o.PegDiff, o.ExecInst, o.OrderFlags, o.TrailAmt, o.TrailInc);
}
std::string CMonitorTextsBase::TradePriceText(const CTradeUpdateItem& t, bool) const {
    return ToString(static_cast<PriceTypes>(t.PriceType), t.LmtPrice, t.StpPrice, false, t.Discretion,
                    t.PegDiff, t.ExecInst);
}
std::string CMonitorTextsBase::AlgoParamValueText(const std::string& riskFactor, const std::string&,
                                                  const std::string&) const {
    return riskFactor;
}
// A factor of 1 leaves amounts multiplied by it unchanged until an override supplies real
// multipliers and rates.
double CMonitorTextsBase::ContractMultiplier(const std::string&, char) const { return 1.0; }
double CMonitorTextsBase::CurrencyRate(const std::string&, const std::string&) const { return 1.0; }

std::string CMonitorTextsBase::SettleText(const COrderUpdateItem& o) const {
    // A one-character value is a code and is shown as it stands. It must be caught before
    // DateText, which returns empty for anything shorter than eight characters.
    if (o.SettlementDate.size() == 1)
        return o.SettlementDate;
    if (!o.SettlementDate.empty())
        return DateText(o.SettlementDate);
    // The flag bit counts only when the order carries no settlement value at all.
    return (o.OrderFlags2 & 0x40) != 0 ? std::string("T+1") : std::string();
}
std::string CMonitorTextsBase::BlockCodeText(char mode) const {
    // Code 0 means none; without the test the text would hold one NUL character instead of being
    // empty.
    return mode == 0 ? std::string() : std::string(1, mode);
}
std::string CMonitorTextsBase::AlgoStyleText(char scaling) const {
    return scaling == 0 ? std::string() : std::string(1, scaling);
}
std::string CMonitorTextsBase::TradeCommissionText(const CTradeUpdateItem& t) const { return t.CommName; }

std::string CMonitorTextsBase::TimeText(const std::string& stamp) const {
    // A full stamp has its time part cut out first: "20240315093005" gives "093005" and then
    // "09:30:05". Shorter texts are read from their first character, and fewer than six characters
    // give an empty text.
    const std::string t = stamp.size() >= 14 ? stamp.substr(8, 6) : stamp;
    if (t.size() < 6)
        return std::string();
    return t.substr(0, 2) + ":" + t.substr(2, 2) + ":" + t.substr(4, 2);
}
std::string CMonitorTextsBase::DateText(const std::string& stamp) const {
    if (stamp.size() < 8)
        return std::string();
    // Month, day and two-digit year: "20240315" gives "03/15/24". Anything after the eighth
    // character is ignored.
    return stamp.substr(4, 2) + "/" + stamp.substr(6, 2) + "/" + stamp.substr(2, 2);
}
std::string CMonitorTextsBase::DoubleText(double value) const { return tvl::DoubleToG(value, 10); }
std::string CMonitorTextsBase::QuoteText(double value, int decimals) const {
    return Format("%.*f", decimals, value);
}
std::string CMonitorTextsBase::CurrencyText(double amount, bool cents) const {
    return Format("%.*f", cents ? 2 : 0, amount);
}

} // namespace tvl::monitor
