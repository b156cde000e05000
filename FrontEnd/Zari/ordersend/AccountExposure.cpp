// Builds an account's exposure from its positions and, symbol by symbol, from the account's own
// open orders as the open-order maps group them, so a check costs the account's orders, not the desk's.
#include "FrontEnd/Zari/ordersend/AccountExposure.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/ItemInfo.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/ordersend/GateHost.h"
#include "msg/orders/OrderMsg.h"

namespace tvl::ordersend {

namespace {

// Fills one map entry per symbol in steps whose order matters: positions first, since they set the
// quantity orders net against, then open orders, then the new order. Orders of both kinds pass
// through AddOrder, which nets the quantity, values what remains by the caller's rule and adds it
// to the buy or sell side. The usual route reads the account's order groups; if a group disagrees
// with its orders, the build starts again by walking all open orders.
bool IsBuySide(char side) { return side == 'B' || side == 'C' || side == 'M'; }

double QuotedPrice(const CQuoteInfo* q, double lmt, double stp, bool buy) {
    return ValuationPrice(lmt, stp, buy, q ? q->BidPrice : 0, q ? q->AskPrice : 0, q ? q->LastPrice : 0,
                          q ? q->ClosePrice : 0);
}

// A replacement carries the record id of the order it changes, so that open order is left out and
// not counted twice. With a RecordId of 0 only null entries are skipped.
bool Skipped(const COrderUpdateItem* o, const COrderMsg& order) {
    return !o || (order.RecordId > 0 && o->RecordId == order.RecordId);
}

// Nets and values one order into its symbol's entry.
void AddOrder(BPINFO& e, const std::string& sym, char instrument, int qty, bool buy, double price,
              const Valuation& value) {
    e.Symbol = sym;
    e.Instrument = instrument;
    int signedQty = buy ? qty : -qty;
    // Netting rewrites signedQty and uses up the entry's position, so earlier orders affect later
    // ones. With 300 long, a first sell of 200 is valued at quantity 0 and leaves 100 to net; a
    // second sell of 200 is valued at -100 and leaves 0.
    NetAgainstPosition(e, signedQty, qty, buy);
    const double v = value(sym, instrument, signedQty, price, buy);
    if (buy)
        e.BuyExposure += v;
    else
        e.SellExposure += v;
}

std::map<std::string, BPINFO> PositionsPart(CBaseCache& cache, const std::string& acct, bool options) {
    std::map<std::string, BPINFO> map;
    auto* slot = cache.m_mapItemInfo.Find(acct);
    if (CItemInfo* info = slot ? slot->get() : nullptr)
        for (const CPositionItemEx* p : info->Positions) {
            if (!p || (p->Instrument == 'O' && !options))
                continue;
            BPINFO& e = map[p->Sym];
            e.Symbol = p->Sym;
            e.Instrument = p->Instrument;
            // Orders net against the day's opening quantity, while the exposure they are added to
            // starts from the margin in use.
            e.NettingPosition = p->DayOpeningPos;
            e.ClosePrice = p->ClosePrice;
            e.PositionExposure = p->MarginUsed;
        }
    return map;
}

void WalkOpen(std::map<std::string, BPINFO>& map, IGateHost& host, const std::string& acct,
              const tvl::cache::OpenOrderMap& open, char instrument, const COrderMsg& order, const Valuation& value) {
    for (const auto& [key, o] : open) {
        // Skipped has to come first, because it also weeds out null entries before Acct is read.
        if (Skipped(o, order) || o->Acct != acct)
            continue;
        const bool buy = IsBuySide(o->Side);
        AddOrder(map[o->Sym], o->Sym, instrument, o->LvsQty, buy,
                 QuotedPrice(host.FindQuote(o->Sym, instrument), o->LmtPrice, o->StpPrice, buy), value);
    }
}

// The account's groups one symbol at a time (the quote found once a symbol); false, leaving the map
// part-built, when an order no longer stands under its group's account and symbol.
bool GroupsOpen(std::map<std::string, BPINFO>& map, IGateHost& host, const std::string& acct,
                const tvl::cache::OpenOrderMap& open, char instrument, const COrderMsg& order, const Valuation& value) {
    const tvl::cache::AccountOpenOrders* groups = open.OrdersOf(acct);
    // An account without groups has no open orders, which is a success and not a reason to walk.
    if (!groups)
        return true;
    // Both in symbol order: each group's entry is found by walking on from the last one.
    auto at = map.begin();
    for (const auto& [sym, group] : *groups) {
        BPINFO* e = nullptr;
        const CQuoteInfo* q = nullptr;
        for (const auto& [seq, o] : group.Orders) {
            if (o->Acct != acct || o->Sym != sym)
                return false;
            if (Skipped(o, order))
                continue;
            // Entry and quote are looked up at the first order that counts, so a group holding
            // only the replaced order adds no empty entry.
            if (!e) {
                // With entries A and C and a group for B, the walk stops at C and inserts B before
                // it; a following group C then moves one step on to the existing entry.
                while (at != map.end() && at->first < sym)
                    ++at;
                if (at == map.end() || at->first != sym)
                    at = map.emplace_hint(at, sym, BPINFO{});
                e = &at->second;
                q = host.FindQuote(sym, instrument);
            }
            const bool buy = IsBuySide(o->Side);
            AddOrder(*e, sym, instrument, o->LvsQty, buy, QuotedPrice(q, o->LmtPrice, o->StpPrice, buy), value);
        }
    }
    return true;
}

void NewOrderPart(std::map<std::string, BPINFO>& map, IGateHost& host, const COrderMsg& order, const Valuation& value) {
    const bool buy = IsBuySide(order.Side);
    // A replacement counts with its LvsQty, as open orders do; any other order counts with its
    // full Qty.
    const int qty = order.IsReason(MsgReasons::Replace) ? order.LvsQty : order.Qty;
    AddOrder(map[order.Sym], order.Sym, order.Instrument, qty, buy,
             QuotedPrice(host.FindQuote(order.Sym, order.Instrument), order.LmtPrice, order.StpPrice, buy), value);
}

} // namespace

std::map<std::string, BPINFO> BuildAccountExposureByWalk(CBaseCache& cache, IGateHost& host, const std::string& acct,
                                                         const COrderMsg& order, bool openOrders, bool newOrder,
                                                         bool options, const Valuation& value) {
    auto map = PositionsPart(cache, acct, options);
    if (openOrders) {
        WalkOpen(map, host, acct, cache.m_mapOpenOrdersE, 'E', order, value);
        if (options)
            WalkOpen(map, host, acct, cache.m_mapOpenOrdersO, 'O', order, value);
    }
    // The options switch filters positions and open orders only; the new order is counted whatever
    // its instrument.
    if (newOrder)
        NewOrderPart(map, host, order, value);
    return map;
}

std::map<std::string, BPINFO> BuildAccountExposure(CBaseCache& cache, IGateHost& host, const std::string& acct,
                                                   const COrderMsg& order, bool openOrders, bool newOrder,
                                                   bool options, const Valuation& value) {
    auto map = PositionsPart(cache, acct, options);
    if (openOrders) {
        const bool grouped = GroupsOpen(map, host, acct, cache.m_mapOpenOrdersE, 'E', order, value) &&
                             (!options || GroupsOpen(map, host, acct, cache.m_mapOpenOrdersO, 'O', order, value));
        // The walk builds a fresh map, because the partial one may already hold orders that would
        // then be counted twice.
        if (!grouped)
            return BuildAccountExposureByWalk(cache, host, acct, order, openOrders, newOrder, options, value);
    }
    if (newOrder)
        NewOrderPart(map, host, order, value);
    return map;
}

double TotalExposure(const std::map<std::string, BPINFO>& map) {
    double total = 0.0;
    // EntryExposure is never negative, so a short in one symbol does not offset a long in another:
    // positions of -500 and 300 without orders total 800.
    for (const auto& [sym, e] : map)
        total += EntryExposure(e);
    return total;
}

// The sign of the quantity carries over: selling 100 at 20.5 gives -2050, which AddOrder puts into
// SellExposure. The unnamed parameters are there to fit Valuation.
double MoneyValue(const std::string&, char, int signedQty, double price, bool) { return signedQty * price; }

} // namespace tvl::ordersend
