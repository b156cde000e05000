// The text form's field syntax, whole-frame header decoding and the Object search in raw texts.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "msg/base/BaseMsg.h"
#include "msg/base/FieldReader.h"

namespace {

struct ParseCase {
    const char* text;
    int result;
    int tag;
    const char* value;
};

TEST(FieldParse, FieldShapes) {
    const ParseCase cases[] = {
        {"", 0, 0, ""},          {"5=abc~", 6, 5, "abc"}, {"5=a=b~", 6, 5, "a=b"},
        {"5=~", -1, 0, ""},      {"=5~", -1, 0, ""},      {"a=5~", -1, 0, ""},
        {"1234567=5~", -1, 0, ""}, {"5=abc", -1, 0, ""},  {"123456=5~", 9, 123456, "5"},
        {"12", -1, 0, ""},       {"7=x~8=y~", 4, 7, "x"},
    };
    for (const auto& c : cases) {
        MsgTags tag;
        std::string value;
        EXPECT_EQ(CBaseMsg::TvlFieldParse(c.text, tag, value, 1024), c.result) << c.text;
        EXPECT_EQ(static_cast<int>(tag), c.tag) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(FieldParse, ValueLengthLimitAndEmbeddedNul) {
    std::string ok = "9=" + std::string(1024, 'v') + "~";
    std::string tooLong = "9=" + std::string(1025, 'v') + "~";
    MsgTags tag;
    std::string value;
    EXPECT_EQ(CBaseMsg::TvlFieldParse(ok.c_str(), tag, value, 1024), static_cast<int>(ok.size()));
    EXPECT_EQ(value.size(), 1024u);
    EXPECT_EQ(CBaseMsg::TvlFieldParse(tooLong.c_str(), tag, value, 1024), -1);
    EXPECT_EQ(CBaseMsg::TvlFieldParse(tooLong.c_str(), tag, value, 131072), static_cast<int>(tooLong.size()));

    int t = 0;
    std::string_view v;
    EXPECT_EQ(CBaseMsg::TvlFieldParse(std::string_view("5=a\0b~", 6), t, v, 1024), -1);
    // The view form stops at the end of its view even when the buffer goes on.
    EXPECT_EQ(CBaseMsg::TvlFieldParse(std::string_view("5=abc~", 5), t, v, 1024), -1);
}

TEST(FieldParse, WholeFrameHeader) {
    CBaseMsg m;
    EXPECT_TRUE(m.TvlDecode("1=000000~2=0001~"));
    EXPECT_EQ(m.MsgLen, 16);
    EXPECT_EQ(m.MsgType, 1);
    EXPECT_EQ(m.BodyOffset, 16);
    for (const char* bad : {"1=1000000~2=0001~", "2=0001~", "1=000000~", "", "1=000000~2=0001~x"})
        EXPECT_FALSE(CBaseMsg().TvlDecode(bad)) << bad;
    EXPECT_FALSE(m.TvlDecode(nullptr));
}

TEST(FieldParse, ObjectInRawText) {
    std::string out;
    EXPECT_TRUE(CBaseMsg::TvlDecodeObject("1=000011~2=0006~3=XYZ~12=1~", out, 0));
    EXPECT_EQ(out, "XYZ");
    EXPECT_FALSE(CBaseMsg::TvlDecodeObject("1=000011~2=0006~3=XYZ~12=1~", out, 16));
    EXPECT_EQ(out, "");
    EXPECT_TRUE(CBaseMsg::TvlDecodeObject("1=000011~2=0006~3=XYZ", out, 0));
    EXPECT_EQ(out, "XYZ");
    EXPECT_FALSE(CBaseMsg::TvlDecodeObject(std::string_view(), out, 0));
}

// A whole message's walk reads its text, which ends at a std::string's NUL, without testing for the
// end: every field shape must come out as the reading that tests for it gives it, at any distance
// from the end and with any bytes after it.
TEST(FieldParse, TerminatedReadingMatchesTheTestedOne) {
    const char* shapes[] = {  // '|' stands for a NUL
        "5=abc~",          "5=a=b~",           "5=~",              "=5~",
        "a=5~",            "1234567=5~",       "123456=5~",        "000012=x~",
        "12",              "12=",              "12=abc",           "7=x~8=y~",
        "11=CL0000123456~", "11=CL00001234567~", "9=0123456789abcdefghij~", "3=a|b~",
        "|=1~",           "4|=1~",            "44=101.25~",       "15=~~",
        "99=aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa~",          "2~=3~",
    };
    const std::string fillers[] = {"", "~", "8=y~", "0123456789abcdefghijklmnopqrstu", "=~=~=~=~=~=~=~=~=~"};
    auto check = [](const std::string& text, int maxLen) {
        for (std::size_t at = 0; at <= text.size(); ++at) {
            const char* p = text.data() + at;
            const char* end = text.data() + text.size();
            int tagA = -9, tagB = -9;
            std::string_view a, b;
            const int ra = tvl::msg::ParseFieldAt<false>(p, end, tagA, a, maxLen);
            const int rb = tvl::msg::ParseFieldAt<true>(p, end, tagB, b, maxLen);
            ASSERT_EQ(ra, rb) << "at " << at << " of " << text;
            ASSERT_EQ(tagA, tagB) << "at " << at << " of " << text;
            ASSERT_EQ(a.data() == nullptr ? 0 : a.data() - text.data(), b.data() == nullptr ? 0 : b.data() - text.data());
            ASSERT_EQ(a, b) << "at " << at << " of " << text;
        }
    };
    for (const char* shape : shapes) {
        std::string s(shape);
        for (auto& c : s)
            if (c == '|')  // a NUL inside the text
                c = '\0';
        for (const auto& before : fillers)
            for (const auto& after : fillers)
                for (int maxLen : {-1, 3, 12, 1024})
                    check(before + s + after, maxLen);
    }
    // Random texts of the bytes that matter.
    std::mt19937 rng(7);
    const char alphabet[] = {'0', '1', '9', '=', '~', '\0', 'a', '.', '/', ':'};
    for (int i = 0; i < 4000; ++i) {
        std::string text(static_cast<std::size_t>(rng() % 48), ' ');
        for (auto& c : text)
            c = alphabet[rng() % sizeof(alphabet)];
        check(text, i % 3 == 0 ? 5 : 1024);
    }
}

} // namespace
