// The four view tables, slot by slot: texts whole, one-character fields as one-character texts,
// 0-or-1 shorts and -1-or-0 booleans as the views give them.
#include "FrontEnd/Zari/automation/views/MessageViews.h"

#include "FrontEnd/Zari/automation/GenericEvent.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"

namespace tvl::automation {

namespace {
// Turns a message copy into an ordered list of property names and values. ViewOf picks a table by
// event kind, and Read checks that the message is of the table's class, then runs each row's
// getter on it. The small helpers decide which of the four value types a field is handed out as,
// so the helper chosen in a row is part of what the receiver sees. The tables are built on first
// use and then shared by const reference. Their row order is the output order.
ViewValue Ch(char c) { return std::string(1, c); }
// Copies the text into the value, so a view that has been read stays valid after the message copy
// is gone.
ViewValue Tx(const std::string& s) { return s; }
// Takes an int, so a field of a wider type would be narrowed at the call, before the cast picks
// the 32-bit alternative.
ViewValue Lg(int v) { return static_cast<std::int32_t>(v); }
ViewValue Db(double v) { return v; }
// The bool parameter folds any non-zero argument to true, so a flag mask such as 0x8 comes out as
// 1 and not as 8. The cast is needed because the conditional yields an int, which would select the
// 32-bit alternative instead of the short.
ViewValue Sh(bool v) { return static_cast<std::int16_t>(v ? 1 : 0); }
// True is -1 here, not 1. Only the reject view uses this form, so PossDupe reads -1 there and 1 in
// the trade view when it is set.
ViewValue Vb(bool v) { return static_cast<std::int16_t>(v ? -1 : 0); }
} // namespace

// Builds one table row. The expression is not evaluated here but inside the getter, on the message
// passed as m, so each row must name its message m and each table function must define M as its
// message class. The lambda captures nothing, so a row holds no state of its own.
#define P(name, expr) ViewProperty<M>{name, [](const M& m) -> ViewValue { return expr; }}

// The returned reference is to a function-local static, so it stays valid for the rest of the
// program and callers need no copy.
const std::vector<ViewProperty<COrderUpdateMsg>>& OrderUpdateView() {
    using M = COrderUpdateMsg;
    // Built once, on the first call, and the language guards that initialisation against
    // concurrent first calls. Inserting or moving a row shifts the slot of every row after it.
    // SvrStpReleased is the one property here taken from a single bit: OrderFlags 0xA masked with
    // 0x8 gives 8 and reads 1, while 0x2 gives 0.
    static const std::vector<ViewProperty<M>> t{
        P("Action", Ch(m.Action)), P("Station", Tx(m.Station)), P("Acct", Tx(m.Acct)), P("SeqNo", Lg(m.SeqNo)),
        P("Side", Ch(m.Side)), P("Sym", Tx(m.Sym)), P("Qty", Lg(m.Qty)), P("MinQty", Lg(m.MinQty)),
        P("LvsQty", Lg(m.LvsQty)), P("LmtPrice", Db(m.LmtPrice)), P("StpPrice", Db(m.StpPrice)),
        P("PriceType", Lg(m.PriceType)), P("ClOrdId", Tx(m.ClOrdId)), P("ExchClOrdId", Tx(m.ExchClOrdId)),
        P("ExchOrderId", Tx(m.ExchOrderId)), P("UrStpdPrice", Db(m.UrStpdPrice)), P("Tif", Ch(m.Tif)),
        P("Dest", Tx(m.Dest)), P("ExecBroker", Tx(m.ExecBroker)), P("ExecInst", Tx(m.ExecInst)),
        P("Status", Lg(m.Status)), P("AvgExecPrice", Db(m.AvgExecPrice)), P("CumExecQty", Lg(m.CumExecQty)),
        P("OrderTime", Tx(m.OrderTime)), P("UpdateTime", Tx(m.UpdateTime)), P("LogMsg", Tx(m.LogMsg)),
        P("RecordId", Lg(m.RecordId)), P("DbsNo", Lg(m.DbsNo)), P("Instrument", Ch(m.Instrument)),
        P("Display", Lg(m.Display)), P("RefreshQty", Lg(m.RefreshQty)), P("Discretion", Db(m.Discretion)),
        P("PegDiff", Db(m.PegDiff)), P("SvrStpReleased", Sh(m.OrderFlags & 0x8)), P("BatchId", Tx(m.BatchId)),
        P("Strategy", Tx(m.Strategy)), P("StartTime", Tx(m.StartTime)), P("EndTime", Tx(m.EndTime)),
        P("PairId", Tx(m.PairId)), P("Duration", Lg(m.Duration)), P("MaxPctVolume", Lg(m.MaxPctVolume)),
        P("MinPctVolume", Lg(m.MinPctVolume)), P("ExecAggression", Lg(m.ExecAggression)),
        P("PingInterval", Lg(m.PingInterval)), P("RefreshInterval", Lg(m.RefreshInterval)),
        P("PctPerSlice", Db(m.PctPerSlice)), P("Premium", Db(m.Premium)), P("Ratio", Db(m.Ratio)),
        P("CashComponent", Db(m.CashComponent)), P("User", Tx(m.User)), P("PriceTolerance", Lg(m.PriceTolerance)),
        P("TrailAmt", Db(m.TrailAmt)), P("TrailInc", Db(m.TrailInc)), P("TrailId", Lg(m.TrailId)),
        P("QtyToleranceSize", Lg(m.QtyToleranceSize)), P("MarketStructure", Lg(m.MarketStructure)),
        P("OrderCompletion", Lg(m.OrderCompletion)), P("Auction", Lg(m.Auction)),
        P("QtyTolerancePct", Lg(m.QtyTolerancePct)), P("SizeLow", Lg(m.SizeLow)), P("SizeMax", Lg(m.SizeMax)),
        P("Tilt", Db(m.Tilt)), P("TargetPctVolume", Db(m.TargetPctVolume)), P("TargetPrice", Db(m.TargetPrice)),
        P("ReactPrice", Db(m.ReactPrice)), P("MaxHighPctDeviation", Db(m.MaxHighPctDeviation)),
        P("MaxLowPctDeviation", Db(m.MaxLowPctDeviation)), P("ExecPriceLmt", Db(m.ExecPriceLmt)),
        P("AvgPriceLmt", Db(m.AvgPriceLmt)), P("Moo", Sh(m.Moo)), P("Moc", Sh(m.Moc)),
        P("OpportunisticTrade", Sh(m.OpportunisticTrade)), P("TakeLiquidity", Sh(m.TakeLiquidity)),
        P("EspAoePriceType", Tx(m.EspAoePriceType)), P("SorPreference", Tx(m.SorPreference)),
        P("Underlying", Tx(m.Underlying)), P("Maturity", Tx(m.Maturity)), P("StrikePrice", Db(m.StrikePrice)),
        P("OpenClose", Ch(m.OpenClose)), P("PutCall", Ch(m.PutCall)), P("CoverUncover", Ch(m.CoverUncover)),
        P("Currency", Tx(m.Currency)), P("SettCurrency", Tx(m.SettCurrency)), P("FutSettDate", Tx(m.FutSettDate)),
        P("SettlementDate", Tx(m.SettlementDate)), P("ExchOrderId2", Tx(m.ExchOrderId2)),
    };
    return t;
}

// Reads the order message class, not the update class, so rows such as Status or CumExecQty have
// no counterpart here, while ListingExch, PriceCheck and RejectReason are found only in this view.
const std::vector<ViewProperty<COrderMsg>>& OrderRejectView() {
    using M = COrderMsg;
    // RejectReason gives only the first entry of the reason list, as a number: a list of 7 and 12
    // reads 7. The empty test must stay in front of it, because front() on an empty list is
    // undefined; an empty list reads 0.
    static const std::vector<ViewProperty<M>> t{
        P("Acct", Tx(m.Acct)), P("Side", Ch(m.Side)), P("ListingExch", Ch(m.ListingExch)), P("Sym", Tx(m.Sym)),
        P("Qty", Lg(m.Qty)), P("MinQty", Lg(m.MinQty)), P("LmtPrice", Db(m.LmtPrice)), P("StpPrice", Db(m.StpPrice)),
        P("PriceType", Lg(m.PriceType)), P("ClOrdId", Tx(m.ClOrdId)), P("Tif", Ch(m.Tif)), P("Dest", Tx(m.Dest)),
        P("ExecBroker", Tx(m.ExecBroker)), P("ExecInst", Tx(m.ExecInst)), P("AcctType", Ch(m.AcctType)),
        P("PossDupe", Vb(m.PossDupe)), P("Display", Lg(m.Display)), P("PriceQtyOverride", Vb(m.PriceQtyOverride)),
        P("PriceCheck", Vb(m.PriceCheck)),
        P("RejectReason", Lg(m.RejectReasonList.empty() ? 0 : static_cast<int>(m.RejectReasonList.front()))),
        P("Instrument", Ch(m.Instrument)), P("RefreshQty", Lg(m.RefreshQty)), P("Discretion", Db(m.Discretion)),
        P("PegDiff", Db(m.PegDiff)), P("BatchId", Tx(m.BatchId)), P("Strategy", Tx(m.Strategy)),
        P("StartTime", Tx(m.StartTime)), P("EndTime", Tx(m.EndTime)), P("PairId", Tx(m.PairId)),
        P("Duration", Lg(m.Duration)), P("MaxPctVolume", Lg(m.MaxPctVolume)), P("MinPctVolume", Lg(m.MinPctVolume)),
        P("ExecAggression", Lg(m.ExecAggression)), P("PingInterval", Lg(m.PingInterval)),
        P("RefreshInterval", Lg(m.RefreshInterval)), P("PctPerSlice", Db(m.PctPerSlice)), P("Premium", Db(m.Premium)),
        P("Ratio", Db(m.Ratio)), P("CashComponent", Db(m.CashComponent)), P("User", Tx(m.User)),
        P("PriceTolerance", Lg(m.PriceTolerance)), P("TrailAmt", Db(m.TrailAmt)), P("TrailInc", Db(m.TrailInc)),
        P("QtyToleranceSize", Lg(m.QtyToleranceSize)), P("MarketStructure", Lg(m.MarketStructure)),
        P("OrderCompletion", Lg(m.OrderCompletion)), P("Auction", Lg(m.Auction)),
        P("QtyTolerancePct", Lg(m.QtyTolerancePct)), P("SizeLow", Lg(m.SizeLow)), P("SizeMax", Lg(m.SizeMax)),
        P("Tilt", Db(m.Tilt)), P("TargetPctVolume", Db(m.TargetPctVolume)), P("TargetPrice", Db(m.TargetPrice)),
        P("ReactPrice", Db(m.ReactPrice)), P("MaxHighPctDeviation", Db(m.MaxHighPctDeviation)),
        P("MaxLowPctDeviation", Db(m.MaxLowPctDeviation)), P("ExecPriceLmt", Db(m.ExecPriceLmt)),
        P("AvgPriceLmt", Db(m.AvgPriceLmt)), P("Moo", Sh(m.Moo)), P("Moc", Sh(m.Moc)),
        P("OpportunisticTrade", Sh(m.OpportunisticTrade)), P("TakeLiquidity", Sh(m.TakeLiquidity)),
        P("EspAoePriceType", Tx(m.EspAoePriceType)), P("SorPreference", Tx(m.SorPreference)),
        P("Underlying", Tx(m.Underlying)), P("Maturity", Tx(m.Maturity)), P("StrikePrice", Db(m.StrikePrice)),
        P("OpenClose", Ch(m.OpenClose)), P("PutCall", Ch(m.PutCall)), P("CoverUncover", Ch(m.CoverUncover)),
        P("Currency", Tx(m.Currency)), P("SettCurrency", Tx(m.SettCurrency)), P("FutSettDate", Tx(m.FutSettDate)),
        P("SettlementDate", Tx(m.SettlementDate)),
    };
    return t;
}

// Same build and lifetime as the order update table, over the trade message. A property name need
// not match its field: Clear reads ClearFlag.
const std::vector<ViewProperty<CTradeUpdateMsg>>& TradeUpdateView() {
    using M = CTradeUpdateMsg;
    // The yes-or-no properties go through Sh and read 1 when set. RecordId and OrderRecordId are
    // separate fields of the message, so a receiver must not take one for the other.
    static const std::vector<ViewProperty<M>> t{
        P("Action", Ch(m.Action)), P("Station", Tx(m.Station)), P("Acct", Tx(m.Acct)), P("SeqNo", Lg(m.SeqNo)),
        P("Side", Ch(m.Side)), P("Sym", Tx(m.Sym)), P("Qty", Lg(m.Qty)), P("LvsQty", Lg(m.LvsQty)),
        P("ExecPrice", Db(m.ExecPrice)), P("LmtPrice", Db(m.LmtPrice)), P("StpPrice", Db(m.StpPrice)),
        P("PriceType", Lg(m.PriceType)), P("ClOrdId", Tx(m.ClOrdId)), P("ExchClOrdId", Tx(m.ExchClOrdId)),
        P("ExchOrderId", Tx(m.ExchOrderId)), P("ExchExecId", Tx(m.ExchExecId)), P("Tif", Ch(m.Tif)),
        P("Dest", Tx(m.Dest)), P("ExecBroker", Tx(m.ExecBroker)), P("ExecInst", Tx(m.ExecInst)),
        P("OrderTime", Tx(m.OrderTime)), P("TradeTime", Tx(m.TradeTime)), P("UpdateTime", Tx(m.UpdateTime)),
        P("LogMsg", Tx(m.LogMsg)), P("OrderRecordId", Lg(m.OrderRecordId)), P("RecordId", Lg(m.RecordId)),
        P("DbsNo", Lg(m.DbsNo)), P("AcctType", Ch(m.AcctType)), P("Specialist", Tx(m.Specialist)),
        P("Contra", Tx(m.Contra)), P("PossDupe", Sh(m.PossDupe)), P("Clear", Sh(m.ClearFlag)),
        P("EcnFee", Sh(m.EcnFee)), P("Instrument", Ch(m.Instrument)), P("Discretion", Db(m.Discretion)),
        P("PegDiff", Db(m.PegDiff)), P("BatchId", Tx(m.BatchId)), P("Underlying", Tx(m.Underlying)),
        P("Maturity", Tx(m.Maturity)), P("StrikePrice", Db(m.StrikePrice)), P("OpenClose", Ch(m.OpenClose)),
        P("PutCall", Ch(m.PutCall)), P("CoverUncover", Ch(m.CoverUncover)), P("Currency", Tx(m.Currency)),
        P("SettCurrency", Tx(m.SettCurrency)), P("FutSettDate", Tx(m.FutSettDate)), P("NativeLiq", Tx(m.NativeLiq)),
        // The two slots the view leaves unnamed: the names of the record's fields, the liquidity text
        // and the last market, which the view holds and no other slot gives.
        P("Liquidity", Tx(m.NativeLiq)), P("LastMkt", Tx(m.LastMkt)), P("ExchOrderId2", Tx(m.ExchOrderId2)),
    };
    return t;
}

// A short table over the order id message; a property that the other views offer, such as Sym or
// Qty, is simply absent from the result.
const std::vector<ViewProperty<COrderIdMsg>>& OrderConfirmView() {
    using M = COrderIdMsg;
    // One-character fields always give a text of length one. A zero character therefore reads as a
    // text holding that zero, not as an empty text, which matters to a receiver that tests for
    // empty.
    static const std::vector<ViewProperty<M>> t{
        P("Acct", Tx(m.Acct)), P("ExchClOrdId", Tx(m.ExchClOrdId)), P("ExchOrderId", Tx(m.ExchOrderId)),
        P("RecordId", Lg(m.RecordId)), P("MsgConfirm", Ch(m.MsgConfirm)), P("ClOrdId", Tx(m.ClOrdId)),
        // The confirmation's own instrument (an option's confirmation says "O").
        P("Instrument", Ch(m.Instrument)), P("ExchOrderId2", Tx(m.ExchOrderId2)),
    };
    return t;
}

#undef P

namespace {
// Shared by all four views; M is deduced from the table, so the table passed in also fixes the
// class the message must have.
template <class M>
std::vector<std::pair<std::string, ViewValue>> Read(const std::vector<ViewProperty<M>>& table, const CBaseMsg& copy) {
    std::vector<std::pair<std::string, ViewValue>> out;
    // The pointer form of the cast gives null on a mismatch instead of throwing. A class derived
    // from M is accepted too. The cast needs the complete message classes, which is why their
    // headers are included here.
    const auto* m = dynamic_cast<const M*>(&copy);
    // Without this return the getters would be run on a null message.
    if (!m)
        return out;
    // The final size is known, one entry per row, so the list is allocated once.
    out.reserve(table.size());
    // Names are copied into strings and values are held by the entries, so the result refers
    // neither to the table nor to the message.
    for (const auto& p : table)
        out.emplace_back(p.Name, p.Get(*m));
    return out;
}
} // namespace

// The kind alone selects the table, and the message is then checked against it. A trade kind
// passed with an order update message gives an empty list, and so does an unknown kind, so the
// caller cannot tell the two apart from the result.
std::vector<std::pair<std::string, ViewValue>> ViewOf(int kind, const CBaseMsg& copy) {
    switch (kind) {
    case kEvOrderUpdate: return Read(OrderUpdateView(), copy);
    case kEvTradeUpdate: return Read(TradeUpdateView(), copy);
    // A reject is paired with the order message class, so passing an order update message under
    // this kind gives nothing.
    case kEvOrderReject: return Read(OrderRejectView(), copy);
    case kEvOrderConfirm: return Read(OrderConfirmView(), copy);
    default: return {};
    }
}

} // namespace tvl::automation
