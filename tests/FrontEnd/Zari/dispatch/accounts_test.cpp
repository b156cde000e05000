// The account list as a scripted sequence: paging, the waiting satellite's copy, and the login
// follow-up that reloads the day's lists on every login, a reconnect's too.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include <filesystem>

#include "msg/account/AcctMaintMsgs.h"
#include "msg/account/AcctMsgs.h"
#include "msg/account/Position.h"
#include "msg/account/Risk.h"
#include "msg/trades/TradeListMsgs.h"
#include "tests/support/TempWorkDir.h"
#include "tests/FrontEnd/Zari/dispatch/CacheDispatchHost.h"

using namespace dispatchtest;
using Calls = std::vector<std::string>;

namespace {

class DispatchAccounts : public ::testing::Test {
protected:
    CacheHost host;
    tvl::dispatch::CMsgHandler handler{host};

    void Reply(const std::string& lastAcct, std::vector<std::string> accts, int recordCnt, int flags = 0) {
        CAcctRplyMsg r;
        r.LastAcct = lastAcct;
        r.RecordCnt = recordCnt;
        r.Flags = flags;
        for (const auto& a : accts) {
            auto* item = new CAcctItem;
            item->Acct = a;
            r.AcctList.Add(item);
        }
        auto received = Received(r);
        handler.ProcessCs(*received, host.Cs());
    }
    int ListRequests() const {
        int n = 0;
        for (const auto& s : host.cacheHost.sentToServer)
            n += s.rfind("orders", 0) == 0 || s.rfind("type", 0) == 0;
        return n;
    }
};

} // namespace

TEST_F(DispatchAccounts, PagesThenAnswersTheWaitingSatelliteAndLoadsTheDay) {
    host.cache.AddAcctRequester(host.Sat());
    Reply("", {"A1", "A2"}, 2);
    EXPECT_EQ(host.calls, (Calls{"BroadcastAcctReply", "RequestAccounts"}));
    host.calls.clear();
    Reply("A2", {"A3"}, 2);
    EXPECT_EQ(host.cache.m_mapAccounts.size(), 3u);
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls[0].rfind("SendOn(sat,49", 0), 0u) << host.calls[0];
    // Destinations, risk limits, margin tiers, rates, commissions, each account's stations.
    EXPECT_EQ(ServerTypes(host.calls), (std::vector<int>{94, 140, 172, 148, 132, 30, 30, 30}));
    EXPECT_EQ(host.calls.back(), "AccountsLoaded");
    EXPECT_TRUE(host.cache.m_lstAcctRequesters.empty());
    EXPECT_EQ(host.cacheHost.sentToServer.size(), 9u);  // five order lists, four trade lists
    EXPECT_TRUE(host.cache.OrderListState('E')->Loading);
}

TEST_F(DispatchAccounts, EveryLoginReloadsTheDayLists) {
    Reply("", {"A1"}, 2);
    ASSERT_EQ(host.cacheHost.sentToServer.size(), 9u);
    host.cache.OrderListState('E')->Loading = false;
    host.cache.OrderListState('E')->Complete = true;
    host.cacheHost.sentToServer.clear();
    Reply("", {"A1"}, 2);  // the reconnect's login
    EXPECT_EQ(host.cacheHost.sentToServer.size(), 9u);
    EXPECT_FALSE(host.cache.OrderListState('E')->Complete);
}

TEST_F(DispatchAccounts, AccountEventsAreAskedForOnceTheListIsInAndGivenUpBeforeANewList) {
    Reply("", {"A1", "A2"}, 2);
    EXPECT_EQ(host.accountRegistrations, std::vector<bool>{false}); // nothing held yet: an empty give-up
    Reply("A2", {"A3"}, 2);
    EXPECT_EQ(host.accountRegistrations, (std::vector<bool>{false, true}));
    // The reconnect's list: the old accounts are given up while the cache still holds them.
    host.accountRegistrations.clear();
    Reply("", {"B1"}, 2);
    EXPECT_EQ(host.accountRegistrations, (std::vector<bool>{false, true}));
    // A later page of a list gives nothing up.
    host.accountRegistrations.clear();
    Reply("B1", {}, 2);
    EXPECT_EQ(host.accountRegistrations, std::vector<bool>{true});
}

