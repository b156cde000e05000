// The wall clock that the date and time helpers read, in seconds since 1970 (64-bit, so dates past
// 2038 work). It is the program's current clock, so a test that installs a fake clock moves it.
#pragma once

#include <cstdint>

std::int64_t WallClockNow() noexcept;
