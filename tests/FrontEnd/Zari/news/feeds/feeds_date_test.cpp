// Feed publication dates and the feed file's first-seen dates: the forms accepted, the limits and
// the zone kept without being applied.
#include "FrontEnd/Zari/news/feeds/RssDate.h"

#include <gtest/gtest.h>

using namespace tvl::feeds;

namespace {

struct DateCase {
    const char* text;
    int result;
    const char* zone; // expected zone text; null: left as it was
    int y, mo, d, h, mi, s;
};

} // namespace

TEST(RssDate, FormsAndLimits) {
    const DateCase cases[] = {
        {"Mon, 05 Feb 2024 14:30:00 GMT", 0, "GMT", 2024, 2, 5, 14, 30, 0},
        {"05 Feb 2024 14:30:00 +0000", 0, "+0000", 2024, 2, 5, 14, 30, 0},
        {"Tue,  6 February 2024 09:05:07 EST", 0, "EST", 2024, 2, 6, 9, 5, 7}, // long month name, extra space
        {"Mon, 05 Feb 1999 14:30:00 GMT", -1, nullptr},
        {"Mon, 05 Fbr 2024 14:30:00 GMT", -1, "GMT"}, // fields valid, month not: zone already taken
        {"Mon, 32 Feb 2024 14:30:00 GMT", -1, nullptr},
        {"Mon, 05 Feb 2024 24:00:00 GMT", -1, nullptr},
        {"Mon, 05 Feb 2024 14:60:00 GMT", -1, nullptr},
        {"Mon, -5 Feb 2024 14:30:00 GMT", -1, nullptr}, // negative compared unsigned
        {"Mon, 05 Feb 2024 14:30:00", -1, nullptr},      // no zone: a field short
        {"2024-02-05T14:30:00Z", -1, nullptr},
        {"", -1, nullptr},
    };
    for (const auto& c : cases) {
        std::int64_t t = 1;
        std::string zone = "unchanged";
        EXPECT_EQ(ParseRssDate(c.text, t, zone), c.result) << c.text;
        EXPECT_EQ(zone, c.zone ? c.zone : "unchanged") << c.text;
        if (c.result == 0)
            EXPECT_EQ(t, LocalTime(c.y, c.mo, c.d, c.h, c.mi, c.s)) << c.text;
        else
            EXPECT_EQ(t, PlaceholderTime()) << c.text;
    }
}

TEST(RssDate, OverlongTokensAreInvalidNotOverflowing) {
    std::int64_t t = 0;
    std::string zone;
    const std::string longDay(200, 'M');
    EXPECT_EQ(ParseRssDate(longDay + ", 05 Feb 2024 14:30:00 GMT", t, zone), -1);
    EXPECT_EQ(ParseRssDate("Mon, 05 Feb 2024 14:30:00 " + std::string(64, 'Z'), t, zone), -1);
    EXPECT_EQ(ParseRssDate("Mon, 05 Feb 2024 14:30:00 " + std::string(63, 'Z'), t, zone), 0);
}

TEST(RssDate, TimeAddedReadsMonthDayYearAndRoundTrips) {
    const auto r = ParseTimeAdded("12/31/2023");
    ASSERT_TRUE(r.Present && r.Ok);
    EXPECT_EQ(r.Time, LocalTime(2023, 12, 31));
    EXPECT_EQ(FormatTimeAdded(r.Time), "12/31/2023");
    EXPECT_FALSE(ParseTimeAdded("yesterday").Present); // not three numbers: as if absent
    EXPECT_FALSE(ParseTimeAdded("12/31").Present);
    const auto bad = ParseTimeAdded("13/01/2024"); // three numbers, month out of range
    EXPECT_TRUE(bad.Present);
    EXPECT_FALSE(bad.Ok);
}
