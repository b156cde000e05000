// Attribute letters, trailing text and trade amount of the monitor rows.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "tests/FrontEnd/Zari/monitor/MonitorFixture.h"

namespace {

TEST(MonitorRows, OrderAttributeLettersFollowTheFlagWords) {
    // Letters come out in the order the flags are tested. In the first case 0x40001 is 0x40000 |
    // 0x1, and the higher bit gives the A while 0x1 gives the D.
    struct Case {
        int flags, flags2;
        const char* letters;
    } cases[] = {
        {0x40001, 0, "A D"},
        {0, 0, ""},
        {0x40000000, 0x1, "e f"},
        {static_cast<int>(0x80000000u), 0x20 | 0x40 | 0x400000, ""},  // bits without a letter
        {0x20000, 0x200000, "U y"},
        {0x1 | 0x100000 | 0x400000, 0x8 | 0x10, "B C D i j"},  // test order, not bit order
    };
    for (const Case& c : cases) {
        COrderUpdateItem o;
        o.OrderFlags = c.flags;
        o.OrderFlags2 = c.flags2;
        CTmOrderRow row;
        row.Item = &o;
        EXPECT_EQ(row.GetAttributes(), c.letters) << std::hex << c.flags << " " << c.flags2;
    }
    // A row without an order gives an empty text, so callers need no check of their own.
    EXPECT_EQ(CTmOrderRow().GetAttributes(), "");
}

TEST(MonitorRows, TradeAttributesAndAmount) {
    CTradeUpdateItem t;
    // Letters come from these fields as well as from TradeFlags, so all three are set to values
    // without a letter first. Three fields and three flag bits later give six letters.
    t.EcnFee = false;
    t.ClearFlag = false;
    t.BillNoBill = 'N';
    CTmTradeRow row;
    row.Item = &t;
    EXPECT_EQ(row.GetAttributes(), "");
    t.EcnFee = true;
    t.BillNoBill = 'B';
    t.ClearFlag = true;
    t.TradeFlags = 0x1 | 0x40000 | 0x20;
    EXPECT_EQ(row.GetAttributes(), "A B C D F V");
    EXPECT_EQ(CTmTradeRow().GetAttributes(), "");

    // Without a settlement amount the result is quantity times price, 300 * 12.5 = 3750. A nonzero
    // SettCurrAmt replaces that product.
    t.Qty = 300;
    t.ExecPrice = 12.5;
    EXPECT_DOUBLE_EQ(CTmTradeRow::TradeAmount(t), 3750.0);
    t.SettCurrAmt = 1000.25;
    EXPECT_DOUBLE_EQ(CTmTradeRow::TradeAmount(t), 1000.25);
}

TEST(MonitorRows, TrailTextOnlyForTrailingOrders) {
    tvltest::FakeTexts texts;
    COrderUpdateItem o;
    // Both amounts are set from the start, yet the text stays empty until flag 0x20000 is on: the
    // flag decides, not the amounts.
    o.TrailAmt = 0.25;
    o.TrailInc = 0.05;
    CTmOrderRow row;
    EXPECT_EQ(row.GetTrailText(texts), "");
    row.Item = &o;
    EXPECT_EQ(row.GetTrailText(texts), "");
    o.OrderFlags = 0x20000;
    EXPECT_EQ(row.GetTrailText(texts), "0.25 by 0.05");
}

} // namespace
