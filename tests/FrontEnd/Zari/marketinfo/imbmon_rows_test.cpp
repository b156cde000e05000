// The imbalance monitor's rows without a window: patterns, live updates keeping what the filter
// showed, MinQty, the order by column type with ties, the visible rows' order, and the totals scale.
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/marketinfo/core/ImbMonRows.h"
#include "msg/marketdata/alert/Alert2Msg.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using namespace tvl::marketinfo;

struct ImbStore {
    std::map<std::string, std::unique_ptr<CMdxInfo>> records;
    // A buy (qty > 0) or sell imbalance of the symbol on the market, applied as the cache applies alerts.
    CAlert2Msg Push(const std::string& sym, const std::string& market, int qty)
    {
        CAlert2Msg a;
        // The message type follows the market: Q gets 167, any other market 90.
        a.MsgType = market == "Q" ? 167 : 90;
        a.Sym = sym;
        a.Source = market;
        a.AlertTypes[0] = qty > 0 ? 1 : 2;
        // Only one side is filled and the sell quantity loses its sign: Push("ABY", "Q", -300)
        // gives Value12 = 0 and Value13 = 300.
        a.Value12 = qty > 0 ? qty : 0;
        a.Value13 = qty < 0 ? -qty : 0;
        a.Time17 = "093000";
        // Indexing makes an empty slot for a new key. A repeated push finds the old record and
        // changes it in place, so pointers already handed out stay valid.
        auto& r = records[sym + "_" + market];
        if (!r)
            r = std::make_unique<CMdxInfo>();
        r->ApplyAlert(a);
        return a;
    }
    std::vector<const CMdxInfo*> All() const
    {
        std::vector<const CMdxInfo*> out;
        // The map walks its keys in order, so the list comes out by symbol and market, not in the
        // order of the pushes.
        for (const auto& [k, r] : records)
            out.push_back(r.get());
        return out;
    }
    std::function<const CMdxInfo*(const std::string&)> Finder() const
    {
        // Uses find rather than indexing, so a lookup of an unknown key yields null and adds no
        // empty slot. The lambda holds this, so it must not outlive the store.
        return [this](const std::string& key) {
            const auto it = records.find(key);
            return it == records.end() ? nullptr : it->second.get();
        };
    }
};

std::vector<std::string> ShownSymbols(const CImbMonRows& rows)
{
    std::vector<std::string> out;
    for (const CMdxInfo* r : rows.Visible())
        out.push_back(r->Symbol + "_" + r->Exchange());
    return out;
}

TEST(ImbMonRows, SymbolPatterns)
{
    // The star stands for any ending, even none of the fixed part may be missing: "A" is too short
    // for "AB*". Without a star the whole symbol must match, and case counts.
    const struct {
        const char* symbol;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"ABC", "*", true}, {"ABC", "AB*", true}, {"AXC", "AB*", false}, {"A", "AB*", false},
        {"ABC", "ABC", true}, {"ABCD", "ABC", false}, {"abc", "ABC", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CImbMonRows::MatchesSymbol(c.symbol, c.pattern), c.matches) << c.symbol << " " << c.pattern;
}

TEST(ImbMonRows, LiveUpdatesKeepPatternRowsAndObeyMinQty)
{
    ImbStore store;
    store.Push("ABX", "N", 1000);
    store.Push("ABY", "Q", -300);
    store.Push("MSFT", "N", 5000);
    CImbMonRows rows;
    rows.MultiSym = true;
    rows.Symbols = {"AB*"};
    rows.ReloadAll(store.All(), true);
    EXPECT_EQ(ShownSymbols(rows), (std::vector<std::string>{"ABX_N", "ABY_Q"})) << "largest imbalance first";

    // An update of a pattern row keeps it; a new record gets a row by the same tests.
    rows.OnImbalance(store.Push("ABX", "N", 1200), store.Finder());
    // ABZ is new to the rows and fits AB*, so it shows; IBM on the next line gets a row too but
    // stays hidden.
    rows.OnImbalance(store.Push("ABZ", "N", 50), store.Finder());
    rows.OnImbalance(store.Push("IBM", "N", 900), store.Finder());
    rows.Resort();
    EXPECT_EQ(ShownSymbols(rows), (std::vector<std::string>{"ABX_N", "ABY_Q", "ABZ_N"}));
    // Hidden rows count as well: ABX, ABY, MSFT, ABZ and IBM make five, and the second ABX alert
    // added none.
    EXPECT_EQ(rows.RowCount(), 5u);

    // One above ABY's 300, so the limit drops ABY and ABZ (50) and leaves ABX (1200).
    rows.MinQty = 301;
    rows.ApplyFilter();
    EXPECT_EQ(ShownSymbols(rows), (std::vector<std::string>{"ABX_N"}));
    // 400 passes the limit of 301, so the update alone brings the hidden row back, with no new
    // ApplyFilter.
    rows.OnImbalance(store.Push("ABY", "Q", -400), store.Finder());
    rows.Resort();
    EXPECT_EQ(ShownSymbols(rows), (std::vector<std::string>{"ABX_N", "ABY_Q"}));

    // Entitlements: a market the trader may not see gets no row.
    CImbMonRows strict;
    strict.Entitled = [](int) { return false; };
    CAlert2Msg a = store.Push("ZZ", "N", 10);
    a.QuoteEntitlement0 = 3;
    // The finder does know ZZ_N, so the missing row can only come from Entitled. RowCount is
    // checked because a hidden row would still be counted.
    strict.OnImbalance(a, store.Finder());
    EXPECT_EQ(strict.RowCount(), 0u);
}

