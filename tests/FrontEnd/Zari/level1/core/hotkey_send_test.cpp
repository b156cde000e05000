// Hotkey orders: closing sides by position, repeat counts and their question, the price rules
// of Current, "(Current)" and Default, destination lists, and after-send only after a send.
#include "FrontEnd/Zari/level1/core/L1HotkeySend.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "gui/format/NumberFormat.h"
#include "msg/orders/OrderMsg.h"
#include "tests/FrontEnd/Zari/level1/core/L1Fakes.h"

#include <gtest/gtest.h>
#include <cstdlib>

namespace {

// Members are built in the order they are declared, so form, host, gate, context and options must
// stay above the senders that are built from them.
struct HotkeyFixture : ::testing::Test {
    l1test::FakeForm form;
    l1test::FakeHost host;
    l1test::FakeGate gate;
    l1test::FakeContext ctx;
    CL1OrderOptions opt;
    CL1OrderSender sender{form, host, gate, opt};
    CL1OrderRules rules{opt, ctx};
    CL1HotkeySender hk{sender, rules, form, host, gate};
    CHotKeyRow row;

    void SetUp() override
    {
        form.text = {{L1Field::Symbol, "IBM"}, {L1Field::Side, "BUY"}, {L1Field::Qty, "100"},
                     {L1Field::Price, "125.5"}, {L1Field::Acct, "ACC1"}, {L1Field::Dest, "NSDQ"}};
        // A buy of 100 at 10 to ARCA. The form says NSDQ and 125.5, so a test can tell whether a
        // value came from the row or from the form.
        row.Action = 1;
        row.Quantity = 100;
        row.LimitBase = "10";
        row.Destination = "ARCA";
        row.Account = "Current";
        row.RepeatCount = 1;
    }
};

TEST_F(HotkeyFixture, CloseSideByPosition)
{
    row.Action = 7;
    // A short position is closed by buying its full size, so the order has side B and quantity 300
    // and the row's quantity of 100 is not used.
    hk.Position = -300;
    EXPECT_EQ(hk.SendHotkeyOrderTo(row, ""), 1);
    EXPECT_EQ(gate.sent[0].Side, 'B');
    EXPECT_EQ(gate.sent[0].Qty, 300);
    EXPECT_EQ(gate.sent[0].Acct, "ACC1");
    EXPECT_EQ(gate.sent[0].Dest, "ARCA");
    // A flat position gives quantity 0, which FakeHost::CheckOrder refuses before the gate is
    // reached. The counts of orders and focus moves therefore stay at 1.
    hk.Position = 0;
    EXPECT_EQ(hk.SendHotkeyOrderTo(row, ""), 0) << "a short sale of 0 is refused by the check";
    EXPECT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(form.focus.size(), 1u) << "after-send only for the order that went out";
}

// Side codes 4, 5, 6 and 57 send their own side character, which no word of the form names.
TEST_F(HotkeyFixture, SideCodesWithoutAFormWordKeepTheirCharacter)
{
    // Code 2 is the counterexample: its side S does have a word on the form, SELL.
    const struct { int code; char side; } cases[] = {{4, 'M'}, {5, 'P'}, {6, 'E'}, {57, 'C'}, {2, 'S'}};
    for (const auto& c : cases) {
        // Emptied for every case so that sent[0] is the order of this code and not of an earlier
        // one.
        gate.sent.clear();
        row.Action = c.code;
        EXPECT_EQ(hk.SendHotkeyOrderTo(row, ""), 1) << c.code;
        ASSERT_EQ(gate.sent.size(), 1u) << c.code;
        EXPECT_EQ(gate.sent[0].Side, c.side) << c.code;
    }
}

// A hotkey order for the desk order the window was opened on carries the same marks as the form's.
TEST_F(HotkeyFixture, DeskOrderMarksFollowTheOpenersFlag)
{
    // The symbol and side are those of the row's order, a buy of IBM, and 77 is expected back as
    // its ParentRecordId.
    CL1EditedOrder desk{"IBM", 'B', 77};
    // The sender keeps plain pointers to these locals but belongs to the fixture and lives longer,
    // so it must not send after the test body ends.
    sender.EditedOrder = &desk;
    CL1Opener opener;
    sender.Opener = &opener;
    for (const bool flag : {false, true}) {
        gate.sent.clear();
        opener.Flag = flag;
        ASSERT_EQ(hk.SendHotkeyOrderTo(row, ""), 1) << flag;
        EXPECT_EQ(gate.sent[0].ParentRecordId, 77);
        // Bit 0x1000000 is set for the desk order in both cases, and the opener's flag adds 0x100.
        // The mask leaves other flags out of the comparison.
        EXPECT_EQ(gate.sent[0].OrderFlags & 0x1000100, flag ? 0x1000100 : 0x1000000) << flag;
    }
}

TEST_F(HotkeyFixture, RepeatCount)
{
    row.RepeatCount = 3;
    // The call writes the reduced count back into the row, so the test has to set 3 again before
    // the next send.
    EXPECT_EQ(hk.SendHotkeyOrderTo(row, ""), 1);
    EXPECT_EQ(row.RepeatCount, 1) << "without the feature bit the row repeats once";
    row.RepeatCount = 3;
    // The feature bit allows repeats and the box turns the question on. The question comes once
    // per hotkey: No sends nothing, Yes sends all three orders, and the number of questions rises
    // by just one each time.
    host.features = 0x2000000;
    host.repeatBox = true;
    host.repeatAnswer = false;
    EXPECT_EQ(hk.SendHotkeyOrderTo(row, ""), 0);
    EXPECT_EQ(host.repeatAsks, 1);
    host.repeatAnswer = true;
    gate.sent.clear();
    EXPECT_EQ(hk.SendHotkeyOrderTo(row, ""), 3);
    EXPECT_EQ(host.repeatAsks, 2);
}

TEST_F(HotkeyFixture, PriceRules)
{
    // "(Current)" adds the row's offset to the form's price: 125.5 and .05 give 125.55, and "(Bid)
    // + .01" becomes "(Bid) + .06". "Default" with PriceDef off yields an empty text.
    struct Case {
        const char* rowPrice;
        double rowOffset;
        const char* formPrice;
        bool priceDef;
        double open;
        const char* expect;
    } cases[] = {
        {"(Current)", 0.05, "125.5", true, 1, "125.55"},
        {"(Current)", 0.05, "(Bid) + .01", true, 1, "(Bid) + .06"},
        {"Current", 0.0, "(Ask) + .02", true, 1, "(Ask) + .02"},
        {"Default", 0.0, "", true, 0, "(Last)"},  // no opening price: the pre-open defaults
        {"Default", 0.0, "", true, 9, "(Ask) + .01"},
        {"Default", 0.0, "", false, 9, ""},
        {"(Bid)", -0.02, "", true, 9, "(Bid) - .02"},
    };
    // No pre-open offset is set, so the case without an opening price expects a bare "(Last)".
    opt.BuyPrice = "(Ask)";
    opt.BuyInc = 0.01;
    opt.BuyPricePre = "(Last)";
    CQuoteInfo q;
    sender.Quote = &q;
    for (const Case& c : cases) {
        row.LimitBase = c.rowPrice;
        row.LimitOffset = c.rowOffset;
        opt.PriceDef = c.priceDef;
        // The sender points at q, so changing the opening price here is enough to switch between
        // the regular and the pre-open defaults.
        q.OpenPrice = c.open;
        int type = 0;
        EXPECT_EQ(hk.HotkeyPriceText(row, c.formPrice, true, type), c.expect) << c.rowPrice << " " << c.formPrice;
    }
}

TEST_F(HotkeyFixture, DestinationListsSendEachWithItsAfterSend)
{
    host.lists["[SW]"] = {"A", "B"};
    row.Destination = "[SW]";
    // SendHotkeyOrder expands the list and sends one order per entry. Two focus moves show that
    // the after-send step ran for both orders.
    EXPECT_EQ(hk.SendHotkeyOrder(row), 2);
    EXPECT_EQ(gate.sent[1].Dest, "B");
    EXPECT_EQ(form.focus.size(), 2u);
    row.Destination = "Current";
    EXPECT_EQ(hk.GetHotkeyDest(row), "NSDQ");
    // An empty destination falls back to the symbol's default, looked up under the form's symbol
    // IBM.
    row.Destination = "";
    ctx.destForSym["IBM"] = "EDGX";
    EXPECT_EQ(hk.GetHotkeyDest(row), "EDGX");
}

TEST_F(HotkeyFixture, AlgorithmicRowAndDisplay)
{
    row.IsAlgo = true;
    row.Strategy = "VWAP";
    row.SecondQty = -1;
    // A destination passed as the second argument replaces the row's ARCA; an empty one leaves the
    // row's choice in force.
    EXPECT_EQ(hk.SendHotkeyOrderTo(row, "X"), 1);
    EXPECT_EQ(gate.sent[0].Dest, "X");
    // For an algorithmic row the Strategy text becomes the order's strategy, and flag 0x4000 marks
    // the order.
    EXPECT_EQ(gate.sent[0].Strategy, "VWAP");
    EXPECT_EQ(gate.sent[0].OrderFlags & 0x4000, 0x4000);
}

} // namespace

