// The server clock the dialogs count and stamp with: the wall time of a clock plus the two offsets
// the global object keeps; tests give a fake clock so countdowns never wait.
#pragma once
#include <cstdint>
#include <functional>

namespace tvl {
class Clock;
}

namespace tvl::dialogs {

// Seconds since 1970 on the server clock.
std::int64_t ServerNow();
// Installs the clock (null: the program's current clock) and the two offsets added to its wall time.
void SetServerClock(const tvl::Clock* clock, std::int64_t timeOffset, std::int64_t clockOffset);
// The program's form: the offsets asked for at each reading, as logins and the server's time codes
// change them while the program runs (none: only the fixed offsets above).
void SetServerClockOffsets(std::function<std::int64_t()> offsets);

} // namespace tvl::dialogs
