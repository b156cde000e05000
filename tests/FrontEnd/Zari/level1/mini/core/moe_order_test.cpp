// The mini order entry's order rules over a form of six texts: position defaults, field checks,
// sends through the gate with their after-send actions, swipe batches and hotkey orders.
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/level1/mini/core/MoeOrderModel.h"
#include "msg/orders/OrderMsg.h"
#include "gui/format/ResText.h"
#include "tests/FrontEnd/Zari/level1/mini/core/MoeFakes.h"

#include <gtest/gtest.h>

namespace {

// Wires one order model to fakes that the tests can read and change. Tests alter opt, host and ctx
// after the model is built and expect the next call to follow, so the model has to see these very
// objects. It is declared after them and is therefore destroyed before them.
struct MoeFixture : ::testing::Test {
    l1test::FakeContext ctx;
    l1test::FakeForm form;
    moetest::FakeHost host;
    moetest::Gate gate;
    CMoeOptions opt;
    CQuoteInfo quote;
    std::unique_ptr<CMoeOrderModel> model;
    int clears = 0;

    MoeFixture()
    {
        opt.Order.QtyToOpen = 500;
        opt.Order.FlatPrice = "Flat";
        opt.Order.BuyPrice = "(Ask)";
        opt.Order.BuyInc = 0.01;
        opt.Order.SellPrice = "(Bid)";
        opt.Order.BuyPricePre = "(Last)";
        opt.Order.AfterAction = 2;
        // The one account the fixture sets up for a destination; the tests use "NOPE" as an
        // account that must be refused.
        ctx.acctForDest["NSDQ"] = "ACC1";
        ctx.quoteDest = "NSDQ";
        quote.Sym = "IBM";
        quote.OpenPrice = 124.0;
        // The key must match the expression text exactly, without a zero before the point. The
        // fake host returns an expression it does not find unchanged, so another spelling would
        // reach the field unresolved.
        host.resolved["(Ask) + .01"] = "125.51";
        // The host is passed twice because it implements two interfaces, the Level 1 one and the
        // mini window's.
        model = std::make_unique<CMoeOrderModel>(form, host, host, gate, ctx, opt);
        model->Quote = &quote;
        model->ClearSymbol = [this] { ++clears; };
    }
    // Writes all six fields, so a case does not depend on what an earlier send cleared or
    // replaced.
    void Fill(const std::string& side, const std::string& qty, const std::string& price,
              const std::string& acct = "ACC1", const std::string& dest = "NSDQ")
    {
        form.text[L1Field::Symbol] = "IBM";
        form.text[L1Field::Side] = side;
        form.text[L1Field::Qty] = qty;
        form.text[L1Field::Price] = price;
        form.text[L1Field::Acct] = acct;
        form.text[L1Field::Dest] = dest;
    }
};

TEST_F(MoeFixture, PositionDefaultsTable)
{
    // A positive qtyToClose is a percentage of the position: 30 of 1000 closes 300. A negative one
    // is a number of shares: -200 closes 200. With qtyIsClose off and qtyToInc -1 the position is
    // filled up to the next multiple of 500: -700 sells 300 more, 1250 buys 250, and 1500, already
    // a multiple, buys a full 500.
    struct Case {
        int position, qtyToClose, qtyToInc;
        bool qtyIsClose;
        std::string flat, side;
        int qty;
    } cases[] = {
        {0, 100, 100, false, "Flat", "B", 500},
        {0, 100, 100, false, "Other", "SS", 500},
        {1000, 30, 100, true, "Flat", "S", 300},
        {1000, 50, 100, true, "Flat", "S", 500},
        {1000, -200, 100, true, "Flat", "S", 200},
        {-1000, 30, 100, true, "Flat", "B", 300},
        {-700, 30, -1, false, "Flat", "SS", 300},
        {1250, 30, -1, false, "Flat", "B", 250},
        {1500, 30, -1, false, "Flat", "B", 500},
    };
    for (const Case& c : cases) {
        model->Position = c.position;
        opt.Order.QtyToClose = c.qtyToClose;
        opt.Order.QtyToInc = c.qtyToInc;
        opt.Order.QtyIsClose = c.qtyIsClose;
        opt.Order.FlatPrice = c.flat;
        const CL1SideQty r = model->PositionSideQty("IBM");
        EXPECT_EQ(r.Side, c.side) << c.position;
        EXPECT_EQ(r.Qty, c.qty) << c.position << " close " << c.qtyToClose;
    }
    // The symbol's configured order quantity wins whatever the position.
    ctx.orderQty["IBM"] = 700;
    // Rounding up would give 500 here, so 700 can only come from the configured quantity. It is
    // cleared afterwards so that the last check reaches the rounding again.
    model->Position = 1000;
    EXPECT_EQ(model->PositionSideQty("IBM").Qty, 700);
    ctx.orderQty.clear();
    // Round-up with no QtyToOpen gives 0 instead of searching forever.
    opt.Order.QtyToOpen = 0;
    // Relies on the last table row having left QtyToInc at -1 and QtyIsClose off. If another row
    // came last, this would no longer test the rounding.
    EXPECT_EQ(model->PositionSideQty("IBM").Qty, 0);
}

TEST_F(MoeFixture, DefaultQtyClosesByTheSideCodeGroup)
{
    // The amount to close (200) and the amount to add (50) differ, so each result shows which rule
    // was used. The side's group and the sign of the position decide: SS adds to a short position,
    // while SHRT closes a long one.
    opt.Order.QtyToClose = -200;
    opt.Order.QtyToInc = 50;
    model->Position = -400;
    for (const char* buy : {"B", "BC", "B-"})
        EXPECT_EQ(model->GetDefaultQty(buy, "IBM"), 200) << buy << " closes a short position";
    EXPECT_EQ(model->GetDefaultQty("SS", "IBM"), 50);
    model->Position = 400;
    EXPECT_EQ(model->GetDefaultQty("B", "IBM"), 50) << "a buy adds to a long position";
    EXPECT_EQ(model->GetDefaultQty("SHRT", "IBM"), 200);
}

TEST_F(MoeFixture, ApplyPositionDefaultsWritesSideQtyAndResolvedPrice)
{
    opt.Commas = true;
    // Four digits are needed for the thousands separator to show in the quantity field.
    opt.Order.QtyToOpen = 1500;
    model->ApplyPositionDefaults();
    EXPECT_EQ(form.Text(L1Field::Side), "B");
    EXPECT_EQ(form.Text(L1Field::Qty), "1,500");
    // The field gets the resolved number here, whereas ValidateFields puts in the expression
    // itself.
    EXPECT_EQ(form.Text(L1Field::Price), "125.51");
    form.text.clear();
    model->SymbolLoaded = false; // after a resubscribe nothing is defaulted
    model->ApplyPositionDefaults();
    EXPECT_TRUE(form.text.empty());
}

TEST_F(MoeFixture, FieldChecksTable)
{
    // Each refused row has one bad field and names its message and the field at fault. The last
    // row passes: its quantity is read with the comma, and with destination SWIPE the price "abc"
    // is not refused. Its field is only a filler, as it is compared on failure only.
    struct Case {
        std::string side, qty, price, acct, dest;
        int message;
        L1Field field;
    } cases[] = {
        {"", "100", "10", "ACC1", "NSDQ", 6219, L1Field::Side},
        {"200", "100", "10", "ACC1", "NSDQ", 2888, L1Field::Side}, // digits typed over the side
        {"B", "0", "10", "ACC1", "NSDQ", 2893, L1Field::Qty},
        {"B", "100", "(Current)", "ACC1", "NSDQ", 2902, L1Field::Price},
        {"B", "100", "abc", "ACC1", "NSDQ", 2903, L1Field::Price},
        {"B", "100", "10", "", "NSDQ", 2904, L1Field::Acct},
        {"B", "100", "10", "NOPE", "NSDQ", 2895, L1Field::Acct},
        {"B", "100", "10", "ACC1", "", 2896, L1Field::Dest},
        {"B", "1,000", "abc", "ACC1", "SWIPE", 0, L1Field::Symbol},
    };
    for (const Case& c : cases) {
        Fill(c.side, c.qty, c.price, c.acct, c.dest);
        const CL1CheckResult r = model->ValidateFields();
        EXPECT_EQ(r.Ok ? 0 : r.MessageId, c.message) << c.side << "/" << c.qty << "/" << c.price << "/" << c.acct;
        if (!r.Ok)
            EXPECT_EQ(r.Field, c.field);
    }
    Fill("B", "100", "10");
    // A symbol of blanks counts as no symbol.
    form.text[L1Field::Symbol] = " ";
    EXPECT_EQ(model->ValidateFields().MessageId, 2664);
}

TEST_F(MoeFixture, EmptyPriceTakesTheSideExpressionOrIsRefused)
{
    // A price of 0 is treated like an empty one and replaced by the buy side's default.
    Fill("B", "100", "0");
    EXPECT_TRUE(model->ValidateFields().Ok);
    EXPECT_EQ(form.Text(L1Field::Price), "(Ask) + .01") << "the expression, not resolved";
    // With PriceDef off no default is filled in, and an empty price passes the check as it is.
    // With PriceDef on and no expression to use, the check fails instead.
    opt.Order.PriceDef = false;
    Fill("B", "100", "");
    EXPECT_TRUE(model->ValidateFields().Ok);
    opt.Order.PriceDef = true;
    opt.Order.BuyPrice.clear();
    opt.Order.BuyInc = 0;
    Fill("B", "100", "0");
    EXPECT_EQ(model->ValidateFields().MessageId, 2903) << "no default: not sent as a limit at 0";
}

TEST_F(MoeFixture, SendBuildsTheOrderAndAfterSendRunsOnlyWhenSent)
{
    opt.Order.AfterAction = 1;
    // The side text SHRT becomes the order's code T, and the quantity loses its comma.
    Fill("SHRT", "1,200", "125.40");
    // The fake gate records an order before it answers, so a refused order also counts in sent.
    gate.accept = false;
    EXPECT_FALSE(model->SendOrder());
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].Side, 'T');
    EXPECT_EQ(gate.sent[0].Qty, 1200);
    EXPECT_EQ(gate.sent[0].Sym, "IBM");
    EXPECT_DOUBLE_EQ(gate.sent[0].LmtPrice, 125.40);
    EXPECT_EQ(form.Text(L1Field::Side), "SHRT") << "a refused order keeps the fields";
    gate.accept = true;
    EXPECT_TRUE(model->SendOrder());
    EXPECT_EQ(form.Text(L1Field::Side), "");
    EXPECT_EQ(form.Text(L1Field::Qty), "0");
    EXPECT_EQ(form.Text(L1Field::Price), "");
    EXPECT_EQ(form.focus.back(), L1Field::Price);

    // AfterAction 0 clears the symbol too and calls ClearSymbol once; AfterAction 1 above left the
    // symbol alone and moved the focus to the price.
    opt.Order.AfterAction = 0;
    Fill("B", "100", "10");
    model->SendOrder();
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(form.Text(L1Field::Symbol), "");

    host.confirmOn = true;
    host.confirmAnswer = false;
    Fill("B", "100", "10");
    EXPECT_FALSE(model->SendOrder());
    // Three orders are the refused one and the two accepted ones. The declined confirmation stops
    // the send before it reaches the gate.
    EXPECT_EQ(gate.sent.size(), 3u);
    EXPECT_EQ(form.Text(L1Field::Symbol), "IBM") << "a cancelled confirmation keeps the fields";
}

