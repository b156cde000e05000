// The Level 2 sends without widgets: the entry checks in their order, the built order's fields,
// destination lists, confirmation, desk orders and the reset, and the send hotkeys' rules.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/level2/model/L2EntrySend.h"
#include "gui/format/NumberFormat.h"
#include "tests/FrontEnd/Zari/level2/model/OeFakes.h"
#include "utility/convert/OrderCodes.h"

using namespace tvl::level2;
using l2test::T;

namespace {
// Holds a complete sending setup around fakes. It is a plain struct, apart from the gtest fixture,
// so that table tests can build a new one per row. The sender and rules must stay last, because
// they are constructed from the members above them.
struct SendEnv {
    CLevelTwoSettings st;
    L2OeGlobals g;
    l2test::FakeHost host;
    l2test::FakeForm form;
    l2test::FakeWindow window;
    l2test::FakeGate gate;
    L2SendState state;
    CL2EntryRules rules{st, g, host};
    CL2EntrySender sender{form, rules, window, gate, state};
    SendEnv() {
        st.ButtonHilite = 3;
        // These texts pass all entry checks as they stand, so a test spoils or changes just the
        // fields it is about.
        form.text = {{L2Ctl::Symbol, "IBM"}, {L2Ctl::Qty, "300"}, {L2Ctl::Price, "10.05"}, {L2Ctl::Acct, "ACC1"},
                     {L2Ctl::Dest, "ARCA"},  {L2Ctl::Tif, "DAY"},  {L2Ctl::Display, T(3537)}};
    }
    // Builds a valid buy hotkey for 100 shares at 10.00. Text 6101 means "keep what the window
    // has", so the symbol does not change and the order goes out at once. The row is returned by
    // value, so tests can edit it freely.
    CHotKeyRow Row() {
        CHotKeyRow r;
        r.Kind = hk::kKindOrder;
        r.CommandId = 11005;
        r.Symbol = T(6101);
        r.Action = 1;
        r.Quantity = 100;
        r.RepeatCount = 1;
        r.Destination = "ARCA";
        r.Account = "ACC1";
        r.Tif = "DAY";
        r.Currency = T(6101);
        r.LimitBase = "10.00";
        r.LimitOffset = 0;
        r.OrderType = 0;
        r.StopBase = "";
        r.SecondQty = -2;
        r.Strategy = "";
        return r;
    }
};
struct SendTest : ::testing::Test, SendEnv {};
} // namespace

TEST_F(SendTest, EntryChecksReportOnlyTheFirstFault) {
    struct Case {
        const char* name;
        // Texts laid over the valid form. Rows with two bad fields pin the order of the checks:
        // quantity before symbol, TIF before account.
        std::map<L2Ctl, std::string> changes;
        int message;
        L2Ctl focus;
    } cases[] = {
        {"no quantity before no symbol", {{L2Ctl::Qty, "0"}, {L2Ctl::Symbol, ""}}, 2893, L2Ctl::Qty},
        {"negative display", {{L2Ctl::Display, "-5"}}, 3538, L2Ctl::Display},
        {"no symbol", {{L2Ctl::Symbol, "  "}}, 2664, L2Ctl::Symbol},
        {"GTD off BVMF before the account", {{L2Ctl::Tif, "GTD"}, {L2Ctl::Acct, ""}}, 5753, L2Ctl::Tif},
        {"bare current keyword", {{L2Ctl::Price, T(2817)}}, 2902, L2Ctl::Price},
        {"no price entry", {{L2Ctl::Price, "abc"}}, 2903, L2Ctl::Price},
        {"empty price without defaults", {{L2Ctl::Price, ""}}, 2903, L2Ctl::Price},
        {"no account", {{L2Ctl::Acct, " "}}, 2904, L2Ctl::Acct},
        {"unknown account", {{L2Ctl::Acct, "NOPE"}}, 2895, L2Ctl::Acct},
        {"no destination", {{L2Ctl::Dest, ""}}, 2896, L2Ctl::Dest},
        {"no TIF", {{L2Ctl::Tif, ""}}, 3539, L2Ctl::Tif},
    };
    for (const Case& c : cases) {
        // Warnings, sent orders and clears pile up in the fakes, so a shared setup would spoil the
        // counts of later rows.
        SendEnv fresh;
        for (const auto& [ctl, text] : c.changes)
            fresh.form.text[ctl] = text;
        EXPECT_EQ(fresh.sender.SendEntryOrder(T(2709)), 0) << c.name;
        // Exactly one warning proves that checking stops at the first fault. The ASSERT also
        // guards the index below, and ends the whole test if it fails.
        ASSERT_EQ(fresh.host.warnings.size(), 1u) << c.name;
        EXPECT_EQ(fresh.host.warnings[0], T(c.message)) << c.name;
        EXPECT_EQ(fresh.form.focus, c.focus) << c.name;
        EXPECT_TRUE(fresh.gate.sent.empty()) << c.name;
        // A failed check leaves the user's entry in place for correction, unlike a refusal by the
        // gate, which still resets the bar.
        EXPECT_EQ(fresh.window.clears, 0) << c.name;
    }
}

