// CBarItem: bars from reply items (4- and 12-digit times), time windows of ticks for minute, day,
// week and month bars, percent values, tick folding and sizes, in New York time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/chart/core/BarItem.h"
#include "msg/marketdata/chart/ChartItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "platform/core/Clock.h"
#include "utility/convert/CTime.h"

namespace {

// The zone and the wall clock are both fixed here, because the expected times come from Local()
// and the bars do their own conversion: the two agree only under the same zone rules and the same
// idea of today.
class BarItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old value is copied into a string before setenv runs, since the pointer from getenv
        // may not survive a change of the variable. An unset TZ leaves savedTz_ empty, which
        // TearDown tells apart from a TZ set to an empty text.
        if (const char* tz = std::getenv("TZ"))
            savedTz_ = tz;
        // The rule is spelled out in POSIX form, so the test needs no zone database: five hours
        // behind UTC, daylight time from the second Sunday in March to the first Sunday in
        // November.
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        tzset();
        // This comes after tzset because Local() converts in the zone then in force. The 4-digit
        // time "0930" takes its date from this clock, so it becomes 9:30 on 15 January 2024.
        clock_.SetWall(static_cast<std::time_t>(Local(2024, 1, 15, 12, 0, 0)));
    }
    void TearDown() override {
        if (savedTz_)
            setenv("TZ", savedTz_->c_str(), 1);
        else
            unsetenv("TZ");
        // The C library keeps the zone rules it last read, so without this call later tests in the
        // process could still convert in New York time.
        tzset();
    }
    static std::int64_t Local(int y, int mo, int d, int h, int mi, int s) { return FromLocalFields(y, mo, d, h, mi, s); }
    // A second size of -1 stands for none; the folding test shows it adds nothing to the volume
    // even with the switch on.
    static CQuoteMsg Tick(double price, int size, int second = -1) {
        CQuoteMsg q;
        q.LastPrice = price;
        q.LastSize = size;
        q.SetSecondSize(second);
        return q;
    }

private:
    std::optional<std::string> savedTz_;
    tvl::FakeClock clock_;
    // Declared after clock_ because it is built from it; members are destroyed in reverse, so the
    // clock outlives its use here.
    tvl::ScopedClock useClock_{clock_};
};

TEST_F(BarItemTest, FromChartItemReadsTimesAndCopiesFields) {
    struct Case {
        const char* time;
        int length;
        bool inDays;
        std::int64_t start, end;
    };
    // End is Start plus the length, in minutes or, with inDays set, in days: 9:30:15 and one
    // minute give 9:31:15, and 31 days from 1 January give 1 February. Seconds in a 14-digit time
    // are kept, not rounded to the minute.
    const Case cases[] = {
        {"0930", 5, false, Local(2024, 1, 15, 9, 30, 0), Local(2024, 1, 15, 9, 35, 0)},          // today
        {"202401150930", 1, false, Local(2024, 1, 15, 9, 30, 0), Local(2024, 1, 15, 9, 31, 0)},
        {"20240115093015", 1, false, Local(2024, 1, 15, 9, 30, 15), Local(2024, 1, 15, 9, 31, 15)},
        {"202401150000", 7, true, Local(2024, 1, 15, 0, 0, 0), Local(2024, 1, 22, 0, 0, 0)},     // week
        {"202401010000", 31, true, Local(2024, 1, 1, 0, 0, 0), Local(2024, 2, 1, 0, 0, 0)},      // month
    };
    for (const Case& c : cases) {
        CChartItem item;
        item.High = 11;
        item.Low = 9;
        item.Open = 9.5;
        item.Close = 10.5;
        item.Volume = 1200;
        item.BarValue = 7;
        item.BarText = "id-3";
        item.Time = c.time;
        CBarItem bar;
        // The fourth argument turns percent values on. It is off here, so the prices are copied as
        // they are and no quote is needed.
        bar.FromChartItem(item, c.length, c.inDays, false, nullptr);
        EXPECT_EQ(bar.Start, c.start) << c.time;
        EXPECT_EQ(bar.End, c.end) << c.time;
        EXPECT_EQ(bar.DateTime, c.time);
        EXPECT_EQ(bar.High, 11);
        EXPECT_EQ(bar.Low, 9);
        EXPECT_EQ(bar.Open, 9.5);
        EXPECT_EQ(bar.Close, 10.5);
        EXPECT_EQ(bar.Volume, 1200);
        EXPECT_EQ(bar.Number, 7);
        EXPECT_EQ(bar.Id, "id-3");
    }
}

