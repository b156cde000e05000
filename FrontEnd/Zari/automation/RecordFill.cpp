// Field-by-field fills of the order, trade, reject and confirmation records, and the adjusted
// copies of the same messages for the message views.
#include "FrontEnd/Zari/automation/RecordFill.h"

#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"

namespace tvl::automation {

namespace {
// A masked bit test reaches this as a bool, so 0x8 & kServerStopReleasedBit gives 1 and not 8.
VariantBool Flag(bool on) { return on ? 1 : 0; }
} // namespace

// Both conditions must hold: a flagged 'S' stays "S" and an unflagged 'B' stays "B". Callers pass
// the masked flag word, which converts to true for any nonzero bit.
std::string SideText(char side, bool flagged) { return side == 'B' && flagged ? std::string("C") : CharText(side); }

// A 0 character gives a string of length one, so empty() is false for it. The XML writer measures
// with strlen and leaves such a field out.
std::string CharText(char c) { return std::string(1, c); }

// With bit 0x4 set, 7 becomes 100 and 8 becomes 101, while a 5 stays 5. Without either bit the
// type passes through.
int OrderUpdatePriceType(int priceType, int orderFlags) {
    int t = priceType;
    if (orderFlags & kPriceTypeRemapBit) {
        if (t == 7)
            t = 100;
        else if (t == 8)
            t = 101;
    }
    // Tested last so that it wins over the remap: type 7 with both bits set ends as 102, not 100.
    if (orderFlags & kPriceType102Bit)
        t = 102;
    return t;
}

// The length of the field decides how it is read. Pass the raw message field, and pass it once: a
// finished text such as "T+1" or "Cash" has a length that matches no rule and would come back
// empty.
std::string SettlementText(const std::string& field, int orderFlags2, const FillRules& rules) {
    if (field.size() == 1) {
        switch (field[0]) {
        case '0': return "Regular";
        case '1': return "Cash";
        case '2': return "T+1";
        case '3': return "T+2";
        case '4': return "T+3";
        case '5': return "T+4";
        case '9': return "T+5";
        // An unlisted code is shown as it came rather than dropped.
        default: return field;
        }
    }
    // Calling an empty std::function throws, hence the test. Without a formatter, an 8-character
    // date stays whole and a 14-character one loses its last six characters.
    if (field.size() == 8 || field.size() == 14)
        return rules.ShortDate ? rules.ShortDate(field) : field.substr(0, 8);
    // A field of any other length yields no text, and the T+1 bit is not consulted for it.
    if (!field.empty())
        return {};
    return (orderFlags2 & kSettleT1Bit) ? "T+1" : std::string();
}

// The fields the order update and reject records both take from their order message under the
// same names: one table per kind, walked for either record.
template <class R, class M>
void FillOrderTerms(R& r, const M& m, const FillRules& rules) {
    // Each row pairs a member pointer of the record with one of the message, so a field missing
    // from either type, or of another type, fails to compile. A new row must therefore exist in
    // both records and in both messages.
    struct Text {
        std::string R::*to;
        std::string M::*from;
    };
    struct Long {
        std::int32_t R::*to;
        int M::*from;
    };
    struct Real {
        double R::*to;
        double M::*from;
    };
    // Kept apart from the number rows because the value has to pass through Flag.
    struct Bool {
        VariantBool R::*to;
        bool M::*from;
    };
    struct Char {
        std::string R::*to;
        char M::*from;
    };
    // The tables are static inside a template, so the update and the reject each have their own
    // set, built once. Note that bstrPriceType comes from EspAoePriceType and is separate from
    // nPriceType, which each caller sets by its own rule.
    static const Text texts[] = {
        {&R::bstrAccount, &M::Acct},         {&R::bstrSymbol, &M::Sym},
        {&R::bstrClOrderId, &M::ClOrdId},    {&R::bstrDestination, &M::Dest},
        {&R::bstrExecInst, &M::ExecInst},    {&R::bstrBatchId, &M::BatchId},
        {&R::bstrStrategy, &M::Strategy},    {&R::bstrStartTime, &M::StartTime},
        {&R::bstrEndTime, &M::EndTime},      {&R::bstrPairId, &M::PairId},
        {&R::bstrUser, &M::User},            {&R::bstrPriceType, &M::EspAoePriceType},
        {&R::bstrSorPreference, &M::SorPreference}, {&R::bstrUnderlying, &M::Underlying},
        {&R::bstrMaturity, &M::Maturity},    {&R::bstrCurrency, &M::Currency},
        {&R::bstrSettCurrency, &M::SettCurrency}, {&R::bstrFutSettDate, &M::FutSettDate},
    };
    static const Long longs[] = {
        {&R::nQuantity, &M::Qty},
        {&R::nMinQuantity, &M::MinQty},
        {&R::nDisplay, &M::Display},
        {&R::nRefreshQty, &M::RefreshQty},
        {&R::nDuration, &M::Duration},
        {&R::nMaxPctVolume, &M::MaxPctVolume},
        {&R::nMinPctVolume, &M::MinPctVolume},
        {&R::nExecAggression, &M::ExecAggression},
        {&R::nPingInterval, &M::PingInterval},
        {&R::nRefreshInterval, &M::RefreshInterval},
        {&R::nPriceTolerance, &M::PriceTolerance},
        {&R::nQtyToleranceSize, &M::QtyToleranceSize},
        {&R::nMarketStructure, &M::MarketStructure},
        {&R::nOrderCompletion, &M::OrderCompletion},
        {&R::nAuction, &M::Auction},
        {&R::nQtyTolerancePct, &M::QtyTolerancePct},
        {&R::nSizeLow, &M::SizeLow},
        {&R::nSizeMax, &M::SizeMax},
    };
    static const Real reals[] = {
        {&R::fLmtPrice, &M::LmtPrice},
        {&R::fStpPrice, &M::StpPrice},
        {&R::fDiscretion, &M::Discretion},
        {&R::fPegDiff, &M::PegDiff},
        {&R::fPctPerSlice, &M::PctPerSlice},
        {&R::fPremium, &M::Premium},
        {&R::fRatio, &M::Ratio},
        {&R::fCashComponent, &M::CashComponent},
        {&R::fTrailAmt, &M::TrailAmt},
        {&R::fTrailInc, &M::TrailInc},
        {&R::fTilt, &M::Tilt},
        {&R::fTargetPctVolume, &M::TargetPctVolume},
        {&R::fTargetPrice, &M::TargetPrice},
        {&R::fReactPrice, &M::ReactPrice},
        {&R::fMaxHighPctDeviation, &M::MaxHighPctDeviation},
        {&R::fMaxLowPctDeviation, &M::MaxLowPctDeviation},
        {&R::fExecPriceLmt, &M::ExecPriceLmt},
        {&R::fAvgPriceLmt, &M::AvgPriceLmt},
        {&R::fStrikePrice, &M::StrikePrice},
    };
    static const Bool flags[] = {
        {&R::bMoo, &M::Moo},
        {&R::bMoc, &M::Moc},
        {&R::bOpportunisticTrade, &M::OpportunisticTrade},
        {&R::bTakeLiquidity, &M::TakeLiquidity},
    };
    static const Char chars[] = {
        {&R::bstrTif, &M::Tif},
        {&R::bstrInstrument, &M::Instrument},
        {&R::bstrOpenClose, &M::OpenClose},
        {&R::bstrPutCall, &M::PutCall},
        {&R::bstrCoverUncover, &M::CoverUncover},
    };
    // The loops differ only in the conversion they apply; no row depends on another, so their
    // order is free.
    for (const Text& f : texts)
        r.*f.to = m.*f.from;
    for (const Long& f : longs)
        r.*f.to = m.*f.from;
    for (const Real& f : reals)
        r.*f.to = m.*f.from;
    for (const Bool& f : flags)
        r.*f.to = Flag(m.*f.from);
    for (const Char& f : chars)
        r.*f.to = CharText(m.*f.from);
    // The side needs two message fields and so cannot be a table row.
    r.bstrSide = SideText(m.Side, m.OrderFlags & kFlaggedBuyOrderBit);
    // Without the permission the field is left untouched, so it stays an empty string.
    if (rules.CounterParty)
        r.bstrExecBroker = m.ExecBroker;
    r.bstrSettleDate = SettlementText(m.SettlementDate, m.OrderFlags2, rules);
}

structTVLOrderUpdate FillOrderUpdate(const COrderUpdateMsg& m, const FillRules& rules) {
    structTVLOrderUpdate r;
    // The shared terms go first; the lines below add what this record has beyond them.
    FillOrderTerms(r, m, rules);
    r.bstrAction = CharText(m.Action);
    // The station fills bstrUserId here, while the message's User has already gone to bstrUser
    // through the shared table.
    r.bstrUserId = m.Station;
    r.nSeqNo = m.SeqNo;
    r.nLvsQuantity = m.LvsQty;
    // The remapped type goes into the record, unlike in the reject, which takes the message's
    // number unchanged.
    r.nPriceType = OrderUpdatePriceType(m.PriceType, m.OrderFlags);
    r.bstrExchClOrderId = m.ExchClOrdId;
    r.bstrExchOrderId = m.ExchOrderId;
    r.fUrStpdPrice = m.UrStpdPrice;
    r.nOrderStatus = m.Status;
    r.fAvgExecPrice = m.AvgExecPrice;
    r.nCumExecQuantity = m.CumExecQty;
    r.bstrOrderTime = m.OrderTime;
    r.bstrUpdateTime = m.UpdateTime;
    r.bstrLogMessage = m.LogMsg;
    r.nOrderRecordId = m.RecordId;
    r.nDbsNo = m.DbsNo;
    r.bSvrStpReleased = Flag(m.OrderFlags & kServerStopReleasedBit);
    r.nTrailId = m.TrailId;
    r.bstrExchOrderId2 = m.ExchOrderId2;
    return r;
}

structTVLTradeUpdate FillTradeUpdate(const CTradeUpdateMsg& m, const FillRules& rules) {
    structTVLTradeUpdate r;
    r.bstrAction = CharText(m.Action);
    r.bstrUserId = m.Station;
    r.bstrAccount = m.Acct;
    r.nSeqNo = m.SeqNo;
    // Trades carry the buy flag in TradeFlags as 0x400, not in OrderFlags as 0x10000; mixing up
    // the two constants would still compile.
    r.bstrSide = SideText(m.Side, m.TradeFlags & kFlaggedBuyTradeBit);
    r.bstrSymbol = m.Sym;
    r.nQuantity = m.Qty;
    r.nLvsQuantity = m.LvsQty;
    r.fExecPrice = m.ExecPrice;
    r.fLmtPrice = m.LmtPrice;
    r.fStpPrice = m.StpPrice;
    r.nPriceType = m.PriceType;
    r.bstrClOrderId = m.ClOrdId;
    r.bstrExchClOrderId = m.ExchClOrdId;
    r.bstrExchOrderId = m.ExchOrderId;
    r.bstrExchExecId = m.ExchExecId;
    r.bstrTif = CharText(m.Tif);
    r.bstrDestination = m.Dest;
    if (rules.CounterParty)
        r.bstrExecBroker = m.ExecBroker;
    r.bstrExecInst = m.ExecInst;
    r.bstrOrderTime = m.OrderTime;
    r.bstrTradeTime = m.TradeTime;
    r.bstrUpdateTime = m.UpdateTime;
    r.bstrLogMessage = m.LogMsg;
    // In a trade message RecordId is the trade's own record and OrderRecordId the order's, whereas
    // in an order update RecordId is the order's.
    r.nOrderRecordId = m.OrderRecordId;
    r.nTradeRecordId = m.RecordId;
    r.nDbsNo = m.DbsNo;
    r.bstrAccountType = CharText(m.AcctType);
    r.bstrSpecialist = m.Specialist;
    // The contra party falls under the same permission as the executing broker.
    if (rules.CounterParty)
        r.bstrContra = m.Contra;
    r.bPossDupe = Flag(m.PossDupe);
    r.bClearable = Flag(m.ClearFlag);
    r.bEcnFee = Flag(m.EcnFee);
    r.bstrInstrument = CharText(m.Instrument);
    r.fDiscretion = m.Discretion;
    r.fPegDiff = m.PegDiff;
    r.bstrBatchId = m.BatchId;
    r.bstrUnderlying = m.Underlying;
    r.bstrMaturity = m.Maturity;
    r.fStrikePrice = m.StrikePrice;
    r.bstrOpenClose = CharText(m.OpenClose);
    r.bstrPutCall = CharText(m.PutCall);
    r.bstrCoverUncover = CharText(m.CoverUncover);
    r.bstrCurrency = m.Currency;
    r.bstrSettCurrency = m.SettCurrency;
    r.bstrFutSettDate = m.FutSettDate;
    r.bstrLiquidity = m.NativeLiq;
    r.bstrExchOrderId2 = m.ExchOrderId2;
    r.bstrLastMkt = m.LastMkt;
    return r;
}

structTVLOrderReject FillOrderReject(const COrderMsg& m, const FillRules& rules) {
    structTVLOrderReject r;
    FillOrderTerms(r, m, rules);
    r.bstrListingExchange = CharText(m.ListingExch);
    // No flag rule is applied: a 7 with bit 0x4 set is still reported as 7.
    r.nPriceType = m.PriceType;
    r.bstrAccountType = CharText(m.AcctType);
    r.bPossDupe = Flag(m.PossDupe);
    r.bPriceQtyOverride = Flag(m.PriceQtyOverride);
    r.bPriceCheck = Flag(m.PriceCheck);
    // The first reason stands for the whole list: reasons 12 and 40 give 12. The empty test must
    // come first because front() on an empty list is undefined; an empty list reports 0.
    r.nRejectReason = m.RejectReasonList.empty() ? 0 : static_cast<std::int32_t>(m.RejectReasonList.front());
    r.bstrText = m.Text;
    return r;
}

// Takes no rules, as none of its fields is a side, a counter-party or a settlement text.
structTVLOrderConfirm FillOrderConfirm(const COrderIdMsg& m) {
    structTVLOrderConfirm r;
    r.bstrAccount = m.Acct;
    r.bstrExchClOrderId = m.ExchClOrdId;
    r.bstrExchOrderId = m.ExchOrderId;
    r.nOrderRecordId = m.RecordId;
    r.bstrMsgConfirm = CharText(m.MsgConfirm);
    r.bstrClOrderId = m.ClOrdId;
    r.bstrInstrument = CharText(m.Instrument);
    r.bstrExchOrderId2 = m.ExchOrderId2;
    return r;
}

// Copies the whole message and then overwrites the adjusted fields, so a field added to the
// message type goes across without a change here. The caller owns the copy, and the source stays
// unmodified.
std::unique_ptr<COrderUpdateMsg> CopyOrderUpdateView(const COrderUpdateMsg& m, const FillRules& rules) {
    auto c = std::make_unique<COrderUpdateMsg>(m);
    if (c->Side == 'B' && (m.OrderFlags & kFlaggedBuyOrderBit))
        c->Side = 'C';
    if (!rules.CounterParty)
        c->ExecBroker.clear();
    // The adjustments read the untouched source m, so none of them can see another's result.
    c->PriceType = OrderUpdatePriceType(m.PriceType, m.OrderFlags);
    c->SettlementDate = SettlementText(m.SettlementDate, m.OrderFlags2, rules);
    return c;
}

// Follows the update copy, but has no price type or settlement rule, just as FillTradeUpdate has
// none.
std::unique_ptr<CTradeUpdateMsg> CopyTradeUpdateView(const CTradeUpdateMsg& m, const FillRules& rules) {
    auto c = std::make_unique<CTradeUpdateMsg>(m);
    if (c->Side == 'B' && (m.TradeFlags & kFlaggedBuyTradeBit))
        c->Side = 'C';
    if (!rules.CounterParty) {
        c->ExecBroker.clear();
        c->Contra.clear();
    }
    return c;
}

std::unique_ptr<COrderMsg> CopyOrderRejectView(const COrderMsg& m, const FillRules& rules) {
    // The order has no copy of its own (its legs are owned): the fields that the reject shows go
    // across one by one, the rest keep the order's defaults.
    auto c = std::make_unique<COrderMsg>();
    c->Instrument = m.Instrument;
    c->RejectReasonList = m.RejectReasonList;
    c->Acct = m.Acct;
    c->Side = m.Side;
    c->ListingExch = m.ListingExch;
    c->Sym = m.Sym;
    c->Qty = m.Qty;
    c->MinQty = m.MinQty;
    c->LmtPrice = m.LmtPrice;
    c->StpPrice = m.StpPrice;
    c->PriceType = m.PriceType;
    c->ClOrdId = m.ClOrdId;
    c->Tif = m.Tif;
    c->Dest = m.Dest;
    c->ExecBroker = m.ExecBroker;
    c->ExecInst = m.ExecInst;
    c->AcctType = m.AcctType;
    c->PossDupe = m.PossDupe;
    c->Display = m.Display;
    c->PriceQtyOverride = m.PriceQtyOverride;
    c->PriceCheck = m.PriceCheck;
    c->RefreshQty = m.RefreshQty;
    c->Discretion = m.Discretion;
    c->PegDiff = m.PegDiff;
    c->BatchId = m.BatchId;
    // The cast limits the assignment to the OrderAlgoData base, so every field of that base goes
    // across at once. A field added to COrderMsg itself needs its own line here.
    static_cast<tvl::msg::orders::OrderAlgoData&>(*c) = m;
    c->Currency = m.Currency;
    c->SettCurrency = m.SettCurrency;
    c->FutSettDate = m.FutSettDate;
    c->User = m.User;
    c->TrailAmt = m.TrailAmt;
    c->TrailInc = m.TrailInc;
    c->Text = m.Text;
    c->OrderFlags = m.OrderFlags;
    c->OrderFlags2 = m.OrderFlags2;
    // Runs after the plain copies above, which would otherwise put the 'B' and the broker back.
    if (c->Side == 'B' && (m.OrderFlags & kFlaggedBuyOrderBit))
        c->Side = 'C';
    if (!rules.CounterParty)
        c->ExecBroker.clear();
    c->SettlementDate = SettlementText(m.SettlementDate, m.OrderFlags2, rules);
    // Trims to the first reason so that the view agrees with nRejectReason of the record. The size
    // test keeps begin() + 1 within the list when it is empty.
    if (c->RejectReasonList.size() > 1)
        c->RejectReasonList.erase(c->RejectReasonList.begin() + 1, c->RejectReasonList.end());
    return c;
}

std::unique_ptr<COrderIdMsg> CopyOrderConfirmView(const COrderIdMsg& m) { return std::make_unique<COrderIdMsg>(m); }

} // namespace tvl::automation
