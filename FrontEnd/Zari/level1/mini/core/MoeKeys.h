// What a key does in the mini order entry before the fields see it: transmit and symbol entry on
// Enter, quantity steps, price letters, numeric-pad quantities, letters that start a symbol and
// the side letters of quick order entry. The window turns its key events into this and back.
#pragma once
#include <string>

enum class MoeFocus { Symbol, Side, Qty, Price, Acct, Dest, Other };

struct CMoeKeyInput {
    // ShiftPad: a numeric-pad key that Shift turned into its navigation key (Home is 7 ... Insert 10).
    enum Kind { Enter, Up, Down, Backspace, CtrlAlone, Char, NumPad, ShiftPad, Other } Type = Other;
    char Ch = 0;     // the character of a Char (letters as typed)
    int Digit = 0;   // 0-9 of a NumPad key, 1-10 of a ShiftPad key
    bool KeypadEnter = false, Ctrl = false, Shift = false, AutoRepeat = false;
    MoeFocus Focus = MoeFocus::Other;
};

// [OES-Misc] and [OES-QuickOE] switches the keys read, and the window's quick mode.
struct CMoeKeySettings {
    bool QuickOeMode = false;
    bool NumPadQty = false, QuickOeQty = false, ExactQty = false, ShiftThousands = false;
    bool AlphaSym = false, TransmitKey = false, EnterXmit = false, EnterXmitSymbol = false;
};

enum class MoeKeyAct {
    None,           // not consumed: the field gets the key
    Transmit,
    SymbolEntry,
    QtyStep,        // Value +1 or -1
    PriceWord,      // Value: the resource id that becomes the price text (one key event: the letter is not typed)
    EmptySymbol,    // the key then reaches the field
    EmptyQty,
    AppendQtyDigit, // Value: the digit
    PresetQty,      // Value: 1-10, Shifted
    QtyDigitFocus,  // Value: the digit becomes the quantity and the focus goes there
    StartSymbol,    // Text: the upper-cased letter begins a new symbol
    QuickSide,      // Value: the side text id
    QuickEntry,     // quick mode: the shell's quick-entry keys
};

struct CMoeKeyResult {
    MoeKeyAct Act = MoeKeyAct::None;
    bool Consumed = false;
    int Value = 0;
    bool Shifted = false;
    std::string Text;
};

CMoeKeyResult MoeDecideKey(const CMoeKeyInput& key, const CMoeKeySettings& s);
