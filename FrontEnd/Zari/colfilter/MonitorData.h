// What the monitor reads of the client cache: accounts, the order and trade maps of each class and
// whether each class's list is complete; the filter dialogs take their value lists from it too.
#pragma once
#include <functional>
#include <string>
#include <vector>

class CAcctItem;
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

} // namespace tvl::monitor