namespace {

TEST_F(HotkeyFixture, ApplyHotkeyFillsTheForm)
{
    // Action 8 works from the position: 300 long gives SELL and half the size, 150. The row's own
    // quantity is 0 here.
    row.Action = 8;
    row.Quantity = 0;
    row.Destination = "Default";
    // FakeHost knows only ACC1, so this also shows that filling the form does not depend on a
    // known account.
    row.Account = "ACC9";
    row.LimitBase = "(Bid)";
    row.LimitOffset = 0.01;
    row.Currency = "Default";
    hk.Position = 300;
    EXPECT_TRUE(hk.ApplyHotkey(row));
    EXPECT_EQ(form.text[L1Field::Side], "SELL");
    EXPECT_EQ(form.text[L1Field::Qty], "150");
    EXPECT_EQ(form.text[L1Field::Dest], "QDEST");
    EXPECT_EQ(form.text[L1Field::Acct], "ACC9");
    EXPECT_EQ(form.text[L1Field::Price], "(Bid) + .01");
    EXPECT_EQ(form.focus.back(), L1Field::Price);

    struct Case {
        int side, type;
        const char* tif;
        const char* broker;
    } needExtended[] = {{4, 0, "Current", ""}, {1, 3, "Current", ""}, {1, 0, "IOC", ""}, {1, 0, "Current", "BRKX"}};
    // A false result means the plain form cannot hold the row: a side without a word, a stop type,
    // a TIF of its own or a named broker.
    for (const Case& c : needExtended) {
        // Each case changes a copy, so the row used after the loop keeps its values.
        CHotKeyRow r = row;
        r.Action = c.side;
        r.OrderType = c.type;
        r.Tif = c.tif;
        r.Strategy = c.broker;
        form.text[L1Field::Price] = "12";
        EXPECT_FALSE(hk.ApplyHotkey(r)) << c.side << " " << c.type << " " << c.tif << " " << c.broker;
        if (c.type == 3)
            EXPECT_EQ(form.text[L1Field::Price], "12") << "a stop type leaves the price for the extended form";
    }

    row.Quantity = -3; // the form's quantity as typed
    form.text[L1Field::Qty] = "77";
    // Action 65 leaves the side as it stands: BUY remains although the position is 300 long.
    row.Action = 65;
    form.text[L1Field::Side] = "BUY";
    EXPECT_TRUE(hk.ApplyHotkey(row));
    EXPECT_EQ(form.text[L1Field::Qty], "77");
    EXPECT_EQ(form.text[L1Field::Side], "BUY");
}

} // namespace

