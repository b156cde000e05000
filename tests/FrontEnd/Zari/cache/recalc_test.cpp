// Account totals computed from the positions and their live quotes: pricing, conversion, the
// per-symbol totals of the refresh, buying power, the rules acting once, and the full reset.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/account/AcctMsgs.h"
#include "msg/marketdata/symbol/SymItem.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

// Fixture for tests that put accounts and quotes straight into the cache's maps but send positions
// through UpdatePosition, so the totals under test come from the cache's own pass. Each test gets
// a fresh host and cache.
class CacheRecalc : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    // The cache is built from the host, so host has to stay declared above it: members are
    // constructed in declaration order and destroyed in reverse.
    CBaseCache cache{host};

    // NetLiq of 10000 is the base behind the equity figures in these tests: with an open profit of
    // 500, Equity becomes 10500. The map takes ownership and the returned reference is to the
    // stored item, so a test can still change the account after adding it.
    CAcctItem& Account(const std::string& acct, int flags = 0) {
        auto a = std::make_unique<CAcctItem>();
        a->Acct = acct;
        a->Flags = flags;
        a->NetLiq = 10000;
        return *cache.m_mapAccounts.Set(acct, std::move(a));
    }
    // Bid and ask sit half a point either side of last, so their middle equals last and a price
    // expectation holds whichever of the two is used. The key has to come from GetCacheSymbol with
    // the same class as the position, or the lookup would miss.
    CQuoteInfo& Quote(const std::string& sym, char cls, double last, double multiplier = 0) {
        auto q = std::make_unique<CQuoteInfo>();
        q->Sym = sym;
        q->Instrument = cls;
        q->LastPrice = last;
        q->BidPrice = last - 0.5;
        q->AskPrice = last + 0.5;
        q->ContractMultiplier = multiplier;
        return *cache.m_mapQuotes.Set(cache.GetCacheSymbol(sym, cls), std::move(q));
    }
    // Cost is negative for a purchase: -2500 becomes 2500 in DollarsBot. Only buys can be
    // expressed here; tests with sales, margin or overnight shares fill their own message.
    CPositionItemEx* Position(const std::string& acct, const std::string& sym, int bot, double cost,
                              char cls = 'E') {
        CPositionMsg m;
        m.Instrument = cls;
        m.Acct = acct;
        m.Sym = sym;
        m.SharesBot = bot;
        m.PositionCost = cost;
        m.DollarsBot = -cost;
        return cache.UpdatePosition(m);
    }
    // Find yields a pointer to the owning pointer, hence the two dereferences. The account must
    // already have totals, which here means that a position has arrived for it.
    CItemInfo& Info(const std::string& acct) { return **cache.m_mapItemInfo.Find(acct); }
};

} // namespace

// 100 shares at 30 are worth 3000 against a cost of 2500, so the profit is 500. LongValue,
// GrossValue and Leverage count the cost of 2500, not the market value.
TEST_F(CacheRecalc, PositionMessagePricesTheAccount) {
    Account("A1");
    Quote("IBM", 'E', 30);
    CPositionItemEx* p = Position("A1", "IBM", 100, -2500);
    CItemInfo& info = Info("A1");
    EXPECT_DOUBLE_EQ(p->OpenProfit, 500);
    EXPECT_DOUBLE_EQ(p->CostValue, 2500);
    EXPECT_DOUBLE_EQ(p->MarketValue, 3000);
    EXPECT_DOUBLE_EQ(info.OpenProfit, 500);
    EXPECT_DOUBLE_EQ(info.LongValue, 2500);
    EXPECT_DOUBLE_EQ(info.GrossValue, 2500);
    EXPECT_DOUBLE_EQ(info.TotalProfit, 500);
    EXPECT_DOUBLE_EQ(info.Equity, 10500);
    EXPECT_DOUBLE_EQ(info.Leverage, 2500.0 / 10500);
    EXPECT_EQ(info.NetShares, 100);
    EXPECT_EQ(info.LongShares, 100);
    EXPECT_TRUE(info.AllPriced);
    // A price move is picked up by the next pass, not by a stale value.
    (*cache.m_mapQuotes.Find(cache.GetCacheSymbol("IBM", 'E')))->LastPrice = 20;
    // The price was written directly into the quote record, so nothing has recalculated yet. This
    // pass gives 100 x 20 - 2500 = -500.
    info.Recalculate(cache, host, true, false, false);
    EXPECT_DOUBLE_EQ(info.OpenProfit, -500);
    // Repeated passes convert the server amounts once, not again each time.
    info.Recalculate(cache, host, true, false, false);
    EXPECT_DOUBLE_EQ(p->PositionCost, -2500);
}

