// The monitor reading the real client cache: accounts, order and trade maps, and when a class's
// list is complete (the owner's mark or the cache's own list state).
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/monitor/CacheMonitorData.h"
#include "FrontEnd/Zari/monitor/MonitorModel.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/FrontEnd/Zari/monitor/MonitorFixture.h"
#include "tests/support/TempWorkDir.h"

namespace {

using namespace tvl::monitor;

TEST(CacheMonitorData, LoadsOnlyCompletedClassesOfKnownAccounts) {
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache(host);
    auto acct = std::make_unique<CAcctItem>();
    acct->Acct = "ACC1";
    acct->GroupId = "G1";
    cache.m_mapAccounts.Set("ACC1", std::move(acct));
    for (int id : {1, 2}) {
        auto o = tvl::cache::NewOrderItem();
        o->RecordId = id;
        o->Acct = id == 1 ? "ACC1" : "OTHER";
        o->LvsQty = 100;
        cache.GetOrderMap('E')->Set(std::to_string(id), std::move(o));
    }
    auto t = std::make_unique<CTradeUpdateItem>();
    t->RecordId = 9;
    t->Acct = "ACC1";
    cache.GetTradeMap('E')->Set(9, std::move(t));

    CCacheMonitorData data(cache);
    tvltest::FakeTexts texts;
    CSingleMonitorModel model(data, texts);
    model.RefreshOrdersFromCache();
    EXPECT_TRUE(model.OrderRows.empty());  // the class's list is not complete yet
    data.SetOrderListComplete('E', true);
    model.RefreshOrdersFromCache();
    ASSERT_EQ(model.OrderRows.size(), 1u);
    EXPECT_EQ((*model.OrderRows.Find("1"))->GroupId, "G1");
    data.SetTradeListComplete('E', true);
    model.CurrentList = kTrades;
    model.FillList();  // the list goes before the rows it showed
    model.ClearCurrentOrders();
    model.RefreshTradesFromCache();
    EXPECT_EQ(model.Items().size(), 1u);
    EXPECT_FALSE(data.OrderListComplete('B'));
}

// The cache's own list state says when its day list of a class is complete: a window opened after
// the last page loads the orders and trades already there.
TEST(CacheMonitorData, TheCachesCompleteListLoadsWithoutAMark) {
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache(host);
    auto acct = std::make_unique<CAcctItem>();
    acct->Acct = "ACC1";
    cache.m_mapAccounts.Set("ACC1", std::move(acct));
    auto o = tvl::cache::NewOrderItem();
    o->RecordId = 4;
    o->Acct = "ACC1";
    cache.GetOrderMap('E')->Set("4", std::move(o));
    CCacheMonitorData data(cache);
    EXPECT_FALSE(data.OrderListComplete('E'));
    cache.OrderListState('E')->Complete = true;
    cache.TradeListState('O')->Complete = true;
    EXPECT_TRUE(data.OrderListComplete('E'));
    EXPECT_TRUE(data.TradeListComplete('O'));
    EXPECT_FALSE(data.TradeListComplete('E'));
    tvltest::FakeTexts texts;
    CSingleMonitorModel model(data, texts);
    model.RefreshOrdersFromCache();
    EXPECT_EQ(model.OrderRows.size(), 1u);
}

} // namespace
