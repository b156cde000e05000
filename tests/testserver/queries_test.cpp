// Order and trade queries: the day's records of the trader's own accounts narrowed by account,
// symbol and destination, open orders only when asked, paged by record id.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "msg/account/Position.h"
#include "msg/orders/OrderQueryMsgs.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeQueryMsgs.h"
#include "tests/testserver/ServerFixture.h"

using tvltest::ServerTest;
using tvltest::TestClient;

namespace {

class QueryTest : public ServerTest {
protected:
    // Adds the second trader, whose fill on OTHER1 must stay out of the first trader's answers.
    void AddUsers(tvl::testserver::UserTable& users) override { AddOtherTrader(users); }

    // Sends one query and returns the "account symbol" pairs of its reply. Being a set, the result
    // ignores order and merges several orders on the same pair. The 41 sent as source must come
    // back as destination.
    std::set<std::string> OrderSyms(TestClient& cs, const std::string& acct, const std::string& sym, bool open,
                                    int after = 0, int count = 100) {
        COrderQueryRqstMsg rq;
        rq.Acct = acct;
        rq.Sym = sym;
        rq.Open = open;
        rq.RecordId = after;
        rq.RecordCnt = count;
        rq.SourceThreadId = 41;
        EXPECT_TRUE(cs.Send(rq));
        auto reply = TestClient::As<COrderQueryRplyMsg>(cs.ReceiveType(MsgTypes::OrderQueryRplyMsg));
        std::set<std::string> out;
        // ASSERT cannot be used in a function that returns a value. The failure is recorded by
        // hand because the empty set returned here would otherwise pass where no orders are
        // expected.
        if (!reply) {
            ADD_FAILURE() << "no order query reply";
            return out;
        }
        EXPECT_EQ(reply->DestThreadId, 41);
        for (int i = 0; i < reply->OrderUpdateItemList.GetCount(); ++i) {
            const COrderUpdateItem* o = reply->OrderUpdateItemList.At(static_cast<std::size_t>(i));
            out.insert(o->Acct + " " + o->Sym);
        }
        return out;
    }
};

TEST_F(QueryTest, OrdersAndTradesNarrowedByAccountSymbolAndOpennessOfTheTradersOwnAccounts) {
    TestClient cs;
    LogInCs(cs);
    // A fill on IBM, a resting order on MSFT; another trader's fill on OTHER1.
    ASSERT_TRUE(SendOrder(cs, MsgReasons::Create, 'B', 100, PriceTypes::Mkt, 0.0, 0, "Q1", "ACC1", "IBM"));
    // The position is awaited so that the fill is complete before the queries run; otherwise the
    // IBM order could still count as open.
    ASSERT_TRUE(cs.ReceiveType(MsgTypes::PositionMsg));
    ASSERT_TRUE(SendOrder(cs, MsgReasons::Create, 'B', 100, PriceTypes::Lmt, 1.0, 0, "Q2", "ACC1", "MSFT"));
    ASSERT_TRUE(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    TestClient other;
    LogInCs(other, "other", "pw");
    ASSERT_TRUE(SendOrder(other, MsgReasons::Create, 'B', 100, PriceTypes::Mkt, 0.0, 0, "Q3", "OTHER1", "IBM"));
    ASSERT_TRUE(other.ReceiveType(MsgTypes::PositionMsg));

    EXPECT_EQ(OrderSyms(cs, "", "", false), (std::set<std::string>{"ACC1 IBM", "ACC1 MSFT"}));
    EXPECT_EQ(OrderSyms(cs, "ACC1", "MSFT", false), (std::set<std::string>{"ACC1 MSFT"}));
    EXPECT_EQ(OrderSyms(cs, "", "", true), (std::set<std::string>{"ACC1 MSFT"}));  // the fill is not open
    EXPECT_EQ(OrderSyms(cs, "OTHER1", "", false), (std::set<std::string>{}));      // not the trader's
    // Two orders match and the count is 1, so one comes back. The size is compared because the
    // test does not fix which.
    EXPECT_EQ(OrderSyms(cs, "", "", false, 0, 1).size(), 1u);                      // paged

    // No account is given. The other trader has also traded IBM by now, so the single trade
    // expected below shows that the answer keeps to the asker's accounts.
    CTradeQueryRqstMsg trq;
    trq.Sym = "IBM";
    trq.RecordCnt = 100;
    ASSERT_TRUE(cs.Send(trq));
    auto trades = TestClient::As<CTradeQueryRplyMsg>(cs.ReceiveType(MsgTypes::TradeQueryRplyMsg));
    ASSERT_TRUE(trades);
    ASSERT_EQ(trades->TradeUpdateItemList.GetCount(), 1);
    EXPECT_EQ(trades->TradeUpdateItemList.At(0)->Acct, "ACC1");
    EXPECT_EQ(trades->TradeUpdateItemList.At(0)->Qty, 100);
}

}  // namespace
