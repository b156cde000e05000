// Modal runs of the common dialogs.
#include "FrontEnd/Zari/dialogs/ModalRun.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/frames/FrameList.h"

#include <QDialog>

namespace tvl::dialogs {

// Runs a dialog to its end, detached from its owner first when a frame list disables all windows;
// without a list, exec's Rejected (0) becomes 2.
int RunModal(tvl::frames::CFrameList* frames, QDialog* dialog, bool disableAll)
{
    if (frames && disableAll)
        DetachFromOwner(dialog);
    if (frames)
        return frames->DoModal(dialog, 0, disableAll);
    const int r = dialog->exec();
    return r == QDialog::Rejected ? 2 : r;
}

} // namespace tvl::dialogs
