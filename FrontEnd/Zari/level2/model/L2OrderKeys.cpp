// The Level 2 window's order keys in their order, free of Qt.
#include "FrontEnd/Zari/level2/model/L2OrderKeys.h"

#include "FrontEnd/Zari/frames/QuickKeyRules.h"

namespace tvl::level2 {
namespace {
constexpr int kVkReturn = 0x0D, kVkControl = 0x11, kVkNumpad0 = 0x60, kVkNumpad9 = 0x69;
using Out = L2KeyOutcome;
Out Make(Out::What w, std::string text = {}) {
    Out o;
    o.action = w;
    o.text = std::move(text);
    return o;
}
// 1 to 9 for the keypad digits, 10 for its 0, 0 for any other key.
int KeypadDigit(int vk) {
    if (vk < kVkNumpad0 || vk > kVkNumpad9)
        return 0;
    return vk == kVkNumpad0 ? 10 : vk - kVkNumpad0;
}
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Enter with the quick-quantity keys in highlight mode 3. The keys the options make order keys
// (the keypad Enter with TransmitKey, Ctrl+Enter, Enter with EnterXmit) go on to the bar, which
// sends with them; in the symbol box a symbol started from a field goes back to that field. A
// focused side button keeps its own Enter: it sends the side it names, not the highlighted one.
Out EnterRule(const L2KeyInput& in, const L2KeyOptions& o) {
    if (in.autoRepeat || in.buttonHilite != 3)
        return {};
    const bool orderKey = in.ctrl || (in.keypad ? o.transmitKey : o.enterXmit);
    if (orderKey || in.focus == L2KeyFocus::SideButton)
        return {};
    if (in.focus == L2KeyFocus::Symbol && in.lastAlphaField)
        return {};
    return Make(Out::ConfirmSymbol);
}
}  // namespace

L2KeyOutcome L2KeyFor(const L2KeyInput& in, const L2KeyOptions& o) {
    if (in.quickMode) {
        if (in.type == L2KeyInput::Char)
            return {};  // its key press went to the quick keys already
        Out r = Make(Out::HighlightSide);
        switch (in.vk) {
        case 'B': r.sideId = 1219; return r;
        case 'S': r.sideId = 1220; return r;
        case 'T': r.sideId = 1331; return r;
        default: return Make(Out::QuickKey);
        }
    }
    if (in.type == L2KeyInput::Char) {
        if (!in.ctrl && !in.alt && IsLetter(in.letter) &&
            (in.focus == L2KeyFocus::Qty || in.focus == L2KeyFocus::Price))
            return Make(Out::LetterToSymbol, std::string(1, in.letter));
        return {};
    }
    // In the quantity field its own keys type: the quick-quantity keys act from everywhere else.
    if (in.type != L2KeyInput::KeyDown || !o.numPadQty || in.focus == L2KeyFocus::Qty)
        return {};
    if (o.quickOeQty && in.shift) {
        // Shift turns the keypad's digits into its navigation keys: they stand for the digits.
        const std::string qty = tvl::frames::ShiftedKeypadQuantity(in.vk, in.keypad, o.shiftThousands, o.qtyUnits);
        if (!qty.empty())
            return Make(Out::SetQty, qty);
    }
    if (in.vk == kVkReturn)
        return EnterRule(in, o);
    if (in.vk == kVkControl && o.exactQty && !in.autoRepeat)
        return Make(Out::ClearQty);
    if (const int digit = KeypadDigit(in.vk)) {
        if (in.ctrl && o.exactQty)
            return Make(Out::AppendQty, std::to_string(digit % 10));
        if (o.quickOeQty)
            return Make(Out::SetQty,
                        tvl::frames::PresetQuantityText(digit, o.qtyUnits, in.shift && o.shiftThousands));
        return Make(Out::QtyDigitFocus, std::to_string(digit % 10));
    }
    return {};
}

}  // namespace tvl::level2
