// The close commands of the windows: selection, closing quantity, closing order.
#include "FrontEnd/Zari/ordersend/ClosePositions.h"

#include <algorithm>
#include <cstdlib>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/ordersend/GateHost.h"
#include "FrontEnd/Zari/ordersend/PriceTypes.h"
#include "msg/orders/OrderMsg.h"

namespace tvl::ordersend {

// Turns a close command into orders: positions are filtered by symbol, instrument, optional
// account and selection code, and each one left gets an order that is handed to the caller's send
// at once. The side opposes the position, and the price comes from the settings or a market type.
// The quantity is a percentage of the absolute size: 50 percent of 300 is 150, which rounding up
// raises to 200.
int ClosingQty(int position, int percent, bool roundUp) {
    const long long q = std::llabs(position);
    const long long x = q * percent / 100;
    if (roundUp && q >= 100 && x % 100 != 0)
        return static_cast<int>(std::min(q, (x / 100) * 100 + 100));
    return static_cast<int>(std::min(q, x));
}

bool SelectsPosition(int code, int qty, char putCall) {
    switch (code) {
    case CloseAll: return qty != 0;
    case CloseLong: return qty > 0;
    case CloseShort: return qty < 0;
    case ClosePuts: return qty != 0 && putCall == 'P';
    case CloseCalls: return qty != 0 && putCall == 'C';
    // An unknown code selects nothing, so a wrong command closes no position.
    default: return false;
    }
}

void BuildClosingOrder(const IGateHost& host, const PositionToClose& position, const ClosePositionRequest& request,
                       const CQuoteInfo* quote, COrderMsg& order) {
    order.AddReason(MsgReasons::Create);
    order.Instrument = position.Instrument;
    // Zero would fall on the buy side, but SelectsPosition turns flat positions away before
    // ClosePositions gets here.
    order.Side = position.Qty < 1 ? 'B' : 'S';
    const bool buy = order.Side == 'B';
    order.Sym = position.Sym;
    order.Acct = position.Acct;
    const bool roundUp = host.GetSetting("OES-Misc", "RoundUp", "0") != "0";
    order.Qty = ClosingQty(position.Qty, request.Percent, roundUp);
    order.Dest = request.Destination;
    order.Tif = request.Tif;
    if (request.UsePriceDefaults) {
        const bool option = position.Instrument == 'O';
        const std::string section = option ? "OES-Ooe" : "OES-General";
        if (host.GetSetting(section, "PriceDef", "0") != "0") {
            // An equity with no quote or no opening price yet reads the keys ending in Pre, such
            // as BuyPricePre instead of BuyPrice; options never do.
            const std::string pre = !option && !(quote && quote->OpenPrice > 0) ? "Pre" : "";
            const std::string side = buy ? "Buy" : "Sell";
            const int kind = std::atoi(host.GetSetting(section, side + "Stp" + pre, "0").c_str());
            const double offset = std::atof(host.GetSetting(section, side + "Inc" + pre, "0").c_str());
            PriceLabel price{0, host.GetSetting(section, side + "Price" + pre, "")};
            static constexpr int kTypeLabels[] = {2823, 2824, 2712, 2713, 2714};
            PriceLabel type;
            // The setting counts from 1, so 3 picks the label 2712; a value outside 1 to 5 leaves
            // the type label as constructed.
            if (kind >= 1 && kind <= 5)
                type.ResId = kTypeLabels[kind - 1];
            ApplyPriceType(host, order, price, type, offset, quote);
        }
    } else {
        order.PriceType = request.MarketOnClose ? 2 : 1;
    }
    if (position.Instrument == 'O')
        order.OpenClose = 'C';
}

int ClosePositions(IGateHost& host, const std::vector<PositionToClose>& positions, const ClosePositionRequest& request,
                   int code, const std::function<void(COrderMsg&, const CQuoteInfo*)>& send) {
    int sent = 0;
    for (const PositionToClose& p : positions) {
        if (p.Sym != request.Symbol || p.Instrument != request.Instrument)
            continue;
        if (!request.Account.empty() && p.Acct != request.Account)
            continue;
        // The put or call letter comes from the request, since a PositionToClose carries none.
        if (!SelectsPosition(code, p.Qty, request.PutCall))
            continue;
        const CQuoteInfo* quote = host.FindQuote(p.Sym, p.Instrument);
        COrderMsg order;
        BuildClosingOrder(host, p, request, quote, order);
        // The order lives only for this pass, so send must not keep the reference. It returns
        // nothing, so the count tells orders handed over, not orders accepted.
        send(order, quote);
        ++sent;
    }
    return sent;
}

} // namespace tvl::ordersend
