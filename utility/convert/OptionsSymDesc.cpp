// Option descriptions. Month names are fixed English abbreviations, never the locale's.
// The strike is written with 10 significant digits.
#include "utility/convert/OptionsSymDesc.h"

#include "platform/core/Numbers.h"

const char* MonthAbbreviation(int month) noexcept {
  static constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  return month >= 1 && month <= 12 ? kMonths[month - 1] : nullptr;
}

std::string OptionsSymDesc(TextArg symbol, TextArg underlying, TextArg maturity, double strikePrice, char putCall) {
  // Decided before the maturity is looked at, so a symbol without an underlying may come with any
  // maturity text.
  if (underlying.view.empty() || putCall == 0) return std::string(symbol.view);
  const std::string_view m = maturity.view;
  if (m.size() != 8) return "???";
  // Only digits may reach the month arithmetic below: "20150117" gives 0 * 10 + 1 = 1, "JAN".
  for (char c : m) {
    if (c < '0' || c > '9') return "???";
  }
  const char* month = MonthAbbreviation((m[4] - '0') * 10 + (m[5] - '0'));
  if (month == nullptr) return "???";

  std::string out(underlying.view);
  out += ' ';
  out += month;
  out += '-';
  // Only the last two year digits are written and the day is left out, so maturities within one
  // month read alike.
  out += m[2];
  out += m[3];
  out += ' ';
  tvl::AppendDoubleG(out, strikePrice + 1e-15, 10);
  // Every code other than 'P' reads as a call; 0 has already returned above.
  out += putCall == 'P' ? " PUT" : " CALL";
  return out;
}
