// The Level 2 window's extra bars without widgets: hotkey-button slots, layout and routing, the
// depth histogram, the imbalance labels and the desk-order list.
#include <gtest/gtest.h>

#include <map>

#include "FrontEnd/Zari/level2/model/L2DepthHistogram.h"
#include "FrontEnd/Zari/level2/model/L2DeskOrders.h"
#include "FrontEnd/Zari/level2/model/L2HkButtons.h"
#include "FrontEnd/Zari/level2/model/L2Imbalance.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"

using namespace tvl::level2;

namespace {

// Fills slots 0, 2, 4 and so on with command ids 11000, 11001, 11002, so the layout tests see
// empty slots between used ones. With 24 slots in the table, n may be at most 12.
HkSlots SlotsWith(int n) {
    HkSlots s{};
    for (int i = 0; i < n; ++i)
        s[static_cast<std::size_t>(i * 2)].nCmdId = static_cast<std::uint16_t>(11000 + i);  // every other slot
    return s;
}

// An entry is "~id,colour,colour," in decimal: 255 becomes 0x0000FF and 16777215 becomes 0xFFFFFF.
// Entries fill the slots by position, and slots past the end of the text are reset, not kept.
TEST(HkButtons, ParseOneEntryAndSaveAllTwentyFour) {
    HkSlots s{};
    s[5].nCmdId = 9;  // cleared by the parse
    ParseHkButtons("~11001,255,16777215,", s);
    EXPECT_EQ(s[0], (tvl::dialogs::HkButtonDef{11001, 0x0000FF, 0xFFFFFF}));
    for (std::size_t i = 1; i < s.size(); ++i)
        EXPECT_EQ(s[i], tvl::dialogs::HkButtonDef{}) << i;

    // Empty slots are written too, since an entry carries no slot number and its place in the text
    // is the only thing that names its slot.
    const std::string text = HkButtonsText(HkSlots{});
    std::string expected;
    for (int i = 0; i < 24; ++i)
        expected += "~0,0,0,";
    EXPECT_EQ(text, expected);

    HkSlots round{};
    // The last slot is the strict case for a round trip: a writer that skipped the empty entries
    // before it would bring the button back in an earlier slot.
    s[23] = {11007, 0xFEB858, 0x123456};
    ParseHkButtons(HkButtonsText(s), round);
    EXPECT_EQ(round, s);
    // An empty text is a valid setting that empties the table; the buttons of the round trip above
    // must not survive it.
    ParseHkButtons("", round);
    EXPECT_EQ(round, HkSlots{});
}

// The bar's height counts the clamped rows, also those left without a button: two buttons on three
// rows share one row, yet the bar is 21 * 3 + 1 = 64 high.
TEST(HkButtons, RowsAreClampedAndButtonsShareRowsFirstRowsFirst) {
    struct Case {
        int buttons, rows;
        std::vector<int> perRow;
        int height;
    } cases[] = {
        {5, 2, {3, 2}, (20 + 1) * 2 + 1},
        {2, 3, {2}, (20 + 1) * 3 + 1},
        {7, 3, {3, 2, 2}, (20 + 1) * 3 + 1},
        {3, 0, {3}, 20 + 2},        // a stored 0 is one row, not a one-pixel bar
        {4, 40, {2, 2}, (20 + 1) * 6 + 1},  // at most six rows
    };
    for (const auto& c : cases) {
        const HkBarLayout l = LayoutHkButtons(SlotsWith(c.buttons), c.rows, 300, 20);
        EXPECT_EQ(l.height, c.height) << c.buttons << " on " << c.rows;
        // The row is worked back from the button's top: rows are 21 apart and start at 1, so a top
        // of 22 gives (22 - 1) / 21 = row 1.
        std::map<int, int> rows;
        for (const auto& b : l.buttons)
            ++rows[(b.top - 1) / 21];
        // The map iterates by row number, so the counts come out from the top row down. Rows
        // without buttons have no entry, which is why the expected lists can be shorter than the
        // row count.
        std::vector<int> perRow;
        for (auto [r, n] : rows)
            perRow.push_back(n);
        EXPECT_EQ(perRow, c.perRow) << c.buttons << " on " << c.rows;
    }
}

// A place is slot, left, top, width, height. Lefts step by 33 from 3 (3, 36, 69), each button is
// one pixel narrower than its step, and the last one adds the remainder: 32 + 1 = 33.
TEST(HkButtons, PlacesFollowSlotsAndTheLastButtonTakesTheRemainder) {
    const HkBarLayout l = LayoutHkButtons(SlotsWith(3), 1, 100, 18);  // 100 / 3 = 33, remainder 1
    ASSERT_EQ(l.buttons.size(), 3u);
    EXPECT_EQ(l.buttons[0], (HkButtonPlace{0, 3, 1, 32, 18}));
    EXPECT_EQ(l.buttons[1], (HkButtonPlace{2, 36, 1, 32, 18}));
    EXPECT_EQ(l.buttons[2], (HkButtonPlace{4, 69, 1, 33, 18}));
    // Command ids are 1868 plus the slot, so slot 23 gives 1891. Outside the 24 slots the two
    // directions fail differently: 0 for an id, -1 for a slot, because slot 0 is valid.
    EXPECT_EQ(HkButtonCommandId(0), 1868);
    EXPECT_EQ(HkButtonCommandId(23), 1891);
    EXPECT_EQ(HkButtonCommandId(24), 0);
    EXPECT_EQ(HkButtonSlot(1891), 23);
    EXPECT_EQ(HkButtonSlot(1892), -1);
}

// The expected route is taken from the table's own key translation and not from constants, so
// button and key are held to the same result in both modes and for all four routes.
TEST(HkButtons, AClickRunsWhatTheHotkeysOwnKeyWouldAndALostHotkeyNothing) {
    auto row = [](int id, int route) {
        CHotKeyRow r;
        r.Kind = hk::kKindOrder;
        r.CommandId = static_cast<std::uint16_t>(id);
        r.Route = route;
        // Each hotkey gets a key of its own, counted from 0x70: id 11002 sits on 0x72. The loop
        // below uses the same sum to press it.
        r.VirtualKey = static_cast<std::uint16_t>(0x70 + id - 11000);
        return r.Format();
    };
    for (int mode : {1, 2}) {
        CHotKeyTable table;
        table.SetMode(mode);
        table.LoadLines({row(11000, 0), row(11001, 1), row(11002, 2), row(11003, 3)});
        table.BuildFromRows();
        for (int id = 11000; id <= 11003; ++id) {
            const unsigned key = table.Translate(0x70 + id - 11000, 0);
            // A translated key in the first command range is run as it is; any other goes down the
            // second path with 2000 taken off.
            const HkButtonRun expected = table.InCommandRange1(key)
                                             ? HkButtonRun{HkButtonRun::kFirst, static_cast<int>(key)}
                                             : HkButtonRun{HkButtonRun::kSecond, static_cast<int>(key) - 2000};
            EXPECT_EQ(RouteHkButton(static_cast<unsigned>(id), table), expected) << mode << " " << id;
            // Only the low 16 bits of the id count: 11000 + 65536 = 76536 must run the same hotkey
            // as 11000.
            EXPECT_EQ(RouteHkButton(static_cast<unsigned>(id) + 65536u, table), expected);
        }
        EXPECT_EQ(RouteHkButton(0, table).path, HkButtonRun::kNone);
        EXPECT_EQ(RouteHkButton(11999, table).path, HkButtonRun::kNone);  // no such hotkey
    }
}

// A strip is left edge, right edge, level. Bid strips grow from the middle to the left, each
// starting where the one before ended: 50 of 100 shares take pixels 50 to 100, the next 25 take 25
// to 50.
TEST(DepthHistogram, SharesTruncateTheLastStripReachesTheBorderAndAnEmptySideIsUndrawn) {
    // Width 202: half 101, 100 pixels of shares a side.
    const auto strips = DepthHistogram(202, {50, 25, 0, 1, 0, 24}, {0, 0, 0, 0, 0, 0});
    const std::vector<DepthStrip> bid = {{50, 100, 0}, {25, 50, 1}, {25, 25, 2}, {24, 25, 3}, {24, 24, 4}, {0, 24, 5}};
    EXPECT_EQ(strips, bid);  // 1/100 of 100 pixels is one pixel; 0 shares are empty strips

    // Half of 203 is 101 in whole numbers, so the ask side starts at 102 and the only level with
    // shares takes its 100 pixels up to 202. The last strip still runs to 203, though its level
    // has no shares.
    const auto ask = DepthHistogram(203, {}, {3, 0, 0, 0, 0, 0});  // a single level: the whole side
    ASSERT_EQ(ask.size(), 6u);
    EXPECT_EQ(ask[0], (DepthStrip{102, 202, 0}));
    EXPECT_EQ(ask[5], (DepthStrip{202, 203, 5}));
    EXPECT_TRUE(DepthHistogram(100, {}, {}).empty());
}

// The second argument picks the figure, false the current and true the regulatory one; the third
// is the entitlement, which matters only for market "Q".
TEST(Imbalance, SignColoursAndEntitlementOfMarketQ) {
    L2ImbalanceFacts sell{-12500, 300, 10.5, "N"};
    const L2ImbalanceLabel s = ImbalanceLabel(&sell, false, false);
    EXPECT_EQ(s.colour, kImbalanceSell);
    EXPECT_EQ(s.colour, 0x4848FFu);
    // The number is checked in two pieces, so the test doesn't depend on how the thousands are
    // separated. The sign must not appear in the text: the colour alone tells buy from sell.
    EXPECT_NE(s.text.find("12"), std::string::npos);
    EXPECT_NE(s.text.find("500"), std::string::npos);
    EXPECT_EQ(s.text.find('-'), std::string::npos);
    EXPECT_EQ(ImbalanceLabel(&sell, true, false), (L2ImbalanceLabel{"300", 0xFEB858}));
    // A zero figure and a missing record share the neutral colour but differ in text: "0" is a
    // known figure, an empty text means there is none.
    L2ImbalanceFacts zero{0, 0, 0, "N"};
    EXPECT_EQ(ImbalanceLabel(&zero, false, false), (L2ImbalanceLabel{"0", 0xE6E6E6}));
    EXPECT_EQ(ImbalanceLabel(nullptr, false, true), (L2ImbalanceLabel{"", 0xE6E6E6}));
    // Without the entitlement a "Q" record gives the same label as a default one, so neither the
    // figure nor its side shows. With it, 500 is a buy and -7 a sell shown as "7".
    L2ImbalanceFacts q{500, -7, 0, "Q"};
    EXPECT_EQ(ImbalanceLabel(&q, false, false), L2ImbalanceLabel{});
    EXPECT_EQ(ImbalanceLabel(&q, true, false), L2ImbalanceLabel{});
    EXPECT_EQ(ImbalanceLabel(&q, false, true), (L2ImbalanceLabel{"500", kImbalanceBuy}));
    EXPECT_EQ(ImbalanceLabel(&q, true, true), (L2ImbalanceLabel{"7", kImbalanceSell}));
    EXPECT_STREQ(ExQuoteTooltip(1010).text, "Current Imbalance");
    EXPECT_STREQ(ExQuoteTooltip(1011).text, "Regulatory Imbalance");
    EXPECT_EQ(ExQuoteTooltip(1013).resourceId, 7446);
}

// A window builds the extra quote bar's labels at the bar's first show; until then the figures set
// at each quote and alert are kept, and the labels start from the last of them.
TEST(ExQuoteFigures, TheLastFiguresAreKeptUntilTheLabelsAreBuiltAndClearedWithTheSymbol) {
    CL2ExQuoteFigures f;
    for (int id : CL2ExQuoteFigures::kIds)
        EXPECT_EQ(f.Figure(id), (L2ExQuoteFigure{"", 0x2D2D2D, kImbalanceNone})) << id;
    L2ImbalanceFacts rec{-12500, 4000, 10.02, "N"};
    f.SetCurrentImbalance(&rec, false);
    f.SetRegulatoryImbalance(&rec, false);
    f.SetImbalancePrice("10.02");
    f.SetOpenPrice("9.98");
    f.SetOpenPrice("10.00");  // a later quote's
    EXPECT_EQ(f.Figure(1010), (L2ExQuoteFigure{ImbalanceLabel(&rec, false, false).text, 0x2D2D2D, kImbalanceSell}));
    EXPECT_EQ(f.Figure(1011), (L2ExQuoteFigure{ImbalanceLabel(&rec, true, false).text, 0x2D2D2D, kImbalanceBuy}));
    EXPECT_EQ(f.Figure(1012).text, "10.02");
    EXPECT_EQ(f.Figure(1013), (L2ExQuoteFigure{"10.00", 0x2D2D2D, kImbalanceNone}));
    // Colour gives the same value as the figure's last field, so a caller that needs just the
    // colour can do without the text.
    EXPECT_EQ(f.Colour(1010), kImbalanceSell);
    EXPECT_EQ(f.Colour(1011), kImbalanceBuy);
    EXPECT_EQ(f.Figure(1014), L2ExQuoteFigure{}) << "not one of the bar's labels";
    // A market "Q" record without entitlement 24 shows nothing, in the default colour.
    L2ImbalanceFacts q{500, -7, 0, "Q"};
    // The unentitled record must overwrite the sell figure stored above; if the call merely
    // returned early, the old 12500 would stay on show.
    f.SetCurrentImbalance(&q, false);
    EXPECT_EQ(f.Figure(1010), (L2ExQuoteFigure{"", 0x2D2D2D, kImbalanceNone}));
    f.Clear();
    for (int id : CL2ExQuoteFigures::kIds)
        EXPECT_EQ(f.Figure(id), L2ExQuoteFigure{}) << id;
}

// Stands in for the order store. The model gets pointers into the map, so a test that edits an
// order here changes what the next lookup sees.
struct DeskOrders : IL2DeskOrders {
    std::map<int, L2DeskOrderFacts> orders;
    const L2DeskOrderFacts* FindByRecordId(int id) const override {
        auto it = orders.find(id);
        return it == orders.end() ? nullptr : &it->second;
    }
};

// Any side other than 'B' reads "Sell"; the model calls this to build the entry texts.
std::string SideText(char c) {
    return c == 'B' ? "Buy" : "Sell";
}

// The window's symbol decides the outcome: order 7 is for MSFT, so its entry is loaded, while
// order 8 is for IBM and asks for a change of symbol first.
TEST(DeskOrders, SelectionSwitchesTheSymbolOrLoadsTheEntryAndRefusesNonEquities) {
    DeskOrders d;
    d.orders[7] = {7, 'B', 'E', 500, 300, "MSFT", "25.10", "DESK", "A1"};
    d.orders[8] = {8, 'S', 'E', 100, 100, "IBM", "MKT", "DESK", "A1"};
    d.orders[9] = {9, 'B', 'F', 1, 1, "ESZ6", "MKT", "DESK", "A1"};
    CL2DeskModel m(&d, SideText);
    EXPECT_EQ(m.Select(7, "MSFT"), CL2DeskModel::kLoadEntry);
    // The number in brackets is what is left of the order, 300 of 500, and the record id closes
    // the line.
    EXPECT_EQ(m.Entries()[0].text, "Buy 500 (300) MSFT 25.10 DESK A1 - 7");
    EXPECT_EQ(m.Select(8, "MSFT"), CL2DeskModel::kChangeSymbol);
    EXPECT_EQ(m.Select(7, "MSFT"), CL2DeskModel::kLoadEntry);  // already listed: selected, not added
    EXPECT_EQ(m.Entries().size(), 2u);
    EXPECT_EQ(m.Selection(), 0);
    // A refusal, for a non-equity or for an unknown id, leaves the earlier selection alone: order
    // 7 is still the chosen one after both.
    EXPECT_EQ(m.Select(9, "MSFT"), CL2DeskModel::kNotEquity);
    EXPECT_EQ(m.Select(99, "MSFT"), CL2DeskModel::kMissing);
    EXPECT_EQ(m.ChosenRecordId(), 7);
    // This call takes a place in the list, not a record id: place 1 holds order 8.
    EXPECT_EQ(m.OnSelectionChange(1, "MSFT"), CL2DeskModel::kChangeSymbol);
    EXPECT_EQ(m.ChosenRecordId(), 8);
}

TEST(DeskOrders, UpdatesRebuildTheEntryInPlaceAndAFillRemovesTheSelectedOne) {
    DeskOrders d;
    d.orders[7] = {7, 'B', 'E', 500, 300, "MSFT", "25.10", "DESK", "A1"};
    d.orders[8] = {8, 'S', 'E', 100, 100, "IBM", "MKT", "DESK", "A1"};
    CL2DeskModel m(&d, SideText);
    m.Select(7, "MSFT");
    m.Select(8, "IBM");
    m.OnSelectionChange(0, "MSFT");
    // The stored order is changed before the update is reported, because the entry's text is
    // rebuilt from the store: (300) becomes (200).
    d.orders[7].leaves = 200;
    EXPECT_EQ(m.OnOrderUpdate(7, 200), CL2DeskModel::kNothing);
    EXPECT_EQ(m.Entries()[0].text, "Buy 500 (200) MSFT 25.10 DESK A1 - 7");
    EXPECT_EQ(m.Selection(), 0);  // still the same order
    EXPECT_EQ(m.OnOrderUpdate(42, 0), CL2DeskModel::kNothing);
    // Nothing left on order 8 takes it off the list. It stood after the selected entry, so the
    // selection index stays 0.
    EXPECT_EQ(m.OnOrderUpdate(8, 0), CL2DeskModel::kNothing);  // not the selected one
    EXPECT_EQ(m.Selection(), 0);
    // Losing the selected order is reported on its own, and the selection falls back to none (-1,
    // record id 0) instead of passing to a neighbour.
    EXPECT_EQ(m.OnOrderUpdate(7, 0), CL2DeskModel::kLostSelected);
    EXPECT_TRUE(m.Entries().empty());
    EXPECT_EQ(m.Selection(), -1);
    EXPECT_EQ(m.ChosenRecordId(), 0);
}

} // namespace

