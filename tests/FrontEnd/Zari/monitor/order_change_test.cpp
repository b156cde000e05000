// The change of one working order: the dialog's values from the order, their validation, the
// quantity-increase test, keypad units, and the replace with destination defaults and legs.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/monitor/OrderChange.h"
#include "msg/orders/OrderMsg.h"
#include "tests/FrontEnd/Zari/monitor/CommandFixture.h"

namespace {

using namespace tvl::monitor;
using tvltest::CommandBook;

// Gives the ids used by the change dialog readable texts, so the tests can compare with words;
// other ids fall through to FakeTexts.
class ChangeTexts : public tvltest::FakeTexts {
public:
    std::string ResString(int id) const override {
        switch (id) {
        case 2879: return "MKT";
        case 2880: return "PEG";
        case 3063: return "MKT CLO";
        case 3064: return "CLO";
        case 3065: return "MTL";
        case 2701: return "NONE";
        case 2712: return "STP LMT";
        case 2713: return "S-STP LMT";
        case 2714: return "T-STP";
        case 2823: return "STP";
        case 2824: return "S-STP";
        case 3537: return "Whole";
        case 5720: return "GTD";
        default: return FakeTexts::ResString(id);
        }
    }
};

// The base order of these tests: 100 ordered and 40 open make 60 executed, the floor for a new
// quantity. Display equals the quantity, which shows as "Whole", and price type 5 shows the limit
// 10.5 with no type text.
COrderUpdateItem Order100With40Open() {
    COrderUpdateItem o;
    o.RecordId = 9;
    o.Acct = "ACC1";
    o.Sym = "IBM";
    o.Side = 'B';
    o.Qty = 100;
    o.LvsQty = 40;
    o.Display = 100;
    o.PriceType = 5;
    o.LmtPrice = 10.5;
    o.Tif = '0';
    return o;
}

TEST(OrderChange, PriceTypesFillThePriceAndTypeTexts) {
    ChangeTexts texts;
    struct Case {
        int priceType, flags;
        double lmt, stp;
        const char* price;
        const char* second;
        const char* type;
    };
    // Type 7 shows the stop price, and flag 0x4 turns its text from STP to S-STP. Type 8 puts the
    // stop first and the limit second. Types 1 and 14 show a word in place of a number, 14 even
    // though a limit of 10.5 is set.
    const Case cases[] = {
        {5, 0, 10.5, 0, "10.5", "", ""},          {1, 0, 0, 0, "MKT", "", ""},
        {7, 0, 0, 9.5, "9.5", "", "STP"},         {7, 0x4, 0, 9.5, "9.5", "", "S-STP"},
        {8, 0, 10.5, 9.5, "9.5", "10.5", "STP LMT"}, {14, 0, 10.5, 0, "PEG", "", ""},
        {6, 0, 10.5, 0, "10.5", "", "CLO"},
    };
    for (const auto& c : cases) {
        COrderUpdateItem o = Order100With40Open();
        o.PriceType = c.priceType, o.OrderFlags = c.flags, o.LmtPrice = c.lmt, o.StpPrice = c.stp;
        const ChangeValues v = ChangeValuesFromOrder(o, texts);
        EXPECT_EQ(v.priceText, c.price) << c.priceType;
        EXPECT_EQ(v.secondPrice, c.second) << c.priceType;
        EXPECT_EQ(v.typeText, c.type) << c.priceType;
    }
    const ChangeValues v = ChangeValuesFromOrder(Order100With40Open(), texts);
    EXPECT_EQ(v.displayText, "Whole");  // display equal to the quantity
}

TEST(OrderChange, ValidateChangeRefusesWithTextAndControl) {
    ChangeTexts texts;
    const ChangeValues start = ChangeValuesFromOrder(Order100With40Open(), texts);  // 60 executed
    struct Case {
        const char* name;
        std::function<void(ChangeValues&)> edit;
        ChangeContext ctx;
        int text, control;
    };
    // Text 0 means accepted. The executed 100 - 40 = 60 is the border: 60 is refused and 61
    // passes. The trail case also raises the quantity to 120, so that there is a real change
    // besides the amount of 0. "NONE" equals the empty type text of the start, so it ends as
    // nothing changed, while MKT in place of 10.5 is a change.
    const std::vector<Case> cases{
        {"quantity 0", [](ChangeValues& v) { v.qty = 0; }, {}, 2893, ctl::Qty},
        {"quantity at the executed", [](ChangeValues& v) { v.qty = 60; }, {}, 3976, ctl::Qty},
        {"one above the executed", [](ChangeValues& v) { v.qty = 61; }, {}, 0, 0},
        {"negative display", [](ChangeValues& v) { v.displayText = "-5"; }, {}, 3977, ctl::Display},
        {"bad price", [](ChangeValues& v) { v.priceText = "abc"; }, {}, 2903, ctl::Price},
        {"negative price", [](ChangeValues& v) { v.priceText = "-1"; }, {}, 2903, ctl::Price},
        {"no time in force", [](ChangeValues& v) { v.tifText = " "; }, {}, 2905, ctl::Tif},
        {"GTD outside its market", [](ChangeValues& v) { v.tifText = "GTD"; }, {}, 5753, ctl::Tif},
        {"stop limit without limit",
         [](ChangeValues& v) { v.typeText = "STP LMT", v.secondPrice = "0"; }, {}, 3978, ctl::SecondPrice},
        {"trail amount 0", [](ChangeValues& v) { v.trailAmt = 0, v.qty = 120; }, {true, ""}, 3517, ctl::TrailAmt},
        {"nothing changed", [](ChangeValues&) {}, {}, 3979, 0},
        {"NONE counts as no type", [](ChangeValues& v) { v.typeText = "NONE"; }, {}, 3979, 0},
        {"MKT for a limit", [](ChangeValues& v) { v.priceText = "MKT"; }, {}, 0, 0},
    };
    for (const auto& c : cases) {
        // Each case edits its own copy, because ValidateChange also writes into the values it
        // checks, such as displayQty; start has to stay as it was for the comparison.
        ChangeValues v = start;
        c.edit(v);
        const ChangeCheck r = ValidateChange(v, start, c.ctx, texts);
        EXPECT_EQ(r.ok, c.text == 0) << c.name;
        EXPECT_EQ(r.textId, c.text) << c.name;
        EXPECT_EQ(r.control, c.control) << c.name;
    }
}

TEST(OrderChange, DisplayAboveTheRemainderIsLowered) {
    ChangeTexts texts;
    const ChangeValues start = ChangeValuesFromOrder(Order100With40Open(), texts);
    ChangeValues v = start;
    v.qty = 150;
    v.displayText = "500";
    ASSERT_TRUE(ValidateChange(v, start, {}, texts).ok);
    // Of 150 ordered 60 are executed, so at most 90 can be shown; the typed 500 is cut to 90 and
    // the change still passes.
    EXPECT_EQ(v.displayQty, 90);
}

TEST(OrderChange, SamePriceRuleAndQuantityIncrease) {
    ChangeTexts texts;
    // Words are compared as texts and numbers by value, so "10.50" equals "10.5"; an empty price
    // counts as 0.
    EXPECT_TRUE(SamePrice("PEG", "PEG"));
    EXPECT_FALSE(SamePrice("MKT", "PEG"));
    EXPECT_TRUE(SamePrice("10.50", "10.5"));
    EXPECT_TRUE(SamePrice("0", ""));
    const ChangeValues start = ChangeValuesFromOrder(Order100With40Open(), texts);
    ChangeValues up = start, down = start, upAndPrice = start;
    // Only the first is a pure increase: 80 is below the old 100, and the third also moves the
    // price from 10.5 to 10.6.
    up.qty = 150, down.qty = 80, upAndPrice.qty = 150, upAndPrice.priceText = "10.6";
    EXPECT_TRUE(IsQuantityIncreaseOnly(up, start, texts));
    EXPECT_FALSE(IsQuantityIncreaseOnly(down, start, texts));
    EXPECT_FALSE(IsQuantityIncreaseOnly(upAndPrice, start, texts));
}

TEST(OrderChange, KeypadUnits) {
    // The first argument picks the unit: 0 counts hundreds, 1 thousands and 2 ten thousands. The
    // flag brings unit 1 down to hundreds, so 3 gives 300 in place of 3000. A unit outside the
    // known ones gives 0.
    EXPECT_EQ(KeypadQuantity(1, false, 3), 3000);
    EXPECT_EQ(KeypadQuantity(1, true, 3), 300);
    EXPECT_EQ(KeypadQuantity(0, false, 10), 1000);
    EXPECT_EQ(KeypadQuantity(2, false, 2), 20000);
    EXPECT_EQ(KeypadQuantity(5, false, 2), 0);
}

TEST(OrderChange, RaisedQuantityReplaceCarriesOldQtyLeavesAndReasons) {
    CommandBook b;
    COrderUpdateItem& o = b.Order(9, 'B', 40);
    // Order() was given 40 as the leaves; with the quantity set to 100 the order has 60 executed.
    o.Qty = 100;
    o.Discretion = 0.02;
    b.Select({0});
    // The callback takes the dialog's place: it edits the values in place, and returning true
    // accepts them.
    b.dialogs.changeOrder = [](ChangeValues& v) {
        v.qty = 150;
        return true;
    };
    b.commands.Run(cmd::ChangeOrder);
    ASSERT_EQ(b.shell.orders.size(), 1u);
    const auto& m = b.shell.orders[0];
    EXPECT_EQ(m.kind, MsgReasons::Replace);
    EXPECT_TRUE(m.qtyIncrease);
    EXPECT_EQ(m.oldQty, 100);
    EXPECT_EQ(m.qty, 150);
    // The new leaves are the new quantity less the executed part, 150 - 60 = 90.
    EXPECT_EQ(m.lvsQty, 90);
    EXPECT_TRUE(m.clOrdId.empty());
    // The symbol's quote is subscribed for the dialog and given up once it is done.
    EXPECT_EQ(b.shell.subscriptions, (std::vector<std::string>{"+S9", "-S9"}));
}

// The dialog runs the event loop: a list rebuilt meanwhile gives the order a new row, and the
// replace is built from the record as it stands when the trader accepts; an order no longer
// listed is not replaced.
TEST(OrderChange, TheReplaceTakesTheRecordAsItStandsWhenTheDialogCloses) {
    CommandBook b;
    b.Order(9, 'B', 100);
    b.Select({0});
    // The list is emptied and record 9 comes back in a new row with 120 while the dialog is open.
    // A row pointer kept from before would now lead to a null Item, so the order has to be found
    // again after the dialog closes.
    b.dialogs.changeOrder = [&](ChangeValues& v) {
        b.model.DeleteAllItems();
        b.orderRows[0]->Item = nullptr;  // the old row no longer holds its record
        b.Order(9, 'B', 120);
        v.qty = 150;
        return true;
    };
    b.commands.ChangeSelectedOrder(false, false);
    ASSERT_EQ(b.shell.orders.size(), 1u);
    // 120 is the quantity of the new record; 100 would mean that values from before the dialog
    // were sent.
    EXPECT_EQ(b.shell.orders[0].oldQty, 120);
    EXPECT_EQ(b.shell.orders[0].qty, 150);

    b.Select({0});
    // This time the order does not come back, so accepting the dialog sends nothing and the count
    // stays at 1.
    b.dialogs.changeOrder = [&](ChangeValues&) {
        b.model.DeleteAllItems();
        return true;
    };
    b.commands.ChangeSelectedOrder(false, false);
    EXPECT_EQ(b.shell.orders.size(), 1u);
    EXPECT_EQ(b.shell.subscriptions.back(), "-S9");  // the quote is given up all the same
}

TEST(OrderChange, DestinationDefaultsAndMarketDiscretion) {
    CommandBook b;
    COrderUpdateItem& o = b.Order(9);
    o.Discretion = 0.02;
    o.ExecInst = "P";
    // The first default, 200, comes back as the replace's minQty, whereas the discretion of 0.02
    // already on the record wins over the defaults.
    b.shell.destination = DestinationDefaults{200, 'P', 0.01, 0, 0.05, true};
    b.Select({0});
    b.dialogs.changeOrder = [](ChangeValues& v) {
        v.priceText = "10.6";
        return true;
    };
    b.commands.ChangeSelectedOrder(false, false);
    ASSERT_EQ(b.shell.orders.size(), 1u);
    EXPECT_EQ(b.shell.orders[0].minQty, 200);
    EXPECT_DOUBLE_EQ(b.shell.orders[0].discretion, 0.02);  // kept from the record
    EXPECT_EQ(b.shell.orders[0].execInst, "");               // peg letters go off a limit order
    // The price moved and the quantity did not, so this is no quantity increase.
    EXPECT_FALSE(b.shell.orders[0].qtyIncrease);

    // Changed to market: the discretion goes to 0.
    b.shell.priceRule = [](COrderMsg& m) { m.PriceType = 1, m.LmtPrice = 0; };
    // The dialog still types 10.6; only the price rule makes the message a market order. The
    // discretion therefore has to follow the message's type after the rule has run, not the typed
    // text or the record.
    b.commands.ChangeSelectedOrder(false, false);
    ASSERT_EQ(b.shell.orders.size(), 2u);
    EXPECT_DOUBLE_EQ(b.shell.orders[1].discretion, 0.0);
    EXPECT_EQ(b.shell.orders[1].priceType, 1);
}

TEST(OrderChange, ComplexLegsGoFirstAndARefusalStopsTheParent) {
    CommandBook b;
    COrderUpdateItem& parent = b.Order(1, 'B', 10);
    parent.Instrument = 'O', parent.OrderFlags2 = 0x8, parent.BatchId = "K1", parent.Qty = 10;
    // LegLists stores plain pointers to these locals, so they have to live through both runs of
    // the command below.
    CTmOrderRow leg1, leg2;
    COrderUpdateItem l1, l2;
    l1.RecordId = 2, l1.LegRatioQty = 1, l1.Sym = "L1", l1.OrderFlags2 = 0x10;
    l2.RecordId = 3, l2.LegRatioQty = 2, l2.Sym = "L2", l2.OrderFlags2 = 0x10;
    leg1.Item = &l1, leg2.Item = &l2;
    // The key is the parent's BatchId, by which the command finds the legs.
    b.model.LegLists.Set("K1", {&leg1, &leg2});
    b.Select({0});
    b.dialogs.changeOrder = [](ChangeValues& v) {
        v.qty = 20;
        return true;
    };
    b.commands.ChangeSelectedOrder(false, false);
    ASSERT_EQ(b.shell.orders.size(), 3u);
    EXPECT_EQ(b.shell.orders[0].recordId, 2);
    // Nothing is executed yet, so the parent's new leaves are 20; each leg takes them times its
    // ratio, 20 * 1 = 20 here and 20 * 2 = 40 for the second.
    EXPECT_EQ(b.shell.orders[0].lvsQty, 20);
    EXPECT_EQ(b.shell.orders[1].lvsQty, 40);
    // The parent goes last, which is what lets a refused leg still hold it back.
    EXPECT_EQ(b.shell.orders[2].recordId, 1);
    // Each symbol subscribed for the dialog is unsubscribed exactly once.
    EXPECT_EQ(b.shell.subscriptions, (std::vector<std::string>{"+S1", "+L1", "+L2", "-S1", "-L1", "-L2"}));

    // Cleared so that the count below covers the second run alone.
    b.shell.orders.clear();
    b.shell.refuseAfter = 1;  // the second leg is refused
    b.commands.ChangeSelectedOrder(false, false);
    ASSERT_EQ(b.shell.orders.size(), 1u);  // the first leg stays sent, the parent does not go
    EXPECT_EQ(b.shell.orders[0].recordId, 2);
}

TEST(OrderChange, NewestOpenOrderAndAlgoOrders) {
    CommandBook b;
    b.Order(5);
    b.Order(8).Status = 2;
    b.Order(7);
    b.Order(9).LvsQty = 0;
    // Record 8 drops out by its status and record 9 because nothing is left of it. Of records 5
    // and 7 the later one wins, and it stands at row 2.
    EXPECT_EQ(b.commands.FindNewestOpenOrder(), 2);
    b.orderItems[2]->OrderFlags = 0x4000;  // the algorithmic window's order
    b.dialogs.changeOrder = [](ChangeValues&) { return true; };
    b.commands.ChangeSelectedOrder(true, true);
    // The callback would accept, so the empty list of shown dialogs proves that the command
    // stopped before opening one.
    EXPECT_TRUE(b.dialogs.changeOrders.empty());
}

} // namespace

