// CItemInfo: a group of positions the windows total — one account, one symbol over all accounts,
// one account's positions in an underlying, or a back-office group.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "FrontEnd/Zari/cache/PositionIndex.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"

class CAcctItem;
class CQuoteInfo;
class CQuoteRqstMsg;
class CSymItem;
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
    bool HedgeInProgress = false;  // guards against a second hedge while one is being sent
    double TotalMarketValue = 0.0;
    // The group's greek exposures: sums of each position's greek times its position value.
    double DeltaExposure = 0.0, GammaExposure = 0.0, ThetaExposure = 0.0;
    // The risk rules' state: each rule acts once per record, clearing its armed mark.
    bool BelowMinBalance = false;
    bool MaxLossArmed = true, MinBalArmed = true, DrawdownArmed = true;
    bool AllPriced = false;  // every position had a usable price in the last full pass
    // Share and ticket counts, clamped to ±INT_MAX (the sums behind them run in 64 bits).
    int SharesBot = 0, SharesSld = 0, SharesTraded = 0, SharesSldLong = 0, SharesSldShort = 0;
    int GrossShares = 0, NetShares = 0;
    int TicketsBot = 0, TicketsSld = 0, TicketsSldLong = 0, TicketsSldShort = 0;
    int OpeningShares = 0;
    int LongShares = 0, ShortShares = 0;
    // Account totals in the account's currency.
    double DollarsBot = 0.0, DollarsSld = 0.0, DollarsSldLong = 0.0, DollarsSldShort = 0.0;
    double Realised = 0.0, OpenProfit = 0.0, TotalProfit = 0.0;
    double LongValue = 0.0, ShortValue = 0.0;  // the short value is positive
    double GrossValue = 0.0, NetValue = 0.0;
    double GainPerShare = 0.0, PricePerShare = 0.0;
    double Equity = 0.0;  // the account's base value plus the total profit
    double MarginUsed = 0.0, MarginRatio = 0.0, PeakMargin = 0.0;
    // -1 until computed.
    double MarginExcess = -1.0, DayBuyPower = -1.0, NightBuyPower = -1.0, FloatBuyPower = -1.0,
           ValueExcess = -1.0, EquityBuyPower = -1.0;
    double DayProfit = 0.0;
    double PeakProfit = 0.0;
    double MarginRelease = 0.0;
    double DeltaDollars = 0.0;
    double Leverage = 0.0, DeltaLeverage = 0.0;
    double PositionValue = 0.0;
    double DayProfitPct = 0.0, DayEquity = 0.0, DayLeverage = 0.0;
    // The same sums in the positions' own currencies.
    double RealOwn = 0.0, OpenProfitOwn = 0.0, TotalOwn = 0.0, MarginOwn = 0.0;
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
    // The full reset: no account record, every total and mark back to its start value, the list
    // emptied without deleting its positions.
    void Clear();
    // Re-totals the record from its positions. With full, every position is priced with its live
    // quote, converted into the account's currency, and buying power and the risk rules follow;
    // without, the positions' current values are summed. With groups, each position also feeds
    // the per-symbol totals. A forced hedge sends the group's hedge whatever its delta did.
    void Recalculate(CBaseCache& cache, tvl::cache::ICacheHost& host, bool full, bool groups, bool forceHedge);
    // The same totals as a full pass after one position of the record changed: that position is
    // priced again and its share of the sums replaced, then buying power and the rules follow. The
    // other positions keep the values of their last pricing. A record whose totals did not come
    // from a full pass, or that lost positions since, gets the full pass.
    void RecalculatePosition(CBaseCache& cache, tvl::cache::ICacheHost& host, CPositionItemEx& position);
    // Adds one position's current values to the totals and refreshes the derived totals (nothing
    // for a position whose account the cache does not know).
    void AccumulatePosition(CBaseCache& cache, const CPositionItemEx& position, const CSymItem* futuresInfo,
                            const CQuoteInfo* quote, double rate);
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
    struct Index {
        tvl::cache::PositionIndex index;
        std::size_t indexed = 0;  // the front of Positions in the index
    };
    struct PassRules;
    struct Lookups;
    static PassRules ReadRules(const tvl::cache::ICacheHost& host);
    // Every total back to its start value; the record, marks, list and texts stay.
    void ResetTotals();
    // Totals derived from the sums: profit, values, equity, per-share and day figures.
    void DeriveTotals(const CAcctItem& acct);
    // The position's quote, rate, futures terms and underlying quote; a missing rate is asked for
    // in request.
    Lookups LookUp(CBaseCache& cache, tvl::cache::ICacheHost& host, CPositionItemEx& p, CQuoteRqstMsg& request);
    // The position's values from the server's amounts, priced with its quote, and its share of the totals.
    void PricePosition(CPositionItemEx& p, const Lookups& lk, const PassRules& rules, const CAcctItem& acct,
                       tvl::cache::PositionShare& share) const;
    void AddShare(const tvl::cache::PositionShare& share, int sign);
    // The share and ticket counts from their 64-bit sums.
    void StoreCounts();
    // After the sums: futures values, account totals, peak margin, buying power, ratios and rules.
    void FinishFullPass(CBaseCache& cache, tvl::cache::ICacheHost& host, const CAcctItem& acct,
                        const CPositionItemEx* changed);
    void Hedge(CBaseCache& cache, tvl::cache::ICacheHost& host, const CQuoteInfo* lastQuote, double oldDelta,
               bool forceHedge);
    // The position's weights over this record's base (a position another record weighed or priced
    // since marks that record's base taken).
    void Weigh(CPositionItemEx& p);
    void ResetIndex() const;
    void ExtendIndex(Index& index) const;
    bool ownsPositions_;
    // The sums' state between passes: which pass the shares belong to, how many are in the sums,
    // and the parts of the totals that are not plain sums of the positions' values.
    std::uint64_t pass_ = 0;
    bool fullPass_ = false;
    std::size_t counted_ = 0;
    int unpriced_ = 0;
    struct CountSums {
        long long sharesBot = 0, sharesSld = 0, sharesTraded = 0, sharesSldLong = 0, sharesSldShort = 0;
        long long gross = 0, net = 0;
        long long ticketsBot = 0, ticketsSld = 0, ticketsSldLong = 0, ticketsSldShort = 0;
        long long opening = 0, longShares = 0, shortShares = 0;
    } counts_;
    double gainSum_ = 0.0, positionsLong_ = 0.0, positionsShort_ = 0.0;
    std::map<std::string, std::pair<long long, double>> futuresRoots_;  // root -> net position, margin x rate
    // The equity this record's positions are weighed over, shared with them; none until weighed,
    // or since a weighing met an equity of 0.
    std::shared_ptr<tvl::cache::WeightBase> weightBase_;
    // The look-ups' indexes over Positions, each extended as the list grows when it is next asked
    // (first match kept); a record that never looks up by account holds no index by account.
    mutable Index bySymbol_{tvl::cache::PositionIndex(false)}, bySymbolAcct_{tvl::cache::PositionIndex(true)};
};
