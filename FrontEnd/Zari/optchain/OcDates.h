// Expiry dates of the options chain: the "YYYYMMDD" test and the "%b %d, %y" heading text, with
// month names from the program's own table so the heading never follows the process locale.
#pragma once
#include <string>

namespace tvl::optchain {

// True for at least eight characters whose first eight are a real calendar date YYYYMMDD.
bool IsValidExpiry(const std::string& text);
// "Jan 18, 13" for "20130118"; empty when the text is not a valid date.
std::string FormatExpiry(const std::string& text);
// The heading of an expiry group: the date, then " Q" for a quarterly (1) or " W" for a weekly (2)
// cycle; `invalid` when the text is not a valid date.
std::string ExpiryHeading(const std::string& text, int cycle, const std::string& invalid);

} // namespace tvl::optchain
