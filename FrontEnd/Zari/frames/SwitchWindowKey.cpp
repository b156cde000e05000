// The window-switching keys on the frame list's tab order.
#include "FrontEnd/Zari/frames/SwitchWindowKey.h"

#include "FrontEnd/Zari/frames/FrameList.h"

#include <QKeyEvent>

namespace tvl::frames {

// Moves to the next or previous window on Control with Tab or an arrow key, ignoring auto-repeat
// so a held key switches once.
bool SwitchWindowByKey(CBaseFrame& from, const QKeyEvent& e)
{
    if (!(e.modifiers() & Qt::ControlModifier) || e.isAutoRepeat())
        return false;
    const bool shift = (e.modifiers() & Qt::ShiftModifier) != 0;
    const int key = e.key();
    const bool next = (key == Qt::Key_Tab && !shift) || key == Qt::Key_Right;
    // Qt usually reports Shift+Tab as Key_Backtab, so both forms are accepted.
    const bool prev = key == Qt::Key_Backtab || (key == Qt::Key_Tab && shift) || key == Qt::Key_Left;
    if (!next && !prev)
        return false;
    if (CFrameList* list = GetFrameList()) {
        if (next)
            list->ActivateNextWindow(nullptr, &from, 0, false);
        else
            list->ActivatePrevWindow(nullptr, &from);
    }
    // The key counts as used even without a frame list.
    return true;
}

} // namespace tvl::frames