// Without a quote the profit stays 0 and AllPriced is false, which tells an unpriced account from
// one that breaks even. With the setting at 1 the missing price counts as zero, so the whole cost
// shows as a loss: 0 - 2500.
TEST_F(CacheRecalc, NoQuoteLeavesThePositionUnpricedUnlessAsked) {
    Account("A1");
    Position("A1", "IBM", 100, -2500);
    EXPECT_DOUBLE_EQ(Info("A1").OpenProfit, 0);
    EXPECT_FALSE(Info("A1").AllPriced);
    host.settings["General/UnrealNoQuote"] = "1";
    Info("A1").Recalculate(cache, host, true, false, false);
    EXPECT_DOUBLE_EQ(Info("A1").OpenProfit, -2500);
}

// Two conversions of the server's amounts: the option's -300 times its multiplier of 100 gives
// -30000, and SHOP's -1000 USD at 1.25 gives -1250 CAD. The amount as received stays in
// ServerValues, so a later pass can start from it again.
TEST_F(CacheRecalc, ContractsCountTheirMultiplierAndForeignAmountsTheRate) {
    CAcctItem& a = Account("A1");
    Quote("IBMO", 'O', 2, 100);
    CPositionItemEx* opt = Position("A1", "IBMO", 2, -300, 'O');
    EXPECT_DOUBLE_EQ(opt->PositionCost, -30000);
    EXPECT_DOUBLE_EQ(opt->DollarsBot, 30000);
    EXPECT_DOUBLE_EQ(Info("A1").DollarsBot, 30000);

    a.BaseCurrency = "CAD";
    cache.m_mapSymCurrency.Set("SHOP", "USD");
    auto rate = std::make_unique<CQuoteInfo>();
    rate->Sym = "USD/CAD";
    // Mid is the only price set on the rate record, so the 1.25 has to be read from there. SHOP
    // itself gets no quote, which shows that conversion does not wait for the position to be
    // priced.
    rate->Mid = 1.25;
    cache.m_mapQuotes.Set("USD/CAD", std::move(rate));
    Position("A1", "SHOP", 10, -1000);
    EXPECT_DOUBLE_EQ(cache.FindPosition("SHOP", "A1", 'E')->PositionCost, -1250);
    EXPECT_DOUBLE_EQ(cache.FindPosition("SHOP", "A1", 'E')->ServerValues[5], -1000);
}

// Both accounts gain 500: 100 x 30 - 2500 and 50 x 30 - 1000. The absolute total is the market
// value of all 150 shares, 4500.
TEST_F(CacheRecalc, RefreshTotalsEveryAccountAndEachSymbolOverAccounts) {
    Account("A1");
    Account("A2");
    Quote("IBM", 'E', 30);
    Position("A1", "IBM", 100, -2500);
    Position("A2", "IBM", 50, -1000);
    cache.RefreshTick();
    // This reference is used again after the second refresh, so the refresh has to reset the entry
    // in place. Replacing it would leave the reference dangling.
    CItemInfo& watch = **cache.m_mapWatchItemInfo.Find("IBM-E");
    EXPECT_EQ(watch.NetShares, 150);
    EXPECT_DOUBLE_EQ(watch.OpenProfit, 500 + 500);
    EXPECT_DOUBLE_EQ(cache.m_dTotalAbsValue, 4500);
    // A second refresh starts the per-symbol totals from zero.
    cache.RefreshTick();
    EXPECT_EQ(watch.NetShares, 150);
    EXPECT_EQ(watch.Positions.size(), 2u);
}

