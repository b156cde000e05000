// The settings conversion between versions: which steps run for which recorded version, what each
// writes and deletes, the chart files, and that a second run converts nothing.
#include "FrontEnd/Zari/settings/Conversion.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"

namespace {

// Writes ini files into a temporary folder, runs CConversion on them and reads the keys back.
// Version records the version that the files claim to come from, so it has to be called before
// Run. A run ends by recording 10.12.0, which is why a test that wants another conversion writes
// an older version again. m_nMajor holds the version that Run found, not the one it recorded. The
// last test converts a kept set of files and loads the result through CGlobalSettings.
constexpr const char* kLast = ".\\$TvlLast.ini";

class Conversion : public ::testing::Test {
protected:
    // Declared first, so the folder is in place before the host and the conversion are built.
    tvltest::SettingsDir home;
    tvltest::FakeSettingsHost host;
    CConversion conv{host};
    void Version(int major, int minor, int mini)
    {
        home.dir.write("$TvlValues.ini", "[SpecialValues]\nMajorVersion=" + std::to_string(major) +
                                             "\nMinorVersion=" + std::to_string(minor) +
                                             "\nMiniVersion=" + std::to_string(mini) + "\n");
    }
    std::string Value(const char* section, const char* key, const char* file = kLast)
    {
        // The marker tells a deleted key from one that is present but empty.
        return GetPrivateProfileString(section, key, "<none>", file);
    }
};

TEST_F(Conversion, FreshInstallationRunsEveryStepOnce)
{
    conv.Run();
    // Without a values file the version reads as 0, older than any step, so every step applies.
    EXPECT_EQ(conv.m_nMajor, 0);
    EXPECT_EQ(Value("OES-General", "QtyToOpen"), "1000");
    EXPECT_EQ(Value("OES-General", "QtyToClose"), "-1000");
    EXPECT_EQ(Value("Chart-0", "ChartType"), "6");
    EXPECT_EQ(Value("Chart-0", "BS_BarType"), "0");
    EXPECT_EQ(Value("Chart-0", "BS_Interval"), "1");
    EXPECT_EQ(Value("OES-LevelTwo", "RouteType"), "0");
    EXPECT_EQ(Value("SpecialValues", "MajorVersion", ".\\$TvlValues.ini"), "10");
    EXPECT_EQ(Value("SpecialValues", "MinorVersion", ".\\$TvlValues.ini"), "12");

    // recorded now as 10.12.0: an old layout loaded later is not converted
    home.dir.write("$TvlLast.ini", "[OES-General]\nQty=300\n[Chart-0]\nDefaultChartType=1\n");
    CConversion second(host);
    second.Run();
    EXPECT_EQ(second.m_nMajor, 10);
    EXPECT_EQ(Value("OES-General", "QtyToOpen"), "<none>");
    EXPECT_EQ(Value("Chart-0", "DefaultChartType"), "1");
}

TEST_F(Conversion, OrderEntryStepBefore210)
{
    // The stored prices below are made of these shown words. With the fake's default texts, such
    // as "R6630", nothing in the file would match.
    host.texts = {{2879, "MKT"}, {6630, "Stop"}, {2823, "STP"}};
    const struct {
        int major, minor, mini;
        bool runs;
    } versions[] = {{2, 0, 99, true}, {2, 1, 0, false}};
    // 2.0.99 still converts although its mini number is high, because major and minor decide
    // first. 2.1.0 is the first version left alone.
    for (const auto& v : versions) {
        Version(v.major, v.minor, v.mini);
        home.dir.write("$TvlLast.ini", "[OES-General]\nQty=300\nBuyPrice=Stop STP\nBuyLimit=Ask\n"
                                       "SellPrice=MKT\nSellLimit=x\n");
        conv.Run();
        EXPECT_EQ(Value("OES-General", "QtyToOpen"), v.runs ? "300" : "<none>");
        // "Stop STP" splits in two: the stop part becomes BuyStp=1, and the price is taken from
        // BuyLimit as "(Ask)", after which BuyLimit is deleted.
        EXPECT_EQ(Value("OES-General", "BuyPrice"), v.runs ? "(Ask)" : "Stop STP");
        EXPECT_EQ(Value("OES-General", "BuyStp"), v.runs ? "1" : "<none>");
        EXPECT_EQ(Value("OES-General", "SellInc"), v.runs ? "0" : "<none>");
        EXPECT_EQ(Value("OES-General", "BuyLimit"), v.runs ? "<none>" : "Ask");
    }
    // a QtyToOpen of exactly -999 counts as missing
    Version(1, 0, 0);
    home.dir.write("$TvlLast.ini", "[OES-General]\nQtyToOpen=-999\nQty=50\n");
    conv.Run();
    EXPECT_EQ(Value("OES-General", "QtyToOpen"), "50");
}

TEST_F(Conversion, ChartIntervalCodeFourDependsOnTheVersion)
{
    const struct {
        int mini;
        // Code 4 stands for 30 in files recorded as 3.0.12 and for 60 in those of 3.0.11. From
        // 3.0.13 the step does not run and no BS_Interval appears.
        const char* interval;
    } cases[] = {{12, "30"}, {11, "60"}, {13, "<none>"}};
    for (const auto& c : cases) {
        Version(3, 0, c.mini);
        home.dir.write("$TvlLast.ini", "[Chart-0]\nDefaultBarInterval=4\nDefaultChartType=2\nDefaultDayToday=1\n");
        // A chart file has its own section name and must follow the same version rule as the main
        // file. Its type 9 becomes 6, the type a fresh installation gets, while type 2 in the main
        // file becomes 12.
        home.dir.write("Charts/one.chr", "[Chart-X]\nDefaultBarInterval=4\nDefaultChartType=9\n");
        conv.Run();
        EXPECT_EQ(Value("Chart-0", "BS_Interval"), std::string(c.interval)) << c.mini;
        EXPECT_EQ(Value("Chart-X", "BS_Interval", "./Charts/one.chr"), std::string(c.interval)) << c.mini;
        if (c.mini != 13) {
            EXPECT_EQ(Value("Chart-0", "ChartType"), "12");
            EXPECT_EQ(Value("Chart-X", "ChartType", "./Charts/one.chr"), "6");
            EXPECT_EQ(Value("Chart-0", "DefaultDayToday"), "<none>");
        }
    }
}

TEST_F(Conversion, LevelTwoRoutingUpTo310)
{
    Version(3, 1, 0);
    home.dir.write("$TvlLast.ini", "[OES-Misc]\nRouteToEcn=0\n[OES-LevelTwo]\nHyperRouting=1\n");
    conv.Run();
    // RouteToEcn=0 yields -1 even though HyperRouting is 1. Both old keys are removed, so they
    // cannot be read again.
    EXPECT_EQ(Value("OES-LevelTwo", "RouteType"), "-1");
    EXPECT_EQ(Value("OES-Misc", "RouteToEcn"), "<none>");
    EXPECT_EQ(Value("OES-LevelTwo", "HyperRouting"), "<none>");

    // One mini number above the last version converted: the old key has to survive untouched.
    Version(3, 1, 1);
    home.dir.write("$TvlLast.ini", "[OES-Misc]\nRouteToEcn=0\n");
    conv.Run();
    EXPECT_EQ(Value("OES-Misc", "RouteToEcn"), "0");
}

} // namespace

