// The order server's maintenance requests that change what it keeps: accounts (61), the trader's own
// station (40), an order's record (58), opening positions (65), conversions (111) and locates (115).
#include "testserver/ServerImpl.h"

#include "msg/account/AcctMaintMsgs.h"
#include "msg/account/Bullet.h"
#include "msg/account/Conversion.h"
#include "msg/account/OpeningPosition.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/station/StationMaintMsgs.h"

namespace tvl::testserver {

namespace {
constexpr const char* kNoAccountText = "Account not found or not permitted.";
constexpr const char* kNoOrderText = "Order not found.";
constexpr const char* kNoSymbolText = "A symbol is required.";

// The reply goes back to the asker with its routing turned round and the object kept.
template <class Reply>
void Address(Reply& reply, const CBaseMsg& rq, const std::string& object) {
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object.empty() ? object : rq.Object;
}
}  // namespace

bool TestServer::Impl::OnAcctMaint(Conn& c, CBaseMsg& base) {
    CAcctMaintRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CAcctMaintRplyMsg reply;
    Address(reply, rq, rq.Acct);
    reply.Action = rq.Action;
    reply.Acct = rq.Acct;
    if (!MaySee(c, rq.Acct)) {
        reply.AddRejectReason(MsgRejectReasons::InvalidAcct);
        reply.Text = kNoAccountText;
        Send(c, reply);
        return true;
    }
    Send(c, reply);
    // The change is taken as made: every session that sees the account gets it as an update.
    rq.MsgType = static_cast<int>(MsgTypes::AcctUpdateMsg);
    rq.Object = rq.Acct;
    rq.DestThreadId = 0;
    std::string text;
    if (rq.TvlEncode(text))
        for (auto& [id, other] : conns)
            if (other->role == Role::Cs && other->loggedIn && !other->dead && MaySee(*other, rq.Acct))
                SendText(*other, text);
    return true;
}

void TestServer::Impl::FillStationRecord(CStationMaintRqstMsg& m, const UserProfile* p) {
    m.AllowAcctMaint = true;
    m.ShareLimit = 100000;
    m.DollarLimit = 10000000.0;
    m.MaxWndPerType = 50;
    m.QuoteEntitlement0 = m.QuoteEntitlement1 = m.QuoteEntitlement2 = m.QuoteEntitlement3 = 0xFFFFFFFFu;
    if (p == nullptr)
        return;
    m.StationType = p->StationType;
    std::uint32_t* words[] = {&m.Features,  &m.Features2, &m.Features3, &m.Features4,
                              &m.Features5, &m.Features6, &m.Features7, &m.Features8};
    for (std::size_t i = 0; i < 8; ++i)
        *words[i] = p->Features[i];
    m.RegionFlags = p->RegionFlags;
    m.SymbolLimit = p->SymbolLimit;
    m.Name = p->ProfileName;
    m.Email = p->Email;
    m.City = p->City;
    m.State = p->State;
    m.Country = p->Country;
}

bool TestServer::Impl::OnStationMaint(Conn& c, CBaseMsg& base) {
    CStationMaintRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CStationMaintRplyMsg reply;
    Address(reply, rq, rq.Station);
    reply.Action = rq.Action;
    reply.Station = rq.Station;
    // A trader changes its own station only; the stations of others belong to their administrators.
    if (Lower(rq.Station) != Lower(c.user)) {
        reply.AddRejectReason(MsgRejectReasons::AccessDenied);
        Send(c, reply);
        return true;
    }
    Send(c, reply);
    // The passwords the request may carry are dropped unread.
    std::fill(rq.Password.begin(), rq.Password.end(), '\0');
    std::fill(rq.EqpPassword.begin(), rq.EqpPassword.end(), '\0');
    rq.Password.clear();
    rq.EqpPassword.clear();
    // A request naming a group in UpdateFields (bit 0: the profile texts) changes that group only,
    // and the update carries the whole station record as it then stands, as the login's
    // configuration did: a workstation takes its permissions from it. A request without groups
    // is the whole new record, and the update is the request itself.
    CStationMaintRqstMsg record;
    CStationMaintRqstMsg* update = &rq;
    if ((rq.UpdateFields & 0x1) != 0) {
        if (const UserProfile* p = users.Profile(c.user)) {
            UserProfile changed = *p;
            changed.ProfileName = rq.Name;
            changed.Email = rq.Email;
            changed.City = rq.City;
            changed.State = rq.State;
            changed.Country = rq.Country;
            users.SetProfile(c.user, std::move(changed));
        }
        record.Action = 'C';
        record.Station = rq.Station;
        FillStationRecord(record, users.Profile(c.user));
        update = &record;
    }
    update->MsgType = static_cast<int>(MsgTypes::StationUpdateMsg);
    update->Object = update->Station;
    update->DestThreadId = 0;
    std::string text;
    if (update->TvlEncode(text))
        for (auto& [id, other] : conns)
            if (other->role == Role::Cs && other->loggedIn && !other->dead && Lower(other->user) == Lower(c.user))
                SendText(*other, text);
    return true;
}

bool TestServer::Impl::OnOrderMaint(Conn& c, CBaseMsg& base) {
    COrderMaintRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    COrderMaintRplyMsg reply;
    Address(reply, rq, rq.Acct);
    reply.Action = rq.Action;
    reply.Acct = rq.Acct;
    reply.SeqNo = rq.SeqNo;
    reply.RecordId = rq.RecordId;
    auto it = orders.find(rq.RecordId);
    if (it == orders.end() || !MaySee(c, it->second.Acct) || (!rq.Acct.empty() && rq.Acct != it->second.Acct)) {
        reply.AddRejectReason(MsgRejectReasons::OrderClosed);
        reply.Text = kNoOrderText;
        Send(c, reply);
        return true;
    }
    OrderRecord& o = it->second;
    // What a desk corrects by hand: the status and the destination; the record keeps what the
    // request leaves empty. The quantity left stays the engine's, so that fills never exceed it.
    if (rq.Status > 0 && rq.Status <= static_cast<int>(OrderStatus::Statused)) {
        o.Status = rq.Status;
        if (o.Status != static_cast<int>(OrderStatus::New) && o.Status != static_cast<int>(OrderStatus::PartiallyFilled)) {
            o.LvsQty = 0;
            waiting.erase(o.RecordId);
            engine.Cancel(o.RecordId);
        }
    }
    if (!rq.Dest.empty())
        o.Dest = rq.Dest;
    reply.SeqNo = o.SeqNo;
    Send(c, reply);
    SendUpdate(o, 'U', feed.Find(o.Sym));
    return true;
}

bool TestServer::Impl::OnOpeningPositionMaint(Conn& c, CBaseMsg& base) {
    COpeningPositionMaintRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    COpeningPositionMaintRplyMsg reply;
    Address(reply, rq, rq.Acct);
    reply.Acct = rq.Acct;
    reply.Sym = rq.Sym;
    if (!MaySee(c, rq.Acct) || rq.Sym.empty() || std::abs(rq.Position) > kMaxOrderQty) {
        reply.AddRejectReason(rq.Sym.empty() ? MsgRejectReasons::InvalidSym : MsgRejectReasons::InvalidAcct);
        Send(c, reply);
        return true;
    }
    PositionRecord& p = positions[{rq.Acct, rq.Sym}];
    if (p.RecordId == 0) {
        p.RecordId = nextPositionId++;
        const AccountProfile* a = AccountOf(rq.Acct);
        p.Instrument = a != nullptr ? InstrumentOf(*a) : 'E';
    }
    p.OpeningPosition = rq.Position;
    if (rq.ClosePrice > 0)
        p.ClosePrice = rq.ClosePrice;
    Send(c, reply);
    PushPosition(rq.Acct, rq.Sym, p);
    return true;
}

template <class Rqst, class Rply>
bool TestServer::Impl::OnSymbolMaint(Conn& c, CBaseMsg& base) {
    Rqst rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    Rply reply;
    Address(reply, rq, rq.Acct);
    if (!MaySee(c, rq.Acct)) {
        reply.AddRejectReason(MsgRejectReasons::InvalidAcct);
        reply.Text = kNoAccountText;
    } else if (rq.Sym.empty()) {
        reply.AddRejectReason(MsgRejectReasons::InvalidSym);
        reply.Text = kNoSymbolText;
    }
    Send(c, reply);
    return true;
}

bool TestServer::Impl::OnConversionMaint(Conn& c, CBaseMsg& base) {
    return OnSymbolMaint<CConversionMaintRqstMsg, CConversionMaintRplyMsg>(c, base);
}

// A locate is kept on the account's position of the symbol, and the position goes to every session
// that sees the account, so that the windows show it.
bool TestServer::Impl::OnBulletMaint(Conn& c, CBaseMsg& base) {
    CBulletMaintRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CBulletMaintRplyMsg reply;
    Address(reply, rq, rq.Acct);
    if (!MaySee(c, rq.Acct) || rq.Sym.empty()) {
        reply.AddRejectReason(rq.Sym.empty() ? MsgRejectReasons::InvalidSym : MsgRejectReasons::InvalidAcct);
        reply.Text = rq.Sym.empty() ? kNoSymbolText : kNoAccountText;
        Send(c, reply);
        return true;
    }
    Send(c, reply);
    PositionRecord& p = positions[{rq.Acct, rq.Sym}];
    if (p.RecordId == 0) {
        p.RecordId = nextPositionId++;
        const AccountProfile* a = AccountOf(rq.Acct);
        p.Instrument = a != nullptr ? InstrumentOf(*a) : 'E';
    }
    p.Locate = std::max(0, rq.Locate);
    p.LocateBroker = rq.LocateBroker;
    PushPosition(rq.Acct, rq.Sym, p);
    return true;
}

}  // namespace tvl::testserver