// The equity of 10500 serves as buying power. Taking off the position's cost of 2500 leaves a
// ValueExcess of 8000, and taking off the server's margin of 1250 leaves a MarginExcess of 9250.
TEST_F(CacheRecalc, BuyingPowerAndMarginByAccountFlags) {
    Account("A1", 1 << 14 | 1 << 17);  // margin from the server, open profit counts
    Quote("IBM", 'E', 30);
    CPositionMsg m;
    m.Acct = "A1";
    m.Sym = "IBM";
    m.SharesBot = 100;
    m.PositionCost = -2500;
    m.MarginReq = 1250;
    cache.UpdatePosition(m);
    CItemInfo& info = Info("A1");
    EXPECT_DOUBLE_EQ(info.MarginUsed, 1250);
    EXPECT_DOUBLE_EQ(info.EquityBuyPower, 10500);
    EXPECT_DOUBLE_EQ(info.ValueExcess, 8000);
    EXPECT_DOUBLE_EQ(info.MarginExcess, 9250);
    EXPECT_DOUBLE_EQ(info.MarginRatio, 1250.0 / 10500);
    EXPECT_DOUBLE_EQ(cache.GetLocalAcctInfo("A1").MaxMargin, 1250);
}

TEST_F(CacheRecalc, DayAndNightBuyingPowerFloatAndFuturesAccounts) {
    // A long 100 IBM at 30 that cost 2500: open profit 500, which the accounts below count.
    struct Case {
        // An expected -1 means the figure was not computed: it is the value a cleared record
        // holds, so it cannot be mistaken for a buying power of zero.
        const char* name;
        char instrument;
        int flags;
        int flags3;
        bool day;
        double dayBp, nightBp, floatBp, valueExcess, marginExcess;
    };
    // In the rows with day and night power, the excess is the current period's power less the 2500
    // margin: 6000 - 2500 = 3500 by day, 3500 - 2500 = 1000 by night. The float row adds the
    // profit to DayFloatBp, 700 + 500. The futures account has 8000 + 500 = 8500, reduced by the
    // cost only for ValueExcess.
    const Case cases[] = {
        // 5000 + 2 x 500 by day, 3000 + 1 x 500 by night; the margin is the day cost of 2500.
        {"day period", 'E', 1 << 30 | 1 << 17, 0, true, 6000, 3500, -1, 3500, 3500},
        {"night period", 'E', 1 << 30 | 1 << 17, 0, false, 6000, 3500, -1, 1000, 1000},
        {"float buying power", 'E', 1 << 30 | 1 << 17, 1 << 8, true, 6000, 3500, 1200, 3500, 3500},
        {"profit not counted", 'E', 1 << 30, 0, true, 5000, 3000, -1, 2500, 2500},
        // A futures account: its exposure limit plus the profit, no margin from the day cost.
        {"futures account", 'F', 1 << 14 | 1 << 17, 0, true, 8500, 8500, -1, 6000, 8500},
        {"futures without the flag", 'F', 1 << 17, 0, true, -1, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        // Totals left from the previous case could pass for this one's, above all in the rows that
        // expect -1.
        cache.m_mapItemInfo.clear();
        cache.m_mapLocalAccts.clear();
        // The period, like the account's limits and the quote below, must be in place before
        // UpdatePosition, because that call computes the totals.
        host.dayPeriod = c.day;
        CAcctItem& a = Account("A1", c.flags);
        a.Instrument = c.instrument;
        a.Flags3 = c.flags3;
        a.DayBuyPower = 5000;
        a.NightBuyPower = 3000;
        a.DayMulti = 2;
        a.DayFloatBp = 700;
        a.ExposureLmt = 8000;
        Quote("IBM", 'E', 30);
        CPositionMsg m;
        m.Acct = "A1";
        m.Sym = "IBM";
        m.SharesBot = 100;
        m.PositionCost = m.DayPositionCost = -2500;
        m.DollarsBot = 2500;
        cache.UpdatePosition(m);
        const CItemInfo& info = Info("A1");
        EXPECT_DOUBLE_EQ(info.OpenProfit, 500) << c.name;
        EXPECT_DOUBLE_EQ(info.DayBuyPower, c.dayBp) << c.name;
        EXPECT_DOUBLE_EQ(info.NightBuyPower, c.nightBp) << c.name;
        EXPECT_DOUBLE_EQ(info.FloatBuyPower, c.floatBp) << c.name;
        EXPECT_DOUBLE_EQ(info.ValueExcess, c.valueExcess) << c.name;
        EXPECT_DOUBLE_EQ(info.MarginExcess, c.marginExcess) << c.name;
    }
}

// The day profit measures overnight shares from the previous close and today's shares from what
// they cost: 3000 - 50 x 28 - 1200 = 400. PercentChange is the gain over the average cost, 5 / 25.
TEST_F(CacheRecalc, DayProfitGainsAndTheDaysTotals) {
    CAcctItem& a = Account("A1");
    a.Equity = 100;  // the day profit percent counts this field, not the account's base value
    CQuoteInfo& q = Quote("IBM", 'E', 30);
    q.ClosePrice = 28;
    q.HighPrice = 31;
    q.LowPrice = 27;
    // 50 held overnight, 50 bought today at 24: 100 long at an average cost of 25.
    CPositionMsg m;
    m.Acct = "A1";
    m.Sym = "IBM";
    m.OpeningPosition = 50;
    m.SharesBot = 50;
    m.DollarsBot = 1200;
    m.PositionCost = -2500;
    CPositionItemEx* p = cache.UpdatePosition(m);
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->ClosePrice, 28);                  // taken from the quote's previous close
    EXPECT_DOUBLE_EQ(p->DayProfit, 3000 - 50 * 28 - 1200);  // 400
    EXPECT_DOUBLE_EQ(p->GainPerShare, 5);
    // Agrees with the last price of 30 less the day's high of 31; measured from the close of 28 it
    // would be +2.
    EXPECT_DOUBLE_EQ(p->ChangePerShare, -1);
    EXPECT_DOUBLE_EQ(p->PercentChange, 20);
    const CItemInfo& info = Info("A1");
    EXPECT_DOUBLE_EQ(info.DayProfit, 400);
    EXPECT_DOUBLE_EQ(info.GainPerShare, 5);
    EXPECT_DOUBLE_EQ(info.DayProfitPct, (100 + 400) / 2500.0 * 100);
    EXPECT_DOUBLE_EQ(info.DayEquity, 10400);
    // DayLeverage is a percentage, unlike Leverage, which is a plain ratio.
    EXPECT_DOUBLE_EQ(info.DayLeverage, 2500 / 10400.0 * 100);

    // Two option contracts held overnight, priced at the mid of 1.5 and 2.5: the reference is the
    // quote's previous close, or the position's own close price when the setting says so.
    struct Case {
        const char* oppDailyPnl;
        // Both cases value the contracts at 2 x 100 x 2.0 = 400. The quote's close of 1.0 leaves a
        // profit of 200 and the position's own 1.6 leaves 80, so the two references cannot be
        // confused.
        double dayProfit;
    } cases[] = {{"0", 2 * 100 * 2.0 - 2 * 100 * 1.0}, {"1", 2 * 100 * 2.0 - 2 * 100 * 1.6}};
    for (const Case& c : cases) {
        host.settings["General/OppDailyPnl"] = c.oppDailyPnl;
        CQuoteInfo& o = Quote("IBMO", 'O', 2, 100);
        o.ClosePrice = 1.0;
        CPositionMsg om;
        om.Acct = "A1";
        om.Sym = "IBMO";
        om.Instrument = 'O';
        om.OpeningPosition = 2;
        om.PositionCost = -300;
        om.ClosePrice = 1.6;
        CPositionItemEx* op = cache.UpdatePosition(om);
        ASSERT_NE(op, nullptr);
        EXPECT_DOUBLE_EQ(op->DayProfit, c.dayProfit) << c.oppDailyPnl;
    }
}

