// The account risk rules over an account record's totals — maximum loss, minimum balance, loss
// from the day's peak profit, buying power used up — and the ratios over the equity.
#include <algorithm>
#include <cmath>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/ItemInfo.h"

namespace tvl::cache {

// The first flag found decides: 0x8000000 outranks 0x20000000 when both are set, and net
// liquidation serves when neither is.
double AcctEquity(const CAcctItem& a) {
    if (a.Flags3 & 0x8000000)
        return a.MaintExcess;
    if (a.Flags3 & 0x20000000)
        return a.Equity;
    return a.NetLiq;
}

bool IsAcctLiteMode(const CAcctItem& a) { return (a.Flags3 & (1 << 14)) != 0; }

// Must choose the same flag as AcctMaxLoss for each mode, or a percentage would be compared with
// an amount.
bool AcctMaxLossIsPct(const CAcctItem& a) { return (a.Flags3 & (IsAcctLiteMode(a) ? 0x2000 : 0x400)) != 0; }

// In lite mode the tighter limit holds: 500 and 800 give 500.
double AcctMaxLoss(const CAcctItem& a) {
    if (!IsAcctLiteMode(a))
        return (a.Flags3 & 0x400) ? a.MaxLossPct : a.MaxLoss;
    return (a.Flags3 & 0x2000) ? std::min(a.MaxLossPctLite, a.MaxLossPct) : std::min(a.MaxLossLite, a.MaxLoss);
}

double AcctDayBuyPower(const CAcctItem& a) {
    return IsAcctLiteMode(a) ? std::min(a.DayBuyPower, a.DayBuyPowerLite) : a.DayBuyPower;
}

double AcctNightBuyPower(const CAcctItem& a) {
    return IsAcctLiteMode(a) ? std::min(a.NightBuyPower, a.NightBuyPowerLite) : a.NightBuyPower;
}

} // namespace tvl::cache

namespace {

// The account status an action letter asks for: 'C' 2, 'D' 1, others 0.
int ActionStatus(char action) { return action == 'C' ? 2 : action == 'D' ? 1 : 0; }

// Nothing is done for an account in status 1, for action 'N', or when the status is already the
// one asked for: 'C' on status 2 does not apply.
bool ActionApplies(const CAcctItem& a, char action) {
    return a.AcctStatus != 1 && action != 'N' && ActionStatus(action) != a.AcctStatus;
}

} // namespace

void CItemInfo::ComputeRatios() {
    // Guards the divisions below; with equity near zero both leverages keep their last values.
    if (std::fabs(Equity) <= 1e-10) {
        // The weights keep the equity they were taken over; the next weighing walks again.
        weightBase_.reset();
        return;
    }
    Leverage = GrossValue / Equity;
    DeltaLeverage = DeltaDollars / Equity;
    // A new base: a position that left the list keeps the weights it had.
    weightBase_ = std::make_shared<tvl::cache::WeightBase>();
    // Set before the loop, because Weigh hands this base to each position.
    weightBase_->equity = Equity;
    for (CPositionItemEx* p : Positions)
        Weigh(*p);
}

// Stores absolute amounts, so short positions weigh like long ones, and reaches the equity through
// the shared base instead of dividing here.
void CItemInfo::Weigh(CPositionItemEx& p) {
    tvl::cache::PositionWeights& w = p.Weights;
    // Marks the base being replaced while the position still points to it; the assignment below
    // lets it go.
    if (w.base && w.base != weightBase_)
        w.base->taken = true;
    w.weight = std::fabs(p.CostValue);
    w.deltaWeight = std::fabs(p.DeltaDollars);
    w.base = weightBase_;
}

