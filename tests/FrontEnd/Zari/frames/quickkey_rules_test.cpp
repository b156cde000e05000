// Quick-key rules of the order-entry windows, without windows.
#include "FrontEnd/Zari/frames/QuickKeyRules.h"

#include <gtest/gtest.h>

using namespace tvl::frames;

namespace {
// The other fields keep their defaults. NumLock must be on by default, since the first keypad case
// below is accepted without setting it.
QuickKeyInput Key(int key)
{
    QuickKeyInput in;
    in.Key = key;
    return in;
}
} // namespace

// The digit is multiplied by the scheme's unit: 100 for scheme 0, 1000 for 1 and 10000 for 2.
// Shift moves scheme 0 up to thousands, but brings 1 down to hundreds and 2 down to thousands, so
// 5 under scheme 1 gives 5000 and with Shift 500. The 0 key arrives as n = 10, hence 10 * 100 =
// 1000. An unknown scheme such as 7 gives "0".
TEST(QuickKeyRules, PresetUnitsByScheme)
{
    struct Case {
        int n, units;
        bool shift;
        const char* text;
    } cases[] = {
        {3, 0, false, "300"}, {3, 0, true, "3000"}, {5, 1, false, "5000"}, {5, 1, true, "500"},
        {2, 2, false, "20000"}, {2, 2, true, "2000"}, {10, 0, false, "1000"}, {4, 7, false, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PresetQuantityText(c.n, c.units, c.shift), c.text) << c.n << "/" << c.units << "/" << c.shift;
}

TEST(QuickKeyRules, KeypadNavigationKeysNeedShiftThousandsNumLockAndTheKeypad)
{
    QuickKeySettings s;
    s.ShiftThousands = true;
    // With NumLock on, Shift turns keypad 3 into Page Down, so the key itself stands for Shift+3.
    // in.Shift stays unset, yet the shifted quantity comes out: 3 * 1000 = 3000. Insert is Shift+0
    // in the same way, 10 * 1000 = 10000.
    QuickKeyInput in = Key(vk::PageDown);
    in.Keypad = true;
    QuickKeyOutcome out;
    ASSERT_TRUE(KeypadQuantity(in, s, out));
    EXPECT_EQ(out.Text, "3000");
    in.Key = vk::Insert;
    ASSERT_TRUE(KeypadQuantity(in, s, out));
    EXPECT_EQ(out.Text, "10000");
    // Without NumLock the keypad sends Page Down and Insert by itself, so the key says nothing
    // about Shift and must be left alone.
    in.NumLock = false;
    EXPECT_FALSE(KeypadQuantity(in, s, out));
    in.NumLock = true;
    in.Keypad = false; // the navigation block's own key
    EXPECT_FALSE(KeypadQuantity(in, s, out));
    s.ShiftThousands = false;
    in.Keypad = true;
    EXPECT_FALSE(KeypadQuantity(in, s, out));
}

TEST(QuickKeyRules, EnterTransmitsByItsSettingsButNeverOnAutoRepeat)
{
    QuickKeySettings s; // TransmitKey on, EnterXmit off
    CQuickDestinations d;
    QuickKeyInput keypad = Key(vk::Return);
    keypad.Keypad = true;
    QuickKeyInput main = Key(vk::Return);
    QuickKeyInput ctrl = Key(vk::Return);
    ctrl.Ctrl = true;
    // TransmitKey governs the keypad Enter and EnterXmit the main one, while Ctrl with the main
    // Enter transmits although EnterXmit is off. Swapping both settings below shows that neither
    // key follows the other's setting.
    EXPECT_EQ(QuickKeyFor(keypad, s, d, {}).What, QuickKeyOutcome::Transmit);
    EXPECT_EQ(QuickKeyFor(main, s, d, {}).What, QuickKeyOutcome::None);
    EXPECT_EQ(QuickKeyFor(ctrl, s, d, {}).What, QuickKeyOutcome::Transmit);
    s.EnterXmit = true;
    s.TransmitKey = false;
    EXPECT_EQ(QuickKeyFor(main, s, d, {}).What, QuickKeyOutcome::Transmit);
    EXPECT_EQ(QuickKeyFor(keypad, s, d, {}).What, QuickKeyOutcome::None);
    // A held key repeats, and each repeat would send one more order.
    ctrl.AutoRepeat = true;
    EXPECT_EQ(QuickKeyFor(ctrl, s, d, {}).What, QuickKeyOutcome::None);
}

TEST(QuickKeyRules, PositionKeysGiveWayToModifiersOfTheirSettings)
{
    QuickKeySettings s;
    CQuickDestinations d;
    // With the flag set the half is cut to a whole hundred by integer division: 350 / 2 = 175,
    // then 175 / 100 * 100 = 100.
    auto halve = [](int q, bool roundUp) { return roundUp ? (q / 2) / 100 * 100 : q / 2; };
    QuickKeyInput c = Key('C');
    // A short position is negative, but the quantity text drops the sign, so the same key serves
    // long and short.
    c.Position = -300;
    EXPECT_EQ(QuickKeyFor(c, s, d, halve).Text, "300");
    QuickKeyInput h = Key('H');
    h.Position = -350;
    EXPECT_EQ(QuickKeyFor(h, s, d, halve).Text, "175");
    s.RoundUp = true;
    EXPECT_EQ(QuickKeyFor(h, s, d, halve).Text, "100");
    // K only adds to the quantity already typed, so it has an outcome of its own instead of
    // SetQty.
    EXPECT_EQ(QuickKeyFor(Key('K'), s, d, halve).What, QuickKeyOutcome::AppendQty);
    // Shift is only a modifier of its own when ShiftThousands is set.
    c.Shift = true;
    EXPECT_EQ(QuickKeyFor(c, s, d, halve).What, QuickKeyOutcome::SetQty);
    s.ShiftThousands = true;
    EXPECT_EQ(QuickKeyFor(c, s, d, halve).What, QuickKeyOutcome::None);
}

TEST(QuickKeyRules, ArrowsStepThePriceOnlyWhenTheWindowAgrees)
{
    QuickKeySettings s;
    CQuickDestinations d;
    QuickKeyInput left = Key(vk::Left);
    EXPECT_EQ(QuickKeyFor(left, s, d, {}).What, QuickKeyOutcome::None);
    left.OrderEntryCheck = true;
    left.Shift = true;
    // Shift does not block an arrow: it is handed on in the outcome beside the direction, for the
    // caller to act on. Left gives -1 with UpDown false, Up gives 1 with UpDown true.
    const QuickKeyOutcome l = QuickKeyFor(left, s, d, {});
    EXPECT_EQ(l.What, QuickKeyOutcome::StepPrice);
    EXPECT_EQ(l.Direction, -1);
    EXPECT_FALSE(l.UpDown);
    EXPECT_TRUE(l.Shift);
    QuickKeyInput up = Key(vk::Up);
    up.OrderEntryCheck = true;
    const QuickKeyOutcome u = QuickKeyFor(up, s, d, {});
    EXPECT_EQ(u.Direction, 1);
    EXPECT_TRUE(u.UpDown);
}

TEST(QuickKeyRules, DestinationMapGivesShortcutsAndAWrappingCycle)
{
    CQuickDestinations d;
    // Each entry is a letter, an underscore and a name. The space before B_BATS is trimmed and
    // "bad", which has no underscore, is dropped, leaving ARCA, BATS and NSDQ in that order for
    // the cycle.
    d.Load("A_ARCA, B_BATS,bad,N_NSDQ");
    EXPECT_EQ(d.Lookup("B"), "BATS");
    EXPECT_EQ(d.Lookup("X"), "");
    EXPECT_EQ(d.Next("BATS"), "NSDQ");
    EXPECT_EQ(d.Next("NSDQ"), "ARCA");
    // A name outside the map enters the cycle at its near end: Next gives the first destination,
    // Prev the last.
    EXPECT_EQ(d.Next("NONE"), "ARCA");
    EXPECT_EQ(d.Prev("ARCA"), "NSDQ");
    EXPECT_EQ(d.Prev("NONE"), "NSDQ");
    CQuickDestinations empty;
    EXPECT_EQ(empty.Next("ARCA"), "");
    QuickKeySettings s;
    const QuickKeyOutcome out = QuickKeyFor(Key('N'), s, d, {});
    EXPECT_EQ(out.What, QuickKeyOutcome::SelectDestination);
    EXPECT_EQ(out.Text, "NSDQ");
    EXPECT_EQ(QuickKeyFor(Key('Q'), s, d, {}).What, QuickKeyOutcome::None);
}

TEST(QuickKeyRules, AltDigitsSetTheDisplayQuantityAndAltOSelectsItsFirstEntry)
{
    QuickKeySettings s;
    s.AltDisplayQty = true;
    CQuickDestinations d;
    d.Load("O_OTC");
    QuickKeyInput digit = Key('4');
    digit.Alt = true;
    // Alt+4 falls back to the ordinary quantity here, so the key still works in a window that
    // lacks the control.
    EXPECT_EQ(QuickKeyFor(digit, s, d, {}).What, QuickKeyOutcome::SetQty); // no display control
    digit.HasDisplayQty = true;
    const QuickKeyOutcome out = QuickKeyFor(digit, s, d, {});
    EXPECT_EQ(out.What, QuickKeyOutcome::SetDisplayQty);
    EXPECT_EQ(out.Text, "400");
    QuickKeyInput o = Key('O');
    o.Alt = true;
    o.HasDisplayQty = true;
    o.DisplayQtyIsCombo = true;
    EXPECT_EQ(QuickKeyFor(o, s, d, {}).What, QuickKeyOutcome::SelectFirstDisplayQty);
    o.DisplayQtyIsCombo = false; // otherwise "O" is a letter shortcut like any other
    EXPECT_EQ(QuickKeyFor(o, s, d, {}).Text, "OTC");
}