// Futures are valued by the margin of their root, so ESZ6 and ESH7 both use the ES item. No quotes
// are set, as none of these figures needs a price.
TEST_F(CacheRecalc, AFuturesAccountValuesItsRootsAtTheirMargin) {
    CAcctItem& a = Account("A1", 1 << 14);
    a.Instrument = 'F';
    a.ExposureLmt = 50000;
    auto margin = [&](const std::string& root, double m) {
        auto item = std::make_unique<CSymItem>();
        item->Margin = m;
        cache.m_mapFutureSymItems.Set(root, std::move(item));
    };
    margin("ES", 5000);
    margin("NQ", 4000);
    auto futures = [&](const std::string& sym, int bot, int sld) {
        CPositionMsg m;
        m.Acct = "A1";
        m.Sym = sym;
        m.Instrument = 'F';
        m.SharesBot = bot;
        m.SharesSld = sld;
        // A cost other than zero marks the position as open. Its size does not matter to
        // CostValue, which is 3 x 5000 from the margin.
        m.PositionCost = -1;  // open
        return cache.UpdatePosition(m);
    };
    CPositionItemEx* esLong = futures("ESZ6", 3, 0);
    futures("ESH7", 0, 1);
    futures("NQZ6", 0, 2);
    EXPECT_DOUBLE_EQ(esLong->CostValue, 15000);
    EXPECT_DOUBLE_EQ(esLong->MarginUsed, 15000);
    const CItemInfo& info = Info("A1");
    // ES nets to 2 contracts long across its months, NQ is 2 short.
    EXPECT_DOUBLE_EQ(info.LongValue, 2 * 5000);
    EXPECT_DOUBLE_EQ(info.ShortValue, 2 * 4000);
    // Margin is summed per position without netting the months: 3, 1 and 2 contracts give 28000.
    // LongValue and ShortValue net within a root first, so ValueExcess takes off only 10000 +
    // 8000.
    EXPECT_DOUBLE_EQ(info.MarginUsed, 15000 + 5000 + 8000);
    EXPECT_DOUBLE_EQ(info.DayBuyPower, 50000);
    EXPECT_DOUBLE_EQ(info.MarginExcess, 50000 - 28000);
    EXPECT_DOUBLE_EQ(info.ValueExcess, 50000 - 18000);
    EXPECT_DOUBLE_EQ(info.MarginRatio, 28000 / 50000.0);
}

