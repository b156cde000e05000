// Tests of the order types over the order server with a fixed seed: a limit crossing the ask, stops
// announced (143) at their trigger, an IOC remainder cancelled, the close for MOC and LOC, log
// lines of the order, one-cancels-other groups, and the test symbols that give the server's own refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "msg/basket/OcoMsgs.h"
#include "msg/log/LogMsgs.h"
#include "msg/orders/GeneralEventMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "tests/testserver/ServerFixture.h"
#include "utility/enums/OrderStatus.h"

using namespace std::chrono_literals;
using tvltest::ServerTest;
using tvltest::TestClient;

namespace {

class MatchingTest : public ServerTest {
protected:
    bool Send(TestClient& cs, PriceTypes type, char side, double lmt, double stp, char tif, const std::string& temp,
              const std::string& sym = "IBM") {
        COrderMsg o;
        o.SetRequestKind(MsgReasons::Create);
        o.Acct = "ACC1";
        o.Sym = sym;
        o.Side = side;
        o.Qty = 100;
        o.PriceType = static_cast<int>(type);
        o.LmtPrice = lmt;
        o.StpPrice = stp;
        o.Tif = tif;
        o.TempId = temp;
        o.SourceThreadId = 6;
        return cs.Send(o);
    }

    // The update of the order, skipping other orders' updates, whose status is the one given.
    static std::unique_ptr<COrderUpdateMsg> UntilStatus(TestClient& cs, int rid, OrderStatus st,
                                                      std::chrono::milliseconds t = 3s) {
        const auto end = std::chrono::steady_clock::now() + t;
        while (std::chrono::steady_clock::now() < end) {
            auto u = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg, t));
            if (!u)
                return nullptr;
            if (u->RecordId == rid && u->Status == static_cast<int>(st))
                return u;
        }
        return nullptr;
    }

    // The first update of a new order: its record id and the quote it met.
    static std::unique_ptr<COrderUpdateMsg> Added(TestClient& cs) {
        return TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    }
};

TEST_F(MatchingTest, ALimitCrossingTheAskFillsAtTheAskAndIsLogged) {
    TestClient cs;
    LogInCs(cs);
    ASSERT_TRUE(Send(cs, PriceTypes::Lmt, 'B', 10000.0, 0, 'D', "L1"));
    auto added = Added(cs);
    ASSERT_TRUE(added);
    auto log = TestClient::As<CLogMsg>(cs.ReceiveType(MsgTypes::LogMsg));
    ASSERT_TRUE(log);
    EXPECT_EQ(log->OrderRecordId, added->RecordId);
    EXPECT_EQ(log->Type, 'R');
    auto trade = TestClient::As<CTradeUpdateMsg>(cs.ReceiveType(MsgTypes::TradeUpdateMsg));
    ASSERT_TRUE(trade);
    EXPECT_DOUBLE_EQ(trade->ExecPrice, added->AskPrice);
}

TEST_F(MatchingTest, StopsWaitForTheirPriceAndAnnounceTheTrigger) {
    TestClient cs;
    LogInCs(cs);
    // A buy stop below the last trade triggers at the next step and fills as a market order.
    ASSERT_TRUE(Send(cs, PriceTypes::LmtStp, 'B', 0, 1.0, 'D', "S1"));
    auto stop = Added(cs);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->Status, static_cast<int>(OrderStatus::New));
    auto ev = TestClient::As<CGeneralEventMsg>(cs.ReceiveType(MsgTypes::GeneralEventMsg));
    ASSERT_TRUE(ev);
    EXPECT_EQ(ev->Event, 1);
    EXPECT_EQ(ev->OrderRecordId, stop->RecordId);
    EXPECT_EQ(ev->ValidFields & 3, 3);
    EXPECT_GE(ev->TriggerPrice, 1.0);
    EXPECT_TRUE(UntilStatus(cs, stop->RecordId, OrderStatus::Filled));
    // A stop far above never triggers; a stop limit whose limit cannot fill rests once triggered.
    ASSERT_TRUE(Send(cs, PriceTypes::LmtStp, 'B', 0, 9000.0, 'D', "S2"));
    auto far = Added(cs);
    ASSERT_TRUE(far);
    ASSERT_TRUE(Send(cs, PriceTypes::LmtStpLmt, 'B', 0.5, 1.0, 'D', "S3"));
    auto stopLimit = Added(cs);
    ASSERT_TRUE(stopLimit);
    auto ev2 = TestClient::As<CGeneralEventMsg>(cs.ReceiveType(MsgTypes::GeneralEventMsg));
    ASSERT_TRUE(ev2);
    EXPECT_EQ(ev2->OrderRecordId, stopLimit->RecordId);
    EXPECT_FALSE(cs.ReceiveType(MsgTypes::GeneralEventMsg, 300ms));
    EXPECT_FALSE(cs.ReceiveType(MsgTypes::TradeUpdateMsg, 200ms));
}

