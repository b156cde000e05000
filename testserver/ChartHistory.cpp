// The chart requests' history: each day a bridge from its open to its close held inside its high
// and low (today's from the quote itself), summed into bars of the length asked.
#include "testserver/ChartHistory.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tvl::testserver {
namespace {

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::uint64_t Fnv(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Folds an older bar into the front of a longer one that already holds the later part.
void Prepend(HistoryBar& into, const HistoryBar& older) {
    into.start = older.start;
    into.open = older.open;
    into.high = std::max(into.high, older.high);
    into.low = std::min(into.low, older.low);
    into.volume += older.volume;
}

// Days gone through at most for one request, whatever it asks (about 270 years).
constexpr std::size_t kMaxDaysWalked = 100000;

}  // namespace

ChartHistory::ChartHistory(const SyntheticQuote& today, std::uint32_t seed, std::time_t now)
    : today_(today), key_(Mix(Fnv(today.Sym) ^ (static_cast<std::uint64_t>(seed) << 32))), now_(now),
      decimals_(QuoteFeed::DecimalsOf(today.Sym)) {}

std::time_t ChartHistory::DayStart(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

double ChartHistory::Noise(std::uint64_t day, std::uint64_t step, std::uint64_t salt) const {
    const std::uint64_t h = Mix(key_ ^ Mix(day * 0x100000001B3ull ^ (step << 8) ^ salt));
    return static_cast<double>(h >> 11) / 9007199254740992.0;  // [0, 1)
}

double ChartHistory::Round(double price) const {
    const double scale = std::pow(10.0, decimals_);
    return std::max(1.0 / scale, std::round(price * scale) / scale);
}

const ChartHistory::Day& ChartHistory::DayAt(std::size_t back) {
    while (days_.size() <= back) {
        Day d;
        if (days_.empty()) {
            d.start = DayStart(now_);
            d.end = DayStart(d.start + 36 * 3600);
            d.open = today_.OpenPrice;
            d.close = today_.LastPrice;
            d.high = std::max({today_.HighPrice, d.open, d.close});
            d.low = std::min({today_.LowPrice, d.open, d.close});
            d.volume = today_.CumVolume;
        } else {
            const Day& later = days_.back();
            d.end = later.start;
            d.start = DayStart(later.start - 3600);
            const auto id = static_cast<std::uint64_t>(d.start);
            // Each day closes where the next one opened (the quote's open is yesterday's close).
            d.close = later.open;
            const double move = (Noise(id, 0, 1) + Noise(id, 1, 1) + Noise(id, 2, 1) - 1.5) * 0.02;
            d.open = Round(d.close * (1.0 + move));
            d.high = Round(std::max(d.open, d.close) * (1.0 + 0.008 * Noise(id, 3, 1)));
            d.low = Round(std::min(d.open, d.close) * (1.0 - 0.008 * Noise(id, 4, 1)));
            d.volume = 100 * (2000 + static_cast<long long>(Noise(id, 5, 1) * 8000));
        }
        days_.push_back(d);
    }
    return days_[back];
}

std::vector<HistoryBar> ChartHistory::Minutes(const Day& d, std::size_t index, int upTo) const {
    const int dayMinutes = static_cast<int>((d.end - d.start) / 60);
    // Today's path runs to the minute under way, which ends at the last price.
    const int steps = index == 0 ? std::clamp(static_cast<int>((now_ - d.start) / 60) + 1, 1, dayMinutes) : dayMinutes;
    const auto id = static_cast<std::uint64_t>(d.start);
    std::vector<double> walk(static_cast<std::size_t>(steps) + 1, 0.0);
    for (int k = 1; k <= steps; ++k)
        walk[static_cast<std::size_t>(k)] = walk[static_cast<std::size_t>(k - 1)] +
                                           (Noise(id, static_cast<std::uint64_t>(k), 2) - 0.5);
    const double range = d.high - d.low;
    std::vector<double> x(walk.size());
    double wiggle = 0.0;
    if (index == 0) {
        // Today's path must not move under bars already given: a walk from the open of a fixed step
        // size held inside the day's range, bent towards the last price over its final minutes only.
        const double sigma = d.open * 0.0008;
        const int tail = std::min(steps, 10);
        const double miss = d.close - (d.open + sigma * walk.back());
        for (int k = 0; k <= steps; ++k) {
            const double bend = k > steps - tail ? miss * (k - (steps - tail)) / tail : 0.0;
            x[static_cast<std::size_t>(k)] =
                std::clamp(Round(d.open + sigma * walk[static_cast<std::size_t>(k)] + bend), d.low, d.high);
        }
        wiggle = d.open * 0.0004;
    } else {
        // A past day is known whole: a bridge from its open to its close that spans its range.
        double widest = 0.0;
        std::vector<double> bridge(walk.size());
        for (int k = 0; k <= steps; ++k) {
            bridge[static_cast<std::size_t>(k)] = walk[static_cast<std::size_t>(k)] - walk.back() * k / steps;
            widest = std::max(widest, std::abs(bridge[static_cast<std::size_t>(k)]));
        }
        const double sigma = widest > 0.0 ? range * 0.5 / widest : 0.0;
        for (int k = 0; k <= steps; ++k) {
            const double line = d.open + (d.close - d.open) * k / steps;
            x[static_cast<std::size_t>(k)] =
                std::clamp(Round(line + sigma * bridge[static_cast<std::size_t>(k)]), d.low, d.high);
        }
        wiggle = range / std::sqrt(static_cast<double>(steps)) * 0.3;
    }
    x.front() = d.open;
    x.back() = d.close;

    const int made = std::min(upTo, steps);
    std::vector<HistoryBar> bars(static_cast<std::size_t>(std::max(0, made)));
    double weights = 0.0;
    std::vector<double> weight(bars.size());
    for (int k = 0; k < made; ++k) {
        HistoryBar& b = bars[static_cast<std::size_t>(k)];
        b.start = d.start + static_cast<std::time_t>(k) * 60;
        b.open = x[static_cast<std::size_t>(k)];
        b.close = x[static_cast<std::size_t>(k) + 1];
        b.high = std::min(d.high, Round(std::max(b.open, b.close) + wiggle * Noise(id, static_cast<std::uint64_t>(k), 3)));
        b.low = std::max(d.low, Round(std::min(b.open, b.close) - wiggle * Noise(id, static_cast<std::uint64_t>(k), 4)));
        weight[static_cast<std::size_t>(k)] = 0.5 + Noise(id, static_cast<std::uint64_t>(k), 5);
        weights += weight[static_cast<std::size_t>(k)];
    }
    if (bars.empty())
        return bars;
    // The day's own high and low are printed in its minutes.
    auto top = std::max_element(bars.begin(), bars.end(), [](const auto& a, const auto& b) { return a.high < b.high; });
    top->high = d.high;
    auto bottom = std::min_element(bars.begin(), bars.end(), [](const auto& a, const auto& b) { return a.low < b.low; });
    bottom->low = d.low;
    // The day's volume is shared among the minutes made (today: those traded so far).
    long long left = d.volume;
    for (std::size_t k = 0; k < bars.size(); ++k) {
        bars[k].volume = static_cast<long long>(static_cast<double>(d.volume) * weight[k] / weights);
        left -= bars[k].volume;
    }
    bars.back().volume += std::max(0LL, left);
    return bars;
}

std::vector<HistoryBar> ChartHistory::Bars(BarUnit unit, int minutes, std::size_t count, std::time_t before) {
    std::vector<HistoryBar> out;  // newest first while collecting
    if (count == 0)
        return out;
    const int length = std::clamp(minutes, 1, 1440);
    HistoryBar pending;
    bool havePending = false;
    std::time_t pendingEnd = 0;
    const auto take = [&](const HistoryBar& b, std::time_t end) {
        if (b.start < before && end <= now_)
            out.push_back(b);
    };
    for (std::size_t back = 0; back < kMaxDaysWalked && out.size() < count; ++back) {
        const Day& d = DayAt(back);
        if (d.start >= before || d.start > now_)
            continue;
        if (unit == BarUnit::Minutes) {
            const std::vector<HistoryBar> mins = Minutes(d, back, static_cast<int>((d.end - d.start) / 60));
            // Slots of the length from the day's midnight; the last slot of a day may be shorter.
            std::vector<HistoryBar> slots;
            for (std::size_t k = 0; k < mins.size(); ++k) {
                if (k % static_cast<std::size_t>(length) == 0) {
                    slots.push_back(mins[k]);
                    continue;
                }
                HistoryBar& s = slots.back();
                s.high = std::max(s.high, mins[k].high);
                s.low = std::min(s.low, mins[k].low);
                s.close = mins[k].close;
                s.volume += mins[k].volume;
            }
            for (auto it = slots.rbegin(); it != slots.rend() && out.size() < count; ++it)
                take(*it, std::min(d.end, it->start + static_cast<std::time_t>(length) * 60));
            continue;
        }
        const HistoryBar day{d.start, d.open, d.high, d.low, d.close, d.volume};
        if (unit == BarUnit::Days) {
            take(day, d.end);
            continue;
        }
        // Weeks begin on Monday, months on their first day.
        std::tm tm{};
        localtime_r(&d.start, &tm);
        const bool first = unit == BarUnit::Weeks ? tm.tm_wday == 1 : tm.tm_mday == 1;
        if (!havePending) {
            pending = day;
            pendingEnd = d.end;
            havePending = true;
        } else {
            Prepend(pending, day);
        }
        if (first) {
            // The period's end: the day after its last one.
            take(pending, pendingEnd);
            havePending = false;
        }
    }
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace tvl::testserver
