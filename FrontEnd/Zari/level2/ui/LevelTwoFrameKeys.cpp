// The Level 2 frame's hotkeys: a key its controls leave goes through the hotkey table's
// accelerators, whose command (first or second range) the window runs.
#include <QKeyEvent>

#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "platform/ui/VirtualKeys.h"

namespace tvl::level2 {

void CLevelTwoFrame::keyPressEvent(QKeyEvent* e) {
    if (const CHotKeyTable* table = HotKeys(); table != nullptr && table->HasAccelerators()) {
        const Qt::KeyboardModifiers m = e->modifiers();
        const std::uint8_t held = (m.testFlag(Qt::ShiftModifier) ? FSHIFT : 0) |
                                  (m.testFlag(Qt::ControlModifier) ? FCONTROL : 0) |
                                  (m.testFlag(Qt::AltModifier) ? FALT : 0);
        if (const std::uint16_t command = table->Translate(VirtualKeyOfEvent(e), held)) {
            OnCommand(command);
            return;
        }
    }
    CBaseFrame::keyPressEvent(e);
}

} // namespace tvl::level2