TEST_F(SendTest, SwipeSkipsThePriceAndBvmfTakesGtd) {
    form.text[L2Ctl::Dest] = "SWIPE";
    form.text[L2Ctl::Price] = "";
    // The same empty price gives message 2903 with an ordinary destination; SWIPE needs none.
    EXPECT_TRUE(sender.CheckEntryFields(T(2709)).ok);
    form.text[L2Ctl::Dest] = "BOVESPA";
    form.text[L2Ctl::Price] = "10";
    form.text[L2Ctl::Tif] = "GTD";
    EXPECT_TRUE(sender.CheckEntryFields(T(2709)).ok);
}

TEST_F(SendTest, EmptyPriceTakesTheSideDefaultRuleAndRefusesASideWithout) {
    st.PriceDef = true;
    st.BuyPrice = "(Bid)";
    st.BuyInc = 0.01;
    state.quote.present = true;
    state.quote.open = 10;
    form.text[L2Ctl::Price] = "";
    EXPECT_TRUE(sender.CheckEntryFields(T(2709)).ok);
    // The check has a side effect: it writes the default rule into the price field, so the form
    // shows what will be sent.
    EXPECT_EQ(form.text[L2Ctl::Price], PriceAndIncToStr("(Bid)", 0.01));
    // The field has to be emptied again because the first check filled it; otherwise the default
    // rule would not be consulted.
    form.text[L2Ctl::Price] = "";
    g.sellPricePre.clear();
    state.quote.open = 0;  // before the open the empty pre-open sell rule gives nothing
    EXPECT_EQ(sender.CheckEntryFields(T(2711)).messageId, 2903);
}

TEST_F(SendTest, BuiltOrderCarriesTheBarsFields) {
    sender.SendEntryOrder(T(2709));
    ASSERT_EQ(gate.sent.size(), 1u);
    const auto& o = gate.sent[0];
    EXPECT_EQ(o.side, 'B');
    EXPECT_EQ(o.qty, 300);
    EXPECT_EQ(o.sym, "IBM");
    EXPECT_EQ(o.acct, "ACC1");
    EXPECT_EQ(o.dest, "ARCA");
    EXPECT_EQ(o.tif, 'D');
    EXPECT_EQ(o.priceType, 5);
    EXPECT_DOUBLE_EQ(o.lmt, 10.05);
    // The form does hold a display text, but it is ignored while state.extendedRow is off, and -1
    // marks the value as not set.
    EXPECT_EQ(o.display, -1);  // the extended row is off
}

