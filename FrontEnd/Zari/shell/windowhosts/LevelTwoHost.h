// The Level 2 window as the running program hosts it: its quote, depth and book subscriptions
// through the window requests, the trader's quote entitlements from the station, and the texts and
// destination names of its book from the language library and the client cache.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/level2/ui/LevelTwoFeed.h"
#include "FrontEnd/Zari/shell/windows/WindowArgs.h"

#include <set>

namespace tvl::windowhosts {

class CShellLevelTwoFeed final : public tvl::level2::ILevelTwoFeed, public tvl::level2::IL2BookHost {
public:
    explicit CShellLevelTwoFeed(CGlobal& global) : m_Global(global) {}

    void SubscribeLevelOne(CBaseFrame* frame, const std::string& root, const std::string& symbolClass,
                           bool on) override;
    void SubscribeLevelTwo(CBaseFrame* frame, const std::string& root, bool on, int specialInst) override;
    void SubscribeBook(CBaseFrame* frame, const std::string& root, const std::string& object,
                       const std::string& origin, int displayType, bool on) override;
    bool HasQuoteEntitlement(int bit) const override;
    // The shell's new-mail state, as every window's mail pane shows it.
    bool NewMessage() const override;
    void RegisterAccount(CBaseFrame* frame, const std::string& acct) override;
    long long PositionQty(const std::string& symbol, const std::string& acct, char cls) const override;
    void RequestBorrow(CBaseFrame* frame, const std::string& acct, const std::string& root) override;
    std::vector<COrderUpdateMsg> OpenOrdersOf(const std::string& symbol) const override;
    // The cache's market-status record: the indication low and high as the indicative bid and ask.
    bool FindMarketRecord(const std::string& key, tvl::level2::L2MarketRecord& out) const override;
    // The window's market alerts ("-ALERT-" for the five alert types).
    void RegisterAlerts(CBaseFrame& frame);

    std::string LoadResString(int id) const override;
    bool IsDestinationName(const std::string& name) const override;

private:
    CGlobal& m_Global;
    std::set<std::string> m_Registered;  // the accounts the window is registered under
};

// The window's hotkey actions that the shell runs: the cache's cancel, the frame list's links and
// activations, and the application-wide actions.
class CShellLevelTwoActions final : public tvl::level2::IL2WindowActions {
public:
    explicit CShellLevelTwoActions(CGlobal& global) : m_Global(global) {}
    void SetFrame(CBaseFrame* frame) { m_pFrame = frame; }
    void SetReturnWindow(CBaseFrame* window) { m_pReturnWindow = window; }

    void ConfirmAndCancel(const std::string& symbol) override;
    void BroadcastLinkedSymbol(const std::string& symbol, int group) override;
    void ActivateReturnWindow() override;
    void ActivateNextInLinkGroup(int group) override;
    void ActivateNextOfKind(int kind) override;
    void DoGlobalAction(const CHotKeyRow& row) override;
    void FilterFileChanged(const std::string& name) override;
    void PostMainCommand(int command) override;
    void OpenOrderHistory(int recordId, char instrument) override;
    void NotifySymbolDrop(int group, const std::string& first, const std::string& symbol) override;
    // The store's [OES-LevelTwo] LinkAlways.
    bool GlobalLinking() const override;

private:
    CGlobal& m_Global;
    CBaseFrame* m_pFrame = nullptr;
    CBaseFrame* m_pReturnWindow = nullptr;
};

// The factory of kind 102: the window opens on the opener's symbol and subscribes it.
CBaseFrame* CreateLiveLevelTwo(CGlobal& global, const tvl::windows::CWindowArgs& args);

} // namespace tvl::windowhosts