TEST_F(DispatchAccounts, AccountGroupsWaitForTheirNames) {
    CAcctRplyMsg r;
    r.RecordCnt = 5;
    auto* item = new CAcctItem;
    item->Acct = "A1";
    item->Flags3 = 0x8000;
    r.AcctList.Add(item);
    auto received = Received(r);
    handler.ProcessCs(*received, host.Cs());
    EXPECT_EQ(host.calls, (Calls{"BroadcastAcctReply", "RequestAccountGroups"}));
    EXPECT_TRUE(host.cacheHost.sentToServer.empty());
    host.calls.clear();
    Reply("", {}, 0, 0x2);
    EXPECT_EQ(ServerTypes(host.calls), (std::vector<int>{94, 140, 172, 148, 132, 30}));
    EXPECT_EQ(host.calls.back(), "AccountsLoaded");
    EXPECT_EQ(host.cacheHost.sentToServer.size(), 9u);
}

namespace {

CPositionMsg PositionUpdate(int recordId) {
    CPositionMsg m;
    m.Acct = "A1";
    m.Sym = "IBM";
    m.RecordId = recordId;
    m.SharesBot = 10;
    return m;
}

} // namespace

TEST_F(DispatchAccounts, PositionUpdatesWaitForTheirPageAndSatellitesGetFiles) {
    tvltest::TempWorkDir dir;
    Reply("", {"A1"}, 2);
    host.cache.RequestPositions(0);
    host.cache.RequestPositions(5000);  // the page after 5000 is the one under way
    auto update = [&](int id) {
        host.calls.clear();
        CPositionMsg m = PositionUpdate(id);
        auto received = Received(m);
        handler.ProcessCs(*received, host.Cs());
        return host.calls;
    };
    EXPECT_EQ(update(4999), Calls{"Distribute(35,item)"});
    EXPECT_EQ(update(5001), Calls{});

    // Two satellites wait for the list; the last page sends each its own file. A third one that
    // left while it waited gets none.
    void* otherSat = &host.otherSat;
    int leftSat = 0;
    CPositionRqstMsg rqst;
    handler.OnPositionRqstMsg(rqst, host.Sat(), false);
    handler.OnPositionRqstMsg(rqst, otherSat, false);
    handler.OnPositionRqstMsg(rqst, &leftSat, false);
    EXPECT_EQ(host.cache.m_lstPosRequesters.size(), 3u);
    host.gone.push_back(&leftSat);
    host.calls.clear();
    CPositionRplyMsg last;
    last.RqstRecordCnt = 1000;
    handler.OnPositionRplyMsg(last, host.Cs(), false);
    EXPECT_TRUE(host.cache.m_bPositionsComplete);
    EXPECT_TRUE(host.cache.m_lstPosRequesters.empty());
    ASSERT_EQ(handler.m_PositionFiles.size(), 2u);
    const std::string file = handler.m_PositionFiles[host.Sat()].at(0);
    EXPECT_TRUE(std::filesystem::exists(file));
    const std::string otherFile = handler.m_PositionFiles[otherSat].at(0);
    EXPECT_NE(file, otherFile);
    EXPECT_EQ(update(7000), Calls{"Distribute(35,item)"});  // complete: everything applies

    // A satellite that logs out takes its files with it.
    handler.RemovePositionFiles(host.Sat());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(handler.m_PositionFiles.size(), 1u);
    // One that drops its connection without a logout loses them at the next file written.
    host.gone.push_back(otherSat);
    handler.OnPositionRqstMsg(rqst, host.Sat(), false);
    EXPECT_FALSE(std::filesystem::exists(otherFile));
    EXPECT_EQ(handler.m_PositionFiles.count(otherSat), 0u);
    EXPECT_EQ(handler.m_PositionFiles.size(), 1u);
}

TEST_F(DispatchAccounts, AFullPositionPageAsksForTheNext) {
    Reply("", {"A1"}, 2);
    host.cacheHost.sentToServer.clear();
    CPositionRplyMsg page;
    page.RqstRecordCnt = 1;
    auto* item = new CPositionItem;
    item->Acct = "A1";
    item->Sym = "IBM";
    item->RecordId = 42;
    page.PositionList.Add(item);
    handler.OnPositionRplyMsg(page, host.Cs(), false);
    EXPECT_EQ(host.cacheHost.sentToServer, (std::vector<std::string>{"pos TRADER1 42 1000 >"}));
    EXPECT_FALSE(host.cache.m_bPositionsComplete);
}

