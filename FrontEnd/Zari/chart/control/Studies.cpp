// The chart's indicators: moving averages, bands, envelopes, the parabolic stop, VWAP, RSI, MACD,
// stochastics, momentum, rate of change, on-balance volume, true range and CCI.
#include "FrontEnd/Zari/chart/control/Studies.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tvl::chart {

namespace {

// Marks a record that has no value. Results keep one entry per record, so an index means the same
// record in input and output.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using Values = std::vector<double>;

// Infinity counts as missing, just like NaN.
bool Ok(double v) { return std::isfinite(v); }

// Keeps the catalogue rows short; periods come first, then factors, and whatever a study does not
// use stays 0.
StudyParams P(int period, int period2 = 0, int period3 = 0, double factor = 0.0, double factor2 = 0.0) {
    StudyParams p;
    p.period = period;
    p.period2 = period2;
    p.period3 = period3;
    p.factor = factor;
    p.factor2 = factor2;
    return p;
}

// The simple average of the last `n` values ending at each record; NaN until n finite values.
Values Sma(const Values& v, int n) {
    Values out(v.size(), kNaN);
    if (n < 1)
        return out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i + 1 < static_cast<std::size_t>(n))
            continue;
        // The window is summed afresh for each record, so a missing value blanks only the windows
        // that contain it; a running sum would stay NaN from there on.
        double sum = 0.0;
        bool ok = true;
        for (std::size_t k = i + 1 - static_cast<std::size_t>(n); k <= i && ok; ++k) {
            ok = Ok(v[k]);
            sum += v[k];
        }
        if (ok)
            out[i] = sum / n;
    }
    return out;
}

// Seeded with the simple average of the first n finite values, then 2 / (n + 1) of each new value.
Values Ema(const Values& v, int n) {
    Values out(v.size(), kNaN);
    if (n < 1)
        return out;
    const double k = 2.0 / (n + 1);
    // Leading gaps are skipped so that an input which itself starts late, such as the MACD line,
    // can still be averaged.
    std::size_t start = 0;
    while (start < v.size() && !Ok(v[start]))
        ++start;
    // Too few values remain for a seed; this also keeps the loop below inside the vector.
    if (start + static_cast<std::size_t>(n) > v.size())
        return out;
    double seed = 0.0;
    for (std::size_t i = start; i < start + static_cast<std::size_t>(n); ++i)
        seed += v[i];
    std::size_t i = start + static_cast<std::size_t>(n) - 1;
    double e = seed / n;
    // A gap among the seed values makes the seed NaN, and the whole result then stays empty.
    if (!Ok(e))
        return out;
    out[i] = e;
    // After the seed, a missing value repeats the last average instead of breaking the line. For n
    // = 9 a new value weighs 0.2 and the old average 0.8.
    for (++i; i < v.size(); ++i) {
        if (Ok(v[i]))
            e = v[i] * k + e * (1.0 - k);
        out[i] = e;
    }
    return out;
}

// Weights rise linearly to n for the newest value, and a missing value empties each window that
// holds it.
Values Wma(const Values& v, int n) {
    Values out(v.size(), kNaN);
    if (n < 1)
        return out;
    // The sum of the weights 1 to n, 10 for n = 4.
    const double weights = n * (n + 1) / 2.0;
    for (std::size_t i = static_cast<std::size_t>(n) - 1; i < v.size(); ++i) {
        double sum = 0.0;
        bool ok = true;
        for (int w = 1; w <= n && ok; ++w) {
            // w = 1 picks the oldest value of the window and w = n picks v[i].
            const double x = v[i + 1 - static_cast<std::size_t>(n - w + 1)];
            ok = Ok(x);
            sum += w * x;
        }
        if (ok)
            out[i] = sum / weights;
    }
    return out;
}

// Population standard deviation of the last n values around their mean.
Values StdDev(const Values& v, const Values& mean, int n) {
    Values out(v.size(), kNaN);
    for (std::size_t i = 0; i < v.size(); ++i) {
        // A finite mean shows that the window is full and holds no gap, so the start index below
        // cannot wrap under 0.
        if (!Ok(mean[i]))
            continue;
        double sum = 0.0;
        for (std::size_t k = i + 1 - static_cast<std::size_t>(n); k <= i; ++k)
            sum += (v[k] - mean[i]) * (v[k] - mean[i]);
        out[i] = std::sqrt(sum / n);
    }
    return out;
}

// One missing price makes the result NaN for that record. High, low and close are read by the same
// index and must be equally long.
Values Typical(const StudyInputs& in) {
    const std::size_t n = in.close->size();
    Values out(n, kNaN);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = ((*in.high)[i] + (*in.low)[i] + (*in.close)[i]) / 3.0;
    return out;
}

