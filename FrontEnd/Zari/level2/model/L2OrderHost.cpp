// Default answers of the order-entry host: look-ups over its lists, the symbol split at its
// class suffix, and a plain price step (a number is a limit, an empty entry a market order).
#include "FrontEnd/Zari/level2/model/L2OrderHost.h"

#include <algorithm>

#include "gui/format/NumberFormat.h"
#include "msg/orders/OrderMsg.h"

namespace tvl::level2 {

bool IL2OrderHost::AccountKnown(const std::string& acct) const {
    const auto all = Accounts();
    return !acct.empty() && std::find(all.begin(), all.end(), acct) != all.end();
}

std::optional<L2Destination> IL2OrderHost::FindDestination(const std::string& name) const {
    for (const L2Destination& d : Destinations())
        if (d.name == name && d.instrument == 'E')
            return d;
    return std::nullopt;
}

std::string IL2OrderHost::DestTif(const std::string& dest) const {
    const auto d = FindDestination(dest);
    return d ? d->tif : std::string("DAY");
}

std::string IL2OrderHost::DestMarket(const std::string& dest) const {
    const auto d = FindDestination(dest);
    return d ? d->marketText : std::string();
}

std::string IL2OrderHost::DestCurrency(const std::string& dest) const {
    const auto d = FindDestination(dest);
    return d ? d->currency : std::string();
}

void IL2OrderHost::SplitSymbol(const std::string& symbol, std::string& root, std::string& cls) const {
    const auto dot = symbol.find('.');
    root = symbol;
    cls.clear();
    if (dot != std::string::npos && dot > 0 && symbol.size() - dot == 2) {  // "BRK.B": one class letter
        root = symbol.substr(0, dot);
        cls = symbol.substr(dot + 1);
    }
}

void IL2OrderHost::ApplyPriceType(COrderMsg& order, const std::string& price, const std::string&, double second) const {
    const std::string p = tvlgui::Trim(price);
    if (p.empty()) {
        order.PriceType = 1;
        return;
    }
    order.PriceType = 5;
    order.LmtPrice = StringToDouble(p);
    if (second > 0) {
        order.StpPrice = second;
        order.PriceType = 7;
    }
}

bool IL2OrderHost::IsPriceEntry(const std::string& text) const {
    // A number above 0, a quote keyword with its offset ("(Bid) + .05"), or a word of the window's
    // own price list: market, market on close, peg, market to limit, close.
    const std::string t = tvlgui::Trim(text);
    if (t.find('(') != std::string::npos || IsValidPrice(t, false))
        return true;
    for (int id : {2879, 3063, 2880, 3065, 3064})
        if (!t.empty() && t == Text(id))
            return true;
    return false;
}

} // namespace tvl::level2