// A trailing stop (a market order flagged 0x20000 with its amounts) waits behind the market and
// shows its amount and step in its updates, keeps trailing when replaced, and triggers once the
// market turns by the amount; it filled at once as a plain market order.
TEST_F(MatchingTest, ATrailingStopWaitsBehindTheMarketWithItsAmounts) {
    TestClient cs;
    LogInCs(cs);
    auto trailing = [&](MsgReasons kind, char side, double amt, double inc, const std::string& temp, int rid = 0) {
        COrderMsg o;
        o.SetRequestKind(kind);
        o.Acct = "ACC1";
        o.Sym = "IBM";
        o.Side = side;
        o.Qty = 100;
        o.PriceType = static_cast<int>(PriceTypes::Mkt);
        o.OrderFlags = 0x20000;
        o.TrailAmt = amt;
        o.TrailInc = inc;
        o.Tif = 'D';
        o.TempId = temp;
        o.RecordId = rid;
        o.SourceThreadId = 6;
        return cs.Send(o);
    };
    ASSERT_TRUE(trailing(MsgReasons::Create, 'S', 50.0, 0.25, "T1"));
    auto added = Added(cs);
    ASSERT_TRUE(added);
    EXPECT_DOUBLE_EQ(added->TrailAmt, 50.0);
    EXPECT_DOUBLE_EQ(added->TrailInc, 0.25);
    EXPECT_EQ(added->OrderFlags & 0x20000, 0x20000);
    EXPECT_FALSE(cs.ReceiveType(MsgTypes::TradeUpdateMsg, 500ms)) << "a sell trailing 50.00 under the market filled";

    ASSERT_TRUE(trailing(MsgReasons::Replace, 'S', 60.0, 0.5, "T1", added->RecordId));
    auto replaced = UntilStatus(cs, added->RecordId, OrderStatus::Replaced);
    ASSERT_TRUE(replaced);
    EXPECT_DOUBLE_EQ(replaced->TrailAmt, 60.0);
    EXPECT_DOUBLE_EQ(replaced->TrailInc, 0.5);
    EXPECT_FALSE(cs.ReceiveType(MsgTypes::TradeUpdateMsg, 300ms)) << "the replaced trailing stop filled";

    // A buy trailing a hundredth of a cent above the market triggers at its first rise.
    ASSERT_TRUE(trailing(MsgReasons::Create, 'B', 0.0001, 0, "T2"));
    auto close = Added(cs);
    ASSERT_TRUE(close);
    auto ev = TestClient::As<CGeneralEventMsg>(cs.ReceiveType(MsgTypes::GeneralEventMsg, 10s));
    ASSERT_TRUE(ev) << "the trailing buy never triggered";
    EXPECT_EQ(ev->OrderRecordId, close->RecordId);
    EXPECT_TRUE(UntilStatus(cs, close->RecordId, OrderStatus::Filled));
}

// The stop follows the market by the trail amount, in whole steps when it has one, and never moves
// back when the market turns.
TEST(TrailingStop, TheStopFollowsTheMarketInStepsAndNeverBack) {
    using Impl = tvl::testserver::TestServer::Impl;
    struct {
        bool buy;
        double inc;
        std::vector<double> lasts;
        double stop;
    } cases[] = {
        {false, 0.25, {100.0, 100.60, 100.10}, 99.50},
        {false, 0.0, {100.0, 100.60, 100.10}, 99.60},
        {true, 0.25, {100.0, 99.40, 99.90}, 100.50},
        {true, 0.0, {100.0, 99.40, 99.90}, 100.40},
    };
    for (const auto& c : cases) {
        tvl::testserver::MatchingEngine::OrderTerms terms;
        terms.Buy = c.buy;
        Impl::Waiting w = Impl::TrailingWait(c.buy, c.lasts.front(), 1.0, c.inc, terms);
        EXPECT_DOUBLE_EQ(w.stop, c.buy ? 101.0 : 99.0);
        for (std::size_t i = 1; i < c.lasts.size(); ++i)
            Impl::Trail(w, c.lasts[i]);
        EXPECT_NEAR(w.stop, c.stop, 1e-9) << (c.buy ? "buy" : "sell") << " step " << c.inc;
    }
}

