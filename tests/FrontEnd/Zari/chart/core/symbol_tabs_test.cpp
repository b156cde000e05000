// The symbol tabs: exact matches, ordinal order when sorted, the end otherwise, and the list text.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/chart/core/SymbolTabs.h"

using namespace tvl::chart;

namespace {

TEST(SymbolTabs, OrderAndListText) {
    SymbolTabs sorted;
    for (const char* s : {"MSFT", "aapl", "IBM", "AAPL", "IBM"})
        sorted.Add(s, true);
    EXPECT_EQ(sorted.Tabs(), (std::vector<std::string>{"AAPL", "IBM", "MSFT", "aapl"}));  // ordinal: capitals first
    EXPECT_EQ(sorted.Add("IBM", true), 1);
    // A new tab's index is where it went, however often the list grew.
    SymbolTabs grown;
    const std::pair<const char*, int> adds[] = {{"MSFT", 0}, {"AAPL", 0}, {"IBM", 1}, {"XOM", 3}, {"GE", 1}};
    for (const auto& [symbol, index] : adds)
        EXPECT_EQ(grown.Add(symbol, true), index) << symbol;
    EXPECT_EQ(grown.Add("ZZ", false), 5);
    EXPECT_EQ(sorted.ToList(), "AAPL,IBM,MSFT,aapl,");

    SymbolTabs plain;
    plain.FromList("MSFT,IBM,,AAPL,", false);  // reading stops at the empty piece
    EXPECT_EQ(plain.Tabs(), (std::vector<std::string>{"MSFT", "IBM"}));
    plain.FromList("XOM,half", false);          // the text after the last comma is not a tab
    EXPECT_EQ(plain.Tabs(), (std::vector<std::string>{"MSFT", "IBM", "XOM"}));
    plain.Resort();
    EXPECT_EQ(plain.Tabs(), (std::vector<std::string>{"IBM", "MSFT", "XOM"}));
    plain.FromList(",IBM,", false);             // a list that starts with a comma adds nothing
    EXPECT_EQ(plain.Tabs().size(), 3u);
    EXPECT_TRUE(plain.Remove(0));
    EXPECT_FALSE(plain.Remove(5));

    SymbolTabs many;
    for (int i = 0; i < 1000; ++i)
        many.Add("SYM" + std::to_string(i), false);
    EXPECT_EQ(many.ToList().size(), 4000u);
    SymbolTabs back;
    back.FromList(many.ToList(), false);
    EXPECT_LT(back.Tabs().size(), many.Tabs().size());
    EXPECT_EQ(back.Tabs().back(), many.Tabs()[back.Tabs().size() - 1]);  // whole symbols only
}

}  // namespace
