// Resource texts are filled by place, never through printf: places take the arguments in order,
// a missing argument leaves its place empty, and stray '%' sequences read nothing.
#include "platform/core/ResFormat.h"

#include <gtest/gtest.h>

TEST(ResFormat, FillsPlacesInOrderAndNeverReadsPastTheArguments) {
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {"%s\\nVersion %s%s", {"Zari", "10.12", ""}, "Zari\\nVersion 10.12"},
        {"There are %d open orders.", {"3"}, "There are 3 open orders."},
        {"100%% sure", {}, "100% sure"},
        {"%s and %s", {"one"}, "one and "},
        {"%-10.2lf|%5d", {"a", "b"}, "a|b"},
        {"%n%p%s", {}, ""},
        {"ends with %", {"x"}, "ends with "},
        {"no places", {"unused"}, "no places"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tvl::FormatResText(c.format, c.args), c.expected) << c.format;
}