// The order middle, top, bottom has to match the " Top" and " Bottom" suffixes in the catalogue.
std::vector<Values> Bands(const Values& mid, const Values& width, double scale) {
    Values top(mid.size(), kNaN), bottom(mid.size(), kNaN);
    for (std::size_t i = 0; i < mid.size(); ++i)
        if (Ok(mid[i]) && Ok(width[i])) {
            top[i] = mid[i] + scale * width[i];
            bottom[i] = mid[i] - scale * width[i];
        }
    return {mid, top, bottom};
}

// Wilder's parabolic stop: it trails the trend and turns to the far extreme when price reaches it.
Values Parabolic(const StudyInputs& in, double step, double maxStep) {
    const Values& h = *in.high;
    const Values& l = *in.low;
    Values out(h.size(), kNaN);
    if (h.size() < 2 || step <= 0.0)
        return out;
    bool up = (*in.close)[1] >= (*in.close)[0];
    // The stop starts at the far side of the first bar from the assumed trend, the extreme at the
    // near side.
    double sar = up ? l[0] : h[0];
    double extreme = up ? h[0] : l[0];
    double af = step;
    for (std::size_t i = 1; i < h.size(); ++i) {
        if (!Ok(h[i]) || !Ok(l[i]))
            continue;
        // The stop closes a share `af` of its distance to the extreme: from 100 towards 110 at
        // 0.02 it moves to 100.2.
        sar += af * (extreme - sar);
        if (up) {
            // In an up trend the stop may not rise above the lows of the two bars before. Record
            // index 1 has only one such bar, so its low is used twice.
            sar = std::min({sar, l[i - 1], i >= 2 ? l[i - 2] : l[i - 1]});
            // On a break the stop jumps to the best price of the ended trend, and the acceleration
            // starts over.
            if (l[i] < sar) {
                up = false;
                sar = extreme;
                extreme = l[i];
                af = step;
            } else if (h[i] > extreme) {
                extreme = h[i];
                // The acceleration grows only when the trend makes a new extreme, and no further
                // than maxStep.
                af = std::min(af + step, maxStep);
            }
        } else {
            sar = std::max({sar, h[i - 1], i >= 2 ? h[i - 2] : h[i - 1]});
            if (h[i] > sar) {
                up = true;
                sar = extreme;
                extreme = h[i];
                af = step;
            } else if (l[i] < extreme) {
                extreme = l[i];
                af = std::min(af + step, maxStep);
            }
        }
        out[i] = sar;
    }
    return out;
}

// Volume-weighted typical price from the first bar of each day.
Values Vwap(const StudyInputs& in) {
    const Values tp = Typical(in);
    Values out(tp.size(), kNaN);
    // Without volumes the result is all NaN but keeps its full length.
    if (in.volume == nullptr)
        return out;
    double pv = 0.0, vol = 0.0, day = -1.0;
    for (std::size_t i = 0; i < tp.size(); ++i) {
        // Adding a half puts dates from 10.5 up to just below 11.5 in day 11, so the sums restart
        // at the half, which is midnight.
        const double d = std::floor((*in.dates)[i] + 0.5);  // day numbers turn at noon
        if (d != day) {
            day = d;
            pv = vol = 0.0;
        }
        const double v = (*in.volume)[i];
        if (Ok(tp[i]) && Ok(v)) {
            pv += tp[i] * v;
            vol += v;
        }
        // A bar without price or volume repeats the day's average so far; before the first volume
        // of a day there is no value.
        if (vol > 0.0)
            out[i] = pv / vol;
    }
    return out;
}

Values Rsi(const Values& c, int n) {
    Values out(c.size(), kNaN);
    // n changes need n + 1 closes, so the first value falls on index n.
    if (n < 1 || c.size() <= static_cast<std::size_t>(n))
        return out;
    double gain = 0.0, loss = 0.0;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
        const double d = c[i] - c[i - 1];
        (d > 0 ? gain : loss) += std::fabs(d);
    }
    gain /= n;
    loss /= n;
    // An average gain of 3 against a loss of 1 gives 75. With no loss the ratio cannot be formed
    // and the result is 100, even when prices did not move at all.
    auto value = [&] { return loss == 0.0 ? 100.0 : 100.0 - 100.0 / (1.0 + gain / loss); };
    out[static_cast<std::size_t>(n)] = value();
    for (std::size_t i = static_cast<std::size_t>(n) + 1; i < c.size(); ++i) {
        const double d = c[i] - c[i - 1];
        // The old average counts n - 1 times and the new change once. For n = 14, an average of
        // 1.0 followed by a rise of 2.4 becomes 15.4 / 14 = 1.1.
        gain = (gain * (n - 1) + std::max(d, 0.0)) / n;
        loss = (loss * (n - 1) + std::max(-d, 0.0)) / n;
        out[i] = value();
    }
    return out;
}

