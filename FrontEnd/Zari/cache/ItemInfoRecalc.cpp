// The totals of a position group: each position priced with its live quote and converted into the
// account's currency, summed into account totals, buying power, the risk rules and the delta hedge.
#include <algorithm>
#include <cmath>
#include <map>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/ItemInfo.h"
#include "FrontEnd/Zari/cache/PositionSums.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Numbers.h"

namespace {

// Turns a list of positions into a record's totals, buying power, ratios and hedge. A full pass
// zeroes the totals, then looks up, prices and adds each position, and derives the account figures
// once all shares are in the sums. When one position changes, its old share is taken out, the
// position is priced again and the new share goes in. That works because the share stays with the
// position, stamped with the record and pass it was counted in. A lighter pass only sums the
// values the positions already hold.
int SettingInt(const tvl::cache::ICacheHost& host, const char* section, const char* key, int def) {
    return tvl::Atoi(host.GetGlobalSetting(section, key, std::to_string(def)));
}

bool IsOptionOrForex(char cls) { return cls == 'O' || cls == 'X'; }

// The mid rule: the mid when bid and ask are both positive, else the bid for a long position and
// the ask for a flat or short one.
double MidRule(const CQuoteInfo& q, int position) {
    // Bid 10 and ask 10.2 without a stored mid give 10.1. With only an ask quoted, a long position
    // gets the bid of 0, which callers treat as no price.
    if (q.BidPrice > 0 && q.AskPrice > 0)
        return q.Mid > 0 ? q.Mid : (q.BidPrice + q.AskPrice) / 2.0;
    return position >= 1 ? q.BidPrice : q.AskPrice;
}

// The side at which the position could be closed: a long one sells at the bid, a short one buys at
// the ask.
double SideRule(const CQuoteInfo& q, int position) { return position >= 1 ? q.BidPrice : q.AskPrice; }

} // namespace

// Leaves PeakProfit, SeqNo and the armed marks alone, as they must outlive a pass. The sums behind
// a full pass (gainSum_, positionsLong_, positionsShort_, unpriced_, futuresRoots_) are not reset
// here either; Recalculate does that.
void CItemInfo::ResetTotals() {
    TotalMarketValue = 0.0;
    DeltaExposure = GammaExposure = ThetaExposure = 0.0;
    SharesBot = SharesSld = SharesTraded = SharesSldLong = SharesSldShort = 0;
    GrossShares = NetShares = 0;
    TicketsBot = TicketsSld = TicketsSldLong = TicketsSldShort = 0;
    OpeningShares = LongShares = ShortShares = 0;
    counts_ = CountSums{};
    DollarsBot = DollarsSld = DollarsSldLong = DollarsSldShort = 0.0;
    Realised = OpenProfit = TotalProfit = 0.0;
    LongValue = ShortValue = GrossValue = NetValue = 0.0;
    GainPerShare = PricePerShare = Equity = 0.0;
    MarginUsed = MarginRatio = PeakMargin = 0.0;
    // Zero is a real result for these, so -1 marks them as not computed.
    MarginExcess = DayBuyPower = NightBuyPower = FloatBuyPower = ValueExcess = EquityBuyPower = -1.0;
    DayProfit = MarginRelease = DeltaDollars = Leverage = DeltaLeverage = PositionValue = 0.0;
    DayProfitPct = DayEquity = DayLeverage = 0.0;
    RealOwn = OpenProfitOwn = TotalOwn = MarginOwn = 0.0;
}

void CItemInfo::Clear() {
    ResetTotals();
    pAcct = nullptr;
    SeqNo = 0;
    PeakProfit = 0.0;
    BelowMinBalance = false;
    MaxLossArmed = MinBalArmed = DrawdownArmed = true;
    AllPriced = false;
    AutoHedge = false;
    HedgeInProgress = false;
    Positions.clear();
    // The index holds pointers and notices only a list shorter than itself; a list refilled to the
    // same length would otherwise be answered with the old positions.
    ResetIndex();
    fullPass_ = false;
    // A new pass number makes the shares stamped earlier stale, so they are not subtracted from
    // the fresh sums.
    ++pass_;
}

// Reads Realised, OpenProfit, both side values, GrossShares and DayProfit, so it must run after
// they are final. The short value is positive: long 3000 and short 1000 give gross 4000 and net
// 2000, and with 200 gross shares a price of 20 per share.
void CItemInfo::DeriveTotals(const CAcctItem& acct) {
    TotalProfit = Realised + OpenProfit;
    GrossValue = LongValue + ShortValue;
    NetValue = LongValue - ShortValue;
    Equity = tvl::cache::AcctEquity(acct) + TotalProfit;
    PricePerShare = GrossShares > 0 ? GrossValue / GrossShares : 0.0;
    // The day profit percent counts the account's Equity field, as the account values window has
    // always shown it.
    DayProfitPct = GrossValue > 0 ? (acct.Equity + DayProfit) / GrossValue * 100.0 : 0.0;
    DayEquity = tvl::cache::AcctEquity(acct) + DayProfit;
    DayLeverage = DayEquity > 0 ? GrossValue / DayEquity * 100.0 : 0.0;
}