void CItemInfo::CheckMaxLoss(CBaseCache& cache, tvl::cache::ICacheHost& host) {
    if (pAcct == nullptr)
        return;
    const CAcctItem& a = *pAcct;
    // All prices and positions must be in, as a half-loaded account could show a loss it does not
    // have.
    if (!(a.Flags & (1 << 18)) || !host.QuotesOn() || !AllPriced || !cache.m_bPositionsComplete)
        return;
    double measure = (a.Flags & (1 << 19)) ? TotalProfit : Realised;
    const double base = tvl::cache::AcctEquity(a);
    // A loss of 1,500 on an equity of 50,000 becomes -3, which breaks a limit of 2 percent.
    if (tvl::cache::AcctMaxLossIsPct(a) && base > 0)
        measure = measure / base * 100.0;
    if (measure < -tvl::cache::AcctMaxLoss(a) && MaxLossArmed && ActionApplies(a, a.MaxLossAction)) {
        // Disarmed before the host is called, so a check running during that call cannot act
        // twice. The last argument names the rule: 0 here, 1 for the balance, 2 for the drawdown.
        MaxLossArmed = false;
        host.ApplyRiskAction(*this, a, 0);
    }
}

void CItemInfo::CheckMinBalance(CBaseCache& cache, tvl::cache::ICacheHost& host) {
    BelowMinBalance = false;
    if (pAcct == nullptr)
        return;
    const CAcctItem& a = *pAcct;
    if (!(a.Flags & (1 << 23)))
        return;
    if (host.QuotesOn() && AllPriced && cache.m_bPositionsComplete) {
        // Unless bit 24 is set, open profit does not count: equity 26,000 with 2,000 open gives
        // 24,000, which breaks a minimum of 25,000.
        const double value = Equity - ((a.Flags & (1 << 24)) ? 0.0 : OpenProfit);
        if (value < a.MinBal && MinBalArmed && ActionApplies(a, a.MinBalAction)) {
            MinBalArmed = false;
            host.ApplyRiskAction(*this, a, 1);
        }
    }
    // Uses the full equity, open profit included, and is set even while prices are missing.
    BelowMinBalance = a.MinBal > Equity;
}

void CItemInfo::CheckDrawdown(CBaseCache& cache, tvl::cache::ICacheHost& host) {
    if (pAcct == nullptr)
        return;
    const CAcctItem& a = *pAcct;
    if (!host.QuotesOn() || !AllPriced || !cache.m_bPositionsComplete)
        return;
    CLocalAcctInfo& local = cache.GetLocalAcctInfo(a.Acct);
    // Peaks are recorded in the cache's local record before the rule's own flag is tested, so they
    // also grow while the rule is off.
    local.MaxReal = std::max(local.MaxReal, Realised);
    local.MaxTotal = std::max(local.MaxTotal, TotalProfit);
    const bool onTotal = (a.Flags2 & (1 << 20)) != 0;
    const double peak = onTotal ? local.MaxTotal : local.MaxReal;
    PeakProfit = peak;
    // A positive peak is needed for the division below, and it must exceed the threshold.
    if (!(a.Flags2 & (1 << 19)) || peak <= 0 || peak <= a.LmpThreshold)
        return;
    const double current = onTotal ? TotalProfit : Realised;
    // A peak of 1,000 fallen to 700 is a drop of 30; a fall to -200 gives 120, so values above 100
    // are possible.
    const double drop = (peak - current) / peak * 100.0;
    if (drop > a.LmpPercent && DrawdownArmed && ActionApplies(a, a.LmpAction)) {
        DrawdownArmed = false;
        host.ApplyRiskAction(*this, a, 2);
    }
}

void CItemInfo::CheckBuyingPower(CBaseCache& cache, tvl::cache::ICacheHost& host) {
    if (pAcct == nullptr)
        return;
    const CAcctItem& a = *pAcct;
    if (a.Instrument != 'E' || !(a.Flags & (1 << 30)) || !(a.Flags3 & (1 << 8)))
        return;
    // This rule has no armed flag: it cancels on each check for as long as the margin used equals
    // or exceeds the period's buying power.
    const double bp = host.DayPeriod() ? DayBuyPower : NightBuyPower;
    if (bp <= MarginUsed)
        cache.CancelPositionAddingOrders("", a.Acct, 'E');
}
