// The Level 2 settings sheet without widgets: the general and book pages' rules, the maker colour
// and symbol makers lists, and the maker filter files in their folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/level2/model/L2FilterFiles.h"
#include "FrontEnd/Zari/level2/model/L2MakerLists.h"
#include "FrontEnd/Zari/level2/model/L2SettingsPages.h"
#include "tests/support/TempWorkDir.h"

using namespace tvl::level2;

namespace {

// The round trip covers all eleven theme numbers, so a new theme has to be entered in both
// directions of the mapping.
TEST(GeneralPage, ThemeNamesAndNumbersMapBothWays) {
    for (int theme = 0; theme <= 10; ++theme)
        EXPECT_EQ(ThemeNumberOfId(ThemeIdOfNumber(theme)), theme);
    EXPECT_EQ(ThemeNumberOfId(3491), 3);
    EXPECT_EQ(ThemeNumberOfId(2685), 10);
    EXPECT_EQ(ThemeNumberOfId(1234), 4);  // a name outside the table: Soft
}

TEST(GeneralPage, TheFixedSchemeEditsNothingAndEachSchemeKeepsItsOwnEdits) {
    CLevelTwoSettings st;
    CL2GeneralModel m;
    m.Fill(st, "Default");
    m.Values().theme = 3;
    EXPECT_FALSE(m.ColoursEditable());
    // A refused edit returns false, so a caller can tell that the colour was not taken.
    EXPECT_FALSE(m.SetColour(0, 0x123456));
    m.Values().theme = 6;  // Ocean
    EXPECT_TRUE(m.SetColour(2, 0x123456));
    m.Values().theme = 1;  // Classic
    // The edit made under Ocean must not show here: Classic still has its own default at index 2,
    // and the edit is back once theme 6 is chosen again.
    EXPECT_EQ(m.ShownColours()[2], kSchemeDefaults[kClassic][2]);
    m.Values().theme = 6;
    EXPECT_EQ(m.ShownColours()[2], 0x123456u);
    EXPECT_EQ(m.DefaultColours()[2], kSchemeDefaults[kOcean][2]);
    m.Values().theme = 0;  // own colours offer Soft with black text
    EXPECT_EQ(m.DefaultColours()[0], kSchemeDefaults[kSoft][0]);
    EXPECT_EQ(m.DefaultColours()[6], 0u);

    CLevelTwoSettings out;
    m.Values().theme = 6;
    // Apply hands over the schemes together, not just the chosen one: the Ocean edit arrives and
    // the unedited Dark scheme arrives with its defaults.
    m.Apply(out, {}, {});
    EXPECT_EQ(out.Schemes[kOcean][2], 0x123456u);
    EXPECT_EQ(out.Schemes[kDark][2], kSchemeDefaults[kDark][2]);
}

TEST(GeneralPage, ColumnsKeepThePriceCheckAndTakeFiftyForANarrowColumn) {
    L2ColumnItem price{kPriceColumnKind, false};
    // The item is passed by reference and put back to checked, and the true result tells the
    // caller that this is the price column. Another kind, such as 4 below, gives false.
    EXPECT_TRUE(CL2GeneralModel::KeepPriceChecked(price));
    EXPECT_TRUE(price.checked);
    std::array<CTvlColumn, 8> stored{};
    // Ids are set but each width is 0. A layout without one non-zero width counts as not stored,
    // so the default items come back, with kinds 1, 3, 4 and 5 checked.
    for (int i = 0; i < 8; ++i)
        stored[static_cast<std::size_t>(i)].Set(i, 0);  // nothing stored: the grid's four columns
    EXPECT_EQ(CL2GeneralModel::ItemsOf(stored),
              (std::vector<L2ColumnItem>{{1, true}, {2, false}, {3, true}, {4, true}, {5, true}, {6, false}}));
    std::array<CTvlColumn, 8> shown{};
    // One non-zero width is enough for the layout to count as stored. Kind 3 with width 60 comes
    // back checked, kind 1 with width 0 stays in the list unchecked, and the default items are not
    // mixed in.
    shown[0].Set(3, 60);
    shown[1].Set(1, 0);
    EXPECT_EQ(CL2GeneralModel::ItemsOf(shown), (std::vector<L2ColumnItem>{{3, true}, {1, false}}));
    L2ColumnItem size{4, false};
    EXPECT_FALSE(CL2GeneralModel::KeepPriceChecked(size));

    const std::vector<L2ColumnItem> items = {{3, true}, {1, true}, {4, false}};
    // The widths are looked up by column kind, not by place in the list. Kind 3 takes 80 from
    // index 3, kind 1 finds 0 and takes 50 because a checked column needs a width to be seen, and
    // kind 4 is unchecked, so it gets 0 in spite of the 40 at index 4.
    const auto cols = CL2GeneralModel::ColumnsOf(items, {0, 0, 0, 80, 40, 0, 0});  // maker width 0
    EXPECT_EQ(cols[0].Id, 3);
    EXPECT_EQ(cols[0].Width, 80);
    EXPECT_EQ(cols[1].Id, 1);
    EXPECT_EQ(cols[1].Width, 50);
    EXPECT_EQ(cols[2].Width, 0);
    // The three items are followed by one entry with id 0 and width 0, and the entry after that
    // has id -1.
    EXPECT_EQ(cols[3].Id, 0);
    EXPECT_EQ(cols[3].Width, 0);
    EXPECT_EQ(cols[4].Id, -1);
}

// Both pages are filled from the same settings, but each works on its own values. Resetting the
// general page must therefore leave the book page's filter and maker selection as they were
// loaded.
TEST(Pages, GeneralDefaultsRestoreSoftAndLeaveTheBookPageAlone) {
    CLevelTwoSettings st;
    st.Theme = 2;
    st.GridLines = st.FlipColors = true;
    st.BboHilite = {true, true, true, false, true};
    st.SelectEcns = true;
    st.Filter = "Mine";
    CL2GeneralModel g;
    CL2BookPageModel b;
    g.Fill(st, "Default");
    b.Fill(st, false);
    g.Defaults("Default");
    const auto& v = g.Values();
    EXPECT_EQ(v.theme, 4);
    EXPECT_EQ(v.bboHilite, (std::array<bool, 5>{false, false, false, true, false}));
    EXPECT_FALSE(v.gridLines || v.flipColors);
    EXPECT_EQ(v.bidItems, CL2GeneralModel::DefaultItems());
    EXPECT_FALSE(v.bidItems.back().checked);  // broker name
    // Red sits in the lowest byte: 255, 255, 96 gives 0x60 for blue, then FF for green and FF for
    // red.
    EXPECT_EQ(v.own[0], 0x60FFFFu);           // 255 255 96
    EXPECT_EQ(b.Values().filter, "Mine");
    EXPECT_TRUE(b.Values().selectEcns);
}

TEST(BookPage, EnablingFollowsTheChecks) {
    CL2BookPageModel b;
    CLevelTwoSettings st;
    b.Fill(st, false);
    // The values are changed through this reference, and Enables works from them at each call, so
    // no separate refresh is needed after a change.
    auto& v = b.Values();
    v.bookFilters = false;
    EXPECT_FALSE(b.Enables().bookChecks);
    EXPECT_FALSE(b.Enables().entireBook);
    v.bookFilters = true;
    EXPECT_TRUE(b.Enables().entireBook);
    // With no book and no total view chosen there is nothing for the entire-book choice to act on.
    // The book checks stay enabled, since otherwise the user could not tick a book again.
    v.books.fill(false);
    v.totalView = false;
    EXPECT_TRUE(b.Enables().bookChecks);
    EXPECT_FALSE(b.Enables().entireBook);
    v.includeOrders = true;
    EXPECT_TRUE(b.Enables().ownOrderFlags);
    // The order settings open in two steps: including own orders enables their flags, and the
    // colours wait until highlighting is checked too.
    EXPECT_FALSE(b.Enables().orderColours);
    v.hiliteOrders = true;
    EXPECT_TRUE(b.Enables().orderColours);

    b.Fill(st, true);  // own orders hidden application-wide
    EXPECT_FALSE(b.Enables().includeOrders);
}

TEST(BookPage, EcnHiliteFromItsCheckAndComboAndTheFilterNeedsAName) {
    CL2BookPageModel b;
    CLevelTwoSettings st;
    st.EcnHilite = 1;
    st.BookFilters = true;
    st.BookArca = false;
    b.Fill(st, false);
    EXPECT_TRUE(b.Values().ecnHiliteOn);
    // The stored mode is split into a check and a combo index: 0 means unchecked, and otherwise
    // the index is the mode minus one. Mode 1 gives index 0, and index 1 gives mode 2 on the way
    // back.
    EXPECT_EQ(b.Values().ecnHiliteIndex, 0);
    b.Values().ecnHiliteIndex = 1;
    EXPECT_EQ(b.EcnHiliteMode(), 2);
    b.Values().ecnHiliteOn = false;
    EXPECT_EQ(b.EcnHiliteMode(), 0);
    CLevelTwoSettings out;
    b.Apply(out);
    EXPECT_EQ(out.EcnHilite, 0);
    EXPECT_FALSE(out.BookArca);

    b.Values().bookFilters = false;  // the books are passed on, and the load rule turns every book on
    // 'out' still has BookArca false from the first Apply, so the true checked next can come just
    // from this call.
    b.Apply(out);
    EXPECT_TRUE(out.BookArca);

    b.Values().selectEcns = true;
    b.Values().filter.clear();
    // Leave returns a message number when makers are to be selected but no filter is named, and 0
    // when the page may be left.
    EXPECT_EQ(b.Leave(), 3503);
    b.Values().filter = "<Default>";
    EXPECT_EQ(b.Leave(), 0);

    // Set before the reset to show that Defaults keeps this choice, while the filter name goes
    // back to the default and the highlight goes off.
    b.Values().displayOrderAcct = true;
    b.Defaults("<Default>");
    EXPECT_TRUE(b.Values().displayOrderAcct);
    EXPECT_EQ(b.Values().filter, "<Default>");
    EXPECT_EQ(b.EcnHiliteMode(), 0);
}

TEST(MakerLists, MakerColoursRefuseEmptyAndRepeatedNames) {
    CL2MakerColorList l;
    // The name is trimmed before it is stored and compared, so the plain "ARCA" that follows
    // counts as a repeat and the first colours 1 and 2 stay.
    EXPECT_EQ(l.Add(" ARCA ", {1, 2}), L2ListEdit::kAdded);
    EXPECT_EQ(l.Add("ARCA", {3, 4}), L2ListEdit::kDuplicate);
    EXPECT_EQ(l.Add("  ", {3, 4}), L2ListEdit::kEmptyName);
    ASSERT_EQ(l.Items().size(), 1u);
    EXPECT_EQ(l.ToMap().at("ARCA"), (ColorPair{1, 2}));
}

TEST(MakerLists, SymbolMakersReplaceSplitAndRoundTripThroughTheirFile) {
    CL2SymMakerList l;
    // The makers are entered as one text and split later by ToMap, which trims them and drops
    // empty and repeated ones: "A, B,,A" becomes A and B.
    EXPECT_EQ(l.AddOrReplace("MSFT", "A, B,,A"), L2ListEdit::kAdded);
    EXPECT_EQ(l.AddOrReplace("IBM", "ARCA"), L2ListEdit::kAdded);
    EXPECT_EQ(l.AddOrReplace("MSFT", "C"), L2ListEdit::kReplaced);
    EXPECT_EQ(l.AddOrReplace("", "C"), L2ListEdit::kEmptyName);
    EXPECT_EQ(l.AddOrReplace("X", " "), L2ListEdit::kEmptyValue);
    EXPECT_EQ(l.Items().size(), 2u);
    // Puts back the makers that "C" had replaced. A replace keeps the symbol's place, which is why
    // MSFT still comes before IBM in the export.
    l.AddOrReplace("MSFT", "A, B,,A");
    EXPECT_EQ(l.ToMap().at("MSFT"), (std::vector<std::string>{"A", "B"}));

    const std::string text = l.ExportText();
    // The export drops the blank after the comma but keeps the empty and the repeated maker, so
    // the file is closer to the entered text than the map is.
    EXPECT_EQ(text, "MSFT,A,B,,A\nIBM,ARCA\n");
    CL2SymMakerList back;
    // Lines without a comma, without a symbol or without makers are skipped, as are blank ones and
    // one with a 10,000-letter symbol. The two good lines still load, so one bad line does not
    // spoil an import.
    back.Import(text + "NOCOMMA\n\n,X\nQQQ,\n" + std::string(10000, 'Z') + ",A\n");
    EXPECT_EQ(back.ToMap(), l.ToMap());
}

TEST(FilterFiles, WriteAndReadWithTheModeLineFirstInsideTheFilterFolder) {
    tvltest::TempWorkDir dir;
    const L2FilterModeLines modes{"[Show]", "[Hide]"};
    const std::string path = ".\\Filters\\%s.ltf";
    // Listing uses a wildcard pattern and reading or writing uses a name pattern. Both must point
    // at the same folder, or the list would show files that the other calls cannot reach.
    EXPECT_TRUE(FilterPatternsAgree(".\\Filters\\*.ltf", path));
    EXPECT_FALSE(FilterPatternsAgree(".\\Other\\*.ltf", path));

    // Mode 1 picks the second mode line, and an empty maker list still gives a file with that one
    // line in it.
    ASSERT_TRUE(WriteFilterFile(path, "Mine", 1, {}, modes));
    std::vector<std::string> lines;
    ASSERT_TRUE(tvl::cache::ReadTextLines("Filters/Mine.ltf", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"[Hide]"}));
    std::ifstream raw("Filters/Mine.ltf", std::ios::binary);
    EXPECT_EQ(raw.get(), 0xFF);  // UTF-16LE with its mark
    EXPECT_EQ(raw.get(), 0xFE);

