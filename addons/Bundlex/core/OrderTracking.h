// The basket orders followed through the workstation's order events: one OrderUpdate per order,
// found by its record id, recognised by its basket memo, closed on rejects, with the reject texts queued.
#pragma once
#include "platform/automation/Records.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tvl::bundlex {

using automation::structTVLOrderReject;
using automation::structTVLOrderUpdate;

// The batch id a basket order carries: name, "-", basket sequence number, "-/bskt". A name may hold
// dashes; a sequence that is not a whole number of 32 bits makes it no basket memo.
struct BasketMemo {
    std::string name;
    std::int32_t seq = 0;
};
std::optional<BasketMemo> ParseBasketMemo(const std::string& memo);

// One tracked order: the record's fields under the members' names, with the basket it belongs to.
class OrderUpdate {
public:
    std::string m_strBasketName, m_strAccount, m_strAction, m_strBatchId, m_strClOrderId, m_strDestination,
        m_strExchClOrderId, m_strExchOrderId, m_strExecBroker, m_strExecInst, m_strInstrument, m_strLogMessage,
        m_strOrderTime, m_strPairId, m_strPriceType, m_strSide, m_strSorPreference, m_strStrategy, m_strStartTime,
        m_strEndTime, m_strSymbol, m_strTif, m_strUpdateTime, m_strUser, m_strUserId;
    double m_fAvgExecPrice = 0, m_fAvgPriceLmt = 0, m_fCashComponent = 0, m_fDiscretion = 0, m_fExecPriceLmt = 0,
           m_fLmtPrice = 0, m_fMaxHighPctDeviation = 0, m_fMaxLowPctDeviation = 0, m_fPctPerSlice = 0,
           m_fPegDiff = 0, m_fPremium = 0, m_fRatio = 0, m_fReactPrice = 0, m_fStpPrice = 0,
           m_fTargetPctVolume = 0, m_fTargetPrice = 0, m_fTilt = 0, m_fTrailAmt = 0, m_fTrailInc = 0,
           m_fUrStpdPrice = 0;
    std::int32_t m_nSeqNum = 0, m_nAuction = 0, m_nCumExecQuantity = 0, m_nDbsNo = 0, m_nDisplay = 0,
                 m_nDuration = 0, m_nExecAggression = 0, m_nLvsQuantity = 0, m_nMarketStructure = 0,
                 m_nMaxPctVolume = 0, m_nMinPctVolume = 0, m_nMinQuantity = 0, m_nOrderCompletion = 0,
                 m_nOrderRecordId = 0, m_nOrderStatus = 0, m_nPingInterval = 0, m_nPriceTolerance = 0,
                 m_nPriceType = 0, m_nQuantity = 0, m_nQtyTolerancePct = 0, m_nQtyToleranceSize = 0,
                 m_nRefreshInterval = 0, m_nSeqNo = 0, m_nSizeLow = 0, m_nSizeMax = 0, m_nTrailId = 0;
    std::int16_t m_bMoo = 0, m_bMoc = 0, m_bOpportunisticTrade = 0, m_bSvrStpReleased = 0, m_bTakeLiquidity = 0;

    void SetAllMembers(const structTVLOrderUpdate& structUpdate, std::int32_t nSeqNum, const std::string& strBasketname);
    // A new object takes basket, sequence and client order id from the record (false, and nothing
    // changes, when its memo is no basket memo); an existing one keeps them.
    bool UpdateOrder(const structTVLOrderUpdate& structUpdate, bool bNewOrder);

private:
    void CopyFields(const structTVLOrderUpdate& r);
};

class OrderTracker {
public:
    // Every tracked order in the order it became known; the objects stay where they are.
    std::vector<std::unique_ptr<OrderUpdate>> g_cOrderUpdates;
    bool g_bOrdersChanged = false;
    std::vector<std::string> g_cRejectMsgs;

    // An order event: updates the order of its record id, or starts tracking a basket order.
    void ApplyOrderUpdate(const structTVLOrderUpdate& r);
    // Closes every tracked order of the reject's client order id and queues its line.
    void HandleOrderReject(const structTVLOrderReject& r);
    void CloseAllOrders();
    // Replaces the tracked orders by the basket orders of the workstation's order list.
    void FillOrderList(const std::vector<structTVLOrderUpdate>& records);
    // "Clear Trading Data": nothing tracked.
    void Clear();
    // The queued reject lines as one text (empty when none), the queue emptied.
    std::string TakeRejectText();
    OrderUpdate* Find(std::int32_t recordId) const;

private:
    std::map<std::int32_t, OrderUpdate*> byRecordId_;
};

inline constexpr const char* kTitleRejection = "Rejection Notification";

} // namespace tvl::bundlex
