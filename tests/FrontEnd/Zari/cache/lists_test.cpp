// The day's order and trade lists: first-page and next-page requests, their marks and clearing,
// and the storing of an order list reply.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/orders/AckMsg.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/core/Format.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

// Exercises the cache's paging of orders and trades through a fake host that records each request
// text in sentToServer. A start id of 0 asks for the first page, which for the marked classes
// clears the cached list and is sent once; a higher id asks for the page after that record. The
// tests fill the cache through updates or a hand-built list reply, then check which maps and
// cancel records survive.
class CacheLists : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};

    // Leaves quantity 10 puts the order in the open map as well, and the Fix1 text gives it the
    // parameters that FindOrderAlgoParams looks up.
    void AddOrder(int id, char cls = 'E') {
        COrderUpdateMsg u;
        u.Instrument = cls;
        u.RecordId = id;
        u.Status = 13;
        u.LvsQty = 10;
        u.Fix1 = "A=1~";
        cache.UpdateOrder(u, cls);
    }
    // Returns a raw pointer that the tests hand to a reply and never delete themselves. The client
    // order id follows from the record id, so 11 gives "C11"; Fix1 stays unset, so the item brings
    // no algo parameters.
    static COrderUpdateItem* Item(int id, int lvs, int status, char cls = 'E') {
        auto* it = new COrderUpdateItem();
        it->Instrument = cls;
        it->RecordId = id;
        it->LvsQty = lvs;
        it->Status = status;
        it->ClOrdId = Format("C%d", id);
        it->Sym = "IBM";
        return it;
    }
};

} // namespace

TEST_F(CacheLists, FirstEquityOrderPageClearsOnceAndAsksFor250) {
    AddOrder(1);
    CAckMsg ack;
    ack.OrderRecordId = 77;
    ack.ClOrdId = "C77";
    cache.AddOrderCxlInfo(ack);
    // Without this check the later test for nullptr would also pass if the parameters had never
    // been stored.
    ASSERT_NE(cache.FindOrderAlgoParams(1), nullptr);

    cache.RequestOrders(0, 'E');
    EXPECT_TRUE(cache.m_mapOrdersE.empty());
    EXPECT_TRUE(cache.m_mapOpenOrdersE.empty());
    // Record 77 belongs to no cached order, so the first equity page drops the whole store of
    // cancel records, under both of its keys, and not just those of the cleared orders.
    EXPECT_EQ(cache.FindCxlInfoById(77), nullptr);
    EXPECT_EQ(cache.FindCxlInfoByKey("C77"), nullptr);
    EXPECT_EQ(cache.FindOrderAlgoParams(1), nullptr);
    EXPECT_EQ(host.sentToServer, (std::vector<std::string>{"orders E TRADER1 > 0 250"}));

    AddOrder(2);
    cache.RequestOrders(0, 'E');  // the mark is set: nothing cleared, nothing sent
    EXPECT_EQ(cache.m_mapOrdersE.size(), 1u);
    EXPECT_EQ(host.sentToServer.size(), 1u);

    cache.RequestOrders(1234, 'E');  // a next page is always sent and clears nothing
    EXPECT_EQ(cache.m_mapOrdersE.size(), 1u);
    EXPECT_EQ(host.sentToServer.back(), "orders E TRADER1 > 1234 250");
}

TEST_F(CacheLists, OtherClassesClearOnlyTheirOrders) {
    AddOrder(1, 'E');
    AddOrder(2, 'F');
    CAckMsg ack;
    ack.OrderRecordId = 77;
    cache.AddOrderCxlInfo(ack);
    // Clears the F orders only; the E order and the cancel record stay, unlike on a first equity
    // page.
    cache.RequestOrders(0, 'F');
    EXPECT_TRUE(cache.m_mapOrdersF.empty());
    EXPECT_EQ(cache.m_mapOrdersE.size(), 1u);
    EXPECT_NE(cache.FindCxlInfoById(77), nullptr);
    cache.RequestOrders(0, 'Q');  // no mark, no clearing, still asked
    cache.RequestOrders(0, 'Q');
    // One request for F and two for Q, since without a mark the repeated Q page goes out again.
    EXPECT_EQ(host.sentToServer.size(), 3u);
}

