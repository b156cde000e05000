// CRequestThrottle: a request throttle of the whole program, so many requests a clock second (five
// for the book and quote objects, 25 for automation orders and cancels). A request over it waits for the next second without blocking anything: it is
// kept, in arrival order, and run once the second has changed.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>

namespace tvl::automation {

class CRequestThrottle {
public:
    struct Host {
        std::function<std::int64_t()> NowSeconds;
        // Bit 29 of entitlement word 1: no throttle at all.
        std::function<bool()> Off;
        // The waiting text in the main window's status pane 0 (on), and its clearing (off).
        std::function<void(bool)> ShowWaiting;
    };
    static constexpr int kPerSecond = 5;

    explicit CRequestThrottle(Host host, int perSecond = kPerSecond)
        : host_(std::move(host)), perSecond_(perSecond) {}

    // Runs the request now, or keeps it until the second has changed (behind every request kept
    // before it). Returns whether it ran now.
    bool Submit(std::function<void()> request);
    // Runs the kept requests, in order, once the clock second differs from the stored one. Returns
    // whether requests still wait. The owner calls it on a short timer while any wait.
    bool Poll();
    bool Waiting() const { return !waiting_.empty(); }
    std::size_t WaitingCount() const { return waiting_.size(); }

private:
    Host host_;
    int perSecond_;
    std::int64_t second_ = -1;
    int count_ = 0;
    std::deque<std::function<void()>> waiting_;
};

} // namespace tvl::automation
