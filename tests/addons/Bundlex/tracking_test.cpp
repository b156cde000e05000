// Order tracking and the sent-basket rows: basket memos, events found by record id, rejects queued,
// rows per basket newest first with their sums, and the "% Filled", "Index" and "Side" refresh.
#include "addons/Bundlex/core/OrderTracking.h"
#include "addons/Bundlex/core/SentBaskets.h"

#include <gtest/gtest.h>

using namespace tvl::bundlex;

namespace {

// Builds one order event with a fixed account and time. The client order id ends in the record id,
// so a test can write the id of a tracked order by hand. A limit price of 0, the default, makes it
// a market order.
structTVLOrderUpdate TrackedEvent(int rec, const std::string& memo, const std::string& sym, const std::string& side,
                                  int qty, int lvs, int exec = 0, double avg = 0, double lmt = 0) {
    structTVLOrderUpdate r;
    r.nOrderRecordId = rec;
    r.bstrBatchId = memo;
    r.bstrClOrderId = "ACC-20261229-1-" + std::to_string(rec);
    r.bstrAccount = "ACC";
    r.bstrSymbol = sym;
    r.bstrSide = side;
    r.nQuantity = qty;
    r.nLvsQuantity = lvs;
    r.nCumExecQuantity = exec;
    r.fAvgExecPrice = avg;
    r.fLmtPrice = lmt;
    r.bstrOrderTime = "20261229093105";
    return r;
}

struct SentBasketsTest : ::testing::Test {
    OrderTracker tracker;
    SentBaskets view;
    PriceMap bids, asks;
    IndexMaps maps;
    // Prices and index maps are passed anew at each call, so a test can change them between a
    // rebuild and a refresh.
    void Rebuild(std::int16_t showAll, const std::string& selectedKey = "") {
        view.UpdateBasketDisplay(tracker, showAll, selectedKey, bids, asks, maps);
    }
    // The reference points into view.lines, so use it before the next Rebuild fills the lines
    // again.
    const BasketLine& Line(const std::string& key) {
        for (const auto& l : view.lines)
            if (l.key == key)
                return l;
        ADD_FAILURE() << "no line " << key;
        // A reference must be returned even after the failure is recorded; the static line
        // outlives the call.
        static BasketLine none;
        return none;
    }
};

} // namespace

TEST(BasketMemoTest, NameAndSequenceOfTheBatchId) {
    struct Case {
        const char* memo;
        bool basket;
        const char* name;
        std::int32_t seq;
    };
    // The sequence stands between the last hyphen before the suffix and the one that precedes it,
    // so a name may hold hyphens itself: "Fund-A-3-/bskt" is Fund-A and 3. The suffix must match
    // in case, and the name and a number that fits 32 bits must both be there.
    const Case cases[] = {{"Tech-12-/bskt", true, "Tech", 12},   {"Fund-A-3-/bskt", true, "Fund-A", 3},
                          {"Tech-12", false, "", 0},             {"Tech-12-/BSKT", false, "", 0},
                          {"12-/bskt", false, "", 0},            {"Big-99999-/bskt", true, "Big", 99999},
                          {"Tech-x1-/bskt", false, "", 0},       {"Tech--/bskt", false, "", 0},
                          {"Tech-99999999999-/bskt", false, "", 0}};
    for (const Case& c : cases) {
        const auto m = ParseBasketMemo(c.memo);
        ASSERT_EQ(m.has_value(), c.basket) << c.memo;
        if (m) {
            EXPECT_EQ(m->name, c.name) << c.memo;
            EXPECT_EQ(m->seq, c.seq) << c.memo;
        }
    }
}

TEST(OrderTrackerTest, ALaterEventUpdatesInPlaceAndKeepsTheBasket) {
    OrderTracker t;
    t.ApplyOrderUpdate(TrackedEvent(7, "Manual order", "IBM", "B", 100, 100));
    EXPECT_TRUE(t.g_cOrderUpdates.empty());
    EXPECT_FALSE(t.g_bOrdersChanged) << "an order that is no basket's changes nothing";

    // The same record id now comes with a basket memo and is added, so the event ignored before
    // left nothing behind.
    t.ApplyOrderUpdate(TrackedEvent(7, "Tech-12-/bskt", "IBM", "B", 100, 100));
    ASSERT_EQ(t.g_cOrderUpdates.size(), 1u);
    EXPECT_TRUE(t.g_bOrdersChanged);
    // Cleared by hand so that the check at the end proves the second event set it again.
    t.g_bOrdersChanged = false;

    // Basket memo and client order id differ on purpose. The order keeps those from its first
    // event and takes only the quantities and the average price from this one.
    auto later = TrackedEvent(7, "Other-5-/bskt", "IBM", "B", 100, 40, 60, 101.5);
    later.bstrClOrderId = "changed";
    t.ApplyOrderUpdate(later);
    ASSERT_EQ(t.g_cOrderUpdates.size(), 1u);
    const OrderUpdate& o = *t.g_cOrderUpdates[0];
    EXPECT_EQ(o.m_strBasketName, "Tech");
    EXPECT_EQ(o.m_nSeqNum, 12);
    EXPECT_EQ(o.m_strClOrderId, "ACC-20261229-1-7");
    EXPECT_EQ(o.m_nLvsQuantity, 40);
    EXPECT_EQ(o.m_nCumExecQuantity, 60);
    EXPECT_DOUBLE_EQ(o.m_fAvgExecPrice, 101.5);
    EXPECT_TRUE(t.g_bOrdersChanged);
    // Find returns the very object in the list, not a copy.
    EXPECT_EQ(t.Find(7), &o);
}

