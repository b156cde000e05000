// CPositionItemEx: the cache's position record, the server's position item plus the running values
// the windows show and the amounts as the server sent them.
#pragma once
#include "FrontEnd/Zari/cache/PositionShare.h"
#include "FrontEnd/Zari/cache/PositionWeights.h"
#include "msg/account/Position.h"

class CPositionItemEx : public CPositionItem {
public:
    bool Changed = false;
    int Position = 0;
    int DayNet = 0;
    int Tickets = 0;
    int SharesTraded = 0;
    double AvgCost = 0.0;
    double AvgBuy = 0.0;
    double AvgSell = 0.0;
    double AvgLongSell = 0.0;
    double AvgShortSell = 0.0;
    // The contract multiplier that the dollar amounts carry (1 while they are as the server sent
    // them); the average prices divide it out so that they stay prices per unit.
    double AmountMultiplier = 1.0;
    double DeltaExposure = 0.0, GammaExposure = 0.0, ThetaExposure = 0.0;
    double DeltaDollars = 0.0;
    double PositionValue = 0.0;
    double OpenProfitOwn = 0.0, TotalProfitOwn = 0.0, MarginOwn = 0.0, NetProfitOwn = 0.0, RealOwn = 0.0;
    double OpenProfit = 0.0, TotalProfit = 0.0, CostValue = 0.0, DayCostValue = 0.0, MarginUsed = 0.0,
           MarketValue = 0.0, GainPerShare = 0.0, ChangePerShare = 0.0;
    // Weight and delta weight over the equity of the record that weighed the position last.
    tvl::cache::PositionWeights Weights;
    double DayProfit = 0.0;
    double BuyGain = 0.0, SellGain = 0.0, PercentChange = 0.0;
    double Fees = 0.0;
    double NetTotalProfit = 0.0;
    double PercentOfTotal = 0.0;
    // Real, DollarsBot, DollarsSld, DollarsSldLong, DollarsSldShort, PositionCost, DayPositionCost,
    // MarginReq, MarginRelease as the server sent them.
    double ServerValues[9] = {};
    // The record's share of its account's totals, and its quote and per-symbol totals as last
    // looked up (kept by the totals' passes).
    tvl::cache::NotCopied<tvl::cache::PositionShare> Share;
    mutable tvl::cache::NotCopied<tvl::cache::MapRef<CQuoteInfo>> Quote;
    tvl::cache::NotCopied<tvl::cache::MapRef<CItemInfo>> Watch;

    CPositionItemEx() = default;
    explicit CPositionItemEx(const CPositionItem& item);
    CPositionItemEx(const CPositionItemEx&) = default;
    CPositionItemEx& operator=(const CPositionItemEx&) = default;
    ~CPositionItemEx() override = default;

    void CopyFrom(const CPositionItemEx& other) { *this = other; }
    void ComputeRunningValues();
    void SaveServerValues(const CPositionMsg& msg);
    void SaveServerValues(const CPositionItem& item);
    void RestoreServerValues();
    void FillPositionMsg(CPositionMsg& msg, bool useServerValues) const;
};

namespace tvl::cache {
// Copies every field of a position message into a position record.
void CopyPositionMsg(CPositionItem& record, const CPositionMsg& msg);
}
