// The key table: Qt key, virtual-key code, keypad flag; letters, digits and function keys follow
// their ranges, everything else is one row.
#include "FrontEnd/Zari/shell/KeyNamesQt.h"

namespace {

// One pairing of a Qt key with a virtual-key code. A Qt key may appear twice, once per keypad
// value: Key_Minus is 109 on the keypad and 189 on the main keyboard.
struct KeyRow {
    int qt;
    int vk;
    bool keypad;
};

// Row order matters: VirtualKeyToQtKey takes the first row of a code, so the unshifted key stands
// before its shifted partner. Code 186 gives Key_Semicolon because that row precedes Key_Colon.
constexpr KeyRow kKeys[] = {
    {Qt::Key_Cancel, 3, false},     {Qt::Key_Backspace, 8, false},  {Qt::Key_Tab, 9, false},
    {Qt::Key_Backtab, 9, false},    {Qt::Key_Clear, 12, false},     {Qt::Key_Return, 13, false},
    {Qt::Key_Enter, 13, true},      {Qt::Key_Shift, 16, false},     {Qt::Key_Control, 17, false},
    {Qt::Key_Alt, 18, false},       {Qt::Key_Menu, 18, false},      {Qt::Key_Pause, 19, false},
    {Qt::Key_CapsLock, 20, false},  {Qt::Key_Escape, 27, false},    {Qt::Key_Space, 32, false},
    {Qt::Key_PageUp, 33, false},    {Qt::Key_PageDown, 34, false},  {Qt::Key_End, 35, false},
    {Qt::Key_Home, 36, false},      {Qt::Key_Left, 37, false},      {Qt::Key_Up, 38, false},
    {Qt::Key_Right, 39, false},     {Qt::Key_Down, 40, false},      {Qt::Key_Select, 41, false},
    {Qt::Key_Print, 42, false},     {Qt::Key_Execute, 43, false},   {Qt::Key_Insert, 45, false},
    {Qt::Key_Delete, 46, false},    {Qt::Key_Help, 47, false},      {Qt::Key_Asterisk, 106, true},
    {Qt::Key_Plus, 107, true},      {Qt::Key_Minus, 109, true},     {Qt::Key_Period, 110, true},
    {Qt::Key_Delete, 110, true},    {Qt::Key_Slash, 111, true},     {Qt::Key_NumLock, 144, false},
    {Qt::Key_ScrollLock, 145, false}, {Qt::Key_Semicolon, 186, false}, {Qt::Key_Colon, 186, false},
    {Qt::Key_Equal, 187, false},    {Qt::Key_Plus, 187, false},     {Qt::Key_Comma, 188, false},
    {Qt::Key_Less, 188, false},     {Qt::Key_Minus, 189, false},    {Qt::Key_Underscore, 189, false},
    {Qt::Key_Period, 190, false},   {Qt::Key_Greater, 190, false},  {Qt::Key_Slash, 191, false},
    {Qt::Key_Question, 191, false}, {Qt::Key_QuoteLeft, 192, false}, {Qt::Key_AsciiTilde, 192, false},
    {Qt::Key_BracketLeft, 219, false}, {Qt::Key_BraceLeft, 219, false}, {Qt::Key_Backslash, 220, false},
    {Qt::Key_Bar, 220, false},      {Qt::Key_BracketRight, 221, false}, {Qt::Key_BraceRight, 221, false},
    {Qt::Key_Apostrophe, 222, false}, {Qt::Key_QuoteDbl, 222, false}};

constexpr int kFunctionKeys = 24;

} // namespace

int QtKeyToVirtualKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // Qt's digit and letter keys have the values of their ASCII characters, which are also the
    // virtual-key codes, so only keypad digits need shifting: keypad 7 becomes 96 + 7 = 103.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? 96 + (qtKey - Qt::Key_0) : qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey;
    // F1 to F24 map to 112 to 135, so F5 is 116. F25 and above fall through to the table and end
    // as 0.
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys)
        return 112 + (qtKey - Qt::Key_F1);
    // A keypad row first when the key came from the keypad, then the main keyboard's row.
    for (const KeyRow& k : kKeys)
        if (k.qt == qtKey && k.keypad == keypad)
            return k.vk;
    // Second pass without the keypad test: Key_Left reported with the keypad modifier has no
    // keypad row and still gives 37.
    for (const KeyRow& k : kKeys)
        if (k.qt == qtKey)
            return k.vk;
    return 0;
}

int VirtualKeyToQtKey(int vk, bool* keypad)
{
    // The caller's flag is cleared first, so it holds a defined value on each path, including the
    // one that returns Key_unknown.
    if (keypad != nullptr)
        *keypad = false;
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return vk;
    if (vk >= 96 && vk <= 105) {
        if (keypad != nullptr)
            *keypad = true;
        return Qt::Key_0 + (vk - 96);
    }
    if (vk >= 112 && vk < 112 + kFunctionKeys)
        return Qt::Key_F1 + (vk - 112);
    // The first row of a code is its own key.
    for (const KeyRow& k : kKeys)
        if (k.vk == vk) {
            // The flag comes from the matched row: 110 reports Key_Period with keypad true, while
            // 13 reports Key_Return with keypad false.
            if (keypad != nullptr)
                *keypad = k.keypad;
            return k.qt;
        }
    return Qt::Key_unknown;
}

// The three bits add up, so Ctrl+Shift is 3. Other modifiers, the keypad one included, are
// dropped.
int QtModifiersToHotkeyFlags(Qt::KeyboardModifiers m)
{
    return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

Qt::KeyboardModifiers HotkeyFlagsToQtModifiers(int flags)
{
    // Starts with no modifier set; bits of flags above 4 are ignored.
    Qt::KeyboardModifiers m;
    if (flags & 1)
        m |= Qt::ShiftModifier;
    if (flags & 2)
        m |= Qt::ControlModifier;
    if (flags & 4)
        m |= Qt::AltModifier;
    return m;
}
