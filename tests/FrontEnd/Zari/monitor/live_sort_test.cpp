// The live sort that only places the changed rows again against a full stable sort: two monitors take
// the same seeded stream of new rows, updates and deletes with the sort on, and list the same order,
// also when rows keep going and coming; and the sort by values against the row comparison.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <random>
#include <vector>

#include "FrontEnd/Zari/monitor/LiveUpdates.h"
#include "FrontEnd/Zari/monitor/SortCompare.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/core/Clock.h"
#include "tests/FrontEnd/Zari/monitor/MonitorFixture.h"

namespace {

using namespace tvl::monitor;

struct Monitor {
    tvltest::FakeTexts texts;
    tvltest::FakeMonitorData data;
    tvl::FakeClock clock;
    CSingleMonitorModel model{data, texts};
    CMonitorLive live{model, data, clock};
    std::vector<std::unique_ptr<COrderUpdateItem>> cache;  // what the client cache would hold, by record id

    Monitor(int sortColumnId, bool ascending) {
        data.AddAccount("ACC1", "G1", "BG1", "BO1");
        live.Today = "20260105";
        model.CurrentList = kAllOrders;
        model.BuildColumns();
        model.SortColumn = model.ColumnPosition(sortColumnId);
        model.SortAscending = ascending;
        model.Options().LiveSort = true;
    }
    void Push(const COrderUpdateMsg& m) {
        if (cache.size() <= static_cast<std::size_t>(m.RecordId))
            cache.resize(static_cast<std::size_t>(m.RecordId) + 1);
        auto& item = cache[static_cast<std::size_t>(m.RecordId)];
        if (!item)
            item = std::make_unique<COrderUpdateItem>();
        static_cast<tvl::msg::orders::OrderUpdateData&>(*item) = m;
        live.OnOrderUpdate(m, item.get());
        clock.Advance(std::chrono::milliseconds(10));
        live.OnSortTick();
    }
    std::vector<int> Order() const {
        std::vector<int> ids;
        for (const void* row : model.Items())
            ids.push_back(static_cast<const CTmOrderRow*>(row)->Item->RecordId);
        return ids;
    }
};

// One update into both monitors; the second sorts its whole list every time, as the live sort did
// before it placed only the changed rows.
void PushBoth(Monitor& placed, Monitor& full, const COrderUpdateMsg& m) {
    full.model.ForgetSortOrder();
    placed.Push(m);
    full.Push(m);
}

struct Case {
    const char* name;
    int columnId;  // 8 symbol, 9 price, 6 leaves, 5 side (a text of the row's code)
    bool ascending;
};

class LiveSort : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(LiveSort, PlacingTheChangedRowsGivesTheOrderOfAFullSort) {
    Monitor placed(GetParam().columnId, GetParam().ascending);
    Monitor full(GetParam().columnId, GetParam().ascending);
    ASSERT_GE(placed.model.SortColumn, 0);
    std::mt19937 rng(4110);
    for (int n = 1; n <= 6000; ++n) {
        COrderUpdateMsg m;
        m.RecordId = 1 + static_cast<int>(rng() % 2500);
        m.Acct = "ACC1";
        m.Sym = "S" + std::to_string(rng() % 40);  // many rows share a symbol and a price
        m.Side = rng() % 2 == 0 ? 'B' : 'S';
        m.Qty = 1000;
        m.LvsQty = static_cast<int>(rng() % 5) * 100;
        m.CumExecQty = m.Qty - m.LvsQty;
        m.LmtPrice = rng() % 7 == 0 ? 0.0 : 10.0 + static_cast<double>(rng() % 30) / 4;
        m.OrderTime = "20260105093000";
        if (rng() % 25 == 0)
            m.Action = 'D';
        PushBoth(placed, full, m);
        if (n % 25 == 0) {
            ASSERT_EQ(placed.Order(), full.Order()) << "after update " << n;
        }
    }
    EXPECT_GT(placed.model.Items().size(), 1000u);
}

INSTANTIATE_TEST_SUITE_P(Columns, LiveSort,
                         ::testing::Values(Case{"symbol_up", 8, true}, Case{"price_down", 9, false},
                                           Case{"leaves_up", 6, true}, Case{"side_down", 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LiveSortValues, RowsTakenOffAndAddedKeepTheOrderOfAFullSort) {
    // A list whose rows keep going and coming: each row taken off leaves its kept value
    // unused and each new one adds one, until the partial sort gives way to a full one; the
    // status column's values are texts made for each row.
    Monitor placed(17, true);
    Monitor full(17, true);
    ASSERT_GE(placed.model.SortColumn, 0);
    std::mt19937 rng(1713);
    int next = 1;
    std::vector<int> live;
    auto order = [&](int id, int status) {
        COrderUpdateMsg m;
        m.RecordId = id;
        m.Acct = "ACC1";
        m.Sym = "S" + std::to_string(id % 7);
        m.Qty = 1000;
        m.LvsQty = 500;
        m.Status = status;
        m.OrderTime = "20260105093000";
        return m;
    };
    for (int n = 1; n <= 3000; ++n) {
        COrderUpdateMsg m;
        if (live.size() < 400 || rng() % 2 == 0) {
            m = order(next, static_cast<int>(rng() % 6));
            live.push_back(next++);
        } else {
            const std::size_t at = rng() % live.size();
            m = order(live[at], 0);
            m.Action = 'D';
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(at));
        }
        PushBoth(placed, full, m);
        if (n % 25 == 0) {
            ASSERT_EQ(placed.Order(), full.Order()) << "after update " << n;
        }
    }
    EXPECT_GT(placed.model.Items().size(), 300u);
}

TEST(SortByKeys, SymbolAndPriceKeysSortAsTheRowComparisonDoes) {
    // Keys taken out of the records once give the stable order of the row comparison: equal symbols
    // and prices keep their places, market orders, stops and a NaN price included.
    for (int columnId : {8, 9})
        for (bool ascending : {true, false}) {
            Monitor m(columnId, ascending);
            m.model.Options().LiveSort = false;
            std::mt19937 rng(static_cast<unsigned>(columnId * 2 + ascending));
            for (int id = 1; id <= 3000; ++id) {
                COrderUpdateMsg o;
                o.RecordId = id;
                o.Acct = "ACC1";
                o.Sym = "S" + std::to_string(rng() % 50);
                o.Qty = o.LvsQty = 100;
                o.LmtPrice = rng() % 9 == 0 ? 0.0 : 5.0 + static_cast<double>(rng() % 20) / 2;
                o.StpPrice = rng() % 5 == 0 ? 4.5 : 0.0;
                if (id % 997 == 0)
                    o.LmtPrice = std::nan("");
                o.OrderTime = "20260105093000";
                m.Push(o);
            }
            std::vector<void*> expected = m.model.Items();
            const SortInfo info = m.model.CurrentSortInfo();
            std::stable_sort(expected.begin(), expected.end(), [&](const void* a, const void* b) {
                return CompareRows(a, b, &info, m.texts) < 0;
            });
            m.model.SortRows();
            EXPECT_EQ(m.model.Items(), expected) << "column " << columnId << (ascending ? " up" : " down");
        }
}

// The list's membership as the updates keep it: orders going out of the open list as they fill and
// back in as a change reopens them, deleted ones gone, each listed once.
TEST(ListMembership, TheOpenAndAllOrderListsHoldExactlyTheirOrdersAfterRandomUpdates) {
    for (int list : {kOpenOrders, kAllOrders}) {
        Monitor m(8, true);
        m.model.CurrentList = list;
        m.model.BuildColumns();
        std::mt19937 rng(1229 + list);
        std::map<int, bool> open;  // record id -> open, for the ids not deleted
        std::set<int> deleted;
        for (int n = 1; n <= 4000; ++n) {
            COrderUpdateMsg u;
            do
                u.RecordId = 1 + static_cast<int>(rng() % 600);
            while (deleted.count(u.RecordId));
            u.Acct = "ACC1";
            u.Sym = "S" + std::to_string(rng() % 30);
            u.Side = 'B';
            u.Qty = 1000;
            u.LvsQty = static_cast<int>(rng() % 4) * 100;
            u.CumExecQty = u.Qty - u.LvsQty;
            u.LmtPrice = 10.0 + static_cast<double>(rng() % 20);
            u.OrderTime = "20260105093000";
            if (rng() % 40 == 0) {
                u.Action = 'D';
                deleted.insert(u.RecordId);
                open.erase(u.RecordId);
            } else {
                open[u.RecordId] = u.LvsQty > 0;
            }
            m.model.Options().LiveSort = n % 1000 < 500;
            m.Push(u);
            if (n % 50 != 0)
                continue;
            std::vector<int> want;
            for (const auto& [id, isOpen] : open)
                if (isOpen || list == kAllOrders)
                    want.push_back(id);
            std::vector<int> got = m.Order();
            std::sort(got.begin(), got.end());
            ASSERT_EQ(got, want) << "list " << list << " after update " << n;
            for (const void* row : m.model.Items())
                ASSERT_TRUE(m.model.Lists(row));
        }
    }
}
