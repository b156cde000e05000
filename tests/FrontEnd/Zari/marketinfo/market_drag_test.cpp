// The market windows' copy lines and drag payloads: hidden columns, line joins, the coded symbol
// lists of each window's drag and the symbol a drop names.
#include "FrontEnd/Zari/marketinfo/core/MarketDrag.h"

#include <gtest/gtest.h>

namespace {

using namespace tvl::marketinfo;

TEST(MarketCopyLines, ShownPositionsTabbedAndLinesJoined)
{
    const std::vector<std::vector<std::string>> rows = {{"09:30:00", "IBM", "N"}, {"09:31:00", "MSFT", "Q"}};
    EXPECT_EQ(BuildCopyLines(rows, {true, true, true}), "09:30:00\tIBM\tN\r\n09:31:00\tMSFT\tQ");
    EXPECT_EQ(BuildCopyLines(rows, {false, true, false}), "\tIBM\r\n\tMSFT") << "a hidden first position leaves a tab";
    EXPECT_EQ(BuildCopyLines({}, {true}), "");
}

TEST(MarketDragText, EachWindowCodesItsLists)
{
    EXPECT_EQ(MdxDragText({"IBM", "", "MSFT"}), "1=IBM~1=MSFT~");
    EXPECT_EQ(ImbMonDragText({"IBM", "MSFT"}), "1=IBM~2=IBM~1=MSFT~2=MSFT~");
    EXPECT_EQ(ImbMonDragText({""}), "") << "nothing to drag";
}

TEST(MarketDrop, TheSecondListNamesTheSymbolFirst)
{
    struct Case {
        const char* payload;
        const char* symbol;
    } const cases[] = {
        {"1=IBM~2=IBM.N~", "IBM.N"},
        {"1=IBM~", "IBM"},
        {"1=IBM~2=~", "IBM"},
        {"", ""},
        {"garbage", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeDrop(c.payload).Symbol, c.symbol) << c.payload;
    const DroppedSymbol d = DecodeDrop(ImbMonDragText({"AAPL", "IBM"}));
    EXPECT_EQ(d.First, "AAPL");
    EXPECT_EQ(d.Second, "AAPL");
}

} // namespace
