// The day's orders loaded page by page at login, in Zari's own session against the test server
// program on 127.0.0.1: more resting orders than one page holds are all in the cache and on the
// order monitor once the equity list is complete, and a later update of one of them is applied.
// The enumeration headers come before any Qt header.
#include "utility/enums/PriceTypes.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"
#include "tests/testserver/ClientLogIn.h"
#include "tests/testserver/TestClient.h"

#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kResting = 260; // a full page of 250 and a short one of 10

struct OrderPagesLive : tvltest::LiveZariTest {
    std::vector<int> placed; // the record ids of the resting buys, in order

    void SetUp() override
    {
        needsCache = true;
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        // The trader's orders of the day, left resting from an earlier session of the same user
        // that has ended before Zari logs in.
        {
            tvltest::TestClient earlier;
            ASSERT_TRUE(earlier.Connect(server.Cs()));
            ASSERT_TRUE(tvltest::LogInClient(earlier, "demo", password));
            for (int i = 0; i < kResting; ++i) {
                COrderMsg o;
                o.SetRequestKind(MsgReasons::Create);
                o.Acct = "DEMO-MARGIN";
                o.Sym = "MSFT";
                o.Side = 'B';
                o.Qty = 100;
                o.PriceType = static_cast<int>(PriceTypes::Lmt);
                o.LmtPrice = 1.0;
                o.Tif = 'D';
                o.TempId = "R" + std::to_string(i);
                ASSERT_TRUE(earlier.Send(o));
                auto added = tvltest::TestClient::As<COrderUpdateMsg>(earlier.ReceiveType(MsgTypes::OrderUpdateMsg));
                ASSERT_TRUE(added) << "resting buy " << i << " was not taken";
                placed.push_back(added->RecordId);
            }
        }
        StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }

    const COrderUpdateItem* Cached(int recordId) const
    {
        const auto* slot = global.ClientCache()->m_mapOrdersE.Find(std::to_string(recordId));
        return slot != nullptr ? slot->get() : nullptr;
    }
};

} // namespace

TEST_F(OrderPagesLive, MoreOrdersThanAPageAllLoadAndLaterUpdatesApply)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(tvltest::PumpLive([&] { return cache->OrderListState('E')->Complete; }, 20000))
        << "the equity order list did not complete";
    EXPECT_EQ(cache->OrderListState('E')->LastRecordId, placed.back());
    int missing = 0;
    for (int id : placed)
        missing += Cached(id) == nullptr || Cached(id)->LvsQty != 100;
    EXPECT_EQ(missing, 0) << "resting buys missing from the cache";
    EXPECT_EQ(cache->m_mapOpenOrdersE.size(), static_cast<std::size_t>(kResting));

    // The trader opens the order monitor: every loaded order is a row of the day's orders.
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32779));
    auto* monitor = tvltest::OpenFrameOf<tvl::monitor::CSingleMonitorFrame>(global);
    ASSERT_NE(monitor, nullptr);
    QTabBar* tabs = monitor->Tabs();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tvl::monitor::kAllOrders).center());
    EXPECT_TRUE(tvltest::PumpLive([&] {
        monitor->RefreshNow();
        return monitor->View()->model()->rowCount() == kResting;
    })) << monitor->View()->model()->rowCount() << " rows";
    tvltest::SaveScreenshot(monitor, "order_pages_live_monitor");

    // After the last page every update is applied: the trader cancels the first-loaded order.
    cache->SendCancel(*Cached(placed.front()), 'E');
    EXPECT_TRUE(tvltest::PumpLive([&] { return Cached(placed.front())->LvsQty == 0; }))
        << "the cancel's update was not applied";
}
