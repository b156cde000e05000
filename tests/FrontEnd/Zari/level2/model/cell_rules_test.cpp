// Book cells: which colour pair wins, and the price, size, time and maker texts.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/level2/model/L2CellRules.h"

using namespace tvl::level2;

// The cases run from the strongest rule to the weakest. Several rows also set flags of weaker
// rules, so a changed order of checks shows up: the special line is an own order too, yet must
// keep the special pair.
TEST(L2Cells, ColourPriority) {
    CLevelTwoSettings st;
    st.HiliteSpecEcn = true;
    st.EcnHilite = 1;
    st.HiliteOrders = true;
    st.EcnColors["ARCA"] = {1, 2};
    // The first field's 0x4 bit is what earns the server-held stop pair, and a non-zero second
    // field the plain stop pair; with both zero the order gets the ordinary own-order pair.
    L2OrderFacts plain, serverStop{0x4, 0, 0, "ARCA"}, stop{0, 9.5, 0, "ARCA"};
    L2CellContext ctx;
    // The context points at the settings rather than copying them, so the later switch of
    // EcnHilite reaches the same context.
    ctx.settings = &st;
    ctx.ecnPair = {3, 4};
    // Ids outside 1 to 3 give null, which the case with id 9 uses to reach the band colours.
    ctx.findOrder = [&](int id) -> const L2OrderFacts* {
        switch (id) {
        case 1: return &plain;
        case 2: return &serverStop;
        case 3: return &stop;
        default: return nullptr;
        }
    };
    struct Case {
        const char* what;
        bool selected, specific, ecn, special, own;
        int orderId;
        const char* maker;
        ColorPair expected;
    } cases[] = {
        {"selected own order: selection first", true, false, false, false, true, 1, "X", ctx.selectedPair},
        {"specific ECN with its own pair", false, true, true, true, false, 0, "ARCA", {1, 2}},
        {"specific ECN without a pair", false, true, false, false, false, 0, "BATS", {st.SpecEcnBk, st.SpecEcnText}},
        {"ECN highlight", false, false, true, true, false, 0, "BATS", {3, 4}},
        {"special line", false, false, false, true, true, 1, "X", ctx.specialPair},
        {"own order", false, false, false, false, true, 1, "X", {st.OrderBack, st.OrderText}},
        {"server-held stop", false, false, false, false, true, 2, "X", {st.SvrStpBack, st.SvrStpText}},
        {"stop", false, false, false, false, true, 3, "X", {st.StpBack, st.StpText}},
        {"own order not in the map keeps the band", false, false, false, false, true, 9, "X", {7, 8}},
        {"band", false, false, false, false, false, 0, "X", {7, 8}},
    };
    for (const auto& c : cases) {
        CBidAskRow row;
        row.m_bSelected = c.selected;
        row.m_bSpecificEcn = c.specific;
        row.m_bEcnMaker = c.ecn;
        row.m_bSpecial = c.special;
        row.m_bOwnOrder = c.own;
        row.m_nOrderId = c.orderId;
        row.m_strMaker = c.maker;
        // Band colours 7 and 8 differ from the pairs 1, 2 and 3, 4, so falling through to the band
        // can be told from an ECN match.
        row.m_crBack = 7;
        row.m_crText = 8;
        EXPECT_EQ(CellColors(&row, ctx), std::optional<ColorPair>(c.expected)) << c.what;
    }
    st.EcnHilite = 2;  // image mode: no ECN colours
    CBidAskRow ecn;
    ecn.m_bEcnMaker = true;
    ecn.m_crBack = 7;
    ecn.m_crText = 8;
    EXPECT_EQ(CellColors(&ecn, ctx), std::optional<ColorPair>(ColorPair{7, 8}));
    // No row gives no pair at all, not a default one.
    EXPECT_FALSE(CellColors(nullptr, ctx).has_value());
}

TEST(L2Cells, Texts) {
    // In lots, 250 is not a whole number of hundreds: it stays in full with a star, or becomes 2
    // when rounding down. Without lots, rounding down gives 200.
    struct SizeCase {
        int size;
        bool lots, down;
        const char* text;
    } sizes[] = {{250, true, false, "250*"}, {250, true, true, "2"}, {300, true, false, "3"},
                 {250, false, true, "200"}, {250, false, false, "250"}};
    for (const auto& c : sizes)
        EXPECT_EQ(SizeText(c.size, c.lots, c.down), c.text) << c.size << c.lots << c.down;

    L2CellContext ctx;
    ctx.marketText = "MKT";
    CBidAskRow row;
    row.m_nDecimals = 2;
    row.m_nPrice = 1001;
    EXPECT_EQ(PriceText(row, 2, ctx), "10.01");  // divided by exactly 100
    row.m_nDecimals = 4;
    // 100050 / 10000 is 10.005: the 2 passed to PriceText is a minimum of decimals, so the third
    // digit stays.
    row.m_nPrice = 100050;
    EXPECT_EQ(PriceText(row, 2, ctx), "10.005");
    // Too large for a signed 32-bit integer, so the price must stay 64-bit up to the division.
    row.m_nPrice = 3000000000LL;
    EXPECT_EQ(PriceText(row, 2, ctx), "300000.00");
    // The price above is still set; the market flag must win over it.
    row.m_bMarketOrder = true;
    EXPECT_EQ(PriceText(row, 2, ctx), "MKT");

    row.m_strTime = "093015";
    EXPECT_EQ(TimeText(row, true, false), "09:30:15");
    EXPECT_EQ(TimeText(row, false, false), "09:30");
    row.m_bOwnOrder = true;
    // Eight characters that are no clock time must come through without colons.
    row.m_strTime = "ACCOUNT1";
    EXPECT_EQ(TimeText(row, false, true), "ACCOUNT1");

    row.m_strMaker = "NSDQ";
    row.m_bBracketMaker = true;
    EXPECT_EQ(MakerText(row, ctx), "(NSDQ)");
}
