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

// The record's line: desk tags always written, the parent id only from the desk's own tag, the
// flags by their own reading rules, and a malformed field that stops the read.
TEST(DeskStageOrderLine, ReadsAndWritesTheStagedFields) {
    CDeskStageOrder blank;
    std::string line;
    ASSERT_TRUE(blank.Encode(line));
    EXPECT_NE(line.find("10000=0~10001=0~10002=0~"), std::string::npos) << line;

    CDeskStageOrder o;
    EXPECT_TRUE(o.Decode("29=IBM~60=300~378=77~289=0~97=Y~201=1~10000=2~12=1~27=3~27=9~54=ACC1~"));
    EXPECT_EQ(o.Sym, "IBM");
    EXPECT_EQ(o.Qty, 300);
    EXPECT_TRUE(o.Reference.empty());   // 378 is not read
    EXPECT_EQ(o.Field(378), nullptr);
    EXPECT_EQ(o.Field(12), nullptr);    // nor a header tag
    ASSERT_NE(o.Field(289), nullptr);   // covered whatever its value
    EXPECT_EQ(o.Field(97), nullptr);    // only "1" is true
    ASSERT_NE(o.Field(201), nullptr);
    EXPECT_FALSE(o.Selected);
    EXPECT_EQ(*o.Field(27), "3,9");

    o.Selected = true;
    o.Reference = "77";
    o.StageId = 12;
    ASSERT_TRUE(o.Encode(line));
    CDeskStageOrder back;
    EXPECT_TRUE(back.Decode(line)) << line;
    EXPECT_TRUE(back.Selected);
    EXPECT_EQ(back.Reference, "77");
    EXPECT_EQ(back.StageId, 12);
    EXPECT_EQ(*back.Field(27), "3,9");
    EXPECT_EQ(*back.Field(54), "ACC1");

    struct Bad { const char* line; };
    for (const Bad& b : {Bad{"29=IBM~60=~10002=4~"}, Bad{"29=IBM~1000000=5~10002=4~"}, Bad{"29=IBM~60"}}) {
        CDeskStageOrder m;
        EXPECT_FALSE(m.Decode(b.line)) << b.line;
        EXPECT_EQ(m.Sym, "IBM") << b.line;   // what came before stays
        EXPECT_EQ(m.StageId, 0) << b.line;
    }
}

// A damaged line of the day's file is counted and left out, not staged half read.
TEST_F(StageOrders, AMalformedDeskLineIsCountedNotKept) {
    dir.write("$TvlDesk.dat", EncodeTextLines({"~20261221", "29=IBM~60=100~10002=5~", "29=MSFT~60=~10002=6~"}));
    ASSERT_TRUE(cache->LoadStageOrders());
    EXPECT_EQ(cache->m_mapDeskStageOrders.size(), 1u);
    EXPECT_EQ(cache->m_nBadStageLines, 1);
}
