// The Qt key <-> virtual-key table: letters, digits, keypad and punctuation both ways, the hotkey
// modifier bits, and the key names with the modifier texts.
#include "platform/ui/ResourceText.h"
#include "platform/ui/VirtualKeys.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

// A row is checked in both directions, so its key and code must map back to each other; keys that
// share a code are tested one way after the loop.
TEST(VirtualKeys, QtKeysAndCodesBothWays)
{
    struct Case {
        int qt;
        // Separates rows with the same Qt key: Key_Minus is 0xBD without the keypad and 0x6D with
        // it.
        bool keypad;
        int vk;
    } cases[] = {
        {Qt::Key_A, false, 'A'},         {Qt::Key_Z, false, 'Z'},        {Qt::Key_0, false, '0'},
        {Qt::Key_5, true, 0x65},         {Qt::Key_F1, false, 0x70},      {Qt::Key_F24, false, 0x87},
        {Qt::Key_Escape, false, 0x1B},   {Qt::Key_Space, false, 0x20},   {Qt::Key_Tab, false, 0x09},
        {Qt::Key_Return, false, 0x0D},   {Qt::Key_PageUp, false, 0x21},  {Qt::Key_Left, false, 0x25},
        {Qt::Key_Insert, false, 0x2D},   {Qt::Key_Asterisk, true, 0x6A}, {Qt::Key_Plus, true, 0x6B},
        {Qt::Key_Minus, true, 0x6D},     {Qt::Key_Slash, true, 0x6F},    {Qt::Key_Semicolon, false, 0xBA},
        {Qt::Key_Equal, false, 0xBB},    {Qt::Key_Comma, false, 0xBC},   {Qt::Key_Minus, false, 0xBD},
        {Qt::Key_Period, false, 0xBE},   {Qt::Key_Slash, false, 0xBF},   {Qt::Key_QuoteLeft, false, 0xC0},
        {Qt::Key_BracketLeft, false, 0xDB}, {Qt::Key_Backslash, false, 0xDC},
        {Qt::Key_BracketRight, false, 0xDD}, {Qt::Key_Apostrophe, false, 0xDE},
        {Qt::Key_NumLock, false, 0x90},  {Qt::Key_ScrollLock, false, 0x91},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vk);
        EXPECT_EQ(QtKeyToVirtualKey(c.qt, c.keypad ? Qt::KeypadModifier : Qt::NoModifier), c.vk);
        // Starts as the opposite of the expected value, so the check fails if the call leaves the
        // flag unwritten.
        bool keypad = !c.keypad;
        EXPECT_EQ(VirtualKeyToQtKey(c.vk, &keypad), c.qt);
        EXPECT_EQ(keypad, c.keypad);
    }
    // Shifted characters are the key that makes them.
    EXPECT_EQ(QtKeyToVirtualKey(Qt::Key_Exclam), '1');
    EXPECT_EQ(QtKeyToVirtualKey(Qt::Key_Question), 0xBF);
    // Keypad Enter shares 0x0D with Return, and the way back gives Key_Return, as its row above
    // requires.
    EXPECT_EQ(QtKeyToVirtualKey(Qt::Key_Enter, Qt::KeypadModifier), 0x0D);
    EXPECT_EQ(QtKeyToVirtualKey(Qt::Key_unknown), 0);
    EXPECT_EQ(VirtualKeyToQtKey(0xFF), 0);

    // The keypad bit picks the code, 0x60 + 7 = 0x67, and Shift must leave it unchanged.
    QKeyEvent e(QEvent::KeyPress, Qt::Key_7, Qt::KeypadModifier | Qt::ShiftModifier);
    EXPECT_EQ(VirtualKeyOfEvent(&e), 0x67);
    EXPECT_EQ(VirtualKeyOfEvent(nullptr), 0);
}

TEST(VirtualKeys, ModifierBits)
{
    // Shift is 1 and Alt is 4, giving 5; the keypad bit adds nothing.
    EXPECT_EQ(QtModifiersToHotKeyF(Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier), 5u);
    EXPECT_EQ(QtModifiersToHotKeyF(Qt::ControlModifier | Qt::MetaModifier), 2u);
    // The 7 is Shift, Control and Alt together (1 + 2 + 4); HOTKEYF_EXT has no Qt modifier and
    // drops out.
    EXPECT_EQ(HotKeyFToQtModifiers(7 | HOTKEYF_EXT),
              Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

TEST(VirtualKeys, NamesWithModifierTexts)
{
    ASSERT_TRUE(OpenResourceLibrary("ENG"));
    const std::string ctrl = LoadResString(3226), shift = LoadResString(3227), alt = LoadResString(3228);
    // With an empty text the comparison below could pass although the name lacks its modifier.
    ASSERT_FALSE(ctrl.empty());
    EXPECT_EQ(HotKeyName('A', HOTKEYF_CONTROL | HOTKEYF_SHIFT), ctrl + shift + "A");
    EXPECT_EQ(HotKeyName(0x70, HOTKEYF_ALT), alt + "F1");
    EXPECT_EQ(HotKeyName(0x6C, HOTKEYF_SHIFT), shift); // the keypad separator has no name
    EXPECT_EQ(HotKeyName(0, 0), "");
    EXPECT_EQ(VirtualKeyName(0x1B), "Esc");
    EXPECT_EQ(VirtualKeyName(0x64), "Num 4");
    EXPECT_EQ(VirtualKeyName(0x6E), "Num Del");
    EXPECT_EQ(VirtualKeyName(0xDC), "\\");
    EXPECT_EQ(VirtualKeyName(0x23), LoadResString(3813));
    // LoadResString takes no library argument: the open library is shared state, so it is closed
    // for the tests that follow.
    FreeResourceLibrary();
}

} // namespace
