// The hotkey actions the Level 2 window hands to the shell (cancel with confirmation, symbol links,
// window activation and the application-wide actions) and the rule that picks which one a key runs.
#pragma once
#include <string>

class CHotKeyRow;

namespace tvl::level2 {

// What the shell does for the window; every call is for the window the actions belong to.
class IL2WindowActions {
public:
    virtual ~IL2WindowActions() = default;
    // The cache's cancel with confirmation of one of the symbol's open equity orders.
    virtual void ConfirmAndCancel(const std::string& symbol) = 0;
    virtual void BroadcastLinkedSymbol(const std::string& symbol, int group) = 0;
    // The window that last sent this one a linked symbol, when it is still open.
    virtual void ActivateReturnWindow() = 0;
    virtual void ActivateNextInLinkGroup(int group) = 0;
    // The next open window of the kind in the keyboard order.
    virtual void ActivateNextOfKind(int kind) = 0;
    virtual void DoGlobalAction(const CHotKeyRow& row) = 0;
    // The shell's window-linking option: a symbol goes out even without a link group.
    virtual bool GlobalLinking() const { return false; }
    // A maker filter file of this name was written or deleted: every window is told.
    virtual void FilterFileChanged(const std::string& /*name*/) {}
    // A command of the main window (32782 opens the messages window from the new-message mark).
    virtual void PostMainCommand(int /*command*/) {}
    // The order history window of an order record.
    virtual void OpenOrderHistory(int /*recordId*/, char /*instrument*/) {}
    // A symbol dropped on the window, told to the automation clients (the drag's first text and the
    // symbol taken).
    virtual void NotifySymbolDrop(int /*group*/, const std::string& /*first*/, const std::string& /*symbol*/) {}
};

// The window's state the rule reads.
struct L2ActionContext {
    std::string symbol;
    int linkGroup = 0;
    bool focusWnd = false;  // the frame's activation option
};

// Runs an action hotkey the window does not handle itself: 9 cancels with confirmation (a window
// without a symbol has nothing to cancel), 27 links the symbol (with a link group or the global
// linking option), 30 goes back to the window that linked (with the activation option), 33 moves to
// the next window of the link group, 42 to the next Level 2 window; any other code is the shell's.
void RunShellAction(const CHotKeyRow& row, const L2ActionContext& ctx, IL2WindowActions& shell);

} // namespace tvl::level2
