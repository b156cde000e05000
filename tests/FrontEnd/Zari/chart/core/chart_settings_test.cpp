// The chart window's display settings: defaults, a round trip through the section, black stored
// as 0 read as 1, the keys as the files spell them, and values that do not read kept at default.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/chart/core/ChartSettings.h"
#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

using namespace tvl::chart;

namespace {

TEST(ChartSettings, RoundTripDefaultsAndOddValues) {
    tvltest::TempWorkDir dir;
    const std::string file = (dir.path() / "win.ini").string();
    ChartViewSettings fresh;
    fresh.Load(file, "StockChart-1");  // nothing there: the defaults
    EXPECT_EQ(fresh.SkinAxisColor, 0xE6E6E6u);
    EXPECT_TRUE(fresh.TimeRange);
    EXPECT_EQ(fresh.RangeStart, "093000");
    EXPECT_EQ(fresh.FontSize, 24);

    ChartViewSettings s;
    s.SkinBarUpColor = 0x123456;
    s.HorzGridVisable = false;
    s.PctChange = true;
    s.FontSize = 30;
    s.DarvasPct = 2.5;
    s.RangeStart = "080000";
    s.Save(file, "StockChart-1");
    EXPECT_EQ(GetPrivateProfileString("StockChart-1", "HorzGridVisable", "", file.c_str()), "0");
    EXPECT_EQ(GetPrivateProfileString("StockChart-1", "SkinBarUpColor", "", file.c_str()), "86 52 18");
    EXPECT_EQ(GetPrivateProfileString("StockChart-1", "DarvasPct", "", file.c_str()), "2.5");
    ChartViewSettings back;
    back.Load(file, "StockChart-1");
    EXPECT_EQ(back.SkinBarUpColor, 0x123456u);
    EXPECT_FALSE(back.HorzGridVisable);
    EXPECT_TRUE(back.PctChange);
    EXPECT_EQ(back.FontSize, 30);
    EXPECT_EQ(back.DarvasPct, 2.5);
    EXPECT_EQ(back.RangeStart, "080000");

    WritePrivateProfileString("StockChart-2", "SkinBack1Color", "0 0 0", file.c_str());
    WritePrivateProfileString("StockChart-2", "SkinGridColor", "red", file.c_str());
    WritePrivateProfileString("StockChart-2", "RangeEnd", "16", file.c_str());
    WritePrivateProfileString("StockChart-2", "DarvasPct", "-3", file.c_str());
    ChartViewSettings odd;
    odd.Load(file, "StockChart-2");
    EXPECT_EQ(odd.SkinBack1Color, 1u);          // black is stored as 0 and read as 1
    EXPECT_EQ(odd.SkinGridColor, 0x2D2D2Du);    // not a colour: the default
    EXPECT_EQ(odd.RangeEnd, "160000");          // not HHMMSS: the range stays
    EXPECT_EQ(odd.DarvasPct, 1.0);
    EXPECT_TRUE(odd.InRange("160000"));
    EXPECT_FALSE(odd.InRange("160001"));
    EXPECT_FALSE(odd.InRange("092959"));
}

}  // namespace
