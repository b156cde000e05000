// Closing positions for the windows: the matching positions of a symbol get one order each on the
// opposite side, for the asked part of the position, through the window's order gate.
#include <cstdlib>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "utility/convert/OrderCodes.h"

// Turns matching positions into closing orders: ClosePositions selects the positions and counts
// the accepted orders, while ClosePosition builds one order and hands it to the gate. ClosingQty
// sizes the order and ChooseClosePrice picks the price default, which differs before and after the
// open. The gate's return value decides whether an order counts as sent. Quotes and cached orders
// only fill in details, so a position without either still gets its order.
int CBaseCache::ClosingQty(int position, int percent, bool roundUp) {
    const int q = std::abs(position);
    // The product is widened so that a large position cannot overflow an int. The division
    // truncates: 1 at 50 percent gives 0, which ClosePosition refuses.
    const int x = static_cast<int>(static_cast<long long>(q) * percent / 100);
    // Moves up to the next hundred, capped at the position: 300 at 50 percent gives 150, then 200.
    // An odd-sized position moves up even from an even hundred: 250 at 80 percent gives 200, then
    // 300, capped to 250.
    if (roundUp && q >= 100 && (q % 100 != 0 || x % 100 != 0))
        return std::min(q, (x / 100) * 100 + 100);
    return std::min(q, x);
}

const CBaseCache::PriceDefault* CBaseCache::ChooseClosePrice(const ClosePriceDefaults& d, char instrument, bool buy,
                                                             const CQuoteInfo* quote) {
    if (instrument == 'O')
        return !d.OptionOn ? nullptr : buy ? &d.OptBuy : &d.OptSell;
    if (!d.GeneralOn)
        return nullptr;
    // A missing quote or a zero open price counts as before the open.
    const bool open = quote != nullptr && quote->OpenPrice != 0.0;
    return open ? (buy ? &d.Buy : &d.Sell) : (buy ? &d.BuyPre : &d.SellPre);
}

int CBaseCache::ClosePositions(const ClosePositionRequest& request, int code, IClosingGate& gate) {
    // Codes 58 and 59 test the request's PutCall, not the position's, so they take every nonzero
    // match or none. An unknown code selects nothing.
    auto selected = [&](int qty) {
        switch (code) {
        case 19: return qty != 0;
        case 20: return qty > 0;
        case 21: return qty < 0;
        case 58: return qty != 0 && request.PutCall == 'P';
        case 59: return qty != 0 && request.PutCall == 'C';
        default: return false;
        }
    };
    // The positions are gathered first: a send can change the lists they live in.
    std::vector<CPositionItemEx> chosen;
    for (auto& [acct, info] : m_mapItemInfo)
        for (const CPositionItemEx* p : info->Positions)
            if (p != nullptr && p->Sym == request.Sym && p->Instrument == request.Instrument &&
                (request.Acct.empty() || p->Acct == request.Acct) && selected(p->Position))
                chosen.push_back(*p);
    int sent = 0;
    for (const CPositionItemEx& p : chosen)
        if (ClosePosition(p, request, gate))
            ++sent;
    return sent;
}

bool CBaseCache::ClosePosition(const CPositionItemEx& position, const ClosePositionRequest& request,
                               IClosingGate& gate) {
    const int qty = ClosingQty(position.Position, request.Percent, SettingOn("OES-Misc", "RoundUp", false));
    if (qty <= 0)
        return false;
    const CQuoteInfo* quote = nullptr;
    if (auto* slot = m_mapQuotes.Find(GetCacheSymbol(position.Sym, position.Instrument)))
        quote = slot->get();
    COrderMsg order;
    order.SetRequestKind(MsgReasons::Create);
    order.Instrument = position.Instrument;
    // Zero was refused above by the quantity check, so below 1 means short here, and a short is
    // bought back.
    order.Side = position.Position < 1 ? 'B' : 'S';
    order.Sym = position.Sym;
    order.Acct = position.Acct;
    order.Qty = qty;
    order.Dest = request.Dest;
    order.Tif = TifStringToCode(request.Tif);
    if (request.UsePriceDefaults) {
        if (const PriceDefault* d = ChooseClosePrice(request.PriceDefaults, order.Instrument,
                                                     tvl::cache::IsBuySide(order.Side), quote)) {
            static const int kTypeTexts[] = {0, 2823, 2824, 2712, 2713, 2714};
            const std::string typeText = d->Type >= 1 && d->Type <= 5 ? host_.LoadResString(kTypeTexts[d->Type]) : d->Label;
            gate.ApplyPriceType(order, d->Label, d->Inc, typeText, quote);
        }
    } else
        order.PriceType = request.MarketOnClose ? 2 : 1;
    const COrderUpdateItem* cached = FindOrderBySymbol(position.Sym, position.Instrument);
    order.ListingExch = cached != nullptr ? cached->ListingExch : 0;
    // The put or call comes from the quote, the contract terms from a cached order of the same
    // symbol.
    if (position.Instrument == 'O') {
        if (quote != nullptr)
            order.PutCall = quote->PutCall;
        order.OpenClose = 'C';
        if (cached != nullptr) {
            order.StrikePrice = cached->StrikePrice;
            order.Maturity = cached->Maturity;
            order.Underlying = cached->Underlying;
        }
    }
    return gate.Send(order, quote);
}