namespace {

// A plain-form hotkey order of a peg code carries its execution instruction, and the automatic
// trailing stop rides on it as on the form's own orders.
TEST_F(HotkeyFixture, PlainFormPegCodeAndAutomaticTrailingStop)
{
    row.OrderType = 7;
    // The trailing values are set on the hotkey sender itself, not on the form's sender. As there,
    // feature bit 0x10000 must be on for flag 0x40000 to appear.
    hk.AutoTstp = true;
    hk.TrailAmt = 1.0;
    hk.TrailInc = 0.25;
    host.features = 0x10000;
    EXPECT_EQ(hk.SendHotkeyOrderTo(row, ""), 1);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].ExecInst, "P");
    EXPECT_TRUE(gate.sent[0].OrderFlags & 0x40000);
    EXPECT_DOUBLE_EQ(gate.sent[0].TrailAmt, 1.0);
}

// A window that keeps its price as a number gets the hotkey's price expression as the number it
// stands for with the quote; a price keyword stays as it is.
TEST_F(HotkeyFixture, ApplyHotkeyWritesThePriceAsANumber)
{
    CQuoteInfo quote;
    quote.BidPrice = 20.0;
    quote.OpenPrice = 19.0;
    sender.Quote = &quote;
    opt.PriceAsNum = true;
    row.Currency = "Default";
    row.LimitBase = "(Bid)";
    row.LimitOffset = 0.01;
    EXPECT_TRUE(hk.ApplyHotkey(row));
    // The bid of 20.0 plus .01 gives 20.01. The text is read back as a number so that its
    // formatting does not matter.
    EXPECT_EQ(StringToDouble(form.text[L1Field::Price]), 20.01) << form.text[L1Field::Price];
    row.LimitBase = "MKT";
    row.LimitOffset = 0.0;
    EXPECT_TRUE(hk.ApplyHotkey(row));
    EXPECT_EQ(form.text[L1Field::Price], "MKT");
}

