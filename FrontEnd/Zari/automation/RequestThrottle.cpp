// The request throttle's count per clock second and its queue of requests kept for the next second.
#include "FrontEnd/Zari/automation/RequestThrottle.h"

namespace tvl::automation {

bool CRequestThrottle::Submit(std::function<void()> request) {
    if (host_.Off && host_.Off()) {
        request();
        return true;
    }
    const std::int64_t now = host_.NowSeconds();
    // Nothing overtakes a request that waits.
    if (waiting_.empty()) {
        if (now != second_) {
            second_ = now;
            count_ = 1;
            request();
            return true;
        }
        if (++count_ <= perSecond_) {
            request();
            return true;
        }
    } else if (now == second_) {
        ++count_;
    }
    if (waiting_.empty() && host_.ShowWaiting)
        host_.ShowWaiting(true);
    waiting_.push_back(std::move(request));
    return false;
}

bool CRequestThrottle::Poll() {
    if (waiting_.empty())
        return false;
    if (host_.NowSeconds() == second_)
        return true;
    // The second has moved on: the kept requests go, the stored second and count as they were.
    std::deque<std::function<void()>> now = std::move(waiting_);
    waiting_.clear();
    if (host_.ShowWaiting)
        host_.ShowWaiting(false);
    for (auto& r : now)
        r();
    return !waiting_.empty();
}

} // namespace tvl::automation
