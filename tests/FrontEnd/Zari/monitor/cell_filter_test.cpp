// A filter condition from a right-clicked cell: the cell text, the record time of the column and
// the value by the column's kind; abbreviated sides spelled out.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "FrontEnd/Zari/cache/FilterItem.h"
#include "FrontEnd/Zari/monitor/CellFilter.h"
#include "tests/FrontEnd/Zari/monitor/CommandFixture.h"

namespace {

using namespace tvl::monitor;

TEST(MonitorCellFilter, TheRightClickedCellBecomesACondition) {
    tvltest::CommandBook b;
    auto& o = b.Order(1, 'B');
    o.OrderTime = "20260105093000";
    o.UpdateTime = "20260105101500";
    std::map<int, std::unique_ptr<CFilterItem>> conditions;
    b.commands.FilterKind = [](int id) { return id == 6 ? 1 : 2; };
    b.commands.FilterCondition = [&](int id) { return conditions.count(id) ? conditions[id].get() : nullptr; };
    b.commands.AddFilterCondition = [&](int id, std::unique_ptr<CFilterItem> item) { conditions[id] = std::move(item); };
    b.commands.Env.ClickedRow = 0;
    b.commands.Env.ClickedColumn = 3;  // the symbol
    ASSERT_TRUE(b.commands.Run(cmd::FilterOnCell));
    ASSERT_TRUE(conditions.count(8));
    EXPECT_EQ(conditions[8]->m_strPattern, "S1");
    EXPECT_EQ(conditions[8]->m_strDate, "20260105");
    EXPECT_EQ(conditions[8]->m_strTime, "093000");
    // A column that has its condition gets it anew through the filter, which sets the twin too.
    std::vector<std::pair<int, std::string>> replaced;
    b.commands.SetFilterCondition = [&](int id, const CFilterItem& item) { replaced.emplace_back(id, item.m_strPattern); };
    if (b.model.Items().empty())
        b.Order(1, 'B');  // the book's list is refilled from its stores, which hold none
    ASSERT_TRUE(b.commands.Run(cmd::FilterOnCell));
    ASSERT_EQ(replaced.size(), 1u) << "the column's condition was edited in place, its twin left as it was";
    EXPECT_EQ(replaced[0].first, 8);

    CFilterItem number;
    ASSERT_TRUE(FillFilterFromCell(number, 1, 6, "100", b.orderRows[0].get(), nullptr, false, b.model));
    EXPECT_DOUBLE_EQ(number.m_dNumber, 100.0);
    EXPECT_TRUE(number.HasValue("100"));
    CFilterItem updated;
    ASSERT_TRUE(FillFilterFromCell(updated, 8, 20, "10:15", b.orderRows[0].get(), nullptr, false, b.model));
    EXPECT_EQ(updated.m_nKind, 2);
    EXPECT_EQ(updated.m_strTime, "101500");  // the update time for its own column
    EXPECT_FALSE(FillFilterFromCell(updated, 2, 8, "", b.orderRows[0].get(), nullptr, false, b.model));
}

TEST(MonitorCellFilter, AbbreviatedSidesAreSpelledOut) {
    tvltest::CommandBook b;
    EXPECT_EQ(ExpandOrderSideText(b.texts.ResString(3753), b.model), b.texts.ResString(2710));
    EXPECT_EQ(ExpandOrderSideText("??", b.model), b.texts.ResString(3535));
}

} // namespace
