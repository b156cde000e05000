// Market events in the cache: the registration for the market alerts, the event type of an alert
// and of an alert list item, and the automation clients' filters.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/Mdx2Item.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

class CacheMarketEvents : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};

    static CAlert2Msg Alert(const std::string& source, std::uint32_t flags) {
        CAlert2Msg m;
        m.Source = source;
        m.AlertTypes[0] = flags;
        return m;
    }
    static CMdx2Item Item(std::uint16_t flags) {
        CMdx2Item i;
        i.AlertTypes = flags;
        return i;
    }
};

} // namespace

TEST_F(CacheMarketEvents, RegistersTheAlertTypesAndAsksForTheFiveLists) {
    cache.RegisterMarketEvents();
    EXPECT_EQ(host.registrations, (std::vector<std::string>{"1 -ALERT- 90 167 181 190 193"}));
    EXPECT_EQ(host.toQuoteServer,
              (std::vector<std::string>{"91 -ALERT-", "179 -ALERT-", "188 -ALERT-", "191 -ALERT-", "165 -ALERT-"}));
}

TEST_F(CacheMarketEvents, EventTypesFromTheIndicatorBytes) {
    const struct {
        std::uint32_t alertFlags;
        std::uint16_t itemFlags;
        int type;
    } cases[] = {
        {0x0000, 0x0000, 0}, {0x0001, 0x0001, 1}, {0x0002, 0x0002, 1}, {0x0004, 0x0004, 3}, {0x0010, 0x0010, 3},
        {0x0020, 0x0020, 4}, {0x0040, 0x0040, 0},                                        // bit 6: not an event state
        {0x4001, 0x1001, 2}, {0x8000, 0x2000, 2},                                        // the second side state wins
        {0x1021, 0x0421, 1},                                                              // a second price pair alone is not
        {0x0024, 0x0024, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CBaseCache::GetAlertEventType(Alert("N", c.alertFlags)), c.type) << std::hex << c.alertFlags;
        EXPECT_EQ(CBaseCache::GetMdxEventType(Item(c.itemFlags)), c.type) << std::hex << c.itemFlags;
    }
    // The two kinds read the second byte differently.
    EXPECT_EQ(CBaseCache::GetAlertEventType(Alert("N", 0x1000)), 0);
    EXPECT_EQ(CBaseCache::GetMdxEventType(Item(0x1000)), 2);
    EXPECT_EQ(CBaseCache::GetMdxEventType(Item(0x4000)), 0);
}

TEST_F(CacheMarketEvents, FilterTextsYieldTheirKeys) {
    cache.SetEventSymbolFilter(",,N,,Q,");
    ASSERT_EQ(cache.m_mapEventSymFilter.size(), 2u);
    EXPECT_TRUE(cache.m_mapEventSymFilter.Contains("N"));
    EXPECT_TRUE(cache.m_mapEventSymFilter.Contains("Q"));
    cache.SetEventSymbolFilter("A");  // replaces the filter
    EXPECT_EQ(cache.m_mapEventSymFilter.size(), 1u);

    cache.SetEventTypeFilter("0,2,word,4,-1");
    ASSERT_EQ(cache.m_mapEventTypeFilter.size(), 2u);
    EXPECT_TRUE(cache.m_mapEventTypeFilter.Contains(2));
    EXPECT_TRUE(cache.m_mapEventTypeFilter.Contains(4));

    cache.SetEventSymbolFilter(std::string(255, 'X') + ",N");  // only the first 255 characters count
    EXPECT_EQ(cache.m_mapEventSymFilter.size(), 1u);
    EXPECT_FALSE(cache.m_mapEventSymFilter.Contains("N"));
}

TEST_F(CacheMarketEvents, FiltersDecideWhatPasses) {
    EXPECT_TRUE(cache.PassesAlertFilter(Alert("N", 0)));  // both filters empty: everything
    EXPECT_TRUE(cache.PassesMdxFilter(Item(0), "Z"));
    cache.SetEventTypeFilter("2,4");
    EXPECT_FALSE(cache.PassesAlertFilter(Alert("N", 0)));  // type 0 never passes a type filter
    EXPECT_TRUE(cache.PassesAlertFilter(Alert("N", 0x20)));
    EXPECT_TRUE(cache.PassesMdxFilter(Item(0x1000), "N"));
    cache.SetEventSymbolFilter("N,Q");
    EXPECT_FALSE(cache.PassesAlertFilter(Alert("P", 0x20)));
    EXPECT_TRUE(cache.PassesAlertFilter(Alert("Q", 0x4000)));
    EXPECT_FALSE(cache.PassesMdxFilter(Item(0x1000), "P"));
    cache.SetEventTypeFilter("");
    EXPECT_TRUE(cache.PassesAlertFilter(Alert("N", 0)));
}