namespace {

// Settings files kept from an older version: converted once at start, then loaded.
TEST(ConversionFixture, OlderVersionFilesConvertOnceAndLoadTheSameValues)
{
    tvltest::SettingsDir home;
    tvltest::FakeSettingsHost host;
    // The macro must be a string literal, since it is joined to the text after it at compile time.
    const std::filesystem::path fixtures = TVL_SETTINGS_FIXTURES "/older_version";
    // Works on copies, because the conversion rewrites the files it is given.
    for (const char* name : {"$TvlValues.ini", "$TvlLast.ini"})
        std::filesystem::copy_file(fixtures / name, home.dir.path() / name);
    CConversion first{host};
    first.Run();
    EXPECT_EQ(first.m_nMajor, 2);
    CGlobalSettings s{host};
    // Loading comes after Run, since it reads the new keys that the conversion writes, such as
    // QtyToOpen.
    s.LoadGeneral(false);
    EXPECT_EQ(s.QtyToOpen, 300);
    EXPECT_EQ(s.QtyToClose, -300);
    EXPECT_EQ(s.QtyToInc, 300);
    EXPECT_EQ(s.BuyStp, 1);
    EXPECT_EQ(s.BuyPrice, "(Bid)");
    EXPECT_DOUBLE_EQ(s.SellInc, 0);
    EXPECT_EQ(s.L2RouteType, -1);
    EXPECT_EQ(s.Precision, 4);
    EXPECT_EQ(GetPrivateProfileString("Chart-0", "ChartType", "", kLast), "11");
    EXPECT_EQ(GetPrivateProfileString("Chart-0", "BS_Interval", "", kLast), "60");

    // Taken after the first load, so the comparison below covers the second run alone.
    const std::string converted = home.dir.read("$TvlLast.ini");
    CConversion second{host};
    second.Run();
    EXPECT_EQ(second.m_nMajor, 10);
    EXPECT_EQ(home.dir.read("$TvlLast.ini"), converted);
    // A new object, so the values must come from the file and not from memory.
    CGlobalSettings again{host};
    again.LoadGeneral(false);
    EXPECT_EQ(again.QtyToOpen, 300);
    EXPECT_EQ(again.BuyPrice, "(Bid)");
}

} // namespace
