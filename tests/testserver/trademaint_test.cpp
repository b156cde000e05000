// Trades entered by hand: an add for the trader's account is answered and pushed as a trade, an
// account the trader may not see is refused in the reply.
#include <gtest/gtest.h>

#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "tests/testserver/ServerFixture.h"

using tvltest::ServerTest;
using tvltest::TestClient;

namespace {

class TradeMaintTest : public ServerTest {
protected:
    static CTradeMaintRqstMsg Add(const std::string& acct)
    {
        CTradeMaintRqstMsg m;
        m.Action = 'A';
        m.Acct = acct;
        m.Side = 'B';
        m.Qty = 300;
        m.Sym = "IBM";
        m.ExecPrice = m.LmtPrice = 125.5;
        m.PriceType = 5;
        m.Tif = 'D';
        m.Contra = "GS,GS,JOE,JOE";
        m.Flags = 0x1800;
        m.Source = 'T';
        m.SourceThreadId = 12;
        return m;
    }
};

TEST_F(TradeMaintTest, AnAddIsAnsweredAndPushedAsATrade)
{
    TestClient cs;
    LogInCs(cs);
    CTradeMaintRqstMsg add = Add("ACC1");
    ASSERT_TRUE(cs.Send(add));
    auto reply = TestClient::As<CTradeMaintRplyMsg>(cs.ReceiveType(MsgTypes::TradeMaintRplyMsg));
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->IsReject());
    EXPECT_GT(reply->RecordId, 0);
    EXPECT_EQ(reply->DestThreadId, 12);
    auto trade = TestClient::As<CTradeUpdateMsg>(cs.ReceiveType(MsgTypes::TradeUpdateMsg));
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->Sym, "IBM");
    EXPECT_EQ(trade->Qty, 300);
    EXPECT_EQ(trade->Contra, "GS,GS,JOE,JOE");
    EXPECT_EQ(trade->RecordId, reply->RecordId);

    CTradeMaintRqstMsg unknown = Add("NOPE");
    ASSERT_TRUE(cs.Send(unknown));
    auto refused = TestClient::As<CTradeMaintRplyMsg>(cs.ReceiveType(MsgTypes::TradeMaintRplyMsg));
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->IsReject());
}

} // namespace
