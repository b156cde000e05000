// Orders on the order server: entry, cancel, replace, held stops and close orders, fills, trades, positions,
// one-cancels-other groups and trades entered by hand.
#include "msg/trades/TradeAllocMsgs.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "testserver/ServerImpl.h"
#include "FrontEnd/Zari/aoe/names/AoeNames.h"

namespace tvl::testserver {

// Takes order requests from a connection, keeps accepted orders in the orders map and sends their
// changes to the connections ForAccount picks for the account. OnCreate stores an order and then
// leaves it to a desk or strategy, holds it in waiting, or passes it to the matching engine
// through Enter. TriggerStops and RunClose later take held orders out of waiting. Fills from the
// engine, the close or a hand booking go through ApplyFills, which updates the record before
// sending order, trade and position. LvsQty above zero marks an order as open, so the paths that
// end one set it to zero.
void TestServer::Impl::Reject(Conn& c, const COrderMsg& rq, MsgReasons kind, MsgRejectReasons why, const char* text) {
    COrderMsg m;
    m.GetDestFromSource(&rq);
    m.SetRequestKind(kind);
    m.AddRejectReason(why);
    m.Acct = rq.Acct;
    m.Sym = rq.Sym;
    m.Side = rq.Side;
    m.Qty = rq.Qty;
    m.PriceType = rq.PriceType;
    m.LmtPrice = rq.LmtPrice;
    m.Tif = rq.Tif;
    m.Dest = rq.Dest;
    m.ClOrdId = rq.ClOrdId;
    m.TempId = rq.TempId;
    m.BatchId = rq.BatchId;
    m.RecordId = rq.RecordId;
    m.Text = text;
    // A refused strategy order comes back with its strategy and parameters, so it can be staged again.
    if ((rq.OrderFlags & 0x4000) != 0) {
        // The cast limits the assignment to the strategy part of the message, so the reject fields
        // filled above stay as they are.
        static_cast<tvl::msg::orders::OrderAlgoData&>(m) = rq;
        m.OrderFlags = rq.OrderFlags;
        m.User = rq.User;
        m.ParentRecordId = rq.ParentRecordId;
    }
    // A refused order of a desk's stage comes back with its ties to the desk, so it can be staged again.
    if ((rq.OrderFlags & 0x1000000) != 0) {
        m.OrderFlags = rq.OrderFlags;
        m.ParentRecordId = rq.ParentRecordId;
        m.Instrument = rq.Instrument;
        m.ExecBroker = rq.ExecBroker;
        m.Display = rq.Display;
        m.LocateBroker = rq.LocateBroker;
    }
    Send(c, m);
}

// Called on entry, and again by OnReplace when the request names a strategy; every field here is
// then overwritten, including those the request left blank. The request's User goes into User2
// because the record's own User is the login that sent the order. FillOrderData sends User2 back
// as User and the login as Station.
void TestServer::Impl::KeepAlgoTerms(OrderRecord& o, const COrderMsg& rq) {
    o.Algo = rq;
    o.Market = rq;
    o.OrderFlags2 = rq.OrderFlags2;
    o.MinQty = rq.MinQty;
    o.Display = rq.Display;
    o.Discretion = rq.Discretion;
    o.PegDiff = rq.PegDiff;
    o.User2 = rq.User;
    o.ExecBroker = rq.ExecBroker;
    o.SettlementDate = rq.SettlementDate;
    o.Fix1 = rq.Fix1;
    o.Fix2 = rq.Fix2;
}

// The update is addressed to the account, through Object, and not to the login that sent the
// order. SendUpdate and RefuseAtVenue both start from it and add their own Action and text.
void TestServer::Impl::FillUpdate(COrderUpdateMsg& u, const OrderRecord& o, const SyntheticQuote* q) {
    u.Object = o.Acct;
    u.Type = 'O';
    u.Instrument = o.Instrument;
    FillOrderData(u, o, q);
}

void TestServer::Impl::FillOrderData(tvl::msg::orders::OrderUpdateData& u, const OrderRecord& o, const SyntheticQuote* q) {
    static_cast<tvl::msg::orders::OrderAlgoData&>(u) = o.Algo;
    static_cast<tvl::msg::orders::OrderMarketData&>(u) = o.Market;
    u.OrderFlags2 = o.OrderFlags2;
    u.MinQty = o.MinQty;
    u.Display = o.Display;
    u.Discretion = o.Discretion;
    u.PegDiff = o.PegDiff;
    u.User = o.User2;
    u.ExecBroker = o.ExecBroker;
    u.SettlementDate = o.SettlementDate;
    u.Fix1 = o.Fix1;
    u.Fix2 = o.Fix2;
    u.TrailAmt = o.TrailAmt;
    u.TrailInc = o.TrailInc;
    u.Station = o.User;
    u.Acct = o.Acct;
    u.SeqNo = o.SeqNo;
    u.ClOrdId = o.ClOrdId;
    u.ExchOrderId = o.ExchOrderId;
    u.Side = o.Side;
    u.Qty = o.Qty;
    u.LvsQty = o.LvsQty;
    u.Sym = o.Sym;
    u.LmtPrice = o.LmtPrice;
    u.StpPrice = o.StpPrice;
    u.PriceType = o.PriceType;
    u.Tif = o.Tif;
    u.Dest = o.Dest;
    u.Status = o.Status;
    u.CumExecQty = o.CumExecQty;
    u.AvgExecPrice = o.AvgExecPrice;
    u.OrderTime = o.OrderTime;
    // The time of this update, not a field of the record; RefuseAtVenue reuses it for the log
    // entry so that both carry the same time.
    u.UpdateTime = TimeText("%Y%m%d%H%M%S");
    u.RecordId = o.RecordId;
    u.TempId = o.TempId;
    u.BatchId = o.BatchId;
    u.ParentRecordId = o.ParentRecordId;
    u.BasketRecordId = o.BasketRecordId;
    u.OrderFlags = o.OrderFlags;
    u.SenderPid = o.User;
    if (o.Strategy)
        static_cast<tvl::msg::orders::OrderAlgoData&>(u) = o.Algo;
    // Without a quote the three market prices keep the message's defaults and the update can still
    // be sent.
    if (q != nullptr) {
        u.LastPrice = q->LastPrice;
        u.BidPrice = q->BidPrice;
        u.AskPrice = q->AskPrice;
    }
}

// Encodes the order's present state once and sends the same text to each receiver. A caller must
// therefore finish changing the record first, since a later change is not seen until the next
// update. Action is 'A' for a new order and 'C' for each change after it.
void TestServer::Impl::SendUpdate(const OrderRecord& o, char action, const SyntheticQuote* q) {
    COrderUpdateMsg u;
    u.Action = action;
    FillUpdate(u, o, q);
    if (auto g = ocoOf.find(o.RecordId); g != ocoOf.end())
        u.OcoId = g->second;
    // The options order window writes an option update's own text on its status bar.
    if (o.Instrument == 'O')
        u.LogMsg = OptionUpdateText(o);
    // The update type follows the instrument and also selects the receivers in ForAccount, so the
    // type in the message and the one passed there have to be the same.
    const MsgTypes type = OrderUpdateTypeOf(o.Instrument);
    u.MsgType = static_cast<int>(type);
    std::string text;
    if (!u.TvlEncode(text))
        return;
    ForAccount(o.Acct, type, [&](Conn& c) { SendText(c, text); });
    if (o.BasketRecordId > 0)
        PushBasketUpdate(o);
}

// Books fills whether they come from the engine, from RunClose or from OnTradeMaint. The order of
// the sends matters: SendTrade uses up the next trade id and SendPosition is given that id as
// nextTradeId - 1, so nothing that takes a trade id may come between them. Group siblings are
// cancelled last, after the fill itself has been told.
void TestServer::Impl::ApplyFills(const std::vector<Fill>& fills, const SyntheticQuote* q) {
    for (const Fill& f : fills) {
        auto it = orders.find(f.RecordId);
        if (it == orders.end())
            continue;
        OrderRecord& o = it->second;
        // The average is weighted by quantity. An order with 100 done at 10.00 that fills 300 more
        // at 10.20 gets (1000 + 3060) / 400 = 10.15. The old total has to be taken before
        // CumExecQty grows.
        const double before = o.AvgExecPrice * o.CumExecQty;
        o.CumExecQty += f.Qty;
        o.AvgExecPrice = (before + f.Price * f.Qty) / o.CumExecQty;
        // The floor at zero means a fill larger than the open quantity ends the order as Filled
        // and does not leave a negative remainder.
        o.LvsQty = std::max(0, o.Qty - o.CumExecQty);
        o.Status = static_cast<int>(o.LvsQty == 0 ? OrderStatus::Filled : OrderStatus::PartiallyFilled);
        SendUpdate(o, 'C', q);
        SendTrade(o, f);
        SendPosition(o, f, nextTradeId - 1); // the trade just sent
        CancelOcoSiblings(o.RecordId);
    }
}

// Sends one fill as a trade and keeps a copy in trades, where OnTradeMaint finds it for a change
// or a delete. It runs after ApplyFills has lowered LvsQty, so the trade shows what is left after
// this fill.
void TestServer::Impl::SendTrade(const OrderRecord& o, const Fill& f) {
    CTradeUpdateMsg t;
    t.Action = 'A';
    t.Type = 'T';
    t.SubType = 'N';
    t.Object = o.Acct;
    t.Station = o.User;
    t.Acct = o.Acct;
    t.SeqNo = o.SeqNo;
    t.ClOrdId = o.ClOrdId;
    t.ExchOrderId = o.ExchOrderId;
    t.RecordId = nextTradeId++;
    t.ExchExecId = "E" + std::to_string(t.RecordId);
    t.Side = o.Side;
    t.Qty = f.Qty;
    t.LvsQty = o.LvsQty;
    t.Sym = o.Sym;
    t.ExecPrice = f.Price;
    t.LmtPrice = o.LmtPrice;
    t.StpPrice = o.StpPrice;
    t.PriceType = o.PriceType;
    t.Tif = o.Tif;
    t.Dest = o.Dest;
    t.OrderTime = o.OrderTime;
    t.TradeTime = t.UpdateTime = TimeText("%Y%m%d%H%M%S");
    t.OrderRecordId = o.RecordId;
    t.BatchId = o.BatchId;
    t.Instrument = o.Instrument;
    // The trade's text, as the windows show it in their status lines.
    t.LogMsg = std::string(IsBuySide(o.Side) ? "Bought " : "Sold ") + std::to_string(f.Qty) + " " + o.Sym + " @ " +
               FormatPrice(f.Price);
    // Once kMaxOrders trades are kept, a further one is still sent but not stored, and a later
    // change or delete of it is answered with NotFound.
    if (trades.size() < kMaxOrders)
        trades[t.RecordId] = {o.Instrument, static_cast<const tvl::msg::trades::TradeUpdateData&>(t)};
    // One log id serves both the trade message and the entry in the order's log, which lets the
    // two be matched.
    t.LogRecordId = nextLogRecordId++;
    KeepOrderLog(o, t.UpdateTime, t.LogMsg, t.LogRecordId, 'T', 'N');
    const MsgTypes type = TradeUpdateTypeOf(o.Instrument);
    t.MsgType = static_cast<int>(type);
    std::string text;
    if (t.TvlEncode(text))
        ForAccount(o.Acct, type, [&](Conn& c) { SendText(c, text); });
}

// Adds a fill to the account's position in the symbol and pushes the result. OnTradeMaint also
// calls it for trades without an order, passing a record in which just the account, symbol,
// instrument and side are set. Code added here must not rely on any other field of o.
void TestServer::Impl::SendPosition(const OrderRecord& o, const Fill& f, int tradeId) {
    PositionRecord& p = positions[{o.Acct, o.Sym}];
    // The map lookup creates an empty record for a first fill, and a RecordId of 0 marks it as
    // new, so real position ids must not be 0.
    if (p.RecordId == 0) {
        p.RecordId = nextPositionId++;
        p.Instrument = o.Instrument;
    }
    // The kept quantities are signed: a sale of 200 is stored as -200. The trade id lets a
    // deletion find its fill again. When the list is full the fill still counts in the totals
    // below.
    if (p.Fills.size() < kMaxOrders)
        p.Fills.push_back({tradeId, IsBuySide(o.Side) ? f.Qty : -f.Qty, f.Price});
    if (IsBuySide(o.Side)) {
        p.SharesBot += f.Qty;
        p.TicketsBot += 1;
        p.DollarsBot += f.Qty * f.Price;
    } else {
        p.SharesSld += f.Qty;
        p.TicketsSld += 1;
        p.DollarsSld += f.Qty * f.Price;
        // A sale counts twice, in the overall sold totals and in either the short part (sides 'E'
        // and 'T') or the long part, so the two parts add up to the whole. The deletion in
        // OnTradeMaint takes the same amounts out again and has to be changed along with this.
        const bool shortSale = o.Side == 'E' || o.Side == 'T';
        (shortSale ? p.SharesSldShort : p.SharesSldLong) += f.Qty;
        (shortSale ? p.TicketsSldShort : p.TicketsSldLong) += 1;
        (shortSale ? p.DollarsSldShort : p.DollarsSldLong) += f.Qty * f.Price;
    }
    PushPosition(o.Acct, o.Sym, p);
}

// Turns side, quantity and price type into the engine's terms and says through hold whether the
// order must wait before it may trade. Each false return sets why and leaves hold at None, given
// that callers start it at None. The replace methods rely on this to tell bad terms from a close
// order, which passes here but which they do not take.
bool TestServer::Impl::Terms(const COrderMsg& rq, MatchingEngine::OrderTerms& t, MsgRejectReasons& why, Hold& hold) {
    if (!IsBuySide(rq.Side) && !IsSellSide(rq.Side)) {
        why = MsgRejectReasons::NotSupported;
        return false;
    }
    if (rq.Qty <= 0 || rq.Qty > kMaxOrderQty) {
        why = MsgRejectReasons::InvalidQty;
        return false;
    }
    // A price must lie above zero and below 1e9. Comparisons with NaN are false, so NaN is refused
    // too.
    auto price = [](double p) { return p > 0.0 && p < 1e9; };
    t.Buy = IsBuySide(rq.Side);
    t.Qty = rq.Qty;
    hold = Hold::None;
    switch (static_cast<PriceTypes>(rq.PriceType)) {
    case PriceTypes::Mkt:
    case PriceTypes::MktClo:
        t.Market = true;
        // A trailing stop arrives with the plain market price type, so it has to be recognised
        // here; without this test it would go to the engine and trade at once.
        hold = rq.PriceType == static_cast<int>(PriceTypes::MktClo) ? Hold::Close
               : IsTrailingStop(rq)                                  ? Hold::Stop
                                                                     : Hold::None;
        return true;
    case PriceTypes::Lmt:
    case PriceTypes::LmtClo:
        if (!price(rq.LmtPrice))
            break;
        t.Market = false;
        t.LmtPrice = rq.LmtPrice;
        hold = rq.PriceType == static_cast<int>(PriceTypes::LmtClo) ? Hold::Close : Hold::None;
        return true;
    case PriceTypes::LmtStp:  // a stop: a market order once the stop price trades
        if (!price(rq.StpPrice))
            break;
        t.Market = true;
        hold = Hold::Stop;
        return true;
    case PriceTypes::LmtStpLmt:  // a stop limit: a limit order once the stop price trades
        if (!price(rq.StpPrice) || !price(rq.LmtPrice))
            break;
        t.Market = false;
        t.LmtPrice = rq.LmtPrice;
        hold = Hold::Stop;
        return true;
    default:
        break;
    }
    // Reached by a price type not listed above and by a price out of range, so both get the same
    // reason.
    why = MsgRejectReasons::NotSupported;
    return false;
}

// Shared by Terms, OnCreate and ReplaceWaitingStop so that they agree on which orders trail. A
// TrailInc of 0 is allowed and means the stop follows without steps. A flagged order with a
// TrailAmt of 0 does not pass and counts as a plain market order.
bool TestServer::Impl::IsTrailingStop(const COrderMsg& rq) {
    return (rq.OrderFlags & 0x20000) != 0 && rq.PriceType == static_cast<int>(PriceTypes::Mkt) && rq.TrailAmt > 0.0 &&
           rq.TrailAmt < 1e9 && rq.TrailInc >= 0.0 && rq.TrailInc < 1e9;
}

// The stop starts one trail amount away from the last price, above it for a buy and below it for a
// sale. With a last price of 50.00 and an amount of 2.00, a buy starts at 52.00 and a sale at
// 48.00.
TestServer::Impl::Waiting TestServer::Impl::TrailingWait(bool buy, double last, double amt, double inc,
                                                         const MatchingEngine::OrderTerms& terms) {
    Waiting w{Hold::Stop, buy ? last + amt : last - amt, terms, amt, inc};
    return w;
}

// Moves the stop towards the market and never back. Take a sell stop at 48.00 with an amount of
// 2.00 and a step of 0.50. A last price of 51.30 asks for 49.30, a gap of 1.30, which holds two
// whole steps, so the stop goes to 49.00. If the price then drops below 51.00 the gap is negative
// and the stop stays.
void TestServer::Impl::Trail(Waiting& w, double last) {
    // Ordinary stops carry no trail amount and leave here unchanged, so TriggerStops can call this
    // for either kind.
    if (w.trailAmt <= 0.0 || last <= 0.0)
        return;
    const double wanted = w.terms.Buy ? last + w.trailAmt : last - w.trailAmt;
    const double gap = w.terms.Buy ? w.stop - wanted : wanted - w.stop;
    // The tolerance treats rounding noise as no move. The division below adds the same amount
    // because 0.3 / 0.1 comes out just under 3 in floating point and would otherwise count as two
    // steps.
    if (gap <= 1e-9)
        return;
    // With a step the stop moves only by whole steps; without one it follows the market exactly.
    const double move = w.trailInc > 0.0 ? std::floor(gap / w.trailInc + 1e-9) * w.trailInc : gap;
    w.stop += w.terms.Buy ? -move : move;
}

// Each test symbol brings one fixed reason, so a client can provoke a given refusal at will. On
// true both why and text are set, and text points to a string literal that outlives the call. On
// false both are left untouched.
bool TestServer::Impl::TestSymbolRefusal(const COrderMsg& rq, MsgRejectReasons& why, const char*& text) {
    if (rq.Sym == "NXRULE") {
        why = MsgRejectReasons::NxRules;
        text = "Order violates the exchange's rules.";
        return true;
    }
    if (rq.Sym == "NX10") {
        why = MsgRejectReasons::TenSecRule;
        text = "Order within ten seconds of a similar order.";
        return true;
    }
    if (rq.Sym == "NX30") {
        why = MsgRejectReasons::Nx30SecRule;
        text = "Order within 30 seconds of a similar order.";
        return true;
    }
    // Short sales (every sell side but the plain sell) of the hard-to-borrow test symbol, unless
    // the order names where the shares were located.
    if (rq.Sym == "HTB" && IsSellSide(rq.Side) && rq.Side != 'S' && rq.LocateBroker.empty()) {
        why = MsgRejectReasons::HardToBorrow;
        text = "Symbol is hard to borrow.";
        return true;
    }
    return false;
}

// The thirty-second rule's test symbol: an order that asks for the rule check is refused while a
// working order of the same trader, symbol and side (both short sides as one) is under 30 s old.
bool TestServer::Impl::ThirtySecondRuleRefuses(const Conn& c, const COrderMsg& rq) const {
    if (rq.Sym != "NX30R" || !rq.IsReason(MsgReasons::CheckNx30SecRule))
        return false;
    // The cutoff is written in fixed width from year to second, the same layout as OrderTime, so
    // comparing the two as strings compares them in time.
    const std::time_t from = std::time(nullptr) - 30;
    std::tm tm{};
    localtime_r(&from, &tm);
    char since[32];
    std::strftime(since, sizeof since, "%Y%m%d%H%M%S", &tm);
    auto kind = [](char side) { return side == 'E' ? 'T' : side; };
    for (const auto& [id, o] : orders)
        if (o.User == c.user && o.Sym == rq.Sym && kind(o.Side) == kind(rq.Side) && o.LvsQty > 0 &&
            o.OrderTime >= since)
            return true;
    return false;
}

// Returns false for a message that cannot be decoded. A refused request or an unknown kind is
// answered with a Reject and still counts as handled. Instrument 'B' goes to OnLocate before the
// request kind is looked at.
bool TestServer::Impl::OnOrder(Conn& c, CBaseMsg& base) {
    COrderMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    LogOrder(rq);
    if (rq.Instrument == 'B')
        return OnLocate(c, rq);
    switch (rq.GetRequestKind()) {
    // Legs alone do not make a spread: bit 0x8 of OrderFlags2 must be set as well, otherwise the
    // request is entered as a single order.
    case MsgReasons::Create:
        if (rq.LegList.GetCount() > 0 && (rq.OrderFlags2 & 0x8))
            OnSpreadOrder(c, rq);
        else
            OnCreate(c, rq);
        break;
    case MsgReasons::Cancel:
        OnCancel(c, rq);
        break;
    case MsgReasons::Replace:
        OnReplace(c, rq);
        break;
    case MsgReasons::Status:
        // A status request is answered with the order's current record as an update.
        if (OrderRecord* o = FindOrder(c, rq))
            SendUpdate(*o, 'C', feed.Find(o->Sym));
        else
            Reject(c, rq, MsgReasons::Status, MsgRejectReasons::NotFound, "Order not found.");
        break;
    default:
        Reject(c, rq, rq.GetRequestKind(), MsgRejectReasons::NotSupported, "Request not supported.");
        break;
    }
    return true;
}

// The first check that fails sends its Reject, and no order has been stored by then. After the
// checks the record is stored, then the update, the order id, the acknowledgement and the log line
// go out, and only after that may the order trade. The sender thus knows the record id before a
// fill refers to it.
void TestServer::Impl::OnCreate(Conn& c, const COrderMsg& rq) {
    MatchingEngine::OrderTerms terms;
    MsgRejectReasons why = MsgRejectReasons::Unknown;
    Hold hold = Hold::None;
    const char* refusal = nullptr;
    if (!KnownSymbol(rq.Sym)) {
        Reject(c, rq, MsgReasons::Create, MsgRejectReasons::InvalidSym, "Unknown symbol.");
        return;
    }
    if (!Terms(rq, terms, why, hold)) {
        Reject(c, rq, MsgReasons::Create, why, "Order terms not supported.");
        return;
    }
    // An empty text from StrategyRefusal means the strategy is accepted.
    if ((rq.OrderFlags & 0x4000) != 0)
        if (const std::string bad = StrategyRefusal(rq); !bad.empty()) {
            Reject(c, rq, MsgReasons::Create, MsgRejectReasons::InvalidDest, bad.c_str());
            return;
        }
    // The test symbols' exchange rules refuse at the market; a desk venue takes the order by hand.
    if (rq.Dest != kDeskVenue && (TestSymbolRefusal(rq, why, refusal) || OptionRefusal(rq, why, refusal))) {
        Reject(c, rq, MsgReasons::Create, why, refusal);
        return;
    }
    if (ThirtySecondRuleRefuses(c, rq)) {
        Reject(c, rq, MsgReasons::Create, MsgRejectReasons::Nx30SecRule, "Order within 30 seconds of a similar order.");
        return;
    }
    // With kMaxOrders orders stored the feed is not asked at all, so a full store and a symbol
    // without a quote both end in the same refusal.
    const SyntheticQuote* q = orders.size() < kMaxOrders ? feed.Get(rq.Sym, true) : nullptr;
    if (q == nullptr) {
        Reject(c, rq, MsgReasons::Create, MsgRejectReasons::CannotCreate, "Order limit reached.");
        return;
    }
    const UserProfile* profile = users.Profile(c.user);
    // An order without an account takes the first one of the user's profile. The permission check
    // comes afterwards so that it covers this default too. With no profile or no accounts the name
    // stays empty and is checked as such.
    std::string acct = rq.Acct;
    if (acct.empty() && profile != nullptr && !profile->Accounts.empty())
        acct = profile->Accounts.front().Name;
    if (!MaySee(c, acct)) {
        Reject(c, rq, MsgReasons::Create, MsgRejectReasons::InvalidAcct, "Account not permitted.");
        return;
    }
    // A cash account borrows no shares, so it takes no short sale, whatever the workstation let through.
    if (rq.Side == 'T' || rq.Side == 'E')
        if (const AccountProfile* a = AccountOf(acct); a != nullptr && a->Type == 'C') {
            Reject(c, rq, MsgReasons::Create, MsgRejectReasons::PosTradingLmt,
                   "Short sales are not allowed in a cash account.");
            return;
        }
    OrderRecord o;
    // The id is taken first because others are made from it: record 57 gets the exchange id X57
    // and, if the client sent no ClOrdId, the client id TS57.
    o.RecordId = nextRecordId++;
    o.Instrument = rq.Instrument;
    o.User = c.user;
    o.Acct = acct;
    o.Sym = rq.Sym;
    o.ClOrdId = rq.ClOrdId.empty() ? "TS" + std::to_string(o.RecordId) : rq.ClOrdId;
    o.ExchOrderId = "X" + std::to_string(o.RecordId);
    o.TempId = rq.TempId;
    o.BatchId = rq.BatchId;
    o.ParentRecordId = rq.ParentRecordId;
    if (!rq.BasketId.empty())
        for (const BasketRecord& b : basketsByStation[Lower(c.user)])
            if (b.basketId == rq.BasketId)
                o.BasketRecordId = b.recordId;
    o.OrderFlags = rq.OrderFlags;
    o.Dest = rq.Dest;
    o.OrderTime = TimeText("%Y%m%d%H%M%S");
    o.Side = rq.Side;
    o.Tif = rq.Tif;
    o.PriceType = rq.PriceType;
    // A market order stores a limit of 0 whatever the request carried, and a stop price is stored
    // for stops alone. For a trailing stop the price that moves is kept in waiting, not in this
    // record.
    o.LmtPrice = terms.Market ? 0.0 : terms.LmtPrice;
    o.StpPrice = hold == Hold::Stop ? rq.StpPrice : 0.0;
    if (IsTrailingStop(rq)) {
        o.TrailAmt = rq.TrailAmt;
        o.TrailInc = rq.TrailInc;
    }
    o.SeqNo = rq.SeqNo;
    o.Qty = o.LvsQty = rq.Qty;
    o.Status = static_cast<int>(OrderStatus::New);
    KeepAlgoTerms(o, rq);
    // A flagged order counts as a strategy order only if its destination offers strategies;
    // otherwise it goes on like any other order. Its first slice falls due half a second after
    // entry.
    if ((rq.OrderFlags & 0x4000) != 0 && !tvl::aoe::StrategiesOf(rq.Dest).empty()) {
        o.Strategy = true;
        o.NextSlice = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    }
    // The local record is moved into the map here, so the code below must use stored and no longer
    // o.
    auto& stored = orders.emplace(o.RecordId, std::move(o)).first->second;
    // The update goes first: it carries the TempId that ties the sent order to its record id,
    // which the order id message then refers to.
    SendUpdate(stored, 'A', q);
    COrderIdMsg id;
    id.GetDestFromSource(&rq);
    id.Object = stored.Acct;
    id.Acct = stored.Acct;
    id.ClOrdId = stored.ClOrdId;
    id.ExchOrderId = stored.ExchOrderId;
    id.RecordId = stored.RecordId;
    id.SenderPid = stored.User;
    Send(c, id);
    // The sender hears the order's record id in an acknowledgement too, as for a cancel.
    CAckMsg ack;
    ack.GetDestFromSource(&rq);
    ack.Object = stored.Acct;
    ack.Acct = stored.Acct;
    ack.Sym = stored.Sym;
    ack.ClOrdId = stored.ClOrdId;
    ack.OrderRecordId = stored.RecordId;
    ack.SeqNo = stored.SeqNo;
    Send(c, ack);
    SendLog(stored, "Order accepted: " + std::to_string(stored.Qty) + " " + stored.Sym +
                        (options.acceptNote.empty() ? "" : " " + options.acceptNote));
    // Unlike the refusals above, this symbol's order is first accepted and stored, then ended by
    // an update, so a client can be tried with both kinds of refusal.
    if (stored.Sym == "VREJ") {
        RefuseAtVenue(stored, q);
        return;
    }
    if (stored.Dest == kDeskVenue)
        return;  // the desk works it by hand
    if (stored.Strategy)
        return;  // its destination works it in slices (StepStrategyOrders)
    if (hold != Hold::None) {
        // A trailing stop takes its first stop price from the last price now; other held orders
        // take the one in their record. That is 0 for a close order, and RunClose does not read
        // it.
        waiting[stored.RecordId] = stored.TrailAmt > 0.0
                                       ? TrailingWait(terms.Buy, q->LastPrice, stored.TrailAmt, stored.TrailInc, terms)
                                       : Waiting{hold, stored.StpPrice, terms};
        return;
    }
    // For an option series TradingQuote gives the series' own price, so a limit of 2.50 is
    // compared with the option's price and not with the stock's.
    Enter(stored, terms, TradingQuote(q));
}

// Builds its own update in place of calling SendUpdate, because it needs the 'J' subtype, a text
// and a log id. Status and LvsQty are set first since FillUpdate copies them into the message.
void TestServer::Impl::RefuseAtVenue(OrderRecord& o, const SyntheticQuote* q) {
    o.Status = static_cast<int>(OrderStatus::Rejected);
    o.LvsQty = 0;
    COrderUpdateMsg u;
    u.Action = 'C';
    FillUpdate(u, o, q);
    u.SubType = 'J';
    u.LogMsg = "Refused by the venue: market closed for the symbol.";
    // The refusal is part of the order's log, so a history opened later shows why it ended.
    u.LogRecordId = nextLogRecordId++;
    KeepOrderLog(o, u.UpdateTime, u.LogMsg, u.LogRecordId, 'R', 'J');
    const MsgTypes type = OrderUpdateTypeOf(o.Instrument);
    u.MsgType = static_cast<int>(type);
    std::string text;
    if (u.TvlEncode(text))
        ForAccount(o.Acct, type, [&](Conn& c) { SendText(c, text); });
}

// Gives an order to the engine and books what trades at once. The quote is dereferenced, so
// callers must not pass null. Both new orders and stops that have fired or been replaced come
// through here.
void TestServer::Impl::Enter(OrderRecord& o, const MatchingEngine::OrderTerms& terms, const SyntheticQuote* q) {
    const int rid = o.RecordId;
    ApplyFills(engine.Add(o.Sym, rid, terms, *q), q);
    // What an immediate-or-cancel order (Tif 'I') could not fill is taken back out of the engine.
    // If the engine has nothing to cancel, the order keeps the status its fills gave it.
    auto it = orders.find(rid);
    if (it == orders.end() || it->second.Tif != 'I' || !engine.Cancel(rid))
        return;
    it->second.LvsQty = 0;
    it->second.Status = static_cast<int>(OrderStatus::Canceled);
    SendUpdate(it->second, 'C', q);
    SendLog(it->second, "IOC remainder cancelled.");
}

// The line that is sent and the entry kept in the order's log share one id and time, so a history
// read later agrees with what was shown live.
void TestServer::Impl::SendLog(const OrderRecord& o, const std::string& line) {
    CLogMsg m;
    m.Object = o.Acct;
    m.Acct = o.Acct;
    m.Time = TimeText("%Y%m%d%H%M%S");
    m.LogMsg = line;
    m.OrderRecordId = o.RecordId;
    m.Station = o.User;
    m.Type = 'R';
    m.Side = o.Side;
    m.Dest = o.Dest;
    m.RecordId = nextLogRecordId++;
    KeepOrderLog(o, m.Time, m.LogMsg, m.RecordId, m.Type, 0);
    std::string text;
    if (m.TvlEncode(text))
        ForAccount(o.Acct, MsgTypes::LogMsg, [&](Conn& c) { SendText(c, text); });
}

// Works in two passes, because firing an order erases it from waiting and would upset a loop still
// running over that map. Just the stops of the quoted symbol are looked at; close orders stay for
// RunClose.
void TestServer::Impl::TriggerStops(const SyntheticQuote& q) {
    std::vector<int> fired;
    for (auto& [rid, w] : waiting) {
        if (w.kind != Hold::Stop)
            continue;
        auto it = orders.find(rid);
        if (it == orders.end() || it->second.Sym != q.Sym)
            continue;
        // The stop trails first and is then compared with the same price. A sell stop that has
        // just moved up still lies at least the trail amount below the last price, so the move
        // alone cannot fire it.
        Trail(w, q.LastPrice);
        if (w.terms.Buy ? q.LastPrice >= w.stop : q.LastPrice <= w.stop)
            fired.push_back(rid);
    }
    for (int rid : fired) {
        const Waiting w = waiting[rid];
        waiting.erase(rid);
        OrderRecord& o = orders[rid];
        // The event and the log line go out before Enter, so the account hears of the trigger
        // before any fill that follows from it.
        CGeneralEventMsg ev;
        ev.Object = o.Acct;
        ev.Event = 1;
        ev.OrderRecordId = rid;
        ev.TriggerPrice = q.LastPrice;
        ev.ValidFields = CGeneralEventMsg::kValidOrderRecordId | CGeneralEventMsg::kValidTriggerPrice;
        std::string text;
        if (ev.TvlEncode(text))
            ForAccount(o.Acct, MsgTypes::GeneralEventMsg, [&](Conn& c) { SendText(c, text); });
        SendLog(o, "Stop triggered at " + FormatPrice(q.LastPrice) + ".");
        Enter(o, w.terms, &q);
    }
}

std::string TestServer::Impl::ReplacedText(const OrderRecord& o) { return "Order replaced: " + TermsText(o); }

// SendUpdate puts this text into the updates of instrument 'O'. A status outside the three named
// ones gives an empty text.
std::string TestServer::Impl::OptionUpdateText(const OrderRecord& o) {
    // Fills are told by their trade updates, and pending states by the final one.
    switch (static_cast<OrderStatus>(o.Status)) {
    case OrderStatus::New: return "Order accepted: " + TermsText(o);
    case OrderStatus::Canceled: return "Order cancelled: " + TermsText(o);
    case OrderStatus::Replaced: return ReplacedText(o);
    default: return std::string();
    }
}

// A stop limit for 200 HTB with a stop of 12.5 and a limit of 12.4 reads "200 HTB @ STP 12.50 LMT
// 12.40". A trailing stop has the market price type and reads MKT.
std::string TestServer::Impl::TermsText(const OrderRecord& o) {
    // The terms as the log gives them: the quantity, the symbol and the price or prices.
    std::string price;
    switch (static_cast<PriceTypes>(o.PriceType)) {
    case PriceTypes::Mkt: price = "MKT"; break;
    case PriceTypes::MktClo: price = "MOC"; break;
    case PriceTypes::LmtStp: price = "STP " + FormatPrice(o.StpPrice); break;
    case PriceTypes::LmtStpLmt: price = "STP " + FormatPrice(o.StpPrice) + " LMT " + FormatPrice(o.LmtPrice); break;
    default: price = FormatPrice(o.LmtPrice); break;
    }
    return std::to_string(o.Qty) + " " + o.Sym + " @ " + price;
}

// Rounds to two decimals for text, so a price with a fraction of a cent looks coarser here than in
// the numeric fields of the messages.
std::string TestServer::Impl::FormatPrice(double p) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", p);
    return buf;
}