TEST_F(MoeFixture, SwipeListsSendOnePerDestinationAndAfterSendOnce)
{
    // Seven entries, one of them empty, so six orders go out.
    host.lists["FAST"] = {"A", "", "B", "C", "D", "E", "F"};
    opt.Order.AfterAction = 2;
    Fill("B", "100", "10", "ACC1", "FAST");
    EXPECT_EQ(model->OnSend(), 6);
    EXPECT_EQ(form.Text(L1Field::Dest), "FAST") << "AfterAction 2 shows the list name again";
    gate.sent.clear();
    form.focus.clear();
    // This bit limits a batch to four orders. The empty entry is skipped without counting, so A,
    // B, C and D are sent.
    host.features5 = 0x10;
    opt.Order.AfterAction = 1;
    Fill("B", "100", "10", "ACC1", "FAST");
    EXPECT_EQ(model->OnSend(), 4) << "empty entries do not count against the four";
    EXPECT_EQ(gate.sent[3].Dest, "D");
    EXPECT_EQ(form.Text(L1Field::Qty), "0") << "after the batch";
    // AfterAction 1 sets the focus once each time it runs, so the length of the focus list counts
    // the runs.
    EXPECT_EQ(form.focus.size(), 1u) << "after-send ran once";
    gate.sent.clear();
    host.features2 = 0;
    Fill("B", "100", "10", "ACC1", "FAST");
    model->OnSend();
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].Dest, "FAST") << "lists off: the name is a plain destination";
}

