// Orders in the cache: sent orders, re-keying by record id, statuses, open quantity, deletions,
// order ids and trigger prices, unnumbered orders handed back and algorithm parameters.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/orders/GeneralEventMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

// Drives a real CBaseCache over a fake host and checks the outcome in the cache's own maps. An
// order enters through AddSentOrder under its TempId or through UpdateOrder under its record id
// written as text, and one item object is followed as its key changes. The order map of a class
// owns the item, while the open map holds a plain pointer to the same object, so most tests
// compare addresses as well as contents. An order that closes leaves the open map, and a deletion
// moves it out of both maps. GoogleTest builds a new fixture for each test, so no orders carry
// over.
class CacheOrders : public ::testing::Test {
protected:
    // Members are built in the order they are declared and destroyed in reverse, so the directory
    // is there before the host and the cache and outlives both.
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    // The cache is constructed from host, so host has to stay declared above it.
    CBaseCache cache{host};

    // Returns the cache's own item, not a copy, so a test can change its fields through the
    // pointer and the cache sees the change. The result is null when the class has no maps.
    COrderUpdateItem* Sent(const std::string& tempId, int qty = 100, char cls = 'E') {
        COrderMsg m;
        m.Instrument = cls;
        m.TempId = tempId;
        m.Sym = "IBM";
        m.Acct = "ACC1";
        m.Side = 'B';
        m.Qty = qty;
        return cache.AddSentOrder(m);
    }
    // The Instrument is fixed to 'E', so a test of another class overwrites it and passes the
    // matching class to UpdateOrder. An empty tempId gives an update that can be matched by record
    // id alone.
    static COrderUpdateMsg Update(int recordId, int status, int lvs, const std::string& tempId = "") {
        COrderUpdateMsg u;
        u.Instrument = 'E';
        u.RecordId = recordId;
        u.Status = status;
        u.LvsQty = lvs;
        u.TempId = tempId;
        u.Sym = "IBM";
        return u;
    }
};

} // namespace

