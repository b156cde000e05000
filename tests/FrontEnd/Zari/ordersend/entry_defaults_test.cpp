// Defaults a new order takes from the entry window's extras and from its destination.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "tests/FrontEnd/Zari/ordersend/support/FakeGateHost.h"

namespace {

struct Defaults : ::testing::Test {
    tvltest::FakeGateHost host;
    COrderSender sender{host};
    COrderMsg order;
    Defaults() {
        order.AddReason(MsgReasons::Create);
        order.Dest = "ARCA";
        order.Qty = 300;
        order.PriceType = 5;
    }
};

TEST_F(Defaults, ReplaceTakesNothing) {
    host.dests["ARCA"].Display = 100;
    host.dests["ARCA"].Work = true;
    order.ClearReason();
    order.AddReason(MsgReasons::Replace);
    order.Display = -1;
    sender.ApplyEntryDefaults(order);
    EXPECT_EQ(order.Display, -1);
    EXPECT_TRUE(order.ExecInst.empty());
}

TEST_F(Defaults, DisplayAndInstructions) {
    host.dests["ARCA"].Display = -1;
    host.dests["ARCA"].Work = true;
    host.dests["ARCA"].Participate = true;
    order.Display = -5;
    sender.ApplyEntryDefaults(order);
    EXPECT_EQ(order.Display, 300);
    EXPECT_EQ(order.ExecInst, "2 6");
}

TEST_F(Defaults, AllOrNoneFromExtras) {
    host.dests["ARCA"];
    sender.m_EntryExtras.Present = true;
    sender.m_EntryExtras.MinQty = -1;
    order.ExecInst = "X";
    sender.ApplyEntryDefaults(order);
    EXPECT_EQ(order.ExecInst, "G");
    EXPECT_EQ(order.MinQty, 300);
}

TEST_F(Defaults, PegKeepsItsOwnLetterAndTakesDestinationValues) {
    auto& d = host.dests["ARCA"];
    d.PegLetter = 'R';
    d.PegDiff = 0.02;
    d.PegPriceText = "10";
    d.PegOffset = 0.5;
    order.PriceType = 14;
    order.ExecInst = "P";
    sender.ApplyEntryDefaults(order);
    EXPECT_EQ(order.ExecInst, "P");
    EXPECT_DOUBLE_EQ(order.PegDiff, 0.02);
    EXPECT_DOUBLE_EQ(order.LmtPrice, 10.5);
}

TEST_F(Defaults, DestinationMinimumOnceAfterTheMiniWindowClearsTheFlag) {
    host.dests["ARCA"].MinQty = 100;
    sender.m_bDestMinPending = false;
    sender.ApplyEntryDefaults(order);
    EXPECT_EQ(order.MinQty, 100);
    EXPECT_TRUE(sender.m_bDestMinPending);
    sender.m_bSuppressDestDefaults = true;
    COrderMsg other;
    other.AddReason(MsgReasons::Create);
    other.Dest = "ARCA";
    sender.ApplyEntryDefaults(other);
    EXPECT_EQ(other.MinQty, 0);
}

TEST_F(Defaults, LocateFlagFollowsTheBroker) {
    host.perm[2] = 0x40;
    sender.m_EntryExtras.Present = true;
    sender.m_EntryExtras.LocateBroker = "GS";
    order.OrderFlags = 0;
    sender.ApplyEntryDefaults(order);
    EXPECT_TRUE(order.OrderFlags & 0x2);
    sender.m_EntryExtras = {};
    COrderMsg other;
    other.AddReason(MsgReasons::Create);
    other.OrderFlags = 0x2;
    sender.ApplyEntryDefaults(other);
    EXPECT_FALSE(other.OrderFlags & 0x2);
}

} // namespace
