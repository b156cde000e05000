// The chain window's settings round trip with its defaults and mappings, the settings pages'
// checks, the heading dates, and what the cells show and in which colours.
#include "FrontEnd/Zari/optchain/OcCellText.h"
#include "FrontEnd/Zari/optchain/OcDates.h"
#include "FrontEnd/Zari/optchain/OcPageRules.h"
#include "FrontEnd/Zari/optchain/OcSettings.h"
#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/optchain/ChainFixture.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace {

using namespace tvl::optchain;

// Loading lays the file over the defaults: a DescWidth of 0 falls back to 80, and the two ids in
// CallCols fill the first two places while the third keeps its default id 2. Strikes keeps its -1,
// since that value is a choice of its own and not a missing one.
TEST(OcSettingsKeys, ASectionRoundTripsWithItsDefaultsAndLimits)
{
    tvltest::TempWorkDir dir;
    const std::string file = dir.write("chain.ini", "[OptionsChain-2]\nDescWidth=0\nStrikes=-1\n"
                                                    "SymbolList=ABC,XYZ,LAST\nChainCols=1 2\nChainWidths=5 5\n"
                                                    "CallCols=4 5\nSkinFont=Mono,9,1,0,0,0,0,0,0,0,0,0,0,0\n")
                                     .string();
    COcSettings s;
    s.Load(file, "OptionsChain-2");
    EXPECT_EQ(s.DescWidth, 80);
    EXPECT_EQ(s.Strikes, -1);
    EXPECT_EQ(s.SymbolTabs, (std::vector<std::string>{"ABC", "XYZ"})); // only symbols followed by ","
    EXPECT_EQ(s.CallCols[0].Id, 4);
    EXPECT_EQ(s.CallCols[1].Id, 5);
    EXPECT_EQ(s.CallCols[2].Id, 2); // the rest keep their defaults
    EXPECT_EQ(s.SkinFont.Face, "Mono");
    EXPECT_EQ(s.SkinFont.Points, 9);
    EXPECT_EQ(s.SkinFirstColor, Rgb(12, 12, 12));
    EXPECT_EQ(s.PositionColor(), Rgb(88, 184, 254));

    s.SkinNegColor = Rgb(1, 2, 3);
    s.Symbol = "ABC";
    ASSERT_TRUE(s.Save(file, "OptionsChain-2"));
    // A colour is stored as its red, green and blue parts in decimal, separated by blanks.
    EXPECT_EQ(GetPrivateProfileString("OptionsChain-2", "SkinNegColor", "", file.c_str()), "1 2 3");
    // The section held ChainCols when it was loaded, and saving removes it. The fallback text
    // tells a missing key from one that is present but empty.
    EXPECT_EQ(GetPrivateProfileString("OptionsChain-2", "ChainCols", "gone", file.c_str()), "gone");
    // The comma after the last symbol is needed: the reader takes only symbols followed by one, so
    // without it each save and load would lose the last tab.
    EXPECT_EQ(GetPrivateProfileString("OptionsChain-2", "SymbolList", "", file.c_str()), "ABC,XYZ,");
    EXPECT_EQ(GetPrivateProfileString("OptionsChain-2", "SkinFont", "", file.c_str()),
              "Mono,9,1,0,0,0,0,0,0,0,0,0,0,0");
    COcSettings back;
    back.Load(file, "OptionsChain-2");
    EXPECT_EQ(back.SkinNegColor, Rgb(1, 2, 3));
    EXPECT_EQ(back.CallCols, s.CallCols);
    EXPECT_EQ(back.Symbol, "ABC");
    EXPECT_EQ(back.SymbolTabs, s.SymbolTabs);

    // Only the first window writes the defaults.
    EXPECT_EQ(DefaultsSectionFor("OptionsChain-1"), "OptionsChain-0");
    EXPECT_EQ(DefaultsSectionFor("OptionsChain-2"), "");
    // The defaults section never gives a symbol or tabs.
    COcSettings defaults;
    // The settings saved here do have a symbol and tabs, so the empty fields after loading come
    // from how the defaults section is treated and not from empty input.
    s.Save(file, "OptionsChain-0");
    defaults.Load(file, "OptionsChain-0");
    EXPECT_TRUE(defaults.Symbol.empty());
    EXPECT_TRUE(defaults.SymbolTabs.empty());
}

