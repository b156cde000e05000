// The settings sheet's transfer tables walked both ways: the values that a page shows differently from
// the store, the keys written with another value than the store keeps, and the volatility texts.
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/settings/SheetTransfer.h"

#include <gtest/gtest.h>

#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"

namespace {

using namespace tvl::settings;

// Each test fills a page's values from the store, alters them as a page would, commits them and
// compares both the running store and the raw files. The two may rightly differ, because some
// values are written in another form or take effect only at the next load. The two readers return
// a question mark for a missing key, so an empty result means that the key is present without
// text. Which reader fits depends on the key: the language is in one file, the route types in the
// other.
std::string Last(const char* sec, const char* key) { return GetPrivateProfileString(sec, key, "?", ".\\$TvlLast.ini"); }
std::string Global(const char* sec, const char* key) { return GetPrivateProfileString(sec, key, "?", ".\\$TvlGlobal.ini"); }

class SheetTransfer : public ::testing::Test {
protected:
    // The order of these members matters: the directory is set up before the host and the store,
    // and the store takes the host in its initializer.
    tvltest::SettingsDir home;
    tvltest::FakeSettingsHost host;
    CGlobalSettings s{host};
    PageValues v;
};

TEST_F(SheetTransfer, CheckedValuesAndRoutesWrittenAsMinusOneWhileOff)
{
    // A route of -1 means that none is chosen, and the page shows it as a cleared check box under
    // a key of its own.
    s.L2RouteType = -1;
    s.OoeRouteType = 3;
    s.ClickUseDest = false;
    FillPage(s, SheetPage::LevelTwo, v);
    EXPECT_FALSE(v.Bool("OES-LevelTwo", CheckKey("RouteType")));
    ASSERT_TRUE(CommitPage(s, SheetPage::LevelTwo, v));
    EXPECT_EQ(Last("OES-LevelTwo", "RouteType"), "-1");

    // With the check on, the chosen number reaches both the file and the store.
    v.Set("OES-LevelTwo", CheckKey("RouteType"), true);
    v.Set("OES-LevelTwo", "RouteType", 2);
    CommitPage(s, SheetPage::LevelTwo, v);
    EXPECT_EQ(Last("OES-LevelTwo", "RouteType"), "2");
    EXPECT_EQ(s.L2RouteType, 2);

    PageValues o;
    FillPage(s, SheetPage::Ooe, o);
    o.Set("OES-Ooe", "RouteType", 4);
    CommitPage(s, SheetPage::Ooe, o);
    EXPECT_EQ(Last("OES-Ooe", "RouteType"), "-1"); // the next load reads -1
    EXPECT_EQ(s.OoeRouteType, 4);                  // the running store keeps the chosen route
    // The route is not set again: once the switch is on, the 4 chosen earlier is written as it is.
    o.Set("OES-Ooe", "ClickUseDest", true);
    CommitPage(s, SheetPage::Ooe, o);
    EXPECT_EQ(Last("OES-Ooe", "RouteType"), "4");
}

TEST_F(SheetTransfer, NumberTextsFollowTheUsersSeparatorsButTheFileDoesNot)
{
    struct Case {
        // The thousands separator comes first and the decimal sign second.
        TransferLocale loc;
        const char* shown;
    } cases[] = {{{',', '.'}, "1,000,000"}, {{'.', ','}, "1.000.000"}};
    for (const Case& c : cases) {
        s.VolThreshold = 1000000;
        PageValues q;
        FillPage(s, SheetPage::Quotes, q, c.loc);
        EXPECT_EQ(q.Text("General", "VolThreshold"), c.shown);
        // Cleared between fill and commit, so the million can come back only from the page's text.
        // The file gets plain digits under either locale.
        s.VolThreshold = 0;
        CommitPage(s, SheetPage::Quotes, q, c.loc);
        EXPECT_EQ(s.VolThreshold, 1000000);
        EXPECT_EQ(Last("General", "VolThreshold"), "1000000");
    }

    const TransferLocale comma{'.', ','};
    s.m_aPriceIncs[0] = 0.01, s.m_aPriceIncs[1] = 0.05, s.m_aPriceIncs[2] = 0.1, s.m_aPriceIncs[3] = 1.25;
    // The -1 in the last place must pass through the joined text unchanged.
    s.m_aQtyIncs[0] = 100, s.m_aQtyIncs[1] = 500, s.m_aQtyIncs[2] = 1000, s.m_aQtyIncs[3] = -1;
    FillPage(s, SheetPage::QuickKeys, v, comma);
    EXPECT_EQ(v.Text("OES-QuickKeys", StepKey("PriceIncs", 3)), "1,25");
    // Only the first step is edited, in the user's notation. The file joins the four steps with
    // commas, so a decimal comma there would split one number in two; the steps are therefore
    // written with points.
    v.Set("OES-QuickKeys", StepKey("PriceIncs", 0), std::string("0,02"));
    CommitPage(s, SheetPage::QuickKeys, v, comma);
    EXPECT_EQ(Global("OES-QuickKeys", "PriceIncs"), "0.02,0.05,0.1,1.25");
    EXPECT_EQ(Global("OES-QuickKeys", "QtyIncs"), "100,500,1000,-1");
    EXPECT_DOUBLE_EQ(s.m_aPriceIncs[0], 0.02);

    s.Precision = 4;
    PageValues q;
    FillPage(s, SheetPage::Quotes, q);
    EXPECT_EQ(q.Text("General", "Precision"), "4");
    // Reading stops at the first character that is no digit, so "6x" gives 6.
    q.Set("General", "Precision", std::string("6x"));
    CommitPage(s, SheetPage::Quotes, q);
    EXPECT_EQ(s.Precision, 6);
}

TEST_F(SheetTransfer, GeneralPageConversions)
{
    s.UnrealPrice = 2;
    s.UseClosePrice = true;
    // An exit time of 0 means none and is shown and saved as an empty text.
    s.m_timeExit = 0;
    s.CountryCode = "US";
    FillPage(s, SheetPage::General, v);
    EXPECT_EQ(v.Text("General", "ExitTime"), "");
    // The page values still hold a checked close price from the fill, but with this item the
    // commit writes it as 0 and clears it in the store.
    v.Set("General", "UnrealPrice", 1); // the list's first item
    v.Set("General", "CountryCode", std::string("BR"));
    v.Set("General", "Language", 1);
    v.Set("General", "ExitCfrmCond", 3);
    ASSERT_TRUE(CommitPage(s, SheetPage::General, v));
    EXPECT_EQ(Last("General", "UnrealPrice"), "1");
    EXPECT_EQ(Last("General", "UseClosePrice"), "0");
    EXPECT_FALSE(s.UseClosePrice);
    EXPECT_EQ(Last("General", "ExitTime"), "");
    EXPECT_EQ(Global("General", "CountryCode"), "BR");
    EXPECT_EQ(s.CountryCode, "US"); // applies at the next start
    EXPECT_EQ(Global("General", "Language"), "1");
    EXPECT_EQ(Last("General", "ExitCfrmCond"), "?"); // a later step of the OK path
    // The last argument asks for the keys of the later step; without it the commit above left the
    // exit condition unwritten.
    CommitPage(s, SheetPage::General, v, {}, true);
    EXPECT_EQ(Last("General", "ExitCfrmCond"), "3");

    // A set time has to survive the way into the store and back to the page's text.
    v.Set("General", "ExitTime", std::string("163000"));
    CommitPage(s, SheetPage::General, v);
    PageValues again;
    FillPage(s, SheetPage::General, again);
    EXPECT_EQ(again.Text("General", "ExitTime"), "163000");
}

TEST_F(SheetTransfer, VolatilityTexts)
{
    struct Case {
        // The list's two item texts give types 0 and 1; other text gives type -1 and is taken as a
        // percentage, so "12.5" becomes 0.125.
        const char* text;
        int type;
        double vol;
        const char* shownAgain;
    } cases[] = {
        {"Server Volatility", 0, 0, "Server Volatility"},
        {"Implied Volatility", 1, 0, "Implied Volatility"},
        {"25", -1, 0.25, "25"},
        {"12.5", -1, 0.125, "12.5"},
        {"implied volatility", -1, 0, "0"}, // not the item: read as a number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        s.SetVolatilityText(c.text);
        EXPECT_EQ(s.VolType, c.type);
        EXPECT_DOUBLE_EQ(s.Volatility, c.vol);
        EXPECT_EQ(s.GetVolatilityText(), c.shownAgain);
    }
    // The loop leaves the store at type -1 with volatility 0, so the saved 0.25 comes from the
    // page's text.
    FillPage(s, SheetPage::Quotes, v);
    v.Set("General", "Volatility", std::string("25"));
    CommitPage(s, SheetPage::Quotes, v);
    EXPECT_EQ(Last("General", "VolType"), "-1");
    EXPECT_EQ(Last("General", "Volatility"), "0.25");
}

TEST_F(SheetTransfer, SavingEveryKeyRoundTripsThroughTheLoad)
{
    // Loading first gives the other settings their values, since the save writes them as well.
    s.LoadGeneral(false);
    s.QtyToOpen = 2500;
    s.Language = 2;
    // Three different bytes are used, so a color saved with its parts swapped would not compare
    // equal.
    s.BestBack = 0x030201u;
    EXPECT_TRUE(s.SaveSettings());
    // A second store has none of the first one's values in memory, so what it shows was read back
    // from the files.
    CGlobalSettings again{host};
    again.LoadGeneral(false);
    EXPECT_EQ(again.QtyToOpen, 2500);
    EXPECT_EQ(again.Language, 2);
    EXPECT_EQ(again.BestBack, 0x030201u);
}

} // namespace
