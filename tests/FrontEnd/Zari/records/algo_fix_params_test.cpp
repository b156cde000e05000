// The custom FIX tag text of an algorithm order and its split into Fix1 and Fix2.
#include "FrontEnd/Zari/records/AlgoFixParams.h"

#include <gtest/gtest.h>

#include <clocale>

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
    EXPECT_EQ(fix2, "") << "a text that fits Fix1 leaves no stale tail in Fix2";

    p.Tag6022 = std::string(100, 'b');
    p.Encode(fix1, fix2);
    EXPECT_EQ(fix1.size(), 250u);
    EXPECT_EQ(fix1 + fix2, p.EncodeText());
    EXPECT_EQ(fix2.size(), p.EncodeText().size() - 250);
}

TEST(AlgoFixParams, ReadsFix1AndFix2BackOverEarlierValues)
{
    CAlgoFixParams p;
    p.Tag6019 = 5;
    p.Tag9313 = -2;
    p.Tag6040 = 0.05;
    p.Tag6035 = 12.5;
    p.HasTag6028 = true;
    p.Tag6028 = 1.25;
    p.Tag9146 = 0.125;
    p.Tag6021 = "Today";
    // 251 characters in all: one of them in Fix2
    const std::size_t used = p.EncodeText().size();
    p.Tag6033 = std::string(251 - used - 6, 'x');
    std::string fix1, fix2;
    p.Encode(fix1, fix2);
    ASSERT_EQ(fix1.size(), 250u);
    ASSERT_EQ(fix2.size(), 1u);

    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // a comma locale where one is installed
    CAlgoFixParams back;
    back.Tag6022 = "kept";
    back.Tag9144 = 4;
    EXPECT_TRUE(back.Decode(fix1 + fix2));
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(back.Tag6019, 5);
    EXPECT_EQ(back.Tag9313, -2);
    EXPECT_DOUBLE_EQ(back.Tag6040, 0.05);
    EXPECT_DOUBLE_EQ(back.Tag6035, 13) << "written without decimals";
    EXPECT_DOUBLE_EQ(back.Tag6028, 1.25);
    EXPECT_DOUBLE_EQ(back.Tag9146, 0.125);
    EXPECT_EQ(back.Tag6021, "Today");
    EXPECT_EQ(back.Tag6033, p.Tag6033);
    EXPECT_EQ(back.Tag6022, "kept") << "a tag the text does not carry keeps its value";
    EXPECT_EQ(back.Tag9144, 4);
    EXPECT_FALSE(back.HasTag6028) << "reading never sets the mark";

    // a malformed pair ends the reading; what came before stays
    CAlgoFixParams cut;
    cut.Decode("6019=9|x=1|9310=3|");
    EXPECT_EQ(cut.Tag6019, 9);
    EXPECT_EQ(cut.Tag9310, 0);
}

} // namespace
