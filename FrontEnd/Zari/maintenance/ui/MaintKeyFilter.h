// The maintenance windows' key events on Qt: a key-down becomes a MaintKey, the keypad's
// quantity actions are applied to the quantity field, and the rest is handed back to the frame.
#pragma once
#include "FrontEnd/Zari/frames/QuickKeys.h"
#include "FrontEnd/Zari/maintenance/MaintKeys.h"

#include <vector>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace tvl::maintenance {

struct MaintKeyWidgets {
    QLineEdit* quantity = nullptr;
    QWidget* symbol = nullptr;
    QWidget* send = nullptr;
    std::vector<QWidget*> keypadBlocked; // fields that take typed digits
    bool orderWindow = false;
};

// The quick-key settings that the NumLock-off keypad step reads, from the maintenance options.
tvl::frames::QuickKeySettings QuickSettingsOf(const MaintKeyOptions& o);

// Applies the quantity actions itself and returns what is left for the frame (Send,
// RequestQuote, NextWindow, PrevWindow); Default when the key goes on. `taken` tells whether
// the key was consumed.
MaintKeyAction HandleMaintKey(QKeyEvent* e, QWidget* focus, const MaintKeyWidgets& w, const MaintKeyOptions& o,
                              const tvl::frames::CQuickKeys& keys, bool& taken);

} // namespace tvl::maintenance
