// Keypad quantities of the options window: the mode's presets (0 counts as 10), Ctrl typing the
// digits themselves, or without the mode the digit typed into the quantity box from anywhere.
#include "FrontEnd/Zari/optoe/core/OptionsOeKeypad.h"

namespace tvl::optoe {

KeypadAction KeypadQuantityKey(int digit, bool ctrl, bool shift, bool inQtyList, bool inQtyBox,
                               const KeypadSettings& s, const std::function<std::string(int, bool)>& preset)
{
    if (!s.KeypadQty || inQtyList)
        return {};
    if (digit < 0)
        return s.PresetMode && s.CtrlDigits ? KeypadAction{KeypadAction::Clear, {}} : KeypadAction{};
    if (digit > 9)
        return {};
    if (s.PresetMode) {
        if (ctrl && s.CtrlDigits)
            return {KeypadAction::Append, std::to_string(digit)};
        return {KeypadAction::Set, preset ? preset(digit == 0 ? 10 : digit, shift) : std::string()};
    }
    if (inQtyBox)
        return {};
    return {KeypadAction::SetAndFocus, std::to_string(digit)};
}

} // namespace tvl::optoe
