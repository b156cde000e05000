// Comma lists and colour texts of settings values: which pieces a list keeps, the join, and the
// colour text with either separator.
#include "platform/core/ValueText.h"

#include <gtest/gtest.h>

#include <list>

using Strings = std::vector<std::string>;

TEST(ValueText, CommaListsDropEmptyPiecesAndListsDropRepeats)
{
    struct Case {
        const char* text;
        Strings list;
        Strings tokens;
    };
    const Case cases[] = {
        {"", {}, {}},
        {",,", {}, {}},
        {"A", {"A"}, {"A"}},
        {"A,,B,", {"A", "B"}, {"A", "B"}},
        {"B,A,B,A", {"B", "A"}, {"B", "A", "B", "A"}},
        {" A,A", {" A", "A"}, {" A", "A"}}, // blanks belong to the piece
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tvl::CommaTextToList(c.text), c.list) << c.text;
        EXPECT_EQ(tvl::CommaTextToTokens(c.text), c.tokens) << c.text;
    }
}

TEST(ValueText, JoinSkipsEmptyTextsForAnyContainer)
{
    EXPECT_EQ(tvl::ListToCommaText(Strings{}), "");
    EXPECT_EQ(tvl::ListToCommaText(Strings{"", "A", "", "B", ""}), "A,B");
    EXPECT_EQ(tvl::ListToCommaText(std::list<std::string>{"X", "X"}), "X,X");
}

TEST(ValueText, ColoursPackLowBitsAndWriteRedFirst)
{
    static_assert(tvl::Rgb(1, 2, 3) == 0x00030201u);
    EXPECT_EQ(tvl::Rgb(300, -1, 0), 0x0000FF2Cu);
    EXPECT_EQ(tvl::ColorToString(0x00030201u), "1 2 3");
    EXPECT_EQ(tvl::ColorToString(0xFFFFFFFFu, ','), "255,255,255");
    EXPECT_EQ(tvl::ColorToString(0), "0 0 0");
}