// With their commas the first 500 names take 50 + 540 + 2,800 = 3,390 characters and are saved.
// The 100 longer ones add 890, and the total of 4,280 is over the write limit. Save then returns
// false, but that does not mean nothing was written: only the tab list is held back.
TEST(OcSettingsKeys, ATabListOverItsLimitIsRefusedNotCut)
{
    tvltest::TempWorkDir dir;
    const std::string file = dir.write("chain.ini", "").string();
    COcSettings s;
    for (int i = 0; i < 500; ++i)
        s.SymbolTabs.push_back("SYM" + std::to_string(i)); // about 3,400 characters
    std::size_t length = 0;
    EXPECT_TRUE(s.Save(file, "OptionsChain-1", &length));
    for (int i = 0; i < 100; ++i)
        s.SymbolTabs.push_back("LONGER" + std::to_string(i));
    // The other keys are still saved: the symbol and the spreads are not lost with the tabs.
    s.Symbol = "IBM";
    s.SpreadList = "IBM VERT";
    s.LinkGroup = 3;
    EXPECT_FALSE(s.Save(file, "OptionsChain-1", &length));
    // The length is reported on a refusal too, so the caller can tell the user how far over the
    // limit the list is.
    EXPECT_GT(length, kSymbolListWriteLimit);
    // What was saved before stands whole.
    COcSettings back;
    back.Load(file, "OptionsChain-1");
    EXPECT_EQ(back.SymbolTabs.size(), 500u);
    EXPECT_EQ(back.Symbol, "IBM");
    EXPECT_EQ(back.SpreadList, "IBM VERT");
    EXPECT_EQ(back.LinkGroup, 3);
}

// A list read at 4,050 characters (between the write and the read limits) is kept in full when the
// window saves: only the tabs are left as they were, every other key is written.
TEST(OcSettingsKeys, AReadListBetweenTheLimitsLeavesOnlyTheTabsUnwritten)
{
    tvltest::TempWorkDir dir;
    std::string list;
    // Each entry, such as S1000 with its comma, is 6 characters long, so 675 entries make exactly
    // 4,050 and the list ends with a comma. No symbol is cut, and the reader accepts the last one.
    for (int i = 0; list.size() < 4050; ++i)
        list += "S" + std::to_string(1000 + i) + ",";
    list.resize(4050);
    const std::string file = dir.write("chain.ini", "[OptionsChain-1]\nSymbolList=" + list + "\nSymbol=KO\n").string();
    COcSettings s;
    s.Load(file, "OptionsChain-1");
    // The case proves something only if the whole list was read and is too long to write, hence an
    // assertion that stops the test here.
    ASSERT_GT(s.SymbolListText().size(), kSymbolListWriteLimit);
    s.Symbol = "IBM";
    s.SpreadList = "IBM VERT";
    EXPECT_FALSE(s.Save(file, "OptionsChain-1"));
    COcSettings back;
    back.Load(file, "OptionsChain-1");
    EXPECT_EQ(back.Symbol, "IBM");
    EXPECT_EQ(back.SpreadList, "IBM VERT");
    EXPECT_EQ(back.SymbolListText(), s.SymbolListText()) << "the tabs as they were saved";
}

// The page shows -1 as the word the caller passes in, and the same word must be passed when
// storing for it to become -1 again. The highlight choice is a list index counted from 0, so the
// setting 3 shows as index 2.
TEST(OcMiscPage, ValuesMapToTheSettingsAndBack)
{
    COcSettings s;
    s.Strikes = -1;
    s.Expanded = 2;
    s.HiliteDuration = 0;
    OcMiscValues v = MiscValuesOf(s, "All");
    EXPECT_EQ(v.Strikes, "All");
    EXPECT_EQ(v.Expanded, "2");
    EXPECT_EQ(v.Duration, 0);
    EXPECT_EQ(v.HiliteIndex, 2);
    COcSettings back;
    StoreMiscValues(v, "All", back);
    EXPECT_EQ(back.Strikes, -1);
    EXPECT_EQ(back.Expanded, 2);
    EXPECT_EQ(back.HiliteDuration, 1); // 0 and 1 both show 0 and come back 1
    EXPECT_EQ(back.Hilite, 3);
}