// The position starts 500 in profit, so no action may be recorded yet. At a price of 20 it is 500
// down, past the limit of 400; the second refresh sees the same loss and must not act again.
TEST_F(CacheRecalc, MaxLossFiresOnceFromComputedTotals) {
    CAcctItem& a = Account("A1", 1 << 18 | 1 << 19);  // max loss on total profit
    a.MaxLoss = 400;
    a.MaxLossAction = 'C';
    cache.m_bPositionsComplete = true;
    CQuoteInfo& q = Quote("IBM", 'E', 30);
    Position("A1", "IBM", 100, -2500);
    EXPECT_TRUE(host.riskActions.empty());
    q.LastPrice = 20;  // open profit -500
    cache.RefreshTick();
    cache.RefreshTick();
    EXPECT_EQ(host.riskActions, (std::vector<std::string>{"A1 0"}));
}

// Every field starts away from its cleared value, so a reset that is forgotten shows up. A new
// field in CItemInfo needs a line in both halves of this test.
TEST_F(CacheRecalc, ClearResetsEveryTotalAndMark) {
    CAcctItem& a = Account("A1");
    CItemInfo info;
    CPositionItemEx p;
    info.pAcct = &a;
    // Positions holds plain pointers that it does not own; here it points at a local, so Clear may
    // drop the pointer but must not delete it.
    info.Positions.push_back(&p);
    info.SeqNo = 4;
    info.PeakProfit = 9;
    info.OpenProfit = 1;
    info.Equity = 2;
    info.NetShares = 3;
    info.DayBuyPower = 5;
    info.EquityBuyPower = 6;
    info.MaxLossArmed = false;
    info.AllPriced = true;
    info.HedgeInProgress = true;
    info.TotalMarketValue = 7;
    info.Clear();
    EXPECT_EQ(info.pAcct, nullptr);
    EXPECT_TRUE(info.Positions.empty());
    EXPECT_EQ(info.SeqNo, 0);
    EXPECT_EQ(info.PeakProfit, 0);
    EXPECT_EQ(info.OpenProfit, 0);
    EXPECT_EQ(info.Equity, 0);
    EXPECT_EQ(info.NetShares, 0);
    EXPECT_EQ(info.TotalMarketValue, 0);
    // Buying powers go back to -1, not 0, to keep "not computed" apart from "nothing left".
    // MaxLossArmed likewise returns to true while the other marks become false.
    EXPECT_EQ(info.DayBuyPower, -1);
    EXPECT_EQ(info.EquityBuyPower, -1);
    EXPECT_TRUE(info.MaxLossArmed);
    EXPECT_FALSE(info.AllPriced);
    EXPECT_FALSE(info.HedgeInProgress);
}