// A complete order row that passes the checks, so a test changes only the part it is about. Side
// code 1 buys, and 7 closes the position. The Default TIF and currency come from the fake host as
// D and USD, and the numeric LimitBase gives a limit price.
CHotKeyRow OrderRow(int sideCode, int qtyCode)
{
    CHotKeyRow r;
    r.Kind = hk::kKindOrder;
    r.Action = sideCode;
    r.Quantity = qtyCode;
    r.Destination = "NSDQ";
    r.Account = "ACC1";
    r.Tif = "Default";
    r.Currency = "Default";
    r.Strategy = "Current";
    r.LimitBase = "125";
    r.OrderType = 5;
    r.RepeatCount = 1;
    return r;
}

TEST_F(MoeFixture, HotkeyCloseSideCodesAndChecks)
{
    Fill("B", "100", "10");
    model->Position = -300;
    // Side and quantity both come from the position: short 300 becomes a buy of 300, whatever the
    // form's 100 says. With no position there is nothing to close, so the row sends nothing and
    // warns.
    CHotKeyRow row = OrderRow(7, 0);
    EXPECT_EQ(model->SendHotkeyOrder(row), 1);
    EXPECT_EQ(gate.sent.back().Side, 'B');
    EXPECT_EQ(gate.sent.back().Qty, 300);
    EXPECT_EQ(gate.sent.back().Source, 'C');
    EXPECT_EQ(gate.sent.back().Currency, "USD") << "the hotkey currency is the order's Currency";
    EXPECT_EQ(gate.sent.back().SettCurrency, "");
    model->Position = 0;
    EXPECT_EQ(model->SendHotkeyOrder(row), 0);
    ASSERT_EQ(host.warnings.size(), 1u);
    EXPECT_EQ(host.warnings[0].second, 3028);

    COrderMsg o;
    o.Qty = 100;
    o.Sym = "IBM";
    o.Dest = "NSDQ";
    o.Acct = "ACC1";
    o.Tif = 'D';
    o.Side = 'B';
    o.PriceType = 0;
    EXPECT_EQ(model->CheckOrder(o), 2891);
    // Destination SWIPE lifts the price type check, but the account is still checked, as the next
    // case shows.
    o.Dest = "SWIPE";
    EXPECT_EQ(model->CheckOrder(o), 0);
    o.Acct = "NOPE";
    EXPECT_EQ(model->CheckOrder(o), 2885);

    opt.HotkeyLevelOne = true;
    model->Position = 0;
    model->SendHotkeyOrder(row);
    EXPECT_EQ(host.levelOneRepeats.size(), 1u) << "LevelOne hands the refused order to a Level 1 window";

    // Only the Default marker takes the destination's TIF: the mini window has no TIF of its own,
    // so an empty or Current TIF is no TIF and the order is refused.
    opt.HotkeyLevelOne = false;
    // Makes message texts read as their ids. The loader is global to the process, so it is taken
    // out again at the end to keep later tests from seeing these texts.
    SetGuiResTextLoader([](int id) { return "#" + std::to_string(id); });
    for (const char* tif : {"", "Current"}) {
        CHotKeyRow r = OrderRow(1, 100); // buy 100
        r.Tif = tif;
        host.warnings.clear();
        EXPECT_EQ(model->SendHotkeyOrder(r), 0) << "TIF '" << tif << "'";
        ASSERT_EQ(host.warnings.size(), 1u);
        EXPECT_EQ(host.warnings[0].first, "#2887");
    }
    SetGuiResTextLoader(nullptr);
}

