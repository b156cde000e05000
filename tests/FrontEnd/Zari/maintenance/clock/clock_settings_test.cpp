// The clock's settings section without a window: the 24-hour start from the locale, font and
// colour defaults, the bold weight, and which keys each save writes.
#include "FrontEnd/Zari/maintenance/clock/ClockSettings.h"
#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace {

using namespace tvl::clock;

// Gives each test its own temporary directory and ini file. Put and Get go straight to the clock
// section through the profile calls, so a test can prepare a key before Load and check the raw
// stored text after a save. file is built from dir, so dir must stay declared first.
struct ClockSettingsTest : ::testing::Test {
    tvltest::TempWorkDir dir;
    std::string file = (dir.path() / "last.ini").string();
    void Put(const char* key, const char* value) { WritePrivateProfileString(kClockSection, key, value, file.c_str()); }
    std::string Get(const char* key) { return GetPrivateProfileString(kClockSection, key, "<none>", file.c_str()); }
};

TEST_F(ClockSettingsTest, TheLocalesHourLetterDecidesThe24HourStartUntilItIsSaved)
{
    EXPECT_TRUE(LocaleUses24Hours("HH:mm:ss"));
    EXPECT_FALSE(LocaleUses24Hours("h:mm:ss AP"));
    ClockSettings s;
    s.Load(file, false, false);
    EXPECT_FALSE(s.hours24);
    s.Load(file, true, false);
    EXPECT_TRUE(s.hours24);
    // The locale flag stays true here, so only the stored "0" can turn hours24 off.
    Put("24Hour", "0");
    s.Load(file, true, false);
    EXPECT_FALSE(s.hours24) << "a saved choice wins over the locale";
}

TEST_F(ClockSettingsTest, DefaultsFontWeightAndColours)
{
    ClockSettings s;
    s.Load(file, true, false);
    EXPECT_TRUE(s.digital);
    EXPECT_TRUE(s.showSecs);
    EXPECT_FALSE(s.serverTime);
    EXPECT_EQ(s.backColor, ClockRgb(24, 24, 24));
    EXPECT_EQ(s.foreColor, ClockRgb(88, 184, 254));
    EXPECT_EQ(s.fontName, "Microsoft Sans Serif");
    EXPECT_EQ(s.fontSize, 24);
    EXPECT_TRUE(s.HasOwnFont());
    EXPECT_TRUE(s.title && s.menu && !s.status);

    Put("SkinFontBold", "1");
    // A key that is present but empty is not treated as missing: a missing one gives the default
    // 88, 184, 254, this one gives 0.
    Put("SkinForeColor", "");
    s.Load(file, true, false);
    EXPECT_EQ(s.fontWeight, 700);
    EXPECT_EQ(s.foreColor, 0u) << "an empty colour is black";
    // The weight is stored as a flag, so it does not survive a round trip: 600 is written as "0"
    // and comes back as 400, while 700 is written as "1".
    s.fontWeight = 600; // a demi-bold face chosen in the font dialog
    s.SaveAll(file);
    EXPECT_EQ(Get("SkinFontBold"), "0") << "only 700 is saved as bold";
    s.Load(file, true, false);
    EXPECT_EQ(s.fontWeight, 400);
    s.fontWeight = 700;
    s.SaveAll(file);
    EXPECT_EQ(Get("SkinFontBold"), "1");

    Put("SkinFontSize", "0");
    s.Load(file, true, false);
    EXPECT_FALSE(s.HasOwnFont()) << "size 0: the application's default font";
    Put("SkinFontSize", "20");
    Put("SkinFontName", "");
    s.Load(file, true, false);
    EXPECT_FALSE(s.HasOwnFont()) << "no face name: the application's default font";
}

TEST_F(ClockSettingsTest, TheFrameSaveKeepsTheClocksOptionsAndLayoutKeysAreReadOnlyOnARestore)
{
    // Load's last argument decides whether Topmost is read: with false the stored "1" is ignored
    // and topmost stays 0, with true it becomes 1. ShowMenu is read even with false.
    Put("Topmost", "1");
    Put("ShowMenu", "0");
    ClockSettings s;
    s.Load(file, true, false);
    EXPECT_EQ(s.topmost, 0);
    EXPECT_FALSE(s.menu) << "the older key counts without ControlBars";
    s.Load(file, true, true);
    EXPECT_EQ(s.topmost, 1);
    // digital is changed before the frame save so that the absent Digital key proves SaveFrame
    // skipped it; SaveAll then writes the same value as "0".
    s.digital = false;
    s.windowPos = ClockRect{10, 20, 410, 220};
    s.SaveFrame(file);
    EXPECT_EQ(Get("Digital"), "<none>") << "the frame save writes no clock option";
    EXPECT_EQ(Get("ControlBars"), "1,0,0,0");
    EXPECT_EQ(Get("WindowPos"), "10 20 410 220");
    s.SaveAll(file);
    EXPECT_EQ(Get("Digital"), "0");
    EXPECT_EQ(Get("SkinBackColor"), "24 24 24");
    EXPECT_EQ(Get("ShowMenu"), "<none>") << "ControlBars replaces the older keys";
}

} // namespace