// Settles waiting close orders at the last price. A market order fills, and a limit order fills if
// the last price is at its limit or better, else it expires. A buy with a limit of 20.00 and a
// last price of 19.95 fills at 19.95. The ids are gathered first because the second loop erases
// from waiting.
void TestServer::Impl::RunClose() {
    std::vector<int> held;
    for (const auto& [rid, w] : waiting)
        if (w.kind == Hold::Close)
            held.push_back(rid);
    for (int rid : held) {
        const Waiting w = waiting[rid];
        waiting.erase(rid);
        OrderRecord& o = orders[rid];
        const SyntheticQuote* q = feed.Find(o.Sym);
        if (q == nullptr)
            continue;
        const bool fills = w.terms.Market || (w.terms.Buy ? w.terms.LmtPrice >= q->LastPrice : w.terms.LmtPrice <= q->LastPrice);
        if (fills) {
            // Fills LvsQty rather than the quantity in the terms, since part of the order may have
            // been booked by hand while it waited.
            ApplyFills({Fill{rid, o.LvsQty, q->LastPrice}}, q);
        } else {
            o.LvsQty = 0;
            o.Status = static_cast<int>(OrderStatus::Expired);
            SendUpdate(o, 'C', q);
        }
    }
}

// A record id takes precedence: if one is given and does not match, the client ids are not tried.
// Without it OrigClOrdId is used, or OldClOrdId when that is empty, and the first match in the
// map's order wins. An order the connection may not see gives null just as an unknown one does, so
// callers answer both alike.
OrderRecord* TestServer::Impl::FindOrder(const Conn& c, const COrderMsg& rq) {
    if (rq.RecordId > 0) {
        auto it = orders.find(rq.RecordId);
        return it != orders.end() && MaySee(c, it->second.Acct) ? &it->second : nullptr;
    }
    const std::string& id = !rq.OrigClOrdId.empty() ? rq.OrigClOrdId : rq.OldClOrdId;
    if (id.empty())
        return nullptr;
    for (auto& [rid, o] : orders)
        if (o.ClOrdId == id && MaySee(c, o.Acct))
            return &o;
    return nullptr;
}

