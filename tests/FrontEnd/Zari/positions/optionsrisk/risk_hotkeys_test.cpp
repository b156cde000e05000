// Hotkeys of the options risk list over a recording shell and gate: the refusals of this window
// (no underlying quote, another symbol, algorithmic hotkeys, another account) with its caption, the
// order built for a group's underlying and account, the kept quote link, and the action routing.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskHotkeys.h"
#include "tests/FrontEnd/Zari/positions/PosFixture.h"

namespace {

using namespace tvl::positions;

// Stands in for the application shell and records what the hotkey code asks of it. Both warning
// overrides pass the text to the base class, whose warnings list the tests read, and add one
// caption. Text and caption of one refusal therefore sit at the same index in the two lists.
struct RiskShell : postest::Shell {
    std::vector<int> captions;
    std::vector<std::string> links;
    std::vector<int> globalActions;
    std::vector<std::string> ownCaptions;
    void Warn(const std::string& text, int caption) override {
        Shell::Warn(text, caption);
        captions.push_back(caption);
    }
    // A caption of its own is recorded as caption -2.
    void WarnCaption(const std::string& text, const std::string& caption) override {
        // The base version is called by name. A plain Warn would run the override above, which
        // records a caption itself, and one refusal would then count as two.
        Shell::Warn(text, -2);
        captions.push_back(-2);
        ownCaptions.push_back(caption);
    }
    void DoGlobalAction(const CHotKeyRow& row) override { globalActions.push_back(row.Action); }
};

// Sets up one long group, IBM in account A1 with 300 shares, and a second row over an untouched
// group. The hotkeys object is built from the shell and the gate, so both have to be declared
// before it.
struct RiskHotkeysTest : ::testing::Test {
    RiskShell shell;
    postest::Gate gate;
    CRiskHotkeys hotkeys{shell, gate};
    CQuoteInfo ibm;
    int lookups = 0;
    CItemInfo group, blank;
    RiskRow row, blankRow;
    std::vector<unsigned> commands;
    int reloads = 0;

    void SetUp() override {
        ibm.Sym = "IBM";
        ibm.Instrument = 'E';
        // Knows IBM alone and counts its calls, which lets a test tell a kept quote link from a
        // fresh lookup. It hands out the address of the fixture's own record, so a test can change
        // ibm after SetUp and the hotkey code sees the change.
        hotkeys.findQuote = [this](const std::string& u) -> CQuoteInfo* {
            ++lookups;
            return u == "IBM" ? &ibm : nullptr;
        };
        hotkeys.runCommand = [this](unsigned id) { commands.push_back(id); };
        hotkeys.reloadFilter = [this] { ++reloads; };
        group.Underlying = "IBM";
        group.Acct = "A1";
        group.NetShares = 300;
        row.group = &group;
        blankRow.group = &blank;
        // Algorithmic hotkeys are allowed in the settings, so their refusal in the table below
        // comes from this window's own rule and not from a missing permission.
        shell.settings.AlgoPermitted = true;
    }
    // Builds a hotkey that passes the window's checks for the IBM row; a test then alters just the
    // fields it is about. The quantity of 0 matters: action 7 takes its quantity from the group
    // and still sends, while action 1 is refused.
    static CHotKeyRow OrderKey(int action) {
        CHotKeyRow hk;
        hk.Kind = hk::kKindOrder;
        hk.Action = action;
        hk.Quantity = 0;
        hk.Symbol = "Current";
        hk.Account = "Current";
        hk.Destination = "Default";
        hk.Tif = "DAY";
        hk.LimitBase = "10.00";
        hk.OrderType = 5;
        hk.RepeatCount = 1;
        hk.Currency = "Default";
        hk.Strategy = "";
        hk.IsAlgo = false;
        return hk;
    }
};

// Each case spoils one thing in a press that would otherwise send an order, so the text and
// caption can be tied to that one cause.
TEST_F(RiskHotkeysTest, RefusalsShowTheirTextUnderTheWindowCaptionAndSendNothing) {
    struct Case {
        const char* name;
        bool blankRow;
        std::string underlying, symbol, account;
        bool algo;
        std::string text;
        int caption;
    } cases[] = {
        {"blank row", true, "IBM", "Current", "Current", false, "#6332", 504},
        {"underlying unknown to the cache", false, "ZZZ", "Current", "Current", false, "#6332", 504},
        {"another symbol", false, "IBM", "MSFT", "Current", false, "#6333", 504},
        {"algorithmic, even for an equity", false, "IBM", "Current", "Current", true,
         "Algo hotkeys are not supported for options.", -2},
        {"another account than the group's", false, "IBM", "Current", "A2", false, "#6335", 504},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shell.warnings.clear();
        shell.captions.clear();
        // This changes the group behind row only. The blank-row case presses on blankRow, whose
        // group stays without an underlying.
        group.Underlying = c.underlying;
        // A row keeps the quote it once found. Clearing the link makes each case look up its own
        // underlying, whatever the order of the table.
        row.quoteLink = nullptr;
        CHotKeyRow hk = OrderKey(7);
        hk.Symbol = c.symbol;
        hk.Account = c.account;
        hk.IsAlgo = c.algo;
        EXPECT_FALSE(hotkeys.SendHotKeyToDestinations(&hk, c.blankRow ? &blankRow : &row));
        ASSERT_EQ(shell.warnings.size(), 1u);
        EXPECT_EQ(shell.warnings[0], c.text);
        EXPECT_EQ(shell.captions[0], c.caption);
        EXPECT_TRUE(gate.sent.empty());
    }
    // This list is not cleared between cases. One entry after all five shows that the algorithmic
    // refusal alone brought its own caption.
    EXPECT_EQ(shell.ownCaptions, std::vector<std::string>{"Invalid Hotkey"});
}

// The two settings differ on purpose: 25 in the order can only come from the increase quantity,
// whereas the futures default would give 7.
TEST_F(RiskHotkeysTest, AFuturesUnderlyingTakesThePositionRulesNotTheFuturesDefaultQuantity) {
    ibm.Instrument = 'F';
    shell.settings.FutureDefQty = 7;
    shell.settings.QtyToInc = 25;
    CHotKeyRow hk = OrderKey(1);  // buy on a long group: an increase
    hk.Quantity = -2;             // the default quantity
    hk.Destination = "CME";
    ASSERT_TRUE(hotkeys.SendHotKeyToDestinations(&hk, &row)) << (shell.warnings.empty() ? "" : shell.warnings[0]);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].Qty, 25);
}