TEST(OrderTrackerTest, RejectsCloseTheirOrderAndQueueOneLineEach) {
    OrderTracker t;
    t.ApplyOrderUpdate(TrackedEvent(1, "Tech-1-/bskt", "IBM", "B", 100, 100));
    t.g_bOrdersChanged = false;
    structTVLOrderReject r;
    // A reject is matched by client order id; this is the one TrackedEvent built for record 1.
    r.bstrClOrderId = "ACC-20261229-1-1";
    r.bstrSymbol = "IBM";
    r.nQuantity = 100;
    r.bstrDestination = "NYSE";
    r.nRejectReason = 7;
    t.HandleOrderReject(r);
    // No order has this id, yet the reject still gets its line. Quantity and destination are left
    // from the first reject, hence "100 NYSE" in both texts.
    r.bstrClOrderId = "not-tracked";
    r.bstrSymbol = "MSFT";
    r.nRejectReason = 12;
    t.HandleOrderReject(r);
    EXPECT_EQ(t.g_cOrderUpdates[0]->m_nLvsQuantity, 0);
    EXPECT_FALSE(t.g_bOrdersChanged);
    EXPECT_EQ(t.TakeRejectText(), "Order: IBM 100 NYSE was rejected. Code:  7\r\n"
                                  "Order: MSFT 100 NYSE was rejected. Code:  12\r\n");
    EXPECT_EQ(t.TakeRejectText(), "") << "the queue is emptied once shown";
}

TEST(OrderTrackerTest, TheOrderListGivesTheBasketOrdersOnly) {
    OrderTracker t;
    t.ApplyOrderUpdate(TrackedEvent(3, "Old-1-/bskt", "IBM", "B", 1, 1));
    // The list replaces whatever was tracked: order 3 is gone, order 6 has no basket memo and is
    // left out, and orders 5 and 8 take places 0 and 1.
    t.FillOrderList({TrackedEvent(5, "Tech-2-/bskt", "IBM", "B", 100, 0), TrackedEvent(6, "desk", "GE", "S", 5, 5),
                     TrackedEvent(8, "Fund-A-3-/bskt", "GE", "S", 5, 5)});
    ASSERT_EQ(t.g_cOrderUpdates.size(), 2u);
    EXPECT_EQ(t.g_cOrderUpdates[1]->m_strBasketName, "Fund-A");
    EXPECT_EQ(t.Find(3), nullptr);
    EXPECT_NE(t.Find(8), nullptr);
    // The orders stay in the list; only their open quantity drops to 0.
    t.CloseAllOrders();
    EXPECT_EQ(t.g_cOrderUpdates[1]->m_nLvsQuantity, 0);
}

TEST(BasketTimeTextTest, TwelveHourClock) {
    // The hour starts at the ninth character, after the date. 15 becomes 03 PM and 00 becomes 12
    // AM, and a text too short to hold a time gives an empty one.
    EXPECT_EQ(BasketTimeText("20261229093105"), "09:31:05 AM");
    EXPECT_EQ(BasketTimeText("20261229153000"), "03:30:00 PM");
    EXPECT_EQ(BasketTimeText("20261229000501"), "12:05:01 AM");
    EXPECT_EQ(BasketTimeText("x"), "");
}

