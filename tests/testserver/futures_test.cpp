// Futures at the test server: the symbol list the contract picker reads, and the order and fill
// updates of a futures account, which travel as the futures update types that account registers.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/marketdata/symbol/SymMsgs.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "tests/testserver/ServerFixture.h"
#include "testserver/ServerImpl.h"

using tvltest::ServerTest;
using tvltest::TestClient;

namespace {

// Checks the server's futures side both over the wire and through the static helpers of
// TestServer::Impl. The TEST_F cases get a running server from SetUp and wait for each answer by
// its message type, while the plain TEST cases call FuturesContracts directly and need no server.
// Orders and quote requests take their contract from FrontContract, so it changes with today's
// date; the table of expiry days passes its own dates instead. The account FUT1 of futtrader
// serves the last test, where each step uses what the one before it received.
class FuturesTest : public ServerTest {
protected:
    void AddUsers(tvl::testserver::UserTable& users) override {
        users.Add("futtrader", "pit secret");
        tvl::testserver::UserProfile p = tvl::testserver::UserTable::DefaultProfile("futtrader");
        p.Accounts = {{"FUT1", 'F', 5e5, false}};
        users.SetProfile("futtrader", p);
    }
};

TEST_F(FuturesTest, TheListNamesEveryProductWithItsNextContractsOnEitherServer) {
    TestClient cs, qcs;
    LogInCs(cs);
    OpenQcs(qcs);
    for (TestClient* link : {&cs, &qcs}) {
        CFuturesSymListRqstMsg rq;
        rq.SourceThreadId = 44;
        ASSERT_TRUE(link->Send(rq));
        auto reply = TestClient::As<CFuturesSymListRplyMsg>(link->ReceiveType(MsgTypes::FuturesSymListRplyMsg));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->DestThreadId, 44);
        ASSERT_FALSE(reply->SymList.empty());
        // SymList holds the products ("ES") and the items hold the contracts ("ESH7"), so the
        // first two characters of an item must be a listed product.
        std::set<std::string> roots(reply->SymList.begin(), reply->SymList.end());
        EXPECT_TRUE(roots.count("ES") && roots.count("CL"));
        int es = 0;
        for (CSymItem* item = reply->GetFirstSymItem(); item != nullptr; item = reply->GetNextSymItem()) {
            SCOPED_TRACE(item->Sym);
            EXPECT_TRUE(roots.count(item->Sym.substr(0, 2)));
            EXPECT_GT(item->TickInc, 0.0);
            EXPECT_GT(item->PointValue, 0.0);
            EXPECT_FALSE(item->Category.empty());
            // rfind with position 0 can match only at the start, which makes it a prefix test.
            if (item->Sym.rfind("ES", 0) == 0) {
                ++es;
                // Quarterly months only: H, M, U, Z.
                EXPECT_NE(std::string("HMUZ").find(item->Sym[2]), std::string::npos);
                EXPECT_DOUBLE_EQ(item->PointValue, 50.0);
            }
        }
        // Four quarterly contracts reach one year ahead: with ESH7 in front they are ESH7, ESM7,
        // ESU7 and ESZ7.
        EXPECT_EQ(es, 4);
    }
}

TEST_F(FuturesTest, TheLaddersDepthOfAContractHasTenNumberedLevelsASide) {
    TestClient q;
    OpenQcs(q);
    CQuoteRqstMsg rq;
    rq.Instrument = 'F';
    rq.Level = 2;
    rq.Registering = true;
    rq.SnapQuote = true;
    rq.Object = "-CMEFL2-";
    rq.AddSym(tvltest::FrontContract(), "2");
    rq.SourceThreadId = 17;
    ASSERT_TRUE(q.Send(rq));
    // The snapshot: ten numbered levels a side, each one step further from the inside (the
    // stream of the same levels is the ladder's own test's).
    auto book = TestClient::As<CQuoteRplyMsg>(q.ReceiveType(MsgTypes::QuoteRplyMsg));
    ASSERT_TRUE(book);
    ASSERT_EQ(book->GetQuoteItemCount(), 10);
    for (int i = 0; i < 10; ++i) {
        const CQuoteItem& level = *book->QuoteItemList.At(static_cast<std::size_t>(i));
        // Levels are numbered from 0, the inside, to 9, and the items come in that order.
        EXPECT_EQ(level.AuxInt6, i);
        EXPECT_EQ(level.Sym, tvltest::FrontContract());
        // Level 0 has no nearer level to compare with. From level 1 on, bids must fall and asks
        // must rise strictly, so two levels at one price fail.
        if (i > 0) {
            const CQuoteItem& nearer = *book->QuoteItemList.At(static_cast<std::size_t>(i - 1));
            EXPECT_LT(level.BidPrice, nearer.BidPrice);
            EXPECT_GT(level.AskPrice, nearer.AskPrice);
        }
    }
    // An equity keeps its book of makers.
    EXPECT_DOUBLE_EQ(tvl::testserver::TestServer::Impl::FuturesTick("IBM"), 0.0);
    // A year of two digits is understood as well: CL, month F, year 27.
    EXPECT_DOUBLE_EQ(tvl::testserver::TestServer::Impl::FuturesTick("CLF27"), 0.01);
    // ES is a known product, but A is not a futures month code (those are F, G, H, J, K, M, N, Q,
    // U, V, X and Z), so this is no contract and has the tick 0.
    EXPECT_DOUBLE_EQ(tvl::testserver::TestServer::Impl::FuturesTick("ESA6"), 0.0);
}

