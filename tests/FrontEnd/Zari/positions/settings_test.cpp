// The position window's section: a round trip, the short TraderCols list, the template rules,
// the removed keys, colours and the ExpAbs default, and the allocation keys of the global file.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/positions/core/PosSettings.h"
#include "FrontEnd/Zari/positions/core/PsThemes.h"
#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

namespace {

using namespace tvl::positions;

struct Settings : ::testing::Test {
    tvltest::TempWorkDir dir;
    std::string file = (dir.path() / "user.ini").string();
    std::string global = (dir.path() / "global.ini").string();
    std::string Get(const std::string& section, const char* key) {
        return GetPrivateProfileString(section.c_str(), key, "<none>", file.c_str());
    }
};

TEST_F(Settings, RoundTripKeepsEveryValue) {
    PsSettings s;
    PsFrameValues f;
    s.SkinTheme = 3;
    s.Colours[PsSettings::Text] = MakeColour(1, 2, 3);
    s.SortInterval = 2;
    s.PosOnly = s.IncHidden = s.ExpAbs = true;
    s.TotalRowPos = 1;
    // Places 0 and 4 are exchanged as a pair, so no column id is lost or doubled in the saved
    // order.
    s.Order[0] = 4;
    s.Order[4] = 0;
    s.Widths[4] = 77;
    s.TotalCols[0] = 4;
    s.TotalCols[1] = 6;
    s.RqDlgX = 10;
    s.RqDlgY = 20;
    f.LinkGroup = 3;
    f.Topmost = true;
    PsAllocationValues alloc;
    alloc.NewClear = true;
    alloc.Template = "T1";
    ASSERT_TRUE(SavePsSettings(s, f, "PositionSummary-2", false, file, "f.flt", &alloc, global));
    // Loading goes into fresh objects, so a value that matches can only have come through the
    // file. The list of totalled columns comes back with its two ids and then -1 as its end.
    PsSettings r;
    PsFrameValues g;
    LoadPsSettings(r, g, "PositionSummary-2", file);
    EXPECT_EQ(r.SkinTheme, 3);
    EXPECT_EQ(r.Colours[PsSettings::Text], MakeColour(1, 2, 3));
    EXPECT_EQ(r.SortInterval, 2);
    EXPECT_TRUE(r.PosOnly && r.IncHidden && r.ExpAbs);
    EXPECT_EQ(r.TotalRowPos, 1);
    EXPECT_EQ(r.Order, s.Order);
    EXPECT_EQ(r.Widths[4], 77);
    EXPECT_EQ(r.TotalCols[1], 6);
    EXPECT_EQ(r.TotalCols[2], -1);
    EXPECT_EQ(r.RqDlgX, 10);
    EXPECT_EQ(g.LinkGroup, 3);
    EXPECT_TRUE(g.Topmost);
    EXPECT_EQ(Get("PositionSummary-2", "StartupFilter"), "");  // RestoreFilter off
    // The numbers stand for title, menu, an unused place and status, so this is a window with its
    // three bars on.
    EXPECT_EQ(Get("PositionSummary-2", "ControlBars"), "1,1,0,1");
    EXPECT_EQ(GetPrivateProfileString("Allocation", "AllocOldClear", "?", global.c_str()), "0");
    EXPECT_EQ(GetPrivateProfileString("Allocation", "AllocNewClear", "?", global.c_str()), "1");
    EXPECT_EQ(GetPrivateProfileString("Allocation", "Template", "?", global.c_str()), "T1");
    // Without the store's values nothing of the allocation section is touched.
    WritePrivateProfileString("Allocation", "AllocNewClear", "1", global.c_str());
    SavePsSettings(s, f, "PositionSummary-2", false, file, "", nullptr, global);
    EXPECT_EQ(GetPrivateProfileString("Allocation", "AllocNewClear", "?", global.c_str()), "1");
}

TEST_F(Settings, FiveTraderColsFillTheRestByPosition) {
    WritePrivateProfileString("PositionSummary-2", "TraderCols", "7 6 5 4 3", file.c_str());
    PsSettings s;
    PsFrameValues f;
    LoadPsSettings(s, f, "PositionSummary-2", file);
    // A place that the list does not reach takes its own number: place 5 gets id 5, place 6 gets
    // 6. Loading does not look for repeats, so 5, 6 and 7 stand here twice; the window sorts that
    // out when it shows the columns.
    const int expected[] = {7, 6, 5, 4, 3, 5, 6, 7, 8};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(s.Order[static_cast<std::size_t>(i)], expected[i]) << i;
    EXPECT_EQ(s.Order[90], 90);
}

TEST_F(Settings, OnlyWindowOneWritesTheTemplateAndTheTemplateGetsNoFrameKeys) {
    PsSettings s;
    PsFrameValues f;
    // Asking for the template from window 3 fails and leaves section 0 unwritten. Window 1 may
    // write it, but keys that belong to one window, such as LinkGroup, are left out.
    EXPECT_FALSE(SavePsSettings(s, f, "PositionSummary-3", true, file, "", nullptr, global));
    EXPECT_EQ(Get("PositionSummary-0", "SkinTheme"), "<none>");
    EXPECT_TRUE(SavePsSettings(s, f, "PositionSummary-1", true, file, "", nullptr, global));
    EXPECT_EQ(Get("PositionSummary-0", "SkinTheme"), "100");
    EXPECT_EQ(Get("PositionSummary-0", "LinkGroup"), "<none>");
    EXPECT_EQ(Get("PositionSummary-0", "RqDlgPos"), "<none>");
}

TEST_F(Settings, EverySaveRemovesTheObsoleteKeys) {
    // Each key is planted with a value first, so its absence afterwards shows that the save
    // removed it.
    for (const char* key : ObsoletePsKeys())
        WritePrivateProfileString("PositionSummary-2", key, "x", file.c_str());
    SavePsSettings({}, {}, "PositionSummary-2", false, file, "", nullptr, global);
    for (const char* key : ObsoletePsKeys())
        EXPECT_EQ(Get("PositionSummary-2", key), "<none>") << key;
}

TEST_F(Settings, EmptyColourIsBlackAndExpAbsDefaultsToTheTemplatesPsSettings) {
    // A key that is present but empty gives colour 0, while a key that is absent, like the one for
    // First, keeps its default. For ExpAbs the template holds two opposite values, PsSettings 1
    // and ExpAbs 0; the result true shows that PsSettings decides.
    WritePrivateProfileString("PositionSummary-2", "SkinTextColor", "", file.c_str());
    WritePrivateProfileString("PositionSummary-0", "PsSettings", "1", file.c_str());
    WritePrivateProfileString("PositionSummary-0", "ExpAbs", "0", file.c_str());
    PsSettings s;
    PsFrameValues f;
    LoadPsSettings(s, f, "PositionSummary-2", file);
    EXPECT_EQ(s.Colours[PsSettings::Text], 0u);
    EXPECT_EQ(s.Colours[PsSettings::First], MakeColour(24, 24, 24));
    EXPECT_TRUE(s.ExpAbs);
}

} // namespace

