// The one UTF-8/UTF-16 codec of the text files: round trips, pairs and what broken input becomes.
#include "platform/core/Utf16.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf16, RoundTripsAndBrokenInput)
{
    const struct {
        std::string utf8;
        std::string utf16;
    } cases[] = {
        {"A", std::string("A\0", 2)},
        {"\xC3\xA9", std::string("\xE9\0", 2)},
        {"\xE2\x82\xAC", "\xAC\x20"},
        {"\xF0\x9F\x98\x80", std::string("\x3D\xD8\x00\xDE", 4)},  // a pair for U+1F600
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tvl::Utf8ToUtf16Le(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(tvl::Utf16LeToUtf8(c.utf16), c.utf8) << c.utf8;
    }
    const std::string replacement = "\xEF\xBF\xBD";
    // A lone continuation byte and each byte of a cut sequence become U+FFFD; an encoded surrogate
    // becomes one.
    EXPECT_EQ(tvl::Utf16LeToUtf8(tvl::Utf8ToUtf16Le("\x80")), replacement);
    EXPECT_EQ(tvl::Utf16LeToUtf8(tvl::Utf8ToUtf16Le("a\xE2\x82")), "a" + replacement + replacement);
    EXPECT_EQ(tvl::Utf16LeToUtf8(tvl::Utf8ToUtf16Le("\xED\xA0\x80")), replacement);
    // A lone high surrogate and a dangling odd byte.
    EXPECT_EQ(tvl::Utf16LeToUtf8(std::string("\x3D\xD8" "A\0", 4)), replacement + "A");
    EXPECT_EQ(tvl::Utf16LeToUtf8(std::string("A\0B", 3)), "A" + replacement);
    EXPECT_EQ(tvl::Utf16ToUtf8(std::string("\0A", 2), true), "A");
}

} // namespace
