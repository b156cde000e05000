// Ladder order rules: the side of a left click by column, the pre-send checks in their order, and
// what follows a send.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ladder/model/DomeCancels.h"
#include "FrontEnd/Zari/ladder/model/DomeLayout.h"
#include "FrontEnd/Zari/ladder/model/DomeOrderRules.h"
#include "msg/orders/OrderMsg.h"

using namespace tvl::ladder;

// Setting 0 makes the bid columns buy and the ask columns sell; setting 1 swaps the sides, so a
// click on kBidSize gives 'B' under 0 and 'S' under 1. A setting outside these two, or a column
// other than the four size and total ones, gives 0, which stands for no side and so no order.
TEST(DomeOrderRules, LeftClickSideByColumn) {
    struct Case { int leftClick, kind; char side; };
    const Case cases[] = {
        {0, kBidSize, 'B'}, {0, kBidTotal, 'B'}, {0, kAskSize, 'S'}, {0, kAskTotal, 'S'},
        {1, kBidSize, 'S'}, {1, kAskTotal, 'B'}, {1, kPrice, 0},     {1, kOwnOrders, 0},
        {2, kBidSize, 0},   {-1, kAskSize, 0},   {0, kLastSize, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeftClickSide(c.leftClick, c.kind), c.side) << c.leftClick << " " << c.kind;
}

// The check returns the first fault it meets as a warning text id and the control to focus, or an
// empty optional when the order may go.
TEST(DomeOrderRules, ChecksStopAtTheFirstFaultAndFocusItsBox) {
    auto good = [](COrderMsg& o) {
        o.Qty = 1;
        o.Sym = "ESZ5";
        o.Acct = "ACC1";
        o.Dest = "CME";
        o.Tif = 'D';
        o.PriceType = 5;
        o.LmtPrice = 1;
    };
    auto known = [](const std::string& a) { return a == "ACC1"; };
    // The unspoiled order has to pass first; otherwise a fault in the cases below could come from
    // the base values and not from the one field each case spoils.
    COrderMsg fine;
    good(fine);
    EXPECT_FALSE(CheckLadderOrder(fine, true, known).has_value());
    // The bar flag selects the focused box where a field has two: a blank account with the bar
    // shown points at 1160, an unknown one with the bar hidden at 1163.
    struct Case { std::function<void(COrderMsg&)> spoil; bool bar; int warning, control; };
    const Case cases[] = {
        {[](COrderMsg& o) { o.Qty = 0; o.Acct.clear(); }, true, 2893, 1154},  // quantity comes first
        {[](COrderMsg& o) { o.Sym = "  "; }, true, 4667, 1207},
        {[](COrderMsg& o) { o.Acct = " "; }, true, 2904, 1160},
        {[](COrderMsg& o) { o.Acct = "ACC9"; }, false, 2895, 1163},  // bar hidden: the second box
        {[](COrderMsg& o) { o.Dest.clear(); }, false, 2896, 1164},
        {[](COrderMsg& o) { o.Tif = 0; }, true, 2905, 1217},
        {[](COrderMsg& o) { o.PriceType = 8; o.LmtPrice = 0; }, true, 3978, 1209},
    };
    for (const Case& c : cases) {
        // Each case starts from a new order, so a field spoiled by one case cannot reach the next.
        COrderMsg o;
        good(o);
        c.spoil(o);
        const auto f = CheckLadderOrder(o, c.bar, known);
        // The assertion ends the test here when there is no fault, because the lines below
        // dereference the optional.
        ASSERT_TRUE(f.has_value()) << c.warning;
        EXPECT_EQ(f->warningId, c.warning);
        EXPECT_EQ(f->controlId, c.control);
    }
}

// The arguments are whether the window is one-sided, whether the gate sent the order, and the
// configured action. A one-sided window ignores the action: with 3 it closes after a send, where
// an ordinary window would prefill.
TEST(DomeOrderRules, AOneSideWindowClosesOnlyWhenTheGateSent) {
    EXPECT_EQ(AfterSendAction(true, true, 3), AfterSend::CloseWindow);
    EXPECT_EQ(AfterSendAction(true, false, 3), AfterSend::Nothing);
    EXPECT_EQ(AfterSendAction(false, true, 3), AfterSend::Prefill);
    EXPECT_EQ(AfterSendAction(false, true, 0), AfterSend::ClearSymbol);
    EXPECT_EQ(AfterSendAction(false, true, 1), AfterSend::ClearQtyAndPrice);
    EXPECT_EQ(AfterSendAction(false, true, 2), AfterSend::Nothing);
    // Action 2 is left out because it already gives Nothing after a successful send.
    for (int action : {0, 1, 3})
        EXPECT_EQ(AfterSendAction(false, false, action), AfterSend::Nothing) << "nothing sent, action " << action;
}

// The menu is two groups of three, each in the order limit, stop, market; the flag decides which
// side leads. The price text goes into the captions as given, and the market items leave it out.
TEST(DomeOrderRules, PriceMenuGroupsBySideOfTheClick) {
    const auto buyFirst = PriceMenuItems(true, "4125.50");
    ASSERT_EQ(buyFirst.size(), 6u);
    EXPECT_EQ(buyFirst[0].text, "Buy @ 4125.50");
    EXPECT_EQ(buyFirst[1].text, "Buy @ 4125.50 STP");
    EXPECT_TRUE(buyFirst[1].stop);
    EXPECT_EQ(buyFirst[2].text, "Buy @ MKT");
    EXPECT_TRUE(buyFirst[2].market);
    // Index 3 opens the second group. The command depends on which side leads: a sell limit is
    // 33091 here, but the window test sends one with 32938 when the sells come first.
    EXPECT_EQ(buyFirst[3].command, 33091);
    EXPECT_EQ(buyFirst[3].text, "Sell @ 4125.50");
    const auto sellFirst = PriceMenuItems(false, "1");
    EXPECT_EQ(sellFirst[0].side, 'S');
    EXPECT_EQ(sellFirst[5].text, "Buy @ MKT");
}

TEST(DomeCancels, GroupsAndTheOrdersOfOneRow) {
    EXPECT_EQ(GroupCancel(CancelGroupKind::Buys).code, 60);
    EXPECT_EQ(GroupCancel(CancelGroupKind::AggressiveSells).op, CancelOp::MostAggressive);
    EXPECT_EQ(*GroupOfAction(66), CancelGroupKind::All);
    EXPECT_FALSE(GroupOfAction(27).has_value());

    // A crossed book: one row is both best bid and best ask; the unpriced sells go first.
    CDomeLadder l;
    // With a tick of 1 and no decimals, the price 100 and its integer form are the same number, so
    // the row can be inserted as 100.
    l.SetTickInfo(1, 0);
    l.InsertPriceRow(100);
    l.SetLevel(true, 0, true, 100, 1);
    l.SetLevel(false, 0, true, 100, 1);
    // Levels are tied to rows only after both the row and the two levels exist; the unpriced
    // orders depend on this, as they have no price of their own to find a row by.
    l.MapLevelsToRows();
    DomeOrder priced{1, 'B', 2, 100, 0, 5, "X", "A"}, sell{2, 'S', 1, 0, 0, 1, "X", "A"}, buy{3, 'B', 1, 0, 0, 1, "X", "A"};
    // The orders arrive as 3, 2, 1, the reverse of the expected list, so the result cannot be mere
    // arrival order.
    for (const DomeOrder& o : {buy, sell, priced})
        l.OnOwnOrderChanged('A', o);
    std::vector<int> ids;
    // Row 0 is the heading, so the only price row is row 1.
    for (const DomeOrder& o : OrdersToCancelAtRow(l, 1))
        ids.push_back(o.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
}

// The order's anchor moves to the drop price: the stop if it has one, else the limit. For a stop
// limit of 100.5 with its stop at 101 dropped at 102, the stop moves by 1; dragged with others its
// limit follows to 101.5, dragged alone it stays at 100.5.
TEST(DomeCancels, DraggedOrdersKeepTheirPriceTypeAndUnpricedOnesBecomeLimits) {
    struct Case { DomeOrder o; bool several; double lmt, stp; bool limit; };
    const Case cases[] = {
        {{1, 'B', 1, 100.0, 0, 5, "X", "A"}, false, 102.0, 0.0, false},
        {{1, 'B', 1, 0, 101.0, 7, "X", "A"}, true, 0.0, 102.0, false},      // a stop stays a stop
        {{1, 'B', 1, 100.5, 101.0, 8, "X", "A"}, false, 100.5, 102.0, false},  // one: the limit stays
        {{1, 'B', 1, 100.5, 101.0, 8, "X", "A"}, true, 101.5, 102.0, false},   // several: the offset stays
        {{1, 'S', 1, 0, 0, 1, "X", "A"}, true, 102.0, 0.0, true},             // unpriced: a limit at the drop
        {{1, 'S', 1, 0, 0, 1, "X", "A"}, false, 102.0, 0.0, true},
    };
    for (const Case& c : cases) {
        const DraggedPrices p = DragPrices(c.o, 102.0, c.several);
        EXPECT_DOUBLE_EQ(p.lmtPrice, c.lmt);
        EXPECT_DOUBLE_EQ(p.stpPrice, c.stp);
        EXPECT_EQ(p.becomesLimit, c.limit);
    }
}

// In the ladder layout a preset index from 0 to 5 wins, so index 2 gives 20; 6 and -1 lie outside
// the array and fall back to defQty. The other layout ignores the presets and takes defQty, or
// with defQty 0 the size of the position without its sign, so -3 gives 3.
TEST(DomeOrderRules, DefaultQuantityByLayoutPresetAndPosition) {
    const std::array<int, 6> presets{100, 50, 20, 10, 5, 1};
    struct Row { bool ladder; int preset, defQty; long long position; int want; } rows[] = {
        {true, 2, 7, -3, 20},  {true, 5, 7, 0, 1},    {true, 6, 7, 0, 7},  {true, -1, 7, 0, 7},
        {false, 2, 7, -3, 7},  {false, 2, 0, -3, 3},  {false, 2, 0, 4, 4}, {false, 2, 0, 0, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(DefaultOrderQuantity(r.ladder, r.preset, presets, r.defQty, r.position), r.want)
            << r.ladder << " preset " << r.preset << " defQty " << r.defQty << " position " << r.position;
}