void TestServer::Impl::OnCancel(Conn& c, const COrderMsg& rq) {
    OrderRecord* o = FindOrder(c, rq);
    if (o == nullptr) {
        Reject(c, rq, MsgReasons::Cancel, MsgRejectReasons::NotFound, "Order not found.");
        return;
    }
    // Orders the engine never saw (held, worked in slices, resting at the desk, or legs of a spread
    // waiting for its net limit) are cancelled here.
    const bool held = waiting.erase(o->RecordId) != 0 || ((o->Strategy || o->Dest == kDeskVenue) && o->LvsQty > 0) ||
                      (o->LvsQty > 0 && LeaveRestingSpread(o->RecordId));
    // The engine is asked only when no other holder gave the order up. If it has nothing to cancel
    // either, as for an order already filled, the request is refused.
    if (!held && !engine.Cancel(o->RecordId)) {
        Reject(c, rq, MsgReasons::Cancel, MsgRejectReasons::OrderClosed, "Order is closed.");
        return;
    }
    // The cancel is acknowledged, then the order passes through pending cancel to cancelled.
    CAckMsg ack;
    ack.GetDestFromSource(&rq);
    ack.Object = o->Acct;
    ack.Acct = o->Acct;
    ack.Sym = o->Sym;
    ack.ClOrdId = o->ClOrdId;
    ack.OrderRecordId = o->RecordId;
    ack.SeqNo = o->SeqNo;
    Send(c, ack);
    const SyntheticQuote* q = feed.Find(o->Sym);
    // The open quantity is cleared only after this first update, so the pending state still shows
    // what was working.
    o->Status = static_cast<int>(OrderStatus::PendingCancel);
    SendUpdate(*o, 'C', q);
    o->LvsQty = 0;
    o->Status = static_cast<int>(OrderStatus::Canceled);
    SendUpdate(*o, 'C', q);
    SendLog(*o, "Order cancelled.");
}

