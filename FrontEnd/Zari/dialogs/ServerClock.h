// The server clock the dialogs count and stamp with: the wall time of a clock plus the two offsets
// the global object keeps; tests give a fake clock so countdowns never wait.
#pragma once
#include <cstdint>

namespace tvl {
class Clock;
}

namespace tvl::dialogs {

// Seconds since 1970 on the server clock.
std::int64_t ServerNow();
// Installs the clock (null: the program's current clock) and the two offsets added to its wall time.
void SetServerClock(const tvl::Clock* clock, std::int64_t timeOffset, std::int64_t clockOffset);

} // namespace tvl::dialogs
