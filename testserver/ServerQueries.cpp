// Order and trade queries (117 -> 118, 119 -> 120): the day's records of the accounts the trader may
// see, narrowed by account, symbol, destination (and open orders only when asked), paged by record id.
#include "testserver/ServerImpl.h"

#include "msg/orders/OrderQueryMsgs.h"
#include "msg/trades/TradeQueryMsgs.h"

namespace tvl::testserver {

namespace {
// An empty criterion matches everything.
bool Matches(const std::string& wanted, const std::string& value) { return wanted.empty() || wanted == value; }
}  // namespace

// Returns false only when the request can't be decoded. Otherwise one reply goes out, even with no
// items, carrying the request's own paging fields and Id.
bool TestServer::Impl::OnOrderQuery(Conn& c, CBaseMsg& base) {
    COrderQueryRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    const Page page(rq.RqstType, rq.RecordId, rq.RecordCnt);
    COrderQueryRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.RqstRecordId = rq.RecordId;
    reply.RqstRecordCnt = rq.RecordCnt;
    reply.RqstType = rq.RqstType;
    reply.Registering = rq.Registering;
    reply.Id = rq.Id;
    reply.Open = rq.Open;
    // The account is named back only if this connection may see it. For a hidden account the reply
    // has neither name nor orders.
    if (!rq.Acct.empty() && MaySee(c, rq.Acct))
        reply.AcctNameList.push_back(rq.Acct);
    // upper_bound starts past the given id: with ids 38, 40 and 43 and page.after 40, the first
    // candidate is 43. Only added items count towards page.count, so filtered orders don't shorten
    // the page.
    for (auto it = orders.upper_bound(page.after);
         it != orders.end() && static_cast<std::size_t>(reply.OrderUpdateItemList.GetCount()) < page.count; ++it) {
        const OrderRecord& o = it->second;
        // MaySee is tested on each order because an empty Acct matches every account. An order
        // with LvsQty 0 is listed unless Open is set.
        if (!MaySee(c, o.Acct) || !Matches(rq.Acct, o.Acct) || !Matches(rq.Sym, o.Sym) || !Matches(rq.Dest, o.Dest) ||
            (rq.Open && o.LvsQty <= 0))
            continue;
        auto* item = new COrderUpdateItem;
        item->Instrument = o.Instrument;
        FillOrderData(*item, o, feed.Find(o.Sym));
        reply.OrderUpdateItemList.Add(item);
    }
    Send(c, reply);
    return true;
}

bool TestServer::Impl::OnTradeQuery(Conn& c, CBaseMsg& base) {
    CTradeQueryRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    const Page page(rq.RqstType, rq.RecordId, rq.RecordCnt);
    CTradeQueryRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.Date = rq.Date;
    reply.RqstRecordId = rq.RecordId;
    reply.RqstRecordCnt = rq.RecordCnt;
    reply.RqstType = rq.RqstType;
    reply.Registering = rq.Registering;
    reply.Id = rq.Id;
    if (!rq.Acct.empty() && MaySee(c, rq.Acct))
        reply.AcctNameList.push_back(rq.Acct);
    // Every trade of this server is of today: another day's query finds none.
    const bool today = rq.Date.empty() || rq.Date == DayText(0);
    // When today is false the loop ends before its first record, and the reply still goes out,
    // empty.
    for (auto it = trades.upper_bound(page.after);
         today && it != trades.end() && static_cast<std::size_t>(reply.TradeUpdateItemList.GetCount()) < page.count; ++it) {
        const auto& t = it->second.Data;
        if (!MaySee(c, t.Acct) || !Matches(rq.Acct, t.Acct) || !Matches(rq.Sym, t.Sym) || !Matches(rq.Dest, t.Dest))
            continue;
        auto* item = new CTradeUpdateItem;
        // The cast assigns just the TradeUpdateData part of the item. Instrument is held beside
        // Data in the stored record, so it is copied separately.
        static_cast<tvl::msg::trades::TradeUpdateData&>(*item) = t;
        item->Instrument = it->second.Instrument;
        reply.TradeUpdateItemList.Add(item);
    }
    Send(c, reply);
    return true;
}

}  // namespace tvl::testserver
