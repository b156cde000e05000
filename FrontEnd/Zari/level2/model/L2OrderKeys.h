// What the Level 2 window does with a key before its bars see it: quick order-entry mode's side
// letters and quick keys, the keypad quantities and Enter of the quick-quantity keys, and a letter
// typed in the quantity or price field that starts a new symbol.
#pragma once
#include <string>

namespace tvl::level2 {

// The order-entry options ([OES-Misc], [OES-QuickOE]) the keys follow.
struct L2KeyOptions {
    bool numPadQty = false;       // the quick-quantity keys: the keypad feeds the quantity
    bool quickOeQty = false;      // ... with the preset quantities
    bool exactQty = false;        // Ctrl alone empties the quantity, Ctrl+keypad digit appends
    bool shiftThousands = false;  // Shift takes the larger preset
    int qtyUnits = 0;
    bool transmitKey = true;      // the keypad Enter sends
    bool enterXmit = false;       // Enter sends
};

enum class L2KeyFocus { Other, Symbol, Qty, Price, SideButton };

struct L2KeyInput {
    enum Kind { KeyDown, SysKeyDown, Char };
    Kind type = KeyDown;
    int vk = 0;               // virtual-key code; keypad digits 0x60 to 0x69
    bool keypad = false;      // the key came from the keypad (its Enter, its navigation keys)
    bool ctrl = false, shift = false, alt = false;
    bool autoRepeat = false;
    char letter = 0;          // the character of a Char
    L2KeyFocus focus = L2KeyFocus::Other;
    bool quickMode = false;   // the view's quick order-entry mode
    int buttonHilite = 0;
    bool lastAlphaField = false;  // a letter typed in the quantity or price started the box's symbol
};

struct L2KeyOutcome {
    enum What {
        None,            // the bars and controls handle the key
        HighlightSide,   // sideId (1219, 1220, 1331) becomes the highlighted side
        QuickKey,        // the shell's quick-entry keys take it (consumed whatever they do)
        SetQty,          // the quantity becomes text
        AppendQty,       // text appended to the quantity
        ClearQty,
        QtyDigitFocus,   // the quantity becomes text, takes the focus, the caret at its end
        ConfirmSymbol,   // the window's Enter: the symbol confirmed, the highlighted side sent
        LetterToSymbol,  // the symbol box takes text (one letter) with the caret at its end
    };
    What action = None;
    int sideId = 0;
    std::string text;
    bool Consumed() const { return action != None; }
};

// The first rule that takes the key decides; None leaves it to the bars.
L2KeyOutcome L2KeyFor(const L2KeyInput& in, const L2KeyOptions& o);

}  // namespace tvl::level2
