// The Level 1 window's key rules without a widget: which rule takes a key, the checks of a hotkey
// order in their order, the cancel filters and the destination steps.
#include "FrontEnd/Zari/level1/core/L1KeyActions.h"
#include "FrontEnd/Zari/level1/core/L1KeyRules.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "tests/FrontEnd/Zari/level1/core/L1Fakes.h"

#include <gtest/gtest.h>

namespace {

using Out = CL1KeyOutcome;

// Runs a key or hotkey order through the widget-free rule functions and compares the answer with a
// table of cases. L1KeyFor turns an input, the options and a hotkey table into one outcome, which
// holds an action, a command number and a text. L1HotkeyOrderCheck then judges the order a hotkey
// would send, returning 0 for a pass or the text id of the first failed check. The cancel filters,
// action lookup and destination stepping are plain functions tested at the end.
TEST(L1KeyRules, FirstRuleThatTakesTheKeyDecides)
{
    CHotKeyTable table;
    table.SetMode(2);
    table.SetModifierType(1);
    // Field 2 holds the key code: 112 is 0x70, the Vk the cases below send. The rows must be
    // loaded before BuildFromRows, since the lookup works on the built table.
    table.LoadLines({"24=1~1=11000~2=112~3=0~13=4~4=1~"}); // F1
    table.BuildFromRows();
    CL1KeyOptions quickQty;
    // Both flags are on so that keypad 0 gives its preset. ExactQty is not set, which is why Ctrl
    // alone yields nothing with these same options.
    quickQty.NumPadQty = quickQty.QuickOeQty = true;
    struct Case {
        const char* name;
        CL1KeyInput in;
        CL1KeyOptions o;
        Out::What want;
        unsigned command;
        std::string text;
    } cases[] = {
        {"Escape while linking", {.Vk = 0x1B, .Linking = true}, {}, Out::CancelLinking, 0, ""},
        {"hotkey", {.Vk = 0x70}, {}, Out::Command, 11000, ""},
        {"hotkey with the modifier", {.Vk = 0x70, .Ctrl = true}, {}, Out::Command, 13000, ""},
        {"auto-repeat is no hotkey", {.Vk = 0x70, .AutoRepeat = true}, {}, Out::None, 0, ""},
        {"hotkey wins over quick mode", {.Vk = 0x70, .QuickMode = true}, {}, Out::Command, 11000, ""},
        {"quick mode side", {.Vk = 'S', .QuickMode = true}, {}, Out::QuickSide, 0, ""},
        {"quick mode other key", {.Vk = '5', .QuickMode = true}, {}, Out::QuickKey, 0, ""},
        {"Alt key in quick mode", {.Type = CL1KeyInput::SysKeyDown, .Vk = 'X', .Alt = true, .QuickMode = true}, {},
         Out::QuickKey, 0, ""},
        {"keypad 0 preset", {.Vk = 0x60, .Keypad = true}, quickQty, Out::SetQty, 0, "1000"},
        {"keypad without NumPadQty", {.Vk = 0x63, .Keypad = true}, {}, Out::None, 0, ""},
        {"keypad digit in the quantity already", {.Vk = 0x63, .Keypad = true, .Focus = L1Focus::Qty},
         {.NumPadQty = true}, Out::None, 0, ""},
        {"Ctrl alone without ExactQty", {.Vk = 0x11, .Ctrl = true}, quickQty, Out::None, 0, ""},
        {"letter outside quantity and price", {.Type = CL1KeyInput::Char, .Letter = 'a', .Focus = L1Focus::Symbol},
         {.AlphaSym = true}, Out::None, 0, ""},
        {"digit typed in the quantity", {.Type = CL1KeyInput::Char, .Letter = '5', .Focus = L1Focus::Qty},
         {.AlphaSym = true}, Out::None, 0, ""},
        {"auto-repeated Enter", {.Vk = 0x0D, .Ctrl = true, .AutoRepeat = true}, {}, Out::None, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Out out = L1KeyFor(c.in, c.o, &table);
        // All three parts are compared in each case, so an outcome that picks the right action but
        // carries a stray command or text still fails.
        EXPECT_EQ(out.Action, c.want);
        EXPECT_EQ(out.CommandId, c.command);
        EXPECT_EQ(out.Text, c.text);
    }
    // The same key gave command 11000 above, so only the null table makes the difference here.
    EXPECT_EQ(L1KeyFor({.Vk = 0x70}, {}, nullptr).Action, Out::None) << "no table, no hotkeys";
}

// The hotkey order checks, one fault at a time from a good order; the first failure wins.
TEST(L1KeyRules, HotkeyOrderChecksInOrder)
{
    l1test::FakeHost host;
    // Builds a fresh order on each call, so one case's change can't leak into the next. StpPrice
    // is left unset, which is why switching PriceType to 7 is enough to fail the stop check.
    auto good = [] {
        auto o = std::make_unique<COrderMsg>();
        o->Side = 'B';
        o->Qty = 100;
        o->Sym = "IBM";
        o->PriceType = 5;
        o->LmtPrice = 10;
        o->Acct = "ACC1";
        o->Dest = "NSDQ";
        o->Tif = 'D';
        return o;
    };
    // The unspoiled order must pass first; otherwise a failure below could come from the base
    // order and not from the change.
    EXPECT_EQ(L1HotkeyOrderCheck(*good(), host), 0);
    struct Case {
        const char* name;
        std::function<void(COrderMsg&)> spoil;
        int text;
    } cases[] = {
        {"side without text", [](COrderMsg& o) { o.Side = 'Z'; }, 2888},
        {"quantity 0", [](COrderMsg& o) { o.Qty = 0; }, 2881},
        {"blank symbol", [](COrderMsg& o) { o.Sym = "  "; }, 2882},
        {"limit at 0", [](COrderMsg& o) { o.LmtPrice = 0; }, 2889},
        {"stop at 0", [](COrderMsg& o) { o.PriceType = 7; }, 2890},
        {"price type 0", [](COrderMsg& o) { o.PriceType = 0; }, 2891},
        {"price type 0 to SWIPE", [](COrderMsg& o) { o.PriceType = 0; o.Dest = "SWIPE"; }, 0},
        {"no account", [](COrderMsg& o) { o.Acct = " "; }, 2884},
        {"unknown account", [](COrderMsg& o) { o.Acct = "XYZ"; }, 2885},
        {"no destination", [](COrderMsg& o) { o.Dest = ""; }, 2883},
        {"TIF without text", [](COrderMsg& o) { o.Tif = '~'; }, 2887},
        {"quantity before symbol", [](COrderMsg& o) { o.Qty = -1; o.Sym = ""; }, 2881},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = good();
        c.spoil(*o);
        // The last case has two faults, quantity -1 and an empty symbol. Getting 2881 and not 2882
        // proves the quantity is checked first, and that negative quantities fail like 0.
        EXPECT_EQ(L1HotkeyOrderCheck(*o, host), c.text);
    }
}

TEST(L1KeyRules, CancelFiltersAndActions)
{
    // Filter 59 takes all eight sides, and 63 is the union of 61 (PS) and 62 (ET).
    const std::pair<int, const char*> filters[] = {{59, "BCMPSETX"}, {60, "BCM"}, {61, "PS"}, {62, "ET"}, {63, "PSET"}};
    // Tries each filter with each side, so a side wrongly let in fails just as one wrongly left
    // out.
    for (const auto& [filter, sides] : filters)
        for (char s : std::string("BCMPSETX"))
            EXPECT_EQ(L1SideInCancelFilter(s, filter), std::string(sides).find(s) != std::string::npos)
                << filter << " " << s;
    // An action's code may differ from its id: 66 carries 59, while 56 carries itself. An id such
    // as 99 ends up as Global.
    EXPECT_EQ(L1KeyActionFor(66).Code, 59);
    EXPECT_EQ(L1KeyActionFor(26).CaptionId, 2872);
    EXPECT_EQ(L1KeyActionFor(56).Code, 56);
    EXPECT_EQ(L1KeyActionFor(99).Act, L1KeyAct::Global);
    EXPECT_EQ(L1FormatWithSymbol("Cancel the least aggressive orders of %s?", "IBM"),
              "Cancel the least aggressive orders of IBM?");
    // Stepping wraps at both ends: 2 + 1 in a list of 3 returns to 0, and 0 - 1 goes to 2.
    EXPECT_EQ(L1StepIndex(2, 3, 1), 0);
    EXPECT_EQ(L1StepIndex(0, 3, -1), 2);
    // Index -1 means no current entry. Stepping back must give the last entry, 2; plain wrapping
    // of -2 in a list of 3 would give 1.
    EXPECT_EQ(L1StepIndex(-1, 3, -1), 2);
    // An empty list has nothing to step to, so the result is -1 and callers must test for it
    // before indexing.
    EXPECT_EQ(L1StepIndex(0, 0, 1), -1);
}

} // namespace
