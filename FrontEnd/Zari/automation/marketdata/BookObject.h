// CTVLBook: an add-on's book object: subscriptions to market-centre books (posted to the main
// window, which registers them in the subscription table), and the last bid and ask of a watched
// book. Free of Qt; UI thread only.
#pragma once
#include "FrontEnd/Zari/automation/marketdata/AxMarketData.h"

#include <functional>
#include <string>

namespace tvl::automation {

class CTVLBook {
public:
    // throttled: runs a subscription request through the book and quote objects' throttle.
    CTVLBook(ObjectId id, CAxMarketData& data, std::function<void(std::function<void()>)> throttled);
    // The final release: every subscription goes (unless the workstation is closing) and the
    // object's queued events are dropped.
    ~CTVLBook();
    CTVLBook(const CTVLBook&) = delete;
    CTVLBook& operator=(const CTVLBook&) = delete;

    ObjectId Id() const { return id_; }

    // 1 (and nothing asked for) without the market-data permission of automation.
    int RegisterBook(const std::string& sym, const std::string& origin);
    int DeregisterBook(const std::string& sym, const std::string& origin);
    int DeregisterAll();
    // "bid,bidSize,ask,askSize" of a watched book; text left as it was for a book nobody watches.
    int GetBookText(const std::string& sym, const std::string& origin, std::string& text) const;
    // One side (bid true: "B", else "A") as a snapshot record; the record left as it was otherwise.
    int GetBookRecord(bool bid, const std::string& sym, const std::string& origin, structTVLBookUpdate& record) const;
    int GetQueueCount(int& count) const;

private:
    ObjectId id_;
    CAxMarketData& data_;
    std::function<void(std::function<void()>)> throttled_;
};

} // namespace tvl::automation