// Each refusal carries a message id and the control it concerns; 0 in both lets the page close. A
// list index of -1 means nothing is selected. The finite choice matters only while a highlight is
// on, and a duration of 0 is refused only when the finite choice asks for one. Strikes may be the
// word for all but not 0.
TEST(OcMiscPage, LeavingThePageChecksHighlightsActionAndStrikes)
{
    struct Case {
        int last, bidAsk, finite, duration, action;
        const char* strikes;
        int text, control;
    };
    const Case cases[] = {
        {0, 0, -1, 0, 1, "5", 0, 0},        // no highlight: the finite choice is not asked
        {1, 0, -1, 0, 1, "5", 6256, 1070},
        {0, 1, 1, 0, 1, "5", 6258, 1112},
        {0, 1, 1, 3, -1, "5", 6259, 1130},
        {0, 0, 0, 0, 1, "0", 6260, 1263},
        {0, 0, 0, 0, 1, "All", 0, 0},
    };
    for (const Case& c : cases) {
        OcMiscValues v;
        v.HiliteLast = c.last;
        v.HiliteBidAsk = c.bidAsk;
        v.FiniteIndex = c.finite;
        v.Duration = c.duration;
        v.DoubleClickIndex = c.action;
        v.Strikes = c.strikes;
        v.Expanded = "0"; // never refused
        const OcPageRefusal r = CheckMiscPage(v, "All");
        EXPECT_EQ(r.Text, c.text) << c.strikes << " " << c.finite;
        EXPECT_EQ(r.Control, c.control);
    }
    // Stepping down stops at 0 and does not go negative; blanks around the number are ignored, so
    // 9 steps up to 10.
    EXPECT_EQ(StepDuration("0", false), 0);
    EXPECT_EQ(StepDuration("  9 ", true), 10);
}

// An unchecked column stays in the list with width 0, which keeps its place for later. A checked
// column keeps a width it already has, like the 70 here, while column 1, hidden until now, gets
// 50.
TEST(OcGeneralPage, CheckedColumnsKeepOrTakeAWidth)
{
    const std::vector<OcColumn> current{{0, 50}, {1, 0}, {2, 70}};
    const auto out = ColumnsFromList({{0, false}, {1, true}, {2, true}}, current);
    EXPECT_EQ(out, (std::vector<OcColumn>{{0, 0}, {1, 50}, {2, 70}}));
}

// The second argument picks the mark: 1 adds Q, 2 adds W and 0 adds none. A date of seven digits
// and one that is not in the calendar, such as February 30, both give the fallback text.
TEST(OcDates, HeadingsUseTheProgramsMonthNames)
{
    EXPECT_EQ(ExpiryHeading("20130118", 1, "bad"), "Jan 18, 13 Q");
    EXPECT_EQ(ExpiryHeading("20131220", 2, "bad"), "Dec 20, 13 W");
    EXPECT_EQ(ExpiryHeading("2013011", 0, "bad"), "bad");
    EXPECT_EQ(ExpiryHeading("20130230", 0, "bad"), "bad");
    EXPECT_EQ(OcStrike(45), "45.00");
    // Strikes show at least two decimals, and a finer strike keeps its third instead of being
    // rounded.
    EXPECT_EQ(OcStrike(42.125), "42.125");
}

struct OcCells : ::testing::Test {
    octest::FakeChainHost host;
    COcSettings settings;
    std::unique_ptr<COcChainModel> model;
    OcFormatOptions f;

    void SetUp() override
    {
        // The last price equals the middle strike on purpose, so that row 3 is exactly at the
        // money.
        host.AddUnderlying("ABC", 45.0);
        const std::string c = host.AddSeries("20260220", 'C', 45);
        const std::string p = host.AddSeries("20260220", 'P', 50);
        const std::string c2 = host.AddSeries("20260220", 'C', 40);
        model = std::make_unique<COcChainModel>(host, settings);
        model->ChangeSymbol("ABC", false);
        model->OnChainReply(*octest::UnderlyingReply("ABC"));
        // The series arrive as 45, 50 and 40; the model sorts them by strike, and the row numbers
        // used in the tests depend on that.
        model->OnChainReply(*octest::ListReply("ABC", {c, p, c2}));
    }
};

