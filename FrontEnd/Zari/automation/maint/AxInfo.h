// CAxInfoModel: what the automation information dialog shows: live objects and queue lengths of
// the five handlers, and every key of the subscription table with its number of subscribers.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace tvl::automation {

class CAxServer;

// One key of the subscription table: its subscribers over all its entries, and whether its last
// entry is of quotes (message type 13).
struct AxKeyLine {
    std::string Key;
    int Subscribers = 0;
    bool LastIsQuote = false;
};

// The subscription table as the dialog reads it, in the table's own order.
class IAxKeyTable {
public:
    virtual ~IAxKeyTable() = default;
    virtual std::vector<AxKeyLine> Keys() const = 0;
};

class CAxInfoModel {
public:
    // The handlers' order in the two arrays below.
    enum Handler { kBook, kEvents, kPosition, kQuote, kAcctMaint, kHandlers };

    // keys: null while the program has no subscription table (the lists stay empty).
    CAxInfoModel(CAxServer& server, const IAxKeyTable* keys) : server_(server), keys_(keys) {}

    // The lists, the object counts and the queue lengths read again (the refresh button, showing).
    void Refresh();
    // The queue lengths alone (the dialog's one-second timer).
    void ReadQueues();

    const std::array<int, kHandlers>& Queues() const { return queues_; }
    const std::array<int, kHandlers>& Objects() const { return objects_; }
    // Lines "KEY (N)": keys whose last entry is of quotes, and all others.
    const std::vector<std::string>& QuoteKeys() const { return quoteKeys_; }
    const std::vector<std::string>& OtherKeys() const { return otherKeys_; }

private:
    CAxServer& server_;
    const IAxKeyTable* keys_;
    std::array<int, kHandlers> queues_{};
    std::array<int, kHandlers> objects_{};
    std::vector<std::string> quoteKeys_;
    std::vector<std::string> otherKeys_;
};

} // namespace tvl::automation