// Each price becomes its change from the previous close in percent: a high of 55 against 50.0 is
// (55 - 50) / 50 * 100 = 10, and a close of 51 is 2.
TEST_F(BarItemTest, PercentModeNeedsAPreviousClose) {
    CChartItem item;
    item.High = 55;
    item.Low = 45;
    item.Open = 50;
    item.Close = 51;
    item.Time = "202401150930";
    CQuoteInfo quote;
    quote.ClosePrice = 50.0;
    CBarItem bar;
    bar.FromChartItem(item, 5, false, true, &quote);
    EXPECT_DOUBLE_EQ(bar.High, 10.0);
    EXPECT_DOUBLE_EQ(bar.Low, -10.0);
    EXPECT_DOUBLE_EQ(bar.Open, 0.0);
    EXPECT_DOUBLE_EQ(bar.Close, 2.0);
    // With no previous close there is nothing to divide by, so a zero close and a missing quote
    // must both give 0. The bar still holds 10, -10 and 2 from the call above, so the zeros also
    // prove that old values are overwritten.
    quote.ClosePrice = 0.0;
    // The casts give both entries one type; a braced list of a plain pointer and nullptr would not
    // compile here.
    for (const CQuoteInfo* q : {static_cast<const CQuoteInfo*>(&quote), static_cast<const CQuoteInfo*>(nullptr)}) {
        bar.FromChartItem(item, 5, false, true, q);
        EXPECT_EQ(bar.High, 0.0);
        EXPECT_EQ(bar.Low, 0.0);
        EXPECT_EQ(bar.Open, 0.0);
        EXPECT_EQ(bar.Close, 0.0);
        CBarItem live;
        live.ApplyTick(Tick(51.0, 100), true, true, q);
        EXPECT_EQ(live.Close, 0.0);
    }
}

// Minute bars start on a multiple of their length in local time, so 9:43 falls in the 9:40 bar at
// five minutes and in the 9:00 bar at sixty. Bars counted in days start at the tick itself, not at
// midnight: 10:12 runs to 10:12 one or seven days later.
TEST_F(BarItemTest, TimeWindowOfATick) {
    struct Case {
        std::int64_t tick;
        int length;
        bool inDays;
        std::int64_t start, end;
    };
    const Case cases[] = {
        {Local(2024, 1, 15, 9, 43, 0), 5, false, Local(2024, 1, 15, 9, 40, 0), Local(2024, 1, 15, 9, 45, 0)},
        {Local(2024, 1, 15, 10, 5, 30), 5, false, Local(2024, 1, 15, 10, 5, 0), Local(2024, 1, 15, 10, 10, 0)},
        {Local(2024, 1, 15, 9, 43, 0), 60, false, Local(2024, 1, 15, 9, 0, 0), Local(2024, 1, 15, 10, 0, 0)},
        {Local(2024, 1, 15, 0, 7, 0), 15, false, Local(2024, 1, 15, 0, 0, 0), Local(2024, 1, 15, 0, 15, 0)},
        {Local(2024, 1, 15, 10, 12, 0), 1, true, Local(2024, 1, 15, 10, 12, 0), Local(2024, 1, 16, 10, 12, 0)},
        {Local(2024, 1, 15, 10, 12, 0), 7, true, Local(2024, 1, 15, 10, 12, 0), Local(2024, 1, 22, 10, 12, 0)},
        // A length of 0 or below used to divide by zero; it is one minute.
        {Local(2024, 1, 15, 9, 43, 20), 0, false, Local(2024, 1, 15, 9, 43, 0), Local(2024, 1, 15, 9, 44, 0)},
        {Local(2024, 1, 15, 9, 43, 0), -5, false, Local(2024, 1, 15, 9, 43, 0), Local(2024, 1, 15, 9, 44, 0)},
        // The day daylight saving starts: 03:07 local is 02:07 standard time, the slot still 03:00.
        {Local(2024, 3, 10, 3, 7, 0), 30, false, Local(2024, 3, 10, 3, 0, 0), Local(2024, 3, 10, 3, 30, 0)},
    };
    for (const Case& c : cases) {
        CBarItem bar;
        EXPECT_EQ(bar.SetTimeWindow(c.tick, c.length, c.inDays), c.end) << c.tick << " " << c.length;
        EXPECT_EQ(bar.Start, c.start) << c.tick << " " << c.length;
        EXPECT_EQ(bar.End, c.end);
        EXPECT_EQ(bar.DateTime.size(), 14u);
        // The window includes its start and excludes its end, so a tick exactly on a boundary
        // belongs to one bar, the later one.
        EXPECT_TRUE(bar.Contains(c.start));
        EXPECT_FALSE(bar.Contains(c.end));
        EXPECT_FALSE(bar.Contains(c.start - 1));  // a tick before the window belongs elsewhere
    }
    CBarItem bar;
    // DateTime is written from the bar's start, not from the tick: 10:05:30 gives 10:05:00.
    bar.SetTimeWindow(Local(2024, 1, 15, 10, 5, 30), 5, false);
    EXPECT_EQ(bar.DateTime, "20240115100500");
}

