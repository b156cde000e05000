// The totals of a position group: each position priced with its live quote and converted into the
// account's currency, summed into account totals, buying power, the risk rules and the delta hedge.
#include <algorithm>
#include <cmath>
#include <map>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/ItemInfo.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Numbers.h"

namespace {

int SettingInt(const tvl::cache::ICacheHost& host, const char* section, const char* key, int def) {
    return tvl::Atoi(host.GetGlobalSetting(section, key, std::to_string(def)));
}

bool IsOptionOrForex(char cls) { return cls == 'O' || cls == 'X'; }

// The mid rule: the mid when bid and ask are both positive, else the bid for a long position and
// the ask for a flat or short one.
double MidRule(const CQuoteInfo& q, int position) {
    if (q.BidPrice > 0 && q.AskPrice > 0)
        return q.Mid > 0 ? q.Mid : (q.BidPrice + q.AskPrice) / 2.0;
    return position >= 1 ? q.BidPrice : q.AskPrice;
}

double SideRule(const CQuoteInfo& q, int position) { return position >= 1 ? q.BidPrice : q.AskPrice; }

} // namespace

void CItemInfo::ResetTotals() {
    TotalMarketValue = 0.0;
    DeltaExposure = GammaExposure = ThetaExposure = 0.0;
    SharesBot = SharesSld = SharesTraded = SharesSldLong = SharesSldShort = 0;
    GrossShares = NetShares = 0;
    TicketsBot = TicketsSld = TicketsSldLong = TicketsSldShort = 0;
    OpeningShares = LongShares = ShortShares = 0;
    DollarsBot = DollarsSld = DollarsSldLong = DollarsSldShort = 0.0;
    Realised = OpenProfit = TotalProfit = 0.0;
    LongValue = ShortValue = GrossValue = NetValue = 0.0;
    GainPerShare = PricePerShare = Equity = 0.0;
    MarginUsed = MarginRatio = PeakMargin = 0.0;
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
}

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

