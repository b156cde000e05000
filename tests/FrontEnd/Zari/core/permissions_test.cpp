// Station permissions in full and lite mode, window limits and counts, window look-ups and the
// rebuild of the price ladders.
#include "tests/FrontEnd/Zari/core/support/CoreFixture.h"

using tvltest::CoreTest;

namespace {

// Checks what a station may do, by setting bits in its feature words and the trader's entitlement
// words and asking the core's predicates. Bit 0x20 of the third feature word selects lite mode,
// which decides the word and bit that many predicates read. The window tests instead fill the
// host's lists of windows and connections, and compare the core's counts, look-ups and ladder
// rebuilds with them.
class Permissions : public CoreTest {
protected:
    std::uint32_t& features() { return core.m_StationCfg.Features[0]; }
    std::uint32_t& features3() { return core.m_StationCfg.Features[2]; }
    std::uint32_t& features5() { return core.m_StationCfg.Features[4]; }
};

// One row ties a predicate to its bit in each mode: fullBit is a position in the first feature
// word, liteBit one in the third.
struct Predicate {
    const char* name;
    bool (CGlobalCore::*fn)() const;
    int fullBit;  // -1: always in full mode
    int liteBit;
};

const Predicate kPredicates[] = {
    {"Api", &CGlobalCore::IsApiEnabled, 4, 0},          {"Basket", &CGlobalCore::IsBasketAllowed, -1, 1},
    {"Options", &CGlobalCore::IsOptionsEnabled, 20, 2},  {"Futures", &CGlobalCore::IsFuturesEnabled, 12, 3},
    {"Bit27", &CGlobalCore::HasFeatureBit27, 27, 4},    {"Level1", &CGlobalCore::IsLevelOneAllowed, -1, 21},
    {"Level2", &CGlobalCore::IsLevelTwoAllowed, -1, 22}, {"MiniOe", &CGlobalCore::IsMiniOeAllowed, -1, 23},
    {"Watch", &CGlobalCore::IsStockWatchAllowed, -1, 24}, {"Tas", &CGlobalCore::IsTasAllowed, -1, 25},
    {"Chart", &CGlobalCore::IsChartAllowed, -1, 26},    {"StockChart", &CGlobalCore::IsStockChartAllowed, -1, 27},
    {"ImbMon", &CGlobalCore::IsImbMonAllowed, -1, 28},  {"Mdx", &CGlobalCore::IsMdxAllowed, -1, 29},
};

TEST_F(Permissions, EveryPredicateFollowsItsOwnBitInEachMode) {
    for (const auto& p : kPredicates) {
        SCOPED_TRACE(p.name);
        features() = 0;
        features3() = 0;
        // With no bit set, the predicates marked -1 are allowed and the others refused.
        EXPECT_EQ((core.*p.fn)(), p.fullBit < 0);
        if (p.fullBit >= 0) {
            features() = 1u << p.fullBit;
            EXPECT_TRUE((core.*p.fn)());
            // All the other bits are on, so a predicate that read a neighbour's bit would answer
            // true here.
            features() = ~(1u << p.fullBit);
            EXPECT_FALSE((core.*p.fn)());
        }
        features() = ~0u;  // full-mode bits mean nothing in lite mode
        // Lite mode alone, with no permission bit beside it: even the predicates that are always
        // allowed in full mode now need their own bit.
        features3() = 0x20;
        EXPECT_FALSE((core.*p.fn)());
        features3() = 0x20 | (1u << p.liteBit);
        EXPECT_TRUE((core.*p.fn)());
    }
}

TEST_F(Permissions, BothModeFeaturesReadFeatures5) {
    // The same answers are expected in both modes: 0x1 allows the desk, 0x2 the algo hotkeys and
    // 0x8 the API quotes.
    for (bool lite : {false, true}) {
        features3() = lite ? 0x20 : 0;
        features5() = 0x1 | 0x8;
        EXPECT_TRUE(core.IsDeskAllowed());
        EXPECT_FALSE(core.IsAlgoHotkeysEnabled());
        EXPECT_TRUE(core.IsApiQuotesEnabled());
        features5() = 0x2;
        EXPECT_FALSE(core.IsDeskAllowed());
        EXPECT_TRUE(core.IsAlgoHotkeysEnabled());
    }
}

// The first entitlement word's 0x20 hands the automation decision to its 0x1, in either mode;
// market data through automation also needs the third word's 0x8 and the station's feature bit.
TEST_F(Permissions, TheFirstEntitlementWordDecidesAutomationWhenItSaysSo) {
    struct Case {
        std::uint32_t word1;
        std::uint32_t feature;
        bool api;
    };
    // 0x20 without 0x1 refuses even when the station's feature is on, and 0x21 allows without it.
    // 0x1 alone decides nothing, so the station's feature counts and the answer is false.
    const Case cases[] = {
        {0x20, 0x10, false}, {0x21, 0, true}, {0x1, 0, false}, {0x0, 0x10, true}, {0x21, 0x10, true},
    };
    for (bool lite : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.word1) + " " + std::to_string(c.feature) + (lite ? " lite" : ""));
            core.m_TraderEntitlement[0] = c.word1;
            features() = lite ? 0 : c.feature;
            // The same permission sits at bit 0 of this word in lite mode, and at bit 4 (0x10) of
            // the first word in full mode.
            features3() = lite ? (0x20 | (c.feature ? 0x1 : 0)) : 0;
            EXPECT_EQ(core.IsApiEnabled(), c.api);
        }
    features3() = 0;
    core.m_TraderEntitlement[0] = 0x21;
    features5() = 0x8;
    core.m_TraderEntitlement[2] = 0x8;
    EXPECT_TRUE(core.IsMarketDataApiEnabled());
    core.m_TraderEntitlement[2] = ~0x8u;
    EXPECT_FALSE(core.IsMarketDataApiEnabled());
    core.m_TraderEntitlement[2] = 0x8;
    features5() = 0;
    EXPECT_FALSE(core.IsMarketDataApiEnabled());
    features5() = 0x8;
    // The other two conditions hold again, so the refusal comes from the first word alone.
    core.m_TraderEntitlement[0] = 0x20;
    EXPECT_FALSE(core.IsMarketDataApiEnabled());
}

