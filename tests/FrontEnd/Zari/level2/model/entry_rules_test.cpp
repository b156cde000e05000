// The order-entry bar's rules: the prefill table, the hotkey default quantity, the highlight
// targets and the TIF and price-type lists under the station's market code and permissions.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/level2/model/L2EnterKeys.h"
#include "FrontEnd/Zari/level2/model/L2OrderHost.h"
#include "FrontEnd/Zari/level2/model/L2EntryRules.h"
#include "FrontEnd/Zari/level2/model/L2FieldSteps.h"
#include "tests/FrontEnd/Zari/level2/model/OeFakes.h"

using namespace tvl::level2;
using l2test::T;

namespace {
// Tests change st, g and host after rules is built and the next call sees the change, so rules
// works on these very objects. Keep it declared last: members are initialised in declaration
// order.
struct RulesTest : ::testing::Test {
    CLevelTwoSettings st;
    L2OeGlobals g;
    l2test::FakeHost host;
    CL2EntryRules rules{st, g, host};
};
} // namespace

TEST_F(RulesTest, PrefillTakesSideAndQuantityFromPositionAndRules) {
    // The sign of position is long or short. A positive close is a percentage, so 25 of 1000 gives
    // 250, and a negative one is a share count, so -300 gives 300. An inc of -1 fills up to the
    // next multiple of open: 250 short with lots of 100 adds 50. An expected qty of -1 means the
    // field stays empty.
    struct Case {
        const char* name;
        long long position;
        int open, close, inc;
        bool isClose;
        std::string flat;
        int side, qty;
    } cases[] = {
        {"flat buys with the flat text", 0, 100, 100, 100, false, T(2821), kBuyBtn, 100},
        {"flat shorts with another text", 0, 100, 100, 100, false, "Other", kShortBtn, 100},
        {"close half", 1000, 100, 50, 100, true, "", kSellBtn, 500},
        {"close a quarter", 1000, 100, 25, 100, true, "", kSellBtn, 250},
        {"close fixed shares", 1000, 100, -300, 100, true, "", kSellBtn, 300},
        {"close a short buys", -400, 100, -300, 100, true, "", kBuyBtn, 300},
        {"add to a short up to the next lot", -250, 100, 100, -1, false, "", kShortBtn, 50},
        {"no lot to add up to leaves it empty", -250, 0, 100, -1, false, "", kShortBtn, -1},
        {"add a fixed amount to a long", 300, 100, 100, 200, false, "", kBuyBtn, 200},
    };
    // The fixture is shared by all rows, which works because a row writes all five settings that
    // its result depends on.
    for (const Case& c : cases) {
        st.QtyToOpen = c.open;
        st.QtyToClose = c.close;
        st.QtyToInc = c.inc;
        st.QtyIsClose = c.isClose;
        st.FlatPrice = c.flat;
        const L2SideQty r = rules.PrefillSideQty(c.position, "IBM");
        EXPECT_EQ(r.side, c.side) << c.name;
        EXPECT_EQ(r.qty, c.qty) << c.name;
    }
}

TEST_F(RulesTest, PerSymbolQuantityWinsOverThePositionRule) {
    st.QtyToOpen = 100;
    host.symbolQty1["IBM"] = 700;
    EXPECT_EQ(rules.PrefillSideQty(0, "IBM").qty, 700);
    host.symbolQty2["IBM"] = 900;  // the second one is applied last
    EXPECT_EQ(rules.PrefillSideQty(0, "IBM").qty, 900);
    // MSFT has no entry in either symbol map, so the flat position rule applies and gives
    // QtyToOpen.
    EXPECT_EQ(rules.PrefillSideQty(0, "MSFT").qty, 100);
}

TEST_F(RulesTest, HotkeyQuantityClosesOrAddsByTheSideAgainstThePosition) {
    st.QtyToOpen = 100;
    st.QtyToInc = -1;
    // Here the caller names the side, and its direction against the position decides: selling 500
    // long at 50 percent closes 250, buying against 300 short closes 150, while buying with 250
    // long adds 50 to reach 300. A flat position takes QtyToOpen.
    struct Case {
        long long position;
        int close;
        int side;
        int qty;
    } cases[] = {
        {500, 50, 2710, 250}, {500, -200, 2710, 200}, {500, 20, 2710, 100},
        {250, 50, 2709, 50},   // adding to a long: up to 300
        {-300, 50, 2709, 150}, // buying against a short closes it
        {0, 50, 2709, 100},
    };
    for (const Case& c : cases) {
        st.QtyToClose = c.close;
        EXPECT_EQ(rules.HotkeyQuantity(T(c.side), "IBM", c.position), c.qty) << c.position << " " << c.close;
    }
    st.QtyToOpen = 0;  // no lot to round to: the quantity to open itself
    // The result is 0 here, where the prefill reports -1 for the same missing lot. Callers can't
    // treat the two alike.
    EXPECT_EQ(rules.HotkeyQuantity(T(2709), "IBM", 250), 0);
}