// The second price of a hotkey order and a price shown as a number take any price word of the
// application ("(Close)"), not only the bid, ask and last.
TEST_F(HotkeyFixture, PriceWordsBeyondBidAskAndLastHaveTheirValue)
{
    struct WordHost : l1test::FakeHost {
        // Starts at -1 so that a call with a second price of 0 can be told from no call at all.
        double second = -1.0;
        void ApplyStopPriceType(COrderMsg& o, const std::string& p, const std::string&, double s,
                                const CQuoteInfo* q) override
        {
            ApplyPriceType(o, p, q);
            second = s;
        }
        bool PriceBaseValue(const std::string& base, double offset, const CQuoteInfo* q, double& v) const override
        {
            // "(Close)" takes the quote's closing price. Other text, or a null quote, goes through
            // atof, which gives 0 for a word; the offset is added either way.
            v = (base == "(Close)" && q ? q->ClosePrice : std::atof(base.c_str())) + offset;
            return true;
        }
    } words;
    // The fixture's senders are tied to the plain host, so this test builds its own pair. They
    // share the fixture's form, gate, rules and options.
    CL1OrderSender wordSender{form, words, gate, opt};
    CL1HotkeySender wordKeys{wordSender, rules, form, words, gate};
    CQuoteInfo quote;
    quote.ClosePrice = 120.0;
    wordSender.Quote = &quote;
    row.OrderType = 3; // STP LMT
    row.StopBase = "(Close)";
    row.StopOffset = 0.05;
    ASSERT_EQ(wordKeys.SendHotkeyOrderTo(row, ""), 1);
    // The closing price of 120.0 plus the stop offset of .05 reaches the host as 120.05.
    EXPECT_DOUBLE_EQ(words.second, 120.05);

    opt.PriceAsNum = true;
    // The stop type must be taken off again, because ApplyHotkey returns false for one and leaves
    // the price unwritten. The price is then 120.0 less .10, or 119.90.
    row.OrderType = 0;
    row.Currency = "Default";
    row.LimitBase = "(Close)";
    row.LimitOffset = -0.10;
    EXPECT_TRUE(wordKeys.ApplyHotkey(row));
    EXPECT_DOUBLE_EQ(StringToDouble(form.text[L1Field::Price]), 119.90) << form.text[L1Field::Price];
}

} // namespace