// Takes the position's values as they stand, so they must already be priced and converted; the
// rate serves only the futures margin. Used by the lighter pass and for the per-symbol records.
void CItemInfo::AccumulatePosition(CBaseCache& cache, const CPositionItemEx& p, const CSymItem* futuresInfo,
                                   const CQuoteInfo* quote, double rate) {
    (void)quote;
    CAcctItem* acct = cache.IsKnownAccount(p.Acct);
    if (acct == nullptr)
        return;
    CountSums& c = counts_;
    c.sharesBot += p.SharesBot;
    c.sharesSld += p.SharesSld;
    // Widened before the addition, since two large int counts could overflow.
    c.sharesTraded += static_cast<long long>(p.SharesBot) + p.SharesSld;
    c.sharesSldLong += p.SharesSldLong;
    c.sharesSldShort += p.SharesSldShort;
    // StoreCounts replaces GrossShares below, and the average gain needs the count from before
    // this position.
    const int oldGross = GrossShares;
    c.gross += std::abs(p.Position);
    c.net += p.Position;
    c.ticketsBot += p.TicketsBot;
    c.ticketsSld += p.TicketsSld;
    c.ticketsSldLong += p.TicketsSldLong;
    c.ticketsSldShort += p.TicketsSldShort;
    c.opening += tvl::cache::AbsCount(p.OpeningPosition);
    DollarsBot += p.DollarsBot;
    DollarsSld += p.DollarsSld;
    DollarsSldLong += p.DollarsSldLong;
    DollarsSldShort += p.DollarsSldShort;
    Realised += p.Real;
    OpenProfit += p.OpenProfit;
    RealOwn += p.RealOwn;
    OpenProfitOwn += p.OpenProfitOwn;
    DayProfit += p.DayProfit;
    DeltaExposure += p.DeltaExposure;
    GammaExposure += p.GammaExposure;
    ThetaExposure += p.ThetaExposure;
    DeltaDollars += p.DeltaDollars;
    PositionValue += p.PositionValue;
    TotalMarketValue += p.MarketValue;
    // A cost of 0 means no open position here; a short position of -300 adds 300 to the short
    // count.
    if (p.PositionCost != 0) {
        if (p.Position >= 1)
            c.longShares += p.Position;
        else
            c.shortShares -= p.Position;
        double value = 0.0;
        bool valued = false;
        if (p.Instrument == 'E') {
            // The cost is signed as cash: 100 shares bought at 20 carry -2000 and are worth 2000.
            // A short gives -2000 here, which the subtraction below turns into a positive short
            // value.
            value = -p.PositionCost;
            valued = true;
        } else if (futuresInfo != nullptr) {
            value = p.Position * futuresInfo->Margin * rate;
            valued = true;
        }
        if (valued) {
            if (p.Position >= 1)
                LongValue += value;
            else
                ShortValue -= value;
        }
    }
    StoreCounts();
    // A running average weighted by shares: 100 shares gaining 1, then 300 gaining 2, give (1 *
    // 100 + 300 * 2) / 400 = 1.75.
    if (GrossShares > 0)
        GainPerShare = (GainPerShare * oldGross + std::abs(p.Position) * p.GainPerShare) / GrossShares;
    DeriveTotals(*acct);
}

// Read once per pass so that its positions are priced alike. unrealPrice 2 prefers the last price,
// unrealOpt 1 the mid rule, and oppDailyPnl 1 measures an option's day from the position's own
// close.
struct CItemInfo::PassRules {
    int unrealPrice = 2;
    int unrealOpt = 1;
    bool unrealNoQuote = false;
    int oppDailyPnl = 0;
};

// Borrowed pointers for immediate use; a null one means the record was not found, and
// PricePosition handles each of them being null.
struct CItemInfo::Lookups {
    CQuoteInfo* quote = nullptr;
    double rate = 1.0;
    const CSymItem* futuresInfo = nullptr;
    const CQuoteInfo* underQuote = nullptr;
    std::string root;
};

