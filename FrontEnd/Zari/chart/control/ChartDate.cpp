// Gregorian dates to Julian day numbers and back (the integer day begins at noon).
#include "FrontEnd/Zari/chart/control/ChartDate.h"

#include <cmath>
#include <cstdint>

namespace tvl::chart {
namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysIn(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Julian day number of the civil date (the day that begins at noon of that date).
std::int64_t DayNumber(int y, int m, int d) {
    const std::int64_t a = (14 - m) / 12;
    const std::int64_t yy = y + 4800 - a;
    const std::int64_t mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

void CivilOf(std::int64_t jdn, int& y, int& m, int& d) {
    const std::int64_t a = jdn + 32044;
    const std::int64_t b = (4 * a + 3) / 146097;
    const std::int64_t c = a - 146097 * b / 4;
    const std::int64_t dd = (4 * c + 3) / 1461;
    const std::int64_t e = c - 1461 * dd / 4;
    const std::int64_t mm = (5 * e + 2) / 153;
    d = static_cast<int>(e - (153 * mm + 2) / 5 + 1);
    m = static_cast<int>(mm + 3 - 12 * (mm / 10));
    y = static_cast<int>(100 * b + dd - 4800 + mm / 10);
}

constexpr double kFirstDay = 2299238.5;  // 1 January 1583, midnight

}  // namespace

double MakeChartDate(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1583 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysIn(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return 0.0;
    const double midnight = static_cast<double>(DayNumber(year, month, day)) - 0.5;
    return midnight + (hour * 3600 + minute * 60 + second) / 86400.0;
}

bool SplitChartDate(double date, ChartDateFields& out) {
    if (!std::isfinite(date) || date < kFirstDay || date >= 5373485.5)  // from 1 January 10000 on
        return false;
    // Whole seconds since the midnight that starts the civil day.
    const double shifted = date + 0.5;
    std::int64_t jdn = static_cast<std::int64_t>(std::floor(shifted));
    std::int64_t secs = std::llround((shifted - std::floor(shifted)) * 86400.0);
    if (secs >= 86400) {
        secs -= 86400;
        ++jdn;
    }
    CivilOf(jdn, out.year, out.month, out.day);
    out.hour = static_cast<int>(secs / 3600);
    out.minute = static_cast<int>(secs / 60 % 60);
    out.second = static_cast<int>(secs % 60);
    return true;
}

}  // namespace tvl::chart
