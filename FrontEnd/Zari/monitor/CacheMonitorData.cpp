// The monitor's reading of the client cache.
#include "FrontEnd/Zari/monitor/CacheMonitorData.h"

#include "FrontEnd/Zari/cache/BaseCache.h"

namespace tvl::monitor {

// Serves the monitor straight from the client cache, holding no items of its own, only a
// completeness mark per order and trade class. The class letter is turned into an index from 0 to
// 3 for those marks, and -1 stands for an unknown letter. Lookups and walks pass over empty
// entries, so callbacks receive real items.
int CCacheMonitorData::ClassIndex(char cls) {
    switch (cls) {
    case 'E': return 0;
    case 'F': return 1;
    case 'O': return 2;
    case 'X': return 3;
    default: return -1;
    }
}

const CAcctItem* CCacheMonitorData::FindAccount(const std::string& acct) const {
    const auto* found = cache_.m_mapAccounts.Find(acct);
    // The map yields a pointer to its holder, so null comes back both for an unknown account and
    // for an entry without an item.
    return found != nullptr ? found->get() : nullptr;
}

void CCacheMonitorData::ForEachAccount(const std::function<void(const CAcctItem&)>& fn) const {
    for (const auto& [name, item] : cache_.m_mapAccounts)
        if (item)
            fn(*item);
}

// Complete when the owner marked it so or the cache's own list of the class took its last page.
bool CCacheMonitorData::OrderListComplete(char cls) const {
    const int i = ClassIndex(cls);
    const CBaseCache::ListState* st = i >= 0 ? cache_.OrderListState(cls) : nullptr;
    // The test of i comes first because -1 must not index the array; an unknown class is never
    // complete.
    return i >= 0 && (orders_[i] || (st != nullptr && st->Complete));
}
bool CCacheMonitorData::TradeListComplete(char cls) const {
    const int i = ClassIndex(cls);
    const CBaseCache::ListState* st = i >= 0 ? cache_.TradeListState(cls) : nullptr;
    return i >= 0 && (trades_[i] || (st != nullptr && st->Complete));
}
void CCacheMonitorData::SetOrderListComplete(char cls, bool complete) {
    // Clearing the mark withdraws only the owner's word; the list still counts as complete if the
    // cache's own state says so.
    if (const int i = ClassIndex(cls); i >= 0)
        orders_[i] = complete;
}
void CCacheMonitorData::SetTradeListComplete(char cls, bool complete) {
    if (const int i = ClassIndex(cls); i >= 0)
        trades_[i] = complete;
}

void CCacheMonitorData::ForEachOrder(char cls, const std::function<void(COrderUpdateItem&)>& fn) {
    // The callback gets the cached item itself, so its changes stay in the cache; it must not add
    // or remove map entries during the loop.
    if (auto* map = cache_.GetOrderMap(cls))
        for (auto& [key, item] : *map)
            if (item)
                fn(*item);
}

void CCacheMonitorData::ForEachTrade(char cls, const std::function<void(CTradeUpdateItem&)>& fn) {
    if (auto* map = cache_.GetTradeMap(cls))
        for (auto& [key, item] : *map)
            if (item)
                fn(*item);
}

std::vector<std::string> CCacheMonitorData::DestinationNames() const {
    std::vector<std::string> names;
    for (const auto& d : cache_.m_lstPropDests)
        if (d)
            names.push_back(d->Dest);
    return names;
}

std::vector<std::string> CCacheMonitorData::CommissionNames() const {
    std::vector<std::string> names;
    // Schedules with an empty name are left out.
    for (const auto& [name, item] : cache_.m_mapCommItems)
        if (item && !name.empty())
            names.push_back(name);
    return names;
}

} // namespace tvl::monitor
