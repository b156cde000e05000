// Confirmation owner handling around a dialog.
#include "FrontEnd/Zari/dialogs/ConfirmTarget.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"

#include <QWidget>

namespace tvl::dialogs {

int RunForTarget(const ConfirmTarget& target, const std::function<int()>& dialog)
{
    if (target.FromSatellite && target.MainWindow) {
        target.MainWindow->raise();
        target.MainWindow->activateWindow();
    }
    // The owner has to be in place before the dialog runs, because the dialogs read ConfirmOwner
    // while being shown to find where to centre.
    SetConfirmOwner(target.Owner());
    const int result = dialog();
    // A satellite's window is reached only through its callback, which may be empty.
    if (target.FromSatellite) {
        if (target.NotifySatellite)
            target.NotifySatellite();
    } else if (target.Window) {
        target.Window->raise();
        target.Window->activateWindow();
    }
    return result;
}

} // namespace tvl::dialogs
