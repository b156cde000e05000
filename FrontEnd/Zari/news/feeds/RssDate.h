// Publication dates of feed items ("Mon, 05 Feb 2024 14:30:00 GMT", with or without the weekday)
// and the "timeAdded" dates of the feed file ("12/31/2023"), read into local times.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tvl::feeds {

// Seconds of the local time given, daylight saving decided by the system.
std::int64_t LocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// The placeholder of a date that did not parse: 1970-01-01 00:00 local.
std::int64_t PlaceholderTime();

// 0 and time and zone set when text is a valid date (year 2000 or later, fields in range, a
// known month); -1 and time the placeholder otherwise. The zone is kept, not applied, and it is
// set as soon as the fields are in range, even when the month then fails. A token longer than 63
// characters makes the date invalid.
int ParseRssDate(const std::string& text, std::int64_t& time, std::string& zone);

// The news service's dates, of the same form, as the instant they name: the zone's hours and
// minutes applied, a named zone taken as UTC, the machine's zone irrelevant. 0 when valid; -1 and
// the placeholder otherwise.
int ParseServiceDate(const std::string& text, std::int64_t& time);

// "%d/%d/%d" as month, day and year: local midnight of that date. Empty when the text is not three
// numbers; ok false when it is, but the month or day is out of range.
struct TimeAddedResult {
    bool Present = false;
    bool Ok = false;
    std::int64_t Time = 0;
};
TimeAddedResult ParseTimeAdded(const std::string& text);
// "%m/%d/%Y" of the local date of t.
std::string FormatTimeAdded(std::int64_t t);

} // namespace tvl::feeds