// The path depends on where the order is: strategy orders first, then waiting ones, then those
// resting in the engine. An order in none of these places is answered as closed.
void TestServer::Impl::OnReplace(Conn& c, const COrderMsg& rq) {
    OrderRecord* o = FindOrder(c, rq);
    if (o == nullptr) {
        Reject(c, rq, MsgReasons::Replace, MsgRejectReasons::NotFound, "Order not found.");
        return;
    }
    if (o->Strategy) {
        ReplaceStrategyOrder(c, rq, *o);
        return;
    }
    if (auto w = waiting.find(o->RecordId); w != waiting.end()) {
        if (w->second.kind != Hold::Stop) {
            Reject(c, rq, MsgReasons::Replace, MsgRejectReasons::NotSupported, "A waiting close order cannot be replaced.");
            return;
        }
        ReplaceWaitingStop(c, rq, *o, w->second);
        return;
    }
    if (!engine.IsResting(o->RecordId)) {
        Reject(c, rq, MsgReasons::Replace, MsgRejectReasons::OrderClosed, "Order is closed.");
        return;
    }
    MatchingEngine::OrderTerms terms;
    MsgRejectReasons why = MsgRejectReasons::Unknown;
    // The probe merges request and order so that Terms can check the result like a new order. A
    // field the request leaves at zero keeps the order's value, and the side comes from the order.
    // For 500 at 10.00, a replace that names just a limit of 10.05 is checked as 500 at 10.05.
    COrderMsg probe;
    probe.Side = o->Side;
    probe.Qty = rq.Qty > 0 ? rq.Qty : o->Qty;
    probe.PriceType = rq.PriceType != 0 ? rq.PriceType : o->PriceType;
    probe.LmtPrice = rq.LmtPrice != 0.0 ? rq.LmtPrice : o->LmtPrice;
    probe.StpPrice = rq.StpPrice != 0.0 ? rq.StpPrice : o->StpPrice;
    Hold hold = Hold::None;
    if (!Terms(probe, terms, why, hold) || hold == Hold::Close) {
        // If Terms failed, hold is None and why already has the reason. Otherwise the new type is
        // a close order, which is not supported here.
        why = hold != Hold::None ? MsgRejectReasons::NotSupported : why;
        Reject(c, rq, MsgReasons::Replace, why, "Order terms not supported.");
        return;
    }
    // The quantity of a replace is the order's new total, so what has been filled comes off before
    // the engine sees it: a total of 500 with 200 filled leaves 300 to work. A total equal to the
    // filled quantity leaves nothing and is refused.
    terms.Qty = probe.Qty - o->CumExecQty;
    if (terms.Qty <= 0) {
        Reject(c, rq, MsgReasons::Replace, MsgRejectReasons::InvalidQty, "Quantity below what is filled.");
        return;
    }
    const SyntheticQuote* q = feed.Find(o->Sym);
    if (q == nullptr)
        return;
    if (hold == Hold::Stop) {
        // A working order changed into a stop leaves the book and waits for its stop price.
        engine.Cancel(o->RecordId);
        // The stop price is not compared with the market here; that is left to TriggerStops at a
        // later quote of the symbol.
        waiting[o->RecordId] = {Hold::Stop, probe.StpPrice, terms};
        o->Qty = probe.Qty;
        o->LvsQty = terms.Qty;
        o->PriceType = probe.PriceType;
        o->LmtPrice = terms.Market ? 0.0 : terms.LmtPrice;
        o->StpPrice = probe.StpPrice;
        if (!rq.ClOrdId.empty())
            o->ClOrdId = rq.ClOrdId;
        o->Status = static_cast<int>(OrderStatus::PendingReplace);
        SendUpdate(*o, 'C', q);
        o->Status = static_cast<int>(OrderStatus::Replaced);
        SendUpdate(*o, 'C', q);
        SendLog(*o, ReplacedText(*o));
        return;
    }
    // Only plain limit and market terms get this far, so a stop price left from before the order
    // triggered is cleared.
    o->StpPrice = 0.0;
    std::vector<Fill> fills;
    // The fills are just collected here and booked at the end. ApplyFills works out LvsQty and the
    // status from Qty, which must hold the new total by then, and the client should see the
    // replace before the fills it led to.
    engine.Replace(o->RecordId, terms, *q, fills);
    o->Qty = probe.Qty;
    o->LvsQty = terms.Qty;
    o->PriceType = probe.PriceType;
    o->LmtPrice = terms.Market ? 0.0 : terms.LmtPrice;
    // An algorithm order's replace carries its terms afresh.
    if (!rq.Strategy.empty())
        KeepAlgoTerms(*o, rq);
    if (!rq.ClOrdId.empty())
        o->ClOrdId = rq.ClOrdId;
    o->Status = static_cast<int>(OrderStatus::PendingReplace);
    SendUpdate(*o, 'C', q);
    o->Status = static_cast<int>(OrderStatus::Replaced);
    SendUpdate(*o, 'C', q);
    SendLog(*o, ReplacedText(*o));
    ApplyFills(fills, q);
}

