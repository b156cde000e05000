// Placeholder and pattern expansion with the settable wall clock and English month names, so the
// result never depends on the process locale.
#include "utility/convert/DatePatterns.h"

#include <string_view>

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "utility/convert/CTime.h"
#include "utility/convert/WallClock.h"

namespace {

// Fills dates and times into text in two ways, both starting from WallClockNow and LocalFields.
// ExpandDate looks for fixed placeholders from a table and changes the caller's string, while
// ReplaceDatePattern works on a copy and passes the inside of each <...> to ExpandPattern, which
// fills in tokens and may shift the day.
constexpr std::int64_t kDay = 86400;

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbrs[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The search goes on behind the inserted text, so a replacement that contains the searched text
// cannot loop for ever. An empty search text would match at every step, hence the early return.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  if (what.empty()) return;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

std::string Upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

std::string Ymd(const std::tm& f) { return Format("%04d%02d%02d", f.tm_year + 1900, f.tm_mon + 1, f.tm_mday); }
std::string Mdy2(const std::tm& f) { return Format("%02d%02d%02d", f.tm_mon + 1, f.tm_mday, f.tm_year % 100); }
std::string Mdy4(const std::tm& f) { return Format("%02d%02d%04d", f.tm_mon + 1, f.tm_mday, f.tm_year + 1900); }
std::string Md(const std::tm& f) { return Format("%02d%02d", f.tm_mon + 1, f.tm_mday); }
std::string Hms(const std::tm& f) { return Format("%02d%02d%02d", f.tm_hour, f.tm_min, f.tm_sec); }

struct Placeholder {
  const char* text;
  std::string (*form)(const std::tm&);
  // Takes off 86400 seconds with no weekend step, unlike an offset in ExpandPattern: on a Monday
  // it gives Sunday.
  bool dayBefore;
};

// Tested in this order; only the first one found is replaced.
constexpr Placeholder kPlaceholders[] = {
    {"<TODAY>", Ymd, false},      {"<YYYYMMDD>", Ymd, false},   {"<MMDDYY>", Mdy2, false},
    {"<MMDDYYYY>", Mdy4, false},  {"<MMDD>", Md, false},        {"<TIME>", Hms, false},
    {"<HHMMSS>", Hms, false},     {"<TODAY-1>", Ymd, true},     {"<YYYYMMDD-1>", Ymd, true},
    {"<MMDDYY-1>", Mdy2, true},   {"<MMDDYYYY-1>", Mdy4, true}, {"<MMDD-1>", Md, true},
    {"<TIME-1>", Hms, true},      {"<HHMMSS-1>", Hms, true},
};

bool IsWeekend(std::int64_t t) {
  const int weekday = LocalFields(t).tm_wday;
  return weekday == 0 || weekday == 6;
}

// The inner text of one pattern with its tokens filled in.
std::string ExpandPattern(std::string inner) {
  std::int64_t t = WallClockNow();
  // Everything from the first sign on is the offset and is cut from the pattern. On Monday 10 June
  // 2024 "YYYYMMDD-1" first gives Sunday the 9th, then steps back over Saturday to Friday:
  // "20240607". An offset of 0 also steps backwards.
  const std::size_t sign = inner.find_first_of("+-");
  if (sign != std::string::npos) {
    const int offset = tvl::Atoi(std::string_view(inner).substr(sign));
    inner.erase(sign);
    t += offset * kDay;
    // A pattern with an offset names a business day: step off a weekend in the offset's direction.
    const std::int64_t step = offset > 0 ? kDay : -kDay;
    while (IsWeekend(t)) t += step;
  }
  const std::tm f = LocalFields(t);
  const std::string month = kMonthNames[f.tm_mon];
  const std::string abbr = kMonthAbbrs[f.tm_mon];
  ReplaceAll(inner, "hh", Format("%02d", f.tm_hour));
  ReplaceAll(inner, "mm", Format("%02d", f.tm_min));
  ReplaceAll(inner, "ss", Format("%02d", f.tm_sec));
  ReplaceAll(inner, "CCYY", Format("%04d", f.tm_year + 1900));
  // The four-letter year must go before "YY", which would otherwise match twice inside it. Case
  // matters too: "mm" is minutes, "MM" the month.
  ReplaceAll(inner, "YYYY", Format("%04d", f.tm_year + 1900));
  ReplaceAll(inner, "YY", Format("%02d", f.tm_year % 100));
  ReplaceAll(inner, "MM", Format("%02d", f.tm_mon + 1));
  ReplaceAll(inner, "DD", Format("%02d", f.tm_mday));
  // The long name goes before the short one; with "Mon" first, "Month" would become "Junth" in
  // June.
  ReplaceAll(inner, "Month", month);
  ReplaceAll(inner, "Mon", abbr);
  ReplaceAll(inner, "MONTH", Upper(month));
  ReplaceAll(inner, "MON", Upper(abbr));
  return inner;
}

}  // namespace

// All copies of the one placeholder found are filled in, but others stay: "<TODAY> <TIME>" keeps
// its "<TIME>". The changed string is also returned as a copy.
std::string ExpandDate(std::string& text) {
  for (const Placeholder& p : kPlaceholders) {
    if (text.find(p.text) == std::string::npos) continue;
    const std::int64_t now = WallClockNow();
    ReplaceAll(text, p.text, p.form(LocalFields(p.dayBefore ? now - kDay : now)));
    break;
  }
  return text;
}

std::string ReplaceDatePattern(TextArg text) {
  std::string out(text.view);
  std::size_t from = 0;
  for (;;) {
    const std::size_t open = out.find('<', from);
    if (open == std::string::npos) break;
    const std::size_t close = out.find('>', open);
    // A '<' without a closing '>' ends the work, and the rest of the text stays as it is.
    if (close == std::string::npos) break;
    const std::string pattern = out.substr(open, close - open + 1);
    // The brackets go even when no token is inside: "<abc>" becomes "abc".
    const std::string result = ExpandPattern(pattern.substr(1, pattern.size() - 2));
    ReplaceAll(out, pattern, result);
    // Go on after this result, so a result that holds a '<' is never read as a new pattern.
    from = open + result.size();
  }
  return out;
}