TEST(OrderChange, GoodTillDateComesFromTheOrderAndTravelsOnlyWithGtd) {
    // Unusable dates give 0: empty, too short, a letter among the eight characters, month 13 and
    // day 0.
    for (const char* bad : {"", "2026", "2026x120", "20261320", "20260100"})
        EXPECT_EQ(GoodTillFromDate(bad), 0) << bad;
    ChangeTexts texts;
    COrderUpdateItem o = Order100With40Open();
    // Time in force 'T' is what shows as GTD.
    o.Tif = 'T';
    o.GoodTilDate = "20260120";
    const ChangeValues start = ChangeValuesFromOrder(o, texts);
    EXPECT_EQ(start.tifText, "GTD");
    EXPECT_EQ(GoodTillDateText(start.goodTill), "20260120");

    // A new date alone is a change; the same date with nothing else is none.
    ChangeContext ctx;
    // GTD is accepted only for a fitting market; with an empty context the same text is refused
    // with 5753, and the date comparison would not be reached.
    ctx.realDest = "BVMF";
    ChangeValues same = start;
    EXPECT_EQ(ValidateChange(same, start, ctx, texts).textId, 3979);
    ChangeValues later = start;
    later.goodTill = GoodTillFromDate("20260131");
    EXPECT_TRUE(ValidateChange(later, start, ctx, texts).ok);

    ChangeReplaceInputs in;
    // The price step does nothing here, since only the date of the built message is read.
    in.applyPriceType = [](COrderMsg&, const std::string&, const std::string&, double) {};
    COrderMsg gtd;
    BuildChangeReplace(gtd, o, later, start, in, texts);
    EXPECT_EQ(gtd.GoodTilDate, "20260131");
    // The values still hold the date 20260131, but with DAY as the time in force it must not reach
    // the message, even though the order itself was GTD.
    later.tifText = "DAY";
    COrderMsg day;
    BuildChangeReplace(day, o, later, start, in, texts);
    EXPECT_EQ(day.GoodTilDate, "");
}

