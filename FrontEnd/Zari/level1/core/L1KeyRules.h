// What the Level 1 window does with a key before its form sees it: linking, hotkeys, window
// cycling, quick mode, keypad quantities, the Enter rules and type-ahead into the symbol field.
#pragma once
#include <string>

class CHotKeyTable;

// [OES-Misc] and [OES-QuickOE] switches the keys follow.
struct CL1KeyOptions {
    bool TransmitKey = true;      // keypad Enter transmits
    bool EnterXmit = false;       // plain Enter transmits
    bool EnterXmitSymbol = false; // ... except in the symbol field, where it completes the symbol
    bool NumPadQty = false;       // keypad digits fill the quantity
    bool QuickOeQty = false;      // ... with preset quantities
    bool ExactQty = false;        // Ctrl+digit appends, Ctrl alone empties
    bool ShiftThousands = false;  // Shift selects the larger preset
    int QtyUnits = 0;
    bool AlphaSym = false;        // a letter in quantity or price starts a new symbol
    bool MultiCxlConfirm = false; // cancel actions ask first
    bool CxlSeqLifo = false;      // [OES-LevelTwo] CxlSeqLifo
    bool HotKeysLevelOne = false; // [OES-HotKeys] LevelOne: a refused hotkey order opens a window
    bool AutoEnable = false;      // [OES-QuickOE] AutoEnable
    bool DestCycling = false;     // next/previous destination by the shell's cycle
    bool AutoTstp = false;        // trailing presets of the attribute dialog
    double TrailAmt = 0.0, TrailInc = 0.0;
    int ClearAction = 0;          // [OES-LevelOne] ClearAction: 0 empties the symbol, else keeps it
};

enum class L1Focus { Other, Symbol, Qty, Price };

struct CL1KeyInput {
    enum Kind { KeyDown, SysKeyDown, KeyUp, SysKeyUp, Char };
    Kind Type = KeyDown;
    int Vk = 0;          // virtual-key code (VK_NUMPAD0.. for keypad digits)
    bool Keypad = false; // the key carries the keypad flag (keypad Enter, keypad navigation)
    bool Ctrl = false, Shift = false, Alt = false;
    bool AutoRepeat = false;
    char Letter = 0;     // the character of a Char message
    L1Focus Focus = L1Focus::Other;
    bool QuickMode = false;
    bool Linking = false;
};

struct CL1KeyOutcome {
    enum What {
        None,          // not consumed: the form handles the key
        CancelLinking,
        Command,       // CommandId holds the hotkey command
        PrevWindow,
        NextWindow,
        QuickSide,     // SideId 2709/2710/2711 into the side field
        QuickKey,      // the shell's quick-entry handler takes the key
        SetQty,        // quantity field becomes Text
        AppendQty,     // Text appended to the quantity field
        ClearQty,
        QtyDigitFocus, // quantity becomes Text, gets the focus, caret at the end
        Transmit,
        SymbolDone,    // Enter completes the symbol entry
        AlphaSymbol,   // Text (one letter) starts a new symbol; the focus field is remembered
    };
    What Action = None;
    unsigned CommandId = 0;
    int SideId = 0;
    std::string Text;
    bool Consumed() const { return Action != None; }
};

// The first rule that takes the key decides; None leaves it to the form. table may be null.
CL1KeyOutcome L1KeyFor(const CL1KeyInput& in, const CL1KeyOptions& o, const CHotKeyTable* table);

// The digit of a keypad digit key (VK_NUMPAD0 counts as 10), 0 for any other key.
int L1KeypadDigit(int vk);
