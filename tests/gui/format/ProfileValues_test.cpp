// Typed INI values: doubles keep "." whatever the user's separators, colours and colour pairs.
#include "gui/format/ProfileValues.h"
#include "gui/format/Separators.h"
#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>
#include <clocale>

// Writes typed values into an INI file, reads the raw text back to fix the stored form, then reads
// it through the typed functions to check the round trip. The file path is relative, so each test
// sets up its temporary work directory first. Missing keys, empty values and short lists are
// covered next to the round trips.
TEST(ProfileValues, DoublesAreLocaleIndependent)
{
    tvltest::TempWorkDir dir;
    // Makes the comma the decimal mark, so a writer that followed the user's settings would store
    // "1234,5".
    tvlgui::SetUserSeparators({".", ",", tvlgui::DateOrder::DayMonthYear});
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_TRUE(WritePrivateProfileDouble("S", "Price", 1234.5, ".\\$Test.ini"));
    EXPECT_EQ(GetPrivateProfileString("S", "Price", "", ".\\$Test.ini"), "1234.5");
    char buf[64];
    EXPECT_DOUBLE_EQ(GetPrivateProfileDouble("S", "Price", 0.0, buf, sizeof buf, ".\\$Test.ini"), 1234.5);
    EXPECT_DOUBLE_EQ(GetPrivateProfileDouble("S", "Missing", 2.25, buf, sizeof buf, ".\\$Test.ini"), 2.25);
    // The default is also left in the caller's buffer as text.
    EXPECT_STREQ(buf, "2.25");
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before); // the process locale is never touched
    // The separators are shared by the process, so they are put back for later tests.
    tvlgui::SetUserSeparators({",", ".", tvlgui::DateOrder::MonthDayYear});
}

TEST(ProfileValues, FlagsAndColours)
{
    tvltest::TempWorkDir dir;
    const char* f = ".\\$Test.ini";
    EXPECT_TRUE(WritePrivateProfileIntGui("S", "On", 2, f));
    // The stored 2 reads as true: a flag need not be 1.
    EXPECT_TRUE(GetPrivateProfileBool("S", "On", 0, f));
    EXPECT_FALSE(GetPrivateProfileBool("S", "Off", 0, f));
    // Red is in the lowest byte: 0xC6 = 198 is blue, 0x72 = 114 green, 0x00 red.
    const std::uint32_t c = 0x00C67200; // r 0, g 114, b 198
    ASSERT_TRUE(WritePrivateProfileColor("S", "Back", c, f));
    EXPECT_EQ(GetPrivateProfileString("S", "Back", "", f), "0 114 198");
    EXPECT_EQ(GetPrivateProfileColor("S", "Back", 0u, f), c);
    EXPECT_EQ(GetPrivateProfileColor("S", "Missing", 0x00112233u, f), 0x00112233u);
    // 300 is 0x12C, of which 0x2C stays as red; the runs of blanks count as single separators, so
    // green is 1 and blue 2.
    WritePrivateProfileString("S", "Odd", "300  1   2", f);
    EXPECT_EQ(GetPrivateProfileColor("S", "Odd", 0u, f), 0x0002012Cu); // low 8 bits of 300
    WritePrivateProfileString("S", "Empty", "", f);
    char buf[64];
    EXPECT_EQ(GetPrivateProfileColor("S", "Empty", "", buf, sizeof buf, f), 0u);

    // The first colour's red, green and blue come first, then the second's, joined by commas.
    ASSERT_TRUE(WritePrivateProfileColorPair("S", "Pair", 0x000000FF, 0x00FF0000, f));
    EXPECT_EQ(GetPrivateProfileString("S", "Pair", "", f), "255,0,0,0,0,255");
    std::uint32_t a = 1, b = 1;
    GetPrivateProfileColorPair("S", "Pair", "", buf, sizeof buf, f, a, b);
    EXPECT_EQ(a, 0x000000FFu);
    EXPECT_EQ(b, 0x00FF0000u);
    // The default text is parsed like a stored one: red 1 and green 2 give 0x0201, and the parts
    // that are missing count as 0.
    GetPrivateProfileColorPair("S", "Missing", "1,2", buf, sizeof buf, f, a, b);
    EXPECT_EQ(a, 0x00000201u);
    EXPECT_EQ(b, 0u);
}
