// Strategy orders (flag 0x4000) at the order server: the strategy destinations are listed, an
// order keeps its parameters in its updates and fills in slices, a bad strategy or parameter is
// refused with its reason and text.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/aoe/names/AoeNames.h"
#include "msg/dest/PropDestMsgs.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/testserver/ServerFixture.h"
#include "utility/enums/OrderStatus.h"

using tvltest::ServerTest;
using tvltest::TestClient;

namespace {

// Holds no state of its own: it adds one order builder to the server fixture, and each test opens
// and logs in its own client.
class StrategyOrderTest : public ServerTest {
protected:
    // Fills in a complete new order that a test then adjusts. The quantity of 400 makes the slices
    // easy to follow: at a volume limit of 25 percent each is 100. The request kind is set here as
    // well, so a test that wants another kind must set it after this call.
    static void StrategyOrder(COrderMsg& o, const std::string& dest, const std::string& strategy)
    {
        o.SetRequestKind(MsgReasons::Create);
        o.OrderFlags = 0x4000;
        o.Acct = "ACC1";
        o.Sym = "IBM";
        o.Side = 'B';
        o.Qty = 400;
        o.PriceType = 1;
        o.Tif = '0';
        o.Dest = dest;
        o.Strategy = strategy;
        o.TempId = "S1";
    }
};

TEST_F(StrategyOrderTest, TheStrategyDestinationsAreListed)
{
    TestClient cs;
    LogInCs(cs);
    CPropDestListRqstMsg rq;
    ASSERT_TRUE(cs.Send(rq));
    auto reply = TestClient::As<CPropDestListRplyMsg>(cs.ReceiveType(MsgTypes::PropDestListRplyMsg));
    ASSERT_TRUE(reply);
    std::set<std::string> strategyDests;
    // Null entries are skipped, and only destinations of type 'A' count as taking strategies.
    for (const auto& d : reply->PropDestList)
        if (d && d->Type == 'A')
            strategyDests.insert(d->Dest);
    // The check runs one way: each destination the order entry code names must be listed by the
    // server, while extra ones on the server do not fail it.
    for (const std::string& key : tvl::aoe::StrategyDestinations())
        EXPECT_TRUE(strategyDests.count(key)) << key;
}

TEST_F(StrategyOrderTest, AnOrderKeepsItsParametersAndFillsInSlices)
{
    TestClient cs;
    LogInCs(cs);
    COrderMsg o;
    StrategyOrder(o, "BAML", "VWAP");
    o.MaxPctVolume = 25;
    // Reads as 09:30:00 on 1 January 2000, a moment already past, so there is no start left to
    // wait for.
    o.StartTime = "20000101093000";
    ASSERT_TRUE(cs.Send(o));
    auto added = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Strategy, "VWAP");
    EXPECT_EQ(added->MaxPctVolume, 25);
    EXPECT_EQ(added->StartTime, "20000101093000");
    EXPECT_TRUE(added->OrderFlags & 0x4000);
    EXPECT_EQ(added->LvsQty, 400);
    auto id = TestClient::As<COrderIdMsg>(cs.ReceiveType(MsgTypes::OrderIdMsg));
    ASSERT_TRUE(id);
    EXPECT_EQ(id->RecordId, added->RecordId);
    // Slices of a quarter arrive one after another, never the whole order at once.
    std::vector<int> leaves;
    // The empty check must come first, as back() on an empty vector is undefined. The loop ends
    // once nothing is left, or after 40 tries of up to half a second, so a stalled order fails the
    // comparison below and does not hang the test.
    for (int i = 0; i < 40 && (leaves.empty() || leaves.back() > 0); ++i)
        if (auto u = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg, std::chrono::milliseconds(500))))
            if (u->RecordId == added->RecordId && u->CumExecQty > 0) {
                leaves.push_back(u->LvsQty);
                EXPECT_EQ(u->Strategy, "VWAP");
            }
    // Comparing the whole list checks size, number and order of the slices: 400 less 100 four
    // times.
    EXPECT_EQ(leaves, (std::vector<int>{300, 200, 100, 0}));
}

