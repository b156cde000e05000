// CSnapshotStore: the symbols whose next quote reply is kept as a snapshot, and the snapshots kept,
// each found by its symbol and both bounded, so a sheet that registers symbols it never reads stays small.
#pragma once
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "FrontEnd/TvlDde/Links.h"

namespace tvldde {

class CSnapshotStore {
public:
    // As many symbols as the service lets all its clients link together.
    static constexpr std::size_t kMaxSymbols = 60000;
    explicit CSnapshotStore(std::size_t maxSymbols = kMaxSymbols) : max_(maxSymbols) {}

    // One more ask for symbol's snapshot (a symbol asked twice waits for two replies). Past the bound
    // the oldest symbol asked for is forgotten: the count of those forgotten is returned.
    std::size_t AddPending(const std::string& symbol);
    // Takes one ask for symbol away; false when none waited.
    bool TakePending(const std::string& symbol);
    // Every ask waiting, a symbol asked twice counted twice.
    std::size_t PendingCount() const { return pendingCount_; }
    std::size_t PendingSymbols() const { return pending_.size(); }

    CQuoteGroup* Received(const std::string& symbol) const;
    // Keeps s unless a snapshot of its symbol is kept already (the first stays). Past the bound the
    // oldest snapshot is dropped: the count of those dropped is returned.
    std::size_t AddReceived(std::unique_ptr<CQuoteGroup> s);
    // Hands the snapshot over (null when none) and forgets it.
    std::unique_ptr<CQuoteGroup> TakeReceived(const std::string& symbol);
    std::size_t ReceivedCount() const { return received_.size(); }

private:
    struct Pending {
        int asks = 0;
        std::list<std::string>::iterator at;
    };
    struct Kept {
        std::unique_ptr<CQuoteGroup> group;
        std::list<std::string>::iterator at;
    };
    std::size_t max_;
    std::unordered_map<std::string, Pending> pending_;
    std::list<std::string> pendingOrder_;  // oldest first
    std::size_t pendingCount_ = 0;
    std::unordered_map<std::string, Kept> received_;
    std::list<std::string> receivedOrder_;  // oldest first
};

}  // namespace tvldde
