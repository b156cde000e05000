// The station's sent baskets as the server tells them: the list with each basket's progress, one
// basket's orders, the progress pushed as those orders change, and the cancel (or cancel and
// reverse) of a whole basket.
#include "testserver/ServerImpl.h"

#include "msg/basket/BasketListMsgs.h"
#include "msg/basket/BasketOrderListMsgs.h"
#include "msg/basket/BasketUpdateMsg.h"
#include "msg/orders/OrderMsg.h"

namespace tvl::testserver {

// Baskets keep no running totals: FillBasket sums the orders table again for the list reply and
// for each push. An order belongs to a basket by its BasketRecordId, and baskets are kept per
// station under the lowercased user name. Cancelling changes the orders themselves, so the next
// sum shows it. Reversing marks the basket, cancels what is open, then adds opposite orders under
// the same basket id.
void TestServer::Impl::FillBasket(tvl::msg::basket::BasketRecordData& to, const std::string& station,
                                  const BasketRecord& b) const {
    to.Station = station;
    to.BasketName = b.name;
    to.Time = b.time;
    to.Index = b.index;
    to.RecordId = b.recordId;
    to.Delta = b.delta;
    to.Multiplier = b.multiplier;
    to.Issues = b.issues;
    // Two orders, 100 bought in full at 10.0 and 50 sold with 20 still open at an average of 5.0,
    // give issues 2, open 1, qty 150, lvs 20, cum 130, bot 1000 and sld 150.
    int issues = 0, open = 0, qty = 0, lvs = 0, cum = 0;
    double bot = 0, sld = 0;
    for (const auto& [id, o] : orders) {
        if (o.BasketRecordId != b.recordId)
            continue;
        ++issues;
        open += o.LvsQty > 0 ? 1 : 0;
        qty += o.Qty;
        lvs += o.LvsQty;
        cum += o.CumExecQty;
        (IsBuySide(o.Side) ? bot : sld) += o.CumExecQty * o.AvgExecPrice;
    }
    // With no orders in the table, the basket's recorded Issues and qty stand in for the sums.
    if (issues > 0) {
        to.Issues = issues;
        to.Qty = qty;
    } else {
        to.Qty = b.qty;
    }
    to.OpenIssues = open;
    to.LvsQty = lvs;
    to.CumExecQty = cum;
    to.DollarsBot = bot;
    to.DollarsSld = sld;
    // The order of the tests matters: a reversed basket stays 1 even while its reversing orders
    // are open. Otherwise 0 means shares are left, 2 means there are orders and none has shares
    // left, and the default means no orders.
    to.Status = b.reversed ? 1 : lvs > 0 ? 0 : (issues > 0 ? 2 : tvl::msg::basket::kDefaultBasketStatus);
}

bool TestServer::Impl::OnBasketList(Conn& c, CBaseMsg& base) {
    CBasketListRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CBasketListRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Station = rq.Station;
    reply.Date = rq.Date;
    // Only the trader's own station: another station's baskets are not this session's to see.
    for (const BasketRecord& b : basketsByStation[Lower(c.user)]) {
        auto* item = new CBasketItem;
        FillBasket(*item, c.user, b);
        reply.BasketItemList.Add(item);
    }
    Send(c, reply);
    return true;
}

bool TestServer::Impl::OnBasketOrderList(Conn& c, CBaseMsg& base) {
    CBasketOrderListRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CBasketOrderListRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Station = rq.Station;
    reply.BasketRecordId = rq.BasketRecordId;
    // The id is looked up among this user's baskets first, so another station's id matches nothing
    // and the reply goes out with an empty list.
    for (const BasketRecord& b : basketsByStation[Lower(c.user)])
        if (b.recordId == rq.BasketRecordId)
            for (const auto& [id, o] : orders)
                if (o.BasketRecordId == b.recordId) {
                    auto* item = new COrderUpdateItem;
                    FillOrderData(*item, o, feed.Find(o.Sym));
                    item->Instrument = o.Instrument;
                    reply.OrderUpdateItemList.Add(item);
                }
    Send(c, reply);
    return true;
}

// The update is encoded once and the same text goes to each matching session of the order's user.
void TestServer::Impl::PushBasketUpdate(const OrderRecord& o) {
    const std::string station = Lower(o.User);
    auto kept = basketsByStation.find(station);
    if (kept == basketsByStation.end())
        return;
    for (const BasketRecord& b : kept->second) {
        if (b.recordId != o.BasketRecordId)
            continue;
        CBasketUpdateMsg u;
        FillBasket(u, o.User, b);
        std::string text;
        if (!u.TvlEncode(text))
            return;
        for (auto& [id, conn] : conns) {
            if (conn->role != Role::Cs || !conn->loggedIn || conn->dead || conn->closing || Lower(conn->user) != station)
                continue;
            // A session that registered nothing gets the update. One with registrations needs this
            // message type under its station's object, so user "Desk1" matches "DESK1-S" in any
            // letter case.
            bool wanted = !conn->registeredAny;
            for (const auto& [object, types] : conn->registrations)
                if (Lower(object) == station + "-s" && types.count(static_cast<int>(MsgTypes::BasketUpdateMsg)))
                    wanted = true;
            if (wanted)
                SendText(*conn, text);
        }
        return;
    }
}

void TestServer::Impl::CancelBasket(Conn& c, int basketRecordId) {
    for (auto& [id, o] : orders) {
        if (o.BasketRecordId != basketRecordId || basketRecordId <= 0 || o.LvsQty <= 0 || Lower(o.User) != Lower(c.user))
            continue;
        // A held order is cancelled by taking it out of waiting; any other needs the engine's
        // agreement, and is left untouched if the engine refuses.
        const bool held = waiting.erase(o.RecordId) != 0;
        if (!held && !engine.Cancel(o.RecordId))
            continue;
        const SyntheticQuote* q = feed.Find(o.Sym);
        // CumExecQty stays as it is, since CancelReverseBasket reads it next.
        o.LvsQty = 0;
        o.Status = static_cast<int>(OrderStatus::Canceled);
        SendUpdate(o, 'C', q);
        SendLog(o, "Order cancelled with its basket.");
    }
}

void TestServer::Impl::CancelReverseBasket(Conn& c, int basketRecordId) {
    BasketRecord* basket = nullptr;
    for (BasketRecord& b : basketsByStation[Lower(c.user)])
        if (b.recordId == basketRecordId && basketRecordId > 0)
            basket = &b;
    if (basket == nullptr || basket->reversed)
        return;
    // Set before anything is cancelled, so a repeated request stops at the check above and cannot
    // send the reversal twice.
    basket->reversed = true;
    CancelBasket(c, basketRecordId);
    // Copies are taken because the loop below adds orders with this same basket id, and walking
    // the table directly could reach them too.
    std::vector<OrderRecord> executed;
    for (const auto& [id, o] : orders)
        if (o.BasketRecordId == basketRecordId && o.CumExecQty > 0 && Lower(o.User) == Lower(c.user))
            executed.push_back(o);
    for (const OrderRecord& from : executed) {
        COrderMsg rq;
        rq.Sym = from.Sym;
        // An order for 500 bought with 300 executed sends a market sell of 300.
        rq.Side = IsBuySide(from.Side) ? 'S' : 'B';
        rq.Qty = from.CumExecQty;
        rq.PriceType = static_cast<int>(PriceTypes::Mkt);
        MatchingEngine::OrderTerms terms;
        MsgRejectReasons why = MsgRejectReasons::Unknown;
        Hold hold = Hold::None;
        // The limit is tested on each pass, as each pass may add an order; a full table leaves q
        // null and the order is skipped.
        const SyntheticQuote* q = orders.size() < kMaxOrders ? feed.Get(from.Sym, true) : nullptr;
        if (!Terms(rq, terms, why, hold) || q == nullptr)
            continue;
        OrderRecord o;
        o.RecordId = nextRecordId++;
        o.Instrument = from.Instrument;
        o.User = from.User;
        o.Acct = from.Acct;
        o.Sym = from.Sym;
        o.ClOrdId = "TS" + std::to_string(o.RecordId);
        o.ExchOrderId = "X" + std::to_string(o.RecordId);
        // Reversing orders count in the basket's sums: that 500 plus its 300 make Qty 800.
        o.BasketRecordId = basketRecordId;
        o.Dest = from.Dest;
        o.OrderTime = TimeText("%Y%m%d%H%M%S");
        o.Side = rq.Side;
        o.Tif = from.Tif;
        o.PriceType = rq.PriceType;
        o.Qty = o.LvsQty = rq.Qty;
        o.Status = static_cast<int>(OrderStatus::New);
        // The local record has been moved from, so the steps below use the stored one.
        OrderRecord& stored = orders.emplace(o.RecordId, std::move(o)).first->second;
        SendUpdate(stored, 'A', q);
        SendLog(stored, "Order sent to reverse its basket: " + std::to_string(stored.Qty) + " " + stored.Sym);
        Enter(stored, terms, q);
    }
    // The basket's new state reaches the station even when nothing was executed to send back.
    for (const auto& [id, o] : orders)
        if (o.BasketRecordId == basketRecordId) {
            PushBasketUpdate(o);
            break;
        }
}

} // namespace tvl::testserver
