// The options window's order rules without a widget: the field checks in their order, the order
// they build, desk-order ties and drops, and the layout arithmetic.
#include "FrontEnd/Zari/optoe/core/OptionsOeButtons.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeGreekBar.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeHistory.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeLayout.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeSettingsPages.h"
#include "FrontEnd/Zari/optoe/orders/OoeDeskDrop.h"
#include "FrontEnd/Zari/optoe/orders/OoeDragOut.h"
#include "FrontEnd/Zari/optoe/orders/OoeClickDest.h"
#include "gui/payload/DragAndDropInfo.h"
#include "FrontEnd/Zari/optoe/orders/OoeOrderFields.h"
#include "msg/orders/OrderMsg.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace tvl::optoe;

// An unlisted id gives "T" and the number, such as "T2600", so it is neither empty nor equal to
// one of the words the rules compare with.
std::string OrdText(int id)
{
    static const std::map<int, std::string> t = {{2709, "Buy"}, {2710, "Sell"}, {6542, "Open"}, {6543, "Close"},
                                                  {2817, "SWIPE"}, {3537, "All"}, {4604, "Covered"}};
    const auto it = t.find(id);
    return it != t.end() ? it->second : "T" + std::to_string(id);
}

// The lookups the order rules need, replaced by small fixed ones. Tests change members of their
// own copy, such as CoveredSetting, without affecting each other.
OoeOrderRules OrdRules()
{
    OoeOrderRules r;
    r.Text = OrdText;
    // A leading digit or '(' is enough, so "1.25" and "(Last)" pass while "abc" and an empty price
    // fail.
    r.IsValidPrice = [](const std::string& p) { return !p.empty() && (std::isdigit(p[0]) || p[0] == '('); };
    // Three answers matter: the open/close flag for OC1, 0 for the plain account ACC1, and no
    // value for an account that does not exist.
    r.AccountFlags = [](const std::string& a) -> std::optional<std::uint32_t> {
        if (a == "OC1")
            return kAcctOpenCloseFlag;
        if (a == "ACC1")
            return 0u;
        return std::nullopt;
    };
    r.SideCode = [](const std::string& s) { return s == "Buy" ? 'B' : s == "Sell" ? 'S' : '?'; };
    r.TifCode = [](const std::string& s) { return s == "DAY" ? 'D' : '?'; };
    return r;
}

// Fields that pass every check with side "Buy". OpenClose is left out on purpose: the check fills
// it for ACC1 and demands it for OC1.
OoeFields GoodFields()
{
    OoeFields f;
    f.OptionSymbol = "IBM 270115C00185000";
    f.Underlying = "IBM";
    f.Expiry = "JAN 27";
    f.Strike = "185.00";
    f.PutCall = "Call";
    f.Qty = 5;
    f.Display = "All";
    f.Price = "1.25";
    f.Tif = "DAY";
    f.Account = "ACC1";
    f.Dest = "CBOE";
    return f;
}

