// Orders are found through a map by record id, so a burst of events costs one look-up each; the
// rows and windows that show them are rebuilt by the window's one-second tick, not per event.
#include "addons/Bundlex/core/OrderTracking.h"

#include <charconv>

namespace tvl::bundlex {

// Splits at every dash and reads the parts from the end, which is what lets a name contain dashes.
// "a-b-12-/bskt" gives the parts a, b, 12 and /bskt, so k is 3, the sequence is 12 and the name is
// "a-b".
std::optional<BasketMemo> ParseBasketMemo(const std::string& memo) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dash = memo.find('-', start);
        // A part is added before the loop can end, so parts is never empty and the size minus one
        // below cannot wrap, even for an empty memo.
        parts.push_back(memo.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
        if (dash == std::string::npos)
            break;
        start = dash + 1;
    }
    const std::size_t k = parts.size() - 1;
    // At least three parts are required, so that the number at k - 1 has a name part before it.
    // That name part may be empty, as in "-12-/bskt".
    if (k < 2 || parts[k] != "/bskt")
        return std::nullopt;
    const std::string& num = parts[k - 1];
    std::int32_t seq = 0;
    const auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), seq);
    // from_chars stops at the first character it cannot use, so the end position is compared as
    // well: "12x" would otherwise pass as 12. A number beyond 32 bits is reported through ec.
    if (num.empty() || ec != std::errc() || end != num.data() + num.size())
        return std::nullopt;
    BasketMemo out;
    out.seq = seq;
    // Joins the parts before the sequence number and puts back the dashes that the split removed.
    for (std::size_t i = 0; i + 1 < k; ++i)
        out.name += (i ? "-" : "") + parts[i];
    return out;
}

// Copies the record except for the client order id, which the callers set only when tracking
// starts. A new record field belongs here to reach both new and known orders. m_nSeqNo is the
// record's own number and is separate from m_nSeqNum, the basket's.
void OrderUpdate::CopyFields(const structTVLOrderUpdate& r) {
    m_strAccount = r.bstrAccount;
    m_strAction = r.bstrAction;
    m_strBatchId = r.bstrBatchId;
    m_strDestination = r.bstrDestination;
    m_strExchClOrderId = r.bstrExchClOrderId;
    m_strExchOrderId = r.bstrExchOrderId;
    m_strExecBroker = r.bstrExecBroker;
    m_strExecInst = r.bstrExecInst;
    m_strInstrument = r.bstrInstrument;
    m_strLogMessage = r.bstrLogMessage;
    m_strOrderTime = r.bstrOrderTime;
    m_strPairId = r.bstrPairId;
    m_strPriceType = r.bstrPriceType;
    m_strSide = r.bstrSide;
    m_strSorPreference = r.bstrSorPreference;
    m_strStrategy = r.bstrStrategy;
    m_strStartTime = r.bstrStartTime;
    m_strEndTime = r.bstrEndTime;
    m_strSymbol = r.bstrSymbol;
    m_strTif = r.bstrTif;
    m_strUpdateTime = r.bstrUpdateTime;
    m_strUser = r.bstrUser;
    m_strUserId = r.bstrUserId;
    m_fAvgExecPrice = r.fAvgExecPrice;
    m_fAvgPriceLmt = r.fAvgPriceLmt;
    m_fCashComponent = r.fCashComponent;
    m_fDiscretion = r.fDiscretion;
    m_fExecPriceLmt = r.fExecPriceLmt;
    m_fLmtPrice = r.fLmtPrice;
    m_fMaxHighPctDeviation = r.fMaxHighPctDeviation;
    m_fMaxLowPctDeviation = r.fMaxLowPctDeviation;
    m_fPctPerSlice = r.fPctPerSlice;
    m_fPegDiff = r.fPegDiff;
    m_fPremium = r.fPremium;
    m_fRatio = r.fRatio;
    m_fReactPrice = r.fReactPrice;
    m_fStpPrice = r.fStpPrice;
    m_fTargetPctVolume = r.fTargetPctVolume;
    m_fTargetPrice = r.fTargetPrice;
    m_fTilt = r.fTilt;
    m_fTrailAmt = r.fTrailAmt;
    m_fTrailInc = r.fTrailInc;
    m_fUrStpdPrice = r.fUrStpdPrice;
    m_nAuction = r.nAuction;
    m_nCumExecQuantity = r.nCumExecQuantity;
    m_nDbsNo = r.nDbsNo;
    m_nDisplay = r.nDisplay;
    m_nDuration = r.nDuration;
    m_nExecAggression = r.nExecAggression;
    m_nLvsQuantity = r.nLvsQuantity;
    m_nMarketStructure = r.nMarketStructure;
    m_nMaxPctVolume = r.nMaxPctVolume;
    m_nMinPctVolume = r.nMinPctVolume;
    m_nMinQuantity = r.nMinQuantity;
    m_nOrderCompletion = r.nOrderCompletion;
    m_nOrderRecordId = r.nOrderRecordId;
    m_nOrderStatus = r.nOrderStatus;
    m_nPingInterval = r.nPingInterval;
    m_nPriceTolerance = r.nPriceTolerance;
    m_nPriceType = r.nPriceType;
    m_nQuantity = r.nQuantity;
    m_nQtyTolerancePct = r.nQtyTolerancePct;
    m_nQtyToleranceSize = r.nQtyToleranceSize;
    m_nRefreshInterval = r.nRefreshInterval;
    m_nSeqNo = r.nSeqNo;
    m_nSizeLow = r.nSizeLow;
    m_nSizeMax = r.nSizeMax;
    m_nTrailId = r.nTrailId;
    m_bMoo = r.bMoo;
    m_bMoc = r.bMoc;
    m_bOpportunisticTrade = r.bOpportunisticTrade;
    m_bSvrStpReleased = r.bSvrStpReleased;
    m_bTakeLiquidity = r.bTakeLiquidity;
}

