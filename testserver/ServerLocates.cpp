// The order server's short-sale locates: a locate request (an order of instrument 'B') is held
// pending, then offered at a price for three quarters of the asked quantity (whole hundreds); the
// trader's accept fills the locate with the offered quantity, a decline cancels it.
#include "testserver/ServerImpl.h"

namespace tvl::testserver {

namespace {
constexpr double kLocatePrice = 0.0125;  // the fee a share
// "RJCT" is refused, to show the reject notice.
constexpr const char* kRefusedLocate = "RJCT";
}  // namespace

void TestServer::Impl::SendLocate(Conn& c, const OrderRecord& o, char action, MsgReasons reason, int offerQty) {
    COrderUpdateMsg u;
    u.Action = action;
    FillUpdate(u, o, nullptr);
    u.MsgType = static_cast<int>(MsgTypes::BulletOrderUpdateMsg);
    if (reason != MsgReasons::Unknown)
        u.AddReason(reason);
    u.OfferQty = offerQty;
    u.OfferPrice = offerQty > 0 ? kLocatePrice : 0.0;
    std::string text;
    if (!u.TvlEncode(text))
        return;
    // The asking station always hears; other stations only when registered for the account.
    SendText(c, text);
    ForAccount(o.Acct, MsgTypes::BulletOrderUpdateMsg, [&](Conn& other) {
        if (&other != &c)
            SendText(other, text);
    });
}

bool TestServer::Impl::OnLocate(Conn& c, const COrderMsg& rq) {
    if (rq.IsReason(MsgReasons::LocateAccept) || rq.IsReason(MsgReasons::LocateDecline)) {
        auto it = locates.find(rq.RecordId);
        if (it == locates.end() || it->second.User != c.user || it->second.LvsQty <= 0) {
            Reject(c, rq, MsgReasons::Create, MsgRejectReasons::NotFound, "Locate not found.");
            return true;
        }
        OrderRecord& o = it->second;
        if (rq.IsReason(MsgReasons::LocateAccept)) {
            o.CumExecQty = std::min(rq.Qty, o.Qty);
            o.Status = static_cast<int>(OrderStatus::Filled);
        } else {
            o.Status = static_cast<int>(OrderStatus::Canceled);
        }
        o.LvsQty = 0;
        SendLocate(c, o, 'C', MsgReasons::Unknown, lastOffer[o.RecordId]);
        return true;
    }
    if (rq.GetRequestKind() != MsgReasons::Create) {
        Reject(c, rq, rq.GetRequestKind(), MsgRejectReasons::NotSupported, "Request not supported.");
        return true;
    }
    if (rq.Qty <= 0 || rq.Sym.empty() || !MaySee(c, rq.Acct)) {
        Reject(c, rq, MsgReasons::Create, MsgRejectReasons::InvalidAcct, "Locate refused.");
        return true;
    }
    OrderRecord o;
    o.RecordId = nextRecordId++;
    o.Instrument = 'B';
    o.User = c.user;
    o.Acct = rq.Acct;
    o.Sym = rq.Sym;
    o.ClOrdId = "LC" + std::to_string(o.RecordId);
    o.TempId = rq.TempId;
    o.Dest = rq.Dest;
    o.OrderTime = TimeText("%Y%m%d%H%M%S");
    o.Side = rq.Side;
    o.Tif = rq.Tif;
    o.PriceType = rq.PriceType;
    o.Qty = o.LvsQty = rq.Qty;
    o.Status = static_cast<int>(OrderStatus::New);
    OrderRecord& stored = locates.emplace(o.RecordId, o).first->second;
    SendLocate(c, stored, 'A', MsgReasons::LocatePending, 0);
    if (stored.Sym == kRefusedLocate) {
        stored.Status = static_cast<int>(OrderStatus::Rejected);
        stored.LvsQty = 0;
        SendLocate(c, stored, 'C', MsgReasons::LocateReject, 0);
        return true;
    }
    const int offer = std::max(100, stored.Qty * 3 / 4 / 100 * 100);
    lastOffer[stored.RecordId] = offer;
    SendLocate(c, stored, 'C', MsgReasons::LocateOffer, offer);
    return true;
}

}  // namespace tvl::testserver
