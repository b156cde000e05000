// Tests of the requests the workstation sends after login and from its windows: the order, trade
// and position pages (paged, per account, addressed back to the asker), market depth, and the
// answer to a symbol the feed does not know.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "msg/account/Position.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeListMsgs.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "tests/testserver/ServerFixture.h"
#include "utility/enums/OrderStatus.h"

using namespace std::chrono_literals;
using tvltest::ServerTest;
using tvltest::TestClient;

namespace {

class ListTest : public ServerTest {
protected:
    void AddUsers(tvl::testserver::UserTable& users) override { AddOtherTrader(users); }

    // Enters n market buys (each fills at once) and waits for their positions.
    void Trade(TestClient& cs, int n, const std::string& acct, const std::string& sym) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(SendOrder(cs, MsgReasons::Create, 'B', 100, PriceTypes::Mkt, 0.0, 0, "T" + std::to_string(i), acct, sym));
            ASSERT_TRUE(cs.ReceiveType(MsgTypes::PositionMsg));
        }
    }

    std::unique_ptr<COrderListRplyMsg> Orders(TestClient& cs, int after, int count, char instrument = 'E',
                                              const std::string& date = {}) {
        COrderListRqstMsg rq;
        rq.Date = date;
        rq.Instrument = instrument;
        rq.Station = "trader1";
        rq.RqstType = '>';
        rq.RecordId = after;
        rq.RecordCnt = count;
        rq.SourceThreadId = 31;
        EXPECT_TRUE(cs.Send(rq));
        return TestClient::As<COrderListRplyMsg>(cs.ReceiveType(MsgTypes::OrderListRplyMsg));
    }
};

TEST_F(ListTest, OrderTradeAndPositionPagesShowOnlyTheTradersAccounts) {
    TestClient cs, other;
    LogInCs(cs);
    LogInCs(other, "other", "pw");
    Trade(cs, 3, "ACC1", "IBM");
    Trade(other, 1, "OTHER1", "IBM");

    // Orders in pages of two, continuing after the last record id of a full page.
    auto first = Orders(cs, 0, 2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->DestThreadId, 31);
    ASSERT_EQ(first->GetOrderUpdateItemCount(), 2);
    int last = 0;
    for (auto* it = first->GetFirstOrderUpdateItem(); it; it = first->GetNextOrderUpdateItem()) {
        EXPECT_EQ(it->Acct, "ACC1");
        EXPECT_GT(it->RecordId, last);
        last = it->RecordId;
    }
    auto second = Orders(cs, last, 2);
    ASSERT_TRUE(second);
    ASSERT_EQ(second->GetOrderUpdateItemCount(), 1);  // the other trader's order is not listed
    EXPECT_EQ(second->GetFirstOrderUpdateItem()->Status, static_cast<int>(OrderStatus::Filled));
    auto futures = Orders(cs, 0, 250, 'F');
    ASSERT_TRUE(futures);
    EXPECT_EQ(futures->GetOrderUpdateItemCount(), 0);
    // A prior day's order list is empty: every order here is of today.
    auto priorOrders = Orders(cs, 0, 250, 'E', "20000103");
    ASSERT_TRUE(priorOrders);
    EXPECT_EQ(priorOrders->Date, "20000103");
    EXPECT_EQ(priorOrders->GetOrderUpdateItemCount(), 0);

    // Trades of today; a prior day's list is empty.
    CTradeListRqstMsg tr;
    tr.Station = "trader1";
    tr.RecordCnt = 250;
    tr.SourceThreadId = 32;
    ASSERT_TRUE(cs.Send(tr));
    auto trades = TestClient::As<CTradeListRplyMsg>(cs.ReceiveType(MsgTypes::TradeListRplyMsg));
    ASSERT_TRUE(trades);
    EXPECT_EQ(trades->DestThreadId, 32);
    EXPECT_EQ(trades->GetTradeUpdateItemCount(), 3);
    for (auto* t = trades->GetFirstTradeUpdateItem(); t; t = trades->GetNextTradeUpdateItem())
        EXPECT_EQ(t->Acct, "ACC1");
    tr.Date = "20000103";
    ASSERT_TRUE(cs.Send(tr));
    auto prior = TestClient::As<CTradeListRplyMsg>(cs.ReceiveType(MsgTypes::TradeListRplyMsg));
    ASSERT_TRUE(prior);
    EXPECT_EQ(prior->GetTradeUpdateItemCount(), 0);

    // Positions: the account's day position, with the overnight holding it started with.
    CPositionRqstMsg pr;
    pr.Station = "trader1";
    pr.RecordCnt = 250;
    pr.SourceThreadId = 33;
    ASSERT_TRUE(cs.Send(pr));
    auto pos = TestClient::As<CPositionRplyMsg>(cs.ReceiveType(MsgTypes::PositionRplyMsg));
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->DestThreadId, 33);
    ASSERT_EQ(pos->GetPositionItemCount(), 1);
    auto* p = pos->GetFirstPositionItem();
    EXPECT_EQ(p->Acct, "ACC1");
    EXPECT_EQ(p->Sym, "IBM");
    EXPECT_EQ(p->SharesBot, 300);
    EXPECT_EQ(p->OpeningPosition, 500);
    EXPECT_GT(p->ClosePrice, 0.0);
}

