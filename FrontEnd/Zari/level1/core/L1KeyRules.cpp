// The order of the key rules of the Level 1 window, free of Qt.
#include "FrontEnd/Zari/level1/core/L1KeyRules.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/frames/QuickKeyRules.h"

namespace {
// Decides what a key does before the order form sees it, by running fixed rules and returning the
// first match as an outcome for the caller to carry out. Escape while linking comes first, then
// the hotkey table, Ctrl window switching, quick mode, the quantity and Enter keys, and last
// type-ahead. Because of that order a hotkey on Ctrl+Left replaces window switching, and quick
// mode keeps the later rules from seeing a key. No state is kept; modes and focus arrive with each
// input.
constexpr int kVkTab = 0x09, kVkReturn = 0x0D, kVkControl = 0x11, kVkEscape = 0x1B, kVkLeft = 0x25,
              kVkRight = 0x27, kVkNumpad0 = 0x60, kVkNumpad9 = 0x69;

using Out = CL1KeyOutcome;
Out Make(Out::What w, std::string text = {})
{
    Out o;
    o.Action = w;
    o.Text = std::move(text);
    return o;
}

// The keypad test comes first, so with TransmitKey off keypad Enter does nothing here even with
// Ctrl held. Ctrl with the main Enter transmits whatever EnterXmit says, from the symbol field
// too.
Out EnterRule(const CL1KeyInput& in, const CL1KeyOptions& o)
{
    if (in.Keypad)
        return o.TransmitKey ? Make(Out::Transmit) : Out{};
    if (in.Ctrl)
        return Make(Out::Transmit);
    if (!o.EnterXmit)
        return {};
    if (o.EnterXmitSymbol && in.Focus == L1Focus::Symbol)
        return Make(Out::SymbolDone);
    return Make(Out::Transmit);
}
} // namespace

int L1KeypadDigit(int vk)
{
    // 0 means no keypad digit, so the 0 key answers 10 and L1KeyFor takes digit % 10 to get its
    // character back.
    if (vk < kVkNumpad0 || vk > kVkNumpad9)
        return 0;
    return vk == kVkNumpad0 ? 10 : vk - kVkNumpad0;
}

CL1KeyOutcome L1KeyFor(const CL1KeyInput& in, const CL1KeyOptions& o, const CHotKeyTable* table)
{
    const bool down = in.Type == CL1KeyInput::KeyDown;
    if (in.Linking && down && in.Vk == kVkEscape)
        return Make(Out::CancelLinking);
    // Auto-repeat is left out so that a held key runs its command once. A Translate result of 0
    // lets the later rules try the key.
    if (in.Type != CL1KeyInput::Char && !in.AutoRepeat && table && table->HasAccelerators() &&
        (in.Type == CL1KeyInput::KeyDown || in.Type == CL1KeyInput::SysKeyDown)) {
        std::uint8_t held = (in.Shift ? FSHIFT : 0) | (in.Ctrl ? FCONTROL : 0) | (in.Alt ? FALT : 0);
        if (const unsigned cmd = table->Translate(in.Vk, held)) {
            Out r = Make(Out::Command);
            r.CommandId = cmd;
            return r;
        }
    }
    if (down && in.Ctrl) {
        if (in.Vk == kVkTab)
            return Make(in.Shift ? Out::PrevWindow : Out::NextWindow);
        if (in.Vk == kVkLeft)
            return Make(Out::PrevWindow);
        if (in.Vk == kVkRight)
            return Make(Out::NextWindow);
    }
    if (in.QuickMode && (down || in.Type == CL1KeyInput::SysKeyDown)) {
        Out r = Make(Out::QuickSide);
        switch (in.Vk) {
        case 'B': r.SideId = 2709; return r;
        case 'S': r.SideId = 2710; return r;
        case 'T': r.SideId = 2711; return r;
        default: return Make(Out::QuickKey);
        }
    }
    if (in.QuickMode && in.Type == CL1KeyInput::Char)
        return {}; // the key's down already went to the quick-entry handler
    if (down) {
        if (o.NumPadQty && o.QuickOeQty && in.Shift) {
            // Qt cannot read NumLock: a Shift+keypad navigation key stands for the shifted digit.
            const std::string qty = tvl::frames::ShiftedKeypadQuantity(in.Vk, in.Keypad, o.ShiftThousands, o.QtyUnits);
            if (!qty.empty())
                return Make(Out::SetQty, qty);
        }
        // A held Enter must not transmit again and again, so its repeats are left to the form.
        if (in.Vk == kVkReturn && !in.AutoRepeat)
            return EnterRule(in, o);
        // Ctrl empties the field and digits pressed while it is held are appended: Ctrl with 2, 5,
        // 0 gives 250.
        if (in.Vk == kVkControl && o.NumPadQty && o.QuickOeQty && o.ExactQty)
            return Make(Out::ClearQty);
        if (const int digit = L1KeypadDigit(in.Vk); digit && o.NumPadQty) {
            if (o.QuickOeQty) {
                if (o.ExactQty && in.Ctrl)
                    return Make(Out::AppendQty, std::to_string(digit % 10));
                return Make(Out::SetQty,
                            tvl::frames::PresetQuantityText(digit, o.QtyUnits, in.Shift && o.ShiftThousands));
            }
            // With the focus already in the quantity field, the form is left to take the digit
            // itself.
            if (in.Focus != L1Focus::Qty)
                return Make(Out::QtyDigitFocus, std::to_string(digit % 10));
        }
        return {};
    }
    if (in.Type == CL1KeyInput::Char && o.AlphaSym && (in.Focus == L1Focus::Qty || in.Focus == L1Focus::Price)) {
        const char c = in.Letter;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            return Make(Out::AlphaSymbol, std::string(1, c));
    }
    return {};
}
