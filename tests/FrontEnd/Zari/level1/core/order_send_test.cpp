// Checks of the form, sends through the gate (opener count, destination lists, desk orders),
// the after-send action only after a send, and the pending work on quote replies.
#include "FrontEnd/Zari/level1/core/L1OrderChecks.h"
#include "FrontEnd/Zari/level1/core/L1OrderSend.h"
#include "FrontEnd/Zari/level1/core/L1PendingWork.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "tests/FrontEnd/Zari/level1/core/L1Fakes.h"

#include <gtest/gtest.h>

namespace {

using l1test::FakeForm;
using l1test::FakeGate;
using l1test::FakeHost;

// These tests run the order check, the sender and the pending-work queue against fakes, so no
// window or server is needed. GoodForm gives a complete buy order, and a test spoils or changes
// the fields it is about. OnSend takes the form through the check, the destination list, the
// opener count and the confirmation to FakeGate, which records what went out, and returns the
// number of orders sent. FakeForm records focus moves and FakeHost counts confirmations, closes
// and clears, which is how the after-send step is seen. Recorded counts outlive a press, so tests
// that press several times clear them or look at the last entry.
FakeForm GoodForm()
{
    FakeForm f;
    f.text = {{L1Field::Symbol, "IBM"}, {L1Field::Side, "BUY"}, {L1Field::Qty, "100"},
              {L1Field::Price, "10.5"}, {L1Field::Acct, "ACC1"}, {L1Field::Dest, "NSDQ"}};
    return f;
}

TEST(L1OrderChecks, FirstFailureWins)
{
    // A message of 0 marks a row that must pass, and then the field is not compared. A null
    // priceAfter leaves the price text unchecked.
    struct Case {
        L1Field field;
        const char* value;
        bool priceDef;
        int message;
        const char* priceAfter;
    } cases[] = {
        {L1Field::Side, " ", true, 2892, nullptr},
        {L1Field::Qty, "0", true, 2893, nullptr},
        {L1Field::Symbol, "", true, 2664, nullptr},
        {L1Field::Price, "0", false, 2903, nullptr},
        {L1Field::Price, "0", true, 0, "(Ask) + .05"},
        {L1Field::Price, "", true, 0, "(Ask) + .05"},
        {L1Field::Price, "(Current)", false, 2902, nullptr},
        {L1Field::Price, "abc", false, 2903, nullptr},
        {L1Field::Acct, "", true, 2729, nullptr},
        {L1Field::Acct, "NOPE", true, 2895, nullptr},
        {L1Field::Dest, " ", true, 2896, nullptr},
    };
    FakeHost host;
    CL1OrderOptions o;
    o.BuyPrice = "(Ask)";
    o.BuyInc = 0.05;
    CQuoteInfo q;
    q.OpenPrice = 9.0;
    for (const Case& c : cases) {
        // A new form for each row is needed because the check writes the default price into the
        // form; a shared one would carry that text and the previous bad value into the next row.
        FakeForm f = GoodForm();
        f.text[c.field] = c.value;
        o.PriceDef = c.priceDef;
        // With PriceDef on, a price of "0" or "" on a buy is replaced by BuyPrice and BuyInc,
        // "(Ask)" and 0.05 giving "(Ask) + .05". With it off the same "0" is refused with 2903.
        const CL1CheckResult r = ValidateL1Order(f, o, &q, host);
        EXPECT_EQ(r.MessageId, c.message) << static_cast<int>(c.field) << " '" << c.value << "'";
        if (c.message)
            EXPECT_EQ(r.Field, c.field);
        if (c.priceAfter)
            EXPECT_EQ(f.text[L1Field::Price], c.priceAfter);
    }
}

TEST(L1OrderChecks, QuantityRefusedBeforeSymbolAndSwipeSkipsPrice)
{
    FakeHost host;
    CL1OrderOptions o;
    FakeForm f = GoodForm();
    // Both fields are bad here. The table above gives 2893 for quantity and 2664 for symbol, so
    // getting 2893 fixes which is tested first.
    f.text[L1Field::Qty] = "-5";
    f.text[L1Field::Symbol] = "";
    EXPECT_EQ(ValidateL1Order(f, o, nullptr, host).MessageId, 2893);
    f = GoodForm();
    // An empty price passes for this destination although no quote is given, while the next test
    // refuses one sent to NSDQ.
    f.text[L1Field::Dest] = "SWIPE";
    f.text[L1Field::Price] = "";
    EXPECT_TRUE(ValidateL1Order(f, o, nullptr, host).Ok);
}

TEST(L1OrderChecks, PriceStillEmptyAfterDefaultsIsRefused)
{
    // A short sale picks neither the buy nor the sell default: the empty price must not go out
    // as a limit order at 0.
    FakeHost host;
    CL1OrderOptions o;
    o.PriceDef = true;
    // The sell default is filled in on purpose: if a short sale took it, the price would become
    // "(Bid)" and the check would pass.
    o.SellPrice = "(Bid)";
    FakeForm f = GoodForm();
    f.text[L1Field::Side] = "SSHRT";
    f.text[L1Field::Price] = "";
    EXPECT_EQ(ValidateL1Order(f, o, nullptr, host).MessageId, 2903);
    // A buy with an empty pre-open default is refused too.
    f.text[L1Field::Side] = "BUY";
    EXPECT_EQ(ValidateL1Order(f, o, nullptr, host).MessageId, 2903);
}

// The sender must stay the last member, since members are built in declaration order and it is
// given the four before it. It sees later changes to them, so a test may alter the form, host,
// gate or options after the fixture is built.
struct SendFixture : ::testing::Test {
    FakeForm form = GoodForm();
    FakeHost host;
    FakeGate gate;
    CL1OrderOptions opt;
    CL1OrderSender sender{form, host, gate, opt};
};

TEST_F(SendFixture, BuildsTheOrderFromTheForm)
{
    // Set after the sender was built and still expected as ExecBroker, so the options have to be
    // read at the time of the press.
    opt.DefListed = "LISTBRK";
    EXPECT_EQ(sender.OnSend(), 1);
    ASSERT_EQ(gate.sent.size(), 1u);
    const l1test::SentOrder& o = gate.sent[0];
    EXPECT_EQ(o.GetRequestKind(), MsgReasons::Create);
    EXPECT_EQ(o.Side, 'B');
    EXPECT_EQ(o.Qty, 100);
    EXPECT_EQ(o.Sym, "IBM");
    EXPECT_EQ(o.Dest, "NSDQ");
    EXPECT_EQ(o.Acct, "ACC1");
    EXPECT_EQ(o.ExecBroker, "LISTBRK");
    EXPECT_EQ(o.CommName, "COMM");
    EXPECT_DOUBLE_EQ(o.LmtPrice, 10.5);
}

// The automatic trailing stop rides on a plain-form order only when the station offers trailing
// stops and the price step has not fixed the trailing values itself.
TEST_F(SendFixture, AutomaticTrailingStopNeedsTheStationBit)
{
    // Runs the normal price step, then raises 0x20000 on request to imitate a price type that has
    // set the trailing values itself.
    struct PresetHost : FakeHost {
        bool fixed = false;
        void ApplyPriceType(COrderMsg& o, const std::string& price, const CQuoteInfo* q) override
        {
            FakeHost::ApplyPriceType(o, price, q);
            if (fixed)
                o.OrderFlags |= 0x20000;
        }
    };
    // Only the first row meets all three conditions and gets bit 0x40000 with the amounts 1.0 and
    // 0.25. Each other row breaks one condition, and its amounts must stay 0 as well as the bit.
    struct Case {
        bool on;
        unsigned features;
        bool fixed;
        bool attached;
    } cases[] = {{true, 0x10000, false, true}, {true, 0, false, false}, {false, 0x10000, false, false},
                 {true, 0x10000, true, false}};
    for (const Case& c : cases) {
        PresetHost h;
        h.features = c.features;
        h.fixed = c.fixed;
        FakeGate g;
        FakeForm f = GoodForm();
        CL1OrderSender s{f, h, g, opt};
        s.AutoTstp = c.on;
        s.TrailAmt = 1.0;
        s.TrailInc = 0.25;
        ASSERT_EQ(s.OnSend(), 1);
        const l1test::SentOrder& o = g.sent.at(0);
        EXPECT_EQ((o.OrderFlags & 0x40000) != 0, c.attached) << c.on << " " << c.features << " " << c.fixed;
        EXPECT_DOUBLE_EQ(o.TrailAmt, c.attached ? 1.0 : 0.0);
        EXPECT_DOUBLE_EQ(o.TrailInc, c.attached ? 0.25 : 0.0);
    }
}

TEST_F(SendFixture, DestinationListsByFeatureBits)
{
    // Seven entries with one blank: the blank is skipped, so a full run sends six orders, ending
    // with F. With bit 0x10 in features5 the batch stops at four.
    host.lists["[SW]"] = {"A", "", "B", "C", "D", "E", "F"};
    opt.AfterAction = 2;
    form.text[L1Field::Dest] = "[SW]";
    host.features5 = 0x10;
    EXPECT_EQ(sender.OnSend(), 4);
    EXPECT_EQ(form.text[L1Field::Dest], "[SW]") << "AfterAction 2 shows the list name again";
    EXPECT_EQ(form.focus.size(), 1u) << "after-send once, after the last";
    gate.sent.clear();
    form.focus.clear();
    host.features5 = 0;
    // This press depends on the name put back by the one before. Had the field kept a single
    // destination, there would be no list to expand and one order would go out.
    EXPECT_EQ(sender.OnSend(), 6);
    EXPECT_EQ(gate.sent.back().Dest, "F");
    EXPECT_EQ(form.focus.size(), 1u);
    gate.sent.clear();
    host.features2 = 0; // lists off: the name is a destination
    EXPECT_EQ(sender.OnSend(), 1);
    EXPECT_EQ(gate.sent[0].Dest, "[SW]");
}

TEST_F(SendFixture, OpenerCountAndConfirmation)
{
    CL1Opener opener;
    opener.Count = 3;
    sender.Opener = &opener;
    host.confirmOn = true;
    // Each of the three orders asks for its own confirmation, but the focus moves once, after the
    // whole batch.
    EXPECT_EQ(sender.OnSend(), 3);
    EXPECT_EQ(host.confirms, 3);
    EXPECT_EQ(form.focus.size(), 1u);

    gate.sent.clear();
    host.confirms = 0;
    form.focus.clear();
    host.confirmAnswer = false;
    EXPECT_EQ(sender.OnSend(), 0);
    EXPECT_EQ(host.confirms, 1) << "a refused confirmation ends the whole press";
    EXPECT_TRUE(form.focus.empty()) << "no after-send";

    // The confirmation answer is still no, yet the after-send step runs: with nothing to send, the
    // press counts as finished, not as stopped. Both cases return 0, so the return value alone
    // does not tell them apart.
    opener.Count = 0;
    EXPECT_EQ(sender.OnSend(), 0);
    EXPECT_EQ(form.focus.size(), 1u) << "a count of 0 still finishes the press";
}

TEST_F(SendFixture, AfterSendAndCloseOnlyWhenTheGateSent)
{
    CL1Opener opener;
    opener.Side = "BUY";
    sender.Opener = &opener;
    gate.accept = false;
    sender.OnSend();
    EXPECT_EQ(host.closes, 0) << "a refused order keeps the window for correction";
    // The same sender presses again with the gate now accepting. The total of 1 afterwards shows
    // that the refused press added no close.
    gate.accept = true;
    sender.OnSend();
    EXPECT_EQ(host.closes, 1);
}

TEST_F(SendFixture, ListWhoseLastEntryStopsLeavesNothingForTheNextPress)
{
    host.lists["[SW]"] = {"A", "B"};
    form.text[L1Field::Dest] = "[SW]";
    host.confirmOn = true;
    host.refuseConfirmNumber = 2; // A goes out, B is refused at its confirmation
    EXPECT_EQ(sender.OnSend(), 1);
    EXPECT_TRUE(form.focus.empty()) << "a stopped last order ends the press without after-send";
    host.confirmOn = false;
    form.text[L1Field::Dest] = "NSDQ";
    // With confirmation off and the gate refusing, this press sends nothing itself, so a focus
    // move could come only from a sent mark left over by the list.
    gate.accept = false;
    EXPECT_EQ(sender.OnSend(), 0);
    EXPECT_TRUE(form.focus.empty()) << "the earlier batch's send does not count for this press";
}

TEST_F(SendFixture, AfterActions)
{
    opt.AfterAction = 1;
    opt.AfterFocus = 1;
    sender.OnSend();
    EXPECT_EQ(form.text[L1Field::Qty], "0");
    EXPECT_EQ(form.text[L1Field::Price], "");
    EXPECT_EQ(form.text[L1Field::Side], "");
    EXPECT_EQ(form.focus.back(), L1Field::Price);
    // The first action emptied side and price, which the check would refuse, so the form is filled
    // again before the next press. The assignment replaces the contents of the object the sender
    // already works on.
    form = GoodForm();
    opt.AfterAction = 0;
    opt.AfterFocus = 7;
    sender.OnSend();
    EXPECT_EQ(host.clears, 1);
    EXPECT_EQ(form.focus.back(), L1Field::Symbol);
    opt.AfterAction = 3;
    sender.OnSend();
    EXPECT_EQ(host.symbolDefaults, 1);
}

TEST_F(SendFixture, DeskOrderMustMatch)
{
    // The desk order holds a symbol, a side and a record id. A mismatch in the first two stops the
    // press with a warning and puts the focus on the field to correct; the id goes out as
    // ParentRecordId.
    CL1EditedOrder desk{"MSFT", 'B', 77};
    sender.EditedOrder = &desk;
    EXPECT_EQ(sender.OnSend(), 0);
    ASSERT_EQ(host.warnings.size(), 1u);
    EXPECT_EQ(host.warnings[0].first, "Symbol does not match desk order.");
    EXPECT_EQ(host.warnings[0].second, 3534);
    EXPECT_EQ(form.focus.back(), L1Field::Symbol);

    // The sender holds a pointer to this object, so assigning new values is enough for the next
    // press to compare against them.
    desk = {"IBM", 'S', 77};
    form.text[L1Field::Side] = "BUY";
    EXPECT_EQ(sender.OnSend(), 0);
    EXPECT_EQ(host.warnings.back().first, "Side does not match desk order.");
    EXPECT_EQ(form.focus.back(), L1Field::Side);

    desk = {"IBM", 'B', 77};
    CL1Opener opener;
    opener.Flag = true;
    sender.Opener = &opener;
    EXPECT_EQ(sender.OnSend(), 1);
    // Index 0 is this third press's order, which also shows that the two mismatched presses put
    // nothing through the gate.
    EXPECT_EQ(gate.sent[0].ParentRecordId, 77);
    // Comparing with the whole mask requires both bits, 0x1000000 and 0x100; a plain nonzero test
    // would pass with either one.
    EXPECT_EQ(gate.sent[0].OrderFlags & 0x1000100, 0x1000100);
    EXPECT_EQ(host.closes, 1) << "a desk order's window closes after the send";
}

TEST(L1PendingWork, RunsOnlyOnAReplyForTheWindowSymbol)
{
    CL1PendingWork w;
    // Two kinds of work wait at once, and one reply for another symbol has to drop both. OnReply
    // takes a pointer to the reply's symbol, null when the reply has no items.
    w.HotkeySend = true;
    w.Transmit = true;
    const std::string other = "MSFT", mine = "IBM";
    EXPECT_EQ(w.OnReply(&other, "IBM"), L1Work::None);
    EXPECT_FALSE(w.Any()) << "another symbol's reply drops the waiting work";
    w.Transmit = true;
    EXPECT_EQ(w.OnReply(nullptr, "IBM"), L1Work::None);
    EXPECT_FALSE(w.Any()) << "a reply without items ends it unsent";
    // One reply releases one piece of work, and loading comes before sending. With both set, the
    // first IBM reply gives HotkeyLoad, the second HotkeySend and the third None.
    w.HotkeyLoad = w.HotkeySend = true;
    EXPECT_EQ(w.OnReply(&mine, "IBM"), L1Work::HotkeyLoad);
    EXPECT_EQ(w.OnReply(&mine, "IBM"), L1Work::HotkeySend);
    EXPECT_EQ(w.OnReply(&mine, "IBM"), L1Work::None);
}

} // namespace