TEST_F(SendTest, StopEntriesUseTheBrokerValueAsSecondPrice) {
    form.text[L2Ctl::Tif] = T(2714);
    form.text[L2Ctl::Broker] = "0.05";
    form.text[L2Ctl::Dest] = "NSDQ";
    sender.SendEntryOrder(T(2710));
    ASSERT_EQ(gate.sent.size(), 1u);
    // With this TIF entry the broker field holds a price, so its 0.05 becomes the trailing
    // increment and must not leak into execBroker.
    EXPECT_DOUBLE_EQ(gate.sent[0].trailInc, 0.05);
    EXPECT_EQ(gate.sent[0].execBroker, "");
    EXPECT_EQ(gate.sent[0].tif, TifStringToCode("IOC"));  // the destination's default

    // This stop entry uses the broker field differently: its 10.10 replaces the bar's 10.05 as the
    // order's limit and the price type changes from 5 to 8.
    form.text[L2Ctl::Tif] = T(2823);
    form.text[L2Ctl::Broker] = "10.10";
    sender.SendEntryOrder(T(2710));
    ASSERT_EQ(gate.sent.size(), 2u);
    EXPECT_EQ(gate.sent[1].priceType, 8);
    EXPECT_DOUBLE_EQ(gate.sent[1].lmt, 10.10);

    form.text[L2Ctl::Broker] = "";  // an empty broker value keeps the price step's prices
    sender.SendEntryOrder(T(2710));
    EXPECT_EQ(gate.sent[2].priceType, 5);
}

TEST_F(SendTest, ExtendedRowAndCanadianBarAddTheirFields) {
    state.extendedRow = true;
    state.canadianShown = true;
    state.canadianUser = "U1";
    state.canadianFlag2 = true;
    form.text[L2Ctl::Commission] = T(2861);
    form.text[L2Ctl::Currency] = "CAD";
    form.text[L2Ctl::Trader] = "T7";
    sender.SendEntryOrder(T(2709));
    ASSERT_EQ(gate.sent.size(), 1u);
    // Turning on the extended row makes the display text count, and the order's 300 shares are all
    // shown.
    EXPECT_EQ(gate.sent[0].display, 300);  // text 3537: the whole quantity
    // Text 2861 is a choice that stands for no commission, so it is sent as an empty name, not as
    // the text itself.
    EXPECT_EQ(gate.sent[0].commName, "");
    EXPECT_EQ(gate.sent[0].currency, "CAD");
    // The trader field ends up as the order's station, while the user comes from the state and not
    // from the form.
    EXPECT_EQ(gate.sent[0].station, "T7");
    EXPECT_EQ(gate.sent[0].user, "U1");
    EXPECT_EQ(gate.sent[0].orderFlags2, 0x20000);
}

TEST_F(SendTest, DeskOrderMustMatchAndItsDropFlagNeedsAnEquityOrder) {
    state.deskBarShown = true;
    sender.SendEntryOrder(T(2709));
    EXPECT_TRUE(gate.sent.empty());
    // With the desk bar shown, a valid entry alone is not enough. The order is held back and the
    // focus goes to the desk bar.
    EXPECT_EQ(host.warnings.back(), "No desk order is currently selected.");
    EXPECT_EQ(window.deskFocus, 1);

    state.deskSelected = true;
    state.deskSym = "IBM";
    // The symbol matches but the desk order sells while the entry buys, so the side check alone
    // must stop it.
    state.deskSide = 'S';
    sender.SendEntryOrder(T(2709));
    EXPECT_EQ(host.warnings.back(), "Side does not match currently selected desk order.");

    state.deskSide = 'B';
    // The record id does two jobs: it finds the drop entry and becomes the parent of the order
    // sent.
    state.deskRecordId = 77;
    state.deskDrops[77].flag = true;
    sender.SendEntryOrder(T(2709));
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].orderFlags, 0x1000000);  // no equity order 77 in the cache
    EXPECT_EQ(gate.sent[0].parent, 77);
    // Once the host knows equity order 77, the same entry also carries 0x100. The 0x1000000 bit is
    // there in both cases.
    host.equityOrders = {77};
    sender.SendEntryOrder(T(2709));
    EXPECT_EQ(gate.sent[1].orderFlags, 0x1000000 | 0x100);
}

