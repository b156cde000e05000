// The maintenance windows' key rules: keypad digits into the quantity and the enter key by the
// options.
#include "FrontEnd/Zari/maintenance/MaintKeys.h"

#include <gtest/gtest.h>

using namespace tvl::maintenance;

TEST(MaintKeys, KeypadDigitsFillTheQuantity) {
    struct Case {
        int unit;
        bool shiftOption, shift, lot, append, ctrl;
        int digit;
        MaintKeyAction::Kind what;
        const char* text;
    };
    // Units 0, 1 and 2 multiply the digit by 100, 1000 and 10000, and unit 5 gives "0". Digit 0
    // counts as ten, so unit 0 makes it 1000. Shift matters only with its option on: it turns 700
    // into 7000 under unit 0, but 3000 into 300 under unit 1. Appending needs both the option and
    // Ctrl and passes the bare digit on; without Ctrl the 4 is still 400. With lots off the digit
    // comes back unmultiplied with FocusQty.
    const Case cases[] = {
        {0, true, false, true, false, false, 7, MaintKeyAction::SetQty, "700"},
        {0, true, true, true, false, false, 7, MaintKeyAction::SetQty, "7000"},
        {0, false, true, true, false, false, 7, MaintKeyAction::SetQty, "700"},
        {0, true, false, true, false, false, 0, MaintKeyAction::SetQty, "1000"},
        {1, true, false, true, false, false, 3, MaintKeyAction::SetQty, "3000"},
        {1, true, true, true, false, false, 3, MaintKeyAction::SetQty, "300"},
        {2, false, false, true, false, false, 2, MaintKeyAction::SetQty, "20000"},
        {5, false, false, true, false, false, 2, MaintKeyAction::SetQty, "0"},
        {0, false, false, true, true, true, 4, MaintKeyAction::AppendQty, "4"},
        {0, false, false, true, true, false, 4, MaintKeyAction::SetQty, "400"},
        {0, false, false, false, false, false, 5, MaintKeyAction::FocusQty, "5"},
    };
    // Options and key are built anew for each row, so nothing carries over from the row before.
    for (const Case& c : cases) {
        MaintKeyOptions o;
        o.keypadQty = true, o.keypadUnit = c.unit, o.keypadShift = c.shiftOption, o.keypadLot = c.lot;
        o.keypadAppend = c.append;
        MaintKey k;
        k.kind = MaintKey::KeypadDigit, k.digit = c.digit, k.shift = c.shift, k.ctrl = c.ctrl;
        const MaintKeyAction a = MaintKeyFor(k, o, true);
        EXPECT_EQ(a.what, c.what) << c.unit << " " << c.digit;
        EXPECT_EQ(a.text, c.text) << c.unit << " " << c.digit;
    }
    MaintKeyOptions o;
    o.keypadQty = true;
    MaintKey k;
    k.kind = MaintKey::KeypadDigit, k.digit = 5, k.inQuantity = true;
    EXPECT_EQ(MaintKeyFor(k, o, true).what, MaintKeyAction::Default) << "in the field the digit is typed";
    // inQuantity is cleared first so that keypadBlocked alone accounts for the result.
    k.inQuantity = false, k.keypadBlocked = true;
    EXPECT_EQ(MaintKeyFor(k, o, true).what, MaintKeyAction::Default) << "display and leaves take typed digits";
    o.keypadLot = o.keypadAppend = true;
    // The reset also drops keypadBlocked; the options stay, and with lots and appending on, Ctrl
    // by itself asks to clear the quantity.
    k = {};
    k.kind = MaintKey::CtrlKey;
    EXPECT_EQ(MaintKeyFor(k, o, true).what, MaintKeyAction::ClearQty);
}

TEST(MaintKeys, EnterSendsByTheOptions) {
    struct Case {
        bool orderWindow, keypadEnter, enter, symbolEnter;
        bool keypad, ctrl, repeat, inSymbol, onSend;
        MaintKeyAction::Kind what;
    };
    using A = MaintKeyAction;
    // In the order window the keypad's Enter needs its own option, while Ctrl+Enter and Enter on
    // the send button go with all three options off. symbolEnter holds back a plain Enter only
    // inside the symbol field; in the other window the same case asks for a quote. Auto-repeat
    // outranks the rest: the row with keypad, Ctrl and both send options set still yields Default.
    const Case cases[] = {
        {true, true, false, false, true, false, false, false, false, A::Send},
        {true, false, false, false, true, false, false, false, false, A::Default},
        {true, false, false, false, false, true, false, false, false, A::Send},
        {true, false, false, false, false, false, false, false, false, A::Default},
        {true, false, false, false, false, false, false, false, true, A::Send},
        {true, false, true, false, false, false, false, true, false, A::Send},
        {true, false, true, true, false, false, false, true, false, A::Default},
        {true, false, true, true, false, false, false, false, false, A::Send},
        {true, true, true, false, true, true, true, false, false, A::Default},
        {false, false, true, true, false, false, false, true, false, A::RequestQuote},
        {false, false, false, false, false, false, false, false, false, A::Default},
        {false, false, true, false, false, false, false, false, false, A::Send},
        {false, false, false, false, false, true, true, false, false, A::Default},
    };
    for (const Case& c : cases) {
        MaintKeyOptions o;
        o.keypadEnter = c.keypadEnter, o.enter = c.enter, o.symbolEnter = c.symbolEnter;
        MaintKey k;
        k.kind = MaintKey::Enter, k.keypad = c.keypad, k.ctrl = c.ctrl, k.autoRepeat = c.repeat;
        k.inSymbol = c.inSymbol, k.onSendButton = c.onSend;
        EXPECT_EQ(MaintKeyFor(k, o, c.orderWindow).what, c.what)
            << "order " << c.orderWindow << " keypad " << c.keypad << " ctrl " << c.ctrl << " repeat " << c.repeat;
    }
    MaintKey k;
    k.kind = MaintKey::Right, k.ctrl = true;
    EXPECT_EQ(MaintKeyFor(k, {}, true).what, A::NextWindow);
    // ctrl is still set from the key above, so this is Ctrl+Shift+Tab. The two window moves work
    // with default options, one checked as the order window and one as the other.
    k.kind = MaintKey::Tab, k.shift = true;
    EXPECT_EQ(MaintKeyFor(k, {}, false).what, A::PrevWindow);
}
