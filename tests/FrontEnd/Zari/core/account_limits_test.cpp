// Account limits in full and lite mode, position prices, replace matching and listed symbols.
#include "tests/FrontEnd/Zari/core/support/CoreFixture.h"

#include <cmath>

#include "msg/account/AcctItem.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"

using tvltest::CoreTest;

namespace {

TEST(AccountLimits, FullAndLiteLimits) {
    // One record serves the whole test, so Flags3 and the amounts carry over from step to step.
    // Bit 0x4000 switches from the full to the lite limit. Percent or amount is then chosen by
    // 0x400 for the full limit and by 0x2000 for the lite one, which is why 0x400 with 0x4000
    // gives the amount 500 and not a percentage.
    CAcctItem a;
    a.MaxLoss = 1000;
    a.MaxLossLite = 500;
    a.MaxLossPct = 5;
    a.MaxLossPctLite = 3;
    a.Flags3 = 0x400;
    EXPECT_EQ(CGlobalCore::GetMaxLoss(a), 5);
    EXPECT_TRUE(CGlobalCore::IsMaxLossPercent(a));
    a.Flags3 = 0x400 | 0x4000;
    EXPECT_EQ(CGlobalCore::GetMaxLoss(a), 500);
    EXPECT_FALSE(CGlobalCore::IsMaxLossPercent(a));
    a.Flags3 = 0x2000 | 0x4000;
    EXPECT_EQ(CGlobalCore::GetMaxLoss(a), 3);
    EXPECT_TRUE(CGlobalCore::IsMaxLossPercent(a));

    // The lite bit is still set here. Buying power is then the lower of the two figures, 10000
    // against 20000 and later 4000 against 10000, and a NaN lite figure is ignored.
    a.DayBuyPower = 10000;
    a.DayBuyPowerLite = 20000;
    EXPECT_EQ(CGlobalCore::GetDayBuyingPower(a), 10000);
    a.DayBuyPowerLite = 4000;
    EXPECT_EQ(CGlobalCore::GetDayBuyingPower(a), 4000);
    a.DayBuyPowerLite = std::nan("");
    EXPECT_EQ(CGlobalCore::GetDayBuyingPower(a), 10000);
    a.NightBuyPower = 800;
    a.NightBuyPowerLite = 300;
    EXPECT_EQ(CGlobalCore::GetNightBuyingPower(a), 300);
    // Without the lite bit the full night figure 800 is returned although the lite 300 is lower.
    a.Flags3 = 0;
    EXPECT_EQ(CGlobalCore::GetDayBuyingPower(a), 10000);
    EXPECT_EQ(CGlobalCore::GetNightBuyingPower(a), 800);

    a.NetLiq = 1;
    a.Equity = 2;
    a.MaintExcess = 3;
    EXPECT_EQ(CGlobalCore::GetMaxLossBase(a), 1);
    // With both bits set, 0x8000000 wins over 0x20000000, so MaintExcess is the base and not
    // Equity.
    a.Flags3 = 0x20000000;
    EXPECT_EQ(CGlobalCore::GetMaxLossBase(a), 2);
    a.Flags3 = 0x20000000 | 0x8000000;
    EXPECT_EQ(CGlobalCore::GetMaxLossBase(a), 3);
}

TEST(AccountLimits, PositionPrices) {
    CQuoteInfo q;
    // A zero bid means there is no two-sided market, so Mid is not used: the underlying takes the
    // ask, a long position is marked at the bid of 0 and a short one at the ask.
    q.BidPrice = 0;
    q.AskPrice = 10.5;
    q.Mid = 5.25;
    EXPECT_EQ(CGlobalCore::GetUnderlyingPrice(q), 10.5);
    EXPECT_EQ(CGlobalCore::GetMarkPrice(q, 100), 0);
    EXPECT_EQ(CGlobalCore::GetMarkPrice(q, -100), 10.5);
    q.BidPrice = 10;
    q.Mid = 10.25;
    EXPECT_EQ(CGlobalCore::GetUnderlyingPrice(q), 10.25);
    EXPECT_EQ(CGlobalCore::GetMarkPrice(q, 100), 10.25);

    CPositionItemEx pos;
    pos.ClosePrice = 20;
    pos.Position = 100;
    // Liquidation takes the side of the quote, the bid 10 for a long position, where the mark
    // price above gives Mid 10.25. Without usable quotes it falls back to ClosePrice, then to 0.
    EXPECT_EQ(CGlobalCore::GetLiquidationPrice(q, pos), 10);
    pos.Position = 0;
    EXPECT_EQ(CGlobalCore::GetLiquidationPrice(q, pos), 10.5);
    q.BidPrice = q.AskPrice = -1;
    EXPECT_EQ(CGlobalCore::GetLiquidationPrice(q, pos), 20);
    pos.ClosePrice = 0;
    EXPECT_EQ(CGlobalCore::GetLiquidationPrice(q, pos), 0.0);
}

TEST(AccountLimits, ReplaceMatching) {
    COrderUpdateItem cached;
    cached.ClOrdId = "C1";
    cached.TempId = "T1";
    COrderMsg msg;
    msg.ClOrdId = "C2";
    msg.OldClOrdId = "C1";
    msg.TempId = "T1";
    EXPECT_FALSE(CGlobalCore::IsReplaceOf(cached, msg));  // no Replace reason
    msg.AddReason(MsgReasons::Replace);
    EXPECT_TRUE(CGlobalCore::IsReplaceOf(cached, msg));
    msg.OldClOrdId = "";
    EXPECT_TRUE(CGlobalCore::IsReplaceOf(cached, msg));  // by temporary id, no record id yet
    // Two different record ids rule the match out even though TempId still agrees.
    cached.RecordId = 7;
    msg.RecordId = 8;
    EXPECT_FALSE(CGlobalCore::IsReplaceOf(cached, msg));
}

class Listed : public CoreTest {};

TEST_F(Listed, ByQuoteRecordElseByForm) {
    for (const char* s : {"IBM", "BRK.B", "ABCp", "A"})
        EXPECT_TRUE(core.IsListedSymbol(s, nullptr)) << s;
    for (const char* s : {"GOOGL", "EUR/USD", "", "@", "ibm", ".A"})
        EXPECT_FALSE(core.IsListedSymbol(s, nullptr)) << s;
    // A quote record overrides the form of the symbol in both directions: five-letter GOOGL
    // becomes listed, and IBM stops being listed.
    AddQuote("GOOGL").Market = 'Q';
    EXPECT_TRUE(core.IsListedSymbol("GOOGL", nullptr));
    AddQuote("IBM").Market = 'T';
    EXPECT_FALSE(core.IsListedSymbol("IBM", nullptr));
}

} // namespace