TEST_F(SendTest, ListEntrySendsToFourDestinationsAndResetsOnce) {
    g.features2 = 0x1;
    g.features5 = 0x10;
    g.afterAction = 1;
    // Six names and a blank. The blank is skipped without using up one of the four sends, so the
    // orders go to ARCA, NSDQ, BATS and EDGX, and the last two names get none.
    host.lists["[SIX]"] = {"ARCA", "", "NSDQ", "BATS", "EDGX", "IEX", "MEMX"};
    form.text[L2Ctl::Dest] = "[SIX]";
    EXPECT_EQ(sender.SendEntryOrder(T(2709)), 4);
    ASSERT_EQ(gate.sent.size(), 4u);
    EXPECT_EQ(gate.sent[3].dest, "EDGX");
    // One clear for four orders: a reset between destinations would wipe the quantity the next
    // order needs.
    EXPECT_EQ(window.clears, 1);
    EXPECT_EQ(form.text[L2Ctl::Qty], "0");
    g.afterAction = 2;
    gate.sent.clear();
    // The first reset left the quantity at "0", which would fail the entry check, so it is filled
    // in again.
    form.text[L2Ctl::Qty] = "100";
    form.text[L2Ctl::Dest] = "[SIX]";
    sender.SendEntryOrder(T(2709));
    // The field keeps the name of the list, not EDGX, the last destination used from it.
    EXPECT_EQ(form.text[L2Ctl::Dest], "[SIX]");
}

TEST_F(SendTest, ResetRunsAlsoAfterAGateRefusalAndConfirmationCanStop) {
    g.afterAction = 1;
    gate.accept = false;
    sender.SendEntryOrder(T(2709));
    // The fake gate records an order even when it refuses it, which is why the counts further down
    // include refused ones.
    EXPECT_EQ(form.text[L2Ctl::Qty], "0");
    EXPECT_EQ(window.clears, 1);
    form.text[L2Ctl::Qty] = "300";
    form.text[L2Ctl::Price] = "10.25";
    window.clears = 0;
    g.orderConfirm = true;
    host.confirmAnswer = false;
    gate.accept = true;
    sender.SendEntryOrder(T(2709));
    EXPECT_EQ(host.confirms, 1);
    // Answering no stops the order before it reaches the gate, so the count does not move.
    EXPECT_EQ(gate.sent.size(), 1u);  // only the refused one
    host.confirmAnswer = true;
    g.afterAction = 0;
    g.afterFocus = 1;
    sender.SendEntryOrder(T(2709));
    // With afterAction 0 the reset empties the symbol through a symbol change, and afterFocus then
    // decides where the cursor goes.
    EXPECT_EQ(window.symbolChanges, std::vector<std::string>{""});
    EXPECT_EQ(form.focus, L2Ctl::Price);
    // A hotkey order the gate refuses resets the bar as well.
    g.afterAction = 1;
    g.orderConfirm = false;
    gate.accept = false;
    // The previous reset cleared the symbol, so it must be restored before a hotkey that keeps the
    // window's symbol can send.
    form.text[L2Ctl::Symbol] = "IBM";
    form.text[L2Ctl::Qty] = "300";
    sender.OnHotkeySend(Row());
    // The three are the refused entry, the confirmed one and this refused hotkey.
    EXPECT_EQ(gate.sent.size(), 3u);
    EXPECT_EQ(form.text[L2Ctl::Qty], "0");
}

TEST_F(SendTest, HotkeyRepeatNeedsThePermission) {
    CHotKeyRow r = Row();
    r.RepeatCount = 3;
    sender.OnHotkeySend(r);
    // Without the permission the count of 3 is not an error; the order simply goes out once.
    EXPECT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(r.RepeatCount, 3);  // the row itself is left alone
    g.features1 = 0x2000000;
    g.hkRepeatBox = true;
    sender.OnHotkeySend(r);
    // One order from before plus three repeats. The user is asked once for the whole run, and the
    // question names the count.
    EXPECT_EQ(gate.sent.size(), 4u);
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_NE(host.questions[0].find('3'), std::string::npos);
    host.answer = false;
    sender.OnHotkeySend(r);
    EXPECT_EQ(gate.sent.size(), 4u);
}

