// The stored tab order: parsing with the fields added later, the written form, field names and the
// dialog's moves and packing.
#include "FrontEnd/Zari/oesettings/core/TabOrder.h"

#include <gtest/gtest.h>

namespace {
using namespace taborder;

TEST(TabOrder, ParseAndFormat)
{
    struct Case {
        const char* text;
        int kind;
        const char* written;
    } cases[] = {
        {"", 0, ""},
        {"2_1,", 0, "2_1,"},
        {"2_1,3_0,", 0, "2_1,3_0,"},
        {"2_1", 0, ""},                       // no comma: nothing taken
        {",2_1,", 0, ""},                     // a comma first stops the read
        {"30_1,-4_1,", 0, "30_1,"},           // a negative field is kept but never written
        {"0_1,1_1,", kLevelOne, "0_1,1_1,"},  // short list: later fields go to entries 13 to 15
        {"0_1,", kLevelTwo, "0_1,"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(Parse(c.text, c.kind)).substr(0, std::string(c.written).size()), c.written) << c.text;

    const Pairs l1 = Parse("0_1,1_1,", kLevelOne);
    EXPECT_EQ(l1[2][0], -1); // an empty entry stays between the filled ones
    EXPECT_EQ((l1[13]), (std::array<int, 2>{19, 0}));
    EXPECT_EQ((l1[14]), (std::array<int, 2>{20, 0}));
    EXPECT_EQ((l1[15]), (std::array<int, 2>{24, 0}));
    EXPECT_EQ(Format(l1), "0_1,1_1,19_0,20_0,24_0,");
    const Pairs l2 = Parse("0_1,", kLevelTwo);
    EXPECT_EQ(Format(l2), "0_1,19_0,20_0,21_0,23_0,24_0,22_0,");
    // The store's default text already holds the later Level 1 fields in their places.
    EXPECT_EQ(Format(Parse(kLevelOneDefault, kLevelOne)),
              "0_1,1_1,2_1,3_1,4_1,5_1,19_1,20_1,7_1,8_1,9_1,10_1,6_1,11_1,12_1,24_0,");
}

TEST(TabOrder, PairsWithNegativesAreNotWritten)
{
    Pairs p = Empty();
    p[0] = {2, 1};
    p[1] = {-1, -1};
    p[2] = {5, -1};
    EXPECT_EQ(Format(p), "2_1,");
    EXPECT_EQ(Format(Empty()), "");
}

TEST(TabOrder, MoreThanThirtyItemsYieldThirty)
{
    std::string text;
    for (int i = 0; i < 35; ++i)
        text += std::to_string(i % 25) + "_1,";
    const Pairs p = Parse(text, 0);
    EXPECT_EQ(p[29][0], 29 % 25);
    CTabOrderModel m(p);
    EXPECT_EQ(m.Rows().size(), 30u);
}

TEST(TabOrder, DialogRowsMovesAndPacking)
{
    Pairs p = Parse("0_1,1_1,", kLevelOne); // rows 0, 1 and the appended 19, 20, 24 behind a gap
    p[3] = {40, 1};                           // a field no window knows
    CTabOrderModel m(p);
    ASSERT_EQ(m.Rows().size(), 6u);
    EXPECT_EQ(FieldNameId(m.Rows()[2].field), 2886);
    EXPECT_EQ(FieldNameId(19), 3562);
    EXPECT_FALSE(m.CanMoveUp(0));
    EXPECT_EQ(m.MoveUp(0), 0);
    EXPECT_FALSE(m.CanMoveDown(5));
    EXPECT_EQ(m.MoveDown(5), 5);
    EXPECT_EQ(m.MoveDown(0), 1);
    m.SetTabStop(1, false); // unticked fields keep their place
    const Pairs out = m.Result();
    EXPECT_EQ(Format(out), "1_1,0_0,40_1,19_0,20_0,24_0,");
    EXPECT_EQ(out[6][0], -1);
    EXPECT_EQ(CaptionId(kLevelOne), 4633);
    EXPECT_EQ(CaptionId(kLevelTwo), 4634);
    EXPECT_EQ(CaptionId(7), 0);
}

// A drag hands the model the list's new order; anything but a permutation of its rows is refused.
TEST(TabOrder, ReorderTakesOnlyAPermutation)
{
    CTabOrderModel m(Parse("0_1,1_1,2_0,", kLevelTwo));
    const std::size_t n = m.Rows().size();
    std::vector<int> moved;
    moved.push_back(2);
    for (int i = 0; i < static_cast<int>(n); ++i)
        if (i != 2)
            moved.push_back(i);
    const std::string before = Format(m.Result());
    for (const std::vector<int>& bad : {std::vector<int>{}, std::vector<int>(n, 0), std::vector<int>(n, static_cast<int>(n))})
        EXPECT_FALSE(m.Reorder(bad));
    EXPECT_EQ(Format(m.Result()), before);
    ASSERT_TRUE(m.Reorder(moved));
    EXPECT_EQ(Format(m.Result()).substr(0, 12), "2_0,0_1,1_1,");
}

} // namespace