TEST_F(OcCells, ValuesFollowTheColumnIdAndQuoteState)
{
    // Rows: 1 header, 2 strike 40 (call), 3 strike 45 (call), 4 strike 50 (put).
    CQuoteInfo* q = model->Rows()[3].Call->Quote;
    q->BidPrice = 1.5;
    q->BidTick = 'U';
    q->Delta = 0.51234;
    struct Case {
        int row, id;
        int hilite;
        const char* text;
        Colour fore, back;
    };
    const Colour dflt = kDefaultColour;
    const Case cases[] = {
        {3, 4, 3, "1.50", settings.SkinPosColor, model->RowBackColor(3)},
        {3, 4, 2, "1.50", Rgb(0, 0, 0), Rgb(0, 255, 0)},
        {3, 4, 1, "1.50", Rgb(255, 255, 255), Rgb(0, 64, 0)},
        {3, 12, 3, "0.512", dflt, model->RowBackColor(3)},
        {3, 100, 3, "", dflt, model->RowBackColor(3)}, // no put on this row: nothing set
        {4, 127, 3, "100", dflt, model->RowBackColor(4)},
    };
    for (const Case& c : cases) {
        // The setting is changed on the object the model was built with, and the next look already
        // follows it: the cells read the settings when drawn.
        settings.Hilite = c.hilite;
        const OcCellLook look = CpCellLook(*model, c.row, c.id, f);
        SCOPED_TRACE(c.id);
        EXPECT_EQ(look.Text, c.text);
        EXPECT_EQ(look.Fore, c.fore);
        EXPECT_EQ(look.Back, c.back);
        EXPECT_EQ(look.Frame, c.hilite == 1 && c.id == 4);
    }
    // A finished countdown draws without the highlight.
    settings.FiniteHilite = true;
    settings.Hilite = 2;
    // No push has come in, so the bid's countdown stands at 0. With finite highlighting that means
    // no highlight, although the same style coloured this cell in the loop above.
    EXPECT_EQ(CpCellLook(*model, 3, 4, f).Back, model->RowBackColor(3));
}

// Both comparisons are strict: a call is in the money below the last price and a put above it.
// Positions show a short quantity in parentheses and in the negative colour, and a quantity of 0
// goes back to the default colour.
TEST_F(OcCells, InTheMoneyPositionsAndHeadings)
{
    settings.ShowInTheMoney = true;
    // Struck at the last price: neither side is in the money.
    EXPECT_NE(CpCellLook(*model, 3, 1, f).Back, settings.SkinInTheMoneyColor);
    EXPECT_EQ(CpCellLook(*model, 2, 1, f).Back, settings.SkinInTheMoneyColor);  // call 40 < 45
    EXPECT_EQ(CpCellLook(*model, 4, 101, f).Back, settings.SkinInTheMoneyColor); // put 50 > 45
    // The row holds a plain pointer to this local record, so changing Position below is enough for
    // the next look to show it.
    CPositionItemEx pos;
    pos.Position = -300;
    model->Rows()[3].Call->Position = &pos;
    const OcCellLook p = CpCellLook(*model, 3, 11, f);
    EXPECT_EQ(p.Text, "(300)");
    EXPECT_EQ(p.Fore, settings.SkinNegColor);
    pos.Position = 0;
    EXPECT_EQ(CpCellLook(*model, 3, 11, f).Fore, kDefaultColour);
    EXPECT_EQ(DescCellLook(*model, 3, "bad").Text, "45.00");
    EXPECT_EQ(DescCellLook(*model, 1, "bad").Text, "Feb 20, 26");
    // Before the underlying's quote the level-1 cells draw nothing at all.
    model->Underlying().Quote = nullptr;
    EXPECT_TRUE(L1CellLook(*model, 0, f, "n/a").DrawNothing);
}

TEST_F(OcCells, ADividendNotAboveZeroShowsItsText)
{
    // No dividend has been set yet, so the cell shows the text passed in; once there is an amount
    // it shows the date and the amount.
    EXPECT_EQ(L1CellLook(*model, 14, f, "n/a").Text, "n/a");
    model->Underlying().Quote->SetDividend(0, 0.25, "20260301");
    EXPECT_EQ(L1CellLook(*model, 14, f, "n/a").Text, "Mar 01, 26 : 0.25");
}

} // namespace