CItemInfo::Lookups CItemInfo::LookUp(CBaseCache& cache, tvl::cache::ICacheHost& host, CPositionItemEx& p,
                                      CQuoteRqstMsg& request) {
    Lookups lk;
    lk.quote = cache.PositionQuote(p);
    // The rate is later used as a divisor to get back to the position's own currency, so it must
    // not be 0.
    lk.rate = cache.ConversionRate(p.Sym, p.Instrument, cache.IsKnownAccount(p.Acct), lk.quote, &request);
    if (p.Instrument == 'F') {
        if (host.GetFuturesRoot(p.Sym, lk.root))
            if (auto* slot = cache.m_mapFutureSymItems.Find(lk.root))
                lk.futuresInfo = slot->get();
    } else if (p.Instrument == 'O') {
        // An option's delta dollars need the price of its underlying, looked up as an equity.
        if (lk.quote != nullptr && !lk.quote->Underlying().empty())
            if (auto* slot = cache.m_mapQuotes.Find(cache.GetCacheSymbol(lk.quote->Underlying(), 'E')))
                lk.underQuote = slot->get();
    } else {
        // Other classes are their own underlying, so an equity's delta dollars use its own last
        // price.
        lk.underQuote = lk.quote;
    }
    return lk;
}

// Writes only to the position and its share, never to the record, so the caller decides when the
// share enters the totals. Restoring the server's amounts comes first because step 4 multiplies
// them in place; without it a second pricing would apply rate and multiplier twice.
void CItemInfo::PricePosition(CPositionItemEx& p, const Lookups& lk, const PassRules& rules, const CAcctItem& acct,
                              tvl::cache::PositionShare& sh) const {
    const CQuoteInfo* quote = lk.quote;
    const double rate = lk.rate;
    const CSymItem* futuresInfo = lk.futuresInfo;
    // Branches below may skip fields, which would otherwise keep the values of an earlier pricing.
    sh = tvl::cache::PositionShare{};
    // 3. Derived values from zero; the counts join the totals.
    p.RestoreServerValues();
    p.ComputeRunningValues();
    p.OpenProfit = p.OpenProfitOwn = p.CostValue = p.DayCostValue = p.MarginUsed = p.MarginOwn = 0.0;
    p.MarketValue = p.GainPerShare = p.ChangePerShare = p.DayProfit = 0.0;
    p.BuyGain = p.SellGain = p.PercentChange = 0.0;
    p.DeltaExposure = p.GammaExposure = p.ThetaExposure = p.DeltaDollars = p.PositionValue = 0.0;
    sh.sharesBot = p.SharesBot;
    sh.sharesSld = p.SharesSld;
    sh.sharesTraded = tvl::cache::ClampCount(static_cast<long long>(p.SharesBot) + p.SharesSld);
    sh.sharesSldLong = p.SharesSldLong;
    sh.sharesSldShort = p.SharesSldShort;
    sh.gross = std::abs(p.Position);
    sh.net = p.Position;
    sh.ticketsBot = p.TicketsBot;
    sh.ticketsSld = p.TicketsSld;
    sh.ticketsSldLong = p.TicketsSldLong;
    sh.ticketsSldShort = p.TicketsSldShort;
    sh.opening = tvl::cache::AbsCount(p.OpeningPosition);

    // 4. Amounts into the account's currency (and per contract for futures and options).
    const double multiplier = (quote != nullptr && quote->ContractMultiplier > 0) ? quote->ContractMultiplier : 1.0;
    // Futures and options need the quote for their multiplier; without one only the rate is
    // applied. With rate 1.25 and multiplier 50, an amount of 100 becomes 6250.
    const bool perContract = quote != nullptr && (p.Instrument == 'F' || p.Instrument == 'O');
    const double amountFactor = rate * (perContract ? multiplier : 1.0);
    // These fields change in place. An amount left out of this list would enter the totals
    // unconverted.
    double* amounts[9] = {&p.Real,           &p.DollarsBot,   &p.DollarsSld, &p.DollarsSldLong, &p.DollarsSldShort,
                          &p.PositionCost,    &p.DayPositionCost, &p.MarginReq,  &p.MarginRelease};
    for (double* a : amounts)
        *a *= amountFactor;
    p.AmountMultiplier = perContract ? multiplier : 1.0;
    // Must come before step 5, which falls back on the position's close when there is no better
    // price.
    if (quote != nullptr && p.ClosePrice <= 0 && quote->ClosePrice >= 0)
        p.ClosePrice = quote->ClosePrice;
    // Run again because the amounts, and perhaps the close, have changed since the first call.
    p.ComputeRunningValues();
    // Takes out the rate but keeps the contract multiplier.
    p.RealOwn = p.Real / rate;
    sh.real = p.Real;
    sh.dollarsBot = p.DollarsBot;
    sh.dollarsSld = p.DollarsSld;
    sh.dollarsSldLong = p.DollarsSldLong;
    sh.dollarsSldShort = p.DollarsSldShort;
    sh.marginRelease = p.MarginRelease;

    const double last = quote != nullptr ? quote->LastPrice : 0.0;
    const double mult = quote != nullptr ? multiplier : 1.0;
    // 5. An open position: price, open profit, values, margin, market value, gains.
    if (p.PositionCost != 0) {
        if (p.Position >= 1)
            sh.longShares = p.Position;
        else
            sh.shortShares = -p.Position;
        double price = 0.0;
        // Options and forex never use the last price or the close: without a usable bid or ask
        // their price stays 0.
        if (IsOptionOrForex(p.Instrument)) {
            if (quote != nullptr)
                price = rules.unrealOpt == 1 ? MidRule(*quote, p.Position) : SideRule(*quote, p.Position);
        } else if (rules.unrealPrice == 2 && last > 0) {
            price = last;
        } else {
            // Falls from the closing side to the close, then to 0.
            price = quote != nullptr ? SideRule(*quote, p.Position) : 0.0;
            if (price <= 0)
                price = p.ClosePrice > 0 ? p.ClosePrice : 0.0;
        }
        const double priceFactor = mult * price * rate;
        // An option may really be worth 0, so a zero price leaves it priced as long as its quote
        // has data.
        if (quote == nullptr || !quote->HasData() || (priceFactor <= 0 && p.Instrument != 'O'))
            sh.unpriced = true;
        // The cost carries the opposite sign of the position: 100 shares with cost -2000 at 21
        // give 2100 - 2000 = 100. Without a price the profit stays 0, unless unrealNoQuote lets
        // the bare cost through.
        if (priceFactor > 0 || p.Instrument == 'O' || rules.unrealNoQuote)
            p.OpenProfit = p.Position * priceFactor + p.PositionCost;
        p.OpenProfitOwn = p.OpenProfit / rate;

        // The short value is stored with its negative sign; AddShare turns it around.
        const auto addValue = [&](double value) {
            if (p.Position >= 1)
                sh.longValue = value;
            else
                sh.shortValue = value;
        };
        if (p.Instrument == 'E') {
            p.CostValue = -p.PositionCost;
            p.DayCostValue = p.CostValue - p.OpeningPosition * p.ClosePrice * rate;
            addValue(p.CostValue);
            // Bit 30 is tested before bit 14 and wins when both are set, the same order as in the
            // buying power step.
            if (acct.Flags & (1 << 30))
                p.MarginUsed = std::fabs(p.DayPositionCost);
            else if (acct.Flags & (1 << 14))
                p.MarginUsed = p.MarginReq;
        } else if (p.Instrument == 'F') {
            if (futuresInfo != nullptr) {
                // A future is valued at its margin: 2 contracts at 500 and rate 1 count 1000.
                p.CostValue = p.Position * futuresInfo->Margin * rate;
                p.DayCostValue = p.DayNet * futuresInfo->Margin * rate;
                if (acct.Flags & (1 << 14))
                    p.MarginUsed = std::fabs(p.CostValue);
                // No long or short value is set here. The contracts go into the share by root, so
                // that opposite positions in one root net out before they are valued.
                sh.futures = true;
                sh.root = lk.root;
                sh.rootPosition = p.Position;
                sh.rootMargin = futuresInfo->Margin * rate;
            }
        } else if (IsOptionOrForex(p.Instrument) && quote != nullptr) {
            p.CostValue = p.Position * p.AvgCost * mult * rate;
            p.DayCostValue = p.DayNet * p.AvgCost * mult * rate;
            if (acct.Flags & (1 << 14))
                p.MarginUsed = p.MarginReq;
            addValue(p.CostValue);
        }
        p.MarginOwn = p.MarginUsed / rate;

        double marketPrice = 0.0;
        // Takes the mid rule whatever unrealOpt says, so an option's market value and open profit
        // can rest on different prices.
        if (IsOptionOrForex(p.Instrument))
            marketPrice = quote != nullptr ? MidRule(*quote, p.Position) : 0.0;
        else
            marketPrice = last > 0 ? last : (p.ClosePrice > 0 ? p.ClosePrice : 0.0);
        p.MarketValue = p.Position * marketPrice * rate * mult;

        const double ref = last > 0 ? last : p.ClosePrice;
        // Both figures are turned so that a move in the position's favour raises them; the change
        // is measured from the day's high for a long and from the low for a short.
        if (p.Position >= 1) {
            p.GainPerShare = ref - p.AvgCost;
            p.ChangePerShare = quote != nullptr ? ref - quote->HighPrice : 0.0;
        } else if (p.Position < 0) {
            p.GainPerShare = p.AvgCost - ref;
            p.ChangePerShare = quote != nullptr ? quote->LowPrice - ref : 0.0;
        }
        // Weighted by shares here, and divided by the gross count only after the last position is
        // in.
        sh.gain = std::abs(p.Position) * p.GainPerShare;
    }

    // 6. Gains against the VWAP, greeks and the day profit.
    if (quote != nullptr) {
        // Positive when the trades beat the VWAP: bought at 19.5 against 20 gives 0.5.
        if (p.SharesBot > 0)
            p.BuyGain = quote->Vwap - p.AvgBuy;
        if (p.SharesSld > 0)
            p.SellGain = p.AvgSell - quote->Vwap;
        if (p.Instrument == 'E' || p.Instrument == 'O') {
            // Units rather than money: 2 options of 100 at rate 1 give 200. A delta of 0.5 makes
            // the exposure 100, and an underlying at 50 makes the delta dollars 5000.
            p.PositionValue = p.Position * mult * rate;
            p.DeltaExposure = quote->Delta * p.PositionValue;
            p.GammaExposure = quote->Gamma * p.PositionValue;
            p.ThetaExposure = quote->Theta * p.PositionValue;
            p.DeltaDollars = lk.underQuote != nullptr ? p.DeltaExposure * lk.underQuote->LastPrice : 0.0;
        }
        double current = 0.0, reference = 0.0;
        if (p.Instrument == 'O') {
            current = MidRule(*quote, p.Position);
            reference = rules.oppDailyPnl == 1 ? p.ClosePrice : quote->ClosePrice;
        } else if (p.Instrument == 'X') {
            current = MidRule(*quote, p.Position);
            reference = quote->ClosePrice;
        } else {
            current = last;
            reference = quote->ClosePrice;
        }
        // Value now, less the opening position at the reference close, less buys, plus sells.
        // Opening 100 at 20, buying 50 for 1050 and standing at 22 gives 3300 - 2000 - 1050 = 250.
        // Both dollar amounts were already converted in step 4, which is why the other terms carry
        // multiplier and rate.
        if ((current > 0 || p.Instrument == 'O') && reference > 0)
            p.DayProfit = p.Position * mult * current * rate - p.OpeningPosition * mult * reference * rate -
                          p.DollarsBot + p.DollarsSld;
    }
    // 7. Percent change against the average cost.
    if (p.AvgCost > 0)
        p.PercentChange = ((last > 0 ? last : p.ClosePrice) - p.AvgCost) / p.AvgCost * 100.0;
    // 8. The position's totals; its share of the account's.
    p.TotalProfitOwn = p.OpenProfitOwn + p.RealOwn;
    p.TotalProfit = p.Real + p.OpenProfit;
    // Fees are 0 or negative, so adding them lowers the profit.
    p.NetProfitOwn = p.TotalProfitOwn + p.Fees;
    p.NetTotalProfit = p.TotalProfit + p.Fees;
    // Copies, so that the same amounts can be taken out later even if the position's fields have
    // changed by then.
    sh.openProfit = p.OpenProfit;
    sh.realOwn = p.RealOwn;
    sh.openProfitOwn = p.OpenProfitOwn;
    sh.marginUsed = p.MarginUsed;
    sh.marginOwn = p.MarginOwn;
    sh.dayProfit = p.DayProfit;
    sh.delta = p.DeltaExposure;
    sh.gamma = p.GammaExposure;
    sh.theta = p.ThetaExposure;
    sh.deltaDollars = p.DeltaDollars;
    sh.positionValue = p.PositionValue;
    sh.marketValue = p.MarketValue;
}

