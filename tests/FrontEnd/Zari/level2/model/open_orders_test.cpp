// The open-orders list: newest on top, removals around the shown order, the wheel, and the cancel
// and replace messages with their refusals.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/level2/model/L2OpenOrders.h"

using namespace tvl::level2;

namespace {
// Builds an order of 'qty' shares with 'lvs' still open, so qty minus lvs is the filled part. The
// limit price 10.0 and the stop price 9.5 differ on purpose: a test can then tell which of the two
// a replace has moved.
COrderUpdateMsg Update(int id, int qty, int lvs, int priceType = 5, char action = 'C') {
    COrderUpdateMsg u;
    u.RecordId = id;
    u.Qty = qty;
    u.LvsQty = lvs;
    u.PriceType = priceType;
    u.Action = action;
    u.Sym = "IBM";
    u.Acct = "ACC1";
    u.Side = 'B';
    u.LmtPrice = 10.0;
    u.StpPrice = 9.5;
    u.Dest = "ARCA";
    return u;
}
} // namespace

TEST(OpenOrders, NewOrdersGoOnTopAndRemovalsKeepTheShownOrder) {
    CL2OpenOrders list;
    EXPECT_EQ(list.OnOrderUpdate(Update(1, 100, 100)), 'A');
    EXPECT_EQ(list.OnOrderUpdate(Update(2, 100, 100)), 'A');
    EXPECT_EQ(list.OnOrderUpdate(Update(3, 100, 100)), 'A');
    EXPECT_EQ(list.Shown()->RecordId, 3);
    list.Scroll(-120);  // Page Down: the older order
    EXPECT_EQ(list.Shown()->RecordId, 2);
    // The list is 3, 2, 1 with order 2 shown at index 1. Taking 3 out moves 2 to index 0, so the
    // shown index has to drop by one or the window would jump to order 1.
    EXPECT_EQ(list.OnOrderUpdate(Update(3, 100, 0)), 'D');  // filled, above the shown one
    EXPECT_EQ(list.Shown()->RecordId, 2);
    EXPECT_EQ(list.OnOrderUpdate(Update(1, 100, 50)), 'C');
    EXPECT_EQ(list.Find(1)->LvsQty, 50);
    EXPECT_EQ(list.OnOrderUpdate(Update(9, 100, 0)), 0);  // closed and unknown
    EXPECT_EQ(list.OnOrderUpdate(Update(9, 100, 100, 5, 'D')), 0);
    // Order 2 is already at the top after the removal, so both upward turns meet the edge and the
    // index must stay at 0 instead of going negative.
    list.Scroll(120);
    list.Scroll(120);
    EXPECT_EQ(list.TopIndex(), 0);
    EXPECT_EQ(CL2OpenOrders::LineText(*list.Find(1), "MKT"), "100 (50) IBM 10 ARCA ACC1");
}

TEST(OpenOrders, CancelNeedsAnOpenOrderNotPendingCancel) {
    COrderMsg m;
    auto o = Update(4, 100, 100);
    EXPECT_TRUE(CL2OpenOrders::CancelMsg(o, m));
    EXPECT_TRUE(m.IsReason(MsgReasons::Cancel));
    EXPECT_EQ(m.RecordId, 4);
    EXPECT_EQ(m.Acct, "ACC1");
    // With status 1 a cancel is already pending, so a second one is refused.
    o.Status = 1;
    COrderMsg n;
    EXPECT_FALSE(CL2OpenOrders::CancelMsg(o, n));
}

TEST(OpenOrders, ReplaceMovesOpenQuantityAndTheChangeablePrice) {
    auto o = Update(5, 300, 100);
    COrderMsg m;
    EXPECT_EQ(CL2OpenOrders::ReplaceMsg(o, 500, 10.0, m), 0);
    EXPECT_TRUE(m.IsReason(MsgReasons::Replace));
    EXPECT_EQ(m.Qty, 500);
    // 300 ordered with 100 open means 200 are filled, so a new total of 500 leaves 500 - 200 = 300
    // open.
    EXPECT_EQ(m.LvsQty, 300);
    EXPECT_EQ(m.OldAcct, "ACC1");

    auto stop = Update(6, 100, 100, 7);
    COrderMsg s;
    EXPECT_EQ(CL2OpenOrders::ReplaceMsg(stop, 100, 9.4, s), 0);
    // For price type 7 the new price goes to the stop price, 9.5 to 9.4, and the limit price is
    // passed on unchanged.
    EXPECT_DOUBLE_EQ(s.StpPrice, 9.4);
    EXPECT_DOUBLE_EQ(s.LmtPrice, 10.0);

    COrderMsg x;
    // Quantity and price both equal the order's own, so there is nothing to replace and a message
    // number comes back instead of 0.
    EXPECT_EQ(CL2OpenOrders::ReplaceMsg(o, 300, 10.0, x), 3550);
    EXPECT_EQ(CL2OpenOrders::ReplaceMsg(o, 200, 10.0, x), 3976);  // 200 already filled

    EXPECT_TRUE(CL2OpenOrders::CanChange(o));
    EXPECT_FALSE(CL2OpenOrders::CanChange(Update(7, 100, 100, 1)));  // market
    auto pending = Update(8, 100, 100);
    // Status 2 blocks the change by itself: the same price type 5 was changeable two checks
    // earlier.
    pending.Status = 2;
    EXPECT_FALSE(CL2OpenOrders::CanChange(pending));
}