TEST_F(FuturesTest, LevelOneItemsCarryTheInstrumentOfTheirSymbol) {
    TestClient q;
    OpenQcs(q);
    // Kept in a named string because the table below holds only a pointer into it, which must stay
    // valid through the loop.
    const std::string front = tvltest::FrontContract();
    // The slash decides between the last two cases: "EUR/USD" is a currency pair, while the same
    // letters without it count as an equity symbol.
    const struct {
        const char* sym;
        char instrument;
    } cases[] = {{"IBM", 'E'}, {front.c_str(), 'F'}, {"EUR/USD", 'X'}, {"EURUSD", 'E'}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.sym);
        CQuoteRqstMsg rq;
        rq.SnapQuote = true;
        rq.AddSym(k.sym, "*");
        ASSERT_TRUE(q.Send(rq));
        auto reply = TestClient::As<CQuoteRplyMsg>(q.ReceiveType(MsgTypes::QuoteRplyMsg));
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->GetQuoteItemCount(), 1);
        const CQuoteItem& item = *reply->QuoteItemList.At(0);
        EXPECT_EQ(item.Instrument, k.instrument);
        if (k.instrument == 'X') {  // a rate near one, in five decimals on the wire
            EXPECT_LT(item.BidPrice, 3.0);
            // 1.08345 times 1e5 is 108345, a whole number; a sixth decimal, as in 1.083456, would
            // leave it 0.4 away from one. The tolerance only absorbs binary rounding.
            EXPECT_NEAR(item.BidPrice * 1e5, std::round(item.BidPrice * 1e5), 1e-6);
        }
    }
}

TEST(FuturesContracts, QuarterlyAndMonthlyRollOverTheYear) {
    using tvl::testserver::TestServer;
    const auto monthly = TestServer::Impl::FuturesContracts("CL", false, 13);
    ASSERT_EQ(monthly.size(), 13u);
    // Thirteen months on, the month code comes round again with the next year's digit.
    EXPECT_EQ(monthly.front().substr(0, 3), monthly.back().substr(0, 3));
    // The name has one year digit, at index 3, after two letters of product and one of month. The
    // modulo covers the turn of a decade, where 9 is followed by 0.
    EXPECT_EQ((monthly.front()[3] - '0' + 1) % 10, monthly.back()[3] - '0');
    const auto quarterly = TestServer::Impl::FuturesContracts("ES", true, 5);
    // With four quarters to a year, the fifth contract is the first to repeat the front one's
    // month.
    ASSERT_EQ(quarterly.size(), 5u);
    EXPECT_EQ(quarterly.front().substr(0, 3), quarterly.back().substr(0, 3));
}

TEST(FuturesContracts, AMonthsContractIsListedUpToItsThirdFriday) {
    using tvl::testserver::TestServer;
    // December 2026 begins on a Tuesday, so its Fridays are the 4th, 11th and 18th, and ESZ6 stays
    // in front through the 18th. January 2027 begins on a Friday, which puts the third one on the
    // 15th, the earliest day it can fall on.
    const struct {
        int y, m, d;
        bool quarterly;
        const char* front;
    } cases[] = {
        {2026, 12, 18, true, "ESZ6"},   // the expiry day itself
        {2026, 12, 19, true, "ESH7"},   // the day after: the next quarter, the next year
        {2026, 12, 27, true, "ESH7"},
        {2027, 1, 15, false, "CLF7"},   // the third Friday of January 2027
        {2027, 1, 16, false, "CLG7"},
        {2027, 2, 1, true, "ESH7"},     // a month between quarters lists the coming quarter
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.front);
        const auto list = TestServer::Impl::FuturesContracts(k.quarterly ? "ES" : "CL", k.quarterly, 2, k.y, k.m, k.d);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list.front(), k.front);
    }
}

