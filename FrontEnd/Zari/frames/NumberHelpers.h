// Small text helpers the windows share: decimals between a minimum and a maximum with the start-up
// separators, today's date in front of a time, and UTF-8 that never fails to read.
#pragma once
#include <ctime>
#include <string>

namespace tvl::frames {

// The value with `maxDecimals` decimals, trailing zeros cut down to `minDecimals`, a dangling
// separator removed and, with `thousands`, the integer digits grouped by three. The separators are
// the ones read at start-up, never the process locale's.
std::string FormatDecimal(double value, int minDecimals, int maxDecimals, bool thousands,
                          const std::string& decimalSep, const std::string& thousandSep);

// Today's local date as "%Y%m%d" followed by the last six characters of `value` (all of a value of
// six characters or fewer).
void WithTodaysDate(std::string& value, std::time_t now);

// The bytes as UTF-8 text; a null pointer gives an empty text and invalid sequences become U+FFFD.
std::string Utf8ToText(const char* utf8);

} // namespace tvl::frames
