// Order log items in the cache: updates per master group and record id, the list reply and the
// flag test.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

TEST(CacheLogItems, UpdatesListRepliesAndFlags) {
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache(host);
    CLogMsg m;
    m.MasterGroupId = "G1";
    m.RecordId = 4;
    m.LogMsg = "first";
    CLogItem* a = cache.UpdateLogItem(m);
    m.LogMsg = "second";
    EXPECT_EQ(cache.UpdateLogItem(m), a);
    EXPECT_EQ(a->LogMsg, "second");
    m.MasterGroupId = "G2";
    EXPECT_NE(cache.UpdateLogItem(m), a);
    EXPECT_EQ(cache.m_mapLogItems.size(), 2u);

    CLogListRplyMsg reply;
    for (auto [group, id, flags] : {std::tuple{"G1", 5, 2}, std::tuple{"", 6, 2}, std::tuple{"G1", 7, 3}}) {
        auto* item = new CLogItem();
        item->MasterGroupId = group;
        item->RecordId = id;
        item->Flags = flags;
        reply.AddLogItem(item);
    }
    EXPECT_EQ(cache.OnLogListReply(reply), 7);
    EXPECT_EQ(reply.LogList.GetCount(), 0);
    auto* g1 = cache.m_mapLogItems.Find("G1");
    ASSERT_NE(g1, nullptr);
    EXPECT_EQ(g1->size(), 3u);  // record 6 had no master group
    EXPECT_FALSE(CBaseCache::AreAllLogItemsFlagged(g1));  // record 4 lacks bit 0x2
    (*g1->Find(4))->Flags = 0x2;
    EXPECT_TRUE(CBaseCache::AreAllLogItemsFlagged(g1));
    EXPECT_TRUE(CBaseCache::AreAllLogItemsFlagged(nullptr));
}
