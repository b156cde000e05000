// Copies of order and trade records into the messages the monitor sends.
#include "FrontEnd/Zari/monitor/RecordMessages.h"

#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeUpdateItem.h"

namespace tvl::monitor {

// Fills the message in two steps: whole base parts first, then single fields by name. Whatever m
// held in these fields is overwritten, so a caller sets its own values after this call, as
// ReplaceFromRecord does.
void OrderMsgFromRecord(COrderMsg& m, const COrderUpdateItem& o) {
    // Assigning through a base reference copies just that base's members, so they need no entry in
    // the list below.
    static_cast<tvl::msg::orders::OrderAlgoData&>(m) = o;
    static_cast<tvl::msg::orders::OrderMarketData&>(m) = o;
    m.Instrument = o.Instrument;
// The macro supplies its own semicolon, so the entries stand side by side. It needs the field to
// have the same name in both types, and a field added to both later is carried over only once it
// is listed here or belongs to one of the two bases.
#define TVL_COPY(f) m.f = o.f;
    TVL_COPY(Station) TVL_COPY(Acct) TVL_COPY(SeqNo) TVL_COPY(ClOrdId) TVL_COPY(Side) TVL_COPY(Qty)
    TVL_COPY(MinQty) TVL_COPY(LvsQty) TVL_COPY(Display) TVL_COPY(RefreshQty) TVL_COPY(Sym) TVL_COPY(ListingExch)
    TVL_COPY(LmtPrice) TVL_COPY(StpPrice) TVL_COPY(PriceType) TVL_COPY(Tif) TVL_COPY(TifSeconds) TVL_COPY(ExecInst)
    TVL_COPY(Dest) TVL_COPY(ExecBroker) TVL_COPY(Status) TVL_COPY(OrderTime) TVL_COPY(Source) TVL_COPY(RecordId)
    TVL_COPY(ParentRecordId) TVL_COPY(OrderFlags) TVL_COPY(OrderFlags2) TVL_COPY(Discretion) TVL_COPY(PegDiff)
    TVL_COPY(TempId) TVL_COPY(CommName) TVL_COPY(GoodTilDate) TVL_COPY(BatchId) TVL_COPY(User) TVL_COPY(TrailAmt)
    TVL_COPY(TrailInc) TVL_COPY(TrailId) TVL_COPY(LocateBroker) TVL_COPY(Giveup) TVL_COPY(BasketName)
    TVL_COPY(BasketRecordId) TVL_COPY(BoAcct) TVL_COPY(SenderPid) TVL_COPY(SettlementDate) TVL_COPY(Fix1)
    TVL_COPY(Fix2)
#undef TVL_COPY
}

void ReplaceFromRecord(COrderMsg& m, const COrderUpdateItem& o) {
    OrderMsgFromRecord(m, o);
    m.SetRequestKind(MsgReasons::Replace);
    // Has to follow the copy, which brings the record's ClOrdId along.
    m.ClOrdId.clear();
    // Taken from the record, so the old values stay when the caller later changes Qty or Acct in
    // the message.
    m.OldQty = o.Qty;
    m.OldAcct = o.Acct;
}

// Example: Qty 1000 with 400 left means 600 executed; a new Qty of 1500 gives 400 + 500 = 900
// left, still 600 executed. LvsQty is read from the record and not from the message, so a second
// call gives the same result.
void KeepLeavesInStep(COrderMsg& m, const COrderUpdateItem& o) { m.LvsQty = o.LvsQty + (m.Qty - o.Qty); }

// Sets just the request kind and the fields that name the order; the rest of m stays as the caller
// passed it.
void OrderRequestFromRecord(COrderMsg& m, const COrderUpdateItem& o, bool cancel) {
    m.SetRequestKind(cancel ? MsgReasons::Cancel : MsgReasons::Status);
    m.Instrument = o.Instrument;
    m.RecordId = o.RecordId;
    m.Acct = o.Acct;
    m.Side = o.Side;
}

// Open has no counterpart in the copied fields: it is derived, true while LvsQty is above zero.
void OrderMaintFromRecord(COrderMaintRqstMsg& m, const COrderUpdateItem& o) {
    m.Instrument = o.Instrument;
#define TVL_COPY(f) m.f = o.f;
    TVL_COPY(Acct) TVL_COPY(SeqNo) TVL_COPY(ClOrdId) TVL_COPY(ExchClOrdId) TVL_COPY(ExchOrderId)
    TVL_COPY(ExchOrderId2) TVL_COPY(Side) TVL_COPY(Sym) TVL_COPY(ListingExch) TVL_COPY(Dest) TVL_COPY(ExecBroker)
    TVL_COPY(Giveup) TVL_COPY(UrStpdPrice) TVL_COPY(CumExecQty) TVL_COPY(AvgExecPrice) TVL_COPY(UpdateTime)
    TVL_COPY(Status) TVL_COPY(Qty) TVL_COPY(MinQty) TVL_COPY(LvsQty) TVL_COPY(Display) TVL_COPY(RefreshQty)
    TVL_COPY(LmtPrice) TVL_COPY(StpPrice) TVL_COPY(PriceType) TVL_COPY(Tif) TVL_COPY(TifSeconds) TVL_COPY(ExecInst)
    TVL_COPY(OrderTime) TVL_COPY(RecordId) TVL_COPY(Discretion) TVL_COPY(PegDiff) TVL_COPY(CommName)
    TVL_COPY(User) TVL_COPY(TrailAmt) TVL_COPY(TrailInc) TVL_COPY(TrailId) TVL_COPY(LocateBroker)
    TVL_COPY(SettlementDate) TVL_COPY(Station)
#undef TVL_COPY
    m.Open = o.LvsQty > 0;
    // The names differ on the two sides, so the macro cannot copy these.
    m.Flags = o.OrderFlags;
    m.Flags2 = o.OrderFlags2;
}

void TradeMaintFromRecord(CTradeMaintRqstMsg& m, const CTradeUpdateItem& t) {
    static_cast<tvl::msg::trades::TradeOptionData&>(m) = t;
    m.Instrument = t.Instrument;
#define TVL_COPY(f) m.f = t.f;
    TVL_COPY(Acct) TVL_COPY(SeqNo) TVL_COPY(ClOrdId) TVL_COPY(ExchClOrdId) TVL_COPY(ExchOrderId)
    TVL_COPY(ExchOrderId2) TVL_COPY(ExchExecId) TVL_COPY(Side) TVL_COPY(Qty) TVL_COPY(LvsQty) TVL_COPY(Sym)
    TVL_COPY(ExecPrice) TVL_COPY(LmtPrice) TVL_COPY(StpPrice) TVL_COPY(PriceType) TVL_COPY(Tif) TVL_COPY(TifSeconds)
    TVL_COPY(ExecInst) TVL_COPY(AcctType) TVL_COPY(Dest) TVL_COPY(ExecBroker) TVL_COPY(Giveup) TVL_COPY(Specialist)
    TVL_COPY(Contra) TVL_COPY(OrderTime) TVL_COPY(TradeTime) TVL_COPY(UpdateTime) TVL_COPY(CommRate)
    TVL_COPY(CommType) TVL_COPY(Source) TVL_COPY(PossDupe) TVL_COPY(OrderRecordId) TVL_COPY(RecordId)
    TVL_COPY(Discretion) TVL_COPY(PegDiff) TVL_COPY(CommName) TVL_COPY(CoverPos) TVL_COPY(CoverQty)
    TVL_COPY(Station) TVL_COPY(Liquidity) TVL_COPY(NativeLiq) TVL_COPY(EcnFlag) TVL_COPY(EcnFeeAmt) TVL_COPY(BatchId)
    TVL_COPY(Acronym) TVL_COPY(Flags2) TVL_COPY(LocateBroker)
#undef TVL_COPY
    m.ClearFlag = t.ClearFlag;
    // Copied by hand because of its other name, while Flags2 is called the same on both sides and
    // is in the list.
    m.Flags = t.TradeFlags;
}

} // namespace tvl::monitor
