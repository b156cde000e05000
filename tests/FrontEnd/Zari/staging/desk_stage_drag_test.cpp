// The drag of staged desk orders: the orders a line can carry and their ids, and the part naming
// the window the drag came from.
#include "FrontEnd/Zari/staging/DeskStageDrag.h"
#include "tests/FrontEnd/Zari/staging/DeskLines.h"
#include "FrontEnd/Zari/cache/DeskStageOrder.h"
#include "utility/enums/MsgTags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace tvl::aoe;

namespace {

using tvltest::DeskLine;

} // namespace

TEST(DeskStageDrag, NamesItsWindowAndOnlyTheOrdersItCarries)
{
    CDeskStageOrder a, b, bad;
    ASSERT_TRUE(a.Decode(DeskLine("IBM", 100, 5)));
    ASSERT_TRUE(b.Decode(DeskLine("MSFT", 200, 1)));
    a.StageId = 4;
    b.StageId = 9;
    bad.StageId = 11;
    bad.Sym = "A\nB"; // a symbol the line cannot carry
    std::vector<int> ids;
    const std::string text = DeskStageDragText({&a, &bad, &b}, ids);
    EXPECT_EQ(ids, (std::vector<int>{4, 9}));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    std::uint32_t window = 0;
    std::vector<int> back;
    ASSERT_TRUE(ParseDeskStageDragMark(DeskStageDragMark(77, ids), window, back));
    EXPECT_EQ(window, 77u);
    EXPECT_EQ(back, ids);
    EXPECT_FALSE(ParseDeskStageDragMark("", window, back));
    EXPECT_FALSE(ParseDeskStageDragMark("0 4 9", window, back));
}
