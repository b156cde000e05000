// Date and time texts, readers, placeholders and patterns against a pinned wall clock and a fixed
// time zone, including dates before 1970 and after 2038.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "utility/convert/DatePatterns.h"
#include "utility/convert/DateTimeParse.h"
#include "utility/convert/DateTimeText.h"
#include "platform/core/Clock.h"

namespace {

// These are absolute UTC seconds, so changing the zone changes the text made from them but not the
// instant. The first two differ by 54245 seconds, which is 15:04:05.
constexpr std::int64_t kFri150405 = 1767971045;   // Friday 2026-01-09 15:04:05 UTC
constexpr std::int64_t kFriMidnight = 1767916800;  // 2026-01-09 00:00:00 UTC
constexpr std::int64_t kSat1200 = 1768046400;      // Saturday 2026-01-10 12:00:00 UTC
constexpr std::int64_t kMon1000 = 1768212000;      // Monday 2026-01-12 10:00:00 UTC
constexpr std::int64_t kNewYear0300 = 1767236400;  // Thursday 2026-01-01 03:00:00 UTC
constexpr std::int64_t kJuly1200 = 1782907200;     // 2026-07-01 12:00:00 UTC

// Runs each test in a chosen zone with the clock pinned, and puts both back afterwards.
class DateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old value must be copied before UseZone overwrites it, since the pointer from getenv may
    // not survive a setenv. The optional keeps an unset TZ apart from one set to empty text.
    if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
    UseZone("UTC0");
    SetWallClockForTest(kFri150405);
  }
  void TearDown() override {
    // TZ is process-wide, so a test that left its zone behind would shift the local times of later
    // tests.
    if (savedTz_) setenv("TZ", savedTz_->c_str(), 1);
    else unsetenv("TZ");
    // The C library keeps its own zone data, so tzset must follow the change of the variable.
    tzset();
  }
  void SetWallClockForTest(std::int64_t seconds) { clock_.SetWall(static_cast<std::time_t>(seconds)); }
  static void UseZone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

 private:
  std::optional<std::string> savedTz_;
  // clock_ must stay declared before useClock_: members are built in this order and destroyed in
  // reverse, so the scope ends while the clock it refers to still exists.
  tvl::FakeClock clock_;
  tvl::ScopedClock useClock_{clock_};
};

// The record, the CTime and the pinned clock must all give the same text for one instant. A zero
// CTime means "no time" and gives empty text, not a date in 1970.
TEST_F(DateTimeTest, RecordAndTimeTexts) {
  const TimestampRecord ts{2026, 1, 9, 15, 4, 5, 0};
  EXPECT_EQ(ToDateString(ts), "20260109");
  EXPECT_EQ(ToTimeString(ts), "150405");
  EXPECT_EQ(ToDateTimeString(ts), "20260109150405");
  EXPECT_EQ(ToDateTimeString(CTime(kFri150405)), "20260109150405");
  EXPECT_EQ(ToDateString(CTime()), "");
  EXPECT_EQ(ToTimeString(CTime()), "");
  EXPECT_EQ(ToDateTimeString(CTime()), "");
  EXPECT_EQ(DateNow(), "20260109");
  EXPECT_EQ(TimeNow(), "150405");
  EXPECT_EQ(DateTimeNow(), "20260109150405");
}

TEST_F(DateTimeTest, LocalZoneIsApplied) {
  // In a POSIX zone text a positive offset lies west of UTC: 15:04:05 less five hours is 10:04:05.
  // The rules start daylight saving on the second Sunday of March and end it on the first Sunday
  // of November, so July is four hours behind.
  UseZone("EST5EDT,M3.2.0,M11.1.0");
  EXPECT_EQ(DateTimeNow(), "20260109100405");
  SetWallClockForTest(kJuly1200);
  EXPECT_EQ(DateTimeNow(), "20260701080000");  // daylight saving
}

