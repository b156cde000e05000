// Field-by-field fills of the order, trade, reject and confirmation records, and the adjusted
// copies of the same messages for the message views.
#include "FrontEnd/Zari/automation/RecordFill.h"

#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"

namespace tvl::automation {

namespace {
VariantBool Flag(bool on) { return on ? 1 : 0; }
} // namespace

std::string SideText(char side, bool flagged) { return side == 'B' && flagged ? std::string("C") : CharText(side); }

std::string CharText(char c) { return std::string(1, c); }

int OrderUpdatePriceType(int priceType, int orderFlags) {
    int t = priceType;
    if (orderFlags & kPriceTypeRemapBit) {
        if (t == 7)
            t = 100;
        else if (t == 8)
            t = 101;
    }
    if (orderFlags & kPriceType102Bit)
        t = 102;
    return t;
}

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
        default: return field;
        }
    }
    if (field.size() == 8 || field.size() == 14)
        return rules.ShortDate ? rules.ShortDate(field) : field.substr(0, 8);
    if (!field.empty())
        return {};
    return (orderFlags2 & kSettleT1Bit) ? "T+1" : std::string();
}

structTVLOrderUpdate FillOrderUpdate(const COrderUpdateMsg& m, const FillRules& rules) {
    structTVLOrderUpdate r;
    r.bstrAction = CharText(m.Action);
    r.bstrUserId = m.Station;
    r.bstrAccount = m.Acct;
    r.nSeqNo = m.SeqNo;
    r.bstrSide = SideText(m.Side, m.OrderFlags & kFlaggedBuyOrderBit);
    r.bstrSymbol = m.Sym;
    r.nQuantity = m.Qty;
    r.nMinQuantity = m.MinQty;
    r.nLvsQuantity = m.LvsQty;
    r.fLmtPrice = m.LmtPrice;
    r.fStpPrice = m.StpPrice;
    r.nPriceType = OrderUpdatePriceType(m.PriceType, m.OrderFlags);
    r.bstrClOrderId = m.ClOrdId;
    r.bstrExchClOrderId = m.ExchClOrdId;
    r.bstrExchOrderId = m.ExchOrderId;
    r.fUrStpdPrice = m.UrStpdPrice;
    r.bstrTif = CharText(m.Tif);
    r.bstrDestination = m.Dest;
    if (rules.CounterParty)
        r.bstrExecBroker = m.ExecBroker;
    r.bstrExecInst = m.ExecInst;
    r.nOrderStatus = m.Status;
    r.fAvgExecPrice = m.AvgExecPrice;
    r.nCumExecQuantity = m.CumExecQty;
    r.bstrOrderTime = m.OrderTime;
    r.bstrUpdateTime = m.UpdateTime;
    r.bstrLogMessage = m.LogMsg;
    r.nOrderRecordId = m.RecordId;
    r.nDbsNo = m.DbsNo;
    r.bstrInstrument = CharText(m.Instrument);
    r.nDisplay = m.Display;
    r.nRefreshQty = m.RefreshQty;
    r.fDiscretion = m.Discretion;
    r.fPegDiff = m.PegDiff;
    r.bSvrStpReleased = Flag(m.OrderFlags & kServerStopReleasedBit);
    r.bstrBatchId = m.BatchId;
    r.bstrStrategy = m.Strategy;
    r.bstrStartTime = m.StartTime;
    r.bstrEndTime = m.EndTime;
    r.bstrPairId = m.PairId;
    r.nDuration = m.Duration;
    r.nMaxPctVolume = m.MaxPctVolume;
    r.nMinPctVolume = m.MinPctVolume;
    r.nExecAggression = m.ExecAggression;
    r.nPingInterval = m.PingInterval;
    r.nRefreshInterval = m.RefreshInterval;
    r.fPctPerSlice = m.PctPerSlice;
    r.fPremium = m.Premium;
    r.fRatio = m.Ratio;
    r.fCashComponent = m.CashComponent;
    r.bstrUser = m.User;
    r.nPriceTolerance = m.PriceTolerance;
    r.fTrailAmt = m.TrailAmt;
    r.fTrailInc = m.TrailInc;
    r.nTrailId = m.TrailId;
    r.fTilt = m.Tilt;
    r.nQtyToleranceSize = m.QtyToleranceSize;
    r.nMarketStructure = m.MarketStructure;
    r.nOrderCompletion = m.OrderCompletion;
    r.nAuction = m.Auction;
    r.fTargetPctVolume = m.TargetPctVolume;
    r.fTargetPrice = m.TargetPrice;
    r.bstrPriceType = m.EspAoePriceType;
    r.fReactPrice = m.ReactPrice;
    r.nQtyTolerancePct = m.QtyTolerancePct;
    r.bstrSorPreference = m.SorPreference;
    r.fMaxHighPctDeviation = m.MaxHighPctDeviation;
    r.fMaxLowPctDeviation = m.MaxLowPctDeviation;
    r.fExecPriceLmt = m.ExecPriceLmt;
    r.fAvgPriceLmt = m.AvgPriceLmt;
    r.bMoo = Flag(m.Moo);
    r.bMoc = Flag(m.Moc);
    r.bOpportunisticTrade = Flag(m.OpportunisticTrade);
    r.bTakeLiquidity = Flag(m.TakeLiquidity);
    r.nSizeLow = m.SizeLow;
    r.nSizeMax = m.SizeMax;
    r.bstrUnderlying = m.Underlying;
    r.bstrMaturity = m.Maturity;
    r.fStrikePrice = m.StrikePrice;
    r.bstrOpenClose = CharText(m.OpenClose);
    r.bstrPutCall = CharText(m.PutCall);
    r.bstrCoverUncover = CharText(m.CoverUncover);
    r.bstrCurrency = m.Currency;
    r.bstrSettCurrency = m.SettCurrency;
    r.bstrFutSettDate = m.FutSettDate;
    r.bstrExchOrderId2 = m.ExchOrderId2;
    r.bstrSettleDate = SettlementText(m.SettlementDate, m.OrderFlags2, rules);
    return r;
}

