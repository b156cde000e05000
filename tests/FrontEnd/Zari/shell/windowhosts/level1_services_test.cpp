// The Level 1 window's services over the global object: the destinations of a symbol's market,
// the cache's per-symbol quantity, the station's market code, good-till-date bit and stop switch,
// and the cache's market alert record by key.
#include "FrontEnd/Zari/shell/windowhosts/LevelOneServices.h"

#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh global object with a cache attached and the services built over that
// global. Tests change the global or the cache directly, then ask the services again, so they
// check that answers follow the present state and not a copy taken in SetUp. Some calls go to the
// services object itself, others through the callbacks that Make() puts in the window's struct.
struct Level1Services : ::testing::Test {
    CGlobal global;
    tvltest::FakeCacheHost cacheHost;
    CBaseCache cache{cacheHost};
    std::shared_ptr<tvl::windowhosts::CLevelOneServices> services;

    void SetUp() override
    {
        global.AttachCache(&cache);
        services = std::make_shared<tvl::windowhosts::CLevelOneServices>(global);
    }
    // The global is declared before the cache and so outlives it; detaching here keeps it from
    // holding a pointer to a destroyed cache.
    void TearDown() override { global.AttachCache(nullptr); }
    void AddDest(const char* name, int region, char instrument = 'E')
    {
        auto d = std::make_unique<CPropDestItemEx>();
        d->Dest = name;
        d->Instrument = instrument;
        d->Region = region;
        cache.m_lstPropDests.push_back(std::move(d));
    }
};

TEST_F(Level1Services, DestinationsOfTheSymbolsMarketOnlyWithTheMultiMarketEntitlement)
{
    AddDest("NSDQ", 0);
    AddDest("TSXA", 1);
    AddDest("CBOE", 0, 'O');
    using List = std::vector<std::string>;
    // CBOE is missing even here: its instrument is 'O', so it is dropped whatever its region.
    EXPECT_EQ(services->DestinationNames("RY.TO"), (List{"NSDQ", "TSXA"})) << "without the entitlement every market";

    // With this bit set the region counts too: RY.TO keeps only region 1 (TSXA), IBM only region 0
    // (NSDQ).
    global.m_TraderEntitlement[0] |= 0x4000;
    const struct {
        const char* symbol;
        List dests;
    } cases[] = {
        {"RY.TO", {"TSXA"}},
        {"IBM", {"NSDQ"}},
        {"", {"NSDQ", "TSXA"}}, // no symbol: the whole list
    };
    for (const auto& c : cases)
        EXPECT_EQ(services->DestinationNames(c.symbol), c.dests) << '"' << c.symbol << '"';
    // The window's own call goes the same way.
    const CL1FrameServices s = services->Make();
    ASSERT_TRUE(s.DestinationsFor);
    EXPECT_EQ(s.DestinationsFor("RY.TO"), List{"TSXA"});
}

TEST_F(Level1Services, PerSymbolQuantityIsTheCachesLastOrderedQuantity)
{
    const IL1OrderContext& ctx = *services;
    EXPECT_EQ(ctx.PerSymbolQty("IBM"), 0);
    auto info = std::make_unique<CSymInfo>();
    info->Symbol = "IBM";
    info->LastQty = 700;
    cache.m_mapSymInfo.Set("IBM", std::move(info));
    EXPECT_EQ(ctx.PerSymbolQty("IBM"), 700);
    EXPECT_EQ(ctx.PerSymbolQty("MSFT"), 0);
    // The services were built while the cache was attached, so a 0 here shows they look it up
    // through the global at each call.
    global.AttachCache(nullptr);
    EXPECT_EQ(ctx.PerSymbolQty("IBM"), 0) << "no cache, no quantity";
}

TEST_F(Level1Services, StationValuesAndMarketRecordAsTheyStandNow)
{
    CL1FrameServices s = services->Make();
    ASSERT_TRUE(s.ReadStation);
    // The struct is passed to its own callback, which fills its fields; they hold until the next
    // call.
    s.ReadStation(s);
    EXPECT_EQ(s.MarketCode, 0);
    EXPECT_FALSE(s.GtdTifOffered);

    global.m_StationCfg.RegionFlags = 0x8;
    global.m_StationCfg.LiteMode = 'L';
    s.ReadStation(s);
    EXPECT_TRUE(s.GtdTifOffered);
    EXPECT_EQ(s.MarketCode, 0) << "the mode character counts only while the station's mode flag is on";
    global.m_StationCfg.Features[2] |= 0x20;
    s.ReadStation(s);
    EXPECT_EQ(s.MarketCode, 'L');

    ASSERT_TRUE(s.FindMarketRecord);
    EXPECT_EQ(s.FindMarketRecord("IBM_N"), nullptr);
    // The record is created from symbol and market apart, but found by the two joined with an
    // underscore.
    cache.FindOrCreateMdxInfo("IBM", "N").StatusCode = 3;
    const CMdxInfo* record = s.FindMarketRecord("IBM_N");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ShortRestriction(), 3);
}

} // namespace
