// One table of keys: Win32 code, Qt key, keypad flag and display name (or its language text id);
// every conversion and name lookup walks it.
#include "platform/ui/VirtualKeys.h"

#include "platform/ui/ResourceText.h"

#include <QKeyEvent>

namespace {

// One row pairs one Windows code with one Qt key. Neither side is unique: 0x0D has a row for
// Key_Return and one for Key_Enter, and Key_Delete stands for 0x2E off the keypad and 0x6E on it.
// Row order therefore decides what a lookup by code finds.
struct KeyDef {
    int vk;
    int qt;
    // Part of the lookup key together with qt: Key_Minus is 0x6D when this is set and 0xBD when it
    // is not.
    bool keypad;
    // Null with nameId 0 makes a key that converts both ways but has an empty name, such as 0x10.
    const char* name; // display name, or null
    // When not 0 it wins over name, and the text follows the loaded language library.
    int nameId;       // language text of the name, 0 when the name is fixed
};

// Letters and digits are not listed: their codes equal their ASCII codes and Qt's.
constexpr KeyDef kKeys[] = {
    {0x03, Qt::Key_Cancel, false, nullptr, 2721},
    {0x08, Qt::Key_Backspace, false, "Back", 0},
    {0x09, Qt::Key_Tab, false, "Tab", 0},
    {0x09, Qt::Key_Backtab, false, "Tab", 0},
    {0x0C, Qt::Key_Clear, false, nullptr, 3553},
    {0x0D, Qt::Key_Return, false, "Return", 0},
    {0x0D, Qt::Key_Enter, false, "Return", 0},
    {0x10, Qt::Key_Shift, false, nullptr, 0},
    {0x11, Qt::Key_Control, false, nullptr, 0},
    {0x12, Qt::Key_Alt, false, "Menu", 0},
    {0x13, Qt::Key_Pause, false, "Pause", 0},
    {0x14, Qt::Key_CapsLock, false, "Cap", 0},
    {0x1B, Qt::Key_Escape, false, "Esc", 0},
    {0x20, Qt::Key_Space, false, "Space", 0},
    {0x21, Qt::Key_PageUp, false, "Prior", 0},
    {0x22, Qt::Key_PageDown, false, "Next", 0},
    {0x23, Qt::Key_End, false, nullptr, 3813},
    {0x24, Qt::Key_Home, false, "Home", 0},
    {0x25, Qt::Key_Left, false, "Left", 0},
    {0x26, Qt::Key_Up, false, "Up", 0},
    {0x27, Qt::Key_Right, false, "Right", 0},
    {0x28, Qt::Key_Down, false, "Down", 0},
    {0x29, Qt::Key_Select, false, "Select", 0},
    {0x2A, Qt::Key_Print, false, "Print Screen", 0},
    {0x2B, Qt::Key_Execute, false, "Exec", 0},
    {0x2C, Qt::Key_SysReq, false, nullptr, 0},
    {0x2D, Qt::Key_Insert, false, "Insert", 0},
    {0x2E, Qt::Key_Delete, false, nullptr, 0},
    {0x2F, Qt::Key_Help, false, nullptr, 0},
    {0x5B, Qt::Key_Meta, false, nullptr, 0},
    {0x5D, Qt::Key_Menu, false, nullptr, 0},
    {0x5F, Qt::Key_Sleep, false, nullptr, 0},
    {0x60, Qt::Key_0, true, "Num 0", 0},
    {0x61, Qt::Key_1, true, "Num 1", 0},
    {0x62, Qt::Key_2, true, "Num 2", 0},
    {0x63, Qt::Key_3, true, "Num 3", 0},
    {0x64, Qt::Key_4, true, "Num 4", 0},
    {0x65, Qt::Key_5, true, "Num 5", 0},
    {0x66, Qt::Key_6, true, "Num 6", 0},
    {0x67, Qt::Key_7, true, "Num 7", 0},
    {0x68, Qt::Key_8, true, "Num 8", 0},
    {0x69, Qt::Key_9, true, "Num 9", 0},
    {0x6A, Qt::Key_Asterisk, true, "Num *", 0},
    {0x6B, Qt::Key_Plus, true, "Num +", 0},
    {0x6C, Qt::Key_Comma, true, nullptr, 0},
    {0x6D, Qt::Key_Minus, true, "Num -", 0},
    {0x6E, Qt::Key_Period, true, "Num Del", 0},
    {0x6E, Qt::Key_Delete, true, "Num Del", 0},
    {0x6F, Qt::Key_Slash, true, "Num /", 0},
    {0x70, Qt::Key_F1, false, "F1", 0},
    {0x71, Qt::Key_F2, false, "F2", 0},
    {0x72, Qt::Key_F3, false, "F3", 0},
    {0x73, Qt::Key_F4, false, "F4", 0},
    {0x74, Qt::Key_F5, false, "F5", 0},
    {0x75, Qt::Key_F6, false, "F6", 0},
    {0x76, Qt::Key_F7, false, "F7", 0},
    {0x77, Qt::Key_F8, false, "F8", 0},
    {0x78, Qt::Key_F9, false, "F9", 0},
    {0x79, Qt::Key_F10, false, "F10", 0},
    {0x7A, Qt::Key_F11, false, "F11", 0},
    {0x7B, Qt::Key_F12, false, "F12", 0},
    {0x7C, Qt::Key_F13, false, "F13", 0},
    {0x7D, Qt::Key_F14, false, "F14", 0},
    {0x7E, Qt::Key_F15, false, "F15", 0},
    {0x7F, Qt::Key_F16, false, "F16", 0},
    {0x80, Qt::Key_F17, false, "F17", 0},
    {0x81, Qt::Key_F18, false, "F18", 0},
    {0x82, Qt::Key_F19, false, "F19", 0},
    {0x83, Qt::Key_F20, false, "F20", 0},
    {0x84, Qt::Key_F21, false, "F21", 0},
    {0x85, Qt::Key_F22, false, "F22", 0},
    {0x86, Qt::Key_F23, false, "F23", 0},
    {0x87, Qt::Key_F24, false, "F24", 0},
    {0x90, Qt::Key_NumLock, false, "Num Lock", 0},
    {0x91, Qt::Key_ScrollLock, false, "Scroll Lock", 0},
    {0xA6, Qt::Key_Back, false, nullptr, 0},
    {0xA7, Qt::Key_Forward, false, nullptr, 0},
    {0xA8, Qt::Key_Refresh, false, nullptr, 0},
    {0xA9, Qt::Key_Stop, false, nullptr, 0},
    {0xAA, Qt::Key_Search, false, nullptr, 0},
    {0xAB, Qt::Key_Favorites, false, nullptr, 0},
    {0xAC, Qt::Key_HomePage, false, nullptr, 0},
    {0xAD, Qt::Key_VolumeMute, false, nullptr, 0},
    {0xAE, Qt::Key_VolumeDown, false, nullptr, 0},
    {0xAF, Qt::Key_VolumeUp, false, nullptr, 0},
    {0xB0, Qt::Key_MediaNext, false, nullptr, 0},
    {0xB1, Qt::Key_MediaPrevious, false, nullptr, 0},
    {0xB2, Qt::Key_MediaStop, false, nullptr, 0},
    {0xB3, Qt::Key_MediaPlay, false, nullptr, 0},
    {0xB4, Qt::Key_LaunchMail, false, nullptr, 0},
    {0xBA, Qt::Key_Semicolon, false, ";", 0},
    {0xBA, Qt::Key_Colon, false, ";", 0},
    {0xBB, Qt::Key_Equal, false, "=", 0},
    {0xBB, Qt::Key_Plus, false, "=", 0},
    {0xBC, Qt::Key_Comma, false, ",", 0},
    {0xBC, Qt::Key_Less, false, ",", 0},
    {0xBD, Qt::Key_Minus, false, "-", 0},
    {0xBD, Qt::Key_Underscore, false, "-", 0},
    {0xBE, Qt::Key_Period, false, ".", 0},
    {0xBE, Qt::Key_Greater, false, ".", 0},
    {0xBF, Qt::Key_Slash, false, "/", 0},
    {0xBF, Qt::Key_Question, false, "/", 0},
    {0xC0, Qt::Key_QuoteLeft, false, "`", 0},
    {0xC0, Qt::Key_AsciiTilde, false, "`", 0},
    {0xDB, Qt::Key_BracketLeft, false, "[", 0},
    {0xDB, Qt::Key_BraceLeft, false, "[", 0},
    {0xDC, Qt::Key_Backslash, false, "\\", 0},
    {0xDC, Qt::Key_Bar, false, "\\", 0},
    {0xDD, Qt::Key_BracketRight, false, "]", 0},
    {0xDD, Qt::Key_BraceRight, false, "]", 0},
    {0xDE, Qt::Key_Apostrophe, false, "'", 0},
    {0xDE, Qt::Key_QuoteDbl, false, "'", 0},
};

// Shifted digits on a US layout: Qt reports the character, Windows the digit's key.
constexpr struct {
    // Consulted only after the non-keypad rows of kKeys. Key_Asterisk has just a keypad row there,
    // so without the keypad flag it falls through to this table and becomes '8'.
    int qt;
    int vk;
} kShiftedDigits[] = {
    {Qt::Key_Exclam, '1'},     {Qt::Key_At, '2'},         {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},     {Qt::Key_Percent, '5'},    {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},  {Qt::Key_Asterisk, '8'},   {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
};

// Returns the first row with the code, so where a code has several rows the plain key must stand
// before the shifted one: 0x09 gives Key_Tab rather than Key_Backtab, and 0xBB gives Key_Equal
// rather than Key_Plus. Letters and digits have no row and yield null; callers deal with them
// first.
const KeyDef* FindByVk(int vk)
{
    for (const KeyDef& k : kKeys)
        if (k.vk == vk)
            return &k;
    return nullptr;
}

} // namespace

// Tries the keypad rows, then letters and digits, then the ordinary rows, then the shifted digits.
// Of the modifiers only the keypad flag matters. Several Qt keys can share one code, so converting
// back may give a different key: Key_Colon becomes 0xBA, which returns as Key_Semicolon.
int QtKeyToVirtualKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (keypad) {
        // Must come before the digit test below, because Qt reports the same key for both digit
        // blocks: Key_5 with the keypad flag is 0x65 here, and without it 0x35 there. Keypad keys
        // without a keypad row, such as Key_Home with Num Lock off, go on to the ordinary rows and
        // give 0x24.
        for (const KeyDef& k : kKeys)
            if (k.keypad && k.qt == qtKey)
                return k.vk;
    }
    // Qt numbers these keys by their upper-case ASCII codes, which are also the Windows codes, so
    // Key_A (0x41) passes through unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    // Keypad rows are skipped so that a main-block Key_Slash gives 0xBF and not 0x6F.
    for (const KeyDef& k : kKeys)
        if (!k.keypad && k.qt == qtKey)
            return k.vk;
    for (const auto& s : kShiftedDigits)
        if (s.qt == qtKey)
            return s.vk;
    if (keypad) { // a keypad key without a keypad code (Enter) is the ordinary key
        for (const KeyDef& k : kKeys)
            if (k.qt == qtKey)
                return k.vk;
    }
    return 0;
}

