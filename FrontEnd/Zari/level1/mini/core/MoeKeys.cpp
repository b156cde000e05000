// The key table of the mini order entry, in the order its rules are tried.
#include "FrontEnd/Zari/level1/mini/core/MoeKeys.h"

#include <cctype>

namespace {
CMoeKeyResult Do(MoeKeyAct act, bool consumed, int value = 0)
{
    CMoeKeyResult r;
    r.Act = act;
    r.Consumed = consumed;
    r.Value = value;
    return r;
}

// The order of the tests decides: auto-repeat first, then the keypad's Enter, then Ctrl, and only
// then the switches for the main Enter.
CMoeKeyResult EnterKey(const CMoeKeyInput& k, const CMoeKeySettings& s)
{
    const CMoeKeyResult none = Do(MoeKeyAct::None, false);
    // An Enter key held down must not transmit again and again.
    if (k.AutoRepeat)
        return none;
    const CMoeKeyResult transmit = Do(MoeKeyAct::Transmit, true);
    // TransmitKey alone rules the keypad's Enter; Ctrl is not looked at for it.
    if (k.KeypadEnter)
        return s.TransmitKey ? transmit : none;
    if (k.Ctrl)
        return transmit;
    const bool inSymbol = k.Focus == MoeFocus::Symbol;
    if (!s.EnterXmit)
        return inSymbol ? Do(MoeKeyAct::SymbolEntry, true) : none;
    // With EnterXmit on, Enter in the symbol field still enters the symbol if EnterXmitSymbol is
    // set; otherwise it transmits from there too.
    if (inSymbol && s.EnterXmitSymbol)
        return Do(MoeKeyAct::SymbolEntry, true);
    return transmit;
}
} // namespace

CMoeKeyResult MoeDecideKey(const CMoeKeyInput& k, const CMoeKeySettings& s)
{
    // Quick mode shuts out every rule below: even Enter, arrows and Backspace are consumed as
    // QuickEntry.
    if (s.QuickOeMode) {
        if (k.Type == CMoeKeyInput::Char) {
            // toupper needs a value in the unsigned char range, so the cast protects characters
            // that are negative as a plain char.
            const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(k.Ch)));
            if (c == 'B')
                return Do(MoeKeyAct::QuickSide, true, 3752);
            if (c == 'S')
                return Do(MoeKeyAct::QuickSide, true, 3753);
            if (c == 'T')
                return Do(MoeKeyAct::QuickSide, true, 3779);
        }
        return Do(MoeKeyAct::QuickEntry, true);
    }
    switch (k.Type) {
    case CMoeKeyInput::ShiftPad:
        // Shift on the numeric pad picks the thousands preset of the key's digit.
        if (s.NumPadQty && s.QuickOeQty && s.ShiftThousands) {
            // A ShiftPad digit already runs from 1 to 10, so it needs no mapping of 0 as the
            // NumPad case does.
            CMoeKeyResult r = Do(MoeKeyAct::PresetQty, true, k.Digit);
            r.Shifted = true;
            return r;
        }
        return Do(MoeKeyAct::None, false);
    case CMoeKeyInput::Backspace:
        // Left unconsumed, so the field still gets its Backspace.
        return k.Focus == MoeFocus::Symbol ? Do(MoeKeyAct::EmptySymbol, false) : Do(MoeKeyAct::None, false);
    case CMoeKeyInput::Enter: return EnterKey(k, s);
    case CMoeKeyInput::CtrlAlone:
        return s.NumPadQty && s.QuickOeQty && s.ExactQty ? Do(MoeKeyAct::EmptyQty, true) : Do(MoeKeyAct::None, false);
    case CMoeKeyInput::Up:
    case CMoeKeyInput::Down:
        if (k.Focus == MoeFocus::Qty)
            return Do(MoeKeyAct::QtyStep, true, k.Type == CMoeKeyInput::Up ? 1 : -1);
        return Do(MoeKeyAct::None, false);
    case CMoeKeyInput::NumPad:
        if (!s.NumPadQty)
            return Do(MoeKeyAct::None, false);
        if (s.QuickOeQty) {
            // Tested before the presets: with ExactQty, Ctrl and 5 append a 5 to the quantity
            // instead of picking preset 5.
            if (s.ExactQty && k.Ctrl)
                return Do(MoeKeyAct::AppendQtyDigit, true, k.Digit);
            // Presets count from 1, so the 0 key stands for the tenth.
            CMoeKeyResult r = Do(MoeKeyAct::PresetQty, true, k.Digit == 0 ? 10 : k.Digit);
            r.Shifted = s.ShiftThousands && k.Shift;
            return r;
        }
        // Inside the quantity field the digit is typed normally; from elsewhere it starts a new
        // quantity.
        if (k.Focus == MoeFocus::Qty)
            return Do(MoeKeyAct::None, false);
        return Do(MoeKeyAct::QtyDigitFocus, true, k.Digit);
    case CMoeKeyInput::Char: {
        const unsigned char c = static_cast<unsigned char>(k.Ch);
        const bool inQtyOrPrice = k.Focus == MoeFocus::Qty || k.Focus == MoeFocus::Price;
        // C, M and P become price words only while AlphaSym is off; with it on they start a symbol
        // like other letters.
        if (!s.AlphaSym && k.Focus == MoeFocus::Price) {
            const char u = static_cast<char>(std::toupper(c));
            if (u == 'C')
                return Do(MoeKeyAct::PriceWord, true, 3063);
            if (u == 'M')
                return Do(MoeKeyAct::PriceWord, true, 2879);
            if (u == 'P')
                return Do(MoeKeyAct::PriceWord, true, 2880);
        }
        if (s.AlphaSym && inQtyOrPrice && std::isalpha(c)) {
            CMoeKeyResult r = Do(MoeKeyAct::StartSymbol, true);
            r.Text = std::string(1, static_cast<char>(std::toupper(c)));
            return r;
        }
        return Do(MoeKeyAct::None, false);
    }
    default: return Do(MoeKeyAct::None, false);
    }
}