// Five requests yield four texts, because the second first page of E is held back by its mark. In
// the last text the first 250 is the record to continue after and the second is the page size.
TEST_F(CacheLists, TradePagesCarryTodayAndBulletsGetNoMark) {
    CTradeUpdateMsg t;
    t.Instrument = 'E';
    t.RecordId = 5;
    cache.UpdateTrade(t);
    ASSERT_FALSE(cache.m_mapTradesE.empty());
    cache.RequestTrades(0, 'E');
    EXPECT_TRUE(cache.m_mapTradesE.empty());
    cache.RequestTrades(0, 'E');
    cache.RequestTrades(0, 'B');
    cache.RequestTrades(0, 'B');
    cache.RequestTrades(250, 'E');
    EXPECT_EQ(host.sentToServer,
              (std::vector<std::string>{"trades E TRADER1 > 0 250 20261221", "trades B TRADER1 > 0 250 20261221",
                                        "trades B TRADER1 > 0 250 20261221", "trades E TRADER1 > 250 250 20261221"}));
}

TEST_F(CacheLists, RequestsAreSkippedWithoutConnectionOrInNoOrderDataMode) {
    // This mode is tested before the mark is set. That is why the first page requested below, once
    // the mode is off, can still clear order 1.
    host.noOrderData = true;
    AddOrder(1);
    cache.RequestOrders(0, 'E');
    cache.RequestTrades(0, 'E');
    EXPECT_EQ(cache.m_mapOrdersE.size(), 1u);  // the mode skips the clearing too
    host.noOrderData = false;
    // The connection is checked only after the clearing, so a first page requested while offline
    // empties the list and sends nothing.
    host.connected = false;
    cache.RequestOrders(0, 'E');
    cache.RequestTrades(7, 'E');
    EXPECT_TRUE(host.sentToServer.empty());
    EXPECT_TRUE(cache.m_mapOrdersE.empty());  // the first page still cleared and set its mark
}

TEST_F(CacheLists, OrderListReplyStoresCopiesOpenOnlyWithLeavesQuantity) {
    AddOrder(10);
    COrderUpdateItem* old = cache.m_mapOrdersE.Find("10")->get();
    // Both maps point at the same object and the open map does not own it. Replacing order 10
    // therefore has to take it out of the open map too, or that entry would point at a destroyed
    // order.
    ASSERT_EQ(*cache.m_mapOpenOrdersE.Find("10"), old);

    COrderListRplyMsg reply;
    reply.Instrument = 'E';
    // Status 13 is the same as for the live order 11; the leaves quantity of 0 alone keeps it out
    // of the open map.
    reply.AddOrderUpdateItem(Item(10, 0, 13));   // replaces the cached order; no longer open
    reply.AddOrderUpdateItem(Item(11, 50, 13));  // live
    reply.AddOrderUpdateItem(Item(12, 0, 3));    // done
    // The result is a record id, here that of the last item, and not the number of items stored.
    EXPECT_EQ(cache.OnOrderListReply(reply), 12);

    ASSERT_EQ(cache.m_mapOrdersE.size(), 3u);
    EXPECT_FALSE(cache.m_mapOpenOrdersE.Contains("10"));
    EXPECT_TRUE(cache.m_mapOpenOrdersE.Contains("11"));
    EXPECT_FALSE(cache.m_mapOpenOrdersE.Contains("12"));
    COrderUpdateItem* stored = cache.m_mapOrdersE.Find("11")->get();
    // The cache must not keep the reply's own pointers, as its orders have to outlive the reply.
    EXPECT_NE(stored, reply.OrderUpdateItemList.GetFirst());  // a copy, with its own extra block
    EXPECT_NE(stored->ExtraData, nullptr);
    // Cancel records are made for the order that is still open, under its id and its client order
    // id; the finished order 12 gets none.
    EXPECT_NE(cache.FindCxlInfoById(11), nullptr);
    EXPECT_NE(cache.FindCxlInfoByKey("C11"), nullptr);
    EXPECT_EQ(cache.FindCxlInfoById(12), nullptr);
    EXPECT_EQ(cache.FindOrderAlgoParams(10), nullptr);  // the reply's copy has no parameters

    COrderListRplyMsg empty;
    EXPECT_EQ(cache.OnOrderListReply(empty), 0);
}

TEST_F(CacheLists, OptionSpreadLegsRecordTheirSymbol) {
    COrderListRplyMsg reply;
    reply.Instrument = 'O';
    COrderUpdateItem* leg = Item(3, 1, 13, 'O');
    // The spread id and symbol are recorded for a leg with this flag set, so that "SP1" leads to
    // "IBM.O".
    leg->OrderFlags2 = 0x8;
    leg->SpreadId = "SP1";
    leg->Sym = "IBM.O";
    reply.AddOrderUpdateItem(leg);
    cache.OnOrderListReply(reply);
    ASSERT_NE(cache.m_mapSpreadSymbols.Find("SP1"), nullptr);
    EXPECT_EQ(*cache.m_mapSpreadSymbols.Find("SP1"), "IBM.O");
}