// The imbalance record from market alerts: the regulatory side in flag bits 0-1, the current one in
// bits 14-15, buy the first quantity, sell the second negated, none 0, an absent side unchanged;
// and the indicative prices of an indication alert.
TEST(Imbalance, AlertsBuildTheRecordSideBySideAndIndicationsGiveTheBookPrices) {
    CAlert2Msg a;
    a.Sym = "MSFT";
    a.Source = "N";
    a.Value12 = 12500;
    a.Value13 = 800;
    a.Price8 = 10.25;
    // Bit 0 marks Price8 as given, and an imbalance record takes its price from there.
    a.PriceFlags = 0x01;
    L2ImbalanceFacts r;
    a.AlertTypes[0] = 0x1;  // regulatory buy
    ASSERT_TRUE(ApplyImbalanceAlert(a, r));
    EXPECT_EQ(r.regulatory, 12500);
    EXPECT_EQ(r.current, 0);
    EXPECT_DOUBLE_EQ(r.price, 10.25);
    EXPECT_EQ(r.market, "N");
    // The value 2 in bits 14-15 is a sell, so the second quantity, 800, is stored as -800. Bits
    // 0-1 are now 0, meaning absent, which differs from none and leaves the regulatory 12500 in
    // place.
    a.AlertTypes[0] = 2u << 14;  // current sell; the regulatory figure stays
    a.PriceFlags = 0;            // no price given: the record keeps its own
    // A price that would show at once if it were read in spite of the cleared flag.
    a.Price8 = 99;
    ASSERT_TRUE(ApplyImbalanceAlert(a, r));
    EXPECT_EQ(r.current, -800);
    EXPECT_EQ(r.regulatory, 12500);
    EXPECT_DOUBLE_EQ(r.price, 10.25);
    // The value 3 on a side is an explicit none and sets its figure to 0, where an absent side
    // would have kept -800 and 12500.
    a.AlertTypes[0] = 0x3 | (3u << 14);  // both none
    ASSERT_TRUE(ApplyImbalanceAlert(a, r));
    EXPECT_EQ(r.current, 0);
    EXPECT_EQ(r.regulatory, 0);
    a.AlertTypes[0] = 0x20;  // an indication carries no imbalance
    EXPECT_FALSE(ApplyImbalanceAlert(a, r));
    EXPECT_EQ(IndicativePrices(a), std::nullopt) << "no price marked present";

    // The ask comes from Price8 and the bid from Price10, with one flag bit for each; 0x03 marks
    // both as given.
    a.Price8 = 10.40;
    a.Price10 = 10.20;
    a.PriceFlags = 0x03;
    const auto p = IndicativePrices(a);
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->bid, 10.20);
    EXPECT_DOUBLE_EQ(p->ask, 10.40);
    // The prices are still marked present in both cases below, so it is the extra alert bit alone
    // that turns the indication down.
    a.AlertTypes[0] = 0x20 | 0x4;  // a halt is not an indication
    EXPECT_EQ(IndicativePrices(a), std::nullopt);
    a.AlertTypes[0] = 0x21;  // nor an imbalance
    EXPECT_EQ(IndicativePrices(a), std::nullopt);
}
