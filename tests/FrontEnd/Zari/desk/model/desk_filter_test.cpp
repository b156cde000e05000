// The desk order pane's column filter without a window: each column's test value from an order,
// the quote columns skipped without a quote, the quick filter on a cell, and its filter file.
#include "FrontEnd/Zari/desk/model/DeskOrderFilter.h"

#include "msg/orders/OrderUpdateItem.h"
#include "tests/FrontEnd/Zari/colfilter/FakeFilterOwner.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using tvl::desk::CDeskOrderFilter;
using tvl::desk::DeskFilterContext;

// Puts conditions on single columns of the filter and asks MatchesRow whether one fixed order
// passes. The values tested come partly from the order's fields and partly from the callbacks in
// DeskFilterContext, which is where the price, status and quote values come from. Conditions get
// in by three paths: the heading click with its dialog, a cell's text through FilterByCell, and a
// saved file. The order's quantities agree with each other: 1000 in all, 400 executed and 600
// left.
COrderUpdateItem DeskOrder()
{
    COrderUpdateItem o;
    o.Side = 'B';
    o.Qty = 1000;
    o.LvsQty = 600;
    o.Sym = "IBM";
    o.Acct = "DEMO-MARGIN";
    o.Dest = "HARBOR";
    o.CumExecQty = 400;
    o.AvgExecPrice = 101.25;
    o.RecordId = 77;
    o.Instrument = 'E';
    o.OrderTime = "20261228093015";
    return o;
}

// The callbacks ignore the order and return fixed, differing values, so a column that asked the
// wrong one would show up: 300 staged against 100 working. An empty optional means there is no
// quote record.
DeskFilterContext Context(std::optional<tvl::desk::DeskQuoteValues> quote)
{
    DeskFilterContext c;
    c.PriceText = [](const COrderUpdateItem&) { return std::string("101.50 LMT"); };
    c.StatusText = [](const COrderUpdateItem&) { return std::string("Open"); };
    c.SideText = [](const COrderUpdateItem&) { return std::string("BUY"); };
    c.StagedQty = [](const COrderUpdateItem&) { return 300; };
    c.WorkingQty = [](const COrderUpdateItem&) { return 100; };
    c.Quote = [quote](const COrderUpdateItem&) { return quote; };
    return c;
}

// In these tests kind 1 compares m_dNumber, 2 matches m_strPattern, 3 looks in a list of values, 4
// uses m_strDate and 5 m_strTime. A condition fills just the member its kind reads.
CFilterItem Condition(int kind, int op, double number, const std::string& pattern = {})
{
    CFilterItem c;
    c.m_nKind = kind;
    c.m_nOperator = op;
    c.m_dNumber = number;
    c.m_strPattern = pattern;
    return c;
}

struct DeskFilterTest : ::testing::Test {
    // The owner must be declared before the filter, since members are built in that order and the
    // filter takes the owner in its constructor.
    tvltest::FakeFilterOwner owner{std::vector<std::string>(26, "Heading")};
    CDeskOrderFilter filter{owner};
    const COrderUpdateItem order = DeskOrder();

    bool Passes(int id, const CFilterItem& c, std::optional<tvl::desk::DeskQuoteValues> quote = tvl::desk::DeskQuoteValues{})
    {
        // A new filter for each call keeps conditions of earlier cases from piling up; the owner
        // is shared, so its click and dialog are set again each time.
        CDeskOrderFilter one(owner);
        owner.clickItem = id;
        owner.dialog = [&c](CFilterItem& item) {
            item = c;
            return true;
        };
        one.EditColumn();
        return one.MatchesRow(order, Context(quote));
    }
};

