// The Level 1 key host's one-send order attributes: what the attribute dialog's values make of the
// next order by its price type and the station's locate feature, and nothing once reset.
#include "FrontEnd/Zari/shell/windowhosts/LevelOneKeyHost.h"

#include "gui/format/CodeText.h"
#include "msg/orders/OrderMsg.h"

#include <gtest/gtest.h>

namespace {

void Fill(COrderMsg& o, int priceType)
{
    o.Qty = 500;
    o.PriceType = priceType;
    o.LmtPrice = 10.0;
}

tvl::dialogs::OrderAttribFields Fields()
{
    tvl::dialogs::OrderAttribFields f;
    f.DisplayQty = 200;
    f.MinQty = -1; // all or none
    f.Discretion = 0.05;
    f.PegOffset = 0.02;
    f.PegPrice = 9.95;
    f.PegTypeText = PegTypeToString('R');
    f.LocateBroker = "GS";
    f.LocateQty = 300;
    return f;
}

} // namespace

TEST(LevelOneKeyHostAttributes, DialogValuesGoIntoTheNextOrderByPriceType)
{
    CGlobal global;
    tvl::windowhosts::CLevelOneKeyHost keys(global);

    COrderMsg untouched;
    Fill(untouched, 5);
    keys.ApplyPendingAttributes(untouched);
    EXPECT_EQ(untouched.Display, COrderMsg().Display) << "nothing pending, nothing changes";

    keys.SetPendingAttributes(Fields());
    const struct {
        int priceType;
        bool discretion, pegged;
    } cases[] = {
        {5, true, false},   // limit: discretion, no peg
        {1, false, false},  // market: neither
        {15, false, false}, // market-to-limit: neither
        {14, true, true},   // pegged: both, the peg price is its limit
    };
    for (const auto& c : cases) {
        COrderMsg o;
        Fill(o, c.priceType);
        keys.ApplyPendingAttributes(o);
        SCOPED_TRACE(c.priceType);
        EXPECT_EQ(o.Display, 200);
        EXPECT_EQ(o.MinQty, 500) << "all or none: the whole quantity";
        EXPECT_DOUBLE_EQ(o.Discretion, c.discretion ? 0.05 : 0.0);
        EXPECT_DOUBLE_EQ(o.PegDiff, c.pegged ? 0.02 : 0.0);
        EXPECT_DOUBLE_EQ(o.LmtPrice, c.pegged ? 9.95 : 10.0);
        EXPECT_EQ(o.ExecInst, c.pegged ? "G R" : "G") << "the peg letter follows a blank";
        // Without the station's locate feature the locate stays off the order.
        EXPECT_TRUE(o.LocateBroker.empty());
        EXPECT_EQ(o.OrderFlags & 0x2, 0);
    }

    // With the feature the locate goes on, flagged.
    global.m_StationCfg.Features[1] |= 0x40;
    COrderMsg located;
    Fill(located, 5);
    keys.ApplyPendingAttributes(located);
    EXPECT_EQ(located.LocateBroker, "GS");
    EXPECT_EQ(located.LocateQty, 300);
    EXPECT_EQ(located.OrderFlags & 0x2, 0x2);

    // After the send the window resets them: the next order is its own.
    keys.ResetOrderAttributes();
    EXPECT_FALSE(keys.AttributesPending());
    COrderMsg next;
    Fill(next, 5);
    keys.ApplyPendingAttributes(next);
    EXPECT_EQ(next.MinQty, 0);
    EXPECT_TRUE(next.ExecInst.empty());
}
