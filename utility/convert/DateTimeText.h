// Date and time texts of the records and log lines: YYYYMMDD, HHMMSS and the two joined, the
// current time in those forms, and the display forms HH:MM:SS and MM/DD/YY. All in local time.
#pragma once

#include <string>

#include "utility/convert/CTime.h"
#include "utility/convert/TextArg.h"

// A database timestamp: calendar fields as stored, fraction in nanoseconds (not shown).
struct TimestampRecord {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  unsigned int fraction = 0;
};

std::string ToDateString(const TimestampRecord& ts);      // "%04d%02d%02d"
std::string ToTimeString(const TimestampRecord& ts);      // "%02d%02d%02d"
std::string ToDateTimeString(const TimestampRecord& ts);  // the two joined, 14 digits
std::string ToDateString(CTime time);                     // empty for the zero time
std::string ToTimeString(CTime time);
std::string ToDateTimeString(CTime time);

std::string DateNow();      // YYYYMMDD of the wall clock
std::string TimeNow();      // HHMMSS
std::string DateTimeNow();  // YYYYMMDDHHMMSS

// YYYYMMDDHHMMSS six hours behind UTC, reckoned from local time and the zone's standard offset
// only: during local daylight saving the result is one hour later than UTC-6. Hours past midnight
// carry into the next or previous day.
std::string CentralDateTimeNow();

std::string ToTimeDisplay(TextArg text);    // HHMMSS or YYYYMMDDHHMMSS -> HH:MM:SS, else empty
std::string ToDateDisplay(TextArg text);    // YYYYMMDD or YYYYMMDDHHMMSS -> MM/DD/YY, else empty
std::string FromDateDisplay(TextArg text);  // MM/DD/YY -> 20YYMMDD000000, else empty
std::string FromTimeDisplay(TextArg text);  // HH:MM:SS -> today's YYYYMMDD then HHMMSS, else empty