// A share counts as a delta of 1, so 150 shares expose the group by 150 and -99 shares by -99. The
// hedge goes out in whole hundreds: 150 leads to an order for 100, and 99 is too few for any.
TEST_F(CacheRecalc, AutoHedgedGroupSendsItsHedgeFromComputedDelta) {
    host.firstFeatureWord |= 1u << 23;
    Account("A1");
    struct Case {
        int shares;
        size_t orders;
    } cases[] = {{150, 1}, {-99, 0}};
    for (const Case& c : cases) {
        host.submitted.clear();
        // Without this the group of the previous case would remain, and the check for an empty map
        // below would not tell whether this position was grouped.
        cache.m_mapHedgeItemInfo.clear();
        CQuoteInfo& q = Quote("IBM", 'E', 30);
        // Groups are keyed by underlying and account, so a share has to name itself as underlying
        // to land in "IBM-A1".
        q.AuxText2 = "IBM";  // its own underlying
        CPositionMsg m;
        m.Acct = "A1";
        m.Sym = "IBM";
        // The signed count is split into bought and sold shares, both positive. The cost takes the
        // opposite sign: -3750 for 150 bought, 2475 for 99 sold.
        m.SharesBot = c.shares > 0 ? c.shares : 0;
        m.SharesSld = c.shares < 0 ? -c.shares : 0;
        m.PositionCost = -c.shares * 25.0;
        cache.UpdatePosition(m);
        if (cache.m_mapHedgeItemInfo.empty()) {
            // The quote came after the position: group it the way a fresh quote does.
            cache.AddToUnderlyingGroup(cache.FindPosition("IBM", "A1", 'E'), q);
        }
        ASSERT_FALSE(cache.m_mapHedgeItemInfo.empty());
        CItemInfo& group = **cache.m_mapHedgeItemInfo.Find("IBM-A1");
        group.AutoHedge = true;
        cache.RefreshTick(true);
        EXPECT_DOUBLE_EQ(group.DeltaExposure, c.shares);
        EXPECT_EQ(host.submitted.size(), c.orders) << c.shares;
        // The exposure is long, so the hedge has to be a sell.
        if (c.orders == 1)
            EXPECT_NE(host.submitted[0].find(" S 100 IBM "), std::string::npos) << host.submitted[0];
    }
}