TEST_F(FuturesTest, AFuturesAccountsOrderAndFillTravelAsFuturesUpdates) {
    TestClient cs;
    // Logged in step by step, because LogInCs would also register an account FUTTRADER1 for the
    // ordinary order and trade updates.
    ASSERT_TRUE(cs.Connect(ports_.cs));
    ASSERT_TRUE(SendLogin(cs, "futtrader", "pit secret"));
    auto login = LoginReply(cs);
    ASSERT_TRUE(login && !login->IsReject());
    // As the workstation registers a futures account: the futures update types only.
    CRegisterMsg reg;
    reg.Registering = true;
    reg.AddObject("FUT1", false);
    for (MsgTypes t : {MsgTypes::PositionMsg, MsgTypes::FuturesOrderUpdateMsg, MsgTypes::FuturesTradeUpdateMsg})
        reg.AddMsgType(t);
    // Sent before the order on the same connection, so the server reads it first and the session
    // is registered when the order's updates arise.
    ASSERT_TRUE(cs.Send(reg));

    COrderMsg o;
    o.SetRequestKind(MsgReasons::Create);
    o.Instrument = 'F';
    o.Acct = "FUT1";
    o.Sym = tvltest::FrontContract();
    o.Side = 'B';
    o.Qty = 2;
    // A market order, since the test needs a fill; a limit far from the market would rest and the
    // wait for the trade would time out.
    o.PriceType = static_cast<int>(PriceTypes::Mkt);
    o.Tif = 'D';
    o.TempId = "F1";
    o.SourceThreadId = 3;
    ASSERT_TRUE(cs.Send(o));
    // The order update must be read before the fill: ReceiveType throws away frames of other
    // types, so waiting for the trade first would lose an order update that came ahead of it.
    auto order = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::FuturesOrderUpdateMsg));
    ASSERT_TRUE(order) << "no futures order update";
    EXPECT_EQ(order->Acct, "FUT1");
    auto fill = TestClient::As<CTradeUpdateMsg>(cs.ReceiveType(MsgTypes::FuturesTradeUpdateMsg));
    ASSERT_TRUE(fill) << "no futures trade update";
    EXPECT_EQ(fill->Sym, tvltest::FrontContract());
    // The first trade update must carry the whole quantity, so the order has to fill in one piece.
    EXPECT_EQ(fill->Qty, 2);

    // A trade booked by hand on the account, then changed: both reach the session as futures trades.
    CTradeMaintRqstMsg add;
    add.Action = 'A';
    add.Instrument = 'F';
    add.Acct = "FUT1";
    add.Side = 'S';
    add.Qty = 1;
    add.Sym = tvltest::FrontContract();
    add.ExecPrice = add.LmtPrice = 140.25;
    add.PriceType = 5;
    add.Tif = 'D';
    add.SourceThreadId = 4;
    ASSERT_TRUE(cs.Send(add));
    auto booked = TestClient::As<CTradeUpdateMsg>(cs.ReceiveType(MsgTypes::FuturesTradeUpdateMsg));
    ASSERT_TRUE(booked) << "the trade booked by hand did not reach the futures account's session";
    // The quantity tells this trade from the order's fill above, which had 2.
    EXPECT_EQ(booked->Qty, 1);
    CTradeMaintRqstMsg change;
    change.Action = 'C';
    // The request to add carried no record id; the one to change by is known only from the update
    // just received.
    change.RecordId = booked->RecordId;
    // The change sets no Instrument, unlike the request to add, and its update must still travel
    // in the futures type.
    change.Acct = "FUT1";
    change.Contra = "GS";
    change.SourceThreadId = 4;
    ASSERT_TRUE(cs.Send(change));
    auto changed = TestClient::As<CTradeUpdateMsg>(cs.ReceiveType(MsgTypes::FuturesTradeUpdateMsg));
    ASSERT_TRUE(changed) << "the trade's change did not reach the futures account's session";
    // The action marks this update as the change and not a repeat of the booking.
    EXPECT_EQ(changed->Action, 'C');
    EXPECT_EQ(changed->Contra, "GS");
}

}  // namespace
