// Pushed order and trade updates against the row stores and the shown list: temporary ids, deletes,
// open-list moves, visibility, complex parents from their legs, and live sorting on a fake clock.
#include <gtest/gtest.h>

#include <chrono>

#include "FrontEnd/Zari/monitor/LiveUpdates.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/core/Clock.h"
#include "tests/FrontEnd/Zari/monitor/MonitorFixture.h"

namespace {

using namespace tvl::monitor;

// Members are initialised in declaration order, so data and texts stand before the model that
// takes them, and the model and clock before live.
class MonitorLive : public ::testing::Test {
protected:
    tvltest::FakeTexts texts;
    tvltest::FakeMonitorData data;
    tvl::FakeClock clock;
    CSingleMonitorModel model{data, texts};
    CMonitorLive live{model, data, clock};
    // Records are held by pointer so that each keeps its address when the vector grows;
    // OnOrderUpdate gets that address, and the tests later read the records through the rows'
    // Item.
    std::vector<std::unique_ptr<COrderUpdateItem>> cache;  // what the client cache would hold

    // ACC1 is the account Order() gives by default. It has to be known before the first push,
    // since an order of an unknown account gets no row.
    void SetUp() override {
        data.AddAccount("ACC1", "G1", "BG1", "BO1");
        live.Today = "20260105";
        model.CurrentList = kAllOrders;
        model.BuildColumns();
    }

