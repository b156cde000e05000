// Hotkeys on the position list: order hotkeys built for the selected position (account, side and
// closing quantity from the row, the rest from the application's defaults), checked and sent
// through the order gate; action hotkeys; and the order windows opened for rows.
#pragma once
#include <functional>
#include <string>

#include "FrontEnd/Zari/hotkeyorders/HotkeyOrders.h"
#include "FrontEnd/Zari/positions/core/PosListModel.h"
#include "FrontEnd/Zari/positions/core/PosShell.h"

class CHotKeyRow;
class COrderMsg;

namespace tvl::positions {

class CPosHotkeys {
public:
    CPosHotkeys(CPosListModel& model, IPosShell& shell, IPosOrderGate& gate)
        : model_(model), shell_(shell), gate_(gate), orders_(shell, gate) {}

    // The window's commands that action hotkeys reuse (closes, cancel, links).
    std::function<void(unsigned command)> runCommand;
    // Re-reads the current column filter (action 35).
    std::function<void()> reloadFilter;
    // The command id of the hotkey being run (for the level 1 hand-over's repeat count).
    int currentRepeat = 1;
    // Futures take the futures default quantity; off, they follow the position rules (the options
    // risk window's rule).
    bool futuresDefaultQty = true;

    // Order hotkey of the second range: one ExecuteHotKey per destination (one when no list).
    bool SendHotKeyToDestinations(CHotKeyRow* hk);
    // Builds, checks, confirms and sends the hotkey's orders; false on the first error or refusal,
    // which also stops the remaining repeats. The gate's answer counts: a refused send is false.
    bool ExecuteHotKey(CHotKeyRow* hk, CPosRow* row, const std::string& dest);
    std::string ResolveHotkeyDestination(const CHotKeyRow& hk, const CPosRow* row);
    std::string DefaultHotkeyDestination(const CQuoteInfo* quote);
    std::string DefaultHotkeyAccount(const std::string& sym, const std::string& dest, char instrument);
    // The first rule that gives 1 or more; QtyToOpen of 0 or below gives 0 for the add-up rule.
    int DefaultHotkeyQuantity(const std::string& sideText, const std::string& sym, int position, char instrument);
    bool CheckHotkeyOrder(COrderMsg& order);
    bool ReportHotkeyError(const std::string& text, const COrderMsg* order);
    void RunHotkeyAction(CHotKeyRow* hk);
    // Buy for a flat or short position and Sell for a long one, for the three closing actions.
    std::string OrderSideForAction(const std::string& actionText, int position) const;
    void OpenOrderWindowForRow(const std::string& actionText, bool singleRow);

    // Labels: keep current (6101), default (2600).
    std::string KeepLabel() const { return shell_.ResString(6101); }
    std::string DefaultLabel() const { return shell_.ResString(2600); }

private:
    // Fills one order; throws tvl::hotkeyorders::HotkeyRefused after an error was reported.
    void BuildOrder(CHotKeyRow& hk, CPosRow& row, const std::string& dest, COrderMsg& o);
    // The shared order rules with this window's caption, repeat count and futures rule.
    tvl::hotkeyorders::CHotkeyOrders& Orders();

    CPosListModel& model_;
    IPosShell& shell_;
    IPosOrderGate& gate_;
    tvl::hotkeyorders::CHotkeyOrders orders_;
};

} // namespace tvl::positions
