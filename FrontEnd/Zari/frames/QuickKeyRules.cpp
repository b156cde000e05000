// The order-entry quick keys.
#include "FrontEnd/Zari/frames/QuickKeyRules.h"

#include <cstdlib>

namespace tvl::frames {

// Turns key presses into order-entry outcomes without carrying them out: QuickKeyFor returns what
// to do and the text to use. Keypad quantities are tried first, then the fixed keys, the digits
// and last the destination shortcuts, so an earlier rule hides a later one. Load must have filled
// the destinations before a shortcut can be found; the cycle keeps them in the order of the map
// text.
std::string PresetQuantityText(int n, int qtyUnits, bool shiftUnit)
{
    int unit = 0;
    switch (qtyUnits) {
    // The Shift unit is larger only in this case: 3 gives 300, or 3000 with Shift, while case 1
    // gives 3000, or 300 with Shift. An unknown setting leaves the unit at 0 and the text "0".
    case 0: unit = shiftUnit ? 1000 : 100; break;
    case 1: unit = shiftUnit ? 100 : 1000; break;
    case 2: unit = shiftUnit ? 1000 : 10000; break;
    default: break;
    }
    return std::to_string(n * unit);
}

namespace {
std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}
} // namespace

void CQuickDestinations::Load(const std::string& destMap)
{
    m_Shortcuts.clear();
    m_Cycle.clear();
    std::size_t start = 0;
    // The end position itself is still allowed, so an empty map or a trailing comma yields one
    // empty item, which the form test below drops; after that start lies past the end and the loop
    // stops.
    while (start <= destMap.size()) {
        std::size_t comma = destMap.find(',', start);
        if (comma == std::string::npos)
            comma = destMap.size();
        const std::string item = Trim(destMap.substr(start, comma - start));
        // An item is one key character, an underscore and at least one character of destination:
        // "A_DEST" gives key A and DEST. Other items are skipped without stopping the load.
        if (item.size() >= 3 && item[1] == '_') {
            const std::string dest = item.substr(2);
            m_Shortcuts.emplace(item.substr(0, 1), dest);
            m_Cycle.push_back(dest);
        }
        start = comma + 1;
    }
}

std::string CQuickDestinations::Lookup(const std::string& key) const
{
    auto it = m_Shortcuts.find(key);
    return it == m_Shortcuts.end() ? std::string() : it->second;
}

std::string CQuickDestinations::Next(const std::string& current) const
{
    if (m_Cycle.empty())
        return {};
    // The first match decides, so a destination listed twice always continues from its first
    // place. An unknown current one starts the cycle at the front.
    for (std::size_t i = 0; i < m_Cycle.size(); ++i)
        if (m_Cycle[i] == current)
            return m_Cycle[(i + 1) % m_Cycle.size()];
    return m_Cycle.front();
}

std::string CQuickDestinations::Prev(const std::string& current) const
{
    if (m_Cycle.empty())
        return {};
    for (std::size_t i = 0; i < m_Cycle.size(); ++i)
        if (m_Cycle[i] == current)
            return m_Cycle[(i + m_Cycle.size() - 1) % m_Cycle.size()];
    return m_Cycle.back();
}

bool KeypadQuantity(const QuickKeyInput& in, const QuickKeySettings& s, QuickKeyOutcome& out)
{
    // With Num Lock on, Shift makes the keypad digits arrive as navigation keys, so the digit is
    // recovered from the key code. Insert sits on the 0 key and counts as ten.
    if (!s.ShiftThousands || !in.NumLock || !in.Keypad)
        return false;
    int digit = 0;
    switch (in.Key) {
    case vk::Insert: digit = 10; break;
    case vk::End: digit = 1; break;
    case vk::Down: digit = 2; break;
    case vk::PageDown: digit = 3; break;
    case vk::Left: digit = 4; break;
    case vk::Clear: digit = 5; break;
    case vk::Right: digit = 6; break;
    case vk::Home: digit = 7; break;
    case vk::Up: digit = 8; break;
    case vk::PageUp: digit = 9; break;
    default: return false;
    }
    // The Shift unit is used without looking at in.Shift: End with units 0 gives 1000.
    out = {QuickKeyOutcome::SetQty, PresetQuantityText(digit, s.QtyUnits, true)};
    return true;
}