TEST_F(RulesTest, HighlightTargetsAndClickSides) {
    EXPECT_EQ(CL2EntryRules::HighlightTarget(kCoverBtn, 0), kCoverBtn);
    // A 1 asks for a sale without saying which kind: with a long position it resolves to the sell
    // button, when flat to the short button. A named button such as kCoverBtn passes through, and
    // -1 highlights nothing.
    EXPECT_EQ(CL2EntryRules::HighlightTarget(1, 100), kSellBtn);
    EXPECT_EQ(CL2EntryRules::HighlightTarget(1, 0), kShortBtn);
    EXPECT_EQ(CL2EntryRules::HighlightTarget(-1, 100), 0);
    EXPECT_EQ(rules.ClickSide(true), kBuyBtn);
    EXPECT_EQ(rules.SideCaption(false, 100), T(2710));
    EXPECT_EQ(rules.SideCaption(false, 0), T(2711));
    // Reversing swaps the meaning of the click, so the buy click now yields the undecided sell
    // code 1, which HighlightTarget resolves by position. The other click's caption becomes the
    // buy text.
    g.reverseClick = true;
    EXPECT_EQ(rules.ClickSide(true), 1);
    EXPECT_EQ(rules.SideCaption(false, 0), T(2709));
}

TEST_F(RulesTest, TifListFollowsMarketCodePermissionsAndSymbol) {
    g.permittedTifs = {"DAY", "IOC", "GTC", T(5720)};
    g.permittedTifs2 = {T(2823), T(2824), T(2714)};
    using V = std::vector<std::string>;
    // Being in the permitted lists is not enough: texts 5720, 2824 and 2714 are held back until
    // the switches below are on.
    EXPECT_EQ(rules.FillTifs("IBM"), (V{"DAY", "IOC", "GTC", T(2823)}));
    g.entitlement131 = true;
    g.features1 = 0x100 | 0x10000;
    g.extraStopType = true;
    // The result keeps the order of the first permitted list followed by the second. The switches
    // are turned on together, so this checks their combined effect.
    EXPECT_EQ(rules.FillTifs("IBM"), (V{"DAY", "IOC", "GTC", T(5720), T(2823), T(2824), T(2714)}));
    // The symbol's suffix matters too: the .JP symbol gets OFFX added at the end, though neither
    // permitted list has it.
    EXPECT_EQ(rules.FillTifs("7203.JP").back(), "OFFX");
    g.marketCode = 'L';
    // The market code overrides the rest. All switches are still on from above, yet the list
    // shrinks to two entries.
    EXPECT_EQ(rules.FillTifs("IBM"), (V{"DAY", T(2824)}));
}

TEST_F(RulesTest, PriceTypeListNeedsEntitlementForTheCloseTypesAndSwipeForCurrent) {
    g.permittedPriceTypes = {T(2702), T(2879), T(3065), T(3064)};
    using V = std::vector<std::string>;
    EXPECT_EQ(rules.FillPriceTypes(), (V{T(2702), T(2879)}));
    g.entitlement131 = true;
    g.features1 = 0x20000;
    // Text 2817 is not in the permitted list; the feature bit appends it at the end. The same bit
    // adds SWIPE to the destinations in the next test.
    EXPECT_EQ(rules.FillPriceTypes(), (V{T(2702), T(2879), T(3065), T(3064), T(2817)}));
}

TEST_F(RulesTest, DestinationsAccountsAndDisplay) {
    // Neither of these two destinations may appear in the filled list: one carries the 'A' mark,
    // the other has its last flag off.
    host.dests.push_back(L2Destination{"ALGO", 'E', 'A'});
    host.dests.push_back(L2Destination{"OFF", 'E', 0, -1, false});
    host.lists["[FAST]"] = {"ARCA", "NSDQ"};
    g.features2 = 0x1;
    g.features1 = 0x20000;
    // Single destinations come first, then the named list, then SWIPE. The whole vector is
    // compared, so a change of order fails as well.
    EXPECT_EQ(rules.FillDestinations(-1), (std::vector<std::string>{"ARCA", "BOVESPA", "NSDQ", "[FAST]", "SWIPE"}));
    EXPECT_EQ(rules.DestinationDisplay("NSDQ"), "200");
    EXPECT_EQ(rules.DestinationDisplay("ARCA"), T(3537));
    // The window's default, else the route of the symbol's listing exchange, else the shell's.
    st.DefDest = "*";
    g.defaultDest = "NSDQ";
    host.listingDests["IBM"] = "BOVESPA";
    EXPECT_EQ(rules.ResolveDestination("IBM"), "BOVESPA");
    // MSFT has no listing route, so the lookup falls through to g.defaultDest.
    EXPECT_EQ(rules.ResolveDestination("MSFT"), "NSDQ");
    st.DefDest = "ARCA";
    // A named default ends the lookup at once, although IBM still has its listing route.
    EXPECT_EQ(rules.ResolveDestination("IBM"), "ARCA");
    st.DefAcct = "*";
    g.defaultAccount = "ACC2";
    EXPECT_EQ(rules.ResolveOrderAccount("ARCA", "IBM"), "ACC2");
    // Without a destination no account is resolved, even though a default account is set.
    EXPECT_EQ(rules.ResolveOrderAccount("", "IBM"), "");
}