void CItemInfo::AccumulatePosition(CBaseCache& cache, const CPositionItemEx& p, const CSymItem* futuresInfo,
                                   const CQuoteInfo* quote, double rate) {
    (void)quote;
    CAcctItem* acct = cache.IsKnownAccount(p.Acct);
    if (acct == nullptr)
        return;
    SharesBot += p.SharesBot;
    SharesSld += p.SharesSld;
    SharesTraded += p.SharesBot + p.SharesSld;
    SharesSldLong += p.SharesSldLong;
    SharesSldShort += p.SharesSldShort;
    const int oldGross = GrossShares;
    GrossShares += std::abs(p.Position);
    NetShares += p.Position;
    TicketsBot += p.TicketsBot;
    TicketsSld += p.TicketsSld;
    TicketsSldLong += p.TicketsSldLong;
    TicketsSldShort += p.TicketsSldShort;
    OpeningShares += std::abs(p.OpeningPosition);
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
    if (p.PositionCost != 0) {
        if (p.Position >= 1)
            LongShares += p.Position;
        else
            ShortShares -= p.Position;
        double value = 0.0;
        bool valued = false;
        if (p.Instrument == 'E') {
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
    if (GrossShares > 0)
        GainPerShare = (GainPerShare * oldGross + std::abs(p.Position) * p.GainPerShare) / GrossShares;
    DeriveTotals(*acct);
}

void CItemInfo::Recalculate(CBaseCache& cache, tvl::cache::ICacheHost& host, bool full, bool groups,
                            bool forceHedge) {
    // 1. Start again from zero; only the totals go.
    const double oldDelta = DeltaExposure;
    AllPriced = true;
    ResetTotals();
    if (pAcct == nullptr)
        return;
    const CAcctItem& acct = *pAcct;

    const int unrealPrice = SettingInt(host, "General", "UnrealPrice", 2);
    const int unrealOpt = SettingInt(host, "General", "UnrealOpt", unrealPrice - 1);
    const bool unrealNoQuote = SettingInt(host, "General", "UnrealNoQuote", 0) != 0;
    const int oppDailyPnl = SettingInt(host, "General", "OppDailyPnl", 0);

    CQuoteRqstMsg request;
    request.Level = 1;
    request.SourceThreadId = host.MainFrameId();
    std::map<std::string, std::pair<int, double>> futuresRoots;  // root → position, margin × rate
    double gainSum = 0.0;
    const CQuoteInfo* lastQuote = nullptr;

    for (CPositionItemEx* pp : Positions) {
        CPositionItemEx& p = *pp;
        // 2. The position's quote, rate and reference records.
        CQuoteInfo* quote = nullptr;
        if (auto* slot = cache.m_mapQuotes.Find(cache.GetCacheSymbol(p.Sym, p.Instrument)))
            quote = slot->get();
        lastQuote = quote;
        const double rate = cache.ConversionRate(p.Sym, p.Instrument, cache.IsKnownAccount(p.Acct), quote, &request);
        const CSymItem* futuresInfo = nullptr;
        const CQuoteInfo* underQuote = nullptr;
        std::string root;
        if (p.Instrument == 'F') {
            if (host.GetFuturesRoot(p.Sym, root))
                if (auto* slot = cache.m_mapFutureSymItems.Find(root))
                    futuresInfo = slot->get();
        } else if (p.Instrument == 'O') {
            if (quote != nullptr && !quote->Underlying().empty())
                if (auto* slot = cache.m_mapQuotes.Find(cache.GetCacheSymbol(quote->Underlying(), 'E')))
                    underQuote = slot->get();
        } else {
            underQuote = quote;
        }
        if (!full) {
            AccumulatePosition(cache, p, futuresInfo, quote, rate);
            continue;
        }

        // 3. Derived values from zero; the counts join the totals.
        p.RestoreServerValues();
        p.ComputeRunningValues();
        p.OpenProfit = p.OpenProfitOwn = p.CostValue = p.DayCostValue = p.MarginUsed = p.MarginOwn = 0.0;
        p.MarketValue = p.GainPerShare = p.ChangePerShare = p.DayProfit = 0.0;
        p.BuyGain = p.SellGain = p.PercentChange = 0.0;
        p.DeltaExposure = p.GammaExposure = p.ThetaExposure = p.DeltaDollars = p.PositionValue = 0.0;
        SharesBot += p.SharesBot;
        SharesSld += p.SharesSld;
        SharesTraded += p.SharesBot + p.SharesSld;
        SharesSldLong += p.SharesSldLong;
        SharesSldShort += p.SharesSldShort;
        GrossShares += std::abs(p.Position);
        NetShares += p.Position;
        TicketsBot += p.TicketsBot;
        TicketsSld += p.TicketsSld;
        TicketsSldLong += p.TicketsSldLong;
        TicketsSldShort += p.TicketsSldShort;
        OpeningShares += std::abs(p.OpeningPosition);

        // 4. Amounts into the account's currency (and per contract for futures and options).
        const double multiplier =
            (quote != nullptr && quote->ContractMultiplier > 0) ? quote->ContractMultiplier : 1.0;
        const bool perContract = quote != nullptr && (p.Instrument == 'F' || p.Instrument == 'O');
        const double amountFactor = rate * (perContract ? multiplier : 1.0);
        double* amounts[9] = {&p.Real,           &p.DollarsBot,      &p.DollarsSld, &p.DollarsSldLong,
                              &p.DollarsSldShort, &p.PositionCost,    &p.DayPositionCost,
                              &p.MarginReq,       &p.MarginRelease};
        for (double* a : amounts)
            *a *= amountFactor;
        if (quote != nullptr && p.ClosePrice <= 0 && quote->ClosePrice >= 0)
            p.ClosePrice = quote->ClosePrice;
        p.ComputeRunningValues();
        p.RealOwn = p.Real / rate;
        Realised += p.Real;
        DollarsBot += p.DollarsBot;
        DollarsSld += p.DollarsSld;
        DollarsSldLong += p.DollarsSldLong;
        DollarsSldShort += p.DollarsSldShort;
        MarginRelease += p.MarginRelease;

        const double last = quote != nullptr ? quote->LastPrice : 0.0;
        const double mult = quote != nullptr ? multiplier : 1.0;
        // 5. An open position: price, open profit, values, margin, market value, gains.
        if (p.PositionCost != 0) {
            if (p.Position >= 1)
                LongShares += p.Position;
            else
                ShortShares -= p.Position;
            double price = 0.0;
            if (IsOptionOrForex(p.Instrument)) {
                if (quote != nullptr)
                    price = unrealOpt == 1 ? MidRule(*quote, p.Position) : SideRule(*quote, p.Position);
            } else if (unrealPrice == 2 && last > 0) {
                price = last;
            } else {
                price = quote != nullptr ? SideRule(*quote, p.Position) : 0.0;
                if (price <= 0)
                    price = p.ClosePrice > 0 ? p.ClosePrice : 0.0;
            }
            const double priceFactor = mult * price * rate;
            if (quote == nullptr || !quote->HasData() || (priceFactor <= 0 && p.Instrument != 'O'))
                AllPriced = false;
            if (priceFactor > 0 || p.Instrument == 'O' || unrealNoQuote)
                p.OpenProfit = p.Position * priceFactor + p.PositionCost;
            p.OpenProfitOwn = p.OpenProfit / rate;

            const auto addValue = [&](double value) {
                if (p.Position >= 1)
                    LongValue += value;
                else
                    ShortValue -= value;
            };
            if (p.Instrument == 'E') {
                p.CostValue = -p.PositionCost;
                p.DayCostValue = p.CostValue - p.OpeningPosition * p.ClosePrice * rate;
                addValue(p.CostValue);
                if (acct.Flags & (1 << 30))
                    p.MarginUsed = std::fabs(p.DayPositionCost);
                else if (acct.Flags & (1 << 14))
                    p.MarginUsed = p.MarginReq;
            } else if (p.Instrument == 'F') {
                if (futuresInfo != nullptr) {
                    p.CostValue = p.Position * futuresInfo->Margin * rate;
                    p.DayCostValue = p.DayNet * futuresInfo->Margin * rate;
                    if (acct.Flags & (1 << 14))
                        p.MarginUsed = std::fabs(p.CostValue);
                    auto& slot = futuresRoots[root];
                    slot.first += p.Position;
                    slot.second = futuresInfo->Margin * rate;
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
            if (IsOptionOrForex(p.Instrument))
                marketPrice = quote != nullptr ? MidRule(*quote, p.Position) : 0.0;
            else
                marketPrice = last > 0 ? last : (p.ClosePrice > 0 ? p.ClosePrice : 0.0);
            p.MarketValue = p.Position * marketPrice * rate * mult;

            const double ref = last > 0 ? last : p.ClosePrice;
            if (p.Position >= 1) {
                p.GainPerShare = ref - p.AvgCost;
                p.ChangePerShare = quote != nullptr ? ref - quote->HighPrice : 0.0;
            } else if (p.Position < 0) {
                p.GainPerShare = p.AvgCost - ref;
                p.ChangePerShare = quote != nullptr ? quote->LowPrice - ref : 0.0;
            }
            gainSum += std::abs(p.Position) * p.GainPerShare;
        }

        // 6. Gains against the VWAP, greeks and the day profit.
        if (quote != nullptr) {
            if (p.SharesBot > 0)
                p.BuyGain = quote->Vwap - p.AvgBuy;
            if (p.SharesSld > 0)
                p.SellGain = p.AvgSell - quote->Vwap;
            if (p.Instrument == 'E' || p.Instrument == 'O') {
                p.PositionValue = p.Position * mult * rate;
                p.DeltaExposure = quote->Delta * p.PositionValue;
                p.GammaExposure = quote->Gamma * p.PositionValue;
                p.ThetaExposure = quote->Theta * p.PositionValue;
                p.DeltaDollars = underQuote != nullptr ? p.DeltaExposure * underQuote->LastPrice : 0.0;
            }
            double current = 0.0, reference = 0.0;
            if (p.Instrument == 'O') {
                current = MidRule(*quote, p.Position);
                reference = oppDailyPnl == 1 ? p.ClosePrice : quote->ClosePrice;
            } else if (p.Instrument == 'X') {
                current = MidRule(*quote, p.Position);
                reference = quote->ClosePrice;
            } else {
                current = last;
                reference = quote->ClosePrice;
            }
            if ((current > 0 || p.Instrument == 'O') && reference > 0)
                p.DayProfit = p.Position * mult * current * rate - p.OpeningPosition * mult * reference * rate -
                              p.DollarsBot + p.DollarsSld;
        }
        // 7. Percent change against the average cost.
        if (p.AvgCost > 0)
            p.PercentChange = ((last > 0 ? last : p.ClosePrice) - p.AvgCost) / p.AvgCost * 100.0;
        // 8. The position's totals, then the account's.
        p.TotalProfitOwn = p.OpenProfitOwn + p.RealOwn;
        p.TotalProfit = p.Real + p.OpenProfit;
        p.NetProfitOwn = p.TotalProfitOwn + p.Fees;
        p.NetTotalProfit = p.TotalProfit + p.Fees;
        OpenProfit += p.OpenProfit;
        RealOwn += p.RealOwn;
        OpenProfitOwn += p.OpenProfitOwn;
        MarginUsed += p.MarginUsed;
        MarginOwn += p.MarginOwn;
        DayProfit += p.DayProfit;
        DeltaExposure += p.DeltaExposure;
        GammaExposure += p.GammaExposure;
        ThetaExposure += p.ThetaExposure;
        DeltaDollars += p.DeltaDollars;
        PositionValue += p.PositionValue;
        TotalMarketValue += p.MarketValue;
        // 9. The per-symbol totals over all accounts.
        if (groups) {
            const std::string key = p.Sym + "-" + p.Instrument;
            auto& slot = cache.m_mapWatchItemInfo[key];
            if (!slot)
                slot = std::make_unique<CItemInfo>();
            slot->Positions.push_back(&p);
            slot->AccumulatePosition(cache, p, futuresInfo, quote, rate);
            cache.m_dTotalAbsValue += std::fabs(p.MarketValue);
        }
    }
    // 10. Missing quotes and exchange rates are asked for once per pass.
    if (!request.SymList.empty())
        host.RequestQuote(request);
    if (full) {
        // 11. Account totals.
        if (acct.Instrument == 'F')
            for (const auto& [r, v] : futuresRoots) {
                if (v.first >= 1)
                    LongValue += v.first * v.second;
                else
                    ShortValue -= v.first * v.second;
            }
        TotalOwn = RealOwn + OpenProfitOwn;
        GainPerShare = GrossShares > 0 ? gainSum / GrossShares : 0.0;
        DeriveTotals(acct);
        SeqNo = acct.SeqNo;
        // 12. The day's peak margin.
        CLocalAcctInfo& local = cache.GetLocalAcctInfo(acct.Acct);
        local.MaxMargin = std::max(local.MaxMargin, MarginUsed);
        PeakMargin = local.MaxMargin;
        MarginRatio = 0.0;
        // 13, 14. Buying power.
        double profit = ((acct.Flags & (1 << 16)) ? Realised : 0.0) + ((acct.Flags & (1 << 17)) ? OpenProfit : 0.0);
        bool hasBp = false;
        double bp = 0.0;
        if (acct.Instrument == 'E') {
            if (acct.Flags & (1 << 30)) {
                DayBuyPower = tvl::cache::AcctDayBuyPower(acct) + (acct.DayMulti > 0 ? acct.DayMulti : 1) * profit;
                NightBuyPower =
                    tvl::cache::AcctNightBuyPower(acct) + (acct.NightMulti > 0 ? acct.NightMulti : 1) * profit;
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
            if (bp <= MarginUsed)
                MarginRatio = 1.0;
            else if (bp != 0)
                MarginRatio = MarginUsed / bp;
        }
        // 15. Ratios and the rules.
        ComputeRatios();
        CheckMaxLoss(cache, host);
        CheckMinBalance(cache, host);
        CheckDrawdown(cache, host);
    }
    // 16. The automatic delta hedge of an underlying group.
    if ((host.FeatureWord(0) & (1u << 23)) && AutoHedge && !HedgeInProgress && lastQuote != nullptr &&
        acct.Instrument == 'E' && (forceHedge || std::fabs(DeltaExposure - oldDelta) > 1.0)) {
        HedgeInProgress = true;
        cache.SendHedgeOrder(*this, *lastQuote);
        HedgeInProgress = false;
    }
}