TEST_F(MoeFixture, HotkeyPricesRepeatsAndSwipes)
{
    Fill("B", "100", "125.5");
    CHotKeyRow row = OrderRow(1, 100);
    // "(Current)" takes the price from the form: 125.5 plus the offset of 0.05 gives 125.55. The
    // comparison allows for rounding in the sum.
    row.LimitBase = "(Current)";
    row.LimitOffset = 0.05;
    model->SendHotkeyOrder(row);
    EXPECT_NEAR(gate.sent.back().LmtPrice, 125.55, 1e-9);

    // Repeat 3 with the Features bit and the question asked once; after-send once.
    opt.Order.AfterAction = 1;
    host.features = 0x2000000;
    host.repeatBox = true;
    row = OrderRow(1, 100);
    row.RepeatCount = 3;
    gate.sent.clear();
    form.focus.clear();
    Fill("B", "100", "10");
    EXPECT_EQ(model->SendHotkeyOrder(row), 3);
    EXPECT_EQ(host.repeatAsks, 1);
    EXPECT_EQ(form.focus.size(), 1u);

    // A swipe list by hotkey counts empty entries against the four, and after-send follows each.
    host.features = 0;
    host.features5 = 0x10;
    // The first four entries are A, the empty one, B and C, so three orders go out and D is not
    // reached. A send from the form skips empty entries and would reach D.
    host.lists["FAST"] = {"A", "", "B", "C", "D", "E"};
    row = OrderRow(1, 100);
    row.Destination = "FAST";
    gate.sent.clear();
    form.focus.clear();
    Fill("B", "100", "10");
    EXPECT_EQ(model->SendHotkeyOrder(row), 3);
    EXPECT_EQ(form.focus.size(), 3u);

    // Default price with PriceDef off: no price loaded, an empty price sent with the row's type.
    opt.Order.PriceDef = false;
    row = OrderRow(1, 100);
    row.LimitBase = "Default";
    Fill("B", "100", "");
    // ApplyHotkey only loads the row into the form, so the checks look at the fields and not at
    // the gate.
    model->ApplyHotkey(row);
    EXPECT_EQ(form.Text(L1Field::Price), "");
    EXPECT_EQ(form.Text(L1Field::Side), "B");
    EXPECT_EQ(form.Text(L1Field::Qty), "100");
}

