// The market status window's line list without a window: which pushed alerts make lines, the
// 10000-line bound, rebuilds from the cache's records per market, the display bound and filter,
// the heading sort, and the status totals over the symbol set.
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/marketinfo/core/MdxLines.h"
#include "msg/marketdata/alert/Alert2Msg.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace tvl::marketinfo;

CAlert2Msg LinesAlert(int type, const char* sym, const char* source, std::uint32_t flags, const char* time = "100000")
{
    CAlert2Msg a;
    a.MsgType = type;
    a.Sym = sym;
    a.Source = source;
    a.AlertTypes[0] = flags;
    a.Time17 = time;
    a.Value12 = 500;
    return a;
}

CMdxLines MakeLines()
{
    CMdxLines l;
    l.Texts.text = [](unsigned id) { return "[" + std::to_string(id) + "]"; };
    l.Texts.volume = [](int v) { return std::to_string(v); };
    return l;
}

TEST(MdxLines, PushedAlertsByTypeEntitlementAndFilter)
{
    struct Case {
        const char* what;
        CAlert2Msg alert;
        bool listed;
    } cases[] = {
        {"a NYSE buy imbalance", LinesAlert(90, "IBM", "N", 0x01), true},
        {"a NYSE alert without a category", LinesAlert(90, "IBM", "N", 0), false},
        {"the same as a Nasdaq alert", LinesAlert(167, "IBM", "Q", 0), true},
        {"Bovespa is off by default", LinesAlert(181, "PETR4", "BR", 0x01), false},
        {"another type", LinesAlert(91, "IBM", "N", 0x01), false},
    };
    for (auto& c : cases) {
        CMdxLines l = MakeLines();
        EXPECT_EQ(l.AddAlert(c.alert), c.listed) << c.what;
    }
    CMdxLines l = MakeLines();
    l.Entitled = [](int id) { return id == 5; };
    CAlert2Msg a = LinesAlert(90, "IBM", "N", 0x01);
    a.QuoteEntitlement0 = 6;
    EXPECT_FALSE(l.AddAlert(a));
    EXPECT_TRUE(l.Dirty()) << "a dropped alert still marks the list for the tick";
    a.QuoteEntitlement0 = 5;
    EXPECT_TRUE(l.AddAlert(a));
}

TEST(MdxLines, NewestFirstWithinTheBoundAndShownOnTheTick)
{
    CMdxLines l = MakeLines();
    for (int i = 0; i < 10005; ++i)
        l.AddAlert(LinesAlert(90, i == 10004 ? "LAST" : "IBM", "N", 0x01));
    EXPECT_EQ(l.LineCount(), CMdxLines::kMaxLines);
    EXPECT_TRUE(l.Shown().empty()) << "nothing is bound before the tick";
    EXPECT_TRUE(l.OnTick());
    EXPECT_FALSE(l.OnTick()) << "a tick without news repaints nothing";
    ASSERT_EQ(l.Shown().size(), CMdxLines::kShown);
    EXPECT_EQ(l.Shown().front()->Item.Symbol, "LAST");
    // Lines whose market is switched off are hidden; the next ones move up.
    l.AddAlert(LinesAlert(167, "NQ", "Q", 0x01));
    l.OnTick();
    EXPECT_EQ(l.Shown().front()->Item.Symbol, "NQ");
    l.Filter.Nasdaq = false;
    l.AssignRows(false);
    EXPECT_EQ(l.Shown().front()->Item.Symbol, "LAST");
}

// The full list mostly hidden: the one line shown is the oldest, which the next alert pushes out
// before the tick binds the rows again.
TEST(MdxLines, TheOldestLineLeavesTheShownRowsWhenPushedOut)
{
    CMdxLines l = MakeLines();
    l.AddAlert(LinesAlert(90, "OLD", "N", 0x01));
    for (std::size_t i = 1; i < CMdxLines::kMaxLines; ++i)
        l.AddAlert(LinesAlert(167, "NQ", "Q", 0x01));
    l.Filter.Nasdaq = false;
    l.OnTick();
    ASSERT_EQ(l.Shown().size(), 1u);
    ASSERT_EQ(l.Shown().front()->Item.Symbol, "OLD");
    ASSERT_TRUE(l.AddAlert(LinesAlert(90, "NEW", "N", 0x01)));
    EXPECT_TRUE(l.Shown().empty()) << "a shown slot still names the line pushed out";
    l.OnTick();
    ASSERT_EQ(l.Shown().size(), 1u);
    EXPECT_EQ(l.Shown().front()->Item.Symbol, "NEW");
}

TEST(MdxLines, RebuildListsTheSetsRecordsAndAReplyReplacesItsMarket)
{
    std::vector<std::unique_ptr<CMdxInfo>> store;
    const auto record = [&](const char* sym, const char* source, std::uint32_t flags, int qty) {
        auto r = std::make_unique<CMdxInfo>();
        CAlert2Msg a = LinesAlert(90, sym, source, flags);
        a.Value12 = qty;
        a.Value13 = qty;
        r->ApplyAlert(a);
        store.push_back(std::move(r));
    };
    record("IBM", "N", 0x01, 50'000'000);     // regulatory buy
    record("IBM", "Q", 0x02, 80'000'000);     // regulatory sell
    record("MSFT", "N", 0x01 | (1 << 2), 7);  // imbalance and halt: two lines
    std::vector<const CMdxInfo*> records;
    for (auto& r : store)
        records.push_back(r.get());

    CMdxLines l = MakeLines();
    l.Rebuild(records, true, "");
    EXPECT_EQ(l.LineCount(), 0u) << "without a symbol only live alerts are listed";
    l.Filter.Symbols = {"IBM", "MSFT"};
    l.Rebuild(records, true, "");
    EXPECT_EQ(l.LineCount(), 4u);
    l.AddAlert(LinesAlert(90, "IBM", "N", 0x01));
    // Each list reply of a market rebuilds: its lines are replaced, not added again.
    for (int i = 0; i < 3; ++i)
        l.Rebuild(records, false, "N");
    EXPECT_EQ(l.LineCount(), 5u);

    const MdxTotals all = CMdxLines::Totals(records, {});
    EXPECT_EQ(all.MarketBuy, 50'000'007);
    EXPECT_EQ(all.MarketSell, 80'000'000);
    const MdxTotals ibm = CMdxLines::Totals(records, {"IBM"});
    EXPECT_EQ(ibm.MarketBuy, 50'000'000);
}

TEST(MdxLines, HeadingClicksSortAscendingThenDescending)
{
    CMdxLines l = MakeLines();
    for (const char* s : {"B", "C", "A", "B"})
        l.AddAlert(LinesAlert(90, s, "N", 0x01));
    l.OnTick();
    l.ClickHeading(2);
    EXPECT_EQ(l.Shown().front()->Item.Symbol, "A");
    l.ClickHeading(2);
    EXPECT_EQ(l.Shown().front()->Item.Symbol, "C");
    l.ClickHeading(0);
    EXPECT_TRUE(l.Ascending);
    // Live sort keeps the chosen order on the next tick with news.
    l.LiveSort = true;
    l.ClickHeading(2);
    l.AddAlert(LinesAlert(90, "0", "N", 0x01));
    l.AddAlert(LinesAlert(90, "Z", "N", 0x01));
    l.OnTick();
    EXPECT_EQ(l.Shown().front()->Item.Symbol, "0");
    EXPECT_EQ(l.Shown().back()->Item.Symbol, "Z");
}

} // namespace
