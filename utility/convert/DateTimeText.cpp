// Date and time texts from calendar fields and from the settable wall clock.
// Digits are written with the locale-independent formatter.
#include "utility/convert/DateTimeText.h"

#include "platform/core/Format.h"
#include "utility/convert/WallClock.h"

namespace {

// Calendar fields count years from 1900 and months from 0, so both are shifted before printing:
// tm_year 124, tm_mon 0, tm_mday 5 reads "20240105".
std::string DateOf(const std::tm& f) { return Format("%04d%02d%02d", f.tm_year + 1900, f.tm_mon + 1, f.tm_mday); }
std::string TimeOf(const std::tm& f) { return Format("%02d%02d%02d", f.tm_hour, f.tm_min, f.tm_sec); }

}  // namespace

// The stored fields are printed unchecked, so a default record gives "00000000", whereas the CTime
// overload gives an empty text for its zero time.
std::string ToDateString(const TimestampRecord& ts) { return Format("%04d%02d%02d", ts.year, ts.month, ts.day); }
std::string ToTimeString(const TimestampRecord& ts) { return Format("%02d%02d%02d", ts.hour, ts.minute, ts.second); }
std::string ToDateTimeString(const TimestampRecord& ts) { return ToDateString(ts) + ToTimeString(ts); }

std::string ToDateString(CTime time) { return time.IsZero() ? std::string() : DateOf(LocalFields(time.GetTime())); }
std::string ToTimeString(CTime time) { return time.IsZero() ? std::string() : TimeOf(LocalFields(time.GetTime())); }

std::string ToDateTimeString(CTime time) {
  if (time.IsZero()) return {};
  const std::tm f = LocalFields(time.GetTime());
  return DateOf(f) + TimeOf(f);
}

std::string DateNow() { return DateOf(LocalFields(WallClockNow())); }
std::string TimeNow() { return TimeOf(LocalFields(WallClockNow())); }

std::string DateTimeNow() {
  // The clock is read once for both halves. Joining DateNow() and TimeNow() would read it twice
  // and could pair the old date with a time just after midnight.
  const std::tm f = LocalFields(WallClockNow());
  return DateOf(f) + TimeOf(f);
}

std::string CentralDateTimeNow() {
  // Sets `timezone` from the current zone settings before it is read below.
  tzset();
  // `timezone` is UTC minus local standard time in seconds; whole hours of it, as the peers do.
  const long biasHours = (timezone / 60) / 60;
  std::tm f = LocalFields(WallClockNow());
  // Adding the offset leads to UTC, and taking 6 off leads to the central hour. With `timezone`
  // 18000 the shift is 5 - 6 = -1, so 00:30 becomes hour -1, which timegm turns into 23:30 of the
  // previous day.
  f.tm_hour += static_cast<int>(biasHours) - 6;
  // Normalise as plain calendar arithmetic (no zone), so the hour carries into the day.
  const std::time_t shifted = timegm(&f);
  std::tm out{};
  // The counterpart of timegm: it applies no zone, so the shifted fields come back as they are. A
  // local conversion would add the zone offset again.
  gmtime_r(&shifted, &out);
  return DateOf(out) + TimeOf(out);
}

std::string ToTimeDisplay(TextArg text) {
  const std::string_view s = text.view;
  std::string_view time;
  // Only the length selects the form; the characters are not checked to be digits.
  if (s.size() == 6) {
    time = s;
  } else if (s.size() == 14) {
    time = s.substr(8);
  } else {
    return {};
  }
  std::string out;
  out.append(time.substr(0, 2)).append(":").append(time.substr(2, 2)).append(":").append(time.substr(4, 2));
  return out;
}

std::string ToDateDisplay(TextArg text) {
  const std::string_view s = text.view;
  if (s.size() != 8 && s.size() != 14) return {};
  std::string out;
  out.append(s.substr(4, 2)).append("/").append(s.substr(6, 2)).append("/").append(s.substr(2, 2));
  return out;
}

std::string FromDateDisplay(TextArg text) {
  const std::string_view s = text.view;
  if (s.size() != 8) return {};
  // The century is fixed, so a text from ToDateDisplay returns to the same date only for the years
  // 2000 to 2099. The separators at positions 2 and 5 are skipped, whatever they are.
  std::string out = "20";
  out.append(s.substr(6, 2)).append(s.substr(0, 2)).append(s.substr(3, 2)).append("000000");
  return out;
}

std::string FromTimeDisplay(TextArg text) {
  const std::string_view s = text.view;
  if (s.size() != 8) return {};
  std::string out = DateNow();
  out.append(s.substr(0, 2)).append(s.substr(3, 2)).append(s.substr(6, 2));
  return out;
}
