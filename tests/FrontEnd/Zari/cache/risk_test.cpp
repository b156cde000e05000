// The account risk rules over an account record's totals, the account helpers they rest on and
// the ratios over the equity.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

// SetUp makes every general condition of the rules true, so a test switches on one rule by its
// flag bit and then breaks one condition at a time. The cache works on the host, so host is
// declared first and outlives it; info points at acct in the same way.
class CacheRisk : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};
    CAcctItem acct;
    CItemInfo info;

    void SetUp() override {
        acct.Acct = "ACC1";
        acct.NetLiq = 10000;
        info.pAcct = &acct;
        info.AllPriced = true;
        cache.m_bPositionsComplete = true;
    }
};

} // namespace

TEST_F(CacheRisk, AccountHelpers) {
    CAcctItem a;
    a.NetLiq = 1;
    a.Equity = 2;
    a.MaintExcess = 3;
    EXPECT_EQ(tvl::cache::AcctEquity(a), 1);
    a.Flags3 = 0x20000000;
    EXPECT_EQ(tvl::cache::AcctEquity(a), 2);
    // Both bits are set now, and 0x8000000 takes precedence over 0x20000000: the result is
    // MaintExcess, not Equity.
    a.Flags3 |= 0x8000000;
    EXPECT_EQ(tvl::cache::AcctEquity(a), 3);

    a = CAcctItem();
    a.MaxLoss = 500;
    a.MaxLossLite = 300;
    a.MaxLossPct = 5;
    a.MaxLossPctLite = 7;
    EXPECT_EQ(tvl::cache::AcctMaxLoss(a), 500);
    // Bit 0x400 selects the percentage for the normal limits. The assignment of 1 << 14 below
    // clears it, and the lite limits use their own bit.
    a.Flags3 = 0x400;
    EXPECT_TRUE(tvl::cache::AcctMaxLossIsPct(a));
    EXPECT_EQ(tvl::cache::AcctMaxLoss(a), 5);
    a.Flags3 = 1 << 14;  // lite: the smaller limit, the percentage by bit 0x2000
    EXPECT_FALSE(tvl::cache::AcctMaxLossIsPct(a));
    EXPECT_EQ(tvl::cache::AcctMaxLoss(a), 300);
    a.Flags3 |= 0x2000;
    EXPECT_EQ(tvl::cache::AcctMaxLoss(a), 5);
    // The lite bit is still set, so the smaller of each pair counts: 50 of 100 and 50 by day, 10
    // of 10 and 20 by night.
    a.DayBuyPower = 100;
    a.DayBuyPowerLite = 50;
    a.NightBuyPower = 10;
    a.NightBuyPowerLite = 20;
    EXPECT_EQ(tvl::cache::AcctDayBuyPower(a), 50);
    EXPECT_EQ(tvl::cache::AcctNightBuyPower(a), 10);
}

TEST_F(CacheRisk, MaxLossFiresOnceAndOnlyWhenEverythingIsKnown) {
    // Bit 18 of Flags switches the maximum loss rule on.
    acct.Flags = 1 << 18;
    acct.MaxLoss = 1000;
    acct.MaxLossAction = 'C';
    info.Realised = -1000;  // not below the limit
    info.CheckMaxLoss(cache, host);
    EXPECT_TRUE(host.riskActions.empty());
    info.Realised = -1000.5;
    // The loss is over the limit from here on, and one condition at a time is missing: prices,
    // positions, then quotes. A skipped check must leave the rule armed, or the later call could
    // not fire.
    info.AllPriced = false;
    info.CheckMaxLoss(cache, host);
    info.AllPriced = true;
    cache.m_bPositionsComplete = false;
    info.CheckMaxLoss(cache, host);
    cache.m_bPositionsComplete = true;
    host.quotesOn = false;
    info.CheckMaxLoss(cache, host);
    EXPECT_TRUE(host.riskActions.empty());
    host.quotesOn = true;
    info.CheckMaxLoss(cache, host);
    info.CheckMaxLoss(cache, host);  // a second breach in the same record does nothing
    EXPECT_EQ(host.riskActions, (std::vector<std::string>{"ACC1 0"}));
    // Firing disarms the rule, which is why the second call above added no action.
    EXPECT_FALSE(info.MaxLossArmed);
}

