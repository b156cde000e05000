// The custom FIX tag text of an algorithm order and its split into Fix1 and Fix2.
#include "FrontEnd/Zari/algo/AlgoFixParams.h"

#include <gtest/gtest.h>

namespace {

TEST(AlgoFixParams, WritesSetFieldsInTagOrderWithTheirDecimals)
{
    CAlgoFixParams p;
    EXPECT_EQ(p.EncodeText(), "");
    p.Tag9117 = 3;
    p.Tag6019 = 7;
    p.Tag6035 = 1234.7;
    p.Tag6040 = 0.125;  // the nudge keeps it from rounding down to 0.12
    p.Tag9146 = 0.5;
    p.Tag6033 = "$";
    p.Tag9145 = "Y";
    EXPECT_EQ(p.EncodeText(), "6019=7|9117=3|6035=1235|6040=0.13|9146=0.5000|6033=$|9145=Y|");

    CAlgoFixParams zero;
    zero.HasTag6028 = true;
    EXPECT_EQ(zero.EncodeText(), "6028=0.00|");
    zero.Tag6022 = "A|6019=9";  // a separator inside a value is never written
    EXPECT_EQ(zero.EncodeText(), "6028=0.00|");
}

TEST(AlgoFixParams, SplitsAt250Characters)
{
    CAlgoFixParams p;
    p.Tag6033 = std::string(240, 'a');
    std::string fix1, fix2 = "untouched";
    p.Encode(fix1, fix2);
    EXPECT_EQ(fix1.size(), 246u);
    EXPECT_EQ(fix2, "untouched");

    p.Tag6022 = std::string(100, 'b');
    p.Encode(fix1, fix2);
    EXPECT_EQ(fix1.size(), 250u);
    EXPECT_EQ(fix1 + fix2, p.EncodeText());
    EXPECT_EQ(fix2.size(), p.EncodeText().size() - 250);
}

} // namespace
