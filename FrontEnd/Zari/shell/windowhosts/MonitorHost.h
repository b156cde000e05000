// The order and trade monitor as the running program hosts it: key registration in the frame
// subscription table, list requests on the order connection (their replies come back to the
// window by its identity), trade notices, and the cache's orders and trades (none while the
// program has no client cache yet).
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/monitor/MonitorData.h"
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
    void Beep() override;
    void PlaySound(const std::string& file) override;
    void ShowTradePopup(const std::string& text, char side) override;
    void NotifyLinkGroup(std::uint32_t window, const std::string& symbol) override;

private:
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
    std::vector<std::string> CommissionNames() const override { return {}; }

private:
    tvl::monitor::CCacheMonitorData* Cached() const;
    CGlobal& m_Global;
    mutable CBaseCache* m_pSeen = nullptr;
    mutable std::unique_ptr<tvl::monitor::CCacheMonitorData> m_pData;
};

// The factory of kind 156: the section the opener named ("SingleMonitor-0" from the menu).
CBaseFrame* CreateLiveMonitor(CGlobal& global, const tvl::windows::CWindowArgs& args);

} // namespace tvl::windowhosts
