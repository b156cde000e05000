// The quote flood of load runs: with the feed's own steps far apart, the flooded quotes still come,
// taking the subscribed symbols in turn; without a flood nothing comes between the steps.
#include <gtest/gtest.h>

#include <map>

#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "tests/testserver/ServerFixture.h"

using tvltest::ServerTest;
using tvltest::TestClient;
using namespace std::chrono_literals;

namespace {

class FloodTest : public ServerTest {
protected:
    int flood_ = 2000;
    void Adjust(tvl::testserver::ServerOptions& o) override {
        o.tickMs = 600000;  // the feed's own step never comes during the test
        o.floodPerSecond = flood_;
    }
    void Subscribe(TestClient& q) {
        OpenQcs(q);
        CQuoteRqstMsg rq;
        rq.Registering = true;
        rq.AddSym("IBM", "*");
        rq.AddSym("MSFT", "*");
        ASSERT_TRUE(q.Send(rq));
        ASSERT_TRUE(q.ReceiveType(MsgTypes::QuoteRplyMsg));
    }
};

TEST_F(FloodTest, FloodedQuotesTakeTheSymbolsInTurn) {
    TestClient q;
    Subscribe(q);
    std::map<std::string, int> bySymbol;
    for (int i = 0; i < 400; ++i) {
        auto m = TestClient::As<CQuoteMsg>(q.ReceiveType(MsgTypes::QuoteMsg, 5s));
        ASSERT_TRUE(m) << "only " << i << " flooded quotes came";
        ++bySymbol[m->Sym];
    }
    ASSERT_EQ(bySymbol.size(), 2u);
    EXPECT_LE(std::abs(bySymbol["IBM"] - bySymbol["MSFT"]), 1);
}

class NoFloodTest : public FloodTest {
protected:
    void Adjust(tvl::testserver::ServerOptions& o) override {
        flood_ = 0;
        FloodTest::Adjust(o);
    }
};

TEST_F(NoFloodTest, WithoutAFloodNoQuoteComesBetweenTheFeedsSteps) {
    TestClient q;
    Subscribe(q);
    EXPECT_FALSE(q.ReceiveType(MsgTypes::QuoteMsg, 300ms));
}

}  // namespace
