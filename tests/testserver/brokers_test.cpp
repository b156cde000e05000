// The book of brokers on the quote server: a station with region 0x8 gets a ".BR" symbol's
// prints summed by broker, or one broker's symbols; any other station gets an empty book.
#include "tests/testserver/ServerFixture.h"

#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

#include <map>

namespace {

std::unique_ptr<CQuoteRplyMsg> AskBrokers(TestClient& q, const std::string& key, int specialInst)
{
    CQuoteRqstMsg rq;
    rq.MsgType = static_cast<int>(MsgTypes::BookOfBrokersRqstMsg);
    rq.Object = "-QUOTES.BR-";
    rq.SpecialInst = specialInst;
    rq.Registering = true;
    rq.SourceThreadId = 21;
    rq.SymList = {key + "@*"};
    EXPECT_TRUE(q.Send(rq));
    return TestClient::As<CQuoteRplyMsg>(q.ReceiveType(MsgTypes::BookOfBrokersRplyMsg));
}

class BrokersTest : public ServerTest {
protected:
    void AddUsers(tvl::testserver::UserTable& users) override
    {
        tvl::testserver::UserProfile p = tvl::testserver::UserTable::DefaultProfile("trader1");
        p.Accounts = {{"ACC1", 'M', 1e6, false}};
        p.RegionFlags = 0x8;
        users.SetProfile("trader1", p);
    }
};

} // namespace

TEST_F(BrokersTest, ASymbolsPrintsAreSummedByBrokerAndABrokersSymbolsListed)
{
    TestClient q;
    OpenQcs(q);
    auto book = AskBrokers(q, "PETR4.BR", 32);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->DestThreadId, 21);
    ASSERT_GE(book->GetQuoteItemCount(), 2);
    // Every print has one buyer and one seller: the two sides balance over the brokers.
    long long bought = 0, sold = 0;
    int buys = 0, sells = 0;
    for (CQuoteItem* i = book->GetFirstQuoteItem(); i != nullptr; i = book->GetNextQuoteItem()) {
        EXPECT_EQ(i->Sym, "PETR4.BR");
        EXPECT_FALSE(i->BidBrokerName.empty()) << "the row's broker";
        EXPECT_EQ(i->Flags & 6, 6);
        bought += i->BidSize, sold += i->AskSize;
        buys += i->TicketsBot, sells += i->TicketsSld;
        if (i->BidSize > 0)
            EXPECT_NEAR(std::stod(i->BidBrokerCode) / i->BidSize, i->BidPrice, 0.01) << "value over volume";
    }
    EXPECT_EQ(bought, sold);
    EXPECT_EQ(buys, sells);

    auto broker = AskBrokers(q, "9", 64);
    ASSERT_TRUE(broker);
    ASSERT_GE(broker->GetQuoteItemCount(), 1);
    for (CQuoteItem* i = broker->GetFirstQuoteItem(); i != nullptr; i = broker->GetNextQuoteItem()) {
        EXPECT_EQ(i->BidBrokerName, "9");
        EXPECT_EQ(i->Sym.substr(i->Sym.size() - 3), ".BR");
    }
}

TEST_F(ServerTest, AStationWithoutTheRegionGetsAnEmptyBookOfBrokers)
{
    TestClient q;
    OpenQcs(q);
    auto book = AskBrokers(q, "PETR4.BR", 32);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->GetQuoteItemCount(), 0);
}