// The sign must be 1 or -1; -1 takes out a share added earlier in the same pass. The caller stamps
// the share afterwards.
void CItemInfo::AddShare(const tvl::cache::PositionShare& sh, int sign) {
    // Each total takes its positions' values one after another in list order, as a single pass
    // over the list adds them.
    CountSums& c = counts_;
    const long long k = sign;
    c.sharesBot += k * sh.sharesBot;
    c.sharesSld += k * sh.sharesSld;
    c.sharesTraded += k * sh.sharesTraded;
    c.sharesSldLong += k * sh.sharesSldLong;
    c.sharesSldShort += k * sh.sharesSldShort;
    c.gross += k * sh.gross;
    c.net += k * sh.net;
    c.ticketsBot += k * sh.ticketsBot;
    c.ticketsSld += k * sh.ticketsSld;
    c.ticketsSldLong += k * sh.ticketsSldLong;
    c.ticketsSldShort += k * sh.ticketsSldShort;
    c.opening += k * sh.opening;
    c.longShares += k * sh.longShares;
    c.shortShares += k * sh.shortShares;
    StoreCounts();
    // A count rather than a flag, so that taking out one unpriced position does not hide another.
    unpriced_ += sign * (sh.unpriced ? 1 : 0);
    const auto add = [sign](double& total, double v) {
        if (sign > 0)
            total += v;
        else
            total -= v;
    };
    add(Realised, sh.real);
    add(DollarsBot, sh.dollarsBot);
    add(DollarsSld, sh.dollarsSld);
    add(DollarsSldLong, sh.dollarsSldLong);
    add(DollarsSldShort, sh.dollarsSldShort);
    add(MarginRelease, sh.marginRelease);
    // Kept apart from LongValue and ShortValue, which FinishFullPass builds anew from these sums
    // plus the futures. A short share of -2000 adds 2000.
    add(positionsLong_, sh.longValue);
    add(positionsShort_, -sh.shortValue);
    add(gainSum_, sh.gain);
    add(OpenProfit, sh.openProfit);
    add(RealOwn, sh.realOwn);
    add(OpenProfitOwn, sh.openProfitOwn);
    add(MarginUsed, sh.marginUsed);
    add(MarginOwn, sh.marginOwn);
    add(DayProfit, sh.dayProfit);
    add(DeltaExposure, sh.delta);
    add(GammaExposure, sh.gamma);
    add(ThetaExposure, sh.theta);
    add(DeltaDollars, sh.deltaDollars);
    add(PositionValue, sh.positionValue);
    add(TotalMarketValue, sh.marketValue);
    if (sh.futures) {
        // Positions of 3 and -1 in one root leave 2. The margin is that of the position added
        // last; a root whose net falls to 0 stays listed and adds nothing.
        auto& slot = futuresRoots_[sh.root];
        slot.first += static_cast<long long>(sign) * sh.rootPosition;
        if (sign > 0)
            slot.second = sh.rootMargin;
    }
}