TEST_F(DeskFilterTest, EachColumnTestsItsOwnValue)
{
    struct Case {
        int id;
        CFilterItem cond;
        bool passes;
    };
    auto set = [](std::initializer_list<const char*> values) {
        CFilterItem c = Condition(3, 1, 0);
        for (const char* v : values)
            c.AddValue(v);
        return c;
    };
    CFilterItem date = Condition(4, 1, 0);
    date.m_strDate = "20261228";
    // The order was made at 09:30:15, so "later than 093000" holds by fifteen seconds. The date
    // condition above takes the first eight digits of the same text.
    CFilterItem time = Condition(5, 3, 0);
    time.m_strTime = "093000";
    const Case cases[] = {
        {0, set({"BUY"}), true},             {0, set({"SELL"}), false},
        {1, Condition(1, 6, 1000), true},    {2, Condition(1, 2, 600), false}, // leaves 600 is not < 600
        {3, set({"ibm"}), false},            {3, set({"IBM"}), true},          // the symbol keeps its case
        {4, Condition(1, 3, 101), true},     {4, Condition(2, 1, 0, "101.5*"), true}, // price as number and as text
        {7, Condition(1, 1, 400), true},     {8, Condition(1, 3, 101.3), false},
        {9, set({"Open"}), true},            {14, Condition(1, 1, 300), true},
        {15, Condition(1, 1, 100), true},    {16, date, true},
        {17, time, true},                    {18, Condition(1, 1, 77), true},
        {19, set({"Equity"}), true},         {20, Condition(1, 3, 100), true},  // last 101 > 100
        {23, Condition(1, 2, 1000), false},  // volume 5000
    };
    // All cases share one quote, so the quote columns have values to test. The price column
    // answers in two forms: "101.50 LMT" is above 101 as a number and matches "101.5*" as text.
    for (const Case& c : cases)
        EXPECT_EQ(Passes(c.id, c.cond, tvl::desk::DeskQuoteValues{101, 100.9, 101.1, 5000, 0.5, 100.8}), c.passes)
            << "column " << c.id;
}

TEST_F(DeskFilterTest, QuoteColumnsAreSkippedWithoutAQuoteRecord)
{
    // No real bid reaches 1e9, so this can only pass because the column is skipped. The record of
    // default values below is a quote, and there the condition fails.
    EXPECT_TRUE(Passes(21, Condition(1, 3, 1e9), std::nullopt)) << "no quote: the bid condition does not apply";
    EXPECT_FALSE(Passes(21, Condition(1, 3, 1e9), tvl::desk::DeskQuoteValues{}));
}

TEST_F(DeskFilterTest, FilterByCellMakesTheColumnsConditionFromTheCell)
{
    filter.FilterByCell(1, "1000", order.OrderTime, "On");
    ASSERT_NE(filter.Find(1), nullptr);
    EXPECT_EQ(filter.Find(1)->m_nKind, 1);
    EXPECT_EQ(filter.Find(1)->m_dNumber, 1000);
    filter.FilterByCell(5, "DEMO-MARGIN", order.OrderTime, "On");
    EXPECT_TRUE(filter.Find(5)->HasValue("DEMO-MARGIN"));
    filter.FilterByCell(4, "101.50 LMT", order.OrderTime, "On");
    EXPECT_EQ(filter.Find(4)->m_nKind, 2) << "a price cell filters as text";
    filter.FilterByCell(16, "12/28/2026", order.OrderTime, "On");
    EXPECT_EQ(filter.Find(16)->m_strDate, "20261228") << "the date comes from the order time, not the shown text";
    // Four columns now hold conditions made from this order's own cells, and the order must still
    // pass them together.
    EXPECT_TRUE(filter.MatchesRow(order, Context(std::nullopt)));
    filter.FilterByCell(6, "", order.OrderTime, "On");
    EXPECT_EQ(filter.Find(6), nullptr) << "an empty cell makes no condition";
    EXPECT_TRUE(filter.Modified);
    EXPECT_NE(owner.headings[1].find("(1 1000)"), std::string::npos) << owner.headings[1];
}

TEST_F(DeskFilterTest, AFileNamingAColumnTwiceKeepsTheFirstCondition)
{
    tvltest::TempWorkDir dir;
    CDeskOrderFilter saved(owner);
    // Saving goes through a second filter, so the one under test starts empty and its state comes
    // from Load alone.
    saved.FilterByCell(1, "1000", order.OrderTime, "On");
    owner.savePath = (dir.path() / "desk.flt").string();
    ASSERT_TRUE(saved.SaveAs());
    // A second condition line for column 1 and a value line before any condition.
    std::vector<std::string> lines;
    ASSERT_TRUE(tvl::cache::ReadTextLines(owner.savePath, lines));
    lines.insert(lines.begin(), "stray value");
    // Appended after the saved line for column 1 and carrying 5 where that line has 1000, so the
    // value found later tells which of the two won.
    lines.push_back("~1,1,1,0,5,x,x,x");
    ASSERT_TRUE(tvl::cache::WriteTextLines(owner.savePath, lines));
    ASSERT_TRUE(filter.Load(owner.savePath));
    ASSERT_NE(filter.Find(1), nullptr);
    EXPECT_EQ(filter.Find(1)->m_dNumber, 1000) << "the first condition of a column holds";
    // Dropping the stray and repeated lines while loading does not count as a change by the user.
    EXPECT_FALSE(filter.Modified);
    EXPECT_EQ(owner.caption, " - [desk.flt] ");
}

} // namespace
