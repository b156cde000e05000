// The chart control's date numbers: a Julian day counted from noon, with the time of day as its
// fraction, built from and split into local calendar fields (no time zone inside the number).
#pragma once

namespace tvl::chart {

struct ChartDateFields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The date number of the fields, or 0 when a field is out of range (month 1-12, day of the month,
// hour 0-23, minute and second 0-59, year 1583-9999).
double MakeChartDate(int year, int month, int day, int hour, int minute, int second);

// The fields of a date number, rounded to the second; false for 0 or a number before 1583.
bool SplitChartDate(double date, ChartDateFields& out);

}  // namespace tvl::chart
