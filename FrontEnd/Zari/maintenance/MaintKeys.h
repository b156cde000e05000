// What a key does in the order and trade maintenance windows: Enter sends by the shell's keyboard
// options, Ctrl with Tab or an arrow cycles windows, and the numeric keypad fills the quantity.
#pragma once
#include <string>

namespace tvl::maintenance {

// The shell's keyboard options as these windows read them.
struct MaintKeyOptions {
    bool keypadEnter = false;  // the keypad's Enter sends
    bool enter = false;        // the main Enter sends ...
    bool symbolEnter = false;  // ... except in the symbol field
    bool keypadQty = false;    // the keypad fills the quantity
    bool keypadLot = false;    // a keypad digit is a multiple of the lot
    bool keypadAppend = false; // with Ctrl, keypad digits are appended
    bool keypadShift = false;  // with Shift, the other multiplier
    int keypadUnit = 0;
};

// One key-down with where the focus is.
struct MaintKey {
    enum Kind { Other, Enter, KeypadDigit, CtrlKey, Tab, Left, Right };
    Kind kind = Other;
    int digit = 0;             // keypad digit 0 to 9
    bool keypad = false;       // Enter of the keypad
    bool ctrl = false, shift = false, autoRepeat = false;
    bool inSymbol = false;     // the focus is in the symbol field
    bool inQuantity = false;   // ... in the quantity field
    bool onSendButton = false; // ... on the send button
    bool keypadBlocked = false; // ... in a field that takes typed digits (order window: display, leaves)
    bool quantityEnabled = true;
};

struct MaintKeyAction {
    enum Kind { Default, Send, RequestQuote, NextWindow, PrevWindow, SetQty, AppendQty, ClearQty, FocusQty };
    Kind what = Default;
    std::string text{};
};

// orderWindow: the order maintenance window's Enter rules (its view's), else the trade window's.
MaintKeyAction MaintKeyFor(const MaintKey& key, const MaintKeyOptions& o, bool orderWindow);

} // namespace tvl::maintenance
