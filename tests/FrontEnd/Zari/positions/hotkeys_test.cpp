// Hotkey orders and commands of the position list over a recording shell and order gate: the
// default quantity rules, the order built for a row, the gate's refusal ending the repeats, the
// command enabling rules, spread closes checked leg by leg, and the conversion reset.
#include <algorithm>
#include <gtest/gtest.h>

#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/positions/core/PosCommands.h"
#include "tests/FrontEnd/Zari/positions/PosFixture.h"

namespace {

using namespace tvl::positions;

// The hotkeys and commands work on one shared model, shell and gate, so a setting changed in the
// shell reaches both at their next call. Members are initialised in declaration order, and each
// object takes references to those above it: keep model before hotkeys and hotkeys before
// commands. Every test gets a new fixture, so records and settings do not carry over.
struct Hotkeys : ::testing::Test {
    postest::FakeData data;
    postest::Shell shell;
    postest::Gate gate;
    IPosTexts texts;
    CPosListModel model{data, texts};
    CPosHotkeys hotkeys{model, shell, gate};
    CPosCommands commands{model, hotkeys, shell, gate};
    void SetUp() override {
        data.Account("A1");
        data.Account("A2");
        // QtyToOpen is both the opening quantity and the step for adding, QtyToClose is a
        // percentage of the position, and a QtyToInc of -1 means adding up to the next multiple of
        // the step instead of by a fixed amount.
        shell.settings.QtyToOpen = 100;
        shell.settings.QtyToClose = 25;
        shell.settings.QtyToInc = -1;
    }
    // Makes an order hotkey that takes its symbol and account from the row it is run on. Tests
    // then change just the member they are about.
    CHotKeyRow OrderKey(int action, int qtyMode) {
        CHotKeyRow hk;
        hk.Kind = hk::kKindOrder;
        hk.Action = action;
        hk.Quantity = qtyMode;
        hk.Symbol = "Current";
        hk.Account = "Current";
        hk.Destination = "Default";
        hk.Tif = "DAY";
        hk.LimitBase = "10.00";
        hk.OrderType = 5;
        hk.RepeatCount = 1;
        hk.Currency = "Default";
        return hk;
    }
    // Adds one position with its quote, shows the first tab and selects the top row. The data has
    // to be in place before SwitchTab, which fills the list from it. Item(0) is the added row only
    // while the list holds no other.
    CPosRow* Select(const std::string& sym, int pos, char instrument = 'E') {
        data.Position(sym, "A1", pos, instrument);
        data.Quote(sym, instrument);
        model.SwitchTab(0);
        model.SelectOnly(0);
        return model.Item(0);
    }
};

TEST_F(Hotkeys, DefaultQuantityRules) {
    // A side against the position's sign closes and a side along it adds. Closing 25% of 130 gives
    // 32.5, cut to 32. Adding to 250 in steps of 100 takes 50 to reach 300, while a position
    // already at 300 takes a whole step of 100 rather than 0.
    struct Case {
        std::string side;
        int position, qtyToOpen, qtyToClose, qtyToInc, expected;
    } cases[] = {
        {"Sell", 0, 100, 25, -1, 100},    // flat: QtyToOpen
        {"Sell", 130, 100, 25, -1, 32},   // closing 25% of 130
        {"Buy", -130, 100, 0, -1, 0},     // closing with QtyToClose 0: |0|
        {"Buy", 250, 100, 25, -1, 50},    // adding up to the next 100
        {"Buy", 300, 100, 25, -1, 100},
        {"Buy", 250, 100, 25, 40, 40},    // adding a fixed amount
        {"Buy", 250, 0, 25, -1, 0},       // no step: nothing rather than a search without end
        {"Buy", 250, -5, 25, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side + " " + std::to_string(c.position));
        shell.settings.QtyToOpen = c.qtyToOpen;
        shell.settings.QtyToClose = c.qtyToClose;
        shell.settings.QtyToInc = c.qtyToInc;
        EXPECT_EQ(hotkeys.DefaultHotkeyQuantity(c.side, "IBM", c.position, 'E'), c.expected);
    }
}

TEST_F(Hotkeys, ACloseHotkeyBuildsTheClosingOrderOfTheRow) {
    CPosRow* row = Select("IBM", 300);
    // Action 7 takes both side and quantity from the row: a long 300 becomes a sale of all 300,
    // not of the 25% in QtyToClose.
    CHotKeyRow hk = OrderKey(7, 0);
    ASSERT_TRUE(hotkeys.ExecuteHotKey(&hk, row, ""));
    ASSERT_EQ(gate.sent.size(), 1u);
    const postest::SentOrder& o = gate.sent[0];
    EXPECT_EQ(o.Side, 'S');
    EXPECT_EQ(o.Qty, 300);
    EXPECT_EQ(o.Acct, "A1");
    // The hotkey says "Default", which is resolved before the order reaches the gate.
    EXPECT_EQ(o.Dest, "NSDQ");
    EXPECT_EQ(o.PriceType, 5);
    EXPECT_DOUBLE_EQ(o.LmtPrice, 10.0);
}

TEST_F(Hotkeys, RefusalsSendNothing) {
    CPosRow* row = Select("IBM", 0);
    CHotKeyRow flat = OrderKey(7, 0);
    EXPECT_FALSE(hotkeys.ExecuteHotKey(&flat, row, ""));
    CHotKeyRow other = OrderKey(1, 100);
    other.Symbol = "MSFT";
    EXPECT_FALSE(hotkeys.ExecuteHotKey(&other, row, ""));
    CHotKeyRow acct = OrderKey(1, 100);
    acct.Account = "A2";
    shell.settings.LevelOne = true;  // an account mismatch is refused even then
    EXPECT_FALSE(hotkeys.ExecuteHotKey(&acct, row, ""));
    EXPECT_TRUE(gate.sent.empty());
    // One text per refusal, in call order: nothing to close on a flat row, a hotkey for MSFT on an
    // IBM row, and a hotkey for account A2 on a row of A1.
    EXPECT_EQ(shell.warnings, (std::vector<std::string>{"#2881", "#6333", "#6335"}));
}

// A price of "(Current)" and an offset cannot be priced from a hotkey: refused, unless the level 1
// window takes the order over; algorithmic hotkeys need the permission and an equity.
TEST_F(Hotkeys, CurrentPriceAndAlgoHotkeysAreRefusedWithTheirTexts) {
    CPosRow* row = Select("IBM", 100);
    CHotKeyRow current = OrderKey(2, 100);
    current.LimitBase = "(Current)+0.05";
    EXPECT_FALSE(hotkeys.ExecuteHotKey(&current, row, ""));
    EXPECT_EQ(shell.warnings, std::vector<std::string>{"#6341"});
    EXPECT_TRUE(gate.sent.empty());
    // The list is emptied so that the search below cannot find the text of the first refusal.
    shell.warnings.clear();
    shell.settings.LevelOne = true;
    // Just the absence of the pricing refusal is checked here; whether the call succeeds is left
    // open.
    hotkeys.ExecuteHotKey(&current, row, "");
    EXPECT_TRUE(std::find(shell.warnings.begin(), shell.warnings.end(), "#6341") == shell.warnings.end());
    // The shell's settings last for the whole test, so the flag goes back off before the algorithm
    // cases run.
    shell.settings.LevelOne = false;

    // The permission is tested before the instrument: an option without permission gets the
    // permission text and no second warning.
    const struct {
        bool permitted;
        char instrument;
        const char* warning;  // null: not refused for being an algorithm
    } cases[] = {
        {true, 'O', "Algo hotkeys are only supported for equity orders."},
        {false, 'E', "Trader not enabled for Algo hotkeys."},
        {false, 'O', "Trader not enabled for Algo hotkeys."},
        {true, 'E', nullptr},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.instrument) + (c.permitted ? " permitted" : " not permitted"));
        // Positions of earlier cases stay in the data, so each case uses its own symbol and looks
        // its row up by it instead of taking row 0.
        const std::string sym = "ALG" + std::to_string(++n);
        data.Position(sym, "A1", 100, c.instrument);
        data.Quote(sym, c.instrument);
        model.SwitchTab(0);
        CPosRow* r = nullptr;
        for (int i = 0; i < model.ItemCount(); ++i)
            if (model.Item(i)->Pos != nullptr && model.Item(i)->Pos->Sym == sym) {
                model.SelectOnly(i);
                r = model.Item(i);
            }
        ASSERT_NE(r, nullptr);
        shell.warnings.clear();
        gate.sent.clear();
        shell.settings.AlgoPermitted = c.permitted;
        CHotKeyRow algo = OrderKey(2, 100);
        algo.IsAlgo = true;
        const bool sent = hotkeys.ExecuteHotKey(&algo, r, "");
        if (c.warning != nullptr) {
            EXPECT_FALSE(sent);
            EXPECT_EQ(shell.warnings, std::vector<std::string>{c.warning});
            EXPECT_TRUE(gate.sent.empty());
        } else {
            EXPECT_TRUE(sent);
            EXPECT_EQ(gate.sent.size(), 1u);
        }
    }
}

