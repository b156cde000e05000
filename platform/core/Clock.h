// One clock interface for monotonic time (time-outs, intervals) and wall time (time stamps, dates),
// with the system clock for the programs and a fake clock that tests set and advance.
#pragma once
#include <chrono>
#include <cstdint>
#include <ctime>
#include <mutex>

namespace tvl {

class Clock {
public:
    virtual ~Clock() = default;
    // Never goes back; unrelated to the date.
    virtual std::chrono::steady_clock::time_point Monotonic() const = 0;
    // The date and time of day (UTC based, as time_t).
    virtual std::chrono::system_clock::time_point Wall() const = 0;

    // Milliseconds of the monotonic clock, for interval arithmetic.
    std::int64_t MonotonicMs() const;
    std::time_t WallTime() const;
};

class SystemClock final : public Clock {
public:
    std::chrono::steady_clock::time_point Monotonic() const override;
    std::chrono::system_clock::time_point Wall() const override;
};

// A clock that stands still until a test moves it. Advance moves both clocks together; SetWall
// changes only the date (as a user changing the system time would). Safe to use from several threads.
class FakeClock final : public Clock {
public:
    FakeClock();
    std::chrono::steady_clock::time_point Monotonic() const override;
    std::chrono::system_clock::time_point Wall() const override;

    void Advance(std::chrono::nanoseconds by);
    void SetWall(std::chrono::system_clock::time_point wall);
    void SetWall(std::time_t wall) { SetWall(std::chrono::system_clock::from_time_t(wall)); }

private:
    mutable std::mutex mutex_;
    std::chrono::steady_clock::time_point monotonic_;
    std::chrono::system_clock::time_point wall_;
};

// The clock the program reads through; the system clock unless a test installed another.
Clock& CurrentClock();
// Installs clock (nullptr restores the system clock). The caller keeps it alive while installed.
void SetCurrentClock(Clock* clock);

// Restores the previous clock when a test's scope ends.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

} // namespace tvl