// For callers that have already parsed the memo, so unlike UpdateOrder it has no way to fail.
void OrderUpdate::SetAllMembers(const structTVLOrderUpdate& structUpdate, std::int32_t nSeqNum,
                                const std::string& strBasketname) {
    m_strBasketName = strBasketname;
    m_nSeqNum = nSeqNum;
    m_strClOrderId = structUpdate.bstrClOrderId;
    CopyFields(structUpdate);
}

bool OrderUpdate::UpdateOrder(const structTVLOrderUpdate& structUpdate, bool bNewOrder) {
    if (bNewOrder) {
        // The memo is parsed before any member is written, which keeps the object untouched on
        // failure. For a known order this block is skipped and the result is always true.
        const auto memo = ParseBasketMemo(structUpdate.bstrBatchId);
        if (!memo)
            return false;
        m_strBasketName = memo->name;
        m_nSeqNum = memo->seq;
        m_strClOrderId = structUpdate.bstrClOrderId;
    }
    CopyFields(structUpdate);
    return true;
}

// The pointer is borrowed: the tracker owns the order, and Clear or FillOrderList destroys it.
OrderUpdate* OrderTracker::Find(std::int32_t recordId) const {
    const auto it = byRecordId_.find(recordId);
    return it == byRecordId_.end() ? nullptr : it->second;
}

void OrderTracker::ApplyOrderUpdate(const structTVLOrderUpdate& r) {
    // A known order is recognised by its record id alone, so its memo is not checked again and it
    // stays with the basket it started in.
    if (OrderUpdate* known = Find(r.nOrderRecordId)) {
        known->UpdateOrder(r, false);
        g_bOrdersChanged = true;
        return;
    }
    auto order = std::make_unique<OrderUpdate>();
    // A memo that names no basket (an empty name too) is an order of someone else's.
    if (!order->UpdateOrder(r, true) || order->m_strBasketName.empty())
        return;
    // The raw pointer must be taken before the move on the next line, which empties the
    // unique_ptr. It stays valid when the vector grows, because only the owning pointers move and
    // not the orders.
    byRecordId_[r.nOrderRecordId] = order.get();
    g_cOrderUpdates.push_back(std::move(order));
    g_bOrdersChanged = true;
}

// The reject carries no record id here, so the orders are scanned by client order id. The message
// is queued even when no tracked order matches.
void OrderTracker::HandleOrderReject(const structTVLOrderReject& r) {
    for (auto& o : g_cOrderUpdates)
        if (o->m_strClOrderId == r.bstrClOrderId)
            o->m_nLvsQuantity = 0;
    g_cRejectMsgs.push_back("Order: " + r.bstrSymbol + " " + std::to_string(r.nQuantity) + " " + r.bstrDestination +
                            " was rejected. Code:  " + std::to_string(r.nRejectReason) + "\r\n");
}

void OrderTracker::CloseAllOrders() {
    for (auto& o : g_cOrderUpdates)
        if (o->m_nLvsQuantity > 0)
            o->m_nLvsQuantity = 0;
}

// Starts from nothing, so orders absent from the records are dropped and pointers obtained earlier
// from Find become invalid. Records whose memo does not parse are skipped.
void OrderTracker::FillOrderList(const std::vector<structTVLOrderUpdate>& records) {
    Clear();
    for (const auto& r : records) {
        const auto memo = ParseBasketMemo(r.bstrBatchId);
        if (!memo)
            continue;
        auto order = std::make_unique<OrderUpdate>();
        order->SetAllMembers(r, memo->seq, memo->name);
        byRecordId_[r.nOrderRecordId] = order.get();
        g_cOrderUpdates.push_back(std::move(order));
    }
}

// The map holds plain pointers into the orders, so both containers must be emptied together.
// Queued reject messages are kept.
void OrderTracker::Clear() {
    byRecordId_.clear();
    g_cOrderUpdates.clear();
}

// Each message already ends in a line break, so they are simply joined in the order they arrived.
// A second call with no reject in between returns an empty text.
std::string OrderTracker::TakeRejectText() {
    std::string text;
    for (const auto& m : g_cRejectMsgs)
        text += m;
    g_cRejectMsgs.clear();
    return text;
}

} // namespace tvl::bundlex
