// The account list as a scripted sequence: paging, the waiting satellite's copy, and the login
// follow-up that reloads the day's lists on every login, a reconnect's too.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include <filesystem>

#include "msg/account/AcctMaintMsgs.h"
#include "msg/account/AcctMsgs.h"
#include "msg/account/Position.h"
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
    EXPECT_EQ(host.calls, Calls{"RequestAccounts"});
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
    EXPECT_EQ(host.calls, Calls{"RequestAccountGroups"});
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

    // Two satellites wait for the list; the last page sends each its own file.
    int otherSat = 0;
    CPositionRqstMsg rqst;
    handler.OnPositionRqstMsg(rqst, host.Sat(), false);
    handler.OnPositionRqstMsg(rqst, &otherSat, false);
    EXPECT_EQ(host.cache.m_lstPosRequesters.size(), 2u);
    host.calls.clear();
    CPositionRplyMsg last;
    last.RqstRecordCnt = 1000;
    handler.OnPositionRplyMsg(last, host.Cs(), false);
    EXPECT_TRUE(host.cache.m_bPositionsComplete);
    EXPECT_TRUE(host.cache.m_lstPosRequesters.empty());
    ASSERT_EQ(handler.m_PositionFiles.size(), 2u);
    const std::string file = handler.m_PositionFiles[host.Sat()].at(0);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(file, handler.m_PositionFiles[&otherSat].at(0));
    EXPECT_EQ(update(7000), Calls{"Distribute(35,item)"});  // complete: everything applies

    // A satellite that leaves takes its files with it.
    handler.RemovePositionFiles(host.Sat());
    EXPECT_FALSE(std::filesystem::exists(file));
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
        const std::string shown = std::string("ExeReport(Account: \tA1\n") + c.line + "\nReason:  \trisk,,Account Status Change,000000)";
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