TEST_F(Hotkeys, TheGatesRefusalStopsTheRepeats) {
    CPosRow* row = Select("IBM", 100);
    shell.settings.RepeatPermitted = true;
    CHotKeyRow hk = OrderKey(1, 100);
    hk.RepeatCount = 3;
    // The gate accepts one order and refuses the next. The call then returns false although the
    // first order has gone out, so false does not mean that nothing was sent. A value of -1 lifts
    // the limit.
    gate.refuseAfter = 1;
    EXPECT_FALSE(hotkeys.ExecuteHotKey(&hk, row, ""));
    EXPECT_EQ(gate.sent.size(), 1u);
    gate.refuseAfter = -1;
    gate.sent.clear();
    EXPECT_TRUE(hotkeys.ExecuteHotKey(&hk, row, ""));
    EXPECT_EQ(gate.sent.size(), 3u);
    shell.settings.RepeatPermitted = false;  // without the permission the count drops to 1
    EXPECT_TRUE(hotkeys.ExecuteHotKey(&hk, row, ""));
    // The count is lowered in the caller's own hotkey, not in a copy, so this hk would no longer
    // repeat even if the permission came back.
    EXPECT_EQ(hk.RepeatCount, 1);
}

TEST_F(Hotkeys, AMultiDestinationHotkeySendsOncePerListEntry) {
    // The returned row is not needed: SendHotKeyToDestinations takes no row and works on the
    // selected one.
    Select("IBM", 100);
    CHotKeyRow hk = OrderKey(1, 100);
    hk.Destination = "SPRAY";
    // The list's key is the instrument letter, a colon and the hotkey's destination. The empty
    // second entry is skipped when sending.
    shell.destLists["E:SPRAY"] = {"ARCA", "", "BATS", "EDGX", "IEX", "NSDQ"};
    // Returns the destinations sent so far and empties the gate, so that each case compares its
    // own orders alone.
    auto dests = [&] {
        std::vector<std::string> out;
        for (const auto& o : gate.sent)
            out.push_back(o.Dest);
        gate.sent.clear();
        return out;
    };
    struct Case { bool permitted, fourLimit; std::vector<std::string> sent; };
    // With the limit on, the first four entries are ARCA, the empty one, BATS and EDGX, which
    // leaves three orders. The same hotkey serves all cases, so sending must leave its Destination
    // as "SPRAY".
    const Case cases[] = {
        {false, false, {"SPRAY"}},  // without the permission the name goes out as it is
        {true, false, {"ARCA", "BATS", "EDGX", "IEX", "NSDQ"}},
        {true, true, {"ARCA", "BATS", "EDGX"}},  // the empty entry counts toward the four
    };
    for (const Case& c : cases) {
        shell.settings.MultiDestPermitted = c.permitted;
        shell.settings.FourDestLimit = c.fourLimit;
        EXPECT_TRUE(hotkeys.SendHotKeyToDestinations(&hk));
        EXPECT_EQ(dests(), c.sent) << c.permitted << c.fourLimit;
    }
    // A destination without a list is sent once.
    hk.Destination = "ARCA";
    EXPECT_TRUE(hotkeys.SendHotKeyToDestinations(&hk));
    EXPECT_EQ(dests(), std::vector<std::string>{"ARCA"});
}

