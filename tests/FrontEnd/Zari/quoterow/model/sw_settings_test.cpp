// Stock watch settings: a section's round trip, the shared [StockWatch-Prop] properties, the column
// order repair, the highlight-symbol list, the price decimals and the settings sheet's rules.
#include "FrontEnd/Zari/quoterow/model/SwSettings.h"
#include "FrontEnd/Zari/quoterow/model/SwSheetRules.h"

#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using namespace tvl::quotelists;

// The path is relative to the working folder, so a test that uses it creates its TempWorkDir first
// and keeps it alive until the end.
constexpr const char* kLast = ".\\$TvlLast.ini";

TEST(SwSettingsTest, SectionRoundTripAndTemplateSkipsFrameKeys)
{
    tvltest::TempWorkDir dir;
    CSwSettings a;
    a.Theme = 7;
    a.GridColor = SwRgb(1, 2, 3);
    a.HiliteAll = false;
    a.FiniteHilite = true;
    a.HiliteSyms = {"IBM", "KO"};
    a.SortInterval = 2;
    a.AlertDuration = 0;
    a.StockFile = "/tmp/x.lst";
    // A width of 0 is a real setting that hides the column, so it has to come back as 0 and not be
    // taken for a missing value.
    a.ColWidths[3] = 0;
    a.ColWidths[20] = 80;
    a.LinkGroup = 4;
    a.OeDlgX = 10;
    a.OeDlgY = 20;
    a.Save(kLast, "StockWatch-2");
    // Save itself writes this key; the test never sets it.
    EXPECT_EQ(GetPrivateProfileString("StockWatch-2", "ColumnsConverted", "", kLast), "1");
    CSwSettings b;
    b.Load(kLast, "StockWatch-2", true, false, 2);
    EXPECT_EQ(b.Theme, 7);
    EXPECT_EQ(b.GridColor, SwRgb(1, 2, 3));
    EXPECT_EQ(b.HiliteSyms, (std::set<std::string>{"IBM", "KO"}));
    EXPECT_EQ(b.SortInterval, 2);
    EXPECT_EQ(b.AlertDuration, 0);
    EXPECT_EQ(b.StockFile, "/tmp/x.lst");
    EXPECT_EQ(b.ColumnWidth(3), 0) << "width 0 hides";
    EXPECT_EQ(b.ColumnWidth(20), 80);
    EXPECT_EQ(b.LinkGroup, 4);
    EXPECT_EQ(b.OeDlgX, 10);
    // The same keys under a template section: the frame's keys are neither written nor read.
    a.Save(kLast, "StockWatch-0");
    // The default "-" is returned only when the key is absent, which proves that Save left it out.
    EXPECT_EQ(GetPrivateProfileString("StockWatch-0", "LinkGroup", "-", kLast), "-");
    // The 9 is planted by hand. Without it, a LinkGroup of 0 after Load could simply mean that
    // there was no key to read.
    WritePrivateProfileString("StockWatch-0", "LinkGroup", "9", kLast);
    CSwSettings c;
    c.Load(kLast, "StockWatch-0", true, false, 2);
    EXPECT_EQ(c.LinkGroup, 0);
}

TEST(SwSettingsTest, EmptyColourReadsBlackAndDecimalsAreBounded)
{
    EXPECT_EQ(SwReadColour(""), 0u);
    // A component above 255 keeps its low byte and is not capped: 300 becomes 44.
    EXPECT_EQ(SwReadColour("300 0 1"), SwRgb(300 & 0xFF, 0, 1));
    struct Case {
        const char* prec;
        int decimals;
    } cases[] = {{"9", 6}, {"1", 4}, {"", 4}, {"x", 4}, {"3", 3}};
    // A 9 is capped at 6 and a 3 stands. The too small "1", the empty text and "x" all end at 4,
    // the number passed to ComputeDecimals, so a low value is not raised to the nearest allowed
    // one.
    for (const Case& c : cases) {
        CSwSettings s;
        s.LocalPrec = c.prec;
        s.ComputeDecimals(4);
        EXPECT_EQ(s.PriceDecimals, c.decimals) << c.prec;
    }
}

TEST(SwSettingsTest, ColumnOrderIsRepairedToAPermutation)
{
    struct Case {
        const char* text;
    } cases[] = {{"0 1 2 3 4 5 6 7 8 9 14"}, {"5 5 5"}, {"0 99 -3 1"}, {""}};
    for (const Case& c : cases) {
        std::array<int, kSwColumns> order{};
        SwReadColumnOrder(c.text, order);
        // Sorting a copy and comparing it with 0, 1, 2 and so on shows that each column occurs
        // exactly once, whatever the text held: repeats, numbers that name no column, or nothing.
        std::array<int, kSwColumns> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        std::array<int, kSwColumns> ids{};
        std::iota(ids.begin(), ids.end(), 0);
        EXPECT_EQ(sorted, ids) << c.text;
        EXPECT_EQ(order[61], 61);
    }
    std::array<int, kSwColumns> order{};
    // The text fills positions 0 to 10, and later positions start with their own number. Column 14
    // then stands at both 10 and 14 while 10 is missing, so the later place gets the 10.
    SwReadColumnOrder("0 1 2 3 4 5 6 7 8 9 14", order);
    EXPECT_EQ(order[10], 14) << "the default's first positions stand";
    EXPECT_EQ(order[14], 10) << "its second 14 becomes the missing 10";
}

