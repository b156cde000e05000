// Tests of the trade summary row: the average price of several fills and of none.
#include "FrontEnd/Zari/records/TsSummaryRow.h"

#include <gtest/gtest.h>

TEST(TsSummaryRow, AverageOfFillsAndOfNone)
{
    CTsSummaryRow row;
    row.AddFill(0, 12.0);
    EXPECT_EQ(row.AvgPrice, 0.0) << "no quantity divides by nothing";
    row.AddFill(100, 10.0);
    row.AddFill(300, 11.0);
    EXPECT_EQ(row.Qty, 400);
    EXPECT_DOUBLE_EQ(row.Amount, 4300.0);
    EXPECT_DOUBLE_EQ(row.AvgPrice, 10.75);
}