// Side and quantity both come from the group's net shares: 300 gives a sale of 300, and -40 gives
// a purchase of 40, with the sign dropped from the quantity.
TEST_F(RiskHotkeysTest, ACloseHotkeyClosesTheGroupsNetQuantityOfTheUnderlying) {
    CHotKeyRow hk = OrderKey(7);
    ASSERT_TRUE(hotkeys.SendHotKeyToDestinations(&hk, &row));
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].Sym, "IBM");
    EXPECT_EQ(gate.sent[0].Acct, "A1");
    EXPECT_EQ(gate.sent[0].Side, 'S');
    EXPECT_EQ(gate.sent[0].Qty, 300);
    // The hotkey says "Default", and for this underlying that is resolved to a real destination
    // before the order reaches the gate.
    EXPECT_EQ(gate.sent[0].Dest, "NSDQ");
    // The row keeps its quote link: a second press looks nothing up.
    group.NetShares = -40;
    ASSERT_TRUE(hotkeys.SendHotKeyToDestinations(&hk, &row));
    EXPECT_EQ(lookups, 1);
    // The gate keeps the first order, so the second press is found at index 1.
    EXPECT_EQ(gate.sent[1].Side, 'B');
    EXPECT_EQ(gate.sent[1].Qty, 40);
    EXPECT_TRUE(shell.warnings.empty());
}

// Here the window's own checks pass and the refusal comes later, yet the user sees one warning
// under the same caption 504 as for the window's refusals.
TEST_F(RiskHotkeysTest, AnOrderErrorIsReportedUnderTheWindowCaption) {
    CHotKeyRow hk = OrderKey(1);  // a quantity of 0 is refused by the order check
    EXPECT_FALSE(hotkeys.SendHotKeyToDestinations(&hk, &row));
    ASSERT_EQ(shell.captions.size(), 1u);
    EXPECT_EQ(shell.captions[0], 504);
    EXPECT_TRUE(gate.sent.empty());
}

// Each case states the full outcome over three recorders, so an action that reached two places
// would fail. Actions 27 and 30 become window commands, 35 reloads the filter, and 19, 40 and 66
// are handed to the shell with their number unchanged. Actions 13 to 15 leave all three untouched.
TEST_F(RiskHotkeysTest, ActionHotkeysGoToTheLinksTheFilterOrTheApplication) {
    struct Case {
        int action;
        std::vector<unsigned> commands;
        int reloads;
        std::vector<int> global;
    } cases[] = {
        {13, {}, 0, {}}, {14, {}, 0, {}}, {15, {}, 0, {}},
        {27, {32904}, 0, {}}, {30, {32853}, 0, {}}, {35, {}, 1, {}},
        {19, {}, 0, {19}}, {66, {}, 0, {66}}, {40, {}, 0, {40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // The recorders append or count up, so they start afresh for each action.
        commands.clear();
        reloads = 0;
        shell.globalActions.clear();
        CHotKeyRow hk;
        hk.Kind = hk::kKindAction;
        hk.Action = c.action;
        hotkeys.RunHotkeyAction(&hk);
        EXPECT_EQ(commands, c.commands);
        EXPECT_EQ(reloads, c.reloads);
        EXPECT_EQ(shell.globalActions, c.global);
    }
}

} // namespace
