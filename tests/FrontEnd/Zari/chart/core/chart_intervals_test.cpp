// The chart window's interval table, digit keys, bar counts, control dates read back as local
// times, and the fields of its chart request.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "FrontEnd/Zari/chart/control/ChartDate.h"
#include "FrontEnd/Zari/chart/core/ChartIntervals.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "utility/convert/CTime.h"

using namespace tvl::chart;

namespace {

// The index is the place in the interval list and the code is what the rest of the chart uses. Up
// to 60 a code is its own length in minutes; 500, 501 and 502 are bars of 1, 7 and 31 days, so a
// bar length means nothing without IsDaily.
TEST(ChartIntervals, TableKeysAndBarCounts) {
    struct Row {
        int index, code, granularity, barLength;
    };
    const Row rows[] = {{1, 1, 0, 1},       {6, 6, 0, 6},     {7, 10, 0, 10},   {8, 12, 0, 12},   {9, 15, 0, 15},
                        {10, 20, 0, 20},    {11, 30, 0, 30},  {12, 60, 0, 60},  {13, 500, 5, 1},  {14, 501, 6, 7},
                        {15, 502, 7, 31}};
    for (const Row& r : rows) {
        EXPECT_EQ(IndexToInterval(r.index), r.code);
        EXPECT_EQ(IntervalToIndex(r.code), r.index);
        EXPECT_EQ(GranularityOf(r.code), r.granularity);
        EXPECT_EQ(BarLength(r.code), r.barLength);
        EXPECT_EQ(IsDaily(r.code), r.code >= 500);
    }
    // Unknown codes, indexes and keys all fall back to one minute instead of reporting an error.
    EXPECT_EQ(IntervalToIndex(7), 1);  // not a chart interval
    EXPECT_EQ(IndexToInterval(0), 1);
    EXPECT_EQ(IndexToInterval(16), 1);
    const char keys[] = "1234567890x";
    const int intervals[] = {1, 2, 3, 4, 5, 6, 10, 15, 30, 60, 1};
    // Eleven steps cover the ten digits and the 'x' and stop before the string's closing zero.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(KeyToInterval(keys[i]), intervals[i]) << keys[i];
    // With a first argument of 0 the result is 1500 even when 5000 is passed. With 4, 1500 is the
    // lower limit: 25 is raised to it and 2000 stays.
    EXPECT_EQ(GetMinItems(0, 5000), 1500);
    EXPECT_EQ(GetMinItems(4, 25), 1500);
    EXPECT_EQ(GetMinItems(4, 2000), 2000);
}

class ChartJulianTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        tzset();
    }
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(ChartJulianTest, ControlDatesReadBackAsLocalTimes) {
    struct Case {
        int y, mo, d, h, mi, s;
    };
    // The dates sit where conversions slip: leap days, 1900 (not a leap year), the first hour
    // after the clocks jump from 2:00 to 3:00, and a last second of the day, which a truncated day
    // fraction could turn into the second before.
    const Case cases[] = {{2024, 1, 15, 9, 30, 0}, {2024, 2, 29, 12, 0, 0}, {2024, 3, 10, 3, 0, 0},
                          {2000, 2, 29, 23, 59, 59}, {1900, 3, 1, 0, 0, 0}, {2023, 12, 31, 11, 59, 59}};
    for (const Case& c : cases) {
        std::int64_t t = 0;
        ASSERT_TRUE(FromJulian(MakeChartDate(c.y, c.mo, c.d, c.h, c.mi, c.s), t)) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(t, FromLocalFields(c.y, c.mo, c.d, c.h, c.mi, c.s)) << c.y << "-" << c.mo << "-" << c.d << " " << c.h;
    }
    std::int64_t t = 0;
    // A whole day number is noon; .5 past it the next midnight.
    ASSERT_TRUE(FromJulian(2460325.0, t));
    EXPECT_EQ(t, FromLocalFields(2024, 1, 15, 12, 0, 0));
    // Day numbers turn at noon, so half a day past noon on the 15th is already the 16th.
    ASSERT_TRUE(FromJulian(2460325.5, t));
    EXPECT_EQ(t, FromLocalFields(2024, 1, 16, 0, 0, 0));
    EXPECT_FALSE(FromJulian(MakeChartDate(1899, 12, 31, 0, 0, 0), t));  // before 1900
    EXPECT_FALSE(FromJulian(0.0, t));
}

TEST_F(ChartJulianTest, RequestFields) {
    CChartRqstMsg rq;
    FillChartRequest(rq, "IBM", 5, FromLocalFields(2024, 1, 15, 23, 59, 59), 1500, '=', "");
    EXPECT_EQ(rq.Sym, "IBM@*");
    EXPECT_EQ(rq.Exch, '*');
    EXPECT_EQ(rq.RqstFields, 1);
    EXPECT_EQ(rq.Duration, -1);
    EXPECT_EQ(rq.EndTime, "20240115235959");
    // The request has its own code for minute bars, 3, whereas GranularityOf gives 0 for the
    // minute codes in the table.
    EXPECT_EQ(rq.Granularity, 3);
    EXPECT_EQ(rq.Interval, 5);
    EXPECT_EQ(rq.MinItems, 1500);
    EXPECT_EQ(rq.RqstType, '=');
    // The same message is filled again, so every field must be rewritten: an end time of 0 has to
    // clear the earlier one. A week goes out as one unit of granularity 6, not as 7 days.
    FillChartRequest(rq, "IBM", 501, 0, 2000, '<', "id-7");
    EXPECT_EQ(rq.EndTime, "");
    EXPECT_EQ(rq.Granularity, 6);
    EXPECT_EQ(rq.Interval, 1);
    EXPECT_EQ(rq.Id, "id-7");
    EXPECT_EQ(rq.RqstType, '<');
}

}  // namespace