TEST(OptoeOrderFields, EachFirstFailureNamesItsTextAndControl)
{
    struct Case {
        const char* what;
        // The side is passed separately because it is not one of the fields. The lambdas capture
        // nothing, which lets them convert to this plain function pointer.
        void (*spoil)(OoeFields&, std::string& side);
        OoeFieldFailure want;
    };
    // Each expected pair is the message's text id and the control's id. Some rows spoil a later
    // field too, which pins the order: without side and quantity the answer is 6319 for the side,
    // not 2893 for the quantity.
    const Case cases[] = {
        {"no series", [](OoeFields& f, std::string&) { f.OptionSymbol = "  "; f.Underlying.clear(); }, {2664, 2099}},
        {"no underlying", [](OoeFields& f, std::string&) { f.Underlying = " "; f.Expiry.clear(); }, {6315, 2099}},
        {"no expiry", [](OoeFields& f, std::string&) { f.Expiry.clear(); }, {6316, 1716}},
        {"no strike", [](OoeFields& f, std::string&) { f.Strike.clear(); }, {6317, 1262}},
        {"no put/call", [](OoeFields& f, std::string&) { f.PutCall.clear(); }, {6318, 1718}},
        {"no side", [](OoeFields& f, std::string& s) { s.clear(); f.Qty = 0; }, {6319, 1719}},
        {"no quantity", [](OoeFields& f, std::string&) { f.Qty = 0; }, {2893, 1307}},
        {"negative display", [](OoeFields& f, std::string&) { f.Display = "-5"; }, {3538, 1530}},
        {"swipe keyword as price", [](OoeFields& f, std::string&) { f.Price = "SWIPE"; }, {2902, 1178}},
        {"bad price", [](OoeFields& f, std::string&) { f.Price = "abc"; f.Tif.clear(); }, {2903, 1178}},
        {"no tif", [](OoeFields& f, std::string&) { f.Tif.clear(); }, {3539, 1217}},
        {"no account", [](OoeFields& f, std::string&) { f.Account = " "; }, {2904, 1160}},
        {"unknown account", [](OoeFields& f, std::string&) { f.Account = "NOPE"; }, {2895, 1160}},
        {"no destination", [](OoeFields& f, std::string&) { f.Dest.clear(); }, {2896, 1162}},
        {"open/close account without choice", [](OoeFields& f, std::string&) { f.Account = "OC1"; }, {6320, 1720}},
    };
    for (const Case& c : cases) {
        // A fresh copy for every row, since the check writes into the fields and the spoiled
        // values would otherwise pile up.
        OoeFields f = GoodFields();
        std::string side = "Buy";
        c.spoil(f, side);
        const auto fail = CheckOrderFields(f, side, OrdRules());
        // The optional is dereferenced on the next line, so a missing failure has to stop the test
        // here.
        ASSERT_TRUE(fail.has_value()) << c.what;
        EXPECT_EQ(*fail, c.want) << c.what;
    }
    // A swipe destination skips the price checks; good fields pass, the side's open/close filled.
    OoeFields swipe = GoodFields();
    // This is text 2817 from the lookup. As a destination it makes an empty price acceptable,
    // whereas the same word typed as the price is refused with 2902 in the table above.
    swipe.Dest = "SWIPE";
    swipe.Price.clear();
    EXPECT_FALSE(CheckOrderFields(swipe, "Buy", OrdRules()).has_value());
    // The check takes its fields by reference and writes the choice back, so callers build the
    // order from the same object afterwards.
    EXPECT_EQ(swipe.OpenClose, "Open");
}

TEST(OptoeOrderFields, OpenCloseFollowsTheSideAndThePosition)
{
    // A side closes when it runs against the position: buying at -3 covers a short, selling at 2
    // reduces a long. In the other cases, a flat position included, it opens.
    EXPECT_EQ(OpenCloseForSide("Buy", -3, OrdText), "Close");
    EXPECT_EQ(OpenCloseForSide("Buy", 4, OrdText), "Open");
    EXPECT_EQ(OpenCloseForSide("Sell", 0, OrdText), "Open");
    EXPECT_EQ(OpenCloseForSide("Sell", 2, OrdText), "Close");
    // Without a side a flat position can still only open, but for a held one the answer depends on
    // the side, so the text stays empty.
    EXPECT_EQ(OpenCloseForSide("", 0, OrdText), "Open");
    EXPECT_EQ(OpenCloseForSide("", 5, OrdText), "");
}

TEST(OptoeOrderFields, TheOrderCarriesOpenCloseCoveredAndDisplayByTheirRules)
{
    OoeOrderRules r = OrdRules();
    OoeFields f = GoodFields();
    f.OpenClose = "Close";
    COrderMsg o;
    // The same message object is filled again by each later call, so the later checks also prove
    // that earlier values are overwritten.
    BuildWindowOrder(f, "Sell", r, o);
    EXPECT_EQ(o.Instrument, 'O');
    EXPECT_EQ(o.Sym, "IBM 270115C00185000");
    EXPECT_EQ(o.Side, 'S');
    EXPECT_EQ(o.OpenClose, 'C');
    EXPECT_EQ(o.Display, 5) << "text 3537 shows the whole quantity";
    EXPECT_EQ(o.Tif, 'D');
    // Uncovered, because neither the covered setting nor the extra fields are in use yet.
    EXPECT_EQ(o.CoverUncover, 'U');
    EXPECT_TRUE(o.Currency.empty()) << "no currency without the extra fields";
    // Close is the close text itself, not a word that holds "CLOSE" in some language.
    f.OpenClose = "ENCLOSED";
    f.Display = "2";
    BuildWindowOrder(f, "Sell", r, o);
    EXPECT_EQ(o.OpenClose, 'O');
    EXPECT_EQ(o.Display, 2);
    // Covered: the "Covered" setting without the extra fields, the check box with them.
    r.CoveredSetting = "Covered";
    // The setting is compared with text 4604, which the lookup gives as "Covered".
    BuildWindowOrder(f, "Sell", r, o);
    EXPECT_EQ(o.CoverUncover, 'C');
    // CoveredSetting still says "Covered" here, yet the result returns to 'U': with the extra
    // fields on, the unchecked box decides. The currency and the order flag, sent as "G", are set
    // together with them.
    r.ExtraFields = true;
    f.Currency = "USD";
    f.OrderFlag = true;
    BuildWindowOrder(f, "Sell", r, o);
    EXPECT_EQ(o.CoverUncover, 'U');
    EXPECT_EQ(o.Currency, "USD");
    EXPECT_EQ(o.ExecInst, "G");
}

