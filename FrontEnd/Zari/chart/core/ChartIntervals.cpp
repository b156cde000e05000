// The interval table of the chart window and the request it sends for bars.
#include "FrontEnd/Zari/chart/core/ChartIntervals.h"

#include <cmath>

#include "msg/marketdata/chart/ChartMsgs.h"
#include "utility/convert/CTime.h"
#include "utility/convert/DateTimeText.h"

namespace tvl::chart {
namespace {
// Translates interval codes to and from the table index, digit keys, bar lengths and request
// fields, and turns control dates into local times. Codes from 500 up count as daily and lower
// ones are plain minutes, a split that FillChartRequest relies on. An unknown index or key falls
// back to 1, while FromJulian reports failure and leaves its output untouched.
constexpr int kCodes[] = {1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30, 60, 500, 501, 502};
}

bool IsDaily(int interval) { return interval >= 500; }

int IntervalToIndex(int interval) {
    for (int i = 0; i < 15; ++i)
        if (kCodes[i] == interval)
            return i + 1;
    return 1;
}

int IndexToInterval(int index) { return index >= 1 && index <= 15 ? kCodes[index - 1] : 1; }

int GranularityOf(int interval) {
    switch (interval) {
    case 500: return 5;
    case 501: return 6;
    case 502: return 7;
    default: return 0;
    }
}

int BarLength(int interval) {
    switch (interval) {
    case 500: return 1;
    case 501: return 7;
    // The longest month, so a month bar's window does not close before the month does.
    case 502: return 31;
    default: return interval;
    }
}

int KeyToInterval(char key) {
    if (key >= '1' && key <= '6')
        return key - '0';
    switch (key) {
    case '7': return 10;
    case '8': return 15;
    case '9': return 30;
    case '0': return 60;
    default: return 1;
    }
}

int GetMinItems(int seriesCount, int visibleCount) {
    if (seriesCount == 0)
        return 1500;
    return visibleCount > 1500 ? visibleCount : 1500;
}

bool FromJulian(double date, std::int64_t& time) {
    // NaN would pass both comparisons, so it is ruled out first; the limits also bound the year
    // loop below.
    if (!std::isfinite(date) || date < 2299238.0 || date > 5373484.0)
        return false;
    double day = std::floor(date);
    double fraction = date - day;
    // The day number begins at noon: the second half of it is the next calendar day.
    double hours;
    // 2440587.5 becomes day 2440588 at hour 0, midnight on 1 January 1970; 2440588.0 stays on that
    // day at hour 12.
    if (fraction >= 0.5) {
        day += 1;
        hours = (fraction - 0.5) * 24.0;
    } else {
        hours = (fraction + 0.5) * 24.0;
    }
    // Day number 2299239 is 1 January 1583; n counts the days after it.
    std::int64_t n = static_cast<std::int64_t>(day) - 2299239;
    int year = 1583;
    auto leap = [](int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
    while (n >= (leap(year) ? 366 : 365)) {
        n -= leap(year) ? 366 : 365;
        ++year;
    }
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 1;
    while (month <= 12) {
        const int len = kDays[month - 1] + (month == 2 && leap(year) ? 1 : 0);
        if (n < len)
            break;
        n -= len;
        ++month;
    }
    const int dayOfMonth = static_cast<int>(n) + 1;
    // Seconds of the day, rounded: a date number carries the time to a fraction of a millisecond.
    std::int64_t secs = std::llround(hours * 3600.0);
    // Rounding in the last half second gives 86400, which would read as hour 24 and be refused
    // below; the cap keeps it at 23:59:59.
    if (secs >= 86400)
        secs = 86399;
    const int hour = static_cast<int>(secs / 3600), minute = static_cast<int>(secs / 60 % 60), second = static_cast<int>(secs % 60);
    if (year < 1900 || month > 12 || dayOfMonth > 31 || hour > 23 || minute > 59 || second > 59)
        return false;
    time = FromLocalFields(year, month, dayOfMonth, hour, minute, second);
    return true;
}

void FillChartRequest(CChartRqstMsg& rq, const std::string& symbol, int interval, std::int64_t rangeEnd,
                      int minItems, char type, const std::string& continuationId) {
    rq.Sym = symbol + "@*";
    rq.Exch = '*';
    rq.RqstFields = 1;
    rq.Duration = -1;
    rq.EndTime = rangeEnd == 0 ? std::string() : ToDateTimeString(CTime(rangeEnd));
    // Minute bars send granularity 3 and their length as the interval, so 15 becomes 3 and 15;
    // daily codes put the unit in the granularity, so 501 becomes 6 and 1.
    rq.Granularity = IsDaily(interval) ? GranularityOf(interval) : 3;
    rq.Interval = IsDaily(interval) ? 1 : interval;
    rq.MinItems = minItems;
    rq.RqstType = type;
    rq.Id = continuationId;
    rq.StartTime.clear();
    rq.RecordId = 0;
    rq.Flags = 0;
}

}  // namespace tvl::chart
