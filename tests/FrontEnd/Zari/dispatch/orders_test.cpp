// Order and trade messages as scripted sequences on a real cache: the day lists' range gate,
// paging, a reconnect reloading the lists, the reject, desk, trade and basket cues, order ids, acks,
// bullet locate answers, satellites' orders and returned swipe slices.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/LevelTwoInfo.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/orders/AckMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderQueryMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/account/AcctItem.h"
#include "msg/basket/BasketOrderMsg.h"
#include "msg/basket/BasketUpdateMsg.h"
#include "msg/trades/TradeListMsgs.h"
#include "msg/trades/TradeQueryMsgs.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "tests/FrontEnd/Zari/dispatch/CacheDispatchHost.h"

using namespace dispatchtest;
using Calls = std::vector<std::string>;

namespace {

// Shared fixture: each test puts the cache into a known state, feeds one message to a real
// handler, and compares the text lines in host.calls with the expected list. The comparison is
// exact, so an extra call, a missing call or a changed order fails the test.
class DispatchOrders : public ::testing::Test {
protected:
    CacheHost host;
    // The handler is built from host, so host must stay declared above it: members are constructed
    // in the order they are declared.
    tvl::dispatch::CMsgHandler handler{host};

    void SetUp() override { host.cacheHost.connected = true; }
    // A page of the equity order list: ids first..first+count-1 of a 250-record request.
    void Page(int first, int count, char cls = 'E') {
        COrderListRplyMsg page;
        page.Instrument = cls;
        // The request size stays 250 whatever count is, and this is how a test chooses between a
        // full page and a short one. Page(251, 250) leaves the list open, while Page(501, 249)
        // completes it.
        page.RqstRecordCnt = 250;
        for (int i = 0; i < count; ++i) {
            auto* item = new COrderUpdateItem;
            item->RecordId = first + i;
            item->Sym = "IBM";
            page.OrderUpdateItemList.Add(item);
        }
        // The page goes straight to its own handler method, unlike Update, which passes its
        // message through Received and ProcessCs.
        handler.OnOrderListRplyMsg(page, host.Cs(), false);
    }
    // Returns just the calls caused by this one update, because the record is cleared first. An
    // empty result means the update was held back and no window or automation heard of it. The
    // default type 19 is the equity update; other classes pass their own number.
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

// Follows one list from unrequested to complete. While pages are still loading, an update counts
// only up to the last loaded id: with 500 loaded, 480 is applied and 520 is dropped. Once the list
// is complete the upper bound is gone.
TEST_F(DispatchOrders, UpdatesApplyOnlyWithinTheLoadedPagesUntilTheListIsComplete) {
    // Before the first list request nothing is applied.
    EXPECT_EQ(Update(10), Calls{});
    host.cache.RequestOrders(0, 'E');
    host.stationType = 'S';  // the next page waits for the timer
    Page(251, 250);          // ids 251..500: a full page
    // A page of 250 out of 250 requested means more may follow. On this station type the follow-up
    // request is left pending instead of being sent at once.
    EXPECT_TRUE(host.cache.OrderListState('E')->Pending);
    EXPECT_EQ(host.cache.OrderListState('E')->LastRecordId, 500);
    EXPECT_EQ(Update(480), (Calls{"Event(0,19)", "Distribute(19,item)"}));
    EXPECT_EQ(Update(520), Calls{});
    EXPECT_EQ(host.cache.m_mapOrdersE.Find("520"), nullptr);
    // Drops the requests recorded so far, so that the comparison below sees what the two timer
    // calls send and nothing earlier.
    host.cacheHost.sentToServer.clear();
    // The first call uses up the pending state and the second finds nothing to ask for. Two
    // identical requests here would load the same page twice.
    host.cache.RequestPendingPages();  // the timer asks for the page after 500, once
    host.cache.RequestPendingPages();
    EXPECT_EQ(host.cacheHost.sentToServer, (std::vector<std::string>{"orders E TRADER1 > 500 250"}));
    host.calls.clear();
    Page(501, 249);  // short page: the list is complete
    EXPECT_EQ(host.calls, (Calls{"ListComplete(orders,E)"}));
    EXPECT_TRUE(host.cache.OrderListState('E')->Complete);
    // The last loaded id is 749 (501 + 249 - 1), so 9999 is far past it and is applied only
    // because the list is now complete.
    EXPECT_EQ(Update(9999), (Calls{"Event(0,19)", "Distribute(19,item)"}));
    // Bullet updates queue no automation event; futures are gated by their own list.
    EXPECT_EQ(Update(1, 130), Calls{});
}

// Same full page as in the test above, but with stationType left at the host's default. The
// request for the next page then goes out while the page is being handled, and no pending state is
// left for the timer.
TEST_F(DispatchOrders, FullPageAsksForTheNextAtOnceOnATradingStation) {
    host.cache.RequestOrders(0, 'O');
    // Removes the first list request, so the single entry expected below is the follow-up that the
    // page itself caused.
    host.cacheHost.sentToServer.clear();
    Page(1, 250, 'O');
    ASSERT_EQ(host.cacheHost.sentToServer.size(), 1u);
    EXPECT_NE(host.cacheHost.sentToServer[0].find("250"), std::string::npos);
    EXPECT_FALSE(host.cache.OrderListState('O')->Pending);
}

// A reload must put a completed class back to its starting state: cleared, loading and gated
// again. Otherwise updates arriving during the reload would be applied to a list that is not yet
// rebuilt.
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
    // Id 5 was loaded before the reload, yet its update is dropped: the old range does not carry
    // over, and no page of the new load has arrived.
    EXPECT_EQ(Update(5), Calls{});
    Page(1, 10);
    // The page of 10 is short and completes the class again, so id 11 is accepted although it is
    // past the last loaded id.
    EXPECT_EQ(Update(11), (Calls{"Event(0,19)", "Distribute(19,item)"}));
}

TEST_F(DispatchOrders, RejectCuesBySettings) {
    host.cache.RequestOrders(0, 'E');
    Page(1, 1);
    // The cues are held back only when both conditions meet: the order carries 0x100000 and
    // SwipeSuppress is "1". The first and third rows each lack one of them and keep both the beep
    // and the notice.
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
        // Calls the notification step directly, so the Event and Distribute lines that ProcessCs
        // adds for an update do not appear in the expected calls.
        handler.NotifyOrderUpdate(u);
        const Calls want = c.popup ? Calls{"Beep", "Notice(#3381,too big,#3373,W,-,40FFFF,reuse)"} : Calls{};
        EXPECT_EQ(host.calls, want) << c.orderFlags << " " << c.swipeSuppress;
    }
}

