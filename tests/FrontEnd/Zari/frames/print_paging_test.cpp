// How a list is laid out on printed pages: lines per page, page count, the rows of a page and the
// column scale, with the floors of a small page, a zero line height and a zero text width.
#include <gtest/gtest.h>

#include <vector>

#include "FrontEnd/Zari/frames/PrintPaging.h"

namespace {

using namespace tvl::monitor;

TEST(PrintPaging, PagesRowsAndFloors) {
    // 1100 / 20 - 11 = 44 lines a page.
    PrintPlan p = PlanPrint(1100, 20, 44, 300, 100);
    EXPECT_EQ(p.linesPerPage, 44);
    EXPECT_EQ(p.pages, 1);
    EXPECT_EQ(p.scale, 3);
    p = PlanPrint(1100, 20, 45, 300, 100);
    EXPECT_EQ(p.pages, 2);
    EXPECT_EQ(PageRows(p, 2, 45, nullptr), (std::vector<int>{44}));
    const std::vector<int> selected{3, 9, 11};
    p.linesPerPage = 2;
    EXPECT_EQ(PageRows(p, 2, 45, &selected), (std::vector<int>{11}));
    // A page too small for the header, a line height of 0 and a text width of 0 still print.
    p = PlanPrint(100, 20, 3, 300, 0);
    EXPECT_EQ(p.linesPerPage, 1);
    EXPECT_EQ(p.pages, 3);
    EXPECT_EQ(p.scale, 1);
    EXPECT_EQ(PlanPrint(100, 0, 0, 0, 0).pages, 1);
}

// The page aligns by its own table: some columns the list right-aligns or centres print at the left.
TEST(PrintPaging, ColumnAlignmentOnPaper) {
    const struct { int id; char align; } cases[] = {
        {9, 'R'}, {200, 'R'}, {114, 'R'}, {28, 'C'}, {226, 'C'}, {96, 'C'},
        {1, 'L'}, {205, 'L'}, {219, 'L'}, {229, 'L'}, {238, 'L'}, {95, 'L'}, {103, 'L'}, {-1, 'L'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintColumnAlignment(c.id), c.align) << c.id;
}

} // namespace