TEST(ImbMonRows, OrderByTypeWithTiesAndHeadingClicks)
{
    ImbStore store;
    store.Push("B", "N", 100);
    store.Push("A", "N", -100);
    store.Push("C", "Q", 100);
    CImbMonRows rows;
    rows.ReloadAll(store.All(), true);
    rows.SortBy(1, true);
    EXPECT_EQ(ShownSymbols(rows), (std::vector<std::string>{"A_N", "B_N", "C_Q"}));
    // A second click on the sorted column turns the order round.
    rows.ClickHeading(1);
    EXPECT_EQ(ShownSymbols(rows), (std::vector<std::string>{"C_Q", "B_N", "A_N"}));
    // A click on another column starts ascending again. A and B tie on market N, so only the last
    // place is checked.
    rows.ClickHeading(2);
    EXPECT_TRUE(rows.Ascending());
    EXPECT_EQ(ShownSymbols(rows).back(), "C_Q");
    // Equal quantities (of either side) compare as ties, both ways.
    for (const CMdxInfo* a : rows.Visible())
        for (const CMdxInfo* b : rows.Visible())
            EXPECT_EQ(CImbMonRows::Compare(*a, *b, 3), -CImbMonRows::Compare(*b, *a, 3));
}

TEST(ImbMonRows, TotalsScaleAtLeastFiftyMillion)
{
    ImbStore store;
    store.Push("A", "N", 30'000'000);
    store.Push("B", "N", 20'000'000);
    store.Push("C", "Q", -80'000'000);
    // Buys add up to 30 + 20 = 50 million and sells to 80 million; the scale takes the larger
    // side.
    ImbTotals t = CImbMonRows::Totals(store.All());
    EXPECT_EQ(t.Buy, 50'000'000);
    EXPECT_EQ(t.Sell, 80'000'000);
    EXPECT_EQ(t.Scale, 80'000'000);
    ImbStore small;
    small.Push("A", "N", 10);
    // A total of 10 is far below the floor, so the scale stays at kMinScale.
    EXPECT_EQ(CImbMonRows::Totals(small.All()).Scale, CImbMonRows::kMinScale);
}

TEST(ImbMonRows, CellTexts)
{
    ImbStore store;
    store.Push("A", "N", -1500);
    const CMdxInfo& r = *store.records.begin()->second;
    const auto qty = [](long long v) { return std::to_string(v) + "q"; };
    EXPECT_EQ(CImbMonRows::CellText(r, 0, qty, {}), "09:30:00");
    // The sell of 1500 shows without a sign, and the "q" proves that the text came through the
    // formatter passed in.
    EXPECT_EQ(CImbMonRows::CellText(r, 3, qty, {}), "1500q");
    CMdxInfo odd;
    // Four digits are no full HHMMSS time, so the time cell stays empty instead of showing part of
    // one.
    odd.Note = "0930";
    EXPECT_EQ(CImbMonRows::CellText(odd, 0, qty, {}), "");
    // No clearing or reference price from the market: empty cells, not "0.00".
    const auto price = [](double v) { return std::to_string(v); };
    EXPECT_EQ(CImbMonRows::CellText(odd, 5, qty, price), "");
    EXPECT_EQ(CImbMonRows::CellText(odd, 6, qty, price), "");
}

} // namespace