TEST_F(DispatchOrders, DeskNoticesOnlyForTopLevelDeskOrdersOfAPermittedStation) {
    host.cache.RequestOrders(0, 'E');
    Page(1, 1);
    // Orders name the destination DSK1, and this list entry is what ties that name to DESK. The
    // street entry below maps ARCA to itself, and a name with no entry, such as NOPE in the table,
    // gives no desk notice.
    auto desk = std::make_unique<CPropDestItemEx>();
    desk->Dest = "DSK1";
    desk->Instrument = 'E';
    desk->RealDest = "DESK";
    // The list takes over the pointer, so desk is null after this line and must not be used again.
    host.cache.m_lstPropDests.push_back(std::move(desk));
    auto street = std::make_unique<CPropDestItemEx>();
    street->Dest = "ARCA";
    street->Instrument = 'E';
    street->RealDest = "ARCA";
    host.cache.m_lstPropDests.push_back(std::move(street));
    host.settings["General/DeskBeep"] = "1";
    host.settings["General/DeskBox"] = "1";
    // Each row that shows nothing differs from a shown row in a single field: the quiet bit, the
    // status, the parent, the destination or the station's feature. A failing row therefore points
    // at the condition that changed.
    struct Case {
        const char* name;
        std::uint32_t features5;
        const char* dest;
        int parent, status, orderFlags;
        bool shown;
    } cases[] = {
        {"pending cancel", 0x1, "DSK1", 0, 1, 0, true},
        {"pending replace", 0x1, "DSK1", 0, 2, 0, true},
        {"new", 0x1, "DSK1", 0, 13, 0, true},
        {"new, marked quiet", 0x1, "DSK1", 0, 13, 0x400, false},
        {"filled", 0x1, "DSK1", 0, 5, 0, false},
        {"a child of a desk order", 0x1, "DSK1", 7, 1, 0, false},
        {"street destination", 0x1, "ARCA", 0, 1, 0, false},
        {"unknown destination", 0x1, "NOPE", 0, 1, 0, false},
        {"desk not permitted", 0, "DSK1", 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        // Set on every pass, so the permission of one row does not reach the next. The name counts
        // features from one, the array from zero, hence index 4.
        host.station.Features[4] = c.features5;
        COrderUpdateMsg u;
        u.RecordId = 1;
        u.Dest = c.dest;
        u.ParentRecordId = c.parent;
        u.Status = c.status;
        u.OrderFlags = c.orderFlags;
        u.LogMsg = "desk order";
        auto received = Received(u);
        host.calls.clear();
        handler.ProcessCs(*received, host.Cs());
        // Record 1 lies inside the completed list, so these two calls come in every row. The desk
        // cues are added after them and never replace them.
        Calls want{"Event(0,19)", "Distribute(19,item)"};
        if (c.shown) {
            want.push_back("Beep");
            want.push_back("Notice(#7432,desk order,#7433,W,-,000000)");
        }
        EXPECT_EQ(host.calls, want) << c.name;
    }
}

TEST_F(DispatchOrders, OrderTextNoticesByFlagsAndTheLanguagesPriceChangeTitle) {
    // The price change is recognised through this language text, not through a flag: its row in
    // the table has both flag fields at zero, just like the ORDER ROUTED row, which shows nothing.
    host.texts[3380] = "ORDER PRICE CHANGED";
    host.alertBox = true;
    struct Case {
        const char* name;
        int flags, orderFlags;
        const char* text;
        bool shown;
    } cases[] = {
        {"server alert", 0x1, 0, "halted", true},
        {"server alert of a swiped order", 0x1, 0x100000, "halted", false},
        {"price change", 0, 0, "ORDER PRICE CHANGED TO 10.01", true},
        {"other text", 0, 0, "ORDER ROUTED", false},
    };
    for (const Case& c : cases) {
        COrderUpdateMsg u;
        u.Flags = c.flags;
        u.OrderFlags = c.orderFlags;
        u.LogMsg = c.text;
        host.calls.clear();
        handler.NotifyOrderUpdate(u);
        // Counts the calls only; the full wording of the price change notice is compared once,
        // after the loop.
        EXPECT_EQ(host.calls.size(), c.shown ? 1u : 0u) << c.name;
    }
    // The price change keeps its own text and takes the title's.
    COrderUpdateMsg u;
    u.LogMsg = "ORDER PRICE CHANGED TO 10.01";
    host.calls.clear();
    handler.NotifyOrderUpdate(u);
    EXPECT_EQ(host.calls, Calls{"Notice(ORDER PRICE CHANGED TO 10.01,,ORDER PRICE CHANGED,W,-,000000)"});
}

TEST_F(DispatchOrders, TradePopupCarriesTheSideOfANewTradeOnly) {
    host.cache.RequestTrades(0, 'E');
    // Marks the class complete by hand, so record 3 passes the range gate without a trade page
    // having to be loaded.
    host.cache.TradeListState('E')->Complete = true;
    host.settings["General/TradePopup"] = "1";
    host.settings["General/TradeSound"] = "1";
    host.settings["General/TradeWavFile"] = "fill.wav";
    for (const char sub : {'N', 'C'}) {
        CTradeUpdateMsg t;
        t.RecordId = 3;
        t.Sym = "IBM";
        t.Side = 'S';
        t.SubType = sub;
        t.LogMsg = "sold 100 IBM";
        auto received = Received(t);
        host.calls.clear();
        handler.ProcessCs(*received, host.Cs());
        // Both trades are sells, but only the one with SubType 'N' passes its side to the notice.
        // The other gets "-", while its event, distribution and sound stay the same.
        const std::string side = sub == 'N' ? "S" : "-";
        EXPECT_EQ(host.calls, (Calls{"Event(1,20)", "Distribute(20,item)", "Sound(fill.wav)",
                                     "Notice(#3383,sold 100 IBM,#3384,I," + side + ",000000)"}))
            << sub;
    }
}

TEST_F(DispatchOrders, BulletUpdatesOpenTheLocateOfferOfThisStationWithoutNotices) {
    host.cache.RequestOrders(0, 'B');
    host.cache.OrderListState('B')->Complete = true;
    // With the beep switched on and an update of type 'O' and subtype 'J', an equity order would
    // give a beep and a reject notice. The expected calls contain neither, which shows that bullet
    // updates skip these cues.
    host.settings["General/RejectBeep"] = "1";
    // An offer opens for any of the three locate reasons, provided the station matches exactly:
    // "TR1" differs from "tr1" only in case and is treated as another station.
    struct Case {
        const char* name;
        MsgReasons reason;
        const char* station;
        bool offer;
    } cases[] = {
        {"offer", MsgReasons::LocateOffer, "tr1", true},
        {"refused", MsgReasons::LocateReject, "tr1", true},
        {"pending", MsgReasons::LocatePending, "tr1", true},
        {"another station's", MsgReasons::LocateOffer, "TR1", false},
        {"no locate reason", MsgReasons::Create, "tr1", false},
    };
    for (const Case& c : cases) {
        COrderUpdateMsg u;
        u.MsgType = 113;
        u.RecordId = 8;
        u.Sym = "IBM";
        u.Station = c.station;
        u.SubType = 'J';
        u.Type = 'O';
        u.LogMsg = "no shares";
        u.AddReason(c.reason);
        auto received = Received(u);
        host.calls.clear();
        handler.ProcessCs(*received, host.Cs());
        Calls want{"Distribute(113,item)"};
        if (c.offer)
            want.push_back("LocateOffer(8)");
        EXPECT_EQ(host.calls, want) << c.name;
    }
}

TEST_F(DispatchOrders, BasketRejectsReachTheirRequesterAndEveryone) {
    host.settings["General/RejectBeep"] = "1";
    // A refused basket order: routed, relayed, cued, and reported over its requester if any.
    for (const bool requester : {true, false}) {
        // Starts each pass without a requester, so the window set in the first pass does not
        // survive into the second. The routing, the relay and the beep do not depend on it; the
        // notice over the window does.
        host.requester = {};
        if (requester)
            host.requester.Window = &host.window;
        CBasketOrderMsg b;
        b.DestThreadId = 77;
        b.BasketName = "B1";
        b.Text = "no such basket";
        auto received = Received(b);
        host.calls.clear();
        handler.ProcessCs(*received, host.Cs());
        Calls want{"RouteOrder(152)", "RelayToClientsAndWindows(-)", "Beep"};
        if (requester)
            want.push_back("OrderNotice(win,#3374,no such basket,#3375,W,-,40FFFF)");
        EXPECT_EQ(host.calls, want) << requester;
    }
    // Basket record changes: distributed; an alert text and a basket reject are told.
    host.alertBox = true;
    // An alert needs bit 0x1 in LogFlags as well as a text. A reject needs type 'B' together with
    // subtype 'J': the row with 'O' and 'J' is an order's reject and adds nothing to the
    // distribution.
    struct Case {
        const char* name;
        int logFlags;
        char type, subType;
        Calls tail;
    } cases[] = {
        {"plain change", 0, 'B', 'N', {}},
        {"text without the alert bit", 0, 'O', 'J', {}},
        {"alert text", 0x1, 'B', 'N', {"ExeReport(basket text,,#3378,4040FF)"}},
        {"basket reject", 0, 'B', 'J', {"Beep", "Notice(#3382,basket text,#3375,W,-,40FFFF,reuse)"}},
    };
    for (const Case& c : cases) {
        CBasketUpdateMsg u;
        u.LogMsg = "basket text";
        u.LogFlags = c.logFlags;
        u.Type = c.type;
        u.SubType = c.subType;
        auto received = Received(u);
        host.calls.clear();
        handler.ProcessCs(*received, host.Cs());
        Calls want{"Distribute(153,-)"};
        want.insert(want.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(host.calls, want) << c.name;
    }
}

TEST_F(DispatchOrders, OrderIdsAcksAndQueryRepliesReachTheCacheAndTheirRequester) {
    host.cache.RequestOrders(0, 'E');
    // Loads order 5 alone. It must be in the cache, because the loop below dereferences the result
    // of Find, which is null for an unknown id.
    Page(5, 1);
    // An order id: the order takes the exchange's ids; a confirmed one is an automation event.
    for (const char confirm : {'\0', 'X'}) {
        COrderIdMsg id;
        id.Instrument = 'E';
        id.RecordId = 5;
        id.ExchOrderId = "X9";
        id.MsgConfirm = confirm;
        auto received = Received(id);
        host.calls.clear();
        handler.ProcessCs(*received, host.Cs());
        const Calls want = confirm ? Calls{"Event(3,63)", "Distribute(63,-)"} : Calls{"Distribute(63,-)"};
        EXPECT_EQ(host.calls, want) << confirm;
        EXPECT_EQ((*host.cache.m_mapOrdersE.Find("5"))->ExchOrderId, "X9");
    }
    // A cancel ack: its bookkeeping, and routed only when it names a requester.
    for (const int dest : {0, 77}) {
        CAckMsg ack;
        // Gives the two passes different orders, 40 and 117, so the bookkeeping of the first ack
        // cannot satisfy the check made for the second.
        ack.OrderRecordId = 40 + dest;
        ack.DestThreadId = dest;
        auto received = Received(ack);
        host.calls.clear();
        handler.ProcessCs(*received, host.Cs());
        EXPECT_EQ(host.calls, dest ? Calls{"Route(33)"} : Calls{}) << dest;
        EXPECT_TRUE(host.cache.HasOrderCxlInfo(40 + dest));
    }
    // Query replies go to who asked.
    COrderQueryRplyMsg orders;
    CTradeQueryRplyMsg trades;
    auto routed = [&](auto& reply) {
        reply.DestThreadId = 77;
        auto received = Received(reply);
        host.calls.clear();
        handler.ProcessCs(*received, host.Cs());
        return host.calls;
    };
    EXPECT_EQ(routed(orders), Calls{"Route(118)"});
    EXPECT_EQ(routed(trades), Calls{"Route(120)"});
}

TEST_F(DispatchOrders, AnEquityUpdateRaisesItsAccountsSequenceNumberEvenOutOfRange) {
    auto acct = std::make_unique<CAcctItem>();
    acct->Acct = "A1";
    acct->SeqNo = 10;
    host.cache.m_mapAccounts.Set("A1", std::move(acct));
    // Each pair is the number sent and the number expected afterwards. Starting from 10, 12 raises
    // it, 11 arrives late and leaves it at 12, and 15 raises it again: the account's number never
    // goes back.
    const std::pair<int, int> steps[] = {{12, 12}, {11, 12}, {15, 15}};
    for (const auto& [seqNo, want] : steps) {
        COrderUpdateMsg u;
        u.RecordId = 3;  // before any list request: out of range
        u.Acct = "A1";
        u.SeqNo = seqNo;
        auto received = Received(u);
        handler.ProcessCs(*received, host.Cs());
        EXPECT_EQ(host.cache.IsKnownAccount("A1")->SeqNo, want) << seqNo;
    }
    // Other classes leave it.
    COrderUpdateMsg u;
    u.MsgType = 130;
    u.Acct = "A1";
    // Higher than the account's 15, so it would show at once if an update of this class were
    // counted.
    u.SeqNo = 99;
    auto received = Received(u);
    handler.ProcessCs(*received, host.Cs());
    EXPECT_EQ(host.cache.IsKnownAccount("A1")->SeqNo, 15);
}

TEST_F(DispatchOrders, TradeListPagesCompleteTheirClassAndWakeTheWindows) {
    host.cache.RequestTrades(0, 'F');
    host.cacheHost.sentToServer.clear();
    CTradeListRplyMsg full;
    full.Instrument = 'F';
    // A request size of 2 makes two items a full page, so paging can be tested without building
    // 250 trades.
    full.RqstRecordCnt = 2;
    for (int id : {1, 2}) {
        auto* item = new CTradeUpdateItem;
        item->RecordId = id;
        item->Sym = "ESZ6";
        full.TradeUpdateItemList.Add(item);
    }
    host.calls.clear();
    handler.OnTradeListRplyMsg(full, host.Cs(), false);
    // A full page does not announce the list as complete; windows are woken only by the page that
    // ends it.
    EXPECT_EQ(host.calls, Calls{});
    ASSERT_EQ(host.cacheHost.sentToServer.size(), 1u);  // the next page at once
    EXPECT_EQ(host.cache.TradeListState('F')->LastRecordId, 2);
    CTradeListRplyMsg last;
    last.Instrument = 'F';
    last.RqstRecordCnt = 2;
    // This page carries no items. Zero is fewer than the 2 requested, so it ends the list, as
    // happens when the number of trades is an exact multiple of the page size.
    handler.OnTradeListRplyMsg(last, host.Cs(), false);
    EXPECT_EQ(host.calls, Calls{"ListComplete(trades,F)"});
    EXPECT_TRUE(host.cache.TradeListState('F')->Complete);
}

// The connection decides what an order message means. From a satellite it is a new order to pass
// to the gate; the same message type from the server, in the tests below, is an order handed back.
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
        // An empty gate result means that no order went out, and the second call must say so;
        // otherwise it must contain the id the gate returned.
        const std::string outcome = result.empty() ? "not sent" : result;
        EXPECT_NE(host.calls[1].find(outcome), std::string::npos) << host.calls[1];
    }
}