TEST_F(SendTest, HotkeyCloseActionsTakeSideAndQuantityFromThePosition) {
    CHotKeyRow r = Row();
    r.Action = 7;
    // Action 7 closes the whole position: 300 short becomes a buy of 300, and both the row's own
    // side and its quantity of 100 are ignored.
    state.position = -300;
    sender.OnHotkeySend(r);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].side, 'B');
    EXPECT_EQ(gate.sent[0].qty, 300);
    EXPECT_EQ(gate.sent[0].source, 'C');
    state.position = 0;
    sender.OnHotkeySend(r);
    // When flat there is nothing to close, so the user gets a warning and no order of quantity 0
    // is sent.
    EXPECT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(host.warnings.back(), T(2881));
    // A row naming another account closes that account's position, not the one the window shows.
    window.positions["ACC2"] = 500;
    r.Account = "ACC2";
    sender.OnHotkeySend(r);
    ASSERT_EQ(gate.sent.size(), 2u);
    EXPECT_EQ(gate.sent[1].acct, "ACC2");
    EXPECT_EQ(gate.sent[1].side, 'S');
    EXPECT_EQ(gate.sent[1].qty, 500);
}

TEST_F(SendTest, HotkeyPriceAndTifRules) {
    CHotKeyRow r = Row();
    r.Tif = T(6101);
    form.text[L2Ctl::Tif] = T(2823);
    r.LimitBase = "(Current)";
    r.LimitOffset = 0.02;
    form.text[L2Ctl::Price] = "10.5";
    sender.OnHotkeySend(r);
    ASSERT_EQ(gate.sent.size(), 1u);
    // The bar's stop entry is not a time in force of its own: the order goes out as a day order
    // and the label is handed to the price step.
    EXPECT_EQ(gate.sent[0].tif, 'D');
    EXPECT_EQ(host.lastTypeLabel, T(2823));
    // "(Current)" takes the bar's price and adds the offset: 10.5 + 0.02 = 10.52.
    EXPECT_EQ(host.lastPriceEntry, "10.52");

    r.OrderType = 7;
    form.text[L2Ctl::Price] = "(Ask)";
    sender.OnHotkeySend(r);
    ASSERT_EQ(gate.sent.size(), 2u);
    EXPECT_EQ(gate.sent[1].execInst, "P");
    EXPECT_EQ(host.lastTypeLabel, T(2823));  // a peg keeps the TIF step's label
    // A price rule in words can't be added up, so the words stay in front; just the start of the
    // entry is checked.
    EXPECT_EQ(host.lastPriceEntry.find("(Ask)"), 0u);
}

TEST_F(SendTest, HotkeyBookRowsWalkAndDefaultAccountWithBookIsRefused) {
    CHotKeyRow r = Row();
    r.LimitBase = T(3543);
    window.bookRows = {{"10.05", "ARCA"}, {"10.04", "NSDQ"}};
    // Pressing the same row again moves one book line down, from 10.05 to 10.04.
    sender.OnHotkeySend(r);
    sender.OnHotkeySend(r);
    ASSERT_EQ(gate.sent.size(), 2u);
    EXPECT_DOUBLE_EQ(gate.sent[0].lmt, 10.05);
    EXPECT_DOUBLE_EQ(gate.sent[1].lmt, 10.04);
    r.Destination = T(3543);
    // Taking the destination from the book and the default account together is refused before an
    // order is built.
    r.Account = T(2600);
    sender.OnHotkeySend(r);
    EXPECT_EQ(host.warnings.back(), T(3544));
    EXPECT_EQ(gate.sent.size(), 2u);
}

TEST_F(SendTest, HotkeyForAnotherSymbolWaitsForItsQuote) {
    CHotKeyRow r = Row();
    r.Symbol = "msft ";
    r.Symbol = "MSFT";
    // Another symbol needs its own quote first, so the order is kept and the window is switched to
    // MSFT.
    sender.OnHotkeySend(r);
    EXPECT_TRUE(sender.PendingSend());
    EXPECT_EQ(window.symbolChanges, std::vector<std::string>{"MSFT"});
    CHotKeyRow other = Row();
    other.Symbol = "AAPL";
    sender.OnHotkeySend(other);  // ignored while the first waits
    EXPECT_EQ(window.symbolChanges.size(), 1u);
    // The test makes the call that releases the waiting order. It returns the number sent and
    // clears the pending state.
    EXPECT_EQ(sender.SendPendingHotkey(), 1);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].sym, "MSFT");
    EXPECT_FALSE(sender.PendingSend());
}

