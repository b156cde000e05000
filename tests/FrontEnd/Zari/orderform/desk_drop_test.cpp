// The desk-order text dropped on an order-entry window: fields read in order, each bounded, up to
// the first bad one.
#include <gtest/gtest.h>

#include <string>

#include "FrontEnd/Zari/orderform/L2DeskDrop.h"

using namespace tvl::level2;

TEST(DeskDrop, ReadsFieldsBoundedAndStopsAtTheFirstBadOne) {
    const auto full = ParseDeskDrop("_TVL~B~IBM~10.05~300~ACC1~77~1~DAY~ARCA~");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->symbol, "IBM");
    EXPECT_EQ(full->qty, 300);
    EXPECT_EQ(full->recordId, 77);
    EXPECT_EQ(full->flag, 1);
    EXPECT_EQ(full->acct, "ACC1");

    // "ARCA" stands in the account's place here, so dest stays empty.
    const auto cut = ParseDeskDrop("_TVL~B~IBM~10.05~300~ARCA");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->qty, 300);
    EXPECT_EQ(cut->dest, "");
    EXPECT_EQ(cut->recordId, 0);

    // "77x" is not a whole number: the id stays 0, and the fields behind it, such as tif, are not
    // read.
    const auto bad = ParseDeskDrop("_TVL~B~IBM~10.05~300~ACC1~77x~1~DAY~ARCA~");
    EXPECT_EQ(bad->recordId, 0);
    EXPECT_EQ(bad->tif, "");

    // The overlong symbol is dropped, not cut short, but the side read before it is kept.
    const auto huge = ParseDeskDrop("_TVL~B~" + std::string(5000, 'X') + "~10~1~A~1~1~D~A~");
    EXPECT_EQ(huge->symbol, "");
    EXPECT_EQ(huge->side, "B");
    EXPECT_FALSE(ParseDeskDrop("IBM"));
    // The quantity does not fit an int and reads as 0, yet the drop itself still counts as
    // recognised.
    EXPECT_EQ(ParseDeskDrop("_TVL~B~IBM~1~99999999999~")->qty, 0);
}
