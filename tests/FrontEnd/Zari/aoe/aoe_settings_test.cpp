// The window's settings section and the general page's checks: defaults without a section, the
// round trip of what the window writes, and the page's refusals in their order.
#include "FrontEnd/Zari/aoe/model/AoeSettings.h"
#include "platform/core/Profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace tvl::aoe;

namespace {
std::string SettingsTmpFile()
{
    const auto dir = std::filesystem::path(testing::TempDir()) / "aoe_settings_test";
    std::filesystem::create_directories(dir);
    const auto p = dir / "last.ini";
    std::filesystem::remove(p);
    return p.string();
}
} // namespace

TEST(AoeSettings, DefaultsWithoutASectionAndTheRoundTrip)
{
    const std::string file = SettingsTmpFile();
    CAoeSettings s = ReadAoeSettings(file, true, "MKT", "Neutral (5)");
    EXPECT_EQ(s.WindowPos, (std::array<int, 4>{50, 50, 670, 630}));
    EXPECT_TRUE(s.Caption);
    EXPECT_TRUE(s.Menu);
    EXPECT_EQ(s.SliceHeight, 300);
    EXPECT_EQ(s.StageHeight, 200);
    EXPECT_EQ(s.Defaults.Price, "MKT");
    EXPECT_EQ(s.Defaults.Agg, "Neutral (5)");
    int shown = 0;
    for (const auto& [id, width] : s.SliceColumns)
        shown += width > 0;
    EXPECT_EQ(shown, 8);
    s.Caption = false;
    s.Menu = false;
    s.Defaults.Dest = "baml";
    s.SaveStage = 1;
    s.SliceColumns[0].second = 0;
    WriteAoeSettings(file, s);
    const CAoeSettings back = ReadAoeSettings(file, true, "MKT", "");
    EXPECT_FALSE(back.Caption);
    EXPECT_FALSE(back.Menu);
    EXPECT_EQ(back.Defaults.Dest, "BAML"); // upper-cased when read
    EXPECT_EQ(back.SaveStage, 1);
    EXPECT_EQ(back.SliceColumns, s.SliceColumns);
}

// The default price and aggression are choice words: kept in English, shown in the display
// language, so a list written under one language reads right under another.
TEST(AoeSettings, TheDefaultPriceAndAggressionAreKeptInEnglish)
{
    const std::string file = SettingsTmpFile();
    const std::map<std::string, std::string> shownOf{{"Neutral (5)", "Neutro (5)"}, {"(Bid)", "(Compra)"}};
    const auto shown = [&](const std::string& t) { return shownOf.count(t) ? shownOf.at(t) : t; };
    const auto stored = [&](const std::string& t) {
        for (const auto& [english, word] : shownOf)
            if (word == t)
                return english;
        return t;
    };
    CAoeSettings s = ReadAoeSettings(file, true, "MKT", "Neutro (5)", shown);
    s.Defaults.Price = "(Compra)";
    s.Defaults.Agg = "Neutro (5)";
    s.Defaults.Acct = "Neutro (5)";   // an account is no choice word: it stays as typed
    WriteAoeSettings(file, s, stored);
    EXPECT_EQ(GetPrivateProfileString(kAoeSection, "DefPrice", "", file.c_str()), "(Bid)");
    EXPECT_EQ(GetPrivateProfileString(kAoeSection, "DefAgg", "", file.c_str()), "Neutral (5)");
    EXPECT_EQ(GetPrivateProfileString(kAoeSection, "DefAcct", "", file.c_str()), "Neutro (5)");
    const CAoeSettings back = ReadAoeSettings(file, true, "MKT", "", shown);
    EXPECT_EQ(back.Defaults.Price, "(Compra)");
    EXPECT_EQ(back.Defaults.Agg, "Neutro (5)");
}

TEST(AoeSettings, LayoutsNamingAColumnTwiceKeepEveryColumn)
{
    const auto cols = ParseSliceColumns("5 5 99 1", "40 41 42 43");
    ASSERT_EQ(cols.size(), static_cast<std::size_t>(kAoeColumns));
    EXPECT_EQ(cols[0], (std::pair<int, int>{5, 40}));
    EXPECT_EQ(cols[1], (std::pair<int, int>{1, 43}));
}

TEST(AoeSettings, GeneralPageRefusesInItsOrder)
{
    const struct {
        CAoeGeneralValues v;
        unsigned message, control;
    } cases[] = {
        {{"0", "150", "0", "0", "0", "0", "0"}, 4822, 1114},
        {{"0", "0", "1001", "0", "0", "0", "0"}, 4810, 1112},
        {{"0", "0", "0", "0", "0", "30", "20"}, 4814, 1174},
        {{"-1", "150", "0", "0", "0", "0", "0"}, 3538, 1208},
        {{"0", "0", "0", "100.5", "0", "0", "0"}, 4811, 1209},
        {{"0", "0", "0", "0", "0", "30", "0"}, 0, 0},
        {{"0", "100", "1000", "100", "2", "10", "20"}, 0, 0},
    };
    for (const auto& c : cases) {
        const CAoePageFailure f = CheckGeneralPage(c.v);
        EXPECT_EQ(f.Message, c.message);
        EXPECT_EQ(f.Control, c.control);
    }
}

TEST(AoeSettings, DisplayPageColumnsTakeTheirWidthOrSixtyWhenTicked)
{
    // Columns 3 and 5 are shown at 80 and 0 wide, 7 is hidden; the list is in its own order.
    const std::vector<std::pair<int, int>> present{{3, 80}, {5, 0}, {7, 0}};
    const auto out = ColumnsFromChecks({{7, true}, {3, true}, {5, true}, {9, false}}, present);
    const std::vector<std::pair<int, int>> want{{7, 60}, {3, 80}, {5, 60}, {9, 0}};
    EXPECT_EQ(out, want);
    EXPECT_EQ(ColumnsFromChecks({{3, false}}, present), (std::vector<std::pair<int, int>>{{3, 0}}));
}