// The averages of a position are prices per unit whatever the contract: the dollar amounts of a
// future or an option carry the multiplier once priced, the averages do not; money stays money.
TEST_F(CacheRecalc, AveragePricesLeaveTheContractMultiplierOut) {
    // The dollar and cost inputs are as the server sends them, without the multiplier. The avg
    // columns expect prices per unit, while dollarsBotAfter and costValue expect money with the
    // multiplier applied.
    struct Case {
        const char* name;
        char cls;
        double multiplier;
        int bot, sldLong, sldShort;
        double dollarsBot, dollarsSldLong, dollarsSldShort, cost;
        double avgBuy, avgSell, avgLong, avgShort, avgCost, dollarsBotAfter, costValue;
    };
    // ESZ6 turns 140.86 into 140.86 x 50 = 7043 dollars, yet its average stays 140.86. ROUND buys
    // 3 for 300 and sells 1 for 110, so the 2 left cost 200, or 100 each. EQ has a multiplier of
    // 0, which must leave its money unchanged, and FLAT must give zeros where its share counts are
    // zero.
    const Case cases[] = {
        {"EQ", 'E', 0, 100, 0, 0, 2500, 0, 0, -2500, 25, 0, 0, 0, 25, 2500, 2500},
        {"ESZ6", 'F', 50, 1, 0, 0, 140.86, 0, 0, -140.86, 140.86, 0, 0, 0, 140.86, 7043, 0},
        {"OPT", 'O', 100, 2, 0, 0, 6, 0, 0, -6, 3, 0, 0, 0, 3, 600, 600},
        {"FLAT", 'O', 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"SHORT", 'F', 50, 0, 0, 2, 0, 0, 300, 300, 0, 150, 0, 150, 150, 0, 0},
        {"ROUND", 'F', 50, 3, 1, 0, 300, 110, 0, -200, 100, 110, 110, 0, 100, 15000, 0},
    };
    Account("A1");
    for (const Case& c : cases) {
        CQuoteInfo& q = Quote(c.name, c.cls, 140, c.multiplier);
        // BuyGain is measured from this value, not from the last price of 140: EQ gives 141 - 25 =
        // 116. With nothing bought it is 0, not 141.
        q.Vwap = 141;
        CPositionMsg m;
        m.Instrument = c.cls;
        m.Acct = "A1";
        m.Sym = c.name;
        m.SharesBot = c.bot;
        m.SharesSld = c.sldLong + c.sldShort;
        m.SharesSldLong = c.sldLong;
        m.SharesSldShort = c.sldShort;
        m.DollarsBot = c.dollarsBot;
        m.DollarsSldLong = c.dollarsSldLong;
        m.DollarsSldShort = c.dollarsSldShort;
        m.DollarsSld = c.dollarsSldLong + c.dollarsSldShort;
        m.PositionCost = c.cost;
        // The pointer is read again after the second pass, so Recalculate has to update the
        // position in place.
        const CPositionItemEx* p = cache.UpdatePosition(m);
        ASSERT_NE(p, nullptr) << c.name;
        // A second pass starts again from the server's amounts: nothing is divided twice.
        Info("A1").Recalculate(cache, host, true, false, false);
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(p->AvgBuy, c.avgBuy, 1e-9);
        EXPECT_NEAR(p->AvgSell, c.avgSell, 1e-9);
        EXPECT_NEAR(p->AvgLongSell, c.avgLong, 1e-9);
        EXPECT_NEAR(p->AvgShortSell, c.avgShort, 1e-9);
        EXPECT_NEAR(p->AvgCost, c.avgCost, 1e-9);
        EXPECT_NEAR(p->DollarsBot, c.dollarsBotAfter, 1e-9);
        EXPECT_NEAR(p->BuyGain, c.bot > 0 ? 141 - c.avgBuy : 0.0, 1e-9);
        // The 0 in the costValue column of the futures rows is only a filler and is not an
        // expected result.
        if (c.cls != 'F')
            EXPECT_NEAR(p->CostValue, c.costValue, 1e-9);
    }
}
