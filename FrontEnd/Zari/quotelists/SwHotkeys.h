// The stock watch's hotkeys: the two command ranges of the hotkey table, action hotkeys on the
// window's commands, and order hotkeys built for the selected row's quote and sent at once.
#pragma once
#include <functional>
#include <string>

#include "FrontEnd/Zari/hotkeyorders/HotkeyOrders.h"

class CHotKeyRow;
class COrderMsg;
class CSwRow;

namespace tvl::quotelists {

class CSwHotkeys {
public:
    CSwHotkeys(tvl::hotkeyorders::IHotkeyOrderHost& host, tvl::hotkeyorders::IHotkeyOrderGate& gate)
        : host_(host), rules_(host, gate) { rules_.caption = 281; }

    // The station's hotkey row of a command, a copy the rules may adjust (null: none).
    std::function<CHotKeyRow*(unsigned command)> findHotkey;
    // The window's commands that action hotkeys reuse (links, closes, cancels).
    std::function<void(unsigned command)> runCommand;
    // The order window for the selection with a side text id (2709, 2710, 2711).
    std::function<void(int sideId)> openOrderWindow;
    // The application's global actions of the other action codes.
    std::function<void(const CHotKeyRow& hotkey)> globalAction;

    // A command of the first range runs only action hotkeys; of the second (2000 above) action
    // hotkeys and order hotkeys for the row (null: no single selection). False when no hotkey has
    // the command.
    bool OnHotkeyCommand(unsigned id, bool secondRange, const CSwRow* row);
    void RunActionHotkey(const CHotKeyRow& hotkey);
    // Once per swipe destination, else once; true when every order was sent.
    bool RunOrderHotkey(CHotKeyRow& hotkey, const CSwRow* row);
    bool ExecuteHotKey(CHotKeyRow* hotkey, const CSwRow* row, const std::string& dest);
    bool CheckHotkeyOrder(COrderMsg& order) { return rules_.CheckOrder(order); }
    bool ReportHotkeyError(const std::string& text, const COrderMsg* order) { return rules_.ReportError(text, order); }
    int DefaultHotkeyQuantity(const std::string& sideText, const std::string& sym, int position, char instrument)
    {
        return rules_.DefaultQuantity(sideText, sym, position, instrument);
    }
    // The command id of the last hotkey run (the Level 1 hand-over names it).
    unsigned LastCommand() const { return lastCommand_; }

private:
    void BuildOrder(CHotKeyRow& hk, const CSwRow& row, const std::string& dest, COrderMsg& o);

    tvl::hotkeyorders::IHotkeyOrderHost& host_;
    tvl::hotkeyorders::CHotkeyOrders rules_;
    unsigned lastCommand_ = 0;
};

} // namespace tvl::quotelists
