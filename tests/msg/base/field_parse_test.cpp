// The text form's field syntax, whole-frame header decoding and the Object search in raw texts.
#include <gtest/gtest.h>

#include "msg/base/BaseMsg.h"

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

} // namespace