TEST_F(CacheRisk, MaxLossMeasuresTotalProfitOrAPercentOfTheBase) {
    // Bit 19 makes the rule measure TotalProfit in place of Realised, so the -9999 below has no
    // effect. With 5% of 10000 the limit is 500: -499 passes and -501 fires.
    acct.Flags = (1 << 18) | (1 << 19);
    acct.Flags3 = 0x400;
    acct.MaxLossPct = 5;  // 5% of 10000
    acct.MaxLossAction = 'D';
    info.Realised = -9999;
    info.TotalProfit = -499;
    info.CheckMaxLoss(cache, host);
    EXPECT_TRUE(host.riskActions.empty());
    info.TotalProfit = -501;
    info.CheckMaxLoss(cache, host);
    EXPECT_EQ(host.riskActions.size(), 1u);
}

// The loss of 100 is far over the limit of 10 in each case, so the outcome depends on the pair of
// account status and action alone. 'C', for example, fires from status 0 but not from 1 or 2.
TEST_F(CacheRisk, ActionsThatChangeNothingAreNotTaken) {
    acct.Flags = 1 << 18;
    acct.MaxLoss = 10;
    info.Realised = -100;
    const struct {
        int status;
        char action;
        bool fires;
    } cases[] = {{1, 'C', false}, {0, 'N', false}, {2, 'C', false}, {0, 'C', true},
                 {2, 'D', true},  {0, 'X', false}, {2, 'X', true}};
    for (const auto& c : cases) {
        host.riskActions.clear();
        // An earlier case that fired has disarmed the rule, so it is armed again for each pair.
        info.MaxLossArmed = true;
        acct.AcctStatus = c.status;
        acct.MaxLossAction = c.action;
        info.CheckMaxLoss(cache, host);
        EXPECT_EQ(host.riskActions.size(), c.fires ? 1u : 0u) << c.status << c.action;
    }
}

TEST_F(CacheRisk, MinimumBalanceCountsOpenProfitOnlyWhenAsked) {
    // Bit 23 switches the minimum balance rule on. Without bit 24 open profit is taken off first:
    // 5200 - 300 = 4900, below 5000.
    acct.Flags = 1 << 23;
    acct.MinBal = 5000;
    acct.MinBalAction = 'C';
    info.Equity = 5200;
    info.OpenProfit = 300;  // 5200 - 300 is below the minimum
    info.CheckMinBalance(cache, host);
    EXPECT_EQ(host.riskActions, (std::vector<std::string>{"ACC1 1"}));
    EXPECT_FALSE(info.BelowMinBalance);  // the mark compares the equity itself
    host.riskActions.clear();
    info.MinBalArmed = true;
    // With bit 24 the open profit counts, so 5200 is compared whole and stays above 5000.
    acct.Flags |= 1 << 24;
    info.CheckMinBalance(cache, host);
    EXPECT_TRUE(host.riskActions.empty());
    info.Equity = 4000;
    info.AllPriced = false;  // the mark is set even when the rule cannot act
    info.CheckMinBalance(cache, host);
    EXPECT_TRUE(info.BelowMinBalance);
    // With the rule switched off the mark is cleared, although the equity is still 4000.
    acct.Flags = 0;
    info.CheckMinBalance(cache, host);
    EXPECT_FALSE(info.BelowMinBalance);
}