// The parameter w refers to the entry inside waiting. The branch for a limit or market order
// erases that entry and must not touch w afterwards; the branch for a stop overwrites it in place.
void TestServer::Impl::ReplaceWaitingStop(Conn& c, const COrderMsg& rq, OrderRecord& o, Waiting& w) {
    // A stop that has not triggered yet takes its new prices and quantity and keeps waiting.
    COrderMsg probe;
    probe.Side = o.Side;
    probe.Qty = rq.Qty > 0 ? rq.Qty : o.Qty;
    probe.PriceType = rq.PriceType != 0 ? rq.PriceType : o.PriceType;
    probe.LmtPrice = rq.LmtPrice != 0.0 ? rq.LmtPrice : o.LmtPrice;
    probe.StpPrice = rq.StpPrice != 0.0 ? rq.StpPrice : o.StpPrice;
    // A trailing stop stays one, with the amounts the replace carries or its own.
    probe.OrderFlags = rq.OrderFlags != 0 ? rq.OrderFlags : o.OrderFlags;
    // Amount and step go together. A request with a TrailAmt brings its own step, and a step of 0
    // then turns stepping off; a request without one keeps both values of the order.
    probe.TrailAmt = rq.TrailAmt > 0.0 ? rq.TrailAmt : o.TrailAmt;
    probe.TrailInc = rq.TrailAmt > 0.0 ? rq.TrailInc : o.TrailInc;
    MatchingEngine::OrderTerms terms;
    MsgRejectReasons why = MsgRejectReasons::Unknown;
    Hold hold = Hold::None;
    if (!Terms(probe, terms, why, hold) || hold == Hold::Close) {
        Reject(c, rq, MsgReasons::Replace, hold == Hold::Close ? MsgRejectReasons::NotSupported : why,
               "Order terms not supported.");
        return;
    }
    const bool trailing = IsTrailingStop(probe);
    o.TrailAmt = trailing ? probe.TrailAmt : 0.0;
    o.TrailInc = trailing ? probe.TrailInc : 0.0;
    // As in OnReplace, the request gives the new total, and the filled part comes off before the
    // order waits or trades again.
    terms.Qty = probe.Qty - o.CumExecQty;
    if (terms.Qty <= 0) {
        Reject(c, rq, MsgReasons::Replace, MsgRejectReasons::InvalidQty, "Quantity below what is filled.");
        return;
    }
    if (hold == Hold::None) {
        // A waiting stop changed into a limit or market order meets the market now.
        const int rid = o.RecordId;
        waiting.erase(rid);
        o.Qty = probe.Qty;
        o.LvsQty = terms.Qty;
        o.PriceType = probe.PriceType;
        o.LmtPrice = terms.Market ? 0.0 : terms.LmtPrice;
        o.StpPrice = 0.0;
        if (!rq.ClOrdId.empty())
            o.ClOrdId = rq.ClOrdId;
        const SyntheticQuote* q = feed.Find(o.Sym);
        o.Status = static_cast<int>(OrderStatus::PendingReplace);
        SendUpdate(o, 'C', q);
        o.Status = static_cast<int>(OrderStatus::Replaced);
        SendUpdate(o, 'C', q);
        SendLog(o, ReplacedText(o));
        if (q != nullptr)
            Enter(o, terms, q);
        return;
    }
    const SyntheticQuote* now = feed.Find(o.Sym);
    // A replaced trailing stop starts afresh from the present price and gives up the ground it had
    // gained. A sell stop that had climbed to 49.00 goes to 48.50 if the last price is 50.50 and
    // the amount 2.00.
    w = trailing && now != nullptr ? TrailingWait(terms.Buy, now->LastPrice, o.TrailAmt, o.TrailInc, terms)
                                   : Waiting{Hold::Stop, probe.StpPrice, terms};
    o.Qty = probe.Qty;
    o.LvsQty = terms.Qty;
    o.PriceType = probe.PriceType;
    o.LmtPrice = terms.Market ? 0.0 : terms.LmtPrice;
    o.StpPrice = probe.StpPrice;
    if (!rq.ClOrdId.empty())
        o.ClOrdId = rq.ClOrdId;
    const SyntheticQuote* q = feed.Find(o.Sym);
    o.Status = static_cast<int>(OrderStatus::PendingReplace);
    SendUpdate(o, 'C', q);
    o.Status = static_cast<int>(OrderStatus::Replaced);
    SendUpdate(o, 'C', q);
    SendLog(o, ReplacedText(o));
}

