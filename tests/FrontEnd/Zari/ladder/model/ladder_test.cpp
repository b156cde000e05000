// The ladder's price integers, row placement around the last price, levels and own orders.
// Fixtures are a few rows one tick apart, so every placement can be read off directly.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ladder/model/DomeLadder.h"

using namespace tvl::ladder;

TEST(DomePrice, PriceIntegersTruncateAfterTheNudgeAndStay64Bit) {
    struct Case { double price; int decimals; PriceInt want; };
    const Case cases[] = {
        {12.345, 2, 1234}, {12.34, 2, 1234}, {101.2549, 2, 10125}, {0.1, 1, 1},
        {4125.25, 2, 412525}, {250000.0, 4, INT64_C(2500000000)},  // above 214,748 at 4 decimals
        {-1.5, 1, -14},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToPriceInt(c.price, c.decimals), c.want) << c.price;
    EXPECT_EQ(PriceScale(2), 100.0);
}

TEST(DomeLadder, RowsAreUniqueByPriceIntegerAndSortHighestFirst) {
    CDomeLadder l;
    l.SetTickInfo(0.25, 2);
    EXPECT_EQ(l.TickInt(), 25);
    EXPECT_EQ(l.InsertPriceRow(12.34), 1);
    EXPECT_EQ(l.InsertPriceRow(12.345), -1);  // the same row
    l.InsertPriceRow(13.0);
    l.InsertPriceRow(12.0, 1);
    l.SortLadder();
    EXPECT_EQ(l.PriceAt(1), 1300);
    EXPECT_EQ(l.PriceAt(3), 1200);
    EXPECT_EQ(l.RowOfPrice(1234), 2);
    EXPECT_EQ(l.RowOfPrice(1), -1);
}

TEST(DomeLadder, TopRowLeavesTheAnchorInTheMiddle) {
    EXPECT_EQ(CDomeLadder::TopForAnchor(50, 21), 40);
    EXPECT_EQ(CDomeLadder::TopForAnchor(50, 20), 41);
    EXPECT_EQ(CDomeLadder::TopForAnchor(50, 2), 50);
}

TEST(DomeLadder, RecentreGrowsTickByTickAroundTheLastPrice) {
    CDomeLadder l;
    l.SetTickInfo(0.25, 2);
    DomeQuote q;
    q.last = 100.0;
    l.SetQuote(q);
    l.AddLastPriceRow();
    const int top = l.Recentre(21);
    EXPECT_EQ(top, 1);
    const int anchor = l.RowOfPrice(10000);
    EXPECT_EQ(anchor, 11);  // ten rows added above
    EXPECT_EQ(l.PriceAt(1), 10250);
    EXPECT_GT(l.RowCount(), top + 21);  // filled below to the page's end
    for (int r = 2; r < l.RowCount(); ++r)
        EXPECT_EQ(l.PriceAt(r - 1) - l.PriceAt(r), 25);
}

TEST(DomeLadder, MidOfTheBestLevelsSnapsToTheTick) {
    CDomeLadder l;
    l.SetTickInfo(0.04, 2);  // tick integer 4
    l.SetLevel(true, 0, true, 1.00, 5);
    l.SetLevel(false, 0, true, 1.02, 5);
    for (double p : {1.04, 1.02, 1.01, 1.00, 0.96})
        l.InsertPriceRow(p);
    // mid 101 snaps down to 100: with v = 2 the top is the anchor itself.
    EXPECT_EQ(l.Recentre(2), l.RowOfPrice(100));

    CDomeLadder one;  // only a bid: its price is the mid
    one.SetTickInfo(0.01, 2);
    one.SetLevel(true, 0, true, 1.00, 5);
    for (double p : {1.01, 1.00, 0.99, 0.98})
        one.InsertPriceRow(p);
    EXPECT_EQ(one.Recentre(2), one.RowOfPrice(100));
}

TEST(DomeLadder, WithoutATickTheLadderAddsNoRowsAndEnds) {
    CDomeLadder l;  // symbol missing from the contract table
    DomeQuote q;
    q.last = 5.0;
    l.SetQuote(q);
    l.AddLastPriceRow();
    EXPECT_EQ(l.Recentre(30), 1);
    l.FillVisibleRows(30, true);
    EXPECT_EQ(l.AddRowAbove(), -1);
    EXPECT_EQ(l.AddRowBelow(), -1);
    EXPECT_EQ(l.PriceRowCount(), 1);
}

