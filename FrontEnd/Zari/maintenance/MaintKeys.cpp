// The maintenance windows' key rules.
#include "FrontEnd/Zari/maintenance/MaintKeys.h"

#include "FrontEnd/Zari/frames/QuickKeyRules.h"

namespace tvl::maintenance {

namespace {
using A = MaintKeyAction;

// Enter that is no auto-repeat: Default lets the key go on.
A EnterFor(const MaintKey& k, const MaintKeyOptions& o, bool orderWindow) {
    // The keypad's Enter obeys its own option alone: with that option off, Ctrl does not make it
    // send.
    if (k.keypad)
        return o.keypadEnter ? A{A::Send} : A{};
    if (k.ctrl)
        return {A::Send};
    if (orderWindow) {
        if (!o.enter)
            return k.onSendButton ? A{A::Send} : A{};
        return !o.symbolEnter || !k.inSymbol ? A{A::Send} : A{};
    }
    if (o.enter && (!o.symbolEnter || !k.inSymbol))
        return {A::Send};
    // Reached when Enter may not send here; in the symbol field it then asks for a quote.
    return k.inSymbol ? A{A::RequestQuote} : A{};
}
} // namespace

MaintKeyAction MaintKeyFor(const MaintKey& k, const MaintKeyOptions& o, bool orderWindow) {
    // A repeated Enter matches none of the later kinds and ends as Default, so holding the key
    // down does not send again.
    if (k.kind == MaintKey::Enter && !k.autoRepeat) {
        const A a = EnterFor(k, o, orderWindow);
        if (a.what != A::Default)
            return a;
    }
    if (k.ctrl) {
        if (k.kind == MaintKey::Tab)
            return {k.shift ? A::PrevWindow : A::NextWindow};
        if (k.kind == MaintKey::Left)
            return {A::PrevWindow};
        if (k.kind == MaintKey::Right)
            return {A::NextWindow};
    }
    if (!o.keypadQty || !k.quantityEnabled || k.keypadBlocked)
        return {};
    // Pressing Ctrl itself clears the quantity, so Ctrl held with 2 and 5 yields ClearQty, then
    // AppendQty "2" and "5".
    if (k.kind == MaintKey::CtrlKey)
        return o.keypadLot && o.keypadAppend ? A{A::ClearQty} : A{};
    if (k.kind != MaintKey::KeypadDigit)
        return {};
    const int n = k.digit;
    if (o.keypadLot) {
        if (o.keypadAppend && k.ctrl)
            return {A::AppendQty, std::to_string(n)};
        // A quantity of zero lots would be useless, so the 0 key counts as ten.
        return {A::SetQty, tvl::frames::PresetQuantityText(n == 0 ? 10 : n, o.keypadUnit, o.keypadShift && k.shift)};
    }
    // Inside the quantity field the digit is left to be typed normally.
    if (k.inQuantity)
        return {};
    return {A::FocusQty, std::to_string(n)};
}

} // namespace tvl::maintenance