// Action 'D' dissolves a group and any other action makes one. Membership is kept in ocoOf, from
// record id to group id, so an order can belong to one group at most. For a new group the members
// are collected and checked first, and nothing is written until the whole list has passed.
bool TestServer::Impl::OnOcoMaint(Conn& c, CBaseMsg& base) {
    COcoMaintRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    COcoMaintRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.Action = rq.Action;
    if (rq.Action == 'D') {
        // Dissolving names the group by its id; its orders stay as they are.
        COcoItem* it = rq.OcoItemList.GetFirst();
        // The group id is read from the first item of the list alone. An id of 0 stands for no
        // group and matches nothing.
        const int group = it != nullptr ? it->OcoId : 0;
        std::vector<int> left;
        // Erasing returns the next entry, so the loop steps forward itself only when it removed
        // nothing. Orders the connection may not see stay in the group.
        for (auto g = ocoOf.begin(); g != ocoOf.end();)
            if (g->second == group && group > 0 && MaySee(c, orders[g->first].Acct)) {
                left.push_back(g->first);
                g = ocoOf.erase(g);
            } else {
                ++g;
            }
        reply.OcoId = group;
        // Empty both for an unknown group and for one whose orders the connection may not see, so
        // the answer does not tell the two apart.
        if (left.empty()) {
            reply.Result = -1;
            reply.Text = "No group " + std::to_string(group) + ".";
            reply.AddRejectReason(MsgRejectReasons::NotFound);
        }
        Send(c, reply);
        // The orders that left the group say so in their records.
        for (int rid : left)
            SendUpdate(orders[rid], 'C', feed.Find(orders[rid].Sym));
        return true;
    }
    std::vector<int> members;
    for (COcoItem* it = rq.OcoItemList.GetFirst(); it != nullptr; it = rq.OcoItemList.GetNext()) {
        auto o = orders.find(it->OrderRecordId);
        // A member must be resting in the engine or waiting, because those are the two places from
        // which CancelOcoSiblings can remove it. An order worked by a desk or in slices is in
        // neither and cannot join.
        const bool open = o != orders.end() && MaySee(c, o->second.Acct) && o->second.LvsQty > 0 &&
                          (engine.IsResting(o->first) || waiting.count(o->first) != 0) && ocoOf.count(o->first) == 0;
        if (!open) {
            reply.Result = -1;
            reply.Text = "Order " + std::to_string(it->OrderRecordId) + " cannot join a group.";
            reply.AddRejectReason(MsgRejectReasons::NotFound);
            Send(c, reply);
            return true;
        }
        members.push_back(it->OrderRecordId);
    }
    if (members.size() < 2) {
        reply.Result = -1;
        reply.Text = "A group needs two orders.";
        reply.AddRejectReason(MsgRejectReasons::NotSupported);
        Send(c, reply);
        return true;
    }
    reply.OcoId = nextOcoId++;
    // Membership is written before the updates go out, because SendUpdate reads each order's OcoId
    // from this map.
    for (int rid : members)
        ocoOf[rid] = reply.OcoId;
    Send(c, reply);
    for (int rid : members)
        SendUpdate(orders[rid], 'C', feed.Find(orders[rid].Sym));
    return true;
}