// The clamped fields are for reading only, and sums must go on from counts_. A sum of 3000000000
// shows as 2147483647, yet taking out 1000000000 still gives the true 2000000000.
void CItemInfo::StoreCounts() {
    using tvl::cache::ClampCount;
    const CountSums& c = counts_;
    SharesBot = ClampCount(c.sharesBot);
    SharesSld = ClampCount(c.sharesSld);
    SharesTraded = ClampCount(c.sharesTraded);
    SharesSldLong = ClampCount(c.sharesSldLong);
    SharesSldShort = ClampCount(c.sharesSldShort);
    GrossShares = ClampCount(c.gross);
    NetShares = ClampCount(c.net);
    TicketsBot = ClampCount(c.ticketsBot);
    TicketsSld = ClampCount(c.ticketsSld);
    TicketsSldLong = ClampCount(c.ticketsSldLong);
    TicketsSldShort = ClampCount(c.ticketsSldShort);
    OpeningShares = ClampCount(c.opening);
    LongShares = ClampCount(c.longShares);
    ShortShares = ClampCount(c.shortShares);
}

// Reads pAcct without a null test, so callers must have made sure of the account. A forced hedge
// skips only the delta test: without it a move from 250 to 251 sends nothing, one to 251.5 does.
void CItemInfo::Hedge(CBaseCache& cache, tvl::cache::ICacheHost& host, const CQuoteInfo* lastQuote, double oldDelta,
                      bool forceHedge) {
    // 16. The automatic delta hedge of an underlying group.
    if ((host.FeatureWord(0) & (1u << 23)) && AutoHedge && !HedgeInProgress && lastQuote != nullptr &&
        pAcct->Instrument == 'E' && (forceHedge || std::fabs(DeltaExposure - oldDelta) > 1.0)) {
        // Set around the call so that a recalculation set off by the sending cannot send a second
        // hedge.
        HedgeInProgress = true;
        cache.SendHedgeOrder(*this, *lastQuote);
        HedgeInProgress = false;
    }
}

