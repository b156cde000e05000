// The money checks' building blocks: netting an order against its position, worst-case exposure,
// valuation prices and margin values.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ordersend/Exposure.h"
#include "msg/account/MarginTier.h"
#include "msg/marketdata/symbol/SymItem.h"

using namespace tvl::ordersend;

TEST(Exposure, ASaleCountsOnlyThePartBeyondTheDayPosition) {
    BPINFO e;
    e.NettingPosition = 1000;
    int s = -1500;
    NetAgainstPosition(e, s, 1500, false);
    EXPECT_EQ(s, -500);
    EXPECT_EQ(e.NettingPosition, 0);

    // An open sale of 1000 consumes the position first: the whole new sale counts.
    BPINFO f;
    f.NettingPosition = 1000;
    int open = -1000;
    NetAgainstPosition(f, open, 1000, false);
    EXPECT_EQ(open, 0);
    int fresh = -1500;
    NetAgainstPosition(f, fresh, 1500, false);
    EXPECT_EQ(fresh, -1500);

    // A buy against a short position, and a buy that adds to a long one.
    BPINFO g;
    g.NettingPosition = -300;
    int buy = 500;
    NetAgainstPosition(g, buy, 500, true);
    EXPECT_EQ(buy, 200);
    EXPECT_EQ(g.NettingPosition, 0);
    BPINFO h;
    h.NettingPosition = 300;
    int add = 100;
    NetAgainstPosition(h, add, 100, true);
    EXPECT_EQ(add, 100);
    EXPECT_EQ(h.NettingPosition, 300);
}

TEST(Exposure, WorstCaseOfAnEntry) {
    BPINFO e;
    e.PositionExposure = 1000;
    e.BuyExposure = 500;
    e.SellExposure = -3000;
    EXPECT_DOUBLE_EQ(EntryExposure(e), 2000);
    FUTEXPINFO f{-2, 5, 1};
    EXPECT_EQ(EntryExposure(f), 3);
}

TEST(Exposure, PricesAndMargins) {
    struct Case {
        double lmt, stp;
        bool buy;
        double bid, ask, last, close, want;
    } cases[] = {
        {10, 9, true, 1, 2, 3, 4, 10}, {0, 9, true, 1, 2, 3, 4, 9},  {0, 0, true, 1, 2, 3, 4, 2},
        {0, 0, false, 1, 2, 3, 4, 1},  {0, 0, false, 0, 2, 3, 4, 3}, {0, 0, true, 0, 0, 0, 4, 4},
        {0, 0, true, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ValuationPrice(c.lmt, c.stp, c.buy, c.bid, c.ask, c.last, c.close), c.want);

    EXPECT_DOUBLE_EQ(LeveragedEtfMargin(10000, true, 0, 2), 5000);
    EXPECT_DOUBLE_EQ(LeveragedEtfMargin(10000, false, 0, 2), 6000);
    EXPECT_DOUBLE_EQ(LeveragedEtfMargin(10000, true, 40, 2), 4000);

    CMarginTierItem tier;
    tier.Type1 = 'D';
    tier.Value1 = 0.5;
    tier.Type2 = 'P';
    tier.Value2 = 25;
    EXPECT_DOUBLE_EQ(MarginOfTier(tier, 100, 20, 1, 1), 50 + 500);
    EXPECT_DOUBLE_EQ(MarginOfTier(tier, 100, 20, 100, 1.5), (50 + 500) * 150.0);
}

TEST(Exposure, ALeveragedFundTakesTheMarginFiguresTheAccountAsksFor) {
    CSymItem fund;
    fund.MarginMulti = 3;     // a three-times fund
    fund.MarginPct = 0;
    fund.MarginMultiPm = 2;
    fund.MarginPctPm = 50;    // a fixed percent under portfolio margin
    struct Case {
        unsigned flags3;
        double value;
        bool buy;
        bool applies;
        double want;
    };
    const Case cases[] = {
        {0x10, 10000, true, true, 7500},                 // 0.25 x 3
        {0x10, -10000, false, true, -9000},              // a sale: 0.30 x 3, its sign kept
        {0x10 | 0x10000000, 10000, true, true, 7500},    // the fund's own figures come first
        {0x10000000, 10000, true, true, 5000},           // portfolio margin: its percent
        {0, 10000, true, false, -1},                     // neither: the tiers decide
        {0x100, 10000, true, false, -1},
    };
    for (const Case& c : cases) {
        double out = -1;
        EXPECT_EQ(LeveragedEtfExposure(fund, c.flags3, c.value, c.buy, out), c.applies) << c.flags3;
        EXPECT_DOUBLE_EQ(out, c.want) << c.flags3;
    }
}
