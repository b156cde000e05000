// Tests of the tick-size view's rules: band order (unbounded last, equal bands a strict weak
// order), the cell texts without trailing zeros, and the dark rows of one market.
#include "FrontEnd/Zari/dialogs/TickSizeRules.h"

#include <gtest/gtest.h>

using namespace tvl::dialogs;

namespace {

using Table = tvl::cache::OrderedMap<std::string, std::vector<CTickSizeRow>>;

// Checks how the cache's table becomes display rows: ordered by market, then by bound, then turned
// into cell texts. A negative bound means no upper limit and goes last within its market. Market
// names are compared with case, so "HK" comes before "Hk" and both before "US".
TEST(TickSizeRules, BandsRunUpToTheUnboundedOne)
{
    Table t;
    t.Set("US", {{"US", -1, 0.01}, {"US", 1, 0.0001}});
    t.Set("HK", {{"HK", 10, 0.01}, {"HK", -1, 0.05}, {"HK", 0.25, 0.001}, {"HK", 0.5, 0.005}});
    t.Set("Hk", {{"Hk", 1, 1}});
    std::vector<std::pair<std::string, double>> got;
    for (const auto& r : TickRowsInOrder(t))
        got.emplace_back(r.Market, r.Bound);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, double>>{
                       {"HK", 0.25}, {"HK", 0.5}, {"HK", 10}, {"HK", -1}, {"Hk", 1}, {"US", 1}, {"US", -1}}));
    EXPECT_TRUE(TickRowsInOrder(Table{}).empty());
}

TEST(TickSizeRules, CompareIsAStrictWeakOrder)
{
    // The two open rows have different negative bounds, -1 and -2, and must still compare as
    // equal. Ordering them by value would put one unbounded band before the other.
    const CTickSizeRow a{"HK", 5, 0.01}, same{"HK", 5, 0.02}, open1{"HK", -1, 0.1}, open2{"HK", -2, 0.2};
    EXPECT_EQ(CompareTickRows(a, same), 0);
    EXPECT_EQ(CompareTickRows(same, a), 0);
    EXPECT_EQ(CompareTickRows(open1, open2), 0);
    EXPECT_EQ(CompareTickRows(a, open1), -1);
    EXPECT_EQ(CompareTickRows(open1, a), 1);
    // Equal bands keep their table order.
    Table t;
    // The row with tick 0.02 is put in first and has to stay first, so the sort must be stable.
    t.Set("HK", {same, a});
    const auto rows = TickRowsInOrder(t);
    EXPECT_EQ(rows[0].Tick, 0.02);
}

TEST(TickSizeRules, CellTexts)
{
    // The separators are passed in, here a decimal comma and a point for thousands: 1234.5 becomes
    // 1.234,5 and 10000 becomes 10.000 with no decimals.
    struct Case { CTickSizeRow row; int col; std::string text; } cases[] = {
        {{"HK", 10, 0.001}, 0, "HK"},
        {{"HK", 10, 0.001}, 1, "10"},
        {{"HK", 10, 0.001}, 2, "0,001"},
        {{"HK", 10000, 0.5}, 1, "10.000"},
        {{"HK", 1234.5, 0.5}, 1, "1.234,5"},
        {{"HK", -1, 0.5}, 1, "and above"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TickCellText(c.row, c.col, ",", "."), c.text) << c.row.Bound << " col " << c.col;
    EXPECT_TRUE(IsDarkTickRow({"JP", 1, 1}));
    EXPECT_FALSE(IsDarkTickRow({"HK", 1, 1}));
}

} // namespace