TEST_F(Hotkeys, OptionOrdersOpenOrCloseByThePosition) {
    CPosRow* row = Select("IBM C", 10, 'O');
    CHotKeyRow sell = OrderKey(2, 5);
    ASSERT_TRUE(hotkeys.ExecuteHotKey(&sell, row, ""));
    CHotKeyRow buy = OrderKey(1, 5);
    ASSERT_TRUE(hotkeys.ExecuteHotKey(&buy, row, ""));
    // The position is long 10: selling 5 reduces it and is marked 'C', buying 5 adds to it and is
    // marked 'O'.
    EXPECT_EQ(gate.sent[0].OpenClose, 'C');
    EXPECT_EQ(gate.sent[1].OpenClose, 'O');
}

TEST_F(Hotkeys, CommandEnabling) {
    Select("IBM", 100);
    PsCommandState st;
    EXPECT_TRUE(commands.IsEnabled(kCloseAll, st));
    shell.settings.StationType = 'S';
    EXPECT_FALSE(commands.IsEnabled(kCloseAll, st));
    EXPECT_TRUE(commands.IsEnabled(kCloseWhole, st));  // single-row closes stay
    // Run applies the enabling rule itself, so a disabled command is refused even when the caller
    // did not ask IsEnabled first.
    EXPECT_FALSE(commands.Run(kCloseAll, st));
    // Conversion reset needs the pass-through flag, one row too.
    EXPECT_FALSE(commands.IsEnabled(kConversionReset, st));
    shell.settings.PassThrough = true;
    EXPECT_TRUE(commands.IsEnabled(kConversionReset, st));
    // Exercise needs the permission; locate editing needs manager mode.
    EXPECT_FALSE(commands.IsEnabled(kExercise, st));
    EXPECT_FALSE(commands.IsEnabled(kEditLocate, st));
    // Manager mode and the link group come in with the state of each call, while the permissions
    // are read from the shell's settings.
    st.managerMode = true;
    EXPECT_TRUE(commands.IsEnabled(kEditLocate, st));
    EXPECT_FALSE(commands.IsEnabled(kLinkSymbol, st));
    st.linkGroup = 2;
    EXPECT_TRUE(commands.IsEnabled(kLinkSymbol, st));
}

