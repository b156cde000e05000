// Hotkeys on the options risk list: order hotkeys for the selected row's underlying and account,
// built by the position window's order rules, and action hotkeys routed to this window's commands.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "FrontEnd/Zari/positions/core/PosHotkeys.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskModel.h"

class CHotKeyRow;
class CQuoteInfo;

namespace tvl::positions {

class CRiskHotkeys {
public:
    CRiskHotkeys(IPosShell& shell, IPosOrderGate& gate);
    ~CRiskHotkeys();

    // The underlying's quote record in the cache (null when the cache does not know it).
    std::function<CQuoteInfo*(const std::string& underlying)> findQuote;
    // The window's commands that action hotkeys reach (links 32904 and 32853).
    std::function<void(unsigned command)> runCommand;
    std::function<void()> reloadFilter;

    // An order hotkey on the row (null: none selected): once per destination of the hotkey's
    // destination list. False on the first refusal or error, nothing sent after it.
    bool SendHotKeyToDestinations(CHotKeyRow* hk, RiskRow* row);
    bool ExecuteHotKey(CHotKeyRow* hk, RiskRow* row, const std::string& dest);
    void RunHotkeyAction(CHotKeyRow* hk);

private:
    // The row as the order rules see it: the underlying's quote and, with a group, its account
    // and net quantity. Null after a refusal was shown.
    CPosRow* PrepareRow(CHotKeyRow* hk, RiskRow* row);

    class CaptionShell;
    class NoPositions;
    std::unique_ptr<CaptionShell> shell_;
    std::unique_ptr<NoPositions> data_;
    std::unique_ptr<IPosTexts> texts_;
    std::unique_ptr<CPosListModel> model_;
    std::unique_ptr<CPosHotkeys> rules_;
    IPosShell& outer_;
    std::unique_ptr<CPosRow> row_;  // the row of the press being run
};

} // namespace tvl::positions
