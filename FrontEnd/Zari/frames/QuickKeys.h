// The order-entry windows' quick keys on Qt: a key event becomes a QuickKeyInput (the keypad told
// from the main keys by Qt::KeypadModifier), and the outcome is applied to the window's controls.
#pragma once
#include "FrontEnd/Zari/frames/QuickKeyRules.h"

#include <optional>

class CBaseFrame;
class CPriceEdit;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace tvl::frames {

// What a window passes with each key; every control is the window's own.
struct QuickKeyContext {
    QKeyEvent* Key = nullptr;
    QLineEdit* Quantity = nullptr;
    CPriceEdit* Price = nullptr;
    CBaseFrame* Window = nullptr;
    QComboBox* ShortcutCombo = nullptr; // letter shortcuts select here ...
    QLineEdit* ShortcutEdit = nullptr;  // ... or go here without a combo
    int Position = 0;
    QWidget* DisplayQty = nullptr;      // a QLineEdit or a QComboBox
};

// NumLock from a key event's native modifier state on X11 (Mod2, where the desktops keep
// NumLock); none when the event came from no keyboard (scan code 0) or another platform.
std::optional<bool> NumLockOfNativeModifiers(bool x11, unsigned scanCode, unsigned nativeModifiers);

class CQuickKeys {
public:
    QuickKeySettings m_Settings;
    CQuickDestinations m_Destinations;
    HalveQuantityFn m_Halve;
    // Qt cannot ask the keyboard for NumLock: where a key event carries the X11 modifier state
    // (its NumLock bit), that decides; elsewhere this stands in.
    bool m_bNumLock = true;

    // Rebuilds the letter shortcuts and the destination cycle from "DestMap".
    void LoadDestMap(const std::string& destMap) { m_Destinations.Load(destMap); }
    std::string GetPresetQuantityText(int n, bool shiftUnit) const
    {
        return PresetQuantityText(n, m_Settings.QtyUnits, shiftUnit);
    }
    std::string NextQuickDestination(const std::string& current) const { return m_Destinations.Next(current); }
    std::string PrevQuickDestination(const std::string& current) const { return m_Destinations.Prev(current); }

    QuickKeyInput InputFor(const QuickKeyContext& ctx) const;
    bool HandleKeypadQuantity(QKeyEvent* key, QLineEdit* quantity) const;
    // Handles one key-down; true when it changed something or transmitted.
    bool HandleQuickKey(const QuickKeyContext& ctx) const;
};

} // namespace tvl::frames
