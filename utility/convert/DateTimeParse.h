// Reading of YYYYMMDD, HHMMSS and YYYYMMDDHHMMSS texts into points in time (local time).
// Texts too short give the zero time; fields out of range are replaced as described per reader.
#pragma once

#include "utility/convert/CTime.h"
#include "utility/convert/TextArg.h"

// Midnight of YYYYMMDD. A month outside 1-12 or a day outside 1-31 reads as 1; the calendar
// carries over (20150230 is 2 March). The year is kept as written, before 1970 and after 2037
// too; only a year of 0 (or no digits) is replaced by the current year.
CTime ToDateCTime(TextArg text) noexcept;

// HHMMSS on today's date: hour from the first two characters, minute from the next two, second
// from the last two. An hour outside 0-23 or a minute or second outside 0-59 reads as 0.
CTime ToTimeCTime(TextArg text) noexcept;

// YYYYMMDDHHMMSS with both sets of rules.
CTime ToDateTimeCTime(TextArg text) noexcept;