// The entry bar's steps: each of the four price steps is the symbol's tick from its table (an
// increment of 0 too, as in Level 1), the setting where the symbol has none; the tick pilot forces
// the first step; the quantity steps by the symbol's default quantity or QtyInc.
TEST(FieldSteps, PriceByTheSymbolsTableAndQuantityByItsDefault) {
    L2StepSettings s;
    s.priceInc = {0.05, 0.0, 0.25, 0.0};  // PriceInc, PriceIncLR, PriceIncShift, PriceIncLRShift
    s.qtyInc = 300;
    // The symbol's tick table has a row for its price; the default is only for a symbol without one.
    const std::function<double(double)> tick = [](double) { return 0.01; };
    // The function receives the setting as its argument and hands it back, which is how a symbol
    // without a table ends up with the four settings, zeros included.
    const std::function<double(double)> untabled = [](double def) { return def; };
    using P = std::array<double, 4>;
    const struct {
        // A pointer lets a row say null, which the loop turns into an empty std::function. That
        // must behave like a symbol without a table instead of being called.
        const std::function<double(double)>* table;
        bool pilot;
        P price;
    } cases[] = {
        {&tick, false, P{0.01, 0.01, 0.01, 0.01}},
        {&untabled, false, P{0.05, 0.0, 0.25, 0.0}},
        {nullptr, false, P{0.05, 0.0, 0.25, 0.0}},
        {&tick, true, P{0.05, 0.01, 0.01, 0.01}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.table == &tick ? "tick table" : "no table") << " pilot " << c.pilot);
        EXPECT_EQ(MakeFieldSteps(s, c.table ? *c.table : std::function<double(double)>{}, 0, c.pilot).price, c.price);
    }
    L2FieldSteps f = MakeFieldSteps(s, tick, 0, false);
    // A symbol default of 0 counts as none, so the step is qtyInc and the minimum is 100.
    EXPECT_EQ(f.qtyStep, 300);
    EXPECT_EQ(f.qtyMin, 100);

    f = MakeFieldSteps(s, {}, 250, true);
    // A symbol default sets both values and wins over the 300 in qtyInc.
    EXPECT_EQ(f.qtyStep, 250);
    EXPECT_EQ(f.qtyMin, 250);

    s.qtyInc = -1;  // by the position
    // The -1 is passed on as a marker, not used as a step size.
    EXPECT_EQ(MakeFieldSteps(s, {}, 0, false).qtyStep, -1);
}

// Enter on a side button and in the bar's fields, by the transmit switches and the highlight mode.
TEST(L2EnterKeys, SideButtonsSendAndTheTransmitKeysConfirmTheSymbol) {
    struct Case {
        bool keypad, ctrl, repeat, side;
        int hilite;
        bool transmitKey, enterXmit;
        L2EnterAct act;
    };
    using A = L2EnterAct;
    // In mode 3 the same presses matter in both places: those that confirm the symbol in a field
    // press the side button when on it, and the others highlight and send there but do nothing in
    // a field. They are Ctrl, the keypad key with TransmitKey on, and the plain key with EnterXmit
    // on. Mode 1 on a button and mode 2 in a field drop that distinction, and an auto-repeat does
    // nothing.
    const Case cases[] = {
        {false, false, false, true, 3, true, false, A::HighlightAndSend},
        {false, true, false, true, 3, true, false, A::PressSideButton},
        {true, false, false, true, 3, true, false, A::PressSideButton},
        {true, false, false, true, 3, false, false, A::HighlightAndSend},
        {false, false, false, true, 3, false, true, A::PressSideButton},
        {false, true, false, true, 1, true, false, A::HighlightAndSend},
        {false, false, true, true, 3, true, false, A::None},
        {false, false, false, false, 3, true, false, A::None},
        {false, true, false, false, 3, false, false, A::ConfirmSymbol},
        {true, false, false, false, 3, true, false, A::ConfirmSymbol},
        {true, false, false, false, 3, false, false, A::None},
        {false, false, false, false, 3, false, true, A::ConfirmSymbol},
        {false, true, false, false, 2, true, true, A::None},
        {true, false, true, false, 3, true, false, A::None},
    };
    for (const Case& c : cases) {
        L2OeGlobals g;
        g.transmitKey = c.transmitKey;
        g.enterXmit = c.enterXmit;
        L2EnterPress p;
        p.keypad = c.keypad;
        p.ctrl = c.ctrl;
        p.autoRepeat = c.repeat;
        p.onSideButton = c.side;
        EXPECT_EQ(L2EnterKey(p, c.hilite, g), c.act)
            << "keypad " << c.keypad << " ctrl " << c.ctrl << " repeat " << c.repeat << " side " << c.side << " mode "
            << c.hilite << " TransmitKey " << c.transmitKey << " EnterXmit " << c.enterXmit;
    }
}
