// Ladder settings dialog rules: the theme list both ways, the schemes it edits, the default
// quantity text, the OK checks, the column list's widths and the sound folder.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ladder/model/DomeSettingsRules.h"

using namespace tvl::ladder;

namespace {
std::string Load(int id) { return "t" + std::to_string(id); }
} // namespace

TEST(DomeSettingsRules, ThemeListAndSchemes) {
    EXPECT_EQ(ThemeListIndex(6), 4);     // Ocean, fifth in the list
    EXPECT_EQ(ThemeListIndex(0), 10);    // custom, last
    EXPECT_EQ(ThemeListIndex(11), 1);    // out of range: theme 4
    EXPECT_EQ(ThemeListIndex(-1), 1);
    EXPECT_EQ(ThemeOfListText("t2685", Load), 10);
    EXPECT_EQ(ThemeOfListText("t2692", Load), 0);
    EXPECT_EQ(ThemeOfListText("nothing", Load), 4);
    DomeSchemes s = DefaultSchemes();
    EXPECT_EQ(SchemeOfTheme(s, kFixedTheme), nullptr);
    EXPECT_EQ(SchemeOfTheme(s, 6), &s.ocean);
    EXPECT_EQ(SchemeOfTheme(s, 42), &s.soft);
    const ColourScheme custom = SchemeDefaults(0);
    EXPECT_EQ(custom[0], DefaultSchemes().soft[0]);
    EXPECT_EQ(custom[6], 0u);  // black text
}

TEST(DomeSettingsRules, QuantityTextAndOkChecks) {
    EXPECT_EQ(DefaultQuantityFromText("t4602"), 0);
    EXPECT_EQ(DefaultQuantityFromText("  25 "), 25);
    EXPECT_FALSE(CheckLadderSettings({1, 0, 3, 4, 5, 6}, false, ""));  // 0 is accepted
    const auto neg = CheckLadderSettings({1, 2, -1, 4, -5, 6}, true, "");
    ASSERT_TRUE(neg);
    EXPECT_EQ(neg->textId, 4661);
    EXPECT_EQ(neg->captionId, 4662);
    EXPECT_EQ(neg->controlId, 1239);  // the first negative, nothing after it
    const auto sound = CheckLadderSettings({1, 2, 3, 4, 5, 6}, true, "");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->textId, 4663);
    EXPECT_EQ(sound->controlId, 1068);
    EXPECT_FALSE(CheckLadderSettings({1, 2, 3, 4, 5, 6}, true, "/x/ding.wav"));
    EXPECT_EQ(SoundFileName("C:\\Sounds\\ding.wav"), "ding.wav");
    EXPECT_EQ(SoundFileName("/usr/share/sounds/ding.wav"), "ding.wav");
    EXPECT_EQ(SoundFileName("ding.wav"), "ding.wav");
}

TEST(DomeSettingsRules, ColumnsKeepTheListOrderAndWidths) {
    const std::vector<DomeColumn> current{{0, 50}, {1, 0}, {2, 60}, {3, 40}};
    const auto cols = ColumnsFromList({{2, true}, {1, true}, {0, false}, {6, true}, {3, true}}, current);
    ASSERT_EQ(cols.size(), 5u);
    EXPECT_EQ(cols[0].kind, 2);
    EXPECT_EQ(cols[0].width, 60);
    EXPECT_EQ(cols[1].width, 50);  // checked with width 0 comes back at 50
    EXPECT_EQ(cols[2].width, 0);
    EXPECT_EQ(cols[3].width, 50);  // not in the grid yet
    EXPECT_EQ(cols[4].width, 40);
    EXPECT_TRUE(IsForcedColumnText("t2781", Load));
    EXPECT_FALSE(IsForcedColumnText("t2842", Load));
}

TEST(DomeSettingsRules, SoundFolderFromTheDataDirsElseHome) {
    auto isDir = [](const std::string& d) { return d == "/opt/share/sounds"; };
    EXPECT_EQ(SoundStartFolder("/nope:/opt/share/", "/home/t", isDir), "/opt/share/sounds");
    EXPECT_EQ(SoundStartFolder("/nope", "/home/t", isDir), "/home/t");
    EXPECT_EQ(SoundStartFolder("", "/home/t", [](const std::string& d) { return d == "/usr/share/sounds"; }),
              "/usr/share/sounds");
}
