// The price history the chart requests get: one minute path per local day that stays inside the
// day's range, from which bars of every length are summed, so every length agrees with every other.
#pragma once
#include "testserver/QuoteFeed.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace tvl::testserver {

struct HistoryBar {
    std::time_t start = 0;  // the bar's first second (local time)
    double open = 0.0, high = 0.0, low = 0.0, close = 0.0;
    long long volume = 0;
};

// How long each bar is: minutes (1 to 1440) inside a day, or whole days, weeks or months.
enum class BarUnit { Minutes, Days, Weeks, Months };

class ChartHistory {
public:
    // Today is the quote's day: it opened at the quote's open (also yesterday's close), ranged over
    // its high and low and stands at its last price with its volume; earlier days walk back from
    // there, the same days for the same seed and symbol.
    ChartHistory(const SyntheticQuote& today, std::uint32_t seed, std::time_t now);

    // At most count bars of the unit that begin before `before`, oldest first. A bar still under way
    // at `now` is left out: the chart builds that one from the quotes.
    std::vector<HistoryBar> Bars(BarUnit unit, int minutes, std::size_t count, std::time_t before);

    // The local midnight that begins the day holding t.
    static std::time_t DayStart(std::time_t t);

private:
    struct Day {
        std::time_t start = 0, end = 0;
        double open = 0.0, high = 0.0, low = 0.0, close = 0.0;
        long long volume = 0;
    };
    // Day index 0 is today, 1 yesterday, and so on (made backwards on demand).
    const Day& DayAt(std::size_t back);
    // The day's minute bars from its midnight up to `upTo` minutes.
    std::vector<HistoryBar> Minutes(const Day& d, std::size_t index, int upTo) const;
    double Noise(std::uint64_t day, std::uint64_t step, std::uint64_t salt) const;
    double Round(double price) const;

    SyntheticQuote today_;
    std::uint64_t key_ = 0;
    std::time_t now_ = 0;
    int decimals_ = 2;
    std::vector<Day> days_;
};

}  // namespace tvl::testserver
