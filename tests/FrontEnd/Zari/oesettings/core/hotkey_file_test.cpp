// The hotkey file's text form: UTF-16LE with a byte-order mark and CR LF, comment and blank lines,
// lines of any length, and the files without a mark.
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace {

TEST(HotKeyFile, WritesUtf16WithMarkAndCrLf)
{
    const std::string bytes = hk::EncodeHotKeyText("1=A~\n6=\xC3\xA9\xF0\x9F\x98\x80~\n");
    const std::string expected("\xFF\xFE"
                               "1\0=\0A\0~\0\r\0\n\0"
                               "6\0=\0\xE9\0\x3D\xD8\x00\xDE~\0\r\0\n\0",
                               2 + 12 + 16);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(hk::DecodeHotKeyText(bytes), "1=A~\r\n6=\xC3\xA9\xF0\x9F\x98\x80~\r\n");
}

TEST(HotKeyFile, LinesSkipCommentsBlanksAndOverLongLines)
{
    const std::string tooLong = "21=" + std::string(1030, 'x') + "~";
    const std::string text = "24=1~5=1~\r\n* comment\r\n\r\n   24=1~5=2~\r\n" + tooLong + "\r\n" +
                             std::string(1023, 'y') + "\r\n24=1~5=3~";
    const std::vector<std::string> lines = hk::HotKeyLines(text);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "24=1~5=1~");
    EXPECT_EQ(lines[1], "24=1~5=2~"); // leading blanks of later lines are skipped
    EXPECT_EQ(lines[2].size(), 1023u); // at the limit: kept
    EXPECT_EQ(lines[3], "24=1~5=3~"); // no line end after the last line
}

TEST(HotKeyFile, ReadsFilesWithAndWithoutAMark)
{
    tvltest::TempWorkDir dir;
    std::vector<std::string> lines;
    EXPECT_FALSE(hk::ReadHotKeyLines(hk::kHotKeyFile, lines));
    ASSERT_TRUE(hk::WriteHotKeyText(hk::kHotKeyFile, "* h\n24=1~21=Caf\xC3\xA9~\n"));
    ASSERT_TRUE(hk::ReadHotKeyLines(hk::kHotKeyFile, lines));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "24=1~21=Caf\xC3\xA9~");

    dir.write("$TvlHotKey.tmp", "24=1~5=9~\n");
    ASSERT_TRUE(hk::ReadHotKeyLines(hk::kHotKeyTmpFile, lines));
    EXPECT_EQ(lines, std::vector<std::string>{"24=1~5=9~"});
    ASSERT_TRUE(hk::CopyHotKeyFile(hk::kHotKeyTmpFile, hk::kHotKeyFile));
    EXPECT_EQ(dir.read("$TvlHotKey.dat"), "24=1~5=9~\n");
}

TEST(HotKeyFile, OddBytesAndLoneSurrogatesDecodeSafely)
{
    EXPECT_EQ(hk::DecodeHotKeyText(std::string("\xFF\xFE" "A\0\x00\xD8" "B", 7)), "A\xEF\xBF\xBD");
    EXPECT_EQ(hk::DecodeHotKeyText(std::string("\xFF\xFE", 2)), "");
}

} // namespace