    // The update and the cache's record after it.
    COrderUpdateItem* Push(COrderUpdateMsg& m) {
        COrderUpdateItem* item = nullptr;
        // An id of 0 and an empty TempId match nothing; otherwise all orders still without a
        // record id, or without a temporary one, would share one record. A message carrying both
        // ids finds the record stored under the temporary one.
        for (auto& c : cache)
            if ((m.RecordId > 0 && c->RecordId == m.RecordId) || (!m.TempId.empty() && c->TempId == m.TempId))
                item = c.get();
        if (item == nullptr) {
            cache.push_back(std::make_unique<COrderUpdateItem>());
            item = cache.back().get();
        }
        // Assigning through the base copies only the OrderUpdateData part, and Instrument is
        // carried over after it. Both come before OnOrderUpdate, so the record already holds the
        // new values when live sees it.
        static_cast<tvl::msg::orders::OrderUpdateData&>(*item) = m;
        item->Instrument = m.Instrument;
        live.OnOrderUpdate(m, item);
        return item;
    }
    // The symbol follows from the id, 42 giving "S42", and the order time lies on live.Today, so
    // no test order counts as yesterday's unless it is changed.
    static COrderUpdateMsg Order(int recordId, int lvs, const std::string& acct = "ACC1") {
        COrderUpdateMsg m;
        m.RecordId = recordId;
        m.Acct = acct;
        m.Qty = 100;
        m.LvsQty = lvs;
        m.Sym = "S" + std::to_string(recordId);
        m.OrderTime = "20260105093000";
        return m;
    }
    int Listed() const { return static_cast<int>(model.Items().size()); }
};

TEST_F(MonitorLive, TemporaryIdBecomesTheRecordIdKeyAndDeleteDropsTheRow) {
    COrderUpdateMsg ack = Order(0, 100);
    ack.TempId = "T-1";
    Push(ack);
    ASSERT_TRUE(model.OrderRows.Contains("T-1"));
    COrderUpdateMsg known = Order(42, 100);
    // This message has both ids, which ties record 42 to the row so far kept under "T-1"; the row
    // must change its key and not appear twice.
    known.TempId = "T-1";
    Push(known);
    EXPECT_FALSE(model.OrderRows.Contains("T-1"));
    EXPECT_TRUE(model.OrderRows.Contains("42"));
    EXPECT_EQ(model.OrderRows.size(), 1u);
    EXPECT_EQ(Listed(), 1);

    COrderUpdateMsg del = Order(42, 0);
    del.Action = 'D';
    Push(del);
    EXPECT_TRUE(model.OrderRows.empty());
    EXPECT_EQ(Listed(), 0);
    Push(del);  // a delete without a row is nothing
    EXPECT_TRUE(model.OrderRows.empty());

    COrderUpdateMsg stranger = Order(50, 100, "NOBODY");
    Push(stranger);
    EXPECT_TRUE(model.OrderRows.empty()) << "no row for an account the cache does not know";
}

TEST_F(MonitorLive, OpenListLosesFilledOrdersAndTakesReopenedOnes) {
    live.SwitchList(kOpenOrders, false);
    COrderUpdateMsg filled = Order(7, 0);
    Push(filled);
    EXPECT_EQ(model.OrderRows.size(), 1u);
    EXPECT_EQ(Listed(), 0) << "a filled order is stored but not listed among the open ones";
    COrderUpdateMsg open = Order(8, 100);
    Push(open);
    EXPECT_EQ(Listed(), 1);
    // The same order comes again with nothing left, so it has to leave the open list it was just
    // in.
    open.LvsQty = 0;
    open.CumExecQty = 100;
    Push(open);
    EXPECT_EQ(Listed(), 0);
    const StatusCounts c = live.Counts();
    EXPECT_EQ(c.pane1Format, 3890);
    EXPECT_EQ(c.pane1, 0);
}

TEST_F(MonitorLive, DeskOrdersAndSwitchedOffClassesAreHidden) {
    // With ShowOrders off the order for DESK is hidden, while the one for ARCA is still listed.
    live.Visibility.ShowOrders = false;
    COrderUpdateMsg desk = Order(1, 100);
    desk.Dest = "DESK";
    Push(desk);
    EXPECT_EQ(Listed(), 0);
    COrderUpdateMsg street = Order(2, 100);
    street.Dest = "ARCA";
    Push(street);
    EXPECT_EQ(Listed(), 1);

    live.Visibility.Equity = false;
    Push(street);  // the next update of the order hides it
    EXPECT_EQ(Listed(), 0);
    // The Equity switch does not cover instrument 'F', so the one row listed is the future and the
    // street order stays hidden.
    COrderUpdateMsg future = Order(3, 100);
    future.Instrument = 'F';
    Push(future);
    EXPECT_EQ(Listed(), 1);
}

TEST_F(MonitorLive, ComplexParentFollowsItsLegsAndZeroRatiosDivideNothing) {
    // Flag 0x8 marks the parent and 0x10 a leg; the shared BatchId "B1" ties them together.
    COrderUpdateMsg parent = Order(10, 10);
    parent.Instrument = 'O';
    parent.OrderFlags2 = 0x8;
    parent.BatchId = "B1";
    Push(parent);
    auto leg = [&](int id, int ratio, int lvs, int cum) {
        COrderUpdateMsg m = Order(id, lvs);
        m.Instrument = 'O';
        m.OrderFlags2 = 0x10;
        m.BatchId = "B1";
        m.LegRatioQty = ratio;
        m.CumExecQty = cum;
        Push(m);
    };
    // The ratios add up to 1 + 2 = 3, which divides both sums: leaves 4 + 8 = 12 and executed 6 +
    // 12 = 18. The parent's own leaves of 10 are replaced by the result.
    leg(11, 1, 4, 6);
    leg(12, 2, 8, 12);
    EXPECT_EQ(Listed(), 1) << "legs are not listed by themselves";
    CTmOrderRow* row = model.OrderRows.Find("10")->get();
    EXPECT_EQ(row->Item->LvsQty, 4);    // 12 / 3
    EXPECT_EQ(row->Item->CumExecQty, 6);  // 18 / 3

    // The argument is a place in the shown list. The parent is the only row, at 0, and its legs
    // open below it at 1 and 2.
    live.ToggleExpanded(0);
    EXPECT_EQ(Listed(), 3);
    EXPECT_TRUE(static_cast<CTmOrderRow*>(model.Items()[2])->LastLeg);
    live.ToggleExpanded(0);
    EXPECT_EQ(Listed(), 1);

    // Both ratios are now 0, so there is no divisor; the parent keeps 4 although the legs' leaves
    // have dropped to 0.
    leg(11, 0, 0, 6);
    leg(12, 0, 0, 12);
    EXPECT_EQ(row->Item->LvsQty, 4) << "ratios adding up to 0 leave the parent as it was";

    // Yesterday's parent that is no longer open is hidden.
    parent.OrderTime = "20260102093000";
    parent.LvsQty = 0;
    Push(parent);
    EXPECT_EQ(Listed(), 0);
}

TEST_F(MonitorLive, AnExpandedParentsLegsFollowItThroughTheLiveSort) {
    model.Options().LiveSort = true;
    // ColumnPosition turns a column id into its place among the columns SetUp built, so it is
    // asked only after BuildColumns.
    model.SortColumn = model.ColumnPosition(8);  // symbol
    model.SortAscending = true;
    COrderUpdateMsg parent = Order(10, 10);
    parent.Sym = "MMM";
    parent.Instrument = 'O';
    parent.OrderFlags2 = 0x8;
    parent.BatchId = "B1";
    Push(parent);
    for (int id : {11, 12}) {
        COrderUpdateMsg leg = Order(id, 5);
        leg.Sym = id == 11 ? "AAA" : "ZZZ";  // the legs' own symbols sort elsewhere
        leg.Instrument = 'O';
        leg.OrderFlags2 = 0x10;
        leg.BatchId = "B1";
        Push(leg);
    }
    live.ToggleExpanded(0);
    ASSERT_EQ(Listed(), 3);
    COrderUpdateMsg first = Order(1, 10);
    first.Sym = "BBB";
    Push(first);
    // The clock has stood still since the first push, so a sort has to wait until a quarter second
    // has passed.
    clock.Advance(std::chrono::milliseconds(250));
    live.OnSortTick();
    std::vector<int> ids;
    for (const void* r : model.Items())
        ids.push_back(static_cast<const CTmOrderRow*>(r)->Item->RecordId);
    // By their own symbols the rows would stand as 11, 1, 10, 12 (AAA, BBB, MMM, ZZZ). Only the
    // parent's MMM is compared with BBB, and the legs keep their order behind it.
    EXPECT_EQ(ids, (std::vector<int>{1, 10, 11, 12}));
}

TEST_F(MonitorLive, LiveSortRunsAtMostEveryQuarterSecond) {
    model.Options().LiveSort = true;
    model.SortColumn = model.ColumnPosition(8);  // symbol
    model.SortAscending = true;
    ASSERT_GE(model.SortColumn, 0);
    COrderUpdateMsg b = Order(2, 10);
    b.Sym = "BBB";
    Push(b);
    COrderUpdateMsg a = Order(1, 10);
    a.Sym = "AAA";
    Push(a);  // 0 ms after the first sort: kept for the tick
    EXPECT_TRUE(live.SortPending());
    // A tick before the interval is over neither sorts nor drops the request.
    live.OnSortTick();
    EXPECT_TRUE(live.SortPending());
    // Exactly 250 ms is already enough.
    clock.Advance(std::chrono::milliseconds(250));
    live.OnSortTick();
    EXPECT_FALSE(live.SortPending());
    EXPECT_EQ(static_cast<CTmOrderRow*>(model.Items()[0])->Item->Sym, "AAA");
}

TEST_F(MonitorLive, TradesAndPriorTrades) {
    live.SwitchList(kTrades, false);
    // live is handed the address of this local, so it has to outlive the list checks below.
    CTradeUpdateItem item;
    CTradeUpdateMsg t;
    t.RecordId = 5;
    t.Acct = "ACC1";
    t.Qty = 100;
    t.ExecPrice = 2.5;
    static_cast<tvl::msg::trades::TradeUpdateData&>(item) = t;
    live.OnTradeUpdate(t, &item);
    ASSERT_EQ(Listed(), 1);
    // The amount is quantity times price, 100 * 2.5.
    EXPECT_DOUBLE_EQ(model.TradeRows.Find("5")->get()->Amount, 250.0);
    EXPECT_EQ(live.Counts().pane2, 100);

    live.SwitchList(kPriorTrades, false);
    // The date matches the first eight characters of the TradeTime set next.
    live.Visibility.PriorTradeDate = "20260102";
    t.TradeTime = "20260102100000";
    // Prior trades come without a cache record and go into PriorTradeRows, apart from TradeRows.
    live.OnPriorTradeUpdate(t);
    EXPECT_EQ(Listed(), 1);
    t.Action = 'D';
    live.OnPriorTradeUpdate(t);
    EXPECT_EQ(Listed(), 0);
    EXPECT_TRUE(model.PriorTradeRows.empty());
}

} // namespace