namespace {
// A server order rejected for `reason`, addressed to the requester 77.
void ServerReject(COrderMsg& o, MsgRejectReasons reason, const std::string& text = "refused") {
    o.DestThreadId = 77;
    o.Instrument = 'E';
    o.Acct = "A1";
    o.Sym = "IBM";
    o.Side = 'T';
    // An empty text is allowed: the notice then shows the wording of the reject reason instead.
    o.Text = text;
    o.AddRejectReason(reason);
}
} // namespace

TEST_F(DispatchOrders, ServerRejectsAnswerTheirRequesterWithTheRuleDialogOrTheReport) {
    // The order that opened the thirty seconds of the 30-second rule.
    COrderUpdateMsg opener;
    opener.Instrument = 'E';
    opener.RecordId = 4;
    opener.Status = 13;
    opener.Side = 'E';
    opener.Sym = "IBM";
    opener.Station = "TRADER1";
    opener.Dest = "NYSP";
    opener.OrderTime = "20261221092930";
    opener.LvsQty = 100;
    const std::string report = "OrderNotice(win,#3372,refused,#3373,W,-,40FFFF)";
    // A rule dialog appears only when it can help. The 30-second rule needs its opening order in
    // the cache, and the locate dialog needs the 0x40 feature and an order without a locate
    // broker. When a condition is not met, the ordinary report is the answer.
    struct Case {
        const char* name;
        MsgRejectReasons reason;
        bool openerCached;
        std::uint32_t features2;
        const char* locateBroker;
        std::string answer;
    } cases[] = {
        {"exchange rule", MsgRejectReasons::NxRules, false, 0, "", "Rule(exchange,win)"},
        {"30 s with its opener", MsgRejectReasons::Nx30SecRule, true, 0, "", "Rule(30s,win,20261221092930)"},
        {"30 s without one", MsgRejectReasons::Nx30SecRule, false, 0, "", report},
        {"hard to borrow", MsgRejectReasons::HardToBorrow, false, 0x40, "", "Rule(locate,win)"},
        {"hard to borrow, located", MsgRejectReasons::HardToBorrow, false, 0x40, "GSCO", report},
        {"hard to borrow, no locates", MsgRejectReasons::HardToBorrow, false, 0, "", report},
        {"plain reject", MsgRejectReasons::InvalidQty, false, 0, "", report},
    };
    host.requester.Window = &host.window;
    for (const Case& c : cases) {
        // Without this the opener cached for the second row would still be there in the third,
        // which expects no opener.
        host.cache.m_mapOrdersE.clear();
        if (c.openerCached)
            host.cache.UpdateOrder(opener, 'E');
        host.station.Features[1] = c.features2;
        COrderMsg o;
        ServerReject(o, c.reason);
        o.LocateBroker = c.locateBroker;
        host.calls.clear();
        auto received = Received(o);
        handler.ProcessCs(*received, host.Cs());
        // The requester hears of the order first, the automation next, the answer last.
        Calls want{"RouteOrder(6)", "Event(2,6)"};
        // The ordinary report also distributes the rejected order to the windows, just before the
        // notice. Orders answered by a rule dialog are not distributed.
        if (c.answer == report)
            want.push_back("Distribute(6,-)");
        want.push_back(c.answer);
        EXPECT_EQ(host.calls, want) << c.name;
    }
}

