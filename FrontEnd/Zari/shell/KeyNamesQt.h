// One table between Qt's keys and the virtual-key codes and hotkey modifier flags that hotkey files
// store, so a key pressed in a window and a key read from a file compare as the same number.
#pragma once
#include <Qt>

// The virtual-key code of a Qt key (letters, digits, keypad, function, navigation and punctuation
// keys); the keypad modifier picks the keypad codes. 0 for a key the files have no code for.
int QtKeyToVirtualKey(int qtKey, Qt::KeyboardModifiers modifiers);
// The Qt key of a virtual-key code, and whether it is a keypad key; Qt::Key_unknown when none.
int VirtualKeyToQtKey(int virtualKey, bool* keypad = nullptr);
// Hotkey modifier flags (1 Shift, 2 Ctrl, 4 Alt) of Qt's modifiers, and back.
int QtModifiersToHotkeyFlags(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers HotkeyFlagsToQtModifiers(int flags);