int VirtualKeyOfEvent(const QKeyEvent* e)
{
    if (!e)
        return 0;
    // Shift needs no handling of its own, since Qt has already put it into the key: Shift+1 on a
    // US layout arrives as Key_Exclam and gives '1'.
    return QtKeyToVirtualKey(e->key(), e->modifiers());
}

int VirtualKeyToQtKey(int vk, bool* keypad)
{
    // Set before any return, so the caller's flag is defined for letters, digits and unknown codes
    // too.
    if (keypad)
        *keypad = false;
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return vk;
    // The flag is needed to tell keys apart: 0x65 and '5' both return Key_5, and only the first
    // sets keypad.
    if (const KeyDef* k = FindByVk(vk)) {
        if (keypad)
            *keypad = k->keypad;
        return k->qt;
    }
    return 0;
}

// Builds the bits stored with a hotkey; HOTKEYF_EXT is never set here, so a caller that needs it
// must add it.
unsigned QtModifiersToHotKeyF(Qt::KeyboardModifiers modifiers)
{
    unsigned f = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        f |= HOTKEYF_SHIFT;
    if (modifiers.testFlag(Qt::ControlModifier))
        f |= HOTKEYF_CONTROL;
    if (modifiers.testFlag(Qt::AltModifier))
        f |= HOTKEYF_ALT;
    return f;
}

