// CItemInfo: a group of positions the windows total — one account, one symbol over all accounts,
// one account's positions in an underlying, or a back-office group.
#pragma once
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/PositionItemEx.h"

class CAcctItem;
class CBaseCache;
namespace tvl::cache {
class ICacheHost;
}

class CItemInfo {
public:
    std::string Acct;
    std::string Underlying;
    CAcctItem* pAcct = nullptr;  // the account's record in the cache, or null
    int SeqNo = 0;
    bool AutoHedge = false;
    double TotalMarketValue = 0.0;
    // The group's greek exposures: sums of each position's greek times its position value.
    double DeltaExposure = 0.0, GammaExposure = 0.0, ThetaExposure = 0.0;
    // The risk rules' state: each rule acts once per record, clearing its armed mark.
    bool BelowMinBalance = false;
    bool MaxLossArmed = true, MinBalArmed = true, DrawdownArmed = true;
    bool AllPriced = false;  // every position had a usable price in the last full pass
    // Account totals in the account's currency.
    double Realised = 0.0, OpenProfit = 0.0, TotalProfit = 0.0;
    double Equity = 0.0;  // the account's base value plus the total profit
    double GrossValue = 0.0;
    double MarginUsed = 0.0;
    double DayBuyPower = -1.0, NightBuyPower = -1.0;  // -1 until computed
    double PeakProfit = 0.0;
    double DeltaDollars = 0.0;
    double Leverage = 0.0, DeltaLeverage = 0.0;
    // The group's positions, best kept in arrival order; owned only by an account's own record.
    std::vector<CPositionItemEx*> Positions;

    explicit CItemInfo(bool ownsPositions = false) : ownsPositions_(ownsPositions) {}
    CItemInfo(const CItemInfo&) = delete;
    CItemInfo& operator=(const CItemInfo&) = delete;
    virtual ~CItemInfo() { DeletePositions(); }

    bool OwnsPositions() const { return ownsPositions_; }
    // The position of a symbol and class in this group (exact, case-sensitive), or null.
    CPositionItemEx* Find(const std::string& sym, char instrument) const;
    CPositionItemEx* Find(const std::string& sym, const std::string& acct, char instrument) const;
    // Clears the totals (the running values of the positions stay).
    void Clear() { TotalMarketValue = 0.0; }
    // The day's fees of a position from the cache's trades in its symbol and account (0 or less,
    // rebates aside), and its net profits with them; nothing changes for a station of type 'S'.
    static void ComputeFees(CPositionItemEx& position, CBaseCache& cache, const tvl::cache::ICacheHost& host);
    // Leverage, delta leverage and each position's weights, all over the equity (left alone when
    // the equity is 0).
    void ComputeRatios();
    // The account's risk rules over the record's totals; they need the account record, quotes on,
    // every position priced and the whole position list received.
    void CheckMaxLoss(CBaseCache& cache, tvl::cache::ICacheHost& host);
    void CheckMinBalance(CBaseCache& cache, tvl::cache::ICacheHost& host);
    void CheckDrawdown(CBaseCache& cache, tvl::cache::ICacheHost& host);
    // Cancels the account's position-adding equity orders when its buying power is used up.
    void CheckBuyingPower(CBaseCache& cache, tvl::cache::ICacheHost& host);
    // Deletes the positions when this record owns them, and empties the list.
    void DeletePositions();

private:
    bool ownsPositions_;
};