TEST_F(DispatchAccounts, AccountStatusChangesAreAnnouncedWithTheirReason) {
    Reply("", {"A1"}, 2);
    struct Case {
        int status;
        const char* line;
    } cases[] = {{1, "Status:    \tDisabled"}, {2, "Status:    \tClose/Cancel Only"}, {0, "Status:    \tEnabled"}};
    int current = 0;
    for (const Case& c : cases) {
        host.calls.clear();
        host.cache.IsKnownAccount("A1")->AcctStatus = current;
        CAcctMaintRqstMsg u;
        u.MsgType = 64;
        u.Action = 'C';
        u.Acct = "A1";
        u.AcctStatus = c.status;
        u.Text = "risk";
        handler.OnAcctUpdateMsg(u, host.Cs(), false);
        const std::string shown = std::string("InfoReport(Account: \tA1\n") + c.line + "\nReason:  \trisk,Account Status Change)";
        EXPECT_EQ(host.calls, (Calls{shown, "RelayToClientsAndWindows(-)"})) << c.status;
        current = c.status;
    }
    // Same status: no notice; an unknown account: nothing at all.
    host.calls.clear();
    host.cache.IsKnownAccount("A1")->AcctStatus = 0;
    CAcctMaintRqstMsg same;
    same.Acct = "A1";
    handler.OnAcctUpdateMsg(same, host.Cs(), false);
    EXPECT_EQ(host.calls, Calls{"RelayToClientsAndWindows(-)"});
    host.calls.clear();
    same.Acct = "NOPE";
    handler.OnAcctUpdateMsg(same, host.Cs(), false);
    EXPECT_TRUE(host.calls.empty());
}

namespace {

CAcctRqstMsg SatelliteAccountRequest(const std::string& station) {
    CAcctRqstMsg q;
    q.Station = station;
    return q;
}

int SentAccountLists(const Calls& calls, const std::string& to) {
    int n = 0;
    for (const auto& c : calls)
        n += c.rfind("SendOn(" + to + ",49", 0) == 0;
    return n;
}

} // namespace

TEST_F(DispatchAccounts, SatelliteAccountRequestsWaitForTheListOrAreAnsweredAtOnce) {
    // Before the list is in: a request for this station waits (once, however often it asks),
    // one for another station or while offline is dropped.
    struct Case {
        const char* station;
        int session;
        std::size_t waiting;
    } cases[] = {{"tr1", 1, 1}, {"tr1", 2, 1}, {"tr1", 0, 0}, {"other", 1, 0}, {"", 1, 0}};
    for (const Case& c : cases) {
        host.cache.m_lstAcctRequesters.clear();
        host.sessionState = c.session;
        host.calls.clear();
        CAcctRqstMsg q = SatelliteAccountRequest(c.station);
        auto received = Received(q);
        handler.ProcessCs(*received, host.Sat());
        handler.ProcessCs(*received, host.Sat());
        EXPECT_EQ(host.cache.m_lstAcctRequesters.size(), c.waiting) << c.station << c.session;
        EXPECT_EQ(SentAccountLists(host.calls, "sat"), 0);
    }
    // The waiting satellite is answered once, right after the last page, with the whole table.
    host.sessionState = 1;
    CAcctRqstMsg q = SatelliteAccountRequest("tr1");
    handler.OnAcctRqstMsg(q, host.Sat(), false);
    host.calls.clear();
    Reply("", {"A1", "A2"}, 2);
    EXPECT_EQ(SentAccountLists(host.calls, "sat"), 0);
    host.calls.clear();
    Reply("A2", {"A3"}, 2);
    EXPECT_EQ(SentAccountLists(host.calls, "sat"), 1);
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.front().rfind("SendOn(sat,49", 0), 0u);
    // Once the list is complete every request is answered at once, even while offline.
    host.calls.clear();
    host.sessionState = 0;
    handler.OnAcctRqstMsg(q, &host.otherSat, false);
    EXPECT_EQ(host.calls, Calls{"SendOn(sat2,49,)"});
    EXPECT_TRUE(host.cache.m_lstAcctRequesters.empty());
}

TEST_F(DispatchAccounts, AccountRequestsFromTheServerGoBackToTheirAsker) {
    struct Case {
        int dest, source;
        Calls calls;
    } cases[] = {{0, 55, {"Route(48)"}}, {0, 0, {}}};
    for (const Case& c : cases) {
        host.calls.clear();
        CAcctRqstMsg q = SatelliteAccountRequest("tr1");
        q.DestThreadId = c.dest;
        q.SourceThreadId = c.source;
        handler.OnAcctRqstMsg(q, host.Cs(), false);
        EXPECT_EQ(host.calls, c.calls) << c.source;
        EXPECT_TRUE(host.cache.m_lstAcctRequesters.empty());
        if (c.source != 0)
            EXPECT_EQ(q.DestThreadId, c.source);
    }
}