// The type list by the station's rights and the order's flags; stop-sell needs both the station
// word and the login bit, the light mode only counts with its Features3 bit.
TEST(OrderChange, TypeAndTifListsFollowTheRights) {
    const ChangeTexts texts;
    const int stopSellOrder = 0x4, trailOrder = 1 << 17;
    struct Case {
        const char* name;
        ChangeListRights r;
        int orderFlags;
        std::vector<int> types;
        std::size_t tifCount;
    };
    // The list for an order without special rights; it is also what a failed stop-sell or trailing
    // condition falls back to.
    const std::vector<int> plain{2823, 2712, 3064, 2681};
    // In the first number 0x100 allows stop-sell and 0x10000 trailing; the closing flag is the
    // login bit. Order flag 0x8 brings back the plain list, as in 0xC, which is 0x4 with 0x8. With
    // 0x10100 and both order flags set, the stop-sell list wins. 'L' needs 0x20 in the second
    // number, and then leaves one time in force even where the third number's 0x8 would add GTD.
    const Case cases[] = {
        {"plain", {}, 0, plain, 8},
        {"stop-sell", {0x100, 0, 0, 0, true}, stopSellOrder, {2824, 2713}, 8},
        {"stop-sell without login bit", {0x100, 0, 0, 0, false}, stopSellOrder, plain, 8},
        {"stop-sell without station bit", {0, 0, 0, 0, true}, stopSellOrder, plain, 8},
        {"stop-sell order with bit 3", {0x100, 0, 0, 0, true}, 0xC, plain, 8},
        {"trailing", {0x10000, 0, 0, 0, false}, trailOrder, {2714}, 8},
        {"trailing order with bit 3", {0x10000, 0, 0, 0, false}, trailOrder | 0x8, plain, 8},
        {"stop-sell wins over trailing", {0x10100, 0, 0, 0, true}, trailOrder | stopSellOrder, {2824, 2713}, 8},
        {"light mode", {0x100, 0x20, 0, 'L', true}, 0, {}, 1},
        {"light mode stop-sell", {0x100, 0x20, 0x8, 'L', true}, stopSellOrder, {2824}, 1},
        {"light letter without its bit", {0, 0, 0, 'L', false}, 0, plain, 8},
        {"good-till region", {0, 0, 0x8, 0, false}, 0, plain, 9},
    };
    for (const Case& c : cases) {
        // Puts the case's name into each failure message of this pass.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChangeTypeLabelIds(c.r, c.orderFlags), c.types);
        const std::vector<std::string> tifs = ChangeTifLabels(c.r, texts);
        // An assertion that ends the test, because front and back may not be called on an empty
        // vector.
        ASSERT_EQ(tifs.size(), c.tifCount);
        EXPECT_EQ(tifs.front(), "DAY");
        // GTD is added at the end, so DAY stays the first entry.
        if (c.tifCount == 9)
            EXPECT_EQ(tifs.back(), "GTD");
    }
}

