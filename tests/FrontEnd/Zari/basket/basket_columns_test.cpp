// The open-baskets grid's columns: settings with missing entries, header drags both ways, the
// cells' texts and their sort order by kind.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/basket/BasketTopColumns.h"

using namespace tvl::basket;

TEST(BasketColumns, SettingsAndMoves)
{
    // The given kinds fill the first places in their order. A place past them takes the kind equal
    // to its own index, so kind 3 stands here twice and kind 2 not at all. The empty width text
    // leaves every column 70 wide.
    const auto cols = ParseTopColumns("3 0 1", "");
    ASSERT_EQ(cols.size(), 12u);
    const int expected[12] = {3, 0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(cols[i].kind, expected[i]) << i;
        EXPECT_EQ(cols[i].width, 70);
    }
    EXPECT_EQ(FormatTopKinds(ParseTopColumns("", "")), "0 1 2 3 4 5 6 7 8 9 10 11");

    auto moved = ParseTopColumns("", "");
    // The target is a gap counted before the column is taken out. Moving right from 2 to gap 5
    // therefore lands at index 4, just in front of kind 5.
    MoveTopColumn(moved, 2, 5);
    EXPECT_EQ(moved[4].kind, 2);
    moved = ParseTopColumns("", "");
    // Moving left needs no such shift, so the column lands at the target index itself.
    MoveTopColumn(moved, 5, 2);
    EXPECT_EQ(moved[2].kind, 5);
    // Gap 12 is one past the last column; taking column 0 out first makes it index 11.
    MoveTopColumn(moved, 0, 12);
    EXPECT_EQ(moved[11].kind, 0) << "to the end";
}

TEST(BasketColumns, CellsAndOrder)
{
    CTemplate b;
    b.Name = "B1";
    b.LineCount = 3;
    b.ValueLast = 1234.5;
    b.QuoteMissing = true;
    EXPECT_EQ(TopCellText(b, 0), "B1");
    EXPECT_EQ(TopCellText(b, 1), "3");
    EXPECT_EQ(TopCellText(b, 6), "1234.50");
    EXPECT_TRUE(TopCellMarked(b, 7));
    EXPECT_FALSE(TopCellMarked(b, 5));
    EXPECT_EQ(CompareTopCells("B10", "B9", 0), -1) << "names by code order";
    EXPECT_EQ(CompareTopCells("10", "9", 1), 1) << "counts as numbers";
    EXPECT_EQ(CompareTopCells("2.50", "10.00", 6), -1);
    // Kinds run from 0 to 11, so 12 is no column and its texts compare as equal whatever they
    // hold.
    EXPECT_EQ(CompareTopCells("a", "b", 12), 0);
}
