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

#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"

namespace {

// An order routed to the trading desk rests there unmatched, a desk trader takes it (the taken
// flag comes back on the order) and fills it by hand against its record.
TEST_F(TradeMaintTest, ADeskOrderRestsIsTakenAndQuickFilled)
{
    TestClient cs;
    LogInCs(cs);
    COrderMsg o;
    o.SetRequestKind(MsgReasons::Create);
    o.Acct = "ACC1";
    o.Sym = "IBM";
    o.Side = 'B';
    o.Qty = 500;
    o.PriceType = 2;
    o.LmtPrice = 500.0;   // far through the market: anywhere else it would fill at once
    o.Tif = 'D';
    o.Dest = "HARBOR";
    o.TempId = "D1";
    ASSERT_TRUE(cs.Send(o));
    auto added = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(added);
    const int rid = added->RecordId;
    EXPECT_EQ(added->LvsQty, 500);
    EXPECT_FALSE(TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg, std::chrono::milliseconds(500))))
        << "a desk order must not match";

    COrderMaintRqstMsg take;
    take.Action = 'C';
    take.Acct = "ACC1";
    take.RecordId = rid;
    take.Open = true;
    take.Status = added->Status;
    take.Flags = 0x400;
    ASSERT_TRUE(cs.Send(take));
    auto taken = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(taken);
    EXPECT_NE(taken->OrderFlags & 0x400, 0);
    EXPECT_EQ(taken->LvsQty, 500);

    CTradeMaintRqstMsg fill = Add("ACC1");
    fill.OrderRecordId = rid;
    fill.Qty = 500;
    fill.ExecPrice = 125.0;
    ASSERT_TRUE(cs.Send(fill));
    bool done = false;
    for (int i = 0; i < 6 && !done; ++i)
        if (auto u = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg)))
            done = u->RecordId == rid && u->LvsQty == 0 && u->CumExecQty == 500;
    EXPECT_TRUE(done) << "the quick fill did not fill the desk order";
}

} // namespace

namespace {

// The client cancels its order resting at the desk: it is cancelled there (the engine never held it).
TEST_F(TradeMaintTest, AClientCancelsItsDeskOrder)
{
    TestClient cs;
    LogInCs(cs);
    COrderMsg o;
    o.SetRequestKind(MsgReasons::Create);
    o.Acct = "ACC1";
    o.Sym = "IBM";
    o.Side = 'B';
    o.Qty = 300;
    o.PriceType = 2;
    o.LmtPrice = 100.0;
    o.Tif = 'D';
    o.Dest = "HARBOR";
    o.TempId = "D2";
    ASSERT_TRUE(cs.Send(o));
    auto added = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(added);
    COrderMsg cancel;
    cancel.SetRequestKind(MsgReasons::Cancel);
    cancel.Acct = "ACC1";
    cancel.Sym = "IBM";
    cancel.Side = 'B';
    cancel.RecordId = added->RecordId;
    cancel.TempId = "D2";
    ASSERT_TRUE(cs.Send(cancel));
    bool cancelled = false;
    for (int i = 0; i < 6 && !cancelled; ++i)
        if (auto u = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg)))
            cancelled = u->RecordId == added->RecordId && u->LvsQty == 0;
    EXPECT_TRUE(cancelled) << "the desk order's cancel was refused";
}

} // namespace