// A symbol counts only once its comma is read, so the last one is lost without it. The writer
// therefore ends each symbol with a comma, which lets its text be read back in full.
TEST(SwSettingsTest, HiliteSymbolsNeedTheirComma)
{
    EXPECT_EQ(SwParseHiliteSyms("IBM,KO"), std::set<std::string>{"IBM"});
    EXPECT_EQ(SwParseHiliteSyms("IBM,KO,"), (std::set<std::string>{"IBM", "KO"}));
    EXPECT_EQ(SwHiliteSymsText({"IBM", "KO"}), "IBM,KO,");
}

TEST(SwSettingsTest, SharedChangedValuesOnlyAndOtherWindowsKeepTheirFont)
{
    tvltest::TempWorkDir dir;
    CSwSettings now, next = now;
    next.GridColor = SwRgb(9, 9, 9);
    // With true, only values that differ between now and next are written, here the grid colour
    // alone. With false, as further down, all keys are written.
    now.WriteShared(kSwDefIni, next, true);
    const auto keys = GetPrivateProfileKeys(kSwPropSection, kSwDefIni);
    EXPECT_EQ(keys, std::vector<std::string>{"GridColor"});
    // Another window with its own font and colours takes only the grid colour.
    CSwSettings other;
    other.SkinFont = "Courier,10,1,0,0,0,0,0,0,1,3,2,1,34";
    other.TextColor = SwRgb(1, 1, 1);
    // Only keys present in the shared section replace values; the rest of the window's settings
    // stay as they are.
    other.ApplyShared(kSwDefIni, 2);
    EXPECT_EQ(other.GridColor, SwRgb(9, 9, 9));
    EXPECT_EQ(other.TextColor, SwRgb(1, 1, 1));
    EXPECT_EQ(other.SkinFont, "Courier,10,1,0,0,0,0,0,0,1,3,2,1,34");
    // All keys: the font goes with them.
    now.WriteShared(kSwDefIni, other, false);
    CSwSettings third;
    third.ApplyShared(kSwDefIni, 2);
    EXPECT_EQ(third.SkinFont, other.SkinFont);
    // The shared text colour is now 1,1,1. Though nearly black, it is not 0, so it counts as not
    // black.
    EXPECT_EQ(third.PosValueColor, SwRgb(0, 255, 255)) << "a text colour that is not black";
}

TEST(SwSheetRulesTest, ThemesAndTheirListEntries)
{
    SwScheme sc{};
    EXPECT_FALSE(SwThemeScheme(10, sc)) << "own colours leave the buttons";
    ASSERT_TRUE(SwThemeScheme(55, sc));
    EXPECT_EQ(sc.First, SwRgb(24, 24, 24)) << "an unknown theme takes the default scheme";
    // An unknown theme does not survive the round trip: 55 gives entry 1, and entry 1 gives theme
    // 100, the default. The known themes in the loop below must come back unchanged.
    EXPECT_EQ(SwThemeIndex(55), 1);
    EXPECT_EQ(SwThemeOfIndex(SwThemeIndex(55)), 100);
    for (int theme : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100})
        EXPECT_EQ(SwThemeOfIndex(SwThemeIndex(theme)), theme);
}

TEST(SwSheetRulesTest, HighlightPageChecks)
{
    struct Case {
        const char* what;
        SwMiscPageState s;
        int message, duration;
    };
    // Builds a state that passes the checks, with a chosen double-click action and a duration of
    // 5, then applies the case's change. A refusal can therefore be traced to that change.
    auto st = [](auto change) {
        SwMiscPageState s;
        s.dblClkIndex = 1;
        s.alertText = "5";
        change(s);
        return s;
    };
    // Each row gives the message number, 0 for accepted, and the resulting duration. A duration of
    // 0 comes only from the list entry, which overrides the text "5"; a typed 0 is refused.
    const Case cases[] = {
        {"5000 accepted", st([](SwMiscPageState& s) { s.alertText = "5000"; }), 0, 5000},
        {"5001 refused", st([](SwMiscPageState& s) { s.alertText = "5001"; }), 6017, -1},
        {"0 typed refused", st([](SwMiscPageState& s) { s.alertText = "0"; }), 6017, -1},
        {"empty", st([](SwMiscPageState& s) { s.alertText = " "; }), 6016, -1},
        {"the list entry", st([](SwMiscPageState& s) { s.alertEntry = true; }), 0, 0},
        {"saved action 10 without its switch", st([](SwMiscPageState& s) { s.dblClkIndex = -1; }), 6259, -1},
        {"sort box without a period", st([](SwMiscPageState& s) { s.sortBox = true; }), 6496, -1},
        {"finite marks without seconds",
         st([](SwMiscPageState& s) { s.finiteIndex = 1; s.shownDuration = 0; }), 6258, -1},
        {"type 1 skips the mark checks",
         st([](SwMiscPageState& s) { s.type = 1; s.finiteIndex = -1; }), 0, 5},
    };
    for (const Case& c : cases) {
        int duration = -1;
        EXPECT_EQ(SwCheckMiscPage(c.s, duration), c.message) << c.what;
        // The duration is compared only for accepted states, so the -1 in the refused rows is a
        // filler and not an expected result.
        if (c.message == 0)
            EXPECT_EQ(duration, c.duration) << c.what;
    }
}

} // namespace
