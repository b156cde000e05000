// Trade list and trade query requests and replies: default Objects, paging defaults, the account
// list of the query reply, compressed bodies and malformed items.
#include <gtest/gtest.h>

#include "msg/trades/TradeListMsgs.h"
#include "msg/trades/TradeQueryMsgs.h"
#include "tests/msg/support/MsgTestSupport.h"
#include "tests/msg/support/FrameText.h"

namespace {

CTradeUpdateItem* Trade(const char* acct, int qty) {
    auto* t = new CTradeUpdateItem;
    t->Acct = acct;
    t->Qty = qty;
    return t;
}

} // namespace

TEST(TradeListQuery, RoundTripEveryField) {
    tvltest::ExpectMessageRoundTrip<CTradeListRqstMsg>();
    tvltest::ExpectMessageRoundTrip<CTradeListRplyMsg>();
    tvltest::ExpectMessageRoundTrip<CTradeQueryRqstMsg>();
    tvltest::ExpectMessageRoundTrip<CTradeQueryRplyMsg>();
}

TEST(TradeListRqst, DefaultsStayOffTheWire) {
    CTradeListRqstMsg m;
    m.Station = "DESK7";
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(m.Object, "DESK7-S");
    EXPECT_NE(frame.find("~3=DESK7-S~"), std::string::npos);
    EXPECT_NE(frame.find("~267="), std::string::npos) << "compression fields of the base part";
    EXPECT_EQ(frame.substr(frame.size() - 9), "34=DESK7~");

    m.RqstType = '<';
    m.PriorTradingDate = true;
    frame = tvltest::Encode(m);
    EXPECT_EQ(frame.substr(frame.size() - 21), "34=DESK7~115=1~127=<~");
}

TEST(TradeQueryRqst, WritesRegisteringZeroButNotACountOfZero) {
    CTradeQueryRqstMsg m;
    m.Acct = "A1";
    m.Registering = 0;
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(m.Object, "A1");
    EXPECT_EQ(frame.substr(frame.size() - 11), "54=A1~19=0~");
    EXPECT_EQ(frame.find("~128="), std::string::npos);
}

TEST(TradeListRply, CarriesItsTradesPlainAndCompressed) {
    for (bool compressed : {false, true}) {
        CTradeListRplyMsg m;
        m.Compressed = compressed;
        m.Station = "DESK7";
        m.DbsNo = 4;
        m.AddTradeUpdateItem(Trade("A1", 100));
        m.AddTradeUpdateItem(Trade("A2", 200));
        std::string frame = tvltest::Encode(m);
        if (!compressed)
            EXPECT_EQ(tvltest::BodyOf(frame), "34=DESK7~239=4~25=14~54=A1~60=100~26=14~25=14~54=A2~60=200~26=14~");
        bool ok = false;
        auto got = tvltest::DecodeFrame<CTradeListRplyMsg>(frame, &ok);
        ASSERT_TRUE(ok) << compressed;
        EXPECT_EQ(got->DbsNo, 4);
        EXPECT_EQ(got->CBaseMsg::DbsNo, 0);
        ASSERT_EQ(got->GetTradeUpdateItemCount(), 2);
        EXPECT_EQ(got->GetFirstTradeUpdateItem()->Acct, "A1");
        EXPECT_EQ(got->GetNextTradeUpdateItem()->Qty, 200);
        EXPECT_EQ(got->GetNextTradeUpdateItem(), nullptr);
    }
}

TEST(TradeListRply, MalformedSecondItemFailsButKeepsTheFirst) {
    bool ok = true;
    auto got = tvltest::DecodeFrame<CTradeListRplyMsg>(
        tvltest::TextFrame(24, "3=X~12=1~25=14~60=1~26=14~25=14~60=2~58=~26=14~"), &ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(got->GetTradeUpdateItemCount(), 1);
    EXPECT_EQ(got->GetFirstTradeUpdateItem()->Qty, 1);
}

TEST(TradeQueryRply, WritesAccountsThenEndListThenTrades) {
    CTradeQueryRplyMsg m;
    m.Id = "Q1";
    m.AcctNameList = {"A1", "A2"};
    m.TradeUpdateItemList.Add(Trade("A1", 100));
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(tvltest::BodyOf(frame), "234=Q1~54=A1~54=A2~24=20~25=14~54=A1~60=100~26=14~");

    bool ok = false;
    auto got = tvltest::DecodeFrame<CTradeQueryRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->AcctNameList, (std::vector<std::string>{"A1", "A2"}));
    ASSERT_EQ(got->TradeUpdateItemList.GetCount(), 1);
    EXPECT_EQ(got->TradeUpdateItemList.At(0)->Qty, 100);

    CTradeQueryRplyMsg none;
    none.TradeUpdateItemList.Add(Trade("A1", 1));
    EXPECT_EQ(tvltest::Encode(none).find("24=20~"), std::string::npos);
}

TEST(TradeQueryRply, DecodeMainBodyStopsAtTheEndOfTheAccounts) {
    bool ok = false;
    CBaseMsg base;
    ASSERT_TRUE(tvltest::ReceiveFrame(
        tvltest::TextFrame(120, "3=X~12=1~106=20240131~54=A1~24=20~25=14~54=A9~26=14~"), base));
    CTradeQueryRplyMsg m(&base);
    ASSERT_TRUE(m.DecodeMainBody());
    EXPECT_EQ(m.Date, "20240131");
    EXPECT_EQ(m.AcctNameList, (std::vector<std::string>{"A1"}));
    EXPECT_EQ(m.TradeUpdateItemList.GetCount(), 0);

    // Without an account list the whole reply is read, the trades' accounts included.
    CBaseMsg base2;
    ASSERT_TRUE(tvltest::ReceiveFrame(tvltest::TextFrame(120, "3=X~12=1~25=14~54=A9~60=5~26=14~"), base2));
    CTradeQueryRplyMsg m2(&base2);
    ok = m2.DecodeMainBody();
    EXPECT_TRUE(ok);
    EXPECT_EQ(m2.AcctNameList, (std::vector<std::string>{"A9"}));
}
