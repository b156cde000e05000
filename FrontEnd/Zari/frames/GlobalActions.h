// The application-wide actions a hotkey can be bound to (window management, link groups, cancelling
// every open order, the cache's clean-up, the main window's menus), run for the window whose hotkey
// was pressed.
#pragma once

class CBaseFrame;

namespace tvl::frames {

class CFrameList;

// What the actions reach beyond the frame list: the main window, the opener and the cache.
class IGlobalActionHost {
public:
    virtual ~IGlobalActionHost() = default;
    virtual bool MultiCxlConfirm() { return true; } // [OES-Misc] MultiCxlConfirm
    virtual void ShowSecondToolbar() {}             // 38: floated at the mouse, shown, main window forward
    virtual void ShowWindowsMenu() {}               // 39: the window-opening menu at the mouse
    virtual void OpenLocate() {}                    // 61: a new locate window with empty texts
    virtual void CancelAllOpenOrders() {}           // 43 after the question
    virtual void DisconnectCleanup(CBaseFrame* window, bool ask) {} // 45
};

enum GlobalAction : int {
    ActNotifyLinkGroup = 30, ActRestoreAll = 36, ActMinimizeAll = 37, ActSecondToolbar = 38, ActWindowsMenu = 39,
    ActCancelAll = 43, ActNextWindow = 44, ActCleanup = 45, ActCloseOrderEntry = 47, ActPositionWindow = 60,
    ActOpenLocate = 61,
};

// The action of a hotkey record's code; codes without an action do nothing.
void DoGlobalAction(int action, CBaseFrame* window, CFrameList& frames, IGlobalActionHost& host);

} // namespace tvl::frames