TEST_F(DispatchAccounts, AReconnectAsksForThePositionsAgainAfterAnInterruptedPaging) {
    Reply("", {"A1"}, 2);
    host.cache.RequestPositions(0);  // the first page is under way when the connection drops
    host.cacheHost.sentToServer.clear();
    Reply("", {"A1"}, 2);  // the reconnect's login
    EXPECT_FALSE(host.cache.m_bPositionsComplete);
    host.cacheHost.sentToServer.clear();
    host.cache.RequestPositions(0);
    EXPECT_EQ(host.cacheHost.sentToServer.size(), 1u);
    // And the earlier session's complete list is no answer for a satellite of this one.
    CPositionRplyMsg last;
    last.RqstRecordCnt = 1000;
    handler.OnPositionRplyMsg(last, host.Cs(), false);
    ASSERT_TRUE(host.cache.m_bPositionsComplete);
    Reply("", {"A1"}, 2);
    host.calls.clear();
    CPositionRqstMsg rqst;
    handler.OnPositionRqstMsg(rqst, host.Sat(), false);
    EXPECT_EQ(host.cache.m_lstPosRequesters.size(), 1u);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(DispatchAccounts, TheWindowsHearOfANewListAndOfTheRebuiltCache) {
    Reply("", {"A1", "A2"}, 2);
    EXPECT_EQ(host.calls.front(), "BroadcastAcctReply");
    host.calls.clear();
    Reply("A2", {}, 2);  // a later page: no new list
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "BroadcastAcctReply"), 0);
    // The rebuilt cache is told before the first list request goes out.
    const auto rebuilt = std::find(host.calls.begin(), host.calls.end(), "BroadcastCacheRebuilt");
    const auto firstRequest = std::find_if(host.calls.begin(), host.calls.end(),
                                           [](const std::string& c) { return c.rfind("SendToServer(", 0) == 0; });
    ASSERT_NE(rebuilt, host.calls.end());
    EXPECT_LT(rebuilt, firstRequest);
}

TEST_F(DispatchAccounts, RiskUpdatesReplaceOrAddOneLimitOfAKnownAccount) {
    Reply("", {"A1"}, 2);
    auto risk = [](const char* product, double limit) {
        auto* r = new CRiskItem;
        r->Acct = "A1";
        r->Product = product;
        r->DollarLmt = limit;
        return r;
    };
    host.cache.m_mapRiskItems.Set("A1", {});
    host.cache.m_mapRiskItems.Find("A1")->push_back(std::unique_ptr<CRiskItem>(risk("EQ", 100)));
    struct Case {
        const char* acct;
        const char* product;
        double limit;
        std::size_t items;
        double eq;
    } cases[] = {{"A1", "EQ", 500, 1, 500}, {"A1", "OPT", 50, 2, 500}, {"A1", "eq", 70, 3, 500},
                 {"NOPE", "EQ", 1, 3, 500}};
    for (const Case& c : cases) {
        host.calls.clear();
        CAcctMaintRqstMsg u;
        u.MsgType = 194;
        u.Acct = c.acct;
        u.RiskList.Add(risk(c.product, c.limit));
        auto received = Received(u);
        handler.ProcessCs(*received, host.Cs());
        const auto& list = *host.cache.m_mapRiskItems.Find("A1");
        EXPECT_EQ(list.size(), c.items) << c.product;
        EXPECT_EQ(list.front()->DollarLmt, c.eq) << c.product;
        EXPECT_TRUE(host.calls.empty()) << c.product;  // no distribution, no event
    }
    // Without a risk item nothing changes.
    CAcctMaintRqstMsg empty;
    empty.MsgType = 194;
    empty.Acct = "A1";
    handler.OnRiskUpdateMsg(empty, host.Cs(), false);
    EXPECT_EQ(host.cache.m_mapRiskItems.Find("A1")->size(), 3u);
}