TEST_F(MatchingTest, AnIocRemainderIsCancelledAtOnce) {
    TestClient cs;
    LogInCs(cs);
    ASSERT_TRUE(Send(cs, PriceTypes::Lmt, 'B', 0.5, 0, 'I', "I1"));
    auto added = Added(cs);
    ASSERT_TRUE(added);
    auto gone = UntilStatus(cs, added->RecordId, OrderStatus::Canceled, 1s);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->LvsQty, 0);
}

TEST_F(MatchingTest, CloseOrdersWaitForTheClosingCross) {
    TestClient cs;
    LogInCs(cs);
    ASSERT_TRUE(Send(cs, PriceTypes::MktClo, 'B', 0, 0, 'D', "C1"));
    auto moc = Added(cs);
    ASSERT_TRUE(moc);
    ASSERT_TRUE(Send(cs, PriceTypes::LmtClo, 'B', 0.5, 0, 'D', "C2"));
    auto loc = Added(cs);
    ASSERT_TRUE(loc);
    EXPECT_FALSE(cs.ReceiveType(MsgTypes::TradeUpdateMsg, 300ms));  // nothing before the close
    server_->RunClosingCross();
    auto filled = UntilStatus(cs, moc->RecordId, OrderStatus::Filled);
    ASSERT_TRUE(filled);
    EXPECT_EQ(filled->CumExecQty, 100);
    auto expired = UntilStatus(cs, loc->RecordId, OrderStatus::Expired);
    ASSERT_TRUE(expired);
}

TEST_F(MatchingTest, AStatusRequestIsAnsweredWithTheOrdersRecord) {
    TestClient cs;
    LogInCs(cs);
    ASSERT_TRUE(Send(cs, PriceTypes::Lmt, 'B', 0.5, 0, 'D', "S1"));
    auto resting = Added(cs);
    ASSERT_TRUE(resting);
    COrderMsg status;
    status.SetRequestKind(MsgReasons::Status);
    status.Acct = "ACC1";
    status.RecordId = resting->RecordId;
    ASSERT_TRUE(cs.Send(status));
    auto answer = UntilStatus(cs, resting->RecordId, static_cast<OrderStatus>(resting->Status));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->LvsQty, 100);
    status.RecordId = 999999;
    ASSERT_TRUE(cs.Send(status));
    auto refused = TestClient::As<COrderMsg>(cs.ReceiveType(MsgTypes::OrderMsg));
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->IsRejectReason(MsgRejectReasons::NotFound));
}

TEST_F(MatchingTest, TradeMaintenanceBooksAFillByHandAndChangesTheTrade) {
    TestClient cs;
    LogInCs(cs);
    ASSERT_TRUE(Send(cs, PriceTypes::Lmt, 'B', 0.5, 0, 'D', "M1"));
    auto resting = Added(cs);
    ASSERT_TRUE(resting);
    CTradeMaintRqstMsg add;
    add.Action = 'A';
    add.Acct = "ACC1";
    add.OrderRecordId = resting->RecordId;
    add.Qty = 40;
    add.ExecPrice = 0.5;
    add.SourceThreadId = 4;
    ASSERT_TRUE(cs.Send(add));
    auto partial = UntilStatus(cs, resting->RecordId, OrderStatus::PartiallyFilled);  // the order follows first
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->LvsQty, 60);
    auto booked = TestClient::As<CTradeMaintRplyMsg>(cs.ReceiveType(MsgTypes::TradeMaintRplyMsg));
    ASSERT_TRUE(booked);
    EXPECT_FALSE(booked->IsReject());
    EXPECT_EQ(booked->DestThreadId, 4);

    CTradeMaintRqstMsg change;
    change.Action = 'C';
    change.Acct = "ACC1";
    change.RecordId = booked->RecordId;
    change.Contra = "GS";
    ASSERT_TRUE(cs.Send(change));
    auto update = TestClient::As<CTradeUpdateMsg>(cs.ReceiveType(MsgTypes::TradeUpdateMsg));  // before the reply
    ASSERT_TRUE(update);
    EXPECT_EQ(update->Action, 'C');
    EXPECT_EQ(update->Contra, "GS");
    auto changed = TestClient::As<CTradeMaintRplyMsg>(cs.ReceiveType(MsgTypes::TradeMaintRplyMsg));
    ASSERT_TRUE(changed);
    EXPECT_FALSE(changed->IsReject());

    add.Qty = 61;  // more than the order has open
    ASSERT_TRUE(cs.Send(add));
    auto refused = TestClient::As<CTradeMaintRplyMsg>(cs.ReceiveType(MsgTypes::TradeMaintRplyMsg));
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->IsReject());
}