// The line begins where both averages exist, and the signal needs `signal` values of it. With 12,
// 26 and 9 and no gaps, the line starts at index 25 and the signal at index 33.
std::vector<Values> Macd(const Values& c, int fast, int slow, int signal) {
    const Values a = Ema(c, fast), b = Ema(c, slow);
    Values line(c.size(), kNaN);
    for (std::size_t i = 0; i < c.size(); ++i)
        if (Ok(a[i]) && Ok(b[i]))
            line[i] = a[i] - b[i];
    return {line, Ema(line, signal)};
}

std::vector<Values> Stochastic(const StudyInputs& in, int n, int smooth) {
    const Values& c = *in.close;
    Values k(c.size(), kNaN);
    // A period below 1 skips the loop and leaves the result empty.
    for (std::size_t i = 0; n >= 1 && i < c.size(); ++i) {
        if (i + 1 < static_cast<std::size_t>(n))
            continue;
        double hi = -std::numeric_limits<double>::infinity(), lo = std::numeric_limits<double>::infinity();
        for (std::size_t j = i + 1 - static_cast<std::size_t>(n); j <= i; ++j) {
            hi = std::max(hi, (*in.high)[j]);
            lo = std::min(lo, (*in.low)[j]);
        }
        // With a range of 90 to 110, a close of 105 gives 75. A range without height would divide
        // by 0, so it gives the middle value, 50.
        k[i] = hi > lo ? 100.0 * (c[i] - lo) / (hi - lo) : 50.0;
    }
    return {k, Sma(k, smooth)};
}

// Serves both momentum and rate of change: from 50 to 55 it gives 5 as a difference and 10 as a
// percentage. A starting value of 0 has no percentage and leaves NaN.
Values Change(const Values& c, int n, bool percent) {
    Values out(c.size(), kNaN);
    if (n < 1)
        return out;
    for (std::size_t i = static_cast<std::size_t>(n); i < c.size(); ++i) {
        const double before = c[i - static_cast<std::size_t>(n)];
        if (!Ok(before) || !Ok(c[i]))
            continue;
        if (!percent)
            out[i] = c[i] - before;
        else if (before != 0.0)
            out[i] = (c[i] - before) / before * 100.0;
    }
    return out;
}

// The total starts at 0 on the first record, so its level depends on where the data begins and
// only its movement carries meaning.
Values OnBalance(const StudyInputs& in) {
    const Values& c = *in.close;
    Values out(c.size(), kNaN);
    if (in.volume == nullptr || c.empty())
        return out;
    double total = 0.0;
    out[0] = 0.0;
    for (std::size_t i = 1; i < c.size(); ++i) {
        // A missing volume counts as 0; otherwise one gap would turn the total into NaN for good.
        const double v = Ok((*in.volume)[i]) ? (*in.volume)[i] : 0.0;
        if (c[i] > c[i - 1])
            total += v;
        else if (c[i] < c[i - 1])
            total -= v;
        out[i] = total;
    }
    return out;
}

Values TrueRange(const StudyInputs& in) {
    const Values& h = *in.high;
    const Values& l = *in.low;
    Values out(h.size(), kNaN);
    for (std::size_t i = 0; i < h.size(); ++i) {
        double r = h[i] - l[i];
        // The previous close brings in gaps between bars: high 105, low 103 and a previous close
        // of 100 give 5, not 2. The first record has only its own range.
        if (i > 0 && Ok((*in.close)[i - 1]))
            r = std::max({r, std::fabs(h[i] - (*in.close)[i - 1]), std::fabs(l[i] - (*in.close)[i - 1])});
        out[i] = r;
    }
    return out;
}

// (typical - its average) / (0.015 * the mean absolute deviation from that average).
Values Cci(const StudyInputs& in, int n) {
    const Values tp = Typical(in);
    const Values mean = Sma(tp, n);
    Values out(tp.size(), kNaN);
    for (std::size_t i = 0; i < tp.size(); ++i) {
        // As in StdDev, a finite mean stands for a full window without gaps.
        if (!Ok(mean[i]))
            continue;
        double dev = 0.0;
        for (std::size_t k = i + 1 - static_cast<std::size_t>(n); k <= i; ++k)
            dev += std::fabs(tp[k] - mean[i]);
        dev /= n;
        // A typical price of 103, an average of 100 and a deviation of 2 give 3 / 0.03 = 100. A
        // flat window has no deviation and gives 0.
        out[i] = dev == 0.0 ? 0.0 : (tp[i] - mean[i]) / (0.015 * dev);
    }
    return out;
}

}  // namespace