// Runs KeypadQuantity on an input built from these few values, so the digit table stays in one
// place; an empty text means the key was not taken.
std::string ShiftedKeypadQuantity(int key, bool keypad, bool shiftThousands, int qtyUnits)
{
    QuickKeyInput in;
    in.Key = key;
    in.Keypad = keypad;
    in.Shift = true;
    QuickKeySettings s;
    s.ShiftThousands = shiftThousands;
    s.QtyUnits = qtyUnits;
    QuickKeyOutcome out;
    return KeypadQuantity(in, s, out) ? out.Text : std::string();
}

QuickKeyOutcome QuickKeyFor(const QuickKeyInput& in, const QuickKeySettings& s, const CQuickDestinations& dest,
                            const HalveQuantityFn& halve)
{
    QuickKeyOutcome out;
    // Has to come before the switch, which would take the same arrow codes as price steps.
    if (KeypadQuantity(in, s, out))
        return out;
    // The position shortcuts give way to the exact-quantity and the Shift-unit modifiers.
    const bool positionKeys = !(in.Ctrl && s.ExactQty) && !(in.Shift && s.ShiftThousands);
    switch (in.Key) {
    case vk::Return:
        // Ctrl transmits whatever the settings say; without it, the keypad's Enter and the main
        // one each follow their own setting. Auto-repeat is ignored, so a held key transmits once.
        if (!in.AutoRepeat && (in.Ctrl || (in.Keypad ? s.TransmitKey : s.EnterXmit)))
            out.What = QuickKeyOutcome::Transmit;
        return out;
    case vk::Control:
        if (s.ExactQty)
            out.What = QuickKeyOutcome::ClearQty;
        return out;
    case vk::Left: case vk::Right: case vk::Up: case vk::Down:
        if (in.OrderEntryCheck) {
            out.What = QuickKeyOutcome::StepPrice;
            out.Direction = (in.Key == vk::Left || in.Key == vk::Down) ? -1 : 1;
            out.UpDown = in.Key == vk::Up || in.Key == vk::Down;
            out.Shift = in.Shift;
        }
        return out;
    // C, H, K and M return even when they do nothing, so a destination shortcut on these letters
    // is never reached from here. O goes on to the lookup when its condition fails.
    case 'C':
        if (positionKeys)
            out = {QuickKeyOutcome::SetQty, std::to_string(std::abs(in.Position))};
        // A short position of -300 gives 300.
        return out;
    case 'H':
        if (positionKeys && halve)
            out = {QuickKeyOutcome::SetQty, std::to_string(halve(std::abs(in.Position), s.RoundUp))};
        return out;
    case 'K':
        if (positionKeys)
            out = {QuickKeyOutcome::AppendQty, "0"};
        return out;
    case 'M':
        out.What = QuickKeyOutcome::SetPriceKeyword;
        return out;
    case 'O':
        if (s.AltDisplayQty && in.Alt && in.HasDisplayQty && in.DisplayQtyIsCombo) {
            out.What = QuickKeyOutcome::SelectFirstDisplayQty;
            return out;
        }
        break;
    default:
        break;
    }
    if (in.Key >= '0' && in.Key <= '9') {
        const int n = in.Key == '0' ? 10 : in.Key - '0';
        // Order matters: exact quantity wins over display quantity when Ctrl and Alt are both
        // down. It appends the typed character, so 0 adds "0" here but stands for ten in the other
        // two branches.
        if (s.ExactQty && in.Ctrl)
            out = {QuickKeyOutcome::AppendQty, std::string(1, static_cast<char>(in.Key))};
        else if (s.AltDisplayQty && in.Alt && in.HasDisplayQty)
            out = {QuickKeyOutcome::SetDisplayQty, PresetQuantityText(n, s.QtyUnits, false)};
        else
            out = {QuickKeyOutcome::SetQty, PresetQuantityText(n, s.QtyUnits, s.ShiftThousands && in.Shift)};
        return out;
    }
    // Larger codes would be cut to one byte by the cast and could match the wrong shortcut. Digits
    // have already returned, so they never select a destination.
    if (in.Key > 0 && in.Key < 256) {
        std::string d = dest.Lookup(std::string(1, static_cast<char>(in.Key)));
        if (!d.empty())
            out = {QuickKeyOutcome::SelectDestination, d};
    }
    return out;
}

} // namespace tvl::frames
