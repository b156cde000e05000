// Order and trade messages as scripted sequences on a real cache: the day lists' range gate,
// paging, a reconnect reloading the lists, the reject cues and satellites' orders.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/FrontEnd/Zari/dispatch/CacheDispatchHost.h"

using namespace dispatchtest;
using Calls = std::vector<std::string>;

namespace {

class DispatchOrders : public ::testing::Test {
protected:
    CacheHost host;
    tvl::dispatch::CMsgHandler handler{host};

    void SetUp() override { host.cacheHost.connected = true; }
    // A page of the equity order list: ids first..first+count-1 of a 250-record request.
    void Page(int first, int count, char cls = 'E') {
        COrderListRplyMsg page;
        page.Instrument = cls;
        page.RqstRecordCnt = 250;
        for (int i = 0; i < count; ++i) {
            auto* item = new COrderUpdateItem;
            item->RecordId = first + i;
            item->Sym = "IBM";
            page.OrderUpdateItemList.Add(item);
        }
        handler.OnOrderListRplyMsg(page, host.Cs(), false);
    }
    Calls Update(int recordId, int type = 19) {
        host.calls.clear();
        COrderUpdateMsg u;
        u.MsgType = type;
        u.RecordId = recordId;
        u.Sym = "IBM";
        u.Acct = "A1";
        auto received = Received(u);
        handler.ProcessCs(*received, host.Cs());
        return host.calls;
    }
};

} // namespace

TEST_F(DispatchOrders, UpdatesApplyOnlyWithinTheLoadedPagesUntilTheListIsComplete) {
    // Before the first list request nothing is applied.
    EXPECT_EQ(Update(10), Calls{});
    host.cache.RequestOrders(0, 'E');
    host.stationType = 'S';  // the next page waits for the timer
    Page(251, 250);          // ids 251..500: a full page
    EXPECT_TRUE(host.cache.OrderListState('E')->Pending);
    EXPECT_EQ(host.cache.OrderListState('E')->LastRecordId, 500);
    EXPECT_EQ(Update(480), (Calls{"Event(0,19)", "Distribute(19,item)"}));
    EXPECT_EQ(Update(520), Calls{});
    EXPECT_EQ(host.cache.m_mapOrdersE.Find("520"), nullptr);
    host.cacheHost.sentToServer.clear();
    host.cache.RequestPendingPages();  // the timer asks for the page after 500, once
    host.cache.RequestPendingPages();
    EXPECT_EQ(host.cacheHost.sentToServer, (std::vector<std::string>{"orders E TRADER1 > 500 250"}));
    host.calls.clear();
    Page(501, 249);  // short page: the list is complete
    EXPECT_EQ(host.calls, (Calls{"ListComplete(orders,E)"}));
    EXPECT_TRUE(host.cache.OrderListState('E')->Complete);
    EXPECT_EQ(Update(9999), (Calls{"Event(0,19)", "Distribute(19,item)"}));
    // Bullet updates queue no automation event; futures are gated by their own list.
    EXPECT_EQ(Update(1, 130), Calls{});
}

TEST_F(DispatchOrders, FullPageAsksForTheNextAtOnceOnATradingStation) {
    host.cache.RequestOrders(0, 'O');
    host.cacheHost.sentToServer.clear();
    Page(1, 250, 'O');
    ASSERT_EQ(host.cacheHost.sentToServer.size(), 1u);
    EXPECT_NE(host.cacheHost.sentToServer[0].find("250"), std::string::npos);
    EXPECT_FALSE(host.cache.OrderListState('O')->Pending);
}

TEST_F(DispatchOrders, ReconnectReloadsTheDayLists) {
    host.cache.RequestOrders(0, 'E');
    Page(1, 10);
    ASSERT_TRUE(host.cache.OrderListState('E')->Complete);
    host.cacheHost.sentToServer.clear();
    host.cache.ReloadDayLists();  // the follow-up of the next login's account list
    EXPECT_EQ(host.cacheHost.sentToServer.size(), 9u);  // five order classes, four trade classes
    EXPECT_TRUE(host.cache.OrderListState('E')->Loading);
    EXPECT_FALSE(host.cache.OrderListState('E')->Complete);
    EXPECT_EQ(host.cache.m_mapOrdersE.Find("5"), nullptr);  // the class was cleared for the reload
    EXPECT_EQ(Update(5), Calls{});
    Page(1, 10);
    EXPECT_EQ(Update(11), (Calls{"Event(0,19)", "Distribute(19,item)"}));
}

TEST_F(DispatchOrders, RejectCuesBySettings) {
    host.cache.RequestOrders(0, 'E');
    Page(1, 1);
    struct Case {
        int orderFlags;
        const char* swipeSuppress;
        bool popup;
    } cases[] = {{0, "1", true}, {0x100000, "1", false}, {0x100000, "0", true}};
    for (const Case& c : cases) {
        host.settings["OES-Misc/SwipeSuppress"] = c.swipeSuppress;
        host.settings["General/RejectBeep"] = "1";
        host.calls.clear();
        COrderUpdateMsg u;
        u.RecordId = 1;
        u.SubType = 'J';
        u.Type = 'O';
        u.OrderFlags = c.orderFlags;
        u.LogMsg = "too big";
        handler.NotifyOrderUpdate(u);
        const Calls want = c.popup ? Calls{"Beep", "ExeReport(#3381,too big,#3373,40FFFF)"} : Calls{};
        EXPECT_EQ(host.calls, want) << c.orderFlags << " " << c.swipeSuppress;
    }
}

TEST_F(DispatchOrders, SatelliteOrdersGoToTheGateWithTheirConnection) {
    COrderMsg o;
    o.Acct = "A1";
    o.Qty = 100;
    o.Sym = "IBM";
    for (const std::string result : {"", "T1-0227-0"}) {
        host.calls.clear();
        host.gateResult = result;
        auto received = Received(o);
        handler.ProcessCs(*received, host.Sat());
        ASSERT_EQ(host.calls.size(), 2u);
        EXPECT_EQ(host.calls[0], "Gate(sat,A1,IBM)");
        const std::string outcome = result.empty() ? "not sent" : result;
        EXPECT_NE(host.calls[1].find(outcome), std::string::npos) << host.calls[1];
    }
}
