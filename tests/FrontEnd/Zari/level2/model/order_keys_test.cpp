// The Level 2 window's order keys without widgets: quick order-entry mode, the quick-quantity keys
// with their sub-options and Enter, and letters in the quantity or price that start a symbol.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/level2/model/L2OrderKeys.h"

using namespace tvl::level2;

namespace {
constexpr int kNum0 = 0x60, kNum5 = 0x65, kReturn = 0x0D, kControl = 0x11, kTab = 0x09, kEnd = 0x23;
using W = L2KeyOutcome;

L2KeyInput Key(int vk, L2KeyFocus focus = L2KeyFocus::Price) {
    L2KeyInput in;
    in.vk = vk;
    in.focus = focus;
    in.buttonHilite = 3;
    return in;
}
L2KeyInput Char(char c, L2KeyFocus focus) {
    L2KeyInput in = Key(0, focus);
    in.type = L2KeyInput::Char;
    in.letter = c;
    return in;
}
L2KeyOptions QuickQty(bool presets) {
    L2KeyOptions o;
    o.numPadQty = true;
    o.quickOeQty = presets;
    o.exactQty = true;
    return o;
}
}  // namespace

// In quick mode B, S and T pick the side and every other key (Tab, digits, arrows) goes to the quick
// keys; nothing is typed, and the quick-quantity rules do not run.
TEST(L2OrderKeys, QuickModeTakesEveryKey) {
    struct Case {
        int vk;
        bool alt;
        W::What what;
        int side;
    } cases[] = {{'B', false, W::HighlightSide, 1219}, {'S', false, W::HighlightSide, 1220},
                 {'T', true, W::HighlightSide, 1331},  {'5', false, W::QuickKey, 0},
                 {kNum5, false, W::QuickKey, 0},       {kTab, false, W::QuickKey, 0},
                 {kReturn, false, W::QuickKey, 0},     {'C', false, W::QuickKey, 0}};
    for (const Case& c : cases) {
        L2KeyInput in = Key(c.vk, L2KeyFocus::Qty);
        in.quickMode = true;
        in.alt = c.alt;
        in.type = c.alt ? L2KeyInput::SysKeyDown : L2KeyInput::KeyDown;
        const L2KeyOutcome out = L2KeyFor(in, QuickQty(true));
        EXPECT_EQ(out.action, c.what) << c.vk;
        EXPECT_EQ(out.sideId, c.side) << c.vk;
    }
    L2KeyInput letter = Char('m', L2KeyFocus::Qty);
    letter.quickMode = true;
    EXPECT_FALSE(L2KeyFor(letter, L2KeyOptions{}).Consumed()) << "its key press went to the quick keys";
}

// The keypad outside the quantity field: presets, Ctrl appends with ExactQty, Ctrl alone empties,
// the digit itself without presets; in the quantity field and without the option the keys type.
TEST(L2OrderKeys, KeypadQuantitiesFollowTheOptions) {
    struct Case {
        const char* name;
        L2KeyInput in;
        L2KeyOptions o;
        W::What what;
        std::string text;
    };
    L2KeyInput five = Key(kNum5);
    L2KeyInput ctrlFive = five;
    ctrlFive.ctrl = true;
    L2KeyInput shiftFive = five;
    shiftFive.shift = true;
    L2KeyInput zero = Key(kNum0, L2KeyFocus::Other);
    L2KeyInput inQty = Key(kNum5, L2KeyFocus::Qty);
    L2KeyInput ctrl = Key(kControl);
    L2KeyInput ctrlRepeat = ctrl;
    ctrlRepeat.autoRepeat = true;
    L2KeyInput shiftEnd = Key(kEnd);  // Shift turns keypad 1 into End
    shiftEnd.shift = shiftEnd.keypad = true;
    L2KeyOptions thousands = QuickQty(true);
    thousands.shiftThousands = true;
    L2KeyOptions noExact = QuickQty(true);
    noExact.exactQty = false;
    const Case cases[] = {
        {"preset", five, QuickQty(true), W::SetQty, "500"},
        {"keypad 0 is ten", zero, QuickQty(true), W::SetQty, "1000"},
        {"Ctrl appends", ctrlFive, QuickQty(true), W::AppendQty, "5"},
        {"Ctrl without ExactQty", ctrlFive, noExact, W::SetQty, "500"},
        {"Shift without ShiftThousands", shiftFive, QuickQty(true), W::SetQty, "500"},
        {"Shift thousands", shiftFive, thousands, W::SetQty, "5000"},
        {"Shift+End stands for 1", shiftEnd, thousands, W::SetQty, "1000"},
        {"no presets: the digit", five, QuickQty(false), W::QtyDigitFocus, "5"},
        {"in the quantity field", inQty, QuickQty(true), W::None, ""},
        {"option off", five, L2KeyOptions{}, W::None, ""},
        {"Ctrl empties", ctrl, QuickQty(true), W::ClearQty, ""},
        {"held Ctrl keeps what it built", ctrlRepeat, QuickQty(true), W::None, ""},
        {"Ctrl without ExactQty", ctrl, noExact, W::None, ""},
        {"a main-keyboard digit", Key('5'), QuickQty(true), W::None, ""},
    };
    for (const Case& c : cases) {
        const L2KeyOutcome out = L2KeyFor(c.in, c.o);
        EXPECT_EQ(out.action, c.what) << c.name;
        EXPECT_EQ(out.text, c.text) << c.name;
    }
}

