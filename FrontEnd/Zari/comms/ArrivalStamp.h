// When a received message came off its socket, carried with it to the UI thread, and the one hook a
// measurement sets to see each message after it is dispatched there (unset: one load and a branch).
#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>

class CBaseMsg;

namespace tvl::comms {

// Steady-clock nanoseconds, the unit of every arrival stamp.
inline std::int64_t ArrivalNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Called on the UI thread after a quote connection's message was dispatched, with its arrival stamp.
using DispatchedHook = void (*)(const CBaseMsg& msg, std::int64_t arrivedNs);
inline std::atomic<DispatchedHook> g_DispatchedHook{nullptr};

}  // namespace tvl::comms