TEST_F(DispatchOrders, AServerRejectWithoutARequesterOrSwipedShowsNothing) {
    // The requester is gone: no dialog.
    {
        host.requester = {};
        COrderMsg o;
        ServerReject(o, MsgRejectReasons::NxRules);
        host.calls.clear();
        auto received = Received(o);
        handler.ProcessCs(*received, host.Cs());
        EXPECT_EQ(host.calls, (Calls{"RouteOrder(6)", "Event(2,6)"}));
    }
    // A swiped order's plain reject stays quiet; a satellite's, without a text of its own, shows
    // the reason's text over the satellite, and RejectBox off leaves only the cues.
    host.requester.Satellite = host.Sat();
    struct Case {
        int orderFlags;
        const char* rejectBox;
        Calls tail;
    } cases[] = {
        {0x100000, "1", {}},
        {0, "1", {"Distribute(6,-)", "Beep", "OrderNotice(sat,#3372,reason,#3373,W,-,40FFFF)"}},
        {0, "0", {"Distribute(6,-)", "Beep"}},
    };
    host.settings["General/RejectBeep"] = "1";
    for (const Case& c : cases) {
        host.settings["OES-Misc/RejectBox"] = c.rejectBox;
        COrderMsg o;
        ServerReject(o, MsgRejectReasons::InvalidQty, "");
        o.OrderFlags = c.orderFlags;
        host.calls.clear();
        auto received = Received(o);
        handler.ProcessCs(*received, host.Cs());
        Calls want{"RouteOrder(6)", "Event(2,6)"};
        want.insert(want.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(host.calls, want) << c.orderFlags << c.rejectBox;
    }
}

TEST_F(DispatchOrders, AReturnedOrderDropsItsTemporaryLineBeforeTheAnswer) {
    host.requester.Window = &host.window;
    // Keeps the reject notice out of the expected calls, so the list shows where the local update
    // falls: after the automation event and before the distribution.
    host.settings["OES-Misc/RejectBox"] = "0";
    struct Case {
        const char* name;
        int recordId;  // 0: never numbered by the server
        bool kept;
    } cases[] = {{"unnumbered", 0, false}, {"numbered and working", 12, true}};
    for (const Case& c : cases) {
        COrderMsg sent;
        sent.Instrument = 'E';
        sent.TempId = "T-9";
        sent.Qty = 200;
        // AddSentOrder returns the cached order, and numbering it here makes it look as if the
        // server had already accepted it.
        host.cache.AddSentOrder(sent)->RecordId = c.recordId;
        COrderMsg o;
        ServerReject(o, MsgRejectReasons::InvalidQty);
        o.TempId = "T-9";
        host.calls.clear();
        auto received = Received(o);
        handler.ProcessCs(*received, host.Cs());
        // The quantity 200 comes from the cached order, since the returned message sets none. The
        // local update is sent in both cases, but only the unnumbered order leaves the cache; a
        // numbered one still stands at the server.
        EXPECT_EQ(host.calls, (Calls{"RouteOrder(6)", "Event(2,6)", "Local(D,T-9,200)", "Distribute(6,-)"})) << c.name;
        EXPECT_EQ(host.cache.FindOrderByTempId('E', "T-9") != nullptr, c.kept) << c.name;
        // The numbered order stays cached after its pass, so both maps are emptied before the next
        // check.
        host.cache.m_mapOrdersE.clear();
        host.cache.m_mapOpenOrdersE.clear();
    }
    // An id the cache does not hold sends no local update.
    COrderMsg o;
    ServerReject(o, MsgRejectReasons::InvalidQty);
    o.TempId = "T-unknown";
    host.calls.clear();
    auto received = Received(o);
    handler.ProcessCs(*received, host.Cs());
    EXPECT_EQ(host.calls, (Calls{"RouteOrder(6)", "Event(2,6)", "Distribute(6,-)"}));
}

namespace {
// A buy swipe of 300 IBM over two listed sources at 10.00 and one at 10.02: its first slice
// goes out at once to D2, the first destination of the list.
class DispatchSwipe : public DispatchOrders {
protected:
    void SetUp() override {
        DispatchOrders::SetUp();
        auto& ch = host.cacheHost;
        ch.swipeDests["SW"] = {"D2", "D1"};
        // Links each book source to the destination that reaches it: an ask of X1 is bought
        // through D1 and one of X2 through D2.
        ch.swipeBooks["SW"] = {{"X1", "D1"}, {"X2", "D2"}};
        auto q = std::make_unique<CQuoteInfo>();
        q->AskPrice = 10.00;
        host.cache.m_mapQuotes.Set("IBM", std::move(q));
        auto& book = host.cache.m_mapBooks["IBM"];
        book = std::make_unique<CLevelTwoInfo>();
        book->Sources.Set("2", "");
        book->Sources.Set("Depth", "");
        const std::pair<const char*, double> asks[] = {{"X1", 10.00}, {"X2", 10.00}, {"X1", 10.02}};
        int n = 0;
        for (const auto& [name, price] : asks) {
            CLevelTwoItem e;
            e.Name = name;
            e.Price = CLevelTwoInfo::ToBookPrice(price);
            e.Size = 100;
            // The running number gives the keys k0, k1 and k2, so the two X1 asks remain separate
            // entries at their own prices.
            book->AddAsk(e, "k" + std::to_string(n++));
        }
        COrderMsg o;
        o.Instrument = 'E';
        o.Sym = "IBM";
        o.Side = 'B';
        o.Qty = 300;
        // Works as a distance from the quote's ask, not as a price: 10.00 + 0.02 puts all three
        // asks, up to 10.02, within the limit.
        o.LmtPrice = 0.02;
        o.Acct = "A1";
        o.TempId = "S1";
        o.ExecBroker = "SW";
        o.SourceThreadId = 7;
        host.cache.AddSwipeOrder(o);
        // X1 was added to the book first, but D2 leads the destination list and wins at the equal
        // price. The slice takes the full 300 although the entry shows 100. A failure here is
        // fatal in SetUp, so the test body does not run on a wrong start.
        ASSERT_EQ(ch.slices, (std::vector<std::string>{"B 300 IBM D2 10.00 S1"}));
    }
    // The server hands a slice back refused; the requester may be gone.
    void Refused(const std::string& batchId, bool requester) {
        host.requester = {};
        if (requester)
            host.requester.Window = &host.window;
        COrderMsg o;
        ServerReject(o, MsgRejectReasons::InvalidQty);
        o.OrderFlags = 0x100000;
        o.TempId = "S1";
        // The batch id ties a slice to its swipe. TempId is S1 on every call, yet a refusal with
        // an empty or different batch id leaves the swipe where it was.
        o.BatchId = batchId;
        auto received = Received(o);
        handler.ProcessCs(*received, host.Cs());
    }
    // Record 40 is not in any loaded page, so a test must mark the order list of the message's
    // class complete first, or the range gate stops the update before it reaches the swipe.
    void SliceUpdate(int lvsQty, int cumExecQty, int orderFlags = 0x100000, int type = 19) {
        COrderUpdateMsg u;
        u.MsgType = type;
        u.RecordId = 40;
        u.Sym = "IBM";
        u.BatchId = "S1";
        u.LvsQty = lvsQty;
        u.CumExecQty = cumExecQty;
        u.OrderFlags = orderFlags;
        auto received = Received(u);
        handler.ProcessCs(*received, host.Cs());
    }
};
} // namespace

TEST_F(DispatchSwipe, ARefusedSliceFillsNothingAndTheNextGoesToAnotherSource) {
    // Another batch's or an unbatched refusal does not move this swipe.
    Refused("", true);
    Refused("S9", true);
    // The one slice is the first one, sent by SetUp.
    EXPECT_EQ(host.cacheHost.slices.size(), 1u);
    // Refused with its requester gone: the whole quantity goes on, to the other source at 10.00.
    Refused("S1", false);
    EXPECT_EQ(host.cacheHost.slices.back(), "B 300 IBM D1 10.00 S1");
    // Refused again: the last listed entry within the limit.
    Refused("S1", true);
    EXPECT_EQ(host.cacheHost.slices.back(), "B 300 IBM D1 10.02 S1");
    ASSERT_EQ(host.cacheHost.slices.size(), 3u);
    // Nothing listed is left: the swipe ends without another slice.
    Refused("S1", true);
    // All three book entries have been tried once: X2 at 10.00, X1 at 10.00 and X1 at 10.02. A
    // refused entry is not offered again, so the swipe is removed instead of circling through the
    // book.
    EXPECT_EQ(host.cacheHost.slices.size(), 3u);
    EXPECT_EQ(host.cache.FindSwipeOrder("S1"), nullptr);
}

TEST_F(DispatchSwipe, OptionsUpdatesMoveSwipesAndFuturesUpdatesNever) {
    // Both lists are made complete so that the range gate lets both updates through. The futures
    // update then fails to move the swipe because of its class, not because it was out of range.
    for (const char cls : {'F', 'O'}) {
        host.cache.RequestOrders(0, cls);
        host.cache.OrderListState(cls)->Complete = true;
    }
    SliceUpdate(0, 0, 0x100000, 130);
    EXPECT_EQ(host.cacheHost.slices.size(), 1u);
    // Same quantities and flags as the call above; only the type differs, and this one starts the
    // next slice.
    SliceUpdate(0, 0, 0x100000, 144);
    EXPECT_EQ(host.cacheHost.slices.size(), 2u);
}

TEST_F(DispatchSwipe, OnlyAFinishedSliceUpdateStartsTheNextWithTheFillTakenOff) {
    host.cache.RequestOrders(0, 'E');
    host.cache.OrderListState('E')->Complete = true;
    SliceUpdate(100, 50);           // still working
    // 0x300000 is the swipe bit 0x100000 plus 0x200000. The extra bit keeps the update from
    // counting, even though no quantity is left.
    SliceUpdate(0, 50, 0x300000);   // marked not to count
    EXPECT_EQ(host.cacheHost.slices.size(), 1u);
    SliceUpdate(0, 100);
    // 300 less the 100 filled leaves 200. The 50 reported by the two earlier updates is not taken
    // off as well, because CumExecQty is already the running total of the slice.
    EXPECT_EQ(host.cacheHost.slices.back(), "B 200 IBM D1 10.00 S1");
}