namespace {

TEST(Themes, PresetsIndexesAndTheCustomTheme) {
    using namespace tvl::positions;
    // A theme without colours of its own answers with an empty optional, so callers must test it
    // before reading. An unknown text id such as 9999 does have a value: the default colours.
    EXPECT_FALSE(ThemeColours(2692).has_value());  // custom colours stay as they are
    EXPECT_EQ(*ThemeColours(3490), PsSettings::DefaultColours());
    EXPECT_EQ(*ThemeColours(9999), PsSettings::DefaultColours());
    const auto white = *ThemeColours(2682);
    EXPECT_EQ(white[PsSettings::First], MakeColour(255, 255, 255));
    EXPECT_EQ(white[PsSettings::Total], MakeColour(255, 255, 128));
    for (int text : ThemeListTexts())
        if (auto c = ThemeColours(text))
            EXPECT_EQ((*c)[PsSettings::Short], (*c)[PsSettings::Negative]) << text;
    // Settings store the theme's index while the lists work with its text id. The two directions
    // must agree: 3490 gives 100, and 100 gives 3490 again.
    EXPECT_EQ(ThemeIndexOfText(2685), 1);
    EXPECT_EQ(ThemeIndexOfText(3490), 100);
    EXPECT_EQ(ThemeTextOfIndex(100), 3490);
    EXPECT_EQ(ThemeTextOfIndex(10), 2692);
    EXPECT_EQ(TotalColumnChoices().size(), 44u);
}

} // namespace