// Expects the shares of all positions to be in the sums. With changed null all positions are
// weighed; otherwise only that one, if the shared base still holds.
void CItemInfo::FinishFullPass(CBaseCache& cache, tvl::cache::ICacheHost& host, const CAcctItem& acct,
                               const CPositionItemEx* changed) {
    // 11. Account totals.
    AllPriced = unpriced_ == 0;
    // Assigned, not added, so that finishing again after a single change does not count the
    // futures twice.
    LongValue = positionsLong_;
    ShortValue = positionsShort_;
    if (acct.Instrument == 'F')
        for (const auto& [r, v] : futuresRoots_) {
            if (v.first >= 1)
                LongValue += static_cast<double>(v.first) * v.second;
            else
                ShortValue -= static_cast<double>(v.first) * v.second;
        }
    TotalOwn = RealOwn + OpenProfitOwn;
    GainPerShare = GrossShares > 0 ? gainSum_ / GrossShares : 0.0;
    // Needs the side values with the futures in them, and in turn supplies GrossValue and Equity
    // for the steps below.
    DeriveTotals(acct);
    SeqNo = acct.SeqNo;
    // 12. The day's peak margin.
    CLocalAcctInfo& local = cache.GetLocalAcctInfo(acct.Acct);
    // The peak lives in the cache's account record because ResetTotals clears PeakMargin at each
    // pass.
    local.MaxMargin = std::max(local.MaxMargin, MarginUsed);
    PeakMargin = local.MaxMargin;
    MarginRatio = 0.0;
    // 13, 14. Buying power.
    double profit = ((acct.Flags & (1 << 16)) ? Realised : 0.0) + ((acct.Flags & (1 << 17)) ? OpenProfit : 0.0);
    bool hasBp = false;
    double bp = 0.0;
    if (acct.Instrument == 'E') {
        // Bit 30 goes first; an account with neither bit keeps the -1 marks and a margin ratio of
        // 0.
        if (acct.Flags & (1 << 30)) {
            // Profit is scaled like the buying power: 300 at a multiplier of 4 adds 1200, and a
            // multiplier of 0 counts as 1.
            DayBuyPower = tvl::cache::AcctDayBuyPower(acct) + (acct.DayMulti > 0 ? acct.DayMulti : 1) * profit;
            NightBuyPower = tvl::cache::AcctNightBuyPower(acct) + (acct.NightMulti > 0 ? acct.NightMulti : 1) * profit;
            if (acct.Flags3 & (1 << 8))
                FloatBuyPower = profit + (host.DayPeriod() ? acct.DayFloatBp : acct.NightFloatBp);
            bp = host.DayPeriod() ? DayBuyPower : NightBuyPower;
            hasBp = true;
        } else if (acct.Flags & (1 << 14)) {
            EquityBuyPower = tvl::cache::AcctEquity(acct) + profit + ((acct.Flags3 & (1 << 6)) ? MarginRelease : 0.0);
            bp = EquityBuyPower;
            hasBp = true;
        }
    } else if (acct.Instrument == 'F' && (acct.Flags & (1 << 14))) {
        bp = acct.ExposureLmt + profit;
        DayBuyPower = NightBuyPower = bp;
        hasBp = true;
    }
    if (hasBp) {
        ValueExcess = std::max(0.0, bp - GrossValue);
        MarginExcess = std::max(0.0, bp - MarginUsed);
        // Covers a buying power of 0 or less while margin is in use, which a plain division would
        // turn into a meaningless ratio. With 10000 available and 2500 used the ratio is 0.25.
        if (bp <= MarginUsed)
            MarginRatio = 1.0;
        else if (bp != 0)
            MarginRatio = MarginUsed / bp;
    }
    // 15. Ratios and the rules. The positions that did not change were weighed over this record's
    // base with the values they still hold, so moving the base to the new equity weighs them all
    // again as a walk would; only the changed one is weighed anew.
    if (changed != nullptr && weightBase_ && !weightBase_->taken && std::fabs(Equity) > 1e-10) {
        Leverage = GrossValue / Equity;
        DeltaLeverage = DeltaDollars / Equity;
        weightBase_->equity = Equity;
        Weigh(*const_cast<CPositionItemEx*>(changed));
    } else {
        ComputeRatios();
    }
    // The rules come last because they read the finished totals and AllPriced.
    CheckMaxLoss(cache, host);
    CheckMinBalance(cache, host);
    CheckDrawdown(cache, host);
}

