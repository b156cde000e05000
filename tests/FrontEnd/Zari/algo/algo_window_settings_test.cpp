// The algo window's section: bars, padded columns, the template and "AlgoOE-1" rules, change-order
// mode writing nothing, and the caption.
#include "FrontEnd/Zari/algo/window/AlgoWindowSettings.h"
#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace {

// The fifth saved value is 1, yet DeskLink reads as false, so a saved section cannot switch the
// link on. When writing, its state comes from the second argument of the format call, which is why
// the text still ends in 1.
TEST(AlgoWindowSettings, ControlBarsReadFiveValuesAndNeverStartTheDeskLink)
{
    const CAlgoControlBars b = ParseAlgoControlBars("0,0,1,0,1");
    EXPECT_FALSE(b.Caption);
    EXPECT_FALSE(b.Menu);
    EXPECT_TRUE(b.HotkeyBar);
    EXPECT_FALSE(b.DeskLink);
    const CAlgoControlBars shortText = ParseAlgoControlBars("1");
    EXPECT_TRUE(shortText.Caption);
    EXPECT_FALSE(shortText.Menu) << "missing values are 0";
    EXPECT_EQ(FormatAlgoControlBars(b, true), "0,0,1,0,1");
}

TEST(AlgoWindowSettings, AShortColumnListTakesTheNaturalOrderFromWhereItEnds)
{
    std::array<int, CAlgoWindowSettings::kColumns> order{};
    const int n = ParseAlgoIntList("3,1,0", order);
    ASSERT_EQ(n, 3);
    // Padding goes by position, not by which columns are missing: slot 3 gets 3 although slot 0
    // already holds it.
    PadAlgoColumnOrder(order, n);
    EXPECT_EQ(order[0], 3);
    EXPECT_EQ(order[1], 1);
    EXPECT_EQ(order[2], 0);
    EXPECT_EQ(order[3], 3);
    EXPECT_EQ(order[25], 25);
    const std::string saved = FormatAlgoIntList(order);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), ','), 25) << "a saved list always has 26 values";
}

// An empty target means that nothing is written. Changing an order wins over everything else, and
// AlgoOE-1 writes to itself but never to the template, AlgoOE-0.
TEST(AlgoWindowSettings, WriteTargetsFollowTheTemplateRules)
{
    struct Case {
        const char* own;
        bool toTemplate, changing;
        const char* target;
    } cases[] = {
        {"AlgoOE-1", false, false, "AlgoOE-1"}, {"AlgoOE-1", true, false, ""},
        {"AlgoOE-3", false, false, "AlgoOE-3"}, {"AlgoOE-3", true, false, "AlgoOE-0"},
        {"AlgoOE-3", false, true, ""},          {"AlgoOE-0", true, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlgoWriteTarget(c.own, c.toTemplate, c.changing), c.target)
            << c.own << " template " << c.toTemplate << " changing " << c.changing;
}

// Writes the same settings to the window's own section and to the template in one file, then reads
// both back to see what each keeps.
TEST(AlgoWindowSettings, SavedSectionsReadBackAndTheTemplateKeepsNoLinkGroup)
{
    tvltest::TempWorkDir dir;
    const std::string file = (dir.path() / "last.ini").string();
    CAlgoWindowSettings s;
    s.Section = "AlgoOE-3";
    s.Defaults = {"CITADEL", "VWAP", "MKT", "A1", "DAY", 500};
    s.LinkGroup = 2;
    s.Symbol = "IBM";
    s.Bars = ParseAlgoControlBars("0,1,0,0,0");
    // Starting at 0 fills the whole list with the natural order.
    PadAlgoColumnOrder(s.Order, 0);
    s.Widths[0] = 80;
    WriteAlgoSettings(s, AlgoWriteTarget(s.Section, false, false), file.c_str(), false);
    WriteAlgoSettings(s, AlgoWriteTarget(s.Section, true, false), file.c_str(), false);
    // The fallback text none shows that the key is absent, which an empty fallback could not tell
    // from an empty value.
    EXPECT_EQ(GetPrivateProfileString("AlgoOE-0", "LinkGroup", "none", file.c_str()), "none");
    EXPECT_EQ(GetPrivateProfileString("AlgoOE-0", "DefDest", "", file.c_str()), "CITADEL");

    CAlgoWindowSettings back;
    back.Section = "AlgoOE-3";
    LoadAlgoSettings(back, file.c_str(), true);
    EXPECT_EQ(back.Defaults.Strategy, "VWAP");
    EXPECT_EQ(back.Defaults.Qty, 500);
    EXPECT_EQ(back.LinkGroup, 2);
    EXPECT_EQ(back.Symbol, "IBM");
    EXPECT_FALSE(back.Bars.Caption);
    EXPECT_TRUE(back.Bars.Menu);
    EXPECT_EQ(back.Widths[0], 80);
    CAlgoWindowSettings tmpl;
    LoadAlgoSettings(tmpl, file.c_str(), true);
    EXPECT_TRUE(tmpl.Symbol.empty()) << "a new window starts without the last symbol";
}

// The four numbers are stored with blanks between them, unlike the comma lists. Saving them for
// AlgoOE-2 also writes them to the template section.
TEST(AlgoWindowSettings, WindowPosSavedGivesSizeAndPlace)
{
    tvltest::TempWorkDir dir;
    const std::string file = (dir.path() / "last.ini").string();
    WriteAlgoWindowPos("AlgoOE-2", file.c_str(), 10, 20, 510, 220);
    CAlgoWindowSettings s;
    s.Section = "AlgoOE-2";
    LoadAlgoSettings(s, file.c_str(), false);
    EXPECT_TRUE(s.WindowPosSaved);
    EXPECT_EQ(s.WindowPosCount, 4);
    EXPECT_EQ(s.WindowPos[2], 510);
    EXPECT_EQ(GetPrivateProfileString("AlgoOE-0", "WindowPos", "", file.c_str()), "10 20 510 220");
}

// The first switch adds the account to the bracket, the second moves the bracket to the front. The
// number at the end appears as (2) and is left out when it is 0.
TEST(AlgoWindowSettings, CaptionPlacesSymbolAndAccountByTheSwitches)
{
    EXPECT_EQ(BuildAlgoCaption("IBM", "INTL BUSINESS MACH", "A1", true, true, 2), "[IBM-A1] INTL BUSINESS MACH - (2)");
    EXPECT_EQ(BuildAlgoCaption("IBM", "INTL BUSINESS MACH", "A1", true, false, 2), "INTL BUSINESS MACH [IBM-A1] - (2)");
    EXPECT_EQ(BuildAlgoCaption("IBM", "INTL BUSINESS MACH", "A1", false, false, 0), "INTL BUSINESS MACH [IBM]");
}

} // namespace