// A Japanese symbol's plain list ends with price type 28's fixed label;
// the stop-sell and trailing lists do not take it.
TEST(OrderChange, AJapaneseSymbolsPlainTypeListTakesPriceType28) {
    const ChangeTexts texts;
    ChangeListRights japan;
    japan.japanSymbol = true;
    const std::vector<std::string> plain = ChangeTypeLabels(japan, 0, texts);
    // The four plain types and the added label make five.
    ASSERT_EQ(plain.size(), 5u);
    EXPECT_EQ(plain.front(), texts.ResString(2823));
    EXPECT_EQ(plain.back(), "OFFX");
    EXPECT_EQ(ChangeTypeLabels(ChangeListRights{}, 0, texts).size(), 4u);
    // The rights and order flag of the stop-sell case, now with japanSymbol set as well; the list
    // has to stay at its two entries.
    ChangeListRights stopSell{0x100, 0, 0, 0, true, true};
    EXPECT_EQ(ChangeTypeLabels(stopSell, 0x4, texts), (std::vector<std::string>{texts.ResString(2824), texts.ResString(2713)}));
    ChangeListRights trailing{0x10000, 0, 0, 0, false, true};
    // The trailing list likewise keeps its single entry.
    EXPECT_EQ(ChangeTypeLabels(trailing, 1 << 17, texts).size(), 1u);
}

