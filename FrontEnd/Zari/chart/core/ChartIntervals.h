// The chart window's intervals (minutes, day, week, month) and their index in chart files, the
// digit keys that choose them, the bar count a request asks for, and the control-date readings.
#pragma once

#include <cstdint>
#include <string>

class CChartRqstMsg;

namespace tvl::chart {

bool IsDaily(int interval);           // codes 500 (day), 501 (week), 502 (month)
int IntervalToIndex(int interval);    // 1-15; any other code gives 1
int IndexToInterval(int index);       // codes; any other index gives 1
int GranularityOf(int interval);      // 5, 6, 7 for day, week, month; 0 otherwise
// The live bar's length: the minutes, or 1, 7 and 31 days.
int BarLength(int interval);
// The interval of a digit key ('1'-'6' 1-6, '7' 10, '8' 15, '9' 30, '0' 60); any other key 1.
int KeyToInterval(char key);
// Bars a request asks for: 1500, or the shown span when the chart has series and shows more.
int GetMinItems(int seriesCount, int visibleCount);

// A local time from a control date (Julian day from noon); false when the date is not a usable
// calendar time (a year before 1900 among them).
bool FromJulian(double date, std::int64_t& time);

// The request of a chart window: "=" afresh, "<" a page back, "-" zoomed out.
void FillChartRequest(CChartRqstMsg& rq, const std::string& symbol, int interval, std::int64_t rangeEnd,
                      int minItems, char type, const std::string& continuationId);

}  // namespace tvl::chart
