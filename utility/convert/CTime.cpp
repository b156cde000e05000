// Local-calendar conversions on 64-bit time, so years before 1970 and after 2037 keep their value.
// localtime_r and mktime are thread-safe and read the TZ setting.
#include "utility/convert/CTime.h"

std::tm LocalFields(std::int64_t seconds) noexcept {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm fields{};
  localtime_r(&t, &fields);
  return fields;
}

std::int64_t FromLocalFields(int year, int month, int day, int hour, int minute, int second) noexcept {
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  fields.tm_isdst = -1;  // let the zone decide whether daylight saving applies on that day
  return static_cast<std::int64_t>(std::mktime(&fields));
}
