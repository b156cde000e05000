// Staged desk orders: ids that wrap from 999999 to 1, the windows' notices and staged quantity,
// and the day's desk file with orders read without an id.
#include <gtest/gtest.h>

#include <filesystem>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

using tvl::cache::EncodeTextLines;

namespace {

class StageOrders : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    std::unique_ptr<CBaseCache> cache = std::make_unique<CBaseCache>(host);

    std::unique_ptr<CDeskStageOrder> Order(const std::string& sym, int qty, const std::string& ref) {
        auto o = std::make_unique<CDeskStageOrder>();
        o->Sym = sym;
        o->Qty = qty;
        o->Reference = ref;
        return o;
    }
};

} // namespace

TEST_F(StageOrders, IdsWrapToOneAndWindowsHear) {
    cache->m_nLastStageId = 999998;
    cache->AddStageOrder(Order("IBM", 100, "R1"));
    CDeskStageOrder* second = cache->AddStageOrder(Order("MSFT", 50, "R1"));
    cache->AddStageOrder(Order("IBM", 70, "R2"));
    EXPECT_EQ(second->StageId, 1);
    EXPECT_EQ(cache->GetStagedQty("R1"), 150);
    cache->NotifyStageOrderEdited(*second);
    cache->RemoveStageOrder(999999);
    EXPECT_EQ(cache->GetStagedQty("R1"), 50);
    EXPECT_EQ(host.stageNotices, (std::vector<std::string>{"A999999", "A1", "A2", "C1", "D999999"}));
}

TEST_F(StageOrders, DeskFileOfTheDay) {
    struct Case {
        const char* name;
        std::vector<std::string> file;
        bool loaded;
        std::vector<int> ids;
    };
    const std::vector<Case> cases = {
        {"yesterday's file loads nothing", {"~20261220", "29=IBM~60=100~10002=5~"}, false, {}},
        {"orders without an id each get their own",
         {"~20261221", "29=IBM~60=100~10002=5~", "29=MSFT~60=10~10002=0~", "29=AAPL~60=20~", "29=GE~60=1~10002=3~"},
         true,
         {5, 3, 6, 7}},
    };
    for (const auto& c : cases) {
        cache.reset();
        cache = std::make_unique<CBaseCache>(host);
        host.quoteRequests.clear();
        dir.write("$TvlDesk.dat", EncodeTextLines(c.file));
        EXPECT_EQ(cache->LoadStageOrders(), c.loaded) << c.name;
        std::vector<int> ids;
        for (const auto& [id, o] : cache->m_mapDeskStageOrders) {
            EXPECT_EQ(id, o->StageId) << c.name;
            ids.push_back(id);
        }
        EXPECT_EQ(ids, c.ids) << c.name;
        EXPECT_EQ(host.quoteRequests.size(), c.loaded ? 1u : 0u) << c.name;
    }
    // Saved at exit with every field, and read back whole.
    cache.reset();
    cache = std::make_unique<CBaseCache>(host);
    ASSERT_TRUE(cache->LoadStageOrders());
    EXPECT_EQ(cache->m_mapDeskStageOrders.size(), 4u);
    EXPECT_EQ(cache->m_mapDeskStageOrders.Find(6)->get()->Sym, "MSFT");
    EXPECT_EQ(cache->m_nLastStageId, 7);
}

// A desk file that cannot be written is not lost in silence: the trader is told which file.
TEST_F(StageOrders, AFailedDeskFileWriteIsShown) {
    std::filesystem::create_directory(dir.path() / "$TvlDesk.dat");  // in the way of the file
    cache->AddStageOrder(Order("IBM", 100, "R1"));
    cache->SaveStageOrders();
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_NE(host.boxes.back().find("$TvlDesk.dat"), std::string::npos) << host.boxes.back();
    EXPECT_NE(host.boxes.back().find("res2945"), std::string::npos) << host.boxes.back();
}