// Ignores HOTKEYF_EXT, so a round trip loses it: 0x0B becomes Shift and Control, which convert
// back to 0x03.
Qt::KeyboardModifiers HotKeyFToQtModifiers(unsigned hotkeyf)
{
    Qt::KeyboardModifiers m;
    if (hotkeyf & HOTKEYF_SHIFT)
        m |= Qt::ShiftModifier;
    if (hotkeyf & HOTKEYF_CONTROL)
        m |= Qt::ControlModifier;
    if (hotkeyf & HOTKEYF_ALT)
        m |= Qt::AltModifier;
    return m;
}

std::string VirtualKeyName(int vk)
{
    // These have no row in kKeys and are their own names: 0x41 gives "A".
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return std::string(1, static_cast<char>(vk));
    const KeyDef* k = FindByVk(vk);
    if (!k)
        return {};
    // The text is empty while no language library is loaded, so such a key then looks the same as
    // one without a name.
    if (k->nameId)
        return LoadResString(static_cast<unsigned>(k->nameId));
    return k->name ? k->name : std::string();
}

// Joins the parts with nothing between them, so any separator has to be in the modifier texts
// themselves. For vk 0x74 with bits 0x03 the result is text 3226, text 3227, then "F5": Control
// comes before Shift although its bit is the higher one.
std::string HotKeyName(int vk, unsigned hotkeyf)
{
    std::string out;
    if (hotkeyf & HOTKEYF_CONTROL)
        out += LoadResString(3226);
    if (hotkeyf & HOTKEYF_SHIFT)
        out += LoadResString(3227);
    if (hotkeyf & HOTKEYF_ALT)
        out += LoadResString(3228);
    if (hotkeyf & HOTKEYF_EXT)
        out += LoadResString(3229);
    if (vk != 0)
        out += VirtualKeyName(vk);
    return out;
}