// A refusal comes back as the message text, and no value means the order was tied. The checks run
// in the order selection, symbol, side.
TEST(OptoeOrderFields, ADeskOrderModeOrderMustMatchTheSelectedDeskOrder)
{
    COrderMsg o;
    o.Sym = "IBM 270115C00185000";
    o.Side = 'B';
    // value_or turns an accepted order into an empty string, so a wrong acceptance fails the
    // comparison instead of throwing.
    EXPECT_EQ(TieToDeskOrder(o, std::nullopt).value_or(""), "No desk order is currently selected.");
    EXPECT_EQ(TieToDeskOrder(o, OoeDeskOrder{7, "MSFT 270115C00100000", 'B'}).value_or(""),
              "Symbol does not match currently selected desk order.");
    EXPECT_EQ(TieToDeskOrder(o, OoeDeskOrder{7, o.Sym, 'S'}).value_or(""),
              "Side does not match currently selected desk order.");
    // The three refusals above must leave the order untouched; the parent id and flags are written
    // when the tie succeeds.
    EXPECT_EQ(o.ParentRecordId, 0);
    EXPECT_FALSE(TieToDeskOrder(o, OoeDeskOrder{7, o.Sym, 'B', true}).has_value());
    EXPECT_EQ(o.ParentRecordId, 7);
    EXPECT_EQ(o.OrderFlags, 0x1000100);
}

TEST(OptoeDeskDrop, OnlyAnOptionDeskOrderOfTheCacheIsTakenWithItsOwnAccountAndDestination)
{
    // The cache holds record 41, an option, and record 42 with class 'E'. Other ids are unknown.
    auto find = [](int id) -> std::optional<OoeCachedDeskOrder> {
        if (id == 41)
            return OoeCachedDeskOrder{41, 'O', "IBM 270115C00185000", "ACC1", "DESK", "DAY", "1.10", 'B', 5, 5};
        if (id == 42)
            return OoeCachedDeskOrder{42, 'E', "IBM", "ACC1", "DESK", "DAY", "", 'B', 5, 5};
        return std::nullopt;
    };
    // Sixty characters for the account and the destination, so the reader has to get past long
    // fields to reach the record id and the flag between and after them.
    const std::string longField(60, 'X');
    OoeDeskDrop d;
    // The dragging program names another account and destination: the cache's record counts.
    EXPECT_EQ(ReadDeskDrop("_TVL~Buy~IBM 270115C00185000~1.05~5~" + longField + "~41~1~" + longField + "~x~|", find, d),
              DeskDropResult::Taken);
    EXPECT_EQ(d.RecordId, 41);
    EXPECT_EQ(d.Account, "ACC1");
    EXPECT_EQ(d.Dest, "DESK");
    // The price is taken from the dragged text; the cached record says 1.10. Only the account and
    // destination checked above come from the cache.
    EXPECT_EQ(d.Price, "1.05");
    EXPECT_TRUE(d.Flag);
    // The id is the seventh '~' piece: 99 is not in the cache, 42 is there but not an option.
    EXPECT_EQ(ReadDeskDrop("_TVL~Buy~IBM~1~5~A~99~0~D~x~|", find, d), DeskDropResult::UnknownRecord);
    EXPECT_EQ(ReadDeskDrop("_TVL~Buy~IBM~1~5~A~42~0~D~x~|", find, d), DeskDropResult::NotOption);
    // With the additional separator the seventh piece is empty and 41 stands in the eighth, so no
    // id can be read.
    EXPECT_EQ(ReadDeskDrop("_TVL~Buy~IBM~1~5~~~41~0~D~x~|", find, d), DeskDropResult::Unreadable)
        << "an extra '~' leaves the record id unread";
    // Text without the leading _TVL is told apart from a damaged desk order, as this is the form
    // an option drag uses.
    EXPECT_EQ(ReadDeskDrop("1=IBM~2=~", find, d), DeskDropResult::NotDeskText);
}