structTVLTradeUpdate FillTradeUpdate(const CTradeUpdateMsg& m, const FillRules& rules) {
    structTVLTradeUpdate r;
    r.bstrAction = CharText(m.Action);
    r.bstrUserId = m.Station;
    r.bstrAccount = m.Acct;
    r.nSeqNo = m.SeqNo;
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
    r.nOrderRecordId = m.OrderRecordId;
    r.nTradeRecordId = m.RecordId;
    r.nDbsNo = m.DbsNo;
    r.bstrAccountType = CharText(m.AcctType);
    r.bstrSpecialist = m.Specialist;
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
    r.bstrAccount = m.Acct;
    r.bstrSide = SideText(m.Side, m.OrderFlags & kFlaggedBuyOrderBit);
    r.bstrListingExchange = CharText(m.ListingExch);
    r.bstrSymbol = m.Sym;
    r.nQuantity = m.Qty;
    r.nMinQuantity = m.MinQty;
    r.fLmtPrice = m.LmtPrice;
    r.fStpPrice = m.StpPrice;
    r.nPriceType = m.PriceType;
    r.bstrClOrderId = m.ClOrdId;
    r.bstrTif = CharText(m.Tif);
    r.bstrDestination = m.Dest;
    if (rules.CounterParty)
        r.bstrExecBroker = m.ExecBroker;
    r.bstrExecInst = m.ExecInst;
    r.bstrAccountType = CharText(m.AcctType);
    r.bPossDupe = Flag(m.PossDupe);
    r.nDisplay = m.Display;
    r.bPriceQtyOverride = Flag(m.PriceQtyOverride);
    r.bPriceCheck = Flag(m.PriceCheck);
    r.nRejectReason = m.RejectReasonList.empty() ? 0 : static_cast<std::int32_t>(m.RejectReasonList.front());
    r.bstrInstrument = CharText(m.Instrument);
    r.nRefreshQty = m.RefreshQty;
    r.fDiscretion = m.Discretion;
    r.fPegDiff = m.PegDiff;
    r.bstrBatchId = m.BatchId;
    r.bstrStrategy = m.Strategy;
    r.bstrStartTime = m.StartTime;
    r.bstrEndTime = m.EndTime;
    r.bstrPairId = m.PairId;
    r.nDuration = m.Duration;
    r.nMaxPctVolume = m.MaxPctVolume;
    r.nMinPctVolume = m.MinPctVolume;
    r.nExecAggression = m.ExecAggression;
    r.nPingInterval = m.PingInterval;
    r.nRefreshInterval = m.RefreshInterval;
    r.fPctPerSlice = m.PctPerSlice;
    r.fPremium = m.Premium;
    r.fRatio = m.Ratio;
    r.fCashComponent = m.CashComponent;
    r.bstrUser = m.User;
    r.nPriceTolerance = m.PriceTolerance;
    r.fTrailAmt = m.TrailAmt;
    r.fTrailInc = m.TrailInc;
    r.fTilt = m.Tilt;
    r.nQtyToleranceSize = m.QtyToleranceSize;
    r.nMarketStructure = m.MarketStructure;
    r.nOrderCompletion = m.OrderCompletion;
    r.nAuction = m.Auction;
    r.fTargetPctVolume = m.TargetPctVolume;
    r.fTargetPrice = m.TargetPrice;
    r.bstrPriceType = m.EspAoePriceType;
    r.fReactPrice = m.ReactPrice;
    r.nQtyTolerancePct = m.QtyTolerancePct;
    r.bstrSorPreference = m.SorPreference;
    r.fMaxHighPctDeviation = m.MaxHighPctDeviation;
    r.fMaxLowPctDeviation = m.MaxLowPctDeviation;
    r.fExecPriceLmt = m.ExecPriceLmt;
    r.fAvgPriceLmt = m.AvgPriceLmt;
    r.bMoo = Flag(m.Moo);
    r.bMoc = Flag(m.Moc);
    r.bOpportunisticTrade = Flag(m.OpportunisticTrade);
    r.bTakeLiquidity = Flag(m.TakeLiquidity);
    r.nSizeLow = m.SizeLow;
    r.nSizeMax = m.SizeMax;
    r.bstrUnderlying = m.Underlying;
    r.bstrMaturity = m.Maturity;
    r.fStrikePrice = m.StrikePrice;
    r.bstrOpenClose = CharText(m.OpenClose);
    r.bstrPutCall = CharText(m.PutCall);
    r.bstrCoverUncover = CharText(m.CoverUncover);
    r.bstrCurrency = m.Currency;
    r.bstrSettCurrency = m.SettCurrency;
    r.bstrFutSettDate = m.FutSettDate;
    r.bstrText = m.Text;
    r.bstrSettleDate = SettlementText(m.SettlementDate, m.OrderFlags2, rules);
    return r;
}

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

std::unique_ptr<COrderUpdateMsg> CopyOrderUpdateView(const COrderUpdateMsg& m, const FillRules& rules) {
    auto c = std::make_unique<COrderUpdateMsg>(m);
    if (c->Side == 'B' && (m.OrderFlags & kFlaggedBuyOrderBit))
        c->Side = 'C';
    if (!rules.CounterParty)
        c->ExecBroker.clear();
    c->PriceType = OrderUpdatePriceType(m.PriceType, m.OrderFlags);
    c->SettlementDate = SettlementText(m.SettlementDate, m.OrderFlags2, rules);
    return c;
}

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
    if (c->Side == 'B' && (m.OrderFlags & kFlaggedBuyOrderBit))
        c->Side = 'C';
    if (!rules.CounterParty)
        c->ExecBroker.clear();
    c->SettlementDate = SettlementText(m.SettlementDate, m.OrderFlags2, rules);
    if (c->RejectReasonList.size() > 1)
        c->RejectReasonList.resize(1);
    return c;
}

std::unique_ptr<COrderIdMsg> CopyOrderConfirmView(const COrderIdMsg& m) { return std::make_unique<COrderIdMsg>(m); }

} // namespace tvl::automation
