// Series lists: expiries as full dates earliest first, strike texts, the root suffix, and the
// choice of a series by date, strike text and put or call.
#include "FrontEnd/Zari/optoe/core/OptionsOeSeries.h"

#include <gtest/gtest.h>

using namespace tvl::optoe;

namespace {

// Underlying is passed apart from the symbol, while the root comes from the symbol through
// OptionRootOf. That lets "IBMX 270115C00045000" be filed under IBM with the root IBMX, which is
// what the suffix tests need.
SeriesEntry Series(const std::string& sym, const std::string& underlying, int expiry, double strike, bool call)
{
    SeriesEntry e;
    e.Sym = sym;
    e.Underlying = underlying;
    e.Expiry = expiry;
    e.Strike = strike;
    e.Call = call;
    e.OptionRoot = OptionRootOf(sym);
    return e;
}

} // namespace

TEST(OptionsOeSeries, ExpiriesAreDistinctDatesEarliestFirst)
{
    COptionsOeSeriesList list;
    // The later date goes in first, so the order of adding cannot pass for sorting.
    list.Add(Series("IBM 270219C00050000", "IBM", 20270219, 50, true));
    list.Add(Series("IBM 270115C00050000", "IBM", 20270115, 50, true));
    // A put on the date of the first call: three series, but only two dates may be listed.
    list.Add(Series("IBM 270219P00050000", "IBM", 20270219, 50, false));
    const auto expiries = list.Expiries();
    ASSERT_EQ(expiries.size(), 2u);
    EXPECT_EQ(expiries[0].Text, "Jan 15, 27");
    EXPECT_EQ(expiries[1].Date, 20270219);
}

TEST(OptionsOeSeries, DatesPast2037KeepTheirYearAndTwoDatesOfOneTextStayApart)
{
    EXPECT_EQ(ParseExpiryDate("20410318"), 20410318);
    EXPECT_EQ(ParseExpiryDate("2041xx99"), 20410101);  // month and day outside their ranges
    COptionsOeSeriesList list;
    list.Add(Series("A 270115C00010000", "A", 20270115, 10, true));
    // With two-digit years 2027 and 2127 would both read "Jan 15, 27", so both texts get the full
    // year. The trailing X keeps the symbols apart, so that Select's result shows which date was
    // used.
    list.Add(Series("A 270115C00010000X", "A", 21270115, 10, true));
    const auto expiries = list.Expiries();
    ASSERT_EQ(expiries.size(), 2u);
    EXPECT_EQ(expiries[0].Text, "Jan 15, 2027");
    EXPECT_EQ(expiries[1].Text, "Jan 15, 2127");
    // Chosen by its date, each names its own series.
    EXPECT_EQ(list.Select(21270115, "10.00", true, "A")->Sym, "A 270115C00010000X");
    EXPECT_EQ(list.Select(20270115, "10.00", true, "A")->Sym, "A 270115C00010000");
}

TEST(OptionsOeSeries, StrikesListLowestFirstWithTwoToSixDecimalsAndTheRootWhenItDiffers)
{
    struct Case {
        double strike;
        const char* text;
    };
    // Two decimals are the minimum (45 is padded to "45.00"), and further ones appear only when
    // the strike has them, up to the six of 0.000125.
    for (const Case& c : {Case{45, "45.00"}, Case{47.5, "47.50"}, Case{12.125, "12.125"}, Case{0.000125, "0.000125"}})
        EXPECT_EQ(FormatStrike(c.strike), c.text);
    COptionsOeSeriesList list;
    list.Add(Series("IBM 270115C00050000", "IBM", 20270115, 50, true));
    list.Add(Series("IBM 270115C00045000", "IBM", 20270115, 45, true));
    list.Add(Series("IBM 270115P00045000", "IBM", 20270115, 45, false));
    list.Add(Series("IBM 270115C00047500", "IBM", 20270115, 47.5, true));
    list.Add(Series("IBMX 270115C00045000", "IBM", 20270115, 45, true));  // an adjusted root
    // Five series give four texts: the IBM call and put at 45 share one, while IBMX at the same
    // strike keeps its own, after the plain text.
    EXPECT_EQ(list.Strikes(20270115), (std::vector<std::string>{"45.00", "45.00 (IBMX)", "47.50", "50.00"}));
    EXPECT_EQ(list.Select(20270115, "45.00 (IBMX)", true, "IBM")->Sym, "IBMX 270115C00045000");
    // A text without a suffix means the underlying's own root, although the IBMX call matches in
    // date, strike and side too.
    EXPECT_EQ(list.Select(20270115, "45.00", true, "IBM")->Sym, "IBM 270115C00045000");
    EXPECT_EQ(list.Select(20270115, "45.00", false, "IBM")->Sym, "IBM 270115P00045000");
    // No series at 46 gives null, so a caller has to test the result before using it.
    EXPECT_EQ(list.Select(20270115, "46.00", true, "IBM"), nullptr);
    // A remembered text whose root is the underlying itself is looked for without the suffix.
    EXPECT_EQ(StrikeTextForUnderlying("45.00 (IBM)", "IBM"), "45.00");
    EXPECT_EQ(StrikeTextForUnderlying("45.00 (IBMX)", "IBM"), "45.00 (IBMX)");
}

TEST(OptionsOeSeries, OptionRootsOfTheSymbolForms)
{
    EXPECT_EQ(OptionRootOf("IBM 270115C00050000"), "IBM");
    EXPECT_EQ(OptionRootOf("PETRA12.BR"), "PETRA12");
    EXPECT_EQ(OptionRootOf("IBMAJ.O"), "IB");
}

TEST(OptionsOeSeries, TheExpiryMonthTextNamesMonthAndYearAndLeavesOtherTextsAlone)
{
    EXPECT_EQ(FormatExpiryMonth("20270115"), "Jan-27");
    EXPECT_EQ(FormatExpiryMonth("20411231"), "Dec-41");
    // Returned unchanged: "202701" has no day, "20271315" has month 13, and "2027-1-5" is eight
    // characters long but not all digits.
    for (const char* other : {"", "202701", "20271315", "2027-1-5"})
        EXPECT_EQ(FormatExpiryMonth(other), other);
}