    ASSERT_TRUE(WriteFilterFile(path, "Mine", 0, {"ARCA", "", "NSDQ"}, modes));
    // Starts at 1 so that the 0 expected below must have been set by the read.
    int mode = 1;
    std::vector<std::string> makers;
    ASSERT_TRUE(ReadFilterFile(path, "Mine", modes, mode, makers));
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(makers, (std::vector<std::string>{"ARCA", "NSDQ"}));

    // Two bait files: this one lies outside the filter folder and must survive the refused deletes
    // below, and the one inside the folder has an empty name that the listing must skip.
    std::ofstream(".ltf.ltf").put('x');
    std::filesystem::create_directories("Filters");
    std::ofstream("Filters/.ltf").put('x');
    EXPECT_EQ(ListFilterNames(".\\Filters\\*.ltf"), (std::vector<std::string>{"Mine"}));

    // Separators, double dots and the empty name could lead the path out of the folder or to a
    // nameless file. Writing and deleting refuse them too, so a caller that forgets
    // ValidFilterName is still held to the rule.
    for (const char* bad : {"../Mine", "a/b", "a\\b", "..", "", "x..y"}) {
        EXPECT_FALSE(ValidFilterName(bad)) << bad;
        EXPECT_FALSE(WriteFilterFile(path, bad, 0, {"A"}, modes)) << bad;
        EXPECT_FALSE(DeleteFilterFile(path, bad)) << bad;
    }
    EXPECT_TRUE(std::filesystem::exists(".ltf.ltf"));
    EXPECT_TRUE(DeleteFilterFile(path, "Mine"));
    EXPECT_TRUE(DeleteFilterFile(path, "Mine"));  // already gone: still leaves the list
    EXPECT_FALSE(ReadFilterFile(path, "Mine", modes, mode, makers));
}

} // namespace