// Trade maintenance: an add naming an open order is a fill booked by hand against it (the order and
// the trade list follow it); an add without an order is a trade entered by hand for a permitted
// account, pushed as a trade update and its position; a change edits a trade's booking fields; anything else is refused.
bool TestServer::Impl::OnTradeMaint(Conn& c, CBaseMsg& base) {
    CTradeMaintRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CTradeMaintRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object.empty() ? rq.Acct : rq.Object;
    reply.Action = rq.Action;
    reply.Acct = rq.Acct;
    reply.SeqNo = rq.SeqNo;
    // Returns true so that a branch can send the refusal and leave in one statement, with the
    // request counted as handled.
    auto refuse = [&](MsgRejectReasons why) {
        reply.AddRejectReason(why);
        Send(c, reply);
        return true;
    };
    if (rq.Action == 'A' && rq.OrderRecordId <= 0) {
        if (!MaySee(c, rq.Acct) || rq.Qty <= 0 || rq.Sym.empty())
            return refuse(MsgRejectReasons::InvalidAcct);
        CTradeUpdateMsg t;
        t.Action = 'A';
        t.Type = 'T';
        t.SubType = 'N';
        t.Object = rq.Acct;
        t.Station = c.user;
        t.Acct = rq.Acct;
        t.RecordId = nextTradeId++;
        // Trades entered by hand get the letter M and fills the letter E, but both draw their
        // number from the same counter, so a trade id stays unique across the two.
        t.ExchExecId = "M" + std::to_string(t.RecordId);
        t.Side = rq.Side;
        t.Qty = rq.Qty;
        t.Sym = rq.Sym;
        t.ExecPrice = rq.ExecPrice;
        t.LmtPrice = rq.LmtPrice;
        t.PriceType = rq.PriceType;
        t.Tif = rq.Tif;
        t.Dest = rq.Dest;
        t.Contra = rq.Contra;
        t.CommName = rq.CommName;
        t.ClearFlag = rq.ClearFlag;
        t.TradeFlags = rq.Flags;
        t.BillNoBill = rq.BillNoBill;
        t.CoverQty = rq.CoverQty;
        t.Acronym = rq.Acronym;
        t.LocateBroker = rq.LocateBroker;
        t.OrderTime = rq.OrderTime;
        t.TradeTime = rq.TradeTime.empty() ? TimeText("%Y%m%d%H%M%S") : rq.TradeTime;
        t.UpdateTime = TimeText("%Y%m%d%H%M%S");
        t.Instrument = rq.Instrument;
        if (trades.size() < kMaxOrders)
            trades[t.RecordId] = {rq.Instrument, static_cast<const tvl::msg::trades::TradeUpdateData&>(t)};
        reply.RecordId = t.RecordId;
        Send(c, reply);
        // A futures or forex account's trade travels as the update type that account registers for.
        const MsgTypes type = TradeUpdateTypeOf(t.Instrument);
        t.MsgType = static_cast<int>(type);
        std::string text;
        if (t.TvlEncode(text))
            ForAccount(rq.Acct, type, [&](Conn& to) { SendText(to, text); });
        // The trade moves the account's position as a fill would.
        OrderRecord booked;
        // A record made up for SendPosition alone: it holds the fields that method reads and is
        // not put into orders.
        booked.Acct = rq.Acct;
        booked.Sym = rq.Sym;
        booked.Instrument = rq.Instrument;
        booked.Side = rq.Side;
        SendPosition(booked, Fill{0, rq.Qty, rq.ExecPrice}, t.RecordId);
        return true;
    }
    if (rq.Action == 'A') {
        // A fill booked by hand against an open order: the order and the trade list follow it.
        auto o = orders.find(rq.OrderRecordId);
        if (o == orders.end() || !MaySee(c, o->second.Acct))
            return refuse(MsgRejectReasons::NotFound);
        // A booking by hand may not exceed the open quantity, so it cannot overfill the order.
        if (rq.Qty <= 0 || rq.Qty > o->second.LvsQty || rq.ExecPrice <= 0)
            return refuse(MsgRejectReasons::InvalidQty);
        const int rid = o->first;
        // Read before the booking: ApplyFills gets a single fill and gives it the next trade id,
        // which is this number.
        reply.RecordId = nextTradeId;
        ApplyFills({Fill{rid, rq.Qty, rq.ExecPrice}}, feed.Find(o->second.Sym));
        // A fully booked order has to leave the place that held it, or it could trade again. The
        // engine is asked only if the order was not waiting.
        if (o->second.LvsQty == 0 && waiting.erase(rid) == 0)
            engine.Cancel(rid);
        Send(c, reply);
        return true;
    }
    if (rq.Action == 'C') {
        auto t = trades.find(rq.RecordId);
        if (t == trades.end() || !MaySee(c, t->second.Data.Acct))
            return refuse(MsgRejectReasons::NotFound);
        auto& d = t->second.Data;
        d.Acct = rq.Acct;
        d.ClearFlag = rq.ClearFlag;
        d.CommName = rq.CommName;
        d.Contra = rq.Contra;
        // Just the lowest bit comes from the request and the other bits keep their stored value: a
        // stored 6 and a requested 9 give 7.
        d.TradeFlags = (d.TradeFlags & ~1) | (rq.Flags & 1);
        d.UpdateTime = TimeText("%Y%m%d%H%M%S");
        CTradeUpdateMsg u;
        // The cast copies the stored trade data as a block. Action, Object, Instrument and MsgType
        // are then set for this message.
        static_cast<tvl::msg::trades::TradeUpdateData&>(u) = d;
        u.Action = 'C';
        u.Object = d.Acct;
        u.Instrument = t->second.Instrument;
        const MsgTypes type = TradeUpdateTypeOf(u.Instrument);
        u.MsgType = static_cast<int>(type);
        std::string text;
        if (u.TvlEncode(text))
            ForAccount(d.Acct, type, [&](Conn& to) { SendText(to, text); });
        reply.RecordId = rq.RecordId;
        Send(c, reply);
        return true;
    }
    if (rq.Action == 'D') {
        // A deleted trade leaves the list and takes its shares out of the account's position.
        auto t = trades.find(rq.RecordId);
        if (t == trades.end() || !MaySee(c, t->second.Data.Acct))
            return refuse(MsgRejectReasons::NotFound);
        // Taken by value, because the erase below destroys the stored trade while the update and
        // the position still need its data.
        const auto d = t->second.Data;
        const char instrument = t->second.Instrument;
        trades.erase(t);
        reply.RecordId = rq.RecordId;
        Send(c, reply);
        CTradeUpdateMsg u;
        static_cast<tvl::msg::trades::TradeUpdateData&>(u) = d;
        u.Action = 'D';
        u.Object = d.Acct;
        u.Instrument = instrument;
        u.UpdateTime = TimeText("%Y%m%d%H%M%S");
        const MsgTypes type = TradeUpdateTypeOf(instrument);
        u.MsgType = static_cast<int>(type);
        std::string text;
        if (u.TvlEncode(text))
            ForAccount(d.Acct, type, [&](Conn& to) { SendText(to, text); });
        if (auto p = positions.find({d.Acct, d.Sym}); p != positions.end()) {
            PositionRecord& pos = p->second;
            // Matching by trade id removes the right fill even if another has the same quantity
            // and price.
            std::erase_if(pos.Fills, [&](const PositionRecord::DayFill& f) { return f.tradeId == rq.RecordId; });
            // Undoes what SendPosition added. Deleting a sale of 100 at 25.00 takes 100 from
            // SharesSld and 2500 from DollarsSld, and the same from the short or the long part.
            // The ticket counts stop at zero.
            if (IsBuySide(d.Side)) {
                pos.SharesBot -= d.Qty;
                pos.DollarsBot -= d.Qty * d.ExecPrice;
                pos.TicketsBot = std::max(0, pos.TicketsBot - 1);
            } else {
                pos.SharesSld -= d.Qty;
                pos.DollarsSld -= d.Qty * d.ExecPrice;
                pos.TicketsSld = std::max(0, pos.TicketsSld - 1);
                const bool shortSale = d.Side == 'E' || d.Side == 'T';
                (shortSale ? pos.SharesSldShort : pos.SharesSldLong) -= d.Qty;
                (shortSale ? pos.DollarsSldShort : pos.DollarsSldLong) -= d.Qty * d.ExecPrice;
                int& tickets = shortSale ? pos.TicketsSldShort : pos.TicketsSldLong;
                tickets = std::max(0, tickets - 1);
            }
            // The position is pushed and kept even when its totals are back at zero, so a later
            // trade in the symbol goes on under the same position id.
            PushPosition(d.Acct, d.Sym, pos);
        }
        return true;
    }
    return refuse(MsgRejectReasons::NotSupported);
}

