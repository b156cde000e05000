// Spread orders: one order carrying its legs. Each leg becomes an order record of its own under the
// TempId the client's check order holds, is announced with one update and fills whole at its quote.
#include "testserver/ServerImpl.h"

namespace tvl::testserver {

void TestServer::Impl::OnSpreadOrder(Conn& c, const COrderMsg& rq) {
    std::string acct = rq.Acct;
    const UserProfile* profile = users.Profile(c.user);
    if (acct.empty() && profile != nullptr && !profile->Accounts.empty())
        acct = profile->Accounts.front().Name;
    if (!MaySee(c, acct)) {
        Reject(c, rq, MsgReasons::Create, MsgRejectReasons::InvalidAcct, "Account not permitted.");
        return;
    }
    if (rq.Qty <= 0 || rq.LegList.GetCount() > 13 || orders.size() + static_cast<std::size_t>(rq.LegList.GetCount()) > kMaxOrders) {
        Reject(c, rq, MsgReasons::Create, MsgRejectReasons::CannotCreate, "Spread order not accepted.");
        return;
    }
    for (int i = 0; i < rq.LegList.GetCount(); ++i) {
        const COrderLegItem* leg = rq.LegList.At(static_cast<std::size_t>(i));
        if (leg->LegSym.empty() || leg->LegRatioQty < 1 || (leg->LegSide != 'B' && leg->LegSide != 'S' && leg->LegSide != 'T')) {
            Reject(c, rq, MsgReasons::Create, MsgRejectReasons::CannotCreate, "Invalid spread leg.");
            return;
        }
    }
    for (int i = 0; i < rq.LegList.GetCount(); ++i) {
        const COrderLegItem* leg = rq.LegList.At(static_cast<std::size_t>(i));
        OrderRecord o;
        o.RecordId = nextRecordId++;
        o.Instrument = leg->LegInstrument == 'E' ? 'E' : 'O';
        o.User = c.user;
        o.Acct = acct;
        o.Sym = leg->LegSym;
        o.ClOrdId = "TS" + std::to_string(o.RecordId);
        o.ExchOrderId = "X" + std::to_string(o.RecordId);
        o.TempId = leg->LegTempId;
        o.Dest = rq.Dest;
        o.OrderTime = TimeText("%Y%m%d%H%M%S");
        o.Side = leg->LegSide;
        o.Tif = rq.Tif;
        // A leg is worked under the spread's own price: its type and its net limit and stop.
        o.PriceType = rq.PriceType != 0 ? rq.PriceType : static_cast<int>(PriceTypes::Mkt);
        o.LmtPrice = rq.LmtPrice;
        o.StpPrice = rq.StpPrice;
        o.Qty = o.LvsQty = rq.Qty * leg->LegRatioQty;
        o.Status = static_cast<int>(OrderStatus::New);
        auto& stored = orders.emplace(o.RecordId, std::move(o)).first->second;
        SendUpdate(stored, 'A', nullptr);
        SendLog(stored, "Spread leg accepted: " + std::to_string(stored.Qty) + " " + stored.Sym + " of " + rq.Sym);
        const bool buy = leg->LegSide == 'B';
        double price = buy ? leg->AskPrice : leg->BidPrice;
        if (price <= 0)
            price = leg->LastPrice > 0 ? leg->LastPrice : 0.01;
        ApplyFills({Fill{stored.RecordId, stored.Qty, price}}, nullptr);
    }
}

} // namespace tvl::testserver
