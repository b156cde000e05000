// A manager station's view of its desk: the account list holds the desk's traders' accounts, and
// their orders may be cancelled by the manager; a trader of the desk and a manager of another
// desk see and touch only their own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "msg/account/AcctMsgs.h"
#include "msg/control/LoginMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/testserver/ServerFixture.h"
#include "utility/enums/OrderStatus.h"

using tvltest::ServerTest;
using tvltest::TestClient;

namespace {

class ManagerTest : public ServerTest {
protected:
    // trader1 (ACC1) and "boss" (BOSS1, a manager station) on desk D1; "rival" manages desk D2.
    void AddUsers(tvl::testserver::UserTable& users) override {
        auto add = [&](const std::string& name, const std::string& acct, char station, const std::string& desk) {
            if (name != "trader1")
                users.Add(name, "pw");
            auto p = tvl::testserver::UserTable::DefaultProfile(name);
            p.Accounts = {{acct, 'M', 1e6, false}};
            p.StationType = station;
            p.Group = desk;
            users.SetProfile(name, p);
        };
        add("trader1", "ACC1", 'T', "D1");
        add("boss", "BOSS1", 'M', "D1");
        add("rival", "RIVAL1", 'M', "D2");
        add("peer", "PEER1", 'T', "D1");
        // A manager's station that is a trader's from its second login on.
        add("turncoat", "TURN1", 'M', "D3");
        auto p = *users.Profile("turncoat");
        p.LaterStationType = 'T';
        users.SetProfile("turncoat", p);
    }

    std::set<std::string> AccountList(TestClient& cs) {
        CAcctRqstMsg rq;
        rq.Flags = 1;
        rq.SourceThreadId = 41;
        EXPECT_TRUE(cs.Send(rq));
        auto reply = TestClient::As<CAcctRplyMsg>(cs.ReceiveType(MsgTypes::AcctRplyMsg));
        std::set<std::string> names;
        if (reply)
            for (auto* a = reply->AcctList.GetFirst(); a; a = reply->AcctList.GetNext())
                names.insert(a->Acct);
        return names;
    }

    void LogIn(TestClient& cs, const std::string& user, char expectedStation) {
        ASSERT_TRUE(cs.Connect(ports_.cs));
        ASSERT_TRUE(SendLogin(cs, user, user == "trader1" ? "correct horse" : "pw"));
        auto reply = LoginReply(cs);
        ASSERT_TRUE(reply);
        ASSERT_FALSE(reply->IsReject()) << reply->Text1;
        EXPECT_EQ(reply->StationType, expectedStation);
    }
};

TEST_F(ManagerTest, ALaterStationTypeTakesOverFromTheSecondLogin) {
    {
        TestClient first;
        ASSERT_NO_FATAL_FAILURE(LogIn(first, "turncoat", 'M'));
    }
    TestClient second;
    ASSERT_NO_FATAL_FAILURE(LogIn(second, "turncoat", 'T'));
}

TEST_F(ManagerTest, AManagerListsAndCancelsItsDesksAccountsOthersDoNot) {
    TestClient trader, boss, rival, peer;
    LogInCs(trader);
    ASSERT_NO_FATAL_FAILURE(LogIn(boss, "boss", 'M'));
    ASSERT_NO_FATAL_FAILURE(LogIn(rival, "rival", 'M'));
    ASSERT_NO_FATAL_FAILURE(LogIn(peer, "peer", 'T'));
    EXPECT_EQ(AccountList(boss), (std::set<std::string>{"BOSS1", "ACC1", "PEER1"}));
    EXPECT_EQ(AccountList(rival), (std::set<std::string>{"RIVAL1"}));
    EXPECT_EQ(AccountList(peer), (std::set<std::string>{"PEER1"}));
    ASSERT_TRUE(RegisterAccount(boss, "ACC1"));

    // trader1's resting buy; the manager hears of it on the registered account.
    ASSERT_TRUE(SendOrder(trader, MsgReasons::Create, 'B', 100, PriceTypes::Lmt, 0.5));
    auto added = TestClient::As<COrderUpdateMsg>(trader.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(added);
    const int rid = added->RecordId;
    auto seen = TestClient::As<COrderUpdateMsg>(boss.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(seen) << "the manager did not hear of the desk's order";
    EXPECT_EQ(seen->RecordId, rid);

    // A trader of the same desk and a manager of another desk cannot cancel it.
    for (TestClient* outsider : {&peer, &rival}) {
        ASSERT_TRUE(SendOrder(*outsider, MsgReasons::Cancel, 'B', 0, PriceTypes::Unknown, 0.0, rid, "X", "ACC1"));
        auto answer = TestClient::As<COrderUpdateMsg>(outsider->ReceiveType(MsgTypes::OrderUpdateMsg, std::chrono::milliseconds(500)));
        EXPECT_TRUE(!answer || answer->Status != static_cast<int>(OrderStatus::Canceled));
    }
    EXPECT_FALSE(trader.ReceiveType(MsgTypes::OrderUpdateMsg, std::chrono::milliseconds(300)))
        << "an outsider's cancel touched the order";

    ASSERT_TRUE(SendOrder(boss, MsgReasons::Cancel, 'B', 0, PriceTypes::Unknown, 0.0, rid, "X", "ACC1"));
    bool cancelled = false;
    for (int i = 0; i < 4 && !cancelled; ++i) {
        auto u = TestClient::As<COrderUpdateMsg>(trader.ReceiveType(MsgTypes::OrderUpdateMsg));
        ASSERT_TRUE(u);
        cancelled = u->RecordId == rid && u->Status == static_cast<int>(OrderStatus::Canceled);
    }
    EXPECT_TRUE(cancelled) << "the manager's cancel did not reach the desk's order";
}

}  // namespace
