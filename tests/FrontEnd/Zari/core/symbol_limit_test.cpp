// The quote symbol limit on a fake clock: admitted, refreshed and refused symbols, the box and the
// notice of a refused automation symbol.
#include "tests/FrontEnd/Zari/core/support/CoreFixture.h"

#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Clock.h"

using tvltest::CoreTest;

namespace {

class SymbolLimit : public CoreTest {
protected:
    SymbolLimit() {
        clock.SetWall(std::time_t{1'800'000'000});
        core.m_StationCfg.Features[0] = 1u << 27;
        core.m_StationCfg.SymbolLimit = 3;
        core.m_SubscribedSymbols = {"S1", "S2"};
    }
    std::vector<std::string> Check(std::vector<std::string> syms) {
        CQuoteRqstMsg rqst;
        rqst.SymList = std::move(syms);
        core.CheckSymbolLimit(rqst, nullptr);
        return rqst.SymList;
    }
    tvl::FakeClock clock;
    tvl::ScopedClock scoped{clock};
};

TEST_F(SymbolLimit, RefusesWhatWouldExceedAndSaysHowMany) {
    host.strings[6593] = "%d of %d added";
    EXPECT_EQ(Check({"A", "B@1", "C"}), std::vector<std::string>{"A"});
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0], "1 of 3 added|R6594");
    // Subscribed symbols and the recent one pass; two entries of one symbol count once.
    EXPECT_EQ(Check({"S1", "A@Q", "A@N"}), (std::vector<std::string>{"S1", "A@Q", "A@N"}));
    EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(SymbolLimit, RecentSymbolsCountForTenSeconds) {
    Check({"A"});
    clock.Advance(std::chrono::seconds(9));
    Check({"A"});  // refreshed
    clock.Advance(std::chrono::seconds(9));
    EXPECT_EQ(Check({"B"}), std::vector<std::string>{});  // A still counts
    clock.Advance(std::chrono::seconds(10));
    EXPECT_EQ(Check({"B"}), std::vector<std::string>{"B"});
    EXPECT_EQ(core.m_mapRecentSymbols.count("A"), 0u);
}

TEST_F(SymbolLimit, AutomationSymbolsAreRefusedWithANotice) {
    EXPECT_FALSE(core.IsOverSymbolLimit("A"));
    EXPECT_TRUE(core.IsOverSymbolLimit("B"));
    EXPECT_EQ(host.relayed, std::vector<std::string>{"143:90001:R6089"});
    EXPECT_EQ(core.m_mapRecentSymbols.count("B"), 0u);
    core.m_SubscribedSymbols.insert("A");  // A moves to a standing subscription
    core.PruneRecentSymbols();
    EXPECT_TRUE(core.m_mapRecentSymbols.empty());
}

TEST_F(SymbolLimit, SwitchedOffChangesNothing) {
    core.m_StationCfg.Features[0] = 0;
    EXPECT_EQ(Check({"A", "B", "C", "D"}).size(), 4u);
    EXPECT_FALSE(core.IsOverSymbolLimit("E"));
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(SymbolLimit, LiteModeUsesTheLiteLimitAndBit) {
    core.m_StationCfg.Features[0] = 0;
    core.m_StationCfg.Features[2] = 0x20 | 0x10;
    core.m_StationCfg.SymbolLimitLite = 2;
    EXPECT_EQ(Check({"A"}), std::vector<std::string>{});
}

} // namespace
