// System and fake clocks, and the process-wide current clock.
#include "platform/core/Clock.h"

#include <atomic>

namespace tvl {
namespace {

SystemClock& TheSystemClock() {
    static SystemClock clock;
    return clock;
}

std::atomic<Clock*> g_current{nullptr};

} // namespace

std::int64_t Clock::MonotonicMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Monotonic().time_since_epoch()).count();
}

std::time_t Clock::WallTime() const { return std::chrono::system_clock::to_time_t(Wall()); }

std::chrono::steady_clock::time_point SystemClock::Monotonic() const { return std::chrono::steady_clock::now(); }

std::chrono::system_clock::time_point SystemClock::Wall() const { return std::chrono::system_clock::now(); }

// Starts at a fixed, recognisable moment so tests do not depend on when they run:
// 2024-01-02 03:04:05 UTC, monotonic one hour after its origin.
FakeClock::FakeClock()
    : monotonic_(std::chrono::hours(1)), wall_(std::chrono::system_clock::from_time_t(1704164645)) {}

std::chrono::steady_clock::time_point FakeClock::Monotonic() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return monotonic_;
}

std::chrono::system_clock::time_point FakeClock::Wall() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return wall_;
}

void FakeClock::Advance(std::chrono::nanoseconds by) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (by.count() < 0)
        by = std::chrono::nanoseconds(0); // a monotonic clock never goes back
    monotonic_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(by);
    wall_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(by);
}

void FakeClock::SetWall(std::chrono::system_clock::time_point wall) {
    std::lock_guard<std::mutex> lock(mutex_);
    wall_ = wall;
}

Clock& CurrentClock() {
    Clock* c = g_current.load(std::memory_order_acquire);
    return c ? *c : TheSystemClock();
}

void SetCurrentClock(Clock* clock) { g_current.store(clock, std::memory_order_release); }

ScopedClock::ScopedClock(Clock& clock) : previous_(g_current.load()) { SetCurrentClock(&clock); }

ScopedClock::~ScopedClock() { SetCurrentClock(previous_); }

} // namespace tvl
