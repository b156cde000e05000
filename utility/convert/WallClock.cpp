// The date helpers' wall clock: the platform's current clock (the system clock, or the fake clock a
// test installed with tvl::ScopedClock).
#include "utility/convert/WallClock.h"

#include "platform/core/Clock.h"

std::int64_t WallClockNow() noexcept { return static_cast<std::int64_t>(tvl::CurrentClock().WallTime()); }
