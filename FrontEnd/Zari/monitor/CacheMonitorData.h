// The monitor's reading of the client cache: the adapter that serves IMonitorData from CBaseCache
// and marks each class's list complete.
#pragma once
#include "FrontEnd/Zari/colfilter/MonitorData.h"

class CBaseCache;

namespace tvl::monitor {

// Over the cache. A class's list counts as complete once the cache's own list of it took its last
// page, or when the owner marks it so here. The commission names are the schedules the server sent.
class CCacheMonitorData : public IMonitorData {
public:
    explicit CCacheMonitorData(CBaseCache& cache) : cache_(cache) {}
    const CAcctItem* FindAccount(const std::string& acct) const override;
    void ForEachAccount(const std::function<void(const CAcctItem&)>& fn) const override;
    bool OrderListComplete(char cls) const override;
    bool TradeListComplete(char cls) const override;
    void ForEachOrder(char cls, const std::function<void(COrderUpdateItem&)>& fn) override;
    void ForEachTrade(char cls, const std::function<void(CTradeUpdateItem&)>& fn) override;
    std::vector<std::string> DestinationNames() const override;
    std::vector<std::string> CommissionNames() const override;

    void SetOrderListComplete(char cls, bool complete);
    void SetTradeListComplete(char cls, bool complete);

private:
    static int ClassIndex(char cls);
    CBaseCache& cache_;
    bool orders_[4] = {};
    bool trades_[4] = {};
};

} // namespace tvl::monitor
