// Tests of the order server's reference lists: the destination records per instrument class with
// their "*" defaults, the plain names with the bullet destinations, the futures accounts' risk
// limits, the futures orders' own update type, and the log of the orders received.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "msg/account/Risk.h"
#include "msg/dest/DestListMsgs.h"
#include "msg/dest/PropDestMsgs.h"
#include "msg/control/RegisterMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/support/TempWorkDir.h"
#include "tests/testserver/ServerFixture.h"

using tvltest::ServerTest;
using tvltest::TestClient;

namespace {

// Asks a running server for its destination lists and risk limits, sends it orders, and checks the
// decoded answers. Each test logs in with LogInCs, sends its request and waits for the answer by
// message type, so other messages arriving before it are dropped. SetUp calls AddUsers and Adjust
// before the server is built, which is how the extra user and the order log's path reach it.
class DestsTest : public ServerTest {
protected:
    tvltest::TempWorkDir dir;
    // No profile is set for demo, so the tests that log in with it rely on the accounts the user
    // table gives it by itself, DEMO-FUT among them.
    void AddUsers(tvl::testserver::UserTable& users) override { users.Add("demo", "demo"); }
    void Adjust(tvl::testserver::ServerOptions& o) override { o.orderLog = (dir.path() / "orders.log").string(); }
};

TEST_F(DestsTest, TheDestinationListHoldsEachClassWithItsDefaultsRecord) {
    TestClient cs;
    LogInCs(cs);
    CPropDestListRqstMsg rq;
    rq.Station = "trader1";
    rq.SourceThreadId = 12;
    ASSERT_TRUE(cs.Send(rq));
    auto r = TestClient::As<CPropDestListRplyMsg>(cs.ReceiveType(MsgTypes::PropDestListRplyMsg));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Station, "trader1");
    EXPECT_EQ(r->DestThreadId, 12);
    std::map<char, std::set<std::string>> byClass;
    std::set<std::string> strategies;
    for (int i = 0; i < r->PropDestList.GetCount(); ++i) {
        const CPropDestItem* item = r->PropDestList.At(static_cast<std::size_t>(i));
        ASSERT_NE(item, nullptr);
        // insert reports false for a name already in the set. Sets are kept per instrument class,
        // so one destination may appear under 'E' and 'O' but not twice under 'E'.
        EXPECT_TRUE(byClass[item->Instrument].insert(item->Dest).second) << "twice: " << item->Dest;
        if (item->Type == 'A')
            strategies.insert(item->Dest);
    }
    // the algo order window's brokers are strategy destinations
    for (const char* broker : {"BAML", "CITADEL", "CLEARPOOL", "ITG", "LIME", "WEDBUSH"})
        EXPECT_TRUE(strategies.count(broker)) << broker;
    for (char cls : {'E', 'O', 'F'}) {
        EXPECT_TRUE(byClass[cls].count("*")) << cls;
        // The "*" record is counted too: three entries mean the defaults and at least two named
        // destinations.
        EXPECT_GE(byClass[cls].size(), 3u) << cls;
    }
}

TEST_F(DestsTest, ThePlainListNamesTheDestinationsOnceAndTheBulletDestinations) {
    TestClient cs;
    LogInCs(cs);
    CDestListRqstMsg rq;
    rq.Station = "trader1";
    ASSERT_TRUE(cs.Send(rq));
    auto r = TestClient::As<CDestListRplyMsg>(cs.ReceiveType(MsgTypes::DestListRplyMsg));
    ASSERT_TRUE(r);
    ASSERT_GE(r->GetDestCount(), 4);
    std::set<std::string> names(r->DestList.begin(), r->DestList.end());
    // A set drops repeats, so equal sizes prove that no name is listed twice.
    EXPECT_EQ(names.size(), r->DestList.size());
    EXPECT_FALSE(names.count("*"));
    EXPECT_FALSE(r->BulletDestList.empty());
}

TEST_F(DestsTest, RiskLimitsCoverEveryFuturesAccountOfTheUser) {
    TestClient cs;
    LogInCs(cs, "demo", "demo");
    CRiskListRqstMsg rq;
    rq.Station = "demo";
    ASSERT_TRUE(cs.Send(rq));
    auto r = TestClient::As<CRiskListRplyMsg>(cs.ReceiveType(MsgTypes::RiskListRplyMsg));
    ASSERT_TRUE(r);
    // Without this an empty list would skip the loop below and pass unchecked.
    ASSERT_GE(r->GetRiskItemCount(), 1);
    for (int i = 0; i < r->GetRiskItemCount(); ++i) {
        const CRiskItem* item = r->RiskList.At(static_cast<std::size_t>(i));
        EXPECT_EQ(item->Type, 'F');
        EXPECT_EQ(item->Product, "*");
        EXPECT_GT(item->QtyLmt, 0);
    }
}

TEST_F(DestsTest, AFuturesOrderIsAcknowledgedInTheFuturesUpdateType) {
    TestClient cs;
    LogInCs(cs, "demo", "demo");
    // LogInCs has registered only DEMO1, and for the ordinary update types. The futures account
    // and its own update type need this second registration, sent before the order.
    CRegisterMsg reg;
    reg.Registering = true;
    reg.AddObject("DEMO-FUT", false);
    reg.AddMsgType(MsgTypes::FuturesOrderUpdateMsg);
    ASSERT_TRUE(cs.Send(reg));
    COrderMsg o;
    o.SetRequestKind(MsgReasons::Create);
    o.Instrument = 'F';
    o.Acct = "DEMO-FUT";
    o.Sym = tvltest::FrontContract();
    o.Dest = "FJORD";
    o.Side = 'B';
    o.Qty = 2;
    o.PriceType = static_cast<int>(PriceTypes::Lmt);
    o.LmtPrice = 1.0;  // far under the market: it rests
    o.Tif = 'D';
    ASSERT_TRUE(cs.Send(o));
    // An acknowledgement in the ordinary OrderUpdateMsg type would be skipped here, and the wait
    // would end in null.
    auto ack = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::FuturesOrderUpdateMsg));
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->Dest, "FJORD");
    EXPECT_EQ(ack->Instrument, 'F');
}

TEST_F(DestsTest, EveryOrderReceivedIsLoggedWithItsDestination) {
    TestClient cs;
    LogInCs(cs);
    COrderMsg o;
    o.SetRequestKind(MsgReasons::Create);
    o.Sym = "NOSUCH";
    o.Dest = "CEDAR";
    o.Side = 'B';
    o.Qty = 100;
    ASSERT_TRUE(cs.Send(o));
    // Even a refused order is what reached the wire: it is logged before the refusal is sent.
    auto refusal = TestClient::As<COrderMsg>(cs.ReceiveType(MsgTypes::OrderMsg));
    // The refusal comes back in the order's own message type, with the destination kept.
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Dest, "CEDAR");
    // The refusal's arrival is the signal that the log can be read: its line was written before,
    // so no further wait is needed.
    const std::string log = dir.read("orders.log");
    // The closing "~" belongs to the match, so a longer value such as "CEDAR2" would not pass.
    EXPECT_NE(log.find("68=CEDAR~"), std::string::npos) << log;
    // The first newline must also be the last character: a second line, or one left without its
    // newline, fails.
    EXPECT_EQ(log.find('\n'), log.size() - 1) << "one line per order";
}

} // namespace