// ApplyFills calls this after each fill, so the first partial fill already cancels the other
// members and dissolves the group. The filled order itself goes on working what is left, and its
// later fills find no group and return at once.
void TestServer::Impl::CancelOcoSiblings(int filledRecordId) {
    auto g = ocoOf.find(filledRecordId);
    if (g == ocoOf.end())
        return;
    const int group = g->second;
    // The ids are gathered first because the loop below erases from ocoOf.
    std::vector<int> siblings;
    for (const auto& [rid, id] : ocoOf)
        if (id == group)
            siblings.push_back(rid);
    for (int rid : siblings) {
        // The order leaves the group before its update is built, so SendUpdate no longer gives it
        // an OcoId.
        ocoOf.erase(rid);
        if (rid == filledRecordId)
            continue;
        auto o = orders.find(rid);
        if (o == orders.end() || o->second.LvsQty == 0)
            continue;
        const bool held = waiting.erase(rid) != 0;
        // An order that neither waiting nor the engine can give up is left as it is, without an
        // update.
        if (!held && !engine.Cancel(rid))
            continue;
        o->second.LvsQty = 0;
        o->second.Status = static_cast<int>(OrderStatus::Canceled);
        SendUpdate(o->second, 'C', feed.Find(o->second.Sym));
        SendLog(o->second, "Cancelled by a fill of its one-cancels-other group.");
    }
}

// Trade allocation is not booked here: every request is returned to its sender with a text that
// the workstation shows.
bool TestServer::Impl::OnTradeAlloc(Conn& c, CBaseMsg& base) {
    CTradeAllocRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    // The answer has the same message type as the request and carries just the fields set here, so
    // the allocation's details are not echoed.
    CTradeAllocRqstMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object.empty() ? rq.Acct : rq.Object;
    reply.Instrument = rq.Instrument;
    reply.Acct = rq.Acct;
    reply.Text = "Trade allocation is not available on this server.";
    Send(c, reply);
    return true;
}

}  // namespace tvl::testserver