TEST_F(DispatchAccounts, AutomationHearsPositionsAndAccountUpdatesWhenItListens) {
    Reply("", {"A1"}, 2);
    host.cache.RequestPositions(0);
    host.positionObjects = 1;
    auto update = [&](int id) {
        host.calls.clear();
        CPositionMsg m = PositionUpdate(id);
        handler.OnPositionMsg(m, host.Cs(), false);
        return host.calls;
    };
    // The update's event needs the position handler on as well.
    EXPECT_EQ(update(0), Calls{"Distribute(35,item)"});
    host.positionEvents = true;
    EXPECT_EQ(update(0), (Calls{"PositionEvent(0,-)", "Distribute(35,item)"}));
    // A full page and the last page: each item an event from a list, the page's last marked.
    auto page = [&](std::vector<int> ids, int requested) {
        host.calls.clear();
        CPositionRplyMsg r;
        r.RqstRecordCnt = requested;
        for (int id : ids) {
            auto* item = new CPositionItem;
            item->Acct = "A1";
            item->Sym = "S" + std::to_string(id);
            item->RecordId = id;
            r.PositionList.Add(item);
        }
        handler.OnPositionRplyMsg(r, host.Cs(), false);
        Calls events;
        for (const auto& c : host.calls)
            if (c.rfind("PositionEvent", 0) == 0)
                events.push_back(c);
        return events;
    };
    EXPECT_EQ(page({11, 12}, 2), (Calls{"PositionEvent(11,list)", "PositionEvent(12,list,last)"}));
    EXPECT_FALSE(host.cache.m_bPositionsComplete);
    EXPECT_EQ(page({13}, 2), Calls{"PositionEvent(13,list,last)"});
    EXPECT_TRUE(host.cache.m_bPositionsComplete);
    host.positionObjects = 0;
    EXPECT_EQ(page({14}, 2), Calls{});

    // Account updates: to the account objects, unless the station type is 'T'.
    host.acctObjects = true;
    for (char type : {'T', 'M'}) {
        host.stationType = type;
        host.calls.clear();
        CAcctMaintRqstMsg u;
        u.Acct = "A1";
        handler.OnAcctUpdateMsg(u, host.Cs(), false);
        EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "AcctEvent"), type == 'T' ? 0 : 1) << type;
    }
}

TEST_F(DispatchAccounts, ASatelliteThatLeavesLosesItsWaitAndItsFiles) {
    Reply("", {"A1"}, 2);
    host.cache.RequestPositions(0);
    CPositionMsg m = PositionUpdate(0);
    handler.OnPositionMsg(m, host.Cs(), false);
    CPositionRplyMsg last;
    last.RqstRecordCnt = 1000;
    handler.OnPositionRplyMsg(last, host.Cs(), false);
    CPositionRqstMsg rqst;
    handler.OnPositionRqstMsg(rqst, host.Sat(), false);
    ASSERT_EQ(handler.m_PositionFiles.count(host.Sat()), 1u);
    const std::string file = handler.m_PositionFiles[host.Sat()].at(0);
    // The next login's lists are not in yet: the satellite waits for both.
    Reply("", {"A1"}, 5);
    host.cache.m_lstAcctRequesters.push_back(host.Sat());
    handler.OnPositionRqstMsg(rqst, host.Sat(), false);
    ASSERT_EQ(host.cache.m_lstPosRequesters.size(), 1u);
    handler.OnSatelliteGone(host.Sat());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(handler.m_PositionFiles.empty());
    EXPECT_TRUE(host.cache.m_lstAcctRequesters.empty());
    EXPECT_TRUE(host.cache.m_lstPosRequesters.empty());
}

TEST_F(DispatchAccounts, ALoginsReloadedTradesLeaveNoSpreadLegHoldingTheTradesItReplaced) {
    // The day's equity trades: one leg of a spread.
    auto tradePage = [this] {
        CTradeListRplyMsg page;
        page.Instrument = 'E';
        page.RqstRecordCnt = 250;
        auto* item = new CTradeUpdateItem;
        item->RecordId = 7;
        item->Instrument = 'E';
        item->Acct = "A1";
        item->Sym = "IBM";
        item->SpreadId = "SP1";
        page.TradeUpdateItemList.Add(item);
        handler.OnTradeListRplyMsg(page, host.Cs(), false);
    };
    auto legTrades = [this]() -> const std::vector<CTradeUpdateItem*>& {
        return (*host.cache.m_mapSpreadRows.Find("SP1")->Find("IBM"))->Trades;
    };
    Reply("", {"A1"}, 2);
    tradePage();
    ASSERT_EQ(legTrades().size(), 1u);
    const CPosRow* leg = host.cache.m_mapSpreadRows.Find("SP1")->Find("IBM")->get();
    // The reconnect's login drops the day's trades: the leg lets go of them before the position
    // refresh could read them, and keeps its row for the windows that show it.
    Reply("", {"A1"}, 2);
    EXPECT_TRUE(legTrades().empty());
    tradePage();
    EXPECT_EQ(host.cache.m_mapSpreadRows.Find("SP1")->Find("IBM")->get(), leg);
    ASSERT_EQ(legTrades().size(), 1u);
    EXPECT_EQ(legTrades()[0], host.cache.m_mapTradesE.Find(7)->get());
}