void CItemInfo::Recalculate(CBaseCache& cache, tvl::cache::ICacheHost& host, bool full, bool groups,
                            bool forceHedge) {
    // 1. Start again from zero; only the totals go.
    const double oldDelta = DeltaExposure;
    AllPriced = true;
    ResetTotals();
    // Shares from earlier passes stop counting at once, so none can be taken out of sums that no
    // longer hold it.
    ++pass_;
    // Stays false after a lighter pass or an early return, which sends the next single-position
    // change through a full pass.
    fullPass_ = false;
    // Without an account the record is left with zeroed totals.
    if (pAcct == nullptr)
        return;
    const CAcctItem& acct = *pAcct;
    const PassRules rules = ReadRules(host);

    CQuoteRqstMsg request;
    request.Level = 1;
    request.SourceThreadId = host.MainFrameId();
    const CQuoteInfo* lastQuote = nullptr;
    // The lighter pass does not use these sums, so they are cleared only here.
    if (full) {
        unpriced_ = 0;
        gainSum_ = positionsLong_ = positionsShort_ = 0.0;
        futuresRoots_.clear();
    }

    for (CPositionItemEx* pp : Positions) {
        CPositionItemEx& p = *pp;
        // 2. The position's quote, rate and reference records.
        const Lookups lk = LookUp(cache, host, p, request);
        // Ends as the quote of the last position in the list; if that one has none, no hedge is
        // sent.
        lastQuote = lk.quote;
        if (!full) {
            // Nothing is priced or stamped here, and groups has no effect on this path.
            AccumulatePosition(cache, p, lk.futuresInfo, lk.quote, lk.rate);
            continue;
        }
        // 3 to 8. The position priced, its share added to the totals. A record that weighed it
        // over the old values must walk its positions when it weighs them next.
        if (p.Weights.base && p.Weights.base != weightBase_)
            p.Weights.base->taken = true;
        tvl::cache::PositionShare& share = p.Share.value;
        PricePosition(p, lk, rules, acct, share);
        AddShare(share, 1);
        // Owner and pass together prove later that this share is in this record's current sums.
        share.owner = this;
        share.pass = pass_;
        // 9. The per-symbol totals over all accounts.
        if (groups) {
            // The symbol's record is looked up once and kept while the map keeps its generation.
            auto& ref = p.Watch.value;
            if (!ref.Valid(cache.m_mapWatchItemInfo)) {
                // Symbol ABC of class E gets the key "ABC-E", so equal symbols of different
                // classes stay apart.
                const std::string key = p.Sym + "-" + p.Instrument;
                auto& made = cache.m_mapWatchItemInfo[key];
                if (!made)
                    made = std::make_unique<CItemInfo>();
                ref.Keep(cache.m_mapWatchItemInfo, made.get());
            }
            CItemInfo* slot = ref.value;
            // Nothing here empties the symbol records or the absolute total, so both must be reset
            // before a pass with groups or positions count twice.
            slot->Positions.push_back(&p);
            slot->AccumulatePosition(cache, p, lk.futuresInfo, lk.quote, lk.rate);
            cache.m_dTotalAbsValue += std::fabs(p.MarketValue);
        }
    }
    // 10. Missing quotes and exchange rates are asked for once per pass.
    if (!request.SymList.empty())
        host.RequestQuote(request);
    if (full) {
        // Only now are the sums complete; fullPass_ and counted_ then allow single-position
        // updates.
        FinishFullPass(cache, host, acct, nullptr);
        fullPass_ = true;
        counted_ = Positions.size();
    }
    Hedge(cache, host, lastQuote, oldDelta, forceHedge);
}