TEST_F(CacheRisk, DrawdownFromTheDaysPeakKeptInTheLocalRecord) {
    // Bit 19 of Flags2 switches the drawdown rule on; bit 20, used for the second account below,
    // makes it follow TotalProfit instead of Realised.
    acct.Flags2 = 1 << 19;
    acct.LmpThreshold = 100;
    acct.LmpPercent = 50;
    acct.LmpAction = 'D';
    info.Realised = 400;
    // The first check stores 400 as the peak, and later drops are measured from it. At 200 the
    // drop equals the 50% allowed and passes; at 199 it is 50.25% and fires.
    info.CheckDrawdown(cache, host);
    EXPECT_EQ(cache.GetLocalAcctInfo("ACC1").MaxReal, 400);
    EXPECT_EQ(info.PeakProfit, 400);
    info.Realised = 200;  // a drop of exactly 50%
    info.CheckDrawdown(cache, host);
    EXPECT_TRUE(host.riskActions.empty());
    info.Realised = 199;
    info.CheckDrawdown(cache, host);
    EXPECT_EQ(host.riskActions, (std::vector<std::string>{"ACC1 2"}));
    // The stored peak rises with the profit but does not fall with it.
    EXPECT_EQ(cache.GetLocalAcctInfo("ACC1").MaxReal, 400);

    CAcctItem other;  // a peak at or below the threshold never counts
    other.Acct = "ACC2";
    other.Flags2 = (1 << 19) | (1 << 20);
    other.LmpThreshold = 100;
    other.LmpAction = 'D';
    CItemInfo small;
    small.pAcct = &other;
    small.AllPriced = true;
    small.TotalProfit = 100;
    small.CheckDrawdown(cache, host);
    small.TotalProfit = -500;
    small.CheckDrawdown(cache, host);
    // The one action is still that of ACC1. The second peak of 100 only equals the threshold, so
    // even the fall to -500 is ignored.
    EXPECT_EQ(host.riskActions.size(), 1u);
    EXPECT_EQ(small.PeakProfit, 100);
}

TEST_F(CacheRisk, BuyingPowerUsedUpCancelsPositionAddingOrders) {
    // Both bits are needed here as set: bit 30 of Flags and bit 8 of Flags3 put the buying power
    // check in force.
    acct.Flags = 1 << 30;
    acct.Flags3 = 1 << 8;
    COrderUpdateMsg u;
    u.Instrument = 'E';
    u.RecordId = 1;
    u.Status = 13;
    u.LvsQty = 100;
    u.Side = 'B';
    u.Sym = "IBM";
    u.Acct = "ACC1";
    // The open buy of 100 has to be in the cache first, because the check finds the orders to
    // cancel there.
    cache.UpdateOrder(u, 'E');
    info.DayBuyPower = 1000;
    info.NightBuyPower = 10;
    // The period picks the limit: 500 of margin fits the day's 1000 but exceeds the night's 10, so
    // order 1 is cancelled once the day period is off.
    info.MarginUsed = 500;
    info.CheckBuyingPower(cache, host);
    EXPECT_TRUE(host.cancels.empty());
    host.dayPeriod = false;
    info.CheckBuyingPower(cache, host);
    EXPECT_EQ(host.cancels, (std::vector<int>{1}));
}

TEST_F(CacheRisk, RatiosOverTheEquityAndNoneAtZero) {
    CPositionItemEx p;
    // A position's weight uses the size of its cost without the sign: 2500 / 10000 = 0.25. Its
    // delta weight is 500 / 10000 = 0.05.
    p.CostValue = -2500;
    p.DeltaDollars = 500;
    info.Positions.push_back(&p);
    info.GrossValue = 20000;
    info.DeltaDollars = 5000;
    info.Equity = 10000;
    info.ComputeRatios();
    EXPECT_DOUBLE_EQ(info.Leverage, 2);
    EXPECT_DOUBLE_EQ(info.DeltaLeverage, 0.5);
    EXPECT_DOUBLE_EQ(p.Weights.Weight(), 0.25);
    EXPECT_DOUBLE_EQ(p.Weights.DeltaWeight(), 0.05);
    // With zero equity nothing is divided, and Leverage keeps its last value of 2.
    info.Equity = 0;
    info.GrossValue = 1;
    info.ComputeRatios();
    EXPECT_DOUBLE_EQ(info.Leverage, 2);
    // The list holds a plain pointer to the local p, which is destroyed before the fixture's info,
    // so it is emptied here.
    info.Positions.clear();
}
