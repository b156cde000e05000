// The order server's maintenance requests that change what it keeps: accounts (61), the trader's own
// station (40), an order's record (58), opening positions (65), conversions (111) and locates (115).
#include "testserver/ServerImpl.h"

#include <algorithm>

#include "msg/account/AcctMaintMsgs.h"
#include "msg/account/Bullet.h"
#include "msg/account/Conversion.h"
#include "msg/account/OpeningPosition.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderRecordMsgs.h"
#include "msg/trades/TradeRecordMsgs.h"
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
    // A margin adjustment (update fields 0x20 and 0x40 with risk items) changes the risk items
    // alone: its update carries the account's values as they stand, not the request's empty ones.
    if ((rq.UpdateFields & 0x60) == 0x60 && !rq.RiskList.empty()) {
        CAcctItem held;
        if (auto it = maintainedAccounts.find(rq.Acct); it != maintainedAccounts.end())
            held = it->second;
        else if (const AccountProfile* a = AccountOf(rq.Acct))
            FillAccount(held, *a);
        static_cast<tvl::msg::account::AcctRecordData&>(rq) = held;
        rq.NetLiq = held.NetLiq;
        rq.MaintExcess = held.MaintExcess;
    } else {
        CAcctItem& held = maintainedAccounts[rq.Acct];
        static_cast<tvl::msg::account::AcctRecordData&>(held) = rq;
        held.Acct = rq.Acct;
        held.NetLiq = rq.NetLiq;
        held.MaintExcess = rq.MaintExcess;
    }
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
    SetEntitlement(m, *p);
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
    const SyntheticQuote* q = feed.Find(o.Sym);
    if (rq.Status == static_cast<int>(OrderStatus::Adjusted)) {
        // A correction of the record: the quantity (never below what is filled) and the quantity
        // left, which a resting order takes into the book at its price; nothing left closes it.
        // An open order at the desk venue works by hand: its leaves stay for the desk to fill.
        const int qty = std::max(rq.Qty, o.CumExecQty);
        const bool atDesk = o.Dest == kDeskVenue && o.LvsQty > 0;
        const bool working = engine.IsResting(o.RecordId) || waiting.count(o.RecordId) != 0 || atDesk;
        const int leaves = rq.Open && working ? std::clamp(rq.LvsQty, 0, qty - o.CumExecQty) : 0;
        std::vector<Fill> fills;
        if (leaves == 0) {
            waiting.erase(o.RecordId);
            engine.Cancel(o.RecordId);
        } else if (engine.IsResting(o.RecordId) && q != nullptr) {
            COrderMsg probe;
            probe.Side = o.Side;
            probe.Qty = qty;
            probe.PriceType = o.PriceType;
            probe.LmtPrice = o.LmtPrice;
            probe.StpPrice = o.StpPrice;
            MatchingEngine::OrderTerms terms;
            MsgRejectReasons why = MsgRejectReasons::Unknown;
            Hold hold = Hold::None;
            if (Terms(probe, terms, why, hold) && hold == Hold::None) {
                terms.Qty = leaves;
                engine.Replace(o.RecordId, terms, *q, fills);
            }
        } else if (auto w = waiting.find(o.RecordId); w != waiting.end()) {
            w->second.terms.Qty = leaves;
        }
        o.Qty = qty;
        o.LvsQty = leaves;
        if (leaves == 0)
            o.Status = static_cast<int>(OrderStatus::Adjusted);
        if (!rq.Dest.empty())
            o.Dest = rq.Dest;
        reply.SeqNo = o.SeqNo;
        Send(c, reply);
        SendUpdate(o, 'U', q);
        ApplyFills(fills, q);
        return true;
    }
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
    // A desk trader takes a desk order: the taken flag (0x400) stays on the order's record.
    if ((rq.Flags & 0x400) != 0)
        o.OrderFlags |= 0x400;
    reply.SeqNo = o.SeqNo;
    Send(c, reply);
    SendUpdate(o, 'U', q);
    return true;
}

bool TestServer::Impl::OnOrderRecord(Conn& c, CBaseMsg& base) {
    COrderRecordRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    COrderRecordRplyMsg reply;
    Address(reply, rq, rq.Acct);
    auto it = orders.find(rq.RecordId);
    if (it == orders.end() || !MaySee(c, it->second.Acct) || (!rq.Acct.empty() && rq.Acct != it->second.Acct)) {
        reply.AddRejectReason(MsgRejectReasons::NotFound);
        Send(c, reply);
        return true;
    }
    const OrderRecord& o = it->second;
    reply.Instrument = o.Instrument;
    reply.Acct = o.Acct;
    reply.SeqNo = o.SeqNo;
    reply.ClOrdId = o.ClOrdId;
    reply.ExchOrderId = o.ExchOrderId;
    reply.Side = o.Side;
    reply.Sym = o.Sym;
    reply.Dest = o.Dest;
    reply.CumExecQty = o.CumExecQty;
    reply.AvgExecPrice = o.AvgExecPrice;
    reply.Status = o.Status;
    reply.Open = o.LvsQty > 0;
    reply.Qty = o.Qty;
    reply.LvsQty = o.LvsQty;
    reply.OrigLvsQty = o.Qty;
    reply.LmtPrice = o.LmtPrice;
    reply.StpPrice = o.StpPrice;
    reply.PriceType = o.PriceType;
    reply.Tif = o.Tif;
    reply.OrderDate = o.OrderTime.substr(0, 8);
    reply.OrderTime = o.OrderTime;
    reply.OrderRcvdTime = o.OrderTime.size() >= 14 ? o.OrderTime.substr(8, 6) : std::string();
    reply.RecordId = o.RecordId;
    reply.OrderFlags = o.OrderFlags;
    reply.Station = o.User;
    reply.BatchId = o.BatchId;
    Send(c, reply);
    return true;
}

bool TestServer::Impl::OnTradeRecord(Conn& c, CBaseMsg& base) {
    CTradeRecordRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CTradeRecordRplyMsg reply;
    Address(reply, rq, rq.Acct);
    auto it = trades.find(rq.RecordId);
    if (it == trades.end() || !MaySee(c, it->second.Data.Acct) || (!rq.Acct.empty() && rq.Acct != it->second.Data.Acct)) {
        reply.AddRejectReason(MsgRejectReasons::NotFound);
        Send(c, reply);
        return true;
    }
    const auto& d = it->second.Data;
    reply.Instrument = it->second.Instrument;
    static_cast<tvl::msg::trades::TradeOptionData&>(reply) = d;
    reply.Station = d.Station;
    reply.Acct = d.Acct;
    reply.SeqNo = d.SeqNo;
    reply.ClOrdId = d.ClOrdId;
    reply.ExchClOrdId = d.ExchClOrdId;
    reply.ExchOrderId = d.ExchOrderId;
    reply.ExchExecId = d.ExchExecId;
    reply.Side = d.Side;
    reply.Qty = d.Qty;
    reply.Sym = d.Sym;
    reply.ExecPrice = d.ExecPrice;
    reply.LmtPrice = d.LmtPrice;
    reply.PriceType = d.PriceType;
    reply.Tif = d.Tif;
    reply.Dest = d.Dest;
    reply.Contra = d.Contra;
    reply.OrderTime = d.OrderTime;
    reply.TradeTime = d.TradeTime;
    reply.UpdateTime = d.UpdateTime;
    reply.OrderRecordId = d.OrderRecordId;
    reply.RecordId = d.RecordId;
    reply.ClearFlag = d.ClearFlag;
    reply.CommName = d.CommName;
    reply.TradeFlags = d.TradeFlags;
    Send(c, reply);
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
