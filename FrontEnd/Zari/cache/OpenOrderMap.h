// The open orders of one class under the cache's keys, with each account's orders grouped by symbol
// in the map's own order, kept as orders are stored and taken out (the money checks walk one group).
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "FrontEnd/Zari/cache/OrderedMap.h"

class COrderUpdateItem;

namespace tvl::cache {

// One account's open orders of one symbol, in the order the map walks them.
struct OpenOrderGroup {
    std::string Sym;
    std::vector<std::pair<std::uint64_t, COrderUpdateItem*>> Orders;  // (place in the map, order)
};
// One account's groups in symbol order (a check merges them into its own map by symbol in one pass).
using AccountOpenOrders = std::map<std::string, OpenOrderGroup>;

class OpenOrderMap : public OrderedMap<std::string, COrderUpdateItem*> {
    using Base = OrderedMap<std::string, COrderUpdateItem*>;

public:
    explicit OpenOrderMap(std::size_t buckets = 17) : Base(buckets) { placed_.reserve(buckets); }
    OpenOrderMap(OpenOrderMap&&) = default;
    OpenOrderMap& operator=(OpenOrderMap&&) = default;

    // As the plain map's; the order is filed under its account and symbol as they stand now (an
    // order edited in place is stored again, so it moves to its new group keeping its place).
    COrderUpdateItem*& Set(const std::string& key, COrderUpdateItem* value);
    COrderUpdateItem*& operator[](const std::string& key);
    bool Remove(const std::string& key, COrderUpdateItem** out = nullptr);
    void clear();

    // The account's groups; null when it has no open order here.
    const AccountOpenOrders* OrdersOf(const std::string& acct) const;

private:
    struct Placed {
        std::uint64_t Seq = 0;
        const std::string* Acct = nullptr;  // the key of the account's entry in index_
        OpenOrderGroup* Group = nullptr;    // null for a null order
    };
    void Place(Placed& p, COrderUpdateItem* value);
    void Unplace(Placed& p);

    std::unordered_map<std::string, Placed> placed_;
    std::unordered_map<std::string, AccountOpenOrders> index_;
    std::uint64_t nextSeq_ = 0;
};

} // namespace tvl::cache
