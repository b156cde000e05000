// The order maintenance object's lists, order lookup, single cancel and bulk cancel over the
// client cache.
#include "FrontEnd/Zari/automation/maint/OrderMaint.h"

#include "FrontEnd/Zari/automation/RecordFill.h"
#include "FrontEnd/Zari/automation/order/OrderHost.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"

namespace tvl::automation {

namespace {

// Turns cached orders and trades into automation records, and cancel requests into messages or
// cache cancels. The lists and GetOrderInfo share two record builders, which copy a cached item
// into a fresh message and fill the record from it under the host's rules. A single cancel passes
// CancelGate, then the cache, which may hold it back, and then goes out through the orders' gate;
// the bulk cancel leaves the sending to the cache. Nothing is kept here between calls: the cache
// is asked for each time and may be null.
FillRules RulesOf(const IAxMaintHost& host) {
    FillRules rules;
    rules.CounterParty = host.CounterPartyVisible();
    // The lambda refers to the host, so the rules must not outlive it; here they last for one
    // fill.
    rules.ShortDate = [&host](const std::string& d) { return host.ShortDate(d); };
    return rules;
}

bool Passes(const std::string& sym, const std::string& acct, const std::optional<std::string>& symbol,
            const std::optional<std::string>& account) {
    return (!symbol || sym == *symbol) && (!account || acct == *account);
}

} // namespace

structTVLOrderUpdate OrderRecordOfItem(const COrderUpdateItem& item, const IAxMaintHost& host) {
    COrderUpdateMsg m;
    // Assigns the shared data part alone; whatever else the message has keeps the value its
    // constructor gave it.
    static_cast<tvl::msg::orders::OrderUpdateData&>(m) = item;
    structTVLOrderUpdate r = FillOrderUpdate(m, RulesOf(host));
    // Cleared after the fill, which would otherwise decide what these fields hold.
    r.bstrAction.clear();
    r.bstrLogMessage.clear();
    r.nDbsNo = 0;
    r.bstrInstrument.clear();
    return r;
}

structTVLTradeUpdate TradeRecordOfItem(const CTradeUpdateItem& item, const IAxMaintHost& host) {
    CTradeUpdateMsg m;
    static_cast<tvl::msg::trades::TradeUpdateData&>(m) = item;
    structTVLTradeUpdate r = FillTradeUpdate(m, RulesOf(host));
    r.bstrAction.clear();
    r.bstrLogMessage.clear();
    r.nDbsNo = 0;
    // Unlike the order record, which leaves this empty, a trade tells its instrument.
    r.bstrInstrument = CharText(item.Instrument);
    return r;
}

// Permission is tested first, so a trader without it gets -15 even while offline.
std::optional<int> CTVLOrderMaint::CancelGate() const {
    // Cancels are automation requests like orders: the trader's permission holds for them too.
    if (!host_.IsApiEnabled())
        return -15;
    if (!orders_ || !orders_->Gate().HasOrderConnection())
        return -16;
    return std::nullopt;
}

int CTVLOrderMaint::CancelAutomationOrder(const std::string& account, int recordId, const std::string& oldClOrdId,
                                          const std::string& clOrdId, char instrument) {
    // Asked again after the throttle, because permission or connection may have gone during the
    // wait.
    if (auto early = CancelGate())
        return *early;
    CBaseCache* cache = host_.Cache();
    if (!cache)
        return -1;
    COrderMsg msg;
    msg.Instrument = instrument ? instrument : 'E';
    msg.Acct = account;
    msg.ClOrdId = clOrdId;
    msg.OldClOrdId = oldClOrdId;
    msg.RecordId = recordId;
    msg.SetReason(MsgReasons::Cancel);
    // An existing record stays, with whatever it holds; a new one is made only for a client order
    // id not seen yet.
    if (!clOrdId.empty() && !cache->FindCxlInfoByKey(clOrdId))
        cache->m_mapCxlInfoByKey.Set(clOrdId, std::make_unique<COrderCxlInfo>());
    const CAcctItem* acct = account.empty() ? nullptr : cache->IsKnownAccount(account);
    if (!acct)
        return -1;
    // An order the server has numbered and the cache holds is confirmed already: its cancel record
    // would hold the cancel for a confirmation that never comes again.
    const bool numbered = msg.RecordId > 0 && cache->FindOrderByRecordId(msg.RecordId);
    // False means the cancel must not go out now. With record id 0 the order is not numbered and
    // the last argument is true; with a positive id the cache knows, it is false.
    if (!cache->SaveCxlOrderMsg(msg, acct, !numbered)) {
        // Kept in the order's cancel record, it goes once the order is confirmed; otherwise it is lost.
        const COrderCxlInfo* info = !msg.ClOrdId.empty() && !msg.OldClOrdId.empty()
                                        ? cache->FindCxlInfoByKey(msg.OldClOrdId)
                                        : cache->FindCxlInfoById(msg.RecordId);
        // Looked up by the old client order id when both ids are given, else by record id; a held
        // message there gives 1, no record or an empty one -50.
        return info && info->HeldMsg ? kCancelHeld : kCancelNotSent;
    }

    // The send step: originator, market state, the change-rate check, then the connection.
    tvl::ordersend::IGateHost& gate = orders_->Gate();
    msg.OriginPid = gate.TraderId();
    msg.Source = 'X';
    if (gate.FindQuote(msg.Sym, msg.Instrument)) {
        tvl::ordersend::MdxFacts facts;
        // The key is symbol, underscore and listing exchange, with 'N' standing in for a missing
        // one: "ABC" without an exchange is looked up as "ABC_N".
        if (gate.FindMdxInfo(msg.Sym + "_" + std::string(1, msg.ListingExch ? msg.ListingExch : 'N'), facts)) {
            msg.Imbalance = facts.Imbalance;
            msg.HaltReason = facts.HaltReason;
            if (facts.Status == 2 || facts.Status == 3 || facts.Status == 5)
                msg.OrderFlags2 |= 0x2;
        }
    }
    if (!orders_->Sender().CheckChangeRate(msg.RecordId, msg.OldClOrdId))
        return -37;
    // A connection gone meanwhile sends nothing, and the caller hears it.
    if (!gate.HasOrderConnection())
        return -16;
    // Must come before the two copies below, which take the origin's host and address from the
    // stamped source fields.
    gate.StampSource(msg);
    msg.OriginHostName = msg.SourceHostName;
    msg.OriginIp = msg.SourceIp;
    gate.SendToServer(msg);
    return 0;
}

int CTVLOrderMaint::GetOrderStructs(bool openOnly, char instrument, const std::optional<std::string>& symbol,
                                    const std::optional<std::string>& account, std::vector<structTVLOrderUpdate>& out) {
    out.clear();
    CBaseCache* cache = host_.Cache();
    // The output is already cleared, so a refusal leaves an empty list. A missing cache answers 1
    // as well.
    if (!cache || std::string("EFOXB").find(instrument) == std::string::npos || instrument == 0)
        return 1;
    auto take = [&](const COrderUpdateItem* item) {
        // Items without a positive record id are left out, whatever the filter says.
        if (item && item->RecordId > 0 && Passes(item->Sym, item->Acct, symbol, account))
            out.push_back(OrderRecordOfItem(*item, host_));
    };
    if (openOnly) {
        if (auto* map = cache->GetOpenOrderMap(instrument))
            for (auto& [key, item] : *map)
                take(item);
    } else if (auto* map = cache->GetOrderMap(instrument)) {
        for (auto& [key, item] : *map)
            take(item.get());
    }
    return 0;
}

int CTVLOrderMaint::GetTradeStructs(char instrument, const std::optional<std::string>& symbol,
                                    const std::optional<std::string>& account, std::vector<structTVLTradeUpdate>& out) {
    out.clear();
    CBaseCache* cache = host_.Cache();
    // Trades know four classes: 'B' is refused here although the order list takes it.
    if (!cache || std::string("EFOX").find(instrument) == std::string::npos || instrument == 0)
        return 1;
    if (auto* map = cache->GetTradeMap(instrument))
        for (auto& [key, item] : *map)
            if (item && item->RecordId > 0 && Passes(item->Sym, item->Acct, symbol, account))
                out.push_back(TradeRecordOfItem(*item, host_));
    return 0;
}

// Returns 0 for a hit, a miss and a missing cache alike, so the caller can tell them apart only by
// the record.
int CTVLOrderMaint::GetOrderInfo(const std::string& clOrdId, structTVLOrderUpdate& record) {
    if (CBaseCache* cache = host_.Cache())
        if (const COrderUpdateItem* item = cache->FindOrderByClOrdId(clOrdId))
            record = OrderRecordOfItem(*item, host_);
    return 0;
}

int CTVLOrderMaint::CancelOrdersByFilter(const ListFilter& filter) {
    if (!host_.IsApiEnabled())
        return -15;
    CBaseCache* cache = host_.Cache();
    if (!cache)
        return 0;
    const std::string sym = filter.Symbol.value_or(std::string());
    const std::string acct = filter.Account.value_or(std::string());
    std::string classes = "EFOXB";
    // Left out, the filter covers all five classes in turn; "OPT" is cut to 'O'; an empty text
    // gives one pass with a zero character.
    if (filter.Instrument)
        classes = filter.Instrument->empty() ? std::string(1, '\0') : filter.Instrument->substr(0, 1);
    for (char cls : classes) {
        if (filter.Flag)
            cache->CancelPositionAddingOrders(sym, acct, cls);
        else
            cache->CancelOrders(sym, 59, acct, cls, nullptr, nullptr);
    }
    return 0;
}

} // namespace tvl::automation
