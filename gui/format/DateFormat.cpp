// Timestamp texts for display, in the date order read from the user's locale.
#include "gui/format/DateFormat.h"

#include "gui/format/Separators.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

#include <cstdio>

namespace {
// Converts between the 14-digit stamps and the short dates and times the user sees. Display,
// parsing and the picker pattern each ask GetUserSeparators for the date order, so a new order has
// to be added to all three switches, or a date written one way would be read another. DaysIn and
// AllDigits check nothing themselves: ToDateDisplayGui first makes sure of the month range and the
// text length they index by.
int DaysIn(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool AllDigits(const std::string& s, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}
} // namespace

// Takes a full stamp or a bare time: "20240315093005" and "093005" both give "09:30:05". Any other
// length gives an empty text.
std::string ToTimeDisplayGui(const std::string& stamp)
{
    std::string t;
    if (stamp.size() == 14)
        t = stamp.substr(8);
    else if (stamp.size() == 6)
        t = stamp;
    else
        return {};
    return t.substr(0, 2) + ":" + t.substr(2, 2) + ":" + t.substr(4, 2);
}

std::string ToDateDisplayGui(const std::string& stamp)
{
    if ((stamp.size() != 8 && stamp.size() != 14) || !AllDigits(stamp, 8))
        return {};
    int year = tvl::Atoi(stamp.substr(0, 4));
    int month = tvl::Atoi(stamp.substr(4, 2));
    int day = tvl::Atoi(stamp.substr(6, 2));
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31)
        return {};
    // Day 31 passed the check above whatever the month, so "20230230" arrives here as day 30 of a
    // 28-day month and is shown as 2 March.
    if (day > DaysIn(year, month)) { // rolls over as the calendar conversion does
        day -= DaysIn(year, month);
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    const int yy = year % 100;
    switch (tvlgui::GetUserSeparators().Dates) {
    case tvlgui::DateOrder::DayMonthYear: return Format("%02d/%02d/%02d", day, month, yy);
    case tvlgui::DateOrder::YearMonthDay: return Format("%02d/%02d/%02d", yy, month, day);
    case tvlgui::DateOrder::YearDayMonth: return Format("%02d/%02d/%02d", yy, day, month);
    case tvlgui::DateOrder::MonthDayYear: break;
    }
    return Format("%02d/%02d/%02d", month, day, yy);
}

std::string DatePickerFormat()
{
    switch (tvlgui::GetUserSeparators().Dates) {
    case tvlgui::DateOrder::DayMonthYear: return "dd/MM/yy";
    case tvlgui::DateOrder::YearMonthDay: return "yy/MM/dd";
    case tvlgui::DateOrder::YearDayMonth: return "yy/dd/MM";
    case tvlgui::DateOrder::MonthDayYear: break;
    }
    return "MM/dd/yy";
}

std::string FromDateDisplayGui(const std::string& text)
{
    if (text.size() != 8)
        return {};
    int a = 0, b = 0, c = 0;
    if (std::sscanf(text.c_str(), "%d/%d/%d", &a, &b, &c) < 1)
        return {};
    int day = b, month = a, year = c;
    switch (tvlgui::GetUserSeparators().Dates) {
    case tvlgui::DateOrder::DayMonthYear: day = a; month = b; year = c; break;
    case tvlgui::DateOrder::YearMonthDay: year = a; month = b; day = c; break;
    case tvlgui::DateOrder::YearDayMonth: year = a; day = b; month = c; break;
    case tvlgui::DateOrder::MonthDayYear: break;
    }
    // The century is fixed: month first, "03/15/24" becomes "20240315000000", midnight of that
    // day.
    return Format("20%02d%02d%02d000000", year, month, day);
}
