// The quote queue's drain gathers a moment: a wake-up soon after a drain that emptied the queue
// waits out the rest of the gathering time, so level 1 states of a key that arrive meanwhile fold.
#pragma once
#include <cstdint>

namespace tvl::shell {

// How long the states of one key may gather in the queue: well under the windows' 125 ms tick,
// which is when they are drawn (the tick drains what is gathering before it draws), and short
// enough that a print or a book line that waits behind them is not seen late.
constexpr std::int64_t kDrainGatherNs = 30'000'000;
// lParam of a drain notification the main window posts itself (a drain's continuation, the queue
// watchdog, a gathering that is over): it drains at once.
constexpr std::intptr_t kDrainNow = 1;

class CDrainPacing {
public:
    // A connection's wake-up at nowNs: 0 to drain now, else how long to wait (nanoseconds).
    std::int64_t WaitBeforeDrain(std::int64_t nowNs) const
    {
        if (!m_bEmptied)
            return 0;
        const std::int64_t wait = m_nEmptiedNs + kDrainGatherNs - nowNs;
        return wait > 0 && wait <= kDrainGatherNs ? wait : 0;
    }
    // The drain took the queue's last pair at nowNs.
    void OnEmptied(std::int64_t nowNs)
    {
        m_bEmptied = true;
        m_nEmptiedNs = nowNs;
    }
    // A deferred drain is already due: a second wake-up adds no timer of its own.
    bool m_bDeferred = false;

private:
    bool m_bEmptied = false;
    std::int64_t m_nEmptiedNs = 0;
};

} // namespace tvl::shell