TEST(OptoeDragOut, TheOptionGoesOutInClassOWithItsUnderlyingAndReadsBack)
{
    // Joins symbol and class with a dot, so class O turns the series into one ending in ".O".
    auto join = [](const std::string& root, char cls) { return root + "." + cls; };
    const std::string text = OptionDragText("IBM 270115C00185000", "IBM", join);
    EXPECT_EQ(text, "1=IBM 270115C00185000.O~2=IBM~");
    CDragAndDropInfo back;
    // Round trip through the class that decodes dropped text, so a change of format on one side
    // shows up here.
    ASSERT_TRUE(back.DecodeFixString(text));
    EXPECT_EQ(back.m_lstFirst, std::vector<std::string>{"IBM 270115C00185000.O"});
    EXPECT_EQ(OptionDragText("IBM 270115C00185000.O", "IBM", join), text) << "the class is not added twice";
    // A missing option or underlying gives no text at all rather than a half-filled one.
    EXPECT_EQ(OptionDragText("", "IBM", join), "");
    EXPECT_EQ(OptionDragText("IBM 270115C00185000", "", join), "");
}

TEST(OptoeClickDest, ARowsExchangePicksItsVenueOrItsRoute)
{
    // 3243 and 6300, like 3237 and 6301, pair an exchange's name with its venue name, and 2600 is
    // the marker for a default route. The lookup uses at(), which throws for an id not listed
    // here.
    const std::map<int, std::string> texts = {{3243, "BOX"}, {6300, "BOXV"}, {3237, "PCX"}, {6301, "PCXV"},
                                              {5708, "NYSE"}, {5709, "AMEX"}, {2600, "<Default>"}};
    // PCXV has no entry although PCX does, which forces the second lookup under the exchange's own
    // name.
    const std::map<std::string, std::string> venues = {{"CBOE", "D-CBOE"}, {"BOXV", "D-BOXV"}, {"PCX", "D-PCX"},
                                                       {"ISE", "D-ISE"}};
    const std::map<std::string, std::string> routes = {{"CBOE", "R-CBOE"}, {"ISE", "<Default>"}, {"AMEX", "R-AMEX"}};
    OoeClickDestLookups look;
    look.Text = [&](int id) { return texts.at(id); };
    look.DestOfExchange = [&](const std::string& x) { return venues.count(x) ? venues.at(x) : std::string(); };
    // D-ISE exists as a venue but is refused here, so the ISE row has to end empty instead of
    // naming a destination the box lacks.
    look.Offered = [](const std::string& d) { return d != "D-ISE"; };
    // No value means there is no route for the key, which differs from a route that holds the
    // default marker: ISE has the marker and ends at "DEF".
    look.Route = [&](const std::string& k) -> std::optional<std::string> {
        return routes.count(k) ? std::optional<std::string>(routes.at(k)) : std::nullopt;
    };
    look.DefaultDest = [] { return "DEF"; };
    struct Case {
        int type;
        const char* name;
        bool underlying, listed;
        const char* want;
    };
    // Type 0 picks a venue, type 1 a route, and type 2 gives nothing even for CBOE, which has
    // both. The PHLX rows with type 1 isolate the fallback: it needs an underlying row and an
    // unlisted underlying, and then uses the AMEX entry.
    const Case cases[] = {
        {0, "CBOE", true, true, "D-CBOE"},
        {0, "BOX", true, true, "D-BOXV"},  // its own venue name first
        {0, "PCX", true, true, "D-PCX"},   // no venue for PCXV: its own name's
        {0, "ISE", true, true, ""},        // a venue the box does not offer
        {0, "PHLX", true, true, ""},
        {1, "CBOE", true, true, "R-CBOE"},
        {1, "ISE", true, true, "DEF"},     // the route's default marker
        {1, "PHLX", true, false, "R-AMEX"},  // unlisted underlying: the unlisted key's route
        {1, "PHLX", true, true, ""},
        {1, "PHLX", false, false, ""},     // no underlying row, no fallback
        {2, "CBOE", true, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClickDestination(c.type, c.name, c.underlying, c.listed, look), c.want)
            << "type " << c.type << " " << c.name;
}

TEST(OptoeLayout, GridsStartBelowTheShownBars)
{
    std::array<bool, 9> bars{};
    // With no bar shown a margin of 5 remains.
    EXPECT_EQ(GridTop(StackOf(bars, 1)), 5);
    // These two bars add 108 to that margin: 5 + 108 = 113.
    bars[0] = bars[2] = true;  // series bar and order bar
    EXPECT_EQ(GridTop(StackOf(bars, 1)), 113);
    // Clears the two bars set above, so that the next height comes from the hotkey rows alone: 51
    // - 5 = 46 for two of them.
    bars = {};
    bars[5] = true;  // two rows of hotkey buttons
    EXPECT_EQ(GridTop(StackOf(bars, 2)), 51);
    // The left grid ends at 299 and the right one starts at 301, a gap of 2. The right one ends at
    // 600, so the odd width leaves one pixel over and both grids stay equally wide.
    const auto g = SideGrids(601, 0);
    EXPECT_EQ(g[0].X, 0);
    EXPECT_EQ(g[0].Width, 299);
    EXPECT_EQ(g[1].X, 301);
    EXPECT_EQ(g[1].Width, 299);
}

TEST(OptoeLayout, ClickRuleColumnMovesAndButtonRows)
{
    // A right button that moved by 2 and 1 pixels still counts as a click; 4 pixels in one
    // direction is a drag.
    EXPECT_TRUE(IsRightClick(100, 100, 102, 101));
    EXPECT_FALSE(IsRightClick(100, 100, 104, 100));
    std::vector<int> cols{0, 1, 2, 3, 4, 5};
    // The target is an insertion point counted before the removal: column 2 goes in front of the
    // entry at index 5 and so lands at index 4.
    ASSERT_TRUE(MoveColumn(cols, 2, 5));
    EXPECT_EQ(cols, (std::vector<int>{0, 1, 3, 4, 2, 5}));
    // Index 7 lies outside the six columns, so the move is refused.
    EXPECT_FALSE(MoveColumn(cols, 7, 1));
    // Only seven of the 24 slots get a command, and only those seven are given a place.
    std::array<HkButton, 24> buttons{};
    for (int i = 0; i < 7; ++i)
        buttons[static_cast<std::size_t>(i)].Cmd = 11001 + i;
    const auto places = ArrangeHotkeyButtons(buttons, 2, 400);
    ASSERT_EQ(places.size(), 7u);
    // Index 3 is the fourth and last button of the first row, index 4 opens the second.
    EXPECT_EQ(places[3].Row, 0);
    EXPECT_EQ(places[4].Row, 1) << "seven buttons on two rows stand four and three";
}

TEST(OptoeHistory, RecentSeriesNewestFirstAndTheDropDownKeepsOnScreen)
{
    std::vector<std::string> recent;
    // The second "A" moves to the front instead of being added again: A, then B A, then A B, then
    // C A B.
    for (const char* s : {"A", "B", "A", "C"})
        PushRecentSeries(recent, s);
    EXPECT_EQ(recent, (std::vector<std::string>{"C", "A", "B"}));
    // Three entries of 20 plus 2 make 62. Twelve would need 242, more than the 180 available, and
    // an empty list also keeps the 180.
    EXPECT_EQ(HistoryHeight(180, 20, 3), 62);
    EXPECT_EQ(HistoryHeight(180, 20, 12), 180) << "more entries than fit keep the dialog's height";
    EXPECT_EQ(HistoryHeight(180, 20, 0), 180);
    // The arguments are the button's left, top and bottom, the list's size and the screen's size.
    // 70 + 62 fits into 1080, so the list opens at the button's bottom edge.
    const HistoryRect below = PlaceHistory(100, 50, 70, 200, 62, 1920, 1080);
    EXPECT_EQ(below.X, 100);
    EXPECT_EQ(below.Y, 70);
    // 1800 + 200 passes 1920, so the left edge becomes 1720; 1070 + 62 passes 1080, so the list
    // ends at the button's top, 1050.
    const HistoryRect above = PlaceHistory(1800, 1050, 1070, 200, 62, 1920, 1080);
    EXPECT_EQ(above.X, 1720) << "moved left to end at the screen's edge";
    EXPECT_EQ(above.Y, 1050 - 62) << "near the bottom it opens above the button";
}

TEST(OptoeSettingsPages, ThemesDecimalsAndDefaultsReachTheSettings)
{
    EXPECT_EQ(ThemeOfEntry(3490), 2);
    EXPECT_EQ(ThemeOfEntry(2692), 0);
    // Unknown values fall back in both directions: the entry gives theme 4, Soft, and theme 42
    // below gives 3489, Soft's entry.
    EXPECT_EQ(ThemeOfEntry(1), 4) << "an unknown entry";
    EXPECT_EQ(EntryOfTheme(10), 2685);
    EXPECT_EQ(EntryOfTheme(42), 3489);
    // "9" is not among the choices, so the default text replaces it, while "4" is kept.
    EXPECT_EQ(DecimalsChoice("9", "Default"), "Default");
    EXPECT_EQ(DecimalsChoice("4", "Default"), "4");

    COptionsOeSettings s;
    // The pages edit copies; the settings change when ApplyPages writes both of them back.
    GeneralPageValues g = GeneralFrom(s, "Default");
    BookPageValues b = BookFrom(s);
    g.ThemeText = 3492;
    g.Decimals = "3";
    g.DefAcct = "ACC1";
    b.ShowSeconds = true;
    b.Exchanges[2] = false;
    // The fourth argument is the application's decimals, used when the page says "Default". Here
    // the page says "3", so the 2 has no effect and the price factor becomes 1000.
    ApplyPages(g, b, "Default", 2, s);
    EXPECT_EQ(s.Theme, 6);
    EXPECT_EQ(s.Decimals, 3);
    EXPECT_DOUBLE_EQ(s.PriceFactor, 1000);
    EXPECT_EQ(s.DefAcct, "ACC1");
    EXPECT_TRUE(s.ShowSeconds);
    EXPECT_FALSE(s.Exchanges[2]);
    // Defaults: Soft, the application's decimals (here 4), every exchange, blue and white.
    GeneralDefaults(g, "Default", GridFont{});
    BookDefaults(b);
    ApplyPages(g, b, "Default", 4, s);
    EXPECT_EQ(s.Theme, 4);
    EXPECT_EQ(s.Decimals, 4);
    // Proves that the defaults replace the account stored by the first ApplyPages rather than
    // leaving it.
    EXPECT_EQ(s.DefAcct, "*");
    EXPECT_EQ(s.Hilite, (std::array<bool, 7>{true, true, true, false, false, true, false}));
    EXPECT_TRUE(s.Exchanges[2]);
    EXPECT_EQ(s.SpecEcnBk, 0xFF0000u);
    EXPECT_EQ(s.AutosizeCols, 1);
}

TEST(OptoeSettingsPages, ThemeColoursAreKeptPerThemeAndTheFixedThemeStoresNothing)
{
    COptionsOeSettings s;
    GeneralPageValues g = GeneralFrom(s, "Default");
    // A copy of Soft's colours before any edit, needed again at the end to show that the defaults
    // undo the edit.
    const ColourSlot soft = g.Colours[static_cast<std::size_t>(SlotOfEntry(3489))];
    EXPECT_EQ(soft, BuiltInSlot(0)) << "the custom slot's built-in colours are Soft's";
    // Soft shown, its first button edited, then Dark: Soft's slot keeps the edit.
    ColourSlot shown = SwitchTheme(g, 0, 3489, {});
    EXPECT_EQ(shown, soft);
    // The edit exists in the shown buttons alone until the next switch, which stores them in the
    // slot of the theme being left.
    shown[0] = 0x123456;
    shown = SwitchTheme(g, 3489, 3490, shown);
    EXPECT_EQ(shown, BuiltInSlot(SlotOfEntry(3490)));
    // The fixed colours keep what the buttons show and store nothing for themselves.
    const ColourSlot fixed = SwitchTheme(g, 3490, kFixedThemeText, shown);
    EXPECT_EQ(fixed, shown);
    // Snapshot for the switch below, which hands in the values 1 to 7 as button colours; they must
    // not reach any slot.
    const auto before = g.Colours;
    shown = SwitchTheme(g, kFixedThemeText, 3489, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(shown[0], 0x123456u) << "back on Soft the edit shows again";
    EXPECT_EQ(g.Colours, before) << "leaving the fixed theme stored its buttons";
    ApplyPages(g, BookFrom(s), "Default", 2, s);
    // The page's slots and the settings' schemes are indexed separately: SlotOfEntry takes the
    // entry's text id, ThemeScheme the theme number.
    EXPECT_EQ(s.Schemes[static_cast<std::size_t>(ThemeScheme(4))][0], 0x123456u);
    GeneralDefaults(g, "Default", GridFont{});
    EXPECT_EQ(g.Colours[static_cast<std::size_t>(SlotOfEntry(3489))], soft) << "Defaults restore every slot";
}

TEST(OptoeSettingsPages, ColumnListsKeepOrderCheckAndWidthsAndLockThePriceColumn)
{
    // Pairs of column id and width, in display order; a width of 0 means the column is hidden, so
    // column 2 is listed unchecked.
    const std::vector<ColumnEntry> set{{1, 70}, {0, 60}, {4, 20}, {2, 0}, {3, 40}};
    const std::vector<ColumnItem> items = ColumnItems(kBidList, set);
    // The button column (4) is never listed; missing columns come last, unchecked.
    EXPECT_EQ(items, (std::vector<ColumnItem>{{1, true}, {0, true}, {2, false}, {3, true}, {5, false}, {6, false}}));
    // The price column's id differs between the lists, 1 for the bids and 0 for the exchanges, so
    // the lock depends on the list as well as the id.
    EXPECT_TRUE(ColumnLocked(kBidList, 1));
    EXPECT_TRUE(ColumnLocked(kExchangeList, 0));
    EXPECT_FALSE(ColumnLocked(kExchangeList, 1));
    // OK: six columns; an unchecked one width 0, a checked one without a width 50.
    const std::vector<ColumnItem> edited{{0, true}, {1, true}, {2, true}, {3, false}, {5, false}, {6, false}};
    // The old set supplies the widths: column 0 keeps 60, column 2 had 0 and gets 50, and column 3
    // loses its 40 because it is unchecked.
    const auto out = ColumnsFromItems(edited, set);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0].Id, 0);
    EXPECT_EQ(out[0].Width, 60);
    EXPECT_EQ(out[2].Width, 50);
    EXPECT_EQ(out[3].Width, 0);
    COptionsOeSettings s;
    GeneralPageValues g = GeneralFrom(s, "Default");
    // The same edit taken through the pages, to show that ApplyPages stores the converted list.
    g.Columns[kBidList] = edited;
    ApplyPages(g, BookFrom(s), "Default", 2, s);
    EXPECT_EQ(s.BidCols.size(), 6u);
    EXPECT_EQ(DefaultColumnItems(kExchangeList).size(), 6u);
    EXPECT_EQ(DefaultColumnItems(kAskList)[3], (ColumnItem{3, false}));
}