TEST_F(SendTest, HotkeyListSendsPerDestinationAndActionsAndAlgoRows) {
    g.features2 = 0x1;
    g.afterAction = 0;
    host.lists["[TWO]"] = {"ARCA", "", "NSDQ"};
    CHotKeyRow r = Row();
    r.Destination = "[TWO]";
    sender.OnHotkeySend(r);
    // The blank in the list is skipped, leaving two orders.
    ASSERT_EQ(gate.sent.size(), 2u);
    EXPECT_EQ(gate.sent[1].dest, "NSDQ");
    EXPECT_EQ(window.symbolChanges, std::vector<std::string>{""});  // cleared once, after the last

    CHotKeyRow a = Row();
    a.Kind = hk::kKindAction;
    sender.OnHotkeySend(a);
    // An action row is handed to the window and never becomes an order.
    EXPECT_EQ(window.actions.size(), 1u);
    CHotKeyRow algo = Row();
    algo.IsAlgo = true;
    sender.OnHotkeySend(algo);
    EXPECT_EQ(host.warnings.back(), "Trader not enabled for Algo hotkeys.");
    // With the permission the algo order carries its strategy's saved defaults.
    g.features5 = 0x2;
    algo.Strategy = "VWAP";
    form.text[L2Ctl::Symbol] = "IBM";  // the list's send cleared it
    // Earlier sends are still in the gate, so the count is compared with this starting value.
    const std::size_t before = gate.sent.size();
    sender.OnHotkeySend(algo);
    ASSERT_EQ(gate.sent.size(), before + 1);
    // The fake host writes the destination and strategy into the user field, which shows that the
    // defaults were looked up by that pair.
    EXPECT_EQ(gate.sent.back().user, "saved ARCA/VWAP");
    EXPECT_NE(gate.sent.back().orderFlags & 0x4000, 0);
}

TEST(FillPlaceholders, FillsInOrderAndNeverReadsMore) {
    EXPECT_EQ(FillPlaceholders("Send %d of %s.%s?", {"3", "BRK", "B"}), "Send 3 of BRK.B?");
    // %d and %s both take the next text. Missing texts become empty, and %n is copied as it stands
    // without using one up.
    EXPECT_EQ(FillPlaceholders("%s %s %n %d", {"a"}), "a  %n ");
}

TEST_F(SendTest, TemplatesLoadTheBarByTheirRules) {
    CHotKeyRow r = Row();
    r.Action = 8;  // close half
    r.Quantity = 0;
    r.OrderType = 1;
    r.SecondQty = -1;
    r.Destination = "NSDQ";
    r.Account = "ACC2";
    state.position = 1000;
    // Loading a template only fills the bar: half of the 1000 long is 500 on the sell button, and
    // nothing reaches the gate.
    sender.ApplyTemplate(r);
    EXPECT_EQ(form.highlighted, kSellBtn);
    EXPECT_EQ(form.text[L2Ctl::Qty], "500");
    EXPECT_EQ(form.text[L2Ctl::Tif], T(2823));  // the stop order type picks its TIF entry
    EXPECT_EQ(form.text[L2Ctl::Dest], "NSDQ");
    EXPECT_EQ(form.text[L2Ctl::Acct], "ACC2");
    // A second quantity of -1 shows the whole order.
    EXPECT_EQ(form.text[L2Ctl::Display], T(3537));
    EXPECT_EQ(form.text[L2Ctl::Price], "10.00");
    EXPECT_EQ(form.focus, L2Ctl::Price);
    EXPECT_TRUE(gate.sent.empty());

    // A price step: further presses step down for a sell (shown with the window's decimals), the
    // first press loads the base.
    st.PriceDecimals = 2;
    r.PriceStep = 0.01;
    sender.ApplyTemplate(r);
    EXPECT_EQ(form.text[L2Ctl::Price], "10.00");
    sender.ApplyTemplate(r);
    EXPECT_EQ(form.text[L2Ctl::Price], "9.99");
    // Forgetting the template ends the stepping, so the next press loads the base of 10.00 again
    // instead of going on to 9.98.
    sender.ForgetTemplate();
    sender.ApplyTemplate(r);
    EXPECT_EQ(form.text[L2Ctl::Price], "10.00");

    // The book marker takes the walked line's price and the maker's destination.
    CHotKeyRow b = Row();
    b.LimitBase = T(3543);
    b.Destination = T(3543);
    b.Account = T(6101);
    window.bookRows = {{"10.05", "ARCA"}};
    sender.ApplyTemplate(b);
    EXPECT_EQ(form.text[L2Ctl::Price], "10.05");
    EXPECT_EQ(form.highlighted, kBuyBtn);
    EXPECT_EQ(form.text[L2Ctl::Acct], "ACC2");  // kept
}