// The list is built once and lives until the program ends, so pointers into it stay valid. The
// suffixes must stand in the order in which ComputeStudy returns the extra series, and the flag is
// true for the two studies that read volume.
const std::vector<StudyInfo>& StudyCatalogue() {
    static const std::vector<StudyInfo> catalogue = {
        {0, "Simple Moving Average", false, P(14), {}},
        {1, "Exponential Moving Average", false, P(14), {}},
        {2, "Weighted Moving Average", false, P(14), {}},
        {3, "Bollinger Bands", false, P(20, 0, 0, 2.0), {" Top", " Bottom"}},
        {4, "Moving Average Envelope", false, P(20, 0, 0, 5.0), {" Top", " Bottom"}},
        {6, "Parabolic Stop", false, P(0, 0, 0, 0.02, 0.2), {}},
        {83, "VWAP", true, P(0), {}},
        {100, "Relative Strength Index", false, P(14), {}},
        {101, "MACD", false, P(12, 26, 9), {" Signal"}},
        {102, "Stochastic Oscillator", false, P(14, 3), {" %D"}},
        {103, "Momentum", false, P(10), {}},
        {104, "Rate of Change", false, P(10), {}},
        {105, "On Balance Volume", true, P(0), {}},
        {106, "True Range", false, P(0), {}},
        {107, "Commodity Channel Index", false, P(20), {}},
    };
    return catalogue;
}

// An unknown type is refused. Factors need only be finite; their size is not limited here.
bool StudyParamsInRange(int type, const StudyParams& p) {
    const StudyInfo* info = FindStudyInfo(type);
    if (info == nullptr)
        return false;
    // A period the study has no use for stays 0; any other is one the settings dialog could give.
    auto ok = [](int period, int fallback) {
        // A 0 passes by the first test only where the default is 0 too. MACD's second period
        // defaults to 26, so it must lie within the limits.
        return (period == 0 && fallback == 0) || (period >= kMinStudyPeriod && period <= kMaxStudyPeriod);
    };
    return ok(p.period, info->defaults.period) && ok(p.period2, info->defaults.period2) &&
           ok(p.period3, info->defaults.period3) && std::isfinite(p.factor) && std::isfinite(p.factor2);
}

// Returns null for a type outside the catalogue, so the result has to be tested before use.
const StudyInfo* FindStudyInfo(int type) {
    for (const auto& s : StudyCatalogue())
        if (s.type == type)
            return &s;
    return nullptr;
}

// The list also holds types that the catalogue lacks, such as 7 and 17, so a true result does not
// mean that ComputeStudy can calculate the type.
bool IsOverlayStudyType(int type) {
    static constexpr int kOverlays[] = {0, 1, 2, 3, 4, 6, 7, 17, 28, 30, 35, 37, 42, 43, 44, 45, 60, 83};
    return std::find(std::begin(kOverlays), std::end(kOverlays), type) != std::end(kOverlays);
}

// The main series carries the study's own name. For type 3 named "BB" the result is "BB", "BB
// Top", "BB Bottom"; an unknown type gives the name alone.
std::vector<std::string> StudyOutputNames(int type, const std::string& name) {
    std::vector<std::string> out{name};
    if (const StudyInfo* info = FindStudyInfo(type))
        for (const char* suffix : info->extraOutputs)
            out.push_back(name + suffix);
    return out;
}

// The series come back in the order of StudyOutputNames. The result has no series when a required
// input is null or the type is unknown. Volume may be null, because the two studies that need it
// check for themselves.
std::vector<std::vector<double>> ComputeStudy(int type, const StudyParams& p, const StudyInputs& in) {
    if (in.close == nullptr || in.high == nullptr || in.low == nullptr || in.dates == nullptr)
        return {};
    const Values& c = *in.close;
    switch (type) {
    case 0: return {Sma(c, p.period)};
    case 1: return {Ema(c, p.period)};
    case 2: return {Wma(c, p.period)};
    case 3: {
        const Values mid = Sma(c, p.period);
        return Bands(mid, StdDev(c, mid, p.period), p.factor);
    }
    // The middle line doubles as the width, so a factor of 5 puts the bands 5 percent away: 210
    // and 190 around 200.
    case 4: {
        const Values mid = Sma(c, p.period);
        return Bands(mid, mid, p.factor / 100.0);
    }
    // Here `factor` is the acceleration step and `factor2` its upper limit; the period is not
    // used.
    case 6: return {Parabolic(in, p.factor, p.factor2)};
    case 83: return {Vwap(in)};
    case 100: return {Rsi(c, p.period)};
    case 101: return Macd(c, p.period, p.period2, p.period3);
    case 102: return Stochastic(in, p.period, p.period2);
    case 103: return {Change(c, p.period, false)};
    case 104: return {Change(c, p.period, true)};
    case 105: return {OnBalance(in)};
    case 106: return {TrueRange(in)};
    case 107: return {Cci(in, p.period)};
    default: return {};
    }
}

}  // namespace tvl::chart