TEST_F(CacheOrders, SentOrderIsNewAndOpenUnderItsTempId) {
    COrderUpdateItem* item = Sent("T-1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Status, 13);
    EXPECT_EQ(item->LvsQty, 100);
    // Sent fills in no time, so this stamp is not taken from the helper's message. An exact match
    // holds only while the clock the cache reads stands still.
    EXPECT_EQ(item->OrderTime, "20261221093000");
    ASSERT_NE(item->ExtraData, nullptr);
    // Find returns a pointer to the stored value. In the order map that value is a smart pointer,
    // hence get(); in the open map it is already the plain item pointer.
    EXPECT_EQ(cache.m_mapOrdersE.Find("T-1")->get(), item);
    EXPECT_EQ(*cache.m_mapOpenOrdersE.Find("T-1"), item);
    EXPECT_EQ(Sent("T-1", 200), item);  // the same TempId reuses the item
    EXPECT_EQ(cache.m_mapOrdersE.size(), 1u);
    EXPECT_EQ(Sent("T-2", 1, 'Z'), nullptr);  // a class without maps
}

TEST_F(CacheOrders, FirstUpdateWithTheTempIdReKeysTheOrder) {
    COrderUpdateItem* item = Sent("T-1");
    // The message carries both keys: T-1 finds the sent item and 501 becomes its new key. The same
    // address must come back, since holders of the earlier pointer go on using it.
    COrderUpdateItem* updated = cache.UpdateOrder(Update(501, 13, 100, "T-1"), 'E');
    EXPECT_EQ(updated, item);
    // Both maps have to drop the old key. A leftover T-1 beside 501 would show one order twice to
    // code that walks the map.
    EXPECT_FALSE(cache.m_mapOrdersE.Contains("T-1"));
    EXPECT_FALSE(cache.m_mapOpenOrdersE.Contains("T-1"));
    EXPECT_EQ(cache.m_mapOrdersE.Find("501")->get(), item);
    EXPECT_EQ(*cache.m_mapOpenOrdersE.Find("501"), item);
    EXPECT_NE(item->ExtraData, nullptr);  // the extra block survives the copy
}

// An update before the server numbered the order (record id 0) keeps it under its TempId; the
// numbered update then moves that same item to its record id, and nothing stays under "0". Without
// a sent record the first such update files a new item under the TempId in the same way.
TEST_F(CacheOrders, AnUnnumberedUpdateLeavesOnlyTheNumberedEntryOnceTheNumberComes) {
    for (const bool sentFirst : {true, false}) {
        SCOPED_TRACE(sentFirst ? "sent order recorded" : "no sent record");
        // A separate cache for each pass, so that the T-7 item of the first pass cannot be found
        // in the second, which needs to start with no record of the order.
        CBaseCache fresh{host};
        COrderUpdateItem* item = nullptr;
        if (sentFirst) {
            COrderMsg m;
            m.Instrument = 'E';
            m.TempId = "T-7";
            m.Sym = "IBM";
            m.Qty = 100;
            item = fresh.AddSentOrder(m);
        }
        COrderUpdateItem* early = fresh.UpdateOrder(Update(0, 14, 100, "T-7"), 'E');
        ASSERT_NE(early, nullptr);
        if (sentFirst)
            EXPECT_EQ(early, item);
        // Were record id 0 used as a key, all orders still without a number would collide under
        // "0".
        EXPECT_FALSE(fresh.m_mapOpenOrdersE.Contains("0"));
        EXPECT_TRUE(fresh.m_mapOpenOrdersE.Contains("T-7"));
        COrderUpdateItem* numbered = fresh.UpdateOrder(Update(502, 13, 100, "T-7"), 'E');
        EXPECT_EQ(numbered, early);
        // A size of one rules out a leftover under T-7 and under "0" alike.
        EXPECT_EQ(fresh.m_mapOpenOrdersE.size(), 1u);
        EXPECT_EQ(fresh.m_mapOrdersE.size(), 1u);
        // An ASSERT, because the next line dereferences what Find returns.
        ASSERT_TRUE(fresh.m_mapOpenOrdersE.Contains("502"));
        EXPECT_EQ(*fresh.m_mapOpenOrdersE.Find("502"), early);
        EXPECT_FALSE(fresh.m_mapOrdersE.Contains("0"));
    }
}

TEST_F(CacheOrders, StatusedUpdateKeepsThePreviousStatus) {
    cache.UpdateOrder(Update(7, 10, 50), 'E');
    EXPECT_TRUE(cache.HasOrderCxlInfo(7));  // a new live order gets its cancel bookkeeping
    // Status 17 is not stored, though the quantities sent with it are. The item goes from status
    // 10 with 50 left to status 10 with 40 left and 60 executed.
    auto u = Update(7, 17, 40);
    u.CumExecQty = 60;
    COrderUpdateItem* item = cache.UpdateOrder(u, 'E');
    EXPECT_EQ(item->Status, 10);
    EXPECT_EQ(item->CumExecQty, 60);
    EXPECT_EQ(item->LvsQty, 40);
}

TEST_F(CacheOrders, FilledOrderLeavesOnlyTheOpenMap) {
    cache.UpdateOrder(Update(7, 13, 100), 'E');
    // Status 5 with nothing left closes the order. The item stays in the order map, so the pointer
    // returned here remains valid.
    COrderUpdateItem* item = cache.UpdateOrder(Update(7, 5, 0), 'E');
    EXPECT_FALSE(cache.m_mapOpenOrdersE.Contains("7"));
    EXPECT_EQ(cache.m_mapOrdersE.Find("7")->get(), item);
    EXPECT_FALSE(cache.HasOrderCxlInfo(7));  // no longer live
}

TEST_F(CacheOrders, DeleteUpdateMovesTheOrderToTheDeletedList) {
    cache.UpdateOrder(Update(7, 13, 100), 'E');
    // Status and open quantity repeat the first message, so the 'D' action alone causes the
    // removal.
    auto d = Update(7, 13, 100);
    d.Action = 'D';
    COrderUpdateItem* item = cache.UpdateOrder(d, 'E');
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(cache.m_mapOrdersE.Contains("7"));
    EXPECT_FALSE(cache.m_mapOpenOrdersE.Contains("7"));
    ASSERT_EQ(cache.m_lstDeletedOrders.size(), 1u);
    // The deleted list takes over the same object, so pointers handed out before the deletion
    // still point to a live item.
    EXPECT_EQ(cache.m_lstDeletedOrders.front().get(), item);
    EXPECT_FALSE(cache.HasOrderCxlInfo(7));
    // A deletion of an unknown order creates the item but files it in no map.
    auto d2 = Update(8, 13, 10);
    d2.Action = 'D';
    EXPECT_NE(cache.UpdateOrder(d2, 'E'), nullptr);
    EXPECT_FALSE(cache.m_mapOrdersE.Contains("8"));
    EXPECT_EQ(cache.m_lstDeletedOrders.size(), 2u);
}

TEST_F(CacheOrders, OrderIdsAndTriggerPrices) {
    cache.UpdateOrder(Update(7, 13, 100), 'E');
    COrderIdMsg id;
    id.Instrument = 'E';
    id.RecordId = 7;
    id.ExchOrderId = "X1";
    id.MsgConfirm = 'Y';
    cache.UpdateOrderId(id);
    // The reference stays good through the calls below because they change the item in place and
    // leave the map entry alone.
    COrderUpdateItem& item = **cache.m_mapOrdersE.Find("7");
    EXPECT_EQ(item.ExchOrderId, "X1");
    EXPECT_EQ(item.MsgConfirm, 'Y');
    id.RecordId = 99;
    cache.UpdateOrderId(id);  // unknown order: ignored

    CGeneralEventMsg ev;
    ev.Instrument = 'E';
    ev.OrderRecordId = 7;
    ev.TriggerPrice = 12.5;
    // A trigger price counts only when both bits are set. With 0x1 or 0x2 alone the 12.5 in the
    // message is ignored and the item keeps 0.0; 0x3 lets it through.
    for (int valid : {0x1, 0x2}) {
        ev.ValidFields = valid;
        cache.UpdateOrderTrigger(ev);
        EXPECT_EQ(item.TriggerPrice, 0.0);
    }
    ev.ValidFields = 0x3;
    cache.UpdateOrderTrigger(ev);
    EXPECT_EQ(item.TriggerPrice, 12.5);
}

TEST_F(CacheOrders, UnsentOrderHandedBackIsRemovedUnlessNumbered) {
    Sent("T-1");
    COrderMsg back;
    back.Instrument = 'E';
    back.TempId = "T-1";
    cache.RemoveUnsentOrder(back);
    EXPECT_FALSE(cache.m_mapOrdersE.Contains("T-1"));
    EXPECT_FALSE(cache.m_mapOpenOrdersE.Contains("T-1"));
    COrderUpdateItem* numbered = Sent("T-2");
    // The number is written straight into the item, which stays filed under T-2. The removal
    // therefore finds the entry and has to stop because of the RecordId, not because the key is
    // missing.
    numbered->RecordId = 9;
    back.TempId = "T-2";
    cache.RemoveUnsentOrder(back);
    EXPECT_TRUE(cache.m_mapOrdersE.Contains("T-2"));
}

TEST_F(CacheOrders, ARefusedTemporaryOrderIsFoundByItsTempIdAndDroppedUnlessItStillWorks) {
    struct Case {
        const char* name;
        int recordId;
        int lvsQty;
        bool kept;
    } cases[] = {
        {"never numbered", 0, 100, false},
        {"numbered, leaves left", 9, 100, true},
        {"numbered, nothing left", 9, 0, false},
    };
    // An order is kept only if it has a record id and still has quantity left: 9 with 100 stays,
    // while 0 with 100 and 9 with 0 are dropped.
    for (const Case& c : cases) {
        COrderUpdateItem* item = Sent("T-5");
        item->RecordId = c.recordId;
        item->LvsQty = c.lvsQty;
        EXPECT_EQ(cache.FindOrderByTempId('E', "T-5"), item) << c.name;
        cache.RemoveTempOrder('E', "T-5");
        EXPECT_EQ(cache.m_mapOrdersE.Contains("T-5"), c.kept) << c.name;
        EXPECT_EQ(cache.FindOrderByTempId('E', "T-5") != nullptr, c.kept) << c.name;
        // The second case leaves its order in place, and Sent would reuse that item for the third.
        // Emptying both maps gives each case a new one.
        cache.m_mapOrdersE.clear();
        cache.m_mapOpenOrdersE.clear();
    }
    // Another class, an empty id or an unknown class finds nothing and drops nothing.
    Sent("T-6");
    EXPECT_EQ(cache.FindOrderByTempId('O', "T-6"), nullptr);
    EXPECT_EQ(cache.FindOrderByTempId('E', ""), nullptr);
    EXPECT_EQ(cache.FindOrderByTempId('?', "T-6"), nullptr);
    // T-6 exists under 'E', so a removal that ignored the class would take it out here.
    cache.RemoveTempOrder('O', "T-6");
    cache.RemoveTempOrder('?', "T-6");
    EXPECT_TRUE(cache.m_mapOrdersE.Contains("T-6"));
}

TEST_F(CacheOrders, AlgoParametersFollowFix1AndFix2OfEquityOrders) {
    auto u = Update(7, 13, 100);
    u.Fix1 = "6019=5|6021=To";  // a pair cut across the two texts
    u.Fix2 = "day|";
    // The two texts are joined before they are split into pairs: "6019=5|6021=To" and "day|" give
    // 6019=5 and 6021=Today. Parsed one by one they would yield "To" and a stray "day|".
    cache.UpdateOrder(u, 'E');
    ASSERT_NE(cache.FindOrderAlgoParams(7), nullptr);
    EXPECT_EQ(cache.FindOrderAlgoParams(7)->Tag6019, 5);
    EXPECT_EQ(cache.FindOrderAlgoParams(7)->Tag6021, "Today");
    // a later update that no longer carries a tag keeps its earlier value
    u.Fix1 = "9310=2|";
    u.Fix2.clear();
    cache.UpdateOrder(u, 'E');
    EXPECT_EQ(cache.FindOrderAlgoParams(7)->Tag9310, 2);
    EXPECT_EQ(cache.FindOrderAlgoParams(7)->Tag6019, 5);
    u.Fix1.clear();
    u.Fix2.clear();
    // With both texts empty the whole entry goes. That differs from the update before, where a
    // text without 6019 left the earlier 5 standing.
    cache.UpdateOrder(u, 'E');
    EXPECT_EQ(cache.FindOrderAlgoParams(7), nullptr);
    auto f = Update(8, 13, 1);
    f.Instrument = 'F';
    f.Fix1 = "x";
    // The futures order gets no entry although its Fix1 is not empty.
    cache.UpdateOrder(f, 'F');
    EXPECT_EQ(cache.FindOrderAlgoParams(8), nullptr);
}

TEST_F(CacheOrders, OptionSpreadLegsRecordTheirSymbol) {
    COrderUpdateMsg u = Update(11, 13, 1);
    u.Instrument = 'O';
    u.Sym = "IBM 261218C150";
    u.SpreadId = "SPR9";
    u.OrderFlags2 = 0x8;
    COrderUpdateItem* item = cache.UpdateOrder(u, 'O');
    ASSERT_NE(item, nullptr);
    // The spread id is the key and the leg's own symbol the value.
    EXPECT_EQ(*cache.m_mapSpreadSymbols.Find("SPR9"), "IBM 261218C150");
    EXPECT_EQ(cache.FindOrderByRecordId(11), item);
    // The class argument picks the maps, not the message: u.Instrument is still 'O', yet 'Q' gives
    // null.
    EXPECT_EQ(cache.UpdateOrder(u, 'Q'), nullptr);
}

// A futures bid changed in place, as the order server answers a replace (type 130 updates keeping
// the record id and the sent order's TempId): the record stays one open order at its new price
// that the cancel selection finds, until the cancel's answer closes it.
TEST_F(CacheOrders, FuturesOrderReplacedInPlaceStaysOpenAndCancellable) {
    COrderMsg sent;
    sent.Instrument = 'F';
    sent.TempId = "T-9";
    sent.Sym = "ESZ6";
    sent.Acct = "DEMO-FUT";
    sent.Side = 'B';
    sent.Qty = 3;
    sent.LmtPrice = 141.56;
    COrderUpdateItem* item = cache.AddSentOrder(sent);
    struct Step {
        char action;
        int status, lvs;
        double price;
    };
    // The first step moves the order from T-9 to record id 3. The other two still carry T-9 and
    // must neither file it there again nor create a second item, so the same pointer is expected
    // three times.
    for (const Step& s : {Step{'A', 13, 3, 141.56}, Step{'C', 2, 3, 141.55}, Step{'C', 11, 3, 141.55}}) {
        COrderUpdateMsg u = Update(3, s.status, s.lvs, "T-9");
        u.Instrument = 'F';
        u.Action = s.action;
        u.Sym = "ESZ6";
        u.Acct = "DEMO-FUT";
        u.Side = 'B';
        u.Qty = 3;
        u.LmtPrice = s.price;
        u.ClOrdId = "TS3";
        EXPECT_EQ(cache.UpdateOrder(u, 'F'), item) << "status " << s.status;
    }
    EXPECT_EQ(cache.m_mapOrdersF.size(), 1u);
    EXPECT_FALSE(cache.m_mapOrdersF.Contains("T-9"));
    ASSERT_TRUE(cache.m_mapOpenOrdersF.Contains("3"));
    EXPECT_EQ(*cache.m_mapOpenOrdersF.Find("3"), item);
    EXPECT_EQ(item->Status, 11);
    EXPECT_EQ(item->LvsQty, 3);
    EXPECT_DOUBLE_EQ(item->LmtPrice, 141.55);
    std::vector<COrderUpdateItem*> picked;
    // The matching items are collected in picked, which lets the test see the selection itself.
    cache.CancelOrders("ESZ6", 59, "DEMO-FUT", 'F', nullptr, &picked);
    EXPECT_EQ(picked, std::vector<COrderUpdateItem*>{item});

    COrderUpdateMsg done = Update(3, 8, 0, "T-9");
    done.Instrument = 'F';
    done.Action = 'C';
    done.Sym = "ESZ6";
    done.Acct = "DEMO-FUT";
    done.Side = 'B';
    cache.UpdateOrder(done, 'F');
    EXPECT_FALSE(cache.m_mapOpenOrdersF.Contains("3"));
    // Emptied first, so that the last check speaks for the second selection alone.
    picked.clear();
    cache.CancelOrders("ESZ6", 59, "DEMO-FUT", 'F', nullptr, &picked);
    EXPECT_TRUE(picked.empty());
}