// A price step needs a number to start from. A number stays as it is, while a word such as MKT
// gives way to the side's default, already resolved to 125.51. With PriceDef off there is no
// default to use, and false reports that the step cannot go ahead.
TEST_F(MoeFixture, BeforePriceStepTurnsAKeywordIntoTheSideDefault)
{
    Fill("B", "100", "125.5");
    EXPECT_TRUE(model->BeforePriceStep());
    EXPECT_EQ(form.Text(L1Field::Price), "125.5");
    Fill("B", "100", "MKT");
    EXPECT_TRUE(model->BeforePriceStep());
    EXPECT_EQ(form.Text(L1Field::Price), "125.51");
    opt.Order.PriceDef = false;
    Fill("B", "100", "MKT");
    EXPECT_FALSE(model->BeforePriceStep());
}

} // namespace

// A hotkey order carries its row's order type: the type's text goes to the price step with the
// row's stop price as the second price (a stop row had gone out as a plain limit order).
TEST_F(MoeFixture, HotkeyOrderTypesReachThePriceStep)
{
    // The stop expression of the type 3 row: its base with the offset 0.10 written as ".10".
    // Without this entry the fake would hand the text back unresolved.
    host.resolved["(Bid) + .10"] = "125.1";
    // The fake host sets price type 7 whenever it gets a type text and leaves 5 otherwise. Types 0
    // and 7 must therefore arrive with an empty text and stay limit orders.
    struct Case {
        int type;
        std::string stopBase, text;
        int priceType;
    } cases[] = {{0, "", "", 5}, {1, "", GuiResText(2823, "STP"), 7}, {3, "(Bid)", GuiResText(2712, "STP LMT"), 7},
                 {5, "", GuiResText(2714, "T-STP"), 7}, {10, "", GuiResText(3064, "CLO"), 7}, {7, "", "", 5}};
    for (const Case& c : cases) {
        Fill("B", "100", "10");
        host.stopTypes.clear();
        gate.sent.clear();
        CHotKeyRow row = OrderRow(1, 100);
        row.OrderType = c.type;
        row.StopBase = c.stopBase;
        row.StopOffset = c.stopBase.empty() ? 0.0 : 0.10;
        EXPECT_EQ(model->SendHotkeyOrder(row), 1) << c.type;
        // Rows without a type text must also go through the stop price step, exactly once, so the
        // count is 1 for every type.
        ASSERT_EQ(host.stopTypes.size(), 1u) << c.type;
        EXPECT_EQ(host.stopTypes[0], c.text) << c.type;
        ASSERT_EQ(gate.sent.size(), 1u) << c.type;
        EXPECT_EQ(gate.sent[0].PriceType, c.priceType) << c.type;
    }
}