TEST_F(StrategyOrderTest, BadStrategiesAndParametersAreRefused)
{
    TestClient cs;
    LogInCs(cs);
    // Each row has one fault: a strategy the destination lacks, a destination without strategies,
    // a volume limit one above the top of its range, and a parameter the strategy does not take
    // there. The zeros draw no complaint.
    const struct {
        const char* dest;
        const char* strategy;
        int maxVol, duration;
        const char* text;
    } cases[] = {
        {"BAML", "NOPE", 0, 0, "Strategy NOPE is not offered by BAML."},
        {"BLUE", "VWAP", 0, 0, "BLUE takes no strategy orders."},
        {"BAML", "VWAP", 101, 0, "Bad parameter: volume limits must lie between 0 and 100."},
        {"BAML", "VWAP", 0, 30, "Bad parameter: Duration is not a parameter of VWAP at BAML."},
    };
    // All cases share one connection, so a refusal must leave the session usable for the next
    // order.
    for (const auto& c : cases) {
        COrderMsg o;
        StrategyOrder(o, c.dest, c.strategy);
        o.MaxPctVolume = c.maxVol;
        o.Duration = c.duration;
        ASSERT_TRUE(cs.Send(o));
        auto refused = TestClient::As<COrderMsg>(cs.ReceiveType(MsgTypes::OrderMsg));
        ASSERT_TRUE(refused);
        EXPECT_TRUE(refused->IsReject());
        EXPECT_EQ(refused->Text, c.text);
        EXPECT_EQ(refused->Strategy, c.strategy); // a refused strategy order keeps its parameters
        EXPECT_EQ(refused->MaxPctVolume, c.maxVol);
    }
}

TEST_F(StrategyOrderTest, AReplaceResizesTheSlicesAndACancelStopsThem)
{
    TestClient cs;
    LogInCs(cs);
    COrderMsg o;
    StrategyOrder(o, "BAML", "VWAP");
    o.MaxPctVolume = 25;
    ASSERT_TRUE(cs.Send(o));
    auto added = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(added);
    const int rid = added->RecordId;

    // Twice the quantity at half the volume: slices of 400 now.
    COrderMsg change;
    StrategyOrder(change, "BAML", "VWAP");
    // Overrides the Create that the builder has just set; together with the record id this aims
    // the message at the working order.
    change.SetRequestKind(MsgReasons::Replace);
    change.RecordId = rid;
    change.Qty = 800;
    change.OldQty = 400;
    change.LvsQty = 800;
    change.MaxPctVolume = 50;
    ASSERT_TRUE(cs.Send(change));
    std::unique_ptr<COrderUpdateMsg> replaced;
    // Other updates of the order may come first, so up to ten are read until the one with the
    // replaced status turns up.
    for (int i = 0; i < 10 && !replaced; ++i)
        if (auto u = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg)))
            if (u->RecordId == rid && u->Status == static_cast<int>(OrderStatus::Replaced))
                replaced = std::move(u);
    ASSERT_TRUE(replaced) << "no replaced update";
    EXPECT_EQ(replaced->Qty, 800);
    EXPECT_EQ(replaced->MaxPctVolume, 50);
    EXPECT_TRUE(replaced->OrderFlags & 0x4000);
    std::vector<int> leaves;
    for (int i = 0; i < 20 && leaves.empty(); ++i)
        if (auto u = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg, std::chrono::milliseconds(500))))
            if (u->RecordId == rid && u->CumExecQty > 0)
                leaves.push_back(u->LvsQty);
    // Half of 800 is one slice of 400, leaving 400. A slice of 100 filled before the change would
    // have left 300 here.
    ASSERT_EQ(leaves, std::vector<int>{400});

    // Below what is filled the server refuses; the cancel ends the order and its slices.
    change.Qty = 300;
    // Asks for 300 when 400 are already filled.
    ASSERT_TRUE(cs.Send(change));
    auto refused = TestClient::As<COrderMsg>(cs.ReceiveType(MsgTypes::OrderMsg));
    ASSERT_TRUE(refused && refused->IsReject());
    EXPECT_EQ(refused->Text, "Quantity below what is filled.");
    COrderMsg cancel;
    cancel.SetRequestKind(MsgReasons::Cancel);
    cancel.RecordId = rid;
    cancel.Acct = "ACC1";
    ASSERT_TRUE(cs.Send(cancel));
    std::unique_ptr<COrderUpdateMsg> cancelled;
    for (int i = 0; i < 10 && !cancelled; ++i)
        if (auto u = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg)))
            if (u->RecordId == rid && u->Status == static_cast<int>(OrderStatus::Canceled))
                cancelled = std::move(u);
    ASSERT_TRUE(cancelled) << "no cancelled update";
    // The cancel brings the open quantity to zero although 400 of the 800 were never filled; the
    // filled 400 stay on the order.
    EXPECT_EQ(cancelled->LvsQty, 0);
    EXPECT_EQ(cancelled->CumExecQty, 400);
    EXPECT_FALSE(cs.ReceiveType(MsgTypes::OrderUpdateMsg, std::chrono::milliseconds(1500))) << "a slice after the cancel";
}

} // namespace