TEST(DomeLadder, LevelsMapToRowsWithCumulativeSizesAndBestRows) {
    CDomeLadder l;
    l.SetTickInfo(0.25, 2);
    for (double p : {101.0, 100.75, 100.5, 100.25, 100.0, 99.75, 99.5, 99.0})
        l.InsertPriceRow(p);
    l.SetLevel(true, 0, true, 100.25, 5);
    l.SetLevel(true, 1, true, 100.0, 7);
    l.SetLevel(true, 2, true, 99.25, 3);  // inside the range, no row yet: one is added in place
    l.SetLevel(false, 0, true, 100.5, 4);
    l.SetLevel(false, 1, true, 105.0, 9);  // outside the range: not shown
    l.MapLevelsToRows();
    const int r99_25 = l.RowOfPrice(9925);
    ASSERT_GT(r99_25, 0);
    EXPECT_EQ(l.PriceAt(r99_25 - 1), 9950);  // sorted into place
    EXPECT_EQ(l.LevelOfRow(true, r99_25)->cumulative, 15);
    EXPECT_EQ(l.LevelOfRow(true, l.RowOfPrice(10000))->cumulative, 12);
    EXPECT_EQ(l.BestRow(true), l.RowOfPrice(10025));
    EXPECT_EQ(l.BestRow(false), l.RowOfPrice(10050));
    EXPECT_EQ(l.RowOfPrice(10500), -1);
    l.SetLevel(true, 0, false, 0, 0);  // a level without its side is deleted
    EXPECT_EQ(l.LevelOfRow(true, l.RowOfPrice(10025)), nullptr);
    EXPECT_NE(l.LevelOfRow(true, l.RowOfPrice(10000)), nullptr);  // the others stay until the mapping
    l.MapLevelsToRows();
    EXPECT_EQ(l.BestRow(true), -1);
    EXPECT_EQ(l.LevelOfRow(true, l.RowOfPrice(10000))->cumulative, 7);
}

namespace {
DomeOrder Order(int id, char side, int qty, double lmt, double stp = 0, int type = 2) {
    DomeOrder o;
    o.id = id;
    o.side = side;
    o.lvsQty = qty;
    o.lmtPrice = lmt;
    o.stpPrice = stp;
    o.priceType = type;
    o.sym = "ESZ5";
    return o;
}
struct OwnOrders : ::testing::Test {
    CDomeLadder l;
    OwnOrders() {
        l.SetTickInfo(0.5, 1);
        for (double p : {102.0, 101.5, 101.0, 100.5, 100.0, 99.5, 99.0})
            l.InsertPriceRow(p);
    }
    bool HeldAt(double price, int id) {
        const auto* m = l.OrdersOfRow(l.RowOfPrice(l.PriceOf(price)));
        return m != nullptr && m->count(id) != 0;
    }
};
} // namespace

TEST_F(OwnOrders, OrdersSitOnTheRowOfTheirPrice) {
    l.OnOwnOrderChanged('A', Order(1, 'B', 5, 100.5, 101.0));  // stop limit: at its stop
    EXPECT_TRUE(HeldAt(101.0, 1));
    l.OnOwnOrderChanged('C', Order(1, 'B', 5, 0, 99.5));  // a price change moves it in one update
    EXPECT_FALSE(HeldAt(101.0, 1));
    EXPECT_TRUE(HeldAt(99.5, 1));
    l.OnOwnOrderChanged('A', Order(2, 'S', 3, 0, 0, 1));  // market: unpriced sells
    EXPECT_EQ(l.Unpriced(false).count(2), 1u);
    l.OnOwnOrderChanged('D', Order(2, 'S', 0, 0));
    EXPECT_TRUE(l.Unpriced(false).empty());
    EXPECT_TRUE(l.flags.own);
}

TEST_F(OwnOrders, MarketToLimitTakesTheFarSideOrWaitsUnpricedWithoutAQuote) {
    l.OnOwnOrderChanged('A', Order(3, 'B', 2, 0, 0, 15));
    EXPECT_EQ(l.Unpriced(true).count(3), 1u);  // shown and cancellable without a quote record
    DomeQuote q;
    q.bid = 100.0;
    q.ask = 100.5;
    l.SetQuote(q);
    l.LoadOwnOrders();
    EXPECT_TRUE(HeldAt(100.5, 3));
    l.OnOwnOrderChanged('A', Order(4, 'S', 2, 0, 0, 15));
    EXPECT_TRUE(HeldAt(100.0, 4));
}

TEST_F(OwnOrders, AnOrderWithoutARowWaitsForOne) {
    l.OnOwnOrderChanged('A', Order(5, 'B', 1, 100.25 + 0.0));  // 100.2 at one decimal: no row
    EXPECT_EQ(l.RowOfPrice(1002), -1);
    l.AddOwnOrderRows();
    l.SortLadder();
    EXPECT_TRUE(HeldAt(100.2, 5));
    l.OnOwnOrderChanged('A', Order(6, 'B', 1, 150.0));  // outside the ladder: no row added
    l.AddOwnOrderRows();
    EXPECT_EQ(l.RowOfPrice(1500), -1);
    l.managerMode = true;
    l.OnOwnOrderChanged('A', Order(7, 'B', 1, 100.0));
    EXPECT_FALSE(HeldAt(100.0, 7));
}