TEST(OptoeGreekBar, TheDialogListsSlotsAddsUpToSevenAndRefusesAnEmptyBar)
{
    // Seven places, with 0 for an empty one; the greeks have the ids 1 to 9, and those not in a
    // slot are the hidden ones.
    std::array<int, 7> slots{1, 2, 3, 4, 5, 0, 0};
    COoeGreekBarModel m(slots);
    EXPECT_EQ(m.Hidden(), (std::vector<int>{6, 7, 8, 9}));
    EXPECT_EQ(m.Shown(), (std::vector<int>{1, 2, 3, 4, 5}));
    // The argument is an index into the hidden list, not a greek's id. Adding 6 moves 7 to index
    // 0, so the second call with 0 adds 7.
    EXPECT_TRUE(m.Add(0));
    EXPECT_TRUE(m.Add(0));
    // 8 and 9 are still hidden; the refusal comes from the seven slots being full.
    EXPECT_FALSE(m.CanAdd(0)) << "an eighth greek";
    // A drag puts the last greek first; OK stores that order.
    m.SetShownOrder({7, 1, 2, 3, 4, 5, 6});
    // Adding and reordering touch the model alone; the caller's slots are written here.
    ASSERT_TRUE(m.Apply(slots));
    EXPECT_EQ(slots, (std::array<int, 7>{7, 1, 2, 3, 4, 5, 6}));
    // Removing every shown greek: OK is refused and the slots stay.
    while (!m.Shown().empty())
        m.Remove(0);
    EXPECT_FALSE(m.Apply(slots));
    // 7 is the first greek of the order stored above, so the refused call wrote nothing there.
    EXPECT_EQ(slots[0], 7);
}

} // namespace
