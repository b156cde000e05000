// A point in time in whole seconds since 1970 (64-bit), with the local-calendar conversions the date
// helpers share. The zero value means "no time", as the readers return for unparsable input.
#pragma once

#include <cstdint>
#include <ctime>

class CTime {
 public:
  CTime() = default;
  explicit CTime(std::int64_t seconds) : seconds_(seconds) {}

  std::int64_t GetTime() const noexcept { return seconds_; }
  bool IsZero() const noexcept { return seconds_ == 0; }
  friend bool operator==(CTime a, CTime b) noexcept { return a.seconds_ == b.seconds_; }

 private:
  std::int64_t seconds_ = 0;
};

// The local calendar fields of `seconds` (time zone from TZ, daylight saving applied).
std::tm LocalFields(std::int64_t seconds) noexcept;

// The instant of local calendar fields; out-of-range fields carry over as a calendar does
// (30 February is 2 March, or 1 March in a leap year).
std::int64_t FromLocalFields(int year, int month, int day, int hour, int minute, int second) noexcept;
