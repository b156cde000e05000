// The order and trade monitor as the running program hosts it: key registration in the frame
// subscription table, list requests on the order connection (their replies come back to the
// window by its identity), trade notices, and the cache's orders and trades (none while the
// program has no client cache yet).
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/monitor/CacheMonitorData.h"
#include "FrontEnd/Zari/monitor/MonitorShell.h"
#include "FrontEnd/Zari/shell/windows/WindowArgs.h"

#include <memory>

namespace tvl::windowhosts {

class CShellMonitorShell final : public tvl::monitor::IMonitorShell {
public:
    explicit CShellMonitorShell(CGlobal& global) : m_Global(global) {}
    void RegisterKeys(std::uint32_t window, const std::vector<int>& types, const std::vector<std::string>& keys,
                      bool reg) override;
    void RequestTradeList(std::uint32_t window, const std::string& date, int recordId, char cls, int count) override;
    void RequestOrderList(std::uint32_t window, const std::string& date, int recordId, char cls, int count) override;
    std::string TraderId() const override { return m_Global.m_strTraderId; }
    std::time_t ServerNow() const override;
    bool ExitForced() const override;
    void Beep() override;
    void PlaySound(const std::string& file) override;
    void ShowTradePopup(const std::string& text, char side) override;
    void NotifyLinkGroup(std::uint32_t window, const std::string& symbol) override;

    // ---- the monitor's orders and requests ----
    // Cancels, replaces and status requests go through the order gate with the window as owner.
    void SendCancel(std::uint32_t window, int recordId, const std::string& acct, char side, char instrument) override;
    void SendReplace(std::uint32_t window, const COrderUpdateItem& order, double lmtPrice, double stpPrice,
                     int priceType) override;
    std::string SendOrder(std::uint32_t window, COrderMsg& order, bool showErrors) override;
    bool HasOrderConnection() const override;
    // Stamped by the order connection, the stamp's host and address as the request's origin.
    void SendMaintenance(std::uint32_t window, CBaseMsg& request) override;
    // Manager mode as the login reply's station type set it; a manager signs with his first login id.
    bool IsManager() const override { return m_Global.IsManagerMode(); }
    std::string ManagerLoginId() const override { return m_Global.ManagerLoginId(); }
    void RequestQuotes(std::uint32_t window, const std::vector<std::string>& symbols) override;
    void OpenOrderHistory(std::uint32_t window, int recordId, char instrument) override;
    void OpenOrderMaint(std::uint32_t window, int recordId, const std::string& acct, char instrument) override;
    void RunMainCommand(unsigned id) override;
    void OpenTradeMaint(std::uint32_t window, int recordId, const std::string& acct, char instrument) override;
    void ApplyPriceType(COrderMsg& order, const std::string& priceText, const std::string& typeText,
                        double offset) override;
    std::optional<tvl::monitor::DestinationDefaults> FindDestinationDefaults(const std::string& dest,
                                                                             char instrument) override;
    void SubscribeQuote(std::uint32_t window, const std::string& symbol, bool subscribe) override;
    bool FindQuote(const std::string& symbol, char instrument, double& last, double& bid, double& ask) const override;
    void OpenAlgoChange(const COrderUpdateItem& order) override;
    std::string GlobalSetting(const std::string& section, const std::string& key, const std::string& def) const override;
    void CancelSymbolOrders(std::uint32_t window, const std::string& symbol, char instrument) override;
    void DoGlobalAction(std::uint32_t window, int action) override;
    std::optional<tvl::monitor::StationRights> Station() const override;
    bool IsJapanSymbol(const std::string& symbol) const override { return m_Global.IsJapanSymbol(symbol, false); }
    std::optional<tvl::monitor::MonitorAllocationKeys> AllocationKeys() const override;
    int BoardLot(const std::string& symbol) const override { return m_Global.GetBoardLot(symbol); }
    double FutureTick(const std::string& symbol) const override { return m_Global.GetPriceIncrement(symbol); }
    void ActivateAdjacentWindow(std::uint32_t window, bool next) override;
    std::string RealDest(const std::string& dest, char instrument) const override;
    bool RunAllocation(std::uint32_t window, const std::vector<const CTradeUpdateItem*>& trades) override;

private:
    CQuoteInfo* QuoteOf(const std::string& symbol, char instrument) const;
    CGlobal& m_Global;
};

// The cache's accounts, orders and trades; empty while the global object holds no cache. The
// cache is looked up on every call, so a cache attached later is seen at once.
class CShellMonitorData final : public tvl::monitor::IMonitorData {
public:
    explicit CShellMonitorData(CGlobal& global) : m_Global(global) {}
    const CAcctItem* FindAccount(const std::string& acct) const override;
    void ForEachAccount(const std::function<void(const CAcctItem&)>& fn) const override;
    bool OrderListComplete(char cls) const override;
    bool TradeListComplete(char cls) const override;
    void ForEachOrder(char cls, const std::function<void(COrderUpdateItem&)>& fn) override;
    void ForEachTrade(char cls, const std::function<void(CTradeUpdateItem&)>& fn) override;
    std::vector<std::string> DestinationNames() const override;
    std::vector<std::string> CommissionNames() const override;

private:
    tvl::monitor::CCacheMonitorData* Cached() const;
    CGlobal& m_Global;
    mutable CBaseCache* m_pSeen = nullptr;
    mutable std::unique_ptr<tvl::monitor::CCacheMonitorData> m_pData;
};

// The factory of kind 156: the section the opener named ("SingleMonitor-0" from the menu).
CBaseFrame* CreateLiveMonitor(CGlobal& global, const tvl::windows::CWindowArgs& args);

// The factory of kind 109, the order history the monitor's rows open: the opener's numbers are the
// order record id, the basket record id and the instrument.
CBaseFrame* CreateLiveOrderHistory(CGlobal& global, const tvl::windows::CWindowArgs& args);

// The factory of kinds 107 and 143: the activity log, or the notification log when the opener
// asked for it.
CBaseFrame* CreateLiveActLog(CGlobal& global, const tvl::windows::CWindowArgs& args);

} // namespace tvl::windowhosts
