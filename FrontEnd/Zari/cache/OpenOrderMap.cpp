// Keeps each account's open orders grouped by symbol as the open-order map changes: a new key goes
// last in its group, a stored-again key keeps its place, a removed key leaves its group.
#include "FrontEnd/Zari/cache/OpenOrderMap.h"

#include <algorithm>

#include "msg/orders/OrderUpdateItem.h"

namespace tvl::cache {

namespace {
// Lets lower_bound search a group by sequence number alone, without building a pair around an
// order pointer.
auto SeqLess = [](const std::pair<std::uint64_t, COrderUpdateItem*>& a, std::uint64_t seq) { return a.first < seq; };
}

// Files an order under its current Acct and Sym, and remembers in p where it went so that Unplace
// can find it later. A null order leaves both pointers null and joins no group.
void OpenOrderMap::Place(Placed& p, COrderUpdateItem* value) {
    p.Acct = nullptr;
    p.Group = nullptr;
    if (value == nullptr)
        return;
    // Both containers are node-based, so the key and group addresses kept in p stay good while
    // other accounts and symbols are added.
    auto acct = index_.try_emplace(value->Acct).first;
    auto group = acct->second.try_emplace(value->Sym).first;
    OpenOrderGroup& g = group->second;
    if (g.Sym.empty())
        g.Sym = value->Sym;
    // Orders stays ascending by Seq. If a group holds 2, 5 and 9 and the order at 5 is stored
    // again, Unplace leaves 2 and 9, and the search puts 5 back before 9.
    auto at = std::lower_bound(g.Orders.begin(), g.Orders.end(), p.Seq, SeqLess);
    g.Orders.insert(at, {p.Seq, value});
    p.Acct = &acct->first;
    p.Group = &g;
}

// Works from the remembered pointers, not from the order's fields, so an order whose Acct or Sym
// was edited in place still leaves its old group.
void OpenOrderMap::Unplace(Placed& p) {
    if (p.Group == nullptr)
        return;
    auto& orders = p.Group->Orders;
    auto at = std::lower_bound(orders.begin(), orders.end(), p.Seq, SeqLess);
    if (at != orders.end() && at->first == p.Seq)
        orders.erase(at);
    if (orders.empty()) {
        // The names are copied because the erasures below destroy the strings that p.Acct and
        // p.Group refer to.
        const std::string acct = *p.Acct;
        const std::string sym = p.Group->Sym;
        auto a = index_.find(acct);
        a->second.erase(sym);
        if (a->second.empty())
            index_.erase(a);
    }
    p.Acct = nullptr;
    p.Group = nullptr;
}

COrderUpdateItem*& OpenOrderMap::Set(const std::string& key, COrderUpdateItem* value) {
    auto it = placed_.find(key);
    if (it == placed_.end())
        it = placed_.emplace(key, Placed{nextSeq_++, nullptr, nullptr}).first;
    else
        Unplace(it->second);
    COrderUpdateItem*& slot = Base::Set(key, value);
    Place(it->second, value);
    return slot;
}

COrderUpdateItem*& OpenOrderMap::operator[](const std::string& key) {
    if (COrderUpdateItem** v = Find(key))
        return *v;
    // A missing key takes its sequence number now, with a null order; a later Set keeps that place
    // and does the grouping.
    return Set(key, nullptr);
}

bool OpenOrderMap::Remove(const std::string& key, COrderUpdateItem** out) {
    auto it = placed_.find(key);
    if (it != placed_.end()) {
        Unplace(it->second);
        placed_.erase(it);
    }
    return Base::Remove(key, out);
}

void OpenOrderMap::clear() {
    Base::clear();
    // nextSeq_ is not reset, so keys added after a clear continue the count.
    placed_.clear();
    index_.clear();
}

const AccountOpenOrders* OpenOrderMap::OrdersOf(const std::string& acct) const {
    auto it = index_.find(acct);
    return it == index_.end() ? nullptr : &it->second;
}

} // namespace tvl::cache
