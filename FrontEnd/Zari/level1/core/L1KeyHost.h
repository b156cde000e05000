// What the Level 1 window's keys need of the application: the cache's cancels, questions, window
// activation, links, the shell's actions and the order attribute dialog. Every call has a safe
// default (nothing happens, questions answer No), so a window works before the shell wires it.
#pragma once
#include <string>

class CHotKeyRow;
class CQuoteInfo;
class COrderMsg;

// The current order as the attribute dialog opens it.
struct CL1AttribRequest {
    std::string Dest, Qty, Price, StopType;
    bool AllOrNone = false;
    bool TrailingOffered = false;
    bool AutoTstp = false;
    double TrailAmt = 0.0, TrailInc = 0.0;
    // The window's quote record, which prices a peg keyword; may be null.
    const CQuoteInfo* Quote = nullptr;
    // The window's request-dialog position (x, y; -1 = none), where the dialog opens and which takes
    // its last place; null keeps the place in the host.
    int* DlgPos = nullptr;
};

class IL1KeyHost {
public:
    virtual ~IL1KeyHost() = default;
    // A Yes/No question (No the default button); true for Yes.
    virtual bool AskYesNo(const std::string& /*text*/, int /*captionId*/) { return false; }
    virtual void Warn(const std::string& /*text*/, const std::string& /*caption*/) {}
    // The cache's cancels of the symbol's open orders.
    virtual void CancelOrders(const std::string& /*sym*/, int /*filter*/, char /*instrument*/) {}
    virtual void CancelMostAggressive(const std::string& /*sym*/, char /*instrument*/, int /*mode*/) {}
    virtual void CancelLeastAggressive(const std::string& /*sym*/, char /*instrument*/) {}
    virtual void ConfirmAndCancelOrder(const std::string& /*sym*/, char /*instrument*/, bool /*newestFirst*/) {}
    virtual bool IsAlgoEnabled() const { return false; }
    // The windows a click on the quote bar's icons opens: news and imbalances of the symbol, alerts.
    virtual void OpenNews(const std::string& /*sym*/) {}
    virtual void OpenImbalances(const std::string& /*sym*/) {}
    virtual void OpenAlerts() {}
    virtual void DoGlobalAction(const CHotKeyRow& /*row*/) {}
    virtual void ActivateNextWindow(bool /*previous*/) {}
    virtual void ActivateNextInLinkGroup(int /*group*/) {}
    virtual void ActivateWindow(void* /*window*/) {}
    virtual void BroadcastLinkedSymbol(const std::string& /*sym*/, int /*group*/) {}
    virtual void FireLinkedSymbolEvent(int /*group*/, const std::string& /*first*/, const std::string& /*third*/) {}
    // The shell's destination cycle; empty when it names none.
    virtual std::string StepDestination(const std::string& /*current*/, int /*step*/) const { return {}; }
    // A new Level 1 window with a copy of the order to correct, near this one.
    virtual void OpenLevelOneWithOrder(const COrderMsg& /*order*/, int /*count*/) {}
    // Runs the attribute dialog; on OK its values are the pending attributes of the next send.
    virtual bool RunOrderAttributes(const CL1AttribRequest& /*request*/) { return false; }
    virtual void ResetOrderAttributes() {}
};