TEST_F(ListTest, APageNeverHoldsMoreThanAThousand) {
    TestClient cs;
    LogInCs(cs);
    for (int i = 0; i < 1005; ++i)
        ASSERT_TRUE(SendOrder(cs, MsgReasons::Create, 'B', 1, PriceTypes::Lmt, 0.5, 0, "P"));
    // The last order's news tells that all are in.
    int added = 0;
    while (added < 1005) {
        auto u = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
        ASSERT_TRUE(u);
        added += u->Action == 'A' ? 1 : 0;
    }
    auto page = Orders(cs, 0, 5000);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GetOrderUpdateItemCount(), 1000);
}

TEST_F(ListTest, DepthKeysGetMakersNearTheInsideAndStream) {
    TestClient q;
    OpenQcs(q);
    CQuoteRqstMsg rq;
    rq.Level = 2;
    rq.Registering = true;
    rq.AddSym("IBM", "2");
    rq.SourceThreadId = 12;
    ASSERT_TRUE(q.Send(rq));
    auto book = TestClient::As<CQuoteRplyMsg>(q.ReceiveType(MsgTypes::QuoteRplyMsg));
    ASSERT_TRUE(book);
    EXPECT_EQ(book->Level, 2);
    EXPECT_EQ(book->DestThreadId, 12);
    ASSERT_GE(book->GetQuoteItemCount(), 5);
    ASSERT_LE(book->GetQuoteItemCount(), 50);
    std::set<std::string> makers;
    double bestBid = 0, bestAsk = 1e9;
    for (auto* it = book->GetFirstQuoteItem(); it; it = book->GetNextQuoteItem()) {
        EXPECT_EQ(it->Sym, "IBM");
        makers.insert(it->Exch);
        EXPECT_LT(it->BidPrice, it->AskPrice);
        bestBid = std::max(bestBid, it->BidPrice);
        bestAsk = std::min(bestAsk, it->AskPrice);
    }
    EXPECT_EQ(makers.size(), static_cast<std::size_t>(book->GetQuoteItemCount()));
    EXPECT_LT(bestAsk - bestBid, 0.5);  // near the inside
    // The stream: level 2 quotes of the same makers under the key "IBM@2".
    auto m = TestClient::As<CQuoteMsg>(q.ReceiveType(MsgTypes::QuoteMsg));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Level, 2);
    EXPECT_EQ(m->Object, "IBM@2");
    EXPECT_EQ(makers.count(m->Exch), 1u);
}

TEST_F(ListTest, AQuoteLinksSubscriptionsStopAtTheirBound) {
    TestClient q;
    OpenQcs(q);
    CQuoteRqstMsg rq;
    rq.Registering = true;
    for (int i = 0; i < 2100; ++i)
        rq.AddSym("S" + std::to_string(i), "*");
    ASSERT_TRUE(q.Send(rq));
    auto reply = TestClient::As<CQuoteRplyMsg>(q.ReceiveType(MsgTypes::QuoteRplyMsg));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->GetQuoteItemCount(), 2000);
    // Further symbols are not taken either, and the link stays up.
    CQuoteRqstMsg more;
    more.Registering = true;
    more.AddSym("MORE", "*");
    ASSERT_TRUE(q.Send(more));
    auto none = TestClient::As<CQuoteRplyMsg>(q.ReceiveType(MsgTypes::QuoteRplyMsg));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->GetQuoteItemCount(), 1);  // a snapshot still, without a subscription
}

TEST_F(ListTest, AnUnknownSymbolIsAnsweredWithTheInvalidSymbolRefusal) {
    TestClient q;
    OpenQcs(q);
    CQuoteRqstMsg rq;
    rq.Registering = true;
    rq.AddSym("ibm", "*");
    rq.AddSym("MSFT", "*");
    rq.SourceThreadId = 3;
    ASSERT_TRUE(q.Send(rq));
    bool good = false, refused = false;
    for (int i = 0; i < 2; ++i) {
        auto r = TestClient::As<CQuoteRplyMsg>(q.ReceiveType(MsgTypes::QuoteRplyMsg));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->DestThreadId, 3);
        ASSERT_EQ(r->GetQuoteItemCount(), 1);
        if (r->IsRejectReason(MsgRejectReasons::InvalidSym)) {
            refused = true;
            EXPECT_EQ(r->GetFirstQuoteItem()->Sym, "ibm");
        } else {
            good = true;
            EXPECT_EQ(r->GetFirstQuoteItem()->Sym, "MSFT");
        }
    }
    EXPECT_TRUE(good);
    EXPECT_TRUE(refused);
    // An order for it is refused with the same reason.
    TestClient cs;
    LogInCs(cs);
    ASSERT_TRUE(SendOrder(cs, MsgReasons::Create, 'B', 100, PriceTypes::Mkt, 0.0, 0, "TS", "ACC1", "ibm"));
    auto rej = TestClient::As<COrderMsg>(cs.ReceiveType(MsgTypes::OrderMsg));
    ASSERT_TRUE(rej);
    EXPECT_TRUE(rej->IsRejectReason(MsgRejectReasons::InvalidSym));
}

}  // namespace