TEST_F(Permissions, WindowLimitAndLiteModeCharacter) {
    core.m_StationCfg.MaxWndPerType = 3;
    core.m_StationCfg.LiteMode = 'L';
    // The configured limit of 3 and the 'L' are ignored until lite mode is on.
    EXPECT_EQ(core.GetMaxWindows(), 99999);
    EXPECT_EQ(core.GetLiteMode(), 0);
    features3() = 0x20;
    EXPECT_EQ(core.GetMaxWindows(), 3);
    EXPECT_EQ(core.GetLiteMode(), 'L');
    EXPECT_TRUE(CGlobalCore::TestModeFlag(0x4000, false));
    EXPECT_FALSE(CGlobalCore::TestModeFlag(0x4000, true));
}

TEST_F(Permissions, CountsWindowsAndSatellitesOfAKind) {
    // The variables serve only as distinct addresses that stand for windows and connections; their
    // values are never set or read.
    int a, b, c, ddeConn, quoteConn;
    host.windows = {{&a, 101}, {nullptr, 119}, {&b, 119}, {&c, 101}};
    host.clients = {{&ddeConn, 119}, {&quoteConn, 118}};
    host.quotes = {{&quoteConn, "NA", "h", 1}};
    EXPECT_EQ(core.CountOpenWindows(119), 2);  // a window and the DDE program
    EXPECT_EQ(core.CountOpenWindows(101), 2);
    // The quote connection is in both host lists but counts once. In the count for 119 above, the
    // entry with a null window is left out.
    EXPECT_EQ(core.CountOpenWindows(118), 1);
    EXPECT_EQ(core.FindWindowOfType(101), &a);
    EXPECT_EQ(core.FindWindowOfType(150), nullptr);
    EXPECT_TRUE(core.IsWindowOpen(&c));
    int closed;
    EXPECT_EQ(core.FindOpenWindow(&closed), nullptr);
    EXPECT_FALSE(core.IsWindowOpen(nullptr));
    EXPECT_TRUE(core.IsClientConnection(&ddeConn));
    EXPECT_TRUE(core.IsQuoteConnection(&quoteConn));
    EXPECT_FALSE(core.IsQuoteConnection(&ddeConn));
}

TEST_F(Permissions, LadderModeChangeClosesAndReopensEachLadderInOrder) {
    int l1, l2, other, l3;
    host.windows = {{&l1, 135}, {&l2, 135}, {&other, 102}, {&l3, 135}};
    // Bit 24 of this word is the ladder mode. Turning it on is the change that makes the next call
    // rebuild.
    core.m_StationCfg.Features[3] = 1u << 24;
    core.RebuildPriceLadders();
    auto id = [](void* p) { return std::to_string(reinterpret_cast<std::uintptr_t>(p)); };
    // Each ladder is reopened before the next one is closed, and the number after each address
    // runs 1, 2, 3. The window of kind 102 is passed over.
    const std::vector<std::string> expected = {"close " + id(&l1) + " 1", "open ladder", "close " + id(&l2) + " 2",
                                               "open ladder", "close " + id(&l3) + " 3", "open ladder"};
    EXPECT_EQ(host.events, expected);
    EXPECT_EQ(core.WindowInstanceCounter(135), 3);

    host.events.clear();
    core.m_StationCfg.Features[3] = (1u << 24) | 0x1;  // the bit is unchanged
    core.RebuildPriceLadders();
    EXPECT_TRUE(host.events.empty());
    // Clearing the bit is a change too, so three more ladders open: 3 + 3 = 6.
    core.m_StationCfg.Features[3] = 0;
    core.RebuildPriceLadders();
    EXPECT_EQ(host.laddersOpened, 6);
}

} // namespace