TEST_F(SentBasketsTest, RowsPerBasketNewestFirstWithTheirSums) {
    // Three baskets of 100, 200 and 300 shares; 150 filled, 50 open.
    tracker.ApplyOrderUpdate(TrackedEvent(1, "Tech-1-/bskt", "IBM", "B", 100, 0, 100, 10));
    // Dollars are the filled quantity times the average price: 50 * 20 = 1000, sold because the
    // side is T. The 150 shares not filled are not open either, since nothing is left on the
    // order.
    tracker.ApplyOrderUpdate(TrackedEvent(2, "Tech-2-/bskt", "IBM", "T", 200, 0, 50, 20));
    tracker.ApplyOrderUpdate(TrackedEvent(3, "Fund-3-/bskt", "GE", "M", 120, 50, 0));
    tracker.ApplyOrderUpdate(TrackedEvent(4, "Fund-3-/bskt", "GE", "S", 180, 0, 0));
    Rebuild(1);
    ASSERT_EQ(view.lines.size(), 3u);
    EXPECT_EQ(view.lines[0].key, "Basket 3");
    EXPECT_EQ(view.lines[2].key, "Basket 1");
    EXPECT_EQ(view.totalShares, 600);
    EXPECT_EQ(view.totalFilled, 150);
    EXPECT_EQ(view.totalOpen, 50);
    const BasketLine& fund = Line("Basket 3");
    // Order 4 has nothing left, so it counts in the total but not among the open ones.
    EXPECT_EQ(fund.cells[kBskTotOrders], "2");
    EXPECT_EQ(fund.cells[kBskOpenOrders], "1");
    EXPECT_EQ(fund.cells[kBskTime], "09:31:05 AM");
    EXPECT_EQ(Line("Basket 2").cells[kBskDlrsSld], "1000.00") << "a short sale counts as sold";
    EXPECT_EQ(Line("Basket 2").cells[kBskDlrsBot], "0.00");
    EXPECT_EQ(Line("Basket 1").cells[kBskDlrsBot], "1000.00");
    // One symbol per order in tracking order, with repeats kept.
    EXPECT_EQ(std::vector<std::string>(view.g_cBasketSymbols), (std::vector<std::string>{"IBM", "IBM", "GE", "GE"}));

    // Only the baskets with an open order unless every one is shown; the selection follows its key.
    Rebuild(0, "Basket 3");
    // Only basket 3 has shares left, so it moves to index 0 and the selection with it.
    ASSERT_EQ(view.lines.size(), 1u);
    EXPECT_EQ(view.selected, 0);
    Rebuild(1, "Basket 2");
    ASSERT_NE(view.SelectedLine(), nullptr);
    EXPECT_EQ(view.SelectedLine()->key, "Basket 2");
}

TEST_F(SentBasketsTest, PercentFilledWaitsForTheMarketOrdersPrice) {
    // Half the order is filled at 10 and the other half is open with no limit price, so its value
    // depends on a quote.
    tracker.ApplyOrderUpdate(TrackedEvent(1, "Tech-1-/bskt", "IBM", "B", 100, 50, 50, 10));
    Rebuild(1);
    EXPECT_EQ(view.lines[0].cells[kBskPctFilled], "0.00") << "no ask for the market buy yet";
    bids["IBM"] = 9;
    view.RefreshPercent(bids, asks, maps);
    EXPECT_EQ(view.lines[0].cells[kBskPctFilled], "0.00") << "a buy is priced by the ask";
    // The order's symbol is in capitals, so this also checks that the price map ignores case. The
    // open part is now worth 50 * 15 = 750, and 500 / 1250 is 40 percent.
    asks["ibm"] = 15;
    view.RefreshPercent(bids, asks, maps);
    EXPECT_EQ(view.lines[0].cells[kBskPctFilled], "40.00"); // 500 of 500 + 750
    EXPECT_EQ(view.lines[0].cells[kBskSide], "Buy");
}

TEST_F(SentBasketsTest, NothingLeftOrDoneIsAllFilled) {
    // Nothing is filled and nothing is left, so both sums are 0 and there is no ratio to form;
    // such a basket is shown as 100 percent.
    tracker.ApplyOrderUpdate(TrackedEvent(1, "Tech-1-/bskt", "IBM", "S", 100, 0, 0, 0, 12.5));
    Rebuild(1);
    EXPECT_EQ(view.lines[0].cells[kBskPctFilled], "100.00");
    EXPECT_EQ(view.lines[0].cells[kBskSide], "Sell");
}

TEST_F(SentBasketsTest, IndexByTypeAndSideMKeepsItsText) {
    // Each average price differs from its limit, so the index shows which one it uses: 100.25 +
    // 20.5 = 120.75, divided by 1. The limits would give 122.
    tracker.ApplyOrderUpdate(TrackedEvent(1, "Idx-1-/bskt", "IBM", "M", 10, 0, 10, 100.25, 101));
    tracker.ApplyOrderUpdate(TrackedEvent(2, "Idx-1-/bskt", "GE", "B", 10, 0, 10, 20.5, 21));
    maps.IndexTypeTable["Idx"] = kPriceWeighted;
    maps.DivisorTable["Idx"] = 1;
    Rebuild(1);
    EXPECT_EQ(view.lines[0].cells[kBskIndex], "120.7500");
    // The text stays empty although the basket's second order is a plain buy.
    EXPECT_EQ(view.lines[0].cells[kBskSide], "") << "side M writes nothing";
    view.lines[0].cells[kBskSide] = "Buy";
    view.RefreshPercent(bids, asks, maps);
    EXPECT_EQ(view.lines[0].cells[kBskSide], "Buy") << "side M keeps what the column had";

    maps.IndexTypeTable["Idx"] = "Mkt Cap Weighted";
    view.RefreshPercent(bids, asks, maps);
    EXPECT_EQ(view.lines[0].cells[kBskIndex], "0.0000") << "no index shares";
    // IBM has no index shares and adds nothing. GE adds 4 * 20.5 = 82, and the divisor of 2 makes
    // 41; the order's own quantity of 10 plays no part.
    maps.g_cIndexShares["Idx"]["GE"] = 4;
    maps.DivisorTable["Idx"] = 2;
    view.RefreshPercent(bids, asks, maps);
    EXPECT_EQ(view.lines[0].cells[kBskIndex], "41.0000");
}
