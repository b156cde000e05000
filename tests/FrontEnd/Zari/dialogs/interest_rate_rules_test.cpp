// Tests of the interest-rate rules: the shown month text, month order, the write-back under each
// row's own key, and the checks of the month editor.
#include "FrontEnd/Zari/dialogs/InterestRateRules.h"

#include <gtest/gtest.h>

using namespace tvl::dialogs;

namespace {

TEST(InterestRateRules, KeyRoundTripAndOrder)
{
    RateTable table;
    table.Set("201612", 0.02);
    table.Set("201503", 0.0125);
    table.Set("210503", 0.03); // same shown text as 2015's March: kept apart by its key
    CInterestRateList list;
    list.Fill(table);
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(list.rows[0].key, "201503");
    EXPECT_DOUBLE_EQ(list.rows[0].percent, 1.25);
    EXPECT_EQ(list.rows[2].key, "210503");
    EXPECT_EQ(FormatMonthKey("201503"), MonthName(3) + "-15");
    EXPECT_EQ(FormatMonthKey("201513"), MonthName(0) + "-15");
    EXPECT_EQ(MonthNumber(MonthName(12)), 12);
    EXPECT_EQ(MonthNumber("nothing"), 0);

    RateTable back;
    back.Set("stale", 1);
    list.Save(back);
    EXPECT_EQ(back.size(), 3u);
    ASSERT_TRUE(back.Find("201503"));
    EXPECT_DOUBLE_EQ(*back.Find("201503"), 0.0125);
    ASSERT_TRUE(back.Find("210503"));
    EXPECT_FALSE(back.Find("stale"));
}

TEST(InterestRateRules, EntryChecks)
{
    CInterestRateList list;
    list.Add("202701", 1.0);
    struct Case { std::string key; double pct; bool adding; int id; bool picker; } cases[] = {
        {"", 1.0, true, 3578, true},
        {"202702", 0.0, true, 3580, false},
        {"202702", -1.0, false, 3580, false},
        {"202701", 2.0, true, 3581, true},
        {"202701", 2.0, false, 0, false},
        {"202702", 2.0, true, 0, false},
    };
    for (const auto& c : cases) {
        bool picker = !c.picker;
        EXPECT_EQ(CheckRateEntry(c.key, c.pct, c.adding, list, &picker), c.id) << c.key << " " << c.pct;
        EXPECT_EQ(picker, c.picker) << c.key << " " << c.pct;
    }
}

} // namespace