TEST_F(BarItemTest, TicksFoldIntoTheBar) {
    CBarItem bar;
    // ApplyTick returns the size it took from the tick. The second argument marks the first tick,
    // which sets all four prices; the later ones only stretch High and Low and move Close. The
    // sizes add up as 100 + 200 + 50 + 25 = 375.
    EXPECT_EQ(bar.ApplyTick(Tick(10.0, 100), true, false, nullptr), 100);
    EXPECT_EQ(bar.ApplyTick(Tick(10.5, 200), false, false, nullptr), 200);
    EXPECT_EQ(bar.ApplyTick(Tick(9.5, 50), false, false, nullptr), 50);
    EXPECT_EQ(bar.ApplyTick(Tick(10.2, 25), false, false, nullptr), 25);
    EXPECT_EQ(bar.Open, 10.0);
    EXPECT_EQ(bar.High, 10.5);
    EXPECT_EQ(bar.Low, 9.5);
    EXPECT_EQ(bar.Close, 10.2);
    EXPECT_EQ(bar.Volume, 375);

    // A negative last size moves the prices, not the volume; the second size counts only with the
    // application's switch on.
    EXPECT_EQ(bar.ApplyTick(Tick(11.0, -1, 40), false, false, nullptr), -1);
    EXPECT_EQ(bar.High, 11.0);
    EXPECT_EQ(bar.Volume, 375);
    // The same tick with the switch on falls back to its second size: 375 + 40 = 415.
    EXPECT_EQ(bar.ApplyTick(Tick(11.0, -1, 40), false, false, nullptr, true), 40);
    EXPECT_EQ(bar.Volume, 415);
    // When both sizes are negative the switch changes nothing, and -1 comes back again.
    EXPECT_EQ(bar.ApplyTick(Tick(11.0, -1, -1), false, false, nullptr, true), -1);
    EXPECT_EQ(bar.Volume, 415);
    EXPECT_EQ(bar.Open, 10.0);

    // A day bar of a heavily traded symbol stops at the top of the 32-bit range.
    bar.Volume = 2147483000;
    // The sum would be 2147484000, which is 353 more than a signed 32-bit number holds; the volume
    // is clamped instead of wrapping to a negative one.
    bar.ApplyTick(Tick(11.0, 1000), false, false, nullptr);
    EXPECT_EQ(bar.Volume, 2147483647);

    // A first tick starts all four prices again.
    bar.ApplyTick(Tick(12.0, 1), true, false, nullptr);
    // Open was 10.0 and Low 9.5 before this tick. Folding it in would have left both alone, so
    // these two prices show the restart, while High would reach 12.0 either way.
    EXPECT_EQ(bar.Open, 12.0);
    EXPECT_EQ(bar.Low, 12.0);
    bar.Reset();
    EXPECT_EQ(bar.Volume, 0);
    EXPECT_EQ(bar.Start, 0);
    EXPECT_TRUE(bar.DateTime.empty());
}

}  // namespace