// The results agree with local wall time shifted by the zone's standard offset to UTC-6. For
// "JST-9" that is 15 hours back, from 00:04:05 on the 10th to 09:04:05 on the 9th. For the Central
// zone in July the shift is zero, so local 07:00 stays, where a true UTC-6 would read 06:00.
TEST_F(DateTimeTest, CentralTimeUsesTheStandardOffsetOnly) {
  SetWallClockForTest(kNewYear0300);
  EXPECT_EQ(CentralDateTimeNow(), "20251231210000");  // carries back over the year
  UseZone("CST6CDT,M3.2.0,M11.1.0");
  SetWallClockForTest(kFri150405);
  EXPECT_EQ(CentralDateTimeNow(), "20260109090405");
  SetWallClockForTest(kJuly1200);
  EXPECT_EQ(CentralDateTimeNow(), "20260701070000");  // one hour later than UTC-6 under daylight saving
  UseZone("JST-9");
  SetWallClockForTest(kFri150405);  // 00:04:05 on the 10th in Tokyo
  EXPECT_EQ(CentralDateTimeNow(), "20260109090405");
}

// Widths are strict. A time is read from 6 characters or from the end of 14, a date from 8 or the
// start of 14, and display texts need two digits per field. The readers return a full 14-digit
// text: a date gets midnight, a time gets today's date.
TEST_F(DateTimeTest, DisplayForms) {
  EXPECT_EQ(ToTimeDisplay("150405"), "15:04:05");
  EXPECT_EQ(ToTimeDisplay("20260109150405"), "15:04:05");
  EXPECT_EQ(ToTimeDisplay("1504"), "");
  EXPECT_EQ(ToTimeDisplay(static_cast<const char*>(nullptr)), "");
  EXPECT_EQ(ToDateDisplay("20260109"), "01/09/26");
  EXPECT_EQ(ToDateDisplay("20260109150405"), "01/09/26");
  EXPECT_EQ(ToDateDisplay("2026010"), "");
  EXPECT_EQ(FromDateDisplay("01/09/26"), "20260109000000");
  EXPECT_EQ(FromDateDisplay("1/9/26"), "");
  EXPECT_EQ(FromTimeDisplay("08:30:15"), "20260109083015");
  EXPECT_EQ(FromTimeDisplay("8:30:15"), "");
}

// Bad fields are treated in two ways. A month or day that is no usable number is replaced by 1,
// but a day too large for its month carries over, so 30 February 2026 becomes 2 March. Fewer than
// eight characters give 0.
TEST_F(DateTimeTest, DateReaderKeepsYearsOutside1970To2037) {
  struct Case {
    const char* text;
    std::int64_t want;
  };
  const Case cases[] = {
      {"20260302", 1772409600},
      {"20260230", 1772409600},   // 30 February carries over to 2 March
      {"19650230", -152582400},   // 2 March 1965, the year kept
      {"20400615", 2223331200},   // past 2038
      {"20261315", 1768435200},   // month 13 reads as January: 2026-01-15
      {"20260100", 1767225600},   // day 0 reads as 1
      {"0000060x", 1780272000},   // no year: this year; day "0x" reads as 1: 1 June
      {"2026010", 0},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ToDateCTime(c.text).GetTime(), c.want) << c.text;
  EXPECT_EQ(ToDateString(ToDateCTime("19650230")), "19650302");
  EXPECT_EQ(ToDateString(ToDateCTime("20400615")), "20400615");
}

TEST_F(DateTimeTest, TimeReaderUsesTodayAndReplacesBadFields) {
  EXPECT_EQ(ToTimeCTime("150405").GetTime(), kFri150405);
  // Each bad field becomes 0 by itself and does not carry: hour 25, minute 60 and second 70 all
  // turn to 0, which leaves today's midnight.
  EXPECT_EQ(ToTimeCTime("256070").GetTime(), kFriMidnight);
  EXPECT_EQ(ToTimeCTime("1504xx05").GetTime(), kFri150405);  // the second comes from the last two
  EXPECT_TRUE(ToTimeCTime("15040").IsZero());
  EXPECT_EQ(ToDateTimeCTime("20260109150405").GetTime(), kFri150405);
  EXPECT_TRUE(ToDateTimeCTime("2026010915040").IsZero());
  EXPECT_EQ(ToDateTimeString(ToDateTimeCTime("20451231235959")), "20451231235959");
  EXPECT_EQ(ToDateTimeString(ToDateTimeCTime("19600101246161")), "19600101000000");
}

