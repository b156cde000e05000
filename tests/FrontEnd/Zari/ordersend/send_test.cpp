// The send step: client order ids, display clamps, the change rate of one record, the send rate of
// 25 orders a second with its queue, the locate question and the market status.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "tests/FrontEnd/Zari/ordersend/support/FakeGateHost.h"

namespace {

using tvltest::FakeGateHost;
const int kWindow = 1;

struct Send : ::testing::Test {
    FakeGateHost host;
    COrderSender sender{host};
    Send() { host.perm[1] &= ~0x10000000u; host.AddAccount("ACC1"); }

    std::string New(int qty, int display = -1) {
        COrderMsg o;
        o.AddReason(MsgReasons::Create);
        o.Acct = "ACC1";
        o.Sym = "IBM";
        o.Side = 'B';
        o.Qty = qty;
        o.Display = display;
        o.LmtPrice = 10;
        o.Dest = "NSDQ";
        return sender.SendChecked(o, nullptr, &kWindow, true);
    }
    std::string Replace(int recordId, int lvs, int display, int flags2 = 0) {
        COrderMsg o;
        o.AddReason(MsgReasons::Cancel);
        o.AddReason(MsgReasons::Replace);
        o.RecordId = recordId;
        o.Sym = "IBM";
        o.LvsQty = lvs;
        o.Display = display;
        o.OrderFlags2 = flags2;
        o.TempId = "R";
        return sender.SendChecked(o, nullptr, &kWindow, true);
    }
};

TEST_F(Send, TempIdCountsAndWraps) {
    host.tempCounter = 999999;
    EXPECT_EQ(sender.NewTempId(), "TRD1-61227045501-999999");
    EXPECT_EQ(sender.NewTempId(), "TRD1-61227045501-0");
    EXPECT_EQ(host.tempCounter, 1);
}

TEST_F(Send, DisplayClamps) {
    New(100, -1);
    New(100, 500);
    New(100, 40);
    Replace(5, 300, 500);
    host.now++;
    Replace(6, 300, -1);
    ASSERT_EQ(host.written.size(), 5u);
    EXPECT_EQ(host.written[0].Display, 100);
    EXPECT_EQ(host.written[1].Display, 100);
    EXPECT_EQ(host.written[2].Display, 40);
    EXPECT_EQ(host.written[3].Display, 300);
    EXPECT_EQ(host.written[4].Display, 300);
}

TEST_F(Send, SecondReplaceOfARecordInOneSecondIsRefused) {
    host.cachedLines[5] = "B 100 IBM LMT NSDQ ACC1";
    EXPECT_EQ(Replace(5, 100, 100), "R");
    EXPECT_TRUE(Replace(5, 100, 100).empty());
    ASSERT_EQ(host.popups.size(), 1u);
    EXPECT_EQ(host.popups[0].Text, "res3298");
    EXPECT_EQ(host.popups[0].Line, "B 100 IBM LMT NSDQ ACC1");
    EXPECT_TRUE(Replace(8, 100, 100).size());  // another record goes
    EXPECT_TRUE(Replace(8, 100, 100).empty());
    EXPECT_EQ(host.popups[1].Line, "res32998");
    host.now++;
    EXPECT_EQ(Replace(5, 100, 100, 0x10), "OK");
    EXPECT_EQ(host.written.size(), 3u);
}

// A cancel carries no client order id back: its sender learns from the gate whether this very
// order went, and a refused one (the change rate) is not taken for the one sent before it.
TEST_F(Send, ACancelWithoutAnIdIsKnownAsTakenOnlyWhenItWent) {
    COrderMsg first, second;
    for (COrderMsg* o : {&first, &second}) {
        o->AddReason(MsgReasons::Cancel);
        o->RecordId = 5;
        o->Acct = "ACC1";
    }
    EXPECT_TRUE(sender.SendChecked(first, nullptr, &kWindow, true).empty());
    EXPECT_TRUE(sender.Took(first));
    EXPECT_TRUE(sender.SendChecked(second, nullptr, &kWindow, true).empty());
    EXPECT_FALSE(sender.Took(second)) << "refused by the change rate";
    EXPECT_FALSE(sender.Took(first)) << "a later send forgets the earlier order";
    EXPECT_EQ(host.written.size(), 1u);
}

TEST_F(Send, TwentySixthOrderOfASecondWaitsForTheTimerInOrder) {
    for (int i = 1; i <= 25; ++i)
        EXPECT_FALSE(New(i).empty());
    EXPECT_EQ(host.written.size(), 25u);
    EXPECT_EQ(host.timerRequests, 0);

    // The 26th and 27th are registered and answered, but wait.
    EXPECT_FALSE(New(26).empty());
    EXPECT_FALSE(New(27).empty());
    EXPECT_EQ(host.written.size(), 25u);
    EXPECT_EQ(host.registered.size(), 27u);
    EXPECT_EQ(sender.QueuedCount(), 2u);
    EXPECT_EQ(host.status, "res7420");

    sender.OnSendTimer();  // same second: still waiting
    EXPECT_EQ(host.written.size(), 25u);
    host.now++;
    // An order started in the new second does not overtake the waiting ones.
    New(28);
    EXPECT_EQ(host.written.size(), 25u);
    sender.OnSendTimer();
    ASSERT_EQ(host.written.size(), 28u);
    EXPECT_EQ(host.written[25].Qty, 26);
    EXPECT_EQ(host.written[26].Qty, 27);
    EXPECT_EQ(host.written[27].Qty, 28);
    EXPECT_TRUE(host.status.empty());
    EXPECT_EQ(host.localUpdates.size(), 28u);
}

// A frame that cannot be written is no order sent: the window gets no id and a notice, and the
// record made for it is taken back; one that waited for the timer is taken back when it fails.
TEST_F(Send, AFrameNotWrittenIsReportedAndNotKept) {
    host.writeFails = true;
    EXPECT_EQ(New(100), "");
    EXPECT_EQ(host.registered.size(), 1u);
    EXPECT_EQ(host.forgotten, host.registered);
    ASSERT_FALSE(host.popups.empty());
    EXPECT_EQ(host.popups.back().Text, "The order could not be written to the order server.");
    EXPECT_TRUE(host.localUpdates.empty());

    host.writeFails = false;
    for (int i = 1; i <= 25; ++i)
        New(i);
    EXPECT_FALSE(New(26).empty());  // waits for the timer
    const std::size_t waiting = sender.QueuedCount();
    ASSERT_GT(waiting, 0u);
    host.writeFails = true;
    host.now++;
    sender.OnSendTimer();
    EXPECT_EQ(host.forgotten.size(), 1 + waiting);
    EXPECT_EQ(host.forgotten.back(), host.registered.back());
    EXPECT_EQ(sender.QueuedCount(), 0u);
    // The waiting text gives way to the failure, not to an empty line that reads as sent.
    EXPECT_EQ(host.status, "The order could not be written to the order server.");
}

TEST_F(Send, RatePermissionSendsWithoutWaiting) {
    host.perm[1] |= 0x10000000u;
    for (int i = 0; i < 30; ++i)
        New(1);
    EXPECT_EQ(host.written.size(), 30u);
}

TEST_F(Send, ShortSaleAsksForLocateOnFlaggedAccounts) {
    host.accounts["ACC1"]->Flags = 0x1000;
    COrderMsg o;
    o.AddReason(MsgReasons::Create);
    o.Acct = "ACC1";
    o.Sym = "IBM";
    o.Side = 'T';
    o.Qty = 100;
    host.answerYes = false;
    EXPECT_TRUE(sender.SendChecked(o, nullptr, &kWindow, true).empty());
    EXPECT_TRUE(host.registered.empty());
    host.answerYes = true;
    EXPECT_FALSE(sender.SendChecked(o, nullptr, &kWindow, true).empty());
    EXPECT_EQ(host.locateQuestions, 2);
}

TEST_F(Send, RestrictedMarketStatusFlagsTheOrder) {
    host.mdx["IBM_N"] = {-500, 'H', 3};
    COrderMsg o;
    o.AddReason(MsgReasons::Create);
    o.Acct = "ACC1";
    o.Sym = "IBM";
    o.ListingExch = 'N';
    o.Side = 'B';
    o.Qty = 1;
    sender.SendOrder(o, nullptr, &kWindow, true);
    EXPECT_EQ(o.Imbalance, -500);
    EXPECT_EQ(o.HaltReason, 'H');
    EXPECT_TRUE(o.OrderFlags2 & 0x2);
    EXPECT_FALSE(COrderSender::IsRestrictedStatus(4));
}

TEST_F(Send, SwipeOptionLooksForItsOwnList) {
    host.swipeLists = {"SW1_^"};
    COrderMsg o;
    o.AddReason(MsgReasons::Create);
    o.Instrument = 'O';
    o.Sym = "IBM";
    o.Dest = "SWIPE";
    o.ExecBroker = "SW1";
    o.LmtPrice = 1;
    o.Qty = 1;
    EXPECT_FALSE(sender.SendOrder(o, nullptr, &kWindow, true).empty());
    EXPECT_EQ(host.swiped.size(), 1u);
    EXPECT_TRUE(host.written.empty());
}

} // namespace
