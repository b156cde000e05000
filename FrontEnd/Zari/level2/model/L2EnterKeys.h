// What Enter does in the Level 2 window: on a focused side button it sends that side, and the
// transmit keys of the order-entry options confirm the symbol and send the highlighted side.
#pragma once

namespace tvl::level2 {

struct L2OeGlobals;

// One press of Enter (main or keypad) as the window sees it.
struct L2EnterPress {
    bool keypad = false;     // the keypad's Enter
    bool ctrl = false;
    bool autoRepeat = false;
    bool onSideButton = false;  // the focus is on one of the bar's side buttons
};

enum class L2EnterAct {
    None,              // the control's own handling
    HighlightAndSend,  // the focused side button is highlighted and its side sent
    PressSideButton,   // the focused side button is pressed as a click: its side sent as it is
    ConfirmSymbol,     // the window's transmit: the symbol confirmed, the highlighted side sent
};

// The first rule that takes the press decides. On a side button in highlight mode 3 the transmit
// keys (keypad Enter with TransmitKey, Ctrl+Enter, Enter with EnterXmit) press the button as a
// click does; any other Enter highlights it and sends. Elsewhere the transmit keys confirm the
// symbol in mode 3 (no side is highlighted in the others); a plain Enter is the control's.
L2EnterAct L2EnterKey(const L2EnterPress& press, int buttonHilite, const L2OeGlobals& g);

}  // namespace tvl::level2
