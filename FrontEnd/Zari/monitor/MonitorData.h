// What the monitor reads of the client cache: accounts, the order and trade maps of each class and
// whether each class's list is complete; one adapter serves it from CBaseCache.
#pragma once
#include <functional>
#include <string>
#include <vector>

class CAcctItem;
class CBaseCache;
class COrderUpdateItem;
class CTradeUpdateItem;

namespace tvl::monitor {

class IMonitorData {
public:
    virtual ~IMonitorData() = default;
    virtual const CAcctItem* FindAccount(const std::string& acct) const = 0;
    virtual void ForEachAccount(const std::function<void(const CAcctItem&)>& fn) const = 0;
    virtual bool OrderListComplete(char cls) const = 0;
    virtual bool TradeListComplete(char cls) const = 0;
    // Every cached record of the class, in the cache's order.
    virtual void ForEachOrder(char cls, const std::function<void(COrderUpdateItem&)>& fn) = 0;
    virtual void ForEachTrade(char cls, const std::function<void(CTradeUpdateItem&)>& fn) = 0;
    // Names for the filter dialogs' value lists.
    virtual std::vector<std::string> DestinationNames() const = 0;
    virtual std::vector<std::string> CommissionNames() const = 0;
};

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
