// Qt keys and Win32 virtual-key codes: the files and accelerator tables of the system store the
// Windows codes and hotkey modifier bits, while the windows receive Qt key events.
#pragma once
#include <Qt>
#include <string>

class QKeyEvent;

// Hotkey modifier bits as the files store them.
constexpr unsigned HOTKEYF_SHIFT = 0x01;
constexpr unsigned HOTKEYF_CONTROL = 0x02;
constexpr unsigned HOTKEYF_ALT = 0x04;
constexpr unsigned HOTKEYF_EXT = 0x08;

// A few virtual-key codes used by name in the code.
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_F1 = 0x70;

// The virtual-key code of a Qt key; keypad keys (Qt::KeypadModifier) map to the VK_NUMPAD codes
// where Windows has one. 0 when the key has no code.
int QtKeyToVirtualKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The virtual-key code of a key event (its key and keypad state); 0 when it has none.
int VirtualKeyOfEvent(const QKeyEvent* e);
// The Qt key of a virtual-key code, and whether it lies on the keypad; 0 when none.
int VirtualKeyToQtKey(int vk, bool* keypad = nullptr);

// Shift, Ctrl and Alt as hotkey bits and back (the keypad and meta keys carry no bit).
unsigned QtModifiersToHotKeyF(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers HotKeyFToQtModifiers(unsigned hotkeyf);

// The display name of a key alone ("F1", "Esc", "Num 5", "A"); keys named by a language text give
// that text; empty for a key without a name.
std::string VirtualKeyName(int vk);
// A hotkey's name: the modifier texts (Ctrl 3226, Shift 3227, Alt 3228, bit 8 3229) in that order,
// then the key's name; empty when neither key nor modifier is set.
std::string HotKeyName(int vk, unsigned hotkeyf);
