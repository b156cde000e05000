// The market status window's filters and line order without a window: categories by their first
// bit, markets, time limits on both time forms, the symbol set, and a strict order with ties.
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/marketinfo/core/MdxFilter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace tvl::marketinfo;

// Runs the filter and the line order on hand-made values. The same MdxFilter is judged through
// three entry points: IsAlertFiltered for live alerts, IsInfoFiltered for cached records and
// IsRowFiltered for lines already listed; true means dropped in each. An AlertCase changes a
// filter and an alert that would otherwise pass, so its result comes from that change alone.
// CompareMdxRows is then checked as a sort order.
struct AlertCase {
    const char* what;
    std::function<void(MdxFilter&, AlertFacts&)> set;
    bool dropped;
};

TEST(MdxFilterRules, LiveAlertsByCategoryMarketTimeAndSymbol)
{
    const AlertCase cases[] = {
        {"a halt on NYSE", [](MdxFilter&, AlertFacts& a) { a.Category[0] = 1 << 2; }, false},
        {"the first category decides: intraday off", [](MdxFilter&, AlertFacts& a) {
             // Bits are set in both words; the one in word 0 is met first, and its switch is off
             // by default, so the alert is dropped whatever the second says.
             a.Category[0] = 1, a.Category[1] = 0x40;
         }, true},
        {"security information is off by default", [](MdxFilter&, AlertFacts& a) { a.Category[1] = 0x20; }, true},
        {"no category passes", [](MdxFilter&, AlertFacts&) {}, false},
        {"Bovespa is off by default", [](MdxFilter&, AlertFacts& a) { a.Bovespa = true, a.MarketCode = "BR"; }, true},
        {"Nasdaq before the market code", [](MdxFilter& f, AlertFacts& a) {
             // Market code N passes by default, so the drop shows that the Nasdaq flag is looked
             // at before the code.
             f.Nasdaq = false, a.Nasdaq = true, a.MarketCode = "N";
         }, true},
        {"AMEX off", [](MdxFilter& f, AlertFacts& a) { f.AMEX = false, a.MarketCode = "A"; }, true},
        {"before the start limit", [](MdxFilter& f, AlertFacts& a) { f.StartOn = true, f.StartTime = "093000", a.Time = "092959"; }, true},
        {"at the start limit", [](MdxFilter& f, AlertFacts& a) { f.StartOn = true, f.StartTime = "093000", a.Time = "093000"; }, false},
        {"a date-time is placed by its time of day", [](MdxFilter& f, AlertFacts& a) {
             // The last six digits, 100000, are what is held against the limit, not the date in
             // front.
             f.StartOn = true, f.StartTime = "093000", a.Time = "20261228100000";
         }, false},
        {"a date-time after the end limit", [](MdxFilter& f, AlertFacts& a) {
             f.EndOn = true, f.EndTime = "093000", a.Time = "20261228100000";
         }, true},
        {"end limit off: nothing late is dropped", [](MdxFilter& f, AlertFacts& a) { f.StartOn = true, a.Time = "235959"; }, false},
        {"a symbol outside the set", [](MdxFilter& f, AlertFacts& a) { f.Symbols = {"IBM"}, a.Symbol = "IBM.PR"; }, true},
        {"a symbol of the set", [](MdxFilter& f, AlertFacts& a) { f.Symbols = {"IBM"}, a.Symbol = "IBM"; }, false},
    };
    for (const AlertCase& c : cases) {
        // A new filter and alert for each case, so no setting leaks into the next.
        MdxFilter f;
        AlertFacts a;
        a.MarketCode = "N";
        a.Time = "100000";
        a.Symbol = "IBM";
        // Runs after the defaults above, so a case can override any of them.
        c.set(f, a);
        EXPECT_EQ(IsAlertFiltered(f, a), c.dropped) << c.what;
    }
}

TEST(MdxFilterRules, CachedRecordsAndLines)
{
    MdxFilter f;
    CMdxInfo info;
    info.Source = "N";
    info.Symbol = "IBM";
    info.Note = "100000";
    info.FirstState = 1;
    // An empty symbol set works differently here: a live alert passes it, a cached record does
    // not.
    EXPECT_TRUE(IsInfoFiltered(f, info)) << "no symbol set: a rebuild lists nothing from the cache";
    f.Symbols = {"IBM"};
    EXPECT_FALSE(IsInfoFiltered(f, info));
    f.MarketImbalance = false;
    EXPECT_TRUE(IsInfoFiltered(f, info));
    // Switched back on so that the next drop is due to the market alone.
    f.MarketImbalance = true;
    info.Source = "TO";
    EXPECT_TRUE(IsInfoFiltered(f, info)) << "TMX is off by default";

    CMdxRow row;
    row.MarketCode = "N";
    row.Item.Symbol = "IBM";
    // The colons must be left out of the comparison: as plain text "09:29:59" sorts after
    // "093000", since a colon ranks above the digit 3, and the line would wrongly pass the start
    // limit.
    row.Item.Time = "09:29:59";
    row.Item.Category[0] = 0x40; // a designation
    EXPECT_FALSE(IsRowFiltered(f, row));
    f.StartOn = true;
    f.StartTime = "093000";
    EXPECT_TRUE(IsRowFiltered(f, row)) << "the display time against the limit";
    // The limit would still drop this line, so it is turned off before the category switch is
    // tried.
    f.StartOn = false;
    f.TrdDes = false;
    EXPECT_TRUE(IsRowFiltered(f, row));
}

TEST(MdxFilterRules, LinesSortStrictlyWithTies)
{
    auto line = [](const char* time, const char* market, int number, int buy) {
        CMdxRow r;
        r.Item.Time = time;
        r.MarketCode = market;
        r.Item.ItemNumber = number;
        r.Item.BuyQty = buy;
        return r;
    };
    // a and b are equal in all the fields set; c shares only their time, so it has to be told
    // apart by market, number or quantity.
    const CMdxRow a = line("09:30:00", "N", 5, 100), b = line("09:30:00", "N", 5, 100), c = line("09:30:00", "Q", 1, 50);
    for (int column = 0; column <= 10; ++column) {
        EXPECT_EQ(CompareMdxRows(a, b, column), 0) << "equal lines are not before each other, column " << column;
        // Swapping the lines must swap the sign, or the order would depend on which line came
        // first.
        EXPECT_EQ(CompareMdxRows(a, c, column), -CompareMdxRows(c, a, column)) << column;
    }
    EXPECT_LT(CompareMdxRows(a, c, 0), 0) << "same time: by market code";
    EXPECT_GT(CompareMdxRows(a, c, 5), 0) << "the shown quantity";
    std::vector<CMdxRow> lines = {c, a, line("09:29:00", "N", 9, 0), b};
    // Descending order: "greater than 0" is false for equal lines both ways, as std::sort needs. A
    // test with >= would break that for a and b.
    std::sort(lines.begin(), lines.end(), [](const CMdxRow& x, const CMdxRow& y) { return CompareMdxRows(x, y, 0) > 0; });
    // Among the 09:30:00 lines Q ranks above N, so it leads when descending, and the 09:29:00 line
    // ends up last.
    EXPECT_EQ(lines.front().MarketCode, "Q");
    EXPECT_EQ(lines.back().Item.Time, "09:29:00");
}

} // namespace