// The currency (where the station allows a choice), the stop field and the default price's stop
// choice; with PriceAsNum the quote prices a rule in words.
TEST_F(SendTest, TemplatesFillCurrencyStopFieldAndTheDefaultsStopEntry) {
    // Text 2600 as currency means the destination's own, so the destination needs one for the
    // later check to find.
    host.dests[0].currency = "CAD";
    CHotKeyRow r = Row();
    r.Currency = T(2600);
    r.Strategy = "GSCO";
    sender.ApplyTemplate(r);
    EXPECT_EQ(form.text[L2Ctl::Currency], "");  // no currency choice without the station's bit
    EXPECT_EQ(form.text[L2Ctl::Broker], "GSCO");
    g.features2 = 0x8000;
    // With this order type the broker field takes the stop price, which replaces the strategy text
    // loaded there before.
    r.OrderType = 3;
    r.StopBase = "(Ask)";
    r.StopOffset = 0.05;
    sender.ApplyTemplate(r);
    EXPECT_EQ(form.text[L2Ctl::Currency], "CAD");
    EXPECT_EQ(form.text[L2Ctl::Broker], PriceAndIncToStr("(Ask)", 0.05));
    st.PriceAsNum = true;
    host.quotePrices["(Ask)"] = 10.07;
    sender.ApplyTemplate(r);
    // With PriceAsNum the rule is worked out from the quote: 10.07 + 0.05 = 10.12.
    EXPECT_EQ(form.text[L2Ctl::Broker], "10.12");

    CHotKeyRow d = Row();
    // Text 2600 as the base uses the side's default price: (Ask) at 10.07 plus BuyInc 0.01 gives
    // 10.08, and BuyStp 2 picks the stop entry in the TIF field.
    d.LimitBase = T(2600);
    d.Tif = T(6101);
    st.PriceDef = true;
    st.BuyPrice = "(Ask)";
    st.BuyInc = 0.01;
    st.BuyStp = 2;
    state.quote.present = true;
    state.quote.open = 10.0;
    sender.ApplyTemplate(d);
    EXPECT_EQ(form.text[L2Ctl::Tif], T(2824));
    EXPECT_EQ(form.text[L2Ctl::Price], "10.08");
}

// A close action's quantity comes from the position before the template's own quantity code: a
// close-half template whose quantity says "the whole position" still loads half of it.
TEST_F(SendTest, TemplateCloseActionsSizeBeforeTheQuantityCode) {
    // Without a close action the codes -1, -4 and -5 mean the whole, half and a quarter of the
    // position. A close action has already fixed the size, so action 7 with code -4 stays at 1000
    // and action 64 with -1 stays at 250.
    struct Case {
        int action, quantity;
        const char* qty;
    } cases[] = {{8, -1, "500"}, {64, -1, "250"}, {7, -4, "1000"}, {1, -1, "1000"}, {1, -4, "500"}, {1, -5, "250"}};
    for (const Case& c : cases) {
        SendEnv fresh;
        CHotKeyRow r = fresh.Row();
        r.Action = c.action;
        r.Quantity = c.quantity;
        fresh.state.position = 1000;
        fresh.sender.ApplyTemplate(r);
        EXPECT_EQ(fresh.form.text[L2Ctl::Qty], c.qty) << c.action << " " << c.quantity;
    }
}
