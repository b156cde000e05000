// The order panes' grid columns: a layout keeps each known type once in its order, a width of 0
// hides its column, and the sorted column follows its type through a rebuild or goes with it.
#include "FrontEnd/Zari/aoe/ui/AoeGridColumns.h"

#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

CAoeGridColumns::Heading Titles()
{
    return [](int type) { return std::pair{QString::number(type), Qt::Alignment(Qt::AlignLeft)}; };
}

std::vector<int> Types(const CAoeGridColumns::Layout& layout)
{
    std::vector<int> out;
    for (const auto& [type, width] : layout)
        out.push_back(type);
    return out;
}

} // namespace

TEST(AoeGridColumns, ALayoutKeepsEachKnownTypeOnceAndHidesWidthZero)
{
    QTableWidget grid;
    bool filling = false;
    CAoeGridColumns columns;
    columns.Apply(grid, filling, {{3, 40}, {1, 0}, {3, 60}, {99, 10}, {-1, 5}, {2, 30}}, 10, Titles());
    EXPECT_FALSE(filling);
    ASSERT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(Types(columns.Read(grid)), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(grid.horizontalHeaderItem(2)->text(), "2");
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_EQ(columns.Read(grid)[1].second, 0);
    EXPECT_GT(columns.Read(grid)[0].second, 0);
    EXPECT_EQ(columns.GridColumnOf(2), 2);
    EXPECT_EQ(columns.GridColumnOf(99), -1);
    EXPECT_EQ(columns.TypeOf(3), -1);
}

TEST(AoeGridColumns, TheSortFollowsItsTypeThroughARebuildAndGoesWithIt)
{
    QTableWidget grid;
    bool filling = false;
    CAoeGridColumns columns;
    columns.Apply(grid, filling, {{3, 40}, {2, 30}}, 10, Titles());
    EXPECT_FALSE(columns.SortOn(5));
    EXPECT_FALSE(columns.Sorted());
    ASSERT_TRUE(columns.SortOn(1));
    EXPECT_TRUE(columns.Ascending());
    ASSERT_TRUE(columns.SortOn(1));   // the same heading again turns the order round
    EXPECT_FALSE(columns.Ascending());

    columns.Apply(grid, filling, {{2, 30}, {3, 40}}, 10, Titles());
    EXPECT_EQ(columns.SortType(), 2);
    ASSERT_TRUE(columns.SortOn(0));   // still the sorted column: it turns again
    EXPECT_TRUE(columns.Ascending());

    columns.Apply(grid, filling, {{3, 40}}, 10, Titles());
    EXPECT_FALSE(columns.Sorted());
}
