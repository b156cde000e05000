// Hotkey actions of the whole application.
#include "FrontEnd/Zari/frames/GlobalActions.h"

#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/frames/LinkRules.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QMetaObject>

namespace tvl::frames {

namespace {
// Runs one hotkey action per call, without keeping any state. Work on the window list goes to the
// frame list, and a close goes to the pressed window itself; the rest is handed to the host.
constexpr unsigned kIdsCancelAllText = 2920, kIdsCancelAllCaption = 2921;
}

void DoGlobalAction(int action, CBaseFrame* window, CFrameList& frames, IGlobalActionHost& host)
{
    switch (action) {
    case ActNotifyLinkGroup: frames.NotifyLinkGroup(nullptr, window, {}); break;
    case ActRestoreAll: frames.RestoreAllWindows(window); break;
    case ActMinimizeAll: frames.MinimizeAllWindows(); break;
    case ActSecondToolbar: host.ShowSecondToolbar(); break;
    case ActWindowsMenu: host.ShowWindowsMenu(); break;
    case ActCancelAll:
        // When the host wants no question, the orders are cancelled at once. Otherwise only Yes
        // goes on, and No is the default button, so a stray Enter cancels nothing.
        if (host.MultiCxlConfirm() &&
            XMessageBox(window, LoadResString(kIdsCancelAllText), LoadResString(kIdsCancelAllCaption),
                        MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            break;
        host.CancelAllOpenOrders();
        break;
    case ActNextWindow: frames.ActivateNextWindow(nullptr, window, 0, false); break;
    case ActCleanup: host.DisconnectCleanup(window, true); break;
    case ActCloseOrderEntry:
        // The null test comes first because the kind is read from the window; windows of other
        // kinds stay open.
        if (window && IsOrderEntryKind(window->GetWindowKind()))
            window->OnFrameCommand(CBaseFrame::SC_CLOSE);
        break;
    case ActPositionWindow: frames.ActivatePositionWindow(); break;
    case ActOpenLocate: host.OpenLocate(); break;
    default: break;
    }
}

} // namespace tvl::frames