// Opening positions need manager mode and the account-maintenance grant together, and the edit
// a selected row outside spread context.
TEST_F(Hotkeys, OpeningPositionsNeedManagerModeAndThePermission) {
    Select("IBM", 100);
    // Goes through all four combinations; just the one with both flags set may enable the two
    // commands.
    for (bool manager : {false, true})
        for (bool permitted : {false, true}) {
            PsCommandState st;
            st.managerMode = manager;
            shell.settings.OpeningPositionPermitted = permitted;
            for (unsigned command : {kNewOpening, kEditOpening})
                EXPECT_EQ(commands.IsEnabled(command, st), manager && permitted)
                    << command << " manager " << manager << " permitted " << permitted;
        }
    PsCommandState st;
    st.managerMode = true;
    model.ClearSelection();
    // The permission is still on from the last pass of the loop, so the missing selection is the
    // one thing that separates the two results.
    EXPECT_TRUE(commands.IsEnabled(kNewOpening, st));
    EXPECT_FALSE(commands.IsEnabled(kEditOpening, st)) << "editing without a selected row";
}

TEST_F(Hotkeys, OptionExerciseNeedsThePermission) {
    Select("IBM C", 10, 'O');
    PsCommandState st;
    EXPECT_FALSE(commands.IsEnabled(kExercise, st));
    shell.settings.ExercisePermitted = true;
    EXPECT_TRUE(commands.IsEnabled(kExercise, st));
    // Running the command opens a dialog, which the shell records under the command's own number.
    EXPECT_TRUE(commands.Run(kExercise, st));
    EXPECT_EQ(shell.dialogs, std::vector<unsigned>{kExercise});
}

TEST_F(Hotkeys, SpreadContextDisablesRowCommands) {
    data.Leg("SPR_O_A1_", "IBM C", "A1");
    // Legs are listed on the second tab, and a row selected there puts the commands in spread
    // context. On the first tab the same default state leaves kCloseAll enabled, so the refusals
    // below come from the context.
    model.SwitchTab(1);
    model.SelectOnly(0);
    PsCommandState st;
    EXPECT_FALSE(commands.IsEnabled(kClose100, st));
    EXPECT_FALSE(commands.IsEnabled(kCloseAll, st));
    EXPECT_FALSE(commands.IsEnabled(kHideRows, st));
}

TEST_F(Hotkeys, ClosingSelectedPositionsAsksOnceAndPassesEachToTheCache) {
    data.Position("AAA", "A1", 100);
    data.Quote("AAA");
    data.Position("BBB", "A1", -50);
    data.Quote("BBB");
    data.Position("FLAT", "A1", 0);
    data.Quote("FLAT");
    model.SwitchTab(0);
    // The question is asked only because this flag is on. It is one question for the whole
    // command, not one per position.
    commands.multiConfirm = true;
    PsCommandState st;
    commands.Run(kCloseAll, st);
    EXPECT_EQ(shell.questions, std::vector<std::string>{"Close  positions?"});
    EXPECT_EQ(shell.captions, std::vector<std::string>{"Close  Positions"});  // the caption names the kind too
    // Three positions are listed but two closes are passed on: the flat one has nothing to close
    // and is left out.
    ASSERT_EQ(shell.closes.size(), 2u);
    EXPECT_EQ(shell.closes[0].tif, "DAY");
    EXPECT_EQ(shell.closes[0].dest, "NSDQ");
    shell.questions.clear();
    shell.captions.clear();
    // With the flag on, a single selected row is asked about too, and the percentage appears in
    // both the question and its caption.
    model.SelectOnly(0);
    commands.Run(kClose75, st);
    EXPECT_EQ(shell.questions, std::vector<std::string>{"Close  (75%) positions?"});
    EXPECT_EQ(shell.captions, std::vector<std::string>{"Close  (75%) Positions"});
}