TEST_F(MatchingTest, AFillCancelsTheOtherOrderOfItsOcoGroup) {
    TestClient cs;
    LogInCs(cs);
    ASSERT_TRUE(Send(cs, PriceTypes::Lmt, 'B', 0.5, 0, 'D', "O1"));
    auto resting = Added(cs);
    ASSERT_TRUE(resting);
    ASSERT_TRUE(Send(cs, PriceTypes::LmtStp, 'B', 0, 9000.0, 'D', "O2"));
    auto stop = Added(cs);
    ASSERT_TRUE(stop);

    COcoMaintRqstMsg group;
    group.Acct = "ACC1";
    group.Action = 'A';
    for (int rid : {resting->RecordId, stop->RecordId}) {
        auto* item = new COcoItem;
        item->OrderRecordId = rid;
        group.OcoItemList.Add(item);
    }
    group.SourceThreadId = 9;
    ASSERT_TRUE(cs.Send(group));
    auto made = TestClient::As<COcoMaintRplyMsg>(cs.ReceiveType(MsgTypes::OcoMaintRplyMsg));
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->IsReject()) << made->Text;
    EXPECT_GT(made->OcoId, 0);
    EXPECT_EQ(made->DestThreadId, 9);
    // The members' records carry the group from now on.
    auto member = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(member);
    EXPECT_EQ(member->RecordId, resting->RecordId);
    EXPECT_EQ(member->OcoId, made->OcoId);

    // Dissolved and made again: the group's id names it; an unknown group is refused.
    COcoMaintRqstMsg dissolve;
    dissolve.Acct = "ACC1";
    dissolve.Action = 'D';
    auto* named = new COcoItem;
    named->OcoId = made->OcoId;
    dissolve.OcoItemList.Add(named);
    ASSERT_TRUE(cs.Send(dissolve));
    auto gone = TestClient::As<COcoMaintRplyMsg>(cs.ReceiveType(MsgTypes::OcoMaintRplyMsg));
    ASSERT_TRUE(gone);
    EXPECT_FALSE(gone->IsReject()) << gone->Text;
    auto left = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->OcoId, 0) << "a dissolved group's orders leave it";
    ASSERT_TRUE(cs.Send(dissolve));
    auto again = TestClient::As<COcoMaintRplyMsg>(cs.ReceiveType(MsgTypes::OcoMaintRplyMsg));
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->IsReject());
    ASSERT_TRUE(cs.Send(group));
    made = TestClient::As<COcoMaintRplyMsg>(cs.ReceiveType(MsgTypes::OcoMaintRplyMsg));
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->IsReject()) << made->Text;

    // The resting order, replaced to cross the market, fills: the stop goes.
    ASSERT_TRUE(SendOrder(cs, MsgReasons::Replace, 'B', 100, PriceTypes::Lmt, 10000.0, resting->RecordId, "O3"));
    EXPECT_TRUE(UntilStatus(cs, resting->RecordId, OrderStatus::Filled));
    EXPECT_TRUE(UntilStatus(cs, stop->RecordId, OrderStatus::Canceled));

    // A group of one, or of an order that is done, is refused with a text.
    ASSERT_TRUE(cs.Send(group));
    auto refused = TestClient::As<COcoMaintRplyMsg>(cs.ReceiveType(MsgTypes::OcoMaintRplyMsg));
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->IsReject());
    EXPECT_FALSE(refused->Text.empty());
}

TEST_F(MatchingTest, TestSymbolsGiveTheServersOwnRefusals) {
    TestClient cs;
    LogInCs(cs);
    struct Case {
        const char* sym;
        char side;
        MsgRejectReasons why;
    };
    const Case cases[] = {
        {"NXRULE", 'B', MsgRejectReasons::NxRules},
        {"NX30", 'S', MsgRejectReasons::Nx30SecRule},
        {"HTB", 'T', MsgRejectReasons::HardToBorrow},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Send(cs, PriceTypes::Mkt, c.side, 0, 0, 'D', "R", c.sym));
        auto rej = TestClient::As<COrderMsg>(cs.ReceiveType(MsgTypes::OrderMsg));
        ASSERT_TRUE(rej) << c.sym;
        EXPECT_TRUE(rej->IsRejectReason(c.why)) << c.sym;
        EXPECT_FALSE(rej->Text.empty());
    }
    // A plain sale of the hard-to-borrow symbol goes through.
    ASSERT_TRUE(Send(cs, PriceTypes::Mkt, 'S', 0, 0, 'D', "OK", "HTB"));
    EXPECT_TRUE(Added(cs));
}

}  // namespace