// The quantity spin: plain steps, the position-based step and its QtyToOpen fallback, the limits.
TEST(OrderChange, QuantityStepByPositionAndLimits) {
    struct Case {
        int qty, delta, step, minQty, maxQty, position, qtyToOpen, want;
    };
    // A step of -1 asks for the position-based step, which uses the position's size without its
    // sign: -250 moves 300 up to 550, and 250 moves it down to 50. With no position QtyToOpen
    // steps in, 300 + 500 = 800, and if that is 0 too the quantity stays. Results are kept within
    // the limits: 100 - 100 is raised to the minimum 1, and 900 + 100 is cut to 950. A maximum of
    // 0 means no upper limit.
    const Case cases[] = {
        {100, 1, 100, 1, 0, 0, 0, 200},      // one step up
        {100, -1, 100, 1, 0, 0, 0, 1},       // down to the minimum, not below
        {300, 1, -1, 1, 0, -250, 500, 550},  // a short position steps by its size
        {300, -1, -1, 1, 0, 250, 500, 50},
        {300, 1, -1, 1, 0, 0, 500, 800},     // no position: QtyToOpen
        {300, 1, -1, 1, 0, 0, 0, 300},       // nothing to step by
        {900, 1, 100, 1, 950, 0, 0, 950},    // kept at the maximum
        {100, 0, 100, 1, 0, 0, 0, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepChangeQty(c.qty, c.delta, c.step, c.minQty, c.maxQty, c.position, c.qtyToOpen), c.want)
            << c.qty << " " << c.delta << " step " << c.step << " pos " << c.position;
}
