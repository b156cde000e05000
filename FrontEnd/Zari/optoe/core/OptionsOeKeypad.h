// The keypad's digits over the options window's quantity box: preset quantities, digits typed
// with Ctrl, or the digit alone with the focus moved to the box.
#pragma once
#include <functional>
#include <string>

namespace tvl::optoe {

struct KeypadSettings {
    bool KeypadQty = false;   // the keypad-quantity switch
    bool PresetMode = false;  // its mode: digits give preset quantities
    bool CtrlDigits = false;  // with the mode, Ctrl and digits type the quantity
};

struct KeypadAction {
    enum Kind { None, Clear, Append, Set, SetAndFocus };
    Kind What = None;
    std::string Text;
};

// A key-down of keypad digit n (0-9), or of Ctrl itself when digit is -1. inQtyList: the focus is in
// the display-quantity list, which keeps its keys; inQtyBox: the focus is in the quantity box.
// preset gives the quantity text of 1-10 with or without the Shift unit.
KeypadAction KeypadQuantityKey(int digit, bool ctrl, bool shift, bool inQtyList, bool inQtyBox,
                               const KeypadSettings& s, const std::function<std::string(int, bool)>& preset);

} // namespace tvl::optoe
