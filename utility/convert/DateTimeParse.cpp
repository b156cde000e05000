// Readers of date and time texts. Fields are read leniently (digits up to the first other
// character), then checked against their ranges.
#include "utility/convert/DateTimeParse.h"

#include "platform/core/Numbers.h"
#include "utility/convert/WallClock.h"

namespace {

struct Date {
  int year;
  int month;
  int day;
};

struct Time {
  int hour;
  int minute;
  int second;
};

// Years are kept as written; 64-bit time holds them all. Only a year that cannot be meant (0, no
// digits, negative or past 9999) falls back to the current year.
Date ReadDate(std::string_view s) noexcept {
  Date d{tvl::Atoi(s.substr(0, 4)), tvl::Atoi(s.substr(4, 2)), tvl::Atoi(s.substr(6, 2))};
  if (d.year < 1 || d.year > 9999) d.year = LocalFields(WallClockNow()).tm_year + 1900;
  if (d.month < 1 || d.month > 12) d.month = 1;
  if (d.day < 1 || d.day > 31) d.day = 1;
  return d;
}

Time ReadTime(std::string_view hh, std::string_view mm, std::string_view ss) noexcept {
  Time t{tvl::Atoi(hh), tvl::Atoi(mm), tvl::Atoi(ss)};
  if (t.hour < 0 || t.hour > 23) t.hour = 0;
  if (t.minute < 0 || t.minute > 59) t.minute = 0;
  if (t.second < 0 || t.second > 59) t.second = 0;
  return t;
}

}  // namespace

CTime ToDateCTime(TextArg text) noexcept {
  if (text.view.size() < 8) return CTime();
  const Date d = ReadDate(text.view);
  return CTime(FromLocalFields(d.year, d.month, d.day, 0, 0, 0));
}

CTime ToTimeCTime(TextArg text) noexcept {
  const std::string_view s = text.view;
  if (s.size() < 6) return CTime();
  const Time t = ReadTime(s.substr(0, 2), s.substr(2, 2), s.substr(s.size() - 2));
  const std::tm today = LocalFields(WallClockNow());
  return CTime(FromLocalFields(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday, t.hour, t.minute, t.second));
}

CTime ToDateTimeCTime(TextArg text) noexcept {
  const std::string_view s = text.view;
  if (s.size() < 14) return CTime();
  const Date d = ReadDate(s);
  const Time t = ReadTime(s.substr(8, 2), s.substr(10, 2), s.substr(12, 2));
  return CTime(FromLocalFields(d.year, d.month, d.day, t.hour, t.minute, t.second));
}
