// The pending and received snapshots by symbol: each look-up is one hash probe whatever the number
// of symbols a sheet registered, and the oldest give way past the bound.
#include "FrontEnd/TvlDde/SnapshotStore.h"

#include <climits>

namespace tvldde {

std::size_t CSnapshotStore::AddPending(const std::string& symbol) {
    auto [it, made] = pending_.try_emplace(symbol);
    if (made) {
        pendingOrder_.push_back(symbol);
        it->second.at = std::prev(pendingOrder_.end());
    }
    // The asks of one symbol are a count, whatever a sheet pokes.
    if (it->second.asks < INT_MAX) {
        ++it->second.asks;
        ++pendingCount_;
    }
    std::size_t forgotten = 0;
    while (pending_.size() > max_) {
        auto old = pending_.find(pendingOrder_.front());
        pendingCount_ -= static_cast<std::size_t>(old->second.asks);
        pending_.erase(old);
        pendingOrder_.pop_front();
        ++forgotten;
    }
    return forgotten;
}

bool CSnapshotStore::TakePending(const std::string& symbol) {
    auto it = pending_.find(symbol);
    if (it == pending_.end()) return false;
    --pendingCount_;
    if (--it->second.asks == 0) {
        pendingOrder_.erase(it->second.at);
        pending_.erase(it);
    }
    return true;
}

CQuoteGroup* CSnapshotStore::Received(const std::string& symbol) const {
    auto it = received_.find(symbol);
    return it == received_.end() ? nullptr : it->second.group.get();
}

std::size_t CSnapshotStore::AddReceived(std::unique_ptr<CQuoteGroup> s) {
    if (!s) return 0;
    const std::string symbol = s->symbol;
    auto [it, made] = received_.try_emplace(symbol);
    if (!made) return 0;
    receivedOrder_.push_back(symbol);
    it->second = Kept{std::move(s), std::prev(receivedOrder_.end())};
    std::size_t dropped = 0;
    while (received_.size() > max_) {
        received_.erase(receivedOrder_.front());
        receivedOrder_.pop_front();
        ++dropped;
    }
    return dropped;
}

std::unique_ptr<CQuoteGroup> CSnapshotStore::TakeReceived(const std::string& symbol) {
    auto it = received_.find(symbol);
    if (it == received_.end()) return nullptr;
    std::unique_ptr<CQuoteGroup> g = std::move(it->second.group);
    receivedOrder_.erase(it->second.at);
    received_.erase(it);
    return g;
}

}  // namespace tvldde