void CItemInfo::RecalculatePosition(CBaseCache& cache, tvl::cache::ICacheHost& host, CPositionItemEx& p) {
    tvl::cache::PositionShare& share = p.Share.value;
    // False for a position that is new to the list or was last priced by another record.
    const bool counted = share.owner == this && share.pass == pass_;
    // The sums hold the share of every listed position (from the last full pass, or replaced since);
    // a list with positions outside the sums, or without this one, is summed again.
    const bool listed = !Positions.empty() && (Find(p.Sym, p.Instrument) == &p);
    // With 5 shares in the sums, a counted position needs a list of 5 and a new one a list of 6.
    // Other sizes mean that positions came or went unseen, so everything is summed again.
    if (pAcct == nullptr || !fullPass_ || Positions.size() != counted_ + (counted ? 0 : 1) || !listed) {
        Recalculate(cache, host, true, false, false);
        return;
    }
    // Taken before the old share leaves the sums, or the hedge would compare with a half-updated
    // delta.
    const double oldDelta = DeltaExposure;
    const CAcctItem& acct = *pAcct;
    const PassRules rules = ReadRules(host);
    CQuoteRqstMsg request;
    request.Level = 1;
    request.SourceThreadId = host.MainFrameId();
    // Must happen before PricePosition, which overwrites the share with the new values.
    if (counted)
        AddShare(share, -1);
    else
        ++counted_;
    const Lookups lk = LookUp(cache, host, p, request);
    PricePosition(p, lk, rules, acct, share);
    AddShare(share, 1);
    share.owner = this;
    share.pass = pass_;
    if (!request.SymList.empty())
        host.RequestQuote(request);
    FinishFullPass(cache, host, acct, &p);
    // The hedge looks at the quote of the list's last position, as a full pass does.
    const CQuoteInfo* lastQuote = &p == Positions.back() ? lk.quote : nullptr;
    // Only the hedge needs this quote, so the extra look-up is skipped when the group does not
    // hedge; the request it fills is dropped.
    if (lastQuote == nullptr && AutoHedge) {
        CQuoteRqstMsg unused;
        lastQuote = LookUp(cache, host, *Positions.back(), unused).quote;
    }
    Hedge(cache, host, lastQuote, oldDelta, false);
}

CItemInfo::PassRules CItemInfo::ReadRules(const tvl::cache::ICacheHost& host) {
    PassRules r;
    r.unrealPrice = SettingInt(host, "General", "UnrealPrice", 2);
    // The default follows the setting above: 2 gives 1, the mid rule, while 1 gives 0, the closing
    // side.
    r.unrealOpt = SettingInt(host, "General", "UnrealOpt", r.unrealPrice - 1);
    r.unrealNoQuote = SettingInt(host, "General", "UnrealNoQuote", 0) != 0;
    r.oppDailyPnl = SettingInt(host, "General", "OppDailyPnl", 0);
    return r;
}