// Placeholder kinds are tried in a fixed order, not by position: in "<TIME>_<TODAY>" the date is
// replaced and the earlier <TIME> stays. Each occurrence of the kind found is replaced, as
// "<MMDD>-<MMDD>" shows. The "-1" forms go back one day, but <TIME-1> still gives the current
// time.
TEST_F(DateTimeTest, ExpandDateReplacesTheFirstPlaceholderFound) {
  struct Case {
    const char* text;
    const char* want;
  };
  const Case cases[] = {
      {"file_<TODAY>.txt", "file_20260109.txt"},
      {"<YYYYMMDD>", "20260109"},
      {"<MMDDYY>", "010926"},
      {"<MMDDYYYY>", "01092026"},
      {"<MMDD>-<MMDD>", "0109-0109"},
      {"<TIME>", "150405"},
      {"<HHMMSS>", "150405"},
      {"<TODAY-1>", "20260108"},
      {"<YYYYMMDD-1>", "20260108"},
      {"<MMDDYY-1>", "010826"},
      {"<MMDDYYYY-1>", "01082026"},
      {"<MMDD-1>", "0108"},
      {"<TIME-1>", "150405"},
      {"<TIME>_<TODAY>", "<TIME>_20260109"},
      {"no placeholder", "no placeholder"},
  };
  for (const Case& c : cases) {
    // ExpandDate rewrites its argument as well as returning the result, so it needs a fresh string
    // per row and both are compared.
    std::string text = c.text;
    EXPECT_EQ(ExpandDate(text), c.want);
    EXPECT_EQ(text, c.want);
  }
}

// Any offset, even +0 or -0, moves off the weekend: Saturday with +0 gives Friday the 9th, Friday
// +1 gives Monday the 12th. Without an offset Saturday stays. Unlike ExpandDate, different
// patterns in one text are all replaced. Letters that form no date part are kept while the
// brackets go, so "<a<b>" becomes "a<b"; a '<' with no closing '>' is left as it is.
TEST_F(DateTimeTest, DatePatternsSkipWeekendsWithAnOffset) {
  struct Case {
    std::int64_t now;
    const char* text;
    const char* want;
  };
  const Case cases[] = {
      {kMon1000, "<YYYYMMDD-1>", "20260109"},
      {kFri150405, "<YYYYMMDD+1>", "20260112"},
      {kSat1200, "<YYYYMMDD+0>", "20260109"},
      {kSat1200, "<YYYYMMDD-0>", "20260109"},
      {kSat1200, "<YYYYMMDD>", "20260110"},
      {kFri150405, "log_<MMDD>.txt", "log_0109.txt"},
      {kFri150405, "<YYYY>/<MMDD>/<YYYY>", "2026/0109/2026"},
      {kFri150405, "<Month DD, CCYY>", "January 09, 2026"},
      {kFri150405, "<MON Mon MONTH YY>", "JAN Jan JANUARY 26"},
      {kFri150405, "<hh.mm.ss>", "15.04.05"},
      {kFri150405, "x>y<z", "x>y<z"},
      {kFri150405, "<YYYY", "<YYYY"},
      {kFri150405, "<a<b>", "a<b"},
      {kFri150405, "", ""},
  };
  for (const Case& c : cases) {
    SetWallClockForTest(c.now);
    EXPECT_EQ(ReplaceDatePattern(c.text), c.want) << c.text;
  }
}

}  // namespace