// Enter with the quick-quantity keys in mode 3 confirms the symbol; the keys the options make order
// keys go on to the bar, as do a focused side button's Enter, the symbol box's Enter that leads back
// to the field a symbol was started in, other highlight modes, repeats and the option off.
TEST(L2OrderKeys, EnterConfirmsTheSymbolUnlessAnotherRuleOwnsIt) {
    L2KeyOptions o = QuickQty(true);
    o.transmitKey = true;
    struct Case {
        const char* name;
        L2KeyInput in;
        bool enterXmit;
        W::What what;
    };
    L2KeyInput plain = Key(kReturn);
    L2KeyInput keypad = plain;
    keypad.keypad = true;
    L2KeyInput ctrl = plain;
    ctrl.ctrl = true;
    L2KeyInput side = Key(kReturn, L2KeyFocus::SideButton);
    L2KeyInput symbol = Key(kReturn, L2KeyFocus::Symbol);
    L2KeyInput backToField = symbol;
    backToField.lastAlphaField = true;
    L2KeyInput mode1 = plain;
    mode1.buttonHilite = 1;
    L2KeyInput repeat = plain;
    repeat.autoRepeat = true;
    L2KeyInput inQty = Key(kReturn, L2KeyFocus::Qty);
    const Case cases[] = {
        {"plain Enter in the price", plain, false, W::ConfirmSymbol},
        {"plain Enter in the symbol box", symbol, false, W::ConfirmSymbol},
        {"keypad Enter with TransmitKey", keypad, false, W::None},
        {"Ctrl+Enter", ctrl, false, W::None},
        {"Enter with EnterXmit", plain, true, W::None},
        {"on a side button", side, false, W::None},
        {"back to the field", backToField, false, W::None},
        {"mode 1", mode1, false, W::None},
        {"auto-repeat", repeat, false, W::None},
        {"in the quantity field", inQty, false, W::None},
    };
    for (const Case& c : cases) {
        L2KeyOptions with = o;
        with.enterXmit = c.enterXmit;
        EXPECT_EQ(L2KeyFor(c.in, with).action, c.what) << c.name;
    }
    L2KeyOptions noTransmit = o;
    noTransmit.transmitKey = false;
    EXPECT_EQ(L2KeyFor(keypad, noTransmit).action, W::ConfirmSymbol) << "a keypad Enter that is no order key";
    EXPECT_EQ(L2KeyFor(plain, L2KeyOptions{}).action, W::None) << "without the quick-quantity keys";
}

// A letter typed in the quantity or the price starts a new symbol, whatever the options; anywhere
// else, with Ctrl or Alt, and for digits it is left alone.
TEST(L2OrderKeys, LettersInQuantityOrPriceStartASymbol) {
    for (L2KeyFocus f : {L2KeyFocus::Qty, L2KeyFocus::Price}) {
        const L2KeyOutcome out = L2KeyFor(Char('i', f), L2KeyOptions{});
        EXPECT_EQ(out.action, W::LetterToSymbol);
        EXPECT_EQ(out.text, "i");
    }
    L2KeyInput alt = Char('q', L2KeyFocus::Price);
    alt.alt = true;
    L2KeyInput ctrl = Char('q', L2KeyFocus::Qty);
    ctrl.ctrl = true;
    for (const L2KeyInput& in : {Char('M', L2KeyFocus::Symbol), Char('M', L2KeyFocus::Other),
                                 Char('M', L2KeyFocus::SideButton), Char('5', L2KeyFocus::Qty),
                                 Char('.', L2KeyFocus::Price), alt, ctrl})
        EXPECT_FALSE(L2KeyFor(in, QuickQty(true)).Consumed()) << in.letter;
}
