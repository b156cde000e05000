// CBarItem: the newest bar of a chart, its time window and the arithmetic that folds a trade tick
// into it. Times are seconds since 1970 read in the local time zone.
#pragma once

#include <cstdint>
#include <string>

class CChartItem;
class CQuoteInfo;
class CQuoteMsg;

class CBarItem {
public:
    std::string DateTime;  // as received (12 or 4 digits), or 14 digits once a tick started the bar
    double High = 0.0;
    double Low = 0.0;
    double Open = 0.0;
    double Close = 0.0;
    std::int32_t Volume = 0;
    std::int32_t Number = 0;  // carried from the chart item, not read here
    std::string Id;           // carried from the chart item; sent back when the chart pages
    std::int64_t Start = 0;   // first second of the bar
    std::int64_t End = 0;     // first second after it

    void Reset() { *this = CBarItem(); }

    // Whether a tick at `time` falls in the bar: Start <= time < End.
    bool Contains(std::int64_t time) const { return Start <= time && time < End; }

    // Fills the bar from a reply's item; `length` is minutes, or days when `inDays`. In percent mode
    // the prices become changes against the record's previous close (all 0 without one).
    void FromChartItem(const CChartItem& item, int length, bool inDays, bool percent, const CQuoteInfo* quote);

    // Starts the bar at a tick time: minute bars align to their slot within the hour (seconds
    // dropped), day bars start at the time itself. A length of 0 or below counts as 1. Returns End.
    std::int64_t SetTimeWindow(std::int64_t time, int length, bool inDays);

    // Folds a trade into the bar; returns the size added to Volume, or the negative size when none
    // was. `altSize` is the application's switch that takes the second size when the last is absent.
    int ApplyTick(const CQuoteMsg& quote, bool first, bool percent, const CQuoteInfo* quoteRecord, bool altSize = false);
};