// A position without a routing destination of its own is closed to its listing exchange's
// destination, the class's default where the exchange names none.
TEST_F(Hotkeys, AClosingOrderGoesToTheListingExchangesDestination) {
    data.Position("AAA", "A1", 100);
    data.Quote("AAA").ListingExch = "N";
    data.Position("BBB", "A1", 100);
    data.Quote("BBB").ListingExch = "Q";
    // Exchange "N" alone has an entry. "Q" has none and so takes the default, NSDQ.
    shell.exchangeDests = {{"N", "NYSE"}};
    model.SwitchTab(0);
    model.SelectAll();
    PsCommandState st;
    commands.Run(kClose100, st);
    ASSERT_EQ(shell.closes.size(), 2u);
    // Collected by symbol so that the test does not depend on the order in which the rows are
    // closed.
    std::map<std::string, std::string> dests;
    for (const auto& c : shell.closes)
        dests[c.sym] = c.dest;
    EXPECT_EQ(dests["AAA"], "NYSE");
    EXPECT_EQ(dests["BBB"], "NSDQ");
}

// The cancel question's caption names the side as its text does.
TEST_F(Hotkeys, CancellingBySideAsksUnderACaptionNamingTheSide) {
    data.Position("AAA", "A1", 100);
    data.Quote("AAA");
    model.SwitchTab(0);
    model.SelectOnly(0);
    // Cancelling has its own confirmation flag, apart from the one for closing.
    commands.multiCancelConfirm = true;
    PsCommandState st;
    commands.Run(kCancelAll, st);
    EXPECT_EQ(shell.captions, std::vector<std::string>{"Cancel  Orders"});
    EXPECT_EQ(shell.cancels.size(), 1u);
}

TEST_F(Hotkeys, ASpreadCloseChecksEveryLegBeforeSendingOnce) {
    data.Order(7, 1);
    for (const char* sym : {"IBM C", "IBM P"}) {
        CPosRow& leg = data.Leg("SPR_O_A1_", sym, "A1");
        // Each leg holds a single buy of 4 tied to order 7, so closing half of the spread comes to
        // a quantity of 2.
        leg.Trades = {data.Trade('B', 4, 1.0, 7)};
        leg.Quote = &data.Quote(sym, 'O');
    }
    data.spreadSymbols["SPR_O_A1_"] = "IBM SPREAD";
    model.SwitchTab(1);
    CPosRow& spread = *model.Item(0);
    // With the gate refusing, the check of the legs fails and no part of the spread is sent.
    gate.refuse = true;
    EXPECT_FALSE(commands.CloseSpread(spread, "Close All"));
    EXPECT_TRUE(gate.sent.empty());
    gate.refuse = false;
    // Drops whatever the refused attempt recorded, so the count below covers the second attempt
    // alone.
    gate.checked.clear();
    EXPECT_TRUE(commands.CloseSpread(spread, "Close Half"));
    EXPECT_EQ(gate.checked.size(), 2u);
    // Both legs are checked one at a time, but a single order carrying two legs goes out. A spread
    // is never sent as separate leg orders here.
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].Qty, 2);
    EXPECT_EQ(gate.sent[0].Legs, 2);
    EXPECT_EQ(gate.sent[0].Underlying, "IBM");
}

TEST_F(Hotkeys, ConversionResetSendsBothRequestsPerRowWithAnOpeningPosition) {
    data.Position("AAA", "A1", 100).OpeningPosition = 40;
    data.Position("BBB", "A1", 100);
    model.SwitchTab(0);
    model.SelectAll();
    // The result counts rows, not requests: AAA has an opening position and yields two requests,
    // BBB has none and is passed over.
    EXPECT_EQ(commands.ResetConversion(), 1);
    EXPECT_EQ(shell.serverTypes.size(), 2u);
    shell.connected = false;
    // Without a connection the same selection yields 0 rows.
    EXPECT_EQ(commands.ResetConversion(), 0);
}

} // namespace
