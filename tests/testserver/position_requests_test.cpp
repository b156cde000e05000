// The position bookkeeping requests as the workstation builds them, over the wire: a locate and
// an exercise are answered to their source, and an allocation comes back refused with a text.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/positions/allocation/AllocationModel.h"
#include "FrontEnd/Zari/positions/requests/PositionRequests.h"
#include "msg/account/Bullet.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "tests/testserver/ServerFixture.h"

using tvltest::ServerTest;
using tvltest::TestClient;
using namespace tvl::positions;

namespace {

class PositionRequestsTest : public ServerTest {};

// Each message goes out with source thread 106, and the test looks for 106 as the destination
// thread of the answer, so an answer that lost its way back to the asking window fails here.
TEST_F(PositionRequestsTest, LocateAndExerciseAreAnsweredToTheWindow)
{
    TestClient cs;
    LogInCs(cs);
    CBulletMaintRqstMsg locate = BuildLocateRequest({"ACC1", "IBM", 500, "GS"}, 'E', "trader1", {"desk", "127.0.0.1"});
    locate.SourceThreadId = 106;
    ASSERT_TRUE(cs.Send(locate));
    auto answer = cs.ReceiveType(MsgTypes::BulletMaintRplyMsg);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->DestThreadId, 106);

    ExerciseInput in;
    in.acct = "ACC1";
    // The symbol repeats the fields below it: C is putCall, and 00050000 is the strike in
    // thousandths, 50000 / 1000 = 50. Change them together.
    in.sym = "IBM  270115C00050000";
    in.underlying = "IBM";
    in.strike = 50;
    in.putCall = 'C';
    in.qty = 3;
    in.serverTime = "20261227143000";
    auto [option, under] = BuildExerciseRequests(in, {});
    // One leg is sent and its reply read before the next goes out, so a refusal is reported
    // against the right symbol.
    for (CTradeMaintRqstMsg* leg : {&option, &under}) {
        leg->SourceThreadId = 106;
        ASSERT_TRUE(cs.Send(*leg));
        auto reply = TestClient::As<CTradeMaintRplyMsg>(cs.ReceiveType(MsgTypes::TradeMaintRplyMsg));
        ASSERT_TRUE(reply);
        EXPECT_FALSE(reply->IsReject()) << leg->Sym;
        EXPECT_EQ(reply->DestThreadId, 106);
    }
}

TEST_F(PositionRequestsTest, AnAllocationIsRefusedWithAText)
{
    TestClient cs;
    LogInCs(cs);
    CTradeUpdateItem trade;
    trade.Acct = "ACC1";
    trade.Sym = "IBM";
    trade.Side = 'B';
    trade.Qty = 100;
    trade.ExecPrice = 10;
    trade.OrderRecordId = 5;
    CAllocationModel m([](int id) { return std::to_string(id); }, {});
    // The model is given a pointer to trade, which is declared before it and so outlives it.
    m.SetTrades({&trade});
    AllocLineValues v;
    v.sideText = "BUY";
    v.sym = "IBM";
    v.acct = "SUB1";
    // The line allocates the whole trade to SUB1: 100 shares at 10, equal to trade.Qty and
    // trade.ExecPrice.
    v.qty = 100;
    v.price = 10;
    v.dest = "NSDQ";
    m.AddAllocLine(v);
    AllocRequests r;
    m.BuildRequests({false, "trader1", ""}, r);
    r.equity.SourceThreadId = 557;
    ASSERT_TRUE(cs.Send(r.equity));
    // The refusal comes back as the request's own message type, so the filled Text is what marks
    // it.
    auto back = TestClient::As<CTradeAllocRqstMsg>(cs.ReceiveType(MsgTypes::TradeAllocRqstMsg));
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->Text.empty());
    EXPECT_EQ(back->DestThreadId, 557) << "the answer finds the window that asked";
}

} // namespace
