// The options window's keypad quantities, its scaled book prices and the side grids' row balance.
#include "FrontEnd/Zari/optoe/core/OptionsOeKeypad.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeLayout.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeScale.h"

#include <gtest/gtest.h>

using namespace tvl::optoe;

namespace {

std::string HundredsPreset(int n, bool shift) { return std::to_string(n * (shift ? 1000 : 100)); }

struct KeypadCase {
    const char* name;
    KeypadSettings settings;
    int digit;
    bool ctrl, shift, inList, inBox;
    KeypadAction::Kind what;
    const char* text;
};

} // namespace

TEST(OptionsOeKeypad, DigitsGivePresetsTypedDigitsOrTheDigitInTheQuantityBox)
{
    // Reading left to right, the members switch on the keypad, the presets and the Ctrl-digits;
    // every set after "off" turns on one more or one fewer of them.
    const KeypadSettings off{false, false, false}, presets{true, true, false}, exact{true, true, true},
        plain{true, false, false};
    // The columns after the settings are digit, Ctrl, Shift, focus in the list and focus in the
    // box. A digit of -1 means Ctrl went down by itself, which clears the quantity before the
    // typed digits are appended.
    const KeypadCase cases[] = {
        {"switch off", off, 7, false, false, false, false, KeypadAction::None, ""},
        {"keypad 7 preset", presets, 7, false, false, false, false, KeypadAction::Set, "700"},
        {"keypad 7 with Shift", presets, 7, false, true, false, false, KeypadAction::Set, "7000"},
        {"keypad 0 counts as 10", presets, 0, false, false, false, false, KeypadAction::Set, "1000"},
        {"Ctrl without Ctrl-digits is a preset", presets, 3, true, false, false, false, KeypadAction::Set, "300"},
        {"Ctrl with Ctrl-digits types", exact, 3, true, false, false, true, KeypadAction::Append, "3"},
        {"Ctrl itself clears with Ctrl-digits", exact, -1, true, false, false, false, KeypadAction::Clear, ""},
        {"Ctrl itself without Ctrl-digits", presets, -1, true, false, false, false, KeypadAction::None, ""},
        {"the display-quantity list keeps its keys", exact, 4, false, false, true, false, KeypadAction::None, ""},
        {"without the mode the digit goes to the box", plain, 4, false, false, false, false, KeypadAction::SetAndFocus, "4"},
        {"without the mode, typed in the box", plain, 4, false, false, false, true, KeypadAction::None, ""},
    };
    for (const KeypadCase& c : cases) {
        // The text is compared for None and Clear too, so those actions must come back with an
        // empty one.
        const KeypadAction a = KeypadQuantityKey(c.digit, c.ctrl, c.shift, c.inList, c.inBox, c.settings, HundredsPreset);
        EXPECT_EQ(a.What, c.what) << c.name;
        EXPECT_EQ(a.Text, c.text) << c.name;
    }
}

TEST(OptionsOeScale, ScalingCutsBidsDownAndRoundsAsksUpToTheWindowsDecimals)
{
    // Off: every decimal keys exactly.
    EXPECT_EQ(ScaledQuotePrice(1.23456, false, {false, 2}), PriceToKey(1.23456));
    EXPECT_EQ(ScaledQuotePrice(1.23456, true, {false, 2}), PriceToKey(1.23456));
    // On: steps of the window's precision.
    EXPECT_EQ(ScaledQuotePrice(1.2345, false, {true, 2}), PriceToKey(1.23));
    // 1.2345 lies between the steps 1.23 and 1.24: the bid above goes down to 1.23, the ask up to
    // 1.24. Both sides of the comparison are price keys, so no doubles are compared.
    EXPECT_EQ(ScaledQuotePrice(1.2345, true, {true, 2}), PriceToKey(1.24));
    EXPECT_EQ(ScaledQuotePrice(1.2345, true, {true, 3}), PriceToKey(1.235));
    // A price on a step stays there on both sides, even when its double lies just below it.
    for (double p : {0.15, 1.10, 11.07, 2.3})
        for (bool ask : {false, true})
            EXPECT_EQ(ScaledQuotePrice(p, ask, {true, 2}), PriceToKey(p)) << p << (ask ? " ask" : " bid");
}

TEST(OptionsOeLayout, TheSideWithFewerRowsGetsEmptyOnes)
{
    std::vector<std::uint32_t> bid{1, 2}, ask(60, 7u);
    BalanceDisplayRows(bid, ask);
    // An assertion that stops the test, because the checks below index up to row 59.
    ASSERT_EQ(bid.size(), 60u);
    EXPECT_EQ(ask.size(), 60u);
    EXPECT_EQ(bid[1], 2u);
    // The 58 added rows follow the two real ones and hold 0; index 2 is the first of them, 59 the
    // last.
    EXPECT_EQ(bid[2], 0u);
    EXPECT_EQ(bid[59], 0u);
}
